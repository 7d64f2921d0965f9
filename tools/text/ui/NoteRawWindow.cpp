/*
 * Edits the current sounding in one window with a station page and two grids, pressure with
 * temperature and height with wind. Form_Load fills the cells from the shared sounding Snd. A line
 * editor laid over a cell takes the typing, QC_Text checks it and Text_LostFocus writes it to the
 * cell, while level counts and station fields change in Snd at once. Save commits an open cell,
 * checks the columns and lets PrepSave turn cells and lists into Snd's arrays before the file is
 * written. Words.MSG carries outcomes between these steps, so their order matters.
 */
#include "tools/text/ui/NoteRawWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "core/ErrorReporter.h"
#include "core/HelpAccess.h"
#include "core/PrintHooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/RawEditorDefaults.h"
#include "core/settings/SystemConfig.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/Transforms.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ToolCommands.h"
#include "platform/KeyMouse.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "tools/text/FileTyper.h"
#include "tools/text/ui/NotePadWindow.h"

namespace velt {

namespace st = platform::style;

namespace {

// The key under which the window is registered, shown, found and unloaded; Form_Activate writes
// the same word to NotePadState.ActiveEditor.
constexpr const char* kFormName = "NoteRaw";
// Window positions are kept in the settings in twips, so they are multiplied by this on the way
// out and divided by it in Px on the way in.
constexpr double kTwipsPerPixel = 15;
constexpr double kKnotMs = 0.514444;  // m/s in one knot
constexpr double kFootM = 0.3048;     // metres in one foot
// LoadGrids compares this with the stored dew point by plain equality, so it has to stay a float:
// 999.9 as a double is a different number from 999.9f.
constexpr float kMissingDew = 999.9f;
// FitGrid derives the row height from this count and MoveTextCell uses it to decide when to
// scroll, so both follow a change here.
constexpr int kVisibleRows = 25;
// The window's designed size, in pixels.
constexpr int kDesignWidth = 560, kDesignHeight = 640;
// One byte in the program's own 8-bit text, not UTF-8, so it has to pass through
// platform::ToQString before it is shown. It is also part of the stored temperature unit that
// Form_Load compares.
const std::string kDegree = "\xB0";
const std::string kEntryTitle = "Data Entry Error";
const std::string kRangeText = "Data exceeds range limits.";
const QColor kBlack(0, 0, 0), kLightRed(255, 0, 0);  // colours 0 and 12 of the 16-colour palette

// Rounds to the nearest pixel: 360 twips give 24 and 372 give 25 (24.8 rounded).
int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// Looks at the last letter alone, so the degree sign before it plays no part.
bool Fahrenheit() { return vb::Right(RawEd.EditorTempUnits_s, 1) == "F"; }
// The settings hold the words the column headings show, and these tests compare them literally. A
// word other than the tested one counts as the opposite choice, so an unknown height unit, for
// example, is treated as metres.
bool DewDepression() { return RawEd.EditorDewMode_s == "T-Td"; }
bool IntegerPressure() { return RawEd.EditorPrecision_s == "Integer"; }
bool Msl() { return RawEd.EditorHeightRef_s == "MSL"; }
bool Feet() { return RawEd.EditorHeightUnits_s == "(ft)"; }
bool MetresPerSecond() { return RawEd.EditorWindUnits_s == "(m/s)"; }

std::string Fmt(double x, std::string_view mask) { return vb::Format(x, mask); }
std::string Fmt(float x, std::string_view mask) { return vb::Format(x, mask); }
// Accepts both cases when reading a cell back, though the entry check lets just the small letter
// in.
bool Missing(const std::string& t) { return t == "m" || t == "M"; }

// An entry of the height and speed lists that holds nothing yet (a level typed without it).
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
// NaN is unequal to itself, so a comparison with kNoValue would fail; isnan is the test that
// works.
bool NoValue(double x) { return std::isnan(x); }
// Lengthens a list and marks the added entries as empty, because 0 is a valid height or speed.
// From 3 to 5 entries, 4 and 5 become kNoValue and 1 to 3 stay. The lower bound of 1 keeps an
// erased list from being written below its first index.
void GrowList(vb::Array<double>& list, long n) {
    const long before = list.ubound();
    list.redimPreserve(n);
    for (long i = std::max(1L, before + 1); i <= n; ++i) list(i) = kNoValue;
}

// The answer is returned and also left in Words.MsgAnswer, the program-wide word for the last
// answer.
int Ask(const std::string& text, int style, const std::string& title) {
    Words.MsgAnswer = platform::CurrentPrompts().MsgBox(text, style, title);
    return Words.MsgAnswer;
}
void Beep() { platform::CurrentServices().Beep(); }

// The number a cell holds as the save and the checks read it: "." or "," as the mark.
double Number(const std::string& text) { return vb::Val(vb::Replace(text, ",", ".")); }

// A refused entry loses the character before the caret, as if the user had pressed Backspace
// once the message was answered.
void QueueBackspace(QLineEdit* editor) {
    // Posted, not sent: the key arrives after the current event has been dealt with, when the
    // editor can take it normally. Qt deletes a posted event itself, so the new has no matching
    // delete here.
    QCoreApplication::postEvent(editor, new QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b"));
}

void SetTextColour(QLineEdit* box, const QColor& c) {
    QPalette p = box->palette();
    p.setColor(QPalette::Text, c);
    box->setPalette(p);
}

// Gives null when the window is not loaded, which the caller in RegisterNoteRaw tests for.
NoteRaw* Loaded() { return dynamic_cast<NoteRaw*>(platform::Forms::Find(kFormName)); }

// The folder of a chosen path, with its separator.
std::string FolderOf(const std::string& path) {
    // Looks for forward slashes alone. "/data/a.dat" gives "/data/", whose length Save then uses
    // to cut the name "a.dat" off the path; a bare name gives an empty folder.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// ---- The window ----------------------------------------------------------------------------

NoteRaw::NoteRaw() : platform::Form(kFormName) {
    // The constructor builds the controls and wires their signals without reading the sounding;
    // Form_Load does that. Control indexes are fixed by use elsewhere: Command 2, 3 and 11 serve
    // Grid1, Command 5, 6 and 10 serve Grid2, and Option_Click switches on the option index.
    setWindowTitle(" VELT Raw Format");
    // With the key preview on, the controls' events pass through eventFilter and Esc reaches
    // Form_KeyPress; the cell editing and the station page's keys depend on it.
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    setCentralWidget(area);
    resize(kDesignWidth, kDesignHeight);
    SSTab1 = new QTabWidget(area);
    SSTab1->setObjectName("SSTab1");
    SSTab1->setGeometry(4, 4, 552, 610);
    auto* page0 = new QWidget;
    auto* page1 = new QWidget;
    auto* page2 = new QWidget;
    SSTab1->addTab(page0, QStringLiteral("Station Data"));
    // The doubled ampersand is Qt's way to show one; a single one would turn the next character
    // into a shortcut letter.
    SSTab1->addTab(page1, QStringLiteral("Pres && Temp"));
    SSTab1->addTab(page2, QStringLiteral("Hgt && Wind"));

    const auto named = [](QWidget* w, const std::string& name) {
        w->setObjectName(platform::ToQString(name));
        return w;
    };
    const auto button = [&](int i, QWidget* page, const char* caption, int x, int y, int w = 110) {
        Command[i] = new QPushButton(platform::ToQString(caption), page);
        named(Command[i], "Command" + std::to_string(i));
        Command[i]->setGeometry(x, y, w, 26);
    };
    const auto frame = [&](int i, QWidget* page, const char* caption, int x, int y, int w, int h) {
        Frame[i] = new QGroupBox(platform::ToQString(caption), page);
        named(Frame[i], "Frame" + std::to_string(i));
        Frame[i]->setGeometry(x, y, w, h);
        return Frame[i];
    };
    const auto option = [&](int i, QWidget* parent, const std::string& caption, int x, int y, int w = 90) {
        Option[i] = new QRadioButton(platform::ToQString(caption), parent);
        named(Option[i], "Option" + std::to_string(i));
        Option[i]->setGeometry(x, y, w, 20);
        // toggled also fires when the program calls setChecked, so Option_Click needs its own
        // guards against being run while the window is filled. Both buttons of a pair report a
        // change, and the test lets the one switched on act.
        connect(Option[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Option_Click(i);
        });
    };
    const auto label = [&](QWidget* page, const std::string& name, const std::string& text, int x, int y, int w, int h = 20) {
        auto* l = new QLabel(platform::ToQString(text), page);
        named(l, name);
        l->setGeometry(x, y, w, h);
        return l;
    };
    QFont fixed("Courier New");
    fixed.setStyleHint(QFont::TypeWriter);
    const auto box = [&](QWidget* page, const std::string& name, int x, int y, int w, int limit) {
        auto* b = new QLineEdit(page);
        named(b, name);
        b->setGeometry(x, y, w, 24);
        b->setMaxLength(limit);
        b->setFont(fixed);
        return b;
    };

    // Page 0: the station.
    label(page0, "Label8", "Information:", 16, 16, 200);
    InfoBox = box(page0, "InfoBox", 16, 38, 510, 66);
    QGroupBox* f8 = frame(8, page0, "Elevation (MSL)", 16, 76, 250, 150);
    Label1 = label(f8, "Label1", "Meters:", 10, 28, 60);
    ElevBox = box(f8, "ElevBox", 74, 26, 70, 5);
    ElevBox->setAlignment(Qt::AlignCenter);
    Label5 = label(f8, "Label5", "Feet:", 10, 60, 60);
    Label11 = label(f8, "Label11", "", 74, 60, 70);
    SSCheck1 = new QCheckBox(f8);
    named(SSCheck1, "SSCheck1");
    SSCheck1->setGeometry(160, 28, 20, 20);
    Label7 = label(f8, "Label7", "Estimated", 182, 28, 66);
    Label6 = label(page0, "Label6", "", 280, 80, 250, 140);
    Label6->setWordWrap(true);
    QGroupBox* coords = frame(7, page0, "Coordinates", 16, 236, 510, 130);
    label(coords, "Label9", "Latitude:", 10, 30, 70);
    label(coords, "Label10", "Longitude:", 10, 64, 70);
    for (int k = 0; k < 3; ++k) {
        // The entry form places the boxes after the first one (SetEntryForm).
        LatBox[k] = box(coords, "LatBox" + std::to_string(k), 90, 28, 25, 2);
        LngBox[k] = box(coords, "LngBox" + std::to_string(k), 90, 62, k == 0 ? 33 : 25, k == 0 ? 3 : 2);
        static const char* const symbols[3] = {"\xB0", "'", "\""};
        LatSym[k] = label(coords, "LatSym" + std::to_string(k), symbols[k], 0, 28, 7);
        LngSym[k] = label(coords, "LngSym" + std::to_string(k), symbols[k], 0, 62, 7);
    }
    NSBox = box(coords, "NSBox", 0, 28, 22, 1);
    EWBox = box(coords, "EWBox", 0, 62, 22, 1);
    NSBox->setAlignment(Qt::AlignCenter);
    EWBox->setAlignment(Qt::AlignCenter);
    option(13, coords, "Degrees/Minutes/Seconds", 10, 96, 190);
    option(14, coords, "Degrees (decimal)", 210, 96, 160);
    Label13 = label(page0, "Label13", "", 16, 376, 510);
    button(8, page0, "Save as Default Data", 16, 410, 160);
    button(9, page0, "Apply Default Data", 190, 410, 160);
    button(7, page0, "Help", 420, 410, 100);

    // Pages 1 and 2: the grids.
    const auto grid = [&](QWidget* page, const char* name) {
        // A grid shows text and keeps the position; it has no editing of its own. Column 0 carries
        // row numbers and columns 1 to 3 the data.
        auto* g = new QTableWidget(page);
        named(g, name);
        g->setGeometry(Px(360), 62, 330, 500);
        g->setColumnCount(4);
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        // Qt's own cell editing is off because entries have to go through the floating editor,
        // where QC_Text can refuse them.
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        // Scrolling by item makes the scroll bar's value a row number, which TopRow and SetTopRow
        // rely on. With pixel scrolling those would return and set pixels.
        g->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // CurRow and CurCol follow each change of the current cell, including changes made by
        // setCurrentCell in code. MoveTextCell starts from them.
        connect(g, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
            CurRow = row;
            CurCol = col;
        });
        connect(g, &QTableWidget::cellDoubleClicked, this, [this, g](int, int) { Grid_DblClick(g); });
        // A cell picked with the mouse counts as entering the grid, so a later return of the focus
        // leaves the selection where it is.
        connect(g, &QTableWidget::cellPressed, this, [this](int, int) { GridEntered = true; });
        return g;
    };
    Grid1 = grid(page1, "Grid1");
    Grid2 = grid(page2, "Grid2");
    const auto editor = [&](QTableWidget* g, const char* name) {
        // The editor is a child of the page, beside the grid and not inside it, so GrdKeyPress has
        // to convert the cell's position into page coordinates.
        auto* e = new QLineEdit(g->parentWidget());
        named(e, name);
        e->setAlignment(Qt::AlignCenter);
        e->setFrame(false);
        e->hide();
        connect(e, &QLineEdit::textEdited, this, [this] {
            // The File menu stays off while a cell is being typed; Text_LostFocus switches it on
            // again once the entry has been written.
            mnuFile->setEnabled(false);
            // Text_KeyPress sets this word before the Backspace it posts for a refused
            // pressure-page entry. That one edit then passes without counting as the user's and
            // the word clears itself.
            if (SkipChange == "skip") {
                SkipChange.clear();
                return;
            }
            ChangeData();
        });
        return e;
    };
    PText = editor(Grid1, "PText");
    HText = editor(Grid2, "HText");
    const auto panel = [&](QWidget* page, const std::string& name, const std::string& caption) {
        // The size given here is a placeholder that GridLabels replaces. The object name must
        // contain "Panel", because KeepDesignLayout uses it to leave the headings out of the
        // spreading layout.
        auto* p = label(page, name, caption, 0, 0, 10, Px(300));
        p->setAlignment(Qt::AlignCenter);
        p->setFrameStyle(QFrame::Panel | QFrame::Raised);
        return p;
    };
    for (int k = 0; k < 3; ++k) {
        PTPanel[k] = panel(page1, "PTPanel" + std::to_string(k), "");
        HTPanel[k] = panel(page2, "HTPanel" + std::to_string(k), "");
    }
    HTPanel[1]->setText("Dir (deg)");
    HTPanelTop[0] = panel(page2, "HTPanelTop0", "Height");
    HTPanelTop[1] = panel(page2, "HTPanelTop1", "Wind");
    button(2, page1, "Insert", 380, 62);
    button(3, page1, "Delete", 380, 94);
    button(11, page1, "Invert Levels", 380, 126);
    button(1, page1, "Help", 380, 540);
    button(5, page2, "Insert", 380, 62);
    button(6, page2, "Delete", 380, 94);
    button(10, page2, "Invert Levels", 380, 126);
    button(4, page2, "Help", 380, 540);
    frame(3, page1, "PRS Format", 380, 170, 150, 70);
    option(5, Frame[3], "Integer", 10, 20);
    option(6, Frame[3], "Decimal", 10, 42);
    frame(1, page1, "Temperature", 380, 250, 150, 70);
    option(1, Frame[1], kDegree + "C", 10, 20);
    option(2, Frame[1], kDegree + "F", 10, 42);
    frame(2, page1, "Moisture", 380, 330, 150, 70);
    option(3, Frame[2], "Td", 10, 20);
    option(4, Frame[2], "T-Td", 10, 42);
    frame(4, page2, "Hgt Mode", 380, 170, 150, 70);
    option(8, Frame[4], "AGL", 10, 20);
    option(7, Frame[4], "MSL", 10, 42);
    frame(5, page2, "Hgt Scale", 380, 250, 150, 70);
    option(9, Frame[5], "Meters", 10, 20);
    option(10, Frame[5], "Feet", 10, 42);
    frame(6, page2, "Wind Speed", 380, 330, 150, 70);
    option(11, Frame[6], "Knots", 10, 20);
    option(12, Frame[6], "m/s", 10, 42);
    Label3 = label(page1, "Label3", "", 380, 410, 150);
    Label4 = label(page2, "Label4", "", 380, 410, 150);
    Label2 = label(page1, "Label2", "A missing dew point is written as the letter m.", 380, 440, 150, 80);
    Label2->setWordWrap(true);
    Label12 = label(page2, "Label12", "The first (lowest) wind must be at surface level where Height = 0, AGL.", 380, 440,
                    150, 80);
    Label12->setWordWrap(true);

    mnuFile = platform::AddMenu(menuBar(), "mnuFile", "&File");
    mnuSave = platform::AddItem(mnuFile, "mnuSave", "&Save && Plot");
    mnuSaveAs = platform::AddItem(mnuFile, "mnuSaveAs", "Save &As && Plot ...");
    mnuContinue = platform::AddItem(mnuFile, "mnuContinue", "Save As && Continue ...");
    // Form_Activate shows this item, in place of the other save items, when Words.OtherMSG is
    // "Xsection".
    mnuContinue->setVisible(false);
    platform::AddItem(mnuFile, "mnuDashSave", "-");
    mnuSave50 = platform::AddItem(mnuFile, "mnuSave50", "Save As VELT 5x Series Format");
    platform::AddItem(mnuFile, "mnuDashSave50", "-");
    mnuPrint = platform::AddItem(mnuFile, "mnuPrint", "&Print...");
    mnuPrint->setShortcut(QKeySequence("Ctrl+P"));
    platform::AddItem(mnuFile, "mnuDashExit", "-");
    mnuExit = platform::AddItem(mnuFile, "mnuExit", "E&xit");
    mnuHelp = platform::AddBarCommand(menuBar(), "mnuHelp", "&Help");

    connect(mnuSave, &QAction::triggered, this, [this] { mnuSave_Click(); });
    connect(mnuSaveAs, &QAction::triggered, this, [this] { mnuSaveAs_Click(); });
    connect(mnuContinue, &QAction::triggered, this, [this] {
        WHATSUB("mnuContinue");
        Save("SaveRaw");
    });
    connect(mnuSave50, &QAction::triggered, this, [this] { mnuSave50_Click(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
    connect(mnuExit, &QAction::triggered, this, [this] { Close(); });
    connect(mnuHelp, &QAction::triggered, this, [] { ShowHelp(650); });
    connect(Command[7], &QPushButton::clicked, this, [] { ShowHelp(651); });
    connect(Command[1], &QPushButton::clicked, this, [] { ShowHelp(652); });
    connect(Command[4], &QPushButton::clicked, this, [] { ShowHelp(653); });
    connect(Command[2], &QPushButton::clicked, this, [this] { InsertLevel(Grid1); });
    connect(Command[3], &QPushButton::clicked, this, [this] { DeleteLevel(Grid1); });
    connect(Command[11], &QPushButton::clicked, this, [this] { InvertLevels(Grid1); });
    connect(Command[5], &QPushButton::clicked, this, [this] { InsertLevel(Grid2); });
    connect(Command[6], &QPushButton::clicked, this, [this] { DeleteLevel(Grid2); });
    connect(Command[10], &QPushButton::clicked, this, [this] { InvertLevels(Grid2); });
    connect(Command[8], &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command[9], &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int page) { SSTab1_Click(page); });
    // textChanged also fires when LoadINFO fills the box, and unlike the elevation and coordinate
    // boxes this one has no Tag guard. That is why Form_Load and FileCheck clear DataAltered after
    // a refill.
    connect(InfoBox, &QLineEdit::textChanged, this, [this](const QString& t) {
        ChangeData();
        NotePadState.DataAltered = -1;
        Snd.VELTINFO = platform::FromQString(t);
    });
    connect(ElevBox, &QLineEdit::textChanged, this, [this] { ElevBox_Change(); });
    // clicked and not toggled: Elevation sets the check mark from code, and a toggled signal would
    // run SSCheck1_Click again from there.
    connect(SSCheck1, &QCheckBox::clicked, this, [this] { SSCheck1_Click(); });
    for (int k = 0; k < 3; ++k) {
        connect(LatBox[k], &QLineEdit::textChanged, this, [this, k] { CoordBox_Change(true, k); });
        connect(LngBox[k], &QLineEdit::textChanged, this, [this, k] { CoordBox_Change(false, k); });
    }
}

// ---- Load, activation, unload --------------------------------------------------------------

void NoteRaw::Form_Load() {
    // Order matters in this method: rows are created before they are filled, the design layout is
    // recorded after the grids have their size, and DataAltered is cleared and the undo copy taken
    // after the station page has been filled.
    WHATFORM("NoteRaw");
    WHATSUB("NoteRaw");
    // NoSurface outlives the window: the last save's finding.
    NoteRawState.RawEditTab = 0;
    NoteRawState.EnterTopRow = 0;
    NoteRawState.EnterText.clear();
    // A sounding without a name is a new one and gets 24 blank rows. Otherwise there is one row
    // more than levels: 30 levels give 31 rows, and a pressure typed in row 31 becomes level 31.
    const bool fresh = Snd.VELTNAME.empty();
    PTRows = fresh ? 24 : static_cast<int16_t>(Snd.PresLvl + 1);
    HWRows = fresh ? 24 : static_cast<int16_t>(Snd.WindLvl + 1);
    // The pressure decimal pattern: the most decimals among the pressures' shortest texts.
    int places = 0;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        const std::string t = vb::CStr(Snd.PRS(i));
        const std::size_t dot = t.find('.');
        if (dot != std::string::npos) places = std::max(places, static_cast<int>(t.size() - dot - 1));
    }
    // With pressures 1000, 925.5 and 850.25 the longest fraction has two places, so the pattern is
    // "0.00" and 925.5 shows as 925.50. More than three places are cut to three.
    PrsDecFormat = places == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(std::min(places, 3)), '0');

    // SetUpGrid takes no grid argument and works on ActiveGrid, so this has to be set before each
    // call.
    ActiveGrid = Grid1;
    SetUpGrid(PTRows);
    ActiveGrid = Grid2;
    SetUpGrid(HWRows);
    // "LOAD" makes TenthsData look at Snd.PRS, not at the still empty cells, and switch to
    // decimals without asking when a pressure has a fraction.
    Words.MSG = "LOAD";
    TenthsData();
    // Set again because TenthsData may have cleared it.
    Words.MSG = "LOAD";
    LoadGrids();
    GridLabels();
    Words.MSG.clear();
    // The places the editor was designed with, which a larger window spreads.
    KeepDesignLayout();

    MinSec(kLatitude, Snd.LatDM);
    MinSec(kLongitude, Snd.LonDM);
    ParseUnLatLon();
    LoadINFO();
    if (fresh) {
        // The sounding takes the letters shown, so that the activation's refill shows them too.
        if (Snd.LatHem.empty()) Snd.LatHem = "N";
        if (Snd.LonHem.empty()) Snd.LonHem = "W";
        NSBox->setText("N");
        EWBox->setText("W");
        // Nothing can be saved or printed from an untouched new sounding; ChangeData switches
        // these on with the first edit.
        for (QAction* a : {mnuSave, mnuSaveAs, mnuSave50, mnuPrint}) a->setEnabled(false);
    }
    // The saved top is raised to at least 10 twips, which Px rounds to 1 pixel, so the window does
    // not open above the screen.
    move(Px(RawEd.EditorLeft), Px(std::max(RawEd.EditorTop, 10.0)));
    PTPanel[0]->setText(platform::ToQString("PRS (" + Pgm.PressureUnits_s + ")"));

    // While the word is "Setup", Option_Click returns at once. Without it, checking the buttons
    // below would rewrite cells just loaded, since the pressure-decimal and height options redraw
    // without first testing for a change.
    Words.MSG = "Setup";
    Option[IntegerPressure() ? 5 : 6]->setChecked(true);
    Option[RawEd.EditorTempUnits_s == kDegree + "C" ? 1 : 2]->setChecked(true);
    Option[RawEd.EditorDewMode_s == "Td" ? 3 : 4]->setChecked(true);
    Option[RawEd.EditorHeightRef_s == "AGL" ? 8 : 7]->setChecked(true);
    Option[RawEd.EditorHeightUnits_s == "(m)" ? 9 : 10]->setChecked(true);
    Option[RawEd.EditorWindUnits_s == "(kts)" ? 11 : 12]->setChecked(true);
    Words.MSG.clear();
    PTLabels();
    HgtLabels();
    // Filling the station page has set the mark through InfoBox; nothing has been typed yet.
    NotePadState.DataAltered = 0;
    // Taken after loading, so that answering No to the save question brings back exactly the
    // opened state.
    KeepNoteRaw();
    // The finding comes from VerifyData in the last save: the lowest wind level was not at height
    // 0. The elevation controls are then greyed out.
    if (NoteRawState.NoSurface) {
        for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label11),
                           static_cast<QWidget*>(ElevBox), static_cast<QWidget*>(Frame[8])})
            w->setEnabled(false);
    }
    // A position saved above the screen reopens 10 twips from its top.
    if (RawEd.EditorTop < 0) RawEd.EditorTop = 10;
}

