// The toolbar's analyses drawn on a recording diagram surface, without the window: the
// turbulence columns, the active list and its layout, the line graph and the level band, the
// inversion question and the tephigram notice.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/ProfileLookups.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/WyomingListing.h"
#include "app/HookWiring.h"
#include "diagram/FontPalette.h"
#include "diagram/Graph.h"
#include "diagram/tests/ControlImage.h"
#include "platform/ImageSurface.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/Transforms.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

using test::LineCall;
using test::LineCalls;
using test::PrintCalls;

// The analyses keep their state in globals (Tool, ToolForm, ToolReplay, Display, Layout,
// Analysis), so the fixture puts the toolbar ones into a known state before each test. Tests fill
// the sounding with Levels, click a button and read the calls recorded by the screen surface.
class ToolbarColumnsTest : public test::DiagramTest {
protected:
    void SetUp() override {
        DiagramTest::SetUp();
        StandardLayout();
        // A fixed width makes the expected positions plain numbers: a full bar is 310 wide, and
        // neighbouring columns start 315 apart.
        Layout.ColumnWidth = 310;
        Tool = {};
        ToolForm = InitialControls();
        ToolReplay = {};
        // Taken after StandardLayout, because the expected start of the first column is
        // Layout.DiagLeft + 5.
        ToolReplay.ColumnX = ColumnStart();
        // The hooks must be saved before the next two lines replace them, or TearDown would put
        // the test's own lambdas back.
        wired = ToolbarHosts;
        // Counts redraw requests instead of building a diagram, so a test can tell whether a click
        // asked for one. The lambda holds this, so it must not outlive the test object.
        ToolbarHosts.Grapher = [this] { ++redraws; };
        ToolbarHosts.EnableMenu = [](const std::string&, bool) {};
    }
    void TearDown() override {
        // Also drops the lambda that captured this fixture, which would otherwise dangle in the
        // global hooks once the test object is gone.
        ToolbarHosts = wired;
        Tool = {};
        ToolReplay = {};
        DiagramTest::TearDown();
    }
    // Merged levels at the heights given (feet), winds where dir > 0, CAT texts per level.
    static void Levels(const std::vector<double>& feet, const std::vector<float>& dir,
                       const std::vector<std::string>& cat) {
        // The count comes from feet alone, so dir and cat must be at least as long; the loop reads
        // all three up to n.
        const long n = static_cast<long>(feet.size());
        // Gives the sounding its pressure levels and their heights, which YOfFeet relies on to
        // turn a height into a pressure. The merged levels below are set separately and need not
        // match these five.
        SmallSounding({1000, 850, 700, 500, 300}, {361, 4780, 9880, 18290, 30070});
        Analysis.AllLvl = static_cast<int32_t>(n);
        Snd.HT.redim(n);
        Analysis.LvlDir.redim(n);
        Analysis.CATcat_s.redim(n);
        // The program's arrays count from 1 and the vectors from 0, hence the i - 1. With feet
        // {1000, 3000}, level 2 gets 3000.
        for (long i = 1; i <= n; ++i) {
            Snd.HT(i) = feet[static_cast<size_t>(i - 1)];
            Analysis.LvlDir(i) = dir[static_cast<size_t>(i - 1)];
            Analysis.CATcat_s(i) = cat[static_cast<size_t>(i - 1)];
        }
    }
    // Goes from feet to metres to pressure to the diagram's y, so expected positions come from the
    // same lookups as the drawing. For example 3000 feet is 914.4 m, whose pressure is then placed
    // by Skew.
    static float YOfFeet(double feet) { return Skew(GetPRESS(std::trunc(feet) * 0.3048), ""); }
    // Keeps just the filled boxes, since the column frames are recorded among the same line calls.
    std::vector<LineCall> Bars() const {
        std::vector<LineCall> out;
        for (const LineCall& l : LineCalls(screen))
            if (l.shape == "FilledBox") out.push_back(l);
        return out;
    }
    int redraws = 0;
    ToolbarHostHooks wired;  // the program's wiring, put back after each test
    // Must be declared before scoped, which takes a reference to it: members are built in this
    // order and destroyed in reverse.
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(ToolbarColumnsTest, CatBarsGrowWithTheCategoryBetweenTheLevelBands) {
    struct Case {
        const char* cat;
        double width;
    };
    // The width is a share of the column: one seventh for LGT (about 44.3), three sevenths for MDT
    // (about 132.9) and the full 310 for XTR.
    for (const Case& c : {Case{"LGT", 310.0 / 7}, Case{"MDT", 310.0 * 3 / 7}, Case{"XTR", 310}}) {
        SCOPED_TRACE(c.cat);
        screen.clearCalls();
        // The button is a toggle. Without clearing the list and the button states, the second
        // case's click would switch the column off instead of drawing it.
        Display = {};
        ToolReplay.ColumnX = ColumnStart();
        Tool.FormOn = {};
        // Level 2 alone has a category, so exactly one bar is expected, from 3000 to 6000 feet.
        Levels({1000, 3000, 6000, 9000}, {200, 210, 220, 230}, {"", c.cat, "", ""});
        cmdCAT_Click();
        const auto bars = Bars();
        ASSERT_EQ(bars.size(), 1u);
        const double left = Layout.DiagLeft + 5;
        EXPECT_DOUBLE_EQ(bars[0].x1, left);
        EXPECT_NEAR(bars[0].x2 - bars[0].x1, c.width, 0.01);  // six digits recorded
        // From the level's own height up to the next level with a wind.
        EXPECT_NEAR(bars[0].y2, YOfFeet(3000), 0.01);
        // y grows downwards, so y1, the top edge, belongs to the greater height.
        EXPECT_NEAR(bars[0].y1, YOfFeet(6000), 0.01);
        EXPECT_EQ(Display.BosX, 1);
        EXPECT_EQ(Display.ActiveList(1), 4);
    }
}

TEST_F(ToolbarColumnsTest, TheTopLevelIsNeverDrawnAndAnEmptyColumnSaysNo) {
    // The single category sits on the last level. A bar runs from its level up to the next one,
    // and here there is no next one, so the column counts as empty.
    Levels({1000, 3000, 6000}, {200, 210, 220}, {"", "", "XTR"});
    cmdCAT_Click();
    EXPECT_TRUE(Bars().empty());
    const double x = ToolReplay.ColumnX;
    EXPECT_EQ(x, Layout.DiagLeft + 5);
    const auto prints = PrintCalls(screen);
    // An ASSERT rather than an EXPECT, because the lines below index into the vector.
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_EQ(prints[0].text, "NO");
    EXPECT_DOUBLE_EQ(prints[0].x, x + 90);
    EXPECT_DOUBLE_EQ(prints[0].y, Layout.DiagTop + 10);
    EXPECT_EQ(prints[1].text, "CAT");
    EXPECT_DOUBLE_EQ(prints[1].x, x + 60);
    EXPECT_DOUBLE_EQ(prints[1].y, Layout.DiagTop + 110);
    // The frame: open at the top, in colour 13.
    const auto lines = LineCalls(screen);
    // The frame's lines are recorded first, and lines[0] is its left side, running from 7 below
    // the top of the diagram to 8 above its bottom.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_DOUBLE_EQ(lines[0].x1, x);
    EXPECT_DOUBLE_EQ(lines[0].y1, Layout.DiagTop + 7);
    EXPECT_DOUBLE_EQ(lines[0].y2, Layout.DiagBottom - 8);
}

TEST_F(ToolbarColumnsTest, TheRebuildPassDrawsFramesOnly) {
    // Levels 1 and 2 both have a category and a level above them, so it is the BossExit message,
    // not a lack of data, that keeps the bars away.
    Levels({1000, 3000, 6000, 9000}, {200, 210, 220, 230}, {"XTR", "LGT", "", ""});
    Words.OtherMSG = "BossExit";
    cmdCAT_Click();
    EXPECT_TRUE(Bars().empty());
    EXPECT_TRUE(PrintCalls(screen).empty());
    EXPECT_EQ(LineCalls(screen).size(), 3u);
    // The analysis still joins the list even though its bars and label are left out.
    EXPECT_EQ(Display.BosX, 1);
}

TEST_F(ToolbarColumnsTest, ColumnsStandSideBySideInListOrderAndCloseUpWhenOneLeaves) {
    Levels({1000, 3000, 6000, 9000}, {200, 210, 220, 230}, {"", "", "", ""});
    // Together with the two empty arrays below, this leaves the thermal and high-level CAT columns
    // with nothing to show; the test looks at their places, not their contents.
    Analysis.ThermTopPrs = 9999;
    Analysis.HiTurbTop.redim(0);
    Analysis.HiTurbBot.redim(0);
    // The diagram redraw replays the list, as the main window's Grapher ends in BossPlot.
    std::vector<double> lefts;
    ToolbarHosts.Grapher = [&] {
        ++redraws;
        Draw.DrawSurface = &screen;
    };
    // Lets the replay of the list reach the click handlers. It is cleared again at the end because
    // the fixture does not restore it.
    AnalyzeToolbar.RunHandler = RunAnalysisClick;
    cmdCAT_Click();
    cmdThermal_Click();
    cmdHiTurb_Click();
    ASSERT_EQ(Display.BosX, 3);
    // ColumnX holds the left edge of the latest column: 5 for the first, then 310 + 5 more for
    // each further one, so 5 + 2 * 315 = 635 for the third.
    EXPECT_EQ(ToolReplay.ColumnX, Layout.DiagLeft + 635);
    screen.clearCalls();
    cmdThermal_Click();  // switched off: the list closes up and the diagram is drawn again
    EXPECT_EQ(redraws, 1);
    ASSERT_EQ(Display.BosX, 2);
    EXPECT_EQ(Display.ActiveList(1), 4);
    EXPECT_EQ(Display.ActiveList(2), 19);
    // The HiCAT label is printed 20 to the right of its column's edge. One hit at 320 shows that
    // the column was drawn once and moved from third place to second (5 + 315).
    for (const auto& p : PrintCalls(screen))
        if (p.text == "HiCAT") lefts.push_back(p.x - 20);
    ASSERT_EQ(lefts.size(), 1u);
    EXPECT_EQ(lefts[0], Layout.DiagLeft + 320);
    AnalyzeToolbar.RunHandler = nullptr;
}

TEST_F(ToolbarColumnsTest, AThermalTopBelowThePlotCountsAsFoundButDrawsNoBlock) {
    Levels({1000, 3000, 6000, 9000}, {200, 210, 220, 230}, {"", "", "", ""});
    // The plot ends just above the thermal top.
    Analysis.ThermTopPrs = 1040;
    // The cast drops the fraction, so the bottom edge ends at least one unit above the y of 1040
    // and the thermal top falls outside the plot.
    Layout.DiagBottom = static_cast<int16_t>(Skew(1040, "") - 1);
    cmdThermal_Click();
    EXPECT_TRUE(Bars().empty());
    const auto prints = PrintCalls(screen);
    // A lone label at the upper position means the thermal was found. An empty column would print
    // NO there and its label 100 lower, as the CAT test shows.
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].text, "Thrml");
    EXPECT_DOUBLE_EQ(prints[0].y, Layout.DiagTop + 10);
}

