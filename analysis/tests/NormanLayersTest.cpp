// The cloud layers, tropopause, inversions and water of a real sounding, and the index of its
// parcel that reads the lifted index: the University of Wyoming listing of Norman, 22 May 2011
// 12Z, opened as File > Open opens it and analysed with the automatic cloud layers. The figures
// were derived by hand from the listing's columns.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/BatteryNeighbours.h"
#include "analysis/EngineState.h"
#include "analysis/Tropopause.h"
#include "analysis/VeltCalc.h"
#include "core/settings/FogLayerSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/ServiceDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "output/encoders/EncodeWMO.h"
#include "core/tests/support/TestSupport.h"
#include "sounding/AnalysisState.h"

namespace velt::test {
namespace {

class NormanLayersTest : public DecoderTest {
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
        RunTrace = {};
    }
    void Open(const std::string& path) {
        InstallRawFinders();
        prompts.answerFiles({path});
        VeltLoad();
        ASSERT_EQ(Snd.DataForm_s, "University of Wyoming");
        ASSERT_EQ(Snd.PresLvl, 70);
        ASSERT_EQ(Snd.PRS(1), 966.0f);
        Pgm.VICAPSmode = 0;
        Snd.CloudMode = "AUTO";
        RunTrace.On = true;
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
    }
    static long Level(float p) {
        for (long k = 1; k <= Snd.PresLvl; ++k)
            if (Snd.PRS(k) == p) return k;
        return 0;
    }
};

TEST_F(NormanLayersTest, FiveLowLayersUnderTheCapWithTheCeilingAtTheFirst) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    Open(path);
    const auto& s = Snd;
    const auto& a = Analysis;
    ASSERT_EQ(s.CloudCount, 5);
    const char* const forms[] = {"ST BKN", "ST OVC", "CU OVC", "ST OVC", "ST FEW"};
    for (long k = 1; k <= 5; ++k) EXPECT_EQ(s.CloudType(k) + " " + s.CloudAmount(k), forms[k - 1]) << k;
    for (long k = 1; k <= 4; ++k) EXPECT_EQ(s.CloudTop(k), s.CloudBase(k + 1)) << k;
    // The cumulus layer holds the 904.5 mb level.
    const int32_t h5 = a.LvlHgt(5) - static_cast<int32_t>(s.ElevF);
    EXPECT_LT(s.CloudBase(3), h5);
    EXPECT_GT(s.CloudTop(3), h5);

    EXPECT_EQ(s.ElevF, 1132);
    ASSERT_EQ(Level(953), 2);
    EXPECT_EQ(a.LvlHgt(2), 1520);
    EXPECT_EQ(s.CloudBase(1), 387);
    EXPECT_EQ(a.Ceiling, 387);
    EXPECT_NEAR(a.CeilingTmp, 21.4, 0.05);
    EXPECT_EQ(a.CloudCoverMax, 0);  // no layer reaches 1000 m

    const float cover[] = {70, 70, 100, 100, 100, 100, 100, 10};
    for (long i = 1; i <= s.PresLvl; ++i) EXPECT_EQ(s.CLOUDFRAC(i), i <= 8 ? cover[i - 1] : 0) << i;

    // One block from the first base to the last top: water on the seven levels 953 to 886 mb only.
    bool wet = false;
    for (long i = 1; i <= s.PresLvl; ++i) {
        if (i >= 2 && i <= 8) wet = wet || a.LWC(i) > 0;
        else EXPECT_EQ(a.LWC(i), 0) << i;
    }
    EXPECT_TRUE(wet);
    EXPECT_GT(a.LWP, 0);
}

TEST_F(NormanLayersTest, TheTropopauseAt181mbAndTheInversionsBelowIt) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    Open(path);
    const auto& a = Analysis;
    EXPECT_EQ(TropoStart(), 584.0f);
    ASSERT_GT(a.TropoLvl, 0);
    EXPECT_EQ(Snd.PRS(a.TropoLvl), 181.0f);
    const auto& calls = RunTrace.Calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Tropo"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "TropoRecheck"), calls.end());

    const auto& X = a.XInversions;
    ASSERT_EQ(X(0, 0), 4);
    const float tops[] = {890.0f, 873.3f, 571.0f, 104.0f}, bases[] = {896.0f, 886.0f, 582.0f, 109.0f};
    const int kinds[] = {2, 3, 3, 3};
    for (long t = 1; t <= 4; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(X(t, 1), tops[t - 1]);
        EXPECT_EQ(X(t, 5), bases[t - 1]);
        EXPECT_EQ(X(t, 3), kinds[t - 1]);
        EXPECT_EQ(X(t, 2), a.LvlHgt(Level(tops[t - 1])));
    }
    EXPECT_EQ(a.FrontalZone, "YES");
    EXPECT_NEAR(a.InvDisTmp, 29.93, 0.005);
}