// Copies what the editor changes directly in Snd: the level counts and the station fields. The
// level arrays are left out because edits stay in the cells and lists until PrepSave writes them.
// A new field that is edited live must be added here and in ResetNoteRaw.
void NoteRaw::KeepNoteRaw() {
    Keep.PresLvl = Snd.PresLvl;
    Keep.WindLvl = Snd.WindLvl;
    Keep.VELTINFO = Snd.VELTINFO;
    Keep.ElevM = Snd.ElevM;
    Keep.ElevUnknown = Snd.ElevUnknown;
    Keep.Latitude = Snd.Latitude;
    Keep.Longitude = Snd.Longitude;
    Keep.LatHem = Snd.LatHem;
    Keep.LonHem = Snd.LonHem;
}

// Refills the station page and the level counts from Snd, marks the cells as committed and puts
// both grids on their first data cell.
void NoteRaw::Form_Activate() {
    // Form_KeyPress accepts Esc just while this word names this window.
    NotePadState.ActiveEditor = "NoteRaw";
    WHATSUB("Form_Activate");
    // With both names equal, FileCheck later sees that the sounding is still the one being edited.
    Paths.DataFileName = Snd.VELTNAME;
    SetEditorCaption();
    if (Start.PrinterName == "none") mnuPrint->setEnabled(false);
    ShowLevels();
    // Inverting needs at least two levels. Insert, Delete and the cell commit keep this state up
    // to date afterwards.
    Command[11]->setEnabled(Snd.PresLvl >= 2);
    Command[10]->setEnabled(Snd.WindLvl >= 2);
    for (QTableWidget* g : {Grid1, Grid2})
        if (g->rowCount() > 0) g->setCurrentCell(0, 1);
    CellsCommitted = true;
    LoadINFO();
    // For this caller a save is a step in its own work, so just Save As && Continue is offered.
    if (Words.OtherMSG == "Xsection") {
        mnuContinue->setVisible(true);
        for (QAction* a : {mnuSave, mnuSaveAs, mnuSave50}) a->setVisible(false);
    }
}

void NoteRaw::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii != platform::key::Escape || NotePadState.ActiveEditor != "NoteRaw") return;
    // Esc in a cell editor gives the focus back to its grid instead.
    if (EditorOpen(PText) || EditorOpen(HText)) return;
    // Zero marks the key as used up.
    KeyAscii = 0;
    NotePadState.ActiveEditor.clear();
    Close();
}

void NoteRaw::changeEvent(QEvent* e) {
    // Leaving the window keeps its place for the next opening.
    if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) {
        // Stored in twips: a window at y = 100 keeps 1500, and Px turns it back into 100 at the
        // next load.
        RawEd.EditorTop = y() * kTwipsPerPixel;
        RawEd.EditorLeft = x() * kTwipsPerPixel;
    }
    platform::Form::changeEvent(e);
}

void NoteRaw::Close() {
    // Save ends by calling Close, and a save can itself be started by Form_Unload through
    // FileCheck. Without this test the unload would start a second time inside the first.
    if (inUnload_) return;
    Unload(platform::unloadmode::FormCode);
}

