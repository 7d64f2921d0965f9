// The Komoline KEPL files: the keyed header, the level gate, the GPS angles with their
// hemispheres, the clock (five-digit times, midnight) and the trap that keeps what was read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/tests/SondeTrackTestSupport.h"
#include "sounding/LoadState.h"

namespace velt::test {
namespace {

using KomolineTest = SondeTrackTest;

constexpr std::size_t kFirstRow = 7;  // index of the first data line in komoline.txt

TEST_F(KomolineTest, HeaderLevelsAndAngles) {
    Open("komoline.txt");
    EXPECT_EQ(Snd.DataForm_s, "Komoline/KEPL");
    EXPECT_EQ(Load.FileFormat, "Komoline/KEPL");
    EXPECT_EQ(Snd.VELTINFO, "43333:PORT BLAIR DTG: 2015-03-14 11:30:00");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2015-03-14 11:30:00");
    // 1000 mb twice: the second line goes. The 995 mb line's direction 0.4 rounds to 0, a north
    // wind; 990 mb at its 50 m does not rise and goes.
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 995, 985, 980}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 40, 70, 110}));
    EXPECT_EQ(Directions(), (std::vector<int16_t>{270, 360, 360, 280}));
    EXPECT_EQ(Speeds(), (std::vector<float>{10.0f, 9.0f, 12.0f, 12.5f}));
    EXPECT_FLOAT_EQ(Snd.TMP(1), 25.0f);
    EXPECT_FLOAT_EQ(Snd.ElevM, 10);
    EXPECT_NEAR(Snd.ElevF, 10 / 0.3048, 1e-4);
    // 1234.5678 is 12 degrees 34.5678 minutes; "S" and "W" make it negative.
    EXPECT_NEAR(LevelTrack.LevelLat(1), 12.57613, 1e-5);
    EXPECT_NEAR(LevelTrack.LevelLat(3), -(12 + 34.7 / 60), 1e-9);
    EXPECT_NEAR(LevelTrack.LevelLon(3), -(92 + 34.7 / 60), 1e-9);
    EXPECT_NEAR(Snd.LatDM, 12.57613, 1e-5);
    EXPECT_NEAR(Snd.LonDM, 92.57613, 1e-5);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NE");
    // 92958 is 09:29:58: the levels at 09:30:00, 09:30:02 and 09:30:04 are 2, 4 and 6 seconds on.
    EXPECT_EQ(Seconds(), (std::vector<double>{0, 2, 4, 6}));
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 2);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_EQ(Snd.PresLvlX, 4);
    EXPECT_EQ(ReadAll(frame::RetrievePath()), ReadAll(Fixture("radiosonde/komoline.txt")));
}

TEST_F(KomolineTest, ClockAndFaults) {
    const std::vector<std::string> lines = Lines("komoline.txt");
    auto times = [&](const std::vector<std::string>& clocks) {
        std::vector<std::string> l = lines;
        for (std::size_t k = 0; k < clocks.size(); ++k) {
            std::string& row = l[kFirstRow + k];
            const long comma1 = vb::InStr(row, ","), comma2 = vb::InStr(comma1 + 1, row, ",");
            row = vb::Left(row, comma1) + clocks[k] + vb::Mid(row, comma2);
        }
        return l;
    };
    std::vector<std::string> noDate = lines;
    noDate.erase(noDate.begin() + 4);
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::vector<double> seconds;
        std::string info;
    };
    const std::vector<Case> cases = {
        {"past midnight", times({"235959", "235959", "000000", "000000", "000001", "000003"}), {0, 1, 2, 4},
         "43333:PORT BLAIR DTG: 2015-03-14 11:30:00"},
        // A time that does not read ends the reading: the levels before its line stay and are
        // finished, the line itself leaves none.
        {"a fault", times({"92958", "92959", "93000", "93001", "9x002", "93004"}), {0, 2}, "43333:PORT BLAIR DTG: 2015-03-14 11:30:00"},
        {"a time without a date", noDate, {0, 2, 4, 6}, "43333:PORT BLAIR DTG:  11:30:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snd = {};
        LevelTrack = {};
        OpenLines("komoline.txt", c.lines);
        EXPECT_EQ(Seconds(), c.seconds);
        EXPECT_EQ(Snd.WindLvl, Snd.PresLvl);
        EXPECT_EQ(Snd.PresLvlX, Snd.PresLvl);
        EXPECT_EQ(Snd.VELTINFO, c.info);
    }
}

}  // namespace
}  // namespace velt::test
