#pragma once
// The hazards display options HazardsOptions (" Hazards Display Options"): the minimum value
// at which the hazard column beside the diagram shows each hazard's symbol. A choice is in
// force at once; "Save & Exit" writes the .HAZ file and redraws the column; "Reset Defaults"
// installs and writes the defaults at once. There is no Cancel: the close box keeps the
// choices in memory only.

#include <QComboBox>
#include <QPushButton>
#include <array>

#include "platform/Forms.h"

namespace velt {

class HazardsOptions : public platform::Form {
    Q_OBJECT
public:
    HazardsOptions();
    void Form_Load() override;

    // Combo1 .. Combo12 (element 0 unused).
    std::array<QComboBox*, 13> Combo{};
    QPushButton* Command1 = nullptr;  // "Save & Exit"
    QPushButton* Command2 = nullptr;  // "Reset Defaults"
    QPushButton* Command3 = nullptr;  // Help

    void Command2_Click();

private:
    void SelectSettings();
    bool selecting_ = false;
};

void RegisterHazardsWindow();

}  // namespace velt
