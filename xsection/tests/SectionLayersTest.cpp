// The layers of the section panels on the recording surface: the wind columns handed to the
// plotter and their notes, the terrain's grid tables and file, the parameter and category
// legends, and the present-weather row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/tests/support/TestSupport.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/Transforms.h"
#include "diagram/WindProfile.h"
#include "diagram/WindSymbol.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionLayers.h"
#include "xsection/SectionLegends.h"
#include "xsection/SectionMeteogram.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWeatherRow.h"
#include "xsection/tests/SectionDrawFixture.h"

namespace velt {
namespace {

// Draws parts of a cross-section onto a recording surface and checks the result by reading the
// recorded calls back as text such as "Line x1 y1 x2 y2" or "Print". The drawing code takes its
// input from global state, so a test first fills the globals, calls one drawing routine and then
// searches the calls. The shared fixture resets those globals around each test and lays out evenly
// spaced columns; derived fixtures add a list of chosen analyses, value texts or a meteogram
// parameter. Where one test draws several times, the calls are cleared in between, because the
// recording otherwise keeps growing.
class SectionLayersTest : public test::SectionDrawTest {
protected:
    // The base set-up runs first and the section's globals are emptied on top of it. They outlive
    // a test, so a value left by the one before would change what is drawn here. The wind plot
    // ratio is set again for the same reason: one test raises it to 2.
    void SetUp() override {
        test::SectionDrawTest::SetUp();
        XView = {};
        XAnal = {};
        XLand = {};
        XLegend = {};
        XStore = {};
        Snd = {};
        Analysis = {};
        Modes.NoDataChecks = -1;  // the plotter draws for the section
        Pgm.WindPlotRatioX = 1;
    }
    // Undoes the set-up in the opposite order: the globals filled here go first, the base
    // fixture's own state last. Modes is emptied as a whole, which also drops the custom view mode
    // that the terrain file test switches on.
    void TearDown() override {
        XView = {};
        XAnal = {};
        XLand = {};
        XLegend = {};
        XStore = {};
        Snd = {};
        Analysis = {};
        Modes = {};
        test::SectionDrawTest::TearDown();
    }
    // n soundings 500 twips apart from x 1000, clear of the frame's edges, placed on the layout of one
    // panel.
    void Soundings(int n, const std::string& method = "DISTANCE") {
        // These are the dataset's own axis values 0, 10, 20 and so on, not drawing positions; the
        // twips are set further down.
        std::vector<float> pos;
        for (int i = 0; i < n; ++i) pos.push_back(float(10 * i));
        test::MakeDataset(method, pos, 1);
        // The layout has to run before the positions are written, so that the fixed columns are
        // the ones left standing. Four soundings then stand at 1000, 1500, 2000 and 2500, and ten
        // end at 5500, inside a frame that runs from 600 to 6000.
        CrossSection_GraphXset();
        XDraw.PosX.redim(n);
        for (int i = 1; i <= n; ++i) XDraw.PosX(i) = float(1000 + 500 * (i - 1));
        // A speed above zero counts as a dataset with winds; with 0 the wind notes are left out.
        XDraw.MaxWindSpeed = 20;
        XDraw.BottomPressure = 1050;
    }
    // The columns whose station point a wind symbol was drawn from.
    std::set<int> WindColumns() const {
        // Skips the five characters of "Line " and reads the number after them, the x where the
        // line starts. The exact comparison works because the columns stand on whole twips. Barbs
        // that start away from the station's x are not counted, and the set folds the many lines
        // of one column into one entry.
        std::set<int> out;
        for (const std::string& c : test::CallsOf(screen, "Line")) {
            const double x = std::stod(c.substr(5));
            for (int i = 1; i <= XDraw.PosX.ubound(); ++i)
                if (x == XDraw.PosX(i)) out.insert(i);
        }
        return out;
    }
};

// With a stride of 3 the ten columns give 1, 4, 7 and 10, with a stride of 1 all ten. Column 10 is
// plotted in both cases, which is why the same last position can be expected after either run.
TEST_F(SectionLayersTest, WindsGoToThePlotterEveryWindEveryColumnsFromTheFirst) {
    struct Case {
        int every;
        std::set<int> columns;
    };
    for (const Case& c : {Case{3, {1, 4, 7, 10}}, Case{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}) {
        SCOPED_TRACE(c.every);
        // Without this the lines of the first stride would still be there and count towards the
        // second.
        screen.clearCalls();
        Soundings(10);
        XView.WindEvery = int16_t(c.every);
        SectionScale scale;
        PlotSectionWinds();
        EXPECT_EQ(WindColumns(), c.columns);
        // The current sounding holds the last column plotted.
        EXPECT_EQ(WindColumn.WindX, XDraw.PosX(10));
    }
}

// The speeds are added up from column to column and a column is passed over while the total is
// still 0. Here column 1 adds 0 and is skipped, column 2 brings the total above 0, and column 3 is
// handed over although it is calm itself.
TEST_F(SectionLayersTest, TheRunningSpeedTotalSkipsLeadingCalmsOnlyAndSigmaSpacePlotsNothing) {
    Soundings(3);
    XData.SPDx(1, 1) = 0;  // calm before any wind: skipped
    XData.SPDx(3, 1) = 0;  // calm after a windy column: still handed over
    {
        // The inner block ends this scale before the second part of the test makes its own.
        SectionScale scale;
        PlotSectionWinds();
    }
    const std::set<int> cols = WindColumns();
    EXPECT_EQ(cols.count(1), 0u);
    EXPECT_EQ(cols.count(2), 1u);
    // A calm need not draw a line from its station, so all calls are searched for the column's x,
    // not just the lines. Column 3 stands at 2000, and the blanks on both sides of " 2000 " keep
    // longer numbers from matching.
    std::vector<std::string> atThree;
    for (const std::string& c : screen.calls())
        if (c.find(" " + std::to_string(int(XDraw.PosX(3))) + " ") != std::string::npos) atThree.push_back(c);
    EXPECT_FALSE(atThree.empty()) << "the calm column reached the plotter";

    screen.clearCalls();
    // One sounding of this form is enough to suppress the winds of the whole section. Its speed
    // goes back to 20 so that the empty result comes from the form and not from a calm first
    // column.
    XData.SourceFormX(1) = "SigmaSpace";
    XData.SPDx(1, 1) = 20;
    SectionScale scale;
    PlotSectionWinds();
    EXPECT_TRUE(test::CallsOf(screen, "Line").empty());
    EXPECT_TRUE(Printed().empty());
}

// The single column has no pressure and temperature levels, only winds and a station height of
// 1500 m. The plotter therefore has to find the ground from the mean surface pressure or, when
// that is 0, from the standard atmosphere.
TEST_F(SectionLayersTest, AWindOnlyColumnStandsOnTheStandardAtmosphereAndTheSouthFlipsTheBarbs) {
    Soundings(1);
    XData.PTLvlX(1) = 0;
    XData.ElevXM(1) = 1500;
    // Set to the large size although three panels are drawn, so that a size changed for the plot
    // and not put back would show at the end.
    WindColumn.BarbSize_s = "big";
    SectionView.SectionPanels = 3;
    Pgm.WindPlotRatioX = 1;
    SectionScale scale;
    // What the plotter drew and the surface it placed the column on.
    struct Plot {
        std::vector<std::string> lines;
        long surface;
    };
    // Draws the column again from a cleared recording with one mean pressure and one hemisphere,
    // and returns the lines together with the surface offset the plotter left behind. Each check
    // can then differ from the standard plot in a single input.
    auto plotted = [&](float meanSurface, const char* hemisphere) {
        XDraw.MeanSfcPress = meanSurface;
        XData.LatHemX(1) = hemisphere;
        screen.clearCalls();
        PlotSectionWinds();
        return Plot{test::CallsOf(screen, "Line"), WindProfile.ElevOffsetY};
    };
    const Plot standard = plotted(0, "N");
    ASSERT_FALSE(standard.lines.empty());
    // Without a mean surface pressure the column stands on the standard atmosphere at its
    // station: its surface and its elevation are one place (within a twip's rounding).
    EXPECT_LE(std::abs(standard.surface), 1);
    // In the standard atmosphere 1500 m is near 845 hPa and 990 hPa near 200 m, so the surface and
    // the station are well apart on the pressure axis.
    EXPECT_GT(std::abs(plotted(990, "N").surface), 100) << "a mean surface pressure of 990 hPa lies far below 1500 m";
    EXPECT_NE(plotted(0, "S").lines, standard.lines) << "southern barbs stand on the other side";
    EXPECT_EQ(WindColumn.BarbSize_s, "big") << "the size is put back";
}

// The columns go through the current sounding; a redraw leaves it as it was, for the windows
// that analyse it.
TEST_F(SectionLayersTest, PlottingTheColumnsLeavesTheCurrentSoundingAsItWas) {
    Soundings(3);
    XData.LatHemX(3) = "S";
    Snd.PresLvl = 3;
    Snd.PRS.redim(3);
    Snd.PRS(1) = 1000, Snd.PRS(2) = 850, Snd.PRS(3) = 700;
    Snd.WindLvl = 0;
    Snd.ElevM = 357;
    Snd.LatHem = "N";
    Analysis.HemiSign = 1;
    const CurrentSounding before = Snd;
    {
        SectionScale scale;
        PlotSectionWinds();
    }
    // Makes sure columns were really plotted; otherwise an unchanged sounding would prove nothing.
    ASSERT_FALSE(test::CallsOf(screen, "Line").empty());
    EXPECT_EQ(Snd.PresLvl, 3);
    ASSERT_EQ(Snd.PRS.ubound(), 3);
    EXPECT_EQ(Snd.PRS(2), before.PRS(2));
    EXPECT_EQ(Snd.WindLvl, 0);
    // The wind arrays were never allocated before the plot, so they must be unallocated again and
    // not merely empty of the column's values.
    EXPECT_EQ(Snd.DIR.allocated(), before.DIR.allocated());
    EXPECT_EQ(Snd.ElevM, 357);
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_EQ(Analysis.HemiSign, 1);
}

// A time section's first and last soundings stand on the frame's edges; winds blowing out of
// the frame on both sides keep their barbs inside it, off the axis labels.
TEST_F(SectionLayersTest, TheWindsOfTheEdgeColumnsStayInsideTheFrame) {
    for (const char* size : {"big", "sml"}) {
        SCOPED_TRACE(size);
        screen.clearCalls();
        Soundings(3, "TIME");
        // Overrides the even spacing: the outer columns move onto the frame's edges while column 2
        // stays at 1500.
        XDraw.PosX(1) = XDraw.GraphLeft;
        XDraw.PosX(3) = XDraw.GraphLeft + XDraw.base;
        SectionView.SectionPanels = std::string(size) == "big" ? 1 : 3;
        for (int k = 1; k <= XData.WindLvlX(1); ++k) {
            XData.DIRx(1, k) = 270;  // the shaft points left, out over the height labels
            XData.DIRx(3, k) = 90;   // and right
            // In the usual notation 65 knots take a pennant for 50, a full barb for 10 and a half
            // barb for 5, so all three kinds of stroke have to stay inside the frame.
            XData.SPDx(1, k) = XData.SPDx(3, k) = 65;
        }
        {
            SectionScale scale;
            PlotSectionWinds();
        }
        const auto lines = test::CallsOf(screen, "Line");
        ASSERT_FALSE(lines.empty());
        for (const std::string& c : lines) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            // The start and the end of every line are needed, since a shaft may begin inside the
            // frame and end outside it.
            ASSERT_EQ(std::sscanf(c.c_str(), "Line %lf %lf %lf %lf", &x1, &y1, &x2, &y2), 4) << c;
            EXPECT_GE(std::min(x1, x2), XDraw.GraphLeft) << c;
            EXPECT_LE(std::max(x1, x2), XDraw.GraphLeft + XDraw.base) << c;
        }
        // The columns inside keep their places.
        EXPECT_FALSE(test::CallsOf(screen, "Line " + std::to_string(int(XDraw.PosX(2)))).empty());
    }
}

// The first note stands 350 under the drawing's lowest edge, here the graph bottom plus a strip of
// 450, and the second follows below it. A note appears only when its own condition holds: limited
// winds for the SNR/CNR text, a plot ratio above 1 for the filter text.
TEST_F(SectionLayersTest, TheWindNotesStandUnderTheLastPanel) {
    Soundings(2);
    XView.WindDisplay_s = "Flags";
    XOpts.XWindUnits_s = "KNOTS";
    XDraw.StripHeight = 450;
    XDraw.LessWinds = -1;
    SectionWindsPlotLabel();
    const int y = XDraw.GraphBottom + 350 + 450;
    EXPECT_TRUE(PrintedText("Winds plotted in KNOTS@4900," + std::to_string(y)));
    EXPECT_TRUE(PrintedText("Wind plots limited by SNR/CNR threshold.@4900," + std::to_string(y + 75)));
    EXPECT_FALSE(PrintedText("Some wind plots filtered for better display."));

    // Four panels: under panel 4, never below row 4250; a thinned profile gets its note.
    screen.clearCalls();
    SectionView.SectionPanels = 4;
    XDraw.StripHeight = 0;
    XDraw.LessWinds = 0;
    XDraw.GraphHeight = 900;
    // Panel 4 would end at 3500 + 900 = 4400, which is past the limit of 4250, so the first note
    // lands at 4250 + 350 = 4600.
    XDraw.PanelTop[4] = 3500;
    Pgm.WindPlotRatioX = 2;
    SectionWindsPlotLabel();
    EXPECT_TRUE(PrintedText("Winds plotted in KNOTS@4900,4600"));
    EXPECT_TRUE(PrintedText("Some wind plots filtered for better display.@4900,4680"));
    EXPECT_FALSE(PrintedText("Wind plots limited by SNR/CNR threshold."));

    // No winds in the dataset, or a compare panel: no notes.
    for (int compare : {0, 1}) {
        screen.clearCalls();
        XDraw.CompareX = int16_t(compare);
        XDraw.MaxWindSpeed = compare ? 20 : 0;
        SectionWindsPlotLabel();
        EXPECT_TRUE(Printed().empty());
    }
}

// The ground is kept as a grid row for each of 300 columns, together with the grid column of each
// sounding. Both tables leave index 0 unused, hence the sizes 301 and 4. Rows count downwards, so
// higher ground has the smaller row number.
TEST_F(SectionLayersTest, TheGroundTablesFollowThePanelAndATimeSectionHasNoGround) {
    Soundings(3);
    XData.ElevXM(1) = 0;
    XData.ElevXM(2) = 1000;
    XData.ElevXM(3) = 500;
    // The first sounding at the left edge, the last at the right edge.
    XDraw.PosX(1) = float(XDraw.EdgeLeft);
    XDraw.PosX(3) = float(XDraw.EdgeLeft) + XDraw.base;
    ASSERT_EQ(XDraw.iMax, 300);
    {
        SectionScale scale;
        Land();
    }
    ASSERT_EQ(XLand.ColX.size(), 4u);
    EXPECT_EQ(XLand.ColX[1], 1);
    EXPECT_EQ(XLand.ColX[3], 300);
    ASSERT_EQ(XLand.TerrainRow.size(), 301u);
    // Ground at sea level lies near the bottom row, the 1000 m station higher up.
    EXPECT_GT(XLand.TerrainRow[1], XLand.TerrainRow[XLand.ColX[2]]);
    EXPECT_LE(XLand.TerrainRow[1], XDraw.jMax);
    EXPECT_EQ(test::CallsOf(screen, "Polygon").size(), 1u);

    screen.clearCalls();
    Section.Method = "TIME";
    {
        SectionScale scale;
        Land();
    }
    // A time section fills the whole table with 10000, the value for no ground. The assertion
    // stops at the first wrong column instead of reporting up to 300 of them.
    for (size_t c = 1; c < XLand.TerrainRow.size(); ++c) ASSERT_EQ(XLand.TerrainRow[c], 10000) << c;
    EXPECT_TRUE(test::CallsOf(screen, "Polygon").empty()) << "a time-section draws only its bottom edge";
    EXPECT_EQ(test::CallsOf(screen, "Line").size(), 1u);
}

// In custom view mode the ground tables are also written to a file in the configuration folder,
// with the panel number as the end of its name. The test reads the file back and compares it with
// the tables in memory.
TEST_F(SectionLayersTest, ACustomViewPanelKeepsItsGroundInItsTerrainFile) {
    test::TempDir dir;
    Paths.DriveConfigs = dir.path() + "/";
    Soundings(3);
    XData.ElevXM(2) = 800;
    Modes.CustomViewMode = -1;
    XAnal.PanelNum_s = "3";
    {
        SectionScale scale;
        Land();
    }
    const std::string text = test::ReadAll(dir.path() + "/VELTland_3.txt");
    std::vector<std::string> lines;
    // Splits at either line-end character. A pair of them yields an empty piece, which the length
    // check drops, so the test does not depend on which line ending was written.
    for (size_t from = 0, at; (at = text.find_first_of("\r\n", from)) != std::string::npos; from = at + 1)
        if (at > from) lines.push_back(text.substr(from, at - from));
    // Two quoted head lines, one line with the counts "3,300", three sounding columns and 300 rows
    // make 306 lines. The columns therefore begin at index 3 and the rows at index 6.
    ASSERT_EQ(lines.size(), 2u + 1u + 3u + 300u);
    EXPECT_EQ(lines[0], "\"This is a VELT system file -- Do Not Alter.\"");
    EXPECT_EQ(lines[1], "\"6946\"");
    EXPECT_EQ(lines[2], "3,300");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(std::stoi(lines[size_t(2 + i)]), XLand.ColX[size_t(i)]);
    for (int c = 1; c <= 300; ++c) ASSERT_EQ(std::stoi(lines[size_t(5 + c)]), XLand.TerrainRow[size_t(c)]) << c;
}

// The built-in texts end in two blanks, while a dataset's own extra name, here code 157, is used
// as it stands. Codes without a level legend give an empty text.
TEST_F(SectionLayersTest, LegendTextsTakeTheirUnits) {
    XData.ExtraName(1) = "Gust";
    struct Case {
        int code;
        std::string winds;
        std::string text;
    };
    // The degree sign is a single byte, and the literal is split before the C because C is a
    // hexadecimal digit and would otherwise be read as part of the escape.
    const std::vector<Case> cases{
        {37, "KNOTS", "850 mb height line  "},
        {28, "KNOTS", "100  mb height line  "},
        {13, "MPH", "Wind Speed (mph)  "},
        {13, "M/S", "Wind Speed (m/s)  "},
        {14, "KNOTS", "Cross-Wind (kts) {wrt360\xB0}  "},
        {1, "KNOTS", "Temperature (\xB0""C)  "},
        {11, "KNOTS", "Density (kg/m\xB3)  "},
        {157, "KNOTS", "Gust"},
        {60, "KNOTS", ""},
        {145, "KNOTS", ""},
    };
    for (const Case& c : cases) {
        XOpts.XWindUnits_s = c.winds;
        EXPECT_EQ(SectionLegendText(c.code), c.text) << c.code;
    }
}

class SectionLegendTest : public SectionLayersTest {
protected:
    // The list counts from 1, so a 0 fills index 0 and the count is that of the codes alone. Each
    // chosen code gets style 1, a solid line; a test that wants another style has to set it after
    // this call.
    void Choose(const std::vector<int16_t>& codes) {
        XAnal.BosXCodes = {0};
        for (int16_t c : codes) {
            XAnal.BosXCodes.push_back(c);
            XStore.XStyle(c) = 1;
            XStore.XColor(c) = 255;  // red
        }
        XAnal.BosXC = int16_t(codes.size());
    }
};

// Corner 2 starts one text height above the bottom edge and climbs, so the third entry is three
// heights up. Corner 1 starts near the top edge and runs down from there. Corner 0 writes no
// legend.
TEST_F(SectionLegendTest, TheLegendRunsAwayFromItsCorner) {
    Choose({1, 6, 7});
    XView.LegendX = 0;
    SectionLegends();
    EXPECT_TRUE(screen.calls().empty() || Printed().empty());

    XView.LegendX = 2;
    SectionLegends();
    const int h = XDraw.TextHeightX;
    ASSERT_GT(h, 0);
    const int bottom = XDraw.GraphBottom - 10;
    EXPECT_TRUE(PrintedText("Temperature (\xB0""C)  @625," + std::to_string(bottom - h)));
    EXPECT_TRUE(PrintedText("Mixing Ratio (g/Kg)  @625," + std::to_string(bottom - 3 * h)));

    screen.clearCalls();
    XView.LegendX = 1;
    SectionLegends();
    EXPECT_TRUE(PrintedText("Temperature (\xB0""C)  @625," + std::to_string(XDraw.GraphTop - 80 + h)));
    // The solid sample at the row's height + 55, and the top edge drawn again last.
    const std::string sample = "Line 625 " + std::to_string(XDraw.GraphTop - 80 + h + 55) + " 2400";
    EXPECT_TRUE(HasCall(sample));
    const std::vector<std::string> lines = test::CallsOf(screen, "Line");
    EXPECT_EQ(lines.back().rfind("Line 600 " + std::to_string(XDraw.GraphTop) + " 6000 " +
                                     std::to_string(XDraw.GraphTop), 0),
              0u);
}

// The sample line is one stroke when solid, and 12 or 36 short pieces for styles 2 and 3. Styles 0
// and 4 draw no sample but still get their text.
TEST_F(SectionLegendTest, SamplesFollowTheStyleAndABlackScreenWritesWhite) {
    struct Case {
        int style;
        size_t samples;
    };
    XView.LegendX = 1;
    for (const Case& c : {Case{0, 0}, Case{4, 0}, Case{1, 1}, Case{2, 12}, Case{3, 36}}) {
        screen.clearCalls();
        Choose({6});
        XStore.XStyle(6) = int16_t(c.style);
        SectionLegends();
        EXPECT_TRUE(PrintedText("Relative Humidity {RH/w} (%)  ")) << c.style;
        // Every line but the redrawn top edge is the sample.
        EXPECT_EQ(test::CallsOf(screen, "Line").size() - 1, c.samples) << c.style;
    }
    screen.clearCalls();
    Pgm.ScreenColor = 0;
    ReverseColors();
    Choose({6});
    SectionLegends();
    // White is 16777215, which the recording writes with six significant digits as 1.67772e+07.
    for (const std::string& p : test::CallsOf(screen, "Print")) EXPECT_NE(p.find("c=1.67772e+07"), std::string::npos) << p;
    Pgm.ScreenColor = 15;
}

// A colour-filled analysis has no row in the legend; its text becomes the title of the colour bar,
// without the two closing blanks.
TEST_F(SectionLegendTest, AColourFillGivesTheBarItsTitle) {
    XView.LegendX = 1;
    XAnal.Colorized = 1;
    Choose({1});
    XLegend.BarTitleX = 3300;
    XLegend.BarTitleY = 150;
    SectionLegends();
    const std::vector<std::string> texts = Printed();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].substr(0, texts[0].find('@')), "Temperature (\xB0""C)");
    // The title's row is compared but its x is left open; the text itself holds no comma, so the
    // first one separates x from y.
    EXPECT_EQ(texts[0].substr(texts[0].find(',') + 1), "150");
    EXPECT_EQ(DrawTarget().Font().size, XFonts.SectionTitleFont.size);

