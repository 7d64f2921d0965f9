// The derived layers on the recording surface: the inversion, fog and frontal bands with their
// labels, the freezing, tropopause and mixing-level marks, the thickness table, the
// vertical-wind and wind-component profiles and the wind legend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/Vb.h"
#include "core/settings/FogLayerSettings.h"
#include "diagram/DrawText.h"
#include "diagram/HodoFront.h"
#include "diagram/LayerBands.h"
#include "diagram/LevelLines.h"
#include "diagram/Tephigram.h"
#include "diagram/ThicknessTable.h"
#include "diagram/Transforms.h"
#include "diagram/WindComponents.h"
#include "diagram/WindProfile.h"
#include "diagram/WindSymbol.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/Colors.h"

namespace velt {
namespace {

using test::LineCall;
using test::PrintCall;

// One filled area as recorded. Its points are in pixels, while the recorded lines and prints are
// in diagram units; with the fixture's 0.1 pixels per unit, x = 5000 appears here as 500.
struct PolygonCall {
    long colour = 0;
    std::vector<platform::PixelPoint> points;
};

// Reads calls of the form "Polygon c=<colour> x,y x,y ..." back into numbers, in drawing order.
// The colour is read as a double because a large one may be written with an exponent, which an
// integer read would cut off at the decimal point.
std::vector<PolygonCall> Polygons(const platform::RecordingSurface& s) {
    std::vector<PolygonCall> out;
    for (const std::string& c : test::CallsOf(s, "Polygon")) {
        std::istringstream in(c.substr(std::string("Polygon c=").size()));
        PolygonCall p;
        double colour = 0;
        in >> colour;
        p.colour = static_cast<long>(colour);
        std::string pair;
        while (in >> pair) {
            int x = 0, y = 0;
            std::sscanf(pair.c_str(), "%d,%d", &x, &y);
            p.points.push_back({x, y});
        }
        out.push_back(p);
    }
    return out;
}

// Colours as the recording writes them (six significant digits).
long Recorded(long rgb) { return static_cast<long>(std::stod(test::Rec(static_cast<double>(rgb)))); }
// Expected colours take the same rounding as recorded ones, or exact comparison would fail:
// RGB(255, 255, 202) is 13303807, which six digits keep as 13303800.
long Rgb(int r, int g, int b) { return Recorded(platform::RGB(r, g, b)); }
long Qb(int n) { return Recorded(platform::QBColor(n)); }

// Base of the tests below: a skew-T on a white screen with a five-level sounding and the station
// at 300 ft. The layer state lives in globals that outlast a test, so it is emptied both before
// and after each one.
class DerivedLayersTest : public test::DiagramTest {
protected:
    void SetUp() override {
        test::DiagramTest::SetUp();
        StandardLayout();
        Cfg.DiagramType = 1;
        // The recording screen has 10 units to the pixel.
        Draw.PixPerUnitX = Draw.PixPerUnitY = 0.1f;
        Bands = {};
        HodoFront = {};
        ThicknessTable = {};
        WindLegend = {};
        WindColumn = {};
        WindProfile = {};
        FogLayers = {};
        // Levels count from 1, so level 4 is 500 mb and level 5 is 300 mb; the tropopause tests
        // pick their levels by these numbers.
        SmallSounding({1000, 850, 700, 500, 300}, {300, 5000, 10000, 18000, 30000});
        Snd.ElevF = 300;
    }
    void TearDown() override {
        Bands = {};
        HodoFront = {};
        ThicknessTable = {};
        WindLegend = {};
        WindColumn = {};
        WindProfile = {};
        FogLayers = {};
        test::DiagramTest::TearDown();
    }

    // The pressure drawn at y.
    static float PressureAt(double y) { return UnSkew(y); }

    // Inversions given as (top, base, kind, top height in feet).
    static void Inversions(const std::vector<std::vector<float>>& rows) {
        // Cell (0, 0) holds the number of rows and the rows start at 1. The columns are not in the
        // order of the arguments: top in 1, height in 2, kind in 3, base in 5.
        auto& t = Analysis.XInversions;
        t.redim(static_cast<long>(rows.size()), 6);
        t(0, 0) = static_cast<float>(rows.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const long i = static_cast<long>(k) + 1;
            t(i, 1) = rows[k][0];
            t(i, 5) = rows[k][1];
            t(i, 3) = rows[k][2];
            t(i, 2) = rows[k][3];
        }
    }
    // Takes rows as (top, base, kind, top height in feet), like Inversions, but here the base goes
    // to column 4.
    static void Fogs(const std::vector<std::vector<float>>& rows) {
        auto& t = Analysis.FogLayerTable;
        t.redim(static_cast<long>(rows.size()), 4);
        t(0, 0) = static_cast<float>(rows.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const long i = static_cast<long>(k) + 1;
            t(i, 1) = rows[k][0];
            t(i, 4) = rows[k][1];
            t(i, 3) = rows[k][2];
            t(i, 2) = rows[k][3];
        }
    }
    // Puts a single frontal layer in place directly, without the hodograph pass that would pick
    // it. The pressures are whole millibars.
    static void Front(int16_t top, int16_t base, const std::string& type) {
        HodoFront.FrontPres1 = top;
        HodoFront.FrontPres2 = base;
        HodoFront.FrontKind_s = type;
        HodoFront.FrontsFound = 1;
        Snd.WindLvl = 2;
    }

