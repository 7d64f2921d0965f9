#pragma once
// Soaring, " Soaring . . . ": the thermal soaring forecast of the sounding the main window
// shows, drawn on the main window's diagram. Its inputs (forecast maximum and dew point, the
// trigger height), their checks, the equation choice, the calculation, the CCL and cloud marks,
// the image, print, diagram, report and sounding-stepping buttons, and closing, which puts the
// sounding and the display options back. SoaringConfig sets the bottom of the report's
// temperature-gradient layer. Both are shown modally.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <map>

#include "platform/Forms.h"

namespace velt {

class Soaring : public platform::Form {
    Q_OBJECT
public:
    Soaring();
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

    QGroupBox *SSFrame1 = nullptr, *SSFrame2 = nullptr, *SSFrame3 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QRadioButton *SSOption1 = nullptr, *SSOption2 = nullptr, *SSOption3 = nullptr;
    QPushButton *cmdCalc = nullptr, *cmdCCL = nullptr, *cmdClouds = nullptr;
    std::map<int, QPushButton*> SSCommand;  // 1..8 and 10
    QPushButton* SSCommand9[2] = {nullptr, nullptr};
    QTimer* Timer1 = nullptr;

    void cmdCalc_Click();
    void cmdCCL_Click();
    void cmdClouds_Click();
    void SSCommand_Click(int n);
    void SSCommand9_Click(int index);
    void SSOption_Click(int n);
    // The checks run when a box loses the focus.
    void Text1_LostFocus();
    void Text2_LostFocus();
    void Text3_LostFocus();
    void SoaringSetup();
    void ShowSoaringInputs();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Report();
    void Diagram();
    void RefreshDiagram();
    void WideAnalyses();
    void Warn(const std::string& text);
    void EnterMovesFocus(QLineEdit* from, QLineEdit* to);
    bool checking_ = false;
    int ii_ = 0;
};

class SoaringConfig : public platform::Form {
    Q_OBJECT
public:
    SoaringConfig();
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    void Command1_Click();
};

// Registers both windows and installs the Soaring command's window.
void InstallSoaringWindow();

}  // namespace velt
