/*
 * Collects the header texts, sounding type and sounding range for a BUFR encode, runs the encoder
 * over that range and then closes. The controls write straight into the shared bufr::BufrChoices
 * as the user changes them, so the Encode button has only the two range boxes left to read.
 * Form_Load reads the saved settings before filling any control, and Form_Unload writes them back.
 * The encoder reaches the user interface through hooks that RegisterBufrEncoderWindow installs,
 * which has to happen before the window is opened through EncoderWindows.
 */
#include "formats/ui/BufrForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "core/HelpAccess.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "formats/BufrEncoderSettings.h"
#include "formats/BufrWriter.h"
#include "mainwindow/EncodeCommands.h"
#include "output/ui/EncoderForm.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/Readouts.h"
#include "platform/Events.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/WholeTextEntry.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

// In pixels the range frame is 855 / 15 = 57 high without its boxes and 1455 / 15 = 97 with them.
constexpr int kTwipsPerPixel = 15;
constexpr int kRangeHiddenTwips = 855, kRangeShownTwips = 1455;
constexpr const char* kIndexTip = "Not all index numbers have been assigned by the WMO";

QLineEdit* Box(QWidget* parent, const char* name, const char* tip = nullptr) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    if (tip) b->setToolTip(tip);
    return b;
}

using encoderui::Named;
using encoderui::Text;

}  // namespace

