// The section drawing on the recording surface: the layout of one to four panels, the
// automatic top pressure, the pressure and height scales, the sounding positions with their
// distance and time labels, the driver's choice of panels, the quality filter of the winds, the
// read-out under the cursor and the key file of the split screen.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/TextSplit.h"
#include "core/tests/support/TestSupport.h"
#include "xsection/LiveSectionState.h"
#include "xsection/LiveTimeLabels.h"
#include "xsection/SectionGrid.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionLegends.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/tests/SectionDrawFixture.h"

namespace velt {
namespace {

using test::SectionDrawTest;

// --- Layout ------------------------------------------------------------------------------------

TEST(SectionLayoutTest, PanelGeometryFollowsTheOptions) {
    struct Case {
        const char* what;
        SectionLayoutInputs in;
        int top, height, bottom, strip, jMax;
        float left, right;
    };
    SectionLayoutInputs one;
    // The colour bar, weather row, time axis and winds are tried together. They push the top from
    // 270 to 770 and leave 2600 for the graph and 600 for the strip, and 770 + 2600 + 600 = 3970
    // is again the bottom of the plain panel.
    SectionLayoutInputs bar = one;
    bar.ColorizeFirst = true;
    bar.WeatherSymbols = true;
    bar.Method = "TIME";
    bar.WindsOn = true;
    SectionLayoutInputs three = one;
    three.SectionPanels = 3;
    SectionLayoutInputs two301 = one;
    two301.SectionPanels = 2;
    two301.GridResolution = 301;
    SectionLayoutInputs wide = one;
    wide.Widescreen = true;
    // The ratio is 1.875 / 1.40625 = 1.3333, which widens the 5400 twips of the graph to 7200 and
    // puts the right edge at 7800. The left edge stays at 600.
    wide.WideScreenRatio = (1920.0f / 1024) / (1080.0f / 768);
    SectionLayoutInputs wideSplit = wide;
    wideSplit.SplitScreen = true;
    const Case cases[] = {
        {"one panel", one, 270, 3700, 3970, 0, 300, 600, 6000},
        {"colour bar, weather row, time, winds", bar, 770, 2600, 3370, 600, 300, 600, 6000},
        {"three panels", three, 400, 1100, 1500, 0, 100, 1500, 5600},
        {"two panels of 301", two301, 400, 1700, 2100, 0, 150, 1500, 5600},
        {"widescreen", wide, 270, 3700, 3970, 0, 300, 600, 600 + 5400 * wide.WideScreenRatio},
        {"widescreen with split screen: not widened", wideSplit, 270, 3700, 3970, 0, 300, 600, 6000},
    };
    for (const Case& c : cases) {
        const SectionLayout g = ComputeSectionLayout(c.in);
        EXPECT_EQ(g.GraphTop, c.top) << c.what;
        EXPECT_EQ(g.GraphHeight, c.height) << c.what;
        EXPECT_EQ(g.GraphBottom, c.bottom) << c.what;
        EXPECT_EQ(g.StripHeight, c.strip) << c.what;
        // The strip's lower edge is checked for a single panel alone, where it follows from top,
        // height and strip.
        if (c.in.SectionPanels == 1) {
            EXPECT_EQ(g.StripBottom, c.top + c.height + c.strip) << c.what;
        }
        EXPECT_EQ(g.iMax, c.in.GridResolution) << c.what;
        EXPECT_EQ(g.jMax, c.jMax) << c.what;
        EXPECT_FLOAT_EQ(g.GraphLeft, c.left) << c.what;
        EXPECT_FLOAT_EQ(g.GraphLeft + g.base, c.right) << c.what;
        // For one panel of 300 columns this is 300 / 5400, about 0.0556 columns to a twip. Rows
        // and twips are checked as reciprocals below, since both factors are kept in the layout.
        EXPECT_FLOAT_EQ(g.ColsPerTwip, float(g.iMax) / g.base) << c.what;
        EXPECT_NEAR(g.RowsPerTwip * g.TwipsPerRow, 1.0f, 1e-6) << c.what;
    }
}

// Comparing moves the second panel down by 200 twips, from 2500 to 2700, while its height stays
// 1700. Panel 1 keeps its place, so the gap between the two grows from 400 to 600.
TEST(SectionLayoutTest, ComparePanelsAndTheGriddingGeometry) {
    SectionLayoutInputs in;
    in.SectionPanels = 2;
    in.CompareX = 2;
    const SectionLayout g = ComputeSectionLayout(in);
    EXPECT_EQ(g.PanelTop[1], 400);
    EXPECT_EQ(g.PanelBottom[1], 2100);
    EXPECT_EQ(g.PanelTop[2], 2700);
    EXPECT_EQ(g.PanelBottom[2], 4400);
    in.CompareX = 0;
    EXPECT_EQ(ComputeSectionLayout(in).PanelTop[2], 2500);

    // The gridding takes its geometry from the same layout.
    const SectionGeometry grid = SectionGraphXset(300, 1);
    EXPECT_EQ(grid.GraphTop, 270);
    EXPECT_EQ(grid.GraphHeight, 3700);
    EXPECT_FLOAT_EQ(grid.EdgeLeft, 600);
    EXPECT_EQ(SectionGraphXset(300, 3).jMax, 100);
}

// The log is written while the layout is still being worked out, so checkpoint 300 shows a column
// count of 200 for three panels. The results are read from XDraw afterwards: the panels are 1100
// high and start 1350 apart, which puts the third at 400 + 2 * 1350 = 3100.
TEST_F(SectionDrawTest, LayoutCheckpointsShowThePreliminaryColumnCount) {
    test::TempDir dir;
    Log.LogFlag = -1;
    Log.DriveLog = dir.path() + "/";
    SectionView.SectionPanels = 3;
    CrossSection_GraphXset();
    const std::string log = test::ReadAll(dir.path() + "/veltlog.txt");
    EXPECT_NE(log.find("CrossSection:GraphXset:300  iMax = 200"), std::string::npos) << log;
    EXPECT_NE(log.find("CrossSection:GraphXset:400  jMax = 100"), std::string::npos) << log;
    EXPECT_EQ(XDraw.jMax, 100);
    EXPECT_EQ(XDraw.PanelTop[3], 3100);
}

TEST_F(SectionDrawTest, DriverCheckpointsInTheLog) {
    test::TempDir dir;
    Log.LogFlag = -1;
    Log.DriveLog = dir.path() + "/";
    test::MakeDataset("DISTANCE", {0, 100, 300});
    CrossSection_GraphX();
    const std::string log = test::ReadAll(dir.path() + "/veltlog.txt");
    // The texts are matched with their spacing, including the missing blank before the equals sign
    // in the loop counters. Changing the wording of a checkpoint breaks this list even if the
    // drawing is the same.
    for (const char* line : {"CrossSection:GraphX:100  iSetX = 3", "CrossSection:GraphX:105  LessWinds = 0",
                             "CrossSection:GraphX:112  ElevXM(1) = 1611", "CrossSection:GraphX:113  GX$ = ",
                             "CrossSection:GraphX:200  jPanelLoop= 1  kPanelLoop= 1",
                             "CrossSection:GraphX:240  iPanelLoop= 1  Lastloop= 1", "CrossSection:GraphX:400  iPanelLoop= 1",
                             "CrossSection:GraphX:910", "CrossSection:GraphX:999  DataSet$ = test.crx",
                             "CrossSection:GraphStart:999"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_LT(log.find("GraphX:243"), log.find("GraphX:244"));
}

TEST_F(SectionDrawTest, AutomaticTopPressureFromDataAndWinds) {
    struct Case {
        float lowest;
        float top;
    };
    // The top is rounded towards lower pressure, so that the highest data still fits: 287 gives
    // 250 and 823 gives 820. The step gets finer as the range shrinks, and at very low pressures
    // it goes down to fractions of a millibar.
    for (const Case& c : {Case{287, 250}, Case{823, 820}, Case{8, 5}, Case{0.4f, 0.1f}}) {
        test::MakeDataset("DISTANCE", {0, 100});
        // The first sounding stays at 900 mb, so the expected top can be reached only by looking
        // at the second sounding too.
        XData.PRSx(1, 1) = 900;
        XData.PRSx(2, 1) = c.lowest;
        MBAutoSelectX();
        EXPECT_FLOAT_EQ(SectionView.TopPressure, c.top) << c.lowest;
    }
    // No pressures and one wind level each: nothing to go by.
    test::MakeDataset("DISTANCE", {0, 100});
    XData.PTLvlX(1) = XData.PTLvlX(2) = 0;
    MBAutoSelectX();
    EXPECT_FLOAT_EQ(SectionView.TopPressure, 850);
    // A top wind higher than the data's pressures decides.
    test::MakeDataset("DISTANCE", {0, 100}, 2);
    // With 900 mb in both soundings the pressures alone would give a much lower top. The wind at
    // about 237 mb is rounded in the same direction as the pressures, to 200.
    XData.PRSx(1, 1) = XData.PRSx(2, 1) = 900;
    XData.HGTx(1, 2) = 9000;  // + 1611 m of elevation: about 237 mb
    MBAutoSelectX();
    EXPECT_FLOAT_EQ(SectionView.TopPressure, 200);
}

// --- Pressure scale ------------------------------------------------------------------------------

class PressureAxisTest : public SectionDrawTest {
protected:
    // The left scale of the current options drawn alone; the y of every tick.
    std::vector<double> DrawLeft() {
        // The geometry has to be worked out before the axis is drawn, and the calls are cleared in
        // between so that just the axis is recorded. The side is handed over in Words.MSG and not
        // as an argument.
        CrossSection_GraphXset();
        SectionScale scale;
        screen.clearCalls();
        Words.MSG = "left";
        SelectSectionTextFont();
        PressureAxis();
        std::vector<double> ticks;
        for (const std::string& c : test::CallsOf(screen, "Line")) {
            double x1, y1, x2, y2;
            // Ticks are told from grid lines by running level from x 500 to 560, the place of the
            // left scale on one panel. With three panels the scale stands at 1400, so the list
            // comes back empty and those cases look at the texts instead.
            if (std::sscanf(c.c_str(), "Line %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4 && x1 == 500 && x2 == 560 &&
                y1 == y2)
                ticks.push_back(y1);
        }
        return ticks;
    }
    int Count(const std::string& text) const {
        int n = 0;
        // The @ after the text makes the match exact: without it, 100 would count 1000 and 1050
        // would count nothing less than itself.
        for (const std::string& p : Printed()) n += p.rfind(text + "@", 0) == 0;
        return n;
    }
};

TEST_F(PressureAxisTest, HundredToTenFiftyOnOnePanel) {
    Section.Method = "DISTANCE";
    const std::vector<double> ticks = DrawLeft();
    // Ten levels and the bottom tick.
    ASSERT_EQ(ticks.size(), 11u);
    // The scale is logarithmic in pressure: 270 + 3700 * ln(500 / 100) / ln(1050 / 100) = 2802.5.
    // Index 4 is the fifth level from the top, after 100, 200, 300 and 400.
    EXPECT_NEAR(ticks[4], 2802.5, 0.05) << "500 mb";
    EXPECT_DOUBLE_EQ(ticks.back(), 3970);
    for (int p = 200; p <= 1000; p += 100) EXPECT_EQ(Count(std::to_string(p)), 1) << p;
    EXPECT_EQ(Count("100"), 2) << "the level and the top label";
    EXPECT_EQ(Count("1050"), 1);
    EXPECT_TRUE(PrintedText("mb"));
    EXPECT_FLOAT_EQ(XDraw.AxisX, 500);
}

TEST_F(PressureAxisTest, StepsAndLevelsByTopPressureAndPanels) {
    struct Case {
        const char* what;
        float top;
        int panels;
        bool time;
        std::vector<std::string> present, absent;
    };
    // The cases pin the step by one label that must be there and one that must not. From 900 mb
    // the step is 20, so 920 appears and 910 does not; the time-section ends at the mean surface
    // pressure of 950, which cuts off 1000 and 1050.
    const Case cases[] = {
        {"900 mb", 900, 1, false, {"900", "920", "1040", "1050"}, {"910", "800", "1060"}},
        {"1000 mb", 1000, 1, false, {"1010", "1040"}, {"1005"}},
        {"time-section at 950 mb", 100, 1, true, {"900", "100"}, {"1000", "1050"}},
        {"three panels", 100, 3, false, {"850", "700"}, {"900", "800"}},
    };
    for (const Case& c : cases) {
        // The fixture runs SetUp once for a whole test, so each case calls it again. Otherwise the
        // panels and top pressure of the case before would still be set.
        SetUp();
        SectionView.TopPressure = c.top;
        SectionView.SectionPanels = int16_t(c.panels);
        if (c.time) {
            test::MakeDataset("TIME", {0, 3});
            XDraw.MeanSfcPress = 950;
            XData.MeanSfcPrsX = 950;
        } else {
            Section.Method = "DISTANCE";
        }
        DrawLeft();
        for (const std::string& t : c.present) EXPECT_TRUE(PrintedText(t)) << c.what << ": " << t;
        for (const std::string& t : c.absent) EXPECT_FALSE(PrintedText(t)) << c.what << ": " << t;
    }
    // 1000 mb: ten millibar steps and no label for the top itself.
    SetUp();
    Section.Method = "DISTANCE";
    SectionView.TopPressure = 1000;
    DrawLeft();
    EXPECT_EQ(Count("1000"), 1);
}

TEST_F(PressureAxisTest, GridOnlyPassDrawsGridAndTicksWithoutText) {
    Section.Method = "DISTANCE";
    // In this pass the axis leaves its text and its stored place alone. AxisX starts from 77, a
    // value the layout does not produce, so that an overwrite would be noticed.
    XDraw.GridOnlyPass = -1;
    XOpts.DrawGridTF = 0;
    XDraw.AxisX = 77;
    DrawLeft();
    EXPECT_TRUE(Printed().empty());
    EXPECT_FLOAT_EQ(XDraw.AxisX, 77);
    EXPECT_TRUE(HasCall("Line 600 2802.5")) << "the 500 mb grid line";
}

// --- Height scales -------------------------------------------------------------------------------

class HeightAxisTest : public SectionDrawTest {
protected:
    void DrawScale(void (*axis)(int16_t), const char* side, float top = 100) {
        // A test that made a time dataset keeps its method; the distance method is filled in just
        // for tests that have none. TopPressure is set ahead of the layout call, and the axis then
        // follows the new range.
        if (Section.Method.empty()) Section.Method = "DISTANCE";
        SectionView.TopPressure = top;
        CrossSection_GraphXset();
        SectionScale scale;
        screen.clearCalls();
        SelectSectionTextFont();
        Words.MSG = side;
        axis(0);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const std::string& p : Printed()) out.push_back(p.substr(0, p.find('@')));
        return out;
    }
};

TEST_F(HeightAxisTest, KilometresEveryTwoThousandMetresUpToSixteen) {
    DrawScale(HeightAxisMeters, "left");
    std::vector<std::string> labels;
    for (const std::string& t : Texts())
        if (t != "km") labels.push_back(t);
    // The standard atmosphere reaches 100 mb a little above 16 km, so 16 is the last label that
    // fits and 18 would lie outside the graph.
    const std::vector<std::string> want = {"0", "2", "4", "6", "8", "10", "12", "14", "16"};
    EXPECT_EQ(labels, want);
    EXPECT_TRUE(PrintedText("km"));
    // Height 0 lies where the standard atmosphere puts 1013.25 mb, above the bottom edge.
    SectionScale scale;
    // By the same logarithmic rule 1013.25 mb lies at 270 + 3700 * ln(10.1325) / ln(10.5), about
    // 3914. The bottom edge at 3970 stands for 1050 mb, which is below height 0.
    const float y0 = SectionHeightY(0, "METER");
    EXPECT_LT(y0, 3970);
    EXPECT_GT(y0, 3900);
}

TEST_F(HeightAxisTest, FeetInThousandsOnTheRight) {
    DrawScale(HeightAxisFeet, "right");
    const std::vector<std::string> t = Texts();
    // The labels carry a leading blank that belongs to the text. The step is 5 thousand feet here,
    // so 7 must be missing.
    EXPECT_NE(std::find(t.begin(), t.end(), " 5"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), " 10"), t.end());
    EXPECT_EQ(std::find(t.begin(), t.end(), " 7"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "ft"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "x1000"), t.end());
}

TEST_F(HeightAxisTest, LowTopsStepInMetresAndFeet) {
    // Between 990 mb and the ground there are only about 200 m, so the scale turns from kilometres
    // to metres with a step of 50, and from thousands of feet to plain feet. DrawScale clears the
    // recorded calls, so the second drawing does not see the labels of the first.
    DrawScale(HeightAxisMeters, "left", 990);
    std::vector<std::string> t = Texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "50"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), " m"), t.end());
    EXPECT_EQ(std::find(t.begin(), t.end(), "25"), t.end());
    DrawScale(HeightAxisFeet, "left", 990);
    t = Texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "feet"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "50"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "100"), t.end());
    EXPECT_EQ(std::find(t.begin(), t.end(), "x1000"), t.end());
    EXPECT_EQ(MetresStep(4, 980), 25);
}