    // Selects by exact colour and shape, where "" is a plain line, and keeps the drawing order,
    // which the tests rely on when they index the result.
    std::vector<LineCall> Lines(long colour, const std::string& shape) const {
        std::vector<LineCall> out;
        for (const auto& l : test::LineCalls(screen))
            if (l.colour == colour && l.shape == shape) out.push_back(l);
        return out;
    }
    // The whole text must match, spaces included: " Wet Fog" is found only with its leading space.
    std::vector<PrintCall> PrintsOf(const std::string& text) const {
        std::vector<PrintCall> out;
        for (const auto& p : test::PrintCalls(screen))
            if (p.text == text) out.push_back(p);
        return out;
    }
};

// ---- Bands -------------------------------------------------------------------------------------

TEST_F(DerivedLayersTest, InversionLabelsStackUpwardAtLeast200Apart) {
    const double y1 = 3000;
    // The tops lie only 50 apart, at y 3000, 2950 and 2900, so the second and third labels have to
    // give way upward to 2800 and 2600. Kind 5 stands for a kind without a name of its own.
    Inversions({{PressureAt(y1), 990, 1, 2000}, {PressureAt(y1 - 50), 990, 3, 2500}, {PressureAt(y1 - 100), 990, 5, 3000}});
    float right = 0;
    // Pass 1 draws the bands and top lines, pass 2 the labels. Only the second is needed here.
    PlotInversions(2, right);
    const std::vector<std::string> names{"Radiation Inv.", "Subsidence Inv.", "Unknown Inv."};
    for (std::size_t k = 0; k < names.size(); ++k) {
        SCOPED_TRACE(names[k]);
        const auto p = PrintsOf(names[k]);
        ASSERT_EQ(p.size(), 1u);
        // With the 10 units between label position and text, the names are expected at y 3010,
        // 2810 and 2610.
        EXPECT_NEAR(p[0].y, y1 - 200.0 * static_cast<double>(k) + 10, 0.5);
        EXPECT_EQ(p[0].x, Layout.DiagLeft + 30);
        EXPECT_EQ(p[0].colour, Qb(2));
    }
    // The height under the name: AGL metres, floored.
    const auto h = PrintsOf("518 m, AGL");  // (2000 - 300) ft = 518.16 m
    ASSERT_EQ(h.size(), 1u);
    EXPECT_NEAR(h[0].y, y1 + 10 + PrintSizer("Radiation Inv.").Height, 0.5);
}

TEST_F(DerivedLayersTest, InversionBandEndsAt5100ExceptOnTheSectionsWideSkewT) {
    struct Case {
        const char* what;
        int16_t wide;
        double right;
    };
    for (const Case c : {Case{"main diagram", 0, 5100}, Case{"wide skew-T", -1, 1300 + 3970 - 100}}) {
        SCOPED_TRACE(c.what);
        screen.clearCalls();
        // -1 selects the wide skew-T, whose band ends 100 short of the plot's right edge: 1300 +
        // 3970 - 100 = 5170.
        WindColumn.WideSkewT = c.wide;
        Layout.DiagWidth = 8000;  // the main diagram's band does not follow the plot's width
        if (c.wide) Layout.DiagWidth = 3970;
        Inversions({{800, 900, 1, 6000}});
        float right = 0;
        PlotInversions(1, right);
        const auto bands = Lines(Rgb(200, 255, 170), "FilledBox");
        ASSERT_EQ(bands.size(), 1u);
        // The band starts 600 right of the plot's edge and leaves that strip to the labels, while
        // the line along its top starts at the edge itself.
        EXPECT_EQ(bands[0].x1, Layout.DiagLeft + 600);
        EXPECT_EQ(bands[0].x2, c.right);
        EXPECT_NEAR(bands[0].y1, Skew(800, ""), 0.01);
        EXPECT_NEAR(bands[0].y2, Skew(900, ""), 0.01);
        const auto tops = Lines(Qb(2), "");
        ASSERT_EQ(tops.size(), 1u);
        EXPECT_EQ(tops[0].x1, Layout.DiagLeft);
        EXPECT_EQ(tops[0].x2, c.right);
    }
}

TEST_F(DerivedLayersTest, AnInversionNearTheTopEdgeAndAllAfterItAreDrawnInNeitherPass) {
    // The second top is 99 below the plot's upper edge, under the limit of 100. It ends the loop,
    // so the third inversion is left out too, although 600 mb lies well inside the plot.
    Inversions({{800, 900, 1, 6000}, {PressureAt(Layout.DiagTop + 99), 300, 2, 30000}, {600, 650, 3, 14000}});
    float right = 0;
    PlotInversions(1, right);
    EXPECT_EQ(Lines(Rgb(200, 255, 170), "FilledBox").size(), 1u);
    PlotInversions(2, right);
    EXPECT_EQ(PrintsOf("Radiation Inv.").size(), 1u);
    EXPECT_TRUE(PrintsOf("Frontal Inv.").empty());
    EXPECT_TRUE(PrintsOf("Subsidence Inv.").empty());

    // Exactly 100 below the edge is still drawn.
    screen.clearCalls();
    Inversions({{PressureAt(Layout.DiagTop + 100.5), 300, 2, 30000}});
    PlotInversions(2, right);
    EXPECT_EQ(PrintsOf("Frontal Inv.").size(), 1u);
}

TEST_F(DerivedLayersTest, AFrontalLayerInsideAnInversionMoves600RightAndLeavesTheInversionAlone) {
    struct Case {
        const char* what;
        int16_t top, base;
        bool shifted;
    };
    SetOverlaySwitches({kInversionCode, kFrontCode});
    // 850-880 lies inside the inversion's 800-900, and 800-900 lies inside 750-950; both count as
    // overlap. 500-550 touches nothing and stays in place.
    for (const Case c : {Case{"front inside", 850, 880, true}, Case{"inversion inside", 750, 950, true},
                         Case{"apart", 500, 550, false}}) {
        SCOPED_TRACE(c.what);
        screen.clearCalls();
        Inversions({{800, 900, 2, 6000}});
        Front(c.top, c.base, "Cold");
        // Overlap has to run before the frontal layer is plotted: it sets the flag that decides on
        // the shift.
        Overlap();
        EXPECT_EQ(Bands.FrontOverlap, c.shifted ? -1 : 0);
        const float left = Layout.DiagLeft;
        float right = 0;
        PlotInversions(1, right);
        PlotFrontLayer(1);
        PlotInversions(2, right);
        PlotFrontLayer(2);
        // The shift applies to the frontal layer alone. If it stayed in DiagLeft, everything drawn
        // later would move 600 right as well.
        EXPECT_EQ(Layout.DiagLeft, left);
        const double shift = c.shifted ? 600 : 0;
        const auto inversion = Lines(Rgb(200, 255, 170), "FilledBox");
        ASSERT_EQ(inversion.size(), 1u);
        EXPECT_EQ(inversion[0].x1, left + 600);
        const auto band = Lines(Rgb(200, 200, 255), "FilledBox");  // cold front on a white screen
        ASSERT_EQ(band.size(), 1u);
        EXPECT_EQ(band[0].x1, left + 600 + shift);
        // The right end stays at 5000, so a shifted band gets 600 narrower instead of moving as a
        // whole.
        EXPECT_EQ(band[0].x2, 5000);
        const auto topLine = Lines(Qb(1), "");
        ASSERT_EQ(topLine.size(), 1u);
        EXPECT_EQ(topLine[0].x1, left + shift);
        const auto label = PrintsOf(" Cold Front ");
        ASSERT_EQ(label.size(), 1u);
        EXPECT_EQ(label[0].x, left + shift + 30);
        EXPECT_EQ(PrintsOf("Frontal Inv.").at(0).x, left + 30);
        // The hover box of the label.
        const double w = PrintSizer(" Cold Front ").Width;
        EXPECT_EQ(Display.FrontBox[0], left + shift + 10);
        // The box reaches 30 past the text but is never less than 600 wide, measured from the
        // shifted edge.
        EXPECT_EQ(Display.FrontBox[1], vb::CLng(left + shift + (w > 600 ? w + 30 : 600)));
        EXPECT_NEAR(Display.FrontBox[2], Skew(c.top, ""), 0.5);
    }
}

TEST_F(DerivedLayersTest, LabelsThatWouldCollideCountAsOverlap) {
    SetOverlaySwitches({kInversionCode, kFrontCode});
    const double yi = 2500;
    // Layers 1 mb deep, so that neither lies inside the other and only the labels can meet.
    Inversions({{PressureAt(yi), PressureAt(yi) + 1, 1, 6000}});
    struct Case {
        double frontY;
        int16_t overlap;
    };
    // The frontal label spans y1..y1 + 100, an inversion label yi..yi + 200, open at both ends.
    for (const Case c : {Case{yi + 150, -1}, Case{yi - 50, -1}, Case{yi + 250, 0}, Case{yi - 150, 0}}) {
        // With the inversion label over 2500..2700, the frontal label covers 2650..2750 and
        // 2450..2550 in the first two cases, which meet it, and 2750..2850 and 2350..2450 in the
        // last two, which do not.
        SCOPED_TRACE(c.frontY);
        // The cast drops the fraction of a millibar, which places the front slightly higher than
        // asked. The cases stay 50 units clear of the limits to leave room for that.
        const auto top = static_cast<int16_t>(PressureAt(c.frontY));
        Front(top, static_cast<int16_t>(top + 1), "Warm");
        Overlap();
        EXPECT_EQ(Bands.FrontOverlap, c.overlap);
    }
    // With the frontal layer switched off the flag must return to 0, even if an earlier call had
    // set it.
    Display.FrontOn = 0;
    Overlap();
    EXPECT_EQ(Bands.FrontOverlap, 0);
}

TEST_F(DerivedLayersTest, AFrontalLayerWithoutBaseDrawsNothingAndKeepsPlotLeft) {
    SetOverlaySwitches({kInversionCode, kFrontCode});
    Inversions({{800, 900, 2, 6000}});
    Front(850, 880, "Warm");
    Overlap();
    // The base is removed only after Overlap has seen the front inside the inversion, so the shift
    // is already flagged when plotting gives up. DiagLeft must come through unchanged all the
    // same.
    HodoFront.FrontPres2 = 0;
    const float left = Layout.DiagLeft;
    PlotFrontLayer(1);
    PlotFrontLayer(2);
    EXPECT_TRUE(screen.calls().empty() || test::LineCalls(screen).empty());
    EXPECT_TRUE(test::PrintCalls(screen).empty());
    EXPECT_EQ(Layout.DiagLeft, left);
}

TEST_F(DerivedLayersTest, FogLabelsGetAtLeastA500WideBox) {
    Cfg.ThermoUnits_s = "F";
    Fonts.FontArial5.size = 4;  // 32 units a character on the recording surface
    // Kind 3 is wet fog and kind 1 ice fog. Less the station's 300 ft, the heights read 100 ft and
    // 123456 ft; the second is there only to make a long text.
    Fogs({{950, 1000, 3, 400}, {900, 950, 1, 123456 + 300}});
    PlotFogs(1);
    const long wetFill = Rgb(255, 255, 202), wetLine = Rgb(128, 128, 0);
    const auto band = Lines(wetFill, "FilledBox");
    ASSERT_EQ(band.size(), 1u);
    EXPECT_EQ(band[0].x1, Layout.DiagLeft + 500);
    EXPECT_EQ(band[0].x2, 4800);
    PlotFogs(2);
    EXPECT_EQ(PrintsOf(" Wet Fog").size(), 1u);
    EXPECT_EQ(PrintsOf(" 100 ft, AGL ").size(), 1u);
    const auto outline = Lines(wetLine, "Box");
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].x1, Layout.DiagLeft + 10);
    EXPECT_EQ(outline[0].x2, Layout.DiagLeft + 500);  // 13 characters: 416 wide
    // The box holds two rows of text, the name and the height, in 2.2 text heights.
    EXPECT_NEAR(outline[0].y2 - outline[0].y1, 2.2 * PrintSizer(" 100 ft, AGL ").Height, 0.01);
    // The ice fog's text is over 500 wide: its box is 60 wider than the text.
    const auto ice = Lines(Rgb(255, 0, 255), "Box");
    ASSERT_EQ(ice.size(), 1u);
    // " 123456 ft, AGL " has 16 characters, 512 units at 32 each. That is over 500, so the box
    // ends 572 right of the plot's edge.
    EXPECT_NEAR(ice[0].x2, Layout.DiagLeft + 16 * 32 + 60, 0.01);
}

