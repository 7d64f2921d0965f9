// The Displays commands on the real main window (offscreen) with the real GTS bulletins of the
// shared test data: the Sounding Scanner and the Sounding Sequencer reuse what they prepared
// for an unchanged file and prepare again for a touched one, Esc ends a scan, the scanner's
// heights and the user's height setting, the display words and panels of the diagram modes,
// the Time-Height Quick Plot's check of a time series, and the Layer Analyzer's buttons.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTest>
#include <ctime>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/LookupTables.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/analyze/ui/ToolSkewT.h"
#include "diagram/AnalysisReplay.h"
#include "core/Vb.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SevereTable.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoState.h"
#include "diagram/HodoTable.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/SequencePlot.h"
#include "diagram/Transforms.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/DisplayModes.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/LayerAnalyzer.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/Scanner.h"
#include "mainwindow/Sequencer.h"
#include "mainwindow/WindowSwitch.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "diagram/weather/WeatherPanels.h"
#include "diagram/weather/WinterPanels.h"
#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "platform/RecordingSurface.h"
#include "platform/Menus.h"
#include "platform/PainterSurface.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/SystemInfo.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "tools/options/ui/ConfigWindow.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Chooses the first listed sounding, or the one whose line holds `wanted`. With a file of
// several soundings already loaded, File > Open first offers that file's soundings again:
// `cancelFirst` declines them, so that the open dialog follows.
struct Chooser : SoundingSelector {
    std::string wanted;
    long chosen = 0;
    bool cancelFirst = false;
    SelectorAnswer ChooseSounding(const std::string&) override {
        if (std::exchange(cancelFirst, false)) return {0, false};
        for (long i = 1; i <= Index.NumVelts && chosen == 0; ++i)
            if (Index.SoundingList(i).find(wanted) != std::string::npos) chosen = i;
        return {chosen, false};
    }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

std::time_t Modified(const std::string& path) { return platform::FileModifiedTime(path).value_or(0); }

class DisplayModesWindowTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/";
        Paths.DriveD = dir.path() + "/";
        RegisterSoundingWindow();
    }
    void TearDown() override {
        CloseSoundingWindow();
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Load = {};
        Display = {};
        // The layout of the last build, the Layer Analyzer's switch with it.
        Layout = {};
        MainWin = {};
        Proc = {};
        Screen = {};
        Refs = {};
        Cfg = {};
        Svr = {};
        Scanning = {};
        Sequencing = {};
        SequenceState = {};
        Switching = {};
        LayerAnalyzer = {};
        DisplayOpts = {};
        // A wind view left on by one test would turn the next one's diagram controls off.
        HodoView = {};
        Hot = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    SoundingWindow& Open() {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        return w;
    }
    // The file opened through File > Open, its first sounding (or the one named) chosen.
    void OpenFile(SoundingWindow& w, const std::string& path, const std::string& wanted = "") {
        Chooser chooser;
        chooser.wanted = wanted;
        chooser.cancelFirst = Index.NumVelts > 1;
        ScopedSelector scope(chooser);
        prompts.answerFiles({path});
        w.RunCommand("mnuOpen");
        ASSERT_GT(chooser.chosen, 0);
        ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    }
    // The real bulletins, opened in place; false when they are missing (the test then stops).
    bool OpenBulletins(SoundingWindow& w) {
        gts = test::RealSample("temp/gts_TEMP_PILOT_part1.txt");
        if (gts.empty()) return false;
        OpenFile(w, gts);
        EXPECT_GT(Index.NumVelts, 10);
        return !HasFatalFailure();
    }
    // A scratch copy of the bulletins for the tests that give the file a new date.
    std::string BulletinCopy() {
        const std::string copy = dir.path() + "/bulletins.txt";
        fs::copy_file(gts, copy, fs::copy_options::overwrite_existing);
        return copy;
    }
    bool Checked(const char* item) const { return MainView.Menus.Checked(item); }
    // The user presses Esc while the pass lets events run for the turn-th time.
    void EscOnTurn(SoundingWindow& w, int turn) {
        turns = 0;
        SequencerWindow.DoEvents = [this, &w, turn] {
            if (++turns == turn) {
                int esc = 27;
                w.Form_KeyPress(esc);
            }
        };
    }

    test::TempDir dir;
    std::string gts;
    int turns = 0;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(DisplayModesWindowTest, TheScannerScansAnUnchangedFileOnceAndDrawsItsHeightsAsMsl) {
    SoundingWindow& w = Open();
    VELT_REQUIRE_SAMPLE(sample, "temp/gts_TEMP_PILOT_part1.txt");
    VELT_SKIP_WITHOUT_SAMPLE(OpenBulletins(w), "temp/gts_TEMP_PILOT_part1.txt");
    // The user's diagram shows heights above ground.
    Cfg.HeightMode_s = "AGL";
    SaveConfig("");
    std::set<std::string> during;
    SequencerWindow.DoEvents = [&] { during.insert(Cfg.HeightMode_s); };

    w.RunCommand("mnuScanner");
    EXPECT_EQ(Modes.ScanMode, -1);
    EXPECT_TRUE(Checked("mnuScanner"));
    EXPECT_EQ(during, std::set<std::string>{"MSL"});
    EXPECT_EQ(Cfg.HeightMode_s, "MSL");
    const std::string control = ScanControlFileName();
    ASSERT_TRUE(fs::exists(control));
    EXPECT_TRUE(fs::exists(ScanFileName(Index.NumVelts)));
    EXPECT_FALSE(fs::exists(ScanFileName(Index.NumVelts + 1)));
    EXPECT_EQ(Index.SoundingNum, 1);  // a fresh scan shows the first sounding
    // The current sounding is drawn over the faded soundings on the screen only: the window's
    // kept picture holds the underlay alone, whichever sounding is shown.
    const platform::ImageSurface& s = w.diagram()->surface();
    const QImage underlay = s.image().copy();
    EXPECT_FALSE(s.shown() == underlay);
    const QImage firstShown = s.shown().copy();
    // Right on the last sounding shows the first.
    Index.SoundingNum = Index.NumVelts - 1;
    int right = 39;
    w.Form_KeyDown(right, 0);
    EXPECT_EQ(Index.SoundingNum, Index.NumVelts);
    EXPECT_FALSE(s.shown() == firstShown);
    right = 39;
    w.Form_KeyDown(right, 0);
    EXPECT_EQ(Index.SoundingNum, 1);
    EXPECT_TRUE(s.image() == underlay);
    EXPECT_TRUE(s.shown() == firstShown) << "the first sounding over the underlay as before";
    EXPECT_GT(Scanning.PlottedCount, 10);

    // Back to the plain display: the user's setting again.
    w.RunCommand("mnuSounding");
    EXPECT_EQ(Modes.ScanMode, 0);
    EXPECT_EQ(Cfg.HeightMode_s, "AGL");

    // Chosen again on the unchanged file: the scan files are reused.
    const std::time_t old = std::time(nullptr) - 10000;
    ASSERT_TRUE(platform::SetFileModifiedTime(control, old));
    during.clear();
    Index.SoundingNum = 3;
    w.RunCommand("mnuScanner");
    EXPECT_EQ(Modified(control), old);
    EXPECT_TRUE(during.count("MSL"));
    EXPECT_EQ(Index.SoundingNum, 3);  // the sounding that was current
    // The scroll box's thumb dragged past its left end: the release shows the first sounding.
    const MainWindowState& m = MainWin;
    ASSERT_GT(m.ScrollRight, m.ScrollLeft);
    Hot.Flags.HotScrollBox = -1;
    EXPECT_TRUE(SequencerPress(1, (m.ScrollLeft + m.ScrollRight) / 2.0, m.ScrollTop + 10));
    EXPECT_GT(Index.SoundingNum, 3);
    EXPECT_TRUE(SequencerDragMove(m.ScrollLeft - 500, m.ScrollTop + 10));
    EXPECT_TRUE(SequencerRelease());
    EXPECT_EQ(m.ScrollDragging, 0);
    EXPECT_EQ(Index.SoundingNum, 1);
    Hot.Flags.HotScrollBox = 0;
    w.RunCommand("mnuSounding");

    // A file with a new date is scanned again.
    const std::string copy = BulletinCopy();
    OpenFile(w, copy);
    w.RunCommand("mnuScanner");
    ASSERT_TRUE(platform::SetFileModifiedTime(control, old));
    w.RunCommand("mnuSounding");
    w.RunCommand("mnuScanner");
    EXPECT_EQ(Modified(control), old) << "the copy is unchanged";
    w.RunCommand("mnuSounding");
    ASSERT_TRUE(platform::SetFileModifiedTime(copy, old));
    w.RunCommand("mnuScanner");
    EXPECT_NE(Modified(control), old);
}

// The Vienna IGRA excerpt of three soundings: their tops are 7.60, 8.80 and 8.30 mb, their
// surfaces 992, 994 and 991 mb.
TEST_F(DisplayModesWindowTest, TheScannerOnTheViennaArchiveFile) {
    SoundingWindow& w = Open();
    VELT_REQUIRE_SAMPLE(sample, "igra2/AUM00011035_first3.txt");
    const std::string copy = dir.path() + "/AUM00011035.txt";
    fs::copy_file(sample, copy);
    // The plain display keeps its skew-T however high the sounding reaches.
    Cfg.AutoHighAltEmagram = 0;
    SaveConfig("");
    OpenFile(w, copy);
    ASSERT_EQ(Index.NumVelts, 3);
    ASSERT_EQ(Cfg.DiagramType, 1);
    ASSERT_EQ(Cfg.AutoMBSelect, -1);
    w.RunCommand("mnuScanner");
    ASSERT_EQ(Modes.ScanMode, -1) << Words.StoredError;
    std::vector<std::string> files = {ScanFileName(1), ScanFileName(2), ScanFileName(3), ScanControlFileName()};
    for (const std::string& f : files) EXPECT_TRUE(fs::exists(f)) << f;
    EXPECT_FALSE(fs::exists(ScanFileName(4)));
    // Record 1 of the control file ends with the smallest top as a whole number and the
    // largest surface pressure.
    std::ifstream in(ScanControlFileName(), std::ios::binary);
    std::string first;
    std::getline(in, first);
    if (!first.empty() && first.back() == '\r') first.pop_back();
    ASSERT_GE(first.size(), 6u);
    EXPECT_EQ(first.substr(first.size() - 6), ",8,994") << first;
    // A top below 10 mb gives a diagram top of 5 mb, and the skew-T is shown as an emagram.
    EXPECT_FLOAT_EQ(Cfg.MBLimit, 5);
    EXPECT_EQ(Cfg.DiagramType, 0);
    w.RunCommand("mnuSounding");
    EXPECT_EQ(Cfg.DiagramType, 0) << "the emagram stays after the scanner";

    // Unchanged: none of the four files is written again.
    const std::time_t old = std::time(nullptr) - 10000;
    for (const std::string& f : files) ASSERT_TRUE(platform::SetFileModifiedTime(f, old));
    w.RunCommand("mnuScanner");
    for (const std::string& f : files) EXPECT_EQ(Modified(f), old) << f;
    w.RunCommand("mnuSounding");
    // Touched: prepared again.
    ASSERT_TRUE(platform::SetFileModifiedTime(copy, old - 100));
    w.RunCommand("mnuScanner");
    EXPECT_NE(Modified(ScanControlFileName()), old);
    w.RunCommand("mnuSounding");
    // Touched again and Esc during the preparation: no control file, the plain display.
    fs::remove(ScanControlFileName());
    ASSERT_TRUE(platform::SetFileModifiedTime(copy, old - 200));
    EscOnTurn(w, 2);
    w.RunCommand("mnuScanner");
    SequencerWindow.DoEvents = nullptr;
    EXPECT_FALSE(fs::exists(ScanControlFileName()));
    EXPECT_EQ(Modes.ScanMode, 0);
    EXPECT_TRUE(Checked("mnuSounding"));

    // A scan file gone after a complete pass: the error kept without a box, the pass no longer
    // taken for prepared, the plain display.
    w.RunCommand("mnuScanner");
    ASSERT_EQ(Modes.ScanMode, -1);
    w.RunCommand("mnuSounding");
    fs::remove(ScanFileName(2));
    Words.StoredError.clear();
    const std::size_t asked = prompts.asked().size();
    w.RunCommand("mnuScanner");
    EXPECT_EQ(prompts.asked().size(), asked);
    EXPECT_FALSE(Words.StoredError.empty());
    EXPECT_EQ(Scanning.ScannedFileKey, "");
    EXPECT_EQ(Modes.ScanMode, 0);
    EXPECT_TRUE(Checked("mnuSounding"));
    // The next start prepares the file again.
    w.RunCommand("mnuScanner");
    EXPECT_EQ(Modes.ScanMode, -1);
    EXPECT_TRUE(fs::exists(ScanFileName(2)));
}

// The user maximises the scanning window, restores it and makes it larger: each time the
// window shows what a scanner started at that size shows, the parameter box, its labels and
// markers under the current sounding included.
TEST_F(DisplayModesWindowTest, AResizedScannerShowsWhatAScannerStartedAtThatSizeShows) {
    SoundingWindow& w = Open();
    VELT_REQUIRE_SAMPLE(sample, "igra2/AUM00011035_first3.txt");
    const std::string copy = dir.path() + "/AUM00011035.txt";
    fs::copy_file(sample, copy);
    OpenFile(w, copy);
    ASSERT_EQ(Index.NumVelts, 3);
    MainWin.FreshStart = 0;
    const auto settle = [] {
        for (int round = 0; round < 3; ++round) QApplication::processEvents();
    };
    w.resize(900, 650);
    settle();
    w.RunCommand("mnuScanner");
    ASSERT_EQ(Modes.ScanMode, -1) << Words.StoredError;
    // The second sounding is current.
    int right = 39;
    w.Form_KeyDown(right, 0);
    ASSERT_EQ(Index.SoundingNum, 2);
    const platform::ImageSurface& s = w.diagram()->surface();
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    const Case cases[] = {{"maximised", [&] { w.showMaximized(); }},
                          {"restored", [&] { w.showNormal(); }},
                          {"larger", [&] { w.resize(1100, 760); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        settle();
        ASSERT_EQ(Modes.ScanMode, -1);
        EXPECT_EQ(Index.SoundingNum, 2);
        const QImage kept = s.image().copy(), shown = s.shown().copy();
        // The scanner left and started again at this size, on the same sounding.
        w.RunCommand("mnuSounding");
        Index.SoundingNum = 2;
        w.RunCommand("mnuScanner");
        ASSERT_EQ(Index.SoundingNum, 2);
        EXPECT_TRUE(kept == s.image()) << "the underlay";
        EXPECT_TRUE(shown == s.shown()) << "the current sounding over it";
    }
}

// The texts the main window's picture drew since it was last cleared.
class PictureTexts : public platform::TextWatch {
public:
    explicit PictureTexts(const platform::PainterSurface& s) : surface_(s) { platform::PainterSurface::Watch = this; }
    ~PictureTexts() override { platform::PainterSurface::Watch = nullptr; }
    void Drawn(const platform::PainterSurface& on, const platform::DrawnText& t) override {
        if (&on == &surface_) texts.push_back(t);
    }
    void Cleared(const platform::PainterSurface& on) override {
        if (&on == &surface_) texts.clear();
    }
    void Gone(const platform::PainterSurface&) override {}
    // The ink of a text, in pixels of the picture.
    static QRectF Ink(const platform::DrawnText& t) {
        return t.transform.mapRect(QFontMetricsF(t.font).tightBoundingRect(t.text).translated(t.baseline));
    }
    std::vector<platform::DrawnText> texts;

private:
    const platform::PainterSurface& surface_;
};

// The scanner on the shared Vienna file with the severe table a first start writes, which marks
// 33 rows, at the window's
// opening size and maximised: every row's label stands inside the window and inside the
// parameter box, one row under the other.
TEST_F(DisplayModesWindowTest, TheScannersRowsStandInsideTheWindowAndTheirBox) {
    // The severe table as a first start writes it.
    Svr = {};
    GetTable();
    SoundingWindow& w = Open();
    VELT_REQUIRE_SAMPLE(sample, "igra2/AUM00011035_first3.txt");
    const std::string copy = dir.path() + "/AUM00011035.txt";
    fs::copy_file(sample, copy);
    OpenFile(w, copy);
    MainWin.FreshStart = 0;
    const auto settle = [] {
        for (int round = 0; round < 3; ++round) QApplication::processEvents();
    };
    const platform::ImageSurface& s = w.diagram()->surface();
    PictureTexts drawn(s);
    w.RunCommand("mnuScanner");
    ASSERT_EQ(Modes.ScanMode, -1) << Words.StoredError;
    std::set<std::string> labels;
    for (long r = 1; r <= Svr.SvrWxNum; ++r)
        if (Svr.SvrWxScan(r) == 1) labels.insert(vb::Trim(Svr.SvrWxLabel(r)));
    ASSERT_GT(labels.size(), 30u) << "the shared table marks more rows than the box holds at its first step";
    enum class Size { Opening, Maximised, Restored };
    for (const Size size : {Size::Opening, Size::Maximised, Size::Restored}) {
        SCOPED_TRACE(size == Size::Maximised ? "maximised" : size == Size::Restored ? "restored" : "at its opening size");
        if (size == Size::Maximised) {
            w.showMaximized();
            settle();
        }
        if (size == Size::Restored) {
            w.showNormal();
            settle();
        }
        // The user steps to the next sounding: its titles and its number are drawn again.
        int right = 39;
        w.Form_KeyDown(right, 0);
        settle();
        const double ws = Screen.ws;
        const QRectF numberBox(QPointF(s.ToPixelXF(Sequencer.NumBoxLeft / ws), s.ToPixelYF(Sequencer.NumBoxTop)),
                               QPointF(s.ToPixelXF(Sequencer.NumBoxRight / ws),
                                       s.ToPixelYF(Sequencer.NumBoxTop + Sequencer.NumBoxHeight)));
        std::vector<QRectF> titles, beside;
        bool number = false;
        QRectF numberInk;
        for (const platform::DrawnText& t : drawn.texts) {
            const QString text = t.text.trimmed();
            const QRectF ink = PictureTexts::Ink(t);
            if (text == QString::fromStdString(vb::Trim(Snd.VELTINFO))) titles.push_back(ink);
            if (text.startsWith("= ") || text == "KM") beside.push_back(ink);
            if (text == QString("%1 of %2").arg(Index.SoundingNum).arg(Index.NumVelts)) {
                number = true;
                numberInk = ink;
            }
        }
        EXPECT_TRUE(number) << "the sounding's number not drawn";
        EXPECT_TRUE(numberBox.contains(numberInk)) << "the sounding's number out of its box";
        EXPECT_FALSE(titles.empty()) << "no title drawn";
        EXPECT_FALSE(beside.empty()) << "no wind-scale note or height word drawn";
        for (const QRectF& title : titles)
            for (const QRectF& other : beside) {
                EXPECT_FALSE(title.intersects(other)) << "a title over the wind-scale note or the height word";
            }
        const double boxTop = s.ToPixelY(kScanBoxTop), boxBottom = s.ToPixelY(kScanBoxBottom);
        std::vector<QRectF> rows;
        std::set<std::string> seen;
        for (const platform::DrawnText& t : drawn.texts) {
            const std::string text = t.text.trimmed().toStdString();
            if (!labels.count(text) || !seen.insert(text).second) continue;
            const QRectF ink = PictureTexts::Ink(t);
            rows.push_back(ink);
            EXPECT_GE(ink.left(), 0) << text << " runs off the window's left edge";
            EXPECT_GE(ink.top(), boxTop) << text << " above the box";
            EXPECT_LE(ink.bottom(), boxBottom) << text << " below the box";
        }
        EXPECT_EQ(seen.size(), labels.size()) << "not every row's label drawn";
        std::sort(rows.begin(), rows.end(), [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
        for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i].top(), rows[i - 1].bottom()) << "rows over each other";
    }
}

TEST_F(DisplayModesWindowTest, EscDuringTheScanReturnsToThePlainDisplayAndTheNextStartScansAgain) {
    SoundingWindow& w = Open();
    VELT_REQUIRE_SAMPLE(sample, "temp/gts_TEMP_PILOT_part1.txt");
    VELT_SKIP_WITHOUT_SAMPLE(OpenBulletins(w), "temp/gts_TEMP_PILOT_part1.txt");
    // The user presses Esc while the second sounding is prepared.
    EscOnTurn(w, 2);
    w.RunCommand("mnuScanner");
    EXPECT_EQ(Modes.ScanMode, 0);
    EXPECT_TRUE(Checked("mnuSounding"));
    EXPECT_FALSE(Checked("mnuScanner"));
    EXPECT_EQ(Display.DisplayMode_s, "Sounding");
    EXPECT_EQ(Display.DisplayModeSeq_s, "Main");
    EXPECT_FALSE(fs::exists(ScanControlFileName()));
    EXPECT_EQ(Scanning.ScannedFileKey, "");

    // The stopped pass is not taken for a scan: the next start prepares the file.
    SequencerWindow.DoEvents = nullptr;
    w.RunCommand("mnuScanner");
    EXPECT_EQ(Modes.ScanMode, -1);
    EXPECT_TRUE(fs::exists(ScanControlFileName()));
}

TEST_F(DisplayModesWindowTest, TheDiagramModesSetTheirWordsAndDrawTheirPanels) {
    SoundingWindow& w = Open();
    VELT_REQUIRE_SAMPLE(sample, "temp/gts_TEMP_PILOT_part1.txt");
    VELT_SKIP_WITHOUT_SAMPLE(OpenBulletins(w), "temp/gts_TEMP_PILOT_part1.txt");
    HotBox winterChart;  // the framed area of the Winter display's chart, read after the command
    struct Case {
        const char* item;
        const char* mode;
        const char* seq;
        const HotBox* panel;  // a panel the mode draws beside the diagram
    } cases[] = {
        {"mnuSevereWx", "Severe", "Severe", &WeatherPanels.HailBox},
        {"mnuWinter", "Winter", "Winter", &winterChart},
        {"mnuTropical", "Tropical", "Tropical", nullptr},
        {"mnuFire", "Fire", "Fire", nullptr},
        {"mnuSounding", "Sounding", "Main", nullptr},
    };
    const platform::ImageSurface& s = w.diagram()->surface();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        w.RunCommand(c.item);
        EXPECT_EQ(Display.DisplayMode_s, c.mode);
        EXPECT_EQ(Display.DisplayModeSeq_s, c.seq);
        for (const char* other : {"mnuSounding", "mnuSevereWx", "mnuWinter", "mnuTropical", "mnuFire"})
            EXPECT_EQ(Checked(other), std::string(other) == c.item) << other;
        const WinterRect& chart = WinterPanels.PrecipBox;
        winterChart = HotBox{chart.left + 200, chart.right, chart.top, chart.bottom};
        if (c.panel) {
            // The panel's frame on the picture: its left edge in the foreground colour, its
            // inside blanked.
            const double x = c.panel->left / Screen.ws, y = (c.panel->top + c.panel->bottom) / 2.0;
            EXPECT_EQ(s.Point(x, y), 0) << c.panel->left << " " << y;
            EXPECT_EQ(s.Point(x + 15, y), 0xFFFFFF);
        }
    }
    // The Tropical and Fire columns keep their rows for the region test.
    EXPECT_GT(WeatherPanels.TropicSlots.PanelTop[4], WeatherPanels.TropicSlots.PanelTop[0]);
    EXPECT_GT(WeatherPanels.FireSlots.PanelTop[5], WeatherPanels.FireSlots.PanelTop[0]);
}

// A start whose first display (Program Options) draws in this window shows the picture that
// display's own command draws: the file named at the start, then Displays > Sounding and the
// display's item chosen again.
TEST_F(DisplayModesWindowTest, TheFirstDisplayOfAStartIsDrawnAsItsDisplaysCommandDrawsIt) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    struct Case {
        const char* first;  // the first display word the Program Options store
        const char* item;   // its Displays item
    } cases[] = {
        {"Main", "mnuSounding"}, {"Severe", "mnuSevereWx"}, {"Winter", "mnuWinter"},
        {"Fire", "mnuFire"},     {"Tropical", "mnuTropical"},
    };
    const auto settle = [] {
        for (int round = 0; round < 3; ++round) QApplication::processEvents();
    };
    // The stored first display goes back to what the suite had, however the test ends.
    struct KeptFirst {
        const std::string word = Pgm.DefaultDiagram_s;
        ~KeptFirst() { Pgm.DefaultDiagram_s = word; }
    } kept;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        CloseSoundingWindow();
        Reset();
        SetUp();
        Pgm.DefaultDiagram_s = c.first;
        const fs::path named(sample);
        Start.LoadQueue = named.filename().string();
        Start.CommandLineFolder = named.parent_path().string() + "/";
        SoundingWindow& w = Open();
        settle();
        ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
        const platform::ImageSurface& s = w.diagram()->surface();
        const QImage started = s.shown().copy();
        for (const char* item : {"mnuSounding", c.item}) {
            platform::FindMenuItem(&w, item)->trigger();
            settle();
        }
        EXPECT_TRUE(Checked(c.item));
        EXPECT_TRUE(started == s.shown());
    }
}

