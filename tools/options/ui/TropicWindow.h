#pragma once
// The Tropical weather options TropicOptions (" Tropical Weather Configuration Options"): the
// current tropical indices with the weights of the Tropical display's panels, the comfort
// indices' unit and the ways to the severe-weather listing and table. Weight and unit edits
// live in the window until "Save Changes"; the position and the display-settings file are
// written at every close.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>

#include "platform/Forms.h"

namespace velt {

class TropicOptions : public platform::Form {
    Q_OBJECT
public:
    TropicOptions();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Weights shown: 0, 1 tornado (TC, TCTP), 2, 3 waterspout (1, 3), 4 flooding (not adjustable).
    std::array<QLabel*, 5> Weight{};
    // Current values: TornadoTC, TCTP, WSpout1, WSpout3, FloodIdx, VPM.
    std::array<QLabel*, 6> Value{};
    QLabel* THI = nullptr;
    QLabel* WindChill = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QGroupBox* Frame1 = nullptr;      // "Temperature Units"
    QRadioButton* Option1 = nullptr;  // C
    QRadioButton* Option2 = nullptr;  // F
    std::array<QPushButton*, 2> SSCommand10{};  // severe summary listing, severe table
    QPushButton* SSCommand2 = nullptr;   // "RPM Description"
    QPushButton* SSCommand4 = nullptr;   // reset the weights
    QPushButton* SSCommand5 = nullptr;   // "Save Changes"
    QPushButton* SSCommand9 = nullptr;   // "Help"
    QPushButton* SSCommand12 = nullptr;  // "Video"

    // One step of weight 0 to 3; a step outside 0 to 9 is refused with a thump.
    void Spin(int weight, int step);
    void LoadWeights();
    void ShowComfortUnits();
    void SSCommand10_Click(int index);

private:
    void TabRules(int tab);
    bool saving_ = false;
    bool edited_ = false;
};

// Registers the window as the "TropicOptions" dialog of the Tropical display's panels; the tab
// to open is FileCmd.OptionsTab (1..5).
void RegisterTropicWindow();

}  // namespace velt
