// The inversions of small soundings through the analysis run: which layers count, their kinds,
// the dissipation temperature and the mixing height of a surface-based one.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/VeltCalc.h"
#include "analysis/tests/PipelineTestSupport.h"

namespace velt {
namespace {

using test::PLevel;

struct Found {
    float top;
    int kind;
    float base;
    bool operator==(const Found&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Found& f) {
    return o << "{" << f.top << " kind " << f.kind << " from " << f.base << "}";
}

class InversionsTest : public test::PipelineTest {
protected:
    static void Analyse(const std::vector<PLevel>& levels) {
        SetSounding(levels, {{0, 180, 10}, {2000, 240, 30}}, 100);
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
    }
    static std::vector<Found> Rows() {
        const auto& X = Analysis.XInversions;
        std::vector<Found> out;
        for (long t = 1; t <= static_cast<long>(X(0, 0)); ++t)
            out.push_back({X(t, 1), static_cast<int>(X(t, 3)), X(t, 5)});
        return out;
    }
};

// The levels above 900 mb every case shares: cooling from the last low level, no inversion.
std::vector<PLevel> WithTail(std::vector<PLevel> low) {
    const float T = low.back().T;
    for (auto [P, fall] : std::vector<std::pair<float, float>>{{850, 4}, {700, 14}, {500, 30}, {300, 55}, {200, 65}})
        low.push_back({P, T - fall, T - fall - 10});
    return low;
}

TEST_F(InversionsTest, LayersThatCountAndTheirKinds) {
    struct Case {
        const char* name;
        std::vector<PLevel> levels;
        float segment;
        int16_t threshold;
        std::vector<Found> rows;
        bool thinLayer = false;
    };
    const std::vector<PLevel> thin = WithTail({{1000, 10, 5}, {997, 11, 6}, {990, 12, 4}, {950, 9, 2}, {900, 6, 0}});
    const std::vector<PLevel> level = WithTail({{1000, 15, 10}, {950, 12, 8}, {930, 12, 7}, {900, 9, 4}});
    const std::vector<PLevel> toTop = {{1000, 15, 10}, {850, 5, 0},    {700, -5, -10}, {500, -20, -30},
                                       {300, -45, -55}, {250, -50, -60}, {200, -48, -62}, {150, -46, -64}};
    std::vector<PLevel> belowTop = toTop;
    belowTop.back().T = -49;
    const Case cases[] = {
        // The lowest 84 ft warm, then the dew point falls: too thin, and the next layer may
        // start inside it.
        {"a thin layer is not recorded", thin, 0.1f, 100, {{990, 3, 997}}, true},
        {"a thinner least depth takes it", thin, 0.1f, 50, {{997, 1, 1000}}, true},
        {"a missing base dew point is frontal",
         WithTail({{1000, 15, 10}, {950, 12, 999.9f}, {930, 14, 8}, {900, 11, 5}}), 0.1f, 100, {{930, 2, 950}}},
        {"an isothermal layer is none", level, 0.1f, 100, {}},
        {"an isothermal layer with no least rise", level, 0, 100, {{930, 3, 950}}},
        {"warming to the last level ends the search", toTop, 0.1f, 100, {}},
        {"a top below the last level", belowTop, 0.1f, 100, {{200, 3, 250}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Pgm.InversionSegment = c.segment;
        Pgm.InversionThreshold = c.threshold;
        Analyse(c.levels);
        EXPECT_EQ(Rows(), c.rows);
        if (c.thinLayer) {
            const double depth = Analysis.LvlHgt(2) - Analysis.LvlHgt(1);
            EXPECT_GT(depth, 50);
            EXPECT_LT(depth, 100);
        }
    }
}

TEST_F(InversionsTest, ASurfaceInversionMixesOutJustAboveItsTopTemperature) {
    Analyse(WithTail({{1000, -8, -10}, {990, -5, -7}, {980, -3, -5}, {950, -5, -8}, {900, -8, -12}}));
    ASSERT_EQ(Rows(), (std::vector<Found>{{980, 1, 1000}}));
    const auto& a = Analysis;
    EXPECT_FLOAT_EQ(a.InvDisTmp, -2.9f);
    EXPECT_EQ(a.XInversions(1, 2), a.LvlHgt(3));
    EXPECT_EQ(a.XInversions(1, 4), -3.0f);
    EXPECT_EQ(a.XInversions(1, 6), 2.0f);
    // Its top is the first estimate of the mixing height.
    EXPECT_EQ(a.MixPrsPBL(1), 980);
    EXPECT_EQ(a.MixHgtPBL(1), a.LvlHgt(3));

    // Without an inversion nothing is left of it.
    Analyse(WithTail({{1000, 10, 5}, {950, 7, 2}, {900, 4, 0}}));
    EXPECT_EQ(Analysis.XInversions(0, 0), 0);
    EXPECT_EQ(Analysis.InvDisTmp, -999);
}

}  // namespace
}  // namespace velt
