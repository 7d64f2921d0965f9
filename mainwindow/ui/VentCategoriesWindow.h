#pragma once
// VentCategories, " Ventilation Index Categories": the window the Custom Data Display Selector's
// "Configure" opens, modally, over the logic of mainwindow/VentCategories.h. One row per
// category (a check box with its word, the lower limit in m2/s), the unit of a numeric index,
// "OK" (checked and kept in the selector's .VAR file; a problem is said and the window stays)
// and "Cancel" (Esc or the close box too: nothing changes).

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/Forms.h"

namespace velt {

class VentCategories : public platform::Form {
    Q_OBJECT
public:
    VentCategories();
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;

    // chkCategory(k) and txtLower(k), k = 1..6 best first (index 0 unused).
    std::array<QCheckBox*, 7> chkCategory{};
    std::array<QLineEdit*, 7> txtLower{};
    QRadioButton *optUnits1 = nullptr, *optUnits2 = nullptr;  // m2/s, kt-ft
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;

    void cmdOK_Click();
};

// Registers the window and installs it as the selector's "Configure".
void InstallVentCategories();

}  // namespace velt
