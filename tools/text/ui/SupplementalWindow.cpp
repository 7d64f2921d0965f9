/*
 * Edits the coordinates, elevation and information text of the current sounding, and for a merged
 * sounding also offers ways to draw it. Loading the window copies the values from Snd into the
 * boxes and into kept members; accepting checks the boxes, writes Snd and compares with the kept
 * values to decide what must be recalculated or saved. Closing without accepting puts the kept
 * values back. The display options reread the composite from its work file, draw over it with
 * changed trace settings in the shared Cfg, and then restore those settings. Snd serves as the
 * current sounding throughout, so drawing the sources has to end with the composite loaded again.
 */
#include "tools/text/ui/SupplementalWindow.h"

#include <QButtonGroup>
#include <charconv>

#include "analysis/VeltCalc.h"
#include "core/DrawState.h"
#include "core/HelpAccess.h"
#include "core/InputChecks.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/Graph.h"
#include "diagram/PlotLayers.h"
#include "platform/Colors.h"
#include "sounding/Coordinates.h"
#include "xsection/SectionComposite.h"
#include "xsection/SectionState.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ToolCommands.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"
#include "sounding/DropsondeMarks.h"
#include "sounding/QuickFiles.h"
#include "tools/text/MergeStdDev.h"
#include "tools/text/ui/NotePadWindow.h"

namespace velt {

namespace {

// 15 twips to a pixel, as at 96 dots per inch.
constexpr int kTwips = 15;
constexpr int kShift = 900;         // the merge-only rows above the frames
constexpr int kMergeHeight = 7530;  // twips
// The height before Form_Load takes off kShift: 5190 - 900 = 4290 twips, or 286 pixels. The merge
// height is used as it stands, 502 pixels.
constexpr int kPlainHeight = 5190;
constexpr int kWidth = 6000;
// The composite that the composite command wrote for the editor's display options.
constexpr const char* kCompositeFile = "retrieve.dat";

// A latitude or longitude text: a decimal number and nothing else.
bool Number(const std::string& text, double& value) {
    const std::string t = vb::Trim(text);
    if (t.empty()) return false;
    const char* first = t.data();
    // from_chars accepts a minus but no leading plus, so the plus is stepped over.
    if (*first == '+') ++first;
    const auto r = std::from_chars(first, t.data() + t.size(), value);
    // The whole text must have been used: "45.5" passes, while "45.5N" stops at the N and is
    // refused. The decimal sign is a point whatever the system's language.
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

void DataError(const std::string& text) {
    platform::CurrentPrompts().MsgBox(text, platform::style::Exclamation, "Data error");
}

}  // namespace

// Creates each widget at its merge-mode place, without layouts; Form_Load hides and moves what a
// plain sounding does not need. Every widget has a parent, which deletes it, so the member
// pointers own nothing.
Supplemental::Supplemental() : platform::Form("Supplemental") {
    setWindowTitle(" Supplemental Sounding Data");
    auto* area = new QWidget(this);
    area->setMinimumSize(1, 1);
    setCentralWidget(area);
    auto label = [](QWidget* parent, const char* name, const std::string& text) {
        auto* l = new QLabel(platform::ToQString(text), parent);
        l->setObjectName(name);
        l->setWordWrap(true);
        return l;
    };
    auto box = [](QWidget* parent, const char* name) {
        auto* t = new QLineEdit(parent);
        t->setObjectName(name);
        return t;
    };
    auto option = [](QWidget* parent, const char* name, const char* caption) {
        auto* o = new QRadioButton(caption, parent);
        o->setObjectName(name);
        return o;
    };
    auto button = [](QWidget* parent, const char* name, const char* caption) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(name);
        return b;
    };
    auto frame = [](QWidget* parent, const char* name, const char* caption) {
        auto* g = new QGroupBox(caption, parent);
        g->setObjectName(name);
        return g;
    };
    Label1 = label(area, "Label1",
                   "Confirm the coordinates & elevation of merged sounding.  Values were averaged and should be "
                   "adjusted as needed.");
    FrameCoordinates = frame(area, "FrameCoordinates", "Coordinates");
    auto* lat = label(FrameCoordinates, "LabelLat", "LAT:");
    auto* lon = label(FrameCoordinates, "LabelLon", "LON:");
    Text12 = box(FrameCoordinates, "Text12");
    Text11 = box(FrameCoordinates, "Text11");
    Option12 = option(FrameCoordinates, "Option12", "N");
    Option11 = option(FrameCoordinates, "Option11", "S");
    Option14 = option(FrameCoordinates, "Option14", "W");
    Option13 = option(FrameCoordinates, "Option13", "E");
    // Two pairs in one frame: each pair is a choice of its own.
    auto* ns = new QButtonGroup(this);
    ns->addButton(Option12);
    ns->addButton(Option11);
    auto* we = new QButtonGroup(this);
    we->addButton(Option14);
    we->addButton(Option13);
    FrameElevation = frame(area, "FrameElevation", "Elevation");
    auto* elev = label(FrameElevation, "LabelElev", "ELEV:");
    Text1 = box(FrameElevation, "Text1");
    auto* metres = label(FrameElevation, "LabelMeters", "meters");
    Label5 = label(FrameElevation, "Label5", "Elevation is estimated.");
    FrameInfo = frame(area, "FrameInfo", "Sounding Information ");
    Text2 = box(FrameInfo, "Text2");
    Command1 = button(area, "Command1", "Accept values");
    Command2 = button(area, "Command2", "Help");
    Label2 = label(area, "Label2", "This form can be recalled using the Edit menu's Edit Supplemental Data option.");
    Label3 = label(area, "Label3", "This is a Dropsonde profile, be sure surface elevation is accurate.");
    // The option buttons, the check box and the deviation command are children of this frame and
    // disappear with it when it is hidden.
    FrameDisplay = frame(area, "FrameDisplay", "Display options");
    Command3 = button(FrameDisplay, "Command3", "Mean and Standard Deviation data");
    SSOption1 = option(FrameDisplay, "SSOption1", "Single Composite Merged Sounding  (default)");
    SSOption2 = option(FrameDisplay, "SSOption2", "Spaghetti Plot of Merged & Source Soundings");
    SSOption3 = option(FrameDisplay, "SSOption3", "Composite Sounding with Standard Deviation Bars");
    SSCheck1 = new QCheckBox("Print list of merged soundings on plotted diagram", FrameDisplay);
    SSCheck1->setObjectName("SSCheck1");

