// The wind-profiler and sodar decoders of the line buffer on small files written from their
// layouts, each reached as File > Open reaches it (the recognition cascade and its listing),
// and another profile of the listed file read again as stepping and the time sections read it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/ProfilerDecoders.h"
#include "decoders/ProfilerSteps.h"
#include "decoders/RadiosondeDecoders.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/Transforms.h"
#include "sounding/LoadState.h"
#include "sounding/ProfilerState.h"
#include "core/ProgramState.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadDriver.h"

namespace velt::test {
namespace {

// Fixture for the line-buffer decoders. A test queues its answers, hands a file's text over with
// Open, and reads the result from the global Snd; Step then rereads another listed profile without
// handing the file over again, so a Step needs an Open or a load before it.
class ProfilerDecodersTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallRawFinders();
        InstallRadiosondeDecoders();
        // The preferences are global and steer the decoders (local time, interpolation, surface
        // wind), so each test starts from their defaults and sets just what it needs.
        Pgm = {};
    }
    void TearDown() override {
        // Cleared here as well, so an offset or percentage set by the last test does not reach
        // another suite in the same program.
        Pgm = {};
        DecoderTest::TearDown();
    }
    // Where the file lists more than one profile, the choice has to be in selector.soundings
    // before this call, since the listing is answered while DataFinders runs. The same holds for
    // message boxes and prompts.answer.
    void Open(const std::string& name, const std::vector<std::string>& lines) {
        Hand(name, Join(lines));
        DataFinders();
    }
    // Another listed profile, as the load reads it when the user steps to it.
    void Step(long n) {
        Index.SoundingNum = n;
        // A fatal assertion in a helper returns from the helper only; the calling test runs on,
        // and its own checks then report the stale sounding.
        ASSERT_TRUE(ReadChosenSounding());
    }
    // Wind levels count from 1 to WindLvl, so entry 0 is not part of the result. Comparing the
    // whole vector checks the number and the order of the levels as well as their values.
    static std::vector<double> Heights() {
        std::vector<double> h;
        for (long i = 1; i <= Snd.WindLvl; ++i) h.push_back(Snd.HGT(i));
        return h;
    }
    static std::vector<int> Directions() {
        std::vector<int> d;
        for (long i = 1; i <= Snd.WindLvl; ++i) d.push_back(Snd.DIR(i));
        return d;
    }
    static std::vector<float> Speeds() {
        std::vector<float> s;
        for (long i = 1; i <= Snd.WindLvl; ++i) s.push_back(Snd.SPD(i));
        return s;
    }
    // The vertical winds share the index of the heights, so element k here belongs to element k of
    // Heights, Directions and Speeds.
    static std::vector<float> Verticals() {
        std::vector<float> s;
        for (long i = 1; i <= Snd.WindLvl; ++i) s.push_back(Snd.VVEL(i));
        return s;
    }
    // The raw text the load leaves for retrieval, read whole; the tests compare it byte for byte,
    // line ends included.
    static std::string Retrieve() { return ReadAll(frame::RetrievePath()); }
};

// ---- The shared roundings -------------------------------------------------------------------

TEST(ProfilerRounding, SpeedHalvesToEvenAndVerticalWindRoundsDownWhenNotPositive) {
    struct Case {
        double metresPerSecond;
        float speed, vertical;
    };
    // A knot is 0.514444 m/s and the results keep one decimal: 10 m/s is 19.4385 kt, stored as
    // 19.4. The two functions part only below zero: -0.06 m/s is -1.166 tenths of a knot, which
    // rounds to -1 as a speed but goes down to -2 as a vertical wind.
    const std::vector<Case> cases = {
        {10.0, 19.4f, 19.4f},
        {5.12, 10.0f, 10.0f},   // 9.952 kt
        {0.15, 0.3f, 0.3f},     // 0.2916 kt
        {-0.15, -0.3f, -0.3f},  // -0.2916 kt rounded down
        {0.06, 0.1f, 0.1f},     // 0.1166 kt
        {-0.06, -0.1f, -0.2f},  // -0.1166 kt rounded down
        {0.0, 0.0f, 0.0f},
        // 0.25 kt x 10 = 2.5: the half goes to the even 2.
        {0.25 * 0.514444, 0.2f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metresPerSecond);
        EXPECT_FLOAT_EQ(frame::ProfilerSpeed(c.metresPerSecond), c.speed);
        EXPECT_FLOAT_EQ(frame::ProfilerVertical(c.metresPerSecond), c.vertical);
    }
}

// ---- Mitsubishi ------------------------------------------------------------------------------

// A height line: 6-12 height, 13-19 speed, 20-25 direction, 42-49 vertical wind.
std::string MitsubishiRow(const std::string& height, const std::string& speed, const std::string& direction,
                          const std::string& vertical) {
    // The strings must fill their fields exactly, because the decoder cuts by column: seven
    // characters for height and speed, six for direction, eight for the vertical wind. The filler
    // text runs from column 26 to 41 and so stops just before the vertical wind at 42.
    return Columns({{1, "    "}, {6, height}, {13, speed}, {20, direction}, {26, "  qc  snr  noise"}, {42, vertical}});
}

// Builds one profile: thirteen heading lines, then the rows. The date is six numbers; the " 00"
// put after them is a seventh that does not show in the expected times.
std::vector<std::string> MitsubishiBlock(const std::string& date, const std::vector<std::string>& rows) {
    std::vector<std::string> l = {"STN1 profiler", "site", "  -35.456 139.254 50 ", date + " 00", "", "", "", "", "",
                                  "Time", "HHMM", "QC  flags", "  height speed dir"};
    // A blank line ends a profile, so the empty heading lines are given text. The only blank lines
    // left are those a test puts among its rows.
    for (std::string& x : l)
        if (x.empty()) x = "header";
    l.insert(l.end(), rows.begin(), rows.end());
    return l;
}

std::vector<std::string> MitsubishiFile() {
    // The rows take one rule each: a plain level, a missing direction, direction 0, and a level
    // that lies beyond the blank line. The vertical winds of -0.06 and 0.06 show the two
    // roundings.
    std::vector<std::string> one = MitsubishiBlock("2016 05 11 10 20 30", {
                                                                              MitsubishiRow("    100", "   10.0", "   270", "   -0.06"),
                                                                              MitsubishiRow("    150", "    3.0", "   999", "    0.00"),
                                                                              MitsubishiRow("    200", "    5.0", "     0", "    0.06"),
                                                                              MitsubishiRow("    300", "    6.0", "    90", "    0.00"),
                                                                              "",
                                                                              MitsubishiRow("    400", "    7.0", "    90", "    0.00"),
                                                                          });
    const std::vector<std::string> two = MitsubishiBlock("2016 05 11 10 30 30", {
                                                                                    MitsubishiRow("    120", "    4.0", "   180", "    0.00"),
                                                                                    MitsubishiRow("    240", "    8.0", "   190", "    0.10"),
                                                                                });
    // The second profile follows the 400 m row directly, so that row stands between a blank line
    // and a new heading and must turn up in neither profile.
    one.insert(one.end(), two.begin(), two.end());
    return one;
}

