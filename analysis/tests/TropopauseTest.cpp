// The tropopause search on small profiles whose level heights are set directly (so that depths
// and lapse rates are exact), and its place in the analysis run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/BatteryNeighbours.h"
#include "analysis/Tropopause.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/PipelineTestSupport.h"

namespace velt {
namespace {

struct Row {
    float P, T;
    double km;  // above the first level
};

class TropopauseTest : public test::PipelineTest {
protected:
    void TearDown() override {
        RunTrace = {};
        test::PipelineTest::TearDown();
    }

    // The levels with their heights in whole feet; no dew points.
    static void Profile(const std::vector<Row>& rows) {
        std::vector<test::LevelRow> levels;
        for (const Row& r : rows)
            levels.push_back({r.P, r.T, 999.9f, static_cast<int32_t>(std::lround(r.km / 0.0003048))});
        test::SetLevels(levels);
    }
    static std::vector<int16_t> Found() { return {Analysis.TropoLvl, Analysis.TropoLvl2, Analysis.TropoLvl3}; }
};

// A surface layer cooling by `fall` over `feet`, then warming: the start is its top or none.
TEST_F(TropopauseTest, TheStartIsTheTopOfADeepEnoughCoolingLayer) {
    struct Case {
        const char* name;
        int32_t feet;
        float fall;
        float start;
    } cases[] = {
        {"1.9 km at 6 deg C per km", 6234, 11.4006f, -999},
        {"2 km at 2.1 deg C per km", 6562, 4.2002f, 800},
        {"2 deg C per km to single precision", 7000, 4.2672f, -999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile({{1000, 0, 0}, {800, -c.fall, 0}, {750, 1 - c.fall, 0}});
        Analysis.LvlHgt(2) = c.feet;
        Analysis.LvlHgt(3) = c.feet + 1000;
        EXPECT_EQ(TropoStart(), c.start);
    }
    // The base stays at the first cooling level past a warming that ends a shallow layer.
    Profile({{1000, 10, 0}, {950, 9, 0.5}, {940, 9.5, 0.6}, {800, 3, 2.1}, {750, 4, 2.6}});
    EXPECT_EQ(TropoStart(), 800);
    Profile({{1000, 0, 0}, {800, 0, 2}, {500, 0, 5.5}, {300, 1, 9}});
    EXPECT_EQ(TropoStart(), -999);
}

TEST_F(TropopauseTest, ALowFirstTropopauseGivesWayToTheSecondOrToNone) {
    const std::vector<Row> troposphere = {{1000, 15, 0}, {800, 2, 2.0}, {520, -19.5f, 5.3}, {450, -19.5f, 6.3},
                                          {400, -19.5f, 7.4}};
    struct Case {
        const char* name;
        std::vector<Row> above;
        std::vector<int16_t> found;
    } cases[] = {
        {"a second at 210 mb above a cooling layer",
         {{300, -29.5f, 9.2}, {250, -36.5f, 10.4}, {210, -43.5f, 11.6}, {200, -43.5f, 12.0}, {150, -43.5f, 13.8},
          {100, -43, 16.0}},
         {8, 0, 0}},
        {"no second, the sounding ends at 250 mb", {{300, -21, 9.2}, {250, -22, 10.4}}, {0, 0, 0}},
        {"no second, the sounding reaches 150 mb",
         {{300, -21, 9.2}, {250, -22, 10.4}, {200, -22, 12.0}, {150, -22, 13.8}},
         {3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Row> rows = troposphere;
        rows.insert(rows.end(), c.above.begin(), c.above.end());
        Profile(rows);
        Tropo(1000);
        EXPECT_EQ(Found(), c.found);
    }
    // Levels below the start pressure are no candidates: from 500 mb the 450 mb level is first.
    Tropo(500);
    EXPECT_EQ(Found(), (std::vector<int16_t>{4, 0, 0}));
}

// Stable layers 2.6 km deep over cooling layers of 10 deg C per km, 1.55 km deep, one every
// 4.1 km from a first tropopause at 600 mb: each search finds three tropopauses and ends; each
// re-check finds the cooling above the first and searches from the next stable layer.
TEST_F(TropopauseTest, TheThirdRejectionLeavesNoTropopause) {
    struct Case {
        float step;  // mb a level
        long levels;
        int16_t last;
    } cases[] = {{2, 41, 0}, {12.5f, 33, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        std::vector<Row> rows;
        for (long i = 0; i < c.levels; ++i) {
            const long block = i / 8, q = i % 8;
            const float T = -15.6f * static_cast<float>(block) - 5.2f * static_cast<float>(std::max(0L, q - 5));
            rows.push_back({600 - c.step * static_cast<float>(i), T, static_cast<double>(i) * 1700 * 0.0003048});
        }
        Profile(rows);
        Tropo(600);
        ASSERT_EQ(Found(), (std::vector<int16_t>{1, 9, 17}));
        TropoRecheck();
        EXPECT_EQ(Analysis.TropoLvl, c.last);
    }
}

TEST_F(TropopauseTest, WithoutADeepCoolingLayerTheSearchDoesNotRunAndNoTropopauseStays) {
    RunTrace.On = true;
    const std::vector<test::WLevel> winds = {{0, 180, 10}, {3000, 240, 30}};
    SetSounding({{980, 20, 12}, {950, 18, 10}, {900, 14, 6}, {850, 10, 2}, {700, 0, -10}, {500, -15, -30},
                 {400, -25, -40}, {300, -40, -55}, {200, -55, -70}, {150, -55, -70}, {100, -53, -70}},
                winds, 300);
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    ASSERT_EQ(Analysis.TropoLvl, 10);  // 150 mb

    // The sounding cut at 300 mb: no layer qualifies, and the tropopause of the first analysis
    // (level 10) names no level of this one.
    RunTrace.Calls.clear();
    SetSounding({{980, 20, 12}, {950, 18, 10}, {900, 14, 6}, {850, 10, 2}, {700, 0, -10}, {500, -15, -30},
                 {400, -25, -40}, {300, -40, -55}},
                winds, 300);
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    const auto& calls = RunTrace.Calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "TropoStart"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "Tropo"), calls.end());
    EXPECT_EQ(Analysis.TropoLvl, 0);

    // An isothermal sounding has none either.
    SetSounding({{1000, 0, -5}, {850, 0, -5}, {700, 0, -5}, {500, 0, -5}, {300, 0, -5}}, winds, 100);
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    EXPECT_EQ(TropoStart(), -999);
    EXPECT_EQ(Analysis.TropoLvl, 0);
}

}  // namespace
}  // namespace velt