TEST_F(DisplayModesWindowTest, TheSequencerPreparesAnUnchangedFileOnce) {
    SoundingWindow& w = Open();
    VELT_REQUIRE_SAMPLE(sample, "temp/gts_TEMP_PILOT_part1.txt");
    VELT_SKIP_WITHOUT_SAMPLE(OpenBulletins(w), "temp/gts_TEMP_PILOT_part1.txt");
    const std::string copy = BulletinCopy();
    OpenFile(w, copy);
    const long count = Index.NumVelts;
    w.RunCommand("mnuSequencer");
    EXPECT_TRUE(Checked("mnuSequencer"));
    EXPECT_EQ(Display.SequencerOn, -1);
    EXPECT_EQ(Display.DisplayMode_s, "Sounding");
    EXPECT_EQ(Display.DisplayModeSeq_s, "Main");
    EXPECT_TRUE(fs::exists(SequenceFileName(count)));
    EXPECT_EQ(Index.SoundingNum, 1);
    // The control strip: channel 1 framed in the foreground colour.
    const HotBox& c1 = Hot.Layout.PlaneSizeBox;
    ASSERT_GT(c1.right, c1.left);
    const platform::ImageSurface& s = w.diagram()->surface();
    EXPECT_EQ(s.Point(c1.left / Screen.ws, (c1.top + c1.bottom) / 2.0), 0);
    EXPECT_FALSE(MainView.Menus.at("mnuOverlay").visible);
    SequencerNotice();
    ASSERT_EQ(HodoView.HodoSequenceMode, -1);

    // Diagram Options in the hodograph sequence: the hodograph options, then the sequencer's
    // control strip drawn again over what they drew.
    std::vector<std::string> options;
    const auto keptOptions = CommandWindows.Hodogram;
    CommandWindows.Hodogram = [&] {
        options.push_back(Words.MSG);
        const HotBox& b = Hot.Layout.PlaneSizeBox;
        Lines(b.left - 20, b.top - 20, b.right + 20, b.bottom + 20, Draw.BackColorNum, 2);
    };
    w.RunCommand("mnuDiag");
    CommandWindows.Hodogram = keptOptions;
    EXPECT_EQ(options, std::vector<std::string>{"SMtab"});
    const HotBox& strip = Hot.Layout.PlaneSizeBox;
    EXPECT_EQ(s.Point(strip.left / Screen.ws, (strip.top + strip.bottom) / 2.0), 0) << "the control strip again";
    w.RunCommand("mnuSequencer");

    const std::string first = SequenceFileName(1);
    const std::time_t old = std::time(nullptr) - 10000;
    ASSERT_TRUE(platform::SetFileModifiedTime(first, old));
    w.RunCommand("mnuSounding");
    w.RunCommand("mnuSequencer");
    EXPECT_EQ(Modified(first), old) << "prepared again for an unchanged file";
    w.RunCommand("mnuSounding");
    ASSERT_TRUE(platform::SetFileModifiedTime(copy, old));
    w.RunCommand("mnuSequencer");
    EXPECT_NE(Modified(first), old);

    // Touched again and Esc during the pass: the plain display, and the next command prepares
    // the file again.
    w.RunCommand("mnuSounding");
    ASSERT_TRUE(platform::SetFileModifiedTime(copy, old - 100));
    EscOnTurn(w, 2);
    w.RunCommand("mnuSequencer");
    SequencerWindow.DoEvents = nullptr;
    EXPECT_EQ(Display.SequencerOn, 0);
    EXPECT_TRUE(Checked("mnuSounding"));
    EXPECT_EQ(Sequencing.SeqKey, "");
    ASSERT_TRUE(platform::SetFileModifiedTime(first, old));
    w.RunCommand("mnuSequencer");
    EXPECT_EQ(Display.SequencerOn, -1);
    EXPECT_NE(Modified(first), old) << "prepared again after Esc";
}