BUFRform::BUFRform() : platform::Form("BUFRform") {
    setWindowTitle(" BUFR Encoder");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    SSTab1 = Named(new QTabWidget(area), "SSTab1");

    auto* header = new QWidget(SSTab1);
    auto* headerColumn = new QVBoxLayout(header);
    SSFrame1 = Named(new QGroupBox("Originating/Generating Center", header), "SSFrame1");
    auto* centre = new QVBoxLayout(SSFrame1);
    Label1 = Named(new QLabel("WMO Index                (from Common Code Table C-1)", SSFrame1), "Label1");
    Combo1 = Named(new QComboBox(SSFrame1), "Combo1");
    Combo1->setToolTip(kIndexTip);
    Label2 = Named(new QLabel("Leave blank (use top entry) if your organization is not listed.     Contact the WMO to "
                              "request table additions.",
                              SSFrame1),
                   "Label2");
    Label2->setWordWrap(true);
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Label2)})
        centre->addWidget(w);
    headerColumn->addWidget(SSFrame1);
    auto* texts = new QGridLayout();
    Label3 = Named(new QLabel("Station acquisition:", header), "Label3");
    Label4 = Named(new QLabel("Enter any identifying information.", header), "Label4");
    Text1 = Box(header, "Text1", "Max of 40 characters");
    Label5 = Named(new QLabel("Observer ID:", header), "Label5");
    Label6 = Named(new QLabel("Enter other identification information regarding this data or site.", header), "Label6");
    Text2 = Box(header, "Text2", "Max of 4 characters");
    texts->addWidget(Label3, 0, 0);
    texts->addWidget(Text1, 0, 1);
    texts->addWidget(Label4, 1, 1);
    texts->addWidget(Label5, 2, 0);
    texts->addWidget(Text2, 2, 1);
    texts->addWidget(Label6, 3, 1);
    headerColumn->addLayout(texts);
    SSTab1->addTab(header, "Header Data");

    auto* sounding = new QWidget(SSTab1);
    auto* soundingColumn = new QVBoxLayout(sounding);
    SSFrame2 = Named(new QGroupBox("Sounding Type", sounding), "SSFrame2");
    auto* type = new QGridLayout(SSFrame2);
    SSOption1 = Named(new QRadioButton(" Conventional:", SSFrame2), "SSOption1");
    SSOption1->setToolTip("Other than satellite (such as Rawinsonde or Radiometric data)");
    SSOption2 = Named(new QRadioButton(" Satellite:", SSFrame2), "SSOption2");
    Label7 = Named(new QLabel("Sounding Sub-type:", SSFrame2), "Label7");
    Combo2 = Named(new QComboBox(SSFrame2), "Combo2");
    Combo2->setToolTip(kIndexTip);
    type->addWidget(SSOption1, 0, 0);
    type->addWidget(SSOption2, 1, 0);
    type->addWidget(Label7, 0, 1);
    type->addWidget(Combo2, 1, 1);
    soundingColumn->addWidget(SSFrame2);
    SSFrame3 = Named(new QGroupBox("Processing Option", sounding), "SSFrame3");
    // The shared builder creates the option buttons, labels and boxes under the names given here
    // and hands back pointers, which are copied into the members so that the handlers can use
    // them.
    const encoderui::RangeRows range = encoderui::BuildRangeRows(
        SSFrame3, new QGridLayout(SSFrame3), {"SSOption3", "SSOption4", "SSOption5", "Label8", "Label9", "Text3", "Text4"}, 0);
    SSOption3 = range.plotted, SSOption4 = range.all, SSOption5 = range.range;
    Label8 = range.from, Label9 = range.to;
    Text3 = range.first, Text4 = range.last;
    soundingColumn->addWidget(SSFrame3);
    SSTab1->addTab(sounding, "Sounding Data");
    column->addWidget(SSTab1);

    Label10 = Named(new QLabel("Processing 1 of 100", area), "Label10");
    // Stays hidden unless a run starts on a file with more than one sounding; its initial text is
    // replaced through the Progress hook.
    Label10->hide();
    column->addWidget(Label10);
    auto* buttons = new QHBoxLayout();
    SSCommand1 = Named(new QPushButton("Encode Sounding", area), "SSCommand1");
    SSCommand2 = Named(new QPushButton("Help", area), "SSCommand2");
    SSCommand3 = Named(new QPushButton("Cancel", area), "SSCommand3");
    for (QPushButton* b : {SSCommand1, SSCommand2, SSCommand3}) buttons->addWidget(b);
    column->addLayout(buttons);
    setCentralWidget(area);

    for (QLineEdit* b : {Text1, Text2, Text3, Text4}) platform::SelectWholeTextOnEntry(b);

    // The lambdas below use c without capturing it. That compiles because the reference is bound
    // to an object with static storage; bound to a local or a member, it would have to be
    // captured.
    bufr::EncoderChoices& c = bufr::BufrChoices;
    // The activated signal comes from a user's choice and not from setCurrentIndex, so filling the
    // list in Form_Load does not pass through here. Index and text are stored together to stay a
    // matching pair.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        c.CentreIndex = i;
        c.CentreText_s = vb::Left(platform::FromQString(Combo1->itemText(i)), 3);
    });
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, [](int i) { c.DataSubCategory = i; });
    // The category is stored first because BuildSubTypes picks its list from it: 2 for
    // conventional, 3 for satellite.
    connect(SSOption1, &QRadioButton::clicked, this, [this] {
        c.DataCategory = 2;
        BuildSubTypes();
    });
    connect(SSOption2, &QRadioButton::clicked, this, [this] {
        c.DataCategory = 3;
        BuildSubTypes();
    });
    connect(SSOption3, &QRadioButton::clicked, this, [this] { SSOption_Click(3); });
    connect(SSOption4, &QRadioButton::clicked, this, [this] { SSOption_Click(4); });
    connect(SSOption5, &QRadioButton::clicked, this, [this] { SSOption_Click(5); });
    // textChanged also fires when Form_Load calls setText, which merely writes the same stored
    // text back.
    connect(Text1, &QLineEdit::textChanged, this, [this] { c.StationAcq_s = Text(Text1); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { c.ObserverID_s = Text(Text2); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand2, &QPushButton::clicked, this, [] { ShowHelp(kBufrHelpTopic); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(); });
}

void BUFRform::Form_Load() {
    WHATFORM("BUFRform");
    SetKeyPreview(true);
    bufr::ReadBufrSettings();
    bufr::EncoderChoices& c = bufr::BufrChoices;
    Combo1->clear();
    for (const std::string& item : bufr::CentreItems()) Combo1->addItem(platform::ToQString(item));
    // A saved index that no longer fits falls back to the top entry: with 10 items, 12 or -1
    // becomes 0. The text is then taken from the list again, so it agrees with the index even if
    // the list has changed since the settings were saved.
    const long index = c.CentreIndex >= 0 && c.CentreIndex < Combo1->count() ? c.CentreIndex : 0;
    Combo1->setCurrentIndex(static_cast<int>(index));
    c.CentreIndex = index;
    c.CentreText_s = vb::Left(platform::FromQString(Combo1->currentText()), 3);
    Text1->setText(platform::ToQString(c.StationAcq_s));
    Text2->setText(platform::ToQString(c.ObserverID_s));
    (c.DataCategory == 2 ? SSOption1 : SSOption2)->setChecked(true);
    // Any category other than 2 has just checked the satellite button, so it is stored as 3 to
    // agree with the screen before the sub-types are built.
    if (c.DataCategory != 2) c.DataCategory = 3;
    BuildSubTypes();
    encoderui::ChoosePlotted(Range());
    // Checking a button from code emits no clicked signal, so the handler is called by hand to set
    // the range and hide its boxes. Each load therefore starts on the plotted sounding, whatever
    // was chosen last time.
    SSOption_Click(3);
    const QScreen* screen = this->screen();
    if (screen && frameGeometry().top() < screen->geometry().top()) move(x(), 10);
}

// Keeps the current sub-type when its index fits the new list and otherwise selects index 1: with
// 5 items, 0 to 4 stay while 5 or -1 become 1. The size is cast to int before 1 is subtracted, so
// an empty list gives -1 and not a huge unsigned number.
void BUFRform::BuildSubTypes() {
    bufr::EncoderChoices& c = bufr::BufrChoices;
    const auto& items = bufr::SubTypeItems(c.DataCategory);
    Combo2->clear();
    for (const std::string& item : items) Combo2->addItem(platform::ToQString(item));
    if (c.DataSubCategory > static_cast<int>(items.size()) - 1 || c.DataSubCategory < 0) c.DataSubCategory = 1;
    Combo2->setCurrentIndex(c.DataSubCategory);
}

// The argument is the number in the option button's name. With 12 soundings and number 7 current,
// 3 gives the span 7 to 7, 4 gives 1 to 12, and 5 only fills the boxes with 1 and 12. In that last
// case EncodeRange is -1, which tells SSCommand1_Click to read the span from the boxes.
void BUFRform::SSOption_Click(int option) {
    bufr::EncoderChoices& c = bufr::BufrChoices;
    const bool range = option == 5;
    encoderui::ShowRangeBoxes(Range(), range);
    SSFrame3->setFixedHeight((range ? kRangeShownTwips : kRangeHiddenTwips) / kTwipsPerPixel);
    if (option == 3) {
        c.EncodeRange = 1;
        // With one sounding or none the shared current number is forced to 1, so the span becomes
        // 1 to 1.
        if (Index.NumVelts <= 1) Index.SoundingNum = 1;
        first_ = last_ = Index.SoundingNum;
    } else if (option == 4) {
        c.EncodeRange = Index.NumVelts;
        first_ = 1;
        last_ = Index.NumVelts;
    } else {
        c.EncodeRange = -1;
        Text3->setText("1");
        Text4->setText(platform::ToQString(vb::CStr(Index.NumVelts)));
    }
}

// All checks come before anything is disabled, so after a message the form is still usable and the
// entry can be corrected.
void BUFRform::SSCommand1_Click() {
    const bufr::EncoderChoices& c = bufr::BufrChoices;
    const bufr::CommaProblem comma = bufr::CommaCheck(c.StationAcq_s, c.ObserverID_s);
    if (!comma.text.empty()) {
        platform::CurrentPrompts().MsgBox(comma.text, platform::style::Exclamation, comma.title);
        return;
    }
    if (c.EncodeRange == -1) {
        // Typed numbers are read only for the range option; the other two keep the span set by
        // SSOption_Click. The cast drops any fraction, so 3.7 counts as 3.
        first_ = static_cast<long>(vb::Val(Text(Text3)));
        last_ = static_cast<long>(vb::Val(Text(Text4)));
        if (!bufr::RangeValid(first_, last_, Index.NumVelts)) {
            bufr::BufrEncoderHooks.InfoBox("Selected sounding range is not valid.", Snd.VELTNAME);
            return;
        }
    }
    // Cancel is left enabled on purpose, as it is the way to stop a run.
    SSCommand1->setEnabled(false);
    SSCommand2->setEnabled(false);
    setCursor(Qt::WaitCursor);
    if (Index.NumVelts > 1) Label10->show();
    // The encoder can let events through by its DoEvents hook, so a click on Cancel may arrive
    // while EncodeBUFR is still on the stack. running_ tells that handler to request a stop
    // instead of closing the form, and Unload waits until the call has returned.
    running_ = true;
    bufr::EncodeBUFR(first_, last_);
    running_ = false;
    unsetCursor();
    Unload(platform::unloadmode::FormCode);
}

void BUFRform::SSCommand3_Click() {
    // During a run the next load ends it; the window unloads when the encode returns.
    if (running_) {
        bufr::Writer.CancelRequested = -1;
        return;
    }
    encoderui::EndRunsAndClose(*this);
}

// Escape (27) takes the same path as the Cancel button, including during a run. KeyAscii is a
// reference, and setting it to 0 marks the key as used up.
void BUFRform::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == 27) {
        KeyAscii = 0;
        SSCommand3_Click();
    }
}

