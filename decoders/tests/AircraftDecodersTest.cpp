// The aircraft, satellite and radar wind-profile decoders on small files written from their
// layouts, each reached as File > Open reaches it (the recognition cascade, and for LAP its
// listing and another time read again as stepping reads it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/AircraftDecoders.h"
#include "decoders/DecoderFrame.h"
#include "decoders/RadiosondeDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "platform/Prompts.h"
#include "sounding/AircraftSurface.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FormatRecognition.h"

namespace velt::test {
namespace {

// Feeds small text files to the aircraft, satellite and wind-profile decoders and checks what they
// leave in the program's global state. A test builds its lines with the row helpers and passes
// them to Open, which runs recognition and the decoder in one go; Step then reads another time of
// the same file. Results are read back from Snd, Index, Paths, Modes and Words, mostly as whole
// columns compared with a vector. Since that state is shared, each check must come before the next
// Open or Step replaces what it looks at. Boxes are checked through prompts, whose answers must be
// queued before the Open that raises them.
class AircraftDecodersTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallRawFinders();
        InstallRadiosondeDecoders();
        // Pgm outlives a single test, so it is emptied here and again in TearDown; a value set in
        // one test cannot reach the next.
        Pgm = {};
    }
    void TearDown() override {
        Pgm = {};
        DecoderTest::TearDown();
    }
    // Does not check that the load succeeded, so tests of refused files can use it as well. A test
    // that needs a good load asserts the format or the data itself.
    void Open(const std::string& name, const std::vector<std::string>& lines) {
        Hand(name, Join(lines));
        DataFinders();
    }
    // n counts from 1 in the order of the file's listing. The choice must be set before the read,
    // which takes it from Index. A failed ASSERT here leaves Step alone, not the calling test, so
    // the checks after the call still run.
    void Step(long n) {
        Index.SoundingNum = n;
        ASSERT_TRUE(ReadChosenSounding());
    }
    // Pressure, temperature and dew point run to PresLvl; height, direction, speed and vertical
    // wind run to WindLvl. The two counts are independent: the first ACARS test ends with five
    // pressure levels and four wind levels, so entry i of one group need not belong to entry i of
    // the other.
    static std::vector<float> Pressures() { return Column(Snd.PRS, Snd.PresLvl); }
    static std::vector<float> Temperatures() { return Column(Snd.TMP, Snd.PresLvl); }
    static std::vector<float> DewPoints() { return Column(Snd.DPT, Snd.PresLvl); }
    static std::vector<float> Speeds() { return Column(Snd.SPD, Snd.WindLvl); }
    static std::vector<float> Verticals() { return Column(Snd.VVEL, Snd.WindLvl); }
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
    // The arrays are read from index 1 up to and including n. A count of 0 gives an empty vector,
    // which is how a load without levels compares.
    static std::vector<float> Column(const vb::Array<float>& a, long n) {
        std::vector<float> v;
        for (long i = 1; i <= n; ++i) v.push_back(a(i));
        return v;
    }
};

// ---- ACARS -----------------------------------------------------------------------------------

// A report in the columns of the header with `c` extra blanks: 1-6 altitude, 8-11 pressure,
// 13-17 temperature, 19-23 dew point, 28-30 direction, 33-35 speed, each moved c places.
std::string AcarsRow(long c, const std::string& feet, const std::string& mb, const std::string& t, const std::string& td,
                     const std::string& dir, const std::string& kt) {
    // The altitude stays at column 1 whatever c is; the other fields move. With c = 1 the pressure
    // starts at column 9 and the temperature at 14.
    return Columns({{1, feet}, {8 + c, mb}, {13 + c, t}, {19 + c, td}, {28 + c, dir}, {33 + c, kt}});
}