TEST_F(ProfilerDecodersTest, MitsubishiProfileFromTheListing) {
    // Two profiles are listed, so the choice of the first is queued before the file is opened.
    selector.soundings.push_back({1, false});
    Open("m.txt", MitsubishiFile());
    ASSERT_EQ(Snd.DataForm_s, "Mitsubishi");
    ASSERT_EQ(Index.NumVelts, 2);
    // Direction 999 makes no level; the blank line ends the profile before 400 m; with three
    // levels above 2 m the surface level is half the lowest speed.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 100, 200, 300}));
    // The added surface level takes the direction of the lowest measured one, here 270; the file's
    // direction 0 is stored as 360.
    EXPECT_EQ(Directions(), (std::vector<int>{270, 270, 360, 90}));
    // 10, 5 and 6 m/s are 19.4, 9.7 and 11.7 kt. The 9.7 in front is the surface level, half of
    // 19.4, and not the reading at 200 m, which happens to be the same.
    EXPECT_EQ(Speeds(), (std::vector<float>{9.7f, 19.4f, 9.7f, 11.7f}));
    EXPECT_EQ(Verticals(), (std::vector<float>{0.0f, -0.2f, 0.1f, 0.0f}));
    // A wind profile alone: no pressure levels are made, and the flag for vertical wind is set.
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindWFlag, -1);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_EQ(Snd.VELTINFO, "STN1 / DTG: 2016-05-11 10:20:30");
    EXPECT_EQ(Snd.SoundingDTG, "2016-05-11 10:20:30");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2016-05-11 10:20:30");
    EXPECT_EQ((std::vector<int>{Snd.SndYear, Snd.SndMonth, Snd.SndDay, Snd.SndHour, Snd.SndMinute}),
              (std::vector<int>{2016, 5, 11, 10, 20}));
    // The sign of -35.456 goes into the hemisphere letter, and the position itself is kept
    // positive and rounded to two decimals.
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "SE");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 35.46);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 139.25);
    EXPECT_FLOAT_EQ(Snd.ElevM, 50);
    // The lines read, the 999 line among them, each ended by a carriage return; nothing after
    // the blank line.
    const std::vector<std::string> lines = MitsubishiFile();
    // Seventeen lines are the thirteen of the heading and the rows at 100, 150, 200 and 300 m. The
    // row at 150 m gives no level but is still part of the text.
    std::string raw;
    for (std::size_t i = 0; i < 17; ++i) raw += lines[i] + "\r";
    EXPECT_EQ(Retrieve(), raw + "\r\n");
    EXPECT_TRUE(prompts.messages().empty());

    // The last profile runs to the last stored line.
    Step(2);
    // Two levels are fewer than the three needed for a surface level, so the list starts at 120 m.
    EXPECT_EQ(Heights(), (std::vector<double>{120, 240}));
    EXPECT_EQ(Verticals(), (std::vector<float>{0.0f, 0.2f}));  // 0.194 kt
    EXPECT_EQ(Snd.SoundingDTG, "2016-05-11 10:30:30");

    // A title without "DTG: " leaves the date as it was.
    Index.SoundingList(2) = "STN1 second";
    // Neither "kept" nor the year -1 can come from a date line, so either would show at once if
    // the load wrote to it.
    Snd.SoundingDTG2 = "kept";
    Snd.SndYear = -1;
    Step(2);
    // The levels come from the stored lines and not from the title, so they load although the
    // title has lost its date.
    EXPECT_EQ(Snd.WindLvl, 2);
    EXPECT_EQ(Snd.SoundingDTG, "2016-05-11 10:30:30");
    EXPECT_EQ(Snd.SoundingDTG2, "kept");
    EXPECT_EQ(Snd.SndYear, -1);
}

TEST_F(ProfilerDecodersTest, MitsubishiFieldThatIsNoNumberLoadsNoLevel) {
    struct Case {
        std::string name, row;
    };
    // Each row spoils one field. A blank vertical wind is not taken as 0, and 40000 is above
    // 32767, the largest 16-bit whole number.
    const std::vector<Case> cases = {
        {"speed", MitsubishiRow("    100", "      x", "   270", "    0.00")},
        {"vertical wind", MitsubishiRow("    100", "    1.0", "   270", "       ")},
        {"height beyond the whole-number range", MitsubishiRow("  40000", "    1.0", "   270", "    0.00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded messages outlast a load; clearing them makes the check below speak for this
        // case alone.
        prompts.clear();
        // The good row at 50 m comes first on purpose: a bad field later in the profile must also
        // discard the levels read before it, so the count is 0 and not 1.
        Open("m.txt", MitsubishiBlock("2016 05 11 10 20 30", {MitsubishiRow("     50", "    1.0", "   270", "    0.00"), c.row}));
        EXPECT_EQ(Snd.DataForm_s, "Mitsubishi");
        EXPECT_EQ(Snd.WindLvl, 0);
        EXPECT_TRUE(prompts.messages().empty());
    }
}

// ---- Remtech ----------------------------------------------------------------------------------

// A data line: 1-6 height, 14-18 speed, 20-24 direction, 32-36 vertical wind.
std::string RemTechRow(const std::string& height, const std::string& speed, const std::string& direction,
                       const std::string& vertical) {
    // Speed and vertical wind are whole hundredths of m/s without a point: "0512" is 5.12 m/s and
    // "-0015" is -0.15 m/s.
    return Columns({{1, height}, {14, speed}, {20, direction}, {32, vertical}, {37, " 90 12"}});
}

// The second line holds the site and the date parts at fixed columns: month at 11, day at 17, year
// at 21, hour at 29, minute at 35. The data rows run from the highest level down, and one more row
// follows the "$" to show that reading has stopped.
std::vector<std::string> RemTechFile() {
    return {"BL# block", Columns({{1, " ST01 "}, {11, "05"}, {17, " 5"}, {21, "2016"}, {29, "10"}, {35, "20"}}), "x", "SPU1 1", "x", "x",
            "FE11 1", "x", "x", "x", "heights",
            RemTechRow("   300", "0512", "  270", "-0015"),
            RemTechRow("   200", "0300", "-9999", "00000"),
            RemTechRow("   100", "0300", "    0", "+0015"),
            "short",
            "$",
            RemTechRow("    50", "0300", "   90", "00000")};
}

TEST_F(ProfilerDecodersTest, RemTechBlockLowestLevelFirst) {
    Open("r.txt", RemTechFile());
    ASSERT_EQ(Snd.DataForm_s, "RemTech");
    // 5.12 m/s is 9.952 kt; -0.15 m/s is -0.2916 kt rounded down, +0.15 m/s rounded to 0.3.
    // Direction -9999 is passed over, 0 is 360; the "$" line ends the block.
    EXPECT_EQ(Heights(), (std::vector<double>{100, 300}));
    // The file gives 300 m before 100 m; the levels are stored lowest first, so the directions
    // come out in the reverse of their order in the file.
    EXPECT_EQ(Directions(), (std::vector<int>{360, 270}));
    EXPECT_EQ(Speeds(), (std::vector<float>{5.8f, 10.0f}));
    EXPECT_EQ(Verticals(), (std::vector<float>{0.3f, -0.3f}));
    // The day " 5" is listed as 05.
    EXPECT_EQ(Snd.VELTINFO, "BL#:ST01 / DTG: 2016-05-05 10:20:00");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2016-05-05 10:20:00");
    EXPECT_EQ(Snd.SndDay, 5);
    EXPECT_FLOAT_EQ(Snd.ElevM, 0);
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindWFlag, -1);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    const std::vector<std::string> lines = RemTechFile();
    std::string raw;
    // Fifteen lines: eleven of heading, the three data rows and "short". The row with direction
    // -9999 is kept in the text, while the "$" itself is not.
    for (std::size_t i = 0; i < 15; ++i) raw += lines[i] + "\r";
    EXPECT_EQ(Retrieve(), raw + "\r\n");
}

TEST_F(ProfilerDecodersTest, RemTechSurfaceWindWithThreeLevels) {
    std::vector<std::string> lines = RemTechFile();
    // Index 12 is the 200 m row, whose direction was missing. With 180 in its place the block has
    // three levels, which is enough for a surface level to be added, with the direction of the 100
    // m level.
    lines[12] = RemTechRow("   200", "0300", "  180", "00000");
    Open("r.txt", lines);
    EXPECT_EQ(Heights(), (std::vector<double>{0, 100, 200, 300}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 360, 180, 270}));
}

