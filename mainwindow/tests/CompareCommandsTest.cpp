// The Compare menu on the real main window (offscreen): the line and reference toggles, the
// comparison and the overlay with their work files and what they put back, Lift and the
// comparison of two hodographs.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/LookupTables.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/PlotLayers.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/Transforms.h"
#include "mainwindow/CompareCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;

// Scripted answers that also keep the last message box as it was asked (its help topic).
class RecordingPrompts : public platform::ScriptedPrompts {
public:
    int MsgBox(const platform::MessageBoxRequest& r) override {
        boxes.push_back(r);
        return ScriptedPrompts::MsgBox(r);
    }
    using Prompts::MsgBox;
    std::vector<platform::MessageBoxRequest> boxes;
};

class CompareCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tables_ = new test::TempDir;
        Paths.DriveAllUsers = tables_->path() + "/";
        Paths.ServerPC = -1;
        MakeWETFile();
        MakeSATFile();
    }
    static void TearDownTestSuite() {
        delete tables_;
        tables_ = nullptr;
    }

    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = user() + "/";
        Paths.DriveAllUsers = tables_->path() + "/";
        Paths.DriveD = data() + "/";
        fs::create_directories(user());
        fs::create_directories(data());
        Pgm.ScreenColor = 15;
        Start.PrinterName = "Printer";
        platform::Forms::Register<SoundingWindow>("Sounding");
    }
    void TearDown() override {
        if (platform::Forms::IsLoaded("Sounding")) {
            Words.OtherMSG.clear();
            Words.MSG = "Fusion";  // hand over: no save question, no shutdown files
            platform::Forms::Unload("Sounding");
        }
        QApplication::processEvents();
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
        MainWin = {};
        Comparing = {};
        CompareWindows = {};
        PlotState = {};
        FileCmd = {};
        Overlays = {};
        Cfg = {};
        Pgm = {};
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
    // A small RAW sounding in the data folder; `warm` shifts every temperature.
    std::string Raw(const std::string& name, float warm) {
        struct Builder : test::PipelineTest {
            using test::PipelineTest::SetSounding;
        };
        Builder::SetSounding({{1000, 20 + warm, 12 + warm},
                              {925, 16 + warm, 8 + warm},
                              {850, 12 + warm, 3 + warm},
                              {700, 2 + warm, -8 + warm},
                              {500, -14 + warm, -30 + warm},
                              {300, -40 + warm, -55 + warm},
                              {200, -55 + warm, -70 + warm}},
                             {{0, 180, 10}, {1000, 200, 20}, {3000, 240, 40}}, 300, "RAW");
        Snd.VELTINFO = "Test sounding " + name;
        const std::string path = data() + "/" + name;
        SaveRAW(path, 0, 0, 0, 0, 0);
        ClearData();
        Snd = {};
        Paths.DataFileName.clear();
        Paths.DriveD = data() + "/";
        return path;
    }
    // Opens a file through File > Open.
    void OpenFile(SoundingWindow& w, const std::string& path) {
        prompts.answerFiles({path});
        Item(w, "mnuOpen")->trigger();
        ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
        prompts.clear();
    }
    // The first sounding presented as sounding 3 of a listed file of twelve: its index file,
    // its listing and the raw text of the chosen sounding the load left.
    std::string MakeTwelve(const std::string& raw) {
        Index.NumVelts = 12;
        Index.SoundingNum = 3;
        Index.SoundingList.redim(12);
        for (long i = 1; i <= 12; ++i) Index.SoundingList(i) = "listing line " + std::to_string(i);
        WriteIndexFile();
        fs::copy_file(raw, user() + "/retrieve.dat", fs::copy_options::overwrite_existing);
        return ReadAll(user() + "/DATM.LST");
    }
    // The colour of the picture at a diagram point, or of a pixel next to it.
    bool PaintedNear(SoundingWindow& w, const DiagramPoint& p, long colour) {
        const platform::Surface& s = w.diagram()->surface();
        const double step = 1 / Draw.PixPerUnitX;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (s.Point(p.x + dx * step, p.y + dy * step) == colour) return true;
        return false;
    }
    // The levels of a quick work file, read back.
    int16_t LevelsOf(const std::string& file) {
        ClearData();
        LoadRAWquick(file);
        return Snd.PresLvl;
    }

    static test::TempDir* tables_;
    test::TempDir dir;
    RecordingPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};
