// The wind symbol and the wind column beside the diagram, on the recording surface.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/DiagramDisplay.h"
#include "core/settings/SystemConfig.h"
#include "diagram/Transforms.h"
#include "diagram/WindProfile.h"
#include "diagram/WindSymbol.h"
#include "diagram/tests/DiagramFixture.h"

namespace velt {
namespace {

constexpr double kX = 1000, kY = 2000;  // the station point of the single symbols

// A colour as the recording writes it (six significant digits).
long Recorded(long c) { return static_cast<long>(std::stod(test::Rec(static_cast<double>(c)))); }

// What one symbol drew, read back from the recording: the hollow and filled circles, the
// shaft's length, the flags, and where each barb starts (its distance from the station point
// along a north wind's shaft) with its length and the side it stands on.
struct Barb {
    double D = 0;
    double length = 0;
    int side = 0;  // +1 right of the shaft, -1 left
};
struct Symbol {
    std::vector<double> hollow, filled;  // circle radii
    double shaft = 0;
    int flags = 0;
    std::vector<Barb> barbs;
};

Symbol ReadSymbol(const platform::RecordingSurface& s) {
    Symbol out;
    for (const std::string& c : test::CallsOf(s, "Circle")) {
        double x, y, r;
        std::sscanf(c.c_str(), "Circle %lf %lf r=%lf", &x, &y, &r);
        (c.find("fill=0/") != std::string::npos ? out.filled : out.hollow).push_back(r);
    }
    out.flags = static_cast<int>(test::CallsOf(s, "Polygon").size());
    for (const test::LineCall& l : test::LineCalls(s)) {
        if (l.x1 == kX && l.x2 == kX && l.y1 == kY) {
            out.shaft = kY - l.y2;
        } else {
            out.barbs.push_back({kY - l.y1, std::hypot(l.x2 - l.x1, l.y2 - l.y1), l.x2 > l.x1 ? 1 : -1});
        }
    }
    return out;
}

class WindLayersTest : public test::DiagramTest {
protected:
    void SetUp() override {
        test::DiagramTest::SetUp();
        StandardLayout();
        WindColumn = {};
        WindProfile = {};
        Draw.PixPerUnitX = Draw.PixPerUnitY = 0.1f;
        WindColumn.WindX = kX;
        Cfg.WindDots = 0;
    }
    void TearDown() override {
        WindColumn = {};
        WindProfile = {};
        test::DiagramTest::TearDown();
    }

    Symbol Draw1(float speed, double dir = 360) {
        screen.clearCalls();
        WindBarbs(dir, speed, kY, 0);
        return ReadSymbol(screen);
    }

    // A sounding of n wind levels every `step` metres from the ground, from the west at 25 kt,
    // on a standard-atmosphere profile of pressure levels.
    void WindSounding(long n, double step) {
        SmallSounding({1000, 850, 700, 500, 300, 200, 100}, {364, 4781, 9882, 18289, 30065, 38662, 53083});
        Snd.ElevM = 111;
        Snd.ElevF = 364;
        Snd.WindLvl = static_cast<int16_t>(n);
        Snd.HGT.redim(n);
        Snd.DIR.redim(n);
        Snd.SPD.redim(n);
        for (long i = 1; i <= n; ++i) {
            Snd.HGT(i) = (i - 1) * step;
            Snd.DIR(i) = 270;
            Snd.SPD(i) = 25;
        }
    }

