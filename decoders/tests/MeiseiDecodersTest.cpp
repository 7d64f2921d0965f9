// The Meisei RS-06, SNJ and CSV files: the levels and winds their rules keep, the surface
// options, the station and the date-time they give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderFrame.h"
#include "decoders/tests/SondeTrackTestSupport.h"
#include "sounding/LoadDriver.h"

namespace velt::test {
namespace {

using MeiseiTest = SondeTrackTest;

const char* const kRs06Name = "2015-03-10_12_rs06.txt";

TEST_F(MeiseiTest, Rs06LevelsSurfaceOptionsAndDate) {
    struct Case {
        const char* what;
        int16_t elevFlag, levelFlag;
        bool sameHeights;  // levels 2 and 3 after the shift at one height: nothing to extrapolate from
        int16_t levels, launchFlag, launchHeight;
        float elevM;
    };
    const std::vector<Case> cases = {
        {"surface level needs two heights", -1, -1, true, 5, -1, 200, 25},
        {"settings off", 0, 0, false, 5, -1, 100, 0},
        {"station elevation only", -1, 0, false, 5, -1, 100, 25},
        {"surface level added", -1, -1, false, 6, 0, 0, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snd = {};
        Pgm = {};
        Pgm.SpecialOption1 = c.elevFlag;
        Pgm.SpecialOption2 = c.levelFlag;
        Pgm.SpecialDataValue = 25;
        Pgm.SurfaceWindPct = 40;
        Pgm.UTCoffset = 9;
        Snd.VELTINFO = "kept";
        std::vector<std::string> lines = Lines("meisei_rs06.txt");
        if (c.sameHeights) {
            // Line 1 at line 2's height, its "0.10" in a column the decoder does not use.
            lines[0].replace(2, 4, "0.20");
            lines[0].replace(32, 4, "0.10");
        }
        OpenLines(kRs06Name, lines);
        EXPECT_EQ(Snd.DataForm_s, "Meisei RS-06");
        ASSERT_EQ(Snd.PresLvl, c.levels);
        ASSERT_EQ(Snd.WindLvl, c.levels);
        EXPECT_EQ(Snd.LaunchHeightFlag, c.launchFlag);
        EXPECT_EQ(Snd.LaunchHeight, c.launchHeight);
        EXPECT_FLOAT_EQ(Snd.ElevM, c.elevM);
        const long s = c.levels - 5;  // the index of the first line's level
        // The 980 mb line has a "NaN" temperature: no PT level, but its wind; the NaN pressure
        // and NaN direction line gives neither, the NaN speed line only its PT level.
        const std::vector<float> pressures = Pressures();
        EXPECT_EQ(std::vector<float>(pressures.begin() + s, pressures.end()), (std::vector<float>{1000, 990, 970, 950, 940}));
        const std::vector<int16_t> dirs = Directions();
        EXPECT_EQ(std::vector<int16_t>(dirs.begin() + s, dirs.end()), (std::vector<int16_t>{270, 280, 290, 360, 310}));
        EXPECT_DOUBLE_EQ(Snd.HGT(s + 3), 300);
        EXPECT_DOUBLE_EQ(Snd.HGT(s + 5), 700);
        EXPECT_FLOAT_EQ(Snd.SPD(s + 1), 9.7f);  // 5 m/s, one decimal
        EXPECT_FLOAT_EQ(Snd.SPD(s + 5), 19.4f);
        EXPECT_FLOAT_EQ(Snd.TMP(s + 1), 15.0f);
        EXPECT_FLOAT_EQ(Snd.DPT(s + 3), kMissingDewPoint);  // NaN humidity
        EXPECT_LT(Snd.DPT(s + 1), 15.0f);
        if (c.levels == 6) {
            EXPECT_DOUBLE_EQ(Snd.HGT(1), 0);
            EXPECT_FLOAT_EQ(Snd.PRS(1), 1010);
            EXPECT_FLOAT_EQ(Snd.TMP(1), 16);
            EXPECT_NEAR(Snd.DPT(1), 2 * Snd.DPT(2) - Snd.DPT(3), 1e-4);
            EXPECT_EQ(Snd.DIR(1), 260);
            EXPECT_FLOAT_EQ(Snd.SPD(1), 3.9f);  // 40 per cent of 9.72 kt
        }
        // The station: the first latitude and longitude the lines give (line 1 has no latitude).
        EXPECT_DOUBLE_EQ(Snd.LatDM, 45.41);
        EXPECT_DOUBLE_EQ(Snd.LonDM, 141.68);
        EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NE");
        EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2015-03-10 03:00:00");
        EXPECT_EQ(Snd.DTGHour, 12);
        EXPECT_EQ(Snd.VELTINFO, "kept");
        EXPECT_EQ(Snd.CSVLevelSource, 2);
        // As many winds as levels, but not from the same lines (980 mb has a wind and no level,
        // 950 mb a level and no wind): no wind is registered at another line's pressure.
        EXPECT_EQ(Snd.PresLvlX, 0);
    }
    // The last file read, its lines joined with carriage returns.
    std::string raw;
    for (const std::string& l : Lines("meisei_rs06.txt")) raw += l + "\r";
    EXPECT_EQ(ReadAll(frame::RetrievePath()), raw + "\r\n");
}

TEST_F(MeiseiTest, Rs06LinesThatGiveNoLevel) {
    // A humidity above 100: no dew point (DewPointCalc warns and answers -999).
    std::vector<std::string> lines = Lines("meisei_rs06.txt");
    lines[5].replace(23, 6, "120.00");
    prompts.answer(1);
    OpenLines(kRs06Name, lines);
    ASSERT_EQ(Snd.PresLvl, 5);
    EXPECT_FLOAT_EQ(Snd.DPT(4), kMissingDewPoint);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Relative Humidity error"}));

    // No line with exactly ten decimal points: no template, no data.
    lines = Lines("meisei_rs06.txt");
    for (std::string& l : lines)
        if (l.size() > 36) l.replace(30, 6, "   NaN");
    OpenLines(kRs06Name, lines);
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_EQ(Paths.DataFileName, "");
}

// The date and hour come from the file name; a file renamed without them keeps its levels and
// has no date, where reading the name as a date failed the whole load.
TEST_F(MeiseiTest, Rs06NameWithoutDateKeepsTheSounding) {
    for (const char* name : {"rs06.txt", "wakkanai_ascent_12.dat", "2015-03-1x_12.txt"}) {
        SCOPED_TRACE(name);
        Snd = {};
        ASSERT_NO_THROW(Open("meisei_rs06.txt", name));
        EXPECT_EQ(Snd.DataForm_s, "Meisei RS-06");
        EXPECT_EQ(Snd.PresLvl, 5);
        EXPECT_EQ(Snd.SoundingDTG2, "");
        EXPECT_EQ(Snd.DTGHour, -1);
    }
}

TEST_F(MeiseiTest, Rs06FaultNamesTheDecoderAndTheFile) {
    std::vector<std::string> lines = Lines("meisei_rs06.txt");
    lines[3].replace(7, 7, " 97x.00");
    const std::string file = dir.write(kRs06Name, Join(lines));
    prompts.answerFiles({file});
    prompts.answer(1);
    VeltLoad();
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], "Unexpected error from LoadMeisei_RS_06 error = 13\r\n\r\nFile: " + file);
    EXPECT_EQ(Paths.DataFileName, "");
}

TEST_F(MeiseiTest, SnjStationLevelsAndWinds) {
    Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
    Open("meisei_snj.txt");
    EXPECT_EQ(Snd.DataForm_s, "Meisei SNJ");
    EXPECT_EQ(Snd.WMO_s, "47401");
    EXPECT_EQ(Snd.VELTINFO, "WAKKANAI // DTG: 2015-03-10 12:00:00");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2015-03-10 12:00:00");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 45.41);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 141.68);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NE");
    EXPECT_FLOAT_EQ(Snd.Latitude, 45.25f);  // 45 degrees 25 minutes
    EXPECT_EQ(Snd.LatLonFormat, "dec");
    // Line 1 is a data line too; the empty temperature (900 mb) gives no level but its wind;
    // pressure 0 is skipped.
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 925, 850, 800, 700}));
    EXPECT_EQ(Temperatures(), (std::vector<float>{15.0f, 10.5f, 5.0f, 2.0f, -5.0f}));
    EXPECT_EQ(DewPoints(), (std::vector<float>{10.0f, 5.0f, kMissingDewPoint, -3.0f, -8.0f}));
    EXPECT_FLOAT_EQ(Snd.ElevM, 11);
    // No direction at 850 mb: no wind; a single speed digit after the 12th bar at 700 mb is
    // its speed.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 689, 889, 1989, 3089}));
    EXPECT_EQ(Directions(), (std::vector<int16_t>{270, 280, 290, 360, 300}));
    EXPECT_EQ(Speeds(), (std::vector<float>{5, 15, 16, 10, 0.5}));
    EXPECT_EQ(Snd.PresLvlX, 0);  // five levels, five winds, not of the same lines
    EXPECT_EQ(Snd.CSVLevelSource, 2);

    // A station the list does not hold: no name and no position.
    std::vector<std::string> lines = Lines("meisei_snj.txt");
    lines[0].replace(0, 5, "99998");
    Snd = {};
    Snd.LatDM = 1;
    OpenLines("meisei_snj.txt", lines);
    EXPECT_EQ(Snd.VELTINFO, " // DTG: 2015-03-10 12:00:00");
    EXPECT_DOUBLE_EQ(Snd.LatDM, -999);
    EXPECT_EQ(Snd.PresLvl, 5);

    // A blank line after the data is no level and fails nothing.
    lines = Lines("meisei_snj.txt");
    lines.push_back("");
    OpenLines("meisei_snj.txt", lines);
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 925, 850, 800, 700}));
}

