#pragma once
// The password window Password (" Change Password and Control Settings"): sets, changes or
// clears the settings password and chooses what it guards (the program's start, or the
// Program Options and the Batch & Timer windows). Only a user who may write into the program
// folder, where the password file lives, may use it. The typed texts are never kept: the
// password file holds a salted hash, and the comparison goes through the password file's
// own functions (installed by the program, see PasswordAccess).

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Forms.h"

namespace velt {

class Password : public platform::Form {
    Q_OBJECT
public:
    Password();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    QLineEdit* Text1 = nullptr;  // current password
    QLineEdit* Text2 = nullptr;  // new password
    QLineEdit* Text3 = nullptr;  // the new one again
    QLabel* Label1 = nullptr;    // "Current Password:"
    QLabel* Label2 = nullptr;    // "New Password:"
    QLabel* Label3 = nullptr;    // "Retype New Password:"
    QRadioButton* SSOption1[2] = {};
    QCheckBox* SSCheck1[2] = {};
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel
    QPushButton* Command3 = nullptr;  // Help
    QPushButton* Command4 = nullptr;  // Video

    void Command1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool Text1_Validate();
    void NewText_Change(QLineEdit* box, std::string& before);
    void ShowOptionChecks();

    bool passwordEdit_ = true;  // the last edit was of the password (else of the settings)
    std::string before2_, before3_;
    bool closing_ = false;
};

// Registers the window and installs it as the main window's Password item.
void RegisterPasswordWindow();

}  // namespace velt
