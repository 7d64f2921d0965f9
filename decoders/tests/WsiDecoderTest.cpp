// The WSI upper-air text decoder on small products written from the column layout: through the
// open road, and directly for the wind groups, the limits and the product without data.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/ServiceDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

// Each test lays out a small product line by line, writes it to wsi.txt and runs the decoder on
// it, then checks the levels, winds and station left in the shared state. The first test goes
// through VeltLoad, which takes the file from a queued prompt answer. The others set Paths and
// Index themselves and call LoadWSI, which has no arguments, so these must be filled before the
// call. Results are read from Snd, Load and Words.
const std::string kHeading = "UPPER AIR DATA FOR: OUN   NORMAN OK, 12Z 22 MAY 2011";
const std::string kRule = "----- ----- ----- ----- -----";

// A temperature line: pressure, height, temperature and dew-point texts in their columns and a
// five-character wind group.
std::string TempLine(const std::string& p, const std::string& t, const std::string& td, const std::string& wind) {
    // The height is the same on every temperature line, so a wind stored by height from one of
    // them shows up at 1500.
    return Columns({{1, p}, {8, " 1500"}, {16, t}, {24, td}, {31, wind}});
}
// A wind-only line: no pressure, the height in columns 8-12.
std::string WindLine(const std::string& h, const std::string& wind) { return Columns({{1, "     "}, {8, h}, {31, wind}}); }

class WsiDecoderTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallServiceDecoders();
        WriteStationList(dir);
    }
    // A product of one sounding, decoded as the listing leaves it.
    void Decode(const std::vector<std::string>& data, const std::string& heading = kHeading) {
        std::vector<std::string> lines{heading, "LVL  HGT   TEMP   DEWPT  WIND", kRule};
        lines.insert(lines.end(), data.begin(), data.end());
        // This line ends the data. Reading past it would raise the counts the tests check: the
        // single 850 level would become two, and the hundred-first-line test would find a second
        // wind by height.
        lines.push_back("LEVEL  SOMETHING AFTER THE DATA");
        lines.push_back(TempLine("  200", "-50.0", "-60.0", "25050"));  // after the end: not read
        Paths.DriveFileName = dir.write("wsi.txt", Join(lines));
        Index.NumVelts = 1;
        Index.SoundingNum = 1;
        Index.SoundingList.redim(1);
        Index.SoundingList(1) = "    " + heading;
        // Cleared before decoding so that a mark from an earlier load cannot remain.
        Load.c_s.clear();
        LoadWSI();
    }
};

TEST_F(WsiDecoderTest, TheProductOpensWithItsStationLevelsAndWinds) {
    InstallRawFinders();
    // Of three readable pressures only 850 and 700 become levels. The TROP line would make a third
    // if it were read, and "-11" fails for want of a decimal point.
    const std::vector<std::string> lines = {
        kHeading,
        kRule,
        TempLine("  850", " 12.4", "  9.2", "27015"),
        Columns({{1, "  700"}, {8, "TROP"}, {16, "  2.0"}, {24, " -5.0"}, {31, "25030"}}),  // ignored
        TempLine("  700", "  2.0", "-----", "26020"),  // dew point without its "."
        TempLine("  500", "-11", "-29.1", "/////"),    // temperature without its ".": nothing
        WindLine(" 3000", "28040"),
        "LEVEL",
    };
    prompts.answerFiles({dir.write("wsi.txt", Join(lines))});
    VeltLoad();
    // The streamed messages()[0] is evaluated only when the expectation fails, so an empty list is
    // never indexed.
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    EXPECT_EQ(Snd.DataForm_s, "WSI");
    EXPECT_EQ(Load.FileFormat, "OTHER");
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    // The product text holds neither this number nor the elevation; both come from the station
    // list, found through OUN.
    EXPECT_EQ(Snd.WMO_s, "72357");
    EXPECT_EQ(Snd.StationID, "OUN");
    EXPECT_FLOAT_EQ(Snd.ElevM, 357);
    // Not equal to kHeading: two spaces follow the comma here, one in the file.
    EXPECT_EQ(Snd.VELTINFO, "UPPER AIR DATA FOR: OUN   NORMAN OK,  12Z 22 MAY 2011");
    ASSERT_EQ(Snd.PresLvl, 2);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 850);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 12.4f);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 9.2f);
    EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);
    // The winds of temperature lines are kept by pressure, the wind-only line by height.
    ASSERT_EQ(Snd.PresLvlX, 2);
    EXPECT_FLOAT_EQ(Snd.PWindPRS(2), 700);
    EXPECT_FLOAT_EQ(Snd.PWindDIR(2), 260);
    EXPECT_FLOAT_EQ(Snd.PWindSPD(2), 20);
    ASSERT_EQ(Snd.WindLvl, 1);
    // The height stays as written; the station's 357 is not subtracted.
    EXPECT_DOUBLE_EQ(Snd.HGT(1), 3000);
    EXPECT_EQ(Snd.DIR(1), 280);
    EXPECT_EQ(Snd.WindLvlBase, 1);
}