// Pressure levels and winds are thinned separately. The two 700 mb reports become one level but
// keep both winds, as 10000 and 10010 ft differ. The reports at 460 and 455 mb stay two levels but
// share 20000 ft, so one wind is left. The 400 mb report lies after the one with pressure 0 and
// must not appear.
TEST_F(AircraftDecodersTest, AcarsReportsInFileOrderWithTheLaterOfTwoAtOnePressureOrHeight) {
    // Set to a value other than the expected 0, so that the later check proves the load itself
    // resets it.
    AircraftSurface.SurfaceAdded = -1;
    Open("acars.txt", {"", "", "DEN ascent flight 1234",
                       " P_alt   mb    T    Td     dir  kt",
                       "    ft   mb    C     C     deg  kt",
                       "------------------------------------",
                       AcarsRow(0, "  5000", " 850", " 15.0", " 10.0", "270", " 20"),
                       AcarsRow(0, " 10000", " 700", "  5.0", "-----", "  0", " 30"),
                       AcarsRow(0, " 10010", " 700", "  4.0", " -5.0", "280", " 32"),
                       AcarsRow(0, " 15000", " 600", " -5.0", "-10.0", "---", "   "),
                       AcarsRow(0, " 20000", " 460", "-20.0", "-30.0", "290", " 40"),
                       AcarsRow(0, " 20000", " 455", "-21.0", "-31.0", "300", " 45"),
                       AcarsRow(0, " 21000", "   0", "-22.0", "-32.0", "300", " 45"),
                       AcarsRow(0, " 25000", " 400", "-30.0", "-40.0", "310", " 50")});
    ASSERT_EQ(Snd.DataForm_s, "ACARS");
    EXPECT_EQ(Snd.VELTNAME, "acars.txt");
    EXPECT_EQ(Snd.VELTINFO, "DEN ascent flight 1234");
    // The later 700 mb report stands; "-----" is the missing dew point; "---" gives no wind;
    // pressure 0 ends the data.
    EXPECT_EQ(Pressures(), (std::vector<float>{850, 700, 600, 460, 455}));
    EXPECT_EQ(Temperatures(), (std::vector<float>{15, 4, -5, -20, -21}));
    // The second value is -5 from the later 700 mb report; the missing dew point of the earlier
    // one went with its level.
    EXPECT_EQ(DewPoints(), (std::vector<float>{10, -5, -10, -30, -31}));
    // 10000 ft is 3048.0 m; the later report at 20000 ft stands; direction 0 is 360.
    EXPECT_EQ(Heights(), (std::vector<double>{1524, 3048, 3051, 6096}));
    EXPECT_EQ(Directions(), (std::vector<int>{270, 360, 280, 300}));
    // ACARS speeds are already in knots and come through unchanged. The fourth is 45, from the
    // later report at 20000 ft, not 40.
    EXPECT_EQ(Speeds(), (std::vector<float>{20, 30, 32, 45}));
    EXPECT_EQ(Snd.ElevM, 0);
    EXPECT_EQ(Snd.ElevF, 0);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_EQ(Modes.GroundBlockOff, -1);
    EXPECT_EQ(AircraftSurface.SurfaceAdded, 0);
    // The launch height is that of the lowest wind, 5000 ft or 1524 m, while the station elevation
    // stays 0.
    EXPECT_EQ(Snd.LaunchHeight, 1524);
    EXPECT_EQ(Snd.CSVLevelSource, 1);
    // Five pressure levels are loaded, yet HT ends at index 1, so its size must not be taken for
    // the level count.
    EXPECT_EQ(Snd.HT.ubound(), 1);
    EXPECT_EQ(Index.NumVelts, 1);
    // The next sounding starts at the ground again until its decoder says otherwise.
    ClearData();
    EXPECT_EQ(Modes.GroundBlockOff, 0);
}

// The header has four blanks between P_alt and mb instead of three, and the decoder must move its
// columns by one to match. Read in the unmoved columns 8-11, " 900" would lose its last digit and
// give 90. The column header is also the first line here, so no title is left to name the flight.
TEST_F(AircraftDecodersTest, AcarsFourBlankHeaderMovesTheColumnsAndNamesAnUnknownLocation) {
    Open("acars4.txt", {" P_alt    mb     T    Td     dir  kt", "    ft    mb", "----",
                        AcarsRow(1, "  3000", " 900", " 18.5", " 12.5", " 90", "  8"),
                        AcarsRow(1, "  6000", " 800", " 10.0", "  2.0", "100", " 12")});
    EXPECT_EQ(Snd.VELTINFO, "ACARS data of unknown location");
    EXPECT_EQ(Pressures(), (std::vector<float>{900, 800}));
    EXPECT_EQ(Temperatures(), (std::vector<float>{18.5f, 10}));
    EXPECT_EQ(DewPoints(), (std::vector<float>{12.5f, 2}));
    EXPECT_EQ(Directions(), (std::vector<int>{90, 100}));
    EXPECT_EQ(Speeds(), (std::vector<float>{8, 12}));
    // Heights are metres kept to a tenth: 3000 ft x 0.3048 is 914.4, while 10010 ft in the test
    // before, 3051.048 m, comes out as 3051.
    EXPECT_EQ(Heights(), (std::vector<double>{914.4, 1828.8}));
}

