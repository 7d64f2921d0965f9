// The lines that follow a sounding like a trace, on the recording surface: the
// height-correction and contrail lines, and the grey copy of the sounding before a lift.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/EngineState.h"
#include "core/Vb.h"
#include "diagram/GreySounding.h"
#include "diagram/TraceLines.h"
#include "diagram/Transforms.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/Colors.h"

namespace velt {
namespace {

using test::LineCall;

// Recording a number keeps six significant digits, so a larger colour comes back rounded: 13767890
// is read as 13767900. Expected colours take the same way through text and back, or the exact
// comparisons below would fail.
long Recorded(long rgb) { return static_cast<long>(std::stod(test::Rec(static_cast<double>(rgb)))); }
long Qb(int n) { return Recorded(platform::QBColor(n)); }
const long kPurple = Recorded(platform::RGB(210, 20, 210));

class TraceLinesTest : public test::DiagramTest {
protected:
    // The two thicknesses keep the widths apart: a trace is recorded with width 3 on the screen,
    // the normal width is ThickLines + 1 = 2, and the printer gets 4 * 2 = 8. These values are
    // laid over the base layout, so the base SetUp comes first.
    void SetUp() override {
        test::DiagramTest::SetUp();
        StandardLayout();
        Cfg.DiagramType = 1;
        Cfg.TTdThickLines = 2;
        Pgm.ThickLines = 1;
        Draw.PixPerUnitX = Draw.PixPerUnitY = 0.1f;
    }