    // The y of each symbol's station point (its shaft starts there), in drawing order.
    std::vector<double> SymbolYs() const {
        std::vector<double> ys;
        for (const test::LineCall& l : test::LineCalls(screen))
            if (l.x1 == kX && std::abs(l.y1 - l.y2) < 1 && l.x2 < kX) ys.push_back(l.y1);  // west wind: shaft to the left
        return ys;
    }
};

TEST_F(WindLayersTest, BigSymbolsCountFlagsBarbsAndHalfBarbs) {
    struct Case {
        float speed;
        std::string unit;
        std::vector<double> hollow;
        double shaft;
        int flags;
        std::vector<double> fullD;  // distances of the full barbs from the station point
        double halfD;               // of the half barb, 0 for none
    };
    const std::vector<Case> cases{
        {0, "KNOTS", {30}, 0, 0, {}, 0},
        {2, "KNOTS", {}, 220, 0, {}, 0},
        {3, "KNOTS", {}, 220, 0, {}, 150},  // 70 in from the tip
        {8, "KNOTS", {}, 220, 0, {220}, 0},
        {47, "KNOTS", {}, 220, 0, {220, 190, 160, 130}, 100},
        {48, "KNOTS", {}, 220, 1, {}, 0},
        {50, "KNOTS", {}, 220, 1, {}, 0},
        {65, "KNOTS", {}, 220, 1, {182}, 152},
        {20, "M/S", {}, 220, 0, {220}, 0},
        {20, "KPH", {}, 220, 0, {220, 190, 160}, 130},  // 37.07 km/h
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " " + c.unit);
        Cfg.WindUnits_s = c.unit;
        const Symbol s = Draw1(c.speed);
        EXPECT_EQ(s.hollow, c.hollow);
        EXPECT_TRUE(s.filled.empty());
        EXPECT_EQ(s.shaft, c.shaft);
        EXPECT_EQ(s.flags, c.flags);
        std::vector<double> full;
        double half = 0;
        for (const Barb& b : s.barbs) {
            EXPECT_EQ(b.side, 1);
            if (std::abs(b.length - 120) < 1.5) {
                full.push_back(b.D);
            } else {
                EXPECT_NEAR(b.length, 110 / 1.75, 1.5);
                half = b.D;
            }
        }
        EXPECT_EQ(full, c.fullD);
        EXPECT_EQ(half, c.halfD);
    }
}

TEST_F(WindLayersTest, TheFlagSitsAtTheTipAndReachesBeyondIt) {
    Draw1(50);
    const auto polys = test::CallsOf(screen, "Polygon");
    ASSERT_EQ(polys.size(), 1u);
    // Corners at 250 units along the shaft, 110 to its right, and back on the shaft 36 units in:
    // in pixels of 10 units.
    EXPECT_EQ(polys[0], "Polygon c=0 100,175 111,175 100,179");
}

TEST_F(WindLayersTest, FeatherSideAndHemisphereChooseTheSideOfBarbsAndFlags) {
    Pgm.Feathers = 1;
    const Symbol right = Draw1(65);
    const std::string rightFlag = test::CallsOf(screen, "Polygon").at(0);
    Pgm.Feathers = -1;
    const Symbol left = Draw1(65);
    const std::string leftFlag = test::CallsOf(screen, "Polygon").at(0);
    ASSERT_EQ(right.barbs.size(), 2u);
    ASSERT_EQ(left.barbs.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(right.barbs[i].side, 1);
        EXPECT_EQ(left.barbs[i].side, -1);
        EXPECT_EQ(right.barbs[i].D, left.barbs[i].D);
    }
    EXPECT_EQ(rightFlag, "Polygon c=0 100,175 111,175 100,179");
    EXPECT_EQ(leftFlag, "Polygon c=0 100,175 89,175 100,179");
    // Feathers by hemisphere: a southern sounding takes the left.
    Pgm.Feathers = 0;
    Analysis.HemiSign = -1;
    EXPECT_EQ(Draw1(8).barbs.at(0).side, -1);
}

TEST_F(WindLayersTest, StylesSizesDotsAndTheCompareOffsets) {
    // "Vectors": an arrow of fixed length turned downwind, with a head of (L + S) / 3.
    Cfg.WindDisplay_s = "Vectors";
    Cfg.WindDots = -1;
    Draw1(30, 360);
    auto lines = test::LineCalls(screen);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].y2, kY + 220);  // from the north: the arrow points south
    EXPECT_NEAR(std::hypot(lines[1].x2 - lines[1].x1, lines[1].y2 - lines[1].y1), 250 / 3.0, 1);
    EXPECT_TRUE(test::CallsOf(screen, "Circle").empty());  // no dot on an arrow
    // "Shafts": length by the strongest wind, and the length of 50 units left for the legend.
    Cfg.WindDisplay_s = "Shafts";
    Analysis.MaxWindSpd = 100;
    Draw1(40);
    EXPECT_EQ(ReadSymbol(screen).shaft, 120);
    EXPECT_EQ(WindColumn.ShaftScale50, 150);
    EXPECT_EQ(test::CallsOf(screen, "Circle").size(), 1u);  // the dot
    Analysis.MaxWindSpd = 0;
    EXPECT_EQ(Draw1(40).shaft, 0);
    // A size outside the five draws marks a few units long.
    Cfg.WindDisplay_s = "Flags";
    Cfg.WindDots = 0;
    WindColumn.BarbSize_s = "tiny";
    const Symbol s = Draw1(10);
    ASSERT_EQ(s.barbs.size(), 1u);
    EXPECT_LT(s.barbs[0].length, 15);
    // The first compared sounding stands 100 left, the second 450 right; WindX comes back.
    WindColumn.BarbSize_s = "big";
    PlotState.CompareSecond = -1;
    screen.clearCalls();
    WindBarbs(360, 10, kY, 0);
    EXPECT_EQ(test::LineCalls(screen).at(0).x1, kX + 450);
    EXPECT_EQ(WindColumn.WindX, kX);
}