TEST_F(ToolbarColumnsTest, HighCatRightClickWithoutLayersExplains) {
    Analysis.HiTurbFlag = 0;
    // Answers are queued before the click, because the prompt is answered while the handler runs.
    prompts.answer(platform::answer::OK);
    AnalysisMouseDown("cmdHiTurb", 2);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, kNoHighCatTitle);
    EXPECT_EQ(prompts.asked()[0].text, "A turbulence data table will be displayed when High CAT is present.");
}

TEST_F(ToolbarColumnsTest, ButtonsWithoutOptionsSaySoUnderTheirTitle) {
    for (const auto& [button, title] : {std::pair{"cmdThermal", "VELT Thermal"}, std::pair{"cmdTropo", "Tropopause line"}}) {
        SCOPED_TRACE(button);
        // Drops the question from the previous button, so that the count of one holds for each
        // button separately.
        prompts.clear();
        prompts.answer(platform::answer::OK);
        AnalysisMouseDown(button, 2);
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].title, title);
        EXPECT_EQ(prompts.asked()[0].text,
                  "This item does not have a configuration option.\r\n\r\nContact NIV to request a specific "
                  "configuration option.");
    }
}

TEST_F(ToolbarColumnsTest, RemoveDataTakesTheLastOccurrenceAndExitDoesNotRedraw) {
    for (int code : {4, 18, 4, 19}) AppendAnalysis(code);
    // The list 4, 18, 4, 19 loses its third entry and becomes 4, 18, 19. Taking the first
    // occurrence would leave 18, 4, 19 instead.
    RemoveData(4, "exit");
    ASSERT_EQ(Display.BosX, 3);
    EXPECT_EQ(Display.ActiveList(1), 4);
    EXPECT_EQ(Display.ActiveList(2), 18);
    EXPECT_EQ(Display.ActiveList(3), 19);
    EXPECT_EQ(redraws, 0);
    RemoveData(23, "");  // not listed: nothing at all
    EXPECT_EQ(Display.BosX, 3);
    EXPECT_EQ(redraws, 0);
}