TEST_F(DerivedLayersTest, OnTheTephigramInversionAndFogLabelsKeepTheirOwnIsobarPlaces) {
    Cfg.DiagramType = 2;
    Inversions({{800, 805, 1, 6000}, {600, 603, 3, 14000}});
    Fogs({{950, 952, 3, 1000}});
    float right = 0;
    // The band pass also stores where each label belongs, and the label pass reads it, so on the
    // tephigram pass 1 must come first.
    PlotInversions(1, right);
    PlotFogs(1);
    // Two inversions and one fog layer give lists of different lengths, which would show if both
    // wrote to the same one.
    ASSERT_EQ(Bands.TephiLabelY.ubound(), 2);
    ASSERT_EQ(Bands.TephiFogLabelY.ubound(), 1);
    // Each label hangs from where its top isobar enters the plot.
    const auto y800 = TephiPresPlot(800, IsobarRequest::FirstSegmentY).firstY;
    const auto y950 = TephiPresPlot(950, IsobarRequest::FirstSegmentY).firstY;
    // The y is optional: an isobar may have no segment in the plot, so this is checked before the
    // values are read.
    ASSERT_TRUE(y800 && y950);
    EXPECT_FLOAT_EQ(Bands.TephiLabelY(1), *y800);
    EXPECT_FLOAT_EQ(Bands.TephiFogLabelY(1), *y950);
    screen.clearCalls();
    PlotInversions(2, right);
    PlotFogs(2);
    EXPECT_NEAR(PrintsOf("Radiation Inv.").at(0).y, *y800 + 10, 0.01);
    EXPECT_NEAR(PrintsOf(" Wet Fog").at(0).y, *y950 + 10, 0.01);
    // No boxes on the tephigram's band pass: isobars in the band colour instead.
    EXPECT_TRUE(Lines(Rgb(200, 255, 170), "FilledBox").empty());
}