test::TempDir* CompareCommandsTest::tables_ = nullptr;

// ---- Line and reference toggles ----------------------------------------------------------------

TEST_F(CompareCommandsTest, TheContrailLineIsDrawnOverThePictureAndGoesWithTheRedrawWhenSwitchedOff) {
    SoundingWindow& w = Open();
    OpenFile(w, Raw("A.RAW", 0));
    // Contrail temperatures 30 deg C colder than the sounding: a line of its own.
    AnalysisResults& a = Analysis;
    std::vector<long> carried;
    for (long k = 1; k <= a.AllLvl; ++k) {
        a.ContrailLvl(k) = a.AllPRS(k) > 0 ? a.AllTMP(k) - 30 : 999.9f;
        if (a.AllPRS(k) > 0 && a.AllPRS(k) <= 1000) carried.push_back(k);
    }
    ASSERT_GE(carried.size(), 3u);
    const long k1 = carried[1], k2 = carried[2];
    const DiagramPoint p1 = PlaceState(a.ContrailLvl(k1), a.AllPRS(k1)), p2 = PlaceState(a.ContrailLvl(k2), a.AllPRS(k2));
    const DiagramPoint mid{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
    const long cyan = platform::QBColor(3);
    ASSERT_FALSE(PaintedNear(w, mid, cyan));
    const long runs = MainWin.GrapherRuns;

    Item(w, "mnuContrail")->trigger();
    EXPECT_TRUE(Item(w, "mnuContrail")->isChecked());
    EXPECT_EQ(MainWin.GrapherRuns, runs);  // nothing erased
    EXPECT_TRUE(PaintedNear(w, mid, cyan));
    EXPECT_TRUE(Item(w, "mnuRefreshed")->isEnabled());

    int analyses = 0;
    CompareWindows.RedrawAnalyses = [&] { ++analyses; };
    Item(w, "mnuContrail")->trigger();
    EXPECT_FALSE(Item(w, "mnuContrail")->isChecked());
    EXPECT_EQ(MainWin.GrapherRuns, runs + 1);
    EXPECT_FALSE(PaintedNear(w, mid, cyan));
    EXPECT_EQ(analyses, 0);  // no toolbar analyses on the diagram

    // With toolbar analyses shown, switching a line off has them drawn again.
    Item(w, "mnuHeightCorr")->trigger();
    Display.BosX = 2;
    Item(w, "mnuHeightCorr")->trigger();
    EXPECT_EQ(analyses, 1);
}

TEST_F(CompareCommandsTest, WithoutAReferenceSoundingTheItemStaysUncheckedAndTheMessageOffersHelp) {
    SoundingWindow& w = Open();
    Refs.RefPT.redim(0, 3);  // no level read
    const long runs = MainWin.GrapherRuns;
    prompts.answer(platform::answer::OK);
    Item(w, "mnuReference")->trigger();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "Reference.Dat file is missing");
    EXPECT_EQ(prompts.boxes[0].text.rfind("You must first create the 'reference.dat' file before it can be displayed.  ", 0),
              0u);
    EXPECT_EQ(prompts.boxes[0].helpContext, 260);
    EXPECT_TRUE(prompts.boxes[0].style & platform::style::HelpButton);
    EXPECT_FALSE(Item(w, "mnuReference")->isChecked());
    EXPECT_EQ(MainWin.GrapherRuns, runs);

    // With levels the item switches and the reference winds follow it.
    Refs.RefPT.redim(2, 3);
    Refs.RefPT(0, 0) = 2;
    Refs.RefPT(1, 1) = 1000;
    Refs.RefPT(2, 1) = 500;
    Item(w, "mnuReference")->trigger();
    EXPECT_TRUE(Item(w, "mnuReference")->isChecked());
    EXPECT_EQ(MainWin.RefWindsOn, -1);
    EXPECT_EQ(MainWin.GrapherRuns, runs + 1);
}

