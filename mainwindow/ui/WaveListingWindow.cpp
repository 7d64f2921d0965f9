/*
 * Shows a wave's downrange listing in a read-only text box and lets the user change the range,
 * print the text or save it. The constructor builds the controls; Form_Load copies the drawn wave
 * from WaveDraw into handOver_, resets the range to 0 to 25 by 1 and writes the first listing.
 * After that an edit in a range box goes straight into ListStart, ListEnd or ListInterval, and
 * Update Listing checks the three before it writes the file again. The text box is filled from the
 * file just written, and printing and saving take their text from the box.
 */
#include "mainwindow/ui/WaveListingWindow.h"

#include <QDir>
#include <QFont>
#include <QMenuBar>
#include <algorithm>
#include <utility>

#include "analysis/MountainWaveResults.h"
#include "analysis/WaveSettings.h"
#include "core/ItemFile.h"
#include "core/PrintHooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/ui/WaveDialogSupport.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"

namespace velt {

namespace {

using wavedialogs::Guarded;
using wavedialogs::Px;
using wavedialogs::Twips;

constexpr const char* kListingFile = "WaveListing.dat";
constexpr int kPanelHeight = 700;  // twips

QString Q(const std::string& s) { return platform::ToQString(s); }

}  // namespace

WaveListing::WaveListing() : platform::Form(kWaveListingForm) {
    setWindowTitle("  VELT:  Mountain-Wave Downrange Listing");
    mnuPrint = platform::AddBarCommand(menuBar(), "mnuPrint", "Print");
    mnuSave = platform::AddBarCommand(menuBar(), "mnuSave", "Save");
    mnuClose = platform::AddBarCommand(menuBar(), "mnuClose", "Close");
    connect(mnuPrint, &QAction::triggered, this, [this] { Guarded([this] { mnuPrint_Click(); }); });
    connect(mnuSave, &QAction::triggered, this, [this] { Guarded([this] { mnuSave_Click(); }); });
    connect(mnuClose, &QAction::triggered, this, [this] { Unload(); });

    auto* client = new QWidget(this);
    setCentralWidget(client);
    RichTextBox1 = new QPlainTextEdit(client);
    RichTextBox1->setObjectName("RichTextBox1");
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont courier("Courier New");
    courier.setStyleHint(QFont::TypeWriter);
    RichTextBox1->setFont(courier);

    SSPanel1 = new QWidget(client);
    SSPanel1->setObjectName("SSPanel1");
    SSCommand1 = new QPushButton("Update Listing", SSPanel1);
    SSCommand1->setObjectName("SSCommand1");
    SSCommand1->setGeometry(Px(120), Px(150), Px(1800), Px(400));
    connect(SSCommand1, &QPushButton::clicked, this, [this] { Guarded([this] { SSCommand1_Click(); }); });
    // Holds references to the pointer members, so the loop fills RTB1, Label3 and the rest in
    // place; value points at the range member the box edits.
    struct Box {
        QLineEdit*& box;
        QLabel*& unit;
        const char *name, *unitName, *caption;
        float* value;
    };
    const Box boxes[] = {{RTB1, Label3, "RTB1", "Label3", "Start :", &ListStart},
                         {RTB2, Label4, "RTB2", "Label4", "End :", &ListEnd},
                         {RTB3, Label6, "RTB3", "Label6", "Interval :", &ListInterval}};
    int left = 2200;
    for (const Box& b : boxes) {
        auto* caption = new QLabel(b.caption, SSPanel1);
        caption->setGeometry(Px(left), Px(200), Px(900), Px(300));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        b.box = new QLineEdit(SSPanel1);
        b.box->setObjectName(b.name);
        b.box->setGeometry(Px(left + 950), Px(170), Px(900), Px(360));
        b.unit = new QLabel(SSPanel1);
        b.unit->setObjectName(b.unitName);
        b.unit->setGeometry(Px(left + 1900), Px(200), Px(500), Px(300));
        // Copied out because b refers to an array that dies with the constructor, while the
        // handler lives on with the window. The pointer stays good, as it aims at a member of this
        // window.
        float* value = b.value;
        connect(b.box, &QLineEdit::textChanged, this, [this, value](const QString& text) {
            // Form_Load sets this while it fills the boxes, so its own setText calls neither parse
            // the text nor enable Update Listing.
            if (loading_) return;
            // The number that begins the text; 0 when there is none.
            *value = static_cast<float>(vb::Val(platform::FromQString(text)));
            SSCommand1->setEnabled(true);
        });
        // The captions start at 2200, 4900 and 7600 twips; the last unit label ends at 7600 + 1900
        // + 500 = 10000, inside the width of 11000 set by Form_Load.
        left += 2700;
    }
    SetKeyPreview(true);
}

void WaveListing::Form_Load() {
    WHATFORM(kWaveListingForm);
    mnuPrint->setEnabled(Start.PrinterName != "none");
    // The shown wave as the wave window drew it.
    const auto& d = WaveDraw;
    // Filled by position, so the order must match the fields of WaveListingHandOver. Taken once
    // per load: Update Listing works from this copy and does not look at WaveDraw again.
    handOver_ = {d.SepUnits, d.MaxDisp, d.MaxVV, d.WaveLvlPress, d.WaveNumD, d.VV1, d.VV2, d.WaveLenNm};
    const int top = WaveListCfg.WaveListingTop < 0 ? 10 : WaveListCfg.WaveListingTop;
    setGeometry(Px(WaveListCfg.WaveListingLeft), Px(top), Px(11000), Px(8000));
    // The setText calls below do not reach these members while loading_ is true, so they are set
    // here, before WriteWaveListing reads them.
    ListStart = 0;
    ListEnd = 25;
    ListInterval = 1;
    loading_ = true;
    RTB1->setText("0");
    RTB2->setText("25");
    RTB3->setText("1");
    loading_ = false;
    WriteWaveListing();
    SSCommand1->setEnabled(false);
    platform::SetProgramPointer(platform::kDefaultPointer);
    for (QLabel* l : {Label3, Label4, Label6}) l->setText(Q(WaveCfg.WaveDistUnit_s));
}

void WaveListing::Form_Unload(int& /*Cancel*/) {
    WaveListCfg.WaveListingLeft = static_cast<int16_t>(Twips(x()));
    WaveListCfg.WaveListingTop = static_cast<int16_t>(Twips(y()));
}

void WaveListing::Form_Resize() {
    const int h = height(), w = width();
    // The text box leaves 700 + 950 twips beneath it and the panel starts 700 + 900 above the
    // bottom, which makes a gap of 50 twips. The lower bounds keep a very small window from giving
    // negative values.
    const int panelTop = std::max(0, h - Px(kPanelHeight) - Px(900));
    SSPanel1->setGeometry(0, panelTop, w, Px(kPanelHeight));
    // Lines wrap only beyond 15000 twips: the box scrolls sideways instead.
    RichTextBox1->setGeometry(0, 0, std::max(Px(300), w - Px(350)), std::max(Px(300), h - Px(kPanelHeight) - Px(950)));
}

bool WaveListing::InRangeBox() const {
    // With no focus widget the pointer is null, matches none of the boxes and gives false.
    const QWidget* focus = focusWidget();
    return focus == RTB1 || focus == RTB2 || focus == RTB3;
}

void WaveListing::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    // Each Return press sets the flag anew, so a press outside the boxes clears what an earlier
    // one left.
    if (KeyCode == platform::key::Return) enterPressed_ = InRangeBox();
    if (KeyCode == platform::key::Escape && RichTextBox1->hasFocus()) {
        KeyCode = 0;
        Unload();
    }
}