// Asks about unsaved changes and lets the answer decide. Setting Cancel to 1 keeps the window
// open; this follows from the user's Cancel and also from a save that was refused or failed, since
// Save leaves the same word.
void NoteRaw::Form_Unload(int& Cancel) {
    inUnload_ = true;
    // PrintNoteRaw loads and unloads the window unseen; its position then must not replace the one
    // the user chose.
    if (isVisible()) {
        RawEd.EditorTop = y() * kTwipsPerPixel;
        RawEd.EditorLeft = x() * kTwipsPerPixel;
    }
    // "Erasing" in Words.MSG suppresses the question, so the edits are dropped without asking.
    if (Words.MSG != "Erasing" && NotePadState.DataAltered) FileCheck("NoteRaw");
    if (Words.MSG == "No" || Words.MSG == "NO") {
        hide();
        HgtList.erase();
        SpdList.erase();
    } else if (Words.MSG == "Cancel") {
        Cancel = 1;
    }
    inUnload_ = false;
}

void NoteRaw::ResetNoteRaw() {
    WHATSUB("ResetNoteRaw");
    // The cells are blanked with the edited counts, before the kept counts return. If 10 levels
    // had grown to 12, rows 11 and 12 would otherwise keep their text, because LoadGrids writes
    // just the first 10.
    for (int r = 0; r < Snd.PresLvl && r < Grid1->rowCount(); ++r)
        for (int c = 1; c <= 3; ++c) SetCell(Grid1, r, c, "");
    for (int r = 0; r < Snd.WindLvl && r < Grid2->rowCount(); ++r)
        for (int c = 1; c <= 3; ++c) SetCell(Grid2, r, c, "");
    Snd.PresLvl = Keep.PresLvl;
    Snd.WindLvl = Keep.WindLvl;
    Snd.VELTINFO = Keep.VELTINFO;
    Snd.ElevM = Keep.ElevM;
    Snd.ElevUnknown = Keep.ElevUnknown;
    Snd.Latitude = Keep.Latitude;
    Snd.Longitude = Keep.Longitude;
    ParseLatLon();
    Snd.LatHem = Keep.LatHem;
    Snd.LonHem = Keep.LonHem;
    Words.MSG = "LOAD";
    // This also rebuilds HgtList and SpdList from Snd, so the lists and the cells agree again.
    LoadGrids();
    LoadINFO();
    Words.MSG.clear();
    SSTab1->setCurrentIndex(0);
}

void NoteRaw::mnuPrint_Click() {
    WHATSUB("mnuPrint");
    QCResult.clear();
    Words.MSG = "NoteRaw";
    // The information line prints as the window shows it, a character the sounding's own line
    // cannot hold (Windows-1252) included.
    PrintSources.Texts["NoteRawInfo"] = [info = platform::ShownFromQString(InfoBox->text())] { return info; };
    try {
        if (CommandWindows.PrintPlot) CommandWindows.PrintPlot(Modes.unattended());
        else NotInThisVersion("Printing");
    } catch (const std::exception&) {
        // Errors of the print call are ignored; the print dialog reports its own.
    }
}

// ---- Grids ---------------------------------------------------------------------------------

std::string NoteRaw::Cell(QTableWidget* g, int row, int col) const {
    // A cell that has not been written yet has no item; it reads as an empty text.
    const QTableWidgetItem* item = g->item(row, col);
    return item ? platform::FromQString(item->text()) : std::string();
}

void NoteRaw::SetCell(QTableWidget* g, int row, int col, const std::string& text) {
    QTableWidgetItem* item = g->item(row, col);
    // Items are made on first use. setItem hands the new item to the table, which deletes it.
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        g->setItem(row, col, item);
    }
    item->setText(platform::ToQString(text));
}

// Returns a reference into Snd, so Insert, Delete and the commit change the sounding's level count
// directly and have to keep rows and lists in step with it.
int16_t& NoteRaw::LevelCount(QTableWidget* g) { return g == Grid1 ? Snd.PresLvl : Snd.WindLvl; }
// The number of rows including the blank ones after the last level, in contrast to LevelCount.
int16_t& NoteRaw::RowCount(QTableWidget* g) { return g == Grid1 ? PTRows : HWRows; }
// 1 means the surface is in the first row; other values put the top level first.
double NoteRaw::RowOrder(QTableWidget* g) const { return g == Grid1 ? RawEd.PTGridOrder : RawEd.WindGridOrder; }
// Converts a row into a level index, where level 1 is the lowest. With 10 levels shown top first,
// row 0 is level 10 and row 9 is level 1. It reads the present count, so call it after a count has
// changed. For the blank row below the levels it would give 0 in that order; callers exclude such
// rows first.
int NoteRaw::LevelOfRow(QTableWidget* g, int row) const {
    const int count = g == Grid1 ? Snd.PresLvl : Snd.WindLvl;
    return RowOrder(g) == 1 ? row + 1 : count - row;
}
QLineEdit* NoteRaw::EditorOf(QTableWidget* g) const { return g == Grid1 ? PText : HText; }
QTableWidget* NoteRaw::GridOf(QLineEdit* editor) const { return editor == PText ? Grid1 : Grid2; }
// isHidden, not !isVisible: an editor left open on a page that is no longer in front still counts
// as open, so it can still be committed.
bool NoteRaw::EditorOpen(QLineEdit* editor) const { return !editor->isHidden(); }

int NoteRaw::TopRow(QTableWidget* g) const { return g->verticalScrollBar()->value(); }
void NoteRaw::SetTopRow(QTableWidget* g, int row) { g->verticalScrollBar()->setValue(row); }

// Column 0 counts rows from 1 downward, whichever level order is shown, so it has to be rewritten
// after a row is inserted or removed.
void NoteRaw::Renumber(QTableWidget* g, int rows) {
    for (int r = 0; r < rows && r < g->rowCount(); ++r) SetCell(g, r, 0, std::to_string(r + 1));
}

void NoteRaw::SetUpGrid(int16_t rows) {
    QTableWidget* g = ActiveGrid;
    g->move(Px(360), g->y());
    g->setRowCount(rows);
    Renumber(g, rows);
    FitGrid(g);
    g->setCurrentCell(0, 0);
}

void NoteRaw::FitGrid(QTableWidget* g) {
    const int rows = g->rowCount();
    g->setColumnWidth(0, 42);
    // Both sizes are read before the grid is resized below, since the resize would change them.
    const double W = g->width(), H = g->height();
    const long p = std::lround(W - 42 - 215 / kTwipsPerPixel);
    // For the designed 330 pixels: 330 - 42 - 14.33 rounds to 274, a third of that is 91 in whole
    // numbers, less 1 for the grid line gives 90. Both grids share this field, so it describes the
    // grid fitted last.
    GridColWidth = static_cast<int>(p / 3 - 1);
    // Here a row's or column's size holds its grid line: each data cell is the width and height
    // above plus one line, and the grid shows exactly 25 rows with the lines between them.
    for (int c = 1; c <= 3; ++c) g->setColumnWidth(c, GridColWidth + 1);
    const int frame = 2 * g->frameWidth();
    g->resize(frame + 42 + 3 * (GridColWidth + 1) + g->verticalScrollBar()->sizeHint().width(), g->height());
    // Whole-number division: 500 / 25 - 1 gives 19, and with its line a row takes 20 pixels, so 25
    // rows fill 500.
    GridRowHeight = static_cast<int>(std::lround(H) / kVisibleRows - 1);
    g->resize(g->width(), frame + kVisibleRows * (GridRowHeight + 1));
    // The header enforces a minimum row height from the style; lowering it lets the computed
    // height take effect even when it is smaller.
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(GridRowHeight + 1);
    for (int r = 0; r < rows; ++r) g->setRowHeight(r, GridRowHeight + 1);
}

void NoteRaw::KeepDesignLayout() {
    // The places are recorded once. A second recording after a resize would make the enlarged
    // places the new starting point.
    if (!design_.empty()) return;
    // The window's designed 560x640 pixels, less its menu bar.
    designArea_ = QSize(kDesignWidth, kDesignHeight - menuBar()->sizeHint().height());
    design_.emplace_back(SSTab1, SSTab1->geometry());
    for (int p = 0; p < SSTab1->count(); ++p)
        for (QObject* o : SSTab1->widget(p)->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // The grid headings follow their grids, the cell editors their cells.
            if (!w || w == PText || w == HText || w->objectName().contains("Panel")) continue;
            // Just the direct children of a page are recorded; what stands inside a frame moves
            // along with the frame.
            design_.emplace_back(w, w->geometry());
        }
}

void NoteRaw::LayOutToWindow() {
    // A resize can arrive before Form_Load has recorded the design; there is nothing to spread
    // then.
    if (design_.empty() || designArea_.isEmpty()) return;
    const QSize area = ClientArea()->size();
    // The design's places spread over a larger window; a smaller one keeps them.
    const double sx = std::max(1.0, static_cast<double>(area.width()) / designArea_.width());
    const double sy = std::max(1.0, static_cast<double>(area.height()) / designArea_.height());
    for (const auto& [w, r] : design_) {
        if (!w) continue;
        if (w == SSTab1) {
            // The tab control keeps its distance from the right and lower edges: designed 552 wide
            // in 560, it is 8 pixels narrower than whatever area there is.
            w->setGeometry(r.x(), r.y(), area.width() - (designArea_.width() - r.width()),
                           area.height() - (designArea_.height() - r.height()));
            continue;
        }
        const bool grid = w == Grid1 || w == Grid2;
        w->setGeometry(static_cast<int>(r.x() * sx), static_cast<int>(r.y() * sy),
                       grid ? static_cast<int>(r.width() * sx) : r.width(),
                       grid ? static_cast<int>(r.height() * sy) : r.height());
    }
    // The grids take their cells to their new size: the same rows and columns, larger.
    FitGrid(Grid1);
    // Fitting starts from the design size set just above, not from the last fitted size, so
    // repeated resizing does not let the grids creep smaller. GridLabels comes afterwards because
    // it uses the new column width.
    FitGrid(Grid2);
    GridLabels();
    for (QLineEdit* editor : {PText, HText}) editor->hide();
}

void NoteRaw::resizeEvent(QResizeEvent* e) {
    platform::Form::resizeEvent(e);
    LayOutToWindow();
}

void NoteRaw::LoadGrids() {
    const bool f = Fahrenheit();
    for (int k = 0; k < Snd.PresLvl; ++k) {
        // k is the row and i the level. With 5 levels shown top first, row 0 takes level 5 and row
        // 4 takes level 1.
        const long i = RawEd.PTGridOrder == 1 ? k + 1 : Snd.PresLvl - k;
        if (k >= Grid1->rowCount()) Grid1->setRowCount(k + 1);
        CellText = IntegerPressure() ? Fmt(Snd.PRS(i), "#000") : Fmt(Snd.PRS(i), PrsDecFormat);
        SetCell(Grid1, k, 1, CellText);
        const double t = f ? TempCF(Snd.TMP(i)) : Snd.TMP(i);
        CellText = Fmt(t, "##0.0");
        SetCell(Grid1, k, 2, CellText);
        // Tested on the stored value, before a conversion to Fahrenheit could turn the marker into
        // an ordinary number.
        if (Snd.DPT(i) == kMissingDew) {
            CellText = "m";
        } else {
            double d = f ? TempCF(Snd.DPT(i)) : Snd.DPT(i);
            // The depression is taken between two values already in the shown unit: 20 and 15
            // degrees C become 68 and 59 degrees F, so the cell shows 9.0.
            if (DewDepression()) d = t - d;
            CellText = Fmt(d, "##0.0");
        }
        SetCell(Grid1, k, 3, CellText);
    }
    HgtList.erase();
    SpdList.erase();
    HgtList.redim(Snd.WindLvl);
    SpdList.redim(Snd.WindLvl);
    for (int k = 0; k < Snd.WindLvl; ++k) {
        const long i = RawEd.WindGridOrder == 1 ? k + 1 : Snd.WindLvl - k;
        if (k >= Grid2->rowCount()) Grid2->setRowCount(k + 1);
        // The list holds metres above ground with their fraction, while the cell shows a rounded
        // whole number in the chosen unit. Switching units starts from the list, so 1234.4 m shown
        // as 4050 ft does not come back changed.
        HgtList(i) = Snd.HGT(i);
        double h = Snd.HGT(i) + (Msl() ? Snd.ElevM : 0.0);
        if (Feet()) h /= kFootM;
        CellText = Fmt(h, "#####0");
        SetCell(Grid2, k, 1, CellText);
        // Calm wind is stored as direction 360 with speed 0 and shown as direction 0; PrepSave
        // turns it back.
        const double dir = Snd.DIR(i) == 360 && Snd.SPD(i) == 0 ? 0 : Snd.DIR(i);
        CellText = Fmt(dir, "##0");
        SetCell(Grid2, k, 2, CellText);
        const double s = MetresPerSecond() ? Snd.SPD(i) * kKnotMs : Snd.SPD(i);
        // Unlike the heights, this list is in the unit shown, unrounded: 10 knots in m/s are kept
        // as 5.14444 and displayed as 5.1. Option_Click has to convert the list whenever the unit
        // changes.
        SpdList(i) = s;
        CellText = Fmt(s, "##0.0");
        SetCell(Grid2, k, 3, CellText);
    }
}

void NoteRaw::GridLabels() {
    const auto place = [this](QTableWidget* g, std::array<QLabel*, 3>& panels) {
        int x = g->x() + g->columnWidth(0) + 1;
        for (QLabel* p : panels) {
            // Each heading is one pixel wider than its column with its line, and the next starts
            // one pixel back, so their borders overlap. With GridColWidth 90 a heading is 92 wide
            // and the step is 91, the width of a column.
            p->setGeometry(x, g->y() - Px(300), GridColWidth + 2, Px(300));
            x += p->width() - 1;
        }
    };
    place(Grid1, PTPanel);
    place(Grid2, HTPanel);
    int x = Grid2->x() + Grid2->columnWidth(0) + 1;
    HTPanelTop[0]->setGeometry(x, Grid2->y() - Px(590), GridColWidth + 2, Px(300));
    x += HTPanel[0]->width() - 1;
    // Spans the direction and speed headings: 2 * 90 + 3 is 183, the same as two 92-pixel panels
    // sharing one pixel.
    HTPanelTop[1]->setGeometry(x, Grid2->y() - Px(590), 2 * GridColWidth + 3, Px(300));
}

