#pragma once
// EncodeSTANAG, " STANAG / NATO Encoders": the NATO meteorological messages and METCM tables of
// the current sounding, chosen by their boxes and built one after the other; each text (or all
// of them in one, when consolidated) goes to the data editor in turn.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "output/encoders/EncodeSTANAG.h"
#include "platform/Forms.h"

namespace velt {

inline constexpr int16_t kStanagHelpTopic = 2124;

class EncodeSTANAGForm : public platform::Form {
    Q_OBJECT
public:
    EncodeSTANAGForm();
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    bool consolidate() const { return consolidate_; }

    QCheckBox* SSCheck[9] = {};  // SSCheck1 .. SSCheck9 at [0] .. [8]
    QLabel *Label1_0 = nullptr, *Label1_1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;

    void Command1_Click();
    void Combo1_Click(int index);

private:
    void MessageBox_Click(int box);
    bool consolidate_ = false;
};

// Registers the window and puts it behind the main window's STANAG item.
void RegisterStanagEncoderWindow();

}  // namespace velt
