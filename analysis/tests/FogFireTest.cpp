// Fog layers, fog values, fog indexes, fire-weather, comfort and ozone values on small
// profiles whose figures follow from the rules by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/Adiabats.h"
#include "analysis/FireWeather.h"
#include "analysis/Fog.h"
#include "analysis/FogIndexes.h"
#include "analysis/AnalysisHooks.h"
#include "analysis/MaxTempForecast.h"
#include "analysis/Mixing.h"
#include "analysis/VeltCalc.h"
#include "core/settings/MaxTempOptions.h"
#include "analysis/Moisture.h"
#include "analysis/Ozone.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/FogLayerSettings.h"
#include "core/settings/FogTables.h"

namespace velt::test {
namespace {

class FogFireTest : public PipelineTest {
protected:
    void SetUp() override {
        PipelineTest::SetUp();
        Clean();
    }
    void TearDown() override {
        Clean();
        PipelineTest::TearDown();
    }
    static void Clean() {
        FogLayers = {};
        FogTbl = {};
        Vent = {};
        MaxTmp = {};
    }

    struct FLevel {
        float P, T;
        int32_t H;  // feet above sea level
        float RHw, RHi;
    };
    // A station at sea level with these levels as the analysis leaves them.
    static void SetFogProfile(const std::vector<FLevel>& levels) {
        const long n = static_cast<long>(levels.size());
        Snd.PresLvl = static_cast<int16_t>(n);
        Snd.PRS.redim(n), Snd.TMP.redim(n), Snd.DPT.redim(n);
        Analysis.LvlHgt.redim(n), Analysis.RHpct.redim(n), Analysis.RHicePct.redim(n);
        for (long i = 1; i <= n; ++i) {
            const FLevel& l = levels[static_cast<std::size_t>(i - 1)];
            Snd.PRS(i) = l.P, Snd.TMP(i) = l.T, Snd.DPT(i) = l.T;
            Analysis.LvlHgt(i) = l.H, Analysis.RHpct(i) = l.RHw, Analysis.RHicePct(i) = l.RHi;
        }
        Snd.ElevF = 0;
    }
    static long FogCount() { return vb::CLng(Analysis.FogLayerTable(0, 0)); }
};

// ln-p interpolation at fraction r between two pressures, as the crossing levels take it.
float LogP(double p1, double p2, double r) {
    return static_cast<float>(std::exp(std::log(p1) + r * (std::log(p2) - std::log(p1))));
}

TEST_F(FogFireTest, FogLayersFollowCrossingsLimitsAndCloudBase) {
    struct Row {
        int kind;
        float baseP, topP;
        int32_t topH;
    };
    struct Case {
        const char* name;
        std::vector<FLevel> levels;
        int16_t maxHeight, maxBase;
        int32_t cloudBase;  // -1 none
        std::vector<Row> rows;
    };
    const std::vector<FLevel> twoFogs{{1000, 10, 0, 1, 1},     {950, 8, 1400, 1, 1},  {930, 7, 2000, .5f, .5f},
                                      {900, 6, 2900, 1, 1},    {850, 4, 4500, 1, 1},  {800, 2, 6000, .5f, .5f}};
    const Case cases[] = {
        // Only the -10 deg C level goes into a pair from +2 to -12: with a 0 deg C level too a
        // freezing fog would appear between the two crossings.
        {"one crossing at -10",
         {{1000, 2, 0, 1, 1}, {950, -12, 1400, 1, 1}, {900, -14, 2900, 1, 1}},
         3000, 3000, -1,
         {{1, LogP(1000, 950, 12.0 / 14), 950, 1400}}},
        {"humid run under 2 mb",
         {{1000, 10, 0, 1, 1}, {998.5f, 10, 40, 1, 1}, {998, 10, 55, .9f, .9f}, {990, 10, 270, .5f, .5f}},
         3000, 3000, -1,
         {}},
        {"wet fog to the top of the data ends one level below",
         {{1000, 10, 0, 1, 1}, {950, 9, 1400, 1, 1}, {900, 8, 2900, 1, 1}},
         3000, 3000, -1,
         {{3, 1000, 950, 1400}}},
        {"a wet fog above the maximum height is withdrawn, the freezing fog below it kept",
         {{1000, -5, 0, .9f, 1}, {990, -5, 270, .9f, 1}, {980, -5, 540, .5f, .5f}, {900, 5, 2700, 1, 1},
          {800, 5, 6500, 1, 1}, {700, 5, 10000, .5f, .5f}, {600, -2, 14000, .5f, .5f}},
         1000, 10, -1,
         {{2, 1000, LogP(990, 980, 0.1), 297}}},
        // The fogs reach the levels where the humidity crosses 95 %, a tenth of the way from the
        // last humid level to the dry one.
        {"no cloud: both fogs", twoFogs, 3000, 3000, -1,
         {{3, 1000, LogP(950, 930, 0.1), 1460}, {3, LogP(930, 900, 0.9), LogP(850, 800, 0.1), 4650}}},
        {"a top exactly at the cloud base stays, the fog based above it goes", twoFogs, 3000, 3000, 1460,
         {{3, 1000, LogP(950, 930, 0.1), 1460}}},
        // The crossing between 990 and 985 mb, two sevenths of the way.
        {"the 95 % crossing between two levels is the fog's top",
         {{1000, 10, 0, 1, 1}, {990, 10, 270, .97f, .97f}, {985, 10, 405, .9f, .9f}, {950, 8, 1400, .5f, .5f}},
         3000, 3000, -1,
         {{3, 1000, LogP(990, 985, 2.0 / 7), 309}}},
        {"a top above the cloud base is cut to it", twoFogs, 3000, 3000, 1000,
         {{3, 1000, LogP(1000, 950, 1000.0 / 1400), 1000}}},
        // The default 10-m base limit removes an elevated fog unless it rests on the one below.
        {"resting on the fog below",
         {{1000, 2, 0, 1, 1}, {980, 1, 550, 1, 1}, {960, -3, 1100, 1, 1}, {940, -4, 1650, 1, 1},
          {920, -5, 2200, .5f, .5f}},
         1000, 10, -1,
         {{3, 1000, LogP(980, 960, 0.25), 688}, {2, LogP(980, 960, 0.25), LogP(940, 920, 0.1), 1705}}},
        {"elevated fog removed",
         {{1000, 10, 0, .5f, .5f}, {980, 9, 550, 1, 1}, {960, 8, 1100, 1, 1}, {940, 7, 1650, .5f, .5f}},
         1000, 10, -1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Clean();
        SetFogProfile(c.levels);
        FogLayers.FogMaxHeight = c.maxHeight;
        FogLayers.FogMaxBase = c.maxBase;
        if (c.cloudBase >= 0) {
            Snd.CloudCount = 1;
            Snd.CloudBase.redim(1);
            Snd.CloudBase(1) = c.cloudBase;
        }
        Fogs();
        ASSERT_EQ(FogCount(), static_cast<long>(c.rows.size()));
        const auto& t = Analysis.FogLayerTable;
        for (long k = 1; k <= FogCount(); ++k) {
            const Row& r = c.rows[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(t(k, 3), r.kind) << k;
            EXPECT_NEAR(t(k, 4), r.baseP, 0.01) << k;
            EXPECT_NEAR(t(k, 1), r.topP, 0.01) << k;
            EXPECT_EQ(t(k, 2), r.topH) << k;
        }
    }
}

TEST_F(FogFireTest, TenLayersEndTheSearchAsFound) {
    // Eleven thin wet fogs separated by dry levels, each from the 95 % crossing below its first
    // level (halfway from the dry level, 2 mb below) to the one above its second; the eleventh
    // ends the run before it is looked at, and the table keeps the order found without the base
    // limit.
    std::vector<FLevel> p;
    float P = 1000;
    int32_t H = 0;
    for (int k = 0; k < 11; ++k) {
        p.push_back({P, 10, H, 1, 1});
        p.push_back({P - 4, 10, H + 110, 1, 1});
        p.push_back({P - 8, 10, H + 220, .9f, .9f});
        P -= 12, H += 330;
    }
    p.push_back({P, 10, H, .5f, .5f});
    SetFogProfile(p);
    FogLayers.FogMaxHeight = 3000;
    Fogs();
    ASSERT_EQ(FogCount(), 10);
    // The base limit would have removed every layer but the first.
    EXPECT_NEAR(Analysis.FogLayerTable(10, 4), 1000 - 9 * 12 + 2, 0.01);
}

TEST_F(FogFireTest, FogStabilityIndexAndDissipationTop) {
    EXPECT_FLOAT_EQ(FogStabilityIndex(10, 8, 5, 12), 26);
    EXPECT_EQ(FogStabilityIndex(10, 8, 9999, 12), -999);  // station above 850 mb
    EXPECT_EQ(FogStabilityIndex(10, 999.9f, 5, 12), -999);
    EXPECT_EQ(FogStabilityIndex(10, 8, 5, 999), -999);
    const struct {
        double P, pt;
    } tops[] = {{912.3, 913}, {912.0, 912}, {913.0, 914}};
    for (auto t : tops) EXPECT_EQ(FogGoneTop(t.P), t.pt) << t.P;
}

TEST_F(FogFireTest, DissipationMeanStopsAtAMissingQuarterPoint) {
    // Fog top 800 mb: the quarter point 950.5 -> 950 mb has no dew point, so the mean is the
    // surface mixing ratio alone although the half point (900) and the top have dew points.
    SetFogProfile({{1000, 15, 0, 1, 1}, {960, 13, 1100, 1, 1}, {930, 12, 2000, 1, 1}, {850, 10, 4500, 1, 1},
                   {700, 5, 10000, 1, 1}});
    Snd.DPT(1) = 12, Snd.DPT(2) = 999.9f, Snd.DPT(3) = 5, Snd.DPT(4) = 0, Snd.DPT(5) = -20;
    auto& t = Analysis.FogLayerTable;
    t.redim(10, 6);
    t(0, 0) = 1, t(1, 1) = 800;
    FogGone();
    const float Tt = LiftMix(1000 * Moisture(1000, 12).w, 800);
    EXPECT_FLOAT_EQ(Analysis.FogDisTmp,
                    static_cast<float>(LiftDry(static_cast<float>(Moisture(800, Tt).theta), 1000)));
}

TEST_F(FogFireTest, PredictorCurvesAndBins) {
    const struct {
        double V, score;
        int zone;
    } band[] = {{6.5, 100, 3}, {5, 66.67, 3}, {8, 66.67, 3}, {2, 33.33, 2}, {1, 16.67, 1}, {15, 16.67, 1}, {20, 0, 1}};
    for (auto b : band) {
        const FogScore s = ScoreFogPredictor(FogCurve::Band, b.V, 5, 8, 0, 20, 2, 10);
        EXPECT_NEAR(s.score, b.score, 0.01) << b.V;
        EXPECT_EQ(s.zone, b.zone) << b.V;
    }
    // A falling predictor at R is in the middle zone at 66.7; at its zero point and beyond, 0.
    EXPECT_NEAR(ScoreFogPredictor(FogCurve::Falling, 2, 6, 2, 10, -2).score, 66.67, 0.01);
    EXPECT_NEAR(ScoreFogPredictor(FogCurve::Falling, 10, 6, 2, 10, -2).score, 0, 1e-4);
    EXPECT_EQ(ScoreFogPredictor(FogCurve::Falling, 14, 6, 2, 10, -2).score, 0);
    const struct {
        int hour, bin;
    } hours[] = {{0, 12}, {1, 1}, {2, 1}, {12, 6}, {23, 12}, {-1, 12}, {25, 1}};
    for (auto h : hours) EXPECT_EQ(FogHourBin(h.hour), h.bin) << h.hour;
    const struct {
        int dir, sector;
    } winds[] = {{360, 12}, {1, 1}, {29, 1}, {30, 2}, {180, 7}};
    for (auto w : winds) EXPECT_EQ(FogWindSector(w.dir), w.sector) << w.dir;
}

TEST_F(FogFireTest, ZeroWeightsReportTheFogDataProblem) {
    for (bool unattended : {true, false}) {
        SCOPED_TRACE(unattended ? "timer run" : "interactive");
        Reset();
        Clean();
        SetFogProfile({{1000, 10, 0, 1, 1}, {900, 5, 2900, .5f, .5f}});
        FogTbl.FogPredictorName(1, 1) = FogTbl.FogPredictorName(2, 1) = "Cloud Cover";
        Modes.TimerMode = unattended ? -1 : 0;
        if (!unattended) prompts.answer(platform::answer::OK);
        FogIndexes();
        EXPECT_EQ(Analysis.FogAdvect, -999);
        EXPECT_EQ(Analysis.FogRadiat, -999);
        if (unattended) {
            EXPECT_EQ(Words.StoredError.rfind(kFogIndexProblem, 0), 0u) << Words.StoredError;
            EXPECT_TRUE(prompts.asked().empty());
        } else {
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].title, kFogDataProblemTitle);
            EXPECT_EQ(prompts.asked()[0].text.rfind(kFogIndexProblem, 0), 0u);
        }
    }
}

TEST_F(FogFireTest, EmptyFogTablesGiveNoIndexAndNoReport) {
    SetFogProfile({{1000, 10, 0, 1, 1}, {900, 5, 2900, .5f, .5f}});
    Modes.TimerMode = -1;
    FogIndexes();
    EXPECT_EQ(Analysis.FogAdvect, -999);
    EXPECT_EQ(Analysis.FogRadiat, -999);
    EXPECT_EQ(Words.StoredError, "");
}

TEST_F(FogFireTest, FogIndexWeighsScoresAndBins) {
    // One falling cover predictor (clear sky scores 100) of weight 2 and the hour table of
    // weight 1 whose bin 6 scores 4 tenths: (100 x 2 + 40 x 1) / 3 = 80.
    SetFogProfile({{1000, 10, 0, 1, 1}, {900, 5, 2900, .5f, .5f}});
    Snd.SoundingDTG2 = "DTG: 2011-05-22 12:00:00";
    auto& f = FogTbl;
    for (long t = 1; t <= 2; ++t) {
        f.FogPredictorName(t, 1) = "Cloud Cover";
        f.FogPredictorWeight(t, 1) = 2;
        f.FogThreshold1(t, 1) = 3, f.FogThreshold2(t, 1) = 1;
        f.FogHourWeight(t, 0) = 1;
        f.FogHourWeight(t, 6) = 4;
    }
    f.FogSectionTitle(1) = "Hours: Local Time";
    FogIndexes();
    EXPECT_EQ(Analysis.FogAdvect, 80);
    EXPECT_EQ(Analysis.FogRadiat, 80);
    EXPECT_EQ(f.FogHourWeight(1, 13), 6);
    EXPECT_EQ(f.FogHourWeight(1, 14), 40);
    EXPECT_EQ(Analysis.FogScores[0](1, 2), -999);  // a nameless predictor is not used
}

TEST_F(FogFireTest, VentilationCategories) {
    const struct {
        const char* flags;
        double speed;  // knots, over a 3000-ft mixing depth
        int16_t index;
        const char* category;
    } cases[] = {{"111111", 20, 9408, "Good"},
                 {"101111", 15000 / (914.4 * 0.514444), 15000, "Good"},
                 {"111111", 15000 / (914.4 * 0.514444), 15000, "Very Good"},
                 {"111110", 1000 / (914.4 * 0.514444), 1000, "Poor"},
                 {"111111", 200, 32000, "Excellent"}};
    for (auto c : cases) {
        SCOPED_TRACE(c.flags);
        SetPlainSounding();
        Analysis.MixHgt = static_cast<int32_t>(Snd.ElevF) + 3000;
        Analysis.TransportSpdM = static_cast<float>(c.speed);
        Vent.VentCategoryFlags = c.flags;
        VentIndexCalc();
        EXPECT_EQ(Analysis.VentIndexVal, c.index);
        EXPECT_EQ(Analysis.VentIndex_s, c.category);
    }
    Analysis.MixHgt = -999;
    VentIndexCalc();
    EXPECT_EQ(Analysis.VentIndexVal, 0);
    EXPECT_EQ(Analysis.VentIndex_s, "Poor");
    Analysis.MixHgt = 3000;
    Snd.WindLvl = 0;
    VentIndexCalc();
    EXPECT_EQ(Analysis.VentIndexVal, -999);
    EXPECT_EQ(Analysis.VentIndex_s, "  --");
}

TEST_F(FogFireTest, HainesVariantBySurfacePressure) {
    const struct {
        float p1, T950, T850, T700, T500, Td850;
        float index;
        const char* label;
    } cases[] = {{950, 24, 21, 10, -10, 11, 4, "Low"},      // low: 3 -> 1, 10 -> 3
                 {949.9f, 24, 21, 10, -10, 11, 5, "Moderate"},  // mid: 11 -> 3, 10 -> 2
                 {850, 9999, 21, 15, -10, 20, 3, "Very Low"},
                 {950, 9999, 21, 15, -10, 20, 0, "--"},
                 {690, 24, 21, 10, -10, 11, 0, "--"}};
    for (auto c : cases) {
        SCOPED_TRACE(c.p1);
        SetSurfaceSounding(c.p1, 300);
        auto& a = Analysis;
        a.T950 = c.T950, a.T850 = c.T850, a.T700 = c.T700, a.T500 = c.T500, a.Td850 = c.Td850;
        HainesCalc();
        EXPECT_EQ(a.HainesIndex, c.index);
        EXPECT_EQ(a.Haines_s, c.label);
    }
}

TEST_F(FogFireTest, SurfaceFireIndices) {
    auto surface = [](float T, float Td, float rh, float spd) {
        SetPlainSounding();
        Snd.TMP(1) = T, Snd.DPT(1) = Td, Snd.SPD(1) = spd;
        Analysis.RHpct.redim(Snd.PresLvl);
        Analysis.RHpct(1) = rh;
        Chandler();
        FireDangerIndex();
        FireWeatherIndex();
    };
    surface(20, 999.9f, 0.5f, 10);
    EXPECT_EQ(Analysis.ChandlerIdx, -999);
    EXPECT_EQ(Analysis.FireDangerIdx, -999);
    EXPECT_EQ(Analysis.FireWeatherIdx, -999);
    // 10 - (50 - 10) / 4 = 0: the divisor becomes 0.0001.
    surface(50, 0, 0.1f, 0);
    EXPECT_EQ(Analysis.FireDangerIdx, 0);
    surface(50, 0, 0.1f, 1);
    EXPECT_EQ(Analysis.FireDangerIdx, 100);
    // Very hot and dry air: a negative divisor gives 0.
    surface(60, 0, 0.1f, 10);
    EXPECT_EQ(Analysis.FireDangerIdx, 0);
    // Saturated air at -45.98 deg F has the equilibrium moisture 30: no fire weather.
    surface(static_cast<float>((-45.98 - 32) * 5 / 9), 0, 1, 0);
    EXPECT_NEAR(Analysis.FireWeatherIdx, 0, 0.01);
}

TEST_F(FogFireTest, FrostbiteTableAndComfort) {
    const struct {
        double T, V;  // deg F, mph
        float minutes;
    } cases[] = {{0, 25, 30},   {-30, 25, 10}, {-31, 25, 5},  {40, 25, 60}, {-6, 60, 10},
                 {-6, 60.1, 5}, {-8, 5, 60},   {-8, 5.1, 30}, {-11, 0, 30}, {-9, 0, 60}};
    for (auto c : cases) EXPECT_EQ(FrostbiteMinutes(c.T, c.V), c.minutes) << c.T << " " << c.V;

    SetPlainSounding();
    Snd.TMP(1) = 25, Snd.DPT(1) = 14;
    HeatIndex();
    EXPECT_FLOAT_EQ(Analysis.THI, 25);
    // A warm, windy surface: the formula lies above the air temperature, which it keeps.
    Snd.SPD(1) = 10;
    WindChiller();
    EXPECT_EQ(Analysis.WindChill, 25);
    EXPECT_EQ(Analysis.FrostbiteTime, 60);
}

TEST_F(FogFireTest, OzoneMeansAndUnits) {
    const struct {
        const char* unit;
        float value;
    } units[] = {{"mPa", 4}, {"nbar", 40}, {"ppb", 40}};
    for (auto u : units) {
        SetPlainSounding();
        Snd.PRS(1) = 1000;
        Snd.OzoneFlag = -1;
        Snd.OzoneUnitName = u.unit;
        Snd.OZONE.redim(Snd.PresLvl);
        Snd.OZONE(1) = u.value;
        Analysis.MixHgt = -999;
        OzoneMeanCalc();
        EXPECT_NEAR(Analysis.OzoneSfc, 0.04, 1e-6) << u.unit;
        EXPECT_EQ(Analysis.OzoneMixMean, -999) << u.unit;
    }
    Cfg.OzoneUnits_s = "nbar";
    EXPECT_FLOAT_EQ(OzoneUnits(40, 500, "ppb"), 20);
    EXPECT_FLOAT_EQ(OzoneUnits(40, 500, "PPB"), 40);
    Cfg.OzoneUnits_s = "mPa";
    EXPECT_FLOAT_EQ(OzoneUnits(40, 500, "ppb"), 2);
    EXPECT_FLOAT_EQ(OzoneUnits(40, 500, "nbar"), 4);

    // The mixed-layer mean counts the levels at or below the mixing height.
    Snd.OzoneUnitName = "ppb";
    for (long i = 1; i <= Snd.PresLvl; ++i) Snd.OZONE(i) = static_cast<float>(10 * i);
    Analysis.MixHgt = 5000;
    Analysis.MixPrs = Snd.PRS(3);
    OzoneMeanCalc();
    EXPECT_NEAR(Analysis.OzoneMixMean, 0.02, 1e-6);
}

TEST_F(FogFireTest, UnknownOzoneUnitSwitchesTheColumnOff) {
    for (bool unattended : {true, false}) {
        SCOPED_TRACE(unattended ? "timer run" : "interactive");
        Reset();
        SetPlainSounding();
        Snd.OzoneFlag = -1;
        Snd.OzoneUnitName = "PPB";
        Snd.OZONE.redim(Snd.PresLvl);
        Modes.TimerMode = unattended ? -1 : 0;
        if (!unattended) prompts.answer(platform::answer::OK);
        OzoneMeanCalc();
        EXPECT_EQ(Snd.OzoneFlag, 0);
        EXPECT_EQ(Analysis.OzoneSfc, -999);
        if (unattended) {
            EXPECT_EQ(Words.StoredError, kOzoneUnitsProblem);
            EXPECT_TRUE(prompts.asked().empty());
        } else {
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].text, kOzoneUnitsProblem);
            EXPECT_EQ(prompts.asked()[0].title, kOzoneDataTitle);
        }
    }
}

