#pragma once
// WMOformatter, " WMO Encoder": the station identification of the coded TEMP/PILOT message of
// the current sounding (land number, mobile or ship identifier and position), its checks, and
// the encoding run (level filter, message, data editor). Opened from the Batch & Timer window
// (MSG "from DownloadTimerForm") it edits the settings of the batch export instead, and its
// test button checks them.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "output/encoders/EncodeWMO.h"
#include "platform/Forms.h"

namespace velt {

inline constexpr int16_t kWmoHelpTopic = 2300;

class WMOformatterForm : public platform::Form {
    Q_OBJECT
public:
    WMOformatterForm();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    bool batchMode() const { return batch_; }
    const WMOEncoder& encoder() const { return enc_; }

    QTabWidget* SSTab1 = nullptr;
    // Land
    QLineEdit* Text2 = nullptr;
    QPushButton* Command4 = nullptr;
    // Mobile
    QLineEdit *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text9 = nullptr;
    QRadioButton *Option3 = nullptr, *Option4 = nullptr, *Option5 = nullptr, *Option6 = nullptr, *Option7 = nullptr,
                 *Option8 = nullptr;
    // Ship
    QLineEdit *Text13 = nullptr, *Text12 = nullptr, *Text11 = nullptr;
    QRadioButton *Option12 = nullptr, *Option11 = nullptr, *Option14 = nullptr, *Option13 = nullptr;
    // Batch
    QRadioButton *SSOption1 = nullptr, *SSOption2 = nullptr, *SSOption3 = nullptr;
    QPushButton *SSCommand1 = nullptr, *SSCommand6 = nullptr, *Command5 = nullptr;
    QLineEdit *Text4 = nullptr, *Text8 = nullptr;
    // Below the pages
    QLineEdit* Text1 = nullptr;
    QLabel *Label6 = nullptr, *Label2 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;

    void Command1_Click();
    void SSCommand1_Click();
    void SSCommand6_Click();
    // The box checks run when a box is left: false when the entry is refused (the focus stays).
    bool Text1_Validate();
    bool Text4_Validate();
    void Text2_LostFocus();

protected:
    // Entering the day/hour, WMO number or file-name box selects its text from the caret on.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ShowEncodeSettings();
    void TabStation(int page);
    // A failed check: its text in the status line, and the blip.
    void Refuse(const std::string& text);
    void Hemisphere(const std::string& lat, const std::string& lon);

    WMOEncoder enc_;
    bool batch_ = false;
    int16_t testMode_ = 0;
    bool encoded_ = false;  // this window's encode run went through
};

// Registers the window and puts it behind the main window's WMO item.
void RegisterWmoEncoderWindow();

}  // namespace velt
