// The wind-shear profile and the automatic upper limit, on small wind profiles.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/ShearWind.h"
#include "soundingram/UpperLimit.h"
#include "soundingram/tests/GramTestSupport.h"

namespace velt::test {
namespace {

using ShearWindTest = GramTest;

TEST_F(ShearWindTest, LayersOfTheDepthUpToTheTopWind) {
    struct Case {
        const char* what;
        // Height in metres, direction in degrees, speed in knots; the speeds stay in knots even
        // when the result is asked for in M/S.
        std::vector<FixtureWind> winds;
        int16_t depth;
        std::string unit, windUnits;
        std::vector<int32_t> heights;
        std::vector<float> shear;
    };
    // A layer of 1000 ft is 304.8 m, so under a 1000 m top the centres are 152.4, 457.2 and 762 m,
    // stored without their fraction; a fourth layer would end at 1219.2 m and is dropped. Shear is
    // the vector difference across the layer: 20 kt from 270 against 20 kt from 90 gives 40 kt, or
    // 20.578 m/s.
    const Case cases[] = {
        {"one wind level", {{0, 270, 20}}, 1000, "feet", "KNOTS", {}, {}},
        {"top at 1000 m, 1000-ft layers", {{0, 270, 20}, {1000, 270, 20}}, 1000, "feet", "KNOTS", {152, 457, 762},
         {0, 0, 0}},
        {"top at 0 m", {{0, 270, 20}, {0, 90, 20}}, 1000, "feet", "KNOTS", {}, {}},
        {"a wind turned round in one layer", {{0, 270, 20}, {304.8, 90, 20}}, 1000, "feet", "KNOTS", {152}, {40}},
        {"the same in m/s", {{0, 270, 20}, {304.8, 90, 20}}, 1000, "feet", "M/S", {152}, {20.57776f}},
        // Interpolated at 250 and 500 m between 10 kt at the ground and 30 kt at 510 m: 19.8 and 29.6.
        {"metres", {{0, 360, 10}, {510, 360, 30}}, 250, "meters", "KNOTS", {125, 375}, {9.8f, 9.8f}},
        // 609.6 m and the top lie above the last level that carries a wind (direction 0): no
        // layer reaches into that gap.
        {"a gap in the profile", {{0, 270, 20}, {304.8, 90, 20}, {914.4, 0, 0}}, 1000, "feet", "KNOTS", {152}, {40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWinds(c.winds);
        Gram.ShearDepth = c.depth;
        Gram.ShearDepthUnit_s = c.unit;
        Cfg.WindUnits_s = c.windUnits;
        ShearWind();
        // Fatal on a mismatch, because the loop below indexes the expected vectors by this count.
        ASSERT_EQ(Shear.ShearCount, static_cast<int16_t>(c.heights.size()));
        EXPECT_EQ(Shear.ShearHgt.ubound(), Shear.ShearCount);
        EXPECT_EQ(Analysis.ShearLvl.ubound(), Shear.ShearCount);
        for (long i = 1; i <= Shear.ShearCount; ++i) {
            EXPECT_EQ(Shear.ShearHgt(i), c.heights[static_cast<std::size_t>(i - 1)]) << i;
            // The tolerance is tight enough to show rounding to tenths: the unrounded wind at 250
            // m is 19.804 kt, whose shear of 9.804 would fail against 9.8.
            EXPECT_NEAR(Analysis.ShearLvl(i), c.shear[static_cast<std::size_t>(i - 1)], 1e-3) << i;
        }
    }
}

TEST_F(ShearWindTest, DepthsAndTheSectionsRequest) {
    SetWinds({{0, 270, 20}, {1000, 270, 20}});
    // A depth of zero is replaced by 1000; three layers below 1000 m show that it is counted in
    // feet.
    Gram.ShearDepth = 0;
    ShearWind();
    EXPECT_EQ(Gram.ShearDepth, 1000);
    EXPECT_EQ(Shear.ShearCount, 3);

    Gram.ShearDepth = 500;
    Gram.ShearDepthUnit_s = "meters";
    // This request overrides the user's depth and is used up by the call. Layers of 500 m would
    // have given two, not three.
    Words.MSG = "x-Section";
    ShearWind();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Gram.ShearDepthUnit_s, "feet");
    EXPECT_EQ(Gram.ShearDepth, 1000);
    EXPECT_EQ(Shear.ShearCount, 3);
}

// No result exceeds its input, so the top of the axis moves to a lower pressure or stays: 70
// becomes 50 and 780 becomes 750, while 799.6 and 859.7 come back unchanged.
TEST(UpperLimit, RoundPressuresForTheTopOfTheAxes) {
    const struct {
        float in, out;
    } cases[] = {{3.2f, 1},     {7.9f, 5},     {10, 10},     {30, 10},   {70, 50},         {120, 100},
                 {100, 100},    {780, 750},    {799.6f, 799.6f},          {800, 800},       {853.7f, 850},
                 {859.7f, 859.7f}};
    for (const auto& c : cases) {
        Cfg.MBLimit = c.in;
        MBautoSelection();
        EXPECT_FLOAT_EQ(Cfg.MBLimit, c.out) << c.in;
    }
    // There is no fixture here to restore the global settings after the loop has overwritten the
    // limit.
    Cfg = {};
}

}  // namespace
}  // namespace velt::test