TEST_F(ToolbarColumnsTest, AFullListRefusesAnotherCodeAndOverwritesNothing) {
    // The list holds 100 codes and accepts duplicates, so one repeated code is enough to fill it.
    for (int i = 1; i <= 100; ++i) AppendAnalysis(4);
    AppendAnalysis(19);
    EXPECT_EQ(Display.BosX, 100);
    EXPECT_EQ(Display.ActiveList(100), 4);
}

TEST_F(ToolbarColumnsTest, LevelBandReachesDownToTheNearestWindAndStartsAtTheLevelWithoutOne) {
    struct Case {
        const char* what;
        std::vector<float> dir;
        int level;
        double baseFeet, topFeet;
    };
    // In the second case level 3 (6000 feet) and level 2 have no wind, so the base drops to level
    // 1 at 1000 feet. In the third nothing at or below level 2 has a wind, so the base stays at
    // its own 3000 feet. The top is the next level above with a wind.
    const std::vector<Case> cases = {
        {"wind at the level", {200, 210, 220, 230}, 2, 3000, 6000},
        {"no wind at the level", {200, 0, 0, 230}, 3, 1000, 9000},
        {"no wind at or below", {0, 0, 220, 230}, 2, 3000, 6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Levels({1000, 3000, 6000, 9000}, c.dir, {"", "", "", ""});
        LevelBand(c.level);
        // LevelBand returns its result through the shared Tool fields, from which these lines read
        // it.
        EXPECT_NEAR(Tool.BarBaseY, YOfFeet(c.baseFeet), 0.01);
        EXPECT_NEAR(Tool.BarTopY, YOfFeet(c.topFeet), 0.01);
    }
}

TEST_F(ToolbarColumnsTest, LineGraphScalesAcrossTheBoxAndStopsAboveTheTop) {
    vb::Array<float> v(4);
    vb::Array<double> p(4);
    // The leading 0 is padding, so that the index matches the arrays that count from 1.
    const float values[] = {0, 10, 20, 30, 40};
    for (int i = 1; i <= 4; ++i) v(i) = values[i];
    // "Wind": the positions are y values already.
    Words.MSG = "Wind";
    // Gives y values 3500, 3000, 2500 and 2000. Four points make three lines, and the values 10 to
    // 40 spread over x 5000 to 5600, so the smallest lands on the left edge and the largest on the
    // right.
    for (int i = 1; i <= 4; ++i) p(i) = 4000 - 500.0 * i;
    LineGraph(v, p, 4, 1, 5000, 5600, Layout.DiagTop);
    auto lines = LineCalls(screen);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_DOUBLE_EQ(lines[0].x1, 5000);
    EXPECT_DOUBLE_EQ(lines[0].y1, 3500);
    EXPECT_DOUBLE_EQ(lines[2].x2, 5600);
    EXPECT_DOUBLE_EQ(lines[2].y2, 2000);

    // "RH": the line stops after the first point whose next point lies above the top pressure.
    screen.clearCalls();
    Words.MSG = "RH";
    // The point at 90 is the one left out, which leaves two lines: 900 to 500 and 500 to 150.
    const double prs[] = {0, 900, 500, 150, 90};
    for (int i = 1; i <= 4; ++i) p(i) = prs[i];
    LineGraph(v, p, 4, 1, 5000, 5600, Layout.DiagTop);
    lines = LineCalls(screen);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[1].y2, Skew(150, ""), 0.01);

    // All values equal: nothing.
    screen.clearCalls();
    // With equal values the range is zero and there is no scale to divide by, so no line may be
    // drawn.
    for (int i = 1; i <= 4; ++i) v(i) = 7;
    LineGraph(v, p, 4, 1, 5000, 5600, Layout.DiagTop);
    EXPECT_TRUE(LineCalls(screen).empty());
}