TEST_F(HeightAxisTest, TimeSectionPutsTheStationOnTheBottomEdge) {
    test::MakeDataset("TIME", {0, 3});
    // The dataset's own elevation is 1611 m. The bottom label is expected at 1500, which shows
    // that the axis takes the station height from Snd.
    Snd.ElevM = 1500;
    XDraw.DrawHeightMode = "MSL";
    DrawScale(HeightAxisMeters, "left", 500);
    std::vector<std::string> t = Texts();
    EXPECT_EQ(std::find(t.begin(), t.end(), "1000"), t.end()) << "below the station";
    ASSERT_NE(std::find(t.begin(), t.end(), "1500"), t.end());
    const std::vector<std::string> p = Printed();
    for (const std::string& s : p) {
        if (s.rfind("1500@", 0) == 0) {
            // The y of a text is its upper edge, so half a text height above 3970 centres the
            // label on the bottom edge.
            EXPECT_NE(s.find("," + std::to_string(3970 - XDraw.TextHeightX / 2)), std::string::npos) << s;
        }
    }
}

TEST_F(HeightAxisTest, KilometreAndFeetDoubleScaleOnTheRight) {
    DrawScale(HeightAxisKmFt, "right");
    const std::vector<std::string> t = Texts();
    for (const char* want : {"km", "ft", "x1000", "0", "16", " 5", " 50"})
        EXPECT_NE(std::find(t.begin(), t.end(), want), t.end()) << want;
    EXPECT_FLOAT_EQ(XDraw.AxisX, 6175) << "200 right of the graph, less 25 on one panel";
    // Another y-grid unit: the kilometre side keeps its level 0 only.
    Cfg.YGridUnits_s = "FT";
    XDraw.TopHeightFt = 30000;
    DrawScale(HeightAxisKmFt, "right");
    const std::vector<std::string> u = Texts();
    EXPECT_EQ(std::find(u.begin(), u.end(), "2"), u.end());
    EXPECT_NE(std::find(u.begin(), u.end(), "0"), u.end());
    EXPECT_NE(std::find(u.begin(), u.end(), " 30"), u.end());
}