    // The designed places (twips), merge mode.
    Place(Label1, 120, 120, 5700, 660);
    Place(FrameCoordinates, 120, 900, 3000, 1300);
    Place(lat, 120, 300, 500, 300);
    Place(Text12, 650, 260, 1000, 330);
    // Each hemisphere option as wide as its mark and letter need, up to the next one.
    Place(Option12, 1750, 260, 550, 330);
    Place(Option11, 2300, 260, 550, 330);
    Place(lon, 120, 800, 500, 300);
    Place(Text11, 650, 760, 1000, 330);
    Place(Option14, 1750, 760, 550, 330);
    Place(Option13, 2300, 760, 550, 330);
    Place(FrameElevation, 3240, 900, 2600, 1300);
    Place(elev, 120, 300, 600, 300);
    Place(Text1, 750, 260, 1000, 330);
    Place(metres, 1800, 300, 700, 300);
    Place(Label5, 120, 800, 2400, 300);
    Place(FrameInfo, 120, 2300, 5720, 700);
    Place(Text2, 120, 280, 5480, 330);
    Place(Command1, 120, 3150, 1800, 400);
    Place(Command2, 2040, 3150, 1000, 400);
    Place(Label2, 120, 3700, 5700, 450);
    Place(Label3, 120, 4600, 5700, 450);
    Place(FrameDisplay, 120, 4300, 5720, 2700);
    Place(Command3, 120, 280, 3400, 400);
    Place(SSOption1, 120, 800, 5400, 330);
    Place(SSOption2, 120, 1200, 5400, 330);
    Place(SSOption3, 120, 1600, 5400, 330);
    Place(SSCheck1, 120, 2100, 5400, 330);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [] { ShowHelp(10); });
    // The clicked signal comes from a press and not from setChecked, so the diagram is redrawn
    // only when the user picks an option.
    connect(SSOption1, &QRadioButton::clicked, this, [this] { SSOption1_Click(); });
    connect(SSOption2, &QRadioButton::clicked, this, [this] { SSOption2_Click(); });
    connect(SSOption3, &QRadioButton::clicked, this, [this] { SSOption3_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Ticking the box only notes the wish; Command1_Click passes it on when the values are
    // accepted.
    connect(SSCheck1, &QCheckBox::toggled, this, [this](bool on) { printList_ = on; });
    resize(kWidth / kTwips, kMergeHeight / kTwips);
}

// Places are relative to the parent, so widgets inside a frame count from the frame's corner.
// Fractions of a pixel are dropped: 650 twips gives 43.
void Supplemental::Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(left / kTwips, top / kTwips, width / kTwips, height / kTwips);
}

// Fills the window from Snd and remembers the same values, which serve both for finding changes on
// acceptance and for undoing on closing. For a plain sounding the rows move up from where the
// constructor placed them; that shift is relative, so it is right only once for each constructed
// window.
void Supplemental::Form_Load() {
    WHATFORM("Supplemental");
    CurrentSounding& s = Snd;
    // The composite command marks its showing; every other opener edits a loaded sounding.
    merge_ = Modes.MergeMode == -1;
    heightTwips_ = merge_ ? kMergeHeight : kPlainHeight;
    Label5->setVisible(s.ElevUnknown == 1);
    printList_ = false;
    accepted_ = false;
    // Cleared at the start, so that closing without accepting does not ask the main window for a
    // new analysis.
    FileCmd.ReplotNeeded = 0;
    Command3->setVisible(merge_);
    FrameDisplay->setVisible(merge_);
    // Either sign of a dropsonde is enough to swap the general note for the reminder about surface
    // elevation.
    const bool dropsonde = s.DropsondeFlag == 1 || Dropsonde.EOLDropsonde != 0;
    Label2->setVisible(!dropsonde);
    Label3->setVisible(dropsonde);
    if (!merge_) {
        Label1->setVisible(false);
        for (QWidget* w : std::initializer_list<QWidget*>{FrameCoordinates, FrameElevation, FrameInfo, Command1, Command2})
            w->move(w->x(), w->y() - kShift / kTwips);
        // The window shrinks by the same 900 twips, 60 pixels, that the rows moved up.
        heightTwips_ -= kShift;
        // The dropsonde note takes the other note's place.
        Label3->move(Label2->x(), Label3->y() - kShift / kTwips);
    }
    resize(width(), heightTwips_ / kTwips);
    // Coordinates are shown without a sign, and the option buttons carry the hemisphere. Anything
    // but "N" selects S, and anything but "W" selects E.
    Text12->setText(platform::ToQString(vb::Format(s.LatDM, "#0.00")));
    Text11->setText(platform::ToQString(vb::Format(s.LonDM, "##0.00")));
    (s.LatHem == "N" ? Option12 : Option11)->setChecked(true);
    (s.LonHem == "W" ? Option14 : Option13)->setChecked(true);
    Text1->setText(platform::ToQString(vb::Format(s.ElevM, "####0")));
    Text2->setText(platform::ToQString(s.VELTINFO));
    // These copies must be taken before the user can press a button, as Command1_Click and
    // Form_Unload both rely on them.
    keptLat_ = s.LatDM;
    keptLon_ = s.LonDM;
    keptElev_ = s.ElevM;
    keptLatHem_ = s.LatHem;
    keptLonHem_ = s.LonHem;
    keptInfo_ = s.VELTINFO;
    move(1000 / kTwips, 1000 / kTwips);
    if (y() < 0) move(x(), 10 / kTwips + 1);
}

// A refused value shows a message and leaves the window open for correction. The elevation goes
// into Snd before the coordinates are checked; if those are refused and the window is then closed,
// Form_Unload puts the old elevation back, because accepted_ is still false.
void Supplemental::Command1_Click() {
    CurrentSounding& s = Snd;
    const std::string elevText = vb::Trim(platform::FromQString(Text1->text()));
    // An empty text passes the whole-number check but is no elevation.
    if (elevText.empty() || IntegerCheck(elevText).test != 0) {
        DataError("Elevation value contains errors.");
        return;
    }
    s.ElevM = static_cast<float>(vb::Val(vb::Format(vb::Val(elevText), "###0")));
    double lat = 0, lon = 0;
    const bool latNumber = Number(platform::FromQString(Text12->text()), lat);
    const bool lonNumber = Number(platform::FromQString(Text11->text()), lon);
    std::string bad;
    // Both limits are allowed. The sign belongs to the hemisphere buttons, so 35 degrees south is
    // entered as 35 with S, and -35 is refused.
    if (!latNumber || lat < 0 || lat > 90) bad = "Latitude";
    if (!lonNumber || lon < 0 || lon > 180) bad = "Longitude";
    if (!bad.empty()) {
        DataError(bad + " value is out or range.");
        return;
    }
    s.LatDM = lat;
    s.LonDM = lon;
    s.LatHem = Option12->isChecked() ? "N" : "S";
    s.LonHem = Option14->isChecked() ? "W" : "E";
    s.VELTINFO = platform::FromQString(Text2->text());
    // Has to be set before Unload, or Form_Unload would undo the values just written.
    accepted_ = true;
    SupplementalOutcome& out = SupplementalOut;
    // Starts from no recalculation; only a new elevation or a new information text turns it to -1.
    // A change of latitude alone, say 35.20 to 35.30, marks the sounding as altered for saving but
    // asks for no new analysis.
    out.RecalcFlag = 0;
    if (s.ElevM != keptElev_) {
        out.RecalcFlag = -1;
        // An elevation the user has changed no longer counts as estimated, so the note beside the
        // box stays hidden at the next opening.
        s.ElevUnknown = 0;
    }
    // The information text is part of the diagram's title, so the title is renewed here and a
    // replot asked for.
    if (s.VELTINFO != keptInfo_) {
        Draw.ScreenTitle_s = s.VELTNAME + " / " + s.VELTINFO;
        SoundingTitle();
        out.RecalcFlag = -1;
    }
    // A new hemisphere moves the station as much as a new number: a save must write it.
    const bool moved = s.LatDM != keptLat_ || s.LonDM != keptLon_ || s.LatHem != keptLatHem_ || s.LonHem != keptLonHem_;
    if (out.RecalcFlag == -1 || moved) MainWin.SoundingAltered = -1;
    // The main window's command reruns the analysis on this word.
    if (out.RecalcFlag == -1) FileCmd.ReplotNeeded = -1;
    // The request for the printed list travels in the shared message word, and only when the
    // values were accepted and CompositeShown is 0.
    if (FileCmd.CompositeShown == 0 && printList_) Words.MSG = "printlist";
    Unload(platform::unloadmode::FormCode);
}

// Runs for every way of closing. Without acceptance the six edited values return to what they were
// at loading; other fields of Snd are not touched.
void Supplemental::Form_Unload(int& /*Cancel*/) {
    if (accepted_) return;
    CurrentSounding& s = Snd;
    s.LatDM = keptLat_;
    s.LonDM = keptLon_;
    s.ElevM = keptElev_;
    s.LatHem = keptLatHem_;
    s.LonHem = keptLonHem_;
    s.VELTINFO = keptInfo_;
}

void Supplemental::SSOption1_Click() { RedrawComposite(); }

// Returns false after telling the user itself, so callers only have to clean up. On true, Snd
// holds the composite, analysed and drawn afresh.
bool Supplemental::RedrawComposite() {
    // The composite again, from the work file the composite command left.
    const std::string path = Paths.DriveUser + kCompositeFile;
    if (!vb::FileExists(vb::ResolvePath(path))) {
        platform::CurrentPrompts().MsgBox("The composite sounding file " + path + " could not be read.",
                                          platform::style::Exclamation, "Data error");
        return false;
    }
    LoadRAWquick(kCompositeFile);
    // The quick reader reports a bad file through this word, so it must be looked at before the
    // levels are analysed.
    if (Snd.LoadResult == "ERROR") {
        platform::CurrentPrompts().MsgBox("The composite sounding file " + path + " could not be read.",
                                          platform::style::Exclamation, "Data error");
        return false;
    }
    // The levels just read have no analysis yet, and the diagram draws from it.
    VeltCalc(0);
    Graph("");
    return true;
}

long SpaghettiColor(long base, double factor) {
    const platform::RgbParts p = RGBreverse(static_cast<int32_t>(base));
    // Whole parts as the colour arithmetic stores them: rounded, halves to even.
    const auto part = [factor](int v) { return std::min(255, static_cast<int>(vb::CInt((v == 0 ? 60 : v) * factor))); };
    return platform::RGB(part(p.r), part(p.g), part(p.b));
}

namespace {

// The trace settings and colours the overlays change: put back exactly, so that diagram
// settings applied in this session and not saved stay as the user left them.
struct TraceSettings {
    // Take fills these fields by position, so the order here and in its list must stay the same;
    // swapping two fields of one type would still compile.
    int16_t TTdThickLines, TdLines, TTdDots, TTdCircles, MissingTdMark;
    int32_t TempTraceColor, DewTraceColor;
    static TraceSettings Take() {
        const DiagramConfig& c = Cfg;
        return {c.TTdThickLines, c.TdLines, c.TTdDots, c.TTdCircles, c.MissingTdMark, c.TempTraceColor, c.DewTraceColor};
    }
    // Nothing calls this by itself at the end of a scope: each way out of a drawing command has to
    // call it.
    void PutBack() const {
        DiagramConfig& c = Cfg;
        c.TTdThickLines = TTdThickLines, c.TdLines = TdLines, c.TTdDots = TTdDots, c.TTdCircles = TTdCircles;
        c.MissingTdMark = MissingTdMark, c.TempTraceColor = TempTraceColor, c.DewTraceColor = DewTraceColor;
    }
};

}  // namespace

// Draws the composite's diagram, lays each source sounding over it in softened colours, and draws
// the composite once more on top. The trace settings are global to the diagram, so they are
// changed only for the length of this command.
void Supplemental::SSOption2_Click() {
    // Every source is read once before anything is drawn: a missing one is named and leaves the
    // diagram and the current sounding (the composite) as they are.
    std::vector<MergeSource> sources;
    if (!ReadMergeSources(sources)) return;
    const TraceSettings kept = TraceSettings::Take();
    DiagramConfig& c = Cfg;
    // These line settings hold for the first composite and for all sources; the last pass raises
    // only the thickness.
    c.TTdThickLines = 1;
    c.TdLines = 2;  // solid
    c.TTdDots = 0;
    c.TTdCircles = 0;
    c.MissingTdMark = 0;
    try {
        if (!RedrawComposite()) {
            // RedrawComposite has already given the message, so only the settings are left to
            // restore.
            kept.PutBack();
            return;
        }
        // The softened colours are set after the first composite drawing, so that one still uses
        // the user's trace colours.
        const double factor = Pgm.ScreenColor == 15 ? 1.7 : 0.6;
        c.TempTraceColor = static_cast<int32_t>(SpaghettiColor(255, factor));
        c.DewTraceColor = static_cast<int32_t>(SpaghettiColor(32768, factor));
        // Sources are numbered from 1. Each one is read and plotted before the next is read, and
        // no new Graph call comes between, so the traces add up on one diagram.
        for (long n = 1; n <= Section.iSetX; ++n) {
            ReadMergeFile(n);
            PlotSounding(0, 0, "NO", 1, 0);
        }
        // Reading the sources may have replaced the current sounding. The composite must be loaded
        // again, both to be drawn last, over the sources, and to be the sounding the user goes on
        // with.
        LoadRAWquick(kCompositeFile);
        ParseLatLon();
        c.TempTraceColor = 255;
        c.TTdThickLines = 3;
        c.DewTraceColor = 32768;
        PlotSounding(0, 0, "", 1, 0);
    } catch (const vb::RuntimeError& e) {
        kept.PutBack();
        // A source may have taken the current sounding's place: the composite comes back.
        LoadRAWquick(kCompositeFile);
        ParseLatLon();
        platform::CurrentPrompts().MsgBox(std::string("The merged soundings could not be drawn: ") + e.what(),
                                          platform::style::Exclamation, "Data error");
        return;
    }
    kept.PutBack();
}

// Draws the composite and then adds the deviation bars. The list of sources is not used further
// here; reading it first stops the command, with the diagram unchanged, when a source cannot be
// read.
void Supplemental::SSOption3_Click() {
    std::vector<MergeSource> sources;
    if (!ReadMergeSources(sources)) return;
    const TraceSettings kept = TraceSettings::Take();
    DiagramConfig& c = Cfg;
    c.TempTraceColor = 255;
    c.DewTraceColor = 32768;
    try {
        if (RedrawComposite()) {
            // MergeStandardDeviations takes its task from this word, so it must be set right
            // before the call, after the redraw.
            Words.MSG = "bars only";
            MergeStandardDeviations();
        }
    } catch (const vb::RuntimeError& e) {
        platform::CurrentPrompts().MsgBox(std::string("The deviation bars could not be drawn: ") + e.what(),
                                          platform::style::Exclamation, "Data error");
    }
    // Reached after success, after a failed redraw and after a caught error alike, so one call is
    // enough.
    kept.PutBack();
}

// Reports the figures without redrawing the diagram or touching the trace settings.
void Supplemental::Command3_Click() {
    // Any word but "bars only" asks for the report.
    Words.MSG.clear();
    try {
        MergeStandardDeviations();
    } catch (const vb::RuntimeError& e) {
        platform::CurrentPrompts().MsgBox(std::string("The standard deviations could not be reported: ") + e.what(),
                                          platform::style::Exclamation, "Data error");
    }
}

// Puts the window behind the ToolWindows.Supplemental hook, which returns when the user has closed
// it; the outcome is then in Snd, SupplementalOut and the replot word.
void RegisterSupplementalWindow() {
    platform::Forms::Register<Supplemental>("Supplemental");
    ToolWindows.Supplemental = [] {
        // Nobody can answer: as if closed without a change.
        if (NobodyToAsk()) return;
        platform::Forms::Show("Supplemental", true);
        // Unloaded after each showing, because Form_Load moves the rows relative to their
        // constructed places and must not find them already moved.
        platform::Forms::Unload("Supplemental");
    };
}

}  // namespace velt
