#pragma once
// EncodeCSV, " CSV Encoder": writes the plotted sounding, all soundings or a range of soundings
// of the open file as VELT/CSV text and hands it to the data editor. Opened from the Batch &
// Timer window (MSG "from DownloadTimerForm") it is the options dialog of the batch CSV export
// instead: folder, file-name mask and information lines, each stored as it is edited.

#include "output/ui/EncoderForm.h"

namespace velt {

class EncodeCSVForm : public EncoderForm {
    Q_OBJECT
public:
    EncodeCSVForm();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    bool setupMode() const { return setup_; }

    QGroupBox *SSFrame1 = nullptr, *SSFrame2 = nullptr, *SSFrame3 = nullptr, *SSFrame4 = nullptr,
              *SSFrame5 = nullptr, *SSFrame7 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text5 = nullptr, *Text8 = nullptr;
    QLineEdit *Text6 = nullptr, *Text7 = nullptr, *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr,
              *Text12 = nullptr;
    QCheckBox *SSCheck1 = nullptr, *SSCheck2 = nullptr, *SSCheck3 = nullptr, *SSCheck4 = nullptr,
              *SSCheck5 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* SSCommand6 = nullptr;

    void Command1_Click() override;
    void SSCommand6_Click();
    void SSOption_Click(int option) override;
    // The check of a box that loses the focus; false (the focus goes back) when refused.
    bool ValidateBox(QLineEdit* box);

private:
    bool RunStarted() const override;
    bool setup_ = false;
};

// Registers the encoder windows of this folder and installs the CSV window's menu command
// ("mnuCSV") and the runs' services.
void RegisterEncoderWindows();

}  // namespace velt
