#pragma once
// DataDump, " Export Data File . . .": the classic export of the plotted sounding, all
// soundings or a range of soundings of the open file as the default report or the old DOS
// program format. In a batch run (BatchRun -1) it starts by itself half a second after it
// opens, names the file itself and shows nothing.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "platform/Forms.h"

namespace velt {

class DataDumpForm : public platform::Form {
    Q_OBJECT
public:
    DataDumpForm();
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    QGroupBox *SSFrame1 = nullptr, *SSFrame2 = nullptr;
    QRadioButton *SSOption1 = nullptr, *SSOption2 = nullptr, *SSOption5 = nullptr, *SSOption3 = nullptr,
                 *SSOption4 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    QPushButton *SSCommand1 = nullptr, *SSCommand2 = nullptr, *SSCommand3 = nullptr, *SSCommand4 = nullptr,
                *SSCommand5 = nullptr, *SSCommand6 = nullptr;
    QTimer* Timer1 = nullptr;

    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand3_Click();
    void SSCommand5_Click();
    bool running() const { return running_; }

private:
    void Close();
    void SetEnabled(bool on);
    bool running_ = false;
    std::string keptAutoload_, keptAutoDrive_;
    long keptCount_ = 0;  // the count of soundings the window found, given back when it closes
};

// Registers the window and its options dialog and installs the main window's export road
// (EncoderWindows.ExportAndDump), which File > "Export Sounding Data..." and the batch run take.
void RegisterDataDumpWindow();

}  // namespace velt