// Runs on every unload, so choices are saved after a cancel as well as after an encode. The cancel
// argument is ignored, so this handler does not hold the window open.
void BUFRform::Form_Unload(int& /*Cancel*/) { bufr::WriteBufrSettings(); }

void RegisterBufrEncoderWindow() {
    platform::Forms::Register<BUFRform>("BUFRform");
    EncoderWindows.BUFRform = [] { platform::Forms::Show("BUFRform", true); };
    bufr::BufrEncoderHookSet& h = bufr::BufrEncoderHooks;
    h.OpenSounding = encoderui::OpenNextSounding;
    h.InfoBox = encoderui::ShowNotice;
    // The shared path changes only when a name was really chosen; a dismissed dialog or an empty
    // name leaves the earlier one in place. The answer is returned either way, so the encoder can
    // tell the cases apart.
    h.SaveAs = [](const std::string& filter, const std::string& proposed) {
        std::optional<std::string> chosen = encoderui::AskSaveName(filter, proposed);
        if (chosen && !chosen->empty()) Paths.DriveFileName = *chosen;
        return chosen;
    };
    h.DoEvents = [] { platform::DoEvents(); };
    // Given the form's name and a pointer to member, not a label, because no window needs to exist
    // when the hooks are installed.
    h.Progress = encoderui::ProgressLine("BUFRform", &BUFRform::Label10);
}

}  // namespace velt
