#pragma once
// EmailSender, " VELT Email Configuration": the SMTP settings of VELT<cfg>.EML, proved by a
// test mail and saved only after a good one (EmailTested). Editing the server, port, sender,
// user name or password, or ticking Login or SSL, voids the test; the recipient, Cc and
// subject do not. The sender of the program's mail (EmailSending) works without this window.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Forms.h"

namespace velt {

inline constexpr int kEmailSenderHeight = 5415;  // twips

class EmailSender : public platform::Form {
    Q_OBJECT
public:
    EmailSender();
    void Form_Load() override;
    void Form_Activate() override;

    QLineEdit* txtServer = nullptr;
    QLineEdit* txtPort = nullptr;
    QCheckBox* Check1 = nullptr;  // SSL
    QCheckBox* ckLogin = nullptr;
    QLabel* lblUserName = nullptr;
    QLineEdit* txtUserName = nullptr;
    QLabel* lblPassword = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLineEdit* txtFrom = nullptr;
    QLineEdit* txtTo = nullptr;
    QLineEdit* txtCc = nullptr;
    QLineEdit* txtSubject = nullptr;
    QLabel* Label7 = nullptr;  // status
    QPushButton* cmdSend = nullptr;
    QPushButton* Command2 = nullptr;  // Save settings
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* Command4 = nullptr;  // Help
    // Out of view below the window's height: the test mail's text and the POP3 server.
    QPlainTextEdit* txtMsg = nullptr;
    QLineEdit* txtPop3 = nullptr;

    void ShowEmailSettings();
    void ClearTextBoxesOnForm();
    void cmdSend_Click();
    void Command2_Click();
    void cmdReset_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Voids();
    void ShowLogin(bool on);
    bool loading_ = false;
};

}  // namespace velt
