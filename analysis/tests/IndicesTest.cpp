// The stability indices, wind analyses and the alert check on real and made-up soundings.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/AlertCatalogue.h"
#include "analysis/AlertCheck.h"
#include "analysis/ClassicIndices.h"
#include "analysis/ClearAnalyses.h"
#include "analysis/GustIndices.h"
#include "analysis/HailEstimate.h"
#include "analysis/LayerMeans.h"
#include "analysis/LowLevelWinds.h"
#include "analysis/ShearIndices.h"
#include "analysis/StormMotion.h"
#include "analysis/VeltCalc.h"
#include "analysis/Waterspouts.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "analysis/tests/WyomingListing.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"

namespace velt {
namespace {

class IndicesTest : public test::WyomingListingTest {
protected:
    void SetUp() override {
        WyomingListingTest::SetUp();
        AlertResults = {};
        System = {};
        // An alert policy saved writes the settings summary into the all-users folder.
        Paths.DriveAllUsers = Paths.DriveConfigs = scratch.path() + "/";
    }
    test::TempDir scratch;
    void TearDown() override {
        AlertResults = {};
        System = {};
        WyomingListingTest::TearDown();
    }

    static void Analyse() {
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
    }

    // The plain sounding with other winds (metres above ground, degrees, knots).
    static void PlainWith(const std::vector<test::WLevel>& winds) {
        SetPlainSounding();
        Snd.WindLvl = Snd.WindLvlBase = static_cast<int16_t>(winds.size());
        const long m = Snd.WindLvl;
        Snd.HGT.redim(m);
        Snd.DIR.redim(m);
        Snd.SPD.redim(m);
        for (long i = 1; i <= m; ++i) {
            Snd.HGT(i) = winds[static_cast<std::size_t>(i - 1)].hgtAgl;
            Snd.DIR(i) = winds[static_cast<std::size_t>(i - 1)].dir;
            Snd.SPD(i) = winds[static_cast<std::size_t>(i - 1)].spd;
        }
    }
};

// The Norman sounding of 2011-05-22 12Z: its 850, 700 and 500 mb levels give these by hand.
TEST_F(IndicesTest, ClassicIndicesOfTheNormanSounding) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    LoadListing(test::ReadListing(path));
    Analyse();
    const auto& a = Analysis;
    ASSERT_EQ(a.Dir850, 210);
    ASSERT_EQ(a.Spd850, 37);
    ASSERT_EQ(a.Dir500, 260);
    ASSERT_EQ(a.Spd500, 48);
    EXPECT_NEAR(a.VT, 33.1, 1e-4);
    EXPECT_NEAR(a.CT, 17.1, 1e-4);
    EXPECT_NEAR(a.TT, 50.2, 1e-4);
    EXPECT_NEAR(a.SumTT, 33.2, 1e-4);
    EXPECT_NEAR(a.KI, 22.1, 1e-4);
    EXPECT_NEAR(a.TQ, 15.08, 1e-4);
    EXPECT_NEAR(a.HumIdx, 51.0, 1e-4);
    EXPECT_EQ(vb::Format(a.SWEATval, "0.0"), "338.8");
    // The other results are written and plausible for a moist, unstable morning.
    EXPECT_NE(a.SI, 9999);
    EXPECT_LT(a.SI, 0);
    EXPECT_NE(a.JI, 9999);
    EXPECT_NE(a.KOval, 9999);
    EXPECT_NE(a.DeltaEPT, 9999);
    EXPECT_NE(a.TSTMseverity, 9999);
    EXPECT_NE(a.SRH3km, 99999);
    EXPECT_GT(a.SRH3km, 0);  // veering winds
    EXPECT_FALSE(Snd.StormMotion.empty());
    EXPECT_GT(a.MaxWindSpd, 0);
    EXPECT_NE(a.WSpout1, -999);
    EXPECT_NE(a.LLJ, -999);
    EXPECT_NE(a.LLstab, -999);
    EXPECT_NE(a.FroudeNo, -999);
    EXPECT_NE(a.MeanRH, -999);
    EXPECT_NE(a.PVU(2), -999);
}

// A sounding of winds alone keeps no dew point of the sounding before it.
TEST_F(IndicesTest, MandatoryDewPointsOfASoundingWithoutLevels) {
    SetPlainSounding();
    Analyse();
    ASSERT_EQ(Analysis.Td500, -30);
    SetSounding({}, {{0, 180, 5}, {1000, 200, 15}, {3000, 250, 30}}, 500);
    Analyse();
    EXPECT_EQ(Analysis.Td500, kMissingDewPoint);
    EXPECT_EQ(Analysis.HumIdx, -999);
}

// The fire indices of a sounding with temperatures do not stay on for one of winds alone.
TEST_F(IndicesTest, FireIndicesOfASoundingWithoutLevels) {
    SetPlainSounding();
    Analyse();
    ASSERT_NE(Analysis.ChandlerIdx, -999);
    ASSERT_NE(Analysis.FireDangerIdx, -999);
    ASSERT_NE(Analysis.FireWeatherIdx, -999);
    SetSounding({}, {{0, 180, 5}, {1000, 200, 15}, {3000, 250, 30}}, 500);
    Analyse();
    EXPECT_EQ(Analysis.ChandlerIdx, -999);
    EXPECT_EQ(Analysis.FireDangerIdx, -999);
    EXPECT_EQ(Analysis.FireWeatherIdx, -999);
}

TEST_F(IndicesTest, TotalsEdges) {
    struct Case {
        float t850, td850, t500, t700, td700;
        float sumTT;
    } cases[] = {
        {20, 10, -5, 5, 0, 20 + 10 + 10 - 5 - 0},   // VT exactly 25: A = 0
        {17, 10, -5, 5, 0, 17 + 10 + 10 - 5 - 6},   // VT exactly 22: A = 6
        {18, 10, -5, 5, 0, 18 + 10 + 10 - 5 - 2},   // between: A = 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t850);
        SetPlainSounding();
        auto& a = Analysis;
        a.T850 = c.t850, a.Td850 = c.td850, a.T500 = c.t500, a.T700 = c.t700, a.Td700 = c.td700;
        Totals();
        EXPECT_FLOAT_EQ(a.SumTT, c.sumTT);
    }
    // Without pressure levels nothing is written: the reset values stay.
    Reset();
    ClearAnalyses();
    Totals();
    Boydens();
    KO();
    DeltaTeCalc();
    EXPECT_EQ(Analysis.TT, -999);
    EXPECT_EQ(Analysis.BoydenIdx, -999);
    EXPECT_EQ(Analysis.KOval, 9999);
    EXPECT_EQ(Analysis.DeltaEPT, 9999);
}

TEST_F(IndicesTest, JeffersonRoundsHalvesToEven) {
    EXPECT_EQ(JeffersonIndex(10, -4.5, 0, 0), 12);  // 16 + 4.5 - 8 = 12.5
    EXPECT_EQ(JeffersonIndex(10, -5.5, 0, 0), 14);  // 13.5
}

// Southern-hemisphere SWEAT: the northern bands and turning mirrored about the east-west line.
TEST_F(IndicesTest, SweatShearTermInBothHemispheres) {
    struct Case {
        const char* hem;
        int16_t d850, d500;
        bool shearTerm;
    } cases[] = {
        {"N", 210, 260, true}, {"N", 260, 210, false},  // backing in the north
        {"S", 330, 280, true},                          // 210/260 mirrored
        {"S", 20, 300, true},                           // through north: 160/240 mirrored
        {"S", 210, 260, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hem) + std::to_string(c.d850) + "/" + std::to_string(c.d500));
        SetPlainSounding();
        Snd.LatHem = c.hem;
        auto& a = Analysis;
        a.T850 = 10, a.Td850 = 0, a.T500 = -15;  // terms 1 and 2 zero
        a.Dir850 = c.d850, a.Spd850 = 20, a.Dir500 = c.d500, a.Spd500 = 30;
        Sweat();
        EXPECT_EQ(a.SWEATval > 2 * 20 + 30 + 1, c.shearTerm) << a.SWEATval;
    }
}