void WaveListing::Form_KeyUp(int& KeyCode, int /*Shift*/) {
    const bool inBox = InRangeBox();
    // The exchange comes first in the test, so the release clears the flag even when the focus has
    // left the box.
    if (KeyCode == platform::key::Return) {
        // Enter only checks the values; Update Listing rebuilds.
        if (std::exchange(enterPressed_, false) && inBox) CheckListingRange();
    } else if (KeyCode == platform::key::Space && !inBox) {
        Unload();
    }
}

std::string WaveListing::TextBytes() const {
    // QPlainTextEdit ends its lines with a bare LF, so this reverses the replacement made in
    // WriteWaveListing.
    return vb::Replace(platform::FromQString(RichTextBox1->toPlainText()), "\n", std::string(vb::CrLf));
}

void WaveListing::WriteWaveListing() {
    WHATSUB("WriteWaveListing");
    // No separator is added, so Paths.DriveUser has to end with one.
    const std::string path = Paths.DriveUser + kListingFile;
    vb::WriteFileAtomic(path, WaveListingText(handOver_, ListStart, ListEnd, ListInterval));
    // The box shows the file as written, whole.
    RichTextBox1->setPlainText(Q(vb::Replace(vb::ReadFileBytes(path), std::string(vb::CrLf), "\n")));
}

