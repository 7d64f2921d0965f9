// Fog, fire-weather and comfort values of a real sounding: the University of Wyoming listing of
// Norman, 22 May 2011 12Z (surface 966.0 mb 22.2/21.0 deg C 180/7 kt, 850 mb 22.0/6.0 deg C
// 37 kt, no position), opened as File > Open opens it and analysed with default settings. The
// figures were derived by hand from the listing's columns.

#include <gtest/gtest.h>

#include <string>

#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "core/settings/FogLayerSettings.h"
#include "core/settings/FogTables.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "decoders/ServiceDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/AnalysisState.h"

namespace velt::test {
namespace {

class NormanFogFireTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallServiceDecoders();
        Reset();
    }
    void TearDown() override {
        Reset();
        DecoderTest::TearDown();
    }
    static void Reset() {
        Analysis = {};
        Engine = {};
        Pgm = {};
        FogLayers = {};
        FogTbl = {};
    }
};

TEST_F(NormanFogFireTest, DefaultSettingsGiveTheHandDerivedValues) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    InstallRawFinders();
    prompts.answerFiles({path});
    VeltLoad();
    ASSERT_EQ(Snd.DataForm_s, "University of Wyoming");
    GetTableFog(-1);
    GetTableFog(2);
    Pgm.UTCoffset = 0;
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    const auto& a = Analysis;

    // The one humid run rests 280-390 ft above the station, above the 10-m maximum base.
    EXPECT_EQ(a.FogLayerTable(0, 0), 0);
    EXPECT_EQ(a.FogDisTmp, -999);
    EXPECT_NEAR(a.FogFSI, 4 * 22.2 - 2 * (22.0 + 21.0) + 37, 1e-4);
    // The formula gives 23.05 deg C, above the air; 8.06 mph takes the last row but one.
    EXPECT_FLOAT_EQ(a.WindChill, 22.2f);
    EXPECT_EQ(a.FrostbiteTime, 60);
    EXPECT_NEAR(a.THI, 24.07, 0.005);
    EXPECT_EQ(a.HMIval, 10);
    EXPECT_EQ(a.HainesIndex, 4);
    EXPECT_EQ(a.Haines_s, "Low");
    EXPECT_NEAR(a.FireDangerIdx, 7 * 1.85325 * 20 / (10 + (92.9 - 22.2) / 4), 0.02);
    for (long t = 1; t <= 2; ++t) {
        EXPECT_EQ(FogTbl.FogHourWeight(t, 13), 6) << t;
        EXPECT_EQ(FogTbl.FogMonthWeight(t, 13), 5) << t;
        EXPECT_EQ(FogTbl.FogWindDirWeight(t, 13), 7) << t;
    }
    EXPECT_GE(a.FogAdvect, 0);
    EXPECT_LE(a.FogAdvect, 100);
    EXPECT_GE(a.FogRadiat, 0);
    EXPECT_LE(a.FogRadiat, 100);
}

}  // namespace
}  // namespace velt::test