// A missing 850 mb wind counts as calm and leaves its speed 0 (as the index always has).
TEST_F(IndicesTest, SweatLeavesAMissingWindsSpeedAtZero) {
    PlainWith({{0, 180, 10}, {200, 190, 12}});
    Analyse();
    EXPECT_EQ(Analysis.Dir850, 999);
    EXPECT_EQ(Analysis.Spd850, 0);
}

// The upper-level index's gusts need the 700 mb depression; a station above 700 mb has none.
TEST_F(IndicesTest, DryMicroburstGusts) {
    // Dry at 700 mb, a cool upper troposphere: ULII at most 5 and a depression of 20.
    auto dry = [] {
        SetSounding({{980, 30, 10}, {850, 20, 0}, {700, 8, -12}, {500, -12, -14}, {400, -30, -33}, {300, -48, -52},
                     {200, -58, -70}},
                    {{0, 180, 10}, {1500, 220, 30}, {3000, 240, 40}}, 300);
    };
    dry();
    Analyse();
    ASSERT_LE(Analysis.ULIIidx, 5);
    EXPECT_EQ(Analysis.DMPgust, 50);
    EXPECT_EQ(Analysis.DryBurstGust, 40);

    // A second sounding whose index cannot be formed (top at 310 mb) does not keep that gust.
    SetSounding({{980, 30, 10}, {850, 20, 0}, {700, 8, -12}, {500, -12, -14}, {400, -30, -33}, {310, -46, -50}},
                {{0, 180, 10}, {1500, 220, 30}}, 300);
    Analyse();
    EXPECT_EQ(Analysis.DryBurstGust, 0);
    EXPECT_EQ(Analysis.DMPgust, -999);

    // A mountain station above 700 mb: no depression, no gust.
    SetSounding({{650, 5, -20}, {600, 0, -22}, {500, -12, -14}, {400, -30, -33}, {300, -48, -52}, {200, -58, -70}},
                {{0, 180, 10}, {1500, 220, 30}}, 3600);
    Analyse();
    ASSERT_NE(Analysis.ULIIidx, -999);
    EXPECT_EQ(Analysis.DMPgust, -999);
    EXPECT_EQ(Analysis.DryBurstGust, 0);
}

