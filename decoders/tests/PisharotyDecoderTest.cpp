// The Pisharoty sonde files: the ";" header lines, the launch time in UTC or local time, the
// tab fields and their missing mark, the surface pressure from the second line and its means.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderFrame.h"
#include "decoders/tests/SondeTrackTestSupport.h"

namespace velt::test {
namespace {

using PisharotyTest = SondeTrackTest;

constexpr std::size_t kFirstRow = 10;  // index of the first data line in pisharoty.txt

TEST_F(PisharotyTest, HeaderLevelsAndSurfaceFix) {
    Open("pisharoty.txt");
    EXPECT_EQ(Snd.DataForm_s, "Pisharoty");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2014-03-05 06:30:00");
    // The name is the last p - 3 characters of its line, p the place of its last ":".
    EXPECT_EQ(Snd.VELTINFO, "COCHIN // DTG: 2014-03-05 06:30:00");
    EXPECT_FLOAT_EQ(Snd.ElevM, 12);
    // 1006 mb on the second line is the surface pressure; a "//m" temperature, a blank line and
    // a falling height give no level.
    EXPECT_EQ(Pressures(), (std::vector<float>{1006, 1000, 995}));
    EXPECT_EQ(Snd.SurfaceFixFlag, -1);
    EXPECT_FLOAT_EQ(Snd.TMP(1), (30.0f + 28.6f) / 2);
    EXPECT_FLOAT_EQ(Snd.DPT(1), (frame::DewPointFromRH(1005, 30, 70, true) + Snd.DPT(2)) / 2);
    // The "//m" temperature line keeps its wind; the winds, not all of the levels' lines, stand
    // at their heights above the station. Calm, and direction 0, are 360.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 8, 13, 28}));
    EXPECT_EQ(Directions(), (std::vector<int16_t>{200, 360, 212, 360}));
    EXPECT_EQ(Speeds(), (std::vector<float>{3.9f, 0, 4.9f, 5.8f}));
    EXPECT_EQ(Seconds(), (std::vector<double>{0, 2, 5}));
    // Level 1 takes level 2's position.
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(1), 9.91);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLon(1), 76.21);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 9.91);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NE");
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 2);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_EQ(Snd.PresLvlX, 0);
    // A line of blanks after the data is passed over and fails nothing.
    const std::vector<float> loaded = Pressures();
    std::vector<std::string> lines = Lines("pisharoty.txt");
    lines.push_back("    ");
    OpenLines("pisharoty.txt", lines);
    EXPECT_EQ(Pressures(), loaded);
}

TEST_F(PisharotyTest, LocalTimeStationAndDewPoints) {
    const std::vector<std::string> lines = Lines("pisharoty.txt");
    auto with = [&](std::size_t n, const std::string& line) {
        std::vector<std::string> l = lines;
        l[n] = line;
        return l;
    };
    // Level 2 at 120 per cent: no dew point, and level 1 keeps its own instead of a mean.
    std::vector<std::string> wet = lines;
    wet[kFirstRow + 2].replace(wet[kFirstRow + 2].find("\t72\t"), 4, "\t120\t");
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int16_t localTime, offset;
        std::string dtg, info;
        int16_t levels;
        bool warns;
    };
    const std::vector<Case> cases = {
        {"local time, 5 hours", lines, -1, 5, "DTG: 2014-03-05 01:30:00", "COCHIN // DTG: 2014-03-05 01:30:00", 3, false},
        {"local time, the day before", lines, -1, 8, "DTG: 2014-03-04 22:30:00", "COCHIN // DTG: 2014-03-04 22:30:00", 3, false},
        {"the offset without the option", lines, 0, 8, "DTG: 2014-03-05 06:30:00", "COCHIN // DTG: 2014-03-05 06:30:00", 3, false},
        {"a station line with no other colon", with(6, "; Station : ABCDEFGHIJ"), 0, 0, "DTG: 2014-03-05 06:30:00",
         "CDEFGHIJ // DTG: 2014-03-05 06:30:00", 3, false},
        {"a missing dew point", wet, 0, 0, "DTG: 2014-03-05 06:30:00", "COCHIN // DTG: 2014-03-05 06:30:00", 3, true},
        // The surface line and the line that gave its pressure, and nothing above them.
        {"one level after the surface fix", std::vector<std::string>(lines.begin(), lines.begin() + kFirstRow + 2), 0, 0,
         "DTG: 2014-03-05 06:30:00", "COCHIN // DTG: 2014-03-05 06:30:00", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snd = {};
        Pgm.LocalTimeOption = c.localTime;
        Pgm.UTCoffset = c.offset;
        if (c.warns) prompts.answer(1);
        EXPECT_NO_THROW(OpenLines("pisharoty.txt", c.lines));
        EXPECT_EQ(Snd.SoundingDTG2, c.dtg);
        EXPECT_EQ(Snd.VELTINFO, c.info);
        ASSERT_EQ(Snd.PresLvl, c.levels);
        if (c.warns) {
            EXPECT_FLOAT_EQ(Snd.DPT(2), kMissingDewPoint);
            EXPECT_FLOAT_EQ(Snd.DPT(1), frame::DewPointFromRH(1005, 30, 70, true));
        }
    }

    // No "; 1.Time" heading.
    Snd = {};
    prompts.answer(1);
    OpenLines("pisharoty.txt", with(8, "; Time Height Temp"));
    EXPECT_EQ(prompts.messages().back(), "Pisharoty decoder found no data.");
    EXPECT_EQ(Titles().back(), "Data file error");
    EXPECT_EQ(Snd.PresLvl, 0);
}

}  // namespace
}  // namespace velt::test
