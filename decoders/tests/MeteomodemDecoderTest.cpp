// The Meteomodem tab-separated files: the lines skipped and the line that ends the data, the
// pressure and height gate, the clock past midnight and the date-time of the file's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "decoders/tests/SondeTrackTestSupport.h"

namespace velt::test {
namespace {

using MeteomodemTest = SondeTrackTest;

TEST_F(MeteomodemTest, LevelsGateAndFileNameDate) {
    Open("MM201505041130.txt");
    EXPECT_EQ(Snd.DataForm_s, "Meteomodem");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2015-05-04 11:30:00");
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2015-05-04 11:30:00");
    // "999999" is skipped; 110 m does not rise above 120 m and goes, its time and position
    // going to the level below; "END" ends the data before the last line.
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 995, 990}));
    EXPECT_EQ(Heights(), (std::vector<double>{100, 120, 150}));
    // Calm at 995 mb and direction 0 at 990 mb are both 360.
    EXPECT_EQ(Directions(), (std::vector<int16_t>{270, 360, 360}));
    EXPECT_EQ(Speeds(), (std::vector<float>{9.7f, 0, 11.7f}));
    EXPECT_LT(Snd.DPT(1), 15);
    // 23:59:50, 23:59:58 (the dropped line's), 00:00:03: seconds after the first level.
    EXPECT_EQ(Seconds(), (std::vector<double>{0, 8, 13}));
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLon(2), -1.402);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 43.6);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 1.4);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NE");
    EXPECT_FLOAT_EQ(Snd.ElevM, 100);
    EXPECT_EQ(Snd.LaunchHeightFlag, -1);
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 2);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_EQ(Snd.PresLvlX, 3);

    // A humidity above 100 per cent: no dew point (DewPointCalc warns and answers -999).
    std::vector<std::string> lines = Lines("MM201505041130.txt");
    lines[5].replace(lines[5].find("\t70\t"), 4, "\t101\t");
    Snd = {};
    prompts.answer(1);
    OpenLines("MM201505041130.txt", lines);
    ASSERT_EQ(Snd.PresLvl, 3);
    EXPECT_FLOAT_EQ(Snd.DPT(3), kMissingDewPoint);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Relative Humidity error"}));

    // A file of its heading line alone.
    Snd = {};
    prompts.answer(1);
    OpenLines("MM201505041130.txt", {Lines("MM201505041130.txt")[0]});
    EXPECT_EQ(prompts.messages().back(), "Meteomodem decoder found no data.");
    EXPECT_EQ(Titles().back(), "Data file error");
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
}

}  // namespace
}  // namespace velt::test
