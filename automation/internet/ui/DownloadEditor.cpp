/*
 * Edits one site record that travels through six text fields of Net. Form_Load copies them into
 * the boxes and keeps a second copy, the option clicks write the mode words straight into Net, and
 * Form_Unload either stores the boxes or puts the copy back. Save itself only checks the address
 * and sets saved_ before it unloads the form. protocol_ decides which of the two mode words the
 * lower pair of options stands for.
 */
#include "automation/internet/ui/DownloadEditor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "automation/internet/InternetState.h"
#include "automation/internet/ui/WindowTop.h"
#include "core/HelpAccess.h"
#include "core/ProgramState.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"

namespace velt {

namespace {
// The parent owns the box, so nobody has to delete it; the same holds for the buttons made by
// Option.
QLineEdit* Box(QWidget* parent, const char* name) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    return b;
}
QRadioButton* Option(QWidget* parent, const char* name, const char* caption) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}
}  // namespace

DownloadEditor::DownloadEditor() : platform::Form("DownloadEditor") {
    setWindowTitle(" Internet Download Editor");
    auto* area = new QWidget(this);
    auto* v = new QVBoxLayout(area);
    v->addWidget(new QLabel("Site Name ...", area));
    Text1 = Box(area, "Text1");
    v->addWidget(Text1);
    v->addWidget(new QLabel("Site URL ...", area));
    Text2 = Box(area, "Text2");
    v->addWidget(Text2);
    Option1 = Option(area, "Option1", "HTTP");
    Option2 = Option(area, "Option2", "FTP  (filename is case sensitive)");
    // A group for each pair keeps the protocol choice and the mode choice exclusive independently
    // of each other.
    auto* protocols = new QButtonGroup(this);
    protocols->addButton(Option1);
    protocols->addButton(Option2);
    v->addWidget(Option1);
    v->addWidget(Option2);
    SSFrame2 = new QGroupBox(area);
    SSFrame2->setObjectName("SSFrame2");
    auto* modes = new QVBoxLayout(SSFrame2);
    // The captions depend on the protocol and stay empty until ShowModeOptions fills them in.
    Option3 = Option(SSFrame2, "Option3", "");
    Option4 = Option(SSFrame2, "Option4", "");
    auto* modeGroup = new QButtonGroup(this);
    modeGroup->addButton(Option3);
    modeGroup->addButton(Option4);
    modes->addWidget(Option3);
    modes->addWidget(Option4);
    v->addWidget(SSFrame2);
    Frame1 = new QGroupBox(area);
    Frame1->setObjectName("Frame1");
    auto* logon = new QVBoxLayout(Frame1);
    logon->addWidget(new QLabel("FTP User Name", Frame1));
    Text3 = Box(Frame1, "Text3");
    logon->addWidget(Text3);
    logon->addWidget(new QLabel("FTP Password", Frame1));
    Text4 = Box(Frame1, "Text4");
    Text4->setEchoMode(QLineEdit::Password);
    logon->addWidget(Text4);
    v->addWidget(Frame1);
    SSFrame1 = new QGroupBox("Use these optional tokens in URL to represent UTC dates and times", area);
    SSFrame1->setObjectName("SSFrame1");
    auto* legend = new QVBoxLayout(SSFrame1);
    for (const char* t : {"@Y = Year", "@M = Month", "@D = Day", "@H = Hour"}) legend->addWidget(new QLabel(t, SSFrame1));
    // Empty until Text2_KeyUp puts one of its hints here; the hints are long, hence the word wrap.
    Label7 = new QLabel(SSFrame1);
    Label7->setObjectName("Label7");
    Label7->setWordWrap(true);
    legend->addWidget(Label7);
    v->addWidget(SSFrame1);
    // Room the window has beyond what its controls need goes below them: each label stays on
    // its box.
    v->addStretch(1);
    SSCommand1 = new QPushButton("Save", area);
    SSCommand1->setObjectName("SSCommand1");
    SSCommand2 = new QPushButton("Help", area);
    SSCommand2->setObjectName("SSCommand2");
    v->addWidget(SSCommand1);
    v->addWidget(SSCommand2);
    setCentralWidget(area);
    // clicked is emitted for the user's choice but not for setChecked, so the checks made in
    // Form_Load do not run these handlers. Form_Load therefore sets the mode words itself.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(Option4, &QRadioButton::clicked, this, [this] { Option4_Click(); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
    Text2->installEventFilter(this);
}

