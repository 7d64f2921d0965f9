/*
 * Lets the user edit the mail settings, try them with a real test message and store them. Loading
 * copies the shared Eml record into the boxes; a test copies the boxes into Mail.Block and runs
 * EmailSending, whose result comes back in Net.A_s. A good result sets EmailTested, and saving is
 * refused until that mark is set. Changing a connection, login or sender setting clears the mark
 * again, so a test has to come after the last such change and before the save.
 */
#include "automation/internet/ui/EmailSender.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "automation/internet/EmailSending.h"
#include "automation/internet/EmailSettings.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/ui/Pointer.h"
#include "automation/internet/ui/WindowTop.h"
#include "core/HelpAccess.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"

namespace velt {

namespace {

const std::string kCrLf2 = "\r\n\r\n";

QLineEdit* Box(QWidget* parent, const char* name, const char* tip = nullptr) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    if (tip) b->setToolTip(tip);
    return b;
}

std::string Text(const QLineEdit* b) { return platform::FromQString(b->text()); }

// The port box as a port: a whole number from 1 to 65535, else 0 (nothing is sent).
int32_t PortOf(const std::string& text) {
    // Blanks around the number are accepted. The limit of five digits keeps std::stol within
    // range, and the digit check below rejects signs and decimals. " 25 " gives 25, "2.5" gives 0,
    // and "70000" passes both checks but gives 0 because it exceeds 65535.
    const std::string t = vb::Trim(text);
    if (t.empty() || t.size() > 5) return 0;
    for (char c : t)
        if (c < '0' || c > '9') return 0;
    const long v = std::stol(t);
    return v >= 1 && v <= 65535 ? static_cast<int32_t>(v) : 0;
}

}  // namespace

EmailSender::EmailSender() : platform::Form("EmailSender") {
    setWindowTitle(" VELT Email Configuration");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    auto* grid = new QGridLayout();
    int row = 0;
    // Fills the next grid row and moves the shared row counter on. The label is returned because
    // ShowLogin has to hide the Username and Password labels together with their boxes.
    auto add = [&](const char* label, QWidget* w, QWidget* beside = nullptr) {
        auto* l = new QLabel(label, area);
        grid->addWidget(l, row, 0);
        grid->addWidget(w, row, 1);
        if (beside) grid->addWidget(beside, row, 2);
        ++row;
        return l;
    };
    txtServer = Box(area, "txtServer", "Your outgoing email server");
    add("SMTP Server:", txtServer);
    txtPort = Box(area, "txtPort");
    add("SMTP Port:", txtPort, new QLabel("(Default = 25)", area));
    Check1 = new QCheckBox("This server requires a secure connection.", area);
    Check1->setObjectName("Check1");
    Check1->setToolTip("TLS encryption is not supported.");
    add("SSL:", Check1);
    ckLogin = new QCheckBox("Login", area);
    ckLogin->setObjectName("ckLogin");
    ckLogin->setToolTip("Check if Login authentication is required");
    // This row has no label, so it bypasses add and must advance the counter itself; otherwise
    // Username would land in the same row.
    grid->addWidget(ckLogin, row++, 1);
    txtUserName = Box(area, "txtUserName", "The first section of your email address");
    lblUserName = add("Username:", txtUserName);
    txtPassword = Box(area, "txtPassword");
    // Only the display is masked: text() still returns the typed password for the test and the
    // save.
    txtPassword->setEchoMode(QLineEdit::Password);
    lblPassword = add("Password:", txtPassword);
    txtFrom = Box(area, "txtFrom", "Your primary email address");
    add("Sender Email:", txtFrom);
    txtTo = Box(area, "txtTo");
    add("Recipient Email:", txtTo);
    txtCc = Box(area, "txtCc");
    add("Cc: Email:", txtCc);
    txtSubject = Box(area, "txtSubject");
    add("Subject:", txtSubject);
    column->addLayout(grid);
    column->addWidget(new QLabel("Use a semicolon (;) to separate multiple email addresses.", area));
    auto* note = new QLabel(
        "You can enable automatic emailing of automatically generated weather alerts from any of VELT's Batch & "
        "Timer configuration options.",
        area);
    note->setWordWrap(true);
    column->addWidget(note);
    auto* statusRow = new QHBoxLayout();
    statusRow->addWidget(new QLabel("Status", area));
    Label7 = new QLabel(area);
    Label7->setObjectName("Label7");
    statusRow->addWidget(Label7, 1);
    column->addLayout(statusRow);
    auto* buttons = new QHBoxLayout();
    auto button = [&](const char* caption, const char* name) {
        auto* b = new QPushButton(caption, area);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    cmdSend = button("Send test email", "cmdSend");
    Command2 = button("Save settings", "Command2");
    cmdReset = button("Reset settings", "cmdReset");
    cmdExit = button("Exit", "cmdExit");
    Command4 = button("Help", "Command4");
    column->addLayout(buttons);
    // The two hidden controls are in no layout. txtMsg holds the body of the test message, and
    // txtPop3 carries Eml.Pop3Server from loading to saving unchanged by the user.
    txtMsg = new QPlainTextEdit(area);
    txtMsg->setObjectName("txtMsg");
    txtMsg->hide();
    txtPop3 = Box(area, "txtPop3");
    txtPop3->hide();
    setCentralWidget(area);

    connect(cmdSend, &QPushButton::clicked, this, [this] { cmdSend_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(platform::unloadmode::FormCode); });
    connect(Command4, &QPushButton::clicked, this, [] { ShowHelp(17); });
    // Recipient, Cc and Subject are left out, so editing them keeps a passed test valid.
    for (QLineEdit* b : {txtServer, txtPort, txtFrom, txtUserName, txtPassword})
        connect(b, &QLineEdit::textChanged, this, [this] { Voids(); });
    // Eml.SSL follows this box at once, as -1 or 0, while the text boxes reach Eml only in
    // Command2_Click.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        Eml.SSL = on ? -1 : 0;
        Voids();
    });
    connect(ckLogin, &QCheckBox::toggled, this, [this](bool on) {
        ShowLogin(on);
        Voids();
    });
}