TEST_F(WindLayersTest, SectionWindsTakeTheirUnitAndTheGradientColour) {
    Modes.NoDataChecks = -1;
    Display.SectionWindUnits_s = "KPH";  // a section converts only to m/s and mph
    Cfg.WindUnits_s = "M/S";
    EXPECT_EQ(Draw1(20).barbs.size(), 2u);
    WindColumn.SectionWindColor = -1;
    WindColumn.GradientLow = 0;
    WindColumn.GradientHigh = 100;
    WindColumn.GradientColors(200) = platform::RGB(10, 20, 30);
    screen.clearCalls();
    WindBarbs(360, 20, kY, 0);
    EXPECT_EQ(test::LineCalls(screen).at(0).colour, Recorded(platform::RGB(10, 20, 30)));
}

TEST_F(WindLayersTest, ProfilesOfMoreThan200LevelsAreThinnedBySpacing) {
    for (const long n : {150L, 300L}) {
        SCOPED_TRACE(n);
        WindSounding(n, 20);
        screen.clearCalls();
        PlotWinds(0, 0);
        const std::vector<double> ys = SymbolYs();
        const auto texts = test::Texts(screen);
        long inFrame = 0;
        for (long i = 1; i <= n; ++i) inFrame += WindProfile.WindPlotY(i) != 0;
        EXPECT_EQ(inFrame, n);
        EXPECT_EQ(WindProfile.FirstWindPlotted, 1);
        EXPECT_EQ(WindProfile.LastWindPlotted, n);
        if (n == 150) {
            EXPECT_EQ(static_cast<long>(ys.size()), n);
            EXPECT_EQ(std::count(texts.begin(), texts.end(), "KNOTS"), 1);
            for (const std::string& t : texts) EXPECT_EQ(t.find("Plotted"), std::string::npos);
        } else {
            ASSERT_GT(ys.size(), 2u);
            EXPECT_LT(static_cast<long>(ys.size()), n);
            for (std::size_t k = 1; k + 1 < ys.size(); ++k) EXPECT_GT(ys[k - 1] - ys[k], kSymbolGap);
            // The last level is drawn whatever its spacing.
            EXPECT_NEAR(ys.back(), WindProfile.WindPlotY(n), 0.5);
            const std::string note = " Plotted " + std::to_string(ys.size()) + " of 300 winds";
            const auto prints = test::PrintCalls(screen);
            const auto it = std::find_if(prints.begin(), prints.end(), [&](const auto& p) { return p.text == note; });
            ASSERT_NE(it, prints.end());
            EXPECT_EQ(it->y, Layout.DiagBottom + 150);
        }
    }
}