TEST_F(SectionDrawTest, SideAxisRedrawsOnePanelAndKeepsTheGeometry) {
    Section.Method = "DISTANCE";
    SectionView.SectionPanels = 3;
    CrossSection_GraphXset();
    SectionSideAxis(2);
    // Panel 2 runs from 1750 to 2850. The area wiped beside it starts 5 twips right of the graph
    // edge, so the frame survives, and reaches 60 above and 40 below for labels that stick out.
    EXPECT_TRUE(HasCall("Line 5605 1690 6000 2890 c=" + test::Rec(0xFFFFFF) + " FilledBox"));
    EXPECT_TRUE(HasCall("Line 1400 1750 1400 2850 c=0")) << "the left pressure axis of panel 2";
    // Drawing panel 2 needs its top and bottom in the shared state. They must be back at panel 1's
    // values afterwards, as later calls read the same fields.
    EXPECT_EQ(XDraw.GraphTop, 400);
    EXPECT_EQ(XDraw.GraphBottom, 1500);
}

// --- Horizontal axis -----------------------------------------------------------------------------

TEST_F(SectionDrawTest, DistanceSectionLinesAndLegLabels) {
    struct Case {
        int16_t distType;
        const char* first;
        const char* second;
        const char* title;
    };
    // The legs are stored in nautical miles and converted for the label: 100 nm is 185.2 km or
    // 115.1 miles, printed as 185 and 115. The positions of the lines do not depend on the unit.
    for (const Case& c : {Case{1, "100", "200", "nm"}, Case{2, "185", "370", "km"}, Case{3, "115", "230", "mi"}}) {
        SetUp();
        test::MakeDataset("DISTANCE", {0, 100, 300});
        XOpts.DistType = c.distType;
        CrossSection_GraphX();
        EXPECT_FLOAT_EQ(XDraw.PosX(1), 600);
        // The second sounding lies a third of the way along: 600 + 5400 * 100 / 300 = 2400. Its
        // leg label is centred between the lines, at 1500 less half of its width, which gives
        // 1420.
        EXPECT_FLOAT_EQ(XDraw.PosX(2), 2400);
        EXPECT_FLOAT_EQ(XDraw.PosX(3), 6000);
        for (int x : {600, 2400, 6000})
            EXPECT_TRUE(HasCall("Line " + std::to_string(x) + " 270 " + std::to_string(x) + " 3970 c=" + test::Rec(0xC0C0C0)))
                << "position line at " << x;
        const int labelY = 3970 + 165;
        EXPECT_TRUE(PrintedText(std::string(c.first) + "@1420," + std::to_string(labelY))) << c.first;
        EXPECT_TRUE(PrintedText(std::string(c.second) + "@4120," + std::to_string(labelY))) << c.second;
        EXPECT_TRUE(PrintedText(std::string(c.title) + "@250," + std::to_string(labelY)));
        EXPECT_FALSE(PrintedText("0@")) << "the first sounding has no leg";
        EXPECT_EQ(XDraw.HotLeft, 220);
        EXPECT_EQ(XDraw.HotRight, 6100);
    }
}