bool WaveListing::CheckListingRange() {
    // The prefix picks the free function; the bare name would find this member, which takes no
    // arguments. An empty word means that all three values pass.
    const std::string word = velt::CheckListingRange(ListStart, ListEnd, ListInterval);
    if (word.empty()) return true;
    platform::CurrentPrompts().MsgBox("Please correct or adjust the " + word + " value.", platform::style::Exclamation,
                                      "Parameter error");
    // The button stays off until a box is edited, when textChanged turns it on again.
    SSCommand1->setEnabled(false);
    return false;
}

void WaveListing::SSCommand1_Click() {
    if (CheckListingRange()) WriteWaveListing();
    SSCommand1->setEnabled(false);
}

void WaveListing::mnuPrint_Click() {
    WHATSUB("mnuPrint_Click");
    // These shared words are set for the print call only. Both the normal path and the catch block
    // clear them, so a failed print leaves nothing behind for later code.
    Words.MSG = "Notes";
    Words.OtherMSG = "WaveListing";
    try {
        // Unattended runs print at once, without the dialog.
        if (Hot.Words.AutoProcessing || Modes.unattended()) RunPrintCommand();
        else ShowPrintDialog();
    } catch (...) {
        Words.MSG.clear();
        Words.OtherMSG.clear();
        throw;
    }
    Words.MSG.clear();
    Words.OtherMSG.clear();
}

void WaveListing::mnuSave_Click() {
    WHATSUB("mnuSave_Click");
    platform::FileDialogRequest req;
    req.title = "Save";
    req.filter = "*.*|*.*|*.dat|*.dat|*.doc|*.doc|*.txt|*.txt";
    req.filterIndex = 1;
    // The dialog starts in the current folder.
    req.initialFolder = platform::FromQString(QDir::currentPath());
    req.overwritePrompt = true;
    const std::optional<std::string> chosen = platform::CurrentPrompts().SaveFile(req);
    // A cancelled dialog and an empty name both leave here, before the busy pointer is set.
    if (!chosen || chosen->empty()) return;
    platform::SetProgramPointer(platform::kBusyPointer);
    try {
        // One line end is added, so the saved copy is two bytes longer than TextBytes.
        vb::WriteFileAtomic(*chosen, TextBytes() + std::string(vb::CrLf));
    } catch (const vb::RuntimeError&) {
        // A file error ends the save quietly.
    }
    platform::SetProgramPointer(platform::kDefaultPointer);
}

void RegisterWaveListing() {
    platform::Forms::Register<WaveListing>(kWaveListingForm);
    // What the print command prints for the listing: its text as it stands.
    PrintSources.Texts[kWaveListingForm] = [] {
        // The window is looked up at print time instead of being captured, so the entry holds no
        // stale pointer after a close; without a window the text is empty.
        auto* w = dynamic_cast<WaveListing*>(platform::Forms::Find(kWaveListingForm));
        return w ? w->TextBytes() : std::string();
    };
}

}  // namespace velt