// ---- Scintec ----------------------------------------------------------------------------------

const std::string kScintecHeader = "#   z   speed    dir      W  sigW";

std::string ScintecRow(const std::string& z, const std::string& speed, const std::string& dir, const std::string& w) {
    // find counts from 0 and the columns from 1, hence the + 1. The blanks around each name
    // matter: " W " matches the column of its own and not the W that ends "sigW".
    const auto at = [](const char* name) { return static_cast<long>(kScintecHeader.find(name)) + 1; };
    // Each field ends under the last letter of its heading. For the speed, " speed " is found at
    // column 8, so the field starts at 7 and its seven characters end at 13, where the "d" stands.
    // A change to the heading string moves the rows along with it.
    return Columns({{at(" z ") - 3, z}, {at(" speed ") - 1, speed}, {at(" dir ") - 2, dir}, {at(" W ") - 4, w}, {34, " 0.3"}});
}

std::vector<std::string> ScintecFile(bool elevation) {
    std::vector<std::string> l = {"#", "# file info", "# site A", elevation ? "height above sea: 120" : "altitude unknown", "# file type",
                                  "2016-05-12 10:20:00 start", kScintecHeader,
                                  ScintecRow("   40", "   5.12", " 270.0", " -0.15"),
                                  ScintecRow("   60", "   5.00", " 200.0", " 99.99"),
                                  ScintecRow("99999", "   5.00", " 200.0", "  0.10"),
                                  ScintecRow("   80", "   6.00", "   0.0", "  0.15"),
                                  "end"};
    return l;
}

TEST_F(ProfilerDecodersTest, ScintecLevelsDropMissingFields) {
    struct Case {
        bool elevation;
        float elevM;
    };
    for (const Case c : {Case{true, 120}, Case{false, 33}}) {
        SCOPED_TRACE(c.elevation);
        // A value set beforehand shows what happens when the file gives no station height: the 33
        // is left standing and not set to 0.
        Snd.ElevM = 33;
        Open("sc.txt", ScintecFile(c.elevation));
        ASSERT_EQ(Snd.DataForm_s, "Scintec");
        // W 99.99 drops its line though speed and direction are good; height 99999 likewise.
        EXPECT_EQ(Heights(), (std::vector<double>{40, 80}));
        EXPECT_EQ(Directions(), (std::vector<int>{270, 360}));
        // 5.12 m/s is 9.95 kt, stored as 10.0, and 6 m/s is 11.66 kt, stored as 11.7.
        EXPECT_EQ(Speeds(), (std::vector<float>{10.0f, 11.7f}));
        EXPECT_EQ(Verticals(), (std::vector<float>{-0.3f, 0.3f}));
        EXPECT_FLOAT_EQ(Snd.ElevM, c.elevM);
        EXPECT_EQ(Snd.VELTINFO, "# site A / DTG: 2016-05-12 10:20:00");
        EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2016-05-12 10:20:00");
        const std::vector<std::string> lines = ScintecFile(c.elevation);
        std::string raw;
        // The text keeps the first four information lines and all four data rows, the two that
        // gave no level included. The file type, date and column heading lines, indexes 4 to 6,
        // are left out.
        for (std::size_t i : {0, 1, 2, 3, 7, 8, 9, 10}) raw += lines[i] + "\r";
        EXPECT_EQ(Retrieve(), raw + "\r\n");
    }
}

