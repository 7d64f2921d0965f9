// The thermal-wind front analysis on hand-made soundings whose winds are placed exactly at the
// pressures of the level set, so that every thermal wind, gradient and advection follows by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/ProfileLookups.h"
#include "analysis/ThermalWindFronts.h"
#include "analysis/VeltCalc.h"
#include "analysis/WindLayers.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "core/DiagramLayout.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

using namespace frontcol;

struct PWind {
    double p;
    int16_t dir;
    float spd;
};

class ThermalWindFrontsTest : public test::PipelineTest {
protected:
    // The analysis alone: the hodograph's part of a run is taken out meanwhile.
    void SetUp() override {
        PipelineTest::SetUp();
        keptView = FrontView;
        Clear();
    }
    void TearDown() override {
        Clear();
        FrontView = keptView;
        PipelineTest::TearDown();
    }
    FrontViewHooks keptView;
    static void Clear() {
        Hodo = {};
        FrontLayers = {};
        ThermalWind = {};
        FrontView = {};
        Layout = {};
        Words = {};
    }
    static std::vector<test::PLevel> Profile(float surface) {
        std::vector<test::PLevel> p{{surface, 15, 5}};
        for (const test::PLevel& l : std::vector<test::PLevel>{{1000, 14, 4}, {925, 10, 0},  {850, 6, -4},
                                                              {700, -2, -12}, {500, -18, -30}, {400, -28, -40},
                                                              {300, -42, -55}, {250, -50, -62}, {200, -56, -70}})
            if (l.P < surface) p.push_back(l);
        return p;
    }
    // Winds at the heights of the given pressures (the surface first), placed after a first
    // analysis has found those heights.
    static void WindsAt(float surface, const std::vector<PWind>& winds) {
        const std::vector<test::PLevel> p = Profile(surface);
        SetSounding(p, {{0, 360, 5}, {20000, 360, 5}}, 0);
        VeltCalc(0);
        std::vector<test::WLevel> w;
        for (const PWind& x : winds) {
            const double hgt = x.p >= surface ? 0 : (GetHeight(x.p) - Snd.ElevF) * 0.3048;
            w.push_back({hgt, x.dir, x.spd});
        }
        SetSounding(p, w, 0);
        VeltCalc(0);
    }
    // Winds built up from a calm surface by adding thermal winds (direction blown from, knots).
    // Each sum is turned to a whole degree by stretching its thermal wind along its own
    // direction, so that the level set holds exactly the directions asked for.
    static std::vector<PWind> Stack(const std::vector<double>& pressures, const std::vector<std::pair<double, double>>& tw) {
        std::vector<PWind> out{{pressures[0], 360, 0}};
        constexpr double r = DegPerRadForTest;
        double u = 0, v = 0;  // downwind components
        auto cross = [](double ax, double ay, double bx, double by) { return ax * by - ay * bx; };
        for (std::size_t k = 0; k < tw.size(); ++k) {
            const double ex = -std::sin(tw[k].first / r), ey = -std::cos(tw[k].first / r);
            double m = tw[k].second;
            double from = std::atan2(-(u + m * ex), -(v + m * ey)) * r;
            const double whole = static_cast<double>(std::lround(from < 0 ? from + 360 : from));
            const double wx = -std::sin(whole / r), wy = -std::cos(whole / r);
            const double ew = cross(ex, ey, wx, wy);
            if (std::fabs(ew) > 1e-9 && (u != 0 || v != 0)) m = -cross(u, v, wx, wy) / ew;
            u += m * ex;
            v += m * ey;
            const int16_t dir = static_cast<int16_t>(whole == 0 ? 360 : whole);
            out.push_back({pressures[k + 1], dir, static_cast<float>(std::hypot(u, v))});
        }
        return out;
    }
    static constexpr double DegPerRadForTest = 57.29577951308232;
    static const std::vector<double>& Row(long r) { return FrontLayers.Rows[static_cast<std::size_t>(r)]; }
    static std::vector<int> LevelSet() {
        std::vector<int> out;
        for (long i = 1; i <= ThermalWind.TWLvlCount; ++i) out.push_back(ThermalWind.TWLvlPres(i));
        return out;
    }
};