// A refused load shows in the empty file names, not in the level count, which can stay above 0. A
// box appears when not even one report could be completed; the first case has a good report ahead
// of the bad one and is refused without a box.
TEST_F(AircraftDecodersTest, AcarsFaultsLoadNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int pressureLevels;  // the count reached when the fault stopped the reading (the failing report counted)
        bool noCompleteReport;  // then the refusal says why in a box
    };
    const std::vector<Case> cases = {
        {"a temperature that is no number", {"title", " P_alt   mb", "u", "-", AcarsRow(0, "  5000", " 850", " 15.0", " 10.0", "270", " 20"),
                                              AcarsRow(0, " 10000", " 700", " abc ", " -5.0", "280", " 30")}, 2, false},
        {"a report whose altitude is no number", {"title", " P_alt   mb", "u", "-", AcarsRow(0, "  5x00", " 850", " 15.0", " 10.0", "270", " 20")}, 1, true},
        {"no lines under the column header", {"title", " P_alt   mb"}, 0, true},
        {"a report cut after its pressure", {"title", " P_alt   mb", "u", "-", AcarsRow(0, "  5000", " 850", "", "", "", "")}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        // Queued just for the cases that expect a box; the count of boxes checked below then tells
        // whether one came up.
        if (c.noCompleteReport) prompts.answer(platform::answer::OK);
        Open("bad.txt", c.lines);
        EXPECT_TRUE(Snd.VELTNAME.empty());
        EXPECT_TRUE(Paths.DataFileName.empty());
        EXPECT_EQ(Snd.PresLvl, c.pressureLevels);
        // An ASSERT, because the checks that follow index the first box and would read past the
        // end of an empty list.
        ASSERT_EQ(prompts.asked().size(), c.noCompleteReport ? 1u : 0u);
        if (c.noCompleteReport) {
            EXPECT_EQ(prompts.asked()[0].title, "ACARS Decoder Error");
            EXPECT_NE(prompts.asked()[0].text.find("bad.txt holds no complete report under its column header"),
                      std::string::npos)
                << prompts.asked()[0].text;
        }
    }
    prompts.clear();
    // A report cut short has blank fields, no values: its level stands without its dew point
    // and its wind.
    Open("cut.txt", {"title", " P_alt   mb", "u", "-", AcarsRow(0, "  5000", " 850", " 15.0", "", "", ""),
                     AcarsRow(0, " 10000", " 700", "  5.0", " -5.0", "280", " 30")});
    EXPECT_EQ(Paths.DataFileName, "cut.txt");
    EXPECT_EQ(Pressures(), (std::vector<float>{850, 700}));
    // 999.9 stands for a missing dew point, so the level keeps its place and the columns stay
    // aligned.
    EXPECT_EQ(DewPoints(), (std::vector<float>{999.9f, -5}));
    EXPECT_EQ(Directions(), (std::vector<int>{280}));
    EXPECT_TRUE(prompts.asked().empty());
    // A profile of one report without its wind is that report's level, and no launch height.
    Open("one.txt", {"title", " P_alt   mb", "u", "-", AcarsRow(0, "  5000", " 850", " 15.0", "", "", "")});
    EXPECT_EQ(Paths.DataFileName, "one.txt");
    EXPECT_EQ(Pressures(), (std::vector<float>{850}));
    EXPECT_EQ(Temperatures(), (std::vector<float>{15}));
    EXPECT_EQ(Snd.WindLvl, 0);
    // With no wind there is no lowest wind height to take, and the launch height stays 0 although
    // the report gives 5000 ft.
    EXPECT_EQ(Snd.LaunchHeight, 0);
    EXPECT_TRUE(prompts.asked().empty());
    // Without the column header the decoder says so itself.
    Paths.DriveFileName = dir.write("none.txt", Join({"title", "no header here"}));
    // Called directly on the path in DriveFileName, past recognition, so that the refusal checked
    // here is the decoder's own: an error word, no levels and no box.
    LoadACARS();
    EXPECT_EQ(Words.MSG, "error");
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_TRUE(prompts.asked().empty());
}