TEST_F(CompareCommandsTest, TheIsaSoundingRedrawsWithoutLevelMarksAndAlwaysAsksForTheToolbarAnalyses) {
    SoundingWindow& w = Open();
    Cfg.ICAOEvery = 2;
    int16_t marksWhileDrawn = -1;
    int analyses = 0;
    CompareWindows.RedrawAnalyses = [&] {
        ++analyses;
        marksWhileDrawn = Cfg.ICAOEvery;
    };
    Item(w, "mnuICAO")->trigger();
    EXPECT_TRUE(Item(w, "mnuICAO")->isChecked());
    EXPECT_EQ(Display.mnuICAO, -1);
    EXPECT_EQ(analyses, 1);
    EXPECT_EQ(marksWhileDrawn, 0);
    EXPECT_EQ(Cfg.ICAOEvery, 2);
    Item(w, "mnuICAO")->trigger();
    EXPECT_FALSE(Item(w, "mnuICAO")->isChecked());
    EXPECT_EQ(analyses, 2);
}

// ---- Comparison ------------------------------------------------------------------------------------

TEST_F(CompareCommandsTest, AComparisonKeepsBothWorkFilesThenPutsEveryOptionAndTheIndexBack) {
    const std::string first = Raw("A.RAW", 0), second = Raw("B.RAW", 8);
    SoundingWindow& w = Open();
    OpenFile(w, first);
    const std::string index = MakeTwelve(first);
    Cfg.StabilityBars = -1;
    Cfg.AnalysesBox = -1;
    Cfg.WindPlotsBox = -1;
    Cfg.HodoLocation_s = "Left";
    Cfg.AutoMBSelect = -1;
    Snd.StormMode = "MANUAL";
    Sys.CursorData = -1;
    Sys.CursorGrid = -1;
    // The second open: the listing of the shown file is offered first (cancelled), then the dialog.
    prompts.answerText(std::nullopt).answerFiles({second});
    Item(w, "mnuCompare")->trigger();

    EXPECT_EQ(Modes.CompareMode, -1);
    EXPECT_EQ(MainView.Caption, " VELT  -  Sounding Comparison");
    EXPECT_FALSE(Item(w, "mnuSaveAs")->isEnabled());
    EXPECT_TRUE(Item(w, "mnuLift")->isVisible());
    EXPECT_FALSE(Item(w, "mnuHeightCorr")->isEnabled());
    EXPECT_EQ(Snd.VELTNAME, "A.RAW");
    ASSERT_GE(Comparing.CompareStore.size(), 3u);
    EXPECT_FLOAT_EQ(Comparing.CompareStore[1].sfcTmp, 20);
    EXPECT_FLOAT_EQ(Comparing.CompareStore[2].sfcTmp, 28);
    // "Compare 2.dat" holds the first sounding, "Compare 1.dat" the second.
    ClearData();
    LoadRAWquick("Compare 2.dat");
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20);
    ClearData();
    LoadRAWquick("Compare 1.dat");
    EXPECT_FLOAT_EQ(Snd.TMP(1), 28);
    EXPECT_TRUE(fs::exists(user() + "/refresh.dat"));
    // The multi-sounding index as before the second sounding was chosen.
    EXPECT_EQ(ReadAll(user() + "/DATM.LST"), index);
    EXPECT_EQ(Index.SoundingList.ubound(), 12);
    EXPECT_EQ(Index.NumVelts, 12);
    // Every option switched off for the drawing is back.
    EXPECT_EQ(Cfg.StabilityBars, -1);
    EXPECT_EQ(Cfg.AnalysesBox, -1);
    EXPECT_EQ(Cfg.WindPlotsBox, -1);
    EXPECT_EQ(Cfg.HodoLocation_s, "Left");
    EXPECT_EQ(Cfg.AutoMBSelect, -1);
    EXPECT_EQ(Sys.CursorData, -1);
    EXPECT_EQ(Sys.CursorGrid, -1);
}