    // Matches the recorded colour exactly, so callers pass kPurple or a Qb value and not a raw
    // colour. Drawing order is kept, which makes lines[0] the first segment drawn.
    std::vector<LineCall> LinesIn(const platform::RecordingSurface& s, long colour) const {
        std::vector<LineCall> out;
        for (const auto& l : test::LineCalls(s))
            if (l.colour == colour) out.push_back(l);
        return out;
    }
    static void ExpectAt(double x, double y, const DiagramPoint& p) {
        EXPECT_NEAR(x, p.x, 0.01);
        EXPECT_NEAR(y, p.y, 0.01);
    }
    // Merged analysis levels of (pressure, contrail temperature).
    static void ContrailLevels(const std::vector<std::pair<float, float>>& levels) {
        const long n = static_cast<long>(levels.size());
        Analysis.AllLvl = static_cast<int32_t>(n);
        Analysis.AllPRS.redim(n);
        Analysis.ContrailLvl.redim(n);
        for (long k = 1; k <= n; ++k) {
            Analysis.AllPRS(k) = levels[static_cast<std::size_t>(k - 1)].first;
            Analysis.ContrailLvl(k) = levels[static_cast<std::size_t>(k - 1)].second;
        }
    }
    // The kept copy of (pressure, temperature, dew point) levels.
    static void KeptCopy(const std::vector<std::vector<float>>& levels) {
        const long n = static_cast<long>(levels.size());
        PlotState.OrigLvl = static_cast<int16_t>(n);
        PlotState.OrigPRS.redim(n);
        PlotState.OrigTMP.redim(n);
        PlotState.OrigDPT.redim(n);
        for (long k = 1; k <= n; ++k) {
            // A row needs three values, since they are read by position without a check; 999.9 as
            // the third stands for a missing dew point.
            const auto& l = levels[static_cast<std::size_t>(k - 1)];
            PlotState.OrigPRS(k) = l[0];
            PlotState.OrigTMP(k) = l[1];
            PlotState.OrigDPT(k) = l[2];
        }
    }
};

// ---- PlotPoints ----------------------------------------------------------------------------------

TEST_F(TraceLinesTest, PlotPointsPlacesAStateOnEveryDiagramType) {
    for (int16_t type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        Cfg.DiagramType = type;
        // PlotPoints takes the pressure first, whereas PlaceState in the tests below takes the
        // temperature first. Both are plain numbers, so swapped arguments still compile.
        const DiagramPoint p = PlotPoints(700, -5);
        switch (type) {
            case 0: ExpectAt(p.x, p.y, {temp(-5), Skew(700, "")}); break;
            case 1: ExpectAt(p.x, p.y, {TempSkew(-5, 700), Skew(700, "")}); break;
            default: {
                // Pressure has no axis of its own on the tephigram: it enters through the
                // potential temperature, which gives the y before the turn, and Transform then
                // mixes x and y.
                const DiagramPoint t = Transform(temp(-5), TephiSkew(ThetaFind(-5, 700)));
                ExpectAt(p.x, p.y, t);
            }
        }
    }
}

// ---- Height-correction line --------------------------------------------------------------------

TEST_F(TraceLinesTest, HeightCorrectionLineIsZeroAtSeaLevelAndMinusTenAtTenThousandFeet) {
    // The correction falls by 1 deg C per 1000 ft, so 0, 5000, 10000 and 18000 ft give 0, -5, -10
    // and -18 deg C, each placed at its level's pressure. Four levels make three segments.
    SmallSounding({1000, 850, 700, 500}, {0, 5000, 10000, 18000});
    for (int16_t type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        screen.clearCalls();
        Cfg.DiagramType = type;
        PlotHeightCorrLine();
        const auto lines = LinesIn(screen, kPurple);
        ASSERT_EQ(lines.size(), 3u);
        ExpectAt(lines[0].x1, lines[0].y1, PlaceState(0, 1000));
        ExpectAt(lines[1].x2, lines[1].y2, PlaceState(-10, 700));
        ExpectAt(lines[2].x2, lines[2].y2, PlaceState(-18, 500));
        // Drawn with the trace width and the screen's normal width afterwards.
        for (const auto& c : test::CallsOf(screen, "Line")) EXPECT_NE(c.find(" w=3 "), std::string::npos) << c;
        EXPECT_EQ(screen.DrawWidth(), 2);
    }
}

TEST_F(TraceLinesTest, HeightCorrectionLineEndsAtTheTopAtTheLeftEdgeAndWithAHeightAxis) {
    struct Case {
        const char* what;
        std::string units;
        float top;
        std::vector<int32_t> feet;
        std::size_t segments;
    };
    // A top of 600 mb drops the 500 mb level and with it the third segment. At 40000 ft the
    // correction is -40 deg C, so the very first segment already ends outside and nothing is
    // drawn. With FT or MT as the y grid unit the line is left out altogether.
    for (const Case& c : {Case{"whole sounding", "MB", 100, {0, 5000, 10000, 18000}, 3},
                          Case{"top at 600 mb", "MB", 600, {0, 5000, 10000, 18000}, 2},
                          // -40 deg C lies left of the -30 deg C edge: the line ends there
                          // although the next level would be inside again.
                          Case{"a segment ending left of the plot", "MB", 100, {0, 40000, 10000, 18000}, 0},
                          Case{"heights in feet", "FT", 100, {0, 5000, 10000, 18000}, 0},
                          Case{"heights in metres", "MT", 100, {0, 5000, 10000, 18000}, 0}}) {
        SCOPED_TRACE(c.what);
        screen.clearCalls();
        Cfg.DiagramType = 0;
        Cfg.YGridUnits_s = c.units;
        // Settings last for the whole test, so the top is set again for each case; the 600 mb of
        // the second would otherwise carry over to the later ones.
        Cfg.MBLimit = c.top;
        SmallSounding({1000, 850, 700, 500}, c.feet);
        PlotHeightCorrLine();
        EXPECT_EQ(LinesIn(screen, kPurple).size(), c.segments);
    }
}

TEST_F(TraceLinesTest, OnThePrinterBothLinesAreFourTimesTheTraceWidthAndTheWidthGoesBackToOne) {
    test::RecordingPrinter printer;
    StartPrinting(printer);
    SmallSounding({1000, 850, 700}, {0, 5000, 10000});
    ContrailLevels({{950, -20}, {700, -25}, {500, -28}});
    PlotHeightCorrLine();
    PlotContrailLine();
    const auto lines = test::CallsOf(printer.page, "Line");
    // Three sounding levels give two height-correction segments, and three contrail levels give
    // two more.
    ASSERT_EQ(lines.size(), 4u);
    for (const auto& c : lines) EXPECT_NE(c.find(" w=8 "), std::string::npos) << c;
    EXPECT_EQ(printer.page.DrawWidth(), 1);
    EXPECT_TRUE(test::CallsOf(screen, "Line").empty());
}

// ---- Contrail line -----------------------------------------------------------------------------

TEST_F(TraceLinesTest, ContrailLineBridgesMissingLevelsAndLeavesOutPressuresOfAThousandOrMore) {
    ContrailLevels({{1013, -20},   // below 1000 mb: not a start
                    {950, -22},    // the start
                    {850, 999.9f}, // no contrail temperature: bridged
                    {700, -25},
                    {1000, -26},   // 1000 mb after the start: no part of it
                    {500, -28},
                    {0, -29},      // a wind-only level has no pressure: bridged
                    {400, -29}});
    PlotContrailLine();
    const auto lines = LinesIn(screen, Qb(3));
    // Four levels remain, 950, 700, 500 and 400 mb, hence three segments: each runs from the last
    // usable level to the next, across whatever was left out between them.
    ASSERT_EQ(lines.size(), 3u);
    ExpectAt(lines[0].x1, lines[0].y1, PlaceState(-22, 950));
    ExpectAt(lines[0].x2, lines[0].y2, PlaceState(-25, 700));
    ExpectAt(lines[1].x2, lines[1].y2, PlaceState(-28, 500));
    ExpectAt(lines[2].x2, lines[2].y2, PlaceState(-29, 400));
}

// The -60 deg C level lies left of the plot and costs both segments that touch it, 900 to 800 and
// 800 to 700 mb. Unlike the height-correction line, this one resumes, with 700 to 500 mb. The next
// level, 300 mb, is above the top of 400 mb and ends it.
TEST_F(TraceLinesTest, ContrailLineSkipsASegmentLeftOfThePlotGoesOnAndStopsAtTheTop) {
    Cfg.DiagramType = 0;  // the emagram's x depends on the temperature only
    ContrailLevels({{900, -20}, {800, -60}, {700, -25}, {500, -28}, {300, -29}});
    Cfg.MBLimit = 400;
    PlotContrailLine();
    const auto lines = LinesIn(screen, Qb(3));
    ASSERT_EQ(lines.size(), 1u);
    ExpectAt(lines[0].x1, lines[0].y1, PlaceState(-25, 700));
    ExpectAt(lines[0].x2, lines[0].y2, PlaceState(-28, 500));

    screen.clearCalls();
    ContrailLevels({{1000, 999.9f}, {1020, -20}});
    PlotContrailLine();
    EXPECT_TRUE(LinesIn(screen, Qb(3)).empty());
}

// ---- Sounding before lifting ---------------------------------------------------------------------

TEST_F(TraceLinesTest, GreyCopyOfTwoLevelsIsOneSegmentPerTraceWithDotsAllInTheColourGiven) {
    Cfg.TTdDots = -1;
    Cfg.TTdCircles = -1;
    // With 2 the dew-point line is unbroken, so two levels make one Line call per trace; the
    // dashes that 1 gives would raise the count.
    Cfg.TdLines = 2;
    KeptCopy({{1000, 20, 10}, {850, 10, 0}});
    const int16_t before = PlotState.PlotCount;
    PlotGreySounding(7);
    EXPECT_EQ(PlotState.PlotCount, before + 1);
    const auto lines = test::LineCalls(screen);
    ASSERT_EQ(lines.size(), 2u);
    ExpectAt(lines[0].x1, lines[0].y1, PlaceState(20, 1000));
    ExpectAt(lines[0].x2, lines[0].y2, PlaceState(10, 850));
    ExpectAt(lines[1].x1, lines[1].y1, PlaceState(10, 1000));
    ExpectAt(lines[1].x2, lines[1].y2, PlaceState(0, 850));
    const auto circles = test::CallsOf(screen, "Circle");
    ASSERT_EQ(circles.size(), 8u);  // circle and dot at both levels of both traces
    std::size_t rings = 0, dots = 0;
    for (const auto& c : circles) {
        EXPECT_NE(c.find("c=" + test::Rec(static_cast<double>(platform::QBColor(7)))), std::string::npos) << c;
        // Adds 1 when the radius is found. The trailing blank keeps r=20 from matching a longer
        // number such as r=200.
        rings += c.find(" r=20 ") != std::string::npos;
        dots += c.find(" r=8 ") != std::string::npos;
    }
    EXPECT_EQ(rings, 4u);
    EXPECT_EQ(dots, 4u);
    for (const auto& l : lines) EXPECT_EQ(l.colour, Qb(7));
    EXPECT_EQ(screen.DrawWidth(), 2);  // ThickLines + 1 after a trace width above 1
}

TEST_F(TraceLinesTest, GreyCopyWithoutDewPointsMarksTheFirstGapOnceUnlessForTheCapeDisplay) {
    Cfg.TTdDots = 0;
    Cfg.TdLines = 2;
    Cfg.MissingTdMark = -1;
    KeptCopy({{1000, 20, 999.9f}, {850, 10, 999.9f}, {700, 0, 999.9f}, {500, -15, 999.9f}});
    PlotGreySounding(7);
    EXPECT_EQ(test::LineCalls(screen).size(), 3u);  // the temperature trace only
    const auto marks = test::PrintCalls(screen);
    // The dew point is missing at all four levels, yet one mark is drawn, for the gap between the
    // first two.
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].text, "m");
    EXPECT_EQ(marks[0].colour, Qb(7));
    const DiagramPoint a = PlaceState(20, 1000), b = PlaceState(10, 850);
    // The mark stands at the middle of the first temperature segment, moved 200 units left and 100
    // up, as y grows downwards.
    EXPECT_NEAR(marks[0].x, (a.x + b.x) / 2 - 200, 0.01);
    EXPECT_NEAR(marks[0].y, (a.y + b.y) / 2 - 100, 0.01);