TEST_F(ThermalWindFrontsTest, TheWorkedLayerByTheColumnFormulas) {
    // One layer 850 to 700 mb (surface 850, interval 400 from 1100: the only candidate kept is
    // 700). F = 0.097982, L = 287.05 ln(850/700) = 55.73.
    struct Case {
        int16_t hemi;
        int16_t topDir;
        double lat, lon;
        double warm;
    };
    const Case cases[] = {
        {1, 225, 45, 90, 1},    // veering in the north: warm
        {-1, 135, 45, 90, 1},   // backing in the south: warm
        {1, 135, 45, 90, -1},   // backing in the north: cold
        {1, 225, 0, 0, 1},      // no position: 45 degrees
    };
    for (const Case& c : cases) {
        Clear();
        WindsAt(850, {{850, 180, 20}, {700, c.topDir, 28.28f}});
        Snd.LatDM = c.lat;
        Snd.LonDM = c.lon;
        Analysis.HemiSign = c.hemi;
        Hodo.ThermalWindInterval = 400;
        Hodo.FrontMinHeight = 0;
        ThermalWind.HodoTopLevel = 700;
        ManualHodoFront();
        ASSERT_EQ(ThermalWind.TWLvlCount, 2) << c.topDir;
        ASSERT_EQ(FrontLayers.FrontLayerCount, 1);
        const std::vector<double>& r = Row(1);
        EXPECT_EQ(ThermalWind.TWDir(1), c.topDir == 225 ? 270 : 90);
        EXPECT_FLOAT_EQ(ThermalWind.TWSpd(1), 20.0f);
        EXPECT_NEAR(r[Factor], 0.001758, 5e-7);
        EXPECT_NEAR(r[Gradient], 0.03516, 5e-5);
        EXPECT_NEAR(r[CrossWind], 20, 1e-3);
        EXPECT_NEAR(r[Advection], 0.3516, 5e-4);
        EXPECT_EQ(r[Warm], c.warm) << c.hemi << " " << c.topDir;
        EXPECT_EQ(r[Place], 1);
        EXPECT_EQ(r[BottomP], 850);
        EXPECT_EQ(r[TopP], 700);
    }
}

TEST_F(ThermalWindFrontsTest, LevelSetsOfTheIntervals) {
    struct Case {
        double interval;
        float surface;
        std::vector<int> levels;
    };
    const Case cases[] = {
        {75, 1013, {1013, 1000, 925, 850, 775, 700, 625, 550, 475, 400, 325}},
        {101, 1000, {1000, 925, 800, 700, 600, 500, 400, 300}},
        {25, 1000.4f, {1000, 975, 950, 925, 900, 875, 850, 825, 800, 775, 750, 725, 700, 675, 650, 625, 600, 575,
                       550, 525, 500, 475, 450, 425, 400, 375, 350, 325, 300}},
        {-3, 1000.4f, {1000, 975, 950, 925, 900, 875, 850, 825, 800, 775, 750, 725, 700, 675, 650, 625, 600, 575,
                       550, 525, 500, 475, 450, 425, 400, 375, 350, 325, 300}},  // not an interval: 25
    };
    for (const Case& c : cases) {
        Clear();
        WindsAt(c.surface, {{c.surface, 200, 10}, {200, 260, 60}});
        Hodo.ThermalWindInterval = c.interval;
        Hodo.FrontMinHeight = 0;
        ManualHodoFront();
        EXPECT_EQ(LevelSet(), c.levels) << c.interval;
        if (c.interval == 101)
            for (long r = 1; r <= FrontLayers.FrontLayerCount; ++r)
                if (Row(r)[BottomP] > 925) {
                    EXPECT_EQ(Row(r)[Gradient], 0);
                    EXPECT_EQ(Row(r)[Advection], 0);
                }
    }
}