TEST_F(CompareCommandsTest, ACancelledSecondDialogShowsTheFirstSoundingAgainWithItsOptions) {
    const std::string first = Raw("A.RAW", 0);
    SoundingWindow& w = Open();
    OpenFile(w, first);
    const std::string index = MakeTwelve(first);
    Cfg.StabilityBars = -1;
    Cfg.HodoLocation_s = "Wide";
    const long runs = MainWin.GrapherRuns;
    prompts.answerText(std::nullopt).answerFiles({});
    Item(w, "mnuCompare")->trigger();
    EXPECT_EQ(Modes.CompareMode, 0);
    EXPECT_EQ(Snd.VELTNAME, "A.RAW");
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20);
    EXPECT_GE(MainWin.GrapherRuns, runs + 2);  // the comparison's first picture, then Refresh's
    EXPECT_EQ(Cfg.StabilityBars, -1);
    EXPECT_EQ(Cfg.HodoLocation_s, "Wide");
    EXPECT_EQ(ReadAll(user() + "/DATM.LST"), index);
    EXPECT_EQ(Index.NumVelts, 12);
    EXPECT_NE(MainView.Caption, " VELT  -  Sounding Comparison");
}

TEST_F(CompareCommandsTest, OnAHeightGridTheSecondSoundingIsPlacedByHeightOnAPressureGridByPressure) {
    const std::string first = Raw("A.RAW", 0), second = Raw("B.RAW", 8);
    SoundingWindow& w = Open();
    OpenFile(w, first);
    Cfg.HeightMode_s = "AGL";
    for (const char* units : {"MB", "FT", "MT"}) {
        SCOPED_TRACE(units);
        Cfg.YGridUnits_s = units;
        Grapher(false);
        prompts.answerFiles({second});
        w.RunCommand("mnuCompare");
        ASSERT_EQ(Modes.CompareMode, -1) << Words.StoredError;
        // LevelY holds the second sounding's levels as drawn.
        Layout.HeightTableOff = 0;
        const int32_t byPressure = vb::CLng(Skew(850, ""));
        if (std::string(units) == "MB") {
            EXPECT_EQ(PlotState.LevelY(3), byPressure);
        } else {
            Layout.HeightTableOff = -1;
            const int32_t byHeight = vb::CLng(Skew(850, ""));
            Layout.HeightTableOff = 0;
            EXPECT_EQ(PlotState.LevelY(3), byHeight);
            EXPECT_NE(byPressure, byHeight);
        }
        w.RunCommand("mnuRefreshed");
        EXPECT_EQ(Modes.CompareMode, 0);
        EXPECT_EQ(Snd.VELTNAME, "A.RAW");
        prompts.clear();
    }
    // A grid of heights above sea level has no height table: the second sounding goes by
    // pressure and the comparison is drawn all the same.
    Cfg.HeightMode_s = "MSL";
    Cfg.YGridUnits_s = "FT";
    Grapher(false);
    prompts.answerFiles({second});
    w.RunCommand("mnuCompare");
    EXPECT_EQ(Modes.CompareMode, -1);
    EXPECT_EQ(PlotState.LevelY(3), vb::CLng(Skew(850, "")));
    EXPECT_TRUE(Words.StoredError.empty()) << Words.StoredError;
}

TEST_F(CompareCommandsTest, TheUnattendedComparisonLoadsTheEarlierFileWithoutADialogAndLabelsByInformationLine) {
    const std::string first = Raw("A.RAW", 0), second = Raw("B.RAW", 8);
    SoundingWindow& w = Open();
    OpenFile(w, first);
    Comparing.SpecialWord_s = "compare";
    Comparing.SpecialPriorFile_s = "B.RAW";
    w.RunCommand("mnuCompare");
    EXPECT_TRUE(prompts.asked().empty());
    ASSERT_EQ(Modes.CompareMode, -1) << Words.StoredError;
    ASSERT_GE(Comparing.CompareStore.size(), 3u);
    EXPECT_FLOAT_EQ(Comparing.CompareStore[2].sfcTmp, 28);
    EXPECT_EQ(Snd.VELTNAME, "A.RAW");
    // Both labels are printed, light red above the second sounding's colour.
    auto labelIn = [&](double top, long colour) {
        const platform::Surface& s = w.diagram()->surface();
        for (double y = top; y < top + 110; y += 5)
            for (double x = Layout.DiagLeft; x < Layout.DiagLeft + 2500; x += 5)
                if (s.Point(x, y) == colour) return true;
        return false;
    };
    EXPECT_TRUE(labelIn(40, platform::QBColor(12)));
    EXPECT_TRUE(labelIn(150, platform::QBColor(1)));
}

