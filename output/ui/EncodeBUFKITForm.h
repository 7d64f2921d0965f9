#pragma once
// EncodeBUFKIT, " BUFKIT Encoder": the plotted sounding, all soundings or a range of soundings
// of the open file as the periods of one BUFKIT text, handed to the data editor as
// "nam_" + identifier + ".buf".

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Forms.h"

namespace velt {

class EncodeBUFKITForm : public platform::Form {
    Q_OBJECT
public:
    EncodeBUFKITForm();
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    QLabel *Label2 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    QComboBox* Combo1 = nullptr;
    QRadioButton *SSOption1 = nullptr, *SSOption2 = nullptr, *SSOption5 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;

    void Command1_Click();
    void Command2_Click();
    void SSOption_Click(int option);
};

// Registers the window and installs it behind the main window's BUFKIT item, with the run's
// services.
void RegisterBufkitEncoderWindow();

}  // namespace velt