// On the printer the section's own title goes above the first panel when the print dialog's
// " Print a title above the diagram" is ticked, and not otherwise.
TEST_F(SectionDrawTest, ThePrintedSectionCarriesItsTitleWhenThePrintDialogAsksForIt) {
    for (int16_t ticked : {-1, 0}) {
        SCOPED_TRACE(ticked);
        test::MakeDataset("DISTANCE", {0, 100, 300});
        XTitles = {};
        XTitles.ScreenTitle_s = "Denver to Omaha";
        Sys.PrintTitle = ticked;
        test::RecordingPrinter printer(kLandscape);
        Draw.Printer = &printer;
        Draw.PrintFlag = -1;
        CrossSection_GraphX();
        Draw.PrintFlag = 0;
        // The printer is local to this turn of the loop. The pointer has to be cleared before it
        // goes out of scope, or a later drawing would reach a dead object.
        Draw.Printer = nullptr;
        long titles = 0;
        for (const std::string& c : test::CallsOf(printer.page, "Print"))
            titles += c.rfind("Print \"Denver to Omaha\" at ", 0) == 0;
        EXPECT_EQ(titles, ticked ? 1 : 0);
    }
    // ResetSectionDrawing does not name XTitles, so the title is cleared here and does not carry
    // over to other tests.
    XTitles = {};
}

TEST_F(SectionDrawTest, ReverseTimeSectionRunsLatestToTheLeft) {
    // Falling values are the right order for a reversed section, so no warning may come up. The
    // span is 6 hours over 5400 twips, which puts the middle sounding at 600 + 2700 = 3300.
    test::MakeDataset("TIME", {0, -3, -6}, 1, "REVERSE");
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped(prompts);
    CrossSection_GraphX();
    EXPECT_FLOAT_EQ(XDraw.PosX(3), 6000);
    EXPECT_FLOAT_EQ(XDraw.PosX(2), 3300);
    EXPECT_FLOAT_EQ(XDraw.PosX(1), 600);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.DataSet_s, "test.crx");
    for (const char* t : {"0@560,4135", "-3@3260,4135", "-6@5960,4135", "Hours@250,4135"})
        EXPECT_TRUE(PrintedText(t)) << t;
}

// The present-weather row stands under the sounding's own position: the last sounding's line is
// drawn at the panel's edge, a whole twip that may lie beside it on a wide screen.
TEST_F(SectionDrawTest, WeatherRowTakesEachSoundingsPosition) {
    test::MakeDataset("DISTANCE", {0, 100, 300});
    XOpts.WeatherSymTF = -1;
    XOpts.WidescreenTF = -1;
    // A stretch of 1.3333 makes the 5400 twips 7199.82, so the last sounding does not fall on a
    // whole twip. The check further down makes sure of that; if position and edge were equal, the
    // test could not tell which of them the hook was given.
    Screen.ws = 1.3333f;
    std::vector<std::pair<int, float>> row;
    XDrawHooks.WeatherSymbols = [&](int j, float x) { row.emplace_back(j, x); };
    CrossSection_GraphX();
    ASSERT_EQ(row.size(), 3u);
    ASSERT_NE(XDraw.PosX(3), float(XDraw.EdgeRight)) << "the case needs an edge off the position";
    for (const auto& [j, x] : row) EXPECT_FLOAT_EQ(x, XDraw.PosX(j)) << "sounding " << j;
}

TEST_F(SectionDrawTest, DatesGoingBackDropTheDatasetWithAWarning) {
    test::MakeDataset("TIME", {0, 5, 3});
    XAutoload_s = "test.crx";
    platform::ScriptedPrompts prompts;
    // One answer is queued for the one box expected. The order is broken by the last value alone:
    // 5 is followed by 3 in a forward section.
    prompts.answer(platform::answer::OK);
    platform::ScopedPrompts scoped(prompts);
    CrossSection_GraphX();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "DTG problem");
    EXPECT_EQ(prompts.asked()[0].text, "Date/Time values are decreasing instead of increasing.");
    EXPECT_TRUE(Words.DataSet_s.empty());
    EXPECT_TRUE(XAutoload_s.empty());
    EXPECT_EQ(Words.MSG, "");

    // The next redraw shows the frame and the scales only.
    screen.clearCalls();
    CrossSection_GraphX();
    EXPECT_TRUE(HasCall("Line 600 270 6000 3970 c=0 Box"));
    EXPECT_FALSE(HasCall("Line 600 270 600 3970")) << "no position lines";
    EXPECT_FALSE(PrintedText("S1.RAW"));
}