// Entering a box selects its text from the caret to the end. Every window watches the
// program's events, so the boxes of other windows are left alone.
bool EmailSender::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn)
        for (QLineEdit* b : {txtServer, txtPort, txtFrom, txtTo, txtCc, txtSubject, txtUserName, txtPassword})
            if (watched == b) {
                // The selection is queued so that it runs after Qt has finished the focus event,
                // whose own caret handling could otherwise undo it. The caret is noted now and the
                // length is read later: with the caret at 5 in a text of 12 characters, the last 7
                // are selected. Using the box as context drops the call if the box is destroyed
                // first.
                const int from = b->cursorPosition();
                QMetaObject::invokeMethod(
                    b, [b, from] { b->setSelection(from, static_cast<int>(b->text().size()) - from); },
                    Qt::QueuedConnection);
            }
    return platform::Form::eventFilter(watched, e);
}

// Withdraws the passed test after a change. While ShowEmailSettings fills the boxes, loading_
// blocks this, because those changes are not the user's.
void EmailSender::Voids() {
    if (!loading_) EmailTested = 0;
}

void EmailSender::ShowLogin(bool on) {
    // The list type is spelled out because labels and line edits have no common type that the
    // compiler could deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{lblUserName, txtUserName, lblPassword, txtPassword}) w->setVisible(on);
}

void EmailSender::Form_Load() {
    WHATFORM("EmailSender");
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        // The final height is set only by the resize below, so the vertical centring uses the
        // constant instead of height(). KeepTopOnScreen comes last, when place and size are
        // settled.
        move(g.center().x() - width() / 2, g.center().y() - TwipsToPixels(kEmailSenderHeight) / 2);
    }
    resize(width(), TwipsToPixels(kEmailSenderHeight));
    txtPop3->hide();
    ShowEmailSettings();
    KeepTopOnScreen(*this);
}

void EmailSender::Form_Activate() { cmdSend->setFocus(); }

void EmailSender::ShowEmailSettings() {
    GetEmails();
    // Setting the boxes fires their change signals; without this flag, showing the settings would
    // clear EmailTested.
    loading_ = true;
    txtServer->setText(platform::ToQString(Eml.Server));
    txtPop3->setText(platform::ToQString(Eml.Pop3Server));
    Check1->setChecked(Eml.SSL != 0);
    // Str puts a blank in front of a non-negative number, so 25 becomes " 25" and Trim leaves
    // "25".
    txtPort->setText(platform::ToQString(vb::Trim(vb::Str(Eml.Port))));
    ckLogin->setChecked(Eml.Login != 0);
    // Needed besides setChecked, which emits toggled only when the state changes: a box already in
    // the right state would leave the login fields as they were.
    ShowLogin(Eml.Login != 0);
    txtUserName->setText(platform::ToQString(Eml.UserName));
    txtPassword->setText(platform::ToQString(Eml.Password));
    txtFrom->setText(platform::ToQString(Eml.From));
    txtTo->setText(platform::ToQString(Eml.To));
    txtCc->setText(platform::ToQString(Eml.Cc));
    txtSubject->setText(platform::ToQString(Eml.Subject));
    Label7->clear();
    loading_ = false;
}

