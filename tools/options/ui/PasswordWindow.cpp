/*
 * Builds the password window, checks the current password and writes the new one together with the
 * access settings. When a password is in force, Form_Load locks the retype box, OK and Cancel
 * until Text1_Validate accepts the current one; eventFilter starts that check on Enter in Text1 or
 * when the focus leaves it. passwordEdit_ tells Command1_Click whether blank boxes mean "remove
 * the password" or "only the settings were touched". closing_ keeps Form_Activate and the focus
 * check quiet once the window is on its way out.
 */
#include "tools/options/ui/PasswordWindow.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "core/HelpAccess.h"
#include "core/settings/PasswordFile.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/PathFile.h"
#include "mainwindow/FileCommands.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr int kMaxPasswordLength = 17;

QLineEdit* PasswordBox(const char* name, QWidget* parent) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->setEchoMode(QLineEdit::Password);
    t->setMaxLength(kMaxPasswordLength);
    return t;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

bool PasswordInForce() { return StartPassword.PasswordSet; }

}  // namespace

Password::Password() : platform::Form("Password") {
    setWindowTitle(" Change Password and Control Settings");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    auto* boxes = new QGridLayout();
    Label1 = new QLabel("Current Password:", area);
    Label2 = new QLabel("New Password:", area);
    Label3 = new QLabel("Retype New Password:", area);
    Text1 = PasswordBox("Text1", area);
    Text2 = PasswordBox("Text2", area);
    Text3 = PasswordBox("Text3", area);
    boxes->addWidget(Label1, 0, 0);
    boxes->addWidget(Text1, 0, 1);
    boxes->addWidget(Label2, 1, 0);
    boxes->addWidget(Text2, 1, 1);
    boxes->addWidget(Label3, 2, 0);
    boxes->addWidget(Text3, 2, 1);
    column->addLayout(boxes);
    column->addWidget(new QLabel("Leave text box blank for no password.", area));
    column->addWidget(
        new QLabel("NOTE: If you forget the password, then you must re-install VELT from your distribution CD.", area));
    auto* frame = new QGroupBox("Control Settings", area);
    auto* rows = new QVBoxLayout(frame);
    SSOption1[0] = new QRadioButton(" Requires password entry to access the VELT program.", frame);
    SSOption1[1] = new QRadioButton(" Prevents access to the VELT functions listed below . . .", frame);
    SSCheck1[0] = new QCheckBox(" Program Options (main controls).", frame);
    SSCheck1[1] = new QCheckBox(" Batch && Timer Processing Options.", frame);
    for (int i = 0; i < 2; ++i) {
        SSOption1[i]->setObjectName(QString("SSOption1(%1)").arg(i));
        SSCheck1[i]->setObjectName(QString("SSCheck1(%1)").arg(i));
    }
    rows->addWidget(SSOption1[0]);
    rows->addWidget(SSOption1[1]);
    rows->addWidget(SSCheck1[0]);
    rows->addWidget(SSCheck1[1]);
    column->addWidget(frame);
    auto* buttons = new QHBoxLayout();
    Command1 = Button("Command1", "OK", area);
    Command2 = Button("Command2", "Cancel", area);
    Command3 = Button("Command3", "Help", area);
    Command4 = Button("Command4", "Video", area);
    for (QPushButton* b : {Command1, Command2, Command3, Command4}) buttons->addWidget(b);
    column->addLayout(buttons);
    setCentralWidget(area);

    // clicked is not emitted by setChecked, so Form_Load can preset these controls without marking
    // the settings as the last thing edited.
    for (int i = 0; i < 2; ++i) {
        connect(SSOption1[i], &QRadioButton::clicked, this, [this] {
            passwordEdit_ = false;
            ShowOptionChecks();
        });
        connect(SSCheck1[i], &QCheckBox::clicked, this, [this] { passwordEdit_ = false; });
    }
    // textEdited reports typing but not setText or clear, so NewText_Change may rewrite the box it
    // is called for without calling itself again.
    connect(Text2, &QLineEdit::textEdited, this, [this] { NewText_Change(Text2, before2_); });
    connect(Text3, &QLineEdit::textEdited, this, [this] {
        NewText_Change(Text3, before3_);
        passwordEdit_ = true;
    });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Unload(platform::unloadmode::FormCode); });
    connect(Command3, &QPushButton::clicked, this, [] { ShowHelp(3); });
    connect(Command4, &QPushButton::clicked, this,
            [] { platform::CurrentServices().OpenWebAddress(std::string(MakerVideoPage) + "Password.mp4"); });
}