TEST_F(DerivedLayersTest, BandsRefuseComparedScannedAndUnnamedSoundings) {
    Inversions({{800, 900, 1, 6000}});
    Fogs({{950, 1000, 3, 400}});
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        // One refusal is active per round, compare mode, scan mode, then an empty name, and the
        // other two are put back, so each has to work alone.
        PlotState.CompareFirst = c == 0 ? -1 : 0;
        Modes.ScanMode = c == 1 ? -1 : 0;
        Snd.VELTNAME = c == 2 ? "" : "SMALL.RAW";
        float right = 0;
        PlotInversions(1, right);
        PlotFogs(1);
        PlotInversions(2, right);
        PlotFogs(2);
        EXPECT_TRUE(test::LineCalls(screen).empty());
        EXPECT_TRUE(test::PrintCalls(screen).empty());
    }
}

TEST_F(DerivedLayersTest, PrintingInPortraitTakesTheSmallLabelFont) {
    // Two different sizes, so that the size left on the page tells which font was chosen.
    Fonts.FontArial3.size = 7;
    Fonts.FontArial5.size = 9;
    Inversions({{800, 900, 1, 6000}});
    Fogs({{950, 1000, 3, 400}});
    Front(600, 650, "Cold");
    for (int orientation : {kPortrait, kLandscape}) {
        test::RecordingPrinter printer(orientation);
        StartPrinting(printer);
        const double expected = orientation == kPortrait ? 7 : 9;
        float right = 0;
        PlotInversions(2, right);
        EXPECT_EQ(printer.page.Font().size, expected) << "inversions " << orientation;
        // Clears the font between the layers; otherwise the next check could pass on the font the
        // previous layer had set.
        printer.page.SetFont({});
        PlotFogs(2);
        EXPECT_EQ(printer.page.Font().size, expected) << "fog layers " << orientation;
        printer.page.SetFont({});
        PlotFrontLayer(2);
        EXPECT_EQ(printer.page.Font().size, expected) << "frontal layer " << orientation;
        EXPECT_FALSE(test::CallsOf(printer.page, "Print").empty());
        // The printer is local to this round of the loop, so the drawing state must let go of it
        // before it is destroyed.
        Draw.PrintFlag = 0;
        Draw.Printer = nullptr;
    }
}

// ---- Level lines -------------------------------------------------------------------------------

TEST_F(DerivedLayersTest, FreezingLevelsAreMarkedInListOrderUpToOneAboveTheTop) {
    struct Case {
        const char* what;
        std::vector<float> levels;
        std::size_t lines, triangles;
    };
    // A level above the top still gets its line but no triangle, and it ends the list. For 900,
    // 90, 600 that makes two lines and one triangle, and 600 is not reached.
    const float above = 90;  // above the diagram's 100-mb top
    for (const Case& c : {Case{"three inside", {900, 800, 600}, 3, 3}, Case{"second above", {900, above, 600}, 2, 1},
                          Case{"first above", {above, 900, 800}, 1, 0}}) {
        SCOPED_TRACE(c.what);
        screen.clearCalls();
        Analysis.FrzgPrs = c.levels[0];
        Analysis.FrzgList.redim(10);
        Analysis.FrzgList(0) = 3;
        for (long i = 1; i <= 3; ++i) Analysis.FrzgList(i) = c.levels[static_cast<std::size_t>(i - 1)];
        PlotFreezingLine(9);
        const auto lines = Lines(Qb(9), "");
        // Each mark: the line across and the triangle's three edges.
        ASSERT_EQ(lines.size(), c.lines + 3 * c.triangles);
        const auto polygons = Polygons(screen);
        ASSERT_EQ(polygons.size(), c.triangles);
        std::size_t line = 0;
        for (std::size_t k = 0; k < c.lines; ++k) {
            const double y = Skew(c.levels[k], "");
            EXPECT_NEAR(lines[line].y1, y, 0.01);
            EXPECT_EQ(lines[line].x1, Layout.DiagLeft);
            EXPECT_EQ(lines[line].x2, Layout.DiagLeft + Layout.DiagWidth);
            // Steps to the next mark's line across the plot: a mark with a triangle takes four
            // recorded lines, one without takes one.
            line += k < c.triangles ? 4 : 1;
            if (k < c.triangles) {
                // The tip at the plot's edge, the back 40 left of it, 25 above and below.
                const auto& p = polygons[k].points;
                ASSERT_EQ(p.size(), 3u);
                EXPECT_EQ(p[2].x, vb::CLng(Layout.DiagLeft * 0.1));
                EXPECT_EQ(p[0].x, vb::CLng((Layout.DiagLeft - 40) * 0.1));
                // The two ends are rounded separately, so the difference is not simply 50 * 0.1 =
                // 5. CLng rounds halves to even: ends at 2.5 and 7.5 become 2 and 8, which are 6
                // apart.
                EXPECT_EQ(p[1].y - p[0].y, vb::CLng((y + 25) * 0.1) - vb::CLng((y - 25) * 0.1));
            }
        }
    }
    // "one": only the reported level.
    screen.clearCalls();
    Cfg.FreezingLevels_s = "one";
    // 750 is not in the list left over from the last case, so a mark at 750 shows that the list
    // was not used.
    Analysis.FrzgPrs = 750;
    PlotFreezingLine(9);
    EXPECT_EQ(Polygons(screen).size(), 1u);
    EXPECT_NEAR(Lines(Qb(9), "").at(0).y1, Skew(750, ""), 0.01);
}

