#pragma once
// FTPform, " FTP Logon Information": host, user name and password of the upload kind in
// Net.FTPkind (automation/internet/FtpLogon.h). Ok saves the three boxes as they are; Cancel
// saves nothing. The password box masks what is typed.

#include <QLineEdit>
#include <QPushButton>

#include "platform/Forms.h"

namespace velt {

class FTPform : public platform::Form {
    Q_OBJECT
public:
    FTPform();
    void Form_Load() override;
    void Form_Activate() override;

    QLineEdit* Text1 = nullptr;  // FTP Host
    QLineEdit* Text2 = nullptr;  // User Name
    QLineEdit* Text3 = nullptr;  // Password
    QPushButton* Command1 = nullptr;  // Ok
    QPushButton* Command2 = nullptr;  // Cancel

    void Command1_Click();
    void Command2_Click();
};

}  // namespace velt