TEST_F(IndicesTest, BulkRichardsonShear) {
    // Calm below 500 m, and a wind at 6 km that puts the 0-6 km mean 20 kt from the 0-0.5 km
    // mean: the weights are 250, 3000 and 2750 m.
    PlainWith({{0, 360, 0}, {500, 360, 0}, {6000, 360, static_cast<float>(20 * 6000.0 / 2750)}});
    Analyse();
    EXPECT_NEAR(Analysis.BRNshear, 0.5 * std::pow(0.514444 * 20, 2), 0.01);
    EXPECT_NEAR(Analysis.BRNshear, 52.9, 0.05);
    EXPECT_EQ(Analysis.MeanWind05_s, "---/-");
    // A calm layer: no shear, and the run's BRN is 0.
    PlainWith({{0, 360, 0}, {500, 360, 0}, {6000, 360, 0}});
    Analyse();
    EXPECT_EQ(Analysis.BRNshear, 0);
    EXPECT_EQ(Analysis.BRN, 0);
    EXPECT_EQ(Analysis.MeanWind6_s, "---/-");
}

TEST_F(IndicesTest, CompositeShearTerms) {
    struct Case {
        float shear;
        double scpTerm, stpTerm;
    } cases[] = {{25, 1, 25.0 / 12}, {31, 1, 1.5}, {9.9f, 0, 0}, {15, 0.75, 1.25}};
    SetPlainSounding();
    Analyse();
    auto& a = Analysis;
    Pgm.EffectiveSRHflag = -1;
    // Every other term 1: helicity 50 (SCP) and 150 (STP), CAPE 1000 and 1500, LCL 1000 m, CIN -50.
    a.MUCAPE = 1000;
    a.MLCAPE = 1500;
    a.MLLCLhgt = static_cast<int32_t>(Snd.ElevF + 1000 / 0.3048);
    a.MLCIN = -50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shear);
        float s = c.shear, base = 0;
        a.EffSRH = 50;
        SCPcalc(s);
        EXPECT_NEAR(a.SCP, c.scpTerm, 1e-5);
        a.EffSRH = 150;
        STPcalc(base, s);
        EXPECT_NEAR(a.STP, c.stpTerm, 1e-3);
    }
    // An elevated inflow layer: no tornado parameter.
    float s = 25, base = 300;
    STPcalc(base, s);
    EXPECT_EQ(a.STP, 0);
    // No depth, no vorticity generation.
    Pgm.VGPdepth = 0;
    a.VGP = 5;
    VGPcalc();
    EXPECT_EQ(a.VGP, 0);
}

TEST_F(IndicesTest, CorfidiLowLevelJet) {
    // 30 kt at 900 m with 16 kt above it is a jet; 20 kt is not, and the strongest wind up to
    // 1500 m is taken instead.
    PlainWith({{0, 180, 10}, {900, 200, 30}, {1200, 210, 16}, {1400, 220, 25}, {3000, 240, 40}, {9000, 260, 60}});
    Analyse();
    EXPECT_EQ(Analysis.CorfidiLLJspd, 30);
    EXPECT_EQ(Analysis.CorfidiLLJhgt, 900);
    EXPECT_EQ(Analysis.CorfidiLLJ_s, "200/30 kts");
    PlainWith({{0, 180, 10}, {900, 200, 20}, {1200, 210, 16}, {1400, 220, 25}, {3000, 240, 40}, {9000, 260, 60}});
    Analyse();
    EXPECT_EQ(Analysis.CorfidiLLJspd, 25);
    EXPECT_EQ(Analysis.CorfidiLLJhgt, 1400);
    EXPECT_FALSE(Analysis.CorfidiUp_s.empty());
}

TEST_F(IndicesTest, WindTexts) {
    EXPECT_EQ(WindGroup_s(-1, 10, 2, 1, 1), "5.1 m/s");
    EXPECT_EQ(WindGroup_s(250, 30, 1, 0, 1), "250/30 kts");
    EXPECT_EQ(WindGroup_s(250, 30, 3, 0, 0), "250/35");
    Analysis.TransportDirM = 240;
    Analysis.TransportSpdM = 12.34f;
    EXPECT_EQ(TransportVector_s(1, 1, "Mean"), "240/12.3 kts");
}

