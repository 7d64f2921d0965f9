// The Compare menu on the real main window (offscreen): the line and reference toggles, the
// comparison and the overlay with their work files and what they put back, Lift and the
// comparison of two hodographs.

#include <gtest/gtest.h>

#include <QProcess>

#include "analysis/AlertCheck.h"
#include "analysis/EngineState.h"
#include "analysis/SoundingLift.h"
#include "analysis/VeltCalc.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "tools/printing/tests/PrintDialogDriver.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/LookupTables.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/settings/HodographSettings.h"
#include "analysis/HodoGeometry.h"
#include "diagram/HodoState.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/PlotLayers.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/Transforms.h"
#include "diagram/tests/DiagramFixture.h"
#include "diagram/HodoState.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/CompareCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/MenuTree.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/RecordingSurface.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "tools/options/ui/ConfigWindow.h"
#include "tools/options/ui/PasswordWindow.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;

// Scripted answers that also keep the last message box as it was asked (its help topic).
class RecordingPrompts : public platform::ScriptedPrompts {
public:
    // The request is copied before the script answers it, so the title, style and help topic
    // remain readable after the command has returned.
    int MsgBox(const platform::MessageBoxRequest& r) override {
        boxes.push_back(r);
        return ScriptedPrompts::MsgBox(r);
    }
    using Prompts::MsgBox;
    // The base class knows nothing of this list, so `prompts.clear()` does not empty it: it holds
    // the boxes of the whole test.
    std::vector<platform::MessageBoxRequest> boxes;
};

// Runs the commands on a real SoundingWindow, with dialogs answered from a script and files kept
// in a temporary folder. A command is started through its menu item or by name with RunCommand,
// and is checked by the program state, the work files it wrote, or the picture. For drawing that
// must be read as texts and lines, Recorded() swaps in a surface that notes the calls.
class CompareCommandsTest : public test::SoundingWindowFixture {
protected:

