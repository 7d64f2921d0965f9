// The KMA decoder on small files written from the record layout: the records kept, the two
// record kinds, the sort and de-duplication, stations of a multi-station file, the header.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/StandardAtmosphere.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/NationalDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

const std::string kDtg = "201901011200";

// A pressure record: pressure, temperature and dew point in tenths, direction, speed in m/s.
std::string P(const std::string& station, int p, int t, int d, int dir, int spd) {
    return station + "#" + kDtg + "#" + std::to_string(p) + "#" + std::to_string(t) + "#" + std::to_string(d) + "#" +
           std::to_string(dir) + "#" + std::to_string(spd) + "#=";
}
// A wind record: height in metres, direction, speed in m/s.
std::string W(const std::string& station, int h, long dir, int spd) {
    return station + "#" + kDtg + "#" + std::to_string(h) + "#" + std::to_string(dir) + "#" + std::to_string(spd) + "#=";
}

class KmaDecoderTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        WriteStationList(dir);
        InstallRawFinders();
        InstallNationalDecoders();
    }
    std::vector<std::string> Retrieved() const { return SplitLines(ReadAll(dir.path() + "/retrieve.dat")); }
    long WindAt(double h) const {
        for (long k = 1; k <= Snd.WindLvl; ++k)
            if (std::abs(Snd.HGT(k) - h) < 0.01) return k;
        return 0;
    }
};

TEST_F(KmaDecoderTest, OneStationsRecordsBecomeSortedDistinctLevels) {
    const std::string s = "72293";  // listed at 128 m
    const std::vector<std::string> file = {
        P(s, 10000, 150, 100, 270, 10),
        P(s, 10000, 150, 100, 270, 10),         // repeated word for word: decoded once
        P(s, 8500, -9999, -9999, 250, 20),      // no temperature: a wind level only
        P(s, 7000, -50, -100, 0, 5),            // 0 degrees with a speed at a pressure: north, 360
        W(s, 300, 0, 5),                        // a wind record keeps direction 0 as 360
        W(s, 300, 180, 6),                      // a second wind at 300 m: one of them stays
        s + " upper-air sounding title line",  // kept, not decoded
        P(s, 4000, -300, -999, -999, 0),        // no dew point, no wind
        P(s, 5000, -200, -250, -9999, 0),
        P(s, 5000, -210, -300, -9999, 0),       // the same pressure again: one level stays
    };
    Hand("kma.txt", Join(file));
    DataFinders();

    EXPECT_EQ(Snd.DataForm_s, "KMA");
    EXPECT_EQ(Snd.WMO_s, s);
    EXPECT_EQ(Snd.VELTINFO, vb::Left("72293 - NKX - SAN DIEGO/MIRAMAR, CA" + std::string(48, ' '), 48) + kDtg);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-01-01 12:00:00");
    EXPECT_FLOAT_EQ(Snd.ElevM, 128);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_EQ(Snd.StationID, "NKX");
    EXPECT_EQ(Snd.CSVLevelSource, 2);

    ASSERT_EQ(Snd.PresLvl, 4);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 1000);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 15);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 10);
    EXPECT_FLOAT_EQ(Snd.PRS(2), 700);
    EXPECT_FLOAT_EQ(Snd.PRS(3), 500);
    EXPECT_FLOAT_EQ(Snd.PRS(4), 400);
    EXPECT_FLOAT_EQ(Snd.DPT(4), kMissingDewPoint);

    ASSERT_EQ(Snd.WindLvl, 4);
    EXPECT_EQ(Snd.PresLvlX, Snd.WindLvl);
    // 1000 hPa lies below the standard atmosphere's height of the station: its wind is at the
    // ground, not below it.
    const long surface = WindAt(0), at850 = WindAt(GPM(850, 0) - 128), at300 = WindAt(300), at700 = WindAt(GPM(700, 0) - 128);
    ASSERT_GT(surface, 0);
    ASSERT_GT(at850, 0);
    ASSERT_GT(at300, 0);
    ASSERT_GT(at700, 0);
    EXPECT_EQ(Snd.DIR(at700), 360);
    EXPECT_FLOAT_EQ(Snd.SPD(at700), 9.7f);  // 5 m/s
    EXPECT_EQ(Snd.DIR(surface), 270);
    EXPECT_FLOAT_EQ(Snd.SPD(surface), 19.4f);  // 10 m/s
    EXPECT_FLOAT_EQ(Snd.SPD(at850), 38.9f);
    EXPECT_TRUE(Snd.DIR(at300) == 360 || Snd.DIR(at300) == 180);
    for (long k = 2; k <= Snd.WindLvl; ++k) EXPECT_LT(Snd.HGT(k - 1), Snd.HGT(k));
    // Each wind keeps its own pressure (none for a wind record), whatever the order by height.
    EXPECT_EQ(Snd.HT(surface), 1000);
    EXPECT_EQ(Snd.HT(at850), 850);
    EXPECT_EQ(Snd.HT(at300), 0);

    const std::vector<std::string> kept = Retrieved();
    ASSERT_EQ(kept.size(), 9u);
    EXPECT_EQ(kept[0], file[0]);
    EXPECT_EQ(kept[5], file[6]);
}