void EmailSender::ClearTextBoxesOnForm() {
    // The search also finds the hidden txtPop3. txtMsg is a QPlainTextEdit, so it is cleared
    // separately.
    for (QLineEdit* b : findChildren<QLineEdit*>()) b->clear();
    txtMsg->clear();
}

void EmailSender::cmdSend_Click() {
    platform::CurrentServices().PlaySound(Paths.DriveP + "click_menu.wav", true);
    cmdSend->setEnabled(false);
    Label7->clear();
    Hourglass();
    // The mark is dropped before anything is checked, so a refused or failed test leaves saving
    // locked.
    EmailTested = 0;
    // The trimmed text is written back, so an entry of blanks alone counts as missing in the
    // checks below.
    for (QLineEdit* b : {txtServer, txtFrom, txtTo}) b->setText(b->text().trimmed());
    auto& prompts = platform::CurrentPrompts();
    const int warn = platform::style::Exclamation;
    if (txtServer->text().isEmpty()) {
        NormalPointer();
        prompts.MsgBox("SMTP (outgoing email) Server is blank." + kCrLf2 +
                           "You can typically find this by opening your primary email account, then go to Properties, "
                           "and then the Servers Tab." +
                           kCrLf2 + "A typical domain name example is example.com" + kCrLf2 +
                           "Or, you can use a IP (dotted quad) address, such as ###.##.###.#",
                       warn, "Email abort");
    } else if (txtFrom->text().isEmpty()) {
        NormalPointer();
        prompts.MsgBox("Sender Email is missing.", warn, "Email abort");
    } else if (txtTo->text().isEmpty()) {
        NormalPointer();
        prompts.MsgBox("Recipient Email is missing.", warn, "Email abort");
    } else {
        txtMsg->setPlainText("VELT Program Email Test.\r\n\r\nSent from the VELT Program's Email Configuration Panel.");
        Label7->setText("Standby for test results . . .");
        // The test runs inside this click handler, before control returns to the event loop, so
        // the label is painted now to be seen during the wait.
        Label7->repaint();
        SendBlock& s = Mail.Block;
        // Emptying the block first keeps the user name and password of an earlier test out of this
        // one when Login is off.
        s = {};
        s.Server = Text(txtServer);
        s.Port = PortOf(Text(txtPort));
        if (ckLogin->isChecked()) {
            s.UserName = vb::Trim(Text(txtUserName));
            s.Password = vb::Trim(Text(txtPassword));
        }
        s.From = Text(txtFrom);
        s.To = Text(txtTo);
        s.Cc = Text(txtCc);
        s.Subject = Text(txtSubject);
        s.Body = platform::FromQString(txtMsg->toPlainText());
        s.SSL = Check1->isChecked() ? -1 : 0;
        // Cleared so that a result left from an earlier run can't be taken for this one's.
        // TestMark is raised just around the call.
        Net.A_s.clear();
        Mail.TestMark = -1;
        EmailSending(false, "", "", "");
        Mail.TestMark = 0;
        // Only the exact success text, in upper or lower case, unlocks saving; whatever came back
        // is shown in the status line.
        if (vb::UCase(Net.A_s) == vb::UCase(kMailTestOk)) EmailTested = -1;
        Label7->setText(platform::ToQString(Net.A_s));
    }
    NormalPointer();
    cmdSend->setEnabled(true);
    if (txtTo->text().isEmpty()) txtTo->setFocus();
}

void EmailSender::Command2_Click() {
    auto& prompts = platform::CurrentPrompts();
    if (!EmailTested) {
        prompts.MsgBox("Settings can only be saved after a good email test." + kCrLf2 +
                           "Select the 'Send test email' button.",
                       platform::style::Information, "");
        return;
    }
    // SaveEmails takes no arguments, so Eml has to be filled completely before it is called.
    Eml.Server = Text(txtServer);
    Eml.Pop3Server = Text(txtPop3);
    Eml.SSL = Check1->isChecked() ? -1 : 0;
    Eml.Port = static_cast<float>(vb::Val(Text(txtPort)));
    Eml.Login = ckLogin->isChecked() ? -1 : 0;
    Eml.UserName = Text(txtUserName);
    Eml.Password = Text(txtPassword);
    Eml.From = Text(txtFrom);
    Eml.To = Text(txtTo);
    Eml.Cc = Text(txtCc);
    Eml.Subject = Text(txtSubject);
    SaveEmails();
    Label7->clear();
    prompts.MsgBox("Settings saved.", platform::style::OKOnly, "Ok");
}

void EmailSender::cmdReset_Click() {
    ClearTextBoxesOnForm();
    ShowEmailSettings();
    // Reloading runs with Voids blocked, so the mark is cleared here explicitly: after a reset, a
    // new test is needed before saving.
    EmailTested = 0;
}

}  // namespace velt