void NoteRaw::PTLabels() {
    PTPanel[1]->setText(platform::ToQString("T (" + RawEd.EditorTempUnits_s + ")"));
    PTPanel[2]->setText(platform::ToQString(RawEd.EditorDewMode_s + " (" + RawEd.EditorTempUnits_s + ")"));
}

void NoteRaw::HgtLabels() {
    HTPanel[0]->setText(platform::ToQString(RawEd.EditorHeightRef_s + " " + RawEd.EditorHeightUnits_s));
    HTPanel[2]->setText(platform::ToQString("Spd " + RawEd.EditorWindUnits_s));
}

void NoteRaw::SetEditorCaption() {
    const std::string head = Paths.DataFileName.empty() ? " VELT Raw Format - New Sounding  -  " : " VELT Raw Format  -  ";
    setWindowTitle(platform::ToQString(head + Paths.DataFileName));
}

// Reads the counts from Snd, so it has to be called after a change of a level count.
void NoteRaw::ShowLevels() {
    Label3->setText(platform::ToQString("Levels: " + std::to_string(Snd.PresLvl)));
    Label4->setText(platform::ToQString("Levels: " + std::to_string(Snd.WindLvl)));
}

void NoteRaw::SSTab1_Click(int page) {
    // Save uses this page number to decide whether a grid cell may still be waiting to be
    // committed.
    NoteRawState.RawEditTab = static_cast<int16_t>(page);
    if (page == 0) CellsCommitted = true;
    SetTabs();
}

void NoteRaw::SetTabs() {
    // The next arrival of the focus in a grid then counts as a first entry, and Grid_GotFocus sets
    // the position anew.
    GridEntered = false;
    if (!SSTab1->isVisible()) return;
    const int page = SSTab1->currentIndex();
    // The keyboard order of the page shown; the other pages' controls are out of it, and of
    // each pair of option buttons only the selected one is in it.
    const auto w = [](QWidget* x) { return x; };
    const std::vector<std::vector<QWidget*>> order = {
        {w(InfoBox), w(ElevBox), w(LatBox[0]), w(LatBox[1]), w(LatBox[2]), w(NSBox), w(LngBox[0]), w(LngBox[1]),
         w(LngBox[2]), w(EWBox), w(Option[13]), w(Option[14]), w(Command[8]), w(Command[9]), w(Command[7])},
        {w(Grid1), w(Command[2]), w(Command[3]), w(Command[11]), w(Option[5]), w(Option[6]), w(Option[1]), w(Option[2]),
         w(Option[3]), w(Option[4]), w(Command[1])},
        {w(Grid2), w(Command[5]), w(Command[6]), w(Command[10]), w(Option[8]), w(Option[7]), w(Option[9]), w(Option[10]),
         w(Option[11]), w(Option[12]), w(Command[4])}};
    // First everything leaves the Tab order, then the controls of the page in front are put back
    // one after another, chained from the tab control. ClickFocus keeps the others usable with the
    // mouse.
    for (const auto& controls : order)
        for (QWidget* c : controls) c->setFocusPolicy(Qt::ClickFocus);
    QWidget* previous = SSTab1;
    for (QWidget* c : order[static_cast<std::size_t>(page)]) {
        auto* option = dynamic_cast<QRadioButton*>(c);
        if (option && !option->isChecked()) continue;
        c->setFocusPolicy(Qt::StrongFocus);
        QWidget::setTabOrder(previous, c);
        previous = c;
    }
    if (page == 1) Grid1->setCurrentCell(0, 1);
    if (page == 2) Grid2->setCurrentCell(0, 1);
    // Set after setCurrentCell, whose signal has just written its own row and column into these
    // fields.
    CurRow = 0;
    CurCol = 0;
}

// Reverses the shown data of the first count rows; row numbers and blank rows below stay where
// they are. The copy is needed because writing in place would overwrite rows not yet read. The
// height and speed lists are left alone, since they are indexed by level and not by row.
void NoteRaw::FlipGrids(int16_t count) {
    QTableWidget* g = ActiveGrid;
    std::vector<std::array<std::string, 3>> rows(static_cast<std::size_t>(std::max<int16_t>(count, 0)));
    for (int r = 0; r < count; ++r)
        for (int c = 1; c <= 3; ++c) rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - 1)] = Cell(g, r, c);
    for (int r = 0; r < count; ++r)
        for (int c = 1; c <= 3; ++c)
            SetCell(g, r, c, rows[static_cast<std::size_t>(count - 1 - r)][static_cast<std::size_t>(c - 1)]);
}

// Moves on as Enter does: along the three data columns, then to the first one of the next row. On
// the last cell it stays put when EnterText is empty, otherwise it appends a row. With 24 rows,
// text in row 24 column 3 makes row 25 and goes to its first column. rows refers to PTRows or
// HWRows and grows along.
void NoteRaw::MoveTextCell(int16_t& rows) {
    QTableWidget* g = ActiveGrid;
    bool advance = true;
    if (CurRow == rows - 1 && CurCol == 3) {
        if (NoteRawState.EnterText.empty()) {
            advance = false;
        } else {
            g->insertRow(rows);
            g->setRowHeight(rows, GridRowHeight + 1);
            ++rows;
            if (NoteRawState.EnterTopRow > 23) SetTopRow(g, NoteRawState.EnterTopRow + 1);
            Renumber(g, rows);
        }
    }
    int row = CurRow, col = CurCol;
    if (advance) {
        ++col;
        if (col > 3) {
            col = 1;
            ++row;
            // With the top row at 0, rows 0 to 24 are in sight; going to row 25 scrolls down by
            // one.
            if (row > TopRow(g) + kVisibleRows - 1) SetTopRow(g, TopRow(g) + 1);
        }
    }
    g->setCurrentCell(row, col);
    CurRow = row;
    CurCol = col;
}

void NoteRaw::Grid_GotFocus(QTableWidget* g) {
    QCResult.clear();
    EnableGridButtons(g, true);
    if (!GridEntered) {
        GridEntered = true;
        CurRow = std::max(g->currentRow(), 0);
        // Steps one column back so that MoveTextCell's step forward ends on the cell that was
        // current: from column 3 to 2 and back to 3. From column 0 it ends on column 1, since the
        // row numbers cannot be edited.
        CurCol = std::max(g->currentColumn() - 1, 0);
        g->setCurrentCell(CurRow, CurCol);
        ActiveGrid = g;
        NoteRawState.EnterText = "x";  // no row appended by this re-synchronising step
        MoveTextCell(RowCount(g));
        NoteRawState.EnterText.clear();
    }
}

void NoteRaw::Grid_KeyPress(QTableWidget* g, int KeyAscii) {
    ActiveGrid = g;
    if (KeyAscii == platform::key::Return) {
        NoteRawState.EnterTopRow = static_cast<int16_t>(TopRow(g));
        // A commit clears the editor, so Enter pressed on the grid after one finds an empty text
        // here, and at the last cell no row is appended.
        NoteRawState.EnterText = platform::FromQString(EditorOf(g)->text());
        MoveTextCell(RowCount(g));
        return;
    }
    // Space opens the editor with the cell's text as it is; other characters are passed on and
    // typed into it.
    GrdKeyPress(KeyAscii == platform::key::Space ? 0 : KeyAscii, EditorOf(g));
}

void NoteRaw::Grid_DblClick(QTableWidget* g) {
    ActiveGrid = g;
    GrdKeyPress(0, EditorOf(g));
}

// Opens the line editor over the current cell of ActiveGrid and, for a printable key, types that
// key into it. It expects the caller to have set ActiveGrid.
void NoteRaw::GrdKeyPress(int KeyAscii, QLineEdit* editor) {
    QTableWidget* g = ActiveGrid;
    if (g->currentRow() < 0) return;
    if (g->currentColumn() < 1) g->setCurrentCell(g->currentRow(), 1);
    // The commit writes to this remembered cell. The grid's current cell may have moved on by
    // then, as it has after Enter.
    EditRow = g->currentRow();
    EditCol = g->currentColumn();
    // Over the cell inside its grid lines, wherever the grid is scrolled.
    const QRect cell = g->visualRect(g->model()->index(EditRow, EditCol));
    const QPoint at = g->viewport()->mapTo(g->parentWidget(), cell.topLeft());
    editor->setGeometry(at.x() + 1, at.y(), g->columnWidth(EditCol) - 2, g->rowHeight(EditRow) - 1);
    SkipChange = "skip";
    editor->setText(platform::ToQString(Cell(g, EditRow, EditCol)));
    SkipChange.clear();
    SetTextColour(editor, kBlack);
    editor->show();
    editor->raise();
    editor->setFocus();
    // With everything selected, the first character typed replaces the old value.
    editor->selectAll();
    // Text_LostFocus compares with this, so opening a cell and leaving it unchanged does not mark
    // the sounding as altered.
    FocusText = platform::FromQString(editor->text());
    // Insert and Delete would shift the rows beneath the open editor and make EditRow point at
    // another level.
    EnableGridButtons(g, false);
    (g == Grid1 ? Command[1] : Command[4])->setEnabled(false);
    if (KeyAscii > 0 && KeyAscii != platform::key::Return) {
        const QString ch = QString(QChar(KeyAscii));
        // Sent directly and handled before the call returns, so the event may live on the stack.
        // The key code is 0 because the line edit takes the character from the event's text.
        QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, ch);
        QApplication::sendEvent(editor, &down);
    }
}

void NoteRaw::EnableGridButtons(QTableWidget* g, bool on) {
    (g == Grid1 ? Command[2] : Command[5])->setEnabled(on);
    (g == Grid1 ? Command[3] : Command[6])->setEnabled(on);
}

// ---- The entry check and the commit ----------------------------------------------------------

void NoteRaw::QC_Text(int grid, std::string& text, QLineEdit* editor) {
    // Checks the current cell of ActiveGrid, so callers first move the grid to EditRow and EditCol
    // and afterwards put its position back. The verdict is left in QCResult as "OK" or "ERROR",
    // and text comes back trimmed and without control characters.
    QTableWidget* g = ActiveGrid;
    const int count = grid == 1 ? Snd.PresLvl : Snd.WindLvl;
    const int row = g->currentRow(), col = g->currentColumn();
    // Stage 0 warns but accepts. Stage 2, the range, leaves the choice to the user: No keeps the
    // value. Stages 1, 3 and 4 refuse. Stage 2 builds its own text, so its place in the table is
    // empty.
    const auto report = [&](int stage) {
        static const char* const messages[5] = {"NULL data can cause unpredictable results.",
                                                "Data contains invalid characters.", "", "Data is vertically inconsistent.",
                                                "T/Td relationship is inconsistent."};
        SetTextColour(editor, kLightRed);
        if (stage == 2) {
            Words.MSG = kRangeText + "\r\nDo you want to modify your entry?";
            QCResult = Ask(Words.MSG, st::YesNo | st::Question, kEntryTitle) == platform::answer::Yes ? "ERROR" : "OK";
        } else {
            Words.MSG = messages[stage];
            Ask(Words.MSG, st::Exclamation, kEntryTitle);
            QCResult = stage == 0 ? "OK" : "ERROR";
        }
    };
    for (;;) {
        QCResult = "OK";
        text = vb::Trim(text);
        if (text.empty()) {
            // An empty cell is worth a warning just within the existing levels; blank rows below
            // them may stay empty.
            if (row < count) report(0);
            return;
        }
        const std::size_t control = text.find_first_of("\b\t\n\r");
        if (control == std::string::npos) break;
        // One control character goes per round, followed by a new trim, so a text made of nothing
        // else ends in the empty case above.
        text.erase(control, 1);
    }
    if (grid == 1 && col == 3 && text == "m") return;
    bool mark = false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        // A sign may stand just in front and one decimal mark may appear: "1.2.3" fails at the
        // second point and "1e3" at the letter. A lone "-" passes this loop and is caught by
        // IsNumeric below.
        const bool ok = (c >= '0' && c <= '9') || ((c == '+' || c == '-') && k == 0) || ((c == '.' || c == ',') && !mark);
        if (c == '.' || c == ',') mark = true;
        if (!ok) return report(1);
    }
    const std::string number = vb::Replace(text, ",", ".");
    if (!vb::IsNumeric(number)) return report(1);
    const double v = static_cast<float>(vb::Val(number));

    // The row's temperature as shown, when it has one.
    const std::string shownT = grid == 1 ? vb::Trim(Cell(g, row, 2)) : std::string();
    const bool haveT = !shownT.empty() && !Missing(shownT);
    // The limits are in the sounding's own units: hPa-style pressure as typed, degrees C, metres
    // above ground, and knots. checked is the entry converted into those, while v stays in the
    // unit shown.
    double checked = v, lo = 0, hi = 0;
    bool rangeKnown = true;
    if (grid == 1) {
        if (col == 1) {
            lo = 0.1, hi = 1100;
        } else {
            lo = -125, hi = 70;
            if (col == 3 && DewDepression()) {
                // The dew point is worked out before the range test: 68 degrees F with a
                // depression of 9 gives 59, which is 15 degrees C. Without a temperature in the
                // row it cannot be known, so the range is not tested.
                if (haveT) checked = Number(shownT) - v;
                else rangeKnown = false;
            }
            if (Fahrenheit()) checked = TempFC(checked);
        }
    } else if (col == 1) {
        // Feet become metres before the elevation is taken off, because ElevM is in metres: 1000
        // ft MSL over a 100 m station is 304.8 - 100 = 204.8 m above ground.
        if (Feet()) checked *= kFootM;
        if (Msl()) checked -= Snd.ElevM;
        lo = 0, hi = 65000;
    } else if (col == 2) {
        lo = 0, hi = 360;
    } else {
        if (MetresPerSecond()) checked /= kKnotMs;
        lo = 0, hi = 350;
    }
    // The limits hold the values as the single-precision entry reaches them.
    if (rangeKnown && (static_cast<float>(checked) < static_cast<float>(lo) || static_cast<float>(checked) > static_cast<float>(hi)))
        return report(2);

    // A new temperature is compared with the dew point beside it, both in the unit shown. In
    // depression mode the neighbouring cell holds a difference, so there is nothing to compare.
    if (grid == 1 && col == 2 && !DewDepression()) {
        const std::string m = vb::Trim(Cell(g, row, 3));
        if (!m.empty() && !Missing(m) && Number(m) > v) return report(4);
    }
    if (grid == 1 && col == 3 && haveT) {
        const double t = Fahrenheit() ? TempFC(Number(shownT)) : Number(shownT);
        if (checked > t + 1e-9) return report(4);
    }
    // Compares with the row above alone; Consistency goes through the whole column at save.
    // Surface first, pressure has to fall and height to rise, and top first the other way round:
    // 900 typed under 850 is refused when the surface is in the first row.
    if (col == 1 && row > 0) {
        const std::string above = vb::Trim(Cell(g, row - 1, 1));
        if (!above.empty()) {
            const double a = Number(above);
            const bool surfaceFirst = RowOrder(g) == 1;
            const bool fails = grid == 1 ? (surfaceFirst ? a <= v : a >= v) : (surfaceFirst ? a >= v : a <= v);
            if (fails) return report(3);
        }
    }
}

