// The contrail threshold, the buoyancy frequency and the heat-burst index on small profiles.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/BruntVaisala.h"
#include "analysis/Contrails.h"
#include "analysis/HeatBurst.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/PipelineTestSupport.h"

namespace velt {
namespace {

class ProfileExtrasTest : public test::PipelineTest {};

// Both pressure bounds are inclusive: 1000 and 40 mb are computed, while 1000.5 and 0 mb give the
// missing value 999.9. Above 40 mb, the 30 mb level is computed and 20 and 10 mb are not.
TEST_F(ProfileExtrasTest, ContrailThresholdOfTheLevels) {
    struct Level {
        float P, Td, RH;
    };
    struct Case {
        const char* name;
        std::vector<Level> levels;
        std::vector<float> want;  // 0: computed, compare with nothing but "not missing"
    } cases[] = {
        {"bounds",
         {{1000.5f, -10, 0.5f}, {1000, -10, 0.5f}, {250, -60, 0}, {40, -80, 0.2f}, {0, -10, 0.5f}},
         {999.9f, 0, -53.0f, 0, 999.9f}},
        // Of the levels above 40 mb only the first is computed.
        {"high", {{100, -80, 0.1f}, {30, -85, 0.1f}, {20, -85, 0.1f}, {10, -85, 0.1f}}, {0, 0, 999.9f, 999.9f}},
        // And none when that first one has no dew point.
        {"high without dew point",
         {{100, -80, 0.1f}, {30, kMissingDewPoint, 0.1f}, {20, -85, 0.1f}},
         {0, 999.9f, 999.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& a = Analysis;
        const long n = static_cast<long>(c.levels.size());
        a.AllLvl = static_cast<int16_t>(n);
        a.AllPRS.redim(n);
        a.AllDPT.redim(n);
        a.AllRH.redim(n);
        a.ContrailLvl.redim(n);
        for (long i = 1; i <= n; ++i) {
            const Level& l = c.levels[static_cast<std::size_t>(i - 1)];
            a.AllPRS(i) = l.P;
            a.AllDPT(i) = l.Td;
            a.AllRH(i) = l.RH;
            // Contrails must overwrite each level, including those it can't compute; a level it
            // skipped would still show -1 and fail against 999.9.
            a.ContrailLvl(i) = -1;  // an earlier analysis's value
        }
        Contrails();
        for (long i = 1; i <= n; ++i) {
            const float want = c.want[static_cast<std::size_t>(i - 1)];
            // An expected 0 is a marker, not a temperature: the value is worked out here from the
            // level's own pressure and humidity.
            if (want == 0) {
                // AllRH holds a fraction, while the fit takes percent, so 0.5 enters as 50.
                const double L = std::log(a.AllPRS(i)), R = a.AllRH(i) * 100.0;
                // At 250 mb and 0 % the humidity terms vanish: L is 5.52, and 13.72 + 27.17 - 93.9
                // gives -53.0, the literal in the first case. At 1000 mb and 50 % the sum is about
                // -35.3.
                const double t = 0.45 * L * L + 4.92 * L - 93.9 + 0.000053 * R * R * R + 0.3 * R - 0.0074 * R * R;
                // Rounding to a tenth moves the result by at most 0.05; the next check confirms
                // that it really is a whole number of tenths.
                EXPECT_NEAR(a.ContrailLvl(i), t, 0.05 + 1e-6) << i;
                EXPECT_FLOAT_EQ(a.ContrailLvl(i) * 10, std::round(a.ContrailLvl(i) * 10)) << i;
            } else {
                EXPECT_FLOAT_EQ(a.ContrailLvl(i), want) << i;
            }
        }
    }
}

class BuoyancyTest : public test::PipelineTest {
protected:
    // Pressure levels with their theta-v (K) and heights (ft); merged levels, 0 for a wind-only one.
    static void Set(const std::vector<std::pair<float, int32_t>>& levels, const std::vector<float>& merged) {
        auto& a = Analysis;
        const long n = static_cast<long>(levels.size());
        Snd.PresLvl = static_cast<int16_t>(n);
        a.ThetaV.redim(n);
        a.LvlHgt.redim(n);
        for (long i = 1; i <= n; ++i) {
            a.ThetaV(i) = levels[static_cast<std::size_t>(i - 1)].first;
            a.LvlHgt(i) = levels[static_cast<std::size_t>(i - 1)].second;
        }
        const long m = static_cast<long>(merged.size());
        a.AllLvl = static_cast<int16_t>(m);
        a.AllPRS.redim(m);
        for (long i = 1; i <= m; ++i) a.AllPRS(i) = merged[static_cast<std::size_t>(i - 1)];
        // In cm/s2, which is why the expected values below use 9.806 m/s2.
        a.Gravity = 980.6f;
    }
};

// A level's frequency describes the layer beneath it: the square root of gravity over mean
// theta-v, times the theta-v rise, over the depth in metres. Neutral, superadiabatic and
// zero-depth layers all give 0, so neither a negative root nor a division by zero reaches the
// result.
TEST_F(BuoyancyTest, FrequencyPerPressureLevelAndOnTheMergedLevels) {
    // 1000 m from 290 to 294 K, a neutral layer, a superadiabatic one, a stable one and one
    // without depth; wind-only levels below, between and above, and a level past the last.
    Set({{290, 1000}, {294, 4281}, {294, 6000}, {293, 8000}, {295, 11281}, {297, 11281}},
        {0, 1000, 900, 0, 800, 700, 600, 550, 0, 500, 0});
    BruntVaisalaCalc();
    const auto& a = Analysis;
    // Mean 292 K, a rise of 4 K and 3281 ft, or about 1000 m: 9.806 / 292 x 4 / 1000 is 0.000134,
    // whose root is 0.0116.
    const double first = std::sqrt(9.806 / 292 * 4 / ((4281 - 1000) * 0.3048));
    EXPECT_NEAR(first, 0.0116, 5e-5);
    ASSERT_EQ(a.BVF.ubound(), 6);
    EXPECT_NEAR(a.BVF(2), first, 1e-6);
    // The lowest level has no layer beneath it and takes half the value of the second.
    EXPECT_NEAR(a.BVF(1), first / 2, 1e-6);
    EXPECT_EQ(a.BVF(3), 0);
    EXPECT_EQ(a.BVF(4), 0);
    EXPECT_NEAR(a.BVF(5), std::sqrt(9.806 / 294 * 2 / (3281 * 0.3048)), 1e-6);
    EXPECT_EQ(a.BVF(6), 0);
    EXPECT_EQ(a.BVF(0), 0);
    ASSERT_EQ(a.LvlBVF.ubound(), 11);
    // A wind-only level (pressure 0) takes the mean of its neighbours, or half of BVF(1) when it
    // lies below the first. The ninth falls after all six pressure levels are used and takes the
    // mean of the last two; the tenth and eleventh lie past them and get 0.
    const float want[] = {a.BVF(1) / 2, a.BVF(1), a.BVF(2), (a.BVF(2) + a.BVF(3)) / 2, a.BVF(3), a.BVF(4),
                          a.BVF(5), a.BVF(6), (a.BVF(5) + a.BVF(6)) / 2, 0, 0};
    for (long i = 1; i <= 11; ++i) EXPECT_FLOAT_EQ(a.LvlBVF(i), want[i - 1]) << i;
}

TEST_F(BuoyancyTest, FewerThanThreePressureLevelsLeaveBothAsTheyWere) {
    Set({{290, 1000}, {294, 4281}}, {1000, 900});
    // Recognisable values are planted in both arrays, so a calculation that cleared or resized
    // them before giving up would be noticed.
    Analysis.BVF.redim(2);
    Analysis.BVF(2) = 0.5f;
    Analysis.LvlBVF.redim(2);
    Analysis.LvlBVF(1) = 0.25f;
    BruntVaisalaCalc();
    EXPECT_EQ(Analysis.BVF(2), 0.5f);
    EXPECT_EQ(Analysis.LvlBVF(1), 0.25f);
}

class HeatBurstTest : public test::PipelineTest {
protected:
    void SetUp() override {
        PipelineTest::SetUp();
        SetPlainSounding();
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
    }
    // 10 x 30 less the two cloud terms (-100 each): 100.
    static void Baseline() {
        // Sets the index's inputs outright, so that a case changes just the term it names. The
        // wind level count is not among them and is restored by the loop over the cases.
        auto& a = Analysis;
        a.DMPI = 30;
        a.ThetaESdiff = 0;
        a.WindEXval = 0;
        a.DMPgust = -999;
        a.CINval = 0;
        a.DCAPE = 0;
        a.XInversions.redim(5, 6);
        Snd.SPD(1) = 50;
        Snd.CloudCount = 0;
        a.HeatBurst = -999;
    }
    static void Cloud(int32_t base, const char* cover) {
        Snd.CloudCount = 1;
        for (auto* x : {&Snd.CloudBase, &Snd.CloudTop}) x->redim(1);
        Snd.CloudAmount.redim(1);
        Snd.CloudType.redim(1);
        Snd.CloudBase(1) = base;
        Snd.CloudTop(1) = base + 2000;
        Snd.CloudAmount(1) = cover;
        Snd.CloudType(1) = "AC";
    }
    static void SurfaceInversion(float depthFt, float basePres) {
        auto& X = Analysis.XInversions;
        // One inversion is recorded. Its top is a height above sea level, so the station's
        // elevation is added to the depth, and its base pressure decides whether it counts as
        // resting on the ground.
        X(0, 0) = 1;
        X(1, 2) = static_cast<float>(Snd.ElevF) + depthFt;
        X(1, 5) = basePres;
    }
};

// Each expected value is the baseline of 100 plus one term. An 800 ft inversion adds 80 and a 1500
// ft one 50. DCAPE 850 with CIN -50 leaves 800, a tenth of which adds 80. Overcast turns one cloud
// term from -100 to +100, hence 300, while few clouds make it +25, hence 225. The cloud base
// counts from 9000 to 15000 ft, both included.
TEST_F(HeatBurstTest, TheTermsOfTheIndex) {
    struct Case {
        const char* name;
        std::function<void()> change;
        int16_t want;
    } cases[] = {
        {"baseline", [] {}, 100},
        {"no microburst index", [] { Analysis.DMPI = -999; }, -999},
        {"a negative sum", [] { Analysis.DMPI = 1; }, 0},
        {"theta-e difference", [] { Analysis.ThetaESdiff = 5; }, 130},
        {"gusts", [] { Analysis.WindEXval = 40; Analysis.DMPgust = 20; }, 130},
        {"no microburst gust", [] { Analysis.WindEXval = 40; }, 120},
        {"calm", [] { Snd.SPD(1) = 0; }, 150},
        {"60 kt", [] { Snd.SPD(1) = 60; }, 100},
        {"no winds", [] { Snd.WindLvl = 0; }, 100},
        {"800 ft inversion", [] { SurfaceInversion(800, Snd.PRS(1)); }, 180},
        {"1500 ft inversion", [] { SurfaceInversion(1500, Snd.PRS(1)); }, 150},
        {"2500 ft inversion", [] { SurfaceInversion(2500, Snd.PRS(1)); }, 100},
        {"inversion aloft", [] { SurfaceInversion(800, Snd.PRS(2)); }, 100},
        {"instability", [] { Analysis.CINval = -50; Analysis.DCAPE = 850; }, 180},
        {"instability held at 1000", [] { Analysis.DCAPE = 1500; }, 200},
        {"overcast at 9000 ft", [] { Cloud(9000, "OVC"); }, 300},
        {"few at 15000 ft", [] { Cloud(15000, "FEW"); }, 225},
        {"overcast at 8999 ft", [] { Cloud(8999, "OVC"); }, 100},
        {"overcast at 15001 ft", [] { Cloud(15001, "OVC"); }, 100},
        {"other cover at 9000 ft", [] { Cloud(9000, "7/8"); }, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The "no winds" case sets this to 0, which would otherwise carry over into the cases
        // after it.
        Snd.WindLvl = Snd.WindLvlBase;
        Baseline();
        c.change();
        HeatBurstCalc();
        EXPECT_EQ(Analysis.HeatBurst, c.want);
    }
}

// The relative humidity 100 mb above a mid-level base counts from 60 %.
TEST_F(HeatBurstTest, TheMoistureAboveTheCloudBase) {
    SetSounding({{980, 20, 12}, {850, 10, 2}, {700, 0, -10}, {600, -8, -9}, {500, -15, -16}, {400, -25, -26},
                 {300, -40, -55}, {200, -55, -70}},
                {{0, 180, 10}, {1500, 220, 30}, {3000, 240, 40}}, 300);
    // The analysis runs before Baseline, so that the fixed inputs replace the ones it computed
    // from this sounding.
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    Baseline();
    Cloud(9000, "OVC");
    HeatBurstCalc();
    // About 92 % 100 mb above the base: 100 x 0.92 in place of -100.
    EXPECT_GT(Analysis.HeatBurst, 300 + 150);
    // The second cloud term can add at most 100 at full saturation, so 500 is the ceiling; 92 %
    // gives about 492.
    EXPECT_LT(Analysis.HeatBurst, 300 + 200);
}

}  // namespace
}  // namespace velt