TEST_F(DerivedLayersTest, EachTropopauseIsMarkedWhenItsLevelIsSet) {
    Analysis.TropoLvl = 5;   // 300 mb
    Analysis.TropoLvl2 = 0;
    Analysis.TropoLvl3 = 4;  // 500 mb
    PlotTropoLines(5);
    const auto polygons = Polygons(screen);
    ASSERT_EQ(polygons.size(), 2u);
    const auto lines = Lines(Qb(5), "");
    // Two marks of four lines each, the line across first, so the second tropopause starts at
    // index 4. Level 0 means not set and draws nothing.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_NEAR(lines[0].y1, Skew(300, ""), 0.01);
    EXPECT_NEAR(lines[4].y1, Skew(500, ""), 0.01);
    // A half-height of 30.
    EXPECT_NEAR(lines[1].y2 - lines[1].y1, 60, 0.01);
}

// Switches on all four boundary-layer methods (-1 is true) and sets the mixing level to 850 mb.
// Each test then gives the tops of the single methods.
class MixingLevelTest : public DerivedLayersTest {
protected:
    void SetUp() override {
        DerivedLayersTest::SetUp();
        Pgm.PBLHolzworth = Pgm.PBLHeffter = Pgm.PBLStull = Pgm.PBLQ = -1;
        Pgm.PBLOnlyOne = 0;
        Analysis.MixPrs = 850;
        Analysis.MixPrsPBL.redim(4);
    }
    // Tops in the order Holzworth, Heffter, Stull, Q; 0 leaves a method without a top.
    static void Tops(float a, float b, float c, float d) {
        Analysis.MixPrsPBL(1) = a;
        Analysis.MixPrsPBL(2) = b;
        Analysis.MixPrsPBL(3) = c;
        Analysis.MixPrsPBL(4) = d;
    }
    static long Colour62() { return Rgb(200, 75, 0); }
};

TEST_F(MixingLevelTest, AMixingLevelAtTheSurfaceOrMissingDrawsNothing) {
    Tops(900, 850, 800, 700);
    // The surface is at 1000 mb: the cases are a level at the surface, one below it and the value
    // for missing. The method tops are valid, so their absence shows that the mixing level is
    // checked first.
    for (float p : {1000.0f, 1005.0f, -999.0f}) {
        SCOPED_TRACE(p);
        Analysis.MixPrs = p;
        PlotMixingLevel(2);
        EXPECT_TRUE(screen.calls().empty() || (test::LineCalls(screen).empty() && test::PrintCalls(screen).empty()));
    }
}

TEST_F(MixingLevelTest, MethodTopsAreLabelledSideBySideWhenClose) {
    // Holzworth and Heffter 0.4 text heights apart, Stull far above, Q's flag off.
    const double h = [] {
        // PrintSizer measures in the font set last, so the labels' font is chosen before the
        // height is taken.
        Fontz(Fonts.FontArial4);
        return PrintSizer("x").Height;
    }();
    const double yLow = Skew(900, "");
    Tops(900, UnSkew(yLow - 0.4 * h), 500, 400);
    // Q keeps a valid top of 400 mb, so only its flag can be what hides it.
    Pgm.PBLQ = 0;
    PlotMixingLevel(2);
    const auto labels = test::PrintCalls(screen);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, "[PBL:Holzworth]");
    EXPECT_EQ(labels[1].text, "[PBL:Heffter]");
    EXPECT_EQ(labels[2].text, "[PBL:Stull]");
    for (const auto& l : labels) EXPECT_EQ(l.colour, Colour62());
    const double start = Layout.DiagLeft + 20;
    EXPECT_EQ(labels[0].x, start);
    // Labels are centred on their line, half a text height above it at the start.
    EXPECT_NEAR(labels[0].y, yLow - h / 2, 0.01);
    // Heffter would overprint Holzworth, so it is set to the right by the width of the first label
    // and a space. Stull is far enough away to start at the left again.
    EXPECT_NEAR(labels[1].x, start + PrintSizer("[PBL:Holzworth] ").Width, 0.01);
    EXPECT_EQ(labels[2].x, start);
    // The mixing level's own mark and a line for each labelled top; none for Q's 400.
    EXPECT_EQ(Polygons(screen).size(), 1u);
    // Four lines for the mixing level's mark, across and around its triangle, and one for each of
    // the three labelled tops.
    EXPECT_EQ(Lines(Colour62(), "").size(), 4u + 3u);
    for (const auto& l : Lines(Colour62(), "")) EXPECT_GT(std::fabs(l.y1 - Skew(400, "")), 0.5);

    // The wall analyses push the labels right.
    screen.clearCalls();
    Bands.WallWidth = 315;
    PlotMixingLevel(2);
    EXPECT_EQ(test::PrintCalls(screen).at(0).x, start + 315);
}

TEST_F(MixingLevelTest, AMixingLevelAboveTheTopStillLabelsTheTopsBelowIt) {
    // 90 mb is above the plot's top at 100 mb, so the mark has no triangle, but the Holzworth top
    // at 900 mb must still get its label.
    Analysis.MixPrs = 90;
    Tops(900, 0, 0, 0);
    PlotMixingLevel(2);
    EXPECT_TRUE(Polygons(screen).empty());
    ASSERT_EQ(test::PrintCalls(screen).size(), 1u);
    EXPECT_EQ(test::PrintCalls(screen)[0].text, "[PBL:Holzworth]");

    // Only the mixing level when the program options say so.
    screen.clearCalls();
    Analysis.MixPrs = 850;
    // Leaves the mixing level's own mark and drops the labels of the methods, though the top at
    // 900 mb is still set.
    Pgm.PBLOnlyOne = -1;
    PlotMixingLevel(2);
    EXPECT_EQ(Polygons(screen).size(), 1u);
    EXPECT_TRUE(test::PrintCalls(screen).empty());
}

