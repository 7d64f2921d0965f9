// The main window as a real widget (offscreen): its start-up placement, File > Open on real
// files, the set-aside multi-sounding index, the data-error road, the title-area controls and
// its closing.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "analysis/AlertCheck.h"
#include "analysis/LookupTables.h"
#include "analysis/ThermalWindFronts.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "analysis/tests/WyomingListing.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SystemConfig.h"
#include "diagram/WindSymbol.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/PlotLayers.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/HodoFront.h"
#include "diagram/HodoIcons.h"
#include "diagram/HodoState.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/analyze/ui/ToolSkewT.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/FilterRun.h"
#include "mainwindow/KeyCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Sequencer.h"
#include "mainwindow/EncodeCommands.h"
#include "platform/KeyMouse.h"
#include "platform/ScreenPointer.h"
#include "mainwindow/SoundingTitle.h"
#include "mainwindow/TitleArea.h"
#include "core/DiagramLayout.h"
#include "mainwindow/WindowGeometry.h"
#include "mainwindow/WindowSwitch.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;

using test::LoadWyomingListing;

class SoundingWindowTest : public test::SoundingWindowFixture {
protected:

    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = user() + "/";
        Paths.DriveAllUsers = Tables();
        Paths.DriveD = data() + "/";
        fs::create_directories(user());
        fs::create_directories(data());
        RegisterSoundingWindow();
    }
    void TearDown() override {
        // A load that replays the toolbar's analyses opens the toolbar: it goes with the test.
        if (platform::Forms::IsLoaded(kToolbarForm)) platform::Forms::Unload(kToolbarForm);
        CloseSoundingWindow();
        // A test that installs the Analyze toolbar takes it away again: a later load would open
        // the toolbar window through it and leave it behind.
        if (platform::Forms::IsLoaded(kToolbarForm)) platform::Forms::Unload(kToolbarForm);
        ToolbarWindow = keptToolbar;
        AnalyzeToolbar = keptAnalyze;
        Reset();
    }
    // The Analyze toolbar's hooks as the test found them.
    ToolbarWindowHooks keptToolbar = ToolbarWindow;
    AnalyzeToolbarHooks keptAnalyze = AnalyzeToolbar;
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Load = {};
        Display = {};
        MainWin = {};
        Pgm = {};  // the first display a test configured
        Sys.AutoAnalysisLoad = 0;
        Sequencing = {};
        MainPointer.Pointer = 0;
        WindColumn.BarbSize_s = "big";
        ToolReplay = {};
        Log = {};
        Proc = {};
        Screen = {};
        Refs = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }

    std::string user() const { return dir.path() + "/user"; }
    std::string data() const { return dir.path() + "/data"; }

    SoundingWindow& Open() {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        return w;
    }
    QAction* Item(SoundingWindow& w, const char* name) {
        QAction* a = platform::FindMenuItem(&w, name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Every item of the live menus equals the state its refresh computed.
    void ExpectMenusApplied(SoundingWindow& w) {
        for (const auto& [name, state] : MainView.Menus.items()) {
            QAction* a = platform::FindMenuItem(&w, name);
            ASSERT_NE(a, nullptr) << name;
            EXPECT_EQ(platform::Caption(a), state.caption) << name;
            EXPECT_EQ(a->isVisible(), state.visible) << name;
            // A hidden action reports itself disabled whatever it was set to.
            if (state.visible) {
                EXPECT_EQ(a->isEnabled(), state.enabled) << name;
            }
            EXPECT_EQ(a->isChecked(), state.checked) << name;
        }
        EXPECT_EQ(w.windowTitle().toStdString(), MainView.Caption);
    }
    void RunCommandOf(SoundingWindow& w, const char* name) { w.RunCommand(name); }
    // A RAW file of the Wyoming sounding in the data folder.
    std::string WyomingRaw(const std::string& sample) {
        LoadWyomingListing(sample);
        Snd.VELTINFO = "72357 OUN Norman 2011052212";
        const std::string path = data() + "/OUN_2011052212.RAW";
        SaveRAW(path, 0, 0, 0, 0, 0);
        ClearData();
        Snd = {};
        Paths.DataFileName.clear();
        Paths.DriveD = data() + "/";
        return path;
    }
    std::string SmallRaw(const std::string& name, const std::vector<test::PLevel>& p,
                         const std::vector<test::WLevel>& winds = {{0, 180, 10}, {1000, 200, 20}}) {
        struct Builder : test::PipelineTest {
            using test::PipelineTest::SetSounding;
        };
        Builder::SetSounding(p, winds, 300, "RAW");
        Snd.VELTINFO = "Small test sounding";
        const std::string path = data() + "/" + name;
        SaveRAW(path, 0, 0, 0, 0, 0);
        ClearData();
        Snd = {};
        Paths.DataFileName.clear();
        Paths.DriveD = data() + "/";
        return path;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(SoundingWindowTest, AFirstStartTakesTheDefaultPlacementWithoutARedrawAndCloseWritesIt) {
    SoundingWindow& w = Open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_NEAR(w.TopTwips(), kDefaultTop, 15);
    EXPECT_NEAR(w.LeftTwips(), kDefaultLeft, 15);
    EXPECT_NEAR(w.WidthTwips(), kDefaultWidth, 15);
    EXPECT_NEAR(w.HeightTwips(), kDefaultHeight, 15);
    // The empty diagram is drawn once; the placement itself redraws nothing.
    EXPECT_EQ(MainWin.GrapherRuns, 1);
    EXPECT_EQ(MainView.Caption, " VELT");
    EXPECT_FALSE(Item(w, "mnuUnZoom")->isVisible());
    EXPECT_FALSE(Item(w, "mnuSpecialOption")->isVisible());
    EXPECT_FALSE(Item(w, "mnuBeep")->isVisible());
    EXPECT_TRUE(Item(w, "mnuSounding")->isChecked());
    ExpectMenusApplied(w);

    // Closing in the normal state writes the placement; the next start applies and deletes it.
    w.setGeometry(90, 80, 700, 500);
    QApplication::processEvents();
    ASSERT_TRUE(w.Unload(platform::unloadmode::FormControlMenu));
    const std::string file = user() + "/" + kWindowStateFile;
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(ReadAll(file).rfind("0,1200,1350,10500,7500,", 0), 0u) << ReadAll(file);
    MainWin = {};
    SoundingWindow& again = Open();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_NEAR(again.TopTwips(), 1200, 15);
    EXPECT_NEAR(again.WidthTwips(), 10500, 15);

    // Closing maximised writes nothing.
    again.showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(again.Unload(platform::unloadmode::FormControlMenu));
    EXPECT_FALSE(fs::exists(file));
}

// The sample drawn at the first start, at the default size and maximised, is the picture a
// resize to that size draws: one title, readout boxes whose texts fit them.
TEST_F(SoundingWindowTest, TheFirstStartDrawsTheSampleAsAResizeToItsSizeDraws) {
    const auto settle = [] {
        for (int round = 0; round < 3; ++round) QApplication::processEvents();
    };
    const auto picture = [](SoundingWindow& w) { return w.diagram()->surface().picture()->copy(); };
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "default size");
        CloseSoundingWindow();
        Reset();
        SetUp();
        if (maximised) std::ofstream(user() + "/" + kWindowStateFile) << "2\r\n";
        Paths.DriveD = std::string(VELT_BIN_DIR) + "/";
        Start.LoadQueue = "SAMPLE.RAW";
        SoundingWindow& w = Open();
        settle();
        ASSERT_EQ(Snd.VELTNAME, "SAMPLE.RAW") << Words.StoredError;
        ASSERT_EQ(w.WindowState(), maximised ? platform::windowstate::Maximized : platform::windowstate::Normal);
        MainWin.FreshStart = 0;
        const QImage first = picture(w);
        const QSize size = w.size();
        if (maximised) {
            w.showNormal();
            settle();
            w.showMaximized();
        } else {
            w.resize(size + QSize(150, 100));
            settle();
            w.resize(size);
        }
        settle();
        ASSERT_EQ(w.size(), size);
        EXPECT_TRUE(first == picture(w));
    }
}

TEST_F(SoundingWindowTest, ATooShortStateFileKeepsWhatItAppliedAndTheLoadGoesOn) {
    std::ofstream(user() + "/" + kWindowStateFile) << "0,2100,1500\r\n";
    SoundingWindow& w = Open();
    EXPECT_FALSE(fs::exists(user() + "/" + kWindowStateFile));
    EXPECT_NEAR(w.TopTwips(), 2100, 15);
    EXPECT_NEAR(w.LeftTwips(), 1500, 15);
    EXPECT_NEAR(w.WidthTwips(), kDefaultWidth, 15);
    EXPECT_EQ(MainWin.GrapherRuns, 1);
}

TEST_F(SoundingWindowTest, AStateFileWithANumberNoScreenHoldsKeepsTheDefaultPlacement) {
    std::ofstream(user() + "/" + kWindowStateFile) << "0,nan,1500,1e300,9000,1\r\n";
    SoundingWindow& w = Open();
    EXPECT_FALSE(fs::exists(user() + "/" + kWindowStateFile));
    EXPECT_NEAR(w.TopTwips(), kDefaultTop, 15);
    EXPECT_NEAR(w.LeftTwips(), kDefaultLeft, 15);
    EXPECT_NEAR(w.WidthTwips(), kDefaultWidth, 15);
    EXPECT_EQ(MainWin.GrapherRuns, 1);
}

// A placement stored off the screen (a normal size as large as another screen's, its right edge
// and close box past this one's) opens the window inside the screen, at the stored type scale.
TEST_F(SoundingWindowTest, AStoredPlacementOffTheScreenOpensInsideIt) {
    std::ofstream(user() + "/" + kWindowStateFile) << "0,1005,1005,24000,14715,0.6666667\r\n";
    SoundingWindow& w = Open();
    QApplication::processEvents();
    EXPECT_FALSE(fs::exists(user() + "/" + kWindowStateFile));
    const QRect usable = w.screen()->availableGeometry();
    EXPECT_TRUE(usable.contains(w.frameGeometry())) << w.frameGeometry().right() << " " << w.frameGeometry().bottom();
    EXPECT_GT(w.width(), usable.width() * 3 / 4) << "the window keeps as much of its size as the screen holds";
    EXPECT_FLOAT_EQ(Screen.FontRatio, 0.6666667f);
}

TEST_F(SoundingWindowTest, FileOpenShowsTheWyomingSoundingAndLogsItsSteps) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    const std::string raw = WyomingRaw(sample);
    SoundingWindow& w = Open();
    Log.LogFlag = -1;
    Log.DriveLog = user() + "/";
    prompts.answerFiles({raw});
    Item(w, "mnuOpen")->trigger();

    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
    EXPECT_FALSE(Snd.VELTINFO.empty());
    EXPECT_EQ(MainView.Caption, " VELT  -  OUN_2011052212.RAW   ...   " + Snd.VELTINFO);
    EXPECT_EQ(w.windowTitle().toStdString(), MainView.Caption);
    EXPECT_TRUE(fs::exists(user() + "/Interactive.dat"));
    EXPECT_TRUE(Item(w, "mnuFilter")->isEnabled());
    ExpectMenusApplied(w);
    // The open dialog was the only question.
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, "OpenFiles");

    const std::string log = ReadAll(user() + "/veltlog.txt");
    std::size_t at = log.find("Sounding:mnuOpen:100 New File");
    ASSERT_NE(at, std::string::npos) << log;
    for (const char* n : {"100", "199", "200", "300", "301", "302", "303", "400", "500", "600"}) {
        const std::size_t next = log.find(std::string("Sounding:DataAccess:") + n, at);
        ASSERT_NE(next, std::string::npos) << "checkpoint " << n << " missing or out of order";
        at = next;
    }
    // The arrow keys step through the files of the folder, found whatever their case.
    EXPECT_EQ(MainWin.FolderListDrive, data() + "/");
    ASSERT_GE(MainWin.FolderPos, 1);
    EXPECT_EQ(MainWin.FolderNames[static_cast<std::size_t>(MainWin.FolderPos)], "OUN_2011052212.RAW");
}