TEST_F(CompareCommandsTest, WithOverlaysShownCompareDoesNothing) {
    SoundingWindow& w = Open();
    OpenFile(w, Raw("A.RAW", 0));
    MainWin.OverlaysLeft = 3;
    const long runs = MainWin.GrapherRuns;
    Item(w, "mnuCompare")->setEnabled(true);
    w.RunCommand("mnuCompare");
    EXPECT_EQ(MainWin.GrapherRuns, runs);
    EXPECT_EQ(Modes.CompareMode, 0);
    EXPECT_TRUE(prompts.asked().empty());
}

// ---- Overlay -----------------------------------------------------------------------------------------

TEST_F(CompareCommandsTest, FourOverlaidSoundingsCountDownThenTheItemIsDisabledAndEachWorkFileReloads) {
    const std::string base = Raw("BASE.RAW", 0);
    std::vector<std::string> added;
    for (int i = 1; i <= 4; ++i) added.push_back(Raw("ADD" + std::to_string(i) + ".RAW", 2.0f * i));
    SoundingWindow& w = Open();
    OpenFile(w, base);
    Cfg.StabilityBars = -1;
    Cfg.AnalysesBox = -1;
    const std::vector<const char*> more{"3 more", "2 more", "1 more"};
    for (std::size_t i = 0; i < added.size(); ++i) {
        SCOPED_TRACE(added[i]);
        prompts.answerFiles({added[i]});
        Item(w, "mnuOverlay")->trigger();
        EXPECT_EQ(MainWin.OverlaysLeft, 4 - static_cast<int>(i));
        EXPECT_EQ(Modes.OverlayMode, -1);
        EXPECT_EQ(Cfg.StabilityBars, -1);
        EXPECT_EQ(Cfg.AnalysesBox, -1);
        EXPECT_EQ(MainView.Caption, " VELT  -  Sounding Overlays");
        if (i < 3) {
            EXPECT_TRUE(Item(w, "mnuOverlay")->isEnabled());
            EXPECT_NE(platform::Caption(Item(w, "mnuOverlay")).find(more[i]), std::string::npos)
                << platform::Caption(Item(w, "mnuOverlay"));
        } else {
            EXPECT_FALSE(Item(w, "mnuOverlay")->isEnabled());
        }
    }
    EXPECT_EQ(Overlays.OverlayNames(5), "BASE.RAW // Test sounding BASE.RAW");
    EXPECT_EQ(Overlays.OverlayNames(1), "ADD4.RAW // Test sounding ADD4.RAW");
    EXPECT_EQ(Comparing.CompareStore.size(), 6u);
    // Each work file reloads as a RAW sounding: the base in 5, the fourth added one in 1.
    for (int n = 5; n >= 1; --n) {
        SCOPED_TRACE(n);
        const std::string file = "Overlay" + std::to_string(n) + ".dat";
        ASSERT_TRUE(fs::exists(user() + "/" + file));
        ClearData();
        LoadRAWquick(file);
        EXPECT_EQ(Snd.PresLvl, 7);
        EXPECT_FLOAT_EQ(Snd.TMP(1), 20 + 2.0f * static_cast<float>(5 - n));
    }
}

TEST_F(CompareCommandsTest, ACancelledFirstOverlayReturnsTheSingleDisplayALaterCancelKeepsTheOverlays) {
    const std::string base = Raw("BASE.RAW", 0), other = Raw("ADD.RAW", 4);
    SoundingWindow& w = Open();
    OpenFile(w, base);
    Cfg.StabilityBars = -1;
    Cfg.AnalysesBox = -1;
    prompts.answerFiles({});
    Item(w, "mnuOverlay")->trigger();
    EXPECT_EQ(MainWin.OverlaysLeft, 5);
    EXPECT_EQ(Modes.OverlayMode, 0);
    EXPECT_EQ(Snd.VELTNAME, "BASE.RAW");
    EXPECT_EQ(Cfg.StabilityBars, -1);
    EXPECT_EQ(Cfg.AnalysesBox, -1);

    prompts.answerFiles({other});
    Item(w, "mnuOverlay")->trigger();
    ASSERT_EQ(MainWin.OverlaysLeft, 4);
    prompts.answerFiles({});
    Item(w, "mnuOverlay")->trigger();
    EXPECT_EQ(MainWin.OverlaysLeft, 4);
    EXPECT_EQ(Modes.OverlayMode, -1);
    EXPECT_EQ(Cfg.StabilityBars, -1);
    EXPECT_EQ(Cfg.AnalysesBox, -1);
    EXPECT_EQ(MainView.Caption, " VELT  -  Sounding Overlays");
}