TEST_F(SectionDrawTest, UnattendedDrawingsKeepTheDateMessagesInsteadOfWaiting) {
    // A timer or batch run, a live update: nobody answers a box. The ScriptedPrompts has no
    // answer queued, so a box shown would fail the test.
    struct Case {
        const char* what;
        std::vector<float> pos;
        const char* text;
    };
    // The first case still ends later than it begins, from 0 to 3, and has one step back inside.
    // The second falls all the way from 4 to 0, so its whole span is negative and a different
    // message is kept.
    const Case cases[] = {
        {"order", {0, 5, 3}, "Date/Time values are decreasing instead of increasing."},
        {"span", {4, 2, 0}, "VELT encountered an unexpected error."},
    };
    for (const Case& c : cases) {
        for (int mode = 0; mode < 3; ++mode) {
            SetUp();
            test::MakeDataset("TIME", c.pos);
            if (mode == 0) Modes.TimerMode = -1;
            if (mode == 1) Modes.BatchActive = -1;
            if (mode == 2) XDraw.RealTimeSection = -1;
            platform::ScriptedPrompts prompts;
            platform::ScopedPrompts scoped(prompts);
            CrossSection_GraphX();
            EXPECT_TRUE(prompts.asked().empty()) << c.what << " " << mode;
            // The stored text is compared by its beginning, so details added behind the message do
            // not matter.
            EXPECT_EQ(Words.StoredError.rfind(c.text, 0), 0u) << c.what << " " << mode << ": " << Words.StoredError;
            EXPECT_EQ(Words.ErrorFlag, -1) << c.what;
        }
    }
    // A time axis in seconds cannot be turned into hours: kept too.
    SetUp();
    test::MakeDataset("TIME", {0, 30, 60});
    XData.TimeMode = "Second";
    Modes.QuietMode = -1;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped(prompts);
    CrossSection_GraphX();
    EXPECT_EQ(Words.StoredError.rfind("Data time range is insufficient for projection analyses.", 0), 0u);
}

TEST_F(SectionDrawTest, SoundingLabelsEveryFewSoundings) {
    struct Case {
        int n;
        int16_t type;
        int labels;
        const char* text;
    };
    // Up to 25 soundings each gets a label, 26 take every second and 51 every third: 1, 3, ... 25
    // makes 13 labels and 1, 4, ... 49 makes 17. Label type 2 takes the first word of the info
    // text, and type 3 its last 19 characters, which is why the station ends up cut to NR.
    for (const Case& c : {Case{25, 1, 25, "S1.RAW"}, Case{26, 1, 13, "S3.RAW"}, Case{51, 1, 17, "S4.RAW"},
                          Case{3, 2, 3, "72469"}, Case{3, 3, 3, "NR 2026-12-19 12:00"}}) {
        SetUp();
        std::vector<float> pos;
        for (int i = 0; i < c.n; ++i) pos.push_back(float(10 * i));
        test::MakeDataset("DISTANCE", pos);
        XOpts.LabelType = c.type;
        CrossSection_GraphX();
        int count = 0;
        // The names stand 25 twips below the graph, at y 3995. Counting by that height leaves out
        // the leg labels and scales.
        for (const std::string& p : Printed()) count += p.find("," + std::to_string(3970 + 25)) != std::string::npos;
        EXPECT_EQ(count, c.labels) << c.n;
        EXPECT_TRUE(PrintedText(c.text)) << c.text;
    }
    SetUp();
    test::MakeDataset("DISTANCE", {0, 10});
    XOpts.LabelType = 2;
    // Without a blank there is no first word to cut off, and n/a is printed in its place.
    XData.InfoX(1) = "nospace";
    CrossSection_GraphX();
    EXPECT_TRUE(PrintedText("n/a"));
}

// --- The driver ----------------------------------------------------------------------------------

TEST_F(SectionDrawTest, FourPanelsLabelOnlyTheBottomOne) {
    test::MakeDataset("DISTANCE", {0, 100, 300});
    SectionView.SectionPanels = 4;
    std::vector<int> logos, lands;
    // The hooks note the panel that is current when they are called. Land runs in each of the four
    // panels, the logo just once at the bottom edge of the last one: 3445 + 765 = 4210.
    XDrawHooks.Logo = [&](const LogoPlacement&) { logos.push_back(XDraw.GraphBottom); };
    XDrawHooks.Land = [&] { lands.push_back(XDraw.GraphTop); };
    CrossSection_GraphX();
    EXPECT_EQ(logos, std::vector<int>{4210});
    EXPECT_EQ(lands, (std::vector<int>{400, 1415, 2430, 3445}));
    for (const std::string& p : Printed()) {
        if (p.rfind("S1.RAW@", 0) == 0) {
            EXPECT_NE(p.find(",4235"), std::string::npos) << p;
        }
    }
    EXPECT_TRUE(PrintedText("S1.RAW"));
    // The legs of 100 and 200 nm under the bottom panel only.
    EXPECT_TRUE(PrintedText("100@2103,4375"));
    EXPECT_TRUE(PrintedText("200@4153,4375"));
    int frames = 0;
    for (const std::string& c : test::CallsOf(screen, "Line 1500"))
        frames += c.find(" Box ") != std::string::npos;
    EXPECT_EQ(frames, 4);
}

TEST_F(SectionDrawTest, NullRedrawsOnePanelAfterErasingItsBox) {
    test::MakeDataset("DISTANCE", {0, 100, 300});
    SectionView.SectionPanels = 4;
    // The word in GX_s chooses the kind of redraw and PanelX the panel. The word is used up by the
    // call and must be empty afterwards, or the next drawing would be a partial one again.
    XDraw.GX_s = "null";
    XDraw.PanelX = 3;
    std::vector<bool> persistent;
    XDrawHooks.PersistentDrawing = [&](bool on) { persistent.push_back(on); };
    CrossSection_GraphX();
    EXPECT_FALSE(HasCall("Cls")) << "the other panels stay";
    // Panel 3 runs from 2430 to 3195. The wiped box goes 200 above and 130 below, enough for its
    // sounding names at 3220, and ends ahead of the next panel's top at 3445.
    EXPECT_TRUE(HasCall("Line 900 2230 6500 3325 c=" + test::Rec(0xFFFFFF) + " FilledBox"));
    int frames = 0;
    for (const std::string& c : test::CallsOf(screen, "Line 1500"))
        if (c.find(" Box ") != std::string::npos) {
            ++frames;
            EXPECT_EQ(c.rfind("Line 1500 2430 5600 3195", 0), 0u) << c;
        }
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(PrintedText("S1.RAW@1400,3220")) << "treated as the last panel";
    EXPECT_TRUE(XDraw.GX_s.empty());
    EXPECT_EQ(persistent, std::vector<bool>{true});

    // A panel of 0 ends the call after the preparation.
    screen.clearCalls();
    XDraw.GX_s = "refresh";
    XDraw.PanelX = 0;
    CrossSection_GraphX();
    EXPECT_TRUE(test::CallsOf(screen, "Print").empty());
}

