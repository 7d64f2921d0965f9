#pragma once
// The Program Options window Config ("VELT Program Configuration Options"), opened modally at
// the tab FileCmd.ConfigTab. Of its six tabs this version fills the Parcel Lifting & CAPE tab
// with the CAPE base level and the temperature base of the CAPE integration; the other tabs
// are shown but cannot be opened yet. OK saves the program preferences and, when something
// was changed, asks the opener for a new analysis (FileCmd.ReplotNeeded); Cancel and the close
// box put the tab's settings back as they were when the window opened.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "platform/Forms.h"
#include "tools/options/ParcelTab.h"

namespace velt {

class Config : public platform::Form {
    Q_OBJECT
public:
    Config();
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    QTabWidget* SSTab1 = nullptr;
    QRadioButton* CAPEbase1 = nullptr;  // LFC
    QRadioButton* CAPEbase2 = nullptr;  // CCL
    QRadioButton* Capeopt1 = nullptr;   // dry bulb
    QRadioButton* Capeopt2 = nullptr;   // virtual correction
    QLabel* INFO = nullptr;             // one line of guidance about the option last chosen
    QPushButton* Command1 = nullptr;    // OK
    QPushButton* Command2 = nullptr;    // Cancel

    void Command1_Click();
    void Command2_Click();

private:
    void LoadOptions();
    void Choose(void (*choice)(), const char* help);

    ParcelSnapshot snapshot_;
    bool changed_ = false;
    bool settled_ = false;  // OK or Cancel decided what the settings are
};

// The index of the Parcel Lifting & CAPE tab.
inline constexpr int kParcelTab = 2;

// Registers the window and installs it as the main window's Program Options.
void RegisterOptionWindows();
// Shows Config modally.
void ShowConfig();

}  // namespace velt