TEST_F(IndicesTest, StormMotionAndHelicity) {
    // A uniform wind: no shear, both movers calm, no helicity.
    PlainWith({{0, 270, 20}, {1000, 270, 20}, {3000, 270, 20}, {6000, 270, 20}, {9000, 270, 20}});
    Pgm.StormMethod = 1;
    Analyse();
    EXPECT_EQ(Analysis.BunkersRMspd, 0);
    EXPECT_EQ(Analysis.BunkersLM_s, "360/0");
    EXPECT_EQ(Analysis.SRH3km, 0);

    // A veering profile: the right mover lies right of the mean wind; a manual motion wins.
    const std::vector<test::WLevel> veering{{0, 150, 15}, {1000, 200, 30}, {3000, 240, 40}, {6000, 260, 55}, {9000, 270, 70}};
    PlainWith(veering);
    Analyse();
    const float bunkers = Analysis.SRH3km;
    EXPECT_GT(bunkers, 0);
    EXPECT_NE(Snd.StormMotion, "240/35");
    PlainWith(veering);
    Snd.StormMode = "MANUAL";
    Snd.StormMotion = "240/35";
    Analyse();
    EXPECT_EQ(Snd.StormMotion, "240/35");
    const float manual = Analysis.SRH3km;
    EXPECT_NE(manual, bunkers);
    // The same helicity from the storm mode with that motion and a 3000 m depth.
    float pos = 0, neg = 0, total = 0;
    HelicityCalc(0, 3000, "storm", pos, neg, total);
    EXPECT_NEAR(total, manual, 1e-3);
    EXPECT_NEAR(pos + neg, total, 1e-3);
    EXPECT_EQ(Analysis.SRH3km, 0);  // storm mode leaves the layers at 0

    // The traditional motion turns right of the mean wind in the north and left in the south.
    PlainWith(veering);
    Snd.StormMode = "AUTO";
    Pgm.StormMethod = 2;
    Analyse();
    const int north = static_cast<int>(vb::Val(Snd.StormMotion));
    PlainWith(veering);
    Pgm.StormMethod = 2;
    Snd.LatHem = "S";
    Analyse();
    const int south = static_cast<int>(vb::Val(Snd.StormMotion));
    EXPECT_EQ(north - south, 2 * 30) << north << " " << south << " " << Analysis.HemiSign;
}

TEST_F(IndicesTest, MeanWindOfAnEmptyLayer) {
    PlainWith({{0, 270, 20}, {500, 270, 20}, {1000, 270, 20}, {3000, 270, 20}});
    Analyse();
    int16_t n = 5;
    float u = 7, v = 8;
    MeanWind(0.5, 1, n, u, v, "");
    EXPECT_EQ(n, 0);
    EXPECT_EQ(u, 7);
    EXPECT_EQ(v, 8);
}

TEST_F(IndicesTest, HailNomograms) {
    auto c1 = [](double B) { return 25.16022 - 15.53553 * B + 5.08195 * B * B - 0.6508048 * B * B * B; };
    auto c7 = [](double B) { return 372.8678 - 79.56885 * B + 6.383085 * B * B - 0.1743819 * B * B * B; };
    EXPECT_EQ(HailNomogram(2, c1(2)), 0);
    EXPECT_EQ(HailNomogram(10, c7(10)), 4);
    EXPECT_EQ(HailNomogram(15, 30), HailNomogram(13, 30));
    EXPECT_EQ(HailNomogram(13, 60), HailNomogram(13, 50));
    EXPECT_GT(HailNomogram(13, 30), 0);
    EXPECT_EQ(HailNomogram(4, 5.89), 0);  // below the B > 3.5 limit line
    EXPECT_EQ(HailAfterMelting(0.25, 10500), 0.25);
    EXPECT_NE(HailAfterMelting(0.5, 10600), 0.5);
    EXPECT_EQ(HailAfterMelting(0.24, 20000), 0.24);
    const double d1 = 97.85815 + 30.61023 * 3 - 10.95554 * 9 + 1.329797 * 27;
    EXPECT_EQ(HailAfterMelting(3, (d1 + 1) * 100), 0.25);
    // 0.25 in under a wet-bulb zero of 10600 ft: corrected (to itself or less).
    EXPECT_LE(HailAfterMelting(0.25, 10600), 0.25);
}

TEST_F(IndicesTest, HailNeedsAConvectiveLevelAndAWarmEnoughCloudBase) {
    SetPlainSounding();
    Analyse();
    auto& a = Analysis;
    a.CCLprs = 0;
    a.HailVal = 0;
    a.HailBeforeMelt = 1.5f;
    Hail();
    EXPECT_EQ(a.HailBeforeMelt, 1.5f);  // untouched without a CCL
    a.CCLprs = 850;
    a.CCLtemp = -4.1f;
    Hail();
    EXPECT_EQ(a.HailVal, 0);
    EXPECT_EQ(a.HailBeforeMelt, 0);
}