TEST_F(SectionDrawTest, WindColouringAsksForWindSpeedOverThePanelRange) {
    test::MakeDataset("DISTANCE", {0, 100}, 3);
    // The fastest wind is on a middle level of the second sounding, so the maximum of 50 is found
    // only by going through the levels of both soundings.
    XData.SPDx(2, 2) = 50;
    XOpts.WindColor = -1;
    std::vector<std::string> calls;
    // The hook records GX_s while it runs. It has to hold WND during the call and be empty after
    // it, so checking it at the end would not be enough.
    XDrawHooks.Colorize = [&](const std::string& word, int code, float maxK, float minK) {
        calls.push_back(word + " " + std::to_string(code) + " " + std::to_string(int(maxK)) + " " +
                        std::to_string(int(minK)) + " " + XDraw.GX_s);
    };
    CrossSection_GraphX();
    EXPECT_EQ(calls, std::vector<std::string>{"WindOnly 13 50 0 WND"});
    EXPECT_TRUE(XDraw.GX_s.empty());

    XOpts.XWindUnits_s = "M/S";
    calls.clear();
    CrossSection_GraphX();
    // 50 knots are 25.7 m/s, which is rounded to 26.
    EXPECT_EQ(XDraw.WindColorMax, 26);
    // Winds above the top of the panel do not count.
    XOpts.XWindUnits_s = "KNOTS";
    // At 30000 m this wind lies far above the 100 mb top, so the remaining winds of 20 set the
    // maximum.
    XData.HGTx(2, 2) = 30000;
    CrossSection_GraphX();
    EXPECT_EQ(XDraw.WindColorMax, 20);
}

TEST_F(SectionDrawTest, QualityFilterKeepsLevelsByTheMeasure) {
    struct Case {
        const char* name;
        std::vector<float> quality;  // levels 1..4
        int kept;
        std::vector<double> heights;
    };
    // The lowest level is kept whatever its value. Above it SNR keeps values of at least 10, so
    // 9.9 goes, while CNR keeps values of at most 10, so 12 goes. The 10 itself passes in both,
    // and if nothing else passes, one level is left.
    const Case cases[] = {
        {"SNR", {1, 10, 12, 9.9f}, 3, {100, 200, 300}},
        {"CNR", {50, 10, 9.9f, 12}, 3, {100, 200, 300}},
        {"SNR", {1, 2, 3, 4}, 1, {100}},
    };
    for (const Case& c : cases) {
        test::MakeDataset("DISTANCE", {0, 100}, 4);
        SectionDatasetState& x = XData;
        x.SNRFlag = 1;
        x.SNRName = c.name;
        x.snrWindLvl = 4;
        // These arrays hold the full set of winds that the filter chooses from. The filter writes
        // its choice to HGTx and WindLvlX, so the threshold can change without losing levels.
        x.HGTxAll.redim(2, 4);
        x.DIRxAll.redim(2, 4);
        x.SPDxAll.redim(2, 4);
        x.VVELxAll.redim(2, 4);
        for (int i = 1; i <= 2; ++i)
            for (int k = 1; k <= 4; ++k) {
                x.HGTxAll(i, k) = 100.0 * k;
                x.SPDxAll(i, k) = float(k);
                x.SNRx(i, k) = c.quality[size_t(k - 1)];
            }
        x.HGTxAll(2, 2) = 200;  // the measure is the same for both soundings
        FilterWindsByQuality(10);
        ASSERT_EQ(x.WindLvlX(2), c.kept) << c.name;
        for (int j = 1; j <= c.kept; ++j) EXPECT_EQ(x.HGTx(2, j), c.heights[size_t(j - 1)]) << c.name << j;
        EXPECT_EQ(XDraw.LessWinds, -1);
    }
}

TEST_F(SectionDrawTest, CompareModeDrawsItsPanelAndRedrawsTheTitles) {
    test::MakeDataset("DISTANCE", {0, 100, 300});
    SectionView.SectionPanels = 2;
    XDraw.CompareX = 2;
    XDraw.CompareTitle1_s = "upper";
    XDraw.CompareTitle2_s = "lower";
    int titles = 0;
    XDrawHooks.Titles = [&] { ++titles; };
    CrossSection_GraphX();
    int frames = 0;
    for (const std::string& c : test::CallsOf(screen, "Line 1500"))
        if (c.find(" Box ") != std::string::npos) {
            ++frames;
            // Just the lower panel is framed, at its place for comparing: 2700 to 4400. The upper
            // one is left alone, and its title is kept, while the title of the redrawn panel is
            // emptied.
            EXPECT_EQ(c.rfind("Line 1500 2700 5600 4400", 0), 0u) << c;
        }
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(XDraw.CompareTitle1_s, "upper");
    EXPECT_TRUE(XDraw.CompareTitle2_s.empty());
}

TEST_F(SectionDrawTest, CursorLineWidthsAndTheSplitScreenLine) {
    test::MakeDataset("DISTANCE", {0, 100, 300});
    struct Case {
        bool split;
        int16_t compare;
        int sounding;
        const char* line;  // the start of the line drawn, empty for none
    };
    // The line sticks out 5 twips above and 10 below its range: 270 to 3970 becomes 265 to 3980.
    // On the split screen it uses CursorTop and CursorBottom instead of the range passed in, is
    // wider on the first sounding, and is left out while comparing.
    const Case cases[] = {
        {false, 0, 2, "Line 2400 265 2400 3980 c=255 w=2 mode=6"},
        {true, 0, 1, "Line 600 95 600 1010 c=255 w=5 mode=6"},
        {true, 0, 2, "Line 2400 95 2400 1010 c=255 w=2 mode=6"},
        {true, 1, 1, ""},
    };
    for (const Case& c : cases) {
        screen.clearCalls();
        SectionView.WideSkewTOn = c.split ? -1 : 0;
        XDraw.CompareX = c.compare;
        XDraw.CursorTop = 100;
        XDraw.CursorBottom = 1000;
        CrossSection_LineHighlight(c.sounding, c.sounding == 1 ? 600 : 2400, 270, 3970, 1);
        const std::vector<std::string> lines = test::CallsOf(screen, "Line");
        if (!*c.line) {
            EXPECT_TRUE(screen.calls().empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        // The 255 in the table is a placeholder, replaced here by the resolved colour as the
        // recording surface writes it.
        EXPECT_EQ(lines[0].rfind(std::string(c.line).replace(std::string(c.line).find("c=255"), 5, "c=" + test::Rec(ResolveColor(12))), 0), 0u)
            << lines[0];
        EXPECT_EQ(test::CallsOf(screen, "Circle").size(), 2u);
        // The mode must be back to copying, otherwise whatever is drawn next would invert the
        // picture too.
        EXPECT_EQ(screen.DrawMode(), platform::drawmode::CopyPen);
    }
    // The driver draws the split screen's line on the first sounding once.
    SetUp();
    test::MakeDataset("DISTANCE", {0, 100, 300});
    SectionView.WideSkewTOn = -1;
    test::TempDir dir;
    // Drawing a dataset with the split screen on also writes the key file, so the folder is
    // pointed at a temporary one.
    Paths.DriveConfigs = dir.path() + "/";
    CrossSection_GraphX();
    int inverted = 0;
    for (const std::string& c : test::CallsOf(screen, "Line")) inverted += c.find("mode=6") != std::string::npos;
    // A second inverted line on the same place would wipe out the first, so the count has to be
    // exactly one.
    EXPECT_EQ(inverted, 1);
    EXPECT_EQ(XDraw.LastCursorSounding, 1);
}

TEST(SectionPanelControlsTest, ShowsThePanelsInUse) {
    std::vector<std::string> seen;
    XPanelLinks.SetPanelVisible = [&](int p, bool on) { seen.push_back(std::to_string(p) + (on ? "+" : "-")); };
    SectionView.SectionPanels = 3;
    PanelControls(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"1+", "2+", "3+"}));
    seen.clear();
    SectionView.SectionPanels = 2;
    PanelControls(true);
    // Two panels bring on controls 1, 2 and 4, and the link is not called for 3. A caller that
    // needs 3 hidden has to hide the controls first.
    EXPECT_EQ(seen, (std::vector<std::string>{"1+", "2+", "4+"}));
    seen.clear();
    PanelControls(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"1-", "2-", "3-", "4-"}));
    seen.clear();
    XDraw.CompareX = 1;
    PanelControls(true);
    EXPECT_TRUE(seen.empty());
    // This test has no fixture, so it clears the shared state by hand. The link holds a reference
    // to a local vector and must not outlive it.
    XDraw = {};
    XPanelLinks = {};
    SectionView = {};
}