// File A prepared completely, file B stopped by Esc at its second sounding, then A again: the
// stopped pass wrote over A's first files, so A is prepared again and shows its own soundings.
TEST_F(DisplayModesWindowTest, AStoppedPassOverAnotherFileMakesTheNextFilePrepareAgain) {
    SoundingWindow& w = Open();
    auto file = [&](const char* name, int surfaceTemp) {
        std::string text;
        for (int k = 0; k < 4; ++k)
            text += "VELT/CSV,  sounding " + std::to_string(k + 1) +
                    "\r\nLAT, 35.18, N\r\nLON, 97.44, W\r\nELEV, 357, m\r\nMISSING, -999\r\nVELT/DATA\r\n"
                    "1000, " + std::to_string(surfaceTemp + k) + ", 10, 180, 10, 357\r\n850, 10, 5, 200, 20, 1857\r\n"
                    "700, 0, -5, 220, 30, 3357\r\n500, -15, -25, 250, 40, 6000\r\n";
        return dir.write(name, text);
    };
    const std::string a = file("a.csv", 20), b = file("b.csv", 30);
    const std::time_t old = std::time(nullptr) - 10000;
    struct Case {
        const char* command;
        std::string (*firstFile)();
    } cases[] = {
        {"mnuSequencer", [] { return SequenceFileName(1); }},
        {"mnuScanner", [] { return ScanFileName(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        OpenFile(w, a, "sounding 1");
        w.RunCommand(c.command);
        w.RunCommand("mnuSounding");
        OpenFile(w, b, "sounding 1");
        EscOnTurn(w, 2);
        w.RunCommand(c.command);
        SequencerWindow.DoEvents = nullptr;
        EXPECT_EQ(Modes.ScanMode, 0);
        w.RunCommand("mnuSounding");
        OpenFile(w, a, "sounding 1");
        ASSERT_TRUE(platform::SetFileModifiedTime(c.firstFile(), old));
        w.RunCommand(c.command);
        EXPECT_NE(Modified(c.firstFile()), old) << "A taken for prepared";
        w.RunCommand("mnuSounding");
    }
    // The sequence of A holds A's first sounding.
    ReadSequenceFile(1);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20);
}

// A forward loop on the window's own timers: Timer2 holds each step for the movie time and
// Timer4 pauses at the end of the file; events are handled while they run, so a Stop Loop
// given during the pause ends the loop on the last sounding.
TEST_F(DisplayModesWindowTest, ALoopWaitsOnTheWindowsTimersAndHandlesEventsMeanwhile) {
    SoundingWindow& w = Open();
    std::string text;
    for (int k = 0; k < 3; ++k)
        text += "VELT/CSV,  sounding " + std::to_string(k + 1) +
                "\r\nLAT, 35.18, N\r\nLON, 97.44, W\r\nELEV, 357, m\r\nMISSING, -999\r\nVELT/DATA\r\n"
                "1000, 20, 10, 180, 10, 357\r\n850, 10, 5, 200, 20, 1857\r\n700, 0, -5, 220, 30, 3357\r\n";
    OpenFile(w, dir.write("loop.csv", text), "sounding 1");
    ASSERT_EQ(Index.NumVelts, 3);
    auto* t2 = w.findChild<QTimer*>("Timer2");
    auto* t4 = w.findChild<QTimer*>("Timer4");
    ASSERT_NE(t2, nullptr);
    ASSERT_NE(t4, nullptr);
    const float movie = Pgm.MovieTime;
    Pgm.MovieTime = 0.1f;
    Sequencing.LoopForward = -1;
    int pauses = 0;
    QTimer user;
    user.setInterval(5);
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (!t4->isActive()) return;
        ++pauses;
        Sequencing.LoopStop = 1;
    });
    user.start();
    ScrollSoundings(false, 600, 250);
    ScrollSoundings(true, 600, 250);
    user.stop();
    Pgm.MovieTime = movie;
    EXPECT_EQ(t2->interval(), 100);
    EXPECT_EQ(t4->interval(), 500);
    EXPECT_GE(pauses, 1) << "the pause let the events run";
    EXPECT_FALSE(t2->isActive());
    EXPECT_FALSE(t4->isActive());
    EXPECT_EQ(Index.SoundingNum, 3);
    EXPECT_TRUE(MainWin.LoopKey.empty());
}

