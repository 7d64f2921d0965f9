#pragma once
// EncodeGSD, " GSD (FSL) Encoder": the plotted sounding, all soundings or a range of soundings
// of the open file as GSD blocks with the header data of its boxes, handed to the data editor.
// Opened from the Batch & Timer window (MSG "from DownloadTimerForm") it is the options dialog
// of the batch GSD export: file-name mask, folder, and the replacement station identifier and
// WMO number of the timer runs.

#include "output/encoders/EncodeGSD.h"
#include "output/ui/EncoderForm.h"

namespace velt {

class EncodeGSDForm : public EncoderForm {
    Q_OBJECT
public:
    EncodeGSDForm();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    bool optionsMode() const { return options_; }
    // The header data now in the boxes.
    GsdBoxes boxes() const;

    QGroupBox *SSFrame1 = nullptr, *SSFrame2 = nullptr, *SSFrame3 = nullptr, *SSFrame4 = nullptr,
              *SSFrame5 = nullptr, *SSFrame6 = nullptr, *SSFrame7 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr,
              *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr;
    // The markers of the station identifier, data type and WMO number boxes.
    QLabel *Label1_12 = nullptr, *Label1_13 = nullptr, *Label1_14 = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr;
    QPushButton* SSCommand6 = nullptr;

    void Command1_Click() override;
    void SSCommand6_Click();
    void SSOption_Click(int option) override;
    // The file-name mask's check when the box loses the focus; false (the focus goes back) when
    // a character cannot stand in a file name.
    bool ValidateMask();
    // The data type, station and WMO number boxes show the header data (a run's sounding).
    void ShowHeaderBoxes();

private:
    bool RunStarted() const override;
    void ShowHeader();
    void MarkField(GsdField field);
    bool options_ = false;
};

// Registers the window and installs it behind the main window's GSD item, with the run's
// services.
void RegisterGsdEncoderWindow();

}  // namespace velt