    void SetUp() override {
        // Comes first because it empties Paths, which the next lines fill. The folders end in a
        // slash, as file names are simply appended to them.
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
        // The window goes first, so that it is not left standing on state that has just been
        // cleared.
        CloseSoundingWindow();
        Reset();
    }
    // LiftWindow, Engine, Tool and CommandWindows are not in this list; a test that changes one of
    // them puts it back itself.
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Load = {};
        Display = {};
        // The hodograph view leaves its marks in the layout, the menus and its own state.
        Layout = {};
        MainView.Menus = MenuModel();
        HodoView = {};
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
        // The hodograph view a test switches on.
        Layout = {};
        Hodo = {};
        HodoView = {};
        HodoWork = {};
        HodoGeo = {};
        // The folder of the tables is carried over the clearing of Paths, so it is still known
        // after TearDown().
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }

    std::string user() const { return dir.path() + "/user"; }
    std::string data() const { return dir.path() + "/data"; }

    SoundingWindow& Open() {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        // Showing a window only queues its events in Qt. Handling them here means the window has
        // been shown and painted before a test reads its picture or starts a command.
        QApplication::processEvents();
        return w;
    }
    QAction* Item(SoundingWindow& w, const char* name) {
        QAction* a = platform::FindMenuItem(&w, name);
        // The name is added to the failure, since the callers use the pointer straight away and
        // would otherwise give no hint which item was missing.
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // A small RAW sounding in the data folder; `warm` shifts every temperature.
    std::string Raw(const std::string& name, float warm) {
        // The derived struct does nothing but make the static SetSounding of the other fixture
        // callable from here.
        struct Builder : test::PipelineTest {
            using test::PipelineTest::SetSounding;
        };
        // Temperature and dew point move together, so the spread stays as it was: with `warm` at 8
        // the surface is 28 and 20, with 0 it is 20 and 12.
        Builder::SetSounding({{1000, 20 + warm, 12 + warm},
                              {925, 16 + warm, 8 + warm},
                              {850, 12 + warm, 3 + warm},
                              {700, 2 + warm, -8 + warm},
                              {500, -14 + warm, -30 + warm},
                              {300, -40 + warm, -55 + warm},
                              {200, -55 + warm, -70 + warm}},
                             {{0, 180, 10}, {1000, 200, 20}, {3000, 240, 40}}, 300, "RAW");
        // The line names the file, so titles and labels can be traced to their sounding: "A.RAW //
        // Test sounding A.RAW".
        Snd.VELTINFO = "Test sounding " + name;
        const std::string path = data() + "/" + name;
        SaveRAW(path, 0, 0, 0, 0, 0);
        // The sounding is taken out of memory once it is on disk, so a test can get it only by
        // opening the file. For the same reason files have to be written before one is opened: a
        // later call would wipe the loaded sounding.
        ClearData();
        Snd = {};
        Paths.DataFileName.clear();
        Paths.DriveD = data() + "/";
        return path;
    }
    // Opens a file through File > Open.
    void OpenFile(SoundingWindow& w, const std::string& path) {
        // The answer is queued before the trigger, because the command runs to its end inside that
        // call and asks for the file on the way.
        prompts.answerFiles({path});
        Item(w, "mnuOpen")->trigger();
        ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
        // Forgets the questions of the opening, so that a test counts only those of its own
        // command.
        prompts.clear();
    }
    // A University of Wyoming listing of twelve soundings in the data folder; sounding n is
    // n degrees warmer at every level than the first sounding of Raw().
    std::string Twelve() {
        // Pads a value on the left to seven characters: "20.0" gets three blanks, and an empty
        // text gives a blank column, which stands for a missing value. A text of seven or more
        // characters is kept whole.
        auto column = [](const std::string& v) { return std::string(v.size() < 7 ? 7 - v.size() : 0, ' ') + v; };
        const std::vector<std::vector<float>> levels{{1000, 110, 20, 12},  {925, 780, 16, 8},   {850, 1500, 12, 3},
                                                     {700, 3100, 2, -8},   {500, 5800, -14, -30}, {300, 9500, -40, -55},
                                                     {200, 12000, -55, -70}};
        std::string text;
        for (int n = 1; n <= 12; ++n) {
            // The number of the sounding is also its hour, which makes the headings differ: the
            // seventh reads "7Z 22 May 2011".
            text += "72357 OUN Norman Observations at " + std::to_string(n) + "Z 22 May 2011\r\n";
            for (const char* h :
                 {"-----------------------------------------------------------------------------",
                  "   PRES   HGHT   TEMP   DWPT   RELH   MIXR   DRCT   SKNT   THTA   THTE   THTV",
                  "    hPa     m      C      C      %    g/kg    deg   knot     K      K      K ",
                  "-----------------------------------------------------------------------------"})
                text += std::string(h) + "\r\n";
            // Sounding n has a surface of 20 + n, so the third shows 23 and the fifth 25; tests
            // recognise a sounding by that value. Humidity, mixing ratio and the three potential
            // temperatures are left out.
            for (const auto& l : levels)
                text += column(vb::Format(l[0], "0.0")) + column(vb::Format(l[1], "0")) +
                        column(vb::Format(l[2] + n, "0.0")) + column(vb::Format(l[3] + n, "0.0")) + column("") +
                        column("") + column("200") + column("20") + "\r\n";
            for (const char* st : {"Station information and sounding indices",
                                   "                         Station identifier: OUN",
                                   "                             Station number: 72357",
                                   "                           Station latitude: 35.18",
                                   "                          Station longitude: -97.44",
                                   "                          Station elevation: 357.0"})
                text += std::string(st) + "\r\n";
        }
        const std::string path = data() + "/TWELVE.TXT";
        // Binary mode keeps the "\r\n" as written on each platform. The unnamed stream closes at
        // the end of the statement, so the file is complete before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Opens sounding `n` of a listed file through File > Open.
    void OpenListed(SoundingWindow& w, const std::string& path, int n) {
        // Two answers are needed: the file for the dialog, then the number for the question about
        // which listed sounding to take.
        prompts.answerFiles({path}).answerText(std::to_string(n));
        Item(w, "mnuOpen")->trigger();
        ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
        ASSERT_EQ(Index.NumVelts, 12);
        ASSERT_EQ(Index.SoundingNum, n);
        prompts.clear();
    }
    // The colour of the picture at a diagram point, or of a pixel next to it.
    bool PaintedNear(SoundingWindow& w, const DiagramPoint& p, long colour) {
        const platform::Surface& s = w.diagram()->surface();
        // The width of one pixel in diagram units. The loops look at the point and its eight
        // neighbours, since rounding may put a thin line one pixel beside the computed place.
        const double step = 1 / Draw.PixPerUnitX;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (s.Point(p.x + dx * step, p.y + dy * step) == colour) return true;
        return false;
    }
    // A.RAW compared with B.RAW, six degrees warmer, on the opened window.
    SoundingWindow& Compared() {
        // Both files are written before the window opens the first, because Raw() clears the
        // sounding in memory.
        const std::string first = Raw("A.RAW", 0), second = Raw("B.RAW", 6);
        SoundingWindow& w = Open();
        OpenFile(w, first);
        prompts.answerFiles({second});
        Item(w, "mnuCompare")->trigger();
        // An EXPECT, since ASSERT can be used only in a function that returns nothing and this one
        // returns the window.
        EXPECT_EQ(Modes.CompareMode, -1);
        return w;
    }
    // Runs `command` with a recording surface standing in for the window's picture.
    void Recorded(platform::RecordingSurface& rec, SoundingWindow& w, const char* command) {
        const platform::Surface& shown = w.diagram()->surface();
        // The recording gets the scale of the window's picture, so the noted coordinates are in
        // the same units as those from PlaceState() and the layout.
        rec.Scale(shown.ScaleLeft(), shown.ScaleTop(), shown.ScaleLeft() + shown.ScaleWidth(),
                  shown.ScaleTop() + shown.ScaleHeight());
        platform::Surface* const picture = Draw.MainWindowSurface;
        Draw.MainWindowSurface = Draw.DrawSurface = &rec;
        w.RunCommand(command);
        // Both pointers go back to the picture; the recording is a local of the test, and later
        // drawing must not reach it.
        Draw.MainWindowSurface = Draw.DrawSurface = picture;
    }
    // The levels of a quick work file, read back.
    int16_t LevelsOf(const std::string& file) {
        ClearData();
        LoadRAWquick(file);
        return Snd.PresLvl;
    }

    test::TempDir dir;
    RecordingPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

// ---- Line and reference toggles ----------------------------------------------------------------

TEST_F(CompareCommandsTest, TheContrailLineIsDrawnOverThePictureAndGoesWithTheRedrawWhenSwitchedOff) {
    SoundingWindow& w = Open();
    OpenFile(w, Raw("A.RAW", 0));
    // Contrail temperatures 30 deg C colder than the sounding: a line of its own.
    AnalysisResults& a = Analysis;
    std::vector<long> carried;
    for (long k = 1; k <= a.AllLvl; ++k) {
        // Levels without a pressure get 999.9 in place of a temperature. The list `carried` keeps
        // the levels at 1000 mb or less, where the line can be looked for.
        a.ContrailLvl(k) = a.AllPRS(k) > 0 ? a.AllTMP(k) - 30 : 999.9f;
        if (a.AllPRS(k) > 0 && a.AllPRS(k) <= 1000) carried.push_back(k);
    }
    // The second and third carried levels are used below, so there must be at least three.
    ASSERT_GE(carried.size(), 3u);
    const long k1 = carried[1], k2 = carried[2];
    const DiagramPoint p1 = PlaceState(a.ContrailLvl(k1), a.AllPRS(k1)), p2 = PlaceState(a.ContrailLvl(k2), a.AllPRS(k2));
    // The middle of the segment is probed, away from its ends. That it is not cyan beforehand
    // makes the later find proof of the new line.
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
    // Switching on only adds a line to the picture. Taking it away needs a full redraw, which is
    // the one additional run.
    EXPECT_EQ(MainWin.GrapherRuns, runs + 1);
    EXPECT_FALSE(PaintedNear(w, mid, cyan));
    EXPECT_EQ(analyses, 0);  // no toolbar analyses on the diagram

    // With toolbar analyses shown, switching a line off has them drawn again.
    Item(w, "mnuHeightCorr")->trigger();
    // Set between the two triggers, so that only the switching off finds analyses on the diagram;
    // hence one call and not two.
    Display.BosX = 2;
    Item(w, "mnuHeightCorr")->trigger();
    EXPECT_EQ(analyses, 1);

    // Without the toolbar the listed analyses are replayed over the new picture.
    CompareWindows.RedrawAnalyses = nullptr;
    // The real function is kept and put back, because Reset() does not touch DiagramLayers.
    const auto replay = DiagramLayers.BossPlot;
    std::vector<int16_t> replays;
    DiagramLayers.BossPlot = [&] { replays.push_back(ToolReplay.Replay); };
    Item(w, "mnuContrail")->trigger();
    Item(w, "mnuContrail")->trigger();
    DiagramLayers.BossPlot = replay;
    // Two triggers and one entry: switching on replays nothing. The mark is -1 during the replay
    // and 0 again afterwards.
    EXPECT_EQ(replays, (std::vector<int16_t>{-1}));
    EXPECT_EQ(ToolReplay.Replay, 0);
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
    // Refused before anything was drawn, so the later successful switch brings the count to just
    // one more.
    EXPECT_EQ(MainWin.GrapherRuns, runs);

    // With levels the item switches and the reference winds follow it.
    Refs.RefPT.redim(2, 3);
    // The first cell carries the number of levels, and rows 1 and 2 hold their pressures in column
    // 1.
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
    // Starts at -1, so the 0 found later was read during the drawing and is not a leftover.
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
    // The hook is called on switching off as well, although no toolbar analyses were put on the
    // diagram; the contrail line above asks for them only when there are some.
    EXPECT_EQ(analyses, 2);
}

// ---- Comparison ------------------------------------------------------------------------------------

TEST_F(CompareCommandsTest, AComparisonKeepsBothWorkFilesThenPutsEveryOptionAndTheIndexBack) {
    // Written before the listing is opened, for the same reason as in Compared().
    const std::string second = Raw("B.RAW", 8);
    SoundingWindow& w = Open();
    OpenListed(w, Twelve(), 3);
    const std::string name = Snd.VELTNAME, info = Snd.VELTINFO;
    ASSERT_FLOAT_EQ(Snd.TMP(1), 23);
    // Both work files are read before the comparison, which opens a second file and so could
    // overwrite them.
    const std::string index = ReadAll(user() + "/DATM.LST"), retrieved = ReadAll(user() + "/retrieve.dat");
    // Makes sure the index really holds the listing; otherwise the later comparison could match
    // two empty texts.
    ASSERT_NE(index.find("7Z 22 May 2011"), std::string::npos);
    // The options get values other than off, so that one the drawing switched off and did not
    // restore would be noticed.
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
    EXPECT_EQ(Snd.VELTNAME, name);
    // Slots count from 1, so two soundings need a size of three. Slot 1 is the third listed
    // sounding, 20 + 3 = 23, and slot 2 is B.RAW, 20 + 8 = 28.
    ASSERT_GE(Comparing.CompareStore.size(), 3u);
    EXPECT_FLOAT_EQ(Comparing.CompareStore[1].sfcTmp, 23);
    EXPECT_FLOAT_EQ(Comparing.CompareStore[2].sfcTmp, 28);
    // The listed sounding's text is kept for Refresh; the multi-sounding index is as it was
    // before the second sounding was chosen.
    EXPECT_EQ(ReadAll(user() + "/refresh.dat"), retrieved);
    EXPECT_EQ(ReadAll(user() + "/DATM.LST"), index);
    EXPECT_EQ(Index.SoundingList.ubound(), 12);
    EXPECT_EQ(Index.NumVelts, 12);
    // Every option switched off for the drawing is back.
    EXPECT_EQ(Cfg.StabilityBars, -1);
    EXPECT_EQ(Cfg.AnalysesBox, -1);
    EXPECT_EQ(Cfg.WindPlotsBox, -1);
    EXPECT_EQ(Cfg.HodoLocation_s, "Left");
    EXPECT_EQ(Cfg.AutoMBSelect, -1);
    EXPECT_EQ(Snd.StormMode, "MANUAL");
    EXPECT_EQ(Sys.CursorData, -1);
    EXPECT_EQ(Sys.CursorGrid, -1);

    // Refresh brings the listed sounding back with its place in the file.
    w.RunCommand("mnuRefreshed");
    EXPECT_EQ(Modes.CompareMode, 0);
    EXPECT_EQ(Snd.VELTNAME, name);
    EXPECT_EQ(Snd.VELTINFO, info);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 23);
    EXPECT_EQ(Index.NumVelts, 12);
    EXPECT_EQ(Index.SoundingNum, 3);
    EXPECT_EQ(ReadAll(user() + "/DATM.LST"), index);

    // "Compare 2.dat" holds the first sounding, "Compare 1.dat" the second.
    ClearData();
    LoadRAWquick("Compare 2.dat");
    EXPECT_FLOAT_EQ(Snd.TMP(1), 23);
    ClearData();
    LoadRAWquick("Compare 1.dat");
    EXPECT_FLOAT_EQ(Snd.TMP(1), 28);
}

// The comparison printed: both soundings with their "#1 - " and "#2 - " lines, and the first
// sounding loaded afterwards.
TEST_F(CompareCommandsTest, AComparisonPrintsBothSoundingsWithTheirLinesAndLeavesTheFirstLoaded) {
    const std::string second = Raw("B.RAW", 8);
    SoundingWindow& w = Open();
    OpenListed(w, Twelve(), 3);
    prompts.answerText(std::nullopt).answerFiles({second});
    Item(w, "mnuCompare")->trigger();
    ASSERT_EQ(Modes.CompareMode, -1);
    const std::string pdf = user() + "/compare.pdf";
    test::InstallPdfPrinting(pdf);
    AlertResults.BatchRun = -1;
    w.RunCommand("mnuPrint");
    AlertResults.BatchRun = 0;
    PrintToFile.clear();
    QProcess text;
    // Needs the pdftotext program on the path; "-" sends the text to its standard output. If it
    // cannot start, the wait returns false and the test stops there.
    text.start("pdftotext", {QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const std::string printed = text.readAllStandardOutput().toStdString();
    EXPECT_NE(printed.find("#1 - "), std::string::npos) << printed;
    EXPECT_NE(printed.find("#2 - "), std::string::npos) << printed;
    EXPECT_FLOAT_EQ(Snd.TMP(1), 23);
}

TEST_F(CompareCommandsTest, ACancelledSecondDialogShowsTheFirstSoundingAgainWithItsOptions) {
    SoundingWindow& w = Open();
    OpenListed(w, Twelve(), 5);
    const std::string name = Snd.VELTNAME, info = Snd.VELTINFO;
    const std::string index = ReadAll(user() + "/DATM.LST");
    Cfg.StabilityBars = -1;
    Cfg.AnalysesBox = -1;
    Cfg.WindPlotsBox = -1;
    Cfg.HodoLocation_s = "Wide";
    Cfg.AutoMBSelect = -1;
    Sys.CursorData = -1;
    const long runs = MainWin.GrapherRuns;
    // The listing of the open file is declined first, then the empty list closes the file dialog
    // without a choice.
    prompts.answerText(std::nullopt).answerFiles({});
    Item(w, "mnuCompare")->trigger();
    EXPECT_EQ(Modes.CompareMode, 0);
    EXPECT_EQ(Snd.VELTNAME, name);
    EXPECT_EQ(Snd.VELTINFO, info);
    // The fifth listed sounding, 20 + 5. It is back although the comparison had already begun to
    // draw.
    EXPECT_FLOAT_EQ(Snd.TMP(1), 25);
    EXPECT_EQ(Index.SoundingNum, 5);
    EXPECT_GE(MainWin.GrapherRuns, runs + 2);  // the comparison's first picture, then Refresh's
    EXPECT_EQ(Cfg.StabilityBars, -1);
    EXPECT_EQ(Cfg.AnalysesBox, -1);
    EXPECT_EQ(Cfg.WindPlotsBox, -1);
    EXPECT_EQ(Cfg.HodoLocation_s, "Wide");
    EXPECT_EQ(Cfg.AutoMBSelect, -1);
    EXPECT_EQ(Sys.CursorData, -1);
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
        // The diagram is drawn again on the new grid first, so the comparison starts from a
        // picture in these units.
        Grapher(false);
        prompts.answerFiles({second});
        w.RunCommand("mnuCompare");
        ASSERT_EQ(Modes.CompareMode, -1) << Words.StoredError;
        // LevelY holds the second sounding's levels as drawn.
        Layout.HeightTableOff = 0;
        // The place of 850 mb is worked out with the mark at 0 and, for the height grids, again
        // with -1. The mark is returned to 0 before the check, since it changes what Skew() gives.
        const int32_t byPressure = vb::CLng(Skew(850, ""));
        if (std::string(units) == "MB") {
            // Levels count from 1, so the third of B.RAW is its 850 mb level.
            EXPECT_EQ(PlotState.LevelY(3), byPressure);
        } else {
            Layout.HeightTableOff = -1;
            const int32_t byHeight = vb::CLng(Skew(850, ""));
            Layout.HeightTableOff = 0;
            EXPECT_EQ(PlotState.LevelY(3), byHeight);
            // If both ways gave the same place, the check above could not tell which of them was
            // used.
            EXPECT_NE(byPressure, byHeight);
        }
        // Returns to A.RAW alone, so that the next grid starts from the same single display.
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
    // Measured with Skew() as the mark stands after the command, and no error may have been
    // stored.
    EXPECT_EQ(PlotState.LevelY(3), vb::CLng(Skew(850, "")));
    EXPECT_TRUE(Words.StoredError.empty()) << Words.StoredError;
}

TEST_F(CompareCommandsTest, TheUnattendedComparisonLoadsTheEarlierFileWithoutADialogAndLabelsByInformationLine) {
    const std::string first = Raw("A.RAW", 0), second = Raw("B.RAW", 8);
    SoundingWindow& w = Open();
    OpenFile(w, first);
    Comparing.SpecialWord_s = "compare";
    // The file is given by name without a folder, and no answer is queued, so a dialog would show
    // up in the list of questions.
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
    // Five is the count without overlays, so 3 stands for two overlays on the diagram.
    MainWin.OverlaysLeft = 3;
    const long runs = MainWin.GrapherRuns;
    // Enabled by hand, so that it is the command that refuses and not a greyed item.
    Item(w, "mnuCompare")->setEnabled(true);
    w.RunCommand("mnuCompare");
    EXPECT_EQ(MainWin.GrapherRuns, runs);
    EXPECT_EQ(Modes.CompareMode, 0);
    EXPECT_TRUE(prompts.asked().empty());
}

// ---- Overlay -----------------------------------------------------------------------------------------

// Overlays printed: the files of slots 5, 4 and 3, each in the legend.
TEST_F(CompareCommandsTest, OverlaidSoundingsPrintFromTheirFilesWithTheLegend) {
    const std::string base = Raw("BASE.RAW", 0);
    const std::string first = Raw("ADD1.RAW", 2), second = Raw("ADD2.RAW", 4);
    SoundingWindow& w = Open();
    OpenFile(w, base);
    for (const std::string& added : {first, second}) {
        prompts.answerFiles({added});
        Item(w, "mnuOverlay")->trigger();
    }
    // Each added sounding takes one from the starting count of 5. The base sits in slot 5 and the
    // two added ones in slots 4 and 3.
    ASSERT_EQ(MainWin.OverlaysLeft, 3);
    const std::string pdf = user() + "/overlay.pdf";
    test::InstallPdfPrinting(pdf);
    AlertResults.BatchRun = -1;
    w.RunCommand("mnuPrint");
    AlertResults.BatchRun = 0;
    PrintToFile.clear();
    QProcess text;
    text.start("pdftotext", {QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const std::string printed = text.readAllStandardOutput().toStdString();
    for (const char* name : {"BASE.RAW", "ADD1.RAW", "ADD2.RAW"})
        EXPECT_NE(printed.find(name), std::string::npos) << name << "\n" << printed;
}

TEST_F(CompareCommandsTest, FourOverlaidSoundingsCountDownThenTheItemIsDisabledAndEachWorkFileReloads) {
    const std::string base = Raw("BASE.RAW", 0);
    std::vector<std::string> added;
    // Each file is two degrees warmer than the one before: surfaces of 22, 24, 26 and 28 beside
    // the 20 of the base.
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
        // After the first three the caption tells how many can still be added; after the fourth
        // there is no room and the item is disabled. The list of captions has three entries, so it
        // must not be read on the last round.
        if (i < 3) {
            EXPECT_TRUE(Item(w, "mnuOverlay")->isEnabled());
            EXPECT_NE(platform::Caption(Item(w, "mnuOverlay")).find(more[i]), std::string::npos)
                << platform::Caption(Item(w, "mnuOverlay"));
        } else {
            EXPECT_FALSE(Item(w, "mnuOverlay")->isEnabled());
        }
    }
    EXPECT_EQ(Overlays.OverlayTitles(5), "BASE.RAW // Test sounding BASE.RAW");
    EXPECT_EQ(Overlays.OverlayTitles(1), "ADD4.RAW // Test sounding ADD4.RAW");
    // Five soundings in slots 1 to 5, with slot 0 counted in the size.
    EXPECT_EQ(Comparing.CompareStore.size(), 6u);
    // Each work file reloads as a RAW sounding: the base in 5, the fourth added one in 1.
    for (int n = 5; n >= 1; --n) {
        SCOPED_TRACE(n);
        const std::string file = "Overlay" + std::to_string(n) + ".dat";
        ASSERT_TRUE(fs::exists(user() + "/" + file));
        ClearData();
        LoadRAWquick(file);
        EXPECT_EQ(Snd.PresLvl, 7);
        // The slot numbers run against the order of adding: Overlay5 gives 20, Overlay4 gives 22
        // and Overlay1 gives 28.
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
    // Cancelling the first one must not use up a slot or leave the overlay mode on, since nothing
    // was added.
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
    // With one overlay shown, the same cancel keeps the mode and the count of 4 instead of
    // returning to the single display.
    EXPECT_EQ(MainWin.OverlaysLeft, 4);
    EXPECT_EQ(Modes.OverlayMode, -1);
    EXPECT_EQ(Cfg.StabilityBars, -1);
    EXPECT_EQ(Cfg.AnalysesBox, -1);
    EXPECT_EQ(MainView.Caption, " VELT  -  Sounding Overlays");
}

TEST_F(CompareCommandsTest, AnOverlaidBaseFromAListedFileKeepsItsIndexAndStartLinesAndRefreshBringsItBack) {
    const std::string other = Raw("ADD.RAW", 4);
    SoundingWindow& w = Open();
    OpenListed(w, Twelve(), 3);
    const std::string name = Snd.VELTNAME, info = Snd.VELTINFO;
    const std::string index = ReadAll(user() + "/DATM.LST");
    // A line table whose start lines pass 32,767.
    Load.StoredLineCount = 3;
    Load.StoredLines.redim(3);
    Load.SoundingStartLines.redim(12);
    // The values run from 40100 to 41200, so a copy made through a 16-bit integer would not bring
    // them back.
    for (long i = 1; i <= 12; ++i) Load.SoundingStartLines(i) = 40000 + 100 * i;
    prompts.answerText(std::nullopt).answerFiles({other});
    Item(w, "mnuOverlay")->trigger();
    ASSERT_EQ(MainWin.OverlaysLeft, 4);
    EXPECT_EQ(ReadAll(user() + "/DATM.LST"), index);
    EXPECT_EQ(Index.NumVelts, 12);
    EXPECT_EQ(Index.SoundingList.ubound(), 12);
    for (long i = 1; i <= 12; ++i) EXPECT_EQ(Load.SoundingStartLines(i), 40000 + 100 * i);
    EXPECT_EQ(Snd.VELTNAME, name);

    // Refresh ends the overlay, frees all five slots and loads the third listed sounding again
    // with its place in the file.
    w.RunCommand("mnuRefreshed");
    EXPECT_EQ(Modes.OverlayMode, 0);
    EXPECT_EQ(MainWin.OverlaysLeft, 5);
    EXPECT_EQ(Snd.VELTNAME, name);
    EXPECT_EQ(Snd.VELTINFO, info);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 23);
    EXPECT_EQ(Snd.PresLvl, 7);
    EXPECT_EQ(Index.NumVelts, 12);
    EXPECT_EQ(Index.SoundingNum, 3);
}

// ---- Lift ----------------------------------------------------------------------------------------------

TEST_F(CompareCommandsTest, LiftTracesEveryStoredParcelInItsSlotColourAndRefreshBringsTheSoundingBack) {
    SoundingWindow& w = Compared();
    std::vector<long> colours;
    std::vector<float> surfaces;
    // Stands in for the toolbar's trace and notes what is current at the call. The surfaces 20 and
    // 26 show that each stored sounding is loaded before its parcel is traced.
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
    // The parcel colour is a user option that the command borrows for each trace, so it has to be
    // back afterwards.
    EXPECT_EQ(Cfg.ParcelColor, colour);

    w.RunCommand("mnuRefreshed");
    EXPECT_EQ(Modes.CompareMode, 0);
    EXPECT_EQ(Snd.VELTNAME, "A.RAW");
    // Lift leaves another sounding in memory, so Refresh has to read the first one again, with its
    // seven levels.
    EXPECT_EQ(Snd.PresLvl, 7);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20);
}

TEST_F(CompareCommandsTest, WithoutTheToolbarLiftDrawsBothParcelLinesFromTheirSlots) {
    SoundingWindow& w = Compared();
    platform::RecordingSurface rec;
    // No Trace function is set here, so the command draws the lines itself, onto the recording.
    Recorded(rec, w, "mnuLift");
    // Each parcel rises from its own surface: the warmer second sounding's line starts right
    // of the first's.
    std::vector<test::LineCall> red, blue;
    for (const test::LineCall& l : test::LineCalls(rec)) {
        // Colours are compared after Rec() has been applied to both sides, so that they are in the
        // same form.
        if (test::Rec(l.colour) == test::Rec(platform::QBColor(12))) red.push_back(l);
        if (test::Rec(l.colour) == test::Rec(platform::QBColor(1))) blue.push_back(l);
    }
    ASSERT_GT(red.size(), 10u);
    ASSERT_GT(blue.size(), 10u);
    // Six degrees at the same pressure: the lines start at the same height, with the second at
    // least 50 units further right.
    EXPECT_GT(blue[0].x1, red[0].x1 + 50);
    EXPECT_NEAR(blue[0].y1, red[0].y1, 1);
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
    // Three added soundings and the base, so four parcels are to be traced.
    ASSERT_EQ(MainWin.OverlaysLeft, 2);
    std::vector<long> colours;
    CompareWindows.Trace = [&](int, double) { colours.push_back(Cfg.ParcelColor); };
    w.RunCommand("mnuLift");
    // In the order of the slots, base first. The second is light blue here, while the comparison
    // gives its second sounding QBColor(1).
    EXPECT_EQ(colours, (std::vector<long>{platform::QBColor(12), platform::QBColor(9), platform::QBColor(2),
                                          platform::QBColor(13)}));
}

TEST_F(CompareCommandsTest, WithTheVirtualBaseLiftExplainsOpensTheParcelTabAndDrawsNothing) {
    SoundingWindow& w = Compared();
    Pgm.CAPETempBase = 2;
    int traces = 0;
    CompareWindows.Trace = [&](int, double) { ++traces; };
    // The Program Options as the program opens them; they are left with Cancel.
    RegisterOptionWindows();
    int tab = -1;
    bool virtualShown = false;
    // RunCommand does not return while the options window is open, so the window has to be handled
    // from a timer. The function tries again every 10 ms until the window is visible and has
    // finished loading, then reads the tab and the choice, and leaves it.
    std::function<void()> look = [&] {
        auto* c = dynamic_cast<Config*>(platform::Forms::Find("Config"));
        if (!c || !c->isVisible() || ConfigWin.Loading) {
            QTimer::singleShot(10, look);
            return;
        }
        tab = c->SSTab1->currentIndex();
        virtualShown = c->Capeopt2->isChecked();
        c->Command2->click();
    };
    // Started before the command, because nothing after RunCommand runs until the window is
    // closed.
    QTimer::singleShot(10, look);
    prompts.answer(platform::answer::OK);
    w.RunCommand("mnuLift");
    // Taken back here, as Reset() leaves CommandWindows alone.
    CommandWindows.Config = nullptr;
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "Virutal Correction Limitation");
    EXPECT_EQ(prompts.boxes[0].text.rfind("Parcel lifting for these profiles can not be performed", 0), 0u);
    EXPECT_EQ(tab, 2);  // "Parcel Lifting & CAPE"
    EXPECT_TRUE(virtualShown);
    EXPECT_EQ(traces, 0);
    EXPECT_EQ(Modes.CompareMode, 0);  // refreshed
    EXPECT_EQ(Snd.VELTNAME, "A.RAW");
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20);
    // The window was left with Cancel, so the virtual base is still chosen.
    EXPECT_FLOAT_EQ(Pgm.CAPETempBase, 2);
    Pgm.CAPETempBase = 1;
}

TEST_F(CompareCommandsTest, TheOptionsMenuOpensTheProgramOptionsAndThePasswordWindow) {
    SoundingWindow& w = Open();
    RegisterOptionWindows();
    FileCmd.ConfigTab = kDatesTab;
    std::vector<std::string> seen;
    // One function serves both windows. It closes the one it finds and does not start itself
    // again, so the timer is set anew before each command.
    std::function<void()> look = [&] {
        auto* c = dynamic_cast<Config*>(platform::Forms::Find("Config"));
        auto* p = dynamic_cast<Password*>(platform::Forms::Find("Password"));
        if (c && c->isVisible() && !ConfigWin.Loading) {
            seen.push_back("Config " + std::to_string(c->SSTab1->currentIndex()) + " " +
                           std::to_string(ConfigWin.FromSounding));
            c->Command2->click();
            return;
        }
        if (p && p->isVisible()) {
            seen.push_back("Password");
            p->Command2->click();
            return;
        }
        QTimer::singleShot(10, look);
    };
    Paths.ServerPC = -1;
    QTimer::singleShot(10, look);
    w.RunCommand("mnuProgram");
    QTimer::singleShot(10, look);
    w.RunCommand("mnuPassword");
    CommandWindows = {};
    // The first entry holds the tab index and the FromSounding mark as they were while the window
    // was open.
    EXPECT_EQ(seen, (std::vector<std::string>{"Config 4 -1", "Password"}));
}

TEST_F(CompareCommandsTest, RefreshUnderALiftedLayerDrawsTheSoundingBeforeTheLiftInGrey) {
    SoundingWindow& w = Open();
    OpenFile(w, Raw("A.RAW", 0));
    // A made-up sounding of two levels as the one before the lift: 25 over 15 degrees at 1000 mb
    // and 15 over 5 at 850 mb. It lies away from A.RAW, so its line cannot be confused with the
    // traces.
    PlotState.OrigLvl = 2;
    PlotState.OrigPRS.redim(2);
    PlotState.OrigTMP.redim(2);
    PlotState.OrigDPT.redim(2);
    PlotState.OrigPRS(1) = 1000, PlotState.OrigTMP(1) = 25, PlotState.OrigDPT(1) = 15;
    PlotState.OrigPRS(2) = 850, PlotState.OrigTMP(2) = 15, PlotState.OrigDPT(2) = 5;
    Cfg.TdLines = 2;
    Modes.LiftedSoundingFlag = -1;
    Sys.MultiLifterOriginal = 0;  // the traces themselves draw no grey copy
    platform::RecordingSurface rec;
    Recorded(rec, w, "mnuRefreshed");
    Modes.LiftedSoundingFlag = 0;
    // Set to the value of a fresh SystemConfig, because Reset() does not clear Sys.
    Sys.MultiLifterOriginal = SystemConfig{}.MultiLifterOriginal;
    // The temperature line must run between these two places. Both ends of a grey line have to
    // match to within one unit, so other grey lines do not count.
    const DiagramPoint a = PlaceState(25, 1000), b = PlaceState(15, 850);
    bool grey = false;
    for (const test::LineCall& l : test::LineCalls(rec))
        grey = grey || (test::Rec(l.colour) == test::Rec(platform::QBColor(7)) && std::abs(l.x1 - a.x) < 1 &&
                        std::abs(l.y1 - a.y) < 1 && std::abs(l.x2 - b.x) < 1 && std::abs(l.y2 - b.y) < 1);
    EXPECT_TRUE(grey);
}

// Refresh takes back what the lifting options window and the toolbar left: a parcel lifted from
// a typed pressure gives way to the user's own parcel in the analysis, and with the toolbar's
// Auto-Load off the toolbar's buttons are off again with their analyses gone from the diagram.
TEST_F(CompareCommandsTest, RefreshPutsTheUsersParcelBackAndTheToolbarButtonsOff) {
    SoundingWindow& w = Open();
    OpenFile(w, Raw("A.RAW", 0));
    LiftWindow.LPLsaved = Pgm.LPLmode = 1;
    Engine.RecalcMode = 10;
    VeltCalc(0);
    // PRS(0) holds the pressure of the lifted parcel, as the 850 asserted below for the typed
    // pressure shows.
    const float ownParcel = Snd.PRS(0);
    Pgm.LPLmode = kGivenParcelPressure;
    Engine.LiftPrs = 850;
    Engine.RecalcMode = 10;
    VeltCalc(0);
    ASSERT_FLOAT_EQ(Snd.PRS(0), 850);
    // If the user's own parcel also came from 850 mb, the check after Refresh would prove nothing.
    ASSERT_NE(ownParcel, 850);
    LiftWindow.LiftCount = 1;
    Sys.AutoAnalysisLoad = 0;
    // One analysis on the diagram, number 6, with its button on; Refresh has to clear both the
    // count and the button.
    Display.BosX = 1;
    Display.ActiveList(1) = 6;
    OnFlag(6) = 1;
    w.RunCommand("mnuRefreshed");
    EXPECT_EQ(Pgm.LPLmode, 1);
    EXPECT_EQ(LiftWindow.LiftCount, 0);
    EXPECT_FLOAT_EQ(Snd.PRS(0), ownParcel);
    EXPECT_EQ(Display.BosX, 0);
    EXPECT_EQ(OnFlag(6), 0);
    // None of these four is cleared by Reset(), so the settings made here are removed before the
    // next test.
    LiftWindow = {};
    Sys = {};
    Engine = {};
    Tool = {};
}

// ---- Comparison hodographs -------------------------------------------------------------------------

// The layer thicknesses under the compared boxes: the first sounding's labelled column in the
// margin, the second sounding's values on the same lines right of it, both clear of the pressure
// labels along the diagram's left edge.
TEST_F(CompareCommandsTest, TheSecondSoundingsThicknessesStandBesideTheFirstClearOfThePressureLabels) {
    const std::string first = Raw("A.RAW", 0), second = Raw("B.RAW", 6);
    SoundingWindow& w = Open();
    OpenFile(w, first);
    platform::RecordingSurface rec;
    prompts.answerFiles({second});
    Recorded(rec, w, "mnuCompare");
    ASSERT_EQ(Modes.CompareMode, -1);
    const std::vector<test::PrintCall> prints = test::PrintCalls(rec);
    // The widths of the table's texts in its font, on the recording.
    auto width = [&rec](const std::string& text) {
        platform::Surface* const kept = Draw.DrawSurface;
        Draw.DrawSurface = &rec;
        Fontz(Fonts.FontCourier6);
        const double w = PrintSizer(text).Width;
        Draw.DrawSurface = kept;
        return w;
    };
    // The left edge of the pressure labels is the smallest x among them. With no label found it
    // would stay at 1e9, and the assertion below would fail.
    double labelsLeft = 1e9;
    for (const test::PrintCall& p : prints)
        if (p.text == "400" || p.text == "500" || p.text == "600") labelsLeft = std::min(labelsLeft, p.x);
    ASSERT_LT(labelsLeft, Layout.DiagLeft);
    for (const char* row : {" 1000-500 mb: ", "  600-400 mb: "}) {
        SCOPED_TRACE(row);
        // Points into `prints`, which is constant and does not change, so the pointer stays valid.
        const test::PrintCall* labelled = nullptr;
        for (const test::PrintCall& p : prints)
            if (p.text.rfind(row, 0) == 0) labelled = &p;
        ASSERT_NE(labelled, nullptr);
        // The second sounding's value: no label, its unit, on the same line.
        const test::PrintCall* value = nullptr;
        for (const test::PrintCall& p : prints)
            if (p.y == labelled->y && p.x > labelled->x && p.text.find(" mb") == std::string::npos &&
                p.text.size() > 2 && p.text.compare(p.text.size() - 2, 2, " m") == 0)
                value = &p;
        ASSERT_NE(value, nullptr) << "no second column beside " << labelled->text;
        // The second column may not begin before the first text ends, nor reach into the pressure
        // labels on its right.
        EXPECT_GE(value->x, labelled->x + width(labelled->text));
        EXPECT_LE(value->x + width(value->text), labelsLeft) << value->text;
        EXPECT_LE(labelled->x + width(labelled->text), labelsLeft);
    }
}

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
    // Not a whole number on purpose: the hodograph comparison leaves it rounded, at 251.
    Cfg.MBLimit = 250.6f;
    // A line switched on before: unchecked with the comparison, and no longer drawn.
    MainView.Menus.Check("mnuContrail");
    Display.mnuContrail = -1;
    const long runs = MainWin.GrapherRuns;
    // The titles are read off a recording of the drawing.
    platform::RecordingSurface rec;
    prompts.answerFiles({second});
    Recorded(rec, w, "mnuCompare");

    EXPECT_EQ(MainWin.GrapherRuns, runs);  // the diagram comparison did not run
    EXPECT_EQ(Comparing.ComparisonShown, -1);
    EXPECT_EQ(MainView.Caption, " VELT  -  Sounding Comparison");
    EXPECT_FALSE(Item(w, "mnuSaveAs")->isEnabled());
    EXPECT_FALSE(Item(w, "mnuPrint")->isEnabled());
    EXPECT_FLOAT_EQ(Cfg.MBLimit, 251);  // whole, to the nearest
    EXPECT_EQ(Cfg.StabilityBars, -1);
    EXPECT_EQ(Cfg.AnalysesBox, -1);
    EXPECT_EQ(Cfg.WindPlotsBox, -1);
    EXPECT_EQ(Cfg.HodoLocation_s, "Left");
    EXPECT_EQ(Cfg.AutoMBSelect, -1);
    EXPECT_EQ(Snd.StormMode, "MANUAL");
    EXPECT_EQ(Snd.VELTNAME, "A.RAW");
    EXPECT_FALSE(Item(w, "mnuContrail")->isChecked());
    EXPECT_EQ(Display.mnuContrail, 0);
    EXPECT_FALSE(fs::exists(user() + "/refresh.dat"));  // a single-sounding file
    // The two titles: the first at (100, 50) in light red, the second at (100, 200) in light blue.
    struct Title {
        std::string text;
        double y;
        long colour;
    };
    std::vector<Title> titles;
    for (const test::PrintCall& p : test::PrintCalls(rec))
        if (p.text.rfind("#", 0) == 0 && p.text.find(" - ") == 2) {  // not the storm boxes' "#1", "#2"
            // The recorded x is multiplied by the screen's stretch to get back to the units in
            // which the place is given.
            EXPECT_NEAR(p.x * Screen.ws, 100, 0.5) << p.text;
            titles.push_back({p.text, p.y, p.colour});
        }
    // Exactly two: a title drawn again over itself would count as a third.
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0].text, "#1 - A.RAW // Test sounding A.RAW");
    EXPECT_DOUBLE_EQ(titles[0].y, 50);
    EXPECT_EQ(test::Rec(titles[0].colour), test::Rec(platform::QBColor(12)));
    EXPECT_EQ(titles[1].text, "#2 - B.RAW // Test sounding B.RAW");
    EXPECT_DOUBLE_EQ(titles[1].y, 200);
    EXPECT_EQ(test::Rec(titles[1].colour), test::Rec(platform::QBColor(9)));
    ClearData();
    LoadRAWquick("Compare 1.dat");
    // Compare 1.dat holds the second sounding here too, 20 + 8, as it does after a comparison on
    // the diagram.
    EXPECT_FLOAT_EQ(Snd.TMP(1), 28);
}