    screen.clearCalls();
    Words.MSG = "CAPE";
    PlotGreySounding(7);
    EXPECT_TRUE(test::PrintCalls(screen).empty());
}

TEST_F(TraceLinesTest, ShortDashedPiecesOfADenseCopyJoinIntoOneDashedRun) {
    Cfg.DiagramType = 0;  // the dew-point trace runs straight up
    Cfg.TTdDots = 0;
    Cfg.TdLines = 1;
    std::vector<std::vector<float>> levels;
    // From 1000 to 880 mb in steps of 5 this gives 25 levels, so 24 short pieces per trace. The
    // constant dew point of 0 keeps its trace at one x, by which its dashes are picked out below.
    for (int p = 1000; p >= 880; p -= 5) levels.push_back({static_cast<float>(p), 20, 0});
    KeptCopy(levels);
    // With TTdThickLines at 2 a gap is 30 units and a dash 60.
    const double gap = 10.0 * (Cfg.TTdThickLines + 1), dash = 20.0 * (Cfg.TTdThickLines + 1);
    // A precondition: with pieces longer than a gap, dashes could appear without any joining
    // across pieces.
    ASSERT_LT(std::abs(Skew(995, "") - Skew(1000, "")), gap);  // every piece is shorter than a gap
    PlotGreySounding(7);
    const double dewX = temp(0);
    std::vector<LineCall> dashes;
    for (const auto& l : test::LineCalls(screen))
        if (std::abs(l.x1 - dewX) < 0.01) dashes.push_back(l);
    ASSERT_FALSE(dashes.empty());
    // The first run starts where the first short piece started.
    EXPECT_NEAR(dashes[0].y1, Skew(1000, ""), 0.01);
    // Joining must not swallow the gaps: a dash may span several pieces but stays within 60 units.
    for (const auto& d : dashes) EXPECT_LE(std::abs(d.y2 - d.y1), dash + 0.01);
}