TEST_F(SoundingWindowTest, TheCaptionNamesAFileAsTheFileSystemSpellsIt) {
    const std::string raw = SmallRaw("Z\xC3\xBCrich.RAW", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    SoundingWindow& w = Open();
    prompts.answerFiles({raw});
    Item(w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "Z\xC3\xBCrich.RAW") << Words.StoredError;
    EXPECT_TRUE(w.windowTitle().startsWith(QString::fromUtf8(" VELT  -  Z\u00FCrich.RAW   ...   ")))
        << w.windowTitle().toStdString();
}

TEST_F(SoundingWindowTest, ACancelledOpenPutsTheMultiSoundingIndexBack) {
    const std::string raw = SmallRaw("ONE.RAW", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    SoundingWindow& w = Open();
    // A file of twelve soundings is shown.
    Snd.VELTNAME = "TWELVE.TXT";
    Snd.VELTINFO = "Sounding 3 of twelve";
    Paths.DataFileName = "TWELVE.TXT";
    Index.NumVelts = 12;
    Index.SoundingList.redim(12);
    for (long i = 1; i <= 12; ++i) Index.SoundingList(i) = "listing line " + std::to_string(i);
    WriteIndexFile();
    const std::string index = user() + "/DATM.LST";
    const std::string before = ReadAll(index);
    ASSERT_FALSE(before.empty());

    // The load offers the soundings of the listed file first, then the open dialog: both cancelled.
    prompts.answerText(std::nullopt).answerFiles({});
    Item(w, "mnuOpen")->trigger();
    EXPECT_FALSE(prompts.pending());
    EXPECT_EQ(ReadAll(index), before);
    EXPECT_EQ(ReadAll(user() + "/DATN.LST"), before);
    EXPECT_EQ(Index.NumVelts, 12);
    EXPECT_EQ(Index.SoundingList(12), "listing line 12");
    EXPECT_EQ(Snd.VELTNAME, "TWELVE.TXT");
    EXPECT_EQ(Snd.VELTINFO, "Sounding 3 of twelve");
    (void)raw;
}

// The open dialog, answered as the script says, noting the pointer over the main window while
// the user chooses.
class PointerNotingPrompts : public platform::ScriptedPrompts {
public:
    explicit PointerNotingPrompts(const QWidget& window) : window_(window) {}
    std::vector<std::string> OpenFiles(const platform::FileDialogRequest& r) override {
        busyWhileChoosing = window_.testAttribute(Qt::WA_SetCursor) && window_.cursor().shape() == Qt::WaitCursor;
        return ScriptedPrompts::OpenFiles(r);
    }
    bool busyWhileChoosing = false;

private:
    const QWidget& window_;
};

TEST_F(SoundingWindowTest, OpenShowsHourglassThenPointerBack) {
    const std::string raw = SmallRaw("ONE.RAW", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    const struct {
        const char* shown;
        long soundings;
        bool hourglassLeftBefore;  // by an earlier command
        bool busyWhileChoosing;
    } cases[] = {
        {"a file of twelve soundings", 12, false, true},  // its index is set aside first
        {"a single sounding", 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        SoundingWindow& w = Open();
        Snd.VELTNAME = Paths.DataFileName = "SHOWN.TXT";
        Snd.VELTINFO = c.shown;
        Index.NumVelts = c.soundings;
        Index.SoundingList.redim(c.soundings);
        for (long i = 1; i <= c.soundings; ++i) Index.SoundingList(i) = "listing line " + std::to_string(i);
        WriteIndexFile();
        SetMainWindowPointer(c.hourglassLeftBefore ? platform::kBusyPointer : platform::kDefaultPointer);

        PointerNotingPrompts noting(w);
        const platform::ScopedPrompts scoped(noting);
        if (c.soundings > 1) noting.answerText(std::nullopt);  // the listed soundings are not wanted
        noting.answerFiles({raw});
        Item(w, "mnuOpen")->trigger();
        EXPECT_FALSE(noting.pending());
        ASSERT_EQ(Snd.VELTNAME, "ONE.RAW") << Words.StoredError;
        EXPECT_EQ(noting.busyWhileChoosing, c.busyWhileChoosing);
        EXPECT_FALSE(w.testAttribute(Qt::WA_SetCursor) && w.cursor().shape() == Qt::WaitCursor);
        CloseSoundingWindow();
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = user() + "/";
        Paths.DriveD = data() + "/";
    }
}

TEST_F(SoundingWindowTest, InconsistentPressuresLeadToTheDataErrorOptions) {
    const std::string raw = SmallRaw("BAD.RAW", {{1000, 20, 10}, {925, 15, 5}, {925, 14, 4}, {700, 0, -10}});
    SoundingWindow& w = Open();
    prompts.answerFiles({raw}).answer(platform::answer::OK).answerText(std::nullopt);
    Item(w, "mnuOpen")->trigger();
    const auto& asked = prompts.asked();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_NE(asked[1].text.find("Pressures are vertically inconsistent."), std::string::npos) << asked[1].text;
    EXPECT_EQ(asked[2].title, kDataErrorTitle);
    // Closed by its close box, the dialog counts as "Cancel": no sounding is shown.
    EXPECT_EQ(Snd.VELTNAME, "");
    EXPECT_EQ(MainWin.DataErrorGiveUp, -1);
    EXPECT_EQ(MainView.Caption, " VELT");
}

// A person at the open is asked whether to go on with a sounding the station or wind check
// doubts: Yes draws it; No and Cancel leave the window without it, as a skipped sounding.
TEST_F(SoundingWindowTest, TheChecksQuestionAtAnOpenGoesOnWithYesOnly) {
    // A station at 300 m cannot have a surface above 1100 hPa; no wind blows at 600 kt.
    const std::vector<test::PLevel> levels = {{850, 10, 0}, {700, 0, -10}, {500, -15, -30}};
    std::vector<test::PLevel> high = levels;
    high.insert(high.begin(), {1101, 20, 10});
    std::vector<test::PLevel> low = levels;
    low.insert(low.begin(), {970, 20, 10});
    SmallRaw("HIGH.RAW", high);
    SmallRaw("FAST.RAW", low, {{0, 180, 10}, {1000, 200, 600}});
    const std::string station = "The Station Elevation and Surface Pressure relationship is abnormal.",
                      wind = "Some wind speeds are greater than 500 knots.";
    const struct {
        std::string file, question;
        int answer;
        bool shown;
    } cases[] = {
        {"HIGH.RAW", station, platform::answer::Yes, true},
        {"HIGH.RAW", station, platform::answer::No, false},
        {"HIGH.RAW", station, platform::answer::Cancel, false},
        {"FAST.RAW", wind, platform::answer::Yes, true},
        {"FAST.RAW", wind, platform::answer::Cancel, false},
    };
    SoundingWindow& w = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + " " + std::to_string(c.answer));
        prompts.clear();
        prompts.answerFiles({data() + "/" + c.file}).answer(c.answer);
        Item(w, "mnuOpen")->trigger();
        EXPECT_FALSE(prompts.pending());
        ASSERT_EQ(prompts.asked().size(), 2u);
        EXPECT_NE(prompts.asked()[1].text.find(c.question), std::string::npos) << prompts.asked()[1].text;
        EXPECT_EQ(Snd.VELTNAME, c.shown ? c.file : "");
        EXPECT_EQ(MainView.Caption.rfind(" VELT  -  " + c.file, 0) == 0, c.shown) << MainView.Caption;
        Words.AbortMSG.clear();
    }
}

TEST_F(SoundingWindowTest, InTimerModeABadSoundingAsksNothing) {
    const std::string raw = SmallRaw("BAD.RAW", {{1000, 20, 10}, {925, 15, 5}, {925, 14, 4}, {700, 0, -10}});
    Open();
    Modes.TimerMode = -1;
    Start.LoadQueue = "BAD.RAW";
    OpenSounding();
    EXPECT_EQ(Words.MSG, "BadSounding");
    EXPECT_TRUE(prompts.asked().empty());
    (void)raw;
}

// A file named on the command line is loaded as File > Open loads it: the windows that save
// it again know the format it came in.
TEST_F(SoundingWindowTest, AFileNamedOnTheCommandLineKnowsItsFormat) {
    SmallRaw("START.RAW", {{1000, 20, 10}, {925, 15, 5}, {850, 10, 0}, {700, 0, -10}});
    Start.LoadQueue = "START.RAW";
    Start.CommandLineFolder = data() + "/";
    Open();
    ASSERT_EQ(Snd.VELTNAME, "START.RAW") << Words.StoredError;
    EXPECT_EQ(Load.FileFormat, "RAW");

    // The window comes back later (from the section window) to a file of another folder: it is
    // read there, not in the folder of the command line's file.
    const std::string other = dir.path() + "/other/";
    fs::create_directories(other);
    fs::rename(data() + "/START.RAW", other + "LATER.RAW");
    CloseSoundingWindow();
    Snd = {};
    Start.LoadQueue = "LATER.RAW";
    Paths.DriveD = other;
    Open();
    EXPECT_EQ(Snd.VELTNAME, "LATER.RAW") << Words.StoredError;
    EXPECT_EQ(Paths.DriveD, other);
}

// The frontal view's controls keep to the room the drawing leaves them, at the window's opening
// size as in a large window: the interval panel above the wind table and left of the switch
// icons, the wind toggle in the table's heading strip, the invert button above the listing, each
// row button inside its row of the layer table and left of the row's orientation glyph. Each
// stays where the drawing places it, shows its caption whole, and in a large window keeps the
// window's own text size.
TEST_F(SoundingWindowTest, TheFrontalControlsKeepToTheirRoomAtEveryWindowSize) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    // The frontal view's states go back as they were, so that the next window opens plain.
    struct Kept {
        decltype(Layout) layout = Layout;
        decltype(HodoView) view = HodoView;
        decltype(HodoFront) front = HodoFront;
        decltype(FrontPanel) panel = FrontPanel;
        decltype(FrontButtons) buttons = FrontButtons;
        decltype(ThermalWind) thermal = ThermalWind;
        ~Kept() {
            CloseSoundingWindow();
            Layout = layout;
            HodoView = view;
            HodoFront = front;
            FrontPanel = panel;
            FrontButtons = buttons;
            ThermalWind = thermal;
        }
    } kept;
    const auto settle = [] {
        for (int round = 0; round < 3; ++round) QApplication::processEvents();
    };
    const std::string raw = WyomingRaw(sample);
    SoundingWindow& w = Open();
    prompts.answerFiles({raw});
    Item(w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
    auto* view = w.findChild<platform::SurfaceView*>("SoundingDiagram");
    auto* panel = w.findChild<QFrame*>("SSPanel4");
    auto* toggle = w.findChild<QPushButton*>("SSCommand16");
    auto* invert = w.findChild<QPushButton*>("SSCommand15");
    ASSERT_TRUE(view && panel && toggle && invert);
    // The wind table's frame and heading rule, the layer table's row pitch and the left of its
    // orientation glyphs, as the frontal drawing lays them out.
    constexpr double kTableTop = 500, kHeadingRule = 760, kTableRight = 2110, kRow = 143, kGlyph = 655;

    const struct Case {
        const char* name;
        QSize size;
        bool roomy;  // every control has room for its natural size
    } cases[] = {{"the opening size", {640, 480}, false}, {"a large window", {1590, 950}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunCommandOf(w, "mnuSounding");
        w.resize(c.size);
        settle();
        RunCommandOf(w, "mnuHodoFront");
        settle();
        ASSERT_TRUE(MainView.Menus.Checked("mnuHodoFront"));
        const platform::Surface& s = view->surface();
        const auto px = [&](double x, double y) { return QPoint(s.ToPixelX(x), s.ToPixelY(y)); };
        ASSERT_TRUE(panel->isVisible());
        ASSERT_TRUE(toggle->isVisible() && invert->isVisible());
        std::vector<QWidget*> controls = {panel, toggle, invert};
        std::vector<QPushButton*> rows;
        for (int i = 0; i < 3; ++i)
            if (auto* b = w.findChild<QPushButton*>(QString("SSCommand14(%1)").arg(i)); b && b->isVisible()) rows.push_back(b);
        ASSERT_FALSE(rows.empty()) << "the Norman sounding has frontal layers";
        controls.insert(controls.end(), rows.begin(), rows.end());

        // The panel: at its place, above the table's frame, left of the expand icon, its buttons on it.
        const QRect p = panel->geometry();
        EXPECT_EQ(p.topLeft(), px(50, 110));
        EXPECT_LT(p.bottom(), s.ToPixelY(kTableTop));
        ASSERT_GT(HodoIcons.ExpandLeft, 0);
        EXPECT_LT(p.right(), s.ToPixelX(HodoIcons.ExpandLeft / Screen.ws));
        for (const char* name : {"SSCommand17", "SSCommand18", "SSCommand20", "Label13"}) {
            auto* child = panel->findChild<QWidget*>(name);
            ASSERT_NE(child, nullptr) << name;
            EXPECT_TRUE(panel->rect().contains(child->geometry())) << name;
        }
        // The wind toggle: in the heading strip, inside the frame.
        const QRect t = toggle->geometry();
        EXPECT_EQ(t.topLeft(), px(1850 / Screen.ws, 550));
        EXPECT_LT(t.bottom(), s.ToPixelY(kHeadingRule));
        EXPECT_LT(t.right(), s.ToPixelX(kTableRight / Screen.ws));
        // The invert button: above the listing's box, inside the frame's width.
        const QRect v = invert->geometry();
        EXPECT_EQ(v.topLeft(), px(750 / Screen.ws, 3660));
        EXPECT_LT(v.bottom(), s.ToPixelY(HodoFront.FrontTableY));
        EXPECT_LT(v.right(), s.ToPixelX(kTableRight / Screen.ws));
        // A row button: inside its row, clear of the orientation glyph.
        const double x0 = HodoFront.FrontTableX, y0 = HodoFront.FrontTableY;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QRect r = rows[i]->geometry();
            const double top = y0 + 166 + kRow * static_cast<double>(i + 1) - 5;
            EXPECT_EQ(r.topLeft(), px((x0 + 35) / Screen.ws, top)) << i;
            EXPECT_LT(r.bottom(), s.ToPixelY(y0 + kRow * static_cast<double>(i + 3))) << i;
            EXPECT_LT(r.right(), s.ToPixelX((x0 + kGlyph) / Screen.ws)) << i;
        }
        // No control over another; every caption whole; a roomy window keeps the natural text.
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << controls[i]->objectName().toStdString() << " over " << controls[j]->objectName().toStdString();
            std::vector<QWidget*> captioned = {controls[i]};
            for (QWidget* child : controls[i]->findChildren<QWidget*>()) captioned.push_back(child);
            for (QWidget* shown : captioned) {
                QString text;
                if (auto* b = qobject_cast<QPushButton*>(shown)) text = b->text();
                if (auto* l = qobject_cast<QLabel*>(shown)) text = l->text();
                const QSize need = shown->fontMetrics().size(Qt::TextShowMnemonic, text);
                EXPECT_LE(need.width(), shown->width()) << shown->objectName().toStdString();
                EXPECT_LE(need.height(), shown->height()) << shown->objectName().toStdString();
                if (c.roomy) {
                    EXPECT_EQ(shown->font().pointSizeF(), view->font().pointSizeF()) << shown->objectName().toStdString();
                }
            }
        }
    }
}

TEST_F(SoundingWindowTest, TheTitleAreaOfAMultiSoundingFile) {
    const std::string raw = SmallRaw("ONE.RAW", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    SoundingWindow& w = Open();
    prompts.answerFiles({raw});
    Item(w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "ONE.RAW");
    platform::Surface& s = w.diagram()->surface();
    const long blue = 0x800000;  // palette 1 as the surface reports it (B in the high byte)
    auto barColour = [&] { return s.Point(400 / Screen.ws, 330); };

    // One sounding: neither box nor bar.
    EXPECT_NE(barColour(), blue);
    EXPECT_FALSE(Item(w, "mnuScanner")->isEnabled());

    Index.NumVelts = 12;
    Index.SoundingNum = 3;
    SoundingTitle();
    EXPECT_EQ(barColour(), blue);
    EXPECT_TRUE(Item(w, "mnuScanner")->isEnabled());
    EXPECT_EQ(MainWin.MovieBoxRight, 775);

    // An altered sounding: the notice over the bar, the bar in the faint colour.
    MainWin.SoundingAltered = -1;
    SoundingTitle();
    EXPECT_EQ(Words.MSG, "restoremode");
    EXPECT_NE(barColour(), blue);
    EXPECT_TRUE(Item(w, "mnuRestore")->isVisible());
    ExpectMenusApplied(w);
}

TEST_F(SoundingWindowTest, TheLiveMenusFollowEveryRefresh) {
    SoundingWindow& w = Open();
    struct Case {
        const char* name;
        std::function<void()> set;
    };
    const std::vector<Case> cases = {
        {"no sounding", [] {}},
        {"overlays", [] { Snd.VELTNAME = "A.RAW", MainWin.OverlaysLeft = 1, Modes.OverlayMode = -1; }},
        {"comparison", [] { Snd.VELTNAME = "A.RAW", Modes.CompareMode = -1; }},
        {"timer", [] { Snd.VELTNAME = "A.RAW", MainWin.Timer = -1; }},
        {"no printer", [] { Snd.VELTNAME = "A.RAW", Start.PrinterName = "none"; }},
        {"altered", [] { Snd.VELTNAME = "A.RAW", MainWin.SoundingAltered = MainWin.NoRestoreSource = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Snd.VELTNAME.clear();
        MainWin.OverlaysLeft = 5;
        MainWin.Timer = MainWin.SoundingAltered = MainWin.NoRestoreSource = 0;
        Modes.OverlayMode = Modes.CompareMode = 0;
        Start.PrinterName = "Printer";
        c.set();
        SoundingTitle();
        ExpectMenusApplied(w);
    }
}

TEST_F(SoundingWindowTest, ClosingWithAChangedSoundingAndCancelKeepsTheWindow) {
    SoundingWindow& w = Open();
    MainWin.SoundingAltered = -1;
    prompts.answer(platform::answer::Cancel);
    EXPECT_FALSE(w.Unload(platform::unloadmode::FormControlMenu));
    EXPECT_TRUE(platform::Forms::IsLoaded("Sounding"));
    EXPECT_FALSE(fs::exists(user() + "/" + kWindowStateFile));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Sounding data has been altered.\r\n\r\nDo you want to save changes ?");

    Words.OtherMSG = "Don't Unload";
    EXPECT_FALSE(w.Unload(platform::unloadmode::FormControlMenu));
    EXPECT_TRUE(platform::Forms::IsLoaded("Sounding"));
    Words.OtherMSG.clear();
    MainWin.SoundingAltered = 0;
}

// At the end of a run nobody attends the changed sounding is not offered for saving: the run's
// outputs are written, nobody could answer, and a close turned down would never end the run.
TEST_F(SoundingWindowTest, ClosingAnUnattendedRunWithAChangedSoundingAsksNothingAndCloses) {
    SoundingWindow& w = Open();
    Start.Unattended = true;
    MainWin.SoundingAltered = -1;
    MainWin.WindsEdited = -1;
    prompts.answer(platform::answer::Cancel);
    EXPECT_TRUE(w.Unload(platform::unloadmode::FormCode));
    EXPECT_FALSE(platform::Forms::IsLoaded("Sounding"));
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
    EXPECT_EQ(MainWin.SoundingAltered, 0);
    EXPECT_EQ(MainWin.WindsEdited, 0);
    EXPECT_TRUE(fs::is_empty(data())) << "nothing was saved";
}

// The window's close while a loop runs: the loop stops in the hold it is in, and the window
// closes once the loop has returned, not before. A loop told to go on from the first sounding
// would otherwise step on behind the closed window, or wait for ever on a hold whose timer went
// with it: the guard at 5 s ends the program with the reason instead of hanging.
TEST_F(SoundingWindowTest, ClosingTheWindowStopsTheLoopAndClosesAfterIt) {
    std::string text;
    for (int k = 1; k <= 3; ++k)
        text += "VELT/CSV,  sounding " + std::to_string(k) +
                "\r\nLAT, 35.18, N\r\nLON, 97.44, W\r\nELEV, 357, m\r\nMISSING, -999\r\nVELT/DATA\r\n"
                "1000, " + std::to_string(10 + k) + ", 5, 180, 10, 357\r\n850, 5, 0, 200, 20, 1857\r\n"
                "700, 0, -5, 220, 30, 3357\r\n500, -15, -25, 250, 40, 6000\r\n";
    const std::string path = data() + "/three.csv";
    std::ofstream(path, std::ios::binary) << text;
    struct First : SoundingSelector {
        SelectorAnswer ChooseSounding(const std::string&) override { return {1, false}; }
        std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
    } first;
    SoundingWindow& w = Open();
    {
        ScopedSelector scope{first};
        prompts.answerFiles({path});
        Item(w, "mnuOpen")->trigger();
    }
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    const float movieTime = Pgm.MovieTime;
    Pgm.MovieTime = 0.1f;
    Sequencing.LoopForward = -1;
    bool closeRefused = false;
    QTimer::singleShot(5, [&] {
        Words.MSG.clear();
        closeRefused = !w.close();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        ADD_FAILURE() << "the loop still runs 5 s after its window was closed";
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    });
    guard.start(5000);
    LoopSoundings(kStepForward);
    guard.stop();
    Pgm.MovieTime = movieTime;
    EXPECT_TRUE(closeRefused);
    EXPECT_TRUE(MainWin.LoopKey.empty());
    EXPECT_TRUE(platform::Forms::IsLoaded("Sounding"));
    QApplication::processEvents();
    EXPECT_FALSE(platform::Forms::IsLoaded("Sounding"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A resize only queues the redraw: a run of size changes, and the maximising that follows,
// redraw the Norman sounding once for each size the window settles at, after the handlers have
// returned (the drawing lets events run, which must not happen inside a resize).
TEST_F(SoundingWindowTest, AResizedWindowRedrawsOnceEachTimeItsSizeSettles) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    const std::string raw = WyomingRaw(sample);
    SoundingWindow& w = Open();
    prompts.answerFiles({raw});
    Item(w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
    MainWin.FreshStart = 0;
    // The offscreen platform delivers a new window state's geometry one event round later.
    const auto settle = [] {
        for (int round = 0; round < 3; ++round) QApplication::processEvents();
    };
    settle();

    const int before = w.ResizeRedraws();
    for (int i = 0; i < 10; ++i) w.resize(700 + 20 * i, 520 + 10 * i);
    EXPECT_EQ(w.ResizeRedraws(), before) << "no redraw inside the resize handlers";
    settle();
    EXPECT_EQ(w.ResizeRedraws(), before + 1);
    const platform::Surface& s = w.diagram()->surface();
    EXPECT_FLOAT_EQ(MainWin.XRatio, static_cast<float>(s.PixelWidth() / 6440.0));

    w.showMaximized();
    settle();
    EXPECT_EQ(w.ResizeRedraws(), before + 2);
    for (int i = 0; i < 10; ++i) {
        w.showNormal();
        w.resize(640 + 30 * i, 480 + 20 * i);
        settle();
        w.showMaximized();
        settle();
    }
    EXPECT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW");
    EXPECT_EQ(w.ResizeRedraws(), before + 2 + 2 * 10);
}

// A window manager may tell a window it maximises its new size before its new state: the resize
// then finds a normal window as large as the screen and lays the diagram out for it, in the type
// a normal window of that size takes. Once the state has come, the window shows the diagram a
// maximised window shows.
TEST_F(SoundingWindowTest, AWindowToldItsSizeBeforeItsStateShowsTheMaximisedDiagram) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    const std::string raw = WyomingRaw(sample);
    SoundingWindow& w = Open();
    prompts.answerFiles({raw});
    Item(w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
    MainWin.FreshStart = 0;
    // The events of about half a second, as the program's own loop takes them.
    const auto settle = [] {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 600) QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    const auto picture = [&w] { return w.diagram()->surface().picture()->copy(); };
    settle();
    w.showMaximized();
    settle();
    ASSERT_TRUE(w.isMaximized());
    const QImage maximised = picture();
    const QSize size = w.size();
    const float ratio = Screen.FontRatio;
    w.showNormal();
    settle();
    // The size first: a normal window as large as the maximised one, in the type of its own.
    w.resize(size);
    settle();
    ASSERT_FALSE(w.isMaximized());
    ASSERT_EQ(w.size(), size);
    ASSERT_NE(Screen.FontRatio, ratio);
    // Then the state, which changes no size.
    w.showMaximized();
    settle();
    ASSERT_TRUE(w.isMaximized());
    ASSERT_EQ(w.size(), size);
    EXPECT_FLOAT_EQ(Screen.FontRatio, ratio);
    EXPECT_TRUE(maximised == picture()) << "the diagram is not the maximised window's";
}

// The traces of a redraw let events run. A resize and a key that come then are no reason to
// draw inside the drawing: the key is ignored (the right arrow would open the next file of the
// folder), the resize is done once, after the redraw, at the size the window ends with.
TEST_F(SoundingWindowTest, InputDuringARedrawWaitsForItsEnd) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    // The listing in a scratch folder beside a second file, the next one for the arrow.
    const std::string listing = data() + "/OUN_2011052212.txt";
    fs::copy_file(sample, listing);
    SmallRaw("P.RAW", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    SoundingWindow& w = Open();
    prompts.answerFiles({listing});
    Item(w, "mnuOpen")->trigger();
    const std::string name = Snd.VELTNAME;
    ASSERT_EQ(vb::UCase(name), "OUN_2011052212.TXT") << Words.StoredError;
    ASSERT_GE(MainWin.FolderCount, 2);
    MainWin.FreshStart = 0;
    const auto settle = [] {
        for (int round = 0; round < 3; ++round) QApplication::processEvents();
    };
    settle();

    const std::function<void()> yield = DiagramLayers.YieldToEvents;
    ASSERT_TRUE(yield);
    int yields = 0, nested = 0;
    DiagramLayers.YieldToEvents = [&] {
        if (yields++ == 0) {
            w.resize(700, 520);
            w.resize(760, 560);
            QApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
            QApplication::postEvent(&w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier));
        }
        const int before = w.ResizeRedraws();
        yield();
        if (w.ResizeRedraws() != before) ++nested;
    };
    const int before = w.ResizeRedraws();
    RunCommandOf(w, "mnuRefreshed");
    EXPECT_GT(yields, 1);
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(w.ResizeRedraws(), before) << "no resize inside the redraw";
    settle();
    DiagramLayers.YieldToEvents = yield;
    EXPECT_EQ(w.ResizeRedraws(), before + 1);
    EXPECT_EQ(PlotState.PlottingBusy, 0);
    EXPECT_EQ(Snd.VELTNAME, name);
    const platform::Surface& s = w.diagram()->surface();
    EXPECT_EQ(s.PixelWidth(), w.diagram()->width());
    EXPECT_FLOAT_EQ(MainWin.XRatio, static_cast<float>(s.PixelWidth() / 6440.0));
}

// The window left maximised for the cross-section comes back maximised (a sounding expanded
// from the section, or F6 there): the load draws at the size the window has before the desktop
// has maximised it, so the maximising that follows draws the diagram again at the full size, and
// does not leave the small drawing in the corner with only the title drawn anew.
TEST_F(SoundingWindowTest, AWindowComingBackMaximisedFromTheSectionIsDrawnAtItsFullSize) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    const std::string raw = WyomingRaw(sample);
    SoundingWindow& first = Open();
    prompts.answerFiles({raw});
    Item(first, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
    MainWin.FreshStart = 0;
    const auto settle = [] {
        for (int round = 0; round < 3; ++round) QApplication::processEvents();
    };
    first.resize(640, 480);
    settle();
    first.showMaximized();
    settle();
    ASSERT_TRUE(first.isMaximized());
    // The hand-over to the section keeps the placement and unloads the window.
    ASSERT_TRUE(SwitchWindows.MaximiseIfNormal);
    SwitchWindows.MaximiseIfNormal();
    ASSERT_TRUE(MainWin.LeftPlacement.maximised);
    CloseSoundingWindow();

    // The section hands the sounding back.
    Modes.NoDataChecks = -1;
    Start.LoadQueue = "OUN_2011052212.RAW";
    Paths.DriveD = data() + "/";
    SoundingWindow& w = Open();
    settle();
    ASSERT_TRUE(w.isMaximized());
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
    const platform::Surface& s = w.diagram()->surface();
    EXPECT_EQ(s.PixelWidth(), w.diagram()->width());
    EXPECT_GT(s.PixelWidth(), 640);
    EXPECT_FLOAT_EQ(MainWin.XRatio, static_cast<float>(s.PixelWidth() / 6440.0));
    // The diagram reaches the picture's right part, beyond the 640 pixels it was loaded at: a
    // drawing left at the load's size leaves that strip the paper colour below the title.
    long ink = 0;
    for (int x = 660; x < s.PixelWidth() - 4; x += 2)
        for (int y = s.PixelHeight() / 5; y < s.PixelHeight() * 9 / 10; y += 2)
            if (s.Point(s.FromPixelX(x), s.FromPixelY(y)) != s.BackColor()) ++ink;
    EXPECT_GT(ink, 50) << "nothing drawn right of 660 px in a picture " << s.PixelWidth() << " wide";
}

// Maximised on a screen wider than the drawing's page (1600 x 1000 measures a wide-screen ratio
// of 1.2), after a fresh start and after a start that opened the section window first (its
// resize leaves the ratio at 1 and the section's font ratio): the diagram spreads across the
// window's width and its wind box keeps its right frame inside the picture.
TEST_F(SoundingWindowTest, AMaximisedDiagramUsesTheWindowsWidthAfterEitherStart) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    struct Case {
        const char* start;
        float ws, fontRatio;
        bool fromSection;
    };
    for (const Case c : {Case{"fresh start", 1.2f, 1.2f, false}, Case{"section first", 1.0f, 1.2f, true}}) {
        SCOPED_TRACE(c.start);
        CloseSoundingWindow();
        Reset();
        SetUp();
        const std::string raw = WyomingRaw(sample);
        Screen.ws = Screen.wsSaved = c.ws;
        Screen.FontRatio = c.fontRatio;
        if (c.fromSection) {
            Modes.NoDataChecks = -1;
            Start.LoadQueue = "OUN_2011052212.RAW";
        }
        SoundingWindow& w = Open();
        if (!c.fromSection) {
            prompts.answerFiles({raw});
            Item(w, "mnuOpen")->trigger();
        }
        ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
        MainWin.FreshStart = 0;
        const auto settle = [] {
            for (int round = 0; round < 3; ++round) QApplication::processEvents();
        };
        settle();
        w.showMaximized();
        settle();
        ASSERT_TRUE(w.isMaximized());
        const platform::Surface& s = w.diagram()->surface();
        const double frameRight = Layout.FrameRight * Draw.PixPerUnitX / Screen.ws;
        EXPECT_LE(frameRight, s.PixelWidth() - 1);
        EXPECT_GT(frameRight, 0.95 * s.PixelWidth()) << "the right part of the window is left empty";
    }
}

TEST_F(SoundingWindowTest, AResizeRecomputesTheDrawingRatios) {
    SoundingWindow& w = Open();
    MainWin.FreshStart = 0;
    w.resize(900, 700);
    QApplication::processEvents();
    const platform::Surface& s = w.diagram()->surface();
    EXPECT_FLOAT_EQ(MainWin.XRatio, static_cast<float>(s.PixelWidth() / 6440.0));
    EXPECT_FLOAT_EQ(MainWin.YRatio, static_cast<float>(s.PixelHeight() / 4800.0));
    EXPECT_NE(MainWin.NormalWidth, 0);
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST_F(SoundingWindowTest, RestoreReturnsToTheSoundingAsLoaded) {
    const std::string raw = SmallRaw("ONE.RAW", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    SoundingWindow& w = Open();
    prompts.answerFiles({raw});
    Item(w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "ONE.RAW");
    // An edit on the diagram.
    Snd.TMP(2) = 25;
    MainWin.SoundingAltered = -1;
    SoundingTitle();
    ASSERT_TRUE(Item(w, "mnuRestore")->isVisible());
    std::vector<float> refitSaw;  // the source's refit runs on the reloaded levels
    ReFitData = [&] { refitSaw.push_back(Snd.TMP(2)); };
    Item(w, "mnuRestore")->trigger();
    ReFitData = nullptr;
    EXPECT_EQ(refitSaw, std::vector<float>{10});
    EXPECT_FLOAT_EQ(Snd.TMP(2), 10);
    EXPECT_EQ(MainWin.SoundingAltered, 0);
    EXPECT_FALSE(Item(w, "mnuRestore")->isVisible());
    EXPECT_EQ(MainView.Menus.at("mnuEditFile").caption, "Edit &DeCoded Data");
    EXPECT_TRUE(prompts.asked().size() == 1u);
}

TEST_F(SoundingWindowTest, RefreshRedrawsUnlessPrintingAndWarnsOfTheAutoLoadedAnalyses) {
    const std::string raw = SmallRaw("ONE.RAW", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    SoundingWindow& w = Open();
    prompts.answerFiles({raw});
    Item(w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "ONE.RAW");
    MainWin.OverlaysLeft = 3;

    const long runs = MainWin.GrapherRuns;
    MainWin.PrintMode = -1;
    RunCommandOf(w, "mnuRefreshed");
    EXPECT_EQ(MainWin.GrapherRuns, runs);
    EXPECT_EQ(MainWin.OverlaysLeft, 3);

    MainWin.PrintMode = 0;
    RunCommandOf(w, "mnuRefreshed");
    EXPECT_EQ(MainWin.GrapherRuns, runs + 1);
    EXPECT_EQ(MainWin.OverlaysLeft, 5);
    EXPECT_FALSE(Item(w, "mnuRefreshed")->isEnabled());

    // With the toolbar's analyses loaded on every load, Refresh asks to turn that off first;
    // after an edit it refreshes.
    // Then the Analyze toolbar opens.
    Sys.AutoAnalysisLoad = -1;
    // The toolbar's window and hooks go with the test: a redraw of a later test would load the
    // window behind its back and leave it for ever.
    struct Kept {
        decltype(ToolbarWindow) window = ToolbarWindow;
        decltype(AnalyzeToolbar) toolbar = AnalyzeToolbar;
        ~Kept() {
            if (platform::Forms::IsLoaded(kToolbarForm)) platform::Forms::Unload(kToolbarForm);
            ToolbarWindow = window;
            AnalyzeToolbar = toolbar;
        }
    } kept;
    InstallToolSkewT();
    prompts.answer(platform::answer::OK);
    RunCommandOf(w, "mnuRefreshed");
    ASSERT_GE(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[1].title, "Toolbar 'Auto-Load' analyses is ON");
    EXPECT_TRUE(platform::Forms::IsLoaded(kToolbarForm));
    platform::Forms::Unload(kToolbarForm);
    EXPECT_EQ(MainWin.GrapherRuns, runs + 1);
    MainWin.SoundingAltered = -1;
    const std::size_t asked = prompts.asked().size();
    RunCommandOf(w, "mnuRefreshed");
    EXPECT_EQ(prompts.asked().size(), asked);
    EXPECT_EQ(MainWin.GrapherRuns, runs + 2);
    MainWin.SoundingAltered = 0;
}

// The analysis layout file of the last session lists the analyses at the start; Refresh reads
// it again before the replay, and in the wide layout replays (for the hazard column) even with
// nothing listed; Clear Screen lists them again for the next sounding.
TEST_F(SoundingWindowTest, TheAnalysisLayoutFileListsTheReplayedAnalyses) {
    auto layout = [&](const std::string& bytes) {
        std::ofstream(user() + "/VELTanalysis.dat", std::ios::binary) << bytes;
    };
    layout("#TRUE#\r\n2\r\n4\r\n9\r\n");
    SoundingWindow& w = Open();
    EXPECT_EQ(Display.BosX, 2);
    EXPECT_EQ(Sys.AutoAnalysisLoad, -1);

    std::vector<int> replays;  // the list count each replay saw, with the replay flag raised
    struct KeepReplay {
        std::function<void()> kept = DiagramLayers.BossPlot;
        ~KeepReplay() { DiagramLayers.BossPlot = kept; }
    } keepReplay;
    DiagramLayers.BossPlot = [&] {
        EXPECT_EQ(ToolReplay.Replay, -1);
        replays.push_back(Display.BosX);
    };
    const std::string raw = SmallRaw("ONE.RAW", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    prompts.answerFiles({raw});
    Item(w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "ONE.RAW");
    replays.clear();

    layout("#TRUE#\r\n1\r\n5\r\n");
    MainWin.SoundingAltered = -1;  // no question about the auto-loaded analyses
    RunCommandOf(w, "mnuRefreshed");
    EXPECT_EQ(replays, std::vector<int>{1});
    EXPECT_EQ(ToolReplay.Replay, 0);

    // Nothing listed: the narrow layout is only redrawn, the wide one replays.
    for (const int16_t wide : {int16_t{0}, int16_t{-1}}) {
        SCOPED_TRACE(wide);
        replays.clear();
        Sys.AutoAnalysisLoad = 0;
        Cfg.AnalysesBoxWide = wide;
        RunCommandOf(w, "mnuRefreshed");
        EXPECT_EQ(Display.BosX, 0);
        EXPECT_EQ(replays, wide ? std::vector<int>{0} : std::vector<int>{});
    }
    MainWin.SoundingAltered = 0;

    Sys.AutoAnalysisLoad = -1;
    layout("#TRUE#\r\n3\r\n6\r\n20\r\n17\r\n");
    RunCommandOf(w, "mnuClearScreen");
    EXPECT_TRUE(Snd.VELTNAME.empty());
    EXPECT_EQ(Display.BosX, 3);
    layout("#FALSE#\r\n1\r\n4\r\n");
    RunCommandOf(w, "mnuClearScreen");
    EXPECT_EQ(Display.BosX, 0);
    EXPECT_EQ(Sys.AutoAnalysisLoad, 0);
}

TEST_F(SoundingWindowTest, InTimerModeANameThatGivesNothingIsNoSounding) {
    Open();
    Modes.TimerMode = -1;
    Start.LoadQueue = "MISSING.RAW";
    OpenSounding();
    EXPECT_EQ(Words.MSG, "NoSounding");
}

TEST_F(SoundingWindowTest, TheArrowKeyListKeepsTheRealNamesAndOpensThem) {
    const std::string raw = SmallRaw("b_second.raw", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    SmallRaw("A_FIRST.RAW", {{1000, 21, 11}, {850, 11, 1}, {700, 1, -9}, {500, -14, -29}});
    fs::create_directories(data() + "/folder");
    SoundingWindow& w = Open();
    prompts.answerFiles({raw});
    Item(w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "b_second.raw");
    // Sorted by the upper-case names; folders left out; the current file found whatever its case.
    ASSERT_EQ(MainWin.FolderCount, 2);
    EXPECT_EQ(MainWin.FolderFiles[1], "A_FIRST.RAW");
    EXPECT_EQ(MainWin.FolderFiles[2], "B_SECOND.RAW");
    EXPECT_EQ(MainWin.FolderPos, 2);
    // The previous file is opened under its real name.
    MainWin.FolderPos = 1;
    FileGetter();
    EXPECT_EQ(Snd.VELTNAME, "A_FIRST.RAW");
    EXPECT_FLOAT_EQ(Snd.TMP(1), 21);
    // The arrow keys go round: Left at the first file opens the last, Right at the last the first.
    const struct {
        int key;
        const char* opens;
        int pos;
    } steps[] = {{37, "b_second.raw", 2}, {39, "A_FIRST.RAW", 1}, {39, "b_second.raw", 2}};
    for (const auto& c : steps) {
        int key = c.key;
        SoundingKeyDown(key, 0);
        EXPECT_EQ(Snd.VELTNAME, c.opens) << c.key;
        EXPECT_EQ(MainWin.FolderPos, c.pos) << c.key;
    }
}

// With a menu open the arrows are the menus': Right in the Edit menu (opened as Alt+E opens it)
// goes on to the Displays menu, and the folder's next file is not loaded.
TEST_F(SoundingWindowTest, ArrowsInAnOpenMenuMoveThroughTheMenus) {
    const std::string first = SmallRaw("a.raw", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    SmallRaw("b.raw", {{1000, 21, 11}, {850, 11, 1}, {700, 1, -9}, {500, -14, -29}});
    SoundingWindow& w = Open();
    prompts.answerFiles({first});
    Item(w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "a.raw");
    const int pos = MainWin.FolderPos;
    w.menuBar()->setActiveAction(Item(w, "mnuEdit"));
    QApplication::processEvents();
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->menuAction(), Item(w, "mnuEdit"));
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(open, &right);
    QApplication::processEvents();
    open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr) << "the menus closed";
    EXPECT_EQ(open->menuAction(), Item(w, "mnuDisplay"));
    EXPECT_EQ(Snd.VELTNAME, "a.raw");
    EXPECT_EQ(MainWin.FolderPos, pos);
    EXPECT_TRUE(prompts.messages().empty());
    open->close();
    QApplication::processEvents();
}

// The arrows step through the folder's files that a reader knows: a sound file between two
// soundings is passed over, without a message and without the text editor.
TEST_F(SoundingWindowTest, TheFolderStepPassesOverFilesNoReaderKnows) {
    const std::string first = SmallRaw("a.raw", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    static const char kHead[] = "RIFF\x24\x08\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0";
    std::string wav(kHead, sizeof kHead - 1);
    for (int i = 0; i < 2000; ++i) wav += static_cast<char>(i * 37 % 256);
    std::ofstream(data() + "/b.wav", std::ios::binary) << wav;
    SmallRaw("c.raw", {{1000, 21, 11}, {850, 11, 1}, {700, 1, -9}, {500, -14, -29}});
    SoundingWindow& w = Open();
    prompts.answerFiles({first});
    Item(w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "a.raw");
    const struct {
        Qt::Key key;
        const char* opens;
    } steps[] = {{Qt::Key_Right, "c.raw"}, {Qt::Key_Right, "a.raw"}, {Qt::Key_Left, "c.raw"}, {Qt::Key_Left, "a.raw"}};
    for (const auto& c : steps) {
        QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(&w, &key);
        QApplication::processEvents();
        EXPECT_EQ(Snd.VELTNAME, c.opens) << c.key;
        EXPECT_GT(Snd.PresLvl, 0) << c.key;
    }
    for (const std::string& m : prompts.messages()) ADD_FAILURE() << m;
    EXPECT_FALSE(platform::Forms::IsLoaded("NotePad"));
}

// A file chosen in the dialog from the folder already listed is where the arrows go on from.
TEST_F(SoundingWindowTest, TheArrowsGoOnFromAFileChosenInTheSameFolder) {
    const std::string a = SmallRaw("a.raw", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    const std::string b = SmallRaw("b.raw", {{1000, 21, 11}, {850, 11, 1}, {700, 1, -9}, {500, -14, -29}});
    SmallRaw("c.raw", {{1000, 22, 12}, {850, 12, 2}, {700, 2, -8}, {500, -13, -28}});
    SoundingWindow& w = Open();
    prompts.answerFiles({a}).answerFiles({b});
    Item(w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "a.raw");
    Item(w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "b.raw");
    const struct {
        Qt::Key key;
        const char* opens;
    } steps[] = {{Qt::Key_Left, "a.raw"}, {Qt::Key_Right, "b.raw"}, {Qt::Key_Right, "c.raw"}};
    for (const auto& c : steps) {
        QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(&w, &key);
        QApplication::processEvents();
        EXPECT_EQ(Snd.VELTNAME, c.opens) << c.key;
    }
    for (const std::string& m : prompts.messages()) ADD_FAILURE() << m;
}

TEST_F(SoundingWindowTest, TheMixCaptionHighlightsAndErasesItsUnderline) {
    const std::string raw = SmallRaw("ONE.RAW", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    SoundingWindow& w = Open();
    prompts.answerFiles({raw});
    Item(w, "mnuOpen")->trigger();
    platform::Surface& s = w.diagram()->surface();
    const double x = (Layout.DiagLeft + 2550 + 500) / Screen.ws, y = Layout.DiagBottom + 240;
    const long lightRed = 0x0000FF;  // palette 12 (R in the low byte)
    MainWin.MixHot = 1;
    HotMix();
    EXPECT_EQ(MainWin.MixShown, -1);
    EXPECT_EQ(s.Point(x, y), lightRed);
    MainWin.MixHot = 0;
    HotMix();
    EXPECT_NE(s.Point(x, y), lightRed);
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST_F(SoundingWindowTest, TheConfiguredFirstDisplayMarksItsMode) {
    const std::string kept = Pgm.DefaultDiagram_s;
    Pgm.DefaultDiagram_s = "Winter";
    SoundingWindow& w = Open();
    Pgm.DefaultDiagram_s = kept;
    EXPECT_EQ(Display.DisplayMode_s, "Winter");
    EXPECT_TRUE(Item(w, "mnuWinter")->isChecked());
    EXPECT_FALSE(Item(w, "mnuSounding")->isChecked());
    EXPECT_EQ(MainWin.WxModeOn, -1);
    Pgm.DefaultDiagram_s = kept;
}

TEST_F(SoundingWindowTest, TheReturnFromACustomViewTakesItsModeAndTheMainSettingsAndClosesTheView) {
    // The view that hands over, still open, and the main configuration under a panel's copy.
    struct ViewWindow : platform::Form {
        ViewWindow() : platform::Form("Fusion") {}
    };
    platform::Forms::Register<ViewWindow>("Fusion");
    platform::Forms::Load("Fusion");
    Cfg.TempTraceColor = 12345;
    SaveConfig("");
    Cfg.TempTraceColor = 255;
    Display.DisplayMode_s = "Fire";
    MainWin.FusionMode = -1;
    MainWin.ReturnToMain = -1;
    SoundingWindow& w = Open();
    EXPECT_FALSE(platform::Forms::IsLoaded("Fusion"));
    EXPECT_EQ(MainWin.FusionMode, 0);
    EXPECT_EQ(MainWin.WindowSwitched, -1);
    EXPECT_EQ(Cfg.TempTraceColor, 12345);
    EXPECT_TRUE(Item(w, "mnuFire")->isChecked());
    EXPECT_FALSE(Item(w, "mnuSounding")->isChecked());
    MainWin.ReturnToMain = 0;
}

TEST_F(SoundingWindowTest, GettingTheFocusRewritesTheOverlayItem) {
    SoundingWindow& w = Open();
    Snd.VELTNAME = "A.RAW";
    MainWin.OverlaysLeft = 2;
    platform::SetProgramPointer(platform::kBusyPointer);
    w.Form_GotFocus();
    EXPECT_EQ(platform::ProgramPointer(), platform::kDefaultPointer);
    EXPECT_EQ(platform::Caption(Item(w, "mnuOverlay")), "Overlay &Multiple Soundings  ( 1 more )");
    EXPECT_FALSE(MainView.Menus.at("mnuAnalyze").enabled);
    EXPECT_EQ(MainWin.HasFocus, -1);
    EXPECT_EQ(MainWin.ReadoutReady, -1);
    MainWin.OverlaysLeft = 1;
    w.Form_GotFocus();
    EXPECT_EQ(platform::Caption(Item(w, "mnuOverlay")), "Overlay &Multiple Soundings  ");
    EXPECT_FALSE(Item(w, "mnuOverlay")->isEnabled());
    // A one-shot mark swallows one focus event.
    w.Form_LostFocus();
    MainWin.SkipFocusToolbar = -1;
    w.Form_GotFocus();
    EXPECT_EQ(MainWin.HasFocus, 0);
    EXPECT_EQ(MainWin.SkipFocusToolbar, 0);
}

// A stepping button of the left margin pressed just before another window took over is
// forgotten when the window is active again, and the window's pointer is the arrow again.
TEST_F(SoundingWindowTest, AnActivationForgetsAHalfPressedSteppingButton) {
    SoundingWindow& w = Open();
    Sequencing.Pressed[3] = true;
    SetMainWindowPointer(platform::pointer::NoDrop);
    w.Form_Activate();
    EXPECT_TRUE(std::none_of(std::begin(Sequencing.Pressed), std::end(Sequencing.Pressed), [](bool p) { return p; }));
    EXPECT_EQ(MainPointer.Pointer, platform::pointer::Arrow);
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST_F(SoundingWindowTest, TheAlertWindowOpensWhenTheRulesCombineAsAsked) {
    const std::string raw = SmallRaw("ONE.RAW", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    SoundingWindow& w = Open();
    Pgm.AlertCount = 2;
    Pgm.AlertsOn = -1;
    Alerts.AlertCheck = [] { return static_cast<int>(AlertResults.AlertsMet = 1); };  // one of the two rules met
    struct Case {
        const char* mode;
        bool shown;
    };
    for (const Case& c : {Case{"All", false}, Case{"Any", true}}) {
        SCOPED_TRACE(c.mode);
        Pgm.AlertStations_s = c.mode;
        prompts.clear();
        prompts.answerFiles({raw});
        if (c.shown) prompts.answer(platform::answer::OK);
        Item(w, "mnuOpen")->trigger();
        EXPECT_FALSE(prompts.pending());
        EXPECT_EQ(prompts.asked().size(), c.shown ? 2u : 1u);
        if (c.shown) {
            EXPECT_EQ(Words.OtherMSG, Snd.VELTINFO);
        }
    }
    Alerts = {};
    AlertResults = {};
    Pgm.AlertCount = 0;
    Pgm.AlertStations_s = "Any";
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// Closing shows the hourglass from the banner on, before the settings are saved; a window that
// takes over gets the normal pointer back, and a window that replaces this one at once sees no
// hourglass at all.
TEST_F(SoundingWindowTest, ClosingShowsTheHourglassWhileTheSettingsAreSaved) {
    const struct {
        const char* handOver;
        std::vector<int> pointers;
    } cases[] = {
        {"", {platform::kBusyPointer}},  // the program ends under it
        {"Timer", {platform::kBusyPointer, platform::kDefaultPointer}},
        {"TransferToSounding", {platform::kBusyPointer, platform::kDefaultPointer}},
        {"Soundingram", {}},
        {"Cross-Section", {platform::kDefaultPointer}},  // the section window starts from the normal one
    };
    const std::string pgm = user() + "/VELT0.PGM";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handOver);
        SoundingWindow& w = Open();
        std::error_code ignored;
        fs::remove(pgm, ignored);
        std::vector<int> pointers;
        bool savedBeforeHourglass = false;
        const platform::ScopedPointerDisplay shown([&](int p) {
            pointers.push_back(p);
            if (p == platform::kBusyPointer) savedBeforeHourglass = fs::exists(pgm);
        });
        Words.MSG = c.handOver;
        if (*c.handOver) {
            ASSERT_TRUE(w.Unload(platform::unloadmode::FormCode));
        } else {
            ASSERT_TRUE(w.close());  // the close box
        }
        QApplication::processEvents();
        EXPECT_FALSE(platform::Forms::IsLoaded("Sounding"));
        EXPECT_EQ(pointers, c.pointers);
        EXPECT_FALSE(savedBeforeHourglass);
        EXPECT_TRUE(fs::exists(pgm));
        platform::SetProgramPointer(platform::kDefaultPointer);
        Words.MSG.clear();
        MainWin = {};
    }
}

TEST_F(SoundingWindowTest, AHandOverSavesTheSettingsButKeepsTheSoundingAndTheRun) {
    const std::string raw = SmallRaw("ONE.RAW", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    SoundingWindow& w = Open();
    prompts.answerFiles({raw});
    Item(w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "ONE.RAW");
    std::ofstream(user() + "/retrieve.dat") << "x";
    Words.MSG = "Soundingram";
    ASSERT_TRUE(w.Unload(platform::unloadmode::FormCode));
    EXPECT_EQ(MainWin.HandOver, "Soundingram");
    EXPECT_EQ(Snd.VELTNAME, "ONE.RAW");                          // the sounding goes on
    EXPECT_TRUE(fs::exists(user() + "/retrieve.dat"));          // the work files stay
    EXPECT_FALSE(fs::exists(user() + "/" + kWindowStateFile));  // no shutdown
    EXPECT_TRUE(fs::exists(user() + "/VELT0.PGM"));             // the settings were saved
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST_F(SoundingWindowTest, AMenuItemRunsTheCommandAFeatureInstalledOrSaysItIsNotThereYet) {
    SoundingWindow& w = Open();
    // The item as a feature that is not installed: its command is taken away for the test.
    const auto installed = MainMenuCommands.extract("mnuQuick");
    prompts.answer(platform::answer::OK);
    Item(w, "mnuQuick")->setEnabled(true);
    w.RunCommand("mnuQuick");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Time-Height Quick Plot is not part of this version of VELT yet.");
    int runs = 0;
    MainMenuCommands["mnuQuick"] = [&] { ++runs; };
    w.RunCommand("mnuQuick");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(prompts.asked().size(), 1u);
    MainMenuCommands.erase("mnuQuick");
    if (installed) MainMenuCommands[installed.key()] = installed.mapped();
}

TEST_F(SoundingWindowTest, AFreshStartSetsTheWideBoxFromBothAnalysesBoxSettings) {
    const int16_t box = Cfg.AnalysesBox, wide = Cfg.AnalysesBoxWide, both = Cfg.AnalysesBoxBoth;
    const struct {
        int16_t box, wide, both;
    } cases[] = {{-1, -1, -1}, {-1, 0, 0}, {0, -1, 0}};
    for (const auto& c : cases) {
        Cfg.AnalysesBox = c.box;
        Cfg.AnalysesBoxWide = c.wide;
        Cfg.AnalysesBoxBoth = static_cast<int16_t>(-1 - c.both);  // the opposite of the answer
        MainWin.FreshStart = -1;
        MainWin.StepAtEnd = 39;  // the later setting of the load is skipped: this is the start's own
        // Read at the load's end, before the activation applies the diagram options again.
        int16_t atLoadEnd = 1;
        DiagramLayers.SequenceSounding = [&](int) { atLoadEnd = Cfg.AnalysesBoxBoth; };
        Open();
        EXPECT_EQ(atLoadEnd, c.both) << c.box << " " << c.wide;
        Words.MSG = "Fusion";
        platform::Forms::Unload("Sounding");
    }
    DiagramLayers.SequenceSounding = nullptr;
    Cfg.AnalysesBox = box, Cfg.AnalysesBoxWide = wide, Cfg.AnalysesBoxBoth = both;
}

TEST_F(SoundingWindowTest, TheLoadEndsWithWhatReturningWindowsAndTheTimerAskedFor) {
    const SystemConfig keptSys = Sys;
    Sys.DownloadPixDrive_s = "/kept/";
    Sys.DownloadFileType_s = "JPG";
    MainWin.SoundingramVisited = -1;
    MainWin.StepAtEnd = 39;
    MainWin.BatchSaveOnLoad = -1;
    MainWin.BatchSaveWhich = "compare";
    Layout.HodoShown = -1;
    std::vector<std::string> calls;
    DiagramLayers.SequenceSounding = [&](int key) { calls.push_back("step " + std::to_string(key)); };
    GetSoundingramBatch = [] { return SoundingramBatchSettings{"/batch/out/", "PNG"}; };
    MainMenuCommands["mnuHodograph"] = [&] { calls.push_back("hodograph"); };
    MainMenuCommands["mnuCompare"] = [&] { calls.push_back("compare " + Sys.DownloadPixDrive_s); };
    MainMenuCommands["mnuSave"] = [&] {
        calls.push_back("save " + Sys.DownloadPixDrive_s + " " + Sys.DownloadFileType_s + " " +
                        std::to_string(Modes.DownloadMode));
    };
    SoundingWindow& w = Open();
    EXPECT_EQ(calls, (std::vector<std::string>{"step 39", "hodograph", "compare /kept/", "save /batch/out/ PNG -1"}));
    EXPECT_EQ(MainWin.SoundingramVisited, 0);
    EXPECT_EQ(MainWin.StepAtEnd, 0);
    EXPECT_EQ(MainWin.BatchSaveOnLoad, 0);
    EXPECT_EQ(Sys.DownloadPixDrive_s, "/kept/");
    EXPECT_EQ(Sys.DownloadFileType_s, "JPG");
    EXPECT_EQ(Modes.DownloadMode, 0);
    // The custom-data button sits just above the diagram's top.
    auto* b = w.findChild<QPushButton*>("SSCommand19");
    ASSERT_NE(b, nullptr);
    const platform::Surface& s = w.diagram()->surface();
    EXPECT_EQ(b->y(), s.ToPixelY(Layout.DiagTop - 80));
    EXPECT_EQ(b->x(), s.ToPixelX(4000 / Screen.ws));
    EXPECT_GT(b->x(), 0);

    // The window's own step: without a file of several soundings there is nothing to step
    // through, and nothing is asked.
    for (const char* n : {"mnuHodograph", "mnuCompare", "mnuSave"}) MainMenuCommands.erase(n);
    GetSoundingramBatch = nullptr;
    Layout.HodoShown = 0;
    Words.MSG = "Fusion";
    platform::Forms::Unload("Sounding");
    MainWin.StepAtEnd = 37;
    Open();
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(MainWin.StepAtEnd, 0);
    Sys = keptSys;
}

// The Soundingram draws the winds of its panels at a smaller size and hands the screen back
// with that size still set: the main diagram's winds are the big ones again.
TEST_F(SoundingWindowTest, AWindowComingBackFromTheSoundingramDrawsBigWinds) {
    WindColumn.BarbSize_s = "med";
    MainWin.SoundingramVisited = -1;
    Open();
    EXPECT_EQ(WindColumn.BarbSize_s, "big");
}

// Each opening of the window starts clean: a comparison left half drawn no longer holds the
// traces back, and the tephigram notice of the Analyze toolbar is shown once again.
TEST_F(SoundingWindowTest, TheWindowOpensWithoutAHalfDrawnComparisonAndWithTheTephigramNotice) {
    PlotState.CompareFirst = PlotState.CompareSecond = -1;
    Tool.TephiWarnPending = 0;  // shown before the window was left
    const DiagramConfig keptCfg = Cfg;
    Open();
    EXPECT_EQ(PlotState.CompareFirst, 0);
    EXPECT_EQ(PlotState.CompareSecond, 0);
    Cfg.DiagramType = 2;
    Cfg.TephigramWarning = -1;
    prompts.answer(platform::answer::OK);
    WarnTephi();
    WarnTephi();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_NE(prompts.asked()[0].text.find("vertically representative"), std::string::npos);
    Cfg = keptCfg;
    Tool.TephiWarnPending = -1;
}

TEST_F(SoundingWindowTest, TheSoundingCommandLeavesTheHodographViewForGood) {
    int hodograph = 0;
    MainMenuCommands["mnuHodograph"] = [&] { ++hodograph; };
    Layout.HodoShown = -1;
    SoundingWindow& w = Open();
    EXPECT_EQ(hodograph, 1) << "the view on at the load comes back";
    RunCommandOf(w, "mnuSounding");
    EXPECT_EQ(Layout.HodoShown, 0);
    EXPECT_TRUE(MainView.Menus.Checked("mnuSounding"));
    // The next load shows the sounding diagram.
    platform::Forms::Unload("Sounding");
    Open();
    EXPECT_EQ(hodograph, 1);
    MainMenuCommands.erase("mnuHodograph");
}

TEST_F(SoundingWindowTest, AMultiSoundingFileGetsItsScrollBoxBelowTheDiagram) {
    const int16_t scroller = Cfg.ScrollerBar;
    Cfg.ScrollerBar = -1;
    const std::string raw = SmallRaw("ONE.RAW", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    SoundingWindow& w = Open();
    prompts.answerFiles({raw});
    Item(w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "ONE.RAW");
    platform::Surface& s = w.diagram()->surface();
    const long grey = 0x808080;
    Index.NumVelts = 12;
    Index.SoundingNum = 3;
    Grapher(false);
    EXPECT_EQ(MainWin.ScrollTop, Layout.DiagBottom + 170);
    const double step = Layout.DiagFrameWidth / 11, y = MainWin.ScrollTop + 50;
    auto thumbAt = [&](int n) { return s.Point((MainWin.ScrollLeft + (n - 1) * step) / Screen.ws, y) == grey; };
    EXPECT_TRUE(thumbAt(3));
    EXPECT_FALSE(thumbAt(6));
    Index.SoundingNum = 6;
    Grapher(false);
    EXPECT_TRUE(thumbAt(6));
    EXPECT_FALSE(thumbAt(3));  // the build drew the box afresh

    // One sounding: no box.
    MainWin.ScrollTop = 0;
    Index.NumVelts = 1;
    Grapher(false);
    EXPECT_EQ(MainWin.ScrollTop, 0);
    Cfg.ScrollerBar = scroller;
}

// The custom-data button shows the parameter selector modally and hides itself afterwards.
TEST_F(SoundingWindowTest, TheCustomDataButtonOpensTheParameterSelector) {
    SoundingWindow& w = Open();
    auto* b = w.findChild<QPushButton*>("SSCommand19");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text().toStdString(), "Custom Data Displays");
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        platform::Form* f = platform::Forms::Find("ThermoList");
        shown = f != nullptr && f->isVisible() && f->isModal();
        if (f) f->Unload();
    });
    Hot.SSCommand19Visible = -1;
    b->click();
    QApplication::processEvents();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(platform::Forms::IsLoaded("ThermoList"));
    EXPECT_EQ(Hot.SSCommand19Visible, 0);
}

TEST_F(SoundingWindowTest, CtrlYFiltersTheSoundingBehindTheStandbyPanelAndItsProgressBar) {
    std::vector<test::PLevel> p;
    for (int i = 0; i < 150; ++i) {
        const float P = 1000.0f - 1.5f * static_cast<float>(i);
        p.push_back({P, 20.0f - 0.08f * static_cast<float>(i) + 0.4f * static_cast<float>(i % 3), 5.0f});
    }
    const std::string path = SmallRaw("DENSE.RAW", p);
    SoundingWindow& w = Open();
    prompts.answerFiles({path});
    Item(w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.PresLvl, 150) << Words.StoredError;
    QAction* filter = Item(w, "mnuFilter");
    EXPECT_EQ(filter->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));

    auto* panel = w.findChild<QFrame*>("SSPanel1");
    auto* caption = w.findChild<QLabel*>("Process1");
    auto* bar = w.findChild<QProgressBar*>("ProgressBar1");
    ASSERT_TRUE(panel && caption && bar);
    EXPECT_FALSE(panel->isVisible());
    bool seen = false;
    const auto shown = FilterWindows.ProgressValue;
    FilterWindows.ProgressValue = [&](int value) {
        seen = seen || (panel->isVisible() && bar->isVisible() && caption->text().toStdString() == kFilterStandbyText);
        shown(value);
    };
    prompts.clear();
    prompts.answer(platform::answer::OK).answer(platform::answer::OK);  // the notice, the summary
    filter->trigger();
    FilterWindows.ProgressValue = shown;
    EXPECT_TRUE(seen);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_LT(Snd.PresLvl, 150);
    EXPECT_EQ(Display.FilteredFlag, -1);
    EXPECT_FALSE(Item(w, "mnuFilter")->isEnabled());
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[1].title, kFilterResultsTitle);
}

// The user's logo over the diagram, placed by each redraw: at the diagram's lower-left corner,
// or centred below the diagram; hidden while the window shows another view than the sounding.
TEST_F(SoundingWindowTest, TheLogoStandsWhereItsPositionSettingPutsIt) {
    struct KeptConfig {
        DiagramConfig cfg = Cfg;
        ~KeptConfig() { Cfg = cfg; }
    } kept;
    const std::string file = dir.path() + "/logo.png";
    QImage picture(60, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(file)));
    Cfg.LogoImage = -1;
    Cfg.LogoFile_s = file;
    const std::string raw = SmallRaw("LOGO.RAW", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    SoundingWindow& w = Open();
    prompts.answerFiles({raw});
    Item(w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "LOGO.RAW") << Words.StoredError;
    auto* logo = w.findChild<QLabel*>("Image2");
    ASSERT_NE(logo, nullptr);
    const platform::Surface& s = w.diagram()->surface();
    for (int16_t position : {0, 1}) {
        SCOPED_TRACE(position);
        Cfg.LogoPosition = position;
        Display.SoundingView = -1;
        Grapher(false);
        ASSERT_TRUE(logo->isVisible());
        EXPECT_EQ(logo->size(), QSize(60, 30));
        if (position == 0) {
            EXPECT_NEAR(logo->x(), s.ToPixelX(Layout.DiagLeft / Screen.ws), 1);
            EXPECT_NEAR(logo->y() + logo->height(), s.ToPixelY(Layout.DiagBottom), 1);
        } else {
            EXPECT_NEAR(logo->x() + logo->width() / 2.0, s.ToPixelX((Layout.DiagFrameWidth / 2 + Layout.DiagLeft) / Screen.ws), 1);
            EXPECT_NEAR(logo->y(), s.ToPixelY(Layout.DiagBottom + 140), 1);
        }
        Display.SoundingView = 0;
        Grapher(false);
        EXPECT_FALSE(logo->isVisible());
    }
    Display.SoundingView = -1;
}

}  // namespace
}  // namespace velt