// 1.069 in by hand from the dew points' mixing ratios and gravity reduced to the station's
// 345 m (980.51 cm/s2); the listing's own mixing ratios give 1.073.
TEST_F(NormanLayersTest, ThePrecipitableWater) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    Open(path);
    const auto& a = Analysis;
    EXPECT_NEAR(a.Gravity, 980.51, 0.01);
    EXPECT_NEAR(a.Water(0), 1.069, 0.0107);
    double cm = 0;
    for (long i = 2; i <= Snd.PresLvl; ++i) cm += a.WaterCM(i);
    EXPECT_NEAR(cm, a.Water(0) * 2.54, 1e-4);
}

// The coded TEMP of the analysed sounding reports its tropopause.
TEST_F(NormanLayersTest, TheCodedTempCarriesTheTropopause) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    Open(path);
    WMOEncoder enc;
    enc.UpperAtmosphere = 1;
    enc.Encode("2212");
    const std::string& text = enc.A_s;
    const std::size_t a = text.find("TTAA"), b = text.find("TTBB");
    ASSERT_NE(a, std::string::npos);
    const std::string partA = text.substr(a, b == std::string::npos ? std::string::npos : b - a);
    EXPECT_NE(partA.find("88181"), std::string::npos) << partA;
    EXPECT_EQ(partA.find("88999"), std::string::npos) << partA;
}

// The cloud text of every merged level, and no icing by any method: every cloudy level is warmer
// than 0 deg C, the levels from 0 to -22 deg C are dry by 10 deg or more, and no level at or
// below 0 deg C reaches 75 % (the most is 46 %, 606 to 582 mb).
TEST_F(NormanLayersTest, CloudTextsAndNoIcingByAnyMethod) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    Open(path);
    const auto& a = Analysis;
    const std::vector<std::pair<float, std::string>> cloudy = {
        {953.0f, "ST-BKN"}, {936.9f, "ST-OVC"}, {925.0f, "ST-OVC"}, {904.5f, "CU-OVC"},
        {896.0f, "ST-OVC"}, {890.0f, "ST-OVC"}, {886.0f, "ST-FEW"}};
    std::size_t found = 0;
    for (long i = 1; i <= a.AllLvl; ++i) {
        std::string want;
        for (const auto& [p, text] : cloudy)
            if (a.AllPRS(i) == p) want = text;
        if (!want.empty()) ++found;
        EXPECT_EQ(a.BOLTcat_s(i), want) << a.AllPRS(i);
    }
    EXPECT_EQ(found, cloudy.size());
    float wettest = 0;
    for (long i = 1; i <= a.AllLvl; ++i)
        if (a.AllPRS(i) > 0 && a.AllTMP(i) <= 0) wettest = std::max(wettest, a.AllRH(i));
    EXPECT_NEAR(wettest, 0.46, 0.005);

    auto noIcing = [&](const vb::Array<float>& ice) {
        for (long i = 1; i <= a.AllLvl; ++i) EXPECT_EQ(ice(i), 0) << a.AllPRS(i);
    };
    ASSERT_EQ(Pgm.IceType, 2);
    noIcing(a.IceLvl);

    Pgm.IceType = 1;
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    noIcing(a.IceUSAF);

    TempDir dir;
    Paths.DriveP = dir.path() + "/";
    {
        std::ofstream out(Paths.DriveP + "VELT.ICE");
        out << "\"test\"\r\n";
        for (const char* form : {"ST", "SC", "CU", "NS", "AC", "AS", "CB", "CI"}) out << '"' << form << "\",0.5,0.02,0,0\r\n";
    }
    Pgm.IceType = 0;
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    noIcing(a.IceLvl);
}

// The deep convective index is T850 + Td850 - LI of the parcel the user chose, the lifted index
// the box shows beside it: the listing's 850 mb line gives 22.0 and 6.0, and the surface parcel
// (the choice of fresh settings) has an LI of -7.0. Each parcel choice gives its own LI and its own
// DCI (the most unstable parcel's LI is -9); without a dew point at 850 mb there is no index.
TEST_F(NormanLayersTest, TheDeepConvectiveIndexOfTheUsersParcel) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    Open(path);
    const auto& a = Analysis;
    const int16_t chosen = Pgm.LPLmode;
    EXPECT_EQ(a.T850, 22.0f);
    EXPECT_EQ(a.Td850, 6.0f);
    EXPECT_EQ(a.LIval, -7);
    EXPECT_FLOAT_EQ(a.DCI, 35.0f);
    for (const int16_t parcel : std::vector<int16_t>{0, 2, chosen}) {
        SCOPED_TRACE(parcel);
        Pgm.LPLmode = parcel;
        VeltCalc(0);
        ASSERT_NE(a.LIval, 99999);
        EXPECT_FLOAT_EQ(a.DCI, 22.0f + 6.0f - static_cast<float>(a.LIval));
        if (parcel == 2) {
            EXPECT_EQ(a.LIval, -9);
        }
    }
    EXPECT_FLOAT_EQ(a.DCI, 35.0f);

    Snd.DPT(Level(850)) = 999.9f;
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    EXPECT_EQ(a.Td850, 999.9f);
    EXPECT_NE(a.LIval, 99999);
    EXPECT_EQ(a.DCI, 9999);
}

}  // namespace
}  // namespace velt::test