void NoteRaw::Text_KeyPress(QLineEdit* editor, int KeyAscii) {
    QTableWidget* g = GridOf(editor);
    if (KeyAscii == platform::key::Escape) {
        // Esc keeps the entry: moving the focus commits it as leaving the editor does. The direct
        // call after it returns at once when the commit has already closed the editor.
        g->setFocus();
        Text_LostFocus(editor);
        return;
    }
    if (KeyAscii != platform::key::Return) return;
    ActiveGrid = g;
    std::string text = platform::FromQString(editor->text());
    // QC_Text reads the grid's current cell, so the edited cell is made current for the check and
    // the former position is restored after it.
    const int keptRow = g->currentRow(), keptCol = g->currentColumn();
    // A message box taking the focus is not the editor being left.
    checking_ = true;
    g->setCurrentCell(EditRow, EditCol);
    QC_Text(g == Grid1 ? 1 : 2, text, editor);
    g->setCurrentCell(keptRow, keptCol);
    checking_ = false;
    if (QCResult == "ERROR") {
        // Makes the textEdited handler pass over the Backspace that is about to arrive.
        if (editor == PText) SkipChange = "skip";
        QueueBackspace(editor);
        QCResult.clear();
        return;
    }
    SetTextColour(editor, kBlack);
    // The check may have removed characters. The cleaned text goes back into the editor because
    // Text_LostFocus reads it from there.
    if (text != platform::FromQString(editor->text())) editor->setText(platform::ToQString(text));
    NoteRawState.EnterTopRow = static_cast<int16_t>(TopRow(g));
    NoteRawState.EnterText = text;
    // The grid moves on before the value is written. That works because the commit writes to
    // EditRow and EditCol, and then restores the position it found, which is the new one.
    MoveTextCell(RowCount(g));
    // The entry was just checked: the commit writes it without asking a second time.
    enterCommitted_ = true;
    Text_LostFocus(editor);
    g->setFocus();
}

// Writes the editor's text into its cell, adds a level where the row calls for one, updates the
// height and speed lists and closes the editor. It does nothing when the editor is closed or while
// a check is showing a message, so a repeated call is harmless.
void NoteRaw::Text_LostFocus(QLineEdit* editor) {
    if (!EditorOpen(editor) || checking_) return;
    QTableWidget* g = GridOf(editor);
    ActiveGrid = g;
    const int grid = g == Grid1 ? 1 : 2;
    std::string text = platform::FromQString(editor->text());
    if (text != FocusText) NotePadState.DataAltered = -1;
    const int keptRow = g->currentRow(), keptCol = g->currentColumn();
    if (!enterCommitted_) {
        checking_ = true;
        g->setCurrentCell(EditRow, EditCol);
        QC_Text(grid, text, editor);
        g->setCurrentCell(keptRow, keptCol);
        checking_ = false;
        if (QCResult == "ERROR") {
            // After a refusal the editor stays open over its cell with the text still in it;
            // nothing has been written.
            QueueBackspace(editor);
            g->setFocus();
            return;
        }
    }
    // The exemption holds for one commit; the next one is checked again.
    enterCommitted_ = false;
    text = vb::Trim(text);
    SetTextColour(editor, kBlack);

    // The cell, formatted.
    if (grid == 1) {
        // Empty and "m" are kept as they are. Numbers take the column's format: 850.126 becomes
        // 850.1 when the pressure pattern is "0.0".
        if (text.empty() || text == "m") CellText = text;
        else if (EditCol == 1) CellText = Fmt(Number(text), IntegerPressure() ? "##00" : PrsDecFormat);
        else CellText = Fmt(Number(text), "##0.0");
    } else {
        static const char* const masks[4] = {"", "#####0", "##0", "##0.0"};
        // The mask is picked by column number, 1 to 3; entry 0 belongs to the row numbers and is
        // not used.
        CellText = Fmt(text.empty() ? 0.0 : Number(text), masks[EditCol]);
    }
    SetCell(g, EditRow, EditCol, CellText);

    // A pressure or height in the first blank row makes a new level.
    int16_t& count = LevelCount(g);
    if (EditCol == 1 && !vb::Trim(CellText).empty() && EditRow == count) {
        // count refers into Snd, so the sounding has the new level from here on, and the lists
        // have to grow before a level index is looked up.
        ++count;
        ShowLevels();
        if (grid == 2) {
            GrowList(HgtList, count);
            GrowList(SpdList, count);
            // Top-first, the new row is the new lowest level: the levels above move up one.
            if (RawEd.WindGridOrder != 1) {
                // Runs from the end so that no entry is overwritten before it is copied. With 3
                // levels and a new one, old 3, 2 and 1 move to 4, 3 and 2, and entry 1 is cleared
                // for the new lowest level.
                for (long i = count; i >= 2; --i) {
                    HgtList(i) = HgtList(i - 1);
                    SpdList(i) = SpdList(i - 1);
                }
                HgtList(1) = SpdList(1) = kNoValue;
            }
        }
    }
    if (grid == 2 && EditRow < Snd.WindLvl) {
        const int level = LevelOfRow(g, EditRow);
        if (EditCol == 1) {
            double h = Number(CellText);
            if (Msl()) h -= Feet() ? Snd.ElevF : Snd.ElevM;
            if (Feet()) h *= kFootM;
            // Kept in metres above ground to a tenth: 1000 ft AGL is stored as 304.8.
            HgtList(level) = Number(Fmt(h, "#####0.0"));
        } else if (EditCol == 3) {
            CellText = Fmt(Number(CellText), "##0.0");
            SetCell(g, EditRow, EditCol, CellText);
            SpdList(level) = Number(CellText);
        }
    }

    SkipChange = "skip";
    editor->setCursorPosition(0);
    editor->lower();
    editor->clear();
    // Hiding can take the focus from the editor and bring this method up again; the EditorOpen
    // test at its start ends that call.
    editor->hide();
    SkipChange.clear();
    g->setCurrentCell(keptRow, keptCol);
    (grid == 1 ? Command[1] : Command[4])->setEnabled(true);
    EnableGridButtons(g, true);
    if (count > 1) (grid == 1 ? Command[11] : Command[10])->setEnabled(true);
    CellsCommitted = true;
    mnuFile->setEnabled(true);
}

// ---- Units ---------------------------------------------------------------------------------

void NoteRaw::Option_Click(int index) {
    // Switches a unit or a display mode: the setting is changed first, then the cells are
    // rewritten from their texts or from the lists. The stored sounding is left alone until
    // PrepSave.
    WHATSUB("Option" + std::to_string(index) + "_Click");
    if (Words.MSG == "Setup") return;
    switch (index) {
    case 1:
    case 2: {
        const bool toF = index == 2;
        // The button can be set by the program to the unit already in use; converting again would
        // change correct values.
        if (Fahrenheit() == toF) return;
        RawEd.EditorTempUnits_s = kDegree + (toF ? "F" : "C");
        const auto convert = [toF](double x) { return toF ? TempCF(x) : TempFC(x); };
        // On the one-decimal texts shown; an empty cell ends the row, "m" is never converted.
        for (int r = 0; r < Snd.PresLvl; ++r) {
            const std::string t = vb::Trim(Cell(Grid1, r, 2));
            if (t.empty()) continue;
            const bool haveT = !Missing(t);
            // Both temperatures are needed for a depression, which cannot be converted by itself:
            // 20 with a depression of 5 gives 68 - 59 = 9 degrees F, while 5 put through the
            // conversion would give 41.
            const double oldT = Number(t), newT = convert(oldT);
            SetCell(Grid1, r, 2, haveT ? Fmt(newT, "##0.0") : std::string("m"));
            const std::string m = vb::Trim(Cell(Grid1, r, 3));
            if (m.empty()) continue;
            if (Missing(m)) SetCell(Grid1, r, 3, "m");
            else if (!DewDepression()) SetCell(Grid1, r, 3, Fmt(convert(Number(m)), "##0.0"));
            else if (haveT) SetCell(Grid1, r, 3, Fmt(newT - convert(oldT - Number(m)), "##0.0"));
        }
        PTLabels();
        return;
    }
    case 3:
    case 4: {
        const std::string mode = index == 3 ? "Td" : "T-Td";
        // The formula below is its own inverse, so running it twice for the same mode would turn
        // the column back.
        if (RawEd.EditorDewMode_s == mode) return;
        RawEd.EditorDewMode_s = mode;
        for (int r = 0; r < Snd.PresLvl; ++r) {
            const std::string t = vb::Trim(Cell(Grid1, r, 2)), m = vb::Trim(Cell(Grid1, r, 3));
            if (t.empty() || m.empty() || Missing(m)) continue;
            // Serves both directions: with T = 20, a dew point of 15 becomes a depression of 5,
            // and 5 becomes 15 again.
            SetCell(Grid1, r, 3, Fmt(Number(t) - Number(m), "##0.0"));
        }
        PTLabels();
        return;
    }
    case 5: {
        if (IntegerPressure()) return;
        // Set before the call, because TenthsData returns at once while the precision reads
        // "Tenths".
        RawEd.EditorPrecision_s = "Integer";
        TenthsData();
        // The user kept the decimals. TenthsData has already checked the Decimal button, whose
        // handler put the setting back.
        if (Words.MSG == "CANCEL") {
            Words.MSG.clear();
            return;
        }
        for (int r = 0; r < Snd.PresLvl; ++r) {
            const std::string p = vb::Trim(Cell(Grid1, r, 1));
            // From here the fraction is gone from the cells, and PrepSave reads the cells: 925.3
            // shown as 925 is saved as 925.
            if (!p.empty()) SetCell(Grid1, r, 1, Fmt(Number(p), "#000"));
        }
        return;
    }
    case 6: {
        RawEd.EditorPrecision_s = "Tenths";
        for (int r = 0; r < Snd.PresLvl; ++r) {
            const std::string p = vb::Trim(Cell(Grid1, r, 1));
            // Restores the format, not the lost digits: a pressure already cut to 925 shows as
            // 925.0 with one decimal place.
            if (!p.empty()) SetCell(Grid1, r, 1, Fmt(Number(p), PrsDecFormat));
        }
        return;
    }
    case 7:
    case 8:
    case 9:
    case 10: {
        if (index == 7 || index == 8) RawEd.EditorHeightRef_s = index == 7 ? "MSL" : "AGL";
        else RawEd.EditorHeightUnits_s = index == 9 ? "(m)" : "(ft)";
        HTPanel[0]->setText(platform::ToQString(RawEd.EditorHeightRef_s + " " + RawEd.EditorHeightUnits_s));
        for (int r = 0; r < Snd.WindLvl; ++r) {
            if (vb::Trim(Cell(Grid2, r, 1)).empty()) continue;
            const int level = LevelOfRow(Grid2, r);
            // Computed from the list in metres above ground, not from the text in the cell, so
            // switching back and forth adds no rounding. A level without a height counts as ground
            // level here.
            double h = (NoValue(HgtList(level)) ? 0.0 : HgtList(level)) + (Msl() ? Snd.ElevM : 0.0);
            if (Feet()) h /= kFootM;
            SetCell(Grid2, r, 1, Fmt(h, "#####0"));
        }
        return;
    }
    case 11:
    case 12: {
        const std::string unit = index == 11 ? "(kts)" : "(m/s)";
        if (RawEd.EditorWindUnits_s == unit) return;
        RawEd.EditorWindUnits_s = unit;
        HTPanel[2]->setText(platform::ToQString("Spd " + unit));
        // SpdList is in the shown unit, so it is converted first and the cells are then written
        // from it. Entries without a value stay empty.
        for (long i = 1; i <= Snd.WindLvl && i <= SpdList.ubound(); ++i)
            if (!NoValue(SpdList(i))) SpdList(i) = index == 11 ? SpdList(i) / kKnotMs : SpdList(i) * kKnotMs;
        for (int r = 0; r < Snd.WindLvl; ++r) {
            const int level = LevelOfRow(Grid2, r);
            if (vb::Trim(Cell(Grid2, r, 3)).empty() || level > SpdList.ubound() || NoValue(SpdList(level))) continue;
            SetCell(Grid2, r, 3, Fmt(SpdList(level), "##0.0"));
        }
        return;
    }
    case 13:
        Option13_Click();
        return;
    case 14:
        Option14_Click();
        return;
    default:
        return;
    }
}

void NoteRaw::TenthsData() {
    WHATSUB("TenthsData");
    if (RawEd.EditorPrecision_s == "Tenths") return;
    const bool load = Words.MSG == "LOAD";
    bool fraction = false;
    for (int i = 1; i <= Snd.PresLvl && !fraction; ++i) {
        // While loading, the cells are not filled yet, so the stored pressures are examined; later
        // the cells are, since they hold the edits.
        const double p = load ? Snd.PRS(i) : Number(Cell(Grid1, i - 1, 1));
        // Fix cuts the fraction off: 925.5 differs from 925, while 925 equals itself.
        fraction = vb::Fix(p) != p;
    }
    if (!fraction) return;
    if (load) {
        Words.MSG.clear();
        // A sounding that comes with fractions overrides an Integer setting without a question, so
        // opening it loses no digits.
        RawEd.EditorPrecision_s = "Tenths";
        return;
    }
    const std::string text = "Some or all of the Pressure data contains Tenths data." + std::string(vb::CrLf2) +
                             "Integer format will erase this data from memory," + std::string(vb::CrLf2) +
                             "but the data disk file will remain unchanged.";
    if (Ask(text, 305, "WARNING:  Impending Data Loss") == platform::answer::Cancel) {
        // Set before the button is checked; Option_Click's case 5 tests it on return to leave the
        // cells alone.
        Words.MSG = "CANCEL";
        Option[6]->setChecked(true);
    }
}

