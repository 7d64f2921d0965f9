// CAPE and CIN: the per-millibar environment, where each step's energy counts, the thresholds
// below which nothing is reported, the maximum parcel level and the trial parcel level.

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/CapeCin.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/ParcelTestSupport.h"

namespace velt {
namespace {

class CapeCinTest : public test::ParcelTest {};

TEST_F(CapeCinTest, TheEnvironmentPerMillibarPassesThroughTheLevels) {
    for (float base : {1.0f, 2.0f}) {
        SCOPED_TRACE(base);
        Reset();
        SetNormanSounding();
        Pgm.CAPETempBase = base;
        VeltCalc(0);
        const auto& a = Analysis;
        for (long i : {2L, 4L, 9L, 13L}) {
            const long p = static_cast<long>(Snd.PRS(i));
            EXPECT_FLOAT_EQ(a.EnvTmb(p), Snd.TMP(i)) << p;
            if (base == 2) {
                EXPECT_NEAR(a.EnvTvmb(p), a.VirtTemp(i) - 273.16, 0.0006) << p;
            }
        }
    }
}

TEST_F(CapeCinTest, WhereEachStepsEnergyCounts) {
    struct Case {
        const char* name;
        float tempBase;
        const char* base;
        int16_t interval;
    } cases[] = {
        {"dry, from the LFC", 1, "LFC", 1},
        {"virtual", 2, "LFC", 1},
        {"dry, from the CCL", 1, "CCL", 1},
        {"5-mb steps", 1, "LFC", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        SetNormanSounding();
        Pgm.CAPETempBase = c.tempBase;
        Pgm.CAPEBaseLevel_s = c.base;
        Pgm.CAPEInterval = c.interval;
        VeltCalc(0);
        const auto& a = Analysis;
        ASSERT_GT(a.CAPEplus, 1000);
        const long start = a.CAPEstartPrs;
        double positive = 0;
        for (long p = 1; p <= a.CAPEmb.ubound(); ++p) {
            const float e = a.CAPEmb(p);
            if (e > 0) positive += e;
            // Nothing above the EL, nothing at the start, nothing between the steps.
            if (p < a.CAPEendPrs || p >= start || (start - p) % c.interval != 0) {
                EXPECT_EQ(e, 0) << p;
                continue;
            }
            const bool parcelWarmer = a.ParcelTmb(p) + a.ParcelTmb(p + c.interval) >
                                      (c.tempBase == 2 ? a.EnvTvmb(p) + a.EnvTvmb(p + c.interval)
                                                       : a.EnvTmb(p) + a.EnvTmb(p + c.interval));
            if (c.tempBase == 2) {
                EXPECT_NE(e, 0) << p;  // every step counts
            }
            if (std::string(c.base) == "LFC" && c.tempBase == 1 && p >= a.LCLprs) {
                EXPECT_LE(e, 0) << p;
            }
            if (std::string(c.base) == "CCL" && p > a.CCLprs && parcelWarmer) {
                EXPECT_LT(e, 0) << p;
            }
        }
        EXPECT_NEAR(positive, a.CAPEplus, a.CAPEplus * 1e-4 + 1);
        // The hail zone lies inside the positive area, its temperatures clipped.
        EXPECT_GT(a.HailCAPE, 0);
        EXPECT_LT(a.HailCAPE, a.CAPEplus);
        for (long p = 1; p <= a.HailEnvT.ubound(); ++p) {
            if (a.HailEnvT(p) == 0 && a.HailParcelT(p) == 0) continue;
            EXPECT_GE(a.HailEnvT(p), -30);
            EXPECT_LE(a.HailEnvT(p), -10);
            EXPECT_LE(a.HailParcelT(p), -10);
            EXPECT_GE(a.HailParcelT(p), -30);
        }
    }
}

TEST_F(CapeCinTest, AStepBelowOneMillibarIsTakenAsOne) {
    // A settings file may hold 0 or a negative step: the walk would never end or run away. The
    // negative step comes first: a walk that runs away fails at once, before a 0 step could hang.
    float cape = 0, cin = 0;
    for (int16_t interval : {1, -5, 0}) {
        SCOPED_TRACE(interval);
        Reset();
        SetNormanSounding();
        Pgm.CAPEInterval = interval;
        VeltCalc(0);
        ASSERT_GT(Analysis.CAPEplus, 1000);
        if (interval == 1) {
            cape = Analysis.CAPEplus;
            cin = Analysis.CINval;
        }
        EXPECT_EQ(Analysis.CAPEplus, cape);
        EXPECT_EQ(Analysis.CINval, cin);
    }
}

TEST_F(CapeCinTest, AStableParcelReportsNeitherCapeNorCin) {
    // Norman with the air from 850 mb up 15 deg C warmer: the surface parcel (lifted last) is
    // never buoyant, while the most unstable one, lifted before it, still has a little CAPE.
    SetNormanSounding();
    for (long i = 4; i <= Snd.PresLvl; ++i) Snd.TMP(i) += 15;
    VeltCalc(0);
    ASSERT_TRUE(prompts.asked().empty());
    const auto& a = Analysis;
    EXPECT_EQ(a.CAPEplus, 0);
    EXPECT_EQ(a.CINval, 0);
    EXPECT_EQ(a.SBCAPE, 0);
    EXPECT_GT(a.MUCAPE, 1);
    EXPECT_EQ(a.CAPEmb.ubound(), vb::CLng(Snd.PRS(1)));
    for (long p = 0; p <= a.CAPEmb.ubound(); ++p) EXPECT_EQ(a.CAPEmb(p), 0) << p;
    // No overshoot left over from the most unstable parcel.
    EXPECT_EQ(a.MPLhgt, 0);
}

TEST_F(CapeCinTest, CinUnderNoCapeIsNotReported) {
    struct Case {
        float cape, cin, capeAfter, cinAfter;
    } cases[] = {
        {0.5f, -1500, 0, 0},   {0.5f, -900, 0.5f, -900}, {1, -1001, 0, 0},
        {1, -1000, 1, -1000},  {1.5f, -1500, 1.5f, -1500},
    };
    for (const Case& c : cases) {
        Analysis.CAPEplus = c.cape;
        Analysis.CINval = c.cin;
        ClearLoneCin();
        EXPECT_EQ(Analysis.CAPEplus, c.capeAfter) << c.cape << " " << c.cin;
        EXPECT_EQ(Analysis.CINval, c.cinAfter) << c.cape << " " << c.cin;
    }
}

TEST_F(CapeCinTest, TheMaximumParcelLevelAtTheTopEndsTheRunNormally) {
    // Cut at 200 mb the parcel is still buoyant at the top: its overshoot ends at the top level.
    SetNormanSounding();
    Snd.PresLvl = 13;
    ASSERT_EQ(Snd.PRS(13), 200);
    VeltCalc(0);
    EXPECT_NE(Words.MSG, "QC-ERROR");
    EXPECT_TRUE(prompts.asked().empty());
    auto& a = Analysis;
    EXPECT_GT(a.CAPEplus, 1000);
    EXPECT_EQ(a.CAPEtopPrs, 200);
    EXPECT_FLOAT_EQ(a.MPLhgt, a.LvlHgt(13) - Snd.ElevF);

    // An EL found just above the top level leaves the top of the integration above it too: the
    // height is carried on from the top two levels.
    a.CAPEtopPrs = 199;
    a.CAPEplus = 100;
    a.CINval = 0;
    CapeShoot();
    const double top = a.LvlHgt(13) - static_cast<double>(Snd.ElevF);
    const double perMb = (a.LvlHgt(13) - static_cast<double>(a.LvlHgt(12))) / (200 - 250.0);
    EXPECT_NEAR(a.MPLhgt, top - perMb, 1);
}

TEST_F(CapeCinTest, TheSoaringWindowLiftsFromTheSurfacePressure) {
    for (int16_t soaring : {0, -1}) {
        Reset();
        SetNormanSounding();
        Pgm.LPLmode = 0;  // the lower-layer parcel starts at 916 mb
        Modes.SoaringActive = soaring;
        VeltCalc(0);
        EXPECT_EQ(Analysis.ParcelTmb(vb::CInt(Snd.PRS(1))) != 0, soaring == -1) << soaring;
        EXPECT_EQ(Analysis.CAPEstartPrs, 916);
    }
}

TEST_F(CapeCinTest, ATrialParcelIsTheProfileAtItsPressure) {
    SetNormanSounding();
    VeltCalc(0);
    const auto& a = Analysis;
    Engine.LiftPrs = Snd.PRS(4);
    MultiLiftCalc();
    EXPECT_EQ(Snd.PRS(0), 850);
    EXPECT_EQ(Snd.TMP(0), 22);
    EXPECT_EQ(Snd.DPT(0), 6);
    EXPECT_NEAR(a.Theta(0), a.Theta(4), 0.05);
    EXPECT_NEAR(a.VirtTemp(0), a.VirtTemp(4), 0.05);
    EXPECT_NEAR(a.MixRatio(0), a.MixRatio(4), 1e-6);
    EXPECT_NEAR(a.WetBulbT(0), a.WetBulbT(4), 0.05);
    EXPECT_EQ(a.LvlHgt(0), a.LvlHgt(4));
}

}  // namespace
}  // namespace velt
