// Real soundings through the load road, the analysis and the cache: the Vienna IGRA station
// file (two of its soundings in two slots) and the Norman Wyoming listing, checked against
// values read off the files by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "analysis/tests/WyomingListing.h"
#include "core/ItemFile.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "soundingram/GramParameters.h"
#include "soundingram/ProfileCache.h"
#include "soundingram/tests/GramTestSupport.h"

namespace velt::test {
namespace {

const std::string kShare = std::string(VELT_SOURCE_DIR) + "/share/";

long LevelOf(float p) {
    for (long k = 1; k <= Snd.PresLvl; ++k)
        if (Snd.PRS(k) == p) return k;
    return 0;
}

// Decimals after the point of a number's text.
std::size_t Decimals(const std::string& number) {
    const std::size_t dot = number.find('.');
    return dot == std::string::npos ? 0 : number.size() - dot - 1;
}

class GramIgraTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        ResetGram();
        Paths.DriveUser = dir.path() + "/";
        Paths.DriveConfigs = dir.path() + "/";
        Paths.DriveP = kShare;  // the shipped station list
        InstallRawFinders();
        InstallArchiveDecoders();
    }
    void TearDown() override {
        ResetGram();
        DecoderTest::TearDown();
    }
    // Sounding k of the file, loaded, analysed and cached as slot k.
    void LoadAndCache(const std::string& file, long k) {
        Index = {};
        prompts.clear();
        prompts.answerFiles({file});
        selector.soundings.push_back({k, false});
        VeltLoad();
        ASSERT_EQ(Snd.DataForm_s, "IGRA");
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
        Modes.SoundingramMode = -1;
        LoadSounding(static_cast<int16_t>(k));
        Modes.SoundingramMode = 0;
    }
};

TEST_F(GramIgraTest, TwoViennaSoundingsCachedAndRecalled) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    LoadAndCache(igra, 1);
    // Every relative humidity rounded to three decimals, in memory and in the file.
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        const double thousandths = Analysis.RHpct(i) * 1000.0;
        EXPECT_NEAR(thousandths, vb::RoundEven(thousandths), 1e-3) << i;
    }
    const std::vector<std::string> records = SplitLines(ReadAll(SoundingramCacheFile(1)));
    const long levelRecords = 4;  // no user columns
    for (long i = 0; i < Snd.PresLvl; ++i) {
        vb::ItemReader f(records[static_cast<std::size_t>(3 + levelRecords * i)]);
        for (int skip = 0; skip < 3; ++skip) f.skipItem();
        const std::string rh = f.readString();  // the number's text as written
        EXPECT_LE(Decimals(rh), 3u) << rh;
    }
    LoadAndCache(igra, 2);
    ASSERT_EQ(Snd.PresLvl, 44);

    RecallSounding(1);
    ASSERT_EQ(Snd.PresLvl, 39);
    // The surface line: 99200 Pa, 3.8 deg C, a depression of 2.2; 850 and 500 mb from their
    // lines of the file.
    EXPECT_EQ(Snd.PRS(1), 992);
    EXPECT_NEAR(Snd.TMP(1), 3.8f, 1e-4);
    EXPECT_NEAR(Snd.DPT(1), 1.6f, 1e-4);
    const long k850 = LevelOf(850), k500 = LevelOf(500);
    ASSERT_GT(k850, 0);
    ASSERT_GT(k500, 0);
    EXPECT_NEAR(Snd.TMP(k850), -1.5f, 1e-4);
    EXPECT_NEAR(Snd.DPT(k850), -1.7f, 1e-4);
    EXPECT_NEAR(Snd.TMP(k500), -26.5f, 1e-4);
    EXPECT_NEAR(Snd.DPT(k500), -34.5f, 1e-4);

    ASSERT_TRUE(PrepareProfile(1));
    EXPECT_EQ(GramNow.GramPoints, 39);
    EXPECT_NEAR(GramNow.GramValues(1), 3.8f, 1e-4);
    EXPECT_EQ(GramNow.GramLevels(1), 992);
    EXPECT_EQ(GramNow.GramVertical_s, "Prs");
    ASSERT_TRUE(PrepareProfile(19));
    EXPECT_NEAR(GramNow.GramValues(k500), 8, 1e-4);
    Gram.GramTempUnit_s = "F";
    ASSERT_TRUE(PrepareProfile(1));
    EXPECT_NEAR(GramNow.GramValues(1), 38.84f, 1e-4);
    ASSERT_TRUE(PrepareProfile(19));
    EXPECT_NEAR(GramNow.GramValues(k500), 14.4f, 1e-4);

    RecallSounding(2);
    EXPECT_EQ(Snd.PresLvl, 44);
    EXPECT_EQ(Snd.PRS(1), 994);
}

class GramWyomingTest : public WyomingListingTest {};

TEST_F(GramWyomingTest, NormanProfilesAgreeWithTheArchive) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    TempDir user;
    LoadListing(ReadListing(path));
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    Paths.DriveUser = user.path() + "/";
    Modes.SoundingramMode = -1;
    LoadSounding(1);
    Modes.SoundingramMode = 0;
    Snd.PresLvl = 0;  // another sounding analysed since
    RecallSounding(1);
    // The archive's own columns at 850 and 500 mb: T, Td, RELH, MIXR, THTA.
    struct Level {
        float p, t, td, rh, mixr, theta;
    };
    const Level levels[] = {{850, 22.0f, 6.0f, 35, 6.94f, 309.2f}, {500, -11.1f, -29.1f, 21, 0.69f, 319.4f}};
    for (const Level& l : levels) {
        SCOPED_TRACE(l.p);
        const long k = LevelOf(l.p);
        ASSERT_GT(k, 0);
        auto point = [&](int code) {
            EXPECT_TRUE(PrepareProfile(code));
            EXPECT_EQ(GramNow.GramLevels(k), l.p);
            return GramNow.GramValues(k);
        };
        EXPECT_NEAR(point(1), l.t, 1e-4);
        EXPECT_NEAR(point(17), l.td, 1e-4);
        EXPECT_NEAR(point(19), l.t - l.td, 1e-4);
        EXPECT_NEAR(point(21), l.rh, 1.5);
        EXPECT_NEAR(point(33), l.mixr, 0.02 * l.mixr + 0.006);
        EXPECT_NEAR(point(3), l.theta, 0.2);
        Gram.GramPTUnit_s = "C";
        EXPECT_NEAR(point(3), l.theta - 273.15, 0.2);
        Gram.GramPTUnit_s = "K";
    }
    // The shear profile of 1000-ft layers up to the top wind.
    EXPECT_GT(Shear.ShearCount, 10);
    ASSERT_TRUE(PrepareProfile(35));
    EXPECT_EQ(GramNow.GramPoints, Shear.ShearCount);
    ResetGram();
}

}  // namespace
}  // namespace velt::test