TEST_F(MixingLevelTest, ThePointsOnlyPassLeavesOutTheLinesExceptTheTephigramsIsobars) {
    Tops(900, 0, 0, 0);
    Analysis.FrzgPrs = 700;
    Analysis.FrzgList.redim(10);
    Analysis.FrzgList(0) = 1;
    Analysis.FrzgList(1) = 700;
    Analysis.TropoLvl = 5;
    // This text is the switch for the points-only pass. The freezing level, the mixing level and
    // the tropopause each keep their triangle, and the Holzworth label stays too.
    Words.OtherMSG = "points only";
    PlotFreezingLine(9);
    PlotMixingLevel(2);
    PlotTropoLines(5);
    EXPECT_EQ(Polygons(screen).size(), 3u);
    EXPECT_EQ(test::PrintCalls(screen).size(), 1u);
    // Only the triangles' edges: three short lines each, no line across the plot.
    for (const auto& l : test::LineCalls(screen)) EXPECT_LE(std::fabs(l.x2 - l.x1), 40.01);

    screen.clearCalls();
    Cfg.DiagramType = 2;
    PlotTropoLines(5);
    const auto isobar = Lines(Qb(5), "");
    EXPECT_GT(isobar.size(), 3u);  // the isobar's segments beside the triangle's edges
}

// ---- Thickness table ---------------------------------------------------------------------------

class ThicknessTableTest : public DerivedLayersTest {
protected:
    // A sounding from 1000 mb whose heights (feet) are chosen so that the layers measure
    // round numbers of metres, ending at `top`.
    static void Profile(float top) {
        std::vector<float> p{1000, 850, 700, 600, 500, 400};
        std::vector<int32_t> metres{0, 1500, 3100, 4300, 5580, 7200};
        while (p.back() < top) p.pop_back(), metres.pop_back();
        std::vector<int32_t> feet;
        // Heights are stored in whole feet, so 1500 m becomes 4921 ft. The small rounding error is
        // gone again when a layer is shown in whole metres.
        for (int32_t m : metres) feet.push_back(vb::CLng(m / 0.3048));
        SmallSounding(p, feet);
        Analysis.AllLvl = Snd.PresLvl;
    }
};

TEST_F(ThicknessTableTest, RowsInMetresAndFeet) {
    Profile(400);
    double x = 1000, y = 2000;
    PlotThickness(x, y);
    const auto rows = test::PrintCalls(screen);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].text, " 1000-500 mb:  5580 m");
    EXPECT_EQ(rows[2].text, " 1000-850 mb:  1500 m");
    EXPECT_EQ(rows[4].text, "  850-700 mb:  1600 m");
    // 7200 - 4300 = 2900 m, the difference of the two heights in the profile.
    EXPECT_EQ(rows[6].text, "  600-400 mb:  2900 m");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].x, 1030);
        // The first row starts 30 right of and 50 below the position passed in, and the rows
        // follow 100 apart.
        EXPECT_EQ(rows[i].y, 2050 + 100 * static_cast<double>(i));
    }
    EXPECT_EQ(x, 1000);  // untouched outside compare mode
    EXPECT_EQ(ThicknessTable.Thick1000850, 1500);
    EXPECT_EQ(ThicknessTable.Thick850700, 1600);

    screen.clearCalls();
    Cfg.ThermoUnits_s = "F";
    Pgm.PressureUnits_s = "hPa";
    PlotThickness(x, y);
    const auto feet = test::PrintCalls(screen);
    EXPECT_EQ(feet.at(0).text, " 1000-500 hPa: 18307 ft");
    EXPECT_EQ(ThicknessTable.Thick1000850, 4921);  // the profile's heights are whole feet
    // The difference is taken between the rounded heights: 3100 m is 10171 ft, less 4921 ft gives
    // 5250, whereas 1600 m converted directly would be 5249.
    EXPECT_EQ(ThicknessTable.Thick850700, 5250);
}

