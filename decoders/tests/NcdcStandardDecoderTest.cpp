// The NCDC upper-air standard decoder on small files written from the record layout.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RuntimeError.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/ServiceDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

// A fresh heading pair opens each sounding in these files. The "WMO" in its first line is the text
// that ends the sounding before it, so the tests insert the pair again between soundings.
const std::vector<std::string> kHeader = {
    "   WMO     LAT     LON   ELEV     DATE   TIME            PRESS   HEIGHT   TEMP          DPD   SPD   DIR",
    "NUMBER     DEG     DEG    (M)   YYYY  MM DD HH             (MB)      (M)   (C)          (C) (M/S) (DEG)",
};

// A level record: station 72357 at 35.18 N 97.44 W, 357 m, 1999-01-15 12Z, then the level.
std::string LevelRecord(const std::string& p, const std::string& h, const std::string& t, const std::string& dpd,
                   const std::string& spd, const std::string& dir, const std::string& station = "72357") {
    // Pads on the left so numbers end at their column's right edge: "850.0" in width 6 becomes "
    // 850.0". A value wider than its field is not cut and would run on past it.
    auto right = [](const std::string& s, std::size_t w) { return std::string(w > s.size() ? w - s.size() : 0, ' ') + s; };
    return Columns({{1, station},
                    {9, "35.18"},
                    {14, "N"},
                    {17, " 97.44"},
                    {23, "W"},
                    {24, "   357"},
                    {32, "1999  01 15 12"},
                    {56, right(p, 6)},
                    {65, right(h, 6)},
                    {74, right(t, 5)},
                    {88, right(dpd, 4)},
                    {94, right(spd, 5)},
                    {101, right(dir, 3)}});
}

// Calls the loader directly on a file written for the test, so file prompts and sounding selection
// play no part except in the test that goes through VeltLoad.
class NcdcStandardDecoderTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallServiceDecoders();
        WriteStationList(dir);
    }
    // Puts the heading pair before the records and reads the file as a single sounding.
    // SoundingNum is left unset here; a test that wants a later sounding sets it together with
    // NumVelts.
    void Decode(const std::vector<std::string>& records) {
        std::vector<std::string> lines = kHeader;
        lines.insert(lines.end(), records.begin(), records.end());
        Paths.DriveFileName = dir.write("ncdc.txt", Join(lines));
        Index.NumVelts = 1;
        LoadNCDCstandard();
    }
    std::string Retrieved() const { return ReadAll(dir.path() + "/retrieve.dat"); }
};

TEST_F(NcdcStandardDecoderTest, RecordsGiveLevelsStationAndTime) {
    Decode({
        LevelRecord("0.0", "357", "15.0", "2.0", "3.0", "180"),     // pressure 0: nothing
        LevelRecord("850.0", "1500", "12.4", "3.2", "10.0", "270"),
        LevelRecord("800.0", "2000", "9.0", "99.9", "5.0", "0"),    // dew missing, calm north
        LevelRecord("700.0", "3000", "2.0", "5.0", "7.0", "999"),   // no wind
        LevelRecord("9999.0", "4000", "-5.0", "5.0", "12.0", "250"),  // wind only
        LevelRecord("600.0", "4200", "-6.0", "4.0", "99.9", "999"),
        LevelRecord("600.0", "4300", "-7.0", "4.0", "99.9", "999"),  // the duplicate: the later stays
    });
    // Levels and winds are counted apart. Levels come from 850, 800, 700 and 600 mb; winds from
    // the 850, 800 and 9999 records, so wind 3 does not belong to level 3.
    ASSERT_EQ(Snd.PresLvl, 4);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 850.0f);
    // The record holds a dew point depression, so the dew point is 12.4 - 3.2 = 9.2.
    EXPECT_NEAR(Snd.DPT(1), 9.2f, 1e-5);
    EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);
    EXPECT_FLOAT_EQ(Snd.TMP(4), -7.0f);
    // The arrays end at the last level kept, with no spare slot left by the dropped duplicate.
    EXPECT_EQ(Snd.PRS.ubound(), 4);
    ASSERT_EQ(Snd.WindLvl, 3);
    // Heights are kept above the station: 1500 - 357 = 1143 m.
    EXPECT_DOUBLE_EQ(Snd.HGT(1), 1500 - 357);
    // Metres per second become knots rounded to one decimal: 10 / 0.514444 = 19.44, kept as 19.4.
    EXPECT_FLOAT_EQ(Snd.SPD(1), 19.4f);
    EXPECT_EQ(Snd.DIR(2), 360);
    EXPECT_FLOAT_EQ(Snd.SPD(2), 9.7f);
    EXPECT_EQ(Snd.DIR(3), 250);
    EXPECT_DOUBLE_EQ(Snd.HGT(3), 4000 - 357);
    EXPECT_FLOAT_EQ(Snd.ElevM, 357);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 35.18);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.WMO_s, "72357");
    EXPECT_EQ(Snd.VELTINFO, "72357 - OUN - NORMAN/WESTHEIMER, OK    1999  01 15 12");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 1999-01-15 12:00:00");
    EXPECT_EQ(Retrieved().substr(0, kHeader[0].size() + 1), kHeader[0] + "\r");
}

