#pragma once
// EncodeNetCDF, " Encode netCDF": the loaded sounding in the AWIPS sounding layout (tab 0) or a
// range of radiometer soundings in the radiometer layout (tab 1), composed as CDL text and made
// into a netCDF file by the outside generator. Opened from the Batch & Timer window ("from
// DownloadTimerForm" in MSG) it only picks the timer runs' output folder. Cancel and Close hide
// the window and keep its state; a run unloads it.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "output/ui/EncoderForm.h"
#include "platform/Forms.h"

namespace velt {

inline constexpr int16_t kNetCdfHelpTopic = 2176;

class EncodeNetCDF : public platform::Form {
    Q_OBJECT
public:
    EncodeNetCDF();
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;

    QTabWidget* SSTab1 = nullptr;
    QGroupBox *SSFrame1 = nullptr, *SSFrame2 = nullptr, *SSFrame4 = nullptr;
    QLabel *Label4_0 = nullptr, *Label4_1 = nullptr, *Label4_2 = nullptr, *Label7_0 = nullptr, *Label7_1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label8 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text8 = nullptr;
    QRadioButton *SSOption1 = nullptr, *SSOption2 = nullptr, *SSOption5 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *SSCommand6 = nullptr;

    void Command1_Click();
    void Command2_Click();
    void SSCommand6_Click();
    void SSOption_Click(int option);
    // The box checks run when a box loses the focus (and before a run): false keeps the focus.
    bool Text2_Validate();
    bool Text5_Validate();

    // The layout word ("AWIPS" or "RDX") and the range the options chose.
    const std::string& layout() const { return layout_; }
    long from() const { return from_; }
    long to() const { return to_; }

private:
    void LayoutFromTab();
    // The sounding choices and their range boxes.
    encoderui::RangeRows Range() const { return {SSOption1, SSOption2, SSOption5, Label5, Label6, Text3, Text4}; }
    std::string layout_, icao_, wmo_, dtg_;
    long from_ = 1, to_ = 1;
};

// Shows the window modally (the timer mode when MSG reads "from DownloadTimerForm").
void ShowNetCdfEncoder();

// Registers the window, puts it behind File > Encode > "netCDF (binary) format" and installs the
// netCDF writer's services (the save dialog, the radiometer range's quiet load and progress).
void RegisterNetCdfEncoderWindow();

}  // namespace velt