TEST_F(IndicesTest, LayerMeans) {
    // While soundings are stepped through, the reported levels' own humidities are averaged.
    std::vector<test::PLevel> p;
    for (int k = 0; k < 30; ++k) p.push_back({1000.0f - 10 * k, 20.0f - k, 15.0f - k});
    SetSounding(p, {{0, 180, 10}, {3000, 240, 30}}, 100);
    Analyse();
    Modes.ScrollKey = "39";
    for (long i = 1; i <= Snd.PresLvl; ++i) Analysis.RHpct(i) = 0.625f;
    EXPECT_EQ(MeanDPDRH(1000, 990).RH, 62);  // 62.5 %
    // 25 levels summing to 15.875: 63.5 %.
    Analysis.RHpct(25) = 0.875f;
    EXPECT_EQ(MeanDPDRH(1000, 760).RH, 64);
    Modes.ScrollKey.clear();
    // Without any dew point only the temperature is averaged; outside the profile nothing.
    for (long i = 1; i <= Snd.PresLvl; ++i) Snd.DPT(i) = kMissingDewPoint;
    const LayerMean dry = MeanDPDRH(1000, 900);
    EXPECT_NEAR(dry.T, 15, 0.1);
    EXPECT_EQ(dry.RH, -999);
    EXPECT_EQ(dry.DPD, -999);
    const LayerMean none = MeanDPDRH(200, 150);
    EXPECT_EQ(none.T, -999);
}

TEST_F(IndicesTest, CarburettorIcing) {
    for (double td : {-40.0, -20.0, 0.0, 10.0}) EXPECT_EQ(CBIcalc(-20, td), 0) << td;
    // Warm moist air is the classic serious case; very dry warm air has none.
    EXPECT_GT(CBIcalc(15, 12), 0);
    EXPECT_EQ(CBIcalc(30, -30), 0);
}

TEST_F(IndicesTest, WaterspoutChecklistDoesNotDependOnTheView) {
    SetPlainSounding();
    Cfg.MBLimit = 100;
    Analyse();
    const int16_t wide = Analysis.WSpout1;
    ASSERT_NE(wide, -999);
    SetPlainSounding();
    Cfg.MBLimit = 900;
    Analyse();
    EXPECT_EQ(Analysis.WSpout1, wide);
    // A missing dew point under the moist-layer top leaves the checklist unfinished.
    SetPlainSounding();
    Snd.DPT(1) = 19;
    Snd.DPT(2) = kMissingDewPoint;
    Analyse();
    EXPECT_EQ(Analysis.WSpout1, -999);
}

TEST_F(IndicesTest, LakeWaterspoutIndex) {
    test::TempDir dir;
    Paths.DriveP = dir.path() + "/";
    {
        std::ofstream out(Paths.DriveP + kWaterspoutTable);
        out << "40\r\n";
        for (int k = 0; k <= 40; ++k) out << k << ",10000,20000\r\n";
    }
    SetPlainSounding();
    Analyse();
    auto& a = Analysis;
    a.ELhgt = 25000;
    a.LCLhgt = static_cast<int32_t>(Snd.ElevF) + 10000;  // a 15000 ft deep cloud: index 5
    Pgm.SSTunits_s = "C";
    Pgm.SST = a.T850 + 15;
    WaterSpoutSWIcalc();
    EXPECT_NEAR(a.WSpout2, 5, 1e-4);
    Pgm.SST = a.T850 - 1;  // water colder than the air
    WaterSpoutSWIcalc();
    EXPECT_EQ(a.WSpout2, 0);
    Pgm.SSTunits_s = "F";
    Pgm.SST = static_cast<float>((a.T850 + 15) * 9 / 5 + 32);
    WaterSpoutSWIcalc();
    EXPECT_NEAR(a.WSpout2, 5, 0.1);
}

TEST_F(IndicesTest, LowLevelJetAndStability) {
    PlainWith({{0, 180, 10}, {600, 200, 45}, {1500, 210, 30}, {2500, 220, 50}});
    Analyse();
    EXPECT_EQ(Analysis.LLJ, 45);
    LLJet(0, 3);
    EXPECT_EQ(Analysis.LLJ, 50);
    PlainWith({{0, 180, 10}});
    Analyse();
    EXPECT_EQ(Analysis.LLJ, -999);
}

// A negative mean stability under the mountain: asked interactively, kept for the batch log
// when unattended, and the run goes on with no Froude number.
TEST_F(IndicesTest, FroudeProblemInAnUnattendedRun) {
    SetPlainSounding();
    Analyse();
    for (long i = 1; i <= Snd.PresLvl; ++i) Analysis.BVF(i) = -0.01f;
    Modes.TimerMode = -1;
    FroudeCalc();
    EXPECT_EQ(Analysis.FroudeNo, -999);
    EXPECT_EQ(Words.StoredError, kFroudeProblemText);
    Modes.TimerMode = 0;
    Words = {};
    prompts.answer(platform::answer::OK);
    FroudeCalc();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, kFroudeProblemText);
    EXPECT_EQ(Analysis.FroudeNo, -999);
}

// ---- The alert check ----------------------------------------------------------------------

std::string Pad(std::string s, std::size_t n) {
    s.resize(std::max(s.size(), n), ' ');
    return s;
}

