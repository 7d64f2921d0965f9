// The ENSCI ozonesonde files: the key lines, the columns cut at the heading's places, wind
// lines, the ozone rules, heights against the station, the GPS clock and the faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/tests/SondeTrackTestSupport.h"
#include "sounding/LoadState.h"

namespace velt::test {
namespace {

using EnsciTest = SondeTrackTest;

constexpr std::size_t kHeading = 6;  // index of the "PC_date" line in ensci.txt

TEST_F(EnsciTest, LevelsWindsOzoneAndHeader) {
    Open("ensci.txt");
    EXPECT_EQ(Snd.DataForm_s, "ENSCI");
    EXPECT_EQ(Load.FileFormat, "RAW");
    EXPECT_EQ(Snd.VELTINFO, "Station A  2012-05-14 12:03:45");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2012-05-14 12:03:45");
    EXPECT_FLOAT_EQ(Snd.ElevM, 1600);
    EXPECT_FLOAT_EQ(Snd.ElevF, 5249);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 40);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 105.25);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NW");
    // After "Flight:" the altitude 5 m below the station is not raised and does not rise; both
    // GPS coordinates 0, a GPS without its fix, keep the level with the track's missing mark; a
    // blank ozone drops a later level and gives the first level level 2's.
    EXPECT_EQ(Pressures(), (std::vector<float>{840, 835, 830, 825}));
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(3), -999);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLon(3), -999);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(4), 40.0005);
    EXPECT_EQ(Values(Snd.OZONE, Snd.PresLvl), (std::vector<float>{50.25f, 50.25f, 48.5f, 48}));
    EXPECT_EQ(Snd.OzoneFlag, -1);
    EXPECT_EQ(Snd.OzoneUnitName, "nbar");
    EXPECT_EQ(Snd.OzoneName, "Ozone");
    EXPECT_FLOAT_EQ(Snd.DPT(4), kMissingDewPoint);  // 150 per cent
    EXPECT_LT(Snd.DPT(1), 20);
    // 23:59:58, 00:00:01, 00:00:05, 00:00:10: seconds after the first level.
    EXPECT_EQ(Seconds(), (std::vector<double>{0, 3, 7, 12}));
    // The empty-pressure line with a direction: one wind at the height of the PT level below
    // it (50 m); the one with a blank direction adds nothing.
    EXPECT_EQ(Heights(), (std::vector<double>{50}));
    EXPECT_EQ(Directions(), (std::vector<int16_t>{280}));
    EXPECT_EQ(Speeds(), (std::vector<float>{11.7f}));
    ASSERT_EQ(Snd.HT.ubound(), 1);
    EXPECT_DOUBLE_EQ(Snd.HT(1), 0);  // the first PT level's height
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 0);  // four levels, one wind
    EXPECT_EQ(Snd.CSVLevelSource, 2);
}

TEST_F(EnsciTest, ColumnsStationAndFaults) {
    const std::vector<std::string> lines = Lines("ensci.txt");
    auto heading = [&](const std::string& from, const std::string& to) {
        std::vector<std::string> l = lines;
        l[kHeading] = vb::Replace(l[kHeading], from, to);
        return l;
    };
    // Without a wind column: no winds, HGT the PT levels' heights.
    OpenLines("ensci.txt", heading("Wd(deg)", "Wx(deg)"));
    EXPECT_EQ(Snd.PresLvl, 4);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_EQ(Values(Snd.HGT, Snd.PresLvl), (std::vector<double>{0, 50, 100, 150}));
    EXPECT_EQ(LevelTrack.LevelTimeMode, 2);

    // Without an "Altitude" line the first level's altitude is the station's.
    std::vector<std::string> noAltitude = lines;
    noAltitude.erase(noAltitude.begin() + 5);
    Snd = {};
    OpenLines("ensci.txt", noAltitude);
    EXPECT_FLOAT_EQ(Snd.ElevM, 1595);
    EXPECT_EQ(Values(Snd.HGT, Snd.WindLvl), (std::vector<double>{55}));

    // A GPS time that does not read: the decoder ends and the sounding is empty.
    std::vector<std::string> badClock = lines;
    badClock[kHeading + 2] = vb::Replace(badClock[kHeading + 2], "00:00:01", "0x:00:01");
    Snd = {};
    OpenLines("ensci.txt", badClock);
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);

    // Ozone in another unit: the user is told and nothing is loaded.
    Snd = {};
    prompts.answer(1);
    OpenLines("ensci.txt", heading("O3_P(nb)", "O3_P(mP)"));
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], "Unexpected ozone data type.\r\n\r\nSend datafile to NIV for assistance.");
    EXPECT_EQ(Titles()[0], "Data problem");
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
}

}  // namespace
}  // namespace velt::test