// --- Cursor and read-out ---------------------------------------------------------------------------

TEST_F(SectionDrawTest, ReadoutNeedsTheCursorCloseToALine) {
    struct Case {
        int n;
        float tolerance;
    };
    // The distance allowed shrinks when the lines are close together. Sixty soundings stand 5400 /
    // 59, about 91.5 twips apart and allow 30; ten stand 600 apart and allow 40. The limit itself
    // still counts as close, one twip more does not.
    for (const Case& c : {Case{60, 30}, Case{10, 40}}) {
        SetUp();
        std::vector<float> pos;
        for (int i = 0; i < c.n; ++i) pos.push_back(float(10 * i));
        test::MakeDataset("DISTANCE", pos);
        CrossSection_GraphX();
        const int s = c.n / 2;
        SectionCursor(XDraw.PosX(s) + c.tolerance + 1, 2000);
        EXPECT_EQ(XDraw.ReadoutSounding, 0) << c.n;
        screen.clearCalls();
        SectionCursor(XDraw.PosX(s) + c.tolerance, 2000);
        EXPECT_EQ(XDraw.ReadoutSounding, s) << c.n;
        EXPECT_EQ(XDraw.CursorSounding, s);
        EXPECT_EQ(XDraw.MousePointer, 99);
        EXPECT_TRUE(PrintedText("Sounding:  S" + std::to_string(s) + ".RAW  /  72469 DNR 2026-12-19 12:00"));
        EXPECT_TRUE(PrintedText(" 39.77 N   -   104.87 W   -   Elev: 1611 m"));
        for (const std::string& p : test::CallsOf(screen, "Print"))
            EXPECT_NE(p.find(" c=" + test::Rec(ResolveColor(4))), std::string::npos) << "red text on a white screen";
        XDraw.ReadoutSounding = 0;
    }
    // A stored read-out sounding beyond a smaller dataset.
    XDraw.ReadoutSounding = 99;
    SectionCursor(1000, 2000);
    EXPECT_EQ(XDraw.ReadoutSounding, -1);
}

TEST_F(SectionDrawTest, TheCategoryLegendComesBackWhenThePointerLeavesTheSoundingLines) {
    // The analysis, view and pointer state this test sets go back as they were.
    struct Kept {
        SectionAnalysisState anal = XAnal;
        decltype(XView) view = XView;
        SectionInputState input = XInput;
        ~Kept() {
            XAnal = anal;
            XView = view;
            XInput = input;
        }
    } kept;
    test::MakeDataset("DISTANCE", {0, 100, 200, 300, 400});
    CrossSection_GraphX();
    Words.DataSet_s = "test.crx";
    SectionView.SectionPanels = 1;
    XOpts.CursorDataX = -1;
    XView.CategoryLegendTF = -1;
    XAnal.BosXC = 1;
    XAnal.Colorized = 0;
    XAnal.GX_s = "CAT";
    XAnal.ParamCode = 19;
    XDraw.CategoryLegendDrawn = 0;
    const float y = float(XDraw.GraphTop + XDraw.GraphBottom) / 2;
    // The five soundings are 1350 twips apart, so the middle between the third and fourth is 675
    // from either line, far more than the read-out accepts.
    const float onLine = XDraw.PosX(3), between = (XDraw.PosX(3) + XDraw.PosX(4)) / 2;
    // On a sounding line: its read-out fills the strip, no legend.
    CrossSection_MouseMove(0, 0, onLine / float(Screen.ws), y);
    ASSERT_EQ(XDraw.ReadoutShown, -1);
    EXPECT_EQ(XDraw.CategoryLegendDrawn, 0);
    EXPECT_FALSE(PrintedText("LGT = Light"));
    // Off the lines the read-out goes and the legend is written in its place, once.
    screen.clearCalls();
    CrossSection_MouseMove(0, 0, between / float(Screen.ws), y);
    EXPECT_EQ(XDraw.ReadoutShown, 0);
    EXPECT_EQ(XDraw.CategoryLegendDrawn, -1);
    EXPECT_TRUE(PrintedText("LGT = Light"));
    EXPECT_TRUE(PrintedText("XTR = Extreme"));
    screen.clearCalls();
    // The pointer moves by one twip and is still off the lines. The legend is already marked as
    // drawn, so it must not be printed again with each movement.
    CrossSection_MouseMove(0, 0, (between + 1) / float(Screen.ws), y);
    EXPECT_FALSE(PrintedText("LGT = Light"));
}

TEST_F(SectionDrawTest, HotSpotOfTheAxisTitle) {
    test::MakeDataset("DISTANCE", {0, 100, 300});
    CrossSection_GraphX();
    HotSpotTest(3000, XDraw.HotTopY + 5);
    // Words.MSG is how the test passes its result on, together with the flags and pointer shape.
    // Leaving the area has to undo all of them, as the second call checks.
    EXPECT_EQ(Words.MSG, "hot");
    EXPECT_EQ(XDraw.HoTitle, 1);
    EXPECT_EQ(XDraw.XTitleEdit, -1);
    EXPECT_EQ(XDraw.MousePointer, 14);
    HotSpotTest(3000, 1000);
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(XDraw.HoTitle, 0);
    EXPECT_EQ(XDraw.MousePointer, 0);

    XDraw.MousePointer = 99;
    SetHandCursor();
    EXPECT_EQ(XDraw.MousePointer, 0);
}

