// The boundary-layer depth by its four methods and their mean.

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/BoundaryLayer.h"
#include "analysis/ProfileLookups.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/ParcelTestSupport.h"

namespace velt {
namespace {

class BoundaryLayerTest : public test::ParcelTest {
protected:
    // A summer afternoon at a 100 m station; inversion: 800 mb 3 deg C warmer than 850 mb.
    static void SetAfternoon(bool inversion) {
        SetSounding({{1000, 30, 15}, {950, 25, 12}, {900, 20, 10}, {850, 18, 5}, {800, inversion ? 21.0f : 16.0f, 0},
                     {700, 8, -10}, {500, -10, -30}, {300, -40, -50}},
                    {{0, 200, 10}}, 100);
        Modes.NoDataChecks = -1;
        VeltCalc(0);
    }
    static void AllMethods(int16_t on) {
        Pgm.PBLHolzworth = Pgm.PBLHeffter = Pgm.PBLStull = Pgm.PBLQ = on;
    }
    // Method 1's level as the parcel mixing left it.
    static void FirstLevel(float P) {
        Analysis.MixPrs = P;
        Analysis.MixHgt = GetHeight(P);
        Analysis.MixTmp = static_cast<float>(GetTEMP(P, quantity::Temperature, 0));
    }
};

TEST_F(BoundaryLayerTest, TheFourMethodsAndTheirMean) {
    SetAfternoon(false);
    AllMethods(-1);
    Pgm.CAPETempBase = 2;
    FirstLevel(900);
    PBLcalc();
    const auto& a = Analysis;
    EXPECT_EQ(a.MixPrsPBL(1), 900);
    // No inversion: the strongest rise of potential temperature per millibar, 850 to 800 mb.
    EXPECT_EQ(a.MixPrsPBL(2), 800);
    EXPECT_EQ(a.MixHgtPBL(2), a.LvlHgt(5));
    // The thermal on virtual potential temperature tops out between 900 and 850 mb.
    EXPECT_LT(a.MixPrsPBL(3), 900);
    EXPECT_GT(a.MixPrsPBL(3), 850);
    // Specific humidity changes least per millibar from 700 to 500 mb; 300 mb lies above 9 km.
    EXPECT_EQ(a.MixPrsPBL(4), 500);
    const double mean = (900 + 800 + a.MixPrsPBL(3) + 500) / 4.0;
    EXPECT_EQ(a.MixPrs, vb::RoundEven(mean));
    EXPECT_EQ(a.MixPrsPBL(0), a.MixPrs);
    EXPECT_EQ(a.MixHgt, vb::CLng((a.MixHgtPBL(1) + a.MixHgtPBL(2) + a.MixHgtPBL(3) + a.MixHgtPBL(4)) / 4.0));
    EXPECT_EQ(a.MixTmp, static_cast<float>(GetTEMP(a.MixPrs, quantity::Temperature, 0)));
    EXPECT_EQ(Pgm.CAPETempBase, 2);

    // With an inversion warming 3 deg C above 850 mb, its base: where the profile is 2 deg C
    // above the 850-mb level, a third of the way from 800 to 850 mb in ln p.
    SetAfternoon(true);
    FirstLevel(900);
    PBLcalc();
    EXPECT_NEAR(a.MixPrsPBL(2), std::exp(std::log(800.0) - (std::log(800.0) - std::log(850.0)) / 3), 0.01);
}

TEST_F(BoundaryLayerTest, MethodsThatFindNothing) {
    struct Case {
        const char* name;
        bool twoLevels;
        int16_t on;
        int16_t upperKm;
        float first;  // method 1's pressure
    } cases[] = {
        {"two levels", true, -1, 9, 950},
        {"every method off", false, 0, 9, 900},
        {"no level within the limit", false, -1, 0, 900},
        {"a thermal below method 1", false, -1, 9, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        if (c.twoLevels) {
            SetSounding({{1000, 25, 15}, {900, 20, 10}}, {{0, 200, 10}}, 100);
            Modes.NoDataChecks = -1;
            VeltCalc(0);
        } else {
            SetAfternoon(false);
        }
        AllMethods(c.on);
        Pgm.PBLUpperLimit = c.upperKm;
        FirstLevel(c.first);
        PBLcalc();
        const auto& a = Analysis;
        if (c.on == 0) {
            EXPECT_EQ(a.MixHgt, -999);
            EXPECT_EQ(a.MixPrs, Snd.PRS(1));
            continue;
        }
        if (c.twoLevels || c.upperKm == 0) {
            EXPECT_EQ(a.MixPrsPBL(2), -999);
            EXPECT_EQ(a.MixPrsPBL(4), -999);
            // The mean of methods 1 and 3.
            ASSERT_GT(a.MixPrsPBL(3), 0);
            EXPECT_EQ(a.MixPrs, vb::RoundEven((c.first + a.MixPrsPBL(3)) / 2.0));
        }
        if (c.first == 700) {
            EXPECT_EQ(a.MixPrsPBL(3), 700);
            EXPECT_EQ(a.MixHgtPBL(3), a.MixHgtPBL(1));
        }
    }
}

TEST_F(BoundaryLayerTest, WithoutAMixingHeightTheLevel250FeetUp) {
    SetAfternoon(false);
    Pgm.PBLHolzworth = -1;
    Analysis.MixHgt = -999;
    PBLcalc();
    const auto& a = Analysis;
    EXPECT_EQ(a.MixHgtPBL(1), vb::CLng(Snd.ElevF + 250.0));
    EXPECT_FLOAT_EQ(a.MixPrsPBL(1), static_cast<float>(GetPRESS((Snd.ElevF + 250.0) * 0.3048)));
    EXPECT_EQ(a.MixHgt, a.MixHgtPBL(1));
}

}  // namespace
}  // namespace velt