TEST_F(WindLayersTest, RatioCalmTopClampAndDepthLimit) {
    Pgm.WindPlotAutoFilterTF = 0;
    Pgm.WindPlotRatio = 3;
    WindSounding(10, 300);
    PlotWinds(0, 0);
    EXPECT_EQ(SymbolYs().size(), 4u);  // levels 1, 4, 7, 10
    Display.FilteredFlag = -1;         // after the filter every level is drawn again
    screen.clearCalls();
    PlotWinds(0, 0);
    EXPECT_EQ(SymbolYs().size(), 10u);
    Display.FilteredFlag = 0;
    Pgm.WindPlotRatio = 1;

    // Calm above the first level: only the first is drawn.
    for (long i = 2; i <= 10; ++i) {
        Snd.DIR(i) = 360;
        Snd.SPD(i) = 0;
    }
    screen.clearCalls();
    PlotWinds(0, 0);
    EXPECT_EQ(SymbolYs().size(), 1u);
    EXPECT_TRUE(test::CallsOf(screen, "Circle").empty());

    // With the hodograph shown and its depth limited to 1 km, winds above 1000 m stay off.
    WindSounding(10, 300);
    Layout.HodoShown = -1;
    Cfg.HodoDepthMode_s = "Limit";
    Cfg.HodoDepthTop = 1;
    screen.clearCalls();
    PlotWinds(0, 0);
    EXPECT_EQ(SymbolYs().size(), 4u);  // 0, 300, 600, 900 m
}

TEST_F(WindLayersTest, ALevelJustAboveTheFrameIsDrawnAtItsTopAndEndsTheColumn) {
    WindSounding(4, 1000);
    Cfg.MBLimit = 500;
    // Level 2 at the height whose y lies 50 units above the frame, the next ones higher still.
    auto yOf = [](double h) { return HeightScaler(h + Snd.ElevM, "METER", "skip").y; };
    double lo = 0, hi = 20000;
    for (int k = 0; k < 60; ++k) {
        const double mid = (lo + hi) / 2;
        (yOf(mid) > Layout.DiagTop - 50 ? lo : hi) = mid;
    }
    Snd.HGT(2) = lo;
    Snd.HGT(3) = lo + 50;
    Snd.HGT(4) = lo + 3000;
    ASSERT_NEAR(yOf(Snd.HGT(2)), Layout.DiagTop - 50, 1);
    PlotWinds(0, 0);
    const auto ys = SymbolYs();
    ASSERT_EQ(ys.size(), 2u);
    // Drawn at the top, and as far lower as its barbs rise above the station point, so that
    // they stay inside the frame.
    const double rise = WindSymbolRise(270, 25).up;
    ASSERT_GT(rise, 1);
    EXPECT_NEAR(ys[1], Layout.DiagTop + rise, 1e-6);
    EXPECT_EQ(WindProfile.LastWindPlotted, 2);
    // Without level 2 the column skips the levels far above the frame.
    Snd.HGT(2) = lo + 5000;
    Snd.HGT(3) = lo + 6000;
    screen.clearCalls();
    PlotWinds(0, 0);
    EXPECT_EQ(SymbolYs().size(), 1u);
}

// The main diagram's column and the wave diagram's keep their symbols inside the frame: a
// strong north wind at the top would rise into the heading with the scale titles, a south wind
// at the ground would fall over the wind unit below the column. A section's column is left as
// it stands.
TEST_F(WindLayersTest, TheSymbolsAtTheTopAndTheGroundStayInsideTheFrame) {
    struct Case {
        const char* name;
        int16_t waveWindow, section;
        bool inside;
    };
    for (const Case& c : {Case{"main diagram", 0, 0, true}, Case{"wave diagram", -1, 0, true},
                          Case{"section", 0, -1, false}}) {
        SCOPED_TRACE(c.name);
        WindSounding(3, 1000);
        Cfg.MBLimit = 100;
        Snd.HGT(3) = 16200;  // the frame's top
        Snd.DIR(1) = 180, Snd.SPD(1) = 65;
        Snd.DIR(3) = 360, Snd.SPD(3) = 65;
        Modes.MountainWaveMode = c.waveWindow;
        Modes.NoDataChecks = c.section;
        screen.clearCalls();
        PlotWinds(0, 0);
        Modes.MountainWaveMode = Modes.NoDataChecks = 0;
        double top = 1e9, bottom = -1e9;
        for (const test::LineCall& l : test::LineCalls(screen)) {
            top = std::min({top, l.y1, l.y2});
            bottom = std::max({bottom, l.y1, l.y2});
        }
        ASSERT_LT(top, bottom);
        if (c.inside) {
            EXPECT_GE(top, Layout.DiagTop);
            EXPECT_LE(bottom, Layout.DiagBottom);
        } else {
            EXPECT_GT(bottom, Layout.DiagBottom);
        }
    }
}