TEST_F(SectionDrawTest, ContourLabelFontBySizeThicknessAndPanels) {
    struct Case {
        const char* size;
        int16_t thickness;
        int16_t panels;
        const platform::Font* font;
    };
    // The table holds pointers to the shared fonts, which SetUp has filled by then. Thickness 2
    // gives bold for large labels on one panel, while small labels at thickness 2 on three panels
    // use the print font.
    const Case cases[] = {
        {"large", 1, 1, &XFonts.SectionTextFont},
        {"large", 2, 1, &XFonts.SectionBoldFont},
        {"small", 2, 3, &XFonts.PrintTextFont},
        {"small", 3, 1, &XFonts.SectionBoldSmallFont},
    };
    for (const Case& c : cases) {
        XOpts.ContourLabels_s = c.size;
        XOpts.ContourThickness = c.thickness;
        SectionView.SectionPanels = c.panels;
        ContourLabelFont();
        EXPECT_EQ(screen.Font().size, c.font->size) << c.size << c.thickness;
        EXPECT_EQ(screen.Font().bold, c.font->bold) << c.size << c.thickness;
        EXPECT_FALSE(screen.FontTransparent());
    }
    ColorBarClear();
    EXPECT_EQ(XDraw.Colorized, 0);
}

// --- Key file ------------------------------------------------------------------------------------

TEST_F(SectionDrawTest, KeyFileWrittenOnlyWithTheSplitScreenAndADataset) {
    test::TempDir dir;
    Paths.DriveConfigs = dir.path() + "/";
    const std::string file = dir.path() + "/XKyes0.Dat";
    test::MakeDataset("DISTANCE", {0, 100, 300});
    // This first drawing has a dataset but no split screen, the next one the reverse. Each
    // condition is thus tried alone before both are met.
    CrossSection_GraphX();
    EXPECT_FALSE(std::filesystem::exists(file));

    SectionView.WideSkewTOn = -1;
    Words.DataSet_s.clear();
    CrossSection_GraphX();
    EXPECT_FALSE(std::filesystem::exists(file)) << "no dataset";

    Words.DataSet_s = "first.crx";
    CrossSection_GraphX();
    // The second drawing replaces the file rather than adding to it: there are still eight lines,
    // and the third names the second dataset.
    Words.DataSet_s = "second.crx";
    Snd.VELTNAME = "S2.RAW";
    CrossSection_GraphX();
    const std::vector<std::string> lines = SplitLines(test::ReadAll(file));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "\"This is a VELT system file -- Do Not Alter.\"");
    EXPECT_EQ(lines[2], "\"second.crx\"");
    // With the split screen on, the graph is 4400 wide instead of 5400. The same numbers are
    // expected back from GetXKyes below.
    EXPECT_EQ(lines[3].rfind("600,4400,270,120,3700", 0), 0u) << lines[3];
    EXPECT_EQ(lines[7].rfind("\"S2.RAW\"", 0), 0u) << lines[7];

    // Read back after an excursion changed the geometry.
    XDraw.GraphLeft = 1;
    XDraw.base = 2;
    SectionView.TopPressure = 500;
    GetXKyes();
    EXPECT_FLOAT_EQ(XDraw.GraphLeft, 600);
    EXPECT_FLOAT_EQ(XDraw.base, 4400);
    EXPECT_FLOAT_EQ(SectionView.TopPressure, 100);
    EXPECT_EQ(Words.MSG, "This is a VELT system file -- Do Not Alter.");
}

TEST_F(SectionDrawTest, KeyFileWithoutNameOrMissing) {
    test::TempDir dir;
    Paths.DriveConfigs = dir.path() + "/";
    // The last line has an empty sounding name, so the dataset name from the third line takes its
    // place. The number behind it is the count of pressure levels.
    dir.write("XKyes0.Dat",
              "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n\"other.crx\"\r\n"
              "600,5400,270,120,3700\r\n300,300,.0555,.081,300,1\r\n0,0,0,100,1050,0,3970\r\n"
              "1,1,6440,1,4800,1,1\r\n\"\",12,30\r\n");
    GetXKyes();
    EXPECT_EQ(Snd.VELTNAME, "other.crx");
    EXPECT_EQ(Words.DataSet_s, "other.crx");
    EXPECT_EQ(Snd.PresLvl, 12);
    EXPECT_EQ(Words.MSG, "This is a VELT system file -- Do Not Alter.");

    // Missing or short: the section geometry stays as it is.
    for (const char* bytes : {"", "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n\"x.crx\"\r\n1,2\r\n"}) {
        std::filesystem::remove(dir.path() + "/XKyes0.Dat");
        if (*bytes) dir.write("XKyes0.Dat", bytes);
        XDraw.GraphLeft = 1234;
        Words.DataSet_s = "kept.crx";
        Words.MSG.clear();
        GetXKyes();
        EXPECT_FLOAT_EQ(XDraw.GraphLeft, 1234);
        EXPECT_EQ(Words.DataSet_s, "kept.crx");
        EXPECT_EQ(Words.MSG, "");
    }
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// A live section's axis through the installed date-time labels: a reversed section of three
// hourly files (newest first) is labelled from the right, and the first and last sounding's
// date-times come back in the section's own order.
TEST_F(SectionDrawTest, LiveSectionTimeAxisCarriesDateTimes) {
    test::MakeDataset("TIME", {120, 60, 0}, 1, "REVERSE");
    XData.TimeMode = "Minutes";
    XData.SourceFileX(1) = "20190112_1400.CSV";
    XData.SourceFileX(2) = "20190112_1300.CSV";
    XData.SourceFileX(3) = "20190112_1200.CSV";
    XView = {};
    // The mask is laid over the file name character by character: 20190112 is the date, 1400 the
    // hour and minute, and the # signs cover the characters to skip.
    XView.AppendMask_s = "YYYYMMDD#HHNN####";
    Live = {};
    Live.RTstopShown = -1;
    XDraw.RealTimeSection = -1;
    // The labels come from hooks that have to be installed before the drawing and are taken out
    // right after it.
    InstallSectionSoundingViews();
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped(prompts);
    CrossSection_GraphX();
    RemoveSectionSoundingViews();
    EXPECT_TRUE(PrintedText("Minutes"));
    EXPECT_TRUE(PrintedText("2019-01-12  Hr 12"));
    // Dates are counted in days, so a tolerance of 1e-9 is less than a millisecond. The left end
    // is the newest file at 14:00, and the 120 minutes to the right end give the span of 2 hours.
    EXPECT_NEAR(TimeAxis.LeftDate, vb::DateSerial(2019, 1, 12) + vb::TimeSerial(14, 0, 0), 1e-9);
    EXPECT_NEAR(TimeAxis.RightDate, vb::DateSerial(2019, 1, 12) + vb::TimeSerial(12, 0, 0), 1e-9);
    EXPECT_EQ(TimeAxis.SectionTimeUnit, "Minutes");
    EXPECT_FLOAT_EQ(TimeAxis.SpanHours, 2.0f);
    // ResetSectionDrawing does not name these three, so they are cleared here to keep the live
    // settings out of other tests.
    Live = {};
    XView = {};
    TimeAxis = {};
}

}  // namespace
}  // namespace velt
