// The GRAW sounding report and profile data table: the heading's labels and units, the pressure
// and height thresholds, the missing marks, the per-level time and position, and the faults.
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

using GrawTest = SondeTrackTest;

constexpr std::size_t kReportHeading = 7;  // index of the heading line in graw_report.txt

TEST_F(GrawTest, ReportLevelsThresholdsAndHeader) {
    Open("graw_report.txt");
    EXPECT_EQ(Snd.DataForm_s, "GRAW");
    EXPECT_EQ(Load.FileFormat, "GRAW");
    EXPECT_EQ(Snd.VELTINFO, "Number: 1234 - Date: 04.05.2015 time: 11:23:45");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2015-05-04 11:23:45");
    // 995 mb without a temperature still lowers the threshold, so the next 995 mb makes no level;
    // the "??????????" line is skipped and pressure 0 ends the data.
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 990, 985}));
    EXPECT_LT(Snd.DPT(1), 15);
    EXPECT_FLOAT_EQ(Snd.DPT(2), kMissingDewPoint);  // humidity "--"
    // The line without a temperature keeps its wind; the missing direction at 190 m raises the
    // height threshold, so the next line at 190 m has no wind. The geopotentials 112, 150 and
    // 230 m stand above the station at 112 m.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 38, 118}));
    EXPECT_EQ(Directions(), (std::vector<int16_t>{270, 275, 360}));
    EXPECT_EQ(Speeds(), (std::vector<float>{19.4f, 19.4f, 19.4f}));
    EXPECT_EQ(Seconds(), (std::vector<double>{0, 15, 25}));
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(2), -52.5203);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 52.52);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 13.4);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NE");
    EXPECT_FLOAT_EQ(Snd.ElevM, 112);
    EXPECT_NEAR(Snd.ElevF, 112 / 0.3048, 1e-3);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 2);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_EQ(Snd.PresLvlX, 0);
    std::string raw;
    for (const std::string& l : Lines("graw_report.txt")) raw += l + "\r";
    EXPECT_EQ(ReadAll(frame::RetrievePath()), raw + "\r\n");
}

TEST_F(GrawTest, ReportUnitsElevationAndFaults) {
    const std::vector<std::string> lines = Lines("graw_report.txt");
    auto changed = [&](std::size_t n, const std::string& from, const std::string& to) {
        std::vector<std::string> l = lines;
        l[n] = vb::Replace(l[n], from, to);
        return l;
    };
    // The heading's columns keep their places: the labels replaced by as many characters.
    auto speeds = [&](const std::string& from, const std::string& label, const std::string& value) {
        std::vector<std::string> l = changed(kReportHeading, from, label);
        for (std::size_t k = kReportHeading + 1; k < l.size(); ++k) l[k] = vb::Replace(l[k], "10.0", value);
        return l;
    };
    std::vector<std::string> noAltitude = lines;
    noAltitude.erase(noAltitude.begin() + 5);
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int16_t levels, winds;
        float speed, elevM;
        int16_t elevUnknown;
    };
    const std::vector<Case> cases = {
        {"km/h", speeds("Wsp[m/s] ", "Wsp[km/h]", "36.0"), 3, 3, 19.4f, 112, 0},
        {"knots as read", speeds("Wsp[m/s]", "Wsp[kn] ", "12.3"), 3, 3, 12.3f, 112, 0},
        {"no elevation line", noAltitude, 3, 3, 19.4f, 0, 1},
        // A humidity that does not read: the levels read before it stay.
        {"a fault in the data", changed(13, "     70", "     7x"), 2, 2, 19.4f, 112, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snd = {};
        OpenLines("graw.txt", c.lines);
        EXPECT_EQ(Snd.PresLvl, c.levels);
        ASSERT_EQ(Snd.WindLvl, c.winds);
        EXPECT_FLOAT_EQ(Snd.SPD(1), c.speed);
        EXPECT_FLOAT_EQ(Snd.ElevM, c.elevM);
        EXPECT_FLOAT_EQ(Snd.ElevF, c.elevM == 0 ? 0 : vb::CSng(c.elevM / 0.3048));
        EXPECT_EQ(Snd.ElevUnknown, c.elevUnknown);
    }

    // A geopotential label without its unit: the format error, and no file loaded.
    Snd = {};
    Snd.VELTINFO = "old";
    prompts.answer(1);
    OpenLines("graw.txt", changed(kReportHeading, "GeoPot[m']", "GeoPot[km]"));
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0],
              "One of the data columns probably contains different units than expected.\r\n\r\nContact NIV for assistance.");
    EXPECT_EQ(Titles()[0], "GRAW format errorr");
    EXPECT_EQ(Paths.DataFileName, "");
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.VELTINFO, "old");
}

TEST_F(GrawTest, TableInFeet) {
    Open("graw_table.txt");
    EXPECT_EQ(Snd.DataForm_s, "GRAW_ProfileDataTable");
    EXPECT_EQ(Snd.VELTINFO, "GRAW ProfileDataTable");
    EXPECT_EQ(Snd.SoundingDTG2, "");
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 995, 990}));
    EXPECT_FLOAT_EQ(Snd.DPT(2), kMissingDewPoint);  // humidity "--"
    // 998 mb without a temperature gives no level but keeps its wind; the 998 mb line after it
    // gives a wind although its pressure does not fall. Heights above the lowest line in feet,
    // then metres to one decimal.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 6.1, 12.2, 18.3, 30.5}));
    EXPECT_FLOAT_EQ(Snd.ElevM, 152.4f);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_EQ(Speeds(), (std::vector<float>{9.7f, 9.7f, 9.7f, 9.7f, 11.7f}));
    // Each PT level keeps the time and position of the last line read before the next one.
    EXPECT_EQ(Seconds(), (std::vector<double>{4, 6, 8}));
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(1), 52.5202);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 52.5202);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 0);  // three levels, five winds
    EXPECT_EQ(Snd.PresLvlX, 0);

    // A "??????????" line after the first level: its position does not read and the decoding
    // ends there, the heights not made relative.
    std::vector<std::string> lines = Lines("graw_table.txt");
    lines.insert(lines.begin() + 2, "?????????? no fix");
    Snd = {};
    OpenLines("graw_table.txt", lines);
    EXPECT_EQ(Snd.PresLvl, 1);
    EXPECT_EQ(Heights(), (std::vector<double>{152.4}));
    EXPECT_EQ(Snd.PresLvlX, 1);
}

}  // namespace
}  // namespace velt::test