TEST_F(DisplayModesWindowTest, TheQuickPlotChecksThatTheFileIsATimeSeries) {
    SoundingWindow& w = Open();
    std::vector<std::pair<std::string, std::string>> shown;
    SwitchWindows.Show = [&](const std::string& name) { shown.emplace_back(name, Words.MSG); };
    // Four soundings; the third one at another place unless `series`.
    auto file = [&](const char* name, bool series) {
        std::string text;
        const char* lat[] = {"35.18", "35.18", series ? "35.18" : "36.50", "35.18"};
        for (int k = 0; k < 4; ++k) {
            text += "VELT/CSV,  sounding " + std::to_string(k + 1) + "\r\nLAT, " + lat[k] +
                    ", N\r\nLON, 97.44, W\r\nELEV, 357, m\r\nMISSING, -999\r\nVELT/DATA\r\n"
                    "1000, " + std::to_string(20 + k) + ", 10, 180, 10, 357\r\n850, 10, 5, 200, 20, 1857\r\n"
                    "700, 0, -5, 220, 30, 3357\r\n500, -15, -25, 250, 40, 6000\r\n";
        }
        return dir.write(name, text);
    };
    OpenFile(w, file("moving.csv", false), "sounding 2");
    ASSERT_EQ(Index.NumVelts, 4);
    ASSERT_EQ(Index.SoundingNum, 2);
    prompts.answer(platform::answer::OK);
    const std::size_t before = prompts.asked().size();
    w.RunCommand("mnuQuick");
    ASSERT_EQ(prompts.asked().size(), before + 1);
    EXPECT_EQ(prompts.asked().back().title, "Data restriction");
    EXPECT_EQ(prompts.asked().back().text.rfind("Current data file does not contain time-series soundings.", 0), 0u);
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 21);  // the originally selected sounding is shown again
    EXPECT_EQ(Switching.QuickPlotMode, 0);
    EXPECT_TRUE(shown.empty());

    OpenFile(w, file("series.csv", true), "sounding 2");
    w.RunCommand("mnuQuick");
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{"CrossSection", "from Sounding"}}));
    EXPECT_EQ(Switching.QuickPlotMode, -1);
    EXPECT_EQ(Modes.NoDataChecks, -1);
    Modes.NoDataChecks = 0;

    // A file the load hands to the quick plot ends its open in the quick plot command.
    Switching.QuickPlotMode = 0;
    shown.clear();
    Load.QuickPlotRun = -1;
    {
        Chooser chooser;
        chooser.wanted = "sounding 2";
        chooser.cancelFirst = true;
        ScopedSelector scope(chooser);
        prompts.answerFiles({file("series.csv", true)});
        w.RunCommand("mnuOpen");
    }
    EXPECT_EQ(Load.QuickPlotRun, 0);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{"CrossSection", "from Sounding"}}));
    EXPECT_EQ(Switching.QuickPlotMode, -1);
    Modes.NoDataChecks = 0;
}

