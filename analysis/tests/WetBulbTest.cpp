#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/Moisture.h"
#include "analysis/WetBulb.h"
#include "analysis/tests/ThermoTestSupport.h"

namespace velt {
namespace {

class WetBulbTest : public test::ThermoTest {
protected:
    struct Level {
        float P, T, Td, hgtFt;
    };
    // Sets the pressure levels and sizes the computed arrays as the pipeline does.
    static void Load(const std::vector<Level>& levels) {
        const long n = static_cast<long>(levels.size());
        Snd.PresLvl = static_cast<int16_t>(n);
        Snd.PRS.redim(n);
        Snd.TMP.redim(n);
        Snd.DPT.redim(n);
        Analysis.LvlHgt.redim(n);
        Analysis.WetBulbT.redim(n);
        for (long i = 1; i <= n; ++i) {
            const Level& l = levels[static_cast<std::size_t>(i - 1)];
            Snd.PRS(i) = l.P;
            Snd.TMP(i) = l.T;
            Snd.DPT(i) = l.Td;
            Analysis.LvlHgt(i) = l.hgtFt;
        }
    }
};

TEST_F(WetBulbTest, LevelsAndTheWetBulbZero) {
    Load({{1000, 20, 20, 364}, {900, 12, 999.9f, 3248}, {800, 5, 0, 6394}, {700, -2, -8, 9882}, {600, -10, -20, 13800}});
    Engine.LPLindex = 2.6f;
    WetBulb();

    const auto& WB = Analysis.WetBulbT;
    EXPECT_EQ(WB(1), 20.0f);         // saturated: the temperature itself
    EXPECT_EQ(WB(2), 999.9f);        // missing dew point
    EXPECT_NEAR(WB(3), 2.6, 0.1);    // the psychrometric equation gives 2.6 at 800 mb
    EXPECT_NEAR(WB(4), -4.3, 0.1);
    // A wet bulb lies between the dew point and the temperature.
    for (long i = 3; i <= 5; ++i) {
        EXPECT_LT(WB(i), Snd.TMP(i));
        EXPECT_GT(WB(i), Snd.DPT(i));
    }
    EXPECT_EQ(Engine.LPLindex, 3.0f);  // restored, rounded

    // Zero crossing between 800 and 700 mb, linear in ln P; the height at the same fraction.
    const double f = WB(3) / (WB(3) - WB(4));
    EXPECT_NEAR(Analysis.WBZprs, std::exp(std::log(800.0) + (std::log(700.0) - std::log(800.0)) * f), 0.01);
    EXPECT_NEAR(Analysis.WBZhgt, 6394 + f * (9882 - 6394), 0.5);
}

TEST_F(WetBulbTest, NoWetBulbZero) {
    struct Case {
        const char* name;
        std::vector<Level> levels;
    };
    const Case cases[] = {
        {"positive everywhere", {{1000, 25, 20, 0}, {900, 20, 15, 3000}, {800, 15, 10, 6200}}},
        {"surface at or below zero", {{1000, -1, -3, 0}, {900, -6, -9, 3000}}},
        {"missing below the crossing", {{1000, 10, 5, 0}, {900, 3, 999.9f, 3000}, {800, -5, -8, 6200}}},
    };
    for (const Case& c : cases) {
        Load(c.levels);
        Analysis.WBZprs = 850;
        Analysis.WBZhgt = 5000;
        WetBulb();
        EXPECT_EQ(Analysis.WBZprs, 0.0f) << c.name;
        EXPECT_EQ(Analysis.WBZhgt, -999.0f) << c.name;
    }
}

TEST_F(WetBulbTest, WetBulbPotentialTemperature) {
    Engine.LPLindex = kNoParcelLevel;
    // The 1000 mb temperature of the saturated adiabat through (P, Tw), to 0.1.
    struct Case {
        float P, Tw;
    };
    for (const Case& c : {Case{1000, 20}, Case{850, 10}, Case{500, -20}, Case{300, -45}}) {
        Engine.x = c.Tw;
        const float thetaW = WetBulbTheta(c.P, c.Tw);
        EXPECT_EQ(thetaW * 10, std::round(thetaW * 10)) << c.P;
        // 0.05 deg C of rounding moves theta-e by up to 0.25 K at these temperatures.
        EXPECT_NEAR(Moisture(1000, thetaW).thetaE, Moisture(c.P, c.Tw).thetaE, 0.25) << c.P;
    }
    EXPECT_EQ(WetBulbTheta(1000, 20), 20.0f);
    EXPECT_EQ(WetBulbTheta(700, 999.9f), -999.0f);
    Engine.x = 10;
    EXPECT_EQ(WetBulbTheta(-100, 10), -999.0f);
    EXPECT_EQ(Words.MSG, "LiftSatError");
}

}  // namespace
}  // namespace velt