// Prepares one of two states. Without a password in force Text1 is disabled and the rest is ready;
// with one, Text1 is open while the retype box, OK and Cancel wait for Text1_Validate. Text2 is
// enabled in both.
void Password::Form_Load() {
    WHATFORM("Password");
    for (QLineEdit* t : {Text1, Text2, Text3}) t->clear();
    before2_.clear();
    before3_.clear();
    const bool set = PasswordInForce();
    Text1->setEnabled(set);
    Label1->setEnabled(set);
    Text2->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Text3, Label3, Command1, Command2})
        w->setEnabled(!set);
    const PathFileSettings& p = PathSys;
    // PasswordAtStart alone picks the option: -1 selects the first button, any other value the
    // second.
    SSOption1[p.PasswordAtStart == -1 ? 0 : 1]->setChecked(true);
    SSCheck1[0]->setChecked(p.ProtectProgramOptions != 0);
    SSCheck1[1]->setChecked(p.ProtectBatchTimer != 0);
    ShowOptionChecks();
    // Starts as true, so that OK with blank boxes and no click on a setting counts as a request
    // for no password.
    passwordEdit_ = true;
}

// Turns away a user for whom Paths.ServerPC is not set, with a message and then an unload.
void Password::Form_Activate() {
    if (closing_ || Paths.ServerPC) return;
    // Set before the message box opens, because closing that box activates this window again and
    // would otherwise bring up the same message a second time.
    closing_ = true;
    platform::CurrentServices().Beep();
    platform::CurrentPrompts().MsgBox(platform::MessageBoxRequest{
        "You need administrative authority to access these options.", st::Exclamation, "Restricted Access", "help", 3});
    // The zero timer puts the unload off until control is back in the event loop, so the window is
    // not taken down inside its own activation handler.
    QTimer::singleShot(0, this, [this] { Unload(platform::unloadmode::FormCode); });
}

void Password::Form_Unload(int& /*Cancel*/) {
    // However the window closes, the typed texts go with it.
    for (QLineEdit* t : {Text1, Text2, Text3}) t->clear();
    before2_.clear();
    before3_.clear();
}

// The two check boxes can be changed only under the second option. Disabling them leaves their
// marks as they are, and Command1_Click stores the marks under either option.
void Password::ShowOptionChecks() {
    for (QCheckBox* c : SSCheck1) c->setEnabled(SSOption1[1]->isChecked());
}

// Cleans up a new-password box after an edit: one leading space is dropped, and a first character
// outside codes 32 to 126 puts back the last accepted text from before. Typing " ab" leaves "ab"
// in the box and in before; an "é" typed in front of "ab" is undone to "ab". An empty box is
// accepted.
void Password::NewText_Change(QLineEdit* box, std::string& before) {
    std::string text = platform::FromQString(box->text());
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    const QString shown = platform::ToQString(text);
    if (!shown.isEmpty() && (shown[0].unicode() < 32 || shown[0].unicode() > 126)) {
        box->setText(platform::ToQString(before));
        return;
    }
    // Written back only when the text differs, since setText moves the cursor to the end and would
    // disturb typing in the middle.
    if (shown != box->text()) box->setText(shown);
    before = text;
}

// Compares the typed text through PasswordMatches and, on a match, opens the controls Form_Load
// had locked. On a mismatch they keep their state and the caller gets false.
bool Password::Text1_Validate() {
    const std::string typed = platform::FromQString(Text1->text());
    if (!PasswordMatches(typed)) {
        platform::CurrentPrompts().MsgBox("You must enter the correct Password before continuing.", st::Exclamation,
                                          "Try again");
        // Queued because this can run inside Text1's FocusOut event, while the focus is still
        // moving to another widget; setting it at once could be overridden by that move.
        QMetaObject::invokeMethod(Text1, [this] { Text1->setFocus(); }, Qt::QueuedConnection);
        return false;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Text2, Label2, Text3, Label3, Command1, Command2, Command3})
        w->setEnabled(true);
    return true;
}