TEST_F(DisplayModesWindowTest, TheLayerAnalyzerButtons) {
    platform::RecordingServices services;
    platform::ScopedServices scope(services);
    SoundingWindow& w = Open();
    VELT_REQUIRE_SAMPLE(sample, "temp/gts_TEMP_PILOT_part1.txt");
    VELT_SKIP_WITHOUT_SAMPLE(OpenBulletins(w), "temp/gts_TEMP_PILOT_part1.txt");
    GetSounding();
    w.RunCommand("mnuScale");
    ASSERT_EQ(MainWin.LayerAnalyzerOn, -1);
    EXPECT_TRUE(Checked("mnuScale"));
    // The narrow emagram without reference lines, inset or analysis box.
    EXPECT_EQ(Cfg.DryAdiabats, 0);
    EXPECT_EQ(Cfg.PlotHodo, 0);
    EXPECT_EQ(Cfg.AnalysesBox, 0);
    auto press = [&w](const char* name) {
        auto* b = w.findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->isVisible()) << name;
        b->click();
    };
    // A unit switch twice gives the first unit again; the CAPE mode takes three presses.
    const std::string unit = DisplayOpts.LayerHeightUnit;
    press("SSCommand2");
    EXPECT_NE(DisplayOpts.LayerHeightUnit, unit);
    press("SSCommand2");
    EXPECT_EQ(DisplayOpts.LayerHeightUnit, unit);
    const std::vector<std::string> cape = {"CAPE+ only", "       CIN", "CAPE total"};
    for (const std::string& expected : cape) {
        press("SSCommand5");
        EXPECT_EQ(DisplayOpts.LayerCapeMode, expected);
    }
    // A word from an old file becomes the first of its pair.
    DisplayOpts.LayerSpeedUnit = "mph";
    press("SSCommand3");
    EXPECT_EQ(DisplayOpts.LayerSpeedUnit, "kts");

    // Capture: the grey strip right of the second bar, and the captured column, on the screen
    // only: the window's kept picture does not get them.
    const platform::ImageSurface& s = w.diagram()->surface();
    const QImage beforeCapture = s.image().copy();
    press("SSCommand8");
    EXPECT_EQ(LayerAnalyzer.LayerCaptured, -1);
    const double strip = LayerWindow.Bar1Right() + 55 / Screen.ws;
    EXPECT_EQ(s.Point(strip, Layout.DiagTop + 100), 0x808080);
    EXPECT_TRUE(s.image() == beforeCapture);
    EXPECT_FALSE(s.shown() == beforeCapture);

    // Help topic 1850 (no browser starts here: the notice names its page), and the video as a
    // web address only, never through the shell or a program.
    prompts.answer(platform::answer::OK);
    press("SSCommand10");
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_NE(prompts.asked().back().text.find("1850.html"), std::string::npos) << prompts.asked().back().text;
    press("SSCommand21");
    const std::vector<std::string> expected = {"ShowHelpTopic 1850", "OpenWebAddress " + LayerAnalyzerVideoAddress()};
    std::vector<std::string> asked;
    for (const std::string& r : services.requests)
        if (r.rfind("ShowHelpTopic", 0) == 0 || r.rfind("OpenWebAddress", 0) == 0 || r.rfind("StartProgram", 0) == 0 ||
            r.rfind("OpenDocument", 0) == 0)
            asked.push_back(r);
    EXPECT_EQ(asked, expected);

    // Reset clears the capture; leaving for another display closes the analyzer and gives the
    // diagram its settings back.
    press("SSCommand9");
    EXPECT_EQ(LayerAnalyzer.LayerCaptured, 0);
    EXPECT_EQ(MainWin.LayerAnalyzerOn, -1);
    w.RunCommand("mnuSounding");
    EXPECT_EQ(MainWin.LayerAnalyzerOn, 0);
    EXPECT_EQ(Cfg.DryAdiabats, 1);
    EXPECT_EQ(Cfg.PlotHodo, -1);
    EXPECT_EQ(Cfg.AnalysesBox, -1);
    EXPECT_FALSE(w.findChild<QPushButton*>("SSCommand8")->isVisible());
}

// The Layer Analyzer's live column as the value pass writes it.
std::vector<std::string> PanelRows() {
    platform::RecordingSurface recording;
    platform::Surface* const kept = Draw.DrawSurface;
    Draw.DrawSurface = &recording;
    SliceData(1);
    Draw.DrawSurface = kept;
    std::vector<std::string> rows;
    for (const std::string& c : recording.calls())
        if (c.rfind("Print \"", 0) == 0) rows.push_back(c.substr(7, c.find("\" at ") - 7));
    return rows;
}

std::string RowStarting(const std::vector<std::string>& rows, const std::string& start) {
    for (const std::string& r : rows)
        if (r.rfind(start, 0) == 0) return r;
    return "(no row " + start + ")";
}

// The third column of a row (the layer's depth).
long DepthColumn(const std::string& row) {
    std::vector<long> v;
    std::size_t i = 0;
    while (i < row.size()) {
        if (std::isdigit(static_cast<unsigned char>(row[i]))) {
            std::size_t end = 0;
            v.push_back(std::stol(row.substr(i), &end));
            i += end;
        } else {
            ++i;
        }
    }
    return v.size() >= 3 ? v[2] : -1;
}

class LayerAnalyzerWindowTest : public DisplayModesWindowTest {
protected:
    // The analyzer's mark in the diagram layout outlives the window: the next test starts without it.
    void TearDown() override {
        DisplayModesWindowTest::TearDown();
        Layout.LayerAnalyzerOn = 0;
    }
    SoundingWindow& OpenOun() {
        SoundingWindow& w = Open();
        prompts.answerFiles({test::Fixture("golden/oun_2011052212.raw")});
        w.RunCommand("mnuOpen");
        EXPECT_EQ(Snd.PresLvl, 70);
        return w;
    }
    QScrollBar* Bar(SoundingWindow& w, int i) { return w.findChild<QScrollBar*>(QString("VScroll1(%1)").arg(i)); }
    // Moves a bar as the user does: the bar's own change event runs the move.
    void Move(SoundingWindow& w, int i, double pressure) {
        Bar(w, i)->setValue(static_cast<int>(std::lround(Skew(pressure, ""))));
    }
    void Control(SoundingWindow& w, int i, bool down) {
        QKeyEvent e(down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Control,
                    down ? Qt::ControlModifier : Qt::NoModifier);
        QApplication::sendEvent(Bar(w, i), &e);
    }
};