TEST_F(CompareCommandsTest, AnOverlaidBaseFromAListedFileKeepsItsIndexAndStartLinesAndRefreshBringsItBack) {
    const std::string base = Raw("BASE.RAW", 0), other = Raw("ADD.RAW", 4);
    SoundingWindow& w = Open();
    OpenFile(w, base);
    const std::string index = MakeTwelve(base);
    // A line table whose start lines pass 32,767.
    Load.StoredLineCount = 3;
    Load.StoredLines.redim(3);
    Load.SoundingStartLines.redim(12);
    for (long i = 1; i <= 12; ++i) Load.SoundingStartLines(i) = 40000 + 100 * i;
    prompts.answerText(std::nullopt).answerFiles({other});
    Item(w, "mnuOverlay")->trigger();
    ASSERT_EQ(MainWin.OverlaysLeft, 4);
    EXPECT_EQ(ReadAll(user() + "/DATM.LST"), index);
    EXPECT_EQ(Index.NumVelts, 12);
    EXPECT_EQ(Index.SoundingList.ubound(), 12);
    for (long i = 1; i <= 12; ++i) EXPECT_EQ(Load.SoundingStartLines(i), 40000 + 100 * i);
    EXPECT_EQ(Snd.VELTNAME, "BASE.RAW");

    w.RunCommand("mnuRefreshed");
    EXPECT_EQ(Modes.OverlayMode, 0);
    EXPECT_EQ(MainWin.OverlaysLeft, 5);
    EXPECT_EQ(Snd.VELTNAME, "BASE.RAW");
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20);
    EXPECT_EQ(Index.NumVelts, 12);
    EXPECT_EQ(Index.SoundingNum, 3);
}

// ---- Lift ----------------------------------------------------------------------------------------------

TEST_F(CompareCommandsTest, LiftTracesEveryStoredParcelInItsSlotColourAndRefreshBringsTheSoundingBack) {
    const std::string first = Raw("A.RAW", 0), second = Raw("B.RAW", 6);
    SoundingWindow& w = Open();
    OpenFile(w, first);
    prompts.answerFiles({second});
    Item(w, "mnuCompare")->trigger();
    ASSERT_EQ(Modes.CompareMode, -1);
    std::vector<long> colours;
    std::vector<float> surfaces;
    CompareWindows.Trace = [&](int mode, double) {
        EXPECT_EQ(mode, 1);
        colours.push_back(Cfg.ParcelColor);
        surfaces.push_back(Snd.TMP(1));
    };
    const int32_t colour = Cfg.ParcelColor;
    Item(w, "mnuLift")->trigger();
    EXPECT_EQ(colours, (std::vector<long>{platform::QBColor(12), platform::QBColor(1)}));
    EXPECT_EQ(surfaces, (std::vector<float>{20, 26}));
    EXPECT_FALSE(Item(w, "mnuLift")->isVisible());
    EXPECT_EQ(Cfg.ParcelColor, colour);

    w.RunCommand("mnuRefreshed");
    EXPECT_EQ(Modes.CompareMode, 0);
    EXPECT_EQ(Snd.VELTNAME, "A.RAW");
    EXPECT_EQ(Snd.PresLvl, 7);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20);
}

TEST_F(CompareCommandsTest, LiftOverFourOverlaidSoundingsUsesLightRedLightBlueGreenAndLightMagenta) {
    const std::string base = Raw("BASE.RAW", 0);
    std::vector<std::string> added;
    for (int i = 1; i <= 3; ++i) added.push_back(Raw("ADD" + std::to_string(i) + ".RAW", 2.0f * i));
    SoundingWindow& w = Open();
    OpenFile(w, base);
    for (const std::string& file : added) {
        prompts.answerFiles({file});
        Item(w, "mnuOverlay")->trigger();
    }
    ASSERT_EQ(MainWin.OverlaysLeft, 2);
    std::vector<long> colours;
    CompareWindows.Trace = [&](int, double) { colours.push_back(Cfg.ParcelColor); };
    w.RunCommand("mnuLift");
    EXPECT_EQ(colours, (std::vector<long>{platform::QBColor(12), platform::QBColor(9), platform::QBColor(2),
                                          platform::QBColor(13)}));
}