// The main diagram's wind box, from the height scale to the right frame, keeps every symbol
// inside: the station point stands 270 units from the right frame, nearer than a strong
// easterly's shaft and flags reach, so such a symbol moves left until it fits. A symbol that
// fits keeps its station point.
TEST_F(WindLayersTest, StrongEasterliesAtTheTopStayLeftOfTheWindBoxsRightFrame) {
    struct Case {
        const char* size;
        int16_t dir;
        float speed;
        bool groundStays;  // the 25-kt westerlies near the ground fit where they stand
    };
    const double boxLeft = kX - 410, frameRight = kX + 270;
    for (const Case& c : {Case{"hug", 90, 125, false}, Case{"hug", 120, 65, false}, Case{"hug", 60, 100, false},
                          Case{"big", 90, 125, true}, Case{"big", 60, 100, true}, Case{"med", 90, 125, true},
                          Case{"big", 270, 125, true}}) {
        SCOPED_TRACE(std::string(c.size) + " " + std::to_string(c.dir) + "/" + std::to_string(c.speed));
        WindSounding(6, 2500);
        Cfg.MBLimit = 100;
        Cfg.WindPlotsBox = -1;
        Layout.HeightScaleX = static_cast<int16_t>(boxLeft);
        Layout.FrameRight = static_cast<float>(frameRight);
        WindColumn.BarbSize_s = c.size;
        Snd.DIR(5) = Snd.DIR(6) = c.dir;  // the stratospheric levels
        Snd.SPD(5) = Snd.SPD(6) = c.speed;
        screen.clearCalls();
        PlotWinds(0, 0);
        double left = 1e9, right = -1e9;
        long drawnAtStation = 0, lines = 0;
        for (const test::LineCall& l : test::LineCalls(screen)) {
            left = std::min({left, l.x1, l.x2});
            right = std::max({right, l.x1, l.x2});
            ++lines;
            if (l.x1 == kX && l.y1 > Layout.DiagBottom - 1000) ++drawnAtStation;  // the westerlies near the ground
        }
        for (const std::string& poly : test::CallsOf(screen, "Polygon")) {
            std::istringstream in(poly.substr(poly.find(' ', 8)));
            double px, py;
            char comma;
            while (in >> px >> comma >> py) {
                left = std::min(left, px / Draw.PixPerUnitX);
                right = std::max(right, px / Draw.PixPerUnitX);
            }
        }
        ASSERT_GT(lines, 0);
        EXPECT_LT(right, frameRight);
        EXPECT_GT(left, boxLeft);
        if (c.groundStays) {
            EXPECT_GT(drawnAtStation, 0) << "a symbol that fits is moved";
        }
        EXPECT_EQ(WindColumn.WindX, kX);
    }
    // Outside a box (the box switched off) the column is left as it stands.
    Cfg.WindPlotsBox = 0;
    WindColumn.BarbSize_s = "hug";
    Snd.DIR(5) = Snd.DIR(6) = 90;
    Snd.SPD(5) = Snd.SPD(6) = 100;
    screen.clearCalls();
    PlotWinds(0, 0);
    double right = -1e9;
    for (const test::LineCall& l : test::LineCalls(screen)) right = std::max({right, l.x1, l.x2});
    EXPECT_GT(right, frameRight);
}