TEST_F(ThermalWindFrontsTest, AdjacentLayersMergeWithinTheAngularThreshold) {
    // Interval 200 from 1100 over a 1000-mb surface: levels 1000, 900, 700, 500, 300.
    const std::vector<double> p{1000, 900, 700, 500, 300};
    struct Case {
        double angle;
        std::vector<std::pair<double, double>> tw;
        std::vector<double> orientations;
        std::vector<std::pair<int, int>> levels;
    };
    const Case cases[] = {
        {20, {{350, 20}, {10, 20}}, {360}, {{1, 3}}},
        {20, {{10, 20}, {350, 20}}, {360}, {{1, 3}}},
        {10, {{200, 20}, {205, 20}, {240, 20}, {245, 20}}, {202, 242}, {{1, 3}, {3, 5}}},
    };
    for (const Case& c : cases) {
        Clear();
        std::vector<double> levels(p.begin(), p.begin() + static_cast<long>(c.tw.size()) + 1);
        WindsAt(1000, Stack(levels, c.tw));
        Hodo.ThermalWindInterval = 200;
        Hodo.ThermalWindAngle = c.angle;
        Hodo.FrontMinHeight = 0;
        ThermalWind.HodoTopLevel = static_cast<int16_t>(levels.back());
        ManualHodoFront();
        ASSERT_EQ(FrontLayers.FrontLayerCount, static_cast<int16_t>(c.orientations.size())) << c.tw[0].first;
        for (std::size_t k = 0; k < c.orientations.size(); ++k) {
            const std::vector<double>& r = Row(static_cast<long>(k) + 1);
            EXPECT_EQ(r[Orientation], c.orientations[k]) << c.tw[0].first << " row " << k + 1;
            EXPECT_EQ(r[Bottom], c.levels[k].first);
            EXPECT_EQ(r[Top], c.levels[k].second);
        }
    }
}

TEST_F(ThermalWindFrontsTest, EqualGradientsRankTheLowerRowFirst) {
    // 1000-800 (two layers of 10 kt from 90) and 500-400 (one of 20 kt) have the same ln(p4/p5).
    WindsAt(1000, Stack({1000, 900, 800, 700, 600, 500, 400},
                        {{90, 10}, {90, 10}, {270, 20}, {360, 5}, {180, 5}, {90, 20}}));
    Hodo.ThermalWindInterval = 100;
    Hodo.FrontMinHeight = 0;
    ThermalWind.HodoTopLevel = 400;
    ManualHodoFront();
    ASSERT_EQ(FrontLayers.FrontLayerCount, 5);
    EXPECT_EQ(Row(1)[Speed], Row(5)[Speed]);
    EXPECT_EQ(Row(1)[Gradient], Row(5)[Gradient]);
    // The 800-700 layer of 20 kt is steeper than both; the 5-kt layers are flatter.
    EXPECT_EQ(Row(2)[Place], 1);
    EXPECT_EQ(Row(1)[Place], 2);
    EXPECT_EQ(Row(5)[Place], 3);
    EXPECT_EQ(ThermalWind.FrontRank(2), 1);
    EXPECT_EQ(ThermalWind.FrontRank(3), 5);
}

TEST_F(ThermalWindFrontsTest, ImageModeReportsTheChosenRow) {
    const std::vector<double> p{1000, 900, 700};
    struct Case {
        int16_t rank;
        float threshold;
        double lowerLimit;
        long kk;
        bool set;  // i, j, ii, jj written
    };
    const Case cases[] = {
        {3, 0.0f, 0, 2, true},       // two rows: the second-ranked
        {1, 0.5f, 0, -1, true},      // below the threshold: no front, but the row's values
        {1, 0.0f, 20000, -1, false}, // every layer below the lower limit
    };
    for (const Case& c : cases) {
        Clear();
        WindsAt(1000, Stack(p, {{270, 30}, {90, 10}}));
        Hodo.ThermalWindInterval = 200;
        Hodo.FrontMinHeight = c.lowerLimit;
        Hodo.FrontGradientMin = c.threshold;
        ThermalWind.HodoTopLevel = 700;
        ThermalWind.ChosenFrontRank = c.rank;
        ThermalWind.Image = {7, 7, 7, 7, 7};
        Words.MSG = kManualFrontImageMsg;
        const FrontImageResult res = ManualHodoFront();
        EXPECT_EQ(Words.MSG, "");
        EXPECT_EQ(res.kk, c.kk) << c.rank;
        if (!c.set) {
            EXPECT_EQ(res.i, 7);
            continue;
        }
        // The 1000-900 layer has the steeper gradient; rank 1 is that row.
        const long r = c.rank == 3 ? 2 : 1;
        EXPECT_EQ(res.i, Row(r)[BottomP]);
        EXPECT_EQ(res.j, Row(r)[TopP]);
        EXPECT_EQ(res.jj, Row(r)[Orientation]);
        EXPECT_EQ(res.ii, Row(r)[Warm] == 1 ? 1 : 2);
    }
}