TEST_F(TraceLinesTest, OnTheTephigramADewPointSegmentNeedsItsPairsTemperatureSegment) {
    Cfg.TTdDots = 0;
    Cfg.TdLines = 2;
    // Temperatures far right of the plot, dew points inside it.
    KeptCopy({{1000, 100, 0}, {850, 95, -5}});
    for (int16_t type : {1, 2}) {
        SCOPED_TRACE(type);
        screen.clearCalls();
        Cfg.DiagramType = type;
        // The dew points are checked against the side edges so that a missing line on the
        // tephigram is put down to the temperatures of 100 and 95 deg C. The skew-T draws its
        // dew-point segment regardless of them.
        const DiagramPoint d1 = PlaceState(0, 1000), d2 = PlaceState(-5, 850);
        ASSERT_GT(d1.x, Layout.DiagLeft);
        ASSERT_LT(d2.x, Layout.DiagLeft + Layout.DiagWidth);
        PlotGreySounding(7);
        EXPECT_EQ(test::LineCalls(screen).size(), type == 2 ? 0u : 1u);
    }
}

TEST_F(TraceLinesTest, UnderALiftedLayerTheTracesStartWithTheCopyInTheBackgroundGrey) {
    Cfg.TdLines = 2;
    Cfg.TTdDots = 0;
    SmallSounding({1000, 850, 700}, {0, 5000, 10000});
    KeptCopy({{1000, 25, 15}, {850, 15, 5}, {700, 5, -5}});
    Modes.LiftedSoundingFlag = -1;
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        screen.clearCalls();
        Sys.MultiLifterOriginal = shown ? -1 : 0;  // the lifting window's "Display original sounding"
        PlotSounding(0, 0, "NO", 1, 0);
        const auto lines = test::LineCalls(screen);
        // The ordinary traces are drawn in both cases; without this check an empty recording would
        // pass as a sounding without grey lines.
        ASSERT_FALSE(lines.empty());
        const auto grey = LinesIn(screen, Qb(7));
        // Three kept levels give two segments for each of the two traces, so 4 in grey.
        EXPECT_EQ(grey.size(), shown ? 4u : 0u);
        if (shown) {
            EXPECT_EQ(lines[0].colour, Qb(7));  // drawn first, under the traces
            ExpectAt(lines[0].x1, lines[0].y1, PlaceState(25, 1000));
        }
    }
}

TEST_F(TraceLinesTest, PrintingTheGreyCopyUsesFourTimesTheTraceWidthAndLeavesTheWidthAtOne) {
    test::RecordingPrinter printer;
    StartPrinting(printer);
    Cfg.TdLines = 2;
    KeptCopy({{1000, 20, 10}, {850, 10, 0}});
    PlotGreySounding(7);
    const auto lines = test::CallsOf(printer.page, "Line");
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& c : lines) EXPECT_NE(c.find(" w=8 "), std::string::npos) << c;
    EXPECT_EQ(printer.page.DrawWidth(), 1);
}

// A single level has no partner to form a segment, and no circle is drawn at it either.
TEST_F(TraceLinesTest, ACopyOfOneLevelDrawsNothing) {
    KeptCopy({{1000, 20, 10}});
    PlotGreySounding(7);
    EXPECT_TRUE(test::CallsOf(screen, "Line").empty());
    EXPECT_TRUE(test::CallsOf(screen, "Circle").empty());
}

}  // namespace
}  // namespace velt
