// The freezing levels: the crossings of 0 deg C from the surface up, at most ten with the topmost
// one always kept, and the one reported for each choice.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "analysis/FreezingLevels.h"
#include "analysis/tests/ThermoTestSupport.h"
#include "core/settings/DiagramConfig.h"

namespace velt {
namespace {

class FreezingLevelsTest : public test::ThermoTest {
protected:
    void TearDown() override {
        Cfg = {};
        test::ThermoTest::TearDown();
    }
    // Levels (mb, deg C) 1000 ft apart from a station at 1000 ft.
    static void SetProfile(const std::vector<std::pair<float, float>>& levels) {
        const long n = static_cast<long>(levels.size());
        Snd.PresLvl = static_cast<int16_t>(n);
        Snd.PRS.redim(n);
        Snd.TMP.redim(n);
        Analysis.LvlHgt.redim(n);
        for (long i = 1; i <= n; ++i) {
            Snd.PRS(i) = levels[static_cast<std::size_t>(i - 1)].first;
            Snd.TMP(i) = levels[static_cast<std::size_t>(i - 1)].second;
            Analysis.LvlHgt(i) = static_cast<int32_t>(1000 * i);
        }
        Analysis.AllLvl = static_cast<int32_t>(n);
        Snd.ElevF = 1000;
    }
};

// Between two levels of opposite temperature the crossing lies halfway in ln p.
double Mid(double p1, double p2) { return std::sqrt(p1 * p2); }

TEST_F(FreezingLevelsTest, CrossingsAndTheReportedLevel) {
    // Alternating +-1 deg C every 20 mb from 1000 mb: far more than ten crossings.
    std::vector<std::pair<float, float>> many;
    for (int i = 0; i < 16; ++i) many.emplace_back(1000.0f - 20.0f * i, i % 2 == 0 ? -1.0f : 1.0f);
    std::vector<double> manyList{1000};
    for (int i = 0; i < 8; ++i) manyList.push_back(Mid(1000.0 - 20 * i, 1000.0 - 20 * (i + 1)));
    manyList.push_back(Mid(720, 700));  // the topmost crossing takes the tenth place

    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> levels;
        std::vector<double> list;
        double lower, upper;
    } cases[] = {
        {"warm throughout", {{1000, 10}, {900, 5}, {800, 1}}, {}, 0, 0},
        {"cold throughout", {{1000, -1}, {900, -5}, {800, -10}}, {1000}, 1000, 1000},
        {"one crossing above a warm surface", {{1000, 5}, {900, -5}, {800, -10}}, {Mid(1000, 900)}, Mid(1000, 900),
         Mid(1000, 900)},
        {"warm layer aloft over a cold surface",
         {{1000, -5}, {900, 5}, {800, -5}},
         {1000, Mid(1000, 900), Mid(900, 800)},
         1000,
         Mid(900, 800)},
        {"more than ten crossings", many, manyList, 1000, Mid(720, 700)},
        {"surface and the level above at exactly 0", {{1000, 0}, {900, 0}, {800, -2}, {700, -3}}, {900}, 900, 900},
        {"through a level at exactly 0", {{1000, 5}, {900, 0}, {800, -5}}, {900}, 900, 900},
        {"a single level", {{1000, -5}}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        for (const char* pick : {"Lower", "Upper"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + pick);
            Reset();
            SetProfile(c.levels);
            Cfg.FreezingLevelPick_s = pick;
            LowerCalc();
            const auto& list = Analysis.FrzgList;
            ASSERT_EQ(list.ubound(), 10);
            ASSERT_EQ(list(0), static_cast<float>(c.list.size()));
            for (std::size_t k = 0; k < c.list.size(); ++k)
                EXPECT_NEAR(list(static_cast<long>(k) + 1), c.list[k], 0.01) << "entry " << k + 1;
            for (std::size_t k = c.list.size() + 1; k <= 10; ++k) EXPECT_EQ(list(static_cast<long>(k)), 0);
            EXPECT_NEAR(Analysis.FrzgPrs, std::string(pick) == "Lower" ? c.lower : c.upper, 0.01);
        }
    }
}

TEST_F(FreezingLevelsTest, HeightAboveTheGround) {
    // Halfway in ln p between levels at 2000 and 3000 ft, from a station at 1000 ft.
    SetProfile({{1000, 8}, {900, 5}, {800, -5}});
    LowerCalc();
    EXPECT_EQ(Analysis.FrzgHgt, 1500);
    // The surface below freezing is at the ground; no freezing level has no height.
    SetProfile({{1000, -1}, {900, -5}});
    LowerCalc();
    EXPECT_EQ(Analysis.FrzgHgt, 0);
    SetProfile({{1000, 10}, {900, 5}});
    LowerCalc();
    EXPECT_EQ(Analysis.FrzgHgt, 0);
}

}  // namespace
}  // namespace velt
