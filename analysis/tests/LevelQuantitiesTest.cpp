/*
 * Sets up one or two levels by hand in the shared sounding and analysis state, then checks the
 * potential refractivity index and the sea-level pressure QNH against a formula and worked values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/Moisture.h"
#include "analysis/Qnh.h"
#include "analysis/Refractivity.h"
#include "analysis/tests/ThermoTestSupport.h"

namespace velt {
namespace {

using LevelQuantitiesTest = test::ThermoTest;

TEST_F(LevelQuantitiesTest, PotentialRefractivity) {
    // Level 1 at 1000 mb: the potential dew point is the dew point itself. Level 2 starts from
    // level 1's solution and stops within a tenth of its mixing ratio.
    Snd.PresLvl = 2;
    Snd.PRS.redim(2);
    Snd.DPT.redim(2);
    Analysis.MixRatio.redim(2);
    Analysis.Theta.redim(2);
    Analysis.RefracK.redim(2);
    Snd.PRS(1) = 1000;
    Snd.DPT(1) = 10;
    Snd.PRS(2) = 850;
    Snd.DPT(2) = 5;
    Engine.RefracDewPoint = -40;  // a previous sounding's solution: level 1 ignores it
    for (long i = 1; i <= 2; ++i) {
        // The mixing ratio stays in kg/kg, the unit the search result is compared in below.
        Analysis.MixRatio(i) = static_cast<float>(Moisture(Snd.PRS(i), Snd.DPT(i)).w);
        Analysis.Theta(i) = static_cast<float>(Moisture(Snd.PRS(i), 15).theta);
    }

    const int16_t k1 = Refractivity(1);
    EXPECT_EQ(Analysis.RefracK(1), k1);
    const double theta1 = Analysis.Theta(1), e1 = Vapor(10);
    // Half a unit allows for the rounding to a whole index: theta is near 288 K here, giving about
    // 324.
    EXPECT_NEAR(k1, 77.6 / theta1 * (1000 + 4810 * e1 / theta1), 0.5);

    Refractivity(2);
    const double target = Analysis.MixRatio(2);
    EXPECT_LT(std::fabs(target - Moisture(1000, Engine.RefracDewPoint).w), target / 10);
    // Both inputs lower the index at 850 mb: theta rises to about 302 K, and the mixing ratio
    // falls from about 7.7 to 6.4 g/kg.
    EXPECT_LT(Analysis.RefracK(2), k1);
}

TEST_F(LevelQuantitiesTest, QNH) {
    struct Case {
        float surface, elevM;
        const char *unit, *pressureUnits;
        float qnh;
        const char* text;
    };
    // At zero elevation QNH is the surface pressure less 0.3 mb: 1013.55 gives 1013.25, shown as
    // 1013.3. QNH_s picks the scale; PressureUnits_s names the unit only when that is mb. Values
    // under 1000 are padded to keep the width.
    const Case cases[] = {
        {1013.55f, 0, "mb", "mb", 1013.25f, "QNH = 1013.3 mb"},
        {1013.55f, 0, "in Hg", "mb", 29.9213f, "QNH = 29.92 in Hg"},
        {900.3f, 1000, "mb", "hPa", 1014.68f, "QNH = 1014.7 hPa"},
        {990.3f, 0, "mb", "mb", 990.0f, "QNH =  990.0 mb"},
    };
    for (const Case& c : cases) {
        Snd.PresLvl = 1;
        Snd.PRS.redim(1);
        Snd.PRS(1) = c.surface;
        Snd.ElevM = c.elevM;
        Pgm.QNH_s = c.unit;
        Pgm.PressureUnits_s = c.pressureUnits;
        const QnhResult r = QNHcalc();
        EXPECT_NEAR(r.QNHvalue, c.qnh, 0.01) << c.text;
        EXPECT_EQ(r.text, c.text);
    }
}

}  // namespace
}  // namespace velt
