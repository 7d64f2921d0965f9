#pragma once
// The lifting options window MultiLifter ("VELT Lifting Options . . ."): on its "Lift Parcel"
// tab up to nine parcels are lifted and listed with their CAPE, CIN, VGP, EHI, MVV and BRN; on
// "Lift Layer" and "Lift Sounding" the layer between two pressures, or the whole sounding, is
// lifted or lowered by a pressure increment in 1-mb steps. Erase takes the parcels or the lift
// back. The Analyze toolbar's Lift button opens it when the multiple-parcel option is on.

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>
#include <cstdint>
#include <string>

#include "platform/Forms.h"

namespace velt {

class MultiLifter : public platform::Form {
    Q_OBJECT
public:
    MultiLifter();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QTabWidget* SSTab1 = nullptr;
    // "Lift Parcel"
    QRadioButton *SSOption1 = nullptr, *SSOption2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QCheckBox* SSCheck1 = nullptr;
    QLabel* Label1 = nullptr;
    // "Lift Layer"
    QFrame* SSPanel1 = nullptr;
    QLabel *Label6 = nullptr, *Label7 = nullptr, *Label5 = nullptr, *Label8 = nullptr, *Label4 = nullptr;
    QLineEdit *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
    QCheckBox *SSCheck5 = nullptr, *SSCheck6 = nullptr;
    // "Lift Sounding"
    QLineEdit* Text2 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr;
    QCheckBox *SSCheck2 = nullptr, *SSCheck3 = nullptr, *SSCheck4 = nullptr;
    // every tab
    QPushButton *cmdPlot = nullptr, *SSCommand1 = nullptr, *SSCommand2 = nullptr, *SSCommand3 = nullptr,
                *SSCommand4 = nullptr;

    void cmdPlot_Click();
    void Erase();
    // The layer lift of the "Lift Layer" tab, between LayerBottom and LayerTop.
    void LiftSoundingLayer();
    // The lift of the whole sounding by the increment of the "Lift Sounding" tab.
    void LiftSounding();

    int16_t DefaultLPL = 0, LPLchoice = 0;
    float SavedLPLlevel = 0;
    int LayerBottom = 0, LayerTop = 0;
    std::array<std::string, 10> ParcelRows;

private:
    void SSOption1_Click();
    void SSOption2_Click();
    void PlotParcel();
    void PlotLayer();
    void PlotWholeSounding();
    void EraseParcels();
    void DrawListing();
    void Lift(bool layer);
    // A refused entry: the message (OK only), then the focus in the box.
    void Refuse(const std::string& text, const std::string& title, QLineEdit* focus);
};

// Registers MultiLifter and opens it for the Analyze toolbar's Lift button.
void InstallMultiLifter();

}  // namespace velt
