// The parcel levels: LCL, lifted index, CCL, LFC, cap, EL and their no-level markers.

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/ParcelLevels.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/ParcelTestSupport.h"

namespace velt {
namespace {

class ParcelLevelsTest : public test::ParcelTest {};

// The LCL by Bolton's formula for the temperature and a dry adiabat with kappa 0.2854: a
// different method from the program's, for comparison.
struct BoltonLcl {
    double T, P;
};
BoltonLcl Bolton(double P, double T, double Td) {
    const double Tk = T + 273.15, Tdk = Td + 273.15;
    const double Tl = 1 / (1 / (Tdk - 56) + std::log(Tk / Tdk) / 800) + 56;
    return {Tl - 273.15, P * std::pow(Tl / Tk, 1 / 0.2854)};
}

TEST_F(ParcelLevelsTest, SurfaceParcelOfTheNormanSounding) {
    SetNormanSounding();
    VeltCalc(0);
    ASSERT_TRUE(prompts.asked().empty());
    const auto& a = Analysis;
    const BoltonLcl b = Bolton(966, 22.2, 21.0);
    EXPECT_NEAR(a.LCLprs, b.P, 0.5);
    EXPECT_NEAR(a.LCLtemp, b.T, 0.2);
    // Between the surface and 925 mb, above sea level.
    EXPECT_GT(a.LCLhgt, a.LvlHgt(1));
    EXPECT_LT(a.LCLhgt, a.LvlHgt(2));
    // The elevated mixed layer caps the parcel: free convection only above it, up to the
    // upper troposphere, and the cap measured below the LFC.
    EXPECT_LT(a.LFCprs, 802);
    EXPECT_GT(a.LFCprs, 700);
    EXPECT_GT(a.ELprs, 150);
    EXPECT_LT(a.ELprs, 250);
    EXPECT_GT(a.LFChgt, 0);
    EXPECT_GT(a.ELhgt, a.LFChgt);
    EXPECT_GT(a.CAPval, 2);
    EXPECT_LT(a.CAPval, 8);
    EXPECT_LT(a.LIval, -4);
    EXPECT_EQ(a.LFCxLCL, vb::CInt(std::fabs(Snd.ElevF + a.LFChgt - static_cast<double>(a.LCLhgt)) * 0.3048));
}

TEST_F(ParcelLevelsTest, ASaturatedParcelCondensesWhereItIs) {
    struct Case {
        const char* name;
        float dewAboveT;
    } cases[] = {{"saturated", 0}, {"supersaturated: the stored dew point is lowered", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        SetNormanSounding();
        VeltCalc(0);
        Snd.DPT(1) = Snd.TMP(1) + c.dewAboveT;
        Engine.LPLindex = 1;
        LCL();
        EXPECT_EQ(Snd.DPT(1), Snd.TMP(1));
        EXPECT_EQ(Analysis.LCLprs, Snd.PRS(1));
        EXPECT_EQ(Analysis.LCLtemp, Snd.TMP(1));
        EXPECT_EQ(Analysis.LCLhgt, Analysis.LvlHgt(1));
    }
}

TEST_F(ParcelLevelsTest, LevelsTheParcelNeverReaches) {
    struct Case {
        const char* name;
        std::vector<test::PLevel> levels;
        bool lcl;
        int32_t li;
        float lclBelow;  // the LCL's pressure is below this
    } cases[] = {
        // The LCL of a desert surface lies above these three levels.
        {"LCL above the top", {{1000, 30, -20}, {950, 26, -22}, {900, 22, -25}}, false, 99999, 0},
        // The sounding ends below 500 mb.
        {"top below 500 mb", {{1000, 25, 15}, {900, 18, 10}, {800, 12, 2}, {600, 0, -15}}, true, 99999, 1000},
        // The LCL (about 330 mb) lies above 500 mb.
        {"LCL above 500 mb",
         {{1000, 40, -30}, {850, 26, -35}, {700, 12, -40}, {500, -8, -45}, {300, -35, -55}, {200, -55, -70}},
         true,
         99999,
         500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        SetSounding(c.levels, {{0, 200, 10}, {1000, 220, 20}}, 100);
        Modes.NoDataChecks = -1;
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
        const auto& a = Analysis;
        EXPECT_EQ(a.LIval, c.li);
        if (!c.lcl) {
            EXPECT_EQ(a.LCLprs, 0);
            EXPECT_EQ(a.LCLhgt, 0);
            EXPECT_EQ(a.LFCprs, 0);
            EXPECT_EQ(a.LFCxLCL, 9999);
        } else {
            EXPECT_GT(a.LCLprs, 0);
            EXPECT_LT(a.LCLprs, c.lclBelow);
        }
    }
}

TEST_F(ParcelLevelsTest, NoCclWhereTheAirNeverSaturatesAtTheParcelsMixingRatio) {
    // A hot dry column: the saturation mixing ratio stays far above the surface parcel's.
    SetSounding({{1000, 30, -20}, {900, 28, -21}, {800, 25, -22}}, {{0, 200, 10}}, 100);
    Modes.NoDataChecks = -1;
    VeltCalc(0);
    Engine.LPLindex = 1;
    CCL();
    EXPECT_EQ(Analysis.CCLprs, 0);
    EXPECT_EQ(Analysis.CCLhgt, 99999);
    EXPECT_EQ(Analysis.CCLtemp, 0);
}

TEST_F(ParcelLevelsTest, AParcelStillBuoyantAtTheTopHasNoEquilibriumLevel) {
    // The Norman sounding cut at 300 mb, far below its EL.
    SetNormanSounding();
    const long top = 11;
    ASSERT_EQ(Snd.PRS(top), 300);
    Snd.PresLvl = static_cast<int16_t>(top);
    VeltCalc(0);
    const auto& a = Analysis;
    EXPECT_EQ(a.ELtop, 300);
    EXPECT_EQ(a.ELprs, 0);
    EXPECT_EQ(a.ELhgt, -999);
    EXPECT_EQ(a.ELtemp, 0);
    // Its CAPE up to the top counts.
    EXPECT_GT(a.CAPEplus, 1000);
}

TEST_F(ParcelLevelsTest, TheLfcWalkGivesUpOnADamagedProfile) {
    // Saturated theta-e values that bracket a parcel of 100 K between levels 3 and 4, while the
    // temperatures there (20 deg C) reach that theta-e only near 42000 mb: the walk in 1-mb
    // steps from the bracket gives up instead of reporting a level far below the ground.
    SetNormanSounding();
    Pgm.CAPETempBase = 1;
    VeltCalc(0);
    auto& a = Analysis;
    a.LCLprs = Snd.PRS(2);
    a.ParcelThetaE = 100;
    a.ThetaES(3) = 101;
    a.ThetaES(4) = 99;
    Snd.TMP(3) = Snd.TMP(4) = 20;
    a.LFCprs = 123;
    LFC();
    EXPECT_EQ(a.LFCprs, 0);
}

TEST_F(ParcelLevelsTest, DistanceBetweenLfcAndLcl) {
    struct Case {
        float lfcPrs, lclPrs;
        int32_t lfcHgt, lclHgt;
        int16_t metres;
    } cases[] = {
        {700, 850, 3000, 3000, 305},  // LFC 1000 ft above the LCL (station at 1000 ft)
        {850, 850, 500, 1500, 0},
        {0, 850, 3000, 3000, 9999},
        {700, 0, 3000, 3000, 9999},
    };
    for (const Case& c : cases) {
        Snd.ElevF = 1000;
        Analysis.LFCprs = c.lfcPrs;
        Analysis.LCLprs = c.lclPrs;
        Analysis.LFChgt = c.lfcHgt;
        Analysis.LCLhgt = c.lclHgt;
        LFCxLCLcalc();
        EXPECT_EQ(Analysis.LFCxLCL, c.metres) << c.lfcPrs << " " << c.lclPrs;
    }
}

}  // namespace
}  // namespace velt