TEST_F(ThicknessTableTest, ALayerAboveTheProfileShowsADashWithoutUnit) {
    // The profile ends at 500 mb, so only the last row, which needs 400 mb, has no value.
    Profile(500);
    double x = 0, y = 0;
    PlotThickness(x, y);
    const auto rows = test::PrintCalls(screen);
    ASSERT_EQ(rows.size(), 7u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NE(rows[i].text.find(" m"), std::string::npos) << rows[i].text;
    EXPECT_EQ(rows[6].text, "  600-400 mb:   -");
}

TEST_F(ThicknessTableTest, ShortValuesAreRightAlignedAndTheWinterRowsColoured) {
    // An unusually shallow 850-700 layer gives a three-digit value.
    SmallSounding({1000, 850, 700, 500}, {0, 4921, 8202, 18307});
    Analysis.AllLvl = Snd.PresLvl;
    Pgm.ScreenColor = 0;
    ReverseColors();
    double x = 0, y = 0;
    PlotThickness(x, y);
    const auto rows = test::PrintCalls(screen);
    ASSERT_EQ(rows.size(), 7u);
    // 8202 - 4921 = 3281 ft, which is 1000.05 m and so still has four digits.
    EXPECT_EQ(rows[4].text, "  850-700 mb:  1000 m");
    // Row 2 is the 1000-850 mb layer and row 4 the 850-700 mb layer. They have colours of their
    // own, while the first row takes the foreground colour.
    EXPECT_EQ(rows[2].colour, Qb(11));
    EXPECT_EQ(rows[4].colour, Qb(12));
    EXPECT_EQ(rows[0].colour, Qb(Draw.ForeColorNum));

    SmallSounding({1000, 850, 700, 500}, {0, 4921, 7874, 18307});  // 850-700 is 900 m
    Analysis.AllLvl = Snd.PresLvl;
    screen.clearCalls();
    PlotThickness(x, y);
    // Two spaces take the place of the missing digit: four stand before 900 where two stand before
    // 1000.
    EXPECT_EQ(test::PrintCalls(screen).at(4).text, "  850-700 mb:    900 m");
    EXPECT_EQ(ThicknessTable.Thick850700, 900);
}

TEST_F(ThicknessTableTest, CompareModeMovesThePositionOnEveryCall) {
    Profile(400);
    PlotState.CompareFirst = -1;
    double x = 1000, y = 2000;
    PlotThickness(x, y);
    // The position is passed by reference and each call moves it 120 left and 200 down: 1000, 2000
    // becomes 880, 2200 and then 760, 2400. A caller that plots twice must allow for that.
    EXPECT_EQ(x, 880);
    EXPECT_EQ(y, 2200);
    auto rows = test::PrintCalls(screen);
    EXPECT_EQ(rows.at(0).text, " 1000-500 mb:  5580");  // the first sounding's column has no unit
    // In compare mode the text starts at the moved position itself, without the margins of 30 and
    // 50 used otherwise.
    EXPECT_EQ(rows.at(0).x, 880);
    EXPECT_EQ(rows.at(0).y, 2200);
    EXPECT_EQ(rows.at(2).colour, Qb(Draw.ForeColorNum));
    PlotThickness(x, y);
    EXPECT_EQ(x, 760);
    EXPECT_EQ(y, 2400);

    // The second sounding: values and units only, right of the first column.
    screen.clearCalls();
    PlotState.CompareSecond = -1;
    PlotThickness(x, y);
    rows = test::PrintCalls(screen);
    EXPECT_EQ(rows.at(0).text, "  5580 m");
    // For the second sounding x is not moved from its old value but set from the width of a sample
    // text, so that the values clear the first column.
    EXPECT_NEAR(x, PrintSizer("X1000-500 mb: 1234XXZZ").Width, 0.01);
}

TEST_F(ThicknessTableTest, NoLevelsNoTable) {
    Snd.PresLvl = 0;
    // A value no layer here would give, so that it shows whether the stored thickness was left
    // alone.
    ThicknessTable.Thick1000850 = 77;
    double x = 0, y = 0;
    PlotThickness(x, y);
    EXPECT_TRUE(test::PrintCalls(screen).empty());
    EXPECT_EQ(ThicknessTable.Thick1000850, 77);
}

// ---- Vertical wind and components -------------------------------------------------------------

class WindProfilesTest : public DerivedLayersTest {
protected:
    // Wind levels every `step` metres with the vertical winds given (knots), placed by the
    // lidar window's rule: y = 4000 - height.
    static void Levels(const std::vector<float>& w, double step = 100) {
        // The levels start at height 0 and rise by the step, all with a wind of 20 knots from 270
        // degrees; only the vertical winds differ from test to test.
        const long n = static_cast<long>(w.size());
        Snd.WindLvl = static_cast<int16_t>(n);
        Snd.HGT.redim(n), Snd.DIR.redim(n), Snd.SPD.redim(n), Snd.VVEL.redim(n);
        for (long i = 1; i <= n; ++i) {
            Snd.HGT(i) = static_cast<float>(step * static_cast<double>(i - 1));
            Snd.DIR(i) = 270;
            Snd.SPD(i) = 20;
            Snd.VVEL(i) = w[static_cast<std::size_t>(i - 1)];
        }
        // -1 says that the sounding has vertical winds; a test without them sets it back to 0.
        Snd.WindWFlag = -1;
    }
    static double LevelY(long i) { return 4000 - Snd.HGT(i); }
    int16_t base = 4000;
};

TEST_F(WindProfilesTest, CalmVerticalWindsLieOnTheZeroLine) {
    Levels({0, 0, 0, 0});
    WindColumn.WindX = 5000;
    // The largest speed is 0, and so is the scale. The curve must still come out as an area lying
    // on the zero line, at pixel 5000 * 0.1 = 500.
    VwindPlot(400, base, 1);
    const auto polygons = Polygons(screen);
    ASSERT_EQ(polygons.size(), 1u);
    for (const auto& p : polygons[0].points) EXPECT_EQ(p.x, 500);
    EXPECT_EQ(PrintsOf("-0").size(), 1u);
    EXPECT_EQ(PrintsOf("+0").size(), 1u);
}

TEST_F(WindProfilesTest, ASignChangeOfEqualMagnitudeSplitsHalfwayBetweenTheLevels) {
    Levels({2, -2});  // a scale of 2: 2.5 rounds to 2
    WindColumn.WindX = 5000;
    VwindPlot(410, base, 1);
    const auto polygons = Polygons(screen);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].colour, Rgb(255, 180, 180));  // up, on a white screen
    EXPECT_EQ(polygons[1].colour, Rgb(190, 220, 255));  // down
    // The levels are at y 4000 and 3900. Equal speeds of opposite sign cross zero at 3950, pixel
    // 395, where the upward area ends and the downward one begins.
    const int halfway = vb::CLng((LevelY(1) + LevelY(2)) / 2 * 0.1);
    EXPECT_EQ(polygons[0].points.back().y, halfway);
    EXPECT_EQ(polygons[0].points.back().x, 500);
    EXPECT_EQ(polygons[1].points.front().y, halfway);
    // The curve points at WindX +- (H - 10).
    EXPECT_EQ(polygons[0].points[1].x, vb::CLng((5000 + 400) * 0.1));
    EXPECT_EQ(polygons[1].points[1].x, vb::CLng((5000 - 400) * 0.1));
    EXPECT_EQ(PrintsOf("+2").size(), 1u);
}

TEST_F(WindProfilesTest, TheScaleIsLabelledInTheWindUnit) {
    Levels({10, 4});
    Cfg.WindUnits_s = "M/S";
    VwindPlot(400, base, 1);
    // 10 knots is 5.14 m/s, shown as 5; the speeds themselves stay in knots.
    EXPECT_EQ(PrintsOf("-5").size(), 1u);
    EXPECT_EQ(PrintsOf("+5").size(), 1u);
    EXPECT_EQ(PrintsOf("-5").at(0).colour, Qb(9));
}

TEST_F(WindProfilesTest, ALongRunOfOneSignIsDrawnWhole) {
    // 2000 levels of one sign are more than one area may hold, so the run is split into several,
    // which together must not lose a level.
    std::vector<float> w(2000, 5);
    Levels(w, 1);
    WindColumn.WindX = 5000;
    VwindPlot(400, base, 1);
    const auto polygons = Polygons(screen);
    ASSERT_GE(polygons.size(), 3u);
    std::vector<int> curveY;
    for (std::size_t k = 0; k < polygons.size(); ++k) {
        const auto& p = polygons[k].points;
        EXPECT_LE(p.size(), static_cast<std::size_t>(kAreaPoints));
        // Each area starts on the zero line where the one before it ended.
        if (k > 0) {
            EXPECT_EQ(p.front().y, polygons[k - 1].points.back().y);
        }
        // The first and last points of an area lie on the zero line and only close it, so they are
        // left out of the curve.
        for (std::size_t j = 1; j + 1 < p.size(); ++j) curveY.push_back(p[j].y);
    }
    std::sort(curveY.begin(), curveY.end());
    curveY.erase(std::unique(curveY.begin(), curveY.end()), curveY.end());
    // Every level's y (a pixel is 10 units: 1 m apart gives every tenth pixel row ten times).
    EXPECT_EQ(curveY.front(), vb::CLng(LevelY(2000) * 0.1));
    EXPECT_EQ(curveY.back(), vb::CLng(LevelY(1) * 0.1));
    // After duplicates are removed there must be no gap: heights 0 to 1999 m lie at y 4000 to
    // 2001, pixel rows 400 to 200, which is 201 rows.
    EXPECT_EQ(static_cast<long>(curveY.size()), curveY.back() - curveY.front() + 1);
}