// ---- Level commands ------------------------------------------------------------------------

void NoteRaw::InsertLevel(QTableWidget* g) {
    // Puts a blank row at the current one, which moves down, and raises the level count. Rows,
    // lists and count have to change together, as LevelOfRow ties them to each other.
    const int top = TopRow(g);
    const int r = std::max(g->currentRow(), 0);
    g->insertRow(r);
    g->setRowHeight(r, GridRowHeight + 1);
    int16_t& count = LevelCount(g);
    ++count;
    // While blank rows remain, the last one is given up and the grid keeps its length: 10 levels
    // in 24 rows become 11 in 24. A full grid of 24 levels grows to 25 rows.
    if (count < g->rowCount()) g->removeRow(g->rowCount() - 1);
    if (RowCount(g) < count) RowCount(g) = count;
    if (g == Grid2) {
        GrowList(HgtList, count);
        GrowList(SpdList, count);
        // Uses the count already raised. With 5 levels top first and the cursor on row 1, count is
        // 6 and L is 5: the old level 5 moves to 6, and the levels below keep their numbers.
        const int L = RawEd.WindGridOrder == 1 ? r + 1 : count - r;
        for (int i = count - 1; i >= L; --i) {
            HgtList(i + 1) = HgtList(i);
            SpdList(i + 1) = SpdList(i);
        }
    }
    Renumber(g, RowCount(g));
    NotePadState.DataAltered = -1;
    EnableGridButtons(g, false);
    ShowLevels();
    if (count > 1) (g == Grid1 ? Command[11] : Command[10])->setEnabled(true);
    // Inserting and removing rows can scroll the grid; this brings back the part that was in view.
    SetTopRow(g, top);
}

void NoteRaw::DeleteLevel(QTableWidget* g) {
    const int r = g->currentRow();
    int16_t& count = LevelCount(g);
    // Blank rows after the last level are not levels and cannot be deleted.
    if (r < 0 || r + 1 > count) return;
    const int top = TopRow(g);
    g->removeRow(r);
    if (g == Grid2) {
        // Uses the count before it is lowered. With 6 levels top first, row 1 is level 5, and
        // level 6 moves down into its place.
        const int L = RawEd.WindGridOrder == 1 ? r + 1 : count - r;
        for (int i = L; i <= count - 1; ++i) {
            HgtList(i) = HgtList(i + 1);
            SpdList(i) = SpdList(i + 1);
        }
    }
    --count;
    if (g == Grid2) {
        HgtList.redimPreserve(count);
        SpdList.redimPreserve(count);
    }
    // Blank rows are added at the end, so the grid keeps the length recorded in PTRows or HWRows.
    while (g->rowCount() < RowCount(g)) {
        g->insertRow(g->rowCount());
        g->setRowHeight(g->rowCount() - 1, GridRowHeight + 1);
    }
    Renumber(g, RowCount(g));
    NotePadState.DataAltered = -1;
    EnableGridButtons(g, false);
    ShowLevels();
    if (count < 2) (g == Grid1 ? Command[11] : Command[10])->setEnabled(false);
    SetTopRow(g, top);
}

void NoteRaw::InvertLevels(QTableWidget* g) {
    if (Words.MSG == "Setup") return;
    double& order = g == Grid1 ? RawEd.PTGridOrder : RawEd.WindGridOrder;
    // Changes just the order of display: level 1 stays the lowest in Snd and in the lists. The new
    // order and the reversed cells belong together, since PrepSave uses the order to find the
    // level of a row.
    order = order == 1 ? -1 : 1;
    ActiveGrid = g;
    FlipGrids(LevelCount(g));
}

// ---- Saving ---------------------------------------------------------------------------------

void NoteRaw::ChangeData() {
    WHATSUB("ChangeData");
    CellsCommitted = false;
    NotePadState.DataAltered = -1;
    for (QAction* a : {mnuSave, mnuSaveAs, mnuSave50, mnuPrint}) a->setEnabled(true);
}

void NoteRaw::mnuSave_Click() {
    WHATSUB("mnuSave_Click");
    // The kind of save is whatever word the caller left in Words.MSG. It is copied because
    // committing a cell and the checks in Save write to that word.
    const std::string kind = Words.MSG;
    Save(kind);
}

void NoteRaw::mnuSaveAs_Click() {
    WHATSUB("mnuSaveAs_Click");
    Save("SaveRaw");
}

void NoteRaw::mnuSave50_Click() {
    WHATSUB("mnuSave50_Click");
    Save("SaveRaw5x");
}

void NoteRaw::Save(const std::string& requested) {
    // A pending cell edit is committed first.
    if (!CellsCommitted && (NoteRawState.RawEditTab == 1 || NoteRawState.RawEditTab == 2)) {
        // ActiveGrid tells which editor may be open; Text_LostFocus returns at once if it is not.
        if (ActiveGrid == Grid1 && Snd.PresLvl > 0) Text_LostFocus(PText);
        else if (Snd.WindLvl > 0) Text_LostFocus(HText);
    }
    CellsCommitted = true;
    // The dialog replaces name and folder before the file is written, so the old ones are needed
    // when the user backs out or the write fails.
    const std::string keptName = Snd.VELTNAME, keptFolder = Paths.DriveD;
    // What the save changes before the file is written, put back when the write fails.
    const std::string keptPath = Paths.DriveFileName, keptBinary = velt::Load.LoadedName;
    const std::string keptSourceKind = velt::Load.SourceKind, keptSourceName = velt::Load.SourceFileName,
                      keptSourceDrive = velt::Load.SourceDrive;
    const std::string keptFormat = velt::Load.FileFormat, keptForm = Snd.DataForm_s;
    const int16_t keptChanged = NotePadState.SoundingChanged;
    std::string kind = requested;
    Words.MSG.clear();
    // Reports through Words.MSG, which is why the word is cleared just before. "Error" is turned
    // into "Cancel", so that a close that started this save leaves the window open.
    Consistency();
    if (Words.MSG == "Error") {
        Words.MSG = "Cancel";
        return;
    }
    // A sounding without a name has no file to go back to, so it takes the dialog and the RAW
    // format.
    if (Snd.VELTNAME.empty()) {
        velt::Load.FileFormat = "RAW";
        kind = "SaveRaw";
    }
    VerifyData();
    const auto restore = [&] {
        Snd.VELTNAME = keptName;
        Paths.DriveD = keptFolder;
    };
    const auto end = [this] {
        // The program's folder is made the working directory again; a failure is swallowed by the
        // error code. During an unload the Close that follows does nothing.
        std::error_code ec;
        if (!Paths.DriveP.empty()) std::filesystem::current_path(Paths.DriveP, ec);
        Close();
    };
    bool dialog = false;
    if (Snd.VELTNAME.empty() || kind == "SaveRaw" || kind == "SaveRaw5x") {
        dialog = true;
        platform::FileDialogRequest r;
        r.initialFolder = Paths.DriveD;
        r.fileName = Snd.VELTNAME;
        r.filter = "*.*|*.*|*.dat|*.dat|*.doc|*.doc|*.txt|*.txt|*.csv|*.csv|*.upr|*.upr|*.wmo|*.wmo|*.00z|*.00z|*.06z|*."
                   "06z|*.12z|*.12z|*.18z|*.18z";
        r.filterIndex = 1;
        r.overwritePrompt = true;
        const std::optional<std::string> chosen = platform::CurrentPrompts().SaveFile(r);
        if (!chosen || chosen->empty()) {
            restore();
            return end();
        }
        Paths.DriveFileName = *chosen;
        Paths.DriveD = FolderOf(*chosen);
        // Name and folder are kept apart: "/data/a.dat" becomes DriveD "/data/" and VELTNAME
        // "a.dat".
        Snd.VELTNAME = chosen->substr(Paths.DriveD.size());
        velt::ForgetBinarySource();
        NotePadState.SoundingChanged = 0;
    }
    if (!dialog) Paths.DriveFileName = Paths.DriveD + Snd.VELTNAME;
    try {
        // Saving under the same name would touch a file that holds several soundings, so Multiple
        // decides first. The names are compared without regard to case, and the folder is not
        // compared.
        if (Index.NumVelts > 1 && vb::UCase(Snd.VELTNAME) == vb::UCase(keptName)) {
            Multiple();
            if (Words.MSG == "No" || Words.MSG == "Cancel") {
                restore();
                return end();
            }
        }
        if (velt::Load.FileFormat != "RAW") {
            platform::MessageBoxRequest box;
            box.text = keptName + " is currently in the " + velt::Load.FileFormat + " format." + std::string(vb::CrLf2) +
                       "This procedure will save the sounding data in the RAW format." + std::string(vb::CrLf2) +
                       "Do you wish to continue?";
            box.style = st::YesNo | st::Exclamation | st::HelpButton;
            box.title = "Impending Format Change . . .";
            box.helpFile = Paths.DriveP + "VELT." + Pgm.HelpType;
            box.helpContext = 1060;
            Words.MsgAnswer = platform::CurrentPrompts().MsgBox(box);
            if (Words.MsgAnswer == platform::answer::No) {
                restore();
                return end();
            }
            Snd.DataForm_s = "RAW";
            velt::Load.FileFormat = "RAW";
        }
        // Comes after the questions, so a save declined there leaves Snd's level arrays as they
        // were.
        PrepSave();
        bool written = true;
        if (kind == "SaveRaw5x") {
            // A 5.x file that cannot be written is told once, as the RAW save tells its own.
            try {
                SaveRAW5x();
            } catch (const vb::RuntimeError&) {
                platform::CurrentPrompts().MsgBox("Error saving raw data", st::Exclamation, "Data save problem");
                written = false;
            }
        } else {
            written = SaveRAW("", Snd.OzoneFlag, Snd.LiquidWaterFlag, Snd.VaporDensityFlag, Snd.OmegaFlag, Snd.WindWFlag);
        }
        if (!written) {
            // Nothing was written (the box has said so): the sounding keeps its file and its
            // edits, the opener reloads nothing, and the editor stays open for another try.
            // "Cancel" also keeps it open when the save came from the close's question.
            restore();
            Paths.DriveFileName = keptPath;
            velt::Load.LoadedName = keptBinary;
            velt::Load.SourceKind = keptSourceKind;
            velt::Load.SourceFileName = keptSourceName;
            velt::Load.SourceDrive = keptSourceDrive;
            velt::Load.FileFormat = keptFormat;
            Snd.DataForm_s = keptForm;
            NotePadState.SoundingChanged = keptChanged;
            Words.MSG = "Cancel";
            return;
        }
        const bool ownMode = Words.OtherMSG == "Mountains" || Words.OtherMSG == "Xsection";
        if (Index.NumVelts > 1 && !ownMode) {
            if (NotePadLinks.ClearAutoLoad) NotePadLinks.ClearAutoLoad();
            // The sounding is now taken as a file of one. The mountain and section callers keep
            // their count.
            Index.NumVelts = 1;
        }
        if (vb::UCase(Snd.VELTNAME) == "REFERENCE.DAT") {
            Sys.DriveSave = Paths.DriveD;
            Refs.DriveRef = Paths.DriveD;
            // The reference curves replace the current sounding; the opener loads the saved file again.
            const CurrentSounding kept = Snd;
            Curves();
            Snd = kept;
        }
        // The plot is drawn again just when something was edited; saving an unchanged sounding
        // asks for no replot.
        if (NotePadState.DataAltered) {
            NotePadState.DataAltered = 0;
            NotePadState.SoundingChanged = 0;
            FileCmd.ReplotNeeded = -1;
        }
        // DataFileName holds the full path while the recent-file list is updated and is set to the
        // bare name right after.
        Paths.DataFileName = Paths.DriveFileName;
        if (!ownMode && !MainWin.FusionMode && NotePadLinks.MakeRecentFiles) NotePadLinks.MakeRecentFiles(Paths.DriveFileName);
        Paths.DataFileName = Snd.VELTNAME;
    } catch (const vb::RuntimeError&) {
        restore();
        Errors();
    }
    end();
}

// Checks the whole window before a save: coordinates, then the pressure column, then the heights.
// The first trouble found is the one reported, and Words.MSG is left as "Error".
void NoteRaw::Consistency() {
    WHATSUB("Consistency");
    int code = 0;
    const auto over = [](QLineEdit* b, double limit) { return Number(platform::FromQString(b->text())) > limit; };
    if (over(LatBox[0], 90) || over(LatBox[1], 59) || over(LatBox[2], 59) || over(LngBox[0], 180) || over(LngBox[1], 59) ||
        over(LngBox[2], 59))
        code = 3;
    // In row order; equal values pass. A pressure row of a level without a value is out of
    // order too: it would be saved as a level at 0 mb.
    const auto ordered = [this](QTableWidget* g, int count, bool rising) {
        for (int r = 0; r < count; ++r) {
            const std::string b = vb::Trim(Cell(g, r, 1));
            if (b.empty() && g == Grid1) return false;
            if (r == 0) continue;
            const double x = Number(Cell(g, r - 1, 1)), y = Number(b);
            if (rising ? y < x : y > x) return false;
        }
        return true;
    };
    // Going down the rows, pressure rises when the top is shown first, and height rises when the
    // surface is first; hence the opposite tests on the two orders.
    if (code == 0 && Snd.PresLvl > 0 && !ordered(Grid1, Snd.PresLvl, RawEd.PTGridOrder != 1)) code = 1;
    if (code == 0 && Snd.WindLvl > 0 && !ordered(Grid2, Snd.WindLvl, RawEd.WindGridOrder == 1)) code = 2;
    if (code == 0) return;
    // The grids stay as they are, so the level counts still describe them.
    static const char* const messages[4] = {"", "PRESSURE/Temperature data is vertically inconsistent.",
                                            "HEIGHT/Wind data is vertically inconsistent.",
                                            "Coordinate data (Lat/Lon) is out of range."};
    Words.MSG = messages[code];
    Ask(Words.MSG + std::string(vb::CrLf2) + "Correct problem before continuing.", st::Exclamation, Snd.VELTNAME);
    // Set after the message, because the same word has just carried the message text.
    Words.MSG = "Error";
}

