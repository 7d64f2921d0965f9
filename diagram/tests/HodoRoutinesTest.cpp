// The hodograph's small routines and overlays on small soundings and the recording screen: the
// wind at a height, the balloon's drift, the shear between two heights, the kilometre marks,
// the anvil circles, the shear table, the frontal top of the winds, the switch icons and the
// RESET box of a manual storm motion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/settings/AnalysisBoxFiles.h"
#include "diagram/HodoIcons.h"
#include "diagram/HodoOverlays.h"
#include "diagram/HodoRoutines.h"
#include "diagram/tests/HodographFixture.h"

namespace velt {
namespace {

using test::HodographTest;
using test::SmallWinds;

class HodoRoutinesTest : public HodographTest {
protected:
    void SetUp() override {
        HodographTest::SetUp();
        ThermoBox = {};
    }
    void TearDown() override {
        ThermoBox = {};
        HodoIcons = {};
        StormReset = {};
        HodographTest::TearDown();
    }
    // A hodograph of 1000 units to 40 kt around (2000, 2000), framed from 900 to 3100.
    static void Frame() {
        HodoGeometryState& g = HodoGeo;
        g.HodoOriginX = g.HodoCenterX = 2000;
        g.HodoOriginY = g.HodoCenterY = 2000;
        g.HodoRadius = 1000;
        g.HodoMaxSpeed = 40;
        g.HodoRingSpacing = 250;
        g.HodoRingsLeft = g.HodoRingsRight = 4;
        g.HodoAspect = 1;
        g.HodoBoxLeft = g.HodoBoxTop = 900;
        g.HodoBoxRight = g.HodoBoxBottom = 3100;
    }
    std::vector<std::string> Labels() const { return test::Texts(screen); }
};

TEST_F(HodoRoutinesTest, TheWindAtAHeightFollowsTheLevelsAroundIt) {
    SmallWinds({{0, 180, 10}, {1000, 220, 20}, {2000, 350, 30}, {3000, 10, 40}});
    struct Case {
        double km, dir, spd;
    };
    const Case cases[] = {
        {1.0, 220, 20},    // at a level: its wind
        {-0.5, 180, 10},   // below the lowest level: the lowest wind
        {0.5, 200, 15},    // half-way between two levels
        {2.5, 360, 35},    // half-way from 350 to 10 degrees: across north, not 180
        {3.2, 999, 999},   // above the top: no wind
    };
    for (const Case& c : cases) {
        const HodoWindValue w = GetWINDhodo(c.km);
        EXPECT_EQ(w.dir, c.dir) << c.km;
        EXPECT_EQ(w.spd, c.spd) << c.km;
    }
    // A level without a direction is no level to interpolate from.
    Snd.DIR(2) = 0;
    EXPECT_EQ(GetWINDhodo(1.0).dir, vb::CInt(180 + 170 * 0.5));
}

TEST_F(HodoRoutinesTest, TheDriftAndTheShearBetweenTwoHeights) {
    struct Drift {
        const char* scale;
        double expected, tolerance;
    };
    // 500 m at 5 m/s take 100 s; 10 kt carry the balloon 514.444 m.
    for (const Drift& d : {Drift{"km", 0.514, 0.001}, Drift{"mi", 0.3196, 0.0001}, Drift{"kt", 0.3196, 0.0001}}) {
        Hodo3D.Hodo3DScale_s = d.scale;
        EXPECT_NEAR(HodoDriftDistance(500, 10), d.expected, d.tolerance) << d.scale;
    }
    Hodo3D = {};

    // From 20 kt out of the south to 20 kt out of the west.
    SmallWinds({{0, 180, 20}, {3000, 270, 20}});
    const HodoWindValue s = HodoShearVector(0, 3, 1);
    EXPECT_EQ(s.dir, 315);  // the vector points south-east: it comes from the north-west
    EXPECT_NEAR(s.spd, 28.28, 0.01);
    EXPECT_NEAR(HodoShearVector(0, 3, 2).spd, 28.28 * 0.514444, 0.01);
    // A missing wind at the top answers the marker, not a vector made of 999s.
    const HodoWindValue missing = HodoShearVector(0, 6, 1);
    EXPECT_EQ(missing.dir, kNoHodoWind);
    EXPECT_EQ(missing.spd, kNoHodoWind);
}

TEST_F(HodoRoutinesTest, KilometreMarksStandInsideTheFrameAndNotAtTheGround) {
    Frame();
    HodoView.HodoDisplay = -1;
    struct Case {
        std::vector<std::vector<double>> winds;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {{{0, 180, 5}, {2000, 200, 10}, {4000, 220, 15}, {6000, 240, 20}}, {"1", "2", "3", "4", "5", "6"}},
        // The winds end at 4.5 km: no mark above 4 km.
        {{{0, 180, 5}, {2000, 200, 10}, {4500, 220, 15}}, {"1", "2", "3", "4"}},
        // A trace that leaves the frame: 60 kt lie 1500 units out, beyond 1100.
        {{{0, 270, 10}, {2000, 270, 30}, {6000, 270, 60}}, {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        SmallWinds(c.winds);
        screen.clearCalls();
        HodoKmMarks(15, 0, 6000, "");
        EXPECT_EQ(Labels(), c.labels);
        EXPECT_EQ(test::CallsOf(screen, "Circle").size(), c.labels.size() + 1) << "the 0 km circle has no label";
    }
    // Outside the hodograph views (and the frontal view) the full-size marks are not drawn.
    HodoView.HodoDisplay = 0;
    screen.clearCalls();
    HodoKmMarks(15, 0, 6000, "");
    EXPECT_TRUE(screen.calls().empty());
}

TEST_F(HodoRoutinesTest, AnvilCirclesAroundTheAnvilWindInEitherUnit) {
    Frame();
    SmallWinds({{0, 180, 10}, {10000, 270, 40}});
    Hodo.PlotAnvilCircles = -1;
    Analysis.SRWind911_s = "270/20";
    struct Case {
        const char* unit;
        double factor;
    };
    // The outer ring (4 x 250 units) stands for 40: 58 kt are 1450 units, 35 kt 875.
    for (const Case& c : {Case{"KNOTS", 1.0}, Case{"M/S", 0.514444}}) {
        Cfg.WindUnits_s = c.unit;
        screen.clearCalls();
        AnvilCircles();
        const std::vector<std::string> circles = test::CallsOf(screen, "Circle");
        ASSERT_EQ(circles.size(), 2u) << c.unit;
        auto radius = [](const std::string& call) {
            double x = 0, y = 0, r = 0;
            std::sscanf(call.c_str(), "Circle %lf %lf r=%lf", &x, &y, &r);
            return r;
        };
        EXPECT_NEAR(radius(circles[0]), 58 * c.factor * 1000 / 40, 0.01) << circles[0];
        EXPECT_NEAR(radius(circles[1]), 35 * c.factor * 1000 / 40, 0.01) << circles[1];
    }
    // Without the 9-11 km wind and without a tropopause: no discs.
    Analysis.SRWind911_s.clear();
    Analysis.TropoLvl = 0;
    screen.clearCalls();
    AnvilCircles();
    EXPECT_TRUE(test::CallsOf(screen, "Circle").empty());
    // A tropopause the winds do not reach has no anvil wind either: no discs.
    Analysis.TropoLvl = 1;
    Analysis.AllLvl = 0;
    screen.clearCalls();
    AnvilCircles();
    EXPECT_TRUE(test::CallsOf(screen, "Circle").empty());
}

TEST_F(HodoRoutinesTest, TheShearTableListsTheBoxItemsInTheirOrder) {
    Frame();
    Hodo.ShowShear = -1;
    Layout.HodoShown = -1;
    ThermoBox.ThermoItems.redim(3);
    ThermoBox.ThermoItems(1) = "Shear2 xkm";
    ThermoBox.ThermoItems(2) = "     Lifted";
    ThermoBox.ThermoItems(3) = "Shear1 xkm";
    Pgm.ShearLayer1 = 6;
    Pgm.ShearLayer2 = 3;
    Analysis.ShearLyr1 = 40;  // knots over 6 km
    Analysis.ShearLyr2 = 999;
    SmallWinds({{0, 180, 10}, {3000, 250, 30}, {6000, 270, 50}});
    auto rows = [&] {
        std::vector<std::string> out;
        for (const std::string& t : Labels())
            if (t.find("km") != std::string::npos && t.find("Layer") == std::string::npos) out.push_back(t);
        return out;
    };
    screen.clearCalls();
    ShearTable();
    std::vector<std::string> r = rows();
    ASSERT_EQ(r.size(), 2u);
    // The second item first, with its own number; a missing bulk shear reads "--".
    EXPECT_EQ(r[0].substr(0, 12), " 2   3km  --");
    EXPECT_EQ(r[1].substr(0, 14), " 1   6km   3.4");  // 40 kt x 0.514444 / 6 km, below 10: one blank more
    const std::vector<std::string> all = Labels();
    EXPECT_NE(std::find(all.begin(), all.end(), "Shear: /10\xB3/s"), all.end());

    // With one wind level every bulk value reads "--".
    SmallWinds({{0, 180, 10}});
    Analysis.ShearLyr2 = 10;
    screen.clearCalls();
    ShearTable();
    r = rows();
    ASSERT_EQ(r.size(), 2u);
    for (const std::string& row : r) EXPECT_NE(row.find("km  --"), std::string::npos) << row;
    // Not in the frontal view.
    HodoView.HodoFrontMode = -1;
    screen.clearCalls();
    ShearTable();
    EXPECT_TRUE(screen.calls().empty());
}

TEST_F(HodoRoutinesTest, TheFrontalTopStaysUnderTheSoundingsTopAndAboveTheTropopause) {
    struct Case {
        float surface, tropo, top;  // tropo 0: none found
        int16_t expected;
    };
    const Case cases[] = {
        {1020, 0, 450, 400},    // 50 mb under the top, on the 50-mb ladder
        {1020, 0, 100, 250},    // a deep sounding: 250 mb
        {1020, 210, 100, 250},  // the tropopause lies above it already
        {1020, 270, 100, 300},  // raised above the tropopause
        {1020, 0, 960, 850},    // at most 850
        {980, 970, 950, 880},   // raised past the ground: 100 mb over it
    };
    for (const Case& c : cases) {
        Snd = {};
        Snd.PresLvl = 3;
        Snd.PRS.redim(3);
        Snd.PRS(1) = c.surface;
        Snd.PRS(2) = c.tropo > 0 ? c.tropo : (c.surface + c.top) / 2;
        Snd.PRS(3) = c.top;
        Analysis.TropoLvl = c.tropo > 0 ? 2 : 0;
        HodoLimitLevel();
        EXPECT_EQ(HodoFront.FrontTopMB, c.expected) << c.top << " " << c.tropo;
    }
}

TEST_F(HodoRoutinesTest, TheSwitchIconsRecordTheirRectangles) {
    struct Case {
        const char* name;
        int16_t expanded, front, scan;
        int16_t expandLeft, expandRight, switchLeft, switchRight, top;
    };
    const Case cases[] = {
        {"hodograph", 0, 0, 0, 1400, 1700, 1800, 2100, 220},
        {"expanded", -1, 0, 0, 150, 450, 600, 900, 920},
        {"scanner", 0, -1, -1, 1100, 1400, 1500, 1800, 160},
    };
    for (const Case& c : cases) {
        HodoIcons = {};
        HodoView.HodoExpandedNow = c.expanded;
        HodoView.HodoFrontMode = c.front;
        Modes.ScanMode = c.scan;
        ExpandIcon();
        if (c.front) HodoIcon();
        else FrontIcon();
        EXPECT_EQ(HodoIcons.ExpandLeft, c.expandLeft) << c.name;
        EXPECT_EQ(HodoIcons.ExpandRight, c.expandRight) << c.name;
        EXPECT_EQ(HodoIcons.FrontLeft, c.switchLeft) << c.name;
        EXPECT_EQ(HodoIcons.FrontRight, c.switchRight) << c.name;
        EXPECT_EQ(HodoIcons.IconRectTop, c.top) << c.name;
        EXPECT_EQ(HodoIcons.IconRectBottom, c.top + 200) << c.name;
    }
    // On the printer nothing is drawn and the rectangles keep their values.
    test::RecordingPrinter printer;
    StartPrinting(printer);
    Modes.ScanMode = 0;
    ExpandIcon();
    EXPECT_EQ(HodoIcons.ExpandLeft, 1100);
    EXPECT_TRUE(printer.page.calls().empty());
}

TEST_F(HodoRoutinesTest, TheResetBoxOnlyForAPlottedManualStormMotion) {
    struct Case {
        const char* mode;
        int16_t plotted, front, expanded;
        bool drawn;
        int16_t x, y;
    };
    const Case cases[] = {
        {"MANUAL", -1, 0, 0, true, 2480, 300}, {"MANUAL", -1, 0, -1, true, 610, 500},
        {"AUTO", -1, 0, 0, false, 0, 0},       {"MANUAL", 0, 0, 0, false, 0, 0},
        {"MANUAL", -1, -1, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        StormReset = {};
        Snd.StormMode = c.mode;
        Cfg.PlotStormMotion = c.plotted;
        HodoView.HodoFrontMode = c.front;
        HodoView.HodoExpandedNow = c.expanded;
        screen.clearCalls();
        ManualStormMark();
        const std::vector<std::string> t = Labels();
        EXPECT_EQ(std::find(t.begin(), t.end(), "RESET") != t.end(), c.drawn) << c.mode << c.plotted << c.front;
        EXPECT_EQ(StormReset.StormResetX, c.x);
        EXPECT_EQ(StormReset.StormResetY, c.y);
    }
}

}  // namespace
}  // namespace velt
