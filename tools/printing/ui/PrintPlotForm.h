#pragma once
// PrintPlot, "Print": the one print dialog. It shows the program's printer, its orientation
// and paper, offers the option boxes the caller word in MSG allows, changes the printer
// through the platform's printer picker, and on OK runs the print command, during which it
// shrinks to the progress panel with its Cancel button. Every unloading saves the system
// settings with the option flags.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/Forms.h"

namespace velt::printing {

class PrintPlotForm : public platform::Form {
    Q_OBJECT
public:
    PrintPlotForm();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;

    void PrintSetup();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    // The progress face of a running print.
    void ProgressFace();

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label9 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame3 = nullptr;
    QCheckBox *SSCheck1 = nullptr, *SSCheck2 = nullptr, *SSCheck3 = nullptr, *SSCheck4 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr;

private:
    // The Tab key's order: the shown option boxes from the top, then OK, Cancel, Setup..., Help.
    void TabOrder();
    QWidget* area_ = nullptr;
};

void RegisterPrintPlot();
// Shows the print dialog modally for the word in MSG.
void ShowPrintPlot();

}  // namespace velt::printing
