#pragma once
// The restriction options of the maximum surface temperature forecast, MaxTempOptions
// (" Maximum Surface Temperature Forecast -- Restriction Options"): the cloud retention table,
// the wind restriction and the month retention table. The window reads the .MTO file at every
// opening; a check box is in force at once (the next forecast uses it) but only "Save Changes"
// writes the file, and box edits not saved go with the window.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <array>

#include "platform/Forms.h"

namespace velt {

class MaxTempOptionsWindow : public platform::Form {
    Q_OBJECT
public:
    MaxTempOptionsWindow();
    ~MaxTempOptionsWindow() override;
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    QTabWidget* SSTab1 = nullptr;  // "Clouds", "Winds", "Seasons"
    QCheckBox* SSCheck1 = nullptr;  // cloud restriction
    QCheckBox* SSCheck2 = nullptr;  // wind restriction
    QCheckBox* SSCheck3 = nullptr;  // seasonal restriction
    // Cloud cell i: coverage column i div 4 (OVC, BKN, SCT), type row i mod 4.
    std::array<QLineEdit*, 12> Text1{};
    std::array<QLineEdit*, 12> Text2{};  // January .. December
    std::array<QLabel*, 9> Label3{};
    QPushButton* Command1 = nullptr;  // cloud defaults
    QPushButton* Command2 = nullptr;  // "Save Changes"
    QPushButton* Command3 = nullptr;  // "Close"
    QPushButton* Command4 = nullptr;  // "Help"
    QPushButton* Command5 = nullptr;  // month defaults
    QPushButton* Command6 = nullptr;  // "Video"

    // Runs when a percentage box is left: false (message shown, focus kept) when refused.
    bool Box_Validate(QLineEdit* box);
    void Command2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void RefreshStates();
    std::array<QLineEdit*, 24> Boxes() const;
};

// Registers the window as the "MaxTempOptions" option dialog of the main window's Forecast menu.
void RegisterMaxTempWindow();

}  // namespace velt
