// The radiosonde decoders on small files written from their layouts (testdata/radiosonde), each
// reached through the recognition cascade as File > Open reaches it: the levels, winds and
// header words they leave, the lines their rules drop, and their messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/RadiosondeDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "mainwindow/DisplayCommands.h"
#include "core/TextSplit.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"

namespace velt::test {
namespace {

class RadiosondeDecodersTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallRawFinders();
        InstallRadiosondeDecoders();
    }
    // The fixture through the cascade (and the Vaisala recogniser when the cascade passes).
    void Open(const std::string& name) {
        HandFile(Fixture("radiosonde/" + name));
        DataFinders();
        if (Words.MSG == "continue") VaisalaFinder();
    }
    // A copy of a fixture with one line replaced (1-based), handed over as the data file.
    void OpenChanged(const std::string& name, long n, const std::string& line) {
        std::vector<std::string> lines = SplitLines(ReadAll(Fixture("radiosonde/" + name)));
        lines[static_cast<std::size_t>(n - 1)] = line;
        Hand(name, Join(lines));
        DataFinders();
    }
    std::vector<float> Pressures() const {
        std::vector<float> p;
        for (long i = 1; i <= Snd.PresLvl; ++i) p.push_back(Snd.PRS(i));
        return p;
    }
    std::vector<double> Heights() const {
        std::vector<double> h;
        for (long i = 1; i <= Snd.WindLvl; ++i) h.push_back(Snd.HGT(i));
        return h;
    }
    std::vector<int> Directions() const {
        std::vector<int> d;
        for (long i = 1; i <= Snd.WindLvl; ++i) d.push_back(Snd.DIR(i));
        return d;
    }
};

TEST_F(RadiosondeDecodersTest, FlightReportTable) {
    Open("flight_report.txt");
    EXPECT_EQ(Snd.DataForm_s, "Decoder1");
    EXPECT_EQ(Snd.VELTINFO, "June 15, 2012 @ 14:05:09 Z");
    EXPECT_EQ(Snd.SoundingDTG2, "");
    // 849.5 twice: the second row goes and the next takes its index; the row after
    // "Tropopauses:" is not read; the empty line is skipped.
    EXPECT_EQ(Pressures(), (std::vector<float>{850.12f, 849.5f, 845.0f, 840.0f}));
    ASSERT_EQ(Snd.WindLvl, 4);
    EXPECT_FLOAT_EQ(Snd.ElevM, 1523);
    EXPECT_EQ(Heights(), (std::vector<double>{0, 57, 117, 177}));
    // Calm at 0 m/s and 3 m/s from 0 are both 360; 400 is 360.
    EXPECT_EQ(Directions(), (std::vector<int>{360, 360, 360, 270}));
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 20.0f);  // 21.0 capped at the temperature
    EXPECT_NEAR(Snd.SPD(2), 3.0 / 0.514444, 1e-4);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 39.5);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 104.123456);
    EXPECT_EQ(Snd.LatHem, "S");  // the last row read decides the letters
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 2);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelSeconds(3), 30);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(4), -39.54);
    EXPECT_EQ(Snd.PresLvlX, 4);
    EXPECT_EQ(Snd.CSVLevelSource, 1);

    // A blank pressure: the row keeps its wind and gives no level, so the next row's 849.5 is
    // the second level.
    const std::string row = SplitLines(ReadAll(Fixture("radiosonde/flight_report.txt")))[7];
    OpenChanged("flight_report.txt", 8, vb::Left(row, 25) + std::string(7, ' ') + vb::Mid(row, 33));
    EXPECT_EQ(Pressures(), (std::vector<float>{850.12f, 849.5f, 845.0f, 840.0f}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 57, 77, 117, 177}));
}