TEST_F(ThermalWindFrontsTest, PerLayerModeListsEveryLayerAndLeavesNoFrontalRows) {
    WindsAt(1000, Stack({1000, 900, 700}, {{270, 30}, {270, 10}}));
    Hodo.ThermalWindInterval = 200;
    Hodo.FrontMinHeight = 0;
    ThermalWind.HodoTopLevel = 700;
    Words.MSG = kManualFrontMsg;
    ManualHodoFront();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(FrontLayers.FrontLayerCount, 0);
    ASSERT_EQ(ThermalWind.ManualCount, 2);
    const auto& m = ThermalWind.ManualLayers;
    EXPECT_EQ(m[1][BottomP], 1000);
    EXPECT_EQ(m[2][BottomP], 900);
    // Column 10 carries its sign in this table.
    EXPECT_EQ(m[1][Advection], m[1][CrossWind] * m[1][Gradient] * 0.5 * m[1][Warm]);
}

TEST_F(ThermalWindFrontsTest, TheSwapAndItsRestore) {
    WindsAt(1000, {{1000, 200, 10}, {700, 240, 30}, {300, 260, 60}});
    const long n = Snd.WindLvl;
    const std::vector<int16_t> dir(Snd.DIR.begin(), Snd.DIR.end());
    const std::vector<float> spd(Snd.SPD.begin(), Snd.SPD.end());
    const std::vector<double> hgt(Snd.HGT.begin(), Snd.HGT.end());
    Cfg.MBLimit = 250.4f;
    ManualHodoFront();
    EXPECT_EQ(ThermalWind.WindsSwapped, -1);
    EXPECT_EQ(Snd.WindLvl, ThermalWind.TWLvlCount);
    // A second run on the standing swap still keeps the sounding's own winds.
    Hodo.ThermalWindInterval = 50;
    ManualHodoFront();
    RestoreHodoWinds();
    EXPECT_EQ(Snd.WindLvl, n);
    EXPECT_EQ(std::vector<int16_t>(Snd.DIR.begin(), Snd.DIR.end()), dir);
    EXPECT_EQ(std::vector<float>(Snd.SPD.begin(), Snd.SPD.end()), spd);
    EXPECT_EQ(std::vector<double>(Snd.HGT.begin(), Snd.HGT.end()), hgt);
    EXPECT_EQ(Cfg.MBLimit, 250);
    Cfg.MBLimit = 333;
    RestoreHodoWinds();
    EXPECT_EQ(Cfg.MBLimit, 333);
    EXPECT_EQ(Snd.WindLvl, n);
}

TEST_F(ThermalWindFrontsTest, OneWindLevelLeavesEverythingAlone) {
    SetSounding(Profile(1000), {{0, 200, 10}}, 0);
    VeltCalc(0);
    FrontLayers.FrontLayerCount = 4;
    Words.MSG = kManualFrontImageMsg;
    ThermalWind.Image = {3, 7, 7, 7, 7};
    const FrontImageResult res = ManualHodoFront();
    EXPECT_EQ(FrontLayers.FrontLayerCount, 0);
    EXPECT_EQ(res.kk, -1);
    EXPECT_EQ(res.i, 7);
    EXPECT_EQ(Words.MSG, kManualFrontImageMsg);
    EXPECT_EQ(ThermalWind.WindsSwapped, 0);
    EXPECT_EQ(Snd.WindLvl, 1);
    EXPECT_EQ(Snd.DIR(1), 200);
}

TEST_F(ThermalWindFrontsTest, TheAutomaticIntervalKeepsTheSteepestLayer) {
    // A 2.5-kt wind turning from 270 at 800 mb to 272 at 700 mb, one degree by 780 mb. The
    // level set's directions are whole degrees, so every finer layer turns by one degree at
    // most: 0.044 kt of thermal wind, which rounds to 0; only the 100-mb layer's two degrees
    // (0.087 kt) round to 0.1 kt.
    WindsAt(1000, {{1000, 270, 2.5f}, {800, 270, 2.5f}, {780, 271, 2.5f}, {700, 272, 2.5f}, {200, 272, 2.5f}});
    ThermalWind.ChosenFrontRank = 3;
    AutoFrontInterval();
    EXPECT_EQ(Hodo.ThermalWindInterval, 101);
    EXPECT_EQ(ThermalWind.ChosenFrontRank, 1);
    RestoreHodoWinds();

    // No wind above the surface: no layer at any interval.
    SetSounding(Profile(1000), {{0, 200, 10}}, 0);
    VeltCalc(0);
    Hodo.ThermalWindInterval = 75;
    AutoFrontInterval();
    EXPECT_EQ(Hodo.ThermalWindInterval, 25);
}

}  // namespace
}  // namespace velt
