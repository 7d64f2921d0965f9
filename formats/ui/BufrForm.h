#pragma once
// BUFRform, " BUFR Encoder": the originating centre, the station acquisition and observer
// texts, the sounding type and sub-type, and which soundings of the open file the BUFR writer
// encodes. Its choices persist in VELT<cfg>.BUF of the configuration folder.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "output/ui/EncoderForm.h"
#include "platform/Forms.h"

namespace velt {

// The help topic of the window.
inline constexpr int16_t kBufrHelpTopic = 2175;

class BUFRform : public platform::Form {
    Q_OBJECT
public:
    BUFRform();
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;

    QTabWidget* SSTab1 = nullptr;
    QGroupBox *SSFrame1 = nullptr, *SSFrame2 = nullptr, *SSFrame3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    QRadioButton *SSOption1 = nullptr, *SSOption2 = nullptr, *SSOption3 = nullptr, *SSOption4 = nullptr,
                 *SSOption5 = nullptr;
    QPushButton *SSCommand1 = nullptr, *SSCommand2 = nullptr, *SSCommand3 = nullptr;

    void SSCommand1_Click();
    void SSCommand3_Click();
    void SSOption_Click(int option);
    // The first and last soundings of the range the options chose.
    long first() const { return first_; }
    long last() const { return last_; }

private:
    void BuildSubTypes();
    // The sounding choices and their range boxes.
    encoderui::RangeRows Range() const { return {SSOption3, SSOption4, SSOption5, Label8, Label9, Text3, Text4}; }
    long first_ = 1, last_ = 1;
    bool running_ = false;
};

// Registers the window and installs it behind File > Encode > "BUFR (binary) format", with the
// writer's services.
void RegisterBufrEncoderWindow();

}  // namespace velt