// ---- NUCAPS and AWIPS ------------------------------------------------------------------------

const std::string kNucapsHeader = "OBS NUCAPS 190520/12(NOAA-20) STNID=KOUN; LAT=35.23; LON=-97.47 ; ";

// The blank after each comma matters: the reading of levels stops at a line that has no blank, as
// "END" does in the NUCAPS test. The seventh value is the same in each row, and no test expects
// anything from it.
std::string Level(const std::string& p, const std::string& h, const std::string& t, const std::string& td, const std::string& dir,
                  const std::string& kt) {
    return p + ", " + h + ", " + t + ", " + td + ", " + dir + ", " + kt + ", -9999.00";
}

// Each line can give a temperature level, a wind, both or neither. The 925 mb line gives a level
// without a wind and the 850 mb line a wind without a level, so both counts come to three from
// different lines. The 500 mb line after "END" must not be read.
TEST_F(AircraftDecodersTest, NucapsLevelsAndHeader) {
    Open("nucaps.txt", {kNucapsHeader, "PRESSURE, HGHT, TEMP, DWPT, WDIR, WSPD, OMEG",
                        Level("1000.00", "-9999.00", "25.30", "20.10", "0.00", "10.00"),
                        Level("925.00", "760.00", "20.00", "-9999.00", "-9999.00", "12.00"),
                        Level("850.00", "1500.00", "-9999.00", "-9999.00", "250.00", "20.50"),
                        Level("700.004", "3100.40", "5.24", "-2.00", "260.00", "30.04"),
                        "END",
                        Level("500.00", "5700.00", "-10.00", "-20.00", "270.00", "40.00")});
    ASSERT_EQ(Snd.DataForm_s, "NUCAPS");
    EXPECT_EQ(Snd.VELTNAME, "nucaps.txt");
    // -9999 dew point is missing; -9999 temperature gives no temperature level but its wind;
    // -9999 direction gives no wind; a line without a blank ends the levels.
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 925, 700}));
    // Temperatures are rounded to a tenth, so 5.24 becomes 5.2. The 850 mb line is absent because
    // its temperature is missing.
    EXPECT_EQ(Temperatures(), (std::vector<float>{25.3f, 20, 5.2f}));
    EXPECT_EQ(DewPoints(), (std::vector<float>{20.1f, 999.9f, -2}));
    // The first height -9999 reads 0; direction 0 is 360.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 1500, 3100}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 250, 260}));
    // Speeds are kept to a tenth as well: 30.04 becomes 30 and 20.50 stays 20.5.
    EXPECT_EQ(Speeds(), (std::vector<float>{10, 20.5f, 30}));
    // The header's 190520/12 is year, month, day and hour: 2019-05-20 at 12:00.
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-05-20 12:00:00");
    EXPECT_EQ(Snd.VELTINFO, "STNID=KOUN / DTG: 2019-05-20 12:00:00");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 35.23);
    EXPECT_EQ(Snd.LatHem, "N");
    // The header's -97.47 is split into a positive value and a hemisphere letter, here W, so code
    // that needs the sign must take it from LonHem.
    EXPECT_DOUBLE_EQ(Snd.LonDM, 97.47);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.CSVLevelSource, 1);
    EXPECT_EQ(Snd.PresLvlX, 0);
}

