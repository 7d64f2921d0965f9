#pragma once
// "Time Display Options" (FusionTime): how the clock panels of the Custom View show the time.
// The dialog edits the shared clock options in place, so every change is in force at once;
// there is no OK or Cancel, only the close box.

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "platform/Forms.h"

namespace velt {

inline constexpr const char* kFusionTimeForm = "FusionTime";

class FusionTime : public platform::Form {
    Q_OBJECT
public:
    FusionTime();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // The enabled state of the dependent controls and the shown offset, from the options.
    void EnableTimeOptions();
    void SpinButton1_SpinDown();
    void SpinButton1_SpinUp();

    QGroupBox* Frame1 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    // SpinButton1: its up and down arrows.
    QWidget* SpinButton1 = nullptr;
    QToolButton *SpinUp = nullptr, *SpinDown = nullptr;
    QFrame* Frame2 = nullptr;
    QLineEdit* Text1 = nullptr;

private:
    void Spin(int step);
    bool loading_ = false;
};

// Shown modally over the Custom View (registered on first use).
void ShowFusionTime(QWidget& customView);

}  // namespace velt