// Turns key releases in the URL box into Text2_KeyUp calls and then passes the event on, so the
// typing itself is not affected.
bool DownloadEditor::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Text2 && e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        int shift = k->modifiers() & Qt::ShiftModifier ? 1 : 0;
        // The key codes of the old keyboard events: letters by their capital, digits by theirs.
        int code = k->key();
        // Qt reports an ampersand as a key of its own, not as the digit with Shift. It becomes 55,
        // the code of the 7 key, with shift 1, which is the pair Text2_KeyUp tests for.
        if (k->key() == Qt::Key_Ampersand) {
            code = 55;
            shift = 1;
        }
        Text2_KeyUp(code, shift);
    }
    return platform::Form::eventFilter(watched, e);
}

// The protocol is not stored as a field: it follows from the first three letters of the address,
// in either case. An address that does not begin with FTP, also an empty one, opens as HTTP.
void DownloadEditor::Form_Load() {
    WHATFORM("DownloadEditor");
    Text1->setText(platform::ToQString(Net.A_s));
    Text2->setText(platform::ToQString(Net.b_s));
    Text3->setText(platform::ToQString(Net.C_s));
    Text4->setText(platform::ToQString(Net.D_s));
    // The copy must be taken before an option click can change a field. Form_Unload lists the six
    // fields in the same order, so the two arrays have to be changed together.
    const std::string* in[6] = {&Net.A_s, &Net.b_s, &Net.C_s, &Net.D_s, &Net.E_s, &Net.G_s};
    for (int i = 0; i < 6; ++i) given_[i] = *in[i];
    if (vb::UCase(vb::Left(Net.b_s, 3)) == "FTP") {
        protocol_ = "FTP";
        Option2->setChecked(true);
        // The word Text belongs to the second button under FTP but to the first one under HTTP.
        // Under FTP an empty or unknown mode falls back to File.
        if (Net.E_s == "Text") {
            Option4->setChecked(true);
            Net.DownloadType = "Text";
        } else {
            Option3->setChecked(true);
            Net.DownloadType = "File";
        }
    } else {
        protocol_ = "HTTP";
        Option1->setChecked(true);
        if (Net.G_s == "Binary") {
            Option4->setChecked(true);
            Net.HTTPmode = "Binary";
        } else {
            Option3->setChecked(true);
            Net.HTTPmode = "Text";
        }
    }
    ShowModeOptions();
    // Until a Save passes its checks, closing the window counts as a cancel.
    saved_ = false;
    KeepTopOnScreen(*this);
}