// The lowest level's height, 345 m, becomes the station elevation and is taken off each height, so
// 990 m is stored as 645.
TEST_F(AircraftDecodersTest, AwipsTextLoadsOneSoundingWithHeightsAboveItsLowestLevel) {
    Open("awips.txt", {"SNDTYPE=OBS; TITLE=OUN 190521/00(OBS); LAT=35.18; LON=-97.44 ; ",
                       " PRESSURE, HGHT, TEMP, DWPT, WDIR, WSPD, OMEG",
                       Level("970.00", "345.00", "30.00", "20.00", "170.00", "12.00"),
                       Level("900.00", "990.00", "25.00", "15.00", "190.00", "20.00")});
    ASSERT_EQ(Snd.DataForm_s, "AWIPS");
    EXPECT_EQ(Index.NumVelts, 1);
    EXPECT_EQ(Paths.DataFileName, "awips.txt");
    EXPECT_EQ(Snd.ElevM, 345);
    EXPECT_EQ(Heights(), (std::vector<double>{0, 645}));
    // This header has no STNID field, so the information line is the date and time alone, without
    // the station part seen for NUCAPS.
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2019-05-21 00:00:00");
    // A line of blanks after the levels ends them: no level of no values.
    Open("awips.txt", {"SNDTYPE=OBS; TITLE=OUN 190521/00(OBS); LAT=35.18; LON=-97.44 ; ",
                       " PRESSURE, HGHT, TEMP, DWPT, WDIR, WSPD, OMEG",
                       Level("970.00", "345.00", "30.00", "20.00", "170.00", "12.00"),
                       Level("900.00", "990.00", "25.00", "15.00", "190.00", "20.00"), "   "});
    // The last line is made of blanks, so the rule that a line without a blank ends the levels
    // would not stop at it; the decoder needs a test of its own for such a line.
    EXPECT_EQ(Pressures(), (std::vector<float>{970, 900}));
}

// One bad temperature in the second level refuses the whole file, the good first level included,
// and no box is shown. The format name is still set, which shows that the file was recognised and
// then refused by its decoder. The what field is both the trace label and the format name
// expected.
TEST_F(AircraftDecodersTest, NucapsAndAwipsFaultsLoadNothing) {
    struct Case {
        const char* what;
        std::string header, columns;
    };
    const std::vector<Case> cases = {
        {"NUCAPS", kNucapsHeader, "PRESSURE"},
        {"AWIPS", "SNDTYPE=OBS; LAT=35.18; LON=-97.44 ; ", " PRESSURE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open("bad.txt", {c.header, c.columns, Level("1000.00", "100.00", "20.00", "10.00", "180.00", "5.00"),
                         Level("925.00", "760.00", "1x.00", "9.00", "190.00", "8.00")});
        EXPECT_EQ(Snd.DataForm_s, c.what);
        EXPECT_TRUE(Paths.DataFileName.empty());
        EXPECT_TRUE(prompts.asked().empty());
    }
}

// ---- LAP ---------------------------------------------------------------------------------------

// A level line: 1-2 flag, 6-11 height, 14-18 speed (m/s), 21-25 direction, 41-46 vertical wind.
std::string LapRow(const std::string& flag, const std::string& height, const std::string& speed, const std::string& direction,
                   const std::string& vertical) {
    // The texts at columns 26 and 47 fill the space around the fields; no expected value comes
    // from them.
    return Columns({{1, flag}, {6, height}, {14, speed}, {21, direction}, {26, "  snr  cnt"}, {41, vertical}, {47, "  q"}});
}

std::vector<std::string> LapHeader() {
    return {"CDF Type: LAP  Program: WINDS  Version: 4.1",
            Columns({{1, "Project:"}, {24, "BOULDER"}}),
            Columns({{1, "Date:"}, {24, "01/12/19"}}),
            Columns({{1, "Elevation (m):"}, {23, "  1650"}}),
            Columns({{1, "Lat (deg)"}, {23, " 40.05"}, {32, "North"}, {40, "Lon (deg)"}, {59, "  105.251"}, {68, "  W"}}),
            "Code  HT   SPD  DIR"};
}

// The count k is what the block announces, not what follows it; LapFile announces 30 lines and
// leaves the tenth empty.
std::string LapBlockHead(const std::string& hhmm, long k) { return Columns({{1, hhmm}, {5, vb::Format(k, "##########")}}); }