TEST_F(ProfilerDecodersTest, ScintecTimesWithoutEmptyLinesBetweenThemLoadTheirOwnLevels) {
    // The next time's date line follows the last data line directly.
    const std::vector<std::string> lines = {"#", "# file info", "# site A", "height above sea: 120", "# file type",
                                            "2016-05-12 10:20:00 start", kScintecHeader,
                                            ScintecRow("   40", "   5.12", " 270.0", " -0.15"),
                                            ScintecRow("   80", "   6.00", "   0.0", "  0.15"),
                                            "2016-05-12 10:50:00 start", kScintecHeader,
                                            ScintecRow("   30", "   4.00", " 180.0", "  0.10"),
                                            ScintecRow("   60", "   5.00", " 190.0", "  0.20")};
    selector.soundings.push_back({1, false});
    Open("sc.txt", lines);
    ASSERT_EQ(Snd.DataForm_s, "Scintec");
    ASSERT_EQ(Index.NumVelts, 2);
    // The levels at 30 and 60 m belong to the next time. If the date line did not end the first
    // one, they would follow here after 80 m.
    EXPECT_EQ(Heights(), (std::vector<double>{40, 80}));
    EXPECT_EQ(Directions(), (std::vector<int>{270, 360}));
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2016-05-12 10:20:00");
    std::string raw;
    for (std::size_t i : {0, 1, 2, 3, 7, 8}) raw += lines[i] + "\r";
    EXPECT_EQ(Retrieve(), raw + "\r\n");
    Step(2);
    EXPECT_EQ(Heights(), (std::vector<double>{30, 60}));
    EXPECT_EQ(Directions(), (std::vector<int>{180, 190}));
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2016-05-12 10:50:00");
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(ProfilerDecodersTest, ScintecHeaderWithoutItsColumnLoadsNoLevel) {
    std::vector<std::string> lines = ScintecFile(true);
    // The heading still has a W, but only inside "sigW", which must not be taken for the vertical
    // wind column.
    lines[6] = "#   z   speed    dir   sigW";
    Open("sc.txt", lines);
    EXPECT_EQ(Snd.DataForm_s, "Scintec");
    EXPECT_EQ(Snd.WindLvl, 0);
    // A missing column is met with an empty profile and no message box, so no answer is queued for
    // it.
    EXPECT_TRUE(prompts.messages().empty());
}


// ---- ASC sodar --------------------------------------------------------------------------------

// A table data line: 1-5 height, 7-12 speed, 14-17 direction, 18-24 vertical wind.
std::string AscRow(const std::string& height, const std::string& speed, const std::string& direction, const std::string& vertical) {
    return Columns({{1, height}, {7, speed}, {14, direction}, {18, vertical}});
}

// Two times in one table. The first has a TEMPC line and the second has none, which decides
// whether a pressure level is made. The first nine lines are the whole of the first time, up to
// the row at 80 m.
std::vector<std::string> AscTable() {
    return {"SDR1 2019-01-12 18:30:00 FROM 18:20 TO VR",
            "site",
            "COMPONENT ZENITH",
            "3 COMP  TEMPC:  12.5 C",
            "  HT    SPD  DIR      W",
            AscRow("   10", "  5.00", " 270", "   1.03"),
            AscRow("   40", " 99.99", " 180", "   0.50"),
            AscRow("   60", "  6.00", "   0", "  99.99"),
            AscRow("   80", "  6.00", " 999", "   0.10"),
            "SDR1 2019-01-12 18:40:00 FROM 18:30 TO VR",
            "  HT    SPD  DIR      W",
            AscRow("    3", "  4.00", "  90", "   0.00"),
            "TC  RH  summary"};
}

TEST_F(ProfilerDecodersTest, AscTableProfileOfTheChosenTime) {
    selector.soundings.push_back({1, false});
    Open("a.tbl", AscTable());
    ASSERT_EQ(Snd.DataForm_s, "Sodar/ASC/TBL");
    ASSERT_EQ(Index.NumVelts, 2);
    // 40 m (speed 99.99) and 80 m (direction 999) are removed; 60 m keeps its place. The lowest
    // level at 10 m gets a surface level of half its speed in whole knots (4.85 kt to 5).
    EXPECT_EQ(Heights(), (std::vector<double>{0, 10, 60}));
    // The 0 at 60 m becomes 360, and the surface level repeats the 270 of the level at 10 m.
    EXPECT_EQ(Directions(), (std::vector<int>{270, 270, 360}));
    EXPECT_EQ(Speeds(), (std::vector<float>{5.0f, 9.7f, 11.7f}));
    // 1.03 m/s is first 1.0 m/s, then 1.9 kt; a vertical wind of 99.99 is 0.
    EXPECT_EQ(Verticals(), (std::vector<float>{0.0f, 1.9f, 0.0f}));
    // The one pressure level carries the 12.5 C of the TEMPC line at a fixed 1013 mb. The table
    // gives no humidity, so its dew point is the missing mark 999.9.
    ASSERT_EQ(Snd.PresLvl, 1);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 1013);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 12.5f);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 999.9f);
    EXPECT_EQ(Snd.VELTINFO, "SDR1 / DTG: 2019-01-12 18:30:00");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-01-12 18:30:00");
    EXPECT_EQ(Snd.WindWFlag, -1);
    const std::vector<std::string> table = AscTable();
    const std::vector<std::string> first(table.begin(), table.begin() + 9);
    // The removed rows at 40 and 80 m are still in the text. Unlike the Mitsubishi, Remtech and
    // Scintec texts, this one is the lines joined as they were handed in.
    EXPECT_EQ(Retrieve(), Join(first));
    EXPECT_TRUE(prompts.messages().empty());

    // The second time: a lowest level at 3 m is the surface itself; no temperature level.
    Step(2);
    // The level is moved from 3 m to 0, so no further surface level is put under it.
    EXPECT_EQ(Heights(), (std::vector<double>{0}));
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.SoundingDTG, "2019-01-12 18:40:00");
}

TEST_F(ProfilerDecodersTest, AscTableLocalTimeToUtc) {
    // With the option on, the offset is subtracted from the file's time: 18:30 less -6 hours is
    // 24:30, that is 00:30 on the next day. The day, the list time and the title time must all
    // move together.
    Pgm.LocalTimeOption = -1;
    Pgm.UTCoffset = -6;
    selector.soundings.push_back({1, false});
    Open("a.tbl", AscTable());
    EXPECT_EQ(Snd.SoundingDTG, "2019-01-13 00:30:00");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-01-13 00:30:00");
    EXPECT_EQ(Snd.SndDay, 13);
}

TEST_F(ProfilerDecodersTest, AscTableRefreshReadsTheFileInTheDataFolder) {
    // The decoder is called directly here, without recognition or listing, so the test has to set
    // the format name and the paths that File > Open would have left behind.
    dir.write("a.tbl", Join(AscTable()));
    // The folder needs its closing "/" because the file name is put straight after it.
    Paths.DriveD = dir.path() + "/";
    Paths.DataFileName = "a.tbl";
    // The current path points at another file first; the check after the load shows that the
    // decoder has turned it to the file in the data folder.
    Paths.DriveFileName = Paths.DriveUser + "refresh.dat";
    Snd.DataForm_s = "Sodar/ASC/TBL";
    LoadSodarASC_TBL();
    EXPECT_EQ(Paths.DriveFileName, dir.path() + "/a.tbl");
    // No choice was queued, and the levels are those of the first time in the table.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 10, 60}));
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(ProfilerDecodersTest, AscTableBadFieldShowsTheNoDataBox) {
    std::vector<std::string> lines = AscTable();
    // Index 5 is the first data row. The rows below it are good, but one field that is no number
    // still fails the whole load.
    lines[5] = AscRow("   10", "  5.x0", " 270", "   1.03");
    selector.soundings.push_back({1, false});
    prompts.answer(1);
    Open("a.tbl", lines);
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"a.tbl contains no or bad data."});
    EXPECT_EQ(prompts.asked().at(0).title, "Sodar/ASC/TBL data problem");
    // After the failure both the sounding name and the file name are emptied, so the program does
    // not go on as if this file were loaded.
    EXPECT_EQ(Snd.VELTNAME, "");
    EXPECT_EQ(Paths.DataFileName, "");
}