TEST_F(ToolbarColumnsTest, TheNoInversionQuestionComesOncePerSoundingName) {
    Levels({1000, 3000, 6000, 9000}, {200, 210, 220, 230}, {"", "", "", ""});
    Analysis.XInversions.redim(10, 6);
    // Counts by title, so other prompts would not disturb the result. The count runs over the
    // whole test, which is why later checks compare with 2 or with an earlier count.
    const auto asked = [&] {
        int n = 0;
        for (const auto& q : prompts.asked())
            if (q.title == kInversionQuestionTitle) ++n;
        return n;
    };
    prompts.answer(platform::answer::No);
    cmdInversion_Click();
    EXPECT_EQ(asked(), 1);
    EXPECT_EQ(Display.InversionOn, 1);
    EXPECT_EQ(redraws, 1);
    cmdInversion_Click();  // off
    cmdInversion_Click();  // on again: not asked again for this name
    EXPECT_EQ(asked(), 1);
    cmdInversion_Click();
    // A new sounding name makes the question due again, although the data are unchanged.
    Snd.VELTNAME = "OTHER.RAW";
    prompts.answer(platform::answer::No);
    cmdInversion_Click();
    EXPECT_EQ(asked(), 2);

    struct Quiet {
        const char* what;
        // A plain function pointer is enough, because the lambdas below capture nothing and change
        // only globals.
        void (*set)();
    };
    for (const Quiet& q : {Quiet{"Auto-Load on", [] { Sys.AutoAnalysisLoad = -1; }},
                           Quiet{"timer mode", [] { Modes.TimerMode = -1; }}}) {
        SCOPED_TRACE(q.what);
        // The inversions are on at this point, both after the steps above and after a previous
        // pass, so this click switches them off and the next one switches them on.
        cmdInversion_Click();  // off
        // A name not used before rules out the once-per-name rule as the reason for the silence;
        // only the mode set next can explain it.
        Snd.VELTNAME = std::string("NEW-") + q.what;
        q.set();
        const int before = asked();
        cmdInversion_Click();
        EXPECT_EQ(asked(), before);
        EXPECT_EQ(Display.InversionOn, 1);
        Sys.AutoAnalysisLoad = 0;
        Modes.TimerMode = 0;
    }
}

