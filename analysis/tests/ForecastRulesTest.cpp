// The single-station forecast rules, the profile conditioning and the forecast time-series record
// on small hand-made soundings whose results follow by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/EngineState.h"
#include "analysis/ForecastRules.h"
#include "analysis/ForecastSeries.h"
#include "analysis/Mixing.h"
#include "analysis/ProfileLookups.h"
#include "analysis/StandardAtmosphere.h"
#include "analysis/ThermalWindFronts.h"
#include "analysis/VeltCalc.h"
#include "analysis/WindLayers.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/SystemConfig.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ForecastClock.h"
#include "sounding/QuickFiles.h"

namespace velt {
namespace {

class ForecastRulesTest : public test::PipelineTest {
protected:
    void SetUp() override {
        PipelineTest::SetUp();
        Clear();
    }
    void TearDown() override {
        Clear();
        PipelineTest::TearDown();
    }
    static void Clear() {
        Fcst = {};
        FcstClock = {};
        Hodo = {};
        Sys = {};
        Kept = {};
        Mixing.ForecastMixDepth = 0;
        ThermalWind = {};
        FrontLayers = {};
        Words = {};
    }
    // The plain sounding analysed, taken as the unforecast copies.
    static void Unforecast(const std::vector<test::PLevel>& p, float elevM = 300) {
        SetSounding(p, {{0, 180, 10}, {1000, 220, 25}, {3000, 250, 40}, {6000, 270, 60}}, elevM);
        VeltCalc(0);
        Fcst.BaseSounding.Take();
        Fcst.StartSounding.Take();
    }
    static std::vector<float> Pressures() {
        std::vector<float> v;
        for (long i = 1; i <= Snd.PresLvl; ++i) v.push_back(Snd.PRS(i));
        return v;
    }
    static const std::vector<test::PLevel>& Plain() {
        static const std::vector<test::PLevel> p{{980, 20, 12}, {975, 19.8f, 11}, {960, 19, 10},  {900, 14, 6},
                                                 {850, 10, 2},  {700, 0, -10},    {500, -15, -30}, {300, -40, -55}};
        return p;
    }
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
    long Beeps() const { return std::count(services.requests.begin(), services.requests.end(), "Beep"); }
};

// ---- Surface rules ---------------------------------------------------------------------------

TEST_F(ForecastRulesTest, SurfacePressureChangeCapsARiseAndRemovesTheLevelsAFallPasses) {
    struct Case {
        float surface, elevM, rate;
        int16_t hour;
        float newSurface;
        std::vector<float> rest;  // the levels above the surface afterwards
    };
    const Case cases[] = {
        // 1013 + 12 x 10 stops at 1050; a rise removes nothing.
        {1013, 0, 10, 12, 1050, {975, 960, 900, 850, 700, 500, 300}},
        // 980 - 6 x 5 = 950: every level of at least 949 mb goes, 900 is next.
        {980, 300, -5, 6, 950, {900, 850, 700, 500, 300}},
        // 980 - 1 x 5 = 975: the level of 975 mb is within 1 mb of it and goes too.
        {980, 300, -5, 1, 975, {960, 900, 850, 700, 500, 300}},
    };
    for (const Case& c : cases) {
        std::vector<test::PLevel> p = Plain();
        p[0].P = c.surface;
        Unforecast(p, c.elevM);
        FcstClock.ForecastHour = c.hour;
        Fcst.FcstPresChange = c.rate;
        SurfacePressureChange();
        ASSERT_GE(Snd.PresLvl, 1);
        EXPECT_FLOAT_EQ(Snd.PRS(1), c.newSurface) << c.surface << " " << c.rate;
        EXPECT_EQ(Snd.TMP(1), 20.0f);
        std::vector<float> rest = Pressures();
        rest.erase(rest.begin());
        EXPECT_EQ(rest, c.rest) << c.surface << " " << c.rate;
    }
}

TEST_F(ForecastRulesTest, SurfaceTemperatureAndDewPointChangeWithinTheirLimits) {
    struct Case {
        const char* units;
        float tempRate, dewRate;
        int16_t hour;
        bool dewMissing;
        float T, Td;  // the surface afterwards (T - T0 for the Fahrenheit case)
        long beeps;
    };
    const Case cases[] = {
        // +3 deg F an hour for 6 hours is 9.9999 deg C.
        {"F", 3, 0, 6, false, 20 + 9.9999f, 12, 0},
        // The dew point reaching the temperature is set to it.
        {"C", 0, 5, 2, false, 20, 20, 0},
        // A missing dew point stays missing.
        {"C", 1, 5, 2, true, 22, 999.9f, 0},
        // Above 70 deg C the surface stops there, with a beep.
        {"C", 10, 0, 6, false, 70, 12, 1},
        // Without a dew point the temperature stops at -120, with a beep.
        {"C", -30, 0, 6, true, -120, 999.9f, 1},
    };
    for (const Case& c : cases) {
        std::vector<test::PLevel> p = Plain();
        if (c.dewMissing) p[0].Td = 999.9f;
        Unforecast(p);
        Cfg.TempUnits_s = c.units;
        // The fixed mixing depth leaves the surface as the rule set it.
        Sys.ForecastWarmingTmp = -1;
        Mixing.ForecastMixDepth = 1000;
        FcstClock.ForecastHour = c.hour;
        Fcst.FcstTempChange = c.tempRate;
        Fcst.FcstDewChange = c.dewRate;
        services.requests.clear();
        Engine.RecalcMode = 15;
        VeltCalc(0);
        const double mixedTop = GetPRESS(1300);
        const float top = SurfaceChangeAndMixing();
        EXPECT_NEAR(Snd.TMP(1), c.T, 1e-4) << c.units << c.tempRate;
        EXPECT_FLOAT_EQ(Snd.DPT(1), c.Td) << c.units << c.tempRate;
        EXPECT_EQ(Beeps(), c.beeps) << c.tempRate;
        EXPECT_EQ(Sys.DALRMixOption, c.dewRate != 0 ? 2 : 1);
        // The mixed layer reaches the pressure of 1000 m above the station.
        EXPECT_NEAR(top, mixedTop, 1) << c.tempRate;
    }
}

// ---- Main layer ----------------------------------------------------------------------------------

TEST_F(ForecastRulesTest, MainLayerAdvectionAddsTheQuarterLevelsAndAdvectsInProportionToTheHour) {
    Unforecast(Plain());
    FcstClock.ForecastHour = 1;
    MainLayerAdvection();
    // The 25-mb levels between 975 and 300 mb are in; 850, 700, 500 and 300 come twice.
    const std::vector<float> p = Pressures();
    EXPECT_EQ(std::count(p.begin(), p.end(), 850.0f), 2);
    EXPECT_EQ(std::count(p.begin(), p.end(), 925.0f), 1);
    EXPECT_EQ(std::count(p.begin(), p.end(), 1000.0f), 0);
    EXPECT_TRUE(std::is_sorted(p.rbegin(), p.rend()));
    ASSERT_GT(ThermalWind.ManualCount, 0);
    const vb::Array<float> pre = Fcst.PreAdvectionTmp, oneHour = Snd.TMP;
    // The repeated levels are removed again.
    DupeDataChecker();
    const std::vector<float> once = Pressures();
    EXPECT_EQ(std::count(once.begin(), once.end(), 850.0f), 1);

    Fcst.BaseSounding.PutBack();
    VeltCalc(0);
    FcstClock.ForecastHour = 3;
    MainLayerAdvection();
    bool advected = false;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        EXPECT_NEAR(Snd.TMP(i) - pre(i), 3 * (oneHour(i) - pre(i)), 1e-3) << Snd.PRS(i);
        if (oneHour(i) != pre(i)) advected = true;
    }
    EXPECT_TRUE(advected) << "the veering winds give warm advection";
}

// A profile without winds has no thermal-wind layers: the layers of the sounding forecast
// before it move none of its temperatures.
TEST_F(ForecastRulesTest, AProfileWithoutWindsIsNotAdvectedByTheLayersOfTheOneBefore) {
    Unforecast(Plain());
    FcstClock.ForecastHour = 6;
    MainLayerAdvection();
    ASSERT_GT(ThermalWind.ManualCount, 0);
    SetSounding(Plain(), {}, 300);
    VeltCalc(0);
    Fcst.BaseSounding.Take();
    MainLayerAdvection();
    EXPECT_EQ(ThermalWind.ManualCount, 0);
    EXPECT_EQ(ThermalWind.ManualLayers.size(), 1u);
    ASSERT_GT(Snd.PresLvl, 8);
    for (long i = 1; i <= Snd.PresLvl; ++i) EXPECT_EQ(Snd.TMP(i), Fcst.PreAdvectionTmp(i)) << Snd.PRS(i);
}

TEST_F(ForecastRulesTest, ABottomLimitAboveTheSoundingLeavesEveryTemperature) {
    Unforecast({{980, 20, 12}, {900, 14, 6}, {850, 10, 2}, {700, 0, -10}, {600, -8, -20}});
    Hodo.ForecastBottomLimit = 5000;
    FcstClock.ForecastHour = 12;
    MainLayerAdvection();
    ASSERT_GT(Snd.PresLvl, 5);
    for (long i = 1; i <= Snd.PresLvl; ++i) EXPECT_EQ(Snd.TMP(i), Fcst.PreAdvectionTmp(i)) << Snd.PRS(i);
}

TEST_F(ForecastRulesTest, TheThermalWindPassPutsTheFrontalSettingsBack) {
    Unforecast(Plain());
    Hodo.ThermalWindInterval = 50;
    Hodo.FrontMinHeight = 1500;
    Hodo.ForecastBottomLimit = 200;
    HodoFrontPass();
    EXPECT_EQ(Hodo.ThermalWindInterval, 50);
    EXPECT_EQ(Hodo.FrontMinHeight, 1500);
    EXPECT_GT(ThermalWind.ManualCount, 0);
    EXPECT_EQ(ThermalWind.WindsSwapped, 0);
    EXPECT_EQ(Snd.WindLvl, 4);
}

// ---- Conditioning ------------------------------------------------------------------------------

TEST_F(ForecastRulesTest, DropCloseLevelsRemovesTheLowerOfEachPairCloserThan5mb) {
    struct Case {
        std::vector<float> in, out;
    };
    const Case cases[] = {
        {{1000, 997, 994}, {994}},
        {{1000, 995, 900}, {1000, 995, 900}},
        {{1000, 990, 988, 850}, {1000, 988, 850}},
    };
    for (const Case& c : cases) {
        std::vector<test::PLevel> p;
        for (float P : c.in) p.push_back({P, 10, 0});
        SetSounding(p, {}, 0);
        DropCloseLevels();
        EXPECT_EQ(Pressures(), c.out);
    }
}

TEST_F(ForecastRulesTest, SmoothingHalvesSteepLapseRatesUntilTheLimitHolds) {
    const double dz = (GPM(850, 0) - GPM(1000, 0)) / 1000;
    struct Case {
        int16_t degree;
        bool multi;
        double rate;      // deg C per km afterwards
        float lowerDew;   // the dew point of 1000 mb afterwards
    };
    const Case cases[] = {
        {smoothing::None, false, 20, -20},
        {smoothing::Low, false, 20, -20},
        {smoothing::Medium, false, 10, -20},
        {smoothing::High, false, 5, -20},
        // In the multi-station mode the dew points move with the temperatures.
        {smoothing::High, true, 5, static_cast<float>(-20 - 7.5 * dz)},
    };
    for (const Case& c : cases) {
        const float top = static_cast<float>(10 - 20 * dz);
        SetSounding({{1000, 10, -20}, {850, top, top - 30}}, {}, 0);
        SmoothLapseRates(c.degree, c.multi);
        EXPECT_NEAR((Snd.TMP(1) - Snd.TMP(2)) / dz, c.rate, 1e-3) << c.degree;
        EXPECT_NEAR(Snd.DPT(1), c.lowerDew, 1e-3) << c.degree << c.multi;
    }
    // A dew point above its temperature is capped, even without smoothing.
    SetSounding({{1000, 10, 12}, {850, 0, -5}}, {}, 0);
    SmoothLapseRates(smoothing::None, false);
    EXPECT_EQ(Snd.DPT(1), 10.0f);
    EXPECT_EQ(Snd.TMP(1), 10.0f);
}

TEST_F(ForecastRulesTest, TheSpreadTableHoldsTheSpreadInsideTheProfileOnly) {
    SetSounding({{1000, 20, 15}, {850, 10, 999.9f}, {700, 0, -10}, {300, -40, -50}}, {}, 0);
    BuildSpreadTable();
    const vb::Array<float>& t = Fcst.SpreadTable;
    ASSERT_EQ(t.ubound(), 1100);
    for (int p : {1, 150, 299, 1001, 1050, 1100}) EXPECT_EQ(t(p), kNoSpreadTemp) << p;
    EXPECT_FLOAT_EQ(t(1000), 5);
    EXPECT_FLOAT_EQ(t(300), 10);
    EXPECT_EQ(t(850), kNoSpreadDew);
    EXPECT_EQ(t(800), kNoSpreadDew);  // between a dew point and none
    EXPECT_FLOAT_EQ(t(500), 10);
}

TEST_F(ForecastRulesTest, TheDewPointCheckKeepsTheSpreadBelowItsLimitOrCapsAtTheTemperature) {
    SetSounding({{1000, 20, 19}, {900, 14, 16}, {700, 0, -10}, {500, -20, 999.9f}}, {}, 0);
    BuildSpreadTable();  // 1, -2, 10
    struct Case {
        bool keep;
        float limit;
        std::vector<float> dew;  // after the surface warmed by 5 everywhere
    };
    const Case cases[] = {
        {false, 2000, {25, 16, -5, 999.9f}},
        {true, 2000, {24, 21, -5, 999.9f}},  // the supersaturated spread is kept too
        {true, 950, {19, 21, -5, 999.9f}},   // only from 950 mb up
        {true, 0, {19, 16, -10, 999.9f}},    // a mixing top of 0: nothing
    };
    for (const Case& c : cases) {
        SetSounding({{1000, 25, 19}, {900, 19, 16}, {700, 5, -10}, {500, -15, 999.9f}}, {}, 0);
        if (!c.keep) Snd.DPT(1) = 26;
        if (!c.keep) Snd.DPT(3) = -5;
        ForecastDewPoints(c.keep, c.limit);
        for (long i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(Snd.DPT(i), c.dew[i - 1]) << c.keep << c.limit << " " << i;
    }
}

TEST_F(ForecastRulesTest, ANewSoundingIsUnforecast) {
    FcstClock.ForecastHour = 6;
    ClearData();
    EXPECT_EQ(FcstClock.ForecastHour, 0);
}

// ---- Files -----------------------------------------------------------------------------------------

TEST_F(ForecastRulesTest, ForecastFileNames) {
    struct Case {
        const char *name, *save, *autoSave;
    };
    const Case cases[] = {
        {"KDEN.csv", "KDEN_Forecast.csv", "KDEN_Forecast.csv"},
        {"KDEN.0612.csv", "KDEN_Forecast.csv", "KDEN.0612_Forecast.csv"},
        {"KDEN", "KDEN_Forecast", "KDEN_Forecast"},
        {"72518.txt", "72518_Forecast.txt", "72518_Forecast.txt"},
        {"a.b.csv", "a_Forecast.csv", "a.b_Forecast.csv"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ForecastSaveName(c.name), c.save);
        EXPECT_EQ(AutoSaveFileName(c.name), c.autoSave);
    }
    EXPECT_EQ(ForecastHourText(6), "+6");
    EXPECT_EQ(ForecastHourText(0), "0");
    EXPECT_EQ(ForecastHourText(-12), "-12");
}

TEST_F(ForecastRulesTest, TheSeriesBannerPadsThePathToTheNextPrintZone) {
    EXPECT_EQ(SeriesBanner("/a/b.txt", 2026, 3, 7),
              "This is a VELT Forecast Time-Series CSV File.\r\n/a/b.txt      03-07-2026\r\n");
    EXPECT_EQ(SeriesBanner("/tmp/abcdefghi", 2026, 12, 20).substr(47), "/tmp/abcdefghi              12-20-2026\r\n");
}

TEST_F(ForecastRulesTest, ASeriesRecordWritesEveryMergedLevelWithItsMissingPlaces) {
    Snd.LatDM = 39.7712;
    Snd.LatHem = "N";
    Snd.LonDM = 104.8698;
    Snd.LonHem = "W";
    Snd.ElevM = 1625;
    AnalysisResults& a = Analysis;
    a.AllLvl = 3;
    for (auto* c : {&a.AllPRS, &a.AllTMP, &a.AllDPT, &a.LvlDir, &a.LvlSpd}) c->redim(3);
    Snd.HT.redim(3);
    // A level with everything, one with a missing dew point and no wind, a wind-only level.
    a.AllPRS(1) = 850, a.AllTMP(1) = 12.4f, a.AllDPT(1) = -0.5f, a.LvlDir(1) = 250, a.LvlSpd(1) = 15;
    Snd.HT(1) = 5000;
    a.AllPRS(2) = 700, a.AllTMP(2) = 0.25f, a.AllDPT(2) = 999.9f;
    Snd.HT(2) = 10000;
    a.LvlDir(3) = 270, a.LvlSpd(3) = 42.5f;
    Snd.HT(3) = 12345;
    EXPECT_EQ(SeriesRecord(-2),
              "VELT/CSV,-2 hrs\r\n"
              "LAT, 39.77, N\r\n"
              "LON, 104.87, W\r\n"
              "ELEV, 1625, M\r\n"
              "VELT/DATA\r\n"
              "850,12.4,-0.5,250,15,1524\r\n"
              "700,0.25,-999,-999,-999,3048\r\n"
              "-999,-999,-999,270,42.5,3763\r\n");
}

}  // namespace
}  // namespace velt