TEST_F(WindProfilesTest, TheComponentPanelDrawsUAndVWithoutVerticalWinds) {
    Levels({0, 0, 0});
    // Without vertical winds the panel has to leave out the W curve, its legend and its share in
    // the scale.
    Snd.WindWFlag = 0;
    Snd.DIR(1) = 90, Snd.SPD(1) = 10;   // u 10
    Snd.DIR(2) = 180, Snd.SPD(2) = 20;  // v -20
    Snd.DIR(3) = 360, Snd.SPD(3) = 5;
    WindProfile.WindPlotY.redim(3);
    WindProfile.WindPlotY(1) = 4000, WindProfile.WindPlotY(2) = 3000, WindProfile.WindPlotY(3) = 2000;
    Cfg.WindUnits_s = "KNOTS";
    int16_t centre = 0;
    VwindProfiles(2600, 4300, centre);
    // The middle of the panel: (2600 + 4300) / 2 = 3450, handed back through the third argument.
    EXPECT_EQ(centre, 3450);
    EXPECT_EQ(PrintsOf("+20").size(), 1u);  // round(20 + 0.5) = 20 with halves to even
    const auto u = Lines(Qb(3), ""), v = Lines(Rgb(255, 140, 10), "");
    ASSERT_EQ(u.size(), 3u);  // two segments and the legend sample
    ASSERT_EQ(v.size(), 3u);
    // Full deflection is half the panel's width less 10, 850 - 10 = 840. A u of 10 on a scale of
    // 20 goes half as far, to x = 3870.
    EXPECT_NEAR(u[0].x1, 3450 + 840 * 10.0 / 20, 0.01);
    // The second segment starts at level 2, where v is -20, the full deflection to the left.
    EXPECT_NEAR(v[1].x1, 3450 - 840, 0.01);
    EXPECT_TRUE(Lines(Qb(13), "").empty());
    EXPECT_EQ(PrintsOf("U").size(), 1u);
    EXPECT_EQ(PrintsOf("V").size(), 1u);
    EXPECT_TRUE(PrintsOf("W").empty());
    EXPECT_NEAR(u[2].x2 - u[2].x1, 300, 0.01);  // sample from x + 100 to x + 400
    EXPECT_NEAR(PrintsOf("U").at(0).x, 2600 + 0.4 * 850, 0.01);
    EXPECT_EQ(PrintsOf("KNOTS").size(), 1u);

    // With vertical winds: three curves and their legend.
    screen.clearCalls();
    Snd.WindWFlag = -1;
    // A vertical wind of 30 is now the largest value, so the common scale goes from 20 to 30.
    Snd.VVEL(2) = 30;
    VwindProfiles(2600, 4300, centre);
    EXPECT_EQ(Lines(Qb(13), "").size(), 3u);
    EXPECT_EQ(PrintsOf("W").size(), 1u);
    EXPECT_EQ(PrintsOf("+30").size(), 1u);
}

TEST_F(WindProfilesTest, TheWindLegendByStyleAndLayout) {
    struct Case {
        const char* style;
        int16_t profiles;
        int16_t heads;
        bool drawn, arrow;
    };
    // No length is known yet for a 50-knot shaft, which is why the shaft legend below has a line
    // of length 0.
    WindColumn.ShaftScale50 = 0;
    // In the wind-profile layout only flags get a legend. On the diagram all three styles have
    // one, and the vector legend has its arrow only when heads are switched on.
    for (const Case c : {Case{"Flags", -1, -1, true, false}, Case{"Shafts", -1, -1, false, false},
                         Case{"Vectors", -1, -1, false, false}, Case{"Vectors", 0, 0, true, false},
                         Case{"Vectors", 0, -1, true, true}, Case{"Shafts", 0, -1, true, false}}) {
        SCOPED_TRACE(std::string(c.style) + (c.profiles ? " profiles" : " diagram") + (c.heads ? " heads" : ""));
        screen.clearCalls();
        Cfg.WindDisplay_s = c.style;
        Layout.WindOnlyDiagram = c.profiles;
        WindLegend.VectorHeads = c.heads;
        WindLegendPix(4000, 0);
        EXPECT_EQ(!screen.calls().empty() && !test::PrintCalls(screen).empty(), c.drawn);
        if (!c.drawn) continue;
        const double right = Layout.DiagLeft + Layout.DiagWidth;
        const std::string style = c.style;
        if (style == "Vectors") {
            EXPECT_EQ(test::LineCalls(screen).size(), c.arrow ? 3u : 0u);
            EXPECT_EQ(PrintsOf("   Vector winds").at(0).x, right - 800 + 300);
        } else if (style == "Shafts") {
            // No shaft drawn yet: a line of length 0.
            const auto l = test::LineCalls(screen).at(0);
            EXPECT_EQ(l.x1, l.x2);
            EXPECT_EQ(PrintsOf("   50 KNOTS").size(), 1u);
        } else {
            const double x0 = right - 1000 + 200;  // moved right in the wind-profile layout
            EXPECT_EQ(PrintsOf("0").at(0).x, x0 - 10);
            EXPECT_EQ(PrintsOf("50").at(0).y, 4400 + 60);
            EXPECT_EQ(PrintsOf("KNOTS").at(0).x, x0 + 950);
            EXPECT_EQ(Polygons(screen).size(), 1u);
        }
    }
    // Beside a panel; the section's own unit word on a cross-section.
    screen.clearCalls();
    Cfg.WindDisplay_s = "Flags";
    Layout.WindOnlyDiagram = 0;
    // With this set, the unit word comes from the cross-section's own setting instead of
    // Cfg.WindUnits_s.
    Modes.NoDataChecks = -1;
    Display.SectionWindUnits_s = "M/S";
    WindLegendPix(4000, 4300);
    // Beside a panel that ends at 4300 the legend starts 400 further right, at 4700, and the unit
    // stands 950 after the start, as on the diagram.
    EXPECT_EQ(PrintsOf("M/S").at(0).x, 4700 + 950);
}

}  // namespace
}  // namespace velt