// Shows the logon frame for FTP only and gives the one pair of mode buttons the wording of the
// current protocol. protocol_ must be set before the call, as Form_Load and both protocol clicks
// do.
void DownloadEditor::ShowModeOptions() {
    if (protocol_ == "HTTP") {
        Frame1->hide();
        SSFrame2->setTitle("HTTP Download Mode");
        Option3->setText(" TEXT datafile retrieval (default).");
        Option4->setText(" BINARY datafile retrieval.");
    } else {
        Frame1->show();
        SSFrame2->setTitle("FTP Download Mode");
        Option3->setText(" Standard datafile retrieval (default).");
        Option4->setText(" Webpage capture of displayed text data.");
    }
    // The window takes the height its controls need: it grows by the logon frame for FTP and
    // gives that room back for HTTP. A maximised window keeps its size; one not shown yet takes
    // its height from its controls when it shows.
    if (isVisible() && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // The shown or hidden frame's layout requests are taken first, the area's and then the
        // window's, so that the window's hint and least size are those of the controls now.
        QCoreApplication::sendPostedEvents(ClientArea(), QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
        resize(width(), sizeHint().height());
    }
}

void DownloadEditor::Option1_Click() {
    protocol_ = "HTTP";
    ShowModeOptions();
}

void DownloadEditor::Option2_Click() {
    protocol_ = "FTP";
    ShowModeOptions();
}

// The two tests for empty words come first, so neither mode word is blank after this click, even
// the one of the protocol not chosen. The last test then sets the word that is in use.
void DownloadEditor::Option3_Click() {
    if (Net.HTTPmode.empty()) Net.HTTPmode = "Text";
    if (Net.DownloadType.empty()) Net.DownloadType = "File";
    if (protocol_ == "HTTP") Net.HTTPmode = "Text";
    else Net.DownloadType = "File";
}

// The same button stores Binary for HTTP and Text for FTP, where it stands for the displayed text
// of a page.
void DownloadEditor::Option4_Click() {
    if (protocol_ == "HTTP") Net.HTTPmode = "Binary";
    else Net.DownloadType = "Text";
}

// Checks that the address fits the chosen protocol. A mismatch, which an empty address always is,
// shows a message and leaves the window open with its entries.
void DownloadEditor::SSCommand1_Click() {
    const std::string address = vb::Trim(platform::FromQString(Text2->text()));
    // Form_Unload reads the box again, so the trimmed text has to be put back there to be the one
    // that is stored.
    Text2->setText(platform::ToQString(address));
    const std::string crlf2(vb::CrLf2);
    // Only the first four letters count, so an address beginning with https passes as well.
    if (protocol_ == "HTTP" && vb::UCase(vb::Left(address, 4)) != "HTTP") {
        platform::CurrentPrompts().MsgBox("Be sure the URL begins with the HTTP text." + crlf2 +
                                              "Or, select the FTP Site URL option.",
                                          platform::style::Information, "HTTP error");
        return;
    }
    if (protocol_ == "FTP" && vb::UCase(vb::Left(address, 3)) != "FTP") {
        platform::CurrentPrompts().MsgBox("Be sure the URL begins with the FTP text." + crlf2 +
                                              "Or, select the HTTP Site URL option.",
                                          platform::style::Information, "FTP error");
        return;
    }
    // Set before Unload, because Form_Unload reads it to choose between storing and restoring.
    saved_ = true;
    Unload(platform::unloadmode::FormCode);
}

void DownloadEditor::SSCommand2_Click() { ShowHelp(1830); }

// KeyCode 89 is the Y key and 55 the 7 key. Each hint sets its flag in EditorHints, which outlives
// the form, so reopening the editor does not bring the hint back.
void DownloadEditor::Text2_KeyUp(int KeyCode, int Shift) {
    const std::string address = platform::FromQString(Text2->text());
    // InStr counts from 1, so a result above 0 means found. The address is raised to capitals
    // first, which lets @y match too.
    if (KeyCode == 89 && !EditorHints.year && vb::InStr(vb::UCase(address), "@Y") > 0) {
        EditorHints.year = true;
        Label7->setText("NOTE: If the URL requires a 4-digit year, then you must enter '@YYY' instead of the 2-digit "
                        "format of '@Y'.");
        platform::CurrentServices().Beep();
    } else if (KeyCode == 55 && Shift == 1 && !EditorHints.ampersand) {
        EditorHints.ampersand = true;
        Label7->setText("NOTE: For each Ampersand Sign (&), you must enter 2 signs (&&).");
        platform::CurrentServices().Beep();
    }
}

void DownloadEditor::Form_Unload(int& /*Cancel*/) {
    if (saved_) {
        Net.A_s = platform::FromQString(Text1->text());
        Net.b_s = platform::FromQString(Text2->text());
        Net.C_s = platform::FromQString(Text3->text());
        Net.D_s = platform::FromQString(Text4->text());
        // The option buttons have kept these two words current in Net, so the buttons are not read
        // here.
        Net.E_s = Net.DownloadType;
        Net.G_s = Net.HTTPmode;
    } else {
        // The add step of DownloadForm stops on this word. Its edit step does not look at it and
        // relies on the restored fields, which write the same site back.
        Words.MSG = "cancel";
        std::string* out[6] = {&Net.A_s, &Net.b_s, &Net.C_s, &Net.D_s, &Net.E_s, &Net.G_s};
        for (int i = 0; i < 6; ++i) *out[i] = given_[i];
    }
}

}  // namespace velt