TEST_F(ProfilerDecodersTest, AscCsvRows) {
    // The height of a level is in its column name: ws40 and wd40 are speed and direction at 40 m.
    // x and y are columns that give no level.
    const std::string header = "date,time,ws40,wd40,ws60,wd60,x,y";
    selector.soundings.push_back({1, false});
    Open("s.csv", {header, "2020-01-01,10:00,5,200,6,,1,2", "2020-01-01,10:10,5,0,6,210,1,2"});
    ASSERT_EQ(Snd.DataForm_s, "Sodar/ASC/CSV");
    // An empty wd60 loses the 60 m level; 40 m gets the surface level below it.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 40}));
    EXPECT_EQ(Speeds(), (std::vector<float>{5.0f, 9.7f}));
    EXPECT_EQ(Snd.SoundingDTG, "2020-01-01 10:00:00");
    // The heading row and the chosen row only; the row of the other time is left out.
    EXPECT_EQ(Retrieve(), Join({header, "2020-01-01,10:00,5,200,6,,1,2"}));
    Step(2);
    // Both levels are complete in this row, so 60 m is present again. The direction 0 at 40 m
    // becomes 360, and the surface level takes that.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 40, 60}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 360, 210}));
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2020-01-01 10:10:00");
}

TEST_F(ProfilerDecodersTest, AscCsvUnequalSpeedAndDirectionColumns) {
    // Two boxes come one after the other, so two answers are needed: ws40 and ws60 make two speed
    // levels against the single direction level wd40, and the load then ends in the general
    // message.
    prompts.answer(1).answer(1);
    Open("s.csv", {"date,time,ws40,wd40,ws60,x,y", "2020-01-01,10:00,5,200,6,1,2"});
    EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"s.csv contains different speed and direction levels.", "s.csv contains no or bad data."}));
    EXPECT_EQ(prompts.asked().at(0).title, "Data level problem");
    EXPECT_EQ(Paths.DataFileName, "");
}


// ---- DeTect ------------------------------------------------------------------------------------

// A block of the asd layout: site, header, position (hundredths of a degree), date-time, the
// consensus line, filler, the column header on line 9, the data lines and "$".
std::vector<std::string> AsdBlock(const std::string& header, const std::string& columns, const std::vector<std::string>& rows) {
    // 3950.0 and -10520.0 hundredths are 39.50 and -105.20 degrees, the same station as in
    // OtherBlock, so one set of expected positions serves both layouts.
    std::vector<std::string> l = {"KBOU profiler", header, "3950.0 -10520.0 1650", "2019-07-01  12:30:00", "30 minute consensus",
                                  "averaging", "beams 3", "gates 40", columns};
    l.insert(l.end(), rows.begin(), rows.end());
    // The "$" closes the block; a test that joins two blocks relies on it to keep them apart.
    l.push_back("$");
    return l;
}