TEST_F(FogFireTest, WorstCloudRetention) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> layers;  // type, cover
        float factor;
        const char* label;
    } cases[] = {
        {"stratus overcast", {{"ST", "OVC"}}, 0.35f, "ST-OVC"},
        {"cumulus broken", {{"CU", "BKN"}}, 0.70f, "CU-BKN"},
        {"cirrus overcast beats broken", {{"CI", "BKN"}, {"CI", "OVC"}}, 0.90f, "CI-OVC"},
        {"equal percentages: the lower layer", {{"CU", "OVC"}, {"SC", "OVC"}}, 0.50f, "CU-OVC"},
        {"few only", {{"ST", "FEW"}}, 1, ""},
        {"cumulonimbus only", {{"CB", "OVC"}}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPlainSounding();
        const long n = static_cast<long>(c.layers.size());
        Snd.CloudCount = static_cast<int16_t>(n);
        Snd.CloudType.redim(n), Snd.CloudAmount.redim(n);
        for (long k = 1; k <= n; ++k) {
            Snd.CloudType(k) = c.layers[static_cast<std::size_t>(k - 1)].first;
            Snd.CloudAmount(k) = c.layers[static_cast<std::size_t>(k - 1)].second;
        }
        const CloudRetention r = WorstCloud();
        EXPECT_FLOAT_EQ(r.factor, c.factor);
        EXPECT_EQ(r.label, c.label);
    }
    Snd.VELTNAME.clear();  // no sounding loaded, an old layer list left
    EXPECT_EQ(WorstCloud().factor, 1);
    EXPECT_EQ(WorstCloud().label, "");
}