// Three times that differ in how their levels end: 0630 is complete with one flagged line, 0700
// breaks off at an empty line, and 0730 has a flag that cannot be read. The tests rely on this
// order, as Step picks a time by its position.
std::vector<std::string> LapFile() {
    std::vector<std::string> l = LapHeader();
    l.push_back(LapBlockHead("0630", 4));
    l.push_back(LapRow(" 0", "   100", " 10.0", "  270", " -0.06"));
    l.push_back(LapRow(" 1", "   200", " 99.0", "   90", "  0.00"));
    l.push_back(LapRow(" 0", "   300", "  5.0", "    0", "  0.06"));
    l.push_back(LapRow(" 0", "   500", "  3.0", "   45", "  0.00"));
    // Thirty lines announced, the tenth empty.
    l.push_back(LapBlockHead("0700", 30));
    for (int k = 1; k <= 30; ++k) l.push_back(k == 10 ? "" : LapRow(" 0", vb::Format(k * 100, "######"), "  4.0", "  180", "  0.00"));
    // A blank flag does not read as a number.
    l.push_back(LapBlockHead("0730", 2));
    l.push_back(LapRow(" 0", "   100", "  4.0", "  180", "  0.00"));
    l.push_back(LapRow("  ", "   200", "  4.0", "  180", "  0.00"));
    return l;
}

TEST_F(AircraftDecodersTest, LapTimesFromTheListing) {
    // Queues the choice of the first time before the file is opened, because a file with several
    // times asks for one.
    selector.soundings.push_back({1, false});
    Open("lap.txt", LapFile());
    ASSERT_EQ(Snd.DataForm_s, "LAP");
    ASSERT_EQ(Index.NumVelts, 3);
    // Flag 1 is skipped; direction 0 is 360; three levels above 2 m get the surface level.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 100, 300, 500}));
    EXPECT_EQ(Directions(), (std::vector<int>{270, 270, 360, 45}));
    // Speeds change from m/s to knots and keep a tenth: 10.0 m/s is 19.4 kt, 5.0 is 9.7 and 3.0 is
    // 5.8. The added surface level takes half the lowest speed, 9.7, and the lowest direction,
    // 270.
    EXPECT_EQ(Speeds(), (std::vector<float>{9.7f, 19.4f, 9.7f, 5.8f}));
    // Vertical winds also go to knots, but to the next lower tenth: -0.06 m/s is -0.117 kt and
    // gives -0.2, while 0.06 gives 0.1. The surface level has 0.
    EXPECT_EQ(Verticals(), (std::vector<float>{0, -0.2f, 0.1f, 0}));
    EXPECT_EQ(Snd.VELTINFO, "BOULDER  -  DTG: 2019-01-12 06:30:00");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-01-12 06:30:00");
    EXPECT_EQ(Snd.ElevM, 1650);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 40.05);
    EXPECT_EQ(Snd.LatHem, "North");
    EXPECT_DOUBLE_EQ(Snd.LonDM, 105.251);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindWFlag, -1);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    const std::vector<std::string> l = LapFile();
    std::string raw;
    // The raw text runs from the date line to the last row of the chosen block: six header lines,
    // the block head as the seventh, then its four rows up to the eleventh. The flagged row is in
    // it although it gives no level. A longer header or first block would move these bounds.
    for (long n = 3; n <= 11; ++n) raw += l[static_cast<std::size_t>(n - 1)] + "\r";
    EXPECT_EQ(ReadAll(frame::RetrievePath()), raw + "\r\n");

    // The empty tenth line ends the block after nine levels.
    Step(2);
    EXPECT_EQ(Heights(), (std::vector<double>{0, 100, 200, 300, 400, 500, 600, 700, 800, 900}));
    // A blank flag leaves the time without levels.
    Step(3);
    // The good first row of this time is dropped too. The read still succeeds, since Step requires
    // it, so callers must be ready for a chosen time with no winds.
    EXPECT_EQ(Snd.WindLvl, 0);
}

// With one time in the file no choice is queued, and the sounding loads directly.
TEST_F(AircraftDecodersTest, LapSingleTimeTakesItsListingLine) {
    std::vector<std::string> l = LapHeader();
    l.push_back(LapBlockHead("1215", 1));
    l.push_back(LapRow(" 0", "   100", " 10.0", "  270", "  0.00"));
    Open("lap1.txt", l);
    ASSERT_EQ(Index.NumVelts, 1);
    EXPECT_EQ(Snd.VELTINFO, "BOULDER  -  DTG: 2019-01-12 12:15:00");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-01-12 12:15:00");
    // A single level gets no surface level beneath it, unlike the times with several levels.
    EXPECT_EQ(Heights(), (std::vector<double>{100}));
}