TEST_F(LayerAnalyzerWindowTest, TheRowsOfALayerInEitherOrder) {
    SoundingWindow& w = OpenOun();
    // Displays > Layer Analyzer, Ctrl+L.
    auto* item = w.findChild<QAction*>("mnuScale");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    item->trigger();
    ASSERT_EQ(MainWin.LayerAnalyzerOn, -1);
    ASSERT_NE(Bar(w, 0), nullptr);
    EXPECT_TRUE(Bar(w, 0)->isVisible());
    // A point of the diagram between 850 and 500 mb, outside any trace, as the screen shows it.
    const platform::ImageSurface& s = w.diagram()->surface();
    const double x = (Layout.DiagLeft + 100) / Screen.ws, y = Skew(600, "");
    auto shown = [&s](double px, double py) { return s.shown().pixel(s.ToPixelX(px), s.ToPixelY(py)); };
    const QRgb before = shown(x, y);
    // The highlight and the values are drawn on the screen only.
    const QImage kept = s.image().copy();

    Move(w, 0, 850);
    Move(w, 1, 500);
    std::vector<std::string> rows = PanelRows();
    EXPECT_EQ(RowStarting(rows, "Prs:"), "Prs:    850    500    350 mb");
    const std::string lapse = RowStarting(rows, "Lapse Rate: ");
    EXPECT_NE(lapse.find("Lapse Rate: "), std::string::npos);
    EXPECT_NE(lapse.substr(12, 1), "-") << lapse << " (the air cools upward)";
    const long depth = DepthColumn(RowStarting(rows, "AGL:"));
    // The sounding reports 1454 m at 850 mb and 5770 m at 500 mb: 4316 m, 14160 ft.
    EXPECT_NEAR(static_cast<double>(depth), 14160, 60);
    EXPECT_NE(shown(x, y), before) << "the layer is highlighted";

    // The bars the other way round: the same differences and the same sign.
    Move(w, 0, 500);
    Move(w, 1, 850);
    rows = PanelRows();
    EXPECT_EQ(RowStarting(rows, "Prs:"), "Prs:    500    850    350 mb");
    EXPECT_EQ(RowStarting(rows, "Lapse Rate: "), lapse);
    EXPECT_EQ(DepthColumn(RowStarting(rows, "AGL:")), depth);

    // The layer moved away below 600 mb: the highlight there is erased.
    Move(w, 0, 950);
    Move(w, 1, 900);
    EXPECT_EQ(shown(x, y), before);
    // A unit toggle writes its row again over itself.
    w.findChild<QPushButton*>("SSCommand2")->click();
    EXPECT_TRUE(s.image() == kept) << "the window's kept picture changed";
    EXPECT_FALSE(s.shown() == kept) << "the values show on the screen";

    // Both bars at one place.
    Move(w, 0, 700);
    Move(w, 1, 700);
    rows = PanelRows();
    EXPECT_EQ(RowStarting(rows, "Prs:"), "Prs:    700    700      0 mb");
    EXPECT_EQ(RowStarting(rows, "CAPE total: ").substr(0, 18), "CAPE total: 0 J/kg");
    EXPECT_EQ(RowStarting(rows, "Lapse Rate: ").substr(0, 15), "Lapse Rate: 0.0");
    EXPECT_EQ(RowStarting(rows, "   Mean Ri: ").substr(0, 18), "   Mean Ri: --    ");
    // Mean temperature of the one millibar at 700 mb: the level's 7.6 deg C.
    EXPECT_EQ(RowStarting(rows, " Mean Temp: ").substr(0, 15), " Mean Temp: 7.6");

    // The pointer's floating label shows over the diagram, not over the bars and the panel.
    Readout.MouseY = static_cast<float>(Skew(600, ""));
    Readout.MouseX = static_cast<float>(Layout.DiagLeft + 1000);
    FloatingBoxer();
    EXPECT_TRUE(Readout.InfoInter.Visible);
    Readout.InfoInter.Visible = false;
    // A point of the diagram's scale just right of where the second bar stands on the screen.
    double over = Layout.DiagLeft;
    while (s.ToPixelX(over / Screen.ws) <= Bar(w, 1)->geometry().left() + 2) over += 10;
    Readout.MouseX = static_cast<float>(over);
    FloatingBoxer();
    EXPECT_FALSE(Readout.InfoInter.Visible) << "the label over the second bar";

    // A bar dragged below the ground goes back to it.
    Bar(w, 0)->setValue(Bar(w, 0)->maximum());
    EXPECT_LE(LayerAnalyzer.LayerY0, LayerAnalyzer.SurfaceY + 0.5);
    EXPECT_EQ(RowStarting(PanelRows(), "Prs:").substr(0, 11), "Prs:    966");
}

TEST_F(LayerAnalyzerWindowTest, CtrlKeepsTheDepthOfTheLayerAndStopsItAtTheGround) {
    SoundingWindow& w = OpenOun();
    w.RunCommand("mnuScale");
    ASSERT_EQ(MainWin.LayerAnalyzerOn, -1);
    Move(w, 0, 850);
    Move(w, 1, 700);
    const long depth = DepthColumn(RowStarting(PanelRows(), "AGL:"));
    ASSERT_GT(depth, 4000);
    Control(w, 1, true);
    EXPECT_EQ(LayerAnalyzer.LayerLocked, -1);
    // Bar 2 up to 500 mb: bar 1 follows, the layer as deep as before (to a few feet).
    Move(w, 1, 500);
    EXPECT_LT(LayerAnalyzer.LayerY0, Skew(800, ""));
    EXPECT_NEAR(static_cast<double>(DepthColumn(RowStarting(PanelRows(), "AGL:"))), depth, 10);
    // Bar 2 down near the ground: bar 1 would go below it and stops there.
    Move(w, 1, 930);
    EXPECT_NEAR(LayerAnalyzer.LayerY0, LayerAnalyzer.SurfaceY, 1);
    Control(w, 1, false);
    EXPECT_EQ(LayerAnalyzer.LayerLocked, 0);
    // Unlocked, a bar moves alone.
    const double y0 = LayerAnalyzer.LayerY0;
    Move(w, 1, 600);
    EXPECT_DOUBLE_EQ(LayerAnalyzer.LayerY0, y0);

    // Bar 0 above bar 1: with CTRL held on bar 0, "locked" shows beside the height row (on
    // the screen only), and bar 0 moved down so far that bar 1 would go below the ground stays
    // where it was, bar 1 goes to the ground and the click sounds.
    platform::RecordingServices services;
    platform::ScopedServices scope(services);
    Move(w, 0, 700);
    Move(w, 1, 850);
    const platform::ImageSurface& s = w.diagram()->surface();
    const QImage kept = s.image().copy();
    Control(w, 0, true);
    EXPECT_EQ(LayerAnalyzer.LockShown, -1);
    EXPECT_TRUE(s.image() == kept) << "the label is not in the kept picture";
    const double at700 = LayerAnalyzer.LayerY0;
    Move(w, 0, 900);
    EXPECT_DOUBLE_EQ(LayerAnalyzer.LayerY0, at700);
    EXPECT_EQ(Bar(w, 0)->value(), static_cast<int>(std::lround(at700)));
    EXPECT_DOUBLE_EQ(LayerAnalyzer.LayerY1, LayerAnalyzer.SurfaceY);
    EXPECT_EQ(services.requests, std::vector<std::string>{"PlaySound " + Paths.DriveP + "click_menu.wav"});
    Control(w, 0, false);
    EXPECT_EQ(LayerAnalyzer.LockShown, 0);
}

// The captioned buttons under the table lie side by side inside the grey panel, each wide
// enough for its whole caption, and the rows of the live and the captured column end inside
// their frames, left of the unit buttons: at the window's opening size and enlarged.
TEST_F(LayerAnalyzerWindowTest, TheButtonsAndRowsStayInsideThePanelWithTheirCaptionsWhole) {
    SoundingWindow& w = OpenOun();
    w.findChild<QAction*>("mnuScale")->trigger();
    ASSERT_EQ(MainWin.LayerAnalyzerOn, -1);
    // At its opening size, then maximised as the user maximises it.
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "opening size");
        if (maximised) w.showMaximized();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        ASSERT_EQ(w.isMaximized(), maximised);
        w.findChild<QPushButton*>("SSCommand8")->click();
        const platform::ImageSurface& s = w.diagram()->surface();
        const int panelRight = w.diagram()->mapTo(&w, QPoint(s.ToPixelX(6500 / Screen.ws), 0)).x();
        QRect previous;
        for (const char* name : {"SSCommand8", "SSCommand9", "SSCommand10", "SSCommand21"}) {
            auto* b = w.findChild<QPushButton*>(name);
            ASSERT_NE(b, nullptr) << name;
            const QRect r(b->mapTo(&w, QPoint(0, 0)), b->size());
            if (!previous.isNull()) {
                EXPECT_GT(r.left(), previous.right()) << name << " over the button before it";
            }
            EXPECT_LE(r.right(), panelRight) << name << " out of the panel";
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << name << " cuts its caption";
            EXPECT_GE(QFontInfo(b->font()).pointSizeF(), 5) << name << " too small to read";
            previous = r;
        }
        // Between each column's frame and its box's edge, beside the rows, only the box's
        // colour: no text ran past the frame (the unit buttons stand there).
        const double ws = Screen.ws;
        struct Strip {
            const char* column;
            double left, right;  // panel x
        };
        for (const Strip& strip : {Strip{"live", 4825 + 15, 4825 + 110}, Strip{"captured", 3225 + 3125 + 15, 3225 + 3165}}) {
            const long box = s.Point(strip.left / ws, 950);
            for (double y = 1300; y <= 3250; y += 5)
                for (double x = strip.left; x <= strip.right; x += 5)
                    ASSERT_EQ(s.Point(x / ws, y), box) << strip.column << " column: text at " << x << " " << y;
        }
    }
}

// The analyzer draws at the screen's stretch; back on the sounding display a maximised window
// draws its diagram at its own stretch again.
TEST_F(LayerAnalyzerWindowTest, TheMaximisedDiagramComesBackAtItsOwnStretch) {
    SoundingWindow& w = OpenOun();
    w.showMaximized();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ASSERT_TRUE(w.isMaximized());
    const float keptSaved = Screen.wsSaved;
    Screen.wsSaved = 1.2f;  // a wide screen's own stretch
    const float before = Screen.ws;
    ASSERT_NE(before, Screen.wsSaved);
    w.findChild<QAction*>("mnuScale")->trigger();
    ASSERT_EQ(MainWin.LayerAnalyzerOn, -1);
    EXPECT_EQ(Screen.ws, Screen.wsSaved);
    w.findChild<QAction*>("mnuSounding")->trigger();
    EXPECT_EQ(MainWin.LayerAnalyzerOn, 0);
    EXPECT_EQ(Screen.ws, before);
    Screen.wsSaved = keptSaved;
}