TEST_F(CompareCommandsTest, WithTheVirtualBaseLiftExplainsOpensTheParcelTabAndDrawsNothing) {
    const std::string first = Raw("A.RAW", 0), second = Raw("B.RAW", 6);
    SoundingWindow& w = Open();
    OpenFile(w, first);
    prompts.answerFiles({second});
    Item(w, "mnuCompare")->trigger();
    Pgm.CAPETempBase = 2;
    int traces = 0, options = 0;
    int16_t tab = 0;
    CompareWindows.Trace = [&](int, double) { ++traces; };
    CommandWindows.Config = [&] {
        ++options;
        tab = FileCmd.ConfigTab;
    };
    prompts.answer(platform::answer::OK);
    w.RunCommand("mnuLift");
    CommandWindows.Config = nullptr;
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "Virutal Correction Limitation");
    EXPECT_EQ(options, 1);
    EXPECT_EQ(tab, 2);
    EXPECT_EQ(traces, 0);
    EXPECT_EQ(Modes.CompareMode, 0);  // refreshed
    EXPECT_EQ(Snd.VELTNAME, "A.RAW");
    Pgm.CAPETempBase = 1;
}

// ---- Comparison hodographs -------------------------------------------------------------------------

TEST_F(CompareCommandsTest, InTheHodographViewCompareDrawsTwoTitledHodographsAndPutsTheSettingsBack) {
    const std::string first = Raw("A.RAW", 0), second = Raw("B.RAW", 8);
    SoundingWindow& w = Open();
    OpenFile(w, first);
    w.RunCommand("mnuHodograph");
    ASSERT_EQ(Layout.HodoShown, -1);
    Cfg.StabilityBars = -1;
    Cfg.AnalysesBox = -1;
    Cfg.WindPlotsBox = -1;
    Cfg.HodoLocation_s = "Left";
    Cfg.AutoMBSelect = -1;
    Snd.StormMode = "MANUAL";
    Cfg.MBLimit = 250.6f;
    const long runs = MainWin.GrapherRuns;
    prompts.answerFiles({second});
    w.RunCommand("mnuCompare");

    EXPECT_EQ(MainWin.GrapherRuns, runs);  // the diagram comparison did not run
    EXPECT_EQ(Comparing.ComparisonShown, -1);
    EXPECT_EQ(MainView.Caption, " VELT  -  Sounding Comparison");
    EXPECT_FALSE(Item(w, "mnuSaveAs")->isEnabled());
    EXPECT_FALSE(Item(w, "mnuPrint")->isEnabled());
    EXPECT_FLOAT_EQ(Cfg.MBLimit, 250);
    EXPECT_EQ(Cfg.StabilityBars, -1);
    EXPECT_EQ(Cfg.AnalysesBox, -1);
    EXPECT_EQ(Cfg.WindPlotsBox, -1);
    EXPECT_EQ(Cfg.HodoLocation_s, "Left");
    EXPECT_EQ(Cfg.AutoMBSelect, -1);
    EXPECT_EQ(Snd.StormMode, "MANUAL");
    EXPECT_EQ(Snd.VELTNAME, "A.RAW");
    EXPECT_FALSE(fs::exists(user() + "/refresh.dat"));  // a single-sounding file
    // The two titles, light red near (100, 50) and light blue near (100, 200).
    auto titleIn = [&](double top, long colour) {
        const platform::Surface& s = w.diagram()->surface();
        for (double y = top; y < top + 150; y += 5)
            for (double x = 100; x < 1500; x += 5)
                if (s.Point(x, y) == colour) return true;
        return false;
    };
    EXPECT_TRUE(titleIn(50, platform::QBColor(12)));
    EXPECT_TRUE(titleIn(200, platform::QBColor(9)));
    ClearData();
    LoadRAWquick("Compare 1.dat");
    EXPECT_FLOAT_EQ(Snd.TMP(1), 28);
}

}  // namespace
}  // namespace velt
