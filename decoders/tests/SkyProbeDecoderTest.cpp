// The SkyProbe files: US units, one level per whole hectopascal with a rising height, the
// wind direction from the drift between kept levels, and the trap that leaves nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "decoders/DecoderFrame.h"
#include "decoders/tests/SondeTrackTestSupport.h"
#include "sounding/LoadState.h"

namespace velt::test {
namespace {

using SkyProbeTest = SondeTrackTest;

TEST_F(SkyProbeTest, LevelsAndDriftWinds) {
    prompts.answer(1);  // the humidity of 104 per cent
    Open("skyprobe.txt");
    EXPECT_EQ(Snd.DataForm_s, "SkyProbe");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Relative Humidity error"}));
    // 29.90 inHg rounds to the 1013 hPa of the line before; 5290 ft does not rise above 5300.
    EXPECT_EQ(Pressures(), (std::vector<float>{1013, 1011, 1007, 1006, 1004}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 6, 22, 37, 52}));
    EXPECT_FLOAT_EQ(Snd.ElevM, 1609);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20);
    EXPECT_LT(Snd.DPT(1), 20);
    EXPECT_FLOAT_EQ(Snd.DPT(5), kMissingDewPoint);  // 104 per cent is no dew point
    EXPECT_NEAR(Snd.SPD(1), 10 / 1.15155, 1e-4);
    // Drift east: wind from 270, level 1 taking level 2's; drift north: 180; no drift: the
    // direction below; calm: 360.
    EXPECT_EQ(Directions(), (std::vector<int16_t>{270, 270, 180, 180, 360}));
    EXPECT_NEAR(Snd.LatDM, 40.2057, 1e-4);
    EXPECT_NEAR(Snd.LonDM, 105.2057, 1e-4);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NW");
    EXPECT_EQ(Snd.LatLonFormat, "dec");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2012-05-14 12:03:45");
    EXPECT_EQ(Snd.VELTINFO, Snd.SoundingDTG2);
    EXPECT_EQ(Snd.PresLvlX, 5);
    EXPECT_FALSE(Load.TextArray.allocated());
    const std::vector<std::string> lines = Lines("skyprobe.txt");
    EXPECT_EQ(ReadAll(frame::RetrievePath()), Join(std::vector<std::string>(lines.begin() + 1, lines.end())));
}

TEST_F(SkyProbeTest, OneLevelFaultsAndOtherNotations) {
    const std::vector<std::string> lines = Lines("skyprobe.txt");
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int16_t levels;
        std::string info;
        bool warns;  // the line of 104 per cent is reached
    };
    std::vector<std::string> iso(lines.begin(), lines.begin() + 3);
    iso[2].replace(0, 19, "2012-05-14,9:03:45");
    const std::vector<Case> cases = {
        {"a single data line", {lines[0], lines[1], lines[2]}, 1, "DTG: 2012-05-14 12:03:45", false},
        {"year first, one-digit hour", iso, 1, "DTG: 2012-05-14 09:03:45", false},
        // A blank line ends the data: the levels above it stay.
        {"a trailing empty line", [&] { auto l = lines; l.push_back(""); return l; }(), 5, "DTG: 2012-05-14 12:03:45", true},
        // A field that is no number is a fault of the data pass: no level, the file's name as
        // the information.
        {"a line that is no data line", [&] { auto l = lines; l.push_back("end of data"); return l; }(), 0, "sky.txt", true},
        {"a field without its comma", [&] { auto l = lines; l[4].pop_back(); return l; }(), 0, "sky.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snd = {};
        Snd.VELTINFO = "old";
        if (c.warns) prompts.answer(1);
        OpenLines("sky.txt", c.lines);
        EXPECT_EQ(Snd.PresLvl, c.levels);
        EXPECT_EQ(Snd.WindLvl, c.levels);
        EXPECT_EQ(Snd.VELTINFO, c.info);
        if (c.levels == 1) {
            EXPECT_EQ(Snd.DIR(1), 0);  // no level above to take a direction from
            EXPECT_DOUBLE_EQ(Snd.HGT(1), 0);
        }
    }
}

}  // namespace
}  // namespace velt::test
