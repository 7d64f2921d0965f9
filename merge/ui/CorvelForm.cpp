/*
 * Builds the merge window in code and runs merge cycles from it on a one-second timer. Check boxes
 * and scroll bars write straight into the shared MergeSet, while the temperature and wind patterns
 * and the file masks wait for a check when focus leaves their box. Start Merge checks the folders
 * and starts the timer; each tick asks Schedule whether a cycle is due, and MergeCycle then works
 * with the form as its host. The outcome comes back in the shared Words.ErrorMSG, which must be
 * read before ShowMergeResult empties it. Form_Load has to load the settings before
 * ShowMergeSettings copies them into the controls.
 */
#include "merge/ui/CorvelForm.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include "automation/batch/BatchState.h"
#include "automation/batch/FileSearch.h"
#include "automation/internet/InternetState.h"
#include "core/DiagnosticLog.h"
#include "core/FolderAccess.h"
#include "core/HelpAccess.h"
#include "core/MakerAddresses.h"
#include "core/Monitors.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "merge/CorvelSettings.h"
#include "merge/CorvelStart.h"
#include "merge/SpeedInfo.h"
#include "merge/MergeCycle.h"
#include "platform/Events.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/RisingScrollBar.h"
#include "platform/Services.h"

namespace velt {

namespace {

namespace st = platform::style;

// Lengths given in twips are divided by this as integers, so fractions of a pixel are dropped: 495
// twips give 33 pixels and 100 give 6.
constexpr int kTwips = 15;  // twips per pixel
constexpr int kLeastWidth = 780;  // pixels: the designed width, widened where the texts need more
// The y position, 1000 pixels, where the progress strip is parked between cycles. The strip is
// hidden there as well.
constexpr int kOutOfSight = 15000 / kTwips;
// The wind row's note, and what it reads while only couplets are merged.
const char* const kWindNote = "Data merged: Wind direction & speed (U/V), and vertical (W) wind speed.";
const char* const kCoupletNote = "This option only merges wind couplets (combines Hi/Lo profiles into single profiles).";
// The light orange of the countdown button and of "Stop Timer".
const char* const kOrange = "background-color: #FFE0C0;";

// Looks up the current prompts at each call, so while a ScopedPrompts is in force the same call is
// answered by the quiet prompts instead of a person.
int Box(const std::string& text, int style, const std::string& title) {
    return platform::CurrentPrompts().MsgBox(text, style, title);
}

// The settings and shared texts are std::string and the widgets use QString; Q and S are the
// crossing points between the two.
QString Q(const std::string& s) { return platform::ToQString(s); }
std::string S(const QString& s) { return platform::FromQString(s); }

// Settings store true as -1, not 1. ShowMergeSettings compares with -1, so a flag stored as 1
// would show as an unchecked box.
int16_t Flag(const QCheckBox* b) { return b->isChecked() ? -1 : 0; }

QScrollBar* Scroll(QWidget* parent, const char* name, int lo, int hi) {
    // The up arrow increases the value.
    auto* bar = new platform::RisingScrollBar(parent);
    bar->setObjectName(name);
    // Qt clamps setValue to this range. A stored value outside it is therefore shown at the
    // nearest limit, and Scroll_Change then writes that limit back into MergeSet.
    bar->setRange(lo, hi);
    bar->setFixedSize(17, 28);
    return bar;
}

// The boxes of the shared code inside a cycle nobody watches (the load road's, the transfer
// window's): kept by the quiet-mode reporter, answered with the box's default button.
class QuietCyclePrompts : public platform::ScriptedPrompts {
public:
    QuietCyclePrompts() : platform::ScriptedPrompts(false) {}
    // Lets the shared code go on without waiting for a person: the text is handed to MergeNotice
    // first, then the caller gets the answer the box's style names as its default.
    int MsgBox(const platform::MessageBoxRequest& r) override {
        MergeNotice(r.text, r.style, r.title);
        return DefaultAnswer(r.style);
    }
    using platform::ScriptedPrompts::MsgBox;
};

double SteadySeconds() {
    using namespace std::chrono;
    // A steady clock does not jump when the system time is set, so the countdown is unaffected by
    // that. Its starting point is arbitrary: only differences between two readings mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

CorvelForm::CorvelForm() : platform::Form("Corvel") {
    // Clock is a replaceable member, read once per tick in Timer1_Timer. Anything put in its place
    // must also return seconds.
    Clock = SteadySeconds;
    Build();
}

// Creates, places and connects the controls without reading any setting; ShowMergeSettings fills
// them later. The upper part is sized by layouts, and the bottom part is placed by coordinates
// measured from the finished height of the upper part, so the order of the two cannot be swapped.
void CorvelForm::Build() {
    setWindowTitle(kCorvelCaption);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint);
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    setCentralWidget(area);
    // Holds the group boxes under a layout of its own. The area around it has no layout, which is
    // why the geometry of this widget and of the bottom controls is set by hand.
    auto* top = new QWidget(area);
    auto* column = new QVBoxLayout(top);
    column->setContentsMargins(8, 8, 8, 0);

    // Must be sized before the label helper runs, because that helper writes by index. Slots 0 to
    // 14 are all filled by the end of Build; slot 12, the status line, is made separately.
    Label7.resize(15, nullptr);
    auto label = [&](QWidget* parent, int index, const char* text) {
        auto* l = new QLabel(Q(text), parent);
        if (index >= 0) {
            l->setObjectName(QString("Label7_%1").arg(index));
            Label7[static_cast<std::size_t>(index)] = l;
        }
        return l;
    };
    auto edit = [&](QWidget* parent, const char* name) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        return e;
    };
    auto button = [&](QWidget* parent, const char* name, const char* text) {
        auto* b = new QPushButton(Q(text), parent);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    auto check = [&](QWidget* parent, const char* name, const char* text) {
        auto* c = new QCheckBox(Q(text), parent);
        c->setObjectName(name);
        return c;
    };

    // Input files.
    FrameInput = new QGroupBox("Input Files", top);
    FrameInput->setObjectName("FrameInput");
    {
        auto* g = new QGridLayout(FrameInput);
        Command1 = button(FrameInput, "Command1", "Temp Data Path ");
        Text1 = edit(FrameInput, "Text1");
        Text3 = edit(FrameInput, "Text3");
        Command8 = button(FrameInput, "Command8", "Test path ...");
        Command13 = button(FrameInput, "Command13", " Extra Data");
        g->addWidget(Command1, 0, 0);
        g->addWidget(Text1, 0, 1);
        g->addWidget(label(FrameInput, 1, "Optional search pattern"), 0, 2);
        g->addWidget(Text3, 0, 3);
        g->addWidget(Command8, 0, 4);
        g->addWidget(label(FrameInput, 3, "Data merged: Temperature & Humidity, Vapor Density, and Liquid Water."), 1, 1, 1, 3);
        g->addWidget(Command13, 1, 4);
        g->addWidget(label(FrameInput, 4, "Station elevation and coordinates will be used for the merged soundings."), 2, 1, 1, 3);
        Command2 = button(FrameInput, "Command2", "Wind Data Path");
        Text2 = edit(FrameInput, "Text2");
        Text4 = edit(FrameInput, "Text4");
        Command9 = button(FrameInput, "Command9", "Test path ...");
        g->addWidget(Command2, 3, 0);
        g->addWidget(Text2, 3, 1);
        g->addWidget(label(FrameInput, 2, "Optional search pattern"), 3, 2);
        g->addWidget(Text4, 3, 3);
        g->addWidget(Command9, 3, 4);
        g->addWidget(label(FrameInput, 5, kWindNote), 4, 1, 1, 3);
        Check11 = check(FrameInput, "Check11", " Merge couplets");
        g->addWidget(Check11, 4, 4);
        Command14 = button(FrameInput, "Command14", "Upper-Air Data Path");
        Text9 = edit(FrameInput, "Text9");
        Text10 = edit(FrameInput, "Text10");
        Command15 = button(FrameInput, "Command15", "Test path ...");
        g->addWidget(Command14, 5, 0);
        g->addWidget(Text9, 5, 1);
        g->addWidget(label(FrameInput, 8, "Optional search pattern"), 5, 2);
        g->addWidget(Text10, 5, 3);
        g->addWidget(Command15, 5, 4);
        g->addWidget(label(FrameInput, 0, "Data merged: Temperature, Humidity, and U/V Winds higher than above data sources."),
                     6, 1, 1, 3);
    }
    column->addWidget(FrameInput);

    // Output files.
    FrameOutput = new QGroupBox("Output Files", top);
    FrameOutput->setObjectName("FrameOutput");
    {
        auto* g = new QGridLayout(FrameOutput);
        Command3 = button(FrameOutput, "Command3", "Single Sounding Path");
        Text5 = edit(FrameOutput, "Text5");
        Text7 = edit(FrameOutput, "Text7");
        VScroll4 = Scroll(FrameOutput, "VScroll4", 0, 99);
        Label1 = new QLabel(FrameOutput);
        Label1->setObjectName("Label1");
        Check7 = check(FrameOutput, "Check7", "       FTP saved files:");
        Command11 = button(FrameOutput, "Command11", "FTP Settings");
        g->addWidget(Command3, 0, 0);
        g->addWidget(Text5, 0, 1, 1, 3);
        g->addWidget(Check7, 0, 4);
        g->addWidget(Command11, 0, 5);
        Label6 = new QLabel("Single sounding filename mask must include all of these Date/Time tokens: @Y @M @D @H @N",
                            FrameOutput);
        Label6->setObjectName("Label6");
        g->addWidget(Label6, 1, 1, 1, 3);
        g->addWidget(Text7, 1, 4, 1, 2);
        // Lays out one purge row for a bar and its value label, both of which must exist already.
        // It serves the single files in row 2 and the multi-sounding file in row 5.
        auto purge = [&](QScrollBar* bar, QLabel* value, int row) {
            auto* l = new QLabel("Purge files older than: ", FrameOutput);
            l->setToolTip("0 = purge all, 99 = purge none");
            g->addWidget(l, row, 1);
            g->addWidget(bar, row, 2);
            g->addWidget(value, row, 3);
            g->addWidget(new QLabel("hours prior to new file creation.", FrameOutput), row, 4, 1, 2);
        };
        purge(VScroll4, Label1, 2);
        Command7 = button(FrameOutput, "Command7", "Multi-Sounding Path");
        Text6 = edit(FrameOutput, "Text6");
        Text8 = edit(FrameOutput, "Text8");
        VScroll5 = Scroll(FrameOutput, "VScroll5", 0, 99);
        Label5 = new QLabel(FrameOutput);
        Label5->setObjectName("Label5");
        Check8 = check(FrameOutput, "Check8", "    FTP saved file:");
        Command12 = button(FrameOutput, "Command12", "FTP Settings");
        g->addWidget(Command7, 3, 0);
        g->addWidget(Text6, 3, 1, 1, 3);
        g->addWidget(Check8, 3, 4);
        g->addWidget(Command12, 3, 5);
        g->addWidget(new QLabel("Multi-sounding filename mask. Tokens are optional.", FrameOutput), 4, 1, 1, 3);
        g->addWidget(Text8, 4, 4, 1, 2);
        purge(VScroll5, Label5, 5);
        g->addWidget(label(FrameOutput, 9,
                           "Output files are saved in the VELT CSV format, but can have any extension, such as .txt or .dat"),
                     6, 1, 1, 5);
        auto* row = new QHBoxLayout();
        // Starts at 1, unlike the other bars, so an interval of zero minutes between merged
        // soundings cannot be chosen.
        VScroll1 = Scroll(FrameOutput, "VScroll1", 1, 99);
        Label2 = new QLabel(FrameOutput);
        Label2->setObjectName("Label2");
        row->addWidget(label(FrameOutput, 6, "Time interval between merged single soundings: "));
        row->addWidget(VScroll1);
        row->addWidget(Label2);
        row->addWidget(label(FrameOutput, 7, "minutes"));
        row->addStretch();
        g->addLayout(row, 7, 1, 1, 5);
    }
    column->addWidget(FrameOutput);

    // Timer and options side by side.
    auto* lower = new QHBoxLayout();
    FrameTimer = new QGroupBox("Timer", top);
    FrameTimer->setObjectName("FrameTimer");
    {
        auto* g = new QGridLayout(FrameTimer);
        Check1 = check(FrameTimer, "Check1", " Merge sounding files every: ");
        // With 24 hours here and 59 minutes on the next bar, the longest period that can be set is
        // 24 * 60 + 59 = 1499 minutes.
        VScroll2 = Scroll(FrameTimer, "VScroll2", 0, 24);
        VScroll3 = Scroll(FrameTimer, "VScroll3", 0, 59);
        Label3 = new QLabel(FrameTimer);
        Label3->setObjectName("Label3");
        Label4 = new QLabel(FrameTimer);
        Label4->setObjectName("Label4");
        HoursAnd = new QLabel("Hours  and", FrameTimer);
        MinutesLabel = new QLabel("Minutes", FrameTimer);
        g->addWidget(Check1, 0, 0, 1, 6);
        g->addWidget(VScroll2, 1, 0);
        g->addWidget(Label3, 1, 1);
        g->addWidget(HoursAnd, 1, 2);
        g->addWidget(VScroll3, 1, 3);
        g->addWidget(Label4, 1, 4);
        g->addWidget(MinutesLabel, 1, 5);
        Check2 = check(FrameTimer, "Check2", " Beep after each merge. ");
        // While the box is hidden nobody can click it, so BeepFlag keeps the value it was loaded
        // with.
        Check2->setVisible(false);
        Check6 = check(FrameTimer, "Check6", " Exit Corvel after completing a Batch/DOS command.");
        Check6->setToolTip("Command structure = Corvel.EXE START-TIMER");
        g->addWidget(Check6, 2, 0, 1, 6);
        Check9 = check(FrameTimer, "Check9", " Create a Time-Section Diagram after Merge completion.");
        g->addWidget(Check9, 3, 0, 1, 6);
    }
    FrameOptions = new QGroupBox("Options", top);
    FrameOptions->setObjectName("FrameOptions");
    {
        auto* v = new QVBoxLayout(FrameOptions);
        Check3 = check(FrameOptions, "Check3", " Only create soundings that have both Temperature and Wind data.");
        Check4 = check(FrameOptions, "Check4",
                       " Interpolate Temperature && Wind data instead of selecting values from the nearest sounding.");
        Check5 = check(FrameOptions, "Check5", " Interpolate Winds to coincide with Temperature data levels.");
        Check10 = check(FrameOptions, "Check10",
                        " Recognize Temp/Wind elevation differences and accordingly merge wind data.");
        for (QCheckBox* c : {Check3, Check4, Check5, Check10}) v->addWidget(c);
    }
    lower->addWidget(FrameTimer);
    lower->addWidget(FrameOptions, 1);
    column->addLayout(lower);
    // The window is as wide as its longest texts need at the font it shows them in, the wind
    // row's note in couplet mode among them.
    Label7[5]->setText(kCoupletNote);
    // The width is measured once with each note and the larger result wins. If the couplet note
    // needs 820 pixels and the wind note 800, the window becomes 820 wide; if both need less than
    // 780, it stays at 780. Switching modes later then cannot cut off either text.
    int windowWidth = std::max(kLeastWidth, top->minimumSizeHint().width());
    Label7[5]->setText(kWindNote);
    windowWidth = std::max(windowWidth, top->minimumSizeHint().width());
    // The width is fixed before the height is asked for, so that the height belongs to the width
    // really used.
    top->setFixedWidth(windowWidth);
    top->adjustSize();
    // The y position at which the bottom part begins, 10 pixels below the group boxes. The
    // controls further down and the window height are counted from it.
    const int y0 = top->sizeHint().height() + 10;
    top->setGeometry(0, 0, windowWidth, y0);

    // The bottom: Start Merge, the status line, the countdown and the button row.
    Command4 = button(area, "Command4", "Start Merge");
    Command4->setDefault(true);
    Command4->setGeometry(windowWidth / 2 - 60, y0, 120, 30);
    Label7[12] = new QLabel("Merged soundings processed: ", area);
    Label7[12]->setObjectName("Label7_12");
    // Ends 20 pixels short of Start Merge: in a window 780 wide it runs from 10 to 320, and the
    // button begins at 330. SetStatusTop changes its height in the window later, but not its x
    // position.
    Label7[12]->setGeometry(10, y0, windowWidth / 2 - 80, 495 / kTwips);
    Label7[12]->setVisible(false);
    Command6 = button(area, "Command6", "");
    Command6->setStyleSheet(kOrange);
    Command6->setVisible(false);
    const char* bottom[] = {"Save Changes", "Data Options", "Help", "Diagram", "Video"};
    // Centres the row of five buttons. At a width of 780, left is (780 - 550 - 32) / 2 = 99, the
    // buttons start 118 pixels apart, and the last one ends at 681, again 99 from the edge.
    const int bw = 110, gap = 8, left = (windowWidth - 5 * bw - 4 * gap) / 2, by = y0 + 36;
    for (int i = 0; i < 5; ++i) {
        auto* b = button(area, "", bottom[i]);
        // The position in this list is the index that Command5_MouseDown switches on, so
        // reordering the captions means reordering its cases too.
        b->setObjectName(QString("Command5_%1").arg(i));
        b->setGeometry(left + i * (bw + gap), by, bw, 28);
        // These buttons act on the mouse press seen in eventFilter and not on clicked, because
        // clicked does not tell the left button from the right, and Help answers the two
        // differently.
        b->installEventFilter(this);
        Command5.push_back(b);
    }
    // Beside Command5(1), 100 twips to its left, at its height.
    Command6->setGeometry(Command4->x() + Command4->width() + 100 / kTwips, y0, 170, 30);

    Frame4 = new QWidget(area);
    Frame4->setObjectName("Frame4");
    {
        auto* g = new QGridLayout(Frame4);
        g->setContentsMargins(8, 0, 8, 0);
        // Makes one progress bar with its caption above it. The bars run from 0 to 100 because
        // SetFlood passes percentages.
        auto panel = [&](const char* name, int index, const char* text, int col) {
            auto* p = new QProgressBar(Frame4);
            p->setObjectName(name);
            p->setRange(0, 100);
            p->setValue(0);
            g->addWidget(label(Frame4, index, text), 0, col);
            g->addWidget(p, 1, col);
            return p;
        };
        SSPanel1 = panel("SSPanel1", 10, "Initialize Temp Soundings", 0);
        SSPanel2 = panel("SSPanel2", 11, "Initialize Wind Soundings", 1);
        SSPanel3 = panel("SSPanel3", 13, "Create Individual Merged Soundings", 2);
        SSPanel4 = panel("SSPanel4", 14, "Create Multi-Sounding File", 3);
    }
    Frame4->setGeometry(0, kOutOfSight, windowWidth, 50);
    Frame4->hide();  // until a cycle brings it into the window

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    // Connected here but not started: the timer runs from Command4_Click on, and stops while a
    // cycle is working.
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // Events.
    for (QCheckBox* c : {Check1, Check2, Check3, Check4, Check5, Check6, Check7, Check8, Check9, Check10})
        connect(c, &QCheckBox::clicked, this, [this, c] { Check_Click(c); });
    // Qt emits clicked for a person's click and not for setChecked. ShowMergeSettings can
    // therefore fill the boxes without running their handlers, and has to call this one itself.
    connect(Check11, &QCheckBox::clicked, this, [this] { Check11_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { PickFolder(1); });
    connect(Command2, &QPushButton::clicked, this, [this] { PickFolder(2); });
    connect(Command3, &QPushButton::clicked, this, [this] { PickFolder(3); });
    connect(Command7, &QPushButton::clicked, this, [this] { PickFolder(7); });
    connect(Command14, &QPushButton::clicked, this, [this] { PickFolder(14); });
    connect(Command8, &QPushButton::clicked, this, [this] { TestPath(8); });
    connect(Command9, &QPushButton::clicked, this, [this] { TestPath(9); });
    // The string tells the FTP window which settings are meant: "Merges" for the single soundings,
    // "Merge" for the multi-sounding file.
    connect(Command11, &QPushButton::clicked, this, [this] { FtpSettings("Merges"); });
    connect(Command12, &QPushButton::clicked, this, [this] { FtpSettings("Merge"); });
    connect(Command13, &QPushButton::clicked, this, [this] { Command13_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    // The boxes' focus events reach eventFilter through the form's watch over the whole
    // program: a filter of their own would check each box twice.
    for (QLineEdit* e : {Text3, Text4})
        connect(e, &QLineEdit::textEdited, this, [this, e] { Pattern_Change(e); });
    // This pattern goes into MergeSet with each edit, whereas those of Text3 and Text4 get there
    // through Pattern_Validate.
    connect(Text10, &QLineEdit::textEdited, this, [this] {
        MergeSet.UpperAirPattern = S(Text10->text());
        SettingsChanged = true;
    });
    // Folders change through PickFolder alone, which keeps the box and the setting equal. Typed
    // text would reach the box but not MergeSet.
    for (QLineEdit* e : {Text1, Text2, Text5, Text6, Text9}) e->setReadOnly(true);
    for (QScrollBar* b : {VScroll1, VScroll2, VScroll3, VScroll4, VScroll5})
        connect(b, &QScrollBar::valueChanged, this, [this, b] { Scroll_Change(b); });

    // 1. The height hides the progress strip below Start Merge.
    setFixedSize(windowWidth, y0 + 1030 / kTwips);
}

// Decides whether boxes are answered without a person. It is evaluated afresh at each call, and
// Escape clears TimerOn during a cycle, so the answer after a cycle can differ from the one before
// it.
bool CorvelForm::Unattended() const { return MergeSet.TimerOn != 0 || StartedByCommand; }

// ---- Start-up -------------------------------------------------------------------------------

void CorvelForm::Form_Load() {
    WHATFORM("Corvel");
    // Centred on the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Uses the available area, which leaves out space taken by things such as a taskbar.
        // Adding r.x() and r.y() matters where that area does not begin at 0,0.
        const QRect r = screen->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    // 2.
    Modes.MergeMode = -1;
    if (Initialize) Initialize();
    MergeSet.CoupletOption = 0;
    Label7[12]->setVisible(false);
    // 3.
    if (!GetMergeSet().ok) {
        // Ends the start before any setting is read or shown, with an exit status that a calling
        // script can see.
        startFailed_ = true;
        Finish(exitcode::Halted);
        return;
    }
    TestSettingsFolder();
    // 4.
    GetSystem();
    GetProgram(0);
    GetProgramMerge();
    // The wind-speed colour bar's threshold of the shared diagram code.
    GetSpeedInfo();
    // 5. Help opens the program folder's pages of the type CorvelSet.sys named (Pgm.HelpType).
    // 6.
    GetMergeSettings();
    // Has to follow GetMergeSettings, since it copies whatever MergeSet holds at that moment.
    ShowMergeSettings();
    // 7.
    if (StartsTimer(CommandLine)) {
        // Set before the click, because Command4_Click looks at it when a path is refused: without
        // it, a command-line run would stay open with nobody there to correct the path.
        StartedByCommand = true;
        // This checks the folders and starts Timer1, but merges nothing yet. The cycle itself
        // comes from a later timer tick, after Form_Load has returned.
        Command4_Click();
    }
}

// Copies MergeSet into the controls. Some handlers run on the way and write back into MergeSet,
// but each of those touches just the setting of its own control, so values not yet shown are not
// lost. Filling the window does not count as a change by the user.
void CorvelForm::ShowMergeSettings() {
    showing_ = true;
    const MergeSettings& s = MergeSet;
    Text1->setText(Q(s.AutoMergePath1_s));
    Text2->setText(Q(s.AutoMergePath2_s));
    Text3->setText(Q(s.TempPattern));
    Text4->setText(Q(s.WindPattern));
    // The accepted patterns start out equal to the loaded ones. eventFilter puts them back into
    // the boxes after a successful check.
    acceptedTemp_ = s.TempPattern;
    acceptedWind_ = s.WindPattern;
    Text5->setText(Q(s.SinglePath));
    Text6->setText(Q(s.MultiPath));
    Text7->setText(Q(s.SingleMask));
    Text8->setText(Q(s.MultiMask));
    Text9->setText(Q(s.AutoMergePathUA_s));
    Text10->setText(Q(s.UpperAirPattern));
    Check1->setChecked(s.TimerOn == -1);
    Check2->setChecked(s.BeepFlag == -1);
    Check3->setChecked(s.BothOnly == -1);
    Check4->setChecked(s.TimeInterpolation == -1);
    Check5->setChecked(s.WindsToTempLevels == -1);
    Check6->setChecked(s.ExitAfterBatch == -1);
    Check7->setChecked(s.FTPSingles == -1);
    Check8->setChecked(s.FTPMulti == -1);
    Check9->setChecked(s.TimeSectionAfterMerge == -1);
    Check10->setChecked(s.ElevDiffOption == -1);
    Check11->setChecked(s.CoupletOption == -1);
    // The couplet mode's enabled and visible controls follow the stored setting.
    Check11_Click();
    VScroll1->setValue(s.MergeInterval);
    VScroll2->setValue(s.TimerHours);
    VScroll3->setValue(s.TimerMinutes);
    VScroll4->setValue(s.PurgeHoursSingle);
    VScroll5->setValue(s.PurgeHoursMulti);
    // setValue emits nothing when the value stays the same. With 0 stored hours, a new bar already
    // stands at 0, and Label3 would stay blank without this direct call.
    for (QScrollBar* b : {VScroll1, VScroll2, VScroll3, VScroll4, VScroll5}) Scroll_Change(b);
    EnableChecks5();
    TimerControls();
    showing_ = false;
    // Comes last, so that nothing done while filling the window makes Form_Unload ask about
    // saving.
    SettingsChanged = false;
}

// Follows MergeSet.TimerOn and not the check box, so the setting must be stored first. Greying the
// controls leaves the stored hours and minutes as they are.
void CorvelForm::TimerControls() {
    const bool on = MergeSet.TimerOn != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{VScroll2, VScroll3, Label3, Label4, HoursAnd, MinutesLabel})
        w->setEnabled(on);
}

void CorvelForm::EnableChecks5() {
    // Matching winds to temperature levels can be chosen only with both kinds of data required,
    // interpolation in time on and couplets off. With BothOnly at -1 and TimeInterpolation at 0
    // the box is grey, while WindsToTempLevels keeps its stored value.
    Check5->setEnabled(MergeSet.BothOnly != 0 && MergeSet.TimeInterpolation != 0 && MergeSet.CoupletOption == 0);
}

// ---- Controls -------------------------------------------------------------------------------

void CorvelForm::Check_Click(QCheckBox* box) {
    MergeSettings& s = MergeSet;
    // Qt has already switched the box when clicked arrives, so this is the new state and not the
    // one before the click.
    const int16_t v = Flag(box);
    if (box == Check1) {
        s.TimerOn = v;
        // Runs after TimerOn is stored, because it reads the setting. EnableChecks5 below depends
        // on the same order.
        TimerControls();
    } else if (box == Check2) {
        s.BeepFlag = v;
    } else if (box == Check3 || box == Check4) {
        (box == Check3 ? s.BothOnly : s.TimeInterpolation) = v;
        EnableChecks5();
    } else if (box == Check5) {
        s.WindsToTempLevels = v;
    } else if (box == Check6) {
        s.ExitAfterBatch = v;
    } else if (box == Check7) {
        s.FTPSingles = v;
    } else if (box == Check8) {
        s.FTPMulti = v;
    } else if (box == Check9) {
        s.TimeSectionAfterMerge = v;
    } else if (box == Check10) {
        s.ElevDiffOption = v;
    }
    SettingsChanged = true;
}

// Switches the window between merging temperature with wind and merging couplets alone. It takes
// the mode from the box, so ShowMergeSettings must set the box before calling it.
void CorvelForm::Check11_Click() {
    MergeSettings& s = MergeSet;
    s.CoupletOption = Flag(Check11);
    if (s.CoupletOption) {
        MergeInput.WindSoundingTag.redim(0);
        Label7[5]->setText(kCoupletNote);
    } else {
        Label7[5]->setText(kWindNote);
    }
    // True in the normal mode. Couplet mode needs no temperature input and no merge interval, so
    // their controls go grey.
    const bool E = s.CoupletOption == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command8, Command13, Text1, Text3, Label7[1], Label7[3],
                                                      Label7[4], Check3, Check4, Check5, Check10, Label7[6], Label7[7],
                                                      Label2, VScroll1})
        w->setEnabled(E);
    // Must follow the loop, which has just enabled Check5 regardless of the two options it depends
    // on.
    if (E) EnableChecks5();
    // Hiding the frames leaves the settings inside them untouched, so they are back unchanged when
    // couplet mode is switched off.
    FrameTimer->setVisible(E);
    FrameOptions->setVisible(E);
    SSPanel1->setVisible(E);
    Label7[10]->setVisible(E);
}

// The argument is the number in the name of the button pressed. It selects the setting, the box
// that shows it and the dialog's prompt together; a number not listed changes nothing.
void CorvelForm::PickFolder(int button) {
    MergeSettings& s = MergeSet;
    std::string* setting = nullptr;
    QLineEdit* box = nullptr;
    const char* prompt = "";
    switch (button) {
    case 1: setting = &s.AutoMergePath1_s, box = Text1, prompt = "Identify Input Temperature Data File Path"; break;
    case 2: setting = &s.AutoMergePath2_s, box = Text2, prompt = "Identify Input Wind Data File Path"; break;
    case 3: setting = &s.SinglePath, box = Text5, prompt = "Identify Merged Single Soundings Path"; break;
    case 7: setting = &s.MultiPath, box = Text6, prompt = "Identify Merged Multi-Sounding Path"; break;
    case 14: setting = &s.AutoMergePathUA_s, box = Text9, prompt = "Identify Input Upper-Air Data File Path"; break;
    default: return;
    }
    Words.MSG = prompt;
    std::string folder = BrowseDirectory(prompt);
    // With no folder returned, the setting, the box and the change flag stay as they were.
    if (folder.empty()) return;
    if (folder.size() >= 2 && folder.compare(folder.size() - 2, 2, "//") == 0) folder.pop_back();
    // Compared before the assignment below, which would make the two equal. Choosing the same
    // folder again does not count as a change.
    if (folder != *setting) SettingsChanged = true;
    *setting = folder;
    box->setText(Q(folder));
}

// Counts the files that match a folder and pattern, using the same routine that purges files. Row
// 8 means the temperature input; any other number means the wind input.
void CorvelForm::TestPath(int row) {
    const MergeSettings& s = MergeSet;
    // Must be set before the call: PurgeFiles gets no argument here that tells a test from a
    // purge, so the shared mode is what carries it.
    Sys.DownloadTypeMode_s = "test";
    vb::Date unused = 0;
    // The count comes back as text. It is trimmed because a padded " 0" would not equal "0" below
    // and the sound for files found would be played.
    const std::string count = vb::Trim(row == 8 ? PurgeFiles(s.AutoMergePath1_s, s.TempPattern, unused)
                                                : PurgeFiles(s.AutoMergePath2_s, s.WindPattern, unused));
    platform::CurrentServices().PlaySound(Paths.DriveP + (count == "0" ? "ding.wav" : "click_menu.wav"), true);
    Box("Files found =" + count, st::OKOnly, "Test results");
}

void CorvelForm::FtpSettings(const std::string& kind) {
    // The FTP window gets no argument of its own, so the kind has to be in place before it is
    // shown.
    Net.FTPkind = kind;
    platform::Forms::Show("FTPform", true);
}

void CorvelForm::Command13_Click() {
    // Built as a full request because the short Box call has no room for the help file and page
    // that the Help button needs.
    platform::MessageBoxRequest r;
    r.text = "If either the TEMP or WIND data contain EXTRA data as provided by VELT's CSV data format, that EXTRA data "
             "(up to 2 fields) will also be merged.";
    r.style = st::Information | st::HelpButton;
    r.title = "VELT CSV Extra Data";
    r.helpFile = Paths.DriveP + "Velt." + Pgm.HelpType;
    r.helpContext = 1620;
    platform::CurrentPrompts().MsgBox(r);
}

// Runs on each edit by a person and takes out a question mark as soon as it is entered. The
// pattern does not reach MergeSet here; that is left to Pattern_Validate.
void CorvelForm::Pattern_Change(QLineEdit* box) {
    SettingsChanged = true;
    std::string text = S(box->text());
    long caret = -1;
    // On a refusal, CutQuestionMark has already changed both text and caret, so the two can be put
    // straight into the box.
    if (const Refusal r = CutQuestionMark(text, caret)) {
        // setText does not emit textEdited, so this handler does not call itself. It does move the
        // cursor to the end, which is why the position is set afterwards.
        box->setText(Q(text));
        box->setCursorPosition(static_cast<int>(caret));
        Box(r.text, st::Exclamation, r.title);
    }
}

// Accepts or refuses a whole pattern. On a refusal MergeSet keeps the last accepted pattern, the
// box keeps the refused text for correction, and focus goes back to it.
bool CorvelForm::Pattern_Validate(QLineEdit* box) {
    const std::string text = S(box->text());
    if (const Refusal r = CheckSearchPattern(text)) {
        Box(r.text, st::Exclamation, r.title);
        box->setFocus();
        return false;
    }
    if (box == Text3) {
        MergeSet.TempPattern = acceptedTemp_ = text;
    } else {
        MergeSet.WindPattern = acceptedWind_ = text;
    }
    return true;
}

bool CorvelForm::Mask_Validate(QLineEdit* box) {
    const std::string text = S(box->text());
    // The second argument is true for the single-sounding mask, which must contain all the date
    // and time tokens. In the multi-sounding mask they are optional.
    if (const Refusal r = CheckFileMask(text, box == Text7)) {
        Box(r.text, st::Exclamation, r.title);
        box->setFocus();
        return false;
    }
    std::string& mask = box == Text7 ? MergeSet.SingleMask : MergeSet.MultiMask;
    // Compared before the assignment, so that merely passing through the box does not lead to a
    // question about saving.
    if (mask != text) SettingsChanged = true;
    mask = text;
    return true;
}

// Stores a bar's value and shows it in the label beside it. The narrowing to int16_t loses
// nothing, since no bar goes beyond 99.
void CorvelForm::Scroll_Change(QScrollBar* bar) {
    MergeSettings& s = MergeSet;
    const auto v = static_cast<int16_t>(bar->value());
    QLabel* shown = nullptr;
    if (bar == VScroll1) s.MergeInterval = v, shown = Label2;
    if (bar == VScroll2) s.TimerHours = v, shown = Label3;
    if (bar == VScroll3) s.TimerMinutes = v, shown = Label4;
    if (bar == VScroll4) s.PurgeHoursSingle = v, shown = Label1;
    if (bar == VScroll5) s.PurgeHoursMulti = v, shown = Label5;
    if (shown) shown->setText(QString::number(v));
    // ShowMergeSettings also comes through here while filling the window, and that must not look
    // like an edit.
    if (!showing_) SettingsChanged = true;
}

bool CorvelForm::FocusMovesWithin(const QFocusEvent* e) const {
    // A box is checked when the focus moves on to another control of this window, not when a
    // message box, a menu or another window takes it: the check's own box would take it again.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return false;
    // When FocusOut is delivered, Qt already names the new holder of the focus here. It is null
    // when no widget of the program has taken it, and then nothing is checked.
    const QWidget* next = QApplication::focusWidget();
    return next && next->window() == this;
}

// Sees events of the whole program, so it first has to find out whether the object is one of its
// own. Presses on the bottom buttons are used up here; all else is passed on to the base class,
// even after a box has been checked.
bool CorvelForm::eventFilter(QObject* watched, QEvent* e) {
    for (std::size_t i = 0; i < Command5.size(); ++i) {
        if (watched != Command5[i] || e->type() != QEvent::MouseButtonPress) continue;
        const auto* m = static_cast<QMouseEvent*>(e);
        // Reduces the mouse button to 1 for left and 2 for any other.
        Command5_MouseDown(static_cast<int>(i), m->button() == Qt::LeftButton ? 1 : 2);
        // Using up the press keeps the button itself from seeing it, so it neither goes down nor
        // emits clicked.
        return true;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == Text3 || box == Text4 || box == Text7 || box == Text8)) {
        if (e->type() == QEvent::FocusIn) {
            // Selecting is put off until the current event is done, because the mouse click that
            // gave the box its focus would otherwise place the cursor and drop the selection.
            // Naming the box as context cancels the call if the box is destroyed first.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        } else if (e->type() == QEvent::FocusOut && !finishing_ && FocusMovesWithin(static_cast<QFocusEvent*>(e))) {
            // Not reached once Finish has run, so closing the program cannot bring up a message
            // about a half-typed pattern or mask.
            if (box == Text3 || box == Text4) {
                if (Pattern_Validate(box)) box->setText(Q(box == Text3 ? acceptedTemp_ : acceptedWind_));
            } else {
                Mask_Validate(box);
            }
        }
    }
    return platform::Form::eventFilter(watched, e);
}

void CorvelForm::Command5_MouseDown(int index, int button) {
    switch (index) {
    case 0:
        SaveMergeSettings();
        // With the flag down, Form_Unload does not ask again about what has just been saved.
        SettingsChanged = false;
        break;
    case 1:
        Words.MSG = "Sounding";
        platform::Forms::Show("Config", true);
        break;
    case 2:
        // The left button opens the help page. Any other button offers to start the diagnostic log
        // instead.
        if (button == 1) {
            ShowHelp(13);
        } else {
            platform::CurrentServices().Beep();
            if (Box("Do you want to start the Diagnostic Log?", st::YesNo | st::Question, "Diagnostic Log Activation") ==
                platform::answer::Yes) {
                LogStartFacts facts = CurrentLogStartFacts();
                if (QScreen* screen = QGuiApplication::primaryScreen()) {
                    facts.Resolution = screen->size().width();
                    // The width in pixels times the twips per pixel: 1920 pixels at 15 twips give
                    // 28800. Without a primary screen both facts keep the values from
                    // CurrentLogStartFacts.
                    facts.ScreenWidthTwips = std::lround(facts.Resolution * Screen.TwipsX);
                }
                LogStart("m100", facts);
            }
        }
        break;
    // False because someone has just clicked the button; Timer1_Timer passes Unattended() in its
    // place. The callback lets the launch have pending events handled.
    case 3: LaunchTimeSection(false, [] { platform::DoEvents(); }); break;
    case 4: platform::CurrentServices().OpenWebAddress(std::string(MakerVideoPage)); break;
    default: break;
    }
}

// The button merely shows the countdown. A click gives a sound and hands the focus to Command4,
// without touching the timer.
void CorvelForm::Command6_Click() {
    platform::CurrentServices().PlaySound(Paths.DriveP + "click_menu.wav", true);
    Command4->setFocus();
}

// ---- Start, stop and the timer ---------------------------------------------------------------

void CorvelForm::Command4_Click() {
    // Each step leaves a mark in the log, and 999 stands for a regular end. A log that stops at
    // 300 shows that an output folder could not be written and the program was ended.
    auto check = [](const char* step) { LogCheck(std::string("Corvel:Command4:") + step); };
    check("100");
    Label7[12]->setText("");
    // The caption doubles as the state of the button: there is no separate flag for a running
    // timer. Changing the wording here means changing it where it is set below as well.
    if (Command4->text() == "Stop Timer") {
        Timer1->stop();
        Command4->setText("Start Merge");
        // Command1 is not given a style of its own in this window, so its style sheet takes the
        // orange away again.
        Command4->setStyleSheet(Command1->styleSheet());
        EnableMergeControls(true);
        Command6->setVisible(false);
        check("999");
        return;
    }
    MergeRun.MultiFile.clear();
    if (MergeSet.TimerOn) {
        Command4->setText("Stop Timer");
        Command4->setStyleSheet(kOrange);
    }
    check("200");
    // Checked before the timer starts. On a refusal the caption and colour set just above are
    // taken back, so that the next click starts a merge instead of stopping a timer that is not
    // running.
    if (const Refusal r = CheckMergePaths(MergeSet)) {
        Box(r.text, st::Exclamation, r.title);
        Words.MSG = "error";
        Command4->setText("Start Merge");
        Command4->setStyleSheet(Command1->styleSheet());
        EnableMergeControls(true);
        Command6->setVisible(false);
        Label7[12]->setText("");
        // A command-line run cannot be corrected by anyone: it ends, saying it failed.
        if (StartedByCommand && MergeSet.ExitAfterBatch) Finish(exitcode::Halted);
        check("999");
        return;
    }
    check("300");
    for (const std::string* folder : {&MergeSet.SinglePath, &MergeSet.MultiPath}) {
        // Unlike a refused path, which can be corrected in the window, an output folder that
        // cannot be written ends the program in attended runs too.
        if (const Refusal r = CheckOutputWritable(*folder)) {
            Box(r.text, st::Critical, r.title);
            Finish(exitcode::Halted);
            return;
        }
    }
    check("400");
    Schedule.ElapsedSeconds = MergeSchedule::kFirstTick;
    // The period in minutes: 1 hour and 30 minutes give 1 * 60 + 30 = 90. A run without the timer
    // gets 0, whatever the hours and minutes say.
    Schedule.MergePeriod = MergeSet.TimerOn ? MergeSet.TimerHours * 60L + MergeSet.TimerMinutes : 0;
    Timer1->start();
    Command4->setVisible(true);
    check("999");
}

// Does one of two things per tick: while Schedule is still waiting it refreshes the countdown, and
// when a cycle is due it runs the whole of it, from the merge to the report and the restart of the
// timer.
void CorvelForm::Timer1_Timer() {
    if (!Schedule.Tick(Clock())) {
        const std::string text = CountdownText(Schedule.Remaining());
        Command6->setText(Q(text));
        // A minimized window has just its title to show the countdown in. Form_Resize puts the
        // normal caption back when the window is restored.
        if (WindowState() == platform::windowstate::Minimized) setWindowTitle(Q(" " + text));
        return;
    }
    // 1.
    Timer1->stop();
    Command6->setVisible(false);
    MergeInput.TempMergeList = {};
    MergeInput.WindMergeList = {};
    // 2.
    MergeRunning = true;
    {
        // Declared before scope, so it is destroyed after it and the installed prompts stay valid
        // for as long as they are in use.
        QuietCyclePrompts quiet;
        // Taken before the quiet prompts are installed. Form_KeyPress uses it to reach the person
        // who pressed Escape.
        personPrompts_ = &platform::CurrentPrompts();
        std::optional<platform::ScopedPrompts> scope;
        // Just an unattended cycle gets the quiet prompts. The end of the block takes them out
        // again, so boxes after it appear as usual.
        if (Unattended()) scope.emplace(quiet);
        MergeCycle(*this);
    }
    personPrompts_ = nullptr;
    MergeRunning = false;
    // Finish may have run while the cycle was handling events. In that case nothing more is
    // reported and the timer is not started again.
    if (finishing_) return;
    // A fatal input problem ends the program after its message.
    if (endRequested_) {
        Finish(exitcode::Halted);
        return;
    }
    // 3.
    const bool failed = !Words.ErrorMSG.empty();
    // Noted now because ShowMergeResult empties the message, while the exit status and the diagram
    // depend on it before then.
    if (failed) {
        // The number of files in each list tells which input is to blame, so the lists must still
        // be filled here. With no culprit there is no box, and the error appears in the status
        // line alone.
        const std::string culprit =
            MergeCulprit(MergeInput.TempMergeList.count, MergeInput.WindMergeList.count, MergeSet.CoupletOption != 0);
        if (!culprit.empty()) {
            // Nobody answers a box in a run on the timer or from the command line.
            if (Unattended())
                MergeNotice(MergeProblemText(culprit), st::Exclamation, "Merge problem");
            else
                Box(MergeProblemText(culprit), st::Exclamation, "Merge problem");
        }
    }
    // 4.
    if (!failed && MergeSet.TimeSectionAfterMerge) LaunchTimeSection(Unattended(), [] { platform::DoEvents(); });
    // 5. A script that starts the program from its command line learns from the exit status
    // whether the cycle succeeded.
    if (MergeSet.ExitAfterBatch && StartedByCommand) {
        // Returns before the result is shown, since the program is ending.
        Finish(failed ? exitcode::Halted : exitcode::Done);
        return;
    }
    // 6.
    ShowMergeResult();
    // 7.
    if (MergeSet.TimerOn) Timer1->start();
}

void CorvelForm::SetStatusTop(int twips) { Label7[12]->move(Label7[12]->x(), Command4->y() + twips / kTwips); }

void CorvelForm::ShowMergeResult() {
    WHATSUB("ShowMergeResult");
    QLabel* status = Label7[12];
    if (Words.ErrorMSG.empty()) {
        const MergeRunState& r = MergeRun;
        status->setText(Q(MergeResultText(r.NumMerged, r.SurfaceAdded != 0, r.TempDataMode)));
        SetStatusTop(120);
        // Replaces the position set just before when the result text is also told of added surface
        // data or a temperature mode.
        if (!r.TempDataMode.empty() || r.SurfaceAdded) SetStatusTop(-50);
    } else {
        status->setText(Q(Words.ErrorMSG));
        SetStatusTop(0);
        Timer1->stop();
    }
    status->resize(status->width(), 495 / kTwips);
    platform::CurrentServices().PlaySound(Paths.DriveP + "click_menu.wav", true);
    Words.MSG.clear();
    // Must be emptied here, because an old message left in place would make the next good cycle
    // count as failed.
    Words.ErrorMSG.clear();
    QApplication::restoreOverrideCursor();
    Frame4->move(0, kOutOfSight);
    Frame4->hide();
    MergeInput.TempMergeList = {};
    MergeInput.WindMergeList = {};
    if (MergeSet.TimerOn) {
        // Left blank until the next tick writes the countdown. In a timed run the other controls
        // are not enabled here; that happens when Stop Timer is clicked.
        Command6->setText("");
        Command6->setVisible(true);
    } else {
        EnableMergeControls(true);
    }
    status->setVisible(true);
}

// ---- MergeHost -------------------------------------------------------------------------------

void CorvelForm::SetFlood(int panel, int percent) {
    // Any number other than 1, 2 or 3 means the fourth bar.
    QProgressBar* p = panel == 1 ? SSPanel1 : panel == 2 ? SSPanel2 : panel == 3 ? SSPanel3 : SSPanel4;
    // QProgressBar ignores a value outside its range. Without the clamp, 105 would leave the bar
    // where it was instead of filling it.
    p->setValue(std::clamp(percent, 0, 100));
}

void CorvelForm::EnableMergeControls(bool enabled) {
    for (QGroupBox* f : {FrameInput, FrameOutput, FrameTimer, FrameOptions}) f->setEnabled(enabled);
    for (QPushButton* b : Command5) b->setVisible(enabled);
    // In a timed run the button stays in view, because it is then the one that stops the timer.
    if (!MergeSet.TimerOn) Command4->setVisible(enabled);
    // A cycle shows its progress strip 300 twips above Start Merge.
    if (!enabled) {
        // Brings the strip up from its parking place, 20 pixels above the top of Start Merge.
        // Enabling the controls does not put it back; ShowMergeResult does that.
        Frame4->move(0, Command4->y() - 300 / kTwips);
        Frame4->show();
    }
}

void CorvelForm::StatusText(const std::string& text) {
    Label7[12]->setText(Q(text));
    Label7[12]->setVisible(true);
}

void CorvelForm::ShowTransferWindow() { platform::Forms::Show("FTPing", true); }

// ---- Keys, size and closing --------------------------------------------------------------------

void CorvelForm::Form_KeyPress(int& KeyAscii) {
    // 27 is the Escape key. Outside a running cycle it does nothing here.
    if (KeyAscii != 27 || !MergeRunning) return;
    Timer1->stop();
    // Keeps Timer1_Timer from starting the timer again when the cycle returns, and makes
    // ShowMergeResult enable the controls.
    MergeSet.TimerOn = 0;
    // A stop by the user is not an error, so no earlier message may be left to be reported as one.
    // The cycle learns of the stop through the shared values set next.
    Words.ErrorMSG.clear();
    Words.MSG = "escape";
    Paths.DataFileName = "error";
    // Someone pressed the key: the box is for them, also in a timed run.
    platform::Prompts& p = personPrompts_ ? *personPrompts_ : platform::CurrentPrompts();
    p.MsgBox("Merge process has been stopped by user.", st::Information, "Merge stop");
}

void CorvelForm::Form_Resize() {
    const int state = WindowState();
    // Lets repeated events with the same window state pass without setting the title again.
    if (state == lastState_) return;
    lastState_ = state;
    setWindowTitle(" Corvel Utility");
}

void CorvelForm::changeEvent(QEvent* e) {
    platform::Form::changeEvent(e);
    // Minimizing is left out, so the caption is set on the way back and replaces a countdown shown
    // in the title.
    if (e->type() == QEvent::WindowStateChange && !isMinimized()) Form_Resize();
}

// Offers to save changed settings when the window closes. The answer No drops them, and the window
// closes either way, as the parameter is not used. An end through Finish asks nothing.
void CorvelForm::Form_Unload(int&) {
    if (finishing_) return;
    if (SettingsChanged &&
        Box("Save changes to Merge options?", st::Question | st::YesNo, "Corvel") == platform::answer::Yes)
        SaveMergeSettings();
    SettingsChanged = false;
}

void CorvelForm::Finish(int status) {
    // Raised first, because closing can move the focus and unload the form, and both paths look at
    // this flag to stay silent.
    finishing_ = true;
    Timer1->stop();
    // The ending itself belongs to whoever set EndCorvel. With none set, the form just stops its
    // timer and stays marked as finishing.
    if (EndCorvel) EndCorvel(status);
}

}  // namespace velt