TEST_F(FogFireTest, SunElevationOfTheForecast) {
    // 06 local at 45 degrees: the summer solstice gives s = sin 45 sin 23.5, 151 s = 42.6 mb.
    EXPECT_NEAR(SunElevationSine(45, 172, 6), 0.282, 0.001);
    EXPECT_NEAR(151 * SunElevationSine(45, 172, 6), 42.6, 0.05);
    EXPECT_EQ(SunElevationSine(45, 355, 6), 0);  // December: the sun is still down
    // At midnight or earlier the hour angle is 0, the sun's highest elevation.
    EXPECT_NEAR(SunElevationSine(45, 172, -2), std::cos((45 - 23.5) / 57.29577951), 0.001);
}

class MaxTempTest : public FogFireTest {
protected:
    int redraws = 0;
    void SetUp() override {
        FogFireTest::SetUp();
        Mixing = {};
        Mixing.Redraw = [this] { ++redraws; };
        // Without a diagram the searches have nowhere to draw their progress.
        AnalysisHooks.ProgressShown = [] { return false; };
    }
    void TearDown() override {
        AnalysisHooks.ProgressShown.uninstall();
        Mixing = {};
        FogFireTest::TearDown();
    }
    // The plain sounding at 06 local (UTC offset 0) on 10 April, analysed, with a cumulus
    // overcast and a 20-kt transport wind.
    static void Morning(const char* dtg = "DTG: 2011-04-10 06:00:00") {
        SetPlainSounding();
        Snd.LatHem.clear(), Snd.LonHem.clear();
        Snd.SoundingDTG2 = dtg;
        Snd.SndMonth = 4;
        Snd.TMP(1) = 14, Snd.DPT(1) = 10;  // a cool morning surface under warmer air
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
        Snd.CloudCount = 1;
        Snd.CloudType.redim(1), Snd.CloudAmount.redim(1);
        Snd.CloudType(1) = "CU", Snd.CloudAmount(1) = "OVC";
        Analysis.TransportSpdM = 20;
    }
    static float Forecast(int16_t flags) {
        Morning();
        MaxTmp.MaxTempCloudFlag = MaxTmp.MaxTempWindFlag = MaxTmp.MaxTempMonthFlag = flags;
        EXPECT_TRUE(MaxTempForecast());
        EXPECT_EQ(Snd.TMP(1), Analysis.MaxTempFcst);
        return Analysis.MaxTempFcst;
    }
};