TEST_F(WsiDecoderTest, WindGroupsCarryCalmsAndHundredKnots) {
    // The direction's last digit can carry a hundred knots: 276 is 275 plus 1, so 27615 reads as
    // 275 at 115, and 27115 as 270 at 115. A direction of zero becomes 360. A dir of -1 marks a
    // group that must store no level.
    const struct {
        const char* group;
        int16_t dir;
        float spd;
    } cases[] = {
        {"27615", 275, 115}, {"27115", 270, 115}, {"27015", 270, 15}, {"-128-", 360, 0}, {"00010", 360, 10},
        {"/////", -1, 0},    {"00000", 360, 0},   {"   15", -1, 0},    {"270  ", -1, 0},
    };
    std::vector<std::string> data;
    for (std::size_t k = 0; k < std::size(cases); ++k) data.push_back(WindLine(std::to_string(1000 + 100 * k), cases[k].group));
    Decode(data);
    long level = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        // Dropped groups do not advance the level, so "00000", the seventh case, is checked at
        // level 6.
        if (c.dir < 0) continue;
        ++level;
        ASSERT_LE(level, Snd.WindLvl);
        EXPECT_EQ(Snd.DIR(level), c.dir);
        EXPECT_FLOAT_EQ(Snd.SPD(level), c.spd);
    }
    // The loop cannot notice levels wrongly stored for the last two groups, as no kept case
    // follows them; this count does.
    EXPECT_EQ(Snd.WindLvl, 6);
}

TEST_F(WsiDecoderTest, TheHundredFirstTemperatureLineGivesItsWindByHeight) {
    std::vector<std::string> data;
    for (int k = 0; k < 101; ++k) {
        char p[8];
        // Pressures run from 1000 down to 500 in steps of 5, padded to the five-character column.
        std::snprintf(p, sizeof p, "%5d", 1000 - 5 * k);
        data.push_back(TempLine(p, " 10.0", "  5.0", "18010"));
    }
    Decode(data);
    // The 500 line is the one over the limit: its temperature is dropped, while its wind moves to
    // the height list.
    EXPECT_EQ(Snd.PresLvl, 100);
    EXPECT_EQ(Snd.PresLvlX, 100);
    ASSERT_EQ(Snd.WindLvl, 1);
    EXPECT_DOUBLE_EQ(Snd.HGT(1), 1500);
    EXPECT_EQ(Snd.DIR(1), 180);
}

TEST_F(WsiDecoderTest, AThreeLetterIdentifierFindsTheListedFourLetterOne) {
    std::string list;
    for (int k = 1; k <= 12; ++k) list += "\"h" + std::to_string(k) + "\",";
    list += "\r\n72451,\"KDDC\",\"DODGE CITY\",\"KS\",790,37.76,N,99.97,W\r\n99999,\"\",\"\",\"\",0,0,N,0,E\r\n";
    dir.write("VELT.STN", list);
    Decode({TempLine("  850", " 12.4", "  9.2", "27015")}, "UPPER AIR DATA FOR: DDC   DODGE CITY KS");
    EXPECT_EQ(Snd.WMO_s, "72451");
    // The identifier stays as the heading gives it, although the list has KDDC.
    EXPECT_EQ(Snd.StationID, "DDC");
    EXPECT_FLOAT_EQ(Snd.ElevM, 790);
    // The list's 99.97 is in decimal degrees, the result in degrees and minutes: 0.97 of a degree
    // is 58.2 minutes, held as 99.58.
    EXPECT_NEAR(Snd.Longitude, 99.58f, 1e-4);
    // No identifier at all finds no station.
    Snd = {};
    // The levels are still decoded when no station is found.
    Decode({TempLine("  850", " 12.4", "  9.2", "27015")}, "UPPER AIR DATA FOR:");
    EXPECT_EQ(Snd.WMO_s, "");
    EXPECT_EQ(Snd.PresLvl, 1);
}

TEST_F(WsiDecoderTest, AProductWithoutDataWarnsOnlyWhenSomeoneWatches) {
    // The 850 line is well formed, so zero levels proves that the notice stops the reading.
    const std::vector<std::string> lines = {kHeading, "*** NO DATA AVAILABLE ***", kRule, TempLine("  850", " 12.4", "  9.2", "27015")};
    auto run = [&] {
        Paths.DriveFileName = dir.write("wsi.txt", Join(lines));
        Index.NumVelts = 1;
        Index.SoundingList.redim(1);
        Index.SoundingList(1) = "    " + kHeading;
        // Without this the second run would pass its "NODATA" check on the first run's mark.
        Load.c_s.clear();
        LoadWSI();
    };
    prompts.answer(1);
    run();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "WARNING ...");
    EXPECT_EQ(prompts.asked()[0].text, "OUN has no dta to plot.");
    EXPECT_EQ(Words.MSG, "1");
    EXPECT_EQ(Load.c_s, "NODATA");
    EXPECT_EQ(Snd.PresLvl, 0);

    // A timer run keeps the text for its log and asks nothing.
    prompts.clear();
    Modes.TimerMode = -1;
    run();
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.StoredError, "OUN has no dta to plot.");
    EXPECT_EQ(Words.ErrorFlag, -1);
    EXPECT_EQ(Load.c_s, "NODATA");
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
}

}  // namespace
}  // namespace velt::test
