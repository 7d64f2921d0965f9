// The wind-layer routines of the hodograph on small profiles whose answers follow by hand:
// compass names, storm-relative mean winds, the turning of the shear and the critical angle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/HodoGeometry.h"
#include "analysis/VeltCalc.h"
#include "analysis/WindLayers.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "core/RuntimeError.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

class WindLayersTest : public test::PipelineTest {
protected:
    void SetUp() override {
        PipelineTest::SetUp();
        Hodo = {};
        HodoGeo = {};
        FrontLayers = {};
    }
    void TearDown() override {
        Hodo = {};
        HodoGeo = {};
        FrontLayers = {};
        PipelineTest::TearDown();
    }
    static void Winds(const std::vector<test::WLevel>& w) {
        SetSounding({{1000, 20, 10}, {900, 14, 6}, {800, 8, 0}, {700, 0, -10}, {500, -15, -30}, {300, -40, -55},
                     {200, -55, -70}},
                    w, 0);
    }
};

TEST(CompassNameTest, SixteenPointsCentredOnTheirDirections) {
    struct Case {
        double dir;
        const char* name;
    };
    const Case cases[] = {{11, "N"},   {12, "NNE"}, {33, "NNE"}, {34, "NE"},   {90, "E"},   {180, "S"},
                          {225, "SW"}, {270, "W"},  {348, "NNW"}, {349, "N"},  {-5, "N"},   {400, "N"}};
    for (const Case& c : cases) EXPECT_EQ(CompassName(c.dir), c.name) << c.dir;
}

TEST_F(WindLayersTest, StormRelativeMeanWindsOfTheThreeLayers) {
    struct Case {
        const char* motion;
        double topM;  // the winds end here
        const char* sr02;
        const char* sr46;
        const char* sr911;
    };
    const Case cases[] = {
        {"240/25", 12000, "0/0", "0/0", "0/0"},      // the storm moves with the wind
        {"60/25", 12000, "240/50", "240/50", "240/50"},  // against it: twice the wind
        {"", 12000, "", "", ""},
        {"240", 12000, "", "", ""},                  // no "/": no storm motion
        {"240/25", 7000, "0/0", "0/0", ""},         // no winds in 9-11 km
    };
    for (const Case& c : cases) {
        std::vector<test::WLevel> w;
        for (double h = 0; h <= c.topM; h += 1000) w.push_back({h, 240, 25});
        Winds(w);
        Snd.StormMotion = c.motion;
        StormRelativeWinds();
        EXPECT_EQ(Analysis.SRWind02_s, c.sr02) << c.motion << " " << c.topM;
        EXPECT_EQ(Analysis.SRWind46_s, c.sr46) << c.motion << " " << c.topM;
        EXPECT_EQ(Analysis.SRWind911_s, c.sr911) << c.motion << " " << c.topM;
    }
}

TEST_F(WindLayersTest, VeeringShearCountsPositiveInTheNorthAndNegativeInTheSouth) {
    const std::vector<test::WLevel> veering{{0, 180, 10}, {1000, 210, 20}, {2000, 240, 30}, {3000, 270, 40}, {4000, 300, 45}};
    struct Case {
        int16_t hemi;
        double bottom, top;
        bool positive, negative;
    };
    const Case cases[] = {{1, 0, 4, true, false}, {-1, 0, 4, false, true}, {1, 5, 6, false, false}};
    for (const Case& c : cases) {
        Winds(veering);
        Analysis.HemiSign = c.hemi;
        const TurningSums s = TurningShear(c.bottom, c.top);
        EXPECT_EQ(s.positive > 0, c.positive) << c.hemi << " " << c.bottom;
        EXPECT_EQ(s.negative > 0, c.negative) << c.hemi << " " << c.bottom;
        EXPECT_GE(s.positive, 0);
        EXPECT_GE(s.negative, 0);
    }
}

TEST_F(WindLayersTest, TheCriticalAngleBetweenInflowAndShear) {
    // 10 m from the north (point south of the origin), 500 m 20 kt from the west (east of it),
    // the storm 10 kt from the south (north of it): inflow due north, shear toward
    // east-south-east, 63.4 degrees apart, counted from the shear to the inflow.
    struct Case {
        int16_t option;
        float spd10, spd500;
        const char* motion;
        int16_t angle;
    };
    const Case cases[] = {{-1, 10, 20, "180/10", -63}, {-1, 0, 20, "180/10", -999}, {-1, 10, 0, "180/10", -999},
                          {-1, 10, 20, "180/0", -999}, {-1, 10, 20, "180", 12},     {0, 10, 20, "180/10", 12}};
    for (const Case& c : cases) {
        Winds({{0, 360, c.spd10}, {10, 360, c.spd10}, {500, 270, c.spd500}, {1000, 270, 20}, {7000, 270, 20}});
        VeltCalc(0);
        Hodo.PrintCriticalAngle = c.option;
        Snd.StormMotion = c.motion;
        Analysis.CritAngle = 12;
        CriticalAngleWinds();
        EXPECT_EQ(Analysis.CritAngle, c.angle) << c.option << " " << c.spd10 << " " << c.spd500 << " " << c.motion;
    }
}

TEST_F(WindLayersTest, AWindBecomesTheTipOfItsDownwindVector) {
    // Origin (3000, 2000), 40 kt at 1000 units, one vertical unit per horizontal unit but 0.75
    // in the last cases: a wind from the west lies east of the origin, from the north below it.
    struct Case {
        double dir, spd;
        const char* units;
        float maxSpeed;
        double aspect;
        double x, y;
    };
    const Case cases[] = {
        {270, 20, "KNOTS", 40, 1, 3500, 2000},
        {360, 20, "KNOTS", 40, 1, 3000, 2500},
        {180, 40, "KNOTS", 40, 0.75, 3000, 1250},
        {90, 20, "M/S", 40, 1, 3000 - 257.222, 2000},  // 20 kt = 10.29 m/s of a 40 m/s scale
        {270, 20, "KNOTS", 0, 1, 3020, 2000},          // no scale yet: the speed is the radius
        {270, 0, "KNOTS", 40, 1, 3000 + 9999, 2000 - 9999},  // calm: off the drawing
    };
    for (const Case& c : cases) {
        HodoGeo.HodoOriginX = 3000;
        HodoGeo.HodoOriginY = 2000;
        HodoGeo.HodoRadius = 1000;
        HodoGeo.HodoMaxSpeed = c.maxSpeed;
        HodoGeo.HodoAspect = c.aspect;
        Cfg.WindUnits_s = c.units;
        const HodoXY p = ReverseWind(c.dir, c.spd);
        EXPECT_NEAR(p.x, c.x, 0.01) << c.dir << " " << c.spd << " " << c.units;
        EXPECT_NEAR(p.y, c.y, 0.01) << c.dir << " " << c.spd << " " << c.units;
    }
}

TEST_F(WindLayersTest, APickedFrontRowGivesItsInterval) {
    FrontLayers.FrontLayerCount = 2;
    FrontLayers.Rows = {std::vector<double>(12, 0.0), std::vector<double>(12, 1.0), std::vector<double>(12, 3.0)};
    FrontLayers.Rows[2][0] = 2.6;
    FrontLayers.RowMap = {0, 2, 1};
    SelectFrontLayer(1);
    EXPECT_EQ(FrontLayers.IntervalPicked, 3);
    SelectFrontLayer(2);
    EXPECT_EQ(FrontLayers.IntervalPicked, 1);
    EXPECT_THROW(SelectFrontLayer(5), vb::RuntimeError);
}

}  // namespace
}  // namespace velt