// Program Options opened over the maximised analyzer and cancelled: the analyzer opens again
// without the readout boxes over its emagram, and Displays > Sounding afterwards draws the
// diagram across the window at the window's own stretch, also after a second Ctrl+L.
TEST_F(LayerAnalyzerWindowTest, ProgramOptionsCancelledOverTheAnalyzerPutNothingOverItNorKeepItsStretch) {
    RegisterOptionWindows();
    SoundingWindow& w = OpenOun();
    Sys.CursorGrid = Sys.CursorData = -1;
    Cursor.CursorGridOn = Cursor.CursorDataOn = Cursor.CursorDataFlag = -1;
    w.showMaximized();
    w.activateWindow();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ASSERT_TRUE(w.isMaximized());
    const float keptSaved = Screen.wsSaved;
    Screen.wsSaved = 1.2f;  // a wide screen's own stretch
    w.findChild<QAction*>("mnuSounding")->trigger();
    const float own = Screen.ws;
    ASSERT_NE(own, Screen.wsSaved);
    const platform::ImageSurface& s = w.diagram()->surface();
    // The right end of the diagram's frame, in pixels, as the window draws it at its own stretch.
    const int frameRight = s.ToPixelX((Layout.DiagLeft + Layout.DiagFrameWidth) / Screen.ws);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
        ASSERT_EQ(MainWin.LayerAnalyzerOn, -1);
        const QImage opened = s.shown().copy();
        bool cancelled = false;
        std::function<void()> look = [&] {
            auto* c = platform::Forms::Find("Config");
            auto* cancel = c ? c->findChild<QPushButton*>("Command2") : nullptr;
            if (!cancel || !c->isVisible()) {
                QTimer::singleShot(10, look);
                return;
            }
            cancelled = true;
            // The window system activates the dialog, and the main window again once it is gone.
            QApplication::setActiveWindow(c);
            QTest::mouseClick(cancel, Qt::LeftButton);
        };
        QTimer::singleShot(10, look);
        w.findChild<QAction*>("mnuProgram")->trigger();
        ASSERT_TRUE(cancelled);
        QApplication::setActiveWindow(&w);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        EXPECT_EQ(MainWin.LayerAnalyzerOn, -1);
        EXPECT_EQ(Cursor.CursorDataOn, 0);
        EXPECT_EQ(Cursor.CursorGridOn, 0);
        // Nothing of the main diagram's readouts lies over the analyzer's emagram.
        const QImage after = s.shown();
        int changed = 0;
        for (int y = s.ToPixelY(DataBoxTop); y < s.ToPixelY(DataBoxTop + 1800); y += 3)
            for (int x = s.ToPixelX(GridBoxLeft); x < s.ToPixelX(GridBoxLeft + 1000); x += 3)
                if (after.pixel(x, y) != opened.pixel(x, y)) ++changed;
        EXPECT_EQ(changed, 0);
        w.findChild<QAction*>("mnuSounding")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(MainWin.LayerAnalyzerOn, 0);
        EXPECT_EQ(Screen.ws, own);
        EXPECT_EQ(Cursor.CursorDataOn, -1);
        EXPECT_EQ(Cursor.CursorGridOn, -1);
        // The frame's right edge stands where it stood before the analyzer.
        EXPECT_EQ(s.ToPixelX((Layout.DiagLeft + Layout.DiagFrameWidth) / Screen.ws), frameRight);
    }
    Screen.wsSaved = keptSaved;
    Sys.CursorGrid = Sys.CursorData = 0;
    Cursor = {};
}

// A turn of the 3-D hodogram leaves the window as its whole redraw at the new tilt and azimuth
// draws it: the pressure scale, its unit and the height labels right of the view stay whole, at
// the opening size and maximised.
TEST_F(LayerAnalyzerWindowTest, TheHodogramsTurnsLeaveThePressureScaleBesideIt) {
    SoundingWindow& w = OpenOun();
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "opening size");
        if (maximised) w.showMaximized();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        w.findChild<QAction*>("mnuHodogram")->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(Checked("mnuHodogram"));
        const platform::ImageSurface& s = w.diagram()->surface();
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Up}) QTest::keyClick(&w, key);
        QApplication::processEvents();
        ASSERT_EQ(HodoView.Hodo3DTilt, 2);
        ASSERT_EQ(HodoView.Hodo3DAzimuth, 1);
        const QImage turned = s.shown().copy();
        HodoRedraw();
        ASSERT_EQ(HodoView.Hodo3DTilt, 2);
        // From the pressure labels' left edge to the wind column, over the diagram's height and
        // the unit under it.
        const QRect scale(QPoint(s.ToPixelX(HodoPressureLabelsLeft() / Screen.ws), s.ToPixelY(Layout.DiagTop - 50)),
                          QPoint(s.ToPixelX(HodoView.WindBarbX / Screen.ws) - 2, s.ToPixelY(Layout.DiagBottom + 150)));
        EXPECT_TRUE(turned.copy(scale) == s.shown().copy(scale));
        w.findChild<QAction*>("mnuSounding")->trigger();
    }
}

// The ground reads as the ground: at the opening, and after the bars are paged below it.
TEST_F(LayerAnalyzerWindowTest, TheSurfaceReadsZeroAboveGround) {
    SoundingWindow& w = Open();
    for (const std::string& file : {std::string(VELT_BIN_DIR) + "/SAMPLE.RAW", test::Fixture("golden/oun_2011052212.raw")}) {
        SCOPED_TRACE(file);
        prompts.answerFiles({file});
        w.RunCommand("mnuOpen");
        ASSERT_GT(Snd.PresLvl, 2) << Words.StoredError;
        w.findChild<QAction*>("mnuScale")->trigger();
        ASSERT_EQ(MainWin.LayerAnalyzerOn, -1);
        for (const char* unit : {"ft", "m"}) {
            if (DisplayOpts.LayerHeightUnit.find(unit) == std::string::npos)
                w.findChild<QPushButton*>("SSCommand2")->click();
            ASSERT_NE(DisplayOpts.LayerHeightUnit.find(unit), std::string::npos);
            EXPECT_EQ(RowStarting(PanelRows(), "AGL:").substr(0, 25), "AGL:      0      0      0") << unit;
            for (int i = 0; i < 3; ++i) Bar(w, 0)->triggerAction(QAbstractSlider::SliderPageStepAdd);
            Bar(w, 1)->triggerAction(QAbstractSlider::SliderPageStepAdd);
            EXPECT_EQ(RowStarting(PanelRows(), "AGL:").substr(0, 25), "AGL:      0      0      0") << unit << " paged down";
        }
        w.RunCommand("mnuSounding");
    }
}

TEST_F(LayerAnalyzerWindowTest, TooLittleDataIsRefused) {
    SoundingWindow& w = OpenOun();
    Snd.PresLvl = 1;
    Snd.WindLvl = 1;
    const int16_t dry = Cfg.DryAdiabats;
    prompts.answer(platform::answer::OK);
    const std::size_t asked = prompts.asked().size();
    w.RunCommand("mnuScale");
    ASSERT_EQ(prompts.asked().size(), asked + 1);
    EXPECT_EQ(prompts.asked().back().title, "Insufficient data");
    EXPECT_EQ(prompts.asked().back().text, "More temperature or wind data is required.");
    EXPECT_EQ(MainWin.LayerAnalyzerOn, 0);
    EXPECT_EQ(Cfg.DryAdiabats, dry);
    EXPECT_TRUE(MainView.Menus.at("mnuOpen").enabled);
    EXPECT_FALSE(Bar(w, 0)->isVisible());
}

// The analyzer's significant-levels button labels the parcel levels with the toolbar's labels,
// once until the next reset.
TEST_F(LayerAnalyzerWindowTest, TheSignificantLevelsButtonLabelsTheParcelLevels) {
    SoundingWindow& w = OpenOun();
    w.RunCommand("mnuScale");
    ASSERT_EQ(MainWin.LayerAnalyzerOn, -1);
    Tool.FormOn[1] = 0;
    auto* b = w.findChild<QPushButton*>("SSCommand13");
    ASSERT_NE(b, nullptr);
    b->click();
    EXPECT_EQ(Tool.FormOn[1], 1);
    EXPECT_TRUE(prompts.asked().size() <= 1) << "no notice: only the open dialog";
    w.RunCommand("mnuSounding");
    Tool = {};
}