TEST_F(RadiosondeDecodersTest, CataloniaTable) {
    Open("catalonia.txt");
    EXPECT_EQ(Snd.DataForm_s, "Catalonia");
    // The block follows the second unit line; a falling height and a repeated pressure drop
    // their lines.
    EXPECT_EQ(Pressures(), (std::vector<float>{1012.3f, 1005.0f, 995.0f}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 52, 162}));
    EXPECT_FLOAT_EQ(Snd.ElevM, 98);
    EXPECT_EQ(Directions(), (std::vector<int>{360, 45, 60}));
    EXPECT_FLOAT_EQ(Snd.SPD(1), 19.4f);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 18.2f);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 3.123);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 41.456);
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_EQ(Snd.PresLvlX, 3);
    EXPECT_FALSE(Load.TextArray.allocated());
    const std::vector<std::string> lines = SplitLines(ReadAll(Fixture("radiosonde/catalonia.txt")));
    EXPECT_EQ(ReadAll(frame::RetrievePath()), Join(std::vector<std::string>(lines.begin() + 5, lines.end())));

    // A blank line after the data ends the table: the levels above it stay.
    Hand("catalonia.txt", ReadAll(Fixture("radiosonde/catalonia.txt")) + "\r\n");
    DataFinders();
    EXPECT_EQ(Pressures(), (std::vector<float>{1012.3f, 1005.0f, 995.0f}));
    // A line that holds none of the fields gives nothing; one with text where a number stands
    // is damage: nothing, and the file's name as the information line.
    Hand("catalonia.txt", ReadAll(Fixture("radiosonde/catalonia.txt")) + "end of table\r\n");
    DataFinders();
    EXPECT_EQ(Pressures(), (std::vector<float>{1012.3f, 1005.0f, 995.0f}));
    Hand("catalonia.txt", ReadAll(Fixture("radiosonde/catalonia.txt")) + "end of table, the last level 300 hPa\r\n");
    Snd.VELTINFO = "old";
    DataFinders();
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.VELTINFO, "catalonia.txt");
}

TEST_F(RadiosondeDecodersTest, SippicanFullResolutionReport) {
    Open("sippican_rtso.txt");
    EXPECT_EQ(Snd.DataForm_s, "Sippican RSTO");
    // The surface line, then the data lines: "////./" and a rising pressure are dropped.
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 850, 800, 700, 500}));
    EXPECT_FLOAT_EQ(Snd.ElevM, 100);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NW");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 39.12);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 104.56);
    // The surface dew point becomes the first data level's.
    EXPECT_FLOAT_EQ(Snd.DPT(1), 5.0f);
    // The surface "@ 0 deg" at 2.5 m/s is a north wind, 360, as a data line's 0 is.
    EXPECT_EQ(Directions(), (std::vector<int>{360, 270, 360, 300, 310}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 1400, 1900, 2900, 5500}));
    EXPECT_FLOAT_EQ(Snd.SPD(1), 4.9f);
    EXPECT_FLOAT_EQ(Snd.SPD(2), 19.4f);
    // Ozone 0 at 800 mb filled in pressure between 850 (6.00) and 700 (4.00).
    ASSERT_EQ(Snd.OzoneFlag, -1);
    std::vector<float> ozone;
    for (long i = 1; i <= 5; ++i) ozone.push_back(Snd.OZONE(i));
    EXPECT_EQ(ozone, (std::vector<float>{6.0f, 6.0f, 5.33f, 4.0f, 3.0f}));
    EXPECT_EQ(Snd.OzoneUnitName, "nbar");
    EXPECT_EQ(Snd.OzoneName, "Ozone");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2012-06-15 14:05:09");
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_EQ(Snd.ElevUnknown, 0);
}

TEST_F(RadiosondeDecodersTest, SippicanColumnsShiftAndOzoneEnds) {
    Open("sippican_rtso_shifted.txt");
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 850, 800, 700, 500}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 270, 360, 300, 310}));
    EXPECT_FLOAT_EQ(Snd.OZONE(3), 5.33f);

    // No ozone at the top: no ozone column.
    Open("sippican_rtso_no_top_ozone.txt");
    EXPECT_EQ(Snd.PresLvl, 5);
    EXPECT_EQ(Snd.OzoneFlag, 0);
    EXPECT_FALSE(Snd.OZONE.allocated());
}