// A block of the other layout: degrees, six date numbers, heights in kilometres.
std::vector<std::string> OtherBlock(const std::string& header, const std::string& columns, const std::vector<std::string>& rows) {
    // The position, the date and the consensus line are at indexes 2, 3 and 4 here as in AsdBlock,
    // so tests overwrite them by index in either layout. The year has two digits, 19 for 2019.
    std::vector<std::string> l = {"KBOU profiler", header, "39.50 -105.20 1650", "19 07 01 12 30 00", "30 minute consensus",
                                  columns};
    l.insert(l.end(), rows.begin(), rows.end());
    l.push_back("$");
    return l;
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    // a is a copy, so the blocks passed in are unchanged and can be used again for the expected
    // text.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// asd RASS row: the height's "." at column 6, the temperature's at column 14.
std::string AsdRass(const std::string& height, const std::string& temperature) {
    // The temperature strings are six characters with the point in fifth place, so "  15.3", "
    // 999.9" and "9999.0" all have it at column 14. A shorter string would shift the point and no
    // longer be a temperature field.
    return Columns({{1, height}, {10, temperature}, {18, "  12  3"}});
}

// Other layout RASS row: the height in km, its "." at column 3; the temperature's at column 11.
std::string OtherRass(const std::string& km, const std::string& temperature) {
    return Columns({{1, km}, {7, temperature}, {14, "  12"}});
}

// Other layout wind row: height (km), speed (one decimal), direction, vertical wind, SNR.
std::string OtherWind(const std::string& km, const std::string& speed, const std::string& direction, const std::string& vertical) {
    // The heights here are given without a leading blank, as "0.040", which puts their point at
    // column 2, one column before that of the RASS rows.
    return Columns({{1, km}, {7, speed}, {14, direction}, {19, vertical}, {24, "  12"}});
}

// Fixture for files that go through the full load: the text is written to disk and chosen in a
// queued file dialog, where ProfilerDecodersTest::Open hands the lines over directly. Step still
// works afterwards on the listing this load made.
class DeTectTest : public ProfilerDecodersTest {
protected:
    // The file through File > Open, as the user opens it; a file of several profiles needs a
    // choice queued.
    void LoadFile(const std::string& name, const std::vector<std::string>& lines, bool box = false) {
        // The listing of the file before is cleared, since several tests load more than one file.
        Index = {};
        prompts.answerFiles({dir.write(name, Join(lines))});
        // The answer must be queued before VeltLoad, because the box opens inside it.
        if (box) prompts.answer(1);
        VeltLoad();
    }
    static std::vector<float> Pressures() {
        std::vector<float> p;
        for (long i = 1; i <= Snd.PresLvl; ++i) p.push_back(Snd.PRS(i));
        return p;
    }
    static std::vector<float> Temperatures() {
        std::vector<float> t;
        for (long i = 1; i <= Snd.PresLvl; ++i) t.push_back(Snd.TMP(i));
        return t;
    }
    static std::vector<float> DewPoints() {
        std::vector<float> t;
        for (long i = 1; i <= Snd.PresLvl; ++i) t.push_back(Snd.DPT(i));
        return t;
    }
};

TEST_F(DeTectTest, RassProfileGetsAGroundLevelInBothLayouts) {
    struct Case {
        std::string layout, kind;
        std::vector<std::string> lines;
    };
    // Five measured levels from 120 m; a 999.9, a 9999.0 and a blank temperature are no levels.
    const std::vector<Case> cases = {
        {"asd", "asd/temp",
         AsdBlock("temperature profile", "   HT   TEMP  SNR  N",
                  {AsdRass("  120.0", "  15.3"), AsdRass("  180.0", " 999.9"), AsdRass("  220.0", "  14.1"),
                   AsdRass("  270.0", "      "), AsdRass("  320.0", "  13.0"), AsdRass("  420.0", "9999.0"), AsdRass("  520.0", "  11.8"),
                   AsdRass("  620.0", "  10.5")})},
        {"other", "other",
         OtherBlock("RASS rev 4.1", "  HT    TEMP   SNR",
                    {OtherRass(" 0.120", "  15.3"), OtherRass(" 0.180", " 999.9"), OtherRass(" 0.220", "  14.1"),
                     OtherRass(" 0.270", "      "), OtherRass(" 0.320", "  13.0"), OtherRass(" 0.420", "9999.0"), OtherRass(" 0.520", "  11.8"),
                     OtherRass(" 0.620", "  10.5")})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // A line after the "$" shows that the block ends there: the raw text compared below holds
        // the block's own lines and not this one.
        const std::vector<std::string> file = Joined(c.lines, {"after the block"});
        LoadFile("p.txt", file);
        ASSERT_EQ(Snd.DataForm_s, "DeTect");
        ASSERT_EQ(Load.DeTectKind, c.kind);
        EXPECT_TRUE(prompts.messages().empty());
        // The first 15.3 is the added ground level, which repeats the lowest measured temperature;
        // the three missing readings leave no gap or mark.
        EXPECT_EQ(Temperatures(), (std::vector<float>{15.3f, 15.3f, 14.1f, 13.0f, 11.8f, 10.5f}));
        EXPECT_EQ(DewPoints(), std::vector<float>(6, 999.9f));
        // The ground level at the standard pressure of the station; each measured level at the
        // pressure its layer's depth gives over the layer's mean temperature (dry air, R/g =
        // 29.29 m/K), from the level below.
        const std::vector<float> p = Pressures();
        // Fatal, because the lines below index p by number.
        ASSERT_EQ(p.size(), 6u);
        EXPECT_FLOAT_EQ(p[0], Scaler(1650, "METER", "P"));
        const double h[] = {0, 120, 220, 320, 520, 620}, t[] = {15.3, 15.3, 14.1, 13.0, 11.8, 10.5};
        double below = p[0];
        for (std::size_t k = 1; k < p.size(); ++k) {
            // For the first layer the mean is 15.3 C or 288.45 K, so the exponent is -120 / (29.29
            // x 288.45) = -0.0142 and the pressure falls by about 1.4 per cent. Each layer starts
            // from the result of the one below, so an error low down would carry to the top.
            below *= std::exp(-(h[k] - h[k - 1]) / (29.29 * ((t[k - 1] + t[k]) / 2 + 273.15)));
            EXPECT_NEAR(p[k], below, 0.02) << k;
        }
        EXPECT_EQ(Snd.LaunchHeightFlag, 0);
        // The launch height stays the lowest measured height, 120 m, although the profile now
        // starts at the ground.
        EXPECT_EQ(Snd.LaunchHeight, 120);
        EXPECT_EQ(Snd.WindLvl, 0);
        EXPECT_EQ(Profiler.ProfilerFlag, -1);
        EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NW");
        EXPECT_DOUBLE_EQ(Snd.LatDM, 39.5);
        EXPECT_DOUBLE_EQ(Snd.LonDM, 105.2);
        EXPECT_FLOAT_EQ(Snd.ElevM, 1650);
        EXPECT_EQ(Snd.VELTINFO, "KBOU profiler " + c.lines[1] + "  DTG: 2019-07-01 12:30:00");
        EXPECT_EQ(Snd.SoundingDTG, "2019-07-01 12:30:00");
        EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-07-01 12:30:00");
        EXPECT_EQ(Snd.SndHour * 100 + Snd.SndMinute, 1230);
        std::string raw;
        for (const std::string& l : c.lines) raw += l + "\r";
        EXPECT_EQ(Retrieve(), raw + "\r\n");
    }
}

TEST_F(DeTectTest, TheRassGroundLevelLeavesTheMeasuredLevelsAtTheirHeights) {
    // A 350 m station, levels every 120 m from 120 m.
    std::vector<std::string> block =
        OtherBlock("RASS rev 4.1", "  HT    TEMP   SNR",
                   {OtherRass(" 0.120", "  15.3"), OtherRass(" 0.240", "  14.5"), OtherRass(" 0.360", "  13.7"),
                    OtherRass(" 0.480", "  12.9")});
    // Index 2 is the position line; only the station height differs from the usual block.
    block[2] = "39.50 -105.20 350";
    LoadFile("p.txt", block);
    ASSERT_EQ(Load.DeTectKind, "other");
    ASSERT_EQ(Snd.PresLvl, 5);
    // The standard atmosphere gives 971.9 hPa at 350 m.
    EXPECT_NEAR(Snd.PRS(1), 971.9, 0.5);
    // The calculation works out the heights that are read below, so the pressures the decoder made
    // are judged here by the heights they lead back to.
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    // The heights the diagram reads for the lowest measured level and the top one: the measured
    // heights, although the profile is 3 to 5 K warmer than the standard atmosphere.
    EXPECT_NEAR(Analysis.LvlHgt(2) * 0.3048 - Snd.ElevM, 120, 1);
    // LvlHgt is in feet above sea level, so 0.3048 and the station height bring it back to metres
    // above the station. The ground is level 1, which makes 480 m, the fourth measured level,
    // level 5.
    EXPECT_NEAR(Analysis.LvlHgt(5) * 0.3048 - Snd.ElevM, 480, 1);
}

TEST_F(DeTectTest, RassGroundLevelRules) {
    struct Case {
        std::string name;
        std::vector<std::string> rows;
        int levels, launchFlag;
        std::string message;
    };
    const std::vector<Case> cases = {
        // One level above the ground: no ground level; the station pressure in entry 0.
        {"one level", {AsdRass("  120.0", "  15.3")}, 1, -1, ""},
        // Already at the ground: nothing to add.
        {"at the ground", {AsdRass("    0.0", "  16.0"), AsdRass("  100.0", "  15.0")}, 2, 0, ""},
        {"elevated", {AsdRass(" 1200.0", "   5.0"), AsdRass(" 1300.0", "   4.0")}, 2, -1, "Elevated data -- missing surface data."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The refused case leaves its marks in these globals; each case has to start without them
        // to prove that an accepted profile sets none.
        prompts.clear();
        Load.c_s.clear();
        Words.MSG.clear();
        LoadFile("p.txt", AsdBlock("temperature profile", "   HT   TEMP  SNR  N", c.rows), !c.message.empty());
        EXPECT_EQ(Snd.PresLvl, c.levels);
        EXPECT_EQ(Snd.LaunchHeightFlag, c.launchFlag);
        if (c.message.empty()) {
            EXPECT_TRUE(prompts.messages().empty());
            EXPECT_EQ(Load.c_s, "");
        } else {
            EXPECT_EQ(prompts.messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(prompts.asked().back().title, "DeTect Decoder Error");
            // A refusal is reported twice, by the box to the user and by these two words to the
            // code that called for the load.
            EXPECT_EQ(Load.c_s, "NODATA");
            EXPECT_EQ(Words.MSG, "ERROR");
        }
    }
    // Loaded again because the last case in the loop left another profile behind. With no ground
    // level added, the station pressure has to be looked for in entry 0, which PresLvl does not
    // count.
    LoadFile("p.txt", AsdBlock("temperature profile", "   HT   TEMP  SNR  N", {AsdRass("  120.0", "  15.3")}));
    EXPECT_FLOAT_EQ(Snd.PRS(0), Scaler(1650, "METER", "P"));
}

TEST_F(DeTectTest, AsdWindProfileWithVerticalWind) {
    Pgm.SodarOption = 0;
    // Columns: height, speed, direction, three more decimals, the vertical wind (7th ".").
    const std::vector<std::string> file =
        AsdBlock("wind profile", "   HT    SPD   DIR  R1  R2  R3  W ",
                 {"  40.0   5.14  270.0 1.0 2.0 3.0   0.50  9", "  80.0   2.06    0.0 1.0 2.0 3.0  -0.50  9",
                  " 120.0   3.00  999.0 1.0 2.0 3.0   0.00  9"});
    LoadFile("p.txt", file);
    ASSERT_EQ(Load.DeTectKind, "asd/wind");
    EXPECT_TRUE(prompts.messages().empty());
    // 5.14 m/s is 9.99 kt; +0.5 m/s (0.97 kt) is stored as -1.0; direction 0 is 360; direction
    // 999 drops the level.
    EXPECT_EQ(Heights(), (std::vector<double>{40, 80}));
    EXPECT_EQ(Directions(), (std::vector<int>{270, 360}));
    EXPECT_EQ(Speeds(), (std::vector<float>{10.0f, 4.0f}));
    // The sign is turned before rounding: 0.50 m/s becomes -0.972 kt and goes to -1.0, and -0.50
    // m/s becomes 1.0.
    EXPECT_EQ(Verticals(), (std::vector<float>{-1.0f, 1.0f}));
    EXPECT_EQ(Snd.WindWFlag, -1);
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Profiler.ProfilerFlag, -1);
}

TEST_F(DeTectTest, MissingWindsDroppedOrInterpolated) {
    Pgm.SodarOption = 0;
    // 60 m: a missing speed with a good direction; 80 m: a missing direction; 140 m and above:
    // missing with no good level over them.
    const std::vector<std::string> rows = {
        OtherWind("0.040", "   5.1", "270", " 0.0"), OtherWind("0.060", "9999.0", "180", " 0.0"),
        OtherWind("0.080", "   2.0", "999", " 0.0"), OtherWind("0.100", "   5.1", "270", " 0.0"),
        OtherWind("0.140", "   4.0", "999", " 0.0")};
    struct Case {
        int16_t interpolate;
        std::vector<double> heights;
        std::vector<int> directions;
        std::vector<float> speeds;
    };
    const std::vector<Case> cases = {
        {0, {40, 100}, {270, 270}, {9.9f, 9.9f}},
        // The missing speed is filled like the missing direction, not kept as 9999 m/s.
        {-1, {40, 60, 80, 100}, {270, 270, 270, 270}, {9.9f, 9.9f, 9.9f, 9.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interpolate);
        // At -1 the missing winds between two good levels are filled in; at 0 those levels are
        // dropped. The level at 140 m goes in both cases, as there is nothing above it to
        // interpolate to.
        Pgm.RadarOption = c.interpolate;
        LoadFile("p.txt", OtherBlock("WINDS rev 4.1", "  HT   SPD   DIR  RAD  SNR", rows));
        ASSERT_EQ(Load.DeTectKind, "other");
        EXPECT_EQ(Heights(), c.heights);
        EXPECT_EQ(Directions(), c.directions);
        // The sizes must agree before the loop, which indexes the loaded speeds by the expected
        // count.
        ASSERT_EQ(Speeds().size(), c.speeds.size());
        for (std::size_t i = 0; i < c.speeds.size(); ++i) EXPECT_NEAR(Speeds()[i], c.speeds[i], 0.01) << i;
    }
}

TEST_F(DeTectTest, SurfaceWindUnderTheLowestLevel) {
    // The surface speed is this percentage of the lowest level's speed, in whole knots. A level
    // already at 0 m is the surface and gets nothing below it, as the second case shows.
    Pgm.SurfaceWindPct = 50;
    struct Case {
        std::string lowest;
        std::vector<double> heights;
        std::vector<float> speeds;
    };
    const std::vector<Case> cases = {
        // 9.9 kt at 40 m: half of it is 4.96, 5 whole knots.
        {"0.040", {0, 40, 100}, {5.0f, 9.9f, 9.9f}},
        {"0.000", {0, 100}, {9.9f, 9.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lowest);
        LoadFile("p.txt", OtherBlock("WINDS rev 4.1", "  HT   SPD   DIR  RAD  SNR",
                                  {OtherWind(c.lowest, "   5.1", "270", " 0.0"), OtherWind("0.100", "   5.1", "270", " 0.0")}));
        EXPECT_EQ(Heights(), c.heights);
        EXPECT_EQ(Speeds(), c.speeds);
        EXPECT_EQ(Snd.DIR(1), 270);
    }
    // In a merge, and in the merge utility's input run (merge mode off), the lowest measured
    // height is kept for the merge cycle.
    for (int16_t* mode : {&Modes.MergeMode, &Profiler.MergeInputRun}) {
        // Set back in each round; otherwise the 40 left by merge mode would satisfy the check for
        // the input run.
        Load.LowestWindHeight = 0;
        *mode = -1;
        LoadFile("p.txt", OtherBlock("WINDS rev 4.1", "  HT   SPD   DIR  RAD  SNR",
                                     {OtherWind("0.040", "   5.2", "270", " 0.0"), OtherWind("0.100", "   5.1", "270", " 0.0")}));
        *mode = 0;
        EXPECT_FLOAT_EQ(Load.LowestWindHeight, 40);
    }
}

// The position in whole hundredths of a degree, without a point: both blocks are listed and
// each loads at its place, as the same file with "3977.0 -10487.0 1611" does.
TEST_F(DeTectTest, AsdPositionInWholeHundredthsIsRecognised) {
    // 3977 hundredths are 39.77 degrees north, and -10487 are 104.87 west. With and without the
    // decimal point, the result must be the same.
    for (const std::string position : {"3977 -10487 1611", "3977.0 -10487.0 1611"}) {
        SCOPED_TRACE(position);
        std::vector<std::string> first = AsdBlock("temperature profile", "   HT   TEMP  SNR  N",
                                                  {AsdRass("  120.0", "  15.3"), AsdRass("  220.0", "  14.1")});
        std::vector<std::string> second = first;
        first[2] = second[2] = position;
        // The second block gets its own time, so that the last check can tell which of the two
        // otherwise equal blocks was read.
        second[3] = "2019-07-01  13:00:00";
        prompts.clear();
        selector.soundings.push_back({1, false});
        LoadFile("p.txt", Joined(first, second));
        ASSERT_EQ(Snd.DataForm_s, "DeTect");
        EXPECT_EQ(Load.DeTectKind, "asd/temp");
        ASSERT_EQ(Index.NumVelts, 2);
        EXPECT_TRUE(prompts.messages().empty());
        for (long block : {1L, 2L}) {
            // The first block is already loaded by LoadFile, so only the second needs a step.
            if (block == 2) Step(2);
            EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NW");
            EXPECT_DOUBLE_EQ(Snd.LatDM, 39.77);
            EXPECT_DOUBLE_EQ(Snd.LonDM, 104.87);
            EXPECT_FLOAT_EQ(Snd.ElevM, 1611);
            EXPECT_EQ(Temperatures(), (std::vector<float>{15.3f, 15.3f, 14.1f}));
        }
        EXPECT_EQ(Snd.SoundingDTG, "2019-07-01 13:00:00");
    }
}

TEST_F(DeTectTest, ConsensusMinutesMoveTheDateTime) {
    std::vector<std::string> second = OtherBlock("RASS rev 4.1", "  HT    TEMP   SNR", {OtherRass(" 0.120", "  15.3")});
    second[3] = "19 07 01 13 30 00";
    second[4] = "15 minute consensus";
    const std::vector<std::string> file =
        Joined(OtherBlock("RASS rev 4.1", "  HT    TEMP   SNR", {OtherRass(" 0.120", "  15.3")}), second);
    selector.soundings.push_back({1, false});
    // The "_CNS" ending of the file name is what makes the decoder read the consensus line; the
    // same lines are loaded at the end as "p.txt" without it.
    LoadFile("p_CNS", file);
    ASSERT_EQ(Index.NumVelts, 2);
    // 12:30 plus 30 minutes is 13:00, and for the second profile 13:30 plus 15 is 13:45. The title
    // carries the moved time too.
    EXPECT_EQ(Snd.SoundingDTG, "2019-07-01 13:00:00");
    EXPECT_EQ(Snd.VELTINFO, "KBOU profiler RASS rev 4.1  DTG: 2019-07-01 13:00:00");
    Step(2);
    EXPECT_EQ(Snd.SoundingDTG, "2019-07-01 13:45:00");

    // In a merge the first consensus profile of an input run sets the minutes for the run.
    Modes.MergeMode = -1;
    // -999 means that no minutes are set yet for the run; the next consensus profile read in a
    // merge then sets them.
    Load.DeTectMinutes = -999;
    Step(1);
    EXPECT_EQ(Load.DeTectMinutes, 30);
    Step(2);
    // 13:30 plus the 30 minutes kept from the first profile, not plus this profile's own 15.
    EXPECT_EQ(Snd.SoundingDTG, "2019-07-01 14:00:00");
    // Marked as not set again, the second profile becomes the first of a new run and its own 15
    // minutes count.
    Load.DeTectMinutes = -999;
    Step(2);
    EXPECT_EQ(Snd.SoundingDTG, "2019-07-01 13:45:00");
    Modes.MergeMode = 0;

    // Without the consensus ending the line is not read.
    selector.soundings.push_back({1, false});
    LoadFile("p.txt", file);
    EXPECT_EQ(Snd.SoundingDTG, "2019-07-01 12:30:00");
}

TEST_F(DeTectTest, ErrorExit) {
    std::vector<std::string> many;
    // Heights from 0.010 to 1.010 km. The blank in front and the three decimals keep the point at
    // column 3, so every row is good in itself and only their number is at fault.
    for (int i = 1; i <= 101; ++i) many.push_back(OtherRass(" " + vb::Format(i * 0.01, "0.000"), "  15.3"));
    struct Case {
        std::string name, header;
        std::vector<std::string> rows;
        std::string loadType, message;
    };
    const std::vector<Case> cases = {
        {"unknown data word", "HUMID rev 4.1", {OtherRass(" 0.120", "  15.3")}, "", "DeTect data type error."},
        {"101 levels", "RASS rev 4.1", many, "", "DeTect decoder error - type unknown."},
        {"field no number", "RASS rev 4.1", {OtherRass(" 0.120", "  1x.3")}, "", "DeTect decoder error - type unknown."},
        {"time section", "HUMID rev 4.1", {OtherRass(" 0.120", "  15.3")}, "VELTmultiCROS", ""},
    };
    // A good first block lets the file open and be listed without an error; the bad one is then
    // read alone as the second profile.
    const std::vector<std::string> good = OtherBlock("RASS rev 4.1", "  HT    TEMP   SNR", {OtherRass(" 0.120", "  15.3")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selector.soundings.push_back({1, false});
        LoadFile("p.txt", Joined(good, OtherBlock(c.header, "  HT    TEMP   SNR", c.rows)));
        ASSERT_EQ(Index.NumVelts, 2);
        // Cleared after the load, so that what is checked below can only come from reading the bad
        // block.
        prompts.clear();
        Load.c_s.clear();
        Words.MSG.clear();
        // With the time section's load type the same failure shows no box, as many profiles are
        // read in a row there; it is set after the file is open and emptied right after the read.
        Words.LoadType_s = c.loadType;
        if (!c.message.empty()) prompts.answer(1);
        Index.SoundingNum = 2;
        // Called directly and not through Step, which asserts success and would fail the test on
        // the very error it is after.
        ReadChosenSounding();
        Words.LoadType_s.clear();
        if (c.message.empty())
            EXPECT_TRUE(prompts.messages().empty());
        else
            EXPECT_EQ(prompts.messages(), std::vector<std::string>{c.message});
        if (!c.message.empty()) {
            EXPECT_EQ(prompts.asked().at(0).title, "DeTect Decoder Error");
        }
        // With or without a box, each failure leaves the same two marks, so a caller can rely on
        // them and not on the message.
        EXPECT_EQ(Load.c_s, "NODATA");
        EXPECT_EQ(Words.MSG, "ERROR");
    }
}

}  // namespace
}  // namespace velt::test