TEST_F(ToolbarColumnsTest, LevelTogglesGiveTheButtonItsWidthBackWhenSwitchedOff) {
    Levels({1000, 3000, 6000, 9000}, {200, 210, 220, 230}, {"", "", "", ""});
    for (const char* button : {"cmdMixing", "cmdTropo"}) {
        SCOPED_TRACE(button);
        AnalysisClick(button);
        EXPECT_EQ(ToolForm(button).Width, 1560);
        AnalysisClick(button);
        EXPECT_EQ(ToolForm(button).Width, 1760);
    }
    EXPECT_EQ(Display.MixingOn, 0);
    EXPECT_EQ(Display.TropoOn, 0);
    EXPECT_EQ(Display.BosX, 0);
    // Two buttons with two clicks each: switching on and switching off both redraw the diagram.
    EXPECT_EQ(redraws, 4);
}

// Mended: an unattended run that draws a tephigram with a column analysis listed went to a box.
TEST_F(ToolbarColumnsTest, TheTephigramNoticeGoesToTheQuietReporterInTimerRunsAndComesOnceOtherwise) {
    Levels({1000, 3000, 6000, 9000}, {200, 210, 220, 230}, {"", "", "", ""});
    Cfg.DiagramType = 2;
    Cfg.TephigramWarning = -1;
    Modes.TimerMode = -1;
    // CAT is already listed and the replay flag is set, so the click acts as a replay of the list
    // and not as a user switching the column on.
    Display.BosX = 1;
    Display.ActiveList(1) = 4;
    Words.MSG = "BOSS";
    ToolReplay.Replay = -1;
    cmdCAT_Click();
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_NE(Words.StoredError.find("These graphic analyses are vertically representative"), std::string::npos);

    Modes.TimerMode = 0;
    Words.StoredError.clear();
    // Arms the notice again, since the timer run above has already been through it. Two clicks
    // then have to produce a single box.
    Tool.TephiWarnPending = -1;
    prompts.answer(platform::answer::OK);
    cmdCAT_Click();
    cmdCAT_Click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text,
              "These graphic analyses are vertically representative\ronly with respect to the Skew-T and Emagram "
              "charts.");
}