TEST_F(MeiseiTest, CsvHeaderGateAndClock) {
    Open("meisei_csv.txt");
    EXPECT_EQ(Snd.DataForm_s, "Meisei CSV");
    EXPECT_EQ(Snd.VELTINFO, "Sapporo // DTG: 2015-03-10 23:59:40");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2015-03-10 23:59:40");
    EXPECT_FLOAT_EQ(Snd.ElevM, 17);
    EXPECT_FLOAT_EQ(Snd.Latitude, 43.04f);  // the header's 43.06 degrees
    // The first level's position is the station's.
    EXPECT_DOUBLE_EQ(Snd.LatDM, 43.065);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 141.335);
    // 985 mb has no latitude ("--"): the level stays without its position; 986 mb after it
    // does not fall below 985 and gives no level.
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 990, 985, 980, 975, 970}));
    EXPECT_FLOAT_EQ(Snd.DPT(2), kMissingDewPoint);  // humidity "--"
    // The clock passes midnight: seconds after the first level, not times of day.
    EXPECT_EQ(Seconds(), (std::vector<double>{0, 8, 9, 15, 18, 20}));
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(3), -999);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(4), 43.08);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLon(6), 141.38);
    // 180 degrees at 0 m/s is no wind, nor is a direction "-"; 0 is stored as 360. The winds
    // rise by their own heights: the 986 mb line's wind stands though its pressure gave no level.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 83, 93, 133, 233}));
    EXPECT_EQ(Directions(), (std::vector<int16_t>{270, 280, 285, 290, 360}));
    EXPECT_NEAR(Snd.SPD(1), 5 / 0.514444, 1e-4);
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 0);  // six levels, five winds
    EXPECT_EQ(Snd.CSVLevelSource, 2);

    // A blank line after the data is no level and fails nothing.
    std::vector<std::string> lines = Lines("meisei_csv.txt");
    lines.push_back("");
    OpenLines("meisei_csv.txt", lines);
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 990, 985, 980, 975, 970}));
}

}  // namespace
}  // namespace velt::test