TEST_F(WindLayersTest, PinnedColumnsStandOnTheSurfaceOrTheFrameBottom) {
    // The station points of the west winds drawn at x.
    auto ysAt = [&](double x) {
        std::vector<double> ys;
        for (const test::LineCall& l : test::LineCalls(screen))
            if (l.x1 == x && std::abs(l.y1 - l.y2) < 1 && l.x2 < x) ys.push_back(l.y1);
        return ys;
    };
    // The first of two compared soundings: the standard atmosphere, level 1 on the surface
    // pressure, the column 100 units left.
    WindSounding(3, 1000);
    PlotState.CompareFirst = -1;
    PlotWinds(0, 0);
    auto ys = ysAt(kX - 100);
    ASSERT_EQ(ys.size(), 3u);
    EXPECT_NEAR(ys[0], Skew(1000, ""), 0.02);
    const double o = Scaler(111, "METER", "") - Skew(1000, "");
    EXPECT_NEAR(ys[2], Scaler(2111, "METER", "") - o, 0.02);
    // The Soundingram above ground: the station elevation on the frame bottom, and no
    // positions kept afterwards.
    PlotState.CompareFirst = 0;
    Modes.SoundingramMode = -1;
    WindColumn.GramHeightMode_s = "AGL";
    screen.clearCalls();
    PlotWinds(0, 0);
    ys = ysAt(kX);
    ASSERT_EQ(ys.size(), 3u);
    EXPECT_NEAR(ys[0], Layout.DiagBottom, 0.02);
    EXPECT_FALSE(WindProfile.WindPlotY.allocated());
}

TEST_F(WindLayersTest, NothingWithoutWindsOrForHaloStareData) {
    WindSounding(5, 100);
    Snd.DataForm_s = "HALO/Stare";
    PlotWinds(0, 0);
    Snd.DataForm_s = "RAW";
    Snd.WindLvl = 0;
    PlotWinds(0, 0);
    EXPECT_TRUE(screen.calls().empty());
}

TEST_F(WindLayersTest, TheShaftsLegendShowsHalfTheStrongestWindRounded) {
    struct Case {
        float maxKnots;
        double length;
        std::string text;
    };
    for (const Case& c : {Case{90, 40 * 300 / 90.0, " = 40 kts"}, Case{40, 150, " = 20 kts"}}) {
        WindSounding(3, 100);
        Cfg.WindDisplay_s = "Shafts";
        Analysis.MaxWindSpd = c.maxKnots;
        Analysis.MaxWindLvl = 2;
        Analysis.LvlSpd.redim(2);
        Analysis.LvlSpd(2) = c.maxKnots;
        screen.clearCalls();
        PlotWinds(0, 0);
        const auto lines = test::LineCalls(screen);
        const test::LineCall& legend = lines.back();
        EXPECT_EQ(legend.y1, Layout.DiagBottom + 75);
        EXPECT_EQ(legend.x1, kX - 200);
        EXPECT_NEAR(legend.x2 - legend.x1, c.length, 1e-3);
        const auto texts = test::Texts(screen);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), c.text);
    }
}

TEST_F(WindLayersTest, ReferenceWindsAreGreyAtTheReferenceElevationAndTheSoundingIsKept) {
    WindSounding(4, 500);
    Refs.RefWind.redim(2, 3);
    Refs.RefWind(0, 0) = 2;
    Refs.RefWind(1, 1) = 0;
    Refs.RefWind(1, 2) = 269.6f;
    Refs.RefWind(1, 3) = 15;
    Refs.RefWind(2, 1) = 2000;
    Refs.RefWind(2, 2) = 270;
    Refs.RefWind(2, 3) = 30;
    Refs.RefElev = 500;
    const auto hgt = Snd.HGT;
    PlotReferenceWinds();
    const auto lines = test::LineCalls(screen);
    ASSERT_FALSE(lines.empty());
    for (const auto& l : lines) EXPECT_EQ(l.colour, Recorded(platform::QBColor(7)));
    EXPECT_EQ(SymbolYs().size(), 2u);
    EXPECT_EQ(Snd.WindLvl, 4);
    EXPECT_EQ(Snd.ElevM, 111);
    for (long i = 1; i <= 4; ++i) EXPECT_EQ(Snd.HGT(i), hgt(i));
    EXPECT_EQ(Snd.DIR(4), 270);
}

}  // namespace
}  // namespace velt