    // The fill painted the second choice (the first is a level line): its text is the title,
    // the level line takes the first row.
    screen.clearCalls();
    Choose({37, 1});
    XAnal.ColorFillName = "TMP";
    SectionLegends();
    const int h = XDraw.TextHeightX;
    EXPECT_TRUE(PrintedText("850 mb height line  @625," + std::to_string(XDraw.GraphTop - 80 + h)));
    EXPECT_TRUE(PrintedText("Temperature (\xB0""C)"));
    // The text with its closing blanks is the legend row's form, so its absence shows that the
    // filled analysis is not listed a second time.
    EXPECT_FALSE(PrintedText("Temperature (\xB0""C)  "));
    // With the labels at the frame nothing at all.
    screen.clearCalls();
    XLegend.ContourLabelMode = -1;
    SectionLegends();
    EXPECT_TRUE(Printed().empty());
}

// The seven categories stand in two columns, four at x 2500 and three at x 3500, 90 twips apart
// from row to row. The fourth text is thus at y0 + 360 and the fifth starts again at y0 + 90.
TEST_F(SectionLegendTest, TheCategoryBlockExplainsTheLastAnalysis) {
    Words.DataSet_s = "test.crx";
    XView.CategoryLegendTF = -1;
    XAnal.BosXC = 1;
    XAnal.GX_s = "CAT";
    XAnal.ParamCode = 19;
    const int y0 = XDraw.GraphBottom + XDraw.StripHeight + 250;
    CategoryLegend();
    const std::vector<std::string> texts = Printed();
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0], "LGT = Light@2500," + std::to_string(y0 + 90));
    EXPECT_EQ(texts[3], "M-S = Moderate to Severe@2500," + std::to_string(y0 + 360));
    EXPECT_EQ(texts[4], "SVR = Severe@3500," + std::to_string(y0 + 90));
    EXPECT_EQ(texts[6], "XTR = Extreme@3500," + std::to_string(y0 + 270));
    EXPECT_EQ(XDraw.CategoryLegendDrawn, -1);

    // An analysis without categories paints the empty block all the same.
    screen.clearCalls();
    // Cleared first, so that the -1 found afterwards comes from this call.
    XDraw.CategoryLegendDrawn = 0;
    XAnal.GX_s = "TMP";
    XAnal.ParamCode = 1;
    CategoryLegend();
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(HasCall("Line 2500 " + std::to_string(XDraw.StripBottom + 300) + " 4500"));
    EXPECT_EQ(XDraw.CategoryLegendDrawn, -1);

    // A lone colour-filled analysis, a code above 100 or no dataset: nothing.
    struct Off {
        int colorized, code;
        std::string dataset;
    };
    // Each case spoils one condition and keeps the others as they were when the block was drawn:
    // the colour fill, the code, then the dataset's name.
    for (const Off& o : {Off{1, 19, "test.crx"}, Off{0, 152, "test.crx"}, Off{0, 19, ""}}) {
        screen.clearCalls();
        XDraw.CategoryLegendDrawn = 0;
        XAnal.GX_s = "CAT";
        XAnal.Colorized = o.colorized;
        XAnal.ParamCode = o.code;
        Words.DataSet_s = o.dataset;
        CategoryLegend();
        EXPECT_TRUE(screen.calls().empty() || test::CallsOf(screen, "Line").empty()) << o.code;
        EXPECT_EQ(XDraw.CategoryLegendDrawn, 0);
    }
}

