#pragma once
// The Fire / air-quality options FireAQoptions (" Fire / Air-Quality Configuration Options"):
// the weights of the Fire Danger, Dust Storm Threat, Pollution Potential and Ozone composites
// beside the current sounding's component values, the dust composite's surface wind-direction
// range, the fog probabilities and the comfort indices' temperature unit. Weight and unit edits
// live in the window until "Save Changes"; the position and the display-settings file are
// written at every close.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>
#include <vector>

#include "platform/Forms.h"

namespace velt {

class FireAQoptions : public platform::Form {
    Q_OBJECT
public:
    FireAQoptions();
    ~FireAQoptions() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Composite groups: 0 Fire Danger, 1 Dust Storm Threat, 2 Pollution Potential, 3 Ozone.
    struct Row {
        QLabel* value = nullptr;
        QLabel* weight = nullptr;
        QPushButton* up = nullptr;
        QPushButton* down = nullptr;
    };
    std::array<std::vector<Row>, 4> Rows;
    QTabWidget* SSTab1 = nullptr;
    QLineEdit* Text1 = nullptr;     // the dust composite's wind-direction range
    QLabel* FogRadiat = nullptr;    // current radiation fog probability
    QLabel* FogAdvect = nullptr;
    QLabel* THI = nullptr;          // heat stress, in the chosen unit
    QLabel* WindChill = nullptr;
    QGroupBox* Frame1 = nullptr;    // "Temperature Units", on the Comfort Index tab only
    QRadioButton* Option1 = nullptr;  // C
    QRadioButton* Option2 = nullptr;  // F
    QPushButton* SSCommand4 = nullptr;   // reset the weights
    QPushButton* SSCommand5 = nullptr;   // "Save Changes"
    QPushButton* SSCommand9 = nullptr;   // "Help"
    QPushButton* SSCommand10 = nullptr;  // the fog index tables
    QPushButton* SSCommand11 = nullptr;  // the custom data display selector
    QPushButton* SSCommand12 = nullptr;  // "Video"

    // One step of a weight; a step outside 0 to 9 is refused with a thump.
    void Spin(int group, int row, int step);
    // The range box is left: false (message shown, focus kept) when the range is refused.
    bool Text1_Validate();
    void SSCommand4_Click();
    void SSCommand10_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FillWeights();
    void FillValues();
    void ShowComfort();
    void TabRules(int tab);
    bool saving_ = false;
    bool changed_ = false;
    bool rangeTyped_ = false;  // the user typed into the range box since the opening
};

// Registers the window as the "FireAQoptions" dialog of the Fire display's panels; the tab to
// open is FileCmd.OptionsTab (1..6).
void RegisterFireAQWindow();

}  // namespace velt
