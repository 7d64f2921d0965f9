// Fog, fire-weather and comfort values of a real sounding: the University of Wyoming listing of
// Norman, 22 May 2011 12Z (surface 966.0 mb 22.2/21.0 deg C 180/7 kt, 850 mb 22.0/6.0 deg C
// 37 kt, no position), opened as File > Open opens it and analysed with default settings. The
// figures were derived by hand from the listing's columns.

#include <gtest/gtest.h>

#include <string>

#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "core/Vb.h"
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

// The METAR-style line of the same sounding with the cloud and precipitation scheme on: the
// saturated 925-890 mb layer is overcast from at most 1,500 ft to at least 2,300 ft above the
// station, no fog layer, QNH 1006.25 hPa from 965.7 mb at 345 m.
TEST_F(NormanFogFireTest, MetarLineOfTheCloudScheme) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    InstallRawFinders();
    prompts.answerFiles({path});
    VeltLoad();
    ASSERT_EQ(Snd.DataForm_s, "University of Wyoming");
    ASSERT_EQ(Snd.SoundingDTG2, "DTG: 2011-05-22 12:00:00");
    GetTableFog(-1);
    GetTableFog(2);
    Pgm.UTCoffset = 0;
    Pgm.VICAPSmode = -1;
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    const auto& a = Analysis;
    const std::string& line = a.MetarText;
    // The listing's title names the station: OUN.
    EXPECT_EQ(line.rfind("METAR OUN 221200Z AUTO 18007", 0), 0u) << line;
    ASSERT_GE(line.size(), 12u);
    EXPECT_EQ(line.substr(line.size() - 12), " 22/21 Q1006") << line;
    EXPECT_EQ(a.MetarFogText, "");
    EXPECT_EQ(line.find("FG"), std::string::npos) << line;
    bool overcast = false;
    for (long k = 1; k <= Snd.CloudCount; ++k)
        overcast = overcast || (Snd.CloudAmount(k) == "OVC" && Snd.CloudBase(k) <= 1500 && Snd.CloudTop(k) >= 2300);
    EXPECT_TRUE(overcast) << line;

    Pgm.QNH_s = "in Hg";
    VeltCalc(0);
    EXPECT_EQ(a.MetarText.substr(a.MetarText.size() - 12), " 22/21 A2971") << a.MetarText;
}

TEST_F(NormanFogFireTest, MetarLineOfTheSameSoundingDriedOut) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    InstallRawFinders();
    prompts.answerFiles({path});
    VeltLoad();
    ASSERT_EQ(Snd.DataForm_s, "University of Wyoming");
    for (long i = 1; i <= Snd.PresLvl; ++i)
        if (Snd.DPT(i) != 999.9f) Snd.DPT(i) = Snd.TMP(i) - 15;
    GetTableFog(-1);
    GetTableFog(2);
    Pgm.VICAPSmode = -1;
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    const std::string& line = Analysis.MetarText;
    const std::string head = "METAR OUN 221200Z AUTO 18007", tail = "KT SKC 22/07 Q1006";
    ASSERT_GE(line.size(), head.size() + tail.size()) << line;
    EXPECT_EQ(line.substr(0, head.size()), head) << line;
    EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << line;
    const std::string middle = line.substr(head.size(), line.size() - head.size() - tail.size());
    if (!middle.empty()) {
        EXPECT_GT(Analysis.TransportSpdM, 12);
        EXPECT_EQ(middle, "G" + vb::Format(Analysis.TransportSpdM, Analysis.TransportSpdM < 100 ? "00" : "000"));
    }
    EXPECT_EQ(Analysis.PrecipTypeText, "");
}

}  // namespace
}  // namespace velt::test