// On the screen the second column stands 1000 to the right of the first, at 3500; on the printer
// it stands at 3700.
TEST_F(SectionLegendTest, ThePrinterMovesTheSecondCategoryColumn) {
    test::RecordingPrinter printer(kLandscape);
    Draw.Printer = &printer;
    Draw.PrintFlag = -1;
    Words.DataSet_s = "test.crx";
    XAnal.BosXC = 1;
    XAnal.GX_s = "HiCAT";
    XAnal.ParamCode = 20;
    CategoryLegend();
    // The printer is a local object and the global only points to it, so the pointer has to be
    // cleared before the test ends.
    Draw.PrintFlag = 0;
    Draw.Printer = nullptr;
    // The page's own margin shifts both columns alike: the second stands 1200 right of the first.
    double first = 0, second = 0;
    for (const std::string& c : test::CallsOf(printer.page, "Print")) {
        const double x = std::stod(c.substr(c.find(" at ") + 4));
        if (c.find("\"LGT = Light\"") != std::string::npos) first = x;
        if (c.find("\"SVR = Severe\"") != std::string::npos) second = x;
    }
    ASSERT_GT(first, 0);
    EXPECT_EQ(second - first, 3700 - 2500);
}

// A sign is carried to each two-letter code of its group, so "-RASN" becomes "-RA" and "-SN",
// while "-FZRA" stays whole. The separate fog group is dropped when the precipitation text already
// contains fog. A closing blank leaves one empty code behind.
TEST(SectionWeatherCodes, GroupsSplitIntoCodesAndTheFogComesLast) {
    struct Case {
        std::string precip, fog;
        std::vector<std::string> codes;
    };
    const std::vector<Case> cases{
        {"-RASN", "FG", {"-RA", "-SN", "FG"}},
        {"RA SN", "", {"RA", "SN"}},
        {"-RA FG", "FZFG", {"-RA", "FG"}},
        {"SNPL", "", {"SN", "PL"}},
        {"-FZRA", "", {"-FZRA"}},
        {"+PL", "", {"+PL"}},
        {"", "FZFG", {"FZFG"}},
        {"RA ", "", {"RA", ""}},
        {"", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(WeatherCodes(c.precip, c.fog), c.codes) << c.precip << "/" << c.fog;
}

// A column is drawn when it lies at least 100 from the last one drawn. From 1000 in steps of 40
// the next are 1120 and 1240, as 1040 and 1080 are too close. Each "-RA" is two dots 25 to either
// side of its x, which gives the six positions expected.
TEST_F(SectionLayersTest, WeatherRowsStandUnderTheColumnsAtLeast100TwipsApart) {
    Soundings(8, "TIME");
    XOpts.PlotWindsTF = 0;
    XDraw.StripBottom = XDraw.GraphBottom + 450;
    XDraw.WxLastX = 0;
    for (int j = 1; j <= 8; ++j) XData.PrecipCodeX(j) = "-RA";
    // Written after the loop, which has already given this column the plain "-RA" of the others.
    XData.PrecipCodeX(1) = "-RASN";
    XData.FogCodeX(1) = "FG";
    const float x0 = 1000;
    for (int j = 1; j <= 8; ++j) WeatherSymbolRow(j, x0 + 40 * float(j - 1));
    // First column: "-RA", "-SN" and "FG" on rows 140 apart from 90 under the bottom edge.
    const int y1 = XDraw.GraphBottom + 90;
    EXPECT_TRUE(HasCall("Circle 975 " + std::to_string(y1) + " r=12"));
    EXPECT_TRUE(HasCall("Line 975 " + std::to_string(y1 + 140 - 20) + " 975 " + std::to_string(y1 + 140 + 22)));
    EXPECT_TRUE(HasCall("Line 960 " + std::to_string(y1 + 280) + " 1040 " + std::to_string(y1 + 280)));
    // Soundings 40 twips apart: symbols at the 1st, 4th and 7th.
    std::set<int> dots;
    for (const std::string& c : test::CallsOf(screen, "Circle")) dots.insert(std::stoi(c.substr(7)));
    EXPECT_EQ(dots, (std::set<int>{975, 1025, 1095, 1145, 1215, 1265}));
    EXPECT_EQ(XDraw.WxLastX, 1240.0f);
    EXPECT_EQ(test::CallsOf(screen, "Line").size() >= 8 * 3, true) << "the base line at every call";
}

TEST_F(SectionLayersTest, AnUnknownWeatherCodeIsReportedAndEndsTheColumn) {
    Soundings(2, "TIME");
    XOpts.PlotWindsTF = 0;
    XDraw.StripBottom = XDraw.GraphBottom + 450;
    // The splitter accepts "+PL" but the drawing has no symbol for it. The column stops there, so
    // the snow after it is not drawn either.
    XData.PrecipCodeX(1) = "+PL SN";
    const std::string text = "Inform NIV that  +PL  was not displayed in the Weather Meteogram.";

    // One answer is scripted for the one box expected. The scope is declared after the prompts and
    // so ends before them.
    platform::ScriptedPrompts prompts;
    prompts.answer(platform::answer::OK);
    platform::ScopedPrompts scope(prompts);
    WeatherSymbolRow(1, 1000);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, text);
    EXPECT_EQ(prompts.asked()[0].title, "WX Notice");
    EXPECT_TRUE(test::CallsOf(screen, "Circle").empty());
    EXPECT_EQ(XDraw.WxLastX, 0.0f) << "the column is not finished";

    // In a timer redraw the text goes to the quiet reporter and nothing waits.
    XDraw.TimerRedraw = -1;
    Words.StoredError.clear();
    // The same x is used again: the failed column did not move the last drawn position, so the
    // spacing rule does not hold this call back.
    WeatherSymbolRow(1, 1000);
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(Words.StoredError, text);
    XDraw.TimerRedraw = 0;
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

class SectionValuePlotTest : public SectionLayersTest {
protected:
    // The parameter name reaches the value printer through Words.MSG, so it is cleared along with
    // the record of what was printed.
    void TearDown() override {
        XValues = {};
        Words.MSG.clear();
        SectionLayersTest::TearDown();
    }
};

// Speeds are held in knots: 20 gives 10 in m/s and 23 in mph. A north wind of 30 counts as 30
// across and as -30 for VWND, and turning it to 180 reverses the cross value. Ozone of -1 is
// written as 999.00 and a dew point of 999.9 as "m".
TEST_F(SectionValuePlotTest, ValueTextsFollowTheirFormatsAndUnits) {
    Soundings(1);
    XData.RHx(1, 1) = 0.456f;
    XData.MIXx(1, 1) = 0.00612f;
    XData.OZONEx(1, 1) = -1;
    XData.DPTx(1, 1) = 999.9f;
    XData.SPDx(1, 1) = 20;
    XData.DIRx(1, 1) = 360;
    struct Case {
        std::string name, winds;
        float dir, speed;
        std::string text;
    };
    const std::vector<Case> cases{
        {"WND", "M/S", 360, 20, "10"},   {"WND", "MPH", 360, 20, "23"},   {"WND", "KNOTS", 360, 20, "20"},
        {"XWND", "KNOTS", 360, 30, "30"}, {"XWND", "KNOTS", 180, 30, "-30"}, {"VWND", "KNOTS", 360, 30, "-30"},
        {"Ozone", "KNOTS", 0, 0, "999.00"}, {"DEW", "KNOTS", 0, 0, "m"},     {"REFN", "KNOTS", 0, 0, ""},
        {"TI", "KNOTS", 0, 0, ""},
    };
    for (const Case& c : cases) {
        XOpts.XWindUnits_s = c.winds;
        XData.DIRx(1, 1) = c.dir;
        XData.SPDx(1, 1) = c.speed;
        EXPECT_EQ(SectionValueText(c.name, 1, 1), c.text) << c.name << " " << c.winds << " " << c.dir;
    }
    // The dew point gets a real value before the humidity texts are asked for. Humidity is held as
    // a fraction, 0.456 giving 46, and the mixing ratio as a ratio, 0.00612 giving 6.12.
    XData.DPTx(1, 1) = -5;
    EXPECT_EQ(SectionValueText("RHw", 1, 1), "46");
    EXPECT_EQ(SectionValueText("MIX", 1, 1), "6.12");
}

// Columns 100 apart are too close, so soundings 1 and 3 are printed, at 1000 and 1200, each
// shifted 55 to the left. The text that would fall 40 under the bottom edge is raised to 30 above
// it.
TEST_F(SectionValuePlotTest, ColumnsAreThinnedAndAColumnBelowTheBottomIsLifted) {
    Soundings(4);
    for (int i = 1; i <= 4; ++i) {
        XDraw.PosX(i) = float(1000 + 100 * (i - 1));
        XData.TMPx(i, 1) = 10;
    }
    // Made before UnSkew, which turns a drawing height back into the pressure that belongs there.
    SectionScale scale;
    // Sounding 1's first level 40 twips below the bottom edge; the others at 500 mb.
    XData.PRSx(1, 1) = UnSkew(XDraw.GraphBottom + 40);
    for (int i = 2; i <= 4; ++i) XData.PRSx(i, 1) = 500;
    Words.MSG = "TMP";
    PrintCrossData();
    const std::vector<std::string> texts = Printed();
    ASSERT_EQ(texts.size(), 2u) << "every second sounding 100 twips apart";
    EXPECT_EQ(texts[0], "10.0@945," + std::to_string(XDraw.GraphBottom - 30)) << "four characters: 55 left";
    EXPECT_EQ(texts[1].substr(0, texts[1].find(',')), "10.0@1145");
    EXPECT_EQ(XValues.PrintSourceParam, "TMP");
    EXPECT_EQ(XValues.PrintSourceData, -1);

    // A name of no level set writes nothing but is remembered.
    screen.clearCalls();
    XValues = {};
    Words.MSG = "CIN";
    PrintCrossData();
    EXPECT_TRUE(Printed().empty());
    EXPECT_EQ(XValues.PrintSourceParam, "CIN");
    EXPECT_EQ(XValues.PrintSourceData, -1);
    EXPECT_EQ(Words.MSG, "CIN");
}

class SectionMeteogramTest : public SectionLayersTest {
protected:
    // The code, the index, the name and the flag at that index describe one parameter and have to
    // agree. A test that changes the parameter has to move the flag too, because the flags decide
    // how many strips share the panel.
    void SetUp() override {
        SectionLayersTest::SetUp();
        XMeteo = {};
        Soundings(4);
        XAnal.ParamCode = 60;
        XAnal.MeteoIndex = 5;
        XAnal.GX_s = "K-Index";
        XStore.MeteoIndexTF(5) = -1;
        XStore.XThickness(60) = 1;
    }
    void TearDown() override {
        XMeteo = {};
        Words.MSG.clear();
        SectionLayersTest::TearDown();
    }
    // Writes to the parameter that is current at the time of the call, so the index must be set
    // first, and it needs four values.
    void Values(const std::vector<float>& v) {
        for (int i = 1; i <= 4; ++i) XData.MeteoX(i, XAnal.MeteoIndex) = v[size_t(i - 1)];
    }
    // The tick labels printed right of the axis.
    std::vector<std::string> Ticks() const {
        // Labels are told from other texts by their x alone, 70 right of the axis, which is 6070
        // in this layout.
        std::vector<std::string> out;
        const std::string at = "@" + std::to_string(int(XDraw.GraphLeft + XDraw.base + 70)) + ",";
        for (const std::string& p : Printed())
            if (p.find(at) != std::string::npos) out.push_back(p.substr(0, p.find('@')));
        return out;
    }
    // A text written anywhere, upright or turned.
    bool Wrote(const std::string& text) const {
        // The quotation marks belong to the search, so a longer text that merely contains the
        // words does not match.
        for (const std::string& c : screen.calls())
            if (c.rfind("Print", 0) == 0 && c.find("\"" + text + "\"") != std::string::npos) return true;
        return false;
    }
    // Curve segments as "from-to" sounding numbers.
    std::set<std::string> Segments() const {
        // All pairs are tried, not just neighbours, so a curve drawn across a gap would show up as
        // "1-3".
        std::set<std::string> out;
        for (const std::string& c : test::CallsOf(screen, "Line")) {
            double x1, y1, x2;
            if (std::sscanf(c.c_str(), "Line %lf %lf %lf", &x1, &y1, &x2) != 3) continue;
            for (int i = 1; i < 4; ++i)
                for (int k = i + 1; k <= 4; ++k)
                    if (x1 == XDraw.PosX(i) && x2 == XDraw.PosX(k)) out.insert(std::to_string(i) + "-" + std::to_string(k));
        }
        return out;
    }
};

// Four equal values of 5 would give an axis without height, so it is widened by 1 on both sides.
// Directions and percentages keep fixed axes of 0 to 360 and 0 to 100 whatever the values are.
TEST_F(SectionMeteogramTest, AxisEndsAndTicksFollowTheValues) {
    struct Case {
        std::string name;
        std::vector<float> values;
        std::vector<std::string> ticks;
    };
    const std::vector<Case> cases{
        {"K-Index", {5, 5, 5, 5}, {"4", "5", "6"}},
        {"Sfc Wnd Dir (deg)", {10, 20, 30, 40}, {"0", "90", "180", "270", "360"}},
        {"LLWS (%)", {1, 2, 3, 4}, {"0", "50", "100"}},
    };
    for (const Case& c : cases) {
        screen.clearCalls();
        // Each call takes the next strip; starting from 0 again keeps every case on the first.
        XDraw.MeteoCount = 0;
        XAnal.GX_s = c.name;
        Values(c.values);
        GraphMeteo();
        EXPECT_EQ(Ticks(), c.ticks) << c.name;
        EXPECT_TRUE(Wrote(c.name)) << "the name";
        EXPECT_EQ(Words.MSG, "");
    }
    // A range of exactly 20000 still belongs to the finer step, and anything above it takes the
    // coarser one.
    EXPECT_EQ(MeteogramTickStep(20000, 1), 1000);
    EXPECT_EQ(MeteogramTickStep(20000.5, 1), 5000);
    EXPECT_EQ(MeteogramTickStep(0.5, 6), 1);
    EXPECT_EQ(MeteogramTickStep(0.0005, 1), 0.0001);
}

// The value -32000 means missing. Sounding 2 has none, so neither 1-2 nor 2-3 can be drawn, and 1
// is not joined to 3 across the gap; 3-4 is all that remains.
TEST_F(SectionMeteogramTest, GapsStayOpenAndMissingValuesDrawNoCurve) {
    Values({3, -32000, 4, 6});
    GraphMeteo();
    EXPECT_EQ(Segments(), (std::set<std::string>{"3-4"}));

    // All -999: data (no "no data"), but neither curve nor ticks; axis line and name stand.
    screen.clearCalls();
    XDraw.MeteoCount = 0;
    Values({-999, -999, -999, -999});
    GraphMeteo();
    EXPECT_TRUE(Segments().empty());
    EXPECT_TRUE(Ticks().empty());
    EXPECT_TRUE(Wrote("K-Index"));
    EXPECT_FALSE(Wrote("no data"));
    const double R = XDraw.GraphLeft + XDraw.base;
    EXPECT_TRUE(HasCall("Line " + std::to_string(int(R)) + " " + std::to_string(XDraw.GraphTop) + " " +
                        std::to_string(int(R)) + " " + std::to_string(XDraw.GraphBottom)));

    // No value at all: "nodata" and the "no data" label.
    screen.clearCalls();
    XDraw.MeteoCount = 0;
    Values({-32000, -32000, -32000, -32000});
    GraphMeteo();
    EXPECT_EQ(Words.MSG, "nodata");
    EXPECT_TRUE(Wrote("no data"));
}

TEST_F(SectionMeteogramTest, WaterInCentimetresAndThreeStrips) {
    XAnal.ParamCode = 115;
    XAnal.MeteoIndex = 60;
    XAnal.GX_s = "Water";
    // The fixture's parameter is switched off so that the water curve is the only one chosen and
    // has the whole panel.
    XStore.MeteoIndexTF(5) = 0;
    XStore.MeteoIndexTF(60) = -1;
    Values({1, 2, -999, 2});
    GraphMeteo();
    EXPECT_EQ(Ticks(), (std::vector<std::string>{"0", "1", "2"}));
    screen.clearCalls();
    XDraw.MeteoCount = 0;
    XView.WaterUnit_s = "cm";
    GraphMeteo();
    // At 2.54 cm to the inch the values 1 and 2 become 2.54 and 5.08, so the axis runs from 2 to
    // 6. The -999 must not be converted along with them.
    EXPECT_EQ(Ticks(), (std::vector<std::string>{"2", "3", "4", "5", "6"}));
    EXPECT_EQ(XMeteo.MeteoY[3], -32000.0f) << "-999 stays missing";

    // Three chosen parameters: strips of a third of the panel with 200-twip gaps.
    XStore.MeteoIndexTF(61) = -1;
    XStore.MeteoIndexTF(62) = -1;
    XDraw.MeteoCount = 0;
    const double H = double(XDraw.GraphBottom - XDraw.GraphTop) / 3;
    const int R = int(XDraw.GraphLeft + XDraw.base);
    const std::vector<std::pair<double, double>> strips{{XDraw.GraphTop, XDraw.GraphTop + H - 100},
                                                        {XDraw.GraphTop + H + 100, XDraw.GraphTop + 2 * H - 100},
                                                        {XDraw.GraphTop + 2 * H + 100, XDraw.GraphBottom}};
    // The strip count is not reset inside this loop: the three calls in a row are what move the
    // axis from the first strip to the third.
    for (const auto& [top, bottom] : strips) {
        screen.clearCalls();
        GraphMeteo();
        char axis[80];
        // A third of the panel need not be a whole number, so the expected text is built with six
        // significant digits like the recording. The closing blank keeps a longer number from
        // matching.
        std::snprintf(axis, sizeof axis, "Line %d %.6g %d %.6g ", R, top, R, bottom);
        EXPECT_TRUE(HasCall(axis)) << axis;
    }
}

// Both axes are already taken when the K-Index arrives, so it is refused and draws no curve. The
// timer redraw sends the text to the stored error instead of a box, which is why no answer is
// scripted.
TEST_F(SectionMeteogramTest, AThirdParameterOnTwoAxesIsReportedWithoutWaiting) {
    XMeteo.MeteoScaleMode_s = "Only2";
    XMeteo.MeteoScaleRecord = {0, 2, 0, 0};
    Values({1, 2, 3, 4});
    XDraw.TimerRedraw = -1;
    Words.StoredError.clear();
    GraphMeteo();
    EXPECT_EQ(Words.StoredError.rfind("Only 2 parameters are allowed", 0), 0u);
    EXPECT_NE(Words.StoredError.find("K-Index"), std::string::npos);
    EXPECT_TRUE(Segments().empty());
    XDraw.TimerRedraw = 0;
}

}  // namespace
}  // namespace velt