// The analyzer on the Norman sounding at the window's opening size and maximised, the latter
// also with the wide Analyses Box stored, on the screen's own stretch: the CTRL hint stands
// whole inside the window and its panel, and after Plot Significant Levels every level's label
// stands inside the narrow diagram, left of scroll bar 1 and right of the frame's left edge.
TEST_F(LayerAnalyzerWindowTest, TheHintAndTheLevelLabelsStandInsideTheWindowAndTheDiagram) {
    struct Case {
        const char* name;
        bool maximised, wideBox;
        float type;  // the type's size against the screen's (Program Options' font adjustment)
    };
    for (const Case& c : {Case{"opening size", false, false, 1.2f}, Case{"maximised", true, false, 1.2f},
                          Case{"maximised, the wide box stored", true, true, 1.2f},
                          Case{"maximised, the wide box stored, a larger type", true, true, 1.6f}}) {
        SCOPED_TRACE(c.name);
        LayerAnalyzer = {};
        SoundingWindow& w = OpenOun();
        Screen.ws = Screen.wsSaved = Screen.wsMeasured = 1.2f;  // a 1600x1000 screen's own stretch
        Screen.FontRatio = c.type;
        if (c.wideBox) Cfg.AnalysesBox = Cfg.AnalysesBoxWide = -1;
        if (c.maximised) w.showMaximized();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        ASSERT_EQ(w.isMaximized(), c.maximised);
        const platform::ImageSurface& s = w.diagram()->surface();
        PictureTexts drawn(s);
        w.RunCommand("mnuScale");
        ASSERT_EQ(MainWin.LayerAnalyzerOn, -1);
        const double ws = Screen.ws;
        const double right = std::min<double>(w.diagram()->width(), s.ToPixelXF(6500 / ws));
        bool hint = false;
        for (const platform::DrawnText& t : drawn.texts) {
            if (!t.text.startsWith("Press the CTRL key")) continue;
            hint = true;
            const QRectF ink = PictureTexts::Ink(t);
            EXPECT_LE(ink.right(), right) << "the hint runs off the panel";
            EXPECT_LE(ink.bottom(), w.diagram()->height()) << "the hint below the window";
        }
        EXPECT_TRUE(hint) << "no CTRL hint drawn";
        Tool.FormOn[1] = 0;
        drawn.texts.clear();
        w.findChild<QPushButton*>("SSCommand13")->click();
        const double frameLeft = s.ToPixelXF(Layout.DiagLeft / ws);
        const double barLeft = w.diagram()->mapFrom(&w, Bar(w, 0)->mapTo(&w, QPoint(0, 0))).x();
        std::set<std::string> labels;
        std::vector<QRectF> inks;
        for (const platform::DrawnText& t : drawn.texts) {
            const std::string text = t.text.trimmed().toStdString();
            if (text != "lfc-EL" && text != "ccl-EL" && text != "CCL" && text != "LFC" && text != "LCL" && text != "Lift")
                continue;
            labels.insert(text);
            const QRectF ink = PictureTexts::Ink(t);
            EXPECT_GE(ink.left(), frameLeft) << text << " cut at the diagram's left edge";
            EXPECT_LE(ink.right(), barLeft) << text << " under the scroll bar";
            for (const QRectF& other : inks) {
                EXPECT_FALSE(ink.intersects(other)) << text << " over another label";
            }
            inks.push_back(ink);
        }
        EXPECT_GE(labels.size(), 5u) << "the levels were not labelled";
        w.RunCommand("mnuSounding");
        Tool = {};
        CloseSoundingWindow();
        Cfg = {};
    }
}

// A double click in the left margin: over the next-sounding button of the control row its second
// click steps on again, as the first did; beside the buttons it does nothing.
TEST_F(DisplayModesWindowTest, ADoubleClickOnTheMarginsNextButtonStepsTwice) {
    SoundingWindow& w = Open();
    VELT_REQUIRE_SAMPLE(sample, "igra2/AUM00011035_first3.txt");
    const std::string copy = dir.path() + "/AUM00011035.txt";
    fs::copy_file(sample, copy);
    OpenFile(w, copy);
    ASSERT_EQ(Index.NumVelts, 3);
    ASSERT_EQ(Index.SoundingNum, 1);
    const std::string first = Snd.VELTINFO;
    QWidget* view = w.diagram();
    const platform::Surface& s = w.diagram()->surface();
    auto mouse = [&](QEvent::Type type, double x, double y, Qt::MouseButtons held) {
        const QPointF at(s.ToPixelXF(x / Screen.ws), s.ToPixelYF(y));
        QMouseEvent e(type, at, view->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    };
    auto doubleClick = [&](double x, double y) {
        mouse(QEvent::MouseMove, x, y, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, x, y, Qt::NoButton);
        mouse(QEvent::MouseButtonDblClick, x, y, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, x, y, Qt::NoButton);
        QApplication::processEvents();
    };
    // Beside the buttons, below the control row.
    doubleClick(470, 700);
    EXPECT_EQ(Modes.ScanMode, 0);
    EXPECT_EQ(Index.SoundingNum, 1);
    EXPECT_EQ(Snd.VELTINFO, first);
    // The next-sounding button.
    doubleClick(470, 280);
    EXPECT_EQ(Index.SoundingNum, 3);
    EXPECT_NE(Snd.VELTINFO, first);
}

// Leaving a wind view for the diagram or a weather display takes the view's flags with it: the
// display chosen draws exactly as when it is chosen from the plain diagram, and so does the
// Analyze toolbar's redraw after the return.
TEST_F(DisplayModesWindowTest, TheDisplaysChosenFromAWindViewDrawOnACleanDiagram) {
    SoundingWindow& w = Open();
    GetHodo("");  // as start-up reads it, after the diagram configuration
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    prompts.answerFiles({sample});
    w.RunCommand("mnuOpen");
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    const platform::ImageSurface& s = w.diagram()->surface();
    w.RunCommand("mnuSevereWx");
    const QImage severe = s.shown().copy();
    w.RunCommand("mnuSounding");
    const QImage diagram = s.shown().copy();
    for (const char* view : {"mnuHodograph", "mnuHodoFront", "mnuHodogram"}) {
        for (const char* back : {"mnuSevereWx", "mnuSounding"}) {
            SCOPED_TRACE(std::string(view) + " then " + back);
            w.RunCommand(view);
            ASSERT_TRUE(Checked(view));
            w.RunCommand(back);
            EXPECT_EQ(Layout.HodoShown, 0);
            EXPECT_EQ(Layout.HodogramShown, 0);
            EXPECT_EQ(HodoView.HodoDisplay, 0);
            EXPECT_EQ(HodoView.HodoFrontMode, 0);
            EXPECT_TRUE(s.shown() == (std::string(back) == "mnuSounding" ? diagram : severe));
        }
    }

    // The toolbar's redraw after the return: an analysis on and off again leaves the diagram
    // (its plotting area; the readout panels beside it are the toolbar's own).
    const ToolbarWindowHooks keptWindow = ToolbarWindow;
    const AnalyzeToolbarHooks keptToolbar = AnalyzeToolbar;
    InstallToolSkewT();
    w.RunCommand("mnuHodograph");
    w.RunCommand("mnuSounding");
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();
    platform::Form* bar = platform::Forms::Find(kToolbarForm);
    ASSERT_NE(bar, nullptr);
    auto* tropo = bar->findChild<QPushButton*>("cmdTropo");
    ASSERT_NE(tropo, nullptr);
    const int left = s.ToPixelX(Layout.DiagLeft), top = s.ToPixelY(Layout.DiagTop);
    auto plot = [&](const QImage& i) { return i.copy(left, top, i.width() - left, i.height() - top); };
    tropo->click();
    EXPECT_FALSE(plot(s.shown()) == plot(diagram));
    tropo->click();
    EXPECT_TRUE(plot(s.shown()) == plot(diagram));
    platform::Forms::Unload(kToolbarForm);
    ToolbarWindow = keptWindow;
    AnalyzeToolbar = keptToolbar;
}

// The help of the hodograph's switch box goes when the box is clicked: the frontal display
// drawn after the click shows no stale "Switch to ..." text, nor after the pointer moves on.
TEST_F(DisplayModesWindowTest, TheSwitchBoxHelpGoesWithTheClick) {
    SoundingWindow& w = Open();
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    const std::string copy = dir.path() + "/OUN.txt";
    fs::copy_file(sample, copy);
    prompts.answerFiles({copy});
    w.RunCommand("mnuOpen");
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    w.RunCommand("mnuHodograph");
    QWidget* view = w.diagram();
    const platform::Surface& s = w.diagram()->surface();
    auto mouse = [&](QEvent::Type type, double x, double y) {
        const QPointF at(s.ToPixelXF(x / Screen.ws), s.ToPixelYF(y));
        const bool move = type == QEvent::MouseMove;
        QMouseEvent e(type, at, view->mapToGlobal(at), move ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
        QApplication::processEvents();
    };
    auto* help = w.findChild<QLabel*>("InfoBox");
    ASSERT_NE(help, nullptr);
    const HotLayoutValues& L = Hot.Layout;
    const double x = (L.HodoSwitchLeft + L.HodoSwitchRight) / 2.0, y = (L.HodoSideTop + L.HodoSideBottom) / 2.0;
    mouse(QEvent::MouseMove, x, y);
    ASSERT_TRUE(help->isVisible());
    EXPECT_NE(help->text().indexOf("Switch to Frontal"), -1) << help->text().toStdString();
    mouse(QEvent::MouseButtonPress, x, y);
    mouse(QEvent::MouseButtonRelease, x, y);
    ASSERT_TRUE(Checked("mnuHodoFront"));
    EXPECT_FALSE(help->isVisible()) << help->text().toStdString();
    for (const auto& [px, py] : {std::pair{x + 10, y + 10}, std::pair{Layout.DiagLeft + 1500.0, Layout.DiagTop + 1500.0}}) {
        mouse(QEvent::MouseMove, px, py);
        EXPECT_TRUE(!help->isVisible() || help->text().indexOf("Switch to Frontal") == -1) << px << "," << py;
    }
}

}  // namespace
}  // namespace velt