void NoteRaw::VerifyData() {
    WHATSUB("VerifyData");
    Words.MSG.clear();
    // An empty height also counts as not being at the surface, since NaN differs from 0. Without
    // wind levels the earlier finding stays. Form_Load reads it when the window next opens.
    if (Snd.WindLvl > 0) NoteRawState.NoSurface = HgtList.ubound() >= 1 && HgtList(1) != 0 ? -1 : 0;
}

// Rebuilds Snd's level arrays from the cells and the two lists, in the sounding's own units and
// level order. An open cell has to be committed first, because its text would not be seen. The
// print code calls this too, through PrintSources.
void NoteRaw::PrepSave() {
    WHATSUB("PrepSave");
    const int n = Snd.PresLvl, m = Snd.WindLvl;
    Snd.PRS.redim(n);
    Snd.TMP.redim(n);
    Snd.DPT.redim(n);
    Snd.HGT.redim(m);
    Snd.DIR.redim(m);
    Snd.SPD.redim(m);
    const bool f = Fahrenheit();
    for (int r = 0; r < n; ++r) {
        const long i = RawEd.PTGridOrder == 1 ? r + 1 : n - r;
        // Pressures are kept to two decimals: a cell showing 12.346 is saved as 12.35.
        Snd.PRS(i) = static_cast<float>(Number(Fmt(Number(Cell(Grid1, r, 1)), "##00.00")));
        const double T = Number(Cell(Grid1, r, 2));
        Snd.TMP(i) = static_cast<float>(Number(Fmt(f ? TempFC(T) : T, "##0.0")));
        const std::string m3 = vb::Trim(Cell(Grid1, r, 3));
        if (m3 == "m") {
            Snd.DPT(i) = kMissingDew;
            continue;
        }
        const double v = Number(m3);
        double td;
        // In Fahrenheit the depression is taken off before converting: 68 - 9 = 59 gives 15.0
        // degrees C. In Celsius the stored, already rounded temperature is used.
        if (f) td = DewDepression() ? TempFC(T - v) : TempFC(v);
        else td = DewDepression() ? Snd.TMP(i) - v : v;
        Snd.DPT(i) = static_cast<float>(Number(Fmt(td, "##0.0")));
    }
    for (int r = 0; r < m; ++r) {
        const long i = RawEd.WindGridOrder == 1 ? r + 1 : m - r;
        // Taken from the list, since the cell holds a rounded number that may be in feet or above
        // sea level. A level without a height is saved at 0.
        Snd.HGT(i) = i <= HgtList.ubound() && !NoValue(HgtList(i)) ? HgtList(i) : 0.0;
        Snd.DIR(i) = static_cast<int16_t>(Number(Fmt(Number(Cell(Grid2, r, 2)), "##0")));
        const double s = i <= SpdList.ubound() ? SpdList(i) : kNoValue;
        if (NoValue(s)) {
            Snd.SPD(i) = 0;
            continue;
        }
        // Back into knots from the shown unit: 5.1 m/s is saved as 9.9.
        Snd.SPD(i) = static_cast<float>(Number(Fmt(MetresPerSecond() ? s / kKnotMs : s, "##0.0")));
        // The stored form of calm wind, which LoadGrids shows as direction 0.
        if (Snd.SPD(i) == 0) Snd.DIR(i) = 360;
    }
    // Just one of the two coordinate forms has been edited, the one in use; the other is derived
    // from it here, so both agree before ParseUnLatLon.
    if (RawEd.LatLonFormat == "dec") {
        MinSec(kLatitude, Snd.LatDM);
        MinSec(kLongitude, Snd.LonDM);
    } else {
        DegDec(kLatitude);
        DegDec(kLongitude);
    }
    ParseUnLatLon();
    if (RawEd.DefaultStationLatHem_s.empty()) RawEd.DefaultStationLatHem_s = "N";
    if (RawEd.DefaultStationLonHem_s.empty()) RawEd.DefaultStationLonHem_s = "W";
    // A missing or unknown hemisphere letter is filled from the default station, and from N and W
    // if that has none.
    if (Snd.LatHem != "S" && Snd.LatHem != "N") Snd.LatHem = RawEd.DefaultStationLatHem_s;
    if (Snd.LonHem != "E" && Snd.LonHem != "W") Snd.LonHem = RawEd.DefaultStationLonHem_s;
}

void NoteRaw::SaveRAW5x() { velt::SaveRAW5x(); }

void NoteRaw::Multiple() { MultipleSave(); }

void NoteRaw::FileCheck(const std::string& asking) {
    WHATSUB("FileCheck");
    Words.MSG.clear();
    // The sounding's name was changed while the window was open; the edited file's name is put
    // back before asking.
    if (Snd.VELTNAME != Paths.DataFileName) {
        Snd.VELTNAME = Paths.DataFileName;
        if (!NotePadState.DataAltered) return;
    }
    if (!NotePadState.DataAltered) return;
    Beep();
    const int a = Ask("The current sounding has been altered." + std::string(vb::CrLf2) + "Do you want to save changes ?",
                      st::YesNoCancel | st::Question, "VELT:  " + Paths.DataFileName);
    // Cleared before saving, because mnuSave_Click takes its kind of save from this word; empty
    // means saving under the present name.
    Words.MSG.clear();
    if (a == platform::answer::Yes) {
        // What the save leaves in Words.MSG goes back to Form_Unload, where "Cancel" keeps the
        // window open.
        if (Snd.VELTNAME.empty()) mnuSaveAs_Click();
        else mnuSave_Click();
        return;
    }
    if (a == platform::answer::Cancel) {
        Words.MSG = "Cancel";
        return;
    }
    // The user gave up the edits, so the snapshot from KeepNoteRaw is put back into Snd, and no
    // replot is needed.
    NotePadState.DataAltered = 0;
    if (asking == "NoteRaw") {
        Words.MSG = "NO";
        FileCmd.ReplotNeeded = 0;
        ResetNoteRaw();
        // The station page filled again counts as no edit.
        NotePadState.DataAltered = 0;
        hide();
    }
}

// ---- Station page -----------------------------------------------------------------------------

void NoteRaw::LoadINFO() {
    // While Tag is "NO", ElevBox_Change and CoordBox_Change ignore the texts set here; otherwise
    // filling the page would count as editing and write half-filled coordinates back into Snd.
    Tag = "NO";
    InfoBox->setText(platform::ToQString(Snd.VELTINFO));
    Label13->setText(platform::ToQString("Original data format:  " + FileTyper(Snd.DataForm_s)));
    Label6->setText(
        "Check box if the station elevation is not known.  The station elevation will be estimated.  Caution: an "
        "estimated elevation will not normally produce analysis results as accurate as from a measured station "
        "elevation.");
    // A sounding without a name shows an empty elevation and not 0. Command9_Click gets past this
    // test with a temporary name.
    if (!Snd.VELTNAME.empty()) {
        ElevBox->setText(platform::ToQString(vb::CStr(Snd.ElevM)));
        ElevText = platform::FromQString(ElevBox->text());
        // The feet are whole numbers: 100 m shows as 328.
        Label11->setText(platform::ToQString(vb::CStr(vb::CLng(Number(ElevText) / kFootM))));
        Elevation();
    } else {
        ElevBox->clear();
        Label11->clear();
        ElevText.clear();
    }
    // With a known elevation the Estimated box cannot be ticked; clearing the elevation enables it
    // again.
    if (!ElevBox->text().isEmpty() && Snd.ElevUnknown == 0) SSCheck1->setEnabled(false);
    LatSym[0]->setText(platform::ToQString(kDegree));
    LngSym[0]->setText(platform::ToQString(kDegree));
    // A format other than "dms", an empty setting included, is shown as decimal degrees.
    if (RawEd.LatLonFormat != "dms") {
        Tag = "99";
        SetEntryForm(true);
        Tag = "NO";
        LatBox[0]->setText(platform::ToQString(vb::Trim(Fmt(static_cast<float>(Snd.LatDM), "##.####"))));
        LngBox[0]->setText(platform::ToQString(vb::Trim(Fmt(static_cast<float>(Snd.LonDM), "###.####"))));
        // Tells Option14_Click, which the next line may run, that the boxes are already filled, so
        // it leaves them alone. If the button was checked before, no signal comes and Tag is
        // cleared at the end.
        Tag = "99";
        Option[14]->setChecked(true);
        MinSec(kLatitude, Snd.LatDM);
        MinSec(kLongitude, Snd.LonDM);
    } else {
        ParseLatLon();
        Tag = "NO";
        Option[13]->setChecked(true);
        // Needed as well as the button: Option13_Click does nothing while the window is still
        // hidden, as it is during Form_Load.
        SetEntryForm(false);
        for (std::size_t k = 0; k < 3; ++k) {
            LatBox[k]->setText(platform::ToQString(Snd.LatText[k]));
            LngBox[k]->setText(platform::ToQString(Snd.LonText[k]));
        }
    }
    NSBox->setText(platform::ToQString(Snd.LatHem));
    EWBox->setText(platform::ToQString(Snd.LonHem));
    Tag.clear();
}

// Shows the state of Snd.ElevUnknown: when it is 1, the elevation fields are greyed out and the
// Estimated mark and its note come alive.
void NoteRaw::Elevation() {
    const bool unknown = Snd.ElevUnknown == 1;
    SSCheck1->setChecked(unknown);
    Label7->setVisible(unknown);
    Label6->setEnabled(unknown);
    for (QWidget* w : {static_cast<QWidget*>(ElevBox), static_cast<QWidget*>(Label11), static_cast<QWidget*>(Label1),
                       static_cast<QWidget*>(Label5)})
        w->setEnabled(!unknown);
}

void NoteRaw::InfoError() {
    Words.MSG = kRangeText;
    Ask(Words.MSG, st::Exclamation, kEntryTitle);
}

void NoteRaw::ElevBox_KeyPress(int& KeyAscii) {
    // The text as it was before this key, so the range test below judges what has been typed so
    // far and not the new digit.
    const std::string before = platform::FromQString(ElevBox->text());
    const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
    if (!digit && KeyAscii != '-' && KeyAscii != platform::key::Back) {
        KeyAscii = 0;
        return;
    }
    // Refuses a second minus sign; one in the wrong place is undone in ElevBox_Change.
    if (KeyAscii == '-' && before.find('-') != std::string::npos) KeyAscii = 0;
    const double v = vb::Val(before);
    if (v <= -500 || v > 32000) {
        SetTextColour(ElevBox, kLightRed);
        InfoError();
        ElevBox->setFocus();
    } else {
        SetTextColour(ElevBox, kBlack);
    }
}

void NoteRaw::ElevBox_Change() {
    if (Tag == "NO" || !isVisible()) return;
    const std::string t = platform::FromQString(ElevBox->text());
    // Returns to the last accepted text. setText runs this handler again, and that run passes
    // because the text was accepted before.
    const auto putBack = [&] { ElevBox->setText(platform::ToQString(ElevText)); };
    if (t.find('-') != std::string::npos && t.find('-') != 0) return putBack();
    // A pasted text that is not a number (a lone "-" is the start of one).
    if (!t.empty() && t != "-" && !vb::IsNumeric(t)) return putBack();
    if (std::abs(vb::Val(t)) > 9000) {
        Ask("The value " + t + " is too high.", st::OKOnly, "Elevation error");
        return putBack();
    }
    if (!t.empty()) {
        // 250 m shows as 820 ft; a minus sign by itself is passed through, as the start of a
        // number.
        Label11->setText(platform::ToQString(t == "-" ? std::string("-") : vb::CStr(vb::CLng(vb::Val(t) / kFootM))));
        SSCheck1->setEnabled(false);
    } else {
        Label11->clear();
        SSCheck1->setEnabled(true);
    }
    ElevText = t;
    NotePadState.DataAltered = -1;
    Snd.ElevM = static_cast<float>(vb::Val(t));
    ChangeData();
}

// An elevation left empty is marked as unknown, which is decided on leaving the box and not while
// it is being retyped.
void NoteRaw::ElevBox_LostFocus() { Snd.ElevUnknown = ElevBox->text().isEmpty() ? 1 : 0; }

void NoteRaw::SSCheck1_Click() {
    Snd.ElevUnknown = SSCheck1->isChecked() ? 1 : 0;
    NotePadState.DataAltered = -1;
    ChangeData();
    Elevation();
}

// Takes each change straight into Snd, into the field of the form in use: the decimal value, where
// just the first box counts, or the text of degrees, minutes or seconds. The other form is brought
// in line later.
void NoteRaw::CoordBox_Change(bool latitude, int index) {
    if (Tag == "NO" || !isVisible()) return;
    NotePadState.DataAltered = -1;
    QLineEdit* b = (latitude ? LatBox : LngBox)[static_cast<std::size_t>(index)];
    const std::string t = platform::FromQString(b->text());
    if (RawEd.LatLonFormat == "dec") {
        if (index == 0) (latitude ? Snd.LatDM : Snd.LonDM) = vb::Val(t);
    } else {
        (latitude ? Snd.LatText : Snd.LonText)[static_cast<std::size_t>(index)] = t;
    }
    ChangeData();
}

// Setting KeyAscii to 0 tells eventFilter to swallow the key. Enter goes on to the next box of the
// form in use and from the last one to the hemisphere letter; a point is accepted in decimal form
// alone.
void NoteRaw::CoordBox_KeyPress(bool latitude, int index, int& KeyAscii) {
    const bool decimal = RawEd.LatLonFormat == "dec";
    if (KeyAscii == platform::key::Return) {
        KeyAscii = 0;
        const int last = decimal ? 0 : 2;
        if (index < last) (latitude ? LatBox : LngBox)[static_cast<std::size_t>(index + 1)]->setFocus();
        else (latitude ? NSBox : EWBox)->setFocus();
        return;
    }
    const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
    if (!digit && KeyAscii != platform::key::Back && !(KeyAscii == '.' && decimal)) KeyAscii = 0;
}

// Rewrites the box through the spacing helpers. An empty box reads as 0 here, and the decimal form
// is left as typed.
void NoteRaw::SpaceLat(int index) {
    if (RawEd.LatLonFormat != "dms") return;
    QLineEdit* b = LatBox[static_cast<std::size_t>(index)];
    const double v = vb::Val(platform::FromQString(b->text()));
    b->setText(platform::ToQString(index == 0 ? Spacex(vb::CStr(v), 2) : Spacer(vb::CInt(v), 2)));
}

