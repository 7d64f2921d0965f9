#pragma once
// The Real-Time Display Options window AppendSoundings: the data folder and date-time mask of
// a live time section, the file content, how much time is shown, the search interval, the
// clock the file times are judged by, the image written after each update and the weather
// alerts. Opened modally by the Real-Time menu; its decision is left in MSG and OtherMSG.

#include <array>
#include <cstdint>
#include <string>

#include "platform/Forms.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace velt {

inline constexpr const char* kAppendSoundingsForm = "AppendSoundings";

class AppendSoundingsForm : public platform::Form {
    Q_OBJECT
public:
    AppendSoundingsForm();

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    // One press of a spin button's arrow (n 1..5 as the panels are numbered).
    void SpinDown(int n) { Spin(n, -1); }
    void SpinUp(int n) { Spin(n, +1); }

private:
    void LoadControls();
    void ContentLayout(int entry);
    void ImageType(const std::string& type);
    void Naming(int option);
    void CurrentDiagramTest();
    void Text2_Change();
    void Text5_Change();
    bool Text5_Validate();
    void Spin(int n, int step);
    void SaveEnabled();
    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand4_Click();
    void SSCommand5_Click();
    void SSCommand6_Click();
    void SSCommand7_Click();
    void SSCommand8_Click();
    void SSCommand9_Click();
    void SSCommand12_Click();
    void FillAlertList();
    void Close();

    QTabWidget* SSTab1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    std::array<QRadioButton*, 10> Option{};  // 1..9
    QCheckBox *SSCheck1 = nullptr, *SSCheck2 = nullptr, *SSCheck15 = nullptr;
    std::array<QLabel*, 6> SSPanel{};  // 1..5
    QPushButton *SSCommand1 = nullptr, *SSCommand2 = nullptr, *SSCommand3 = nullptr, *SSCommand4 = nullptr,
                *SSCommand5 = nullptr, *SSCommand6 = nullptr, *SSCommand7 = nullptr, *SSCommand8 = nullptr,
                *SSCommand9 = nullptr, *SSCommand10 = nullptr, *SSCommand11 = nullptr, *SSCommand12 = nullptr,
                *SSCommand15 = nullptr, *SSCommand25 = nullptr;
    QGroupBox *SSFrame1 = nullptr, *SSFrame2 = nullptr, *SSFrame3 = nullptr, *SSFrame4 = nullptr,
              *SSFrame5 = nullptr, *Frame2 = nullptr;
    QListWidget* List1 = nullptr;

    int16_t count_ = 0;
    bool live_ = false;
    bool loading_ = false;
};

// Registers the window and makes it the Real-Time menu's options window; places the live
// section's stop button and countdown label.
void InstallAppendSoundings();

}  // namespace velt