// ---- NEXRAD VWP -------------------------------------------------------------------------------

// A table row from its marker: height (hundreds of feet) at +5, direction at +35, speed at +41.
std::string VwpRow(const std::string& height, const std::string& direction, const std::string& speed) {
    // The row ends in blanks and has no line end, so rows can be joined directly and the next "P "
    // marker stands apart. Each row holds NA in other fields too; those must not cost the row, as
    // an NA in its height or direction does.
    return Columns({{1, "P "}, {6, height}, {10, " 1.0  2.0   NA"}, {36, direction}, {42, speed}, {45, "  2.1  NA  12.3  0.5  "}});
}

// The whole table is one long line: heading, rows, then the parameters text that follows them.
// Tests replace entry 0 (the line naming the station) and entry 2 (the product) by index, so this
// order must hold.
std::vector<std::string> VwpFile(const std::vector<std::string>& rows) {
    std::string product = "NVW  ";
    product += Columns({{1, "VAD WIND PROFILE"}, {23, "01/12/19"}, {33, "06:30"}, {39, " ALT  U   V   W  DIR SPD RMS DIV SRNG ELEV"}});
    product += " 100ft m/s m/s cm/s deg kts kts E-3/s nm deg ";
    for (const std::string& r : rows) product += r;
    product += " ADAPTABLE PARAMETERS: VAD SCAN";
    return {"SDUS35 KBOU 121200", "NVWFTG", product, ""};
}

// Must run before Open, as the VWP decoder takes the station's elevation and position from this
// list. The KBOU record gives 300 m, which the expected heights have subtracted.
void WriteVwpStations(const TempDir& dir) {
    std::string list;
    for (int k = 1; k <= 12; ++k) list += "\"heading " + std::to_string(k) + "\",";
    list += "\r\n72469,\"KBOU\",\"BOULDER\",\"CO\",300,40.05,N,105.25,W\r\n99999,\"\",\"\",\"\",0,0,N,0,E\r\n";
    dir.write("VELT.STN", list);
}

TEST_F(AircraftDecodersTest, VwpRowsAboveTheStationAndMissingFieldsDropOnlyTheirRow) {
    WriteVwpStations(dir);
    struct Case {
        const char* what;
        long row;               // the row with an NA field
        bool heightMissing;     // NA in its height, else in its direction
    };
    const std::vector<Case> cases = {{"height NA", 7, true}, {"direction NA", 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> rows;
        std::vector<double> heights{0};
        std::vector<int> directions;
        std::vector<float> speeds;
        for (long r = 1; r <= 45; ++r) {
            const bool na = r == c.row;
            rows.push_back(VwpRow(na && c.heightMissing ? " NA" : vb::Format(r * 10, "000"), na && !c.heightMissing ? " NA" : vb::Format(100 + r, "000"),
                                  vb::Format(10 + r, "##0")));
            // The row with NA adds nothing to the expected columns, and its neighbours must close
            // up around it.
            if (na) continue;
            // Heights are in hundreds of feet, so row r is at r x 1000 ft or r x 304.8 m, rounded
            // before the elevation comes off: row 1 is 305 - 300 = 5, row 3 is 914 - 300 = 614.
            heights.push_back(vb::RoundEven(r * 304.8) - 300);
            directions.push_back(static_cast<int>(100 + r));
            speeds.push_back(static_cast<float>(10 + r));
        }
        // The surface level under the lowest at 5 m: its direction, half its speed.
        directions.insert(directions.begin(), directions.front());
        // Done after the loop, once the lowest row is known: 11 kt gives 5.5 at the surface. The
        // heights need no such step, as their list began with 0.
        speeds.insert(speeds.begin(), speeds.front() / 2);
        Open("vwp.txt", VwpFile(rows));
        ASSERT_EQ(Snd.DataForm_s, "NEXRAD VWP");
        EXPECT_EQ(Snd.WindLvl, 45);  // 44 rows and the surface
        EXPECT_EQ(Heights(), heights);
        EXPECT_EQ(Directions(), directions);
        EXPECT_EQ(Speeds(), speeds);
    }
    // From here on the values come from the last case loaded; they depend on the station list and
    // the file header, not on which row had NA.
    EXPECT_EQ(Snd.StationID, "KBOU");
    EXPECT_EQ(Snd.ElevM, 300);
    EXPECT_EQ(Snd.LatLonFormat, "dec");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 40.05);
    EXPECT_EQ(Snd.LonHem, "W");
    // Latitude holds degrees and minutes rather than decimal degrees: 40.05 degrees is 40 degrees
    // 3 minutes, written 40.03.
    EXPECT_FLOAT_EQ(Snd.Latitude, 40.03f);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019/01/12 06:30:00");
    EXPECT_EQ(Snd.VELTINFO, "SDUS35 KBOU 121200 // DTG: 2019/01/12 06:30:00");
    EXPECT_EQ(Snd.WindWFlag, 0);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_EQ(Snd.PresLvl, 0);
}