TEST_F(MaxTempTest, RestrictionsScaleTheWarming) {
    const float T1 = 14;
    const float free = Forecast(0);
    ASSERT_GT(free - T1, 1);
    // Cloud 0.5, 20 kt wind 0.8, April retention 80 %.
    EXPECT_NEAR(Forecast(-1), T1 + (free - T1) * 0.5 * 0.8 * 0.8, 0.06);
    Morning();
    MaxTmp.MaxTempWindFlag = -1;
    Analysis.TransportSpdM = 120;
    ASSERT_TRUE(MaxTempForecast());
    EXPECT_FLOAT_EQ(Analysis.MaxTempFcst, T1);
}

TEST_F(MaxTempTest, PositionAndOffsetSettingKeepTheirValues) {
    // No hemisphere: 45 degrees for the forecast only.
    Morning();
    ASSERT_TRUE(MaxTempForecast());
    EXPECT_EQ(Snd.Latitude, 0);
    EXPECT_EQ(redraws, 1);  // the mixed profile is drawn
    EXPECT_EQ(Words.MSG, "");
    const float atSix = Analysis.MaxTempFcst;
    // 12 UTC at 97.44 W is 06 local for this forecast; the user's offset stays 0.
    Morning("DTG: 2011-04-10 12:00:00");
    Snd.LatHem = "N", Snd.Latitude = 45;
    Snd.LonHem = "W", Snd.Longitude = 97.44f;
    Pgm.UTCoffset = 0;
    ASSERT_TRUE(MaxTempForecast());
    EXPECT_EQ(Pgm.UTCoffset, 0);
    EXPECT_FLOAT_EQ(Analysis.MaxTempFcst, atSix);
}

TEST_F(MaxTempTest, EveningSoundingAsksAndCancelChangesNothing) {
    Morning("DTG: 2011-04-10 20:00:00");
    prompts.answer(platform::answer::Cancel);
    EXPECT_FALSE(MaxTempForecast());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Sounding time problem");
    EXPECT_EQ(prompts.asked()[0].text.rfind("This does not appear to be a morning sounding.", 0), 0u);
    EXPECT_EQ(Snd.TMP(1), 14);
    EXPECT_EQ(Analysis.MaxTempFcst, -999);
}

}  // namespace
}  // namespace velt::test