// The Norman skew-T with the CAT, thermal and high-level CAT columns and the inversion bands,
// held against its reviewed control image (diagram/tests/README.md).
TEST_F(ToolbarColumnsTest, TheNormanColumnsAndInversionsMatchTheirControlImage) {
    VELT_REQUIRE_SAMPLE(listing, "wyoming/OUN_2011052212.txt");
    InstallHooks();  // the build's layers, as the program wires them
    SetFonts();
    auto image = std::make_unique<platform::ImageSurface>(966, 720);
    // Both surface pointers refer to an image owned by this test, so they are set back to null at
    // the end, before the image is destroyed.
    Draw.DrawSurface = Draw.MainWindowSurface = image.get();
    Screen.ws = Screen.WidthRatio = 1;
    Cfg = {};
    Cfg.PlotHodo = 0;
    test::LoadWyomingListing(listing);
    Snd.VELTINFO = "72357 OUN Norman Observations at 12Z 22 May 2011";
    Snd.VELTNAME = Paths.DataFileName = "OUN_2011052212.RAW";
    VeltCalc(0);
    // Stops here if the sounding failed its checks, as a picture drawn from it would say nothing
    // about the columns.
    ASSERT_NE(Words.MSG, "QC-ERROR");
    // The inversions listed and on, as their button leaves them; the build draws the bands.
    AppendAnalysis(17);
    Display.InversionOn = 1;
    Graph("");
    Layout.ColumnWidth = 310;
    // Taken again after Graph, so that the columns start from the layout in force once the diagram
    // has been drawn.
    ToolReplay.ColumnX = ColumnStart();
    for (const char* button : {"cmdCAT", "cmdThermal", "cmdHiTurb"}) AnalysisClick(button);
    // The inversions entered by hand plus the three columns clicked.
    EXPECT_EQ(Display.BosX, 4);
    EXPECT_TRUE(test::MatchesControlImage(image->image(), "toolbar-columns-norman", 20));
    Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
}

// The Norman skew-T with the carburettor icing, structural icing, cloud and lightning columns
// and the icing readout under the diagram, held against its reviewed control image.
TEST_F(ToolbarColumnsTest, TheNormanAviationColumnsMatchTheirControlImage) {
    VELT_REQUIRE_SAMPLE(listing, "wyoming/OUN_2011052212.txt");
    InstallHooks();
    SetFonts();
    auto image = std::make_unique<platform::ImageSurface>(966, 720);
    Draw.DrawSurface = Draw.MainWindowSurface = image.get();
    Screen.ws = Screen.WidthRatio = 1;
    Cfg = {};
    Cfg.PlotHodo = 0;
    Pgm.IceType = 0;
    test::LoadWyomingListing(listing);
    Snd.VELTINFO = "72357 OUN Norman Observations at 12Z 22 May 2011";
    Snd.VELTNAME = Paths.DataFileName = "OUN_2011052212.RAW";
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    Graph("");
    Layout.ColumnWidth = 310;
    ToolReplay.ColumnX = ColumnStart();
    for (const char* button : {"cmdCBI", "cmdICE", "cmdCloud", "cmdBolt"}) AnalysisClick(button);
    // Nothing is listed beforehand here, so the four entries are the four buttons clicked.
    EXPECT_EQ(Display.BosX, 4);
    EXPECT_TRUE(test::MatchesControlImage(image->image(), "toolbar-aviation-norman", 20));
    Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
}

// The Norman sounding with the CAPE shading and the significant levels, on the skew-T and on
// the tephigram, held against their reviewed control images.
TEST_F(ToolbarColumnsTest, TheNormanCapeAndSignificantLevelsMatchTheirControlImages) {
    VELT_REQUIRE_SAMPLE(listing, "wyoming/OUN_2011052212.txt");
    InstallHooks();
    SetFonts();
    auto image = std::make_unique<platform::ImageSurface>(966, 720);
    Draw.DrawSurface = Draw.MainWindowSurface = image.get();
    Screen.ws = Screen.WidthRatio = 1;
    for (auto [type, name] : {std::pair{1, "toolbar-cape-norman"}, {2, "toolbar-cape-norman-tephigram"}}) {
        SCOPED_TRACE(name);
        Cfg = {};
        Cfg.PlotHodo = 0;
        Cfg.DiagramType = static_cast<int16_t>(type);
        // Both passes click the same toggles. Without this reset and the one below, the tephigram
        // pass would switch the analyses off again.
        Display = {};
        Tool.FormOn = {};
        test::LoadWyomingListing(listing);
        Snd.VELTINFO = "72357 OUN Norman Observations at 12Z 22 May 2011";
        Snd.VELTNAME = Paths.DataFileName = "OUN_2011052212.RAW";
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
        // Makes sure there is positive CAPE to shade, so the image comparison really covers the
        // shading.
        ASSERT_GT(Analysis.CAPEplus, 0);
        Graph("");
        for (const char* button : {"cmdCAPE", "cmdSigLvl"}) AnalysisClick(button);
        EXPECT_EQ(Display.CAPEon, 1);
        EXPECT_EQ(Display.BosX, 2);
        EXPECT_TRUE(test::MatchesControlImage(image->image(), name, 20));
    }
    Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
}

}  // namespace
}  // namespace velt