// A rule line as the editor writes it.
std::string RuleLine(const std::string& name, const std::string& desc, const std::string& threshold,
                     const std::string& layer = "       Any") {
    return Pad(Pad(Pad(name, 10) + " - " + desc, 52) + threshold, 67) + Pad(layer, 23);
}

void SetRules(const std::vector<std::string>& rules) {
    Pgm.AlertCount = static_cast<int16_t>(rules.size());
    Pgm.AlertRules.redim(Pgm.AlertCount);
    for (std::size_t i = 0; i < rules.size(); ++i) Pgm.AlertRules(static_cast<long>(i + 1)) = rules[i];
}

// The catalogue's tests and the alert policy over the plain sounding (station 300 m above sea
// level), one case per line: the rules, the mode, a change to the analysis, and whether the
// policy raises an alert (with the number of rules met).
TEST_F(IndicesTest, AlertCatalogueTestsAndThePolicy) {
    SetPlainSounding();
    // A 55 kt wind exactly at 1000 m above ground, a stronger one just above it.
    PlainWith({{0, 180, 10}, {500, 200, 20}, {1000, 220, 55}, {1010, 230, 70}, {6000, 260, 40}});
    Analyse();
    const AnalysisResults analysed = Analysis;
    ASSERT_EQ(AlertCatalogue().size(), 33u);
    for (const auto& p : AlertCatalogue()) EXPECT_LE(std::string(p.entry).size(), 50u) << p.entry;

    const std::string cape = "CAPE total - Total CAPE", li = "Lifted     - Lifted Index (LI)",
                      ki = "K-Index    - K-Index", ko = "KO Index   - Theta-E stability index",
                      dry = "Dry Burst  - Dry Microburst Potential [ULII based]", wind = "Max Wind   - Maximum wind speed",
                      water = "Water      - Total Precipitable Water [TPW]", fog = "Fog        - Fog layer",
                      dept = "Delta ePT  - Wet Microburst Potential", shear = "WindShear6 - Wind Speed Shear {6km}",
                      srh = "srHelicity - sr-Helicity {3km}", fad = "Fog~Advect - Advection Fog Probability",
                      frad = "Fog~Radiat - Radiation Fog Probability";
    auto line = [](const std::string& entry, const std::string& t, const std::string& layer = "       Any") {
        return RuleLine(vb::Trim(vb::Left(entry, 10)), vb::Trim(vb::Mid(entry, 14)), t, layer);
    };
    // Fog layers: (k, 2) top and (k, 5) bottom in feet above sea level, (k, 3) the kind.
    auto fogs = [](std::vector<std::array<float, 3>> layers) {
        return [layers](AnalysisResults& a) {
            a.FogLayerTable.redim(static_cast<long>(layers.size()), 6);
            a.FogLayerTable(0, 0) = static_cast<float>(layers.size());
            for (std::size_t k = 0; k < layers.size(); ++k) {
                a.FogLayerTable(static_cast<long>(k + 1), 5) = layers[k][0];
                a.FogLayerTable(static_cast<long>(k + 1), 2) = layers[k][1];
                a.FogLayerTable(static_cast<long>(k + 1), 3) = layers[k][2];
            }
        };
    };
    // The icing of the method at one merged level (IceLvl, IceUSAF).
    const std::string wing = "Icing:Wing - Stuctural (wing) icing";
    auto icing = [](int16_t method, float lvl, float usaf) {
        return [=](AnalysisResults& a) {
            Pgm.IceType = method;
            a.IceLvl(3) = lvl;
            a.IceUSAF(3) = usaf;
        };
    };
    struct Case {
        const char* what;
        std::vector<std::string> rules;
        const char* mode;
        std::function<void(AnalysisResults&)> change;
        long met;
        bool raised;
    };
    auto big = [](AnalysisResults& a) { a.CAPEplus = 2000, a.LIval = -6, a.KI = 20; };
    const std::vector<Case> cases = {
        {"All, two of three met", {line(cape, ">= 1500 J/kg"), line(li, "<= -5 "), line(ki, ">= 30 ")}, "All", big, 2, false},
        {"All, three of three met", {line(cape, ">= 1500 J/kg"), line(li, "<= -5 "), line(ki, ">= 30 ")}, "All",
         [&](AnalysisResults& a) { big(a), a.KI = 31; }, 3, true},
        {"Any, one of three met", {line(cape, ">= 1500 J/kg"), line(li, "<= -9 "), line(ki, ">= 30 ")}, "Any", big, 1, true},
        {"All, two rules on one parameter", {line(cape, ">= 1500 J/kg"), line(cape, ">= 2500 J/kg")}, "All", big, 1, false},
        {"Any, none met", {line(cape, ">= 2500 J/kg")}, "Any", big, 0, false},
        {"Dry Burst > 40 kts reads 40: a 30 kt gust", {line(dry, "> 40 kts")}, "Any",
         [](AnalysisResults& a) { a.DryBurstGust = 30; }, 0, false},
        {"Dry Burst > 40 kts reads 40: a 40 kt gust", {line(dry, "> 40 kts")}, "Any",
         [](AnalysisResults& a) { a.DryBurstGust = 40; }, 1, true},
        {"KO threshold 1 and a KO of 2", {line(ko, "<= 1 ")}, "Any", [](AnalysisResults& a) { a.KOval = 2; }, 0, false},
        {"KO threshold 2 and a KO of 2", {line(ko, "<= 2 ")}, "Any", [](AnalysisResults& a) { a.KOval = 2; }, 1, true},
        {"KO 9999 never meets", {line(ko, "<= 99999 ")}, "Any", [](AnalysisResults& a) { a.KOval = 9999; }, 0, false},
        // 0 to 1000 m above ground at 300 m: 984 to 4265 ft above sea level, the top included.
        {"Max Wind at the layer top", {line(wind, ">= 55 kts", "     0 to 1000 m,AGL")}, "Any", nullptr, 1, true},
        {"Max Wind above the layer", {line(wind, ">= 56 kts", "     0 to 1000 m,AGL")}, "Any", nullptr, 0, false},
        {"Max Wind, the whole sounding", {line(wind, ">= 70 kts")}, "Any", nullptr, 1, true},
        {"Water 5.0 centimeters by 2.0 inches", {line(water, "5.0 centimeters")}, "Any",
         [](AnalysisResults& a) { a.Water(0) = 2.0f; }, 1, true},
        {"Water 2.1 inches by 2.0 inches", {line(water, "2.1 inches")}, "Any",
         [](AnalysisResults& a) { a.Water(0) = 2.0f; }, 0, false},
        {"missing marks never meet",
         {line(dept, ">= -99 °" "C"), line(ki, ">= -99 "), line(shear, ">= -99 kts"), line(srh, ">= -99 "),
          line(fad, ">= -999 %"), line(frad, ">= -999 %")},
         "Any",
         [](AnalysisResults& a) {
             a.DeltaEPT = 9999, a.KI = 9999, a.ShearLyr1 = 999, a.SRH3km = 99999, a.FogAdvect = -999, a.FogRadiat = -999;
         },
         0, false},
        {"Wet fog rule, ice fog inside", {line(fog, "Wet", "     0 to 3000 ft,MSL")}, "Any", fogs({{{500, 1500, 1}}}), 1, true},
        {"Ice fog rule, freezing fog inside", {line(fog, "Ice", "     0 to 3000 ft,MSL")}, "Any", fogs({{{500, 1500, 2}}}),
         0, false},
        {"Ice fog rule, ice fog inside", {line(fog, "Ice")}, "Any", fogs({{{500, 1500, 3}, {2000, 2500, 1}}}), 1, true},
        {"Wet fog rule, fog reaching above the layer", {line(fog, "Wet", "     0 to 1000 ft,MSL")}, "Any",
         fogs({{{500, 1500, 3}}}), 1, true},
        {"Wet fog rule, fog wholly above the layer", {line(fog, "Wet", "     0 to 1000 ft,MSL")}, "Any",
         fogs({{{1200, 1500, 3}}}), 0, false},
        {"Wet fog rule, fog wholly below the layer", {line(fog, "Wet", "  2000 to 3000 ft,MSL")}, "Any",
         fogs({{{500, 1500, 3}}}), 0, false},
        // Icing by the intensity of the method in use, not by its raw value.
        {"AFGWC light rime, moderate rule", {line(wing, "Moderate")}, "Any", icing(2, 21, 0.7f), 0, false},
        {"AFGWC moderate mixed, moderate rule", {line(wing, "Moderate")}, "Any", icing(2, 33, 0), 1, true},
        {"USAF moderate rime, moderate rule", {line(wing, "Moderate")}, "Any", icing(1, 33, 0.7f), 1, true},
        {"USAF light rime, moderate rule", {line(wing, "Moderate")}, "Any", icing(1, 33, 0.3f), 0, false},
        {"USAF layer base, trace rule", {line(wing, "Trace")}, "Any", icing(1, 33, -999.085f), 0, false},
        {"Smith-Feddes severe clear, severe rule", {line(wing, "Severe")}, "Any", icing(0, -1.2f, 0), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Analysis = analysed;
        if (c.change) c.change(Analysis);
        SetRules(c.rules);
        Pgm.AlertStations_s = c.mode;
        AlertCheck();
        EXPECT_EQ(AlertResults.AlertsMet, c.met);
        EXPECT_EQ(AlertPolicyMet(), c.raised);
    }
    Pgm.AlertStations_s = "Any";

    // The rule lines go through the program settings file as 90-column quoted texts.
    test::TempDir dir;
    const Folders keep = Paths;
    Paths.DriveConfigs = dir.path() + "/";
    SetRules({line(cape, ">= 1500 J/kg"), line(wind, ">= 55 kts", "     0 to 1000 m,AGL"), line(dry, "> 40 kts")});
    const auto rules = Pgm.AlertRules;
    Pgm.AlertStations_s = "All";
    SaveProgram();
    const std::string file = test::ReadAll(dir.file("VELT0.PGM"));
    EXPECT_NE(file.find("\r\n\"" + Pgm.AlertRules(2) + "\"\r\n"), std::string::npos);
    SetRules({});
    Pgm.AlertStations_s = "Any";
    GetProgram(0);
    EXPECT_EQ(Pgm.AlertCount, 3);
    EXPECT_EQ(Pgm.AlertRules, rules);
    EXPECT_EQ(AlertMode(), "All");
    for (long i = 1; i <= 3; ++i) EXPECT_EQ(Pgm.AlertRules(i).size(), 90u);
    Paths = keep;
    SetRules({});
    Pgm.AlertStations_s = "Any";
}

TEST_F(IndicesTest, AlertRulesAndTheirLines) {
    SetPlainSounding();
    PlainWith({{0, 180, 10}, {1500, 220, 30}, {3000, 240, 40}, {6000, 260, 60}});
    Analyse();
    auto& a = Analysis;
    ASSERT_EQ(RuleLine("Lifted", "Lifted Index", "<= -5").size(), 90u);

    for (int li : {-5, -7, -4}) {
        SCOPED_TRACE(li);
        SetRules({RuleLine("Lifted", "Lifted Index", "<= -5")});
        a.LIval = li;
        AlertCheck();
        EXPECT_EQ(AlertResults.AlertsMet, li <= -5 ? 1 : 0);
    }
    // The line itself outside the batch.
    a.LIval = -6;
    AlertCheck();
    EXPECT_EQ(AlertResults.MetAlerts(1), Pgm.AlertRules(1));

    // Max Wind: the layer 0 to 3000 m above ground sees 40 kt, the whole sounding 60 kt.
    SetRules({RuleLine("Max Wind", "Maximum wind", ">= 50 kts", "     0 to 3000 m,AGL"),
              RuleLine("Max Wind", "Maximum wind", ">= 40 kts", "     0 to 3000 m,AGL"),
              RuleLine("Max Wind", "Maximum wind", ">= 50 kts")});
    AlertResults.BatchRun = -1;
    AlertCheck();
    ASSERT_EQ(AlertResults.AlertsMet, 2);
    EXPECT_EQ(AlertResults.MetAlerts(1), "Max Wind  (Maximum wind)  = 40 kts  (0 to 3000 m,AGL)");
    EXPECT_EQ(AlertResults.MetAlerts(2), "Max Wind  (Maximum wind)  = 60 kts");

    // The batch line of CAPE with the layer "Any".
    a.CAPEplus = 2345.4f;
    SetRules({RuleLine("CAPE total", "Total CAPE", ">= 1000 J/kg")});
    AlertCheck();
    ASSERT_EQ(AlertResults.AlertsMet, 1);
    EXPECT_EQ(AlertResults.MetAlerts(1), "CAPE total  (Total CAPE)  = 2345 J/kg");

    // An unknown rule in second place: at most the first is reported.
    SetRules({RuleLine("CAPE total", "Total CAPE", ">= 1000 J/kg"), RuleLine("Nonsense", "?", ">= 1"),
              RuleLine("CAPE total", "Total CAPE", ">= 1000 J/kg")});
    AlertCheck();
    EXPECT_EQ(AlertResults.AlertsMet, 1);
    // A threshold that is not a number ends the check.
    SetRules({RuleLine("CAPE total", "Total CAPE", ">= 1000 J/kg"), RuleLine("CAPE total", "Total CAPE", ">= lots"),
              RuleLine("CAPE total", "Total CAPE", ">= 1000 J/kg")});
    AlertCheck();
    EXPECT_EQ(AlertResults.AlertsMet, 1);
    EXPECT_EQ(AlertResults.MetAlerts.ubound(), 1);

    // KO at most its threshold; water in centimetres; a decimal comma.
    a.KOval = 2;
    a.Water(0) = 1;
    System.DecimalComma = -1;
    SetRules({RuleLine("KO Index", "KO", ">= 99"), RuleLine("Water", "PW", "2,5 centimeters"),
              RuleLine("Water", "PW", "2 inches"), RuleLine("EHI", "EHI", ">= 2.5")});
    a.EHI = 2.5f;
    AlertCheck();
    ASSERT_EQ(AlertResults.AlertsMet, 3);
    EXPECT_EQ(AlertResults.MetAlerts(2), "Water  (PW)  = 2.5 centimeters");
    EXPECT_EQ(AlertResults.MetAlerts(3), "EHI  (EHI)  = 2.5");

    // No rules: nothing met, the list holds its empty entry.
    SetRules({});
    AlertCheck();
    EXPECT_EQ(AlertResults.AlertsMet, 0);
    EXPECT_EQ(AlertResults.MetAlerts.ubound(), 0);
}

}  // namespace
}  // namespace velt