TEST_F(AircraftDecodersTest, VwpTableContinuesAfterAPageBreak) {
    WriteVwpStations(dir);
    // A marker-like "P " closes the first page; the next page's heading "VAD ... nm" follows it
    // within the page-heading distance, and its rows are read after its "nm".
    std::vector<std::string> rows = {VwpRow("010", "180", " 10"), VwpRow("020", "190", " 12"), VwpRow("030", "200", " 14"),
                                     VwpRow("040", "210", " 16")};
    rows.push_back("P 2   VAD WIND PROFILE  ALT 100ft deg kts nm deg ");
    rows.push_back(VwpRow("050", "220", " 18"));
    rows.push_back(VwpRow("060", "230", " 20"));
    Open("vwp.txt", VwpFile(rows));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 5, 310, 614, 919, 1224, 1529}));
    EXPECT_EQ(Directions(), (std::vector<int>{180, 180, 190, 200, 210, 220, 230}));
    // The same product with its lines ended by line feeds alone reads the same.
    std::string text;
    for (const std::string& line : VwpFile(rows)) text += line + "\n";
    // Handed over without Open, which would join the lines in its own way and not with bare line
    // feeds.
    Hand("vwp.txt", text);
    DataFinders();
    EXPECT_EQ(Heights(), (std::vector<double>{0, 5, 310, 614, 919, 1224, 1529}));
}

TEST_F(AircraftDecodersTest, VwpStationMissingFromTheListIsToldAndLoadsNothing) {
    WriteVwpStations(dir);
    std::vector<std::string> file = VwpFile({VwpRow("010", "180", " 10"), VwpRow("020", "190", " 12"), VwpRow("030", "200", " 14")});
    // The second word of the first line names the station, and KXYZ is not in the list written
    // above. Without an elevation the heights cannot be put above the station, so nothing is
    // loaded.
    file[0] = "SDUS35 KXYZ 121200";
    const std::string text =
        "The data file does not contain station Elevation.  Therefore, you must add  KXYZ  to the VELT.STN station locator "
        "file.\r\n\r\nUse VELT's  EDIT Menu, 'Edit Station Locator File' option.";
    prompts.answer(platform::answer::OK);
    Open("vwp.txt", file);
    ASSERT_EQ(Titles(), (std::vector<std::string>{"Elevation data is missing"}));
    EXPECT_EQ(prompts.asked().front().text, text);
    // Masked, because the style may carry other bits, such as those for buttons, that this test
    // leaves open.
    EXPECT_EQ(prompts.asked().front().style & platform::style::Information, platform::style::Information);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_TRUE(Paths.DataFileName.empty());
    // A run nobody watches keeps the text instead.
    prompts.clear();
    // No answer is queued for this run, as no box may appear; the same text must be found in
    // StoredError.
    Modes.QuietMode = -1;
    Open("vwp.txt", file);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.StoredError, text);
    EXPECT_EQ(Snd.WindLvl, 0);
}

TEST_F(AircraftDecodersTest, VwpWithoutItsTableLoadsNothingSilently) {
    WriteVwpStations(dir);
    std::vector<std::string> file = VwpFile({VwpRow("010", "180", " 10")});
    // Replaces the product line but leaves KBOU in the header, so the missing table, not a missing
    // station, is what stops the load.
    file[2] = "NVW product text without a table";
    Open("vwp.txt", file);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
}  // namespace velt::test
