/*
 * Shows the stored FTP logon in three text boxes and writes it back on Ok. Both directions go
 * through the shared Net fields: GetFTP loads them before the boxes are filled, and the boxes are
 * copied into them before SaveFTP runs. FTPing shows this window when host or user name is blank,
 * then reads the logon again itself, so no result is handed back.
 */
#include "automation/internet/ui/FTPform.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>

#include "automation/internet/FtpLogon.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/ui/Pointer.h"
#include "automation/internet/ui/WindowTop.h"
#include "core/Procedure.h"
#include "platform/QtText.h"

namespace velt {

FTPform::FTPform() : platform::Form("FTPform") {
    setWindowTitle(" FTP Logon Information");
    auto* area = new QWidget(this);
    auto* form = new QFormLayout(area);
    Text1 = new QLineEdit(area);
    Text1->setObjectName("Text1");
    Text2 = new QLineEdit(area);
    Text2->setObjectName("Text2");
    Text3 = new QLineEdit(area);
    Text3->setObjectName("Text3");
    Text3->setEchoMode(QLineEdit::Password);
    form->addRow("FTP Host", Text1);
    form->addRow("User Name", Text2);
    form->addRow("Password", Text3);
    auto* buttons = new QHBoxLayout();
    Command1 = new QPushButton("Ok", area);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("Cancel", area);
    Command2->setObjectName("Command2");
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    form->addRow(buttons);
    setCentralWidget(area);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void FTPform::Form_Load() {
    WHATFORM("FTPform");
    // GetFTP must come first, since the boxes are filled from the Net fields it sets.
    GetFTP();
    Text1->setText(platform::ToQString(Net.FTPhost));
    Text2->setText(platform::ToQString(Net.FTPuser));
    Text3->setText(platform::ToQString(Net.FTPpassword));
    KeepTopOnScreen(*this);
}

void FTPform::Form_Activate() { NormalPointer(); }

// SaveFTP takes no arguments, so the boxes have to be in Net before it is called. Nothing is
// checked here: a blank host or user name is accepted, and FTPing asks again.
void FTPform::Command1_Click() {
    Net.FTPhost = platform::FromQString(Text1->text());
    Net.FTPuser = platform::FromQString(Text2->text());
    Net.FTPpassword = platform::FromQString(Text3->text());
    SaveFTP();
    Unload(platform::unloadmode::FormCode);
}

void FTPform::Command2_Click() { Unload(platform::unloadmode::FormCode); }

}  // namespace velt