TEST_F(RadiosondeDecodersTest, SippicanDataLineRules) {
    // Line 10 (800 mb, 2000 m) changed.
    struct Case {
        std::string what, speed, height;
        std::vector<float> pressures;
        int16_t winds;
    };
    const std::vector<Case> cases = {
        // The 805 mb line after it then does not continue the fall.
        {"a negative speed is no wind: the PT level stays", " -5.0", " 2000", {1000, 850, 800, 700, 500}, 4},
        {"a height of 0 keeps the PT level only", "  5.0", "    0", {1000, 850, 800, 700, 500}, 4},
        {"a height not above the last wind drops the PT level", "  5.0", " 1450", {1000, 850, 805, 700, 500}, 5},
    };
    const std::string line = SplitLines(ReadAll(Fixture("radiosonde/sippican_rtso.txt")))[9];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const long speedAt = frame::NthDot(line, 19) - 3;
        std::string changed = vb::Left(line, 25) + c.height + vb::Mid(line, 31);
        changed = vb::Left(changed, speedAt - 1) + c.speed + vb::Mid(changed, speedAt + 5);
        OpenChanged("sippican_rtso.txt", 10, changed);
        EXPECT_EQ(Pressures(), c.pressures);
        EXPECT_EQ(Snd.WindLvl, c.winds);
    }
}

TEST_F(RadiosondeDecodersTest, AFaultOfADecoderWithoutATrapNamesTheDecoder) {
    // A data line with too few decimal points: the wind column is not there.
    std::vector<std::string> lines = SplitLines(ReadAll(Fixture("radiosonde/sippican_rtso.txt")));
    lines[9] = vb::Left(lines[9], 40);
    const std::string file = dir.write("short.txt", Join(lines));
    prompts.answerFiles({file});
    prompts.answer(1);
    VeltLoad();
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], "Unexpected error from LoadSippicanRTSO error = 5\r\n\r\nFile: " + file);
    EXPECT_EQ(Paths.DataFileName, "");
}

TEST_F(RadiosondeDecodersTest, SippicanSignificantLevels) {
    Open("sippican_siglvl.txt");
    EXPECT_EQ(Snd.DataForm_s, "Sippican RSTO");
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 850, 700}));
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 15.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(2), kMissingDewPoint);
    EXPECT_FLOAT_EQ(Snd.DPT(3), -8.0f);
    EXPECT_FALSE(Snd.OzoneFlag);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 39.12);
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_DOUBLE_EQ(Snd.LonDM, 104.57);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_FLOAT_EQ(Snd.ElevM, 1650);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2012-06-15 14:05:09");
}

TEST_F(RadiosondeDecodersTest, SippicanWithoutAFirstDataLineSaysSo) {
    // No "(hPa)" line among the first 15.
    prompts.answer(1);
    OpenChanged("sippican_siglvl.txt", 7, "     (mb)      (m)   (C)     (C)");
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], "File contains unexpected data.\r\n\r\nSend datafile to NIV for assistance.");
    EXPECT_EQ(Titles()[0], "Data problem...");
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Paths.DataFileName, "");
}

TEST_F(RadiosondeDecodersTest, SippicanDgpsReport) {
    Open("sippican_dgps.txt");
    EXPECT_EQ(Snd.DataForm_s, "Sippican DGPS");
    EXPECT_EQ(Snd.VELTINFO, "Flight: DGPS0615 // 2012-06-15 12:00:00");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2012-06-15 12:00:00");
    // The -999 temperature adds no PT level; 980 twice leaves one, with the later line's
    // values, time and position.
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 980, 970}));
    EXPECT_FLOAT_EQ(Snd.TMP(2), 18.9f);
    const std::vector<double> seconds = {LevelTrack.LevelSeconds(1), LevelTrack.LevelSeconds(2), LevelTrack.LevelSeconds(3)};
    EXPECT_EQ(seconds, (std::vector<double>{0, 3, 4}));
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(2), 39.1237);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLon(3), -104.5674);
    // The first level's position is the station's.
    EXPECT_DOUBLE_EQ(Snd.LatDM, 39.1234);
    EXPECT_EQ(Snd.LonHem, "W");
    // Winds: the -999 temperature line keeps its wind, the -999 height line has none.
    EXPECT_FLOAT_EQ(Snd.ElevM, 150);
    EXPECT_EQ(Heights(), (std::vector<double>{0, 50, 110, 180}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 90, 100, 120}));
    EXPECT_FLOAT_EQ(Snd.SPD(1), 9.7f);
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 0);
    EXPECT_EQ(Snd.CSVLevelSource, 2);

    prompts.answer(1);
    Open("sippican_dgps_knots.txt");
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], "Unknown wind speed units detected\r\n\r\nSend datafile to NIV for resolution.");
    EXPECT_EQ(Titles()[0], "Sippican DGPS decoder problem");
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
    // A line of blanks after the data is no data line and fails nothing.
    Hand("sippican_dgps.txt", ReadAll(Fixture("radiosonde/sippican_dgps.txt")) + "    \r\n");
    DataFinders();
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 980, 970}));

    // A line without its GPS fix (latitude 999) keeps its level, without a position.
    std::vector<std::string> lines = SplitLines(ReadAll(Fixture("radiosonde/sippican_dgps.txt")));
    lines[16] = vb::Replace(lines[16], " 39.12380", "999.00000");
    Hand("sippican_dgps.txt", Join(lines));
    DataFinders();
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 980, 970}));
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(3), -999);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(1), 39.1234);
}