// Handles keys and focus loss for the three text boxes; events of other objects go on to the base
// class. Returning true swallows the event, so the box never sees it.
bool Password::eventFilter(QObject* watched, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    const bool mine = box && box->window() == this && (box == Text1 || box == Text2 || box == Text3);
    if (!mine) return platform::Form::eventFilter(watched, e);
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return true;
        if (key == Qt::Key_Escape) {
            Unload(platform::unloadmode::FormCode);
            return true;
        }
        // Marks a key press in Text2 as a password edit, even one that changes no text, such as
        // Backspace in an empty box. F1 to F12 and Esc have returned before this.
        if (box == Text2) passwordEdit_ = true;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter walks Text1, Text2, Text3 and then the OK button.
            QWidget* next = box == Text1 ? static_cast<QWidget*>(Text2)
                            : box == Text2 ? static_cast<QWidget*>(Text3)
                                           : static_cast<QWidget*>(Command1);
            // A wrong current password stops the walk here, before the focus moves.
            if (box == Text1 && !Text1_Validate()) return true;
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    if (e->type() == QEvent::FocusOut && box == Text1 && Text1->isEnabled()) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        // Switching to another window or opening a popup, such as the box's context menu, does not
        // count as leaving Text1. Without these exceptions the error message's own window would
        // start another check.
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason && !closing_) Text1_Validate();
    }
    return platform::Form::eventFilter(watched, e);
}

// Stores the settings, then sets, removes or keeps the password according to the two new-password
// boxes, and closes the window unless they differ.
void Password::Command1_Click() {
    PathFileSettings& p = PathSys;
    p.PasswordAtStart = SSOption1[0]->isChecked() ? -1 : 0;
    p.PasswordForFunctions = SSOption1[1]->isChecked() ? -1 : 0;
    p.ProtectProgramOptions = SSCheck1[0]->isChecked() ? -1 : 0;
    p.ProtectBatchTimer = SSCheck1[1]->isChecked() ? -1 : 0;
    // The settings are saved before the entries are compared, so they stay stored when a mismatch
    // keeps the window open.
    SaveSys();
    if (Text2->text() != Text3->text()) {
        platform::CurrentPrompts().MsgBox("The last 2 password entries do not match.", st::Exclamation,
                                          "Password error");
        Text2->setFocus();
        return;
    }
    const std::string typed = platform::FromQString(Text3->text());
    // From here on the message boxes below can take and return the focus without waking
    // Form_Activate's refusal or the check on Text1.
    closing_ = true;
    // A password file that cannot be written or deleted is told, never reported as done.
    auto failed = [] {
        platform::CurrentPrompts().MsgBox("The password file " + std::string(kPasswordFile) + " in " + Paths.DriveP +
                                              " could not be changed.",
                                          st::Exclamation, "Password error");
    };
    if (!typed.empty()) {
        if (SavePasswordFile(typed))
            platform::CurrentPrompts().MsgBox("Password successfully created.", st::Information, "Done");
        else
            failed();
    } else if (passwordEdit_) {
        // Reached with both boxes blank and the password as the last thing edited; the empty
        // string asks for removal. If an option or check box was clicked last, passwordEdit_ is
        // false and the password is left alone.
        if (SavePasswordFile(""))
            platform::CurrentPrompts().MsgBox("Password successfully removed.", st::Information, "Done");
        else
            failed();
    }
    // With only the settings edited, a password that was set stays in its file and in force.
    Unload(platform::unloadmode::FormCode);
}

void RegisterPasswordWindow() {
    platform::Forms::Register<Password>("Password");
    CommandWindows.Dialogs["Password"] = [] { platform::Forms::Show("Password", true); };
}

}  // namespace velt