TEST_F(NcdcStandardDecoderTest, AStationMissingFromTheListIsNamedByItsRecord) {
    Decode({LevelRecord("850.0", "1500", "12.4", "3.2", "10.0", "270", "99001")});
    EXPECT_EQ(Snd.WMO_s, "");
    // The first 45 columns run from the station number through the hour, since the 14-character
    // date starts at column 32. The date therefore appears twice in the expected text.
    EXPECT_EQ(Snd.VELTINFO, vb::Left(LevelRecord("850.0", "1500", "12.4", "3.2", "10.0", "270", "99001"), 45) + "    1999  01 15 12");
}

TEST_F(NcdcStandardDecoderTest, AWmoLineEndsTheSoundingOnlyFromTheThirdLineOn) {
    // The next sounding's header stops the first one.
    std::vector<std::string> records = {LevelRecord("850.0", "1500", "12.4", "3.2", "10.0", "270")};
    records.insert(records.end(), kHeader.begin(), kHeader.end());
    records.push_back(LevelRecord("700.0", "3000", "2.0", "5.0", "7.0", "200"));
    Decode(records);
    EXPECT_EQ(Snd.PresLvl, 1);
    // The retrieve file stops where the decoding stops, so the second sounding's record must be
    // absent from it too.
    EXPECT_EQ(Retrieved().find("700.0"), std::string::npos);

    // "WMO" on the second line is still part of the header.
    Paths.DriveFileName = dir.write("wmo2.txt", Join({kHeader[0], "NUMBER  (WMO)  DEG", LevelRecord("850.0", "1500", "12.4", "3.2", "10.0", "270")}));
    Index.NumVelts = 1;
    LoadNCDCstandard();
    EXPECT_EQ(Snd.PresLvl, 1);

    // Chosen from a listed file, the second sounding is read after its own header.
    std::vector<std::string> lines = kHeader;
    lines.insert(lines.end(), records.begin(), records.end());
    Paths.DriveFileName = dir.write("two.txt", Join(lines));
    Index.NumVelts = 2;
    // SoundingNum picks the sounding once NumVelts is above 1. The file has the same lines as the
    // first one in this test, which gave 850 mb when read as a single sounding.
    Index.SoundingNum = 2;
    LoadNCDCstandard();
    ASSERT_EQ(Snd.PresLvl, 1);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 700.0f);
    // The chosen sounding's heading is not copied: an empty entry stands first, then the record,
    // each followed by a carriage return, and the file's line end closes it.
    EXPECT_EQ(Retrieved(), "\r" + records.back() + "\r\r\n");
}

TEST_F(NcdcStandardDecoderTest, TheOpenRoadListsTheSoundingsAndReadsTheChosenOne) {
    InstallRawFinders();
    std::vector<std::string> lines = kHeader;
    lines.push_back(LevelRecord("850.0", "1500", "12.4", "3.2", "10.0", "270"));
    lines.insert(lines.end(), kHeader.begin(), kHeader.end());
    lines.push_back(LevelRecord("700.0", "3000", "2.0", "5.0", "7.0", "200"));
    lines.push_back(LevelRecord("500.0", "5600", "-15.0", "5.0", "17.0", "250"));
    prompts.answerFiles({dir.write("ncdc2.txt", Join(lines))});
    // The choice has to be queued before VeltLoad runs. Sounding 2 has two levels and the first
    // only one, so the level count below tells which was read.
    selector.soundings.push_back({2, false});
    VeltLoad();
    // The streamed message is evaluated only when the check fails, so index 0 is not touched on an
    // empty list.
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    EXPECT_EQ(Snd.DataForm_s, "NCDC UA Standard");
    ASSERT_EQ(Snd.PresLvl, 2);
    EXPECT_FLOAT_EQ(Snd.PRS(2), 500.0f);
    EXPECT_EQ(Snd.WindLvl, 2);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 1999-01-15 12:00:00");
}

TEST_F(NcdcStandardDecoderTest, MoreThanFiveHundredLevelsIsARunTimeFault) {
    std::vector<std::string> records;
    // Pressures run from 1000 down to 500 without repeats, so the duplicate rule merges none, and
    // direction 999 keeps winds out of the count.
    for (int k = 0; k < 501; ++k) records.push_back(LevelRecord(std::to_string(1000 - k) + ".0", "100", "1.0", "1.0", "1.0", "999"));
    EXPECT_EQ(ErrorOf([&] { Decode(records); }), vb::err::SubscriptOutOfRange);
    // Without the last record exactly 500 levels remain, the largest count that loads.
    records.pop_back();
    Decode(records);
    EXPECT_EQ(Snd.PresLvl, 500);
}

}  // namespace
}  // namespace velt::test
