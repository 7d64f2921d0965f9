/*
 * Checks saturation vapour pressure and the moisture figures built on it: potential temperature,
 * mixing ratio, theta-e and specific humidity. The formula over water or ice is chosen through the
 * global Pgm.SatVaporPres_s, which has to be set before the call. Ordinary values are compared
 * within a tolerance, while failures must come back as marker values and not as exceptions.
 * ThetaEAtPressure is held to the results of Moisture bit for bit.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "analysis/Constants.h"
#include "analysis/Moisture.h"
#include "analysis/tests/ThermoTestSupport.h"

namespace velt {
namespace {

using MoistureTest = test::ThermoTest;

TEST(ThermoConstants, AreTheStartUpValuesAt32Bits) {
    EXPECT_EQ(Ln10, static_cast<float>(std::log(10.0)));
    // The divisor is the already rounded 32-bit Ln10; dividing by the full double logarithm could
    // change the last bit and break the exact comparison.
    EXPECT_EQ(TephiLogTop, static_cast<float>(std::log(390.0) / static_cast<double>(Ln10)));
    EXPECT_EQ(TephiLogBottom, static_cast<float>(std::log(230.0) / static_cast<double>(Ln10)));
    EXPECT_EQ(KelvinOffset, 273.15f);
    EXPECT_DOUBLE_EQ(DegPerRad * 3.14159265358979, 180.0);
}

TEST_F(MoistureTest, VaporOverWaterAndIce) {
    struct Case {
        const char* setting;
        double T;
        double e;    // mb
        // Half a unit in the last digit given for e: 5e-5 for 6.1114, 5e-6 for 0.18929.
        double tol;
    };
    // The ice formula meets the water formula at 0 deg C and stops there.
    const Case cases[] = {
        {"Ice", 0, 6.1114, 5e-5},        {"Ice", 20, 23.385, 5e-4},     {"Water", -20, 1.2548, 5e-5},
        {"Water", -40, 0.18929, 5e-6},   {"Ice", -40, 0.12843, 5e-6},   {"Standard", -20, 1.2548, 5e-5},
    };
    for (const Case& c : cases) {
        Pgm.SatVaporPres_s = c.setting;
        EXPECT_NEAR(Vapor(c.T), c.e, c.tol) << c.setting << " " << c.T;
    }
}

TEST_F(MoistureTest, VaporAtAndBelowAbsoluteZeroGivesNoError) {
    for (bool ice : {false, true})
        for (double T : {-273.16, -280.0, -400.0}) {
            // Starts negative so that a call which throws before assigning also fails the check
            // below.
            double e = -1;
            EXPECT_NO_THROW(e = VaporOver(T, ice)) << ice << " " << T;
            EXPECT_TRUE(std::isfinite(e) && e >= 0) << ice << " " << T << " " << e;
        }
}

TEST_F(MoistureTest, MoistureFigures) {
    struct Case {
        double P, T, theta, e, w, thetaE;
    };
    // At 1000 mb theta is the temperature in kelvin, so 293.16 for 20 deg C shows an offset of
    // 273.16 here, not the 273.15 of KelvinOffset. The mixing ratio is about 0.622 * e / (P - e):
    // 0.622 * 23.385 / 976.615 = 0.01489.
    const Case cases[] = {
        {1000, 20, 293.16, 23.385, 0.014893, 335.44},
        {850, 10, 296.61, 12.279, 0.009117, 323.05},
    };
    for (const Case& c : cases) {
        const MoistureResult m = Moisture(c.P, c.T);
        EXPECT_NEAR(m.theta, c.theta, 0.005) << c.P;
        EXPECT_NEAR(m.e, c.e, 5e-4) << c.P;
        EXPECT_NEAR(m.w, c.w, 5e-7) << c.P;
        EXPECT_NEAR(m.thetaE, c.thetaE, 0.005) << c.P;
    }
}

TEST_F(MoistureTest, PressureEqualToTheVapourPressureGivesNoMoisture) {
    // Taken from Vapor so that P - e, the divisor of the mixing ratio, is exactly zero; a typed
    // 23.385 would miss it.
    const double P = Vapor(20);
    const MoistureResult m = Moisture(P, 20);
    EXPECT_EQ(m.w, 0);
    EXPECT_EQ(m.thetaE, m.theta);
}

TEST_F(MoistureTest, FailureLeavesThetaE9999AndTheOutputsAlreadyMade) {
    // A negative pressure fails in the potential temperature; absolute zero in theta-e.
    const MoistureResult negative = Moisture(-100, 20);
    EXPECT_EQ(negative.thetaE, kMoistureFailed);
    EXPECT_NEAR(negative.e, 23.385, 5e-4);
    EXPECT_EQ(Moisture(1000, -273.16).thetaE, kMoistureFailed);
}

// The saturated-adiabat solve asks theta-e at one pressure for many temperatures: the same bits
// as Moisture, over water and over ice, at a zero, a negative (failing) and ordinary pressures,
// and for temperatures where Moisture itself fails.
TEST_F(MoistureTest, ThetaEAtOnePressureIsMoisturesBitForBit) {
    for (const char* setting : {"Water", "Ice"}) {
        Pgm.SatVaporPres_s = setting;
        for (double P : {1050.0, 1000.0, 850.25, 500.0, 100.0, 7.5, 0.0, -100.0}) {
            // Built after the setting is chosen and reused for the whole temperature sweep.
            const ThetaEAtPressure at(P);
            for (double T = -280; T <= 60; T += 0.37) {
                const double want = Moisture(P, T).thetaE;
                // Comparing bits also tells 0.0 from -0.0 and lets identical NaNs match.
                ASSERT_EQ(std::bit_cast<uint64_t>(at(T)), std::bit_cast<uint64_t>(want))
                    << setting << " " << P << " mb " << T << " C: " << at(T) << " against " << want;
            }
            // The 0.37 steps from -280 pass over absolute zero without landing on it, so it is
            // asked for separately.
            EXPECT_EQ(at(-273.16), Moisture(P, -273.16).thetaE) << P;
            EXPECT_EQ(at(1e39), kMoistureFailed) << P;
        }
    }
}

TEST_F(MoistureTest, SpecificHumidity) {
    // Agrees with w / (1 + w): 0.014893 / 1.014893 = 0.014675.
    EXPECT_NEAR(SpecificHumidity(1000, 20), 0.014675f, 1e-6);
    // 1e39 is beyond the range of a 32-bit float, and the failure comes back as -999.
    EXPECT_EQ(SpecificHumidity(1000, 1e39), -999.0f);
}

}  // namespace
}  // namespace velt