TEST_F(RadiosondeDecodersTest, LockheedWindFile) {
    Open("lockheed_wind.txt");
    EXPECT_EQ(Snd.DataForm_s, "Lockheed Martin");
    // 150, 120, 120, 200: the falling lines are discarded.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 50}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 100}));
    EXPECT_FLOAT_EQ(Snd.SPD(2), 19.4f);
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_FLOAT_EQ(Snd.ElevM, 150);
    EXPECT_NEAR(Snd.ElevF, 150 / 0.3048, 1e-3);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    std::string raw;
    for (const std::string& l : SplitLines(ReadAll(Fixture("radiosonde/lockheed_wind.txt")))) raw += l + "\r";
    EXPECT_EQ(ReadAll(frame::RetrievePath()), raw + "\r\n");
}

TEST_F(RadiosondeDecodersTest, LockheedTemperatureFile) {
    Open("lockheed_ptu.txt");
    // -99 deg C is discarded; a rising pressure too.
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 980, 970}));
    EXPECT_FLOAT_EQ(Snd.DPT(2), kMissingDewPoint);
    EXPECT_FLOAT_EQ(Snd.DPT(3), 7.0f);
    EXPECT_FLOAT_EQ(Snd.ElevM, 150);
    EXPECT_EQ(Snd.WindLvl, 0);
    // A blank line after the data is passed over.
    Hand("lockheed_ptu.txt", ReadAll(Fixture("radiosonde/lockheed_ptu.txt")) + "\r\n");
    Snd.PresLvl = 0;  // as the load resets it
    DataFinders();
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 980, 970}));

    // The decoder without its kind.
    prompts.answer(1);
    LoadLockheed("");
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], "Lockheed input error.");
    EXPECT_EQ(Titles()[0], "Data Error");
}

TEST_F(RadiosondeDecodersTest, VaisalaAedAndItsRefit) {
    Open("vaisala_aed.txt");
    EXPECT_EQ(Snd.DataForm_s, "Vaisala AED");
    EXPECT_EQ(Words.MSG, "loadstop");
    // 980 twice skips the second; a falling height withdraws its PT level; pressure 0 ends.
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 980, 940}));
    // The heights above the station, which stands at the first level's 150 m.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 150, 450}));
    EXPECT_FLOAT_EQ(Snd.ElevM, 150);
    EXPECT_EQ(Directions(), (std::vector<int>{360, 90, 110}));
    EXPECT_NEAR(Snd.SPD(1), 19.4385, 1e-3);  // not rounded
    EXPECT_DOUBLE_EQ(LevelTrack.LevelSeconds(3), 120);
    EXPECT_EQ(LevelTrack.LevelSeconds.ubound(), 7);  // as many as the file's items
    EXPECT_EQ(LevelTrack.LevelTimeMode, 2);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "");
    EXPECT_EQ(Load.TextArray.ubound(), 1);
    EXPECT_EQ(Load.TextArray(1), SplitLines(ReadAll(Fixture("radiosonde/vaisala_aed.txt")))[0]);
    EXPECT_EQ(Snd.PresLvlX, 3);

    // The refit of a restored sounding (as the program wires it) gives the same levels again.
    const std::vector<float> pressures = Pressures();
    const std::vector<double> heights = Heights();
    Snd.PRS(2) = 1;
    Snd.HGT(3) = 1;
    ASSERT_TRUE(ReFitData);
    ReFitData();
    EXPECT_EQ(Pressures(), pressures);
    EXPECT_EQ(Heights(), heights);
}

}  // namespace
}  // namespace velt::test