void NoteRaw::SpaceLon(int index) {
    if (RawEd.LatLonFormat != "dms") return;
    QLineEdit* b = LngBox[static_cast<std::size_t>(index)];
    const double v = vb::Val(platform::FromQString(b->text()));
    b->setText(platform::ToQString(index == 0 ? Spacex(vb::CStr(v), 3) : Spacer(vb::CInt(v), 2)));
}

void NoteRaw::CoordBox_LostFocus(bool latitude, int index) {
    if (latitude) SpaceLat(index);
    else SpaceLon(index);
    const auto& boxes = latitude ? LatBox : LngBox;
    const auto value = [&](int k) { return vb::Val(platform::FromQString(boxes[static_cast<std::size_t>(k)]->text())); };
    const bool decimal = RawEd.LatLonFormat == "dec";
    // Judges the three boxes together, whichever was left. Minutes and seconds count in the dms
    // form alone, because the decimal form hides their boxes.
    const bool bad = value(0) > (latitude ? 90 : 180) || (!decimal && (value(1) > 59 || value(2) > 59));
    QLineEdit* b = boxes[static_cast<std::size_t>(index)];
    if (!bad) {
        SetTextColour(b, kBlack);
        return;
    }
    // The word was left by the refusal below. Putting the focus back can make another box lose it,
    // and this lets one such loss pass without a second message.
    if (Words.MSG == "ERROR") {
        Words.MSG.clear();
        return;
    }
    SetTextColour(b, kLightRed);
    InfoError();
    if (!decimal) Words.MSG = "ERROR";
    b->setFocus();
}

void NoteRaw::HemBox_KeyPress(bool latitude, int& KeyAscii) {
    QLineEdit* b = latitude ? NSBox : EWBox;
    if (KeyAscii == platform::key::Return) {
        KeyAscii = 0;
        (latitude ? LngBox[0] : InfoBox)->setFocus();
        return;
    }
    // A letter is taken in either case and stored as a capital: n gives N. Other keys are dropped,
    // and a valid letter replaces the old one without deleting it first.
    const std::string letter = vb::UCase(std::string(1, static_cast<char>(KeyAscii)));
    KeyAscii = 0;
    if (latitude ? (letter == "N" || letter == "S") : (letter == "E" || letter == "W")) {
        b->setText(platform::ToQString(letter));
        NotePadState.DataAltered = -1;
        (latitude ? Snd.LatHem : Snd.LonHem) = letter;
    }
}

void NoteRaw::SetEntryForm(bool decimal) {
    RawEd.LatLonFormat = decimal ? "dec" : "dms";
    for (std::size_t k = 1; k < 3; ++k) {
        LatBox[k]->setVisible(!decimal);
        LngBox[k]->setVisible(!decimal);
        LatSym[k]->setVisible(!decimal);
        LngSym[k]->setVisible(!decimal);
    }
    // Room for four decimals: "89.1234" takes 7 characters and "179.1234" takes 8.
    LatBox[0]->setMaxLength(decimal ? 7 : 2);
    LngBox[0]->setMaxLength(decimal ? 8 : 3);
    LatBox[0]->resize(Px(decimal ? 980 : 372), LatBox[0]->height());
    LngBox[0]->resize(Px(decimal ? 1080 : 492), LngBox[0]->height());
    NSBox->move(LatBox[0]->x() + Px(decimal ? 1190 : 1560), NSBox->y());
    EWBox->move(LngBox[0]->x() + Px(decimal ? 1300 : 1700), EWBox->y());
    // Placed from the box's right edge, so the box has to have its new width by now.
    LatSym[0]->move(LatBox[0]->x() + LatBox[0]->width() + Px(decimal ? 13 : 5), LatSym[0]->y());
    LngSym[0]->move(LngBox[0]->x() + LngBox[0]->width() + Px(decimal ? 13 : 10), LngSym[0]->y());
    // Minutes and seconds each follow the sign behind the box before them, so that the seconds
    // and their sign end before the hemisphere letter.
    for (std::size_t k = 1; k < 3; ++k) {
        LatBox[k]->move(LatSym[k - 1]->x() + LatSym[k - 1]->width(), LatBox[k]->y());
        LngBox[k]->move(LngSym[k - 1]->x() + LngSym[k - 1]->width(), LngBox[k]->y());
        LatSym[k]->move(LatBox[k]->x() + LatBox[k]->width() + 2, LatSym[k]->y());
        LngSym[k]->move(LngBox[k]->x() + LngBox[k]->width() + 2, LngSym[k]->y());
    }
}

void NoteRaw::Option13_Click() {
    if (!isVisible()) return;
    // The format is switched before the boxes are filled. Still in decimal form, CoordBox_Change
    // would take the degrees text for the whole value, and 45.5 would become 45.
    SetEntryForm(false);
    MinSec(kLatitude, Snd.LatDM);
    MinSec(kLongitude, Snd.LonDM);
    for (std::size_t k = 0; k < 3; ++k) {
        LatBox[k]->setText(platform::ToQString(Snd.LatText[k]));
        LngBox[k]->setText(platform::ToQString(Snd.LonText[k]));
    }
}

void NoteRaw::Option14_Click() {
    SetEntryForm(true);
    if (Tag.empty()) Tag = "0";
    // LoadINFO has filled the boxes itself; just the layout was wanted.
    if (Tag == "99") {
        Tag = "0";
        return;
    }
    DegDec(kLatitude);
    DegDec(kLongitude);
    if (Snd.LatDM > 0) LatBox[0]->setText(platform::ToQString(vb::Trim(Fmt(static_cast<float>(Snd.LatDM), "##.####"))));
    if (Snd.LonDM > 0) LngBox[0]->setText(platform::ToQString(vb::Trim(Fmt(static_cast<float>(Snd.LonDM), "###.####"))));
    Tag.clear();
}

void NoteRaw::Command8_Click() {
    RawEd.DefaultStationText = Snd.VELTINFO;
    RawEd.DefaultStationElev = Snd.ElevM;
    RawEd.DefaultStationLatHem_s = Snd.LatHem;
    RawEd.DefaultStationLonHem_s = Snd.LonHem;
    // In decimal form the typed value is in LatDM and LonDM, so the other form is derived before
    // ParseUnLatLon, in the same order as in PrepSave.
    if (RawEd.LatLonFormat == "dec") {
        MinSec(kLatitude, Snd.LatDM);
        MinSec(kLongitude, Snd.LonDM);
    }
    ParseUnLatLon();
    RawEd.DefaultStationLat = Snd.Latitude;
    RawEd.DefaultStationLon = Snd.Longitude;
    Beep();
}

void NoteRaw::Command9_Click() {
    Snd.VELTINFO = RawEd.DefaultStationText;
    Snd.ElevM = RawEd.DefaultStationElev;
    // A stored default elevation of -999 marks the elevation as unknown.
    if (RawEd.DefaultStationElev == -999) Snd.ElevUnknown = 1;
    Snd.LatHem = RawEd.DefaultStationLatHem_s;
    Snd.LonHem = RawEd.DefaultStationLonHem_s;
    Snd.Latitude = static_cast<float>(RawEd.DefaultStationLat);
    Snd.Longitude = static_cast<float>(RawEd.DefaultStationLon);
    ParseLatLon();
    Tag = "NO";
    const bool unnamed = Snd.VELTNAME.empty();
    // LoadINFO leaves the elevation empty for a sounding without a name. The blank name lasts for
    // that one call, so the default elevation is shown, and is removed right after.
    if (unnamed) Snd.VELTNAME = " ";
    LoadINFO();
    if (unnamed) Snd.VELTNAME.clear();
    Tag.clear();
    for (int k = 0; k < 3; ++k) {
        SpaceLat(k);
        SpaceLon(k);
    }
    NotePadState.DataAltered = -1;
    Beep();
}

// ---- Events ---------------------------------------------------------------------------------

// The form watches every event of the program (its key preview); these are its controls' own.
bool NoteRaw::eventFilter(QObject* watched, QEvent* e) {
    // Events of other windows go straight to the base class. Below, returning true swallows an
    // event, and returning false hands it to the control itself.
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || control->window() != this) return platform::Form::eventFilter(watched, e);
    // Gives 0 for keys without a character, such as the arrows. It treats the event as a key
    // event, so it may be called in the KeyPress branches alone.
    const auto keyAscii = [e]() -> int {
        const QString t = static_cast<QKeyEvent*>(e)->text();
        return t.isEmpty() ? 0 : t.at(0).unicode();
    };
    if (watched == SSTab1 && e->type() == QEvent::FocusIn) {
        NoteRawState.RawEditTab = static_cast<int16_t>(SSTab1->currentIndex());
        SetTabs();
    }
    auto* grid = dynamic_cast<QTableWidget*>(watched);
    if (grid && (grid == Grid1 || grid == Grid2)) {
        if (e->type() == QEvent::FocusIn) Grid_GotFocus(grid);
        if (e->type() == QEvent::FocusOut) {
            // A press on Insert or Delete takes the focus from the grid before the press itself
            // reaches the button: the button that takes the focus by the mouse marks it here, or
            // the press would land on a button already disabled.
            QWidget* next = QApplication::focusWidget();
            if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason && next &&
                (next == (grid == Grid1 ? Command[2] : Command[5]) || next == (grid == Grid1 ? Command[3] : Command[6])))
                QCResult = "InsertDelete";
            if (QCResult != "InsertDelete") EnableGridButtons(grid, false);
        }
        if (e->type() == QEvent::KeyPress) {
            const int key = keyAscii();
            // Enter, Space and printable characters start or move an edit. Arrows, Tab and the
            // like stay with the table, which moves the selection itself.
            if (key == platform::key::Return || key == platform::key::Space || (key > 32 && key < 256)) {
                Grid_KeyPress(grid, key);
                return true;
            }
        }
    }
    if ((watched == PText || watched == HText) && watched) {
        auto* editor = static_cast<QLineEdit*>(watched);
        if (e->type() == QEvent::KeyPress) {
            const int key = keyAscii();
            if (key == platform::key::Return || key == platform::key::Escape) {
                Text_KeyPress(editor, key);
                // Swallowed here, so that Enter and Esc do not also act on the form; Esc would
                // otherwise go on to close the window.
                return true;
            }
        }
        if (e->type() == QEvent::FocusOut) Text_LostFocus(editor);
    }
    for (int i : {2, 3, 5, 6})
        if (watched == Command[static_cast<std::size_t>(i)] && e->type() == QEvent::MouseButtonPress) QCResult = "InsertDelete";
    if (e->type() == QEvent::KeyPress) {
        int key = keyAscii();
        const int code = static_cast<QKeyEvent*>(e)->key();
        for (int k = 0; k < 3; ++k) {
            for (bool lat : {true, false}) {
                if (watched != (lat ? LatBox : LngBox)[static_cast<std::size_t>(k)]) continue;
                if (code == Qt::Key_Up) {
                    ElevBox->setFocus();
                    return true;
                }
                // Keys without a character, such as Left and Right, go to the box unfiltered.
                if (key == 0) return false;
                CoordBox_KeyPress(lat, k, key);
                // The handler set the key to 0 if it refused or used it; a key it left alone
                // reaches the box.
                return key == 0;
            }
        }
        if (watched == ElevBox) {
            if (code == Qt::Key_Up) {
                InfoBox->setFocus();
                return true;
            }
            if (code == Qt::Key_Down || key == platform::key::Return) {
                LatBox[0]->setFocus();
                return true;
            }
            if (key == 0) return false;
            ElevBox_KeyPress(key);
            return key == 0;
        }
        if (watched == NSBox || watched == EWBox) {
            if (code == Qt::Key_Up) {
                ElevBox->setFocus();
                return true;
            }
            if (key == 0) return false;
            HemBox_KeyPress(watched == NSBox, key);
            return true;
        }
        // Tab on the page's last control goes round to the first box and not on to another page.
        if (watched == Command[7] && code == Qt::Key_Tab) {
            InfoBox->setFocus();
            return true;
        }
        if (watched == InfoBox && (code == Qt::Key_Down || key == platform::key::Return)) {
            ElevBox->setFocus();
            return true;
        }
    }
    if (e->type() == QEvent::FocusOut) {
        if (watched == ElevBox) ElevBox_LostFocus();
        for (int k = 0; k < 3; ++k) {
            if (watched == LatBox[static_cast<std::size_t>(k)]) CoordBox_LostFocus(true, k);
            if (watched == LngBox[static_cast<std::size_t>(k)]) CoordBox_LostFocus(false, k);
        }
    }
    if (e->type() == QEvent::FocusIn) {
        if (auto* b = dynamic_cast<QLineEdit*>(watched); b && b != PText && b != HText) b->selectAll();
    }
    return platform::Form::eventFilter(watched, e);
}

// ---- Registration ---------------------------------------------------------------------------------

void RegisterNoteRaw() {
    // Installs the window behind the hooks that the main window, the tools and the print code
    // call, so they need not know this class.
    platform::Forms::Register<NoteRaw>(kFormName);
    CommandWindows.NoteRaw = [] { platform::Forms::Show(kFormName, true); };
    CommandWindows.UnloadNoteRaw = [] {
        if (platform::Forms::IsLoaded(kFormName)) platform::Forms::Unload(kFormName);
    };
    ToolWindows.PrintNoteRaw = [] {
        // Prints without showing the window: loading fills the grids, and DataAltered is cleared
        // before the unload so that no save question can appear.
        auto& f = platform::Forms::Load<NoteRaw>(kFormName);
        f.mnuPrint_Click();
        NotePadState.DataAltered = 0;
        platform::Forms::Unload(kFormName);
    };
    PrintSources.PrepSave = [] {
        // Does nothing when the editor is not loaded; Snd then already holds the data to print.
        if (NoteRaw* f = Loaded()) f->PrepSave();
    };
    PrintSources.RawUnits = [] {
        // The receiver reads these by position: temperature unit, pressure precision, height unit,
        // wind unit.
        return std::vector<std::string>{RawEd.EditorTempUnits_s, RawEd.EditorPrecision_s, RawEd.EditorHeightUnits_s,
                                        RawEd.EditorWindUnits_s};
    };
}

}  // namespace velt