// The storm-motion table of the hodograph comparison holds a column for each sounding: under
// "#1" in light red the first sounding's values, under "#2" in light blue the second's on the
// same rows; below the table each sounding's storm vector beside its sample arrow in its
// colour. The sample sounding in the hodograph display, compared with the Norman listing.
TEST_F(CompareCommandsTest, TheHodographComparisonsTableHoldsAColumnForEachSounding) {
    VELT_REQUIRE_SAMPLE(norman, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = Open();
    OpenFile(w, Paths.DriveP + "SAMPLE.RAW");
    Item(w, "mnuHodograph")->trigger();
    ASSERT_EQ(Layout.HodoShown, -1);
    // The storm-motion header on, as the settings a first start writes have it.
    Cfg.PlotStormMotion = -1;
    platform::RecordingSurface rec;
    prompts.answerFiles({norman});
    Recorded(rec, w, "mnuCompare");
    ASSERT_EQ(Comparing.ComparisonShown, -1);
    const std::string red = test::Rec(platform::QBColor(12)), blue = test::Rec(platform::QBColor(9));
    const std::vector<test::PrintCall> prints = test::PrintCalls(rec);
    // Collects all texts printed at one place, to within half a unit. Asking for a count of one
    // catches both a missing value and one printed twice.
    auto at = [&](double x, double y) {
        std::vector<const test::PrintCall*> found;
        for (const test::PrintCall& p : prints)
            if (std::abs(p.x * Screen.ws - x) < 0.5 && std::abs(p.y - y) < 0.5) found.push_back(&p);
        return found;
    };
    const auto first = at(700, 500), second = at(1150, 500);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->text, "#1");
    EXPECT_EQ(test::Rec(first[0]->colour), red);
    ASSERT_EQ(second.size(), 1u) << "no heading of the second column";
    EXPECT_EQ(second[0]->text, "#2");
    EXPECT_EQ(test::Rec(second[0]->colour), blue);
    // Thirteen rows, a value in each column; the two soundings differ in some of them.
    int differ = 0;
    for (int k = 0; k < 13; ++k) {
        SCOPED_TRACE("row " + std::to_string(k));
        // Rows are 120 apart, from 700 to 2140, with the first sounding's value at x 700 and the
        // second's at 1150.
        const double y = 700 + 120.0 * k;
        const auto one = at(700, y), two = at(1150, y);
        ASSERT_EQ(one.size(), 1u);
        ASSERT_EQ(two.size(), 1u) << "no value of the second sounding";
        differ += one[0]->text != two[0]->text;
    }
    // Both columns being filled is not enough: if the second repeated the first, no row would
    // differ.
    EXPECT_GT(differ, 3);
    // The storm vectors with their arrows: the second box starts where the first left it.
    const double left = HodoGeo.HodoBoxLeft, bottom = HodoGeo.HodoBoxBottom;
    EXPECT_EQ(at(left + 500, bottom + 300).size(), 1u);
    // The second sounding's vector stands 1500 units right of the first, at 2000 instead of 500
    // from the box's left edge, on the same line.
    EXPECT_EQ(at(left + 2000, bottom + 300).size(), 1u) << "no storm vector of the second sounding";
    // An arrow is known by its line of 400 units on one height, 350 from the bottom of the box.
    // Colour and both ends must match, so the red and the blue one are told apart.
    auto arrow = [&](double x1, double x2, const std::string& colour) {
        for (const test::LineCall& l : test::LineCalls(rec))
            if (test::Rec(l.colour) == colour && std::abs(l.x1 * Screen.ws - x1) < 0.5 &&
                std::abs(l.x2 * Screen.ws - x2) < 0.5 && std::abs(l.y1 - (bottom + 350)) < 0.5)
                return true;
        return false;
    };
    EXPECT_TRUE(arrow(left, left + 400, red));
    EXPECT_TRUE(arrow(left + 1500, left + 1900, blue)) << "no light-blue arrow";
}

}  // namespace
}  // namespace velt