TEST_F(KmaDecoderTest, AWindRecordAtCalmKeepsThreeHundredSixty) {
    Hand("kma.txt", Join({W("72293", 500, 0, 3), W("72293", 900, 90, 4)}));
    DataFinders();
    ASSERT_EQ(Snd.WindLvl, 2);
    EXPECT_EQ(Snd.HGT(1), 500);
    EXPECT_EQ(Snd.DIR(1), 360);
    EXPECT_EQ(Snd.PresLvl, 0);
}

TEST_F(KmaDecoderTest, EachStationOfAFileIsItsOwnSounding) {
    const std::vector<std::string> file = {
        P("72293", 10000, 150, 100, 270, 10), P("47999", 9500, 120, 80, 200, 5), P("72357", 9800, 100, 50, 180, 4),
        P("47999", 8500, 60, 10, 220, 8),     P("72293", 8500, 50, 0, 250, 12),  W("47999", 2000, 240, 15),
    };
    Hand("kma.txt", Join(file));
    selector.soundings.push_back({2, false});
    DataFinders();
    ASSERT_EQ(Index.NumVelts, 3);
    EXPECT_EQ(Index.SoundingNum, 2);
    // The unlisted station: its number and the unknown-station text, padded, then the time.
    EXPECT_EQ(Snd.VELTINFO, "47999 - ---- - Unknown station" + std::string(18, ' ') + kDtg);
    EXPECT_EQ(Snd.WMO_s, "47999");
    EXPECT_EQ(Snd.ElevUnknown, 1);
    ASSERT_EQ(Snd.PresLvl, 2);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 950);
    EXPECT_FLOAT_EQ(Snd.PRS(2), 850);
    ASSERT_EQ(Snd.WindLvl, 3);
    // An unknown elevation is not subtracted: the winds of pressure records stand at their
    // standard-atmosphere heights.
    EXPECT_NEAR(Snd.HGT(1), GPM(950, 0), 1e-3);
    EXPECT_NEAR(Snd.HGT(2), GPM(850, 0), 1e-3);
    EXPECT_EQ(Snd.HGT(3), 2000);
    const std::vector<std::string> kept = Retrieved();
    ASSERT_EQ(kept.size(), 3u);
    for (const std::string& r : kept) EXPECT_EQ(vb::Left(r, 5), "47999");

    // Loaded again from the listing: the third station alone.
    ClearData();
    Index.SoundingNum = 3;
    LoadKMA();
    EXPECT_EQ(Snd.WMO_s, "72357");
    ASSERT_EQ(Snd.PresLvl, 1);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 980);
    EXPECT_FLOAT_EQ(Snd.ElevM, 357);
    // 980 hPa is below the standard atmosphere's 357 m: the wind stands at the ground.
    EXPECT_EQ(Snd.HGT(1), 0);
}

TEST_F(KmaDecoderTest, AFaultEndsTheDecoderQuietlyWithWhatItDecoded) {
    // A direction beyond the range of a whole number.
    Hand("kma.txt", Join({P("72293", 10000, 150, 100, 270, 10), W("72293", 900, 99999999, 4), P("72293", 8500, 50, 0, 250, 12)}));
    DataFinders();
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Snd.PresLvl, 1);
    EXPECT_EQ(Snd.WindLvl, 2);  // the faulty level was counted before its direction was read
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_EQ(Snd.SoundingDTG2, "");
    EXPECT_EQ(Retrieved().size(), 3u);
}

TEST_F(KmaDecoderTest, MoreLevelsThanTheCountHoldsEndWithTheFullCount) {
    // The 32,768th pressure level does not fit the 16-bit count: the decoder ends quietly with
    // the levels that fit, never with a count turned negative.
    std::vector<std::string> file;
    for (int k = 0; k <= 32767; ++k) file.push_back(P("72293", 10000 - k % 9000, 150, 100, -9999, k));  // distinct by their last field
    Hand("kma.txt", Join(file));
    DataFinders();
    EXPECT_EQ(Snd.PresLvl, 32767);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
}

}  // namespace
}  // namespace velt::test
