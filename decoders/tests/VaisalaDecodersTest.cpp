// The Vaisala recogniser's table on small heads written from the marks of each kind, and the
// MW41 text exports: the real fixed-column export of the shared test data, and small files in
// the tab-separated and the older fixed-column layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/DecoderFind.h"
#include "decoders/ResearchDecoders.h"
#include "decoders/DecoderFrame.h"
#include "decoders/VaisalaDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

// Checks how Vaisala files are recognised and decoded, by loading small written files and one real
// export and comparing the shared sounding state with values worked out by hand. A test hands over
// a file, then either calls Recognise, which picks the decoder from the file's head, or calls one
// Load function directly. The decoders leave their results in globals such as Snd, LevelTrack,
// Load, Words and Paths, which the expectations read. Questions to the user are answered from the
// queue in prompts, so an answer is queued before the load that asks. The line builders between
// the tests put texts at the columns, tabs or attributes the decoders read.
class VaisalaDecodersTest : public DecoderTest {
protected:
    // Recognise starts from DataFinders, so the finders and decoders are installed before a test
    // body runs; the base class sets up its part first.
    void SetUp() override {
        DecoderTest::SetUp();
        InstallRawFinders();
        InstallResearchDecoders();
    }
    // Runs the general cascade first and goes on to the Vaisala recogniser only if the cascade
    // left "continue" in Words.MSG. A file that the cascade has already dealt with is therefore
    // not offered a second time.
    void Recognise() {
        DataFinders();
        if (Words.MSG == "continue") VaisalaFinder();
    }
    // Copies the levels into a plain vector so that one comparison checks both their number and
    // their values. The sounding arrays count from 1, so the loop runs from 1 up to and including
    // PresLvl.
    static std::vector<float> Pressures() {
        std::vector<float> p;
        for (long i = 1; i <= Snd.PresLvl; ++i) p.push_back(Snd.PRS(i));
        return p;
    }
    // Winds have their own count, WindLvl, which can be smaller than PresLvl: the XML test below
    // has five pressures but three directions. Index i here is therefore not the same row as index
    // i in Pressures once a level without wind has been loaded.
    static std::vector<int> Directions() {
        std::vector<int> d;
        for (long i = 1; i <= Snd.WindLvl; ++i) d.push_back(Snd.DIR(i));
        return d;
    }
    // Heights run with the winds, not with the pressures, so they are bounded by WindLvl too. The
    // expected values are metres above the first level or the station, which is why the lists
    // below begin with 0.
    static std::vector<double> Heights() {
        std::vector<double> h;
        for (long i = 1; i <= Snd.WindLvl; ++i) h.push_back(Snd.HGT(i));
        return h;
    }
};

// Lines 1..n of a head with the given lines placed (1-based) and the rest blank.
std::vector<std::string> Head(std::initializer_list<std::pair<long, std::string>> placed, long n = 50) {
    // Lines that are not placed hold the words "header line", so they have a length and letters
    // but none of the marks tested for. A placed number is a 1-based line: 12 goes to index 11. It
    // must lie within 1..n, because the subscript is not checked.
    std::vector<std::string> lines(static_cast<std::size_t>(n), "header line");
    for (const auto& [at, text] : placed) lines[static_cast<std::size_t>(at - 1)] = text;
    return lines;
}

// The last line gets its line break as well, so a written file ends in CR LF; no lines at all give
// an empty text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
}

// Needs no fixture: FindVaisalaFormat is a lookup on the lines alone, so no file is handed over
// and no decoder runs. What the load then does with a match is left to the fixture tests.
TEST(VaisalaFinderTable, KindsByTheirMarks) {
    const std::string map = "Information about map: ";
    // The first "." at 24 in 62 characters, at 16 in 36.
    const std::string line62 = std::string(19, ' ') + "1013.2" + std::string(37, ' ');
    const std::string line36 = std::string(11, ' ') + "1013.2" + std::string(19, ' ');
    // One head and the answer expected for it. An empty dataType means that no format may match;
    // mode tells apart the layouts that share a data type, such as 1 and 2 of "Vaisala/Text".
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string dataType;
        int mode;
    };
    const std::vector<Case> cases = {
        {"sonde type on line 12", Head({{12, "Sonde type   RS41-SG"}}), "Vaisala RS41SG", 0},
        {"sonde type on line 5", Head({{5, "Sonde type   RS41-SG"}}), "", 0},
        {"sonde type split over two lines", Head({{12, "Sonde type"}, {13, "RS41-SG"}}), "", 0},
        {"sonde type in lower case", Head({{12, "sonde type   RS41-SG"}}), "", 0},
        {"release line four above the software line", Head({{3, "Balloon release date and time  x"}, {7, "Software version  2.1"}}), "Vaisala MW", 0},
        {"release line three above the software line", Head({{3, "Balloon release date and time  x"}, {6, "Software version  2.1"}}), "", 0},
        {"MW41 system line with a release line",
         Head({{2, "System trademark and model   \tMW41"}, {6, "Balloon release date and time \t2020-02-18T22:19:51"}, {27, "Software version"}}),
         "Vaisala MW", 0},
        {"XML with its id on line 2", Head({{1, "<SynchronizedSoundingData>"}, {2, "<Row SoundingIdPk=\"1\""}}), "Vaisala RS41", 0},
        {"XML with its id first on line 3", Head({{1, "<SynchronizedSoundingData>"}, {3, "<Row SoundingIdPk=\"1\""}}), "", 0},
        {"Text92 header", Head({{2, "Date: 01.12.18 Start time: 11:15 Number of probe: 7"}}), "Vaisala Text92", 0},
        {"WMO listing", Head({{1, "Launch time   : 12:00"}, {3, "  Hght  Press"}}), "Vaisala WMO", 0},
        {"EOL file", Head({{1, "Data Type/Direction: EOL Sounding Format/Ascending"}}), "Vaisala EOL", 0},
        {"EDT map line on line 2", Head({{2, map + "EDT"}}), "Vaisala EDT", 0},
        {"FLEDT map line", Head({{4, map + "FLEDT"}}), "Vaisala EDT", 0},
        {"EDT with GPS", Head({{10, "EDT LEVEL OUTPUT with GPS Lat, Long, Alt"}}), "Vaisala EDT_GPS", 0},
        {"EDT map line on line 8", Head({{8, map + "EDT"}}), "Vaisala EDTarchive", 0},
        {"GAUS records", Head({{2, "GAUS-T01 STA 123"}, {3, "GAUS-T01 COM x"}}), "Vaisala GAUS", 0},
        {"UMQ counts occurrences",
         Head({{1, "Station  : 72357"}, {2, "Location : 35.2 N 97.4 W"}, {3, "RS-number: 1"}, {4, "RS-number: 2"}, {6, "hPa    degC      %"}}),
         "Vaisala UMQ", 0},
        {"PTU header",
         Head({{1, "Station  : 72357"}, {2, "Location : 35.2 N"}, {3, "RS-number 123"}, {45, " min  s      hPa"}}), "Vaisala PTU", 0},
        {"RS92 header", Head({{2, "Station Name: OUN  Radiosonde Type:  RS92"}, {3, "Lat 35.2"}, {4, "Lon -97.4"}}), "Vaisala RS92", 0},
        {"RS listing without AscRa",
         Head({{1, "Station  : 72357"}, {2, "Location : 35.2 N"}, {3, "RS-number: 1"}, {5, "  hPa   degC   %"}}), "Vaisala RS", 0},
        {"DigiCORA listing",
         Head({{1, "Station  : 72357"}, {2, "Location : 35.2 N"}, {3, "RS-number: 1"}, {5, " min s  hPa   degC   %  AscRa"}}), "Vaisala Digicora", 0},
        {"RS listing with AscRa and the wide header",
         Head({{1, "Station  : 72357"}, {2, "Location : 35.2 N"}, {3, "RS-number: 1"}, {5, "  hPa    degC      %"}, {6, " AscRa"}}), "Vaisala RS", 1},
        {"high-density first line", Head({{1, "  0 00  1.2  3.4  5.6  7.8"}}), "Vaisala AED", 0},
        {"PTU with ozone", Head({{1, "PTU and CALC_OZONE"}}), "Vaisala Ozozne", 0},
        {"older EDT", Head({{1, "RSM 12"}, {3, "Station Name   OUN"}}), "Vaisala EDT2", 0},
        {"text listing, layout 1", Head({{1, line62}}), "Vaisala/Text", 1},
        {"text listing, layout 2", Head({{1, line36}}), "Vaisala/Text", 2},
        {"nothing of ours", Head({{1, "LEVEL  PRES  TEMP"}}), "", 0},
        {"an empty file", {}, "", 0},
    };
    // The two text layouts are made by counting blanks: 19 + 6 + 37 is 62 and 11 + 6 + 19 is 36.
    // Checking the lengths first makes a miscounted blank show here and not as a wrong answer of
    // the recogniser.
    ASSERT_EQ(line62.size(), 62u);
    ASSERT_EQ(line36.size(), 36u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The name is "f.txt" for the XML heads too, so these matches come from the content and
        // not from the extension.
        const VaisalaMatch m = FindVaisalaFormat(FileHeadView(c.lines, "f.txt"));
        EXPECT_EQ(m.dataType, c.dataType);
        EXPECT_EQ(m.mode, c.mode);
        // The match number and the type must agree: number 0 goes with an empty type, and a match
        // has both.
        EXPECT_EQ(m.number == 0, c.dataType.empty());
    }
}

TEST_F(VaisalaDecodersTest, OzoneFileIsRefusedAndTheLoadEnds) {
    // Marker values. A load that succeeds replaces the format, with "RAW" in the MW41 test below,
    // so finding "VSF" and 3 afterwards shows that the refusal came before the load state was
    // touched.
    Load.FileFormat = "VSF";
    Index.NumVelts = 3;
    // The key line has blanks before and after it, so the refusal must work on the trimmed text.
    // The second file below differs by the words after the key and has to pass.
    Hand("oz.txt", Joined(Head({{4, "   Information about map: CALC_OZONE  "}}, 12)));
    // The refusal tells the user where ozone files belong, and that message takes one answer from
    // the queue.
    prompts.answer(1);
    VaisalaFinder();
    EXPECT_EQ(Words.MSG, "exitsub");
    EXPECT_EQ(Paths.DataFileName, "");
    EXPECT_EQ(Snd.DataForm_s, "");
    EXPECT_EQ(Load.FileFormat, "VSF");
    EXPECT_EQ(Index.NumVelts, 3);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Use the MERGE Menu's 'Merge Vaisala Ozone data' option.");
    EXPECT_EQ(prompts.asked()[0].title, "Vaisala Ozone Data");

    // The key with more words on its line is no ozone file.
    Hand("oz2.txt", Joined(Head({{4, "Information about map: CALC_OZONE and PTU"}}, 12)));
    // No answer is queued for this file, since no message is expected. Words.MSG goes from
    // "exitsub" to empty and the file name stays, so the earlier refusal does not carry over to
    // the next file.
    VaisalaFinder();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Paths.DataFileName, "oz2.txt");
}

// Words.MSG begins as "continue", the state in which Recognise calls the finder. With no match it
// must be cleared, while the format and the count keep their marker values and nobody is asked
// anything.
TEST_F(VaisalaDecodersTest, NoMatchLeavesTheLoadAsItWas) {
    Load.FileFormat = "VSF";
    Index.NumVelts = 2;
    Words.MSG = "continue";
    Hand("plain.txt", "LEVEL  PRES  TEMP\r\n1 1000 15\r\n");
    VaisalaFinder();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Snd.DataForm_s, "");
    EXPECT_EQ(Load.FileFormat, "VSF");
    EXPECT_EQ(Index.NumVelts, 2);
    EXPECT_TRUE(prompts.asked().empty());
}

// ---- The MW41 text exports ---------------------------------------------------------------

TEST_F(VaisalaDecodersTest, RealMw41ExportIsRecognisedAndDecoded) {
    VELT_REQUIRE_SAMPLE(path, "vaisala/vaisala_mw41_edt_20200218_2219.txt");
    HandFile(path);
    Recognise();
    EXPECT_EQ(Words.MSG, "loadstop");
    EXPECT_EQ(Snd.DataForm_s, "Vaisala MW");
    EXPECT_EQ(Load.FileFormat, "RAW");
    ASSERT_EQ(Snd.PresLvl, 3450);
    EXPECT_EQ(Snd.WindLvl, 3450);
    // PresLvlX equals the level count here because each level has its wind. The XML test shows the
    // other case, where a level lacks its wind and PresLvlX is 0.
    EXPECT_EQ(Snd.PresLvlX, 3450);
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2020-02-18 22:19:51");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2020-02-18 22:19:51");
    EXPECT_FLOAT_EQ(Snd.ElevM, 1608);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    // Flags taken over from Visual Basic use -1 for true and 0 for false, so test for -1 or for
    // not zero, not for 1.
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 2);
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_NEAR(Snd.LatDM, 40.5878, 1e-9);
    // The header position is kept as a size plus a hemisphere letter, 105.1477 and "W", while
    // LevelLon keeps the sign, -105.1477, as checked at the end of this test. Mixing the two forms
    // would turn west into east.
    EXPECT_NEAR(Snd.LonDM, 105.1477, 1e-9);
    struct Level {
        long k;
        float p, t, td;
        int dir;
        float kt;
        double hgt, seconds;
    };
    // The 700 hPa row is searched by its value, so the test doesn't depend on its index. Comparing
    // floats for equality works because 700 is held exactly.
    long at700 = 0;
    for (long k = 1; k <= Snd.PresLvl; ++k)
        if (Snd.PRS(k) == 700.0f) at700 = k;
    // If no level has 700 hPa, at700 is still 0, which is below the first index; the assertion
    // stops the test before that index is used.
    ASSERT_GT(at700, 0);
    // First, middle and last level, so a drift in rows or columns would show somewhere. Heights
    // are relative: level 1 has 0 while ElevM is 1608, so 1473 stands for 3081 m above sea level.
    // One index k serves winds and temperatures alike only because the two counts are equal in
    // this file.
    const std::vector<Level> levels = {
        {1, 845.6f, 0.0f, -15.2f, 163, 19.4f, 0, 0},
        {at700, 700.0f, -12.3f, -19.6f, 222, 6.6f, 1473, 268},
        {3450, 51.9f, -57.5f, -90.9f, 267, 32.1f, 18759, 3804},
    };
    for (const Level& l : levels) {
        SCOPED_TRACE(l.k);
        EXPECT_FLOAT_EQ(Snd.PRS(l.k), l.p);
        EXPECT_FLOAT_EQ(Snd.TMP(l.k), l.t);
        EXPECT_FLOAT_EQ(Snd.DPT(l.k), l.td);
        EXPECT_EQ(Snd.DIR(l.k), l.dir);
        EXPECT_FLOAT_EQ(Snd.SPD(l.k), l.kt);
        EXPECT_DOUBLE_EQ(Snd.HGT(l.k), l.hgt);
        EXPECT_DOUBLE_EQ(LevelTrack.LevelSeconds(l.k), l.seconds);
    }
    EXPECT_NEAR(LevelTrack.LevelLat(1), 40.5878, 1e-9);
    EXPECT_NEAR(LevelTrack.LevelLon(1), -105.1477, 1e-9);
}

// The real export cut inside the row of second 1000, or with one byte of that row damaged, loads
// the rows before it as the file that ends before that row loads them, without an error.
TEST_F(VaisalaDecodersTest, ACutOrDamagedRealExportKeepsItsCompleteRows) {
    VELT_REQUIRE_SAMPLE(path, "vaisala/vaisala_mw41_edt_20200218_2219.txt");
    const std::string text = ReadAll(path);
    // The leading line break ties the search to the start of a row, so a 1000 in another column
    // cannot match. As row is the position of that break, row + 1 is column 1 of the row.
    const std::size_t row = text.find("\n        1000 ");
    ASSERT_NE(row, std::string::npos);
    // The reference file keeps the line break and ends just before the row of second 1000, so it
    // holds complete rows only.
    const Opened before = OpenWritten("before.txt", text.substr(0, row + 1));
    // Guards the comparison below: a reference with almost no levels, or with as many as the full
    // export, would let the damaged files agree with it without proving anything.
    ASSERT_GT(before.p.size(), 500u);
    ASSERT_LT(before.p.size(), 3450u);
    std::string damaged = text;
    damaged[row + 31] = 'x';  // in the row's pressure
    // The cut file keeps 40 characters of the row and the damaged one keeps the full length with a
    // letter in a number. The damaged file also has good rows after the bad one, and these must
    // not be loaded.
    ExpectTheLevelsOf(before, {{"cut.txt", text.substr(0, row + 41)}, {"damaged.txt", damaged}});
}

// A line of the older fixed-column export: each text right-aligned to end at its column.
struct Column {
    // The 1-based column of the text's last character. A decoder that cuts fixed columns finds
    // right-aligned numbers of different lengths by this end.
    long end;
    std::string text;
};
// Puts a text at index end minus length: "850.0" ending at 28 starts at index 23 and fills columns
// 24 to 28. A text must not be longer than its end column, since the unsigned difference would
// wrap and replace would throw. Its end should not pass width, or the line grows. Where texts
// overlap, the later one wins.
std::string ColumnLine(const std::vector<Column>& columns, long width = 125) {
    std::string line(static_cast<std::size_t>(width), ' ');
    for (const Column& c : columns) line.replace(static_cast<std::size_t>(c.end) - c.text.size(), c.text.size(), c.text);
    return line;
}
// Elapsed, height, pressure, temperature K, dew point K, speed m/s, direction, lon, lat.
std::string Mw(const char* s, const char* h, const char* p, const char* t, const char* td, const char* spd, const char* dir,
               const char* lon = "-105.148", const char* lat = "40.5878") {
    return ColumnLine({{12, s}, {22, h}, {28, p}, {34, t}, {40, td}, {51, spd}, {57, dir}, {117, lon}, {125, lat}});
}

TEST_F(VaisalaDecodersTest, OlderFixedColumnExport) {
    const std::string header = "Elapsed time HeightMSL     P  Temp  Dewp   RH Speed   Dir";
    const std::vector<std::string> lines = {
        "Station name     OUN",
        "Balloon release date and time     2018-12-01T11:15:03",
        header,
        Mw("0", "1400.0", "990.0", "300.0", "290.0", "1.000", "90"),  // the units line is never data
        Mw("0", "1500.4", "850.0", "293.2", "295.0", "5.144", "163"),
        Mw("1", "1510.0", "849.0", "290.0", "280.0", "0.000", "200"),  // calm
        Mw("2", "1511.0", "849.0", "290.0", "280.0", "3.000", "200"),  // pressure repeats
        Mw("3", "1505.0", "848.0", "290.0", "280.0", "3.000", "200"),  // height falls
        Mw("4.5", "1520.0", "847.0", "289.0", "279.0", "3.000", "0"),
        "",
        Mw("5", "1530.0", "846.0", "289.0", "279.0", "3.000", "10"),  // after the end of the data
    };
    Hand("mw.txt", Joined(lines));
    LoadVaisalaMW();
    EXPECT_EQ(Pressures(), (std::vector<float>{850.0f, 849.0f, 847.0f}));
    // North is written as 360 and a calm wind gets 360 as well: the second row lists 200 with a
    // speed of 0, the third lists 0 with a real speed.
    EXPECT_EQ(Directions(), (std::vector<int>{163, 360, 360}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 10, 20}));
    // 293.2 K less 273.15 is 20.05, rounded to one decimal as 20.1. The listed dew point of 295.0
    // K would be 21.85, above the temperature.
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20.1f);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 20.1f);  // the dew point above the temperature is capped
    EXPECT_FLOAT_EQ(Snd.TMP(3), 15.9f);
    EXPECT_FLOAT_EQ(Snd.DPT(3), 5.9f);
    // 5.144 m/s divided by 0.514444 is just under 10 knots and is rounded to one decimal.
    EXPECT_FLOAT_EQ(Snd.SPD(1), 10.0f);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelSeconds(3), 4.5);
    EXPECT_FLOAT_EQ(Snd.ElevM, 1500);
    EXPECT_NEAR(LevelTrack.LevelLat(1), 40.5878, 1e-9);
    EXPECT_NEAR(LevelTrack.LevelLon(1), -105.148, 1e-9);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2018-12-01 11:15:03");
    EXPECT_EQ(Snd.PresLvlX, 3);
}

// Tab-separated: fields 2 (elapsed), 4 (pressure), 6 (deg C), 7 (RH), 9-10 (lat, lon),
// 11 (height), 12 (m/s), 13 (direction).
std::string Tabs(const char* s, const char* p, const char* t, const char* rh, const char* h, const char* spd, const char* dir) {
    return std::string("x\t") + s + "\tx\t" + p + "\tx\t" + t + "\t" + rh + "\tx\t-33.95\t18.60\t" + h + "\t" + spd + "\t" + dir;
}

// Calls the decoder directly on a file in degrees Celsius with humidity and no dew point. The row
// at 990 hPa stands in the place of the units line and must not become a level, and the second row
// at 849 is dropped as a repeated pressure.
TEST_F(VaisalaDecodersTest, TabSeparatedExport) {
    const std::vector<std::string> lines = {
        "Sonde type\tRS41-SG",
        "Balloon release date\t01/12/18",
        "Balloon release time\t11:15:03",
        "Elapsed time\tx\tx",
        Tabs("0", "990", "25.0", "50", "10", "1", "10"),  // the units line
        Tabs("0.5", "850.004", "20.04", "50", "1600.4", "5.144", "0"),
        Tabs("1.5", "849", "19.0", "104", "1610", "10.0", "163.4"),  // humidity past 100
        Tabs("2", "849", "19.0", "50", "1620", "10.0", "163"),
    };
    Hand("sg.txt", Joined(lines));
    prompts.answer(1);  // the dew-point warning for 104 %
    LoadVaisalaRS41SG();
    // The release date is read as day, month, year: 01/12/18 is 1 December 2018. The date and the
    // time come from two separate lines.
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2018-12-01 11:15:03");
    EXPECT_EQ(Snd.SoundingDTG2, Snd.VELTINFO);
    // Values are rounded on loading: 850.004 becomes 850.0, the direction 163.4 becomes 163, and
    // the first height 1600.4 becomes the base of 1600 that gives 1610 its height of 10.
    EXPECT_EQ(Pressures(), (std::vector<float>{850.0f, 849.0f}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 163}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 10}));
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20.0f);
    EXPECT_NEAR(Snd.DPT(1), 9.3, 0.2);  // 50 % at 20 deg C
    EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);  // no dew point, never -999
    EXPECT_FLOAT_EQ(Snd.SPD(1), 10.0f);
    EXPECT_FLOAT_EQ(Snd.SPD(2), 19.4f);
    // The elapsed times 0.5 and 1.5 become 0 and 2, so a rounding of halves upwards would fail on
    // the first one.
    EXPECT_DOUBLE_EQ(LevelTrack.LevelSeconds(1), 0);  // halves to even
    EXPECT_DOUBLE_EQ(LevelTrack.LevelSeconds(2), 2);
    EXPECT_EQ(Snd.LatHem, "S");
    EXPECT_EQ(Snd.LonHem, "E");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 33.95);
}

// An XML data row of the MW41 export.
std::string Row(const char* time, const char* p, const char* kelvin, const char* rh, const char* dir, const char* spd, const char* h,
                const char* timePk = "10.04") {
    // Adds seven digits of a second to the time. The expected level times are whole numbers, which
    // shows that the fraction is dropped. The value -32768 in an attribute stands for a missing
    // measurement.
    return std::string("  <Row DataSrvTime=\"") + time + ".1234567\" TimePk=\"" + timePk + "\" Latitude=\"-40.5\" Longitude=\"105.1\" Pressure=\"" + p +
           "\" Temperature=\"" + kelvin + "\" Humidity=\"" + rh + "\" WindDir=\"" + dir + "\" WindSpeed=\"" + spd + "\" Height=\"" + h +
           "\" />";
}

TEST_F(VaisalaDecodersTest, XmlExportAcrossMidnight) {
    // Checks which gaps cost a whole row and which only its wind: without pressure or temperature
    // the row goes, without direction or speed the level stays. The indented end tag does not stop
    // the reading, so the row at 848.0 still counts. The end tag at the start of its line does
    // stop it, so 847.0 is never loaded.
    const std::vector<std::string> lines = {
        "<SynchronizedSoundingData xmlns=\"x\">",
        "  <Sounding SoundingIdPk=\"1\" />",
        Row("2018-12-01T23:59:58", "850.0", "273.15", "50", "0", "10.0", "1600.4"),
        Row("2018-12-01T23:59:59", "850.0", "273.0", "50", "10", "10.0", "1605"),      // pressure repeats
        Row("2018-12-01T23:59:59", "-32768", "273.0", "50", "10", "10.0", "1605"),     // no pressure
        Row("2018-12-01T23:59:59", "849.5", "-32768", "50", "10", "10.0", "1605"),     // no temperature
        Row("2018-12-01T23:59:59", "849.5", "273.0", "50", "-32768", "10.0", "1605"),  // no direction: a level without wind
        Row("2018-12-01T23:59:59", "849.3", "273.0", "50", "10", "-32768", "1607"),    // no speed: the same
        Row("2018-12-02T00:00:01", "849.0", "250.04", "-32768", "163.4", "5.144", "1610"),
        "  </SynchronizedSoundingData>",
        Row("2018-12-02T00:00:02", "848.0", "250.0", "50", "170", "5.0", "1620"),
        "</SynchronizedSoundingData>",
        Row("2018-12-02T00:00:03", "847.0", "250.0", "50", "170", "5.0", "1630"),
    };
    Hand("rs41.xml", Joined(lines));
    Recognise();
    EXPECT_EQ(Snd.DataForm_s, "Vaisala RS41");
    EXPECT_EQ(Words.MSG, "loadstop");
    // The rows without their direction or speed keep their levels; their winds are missing.
    EXPECT_EQ(Pressures(), (std::vector<float>{850.0f, 849.5f, 849.3f, 849.0f, 848.0f}));
    // Only the rows at 850, 849 and 848 hPa have a complete wind, so wind 2 belongs to level 4.
    // Its height, 1610 less 1600, is 10.
    EXPECT_EQ(Directions(), (std::vector<int>{360, 163, 170}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 10, 20}));
    std::vector<double> seconds;
    for (long k = 1; k <= Snd.PresLvl; ++k) seconds.push_back(LevelTrack.LevelSeconds(k));
    // Seconds of the day that go on counting past midnight: 23:59:58 is 86398, and 00:00:01 on the
    // next day is 86401 instead of 1. Restarting at 1 would make the level times run backwards.
    EXPECT_EQ(seconds, (std::vector<double>{86398, 86399, 86399, 86401, 86402}));
    EXPECT_FLOAT_EQ(Snd.TMP(1), 0.0f);
    // Level 4 and wind 2 are the same row. 250.04 K gives -23.11, rounded to -23.1, and 5.144 m/s
    // gives 10.0 knots. Its humidity is missing, so the dew point is the missing value 999.9.
    EXPECT_FLOAT_EQ(Snd.TMP(4), -23.1f);
    EXPECT_FLOAT_EQ(Snd.DPT(4), 999.9f);
    EXPECT_LT(Snd.DPT(1), Snd.TMP(1));
    EXPECT_FLOAT_EQ(Snd.SPD(1), 19.4f);
    EXPECT_FLOAT_EQ(Snd.SPD(2), 10.0f);
    EXPECT_FLOAT_EQ(Snd.ElevM, 1600);
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2018-12-01 23:59:58");
    EXPECT_EQ(Snd.LatHem, "S");
    EXPECT_EQ(Snd.LonHem, "E");
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 0);
    // Fewer winds than levels: the winds stand by their heights, not registered at pressures.
    EXPECT_EQ(Snd.PresLvlX, 0);
}

// ---- The EDT listing --------------------------------------------------------------------

// An EDT data line: 9-character fields ending at 9 (elapsed), 29 (K), 69 (height), 79 (hPa),
// 89 (dew point K), 109 (direction), 119 (m/s), the position at 142 (lon) and 152 (lat), or 10 to
// the right.
std::string Edt(const char* s, const char* t, const char* h, const char* p, const char* td, const char* dir, const char* spd,
                long shift = 0, const char* lat = "40.5000") {
    // The shift moves longitude and latitude only. The width of 169 is the column where the
    // latitude ends with a shift of 10, so both layouts fit.
    return ColumnLine({{9, s}, {29, t}, {69, h}, {79, p}, {89, td}, {109, dir}, {119, spd}, {149 + shift, "-105.100"}, {159 + shift, lat}},
                      169);
}
// With a shift the column header goes on with "El". Apart from the moved columns, this is the only
// difference between the two files, so the decoder has to take the position columns from it.
std::vector<std::string> EdtHead(long shift) {
    return {"Information about map: EDT", "RS-Number: X1234", "Station  : OUN", "----------",
            shift ? "  Time  Temp  Height  El" : "  Time  Temp  Height", "******************", "", "  time  s  K  m  hPa"};
}

TEST_F(VaisalaDecodersTest, EdtListing) {
    // Temperatures and winds are judged separately here. The row at second 1 repeats 850.0, so it
    // adds a wind but no level; the row at second 4 has no wind, so it adds a level only. Both
    // lists have three entries, yet entry 2 comes from second 1 in the winds and from second 4 in
    // the levels.
    std::vector<std::string> lines = EdtHead(0);
    for (const std::string& l : {
             Edt("0", "288.15", "1600", "850.0", "280.15", "0", "5.0"),
             Edt("1", "288.15", "1605", "850.0", "280.15", "10", "5.0"),  // on the ground: wind only
             Edt("2", "-32768", "1610", "849.5", "280.15", "10", "5.0"),  // no temperature: nothing
             Edt("3", "288.15", "1610", "-32768", "280.15", "10", "5.0"), // no pressure: nothing
             Edt("4", "287.15", "1610", "849.0", "0", "-32768", "5.0"),   // no wind: temperature only
             Edt("5", "286.15", "1620", "848.0", "-32768", "20", "10.0", 0, "32768"),
             std::string("Information about map: EDT"),
             Edt("6", "285.15", "1630", "847.0", "280.15", "20", "10.0"),
         })
        lines.push_back(l);
    Hand("edt.txt", Joined(lines));
    // The second map line opens another sounding, which the decoder reports before it stops; this
    // is the answer to that message. The row after that line, at 847.0, must not appear.
    prompts.answer(1);
    Recognise();
    EXPECT_EQ(Snd.DataForm_s, "Vaisala EDT");
    EXPECT_EQ(Words.MSG, "loadstop");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "File contains more than one sounding.\r\n\r\nOnly the 1st sounding will be processed.");
    EXPECT_EQ(prompts.asked()[0].title, "EDT Decoder Restriction");
    EXPECT_EQ(Pressures(), (std::vector<float>{850.0f, 849.0f, 848.0f}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 5, 20}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 10, 20}));
    EXPECT_FLOAT_EQ(Snd.TMP(1), 15.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 7.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);  // 0 K
    EXPECT_FLOAT_EQ(Snd.DPT(3), 999.9f);  // missing
    EXPECT_FLOAT_EQ(Snd.SPD(1), 9.7f);
    EXPECT_FLOAT_EQ(Snd.ElevM, 1600);
    EXPECT_FLOAT_EQ(Snd.ElevF, 5249);
    EXPECT_EQ(Snd.VELTINFO, "X1234");
    EXPECT_DOUBLE_EQ(LevelTrack.LevelSeconds(3), 5);
    // One missing latitude, 32768 in the row at second 5, is enough to clear the flag for the
    // whole sounding, though the other levels have positions.
    EXPECT_EQ(LevelTrack.HasLevelPositions, 0);  // a level without position
    EXPECT_EQ(LevelTrack.LevelTimeMode, 2);
    EXPECT_EQ(Snd.CSVLevelSource, 2);

    // A line of blanks among the data lines carries nothing and fails nothing.
    lines.insert(lines.end() - 2, "    ");
    Hand("edt.txt", Joined(lines));
    // The file still holds its second sounding, so the restriction is reported again and needs a
    // fresh answer.
    prompts.answer(1);
    Recognise();
    EXPECT_EQ(Pressures(), (std::vector<float>{850.0f, 849.0f, 848.0f}));
}

// In the ozone merge every data line gives its elapsed time; the line that opens a second
// sounding has none and must end the reading with the restriction, not fail the merge.
TEST_F(VaisalaDecodersTest, EdtSecondSoundingInTheOzoneMerge) {
    std::vector<std::string> lines = EdtHead(0);
    lines.push_back(Edt("0", "288.15", "1600", "850.0", "280.15", "0", "5.0"));
    lines.push_back(Edt("4", "287.15", "1610", "849.0", "280.15", "10", "5.0"));
    lines.push_back("Information about map: EDT");
    lines.push_back(Edt("6", "285.15", "1630", "847.0", "280.15", "20", "10.0"));
    Hand("edt.txt", Joined(lines));
    prompts.answer(1);
    // Modes is shared, so the merge flag is put back to 0 directly after the load and before the
    // first ASSERT, which could leave the test early. EXPECT_NO_THROW catches an exception, so the
    // reset is reached even if the load fails.
    Modes.OzoneMergeRun = -1;
    EXPECT_NO_THROW(LoadVaisalaEDT());
    Modes.OzoneMergeRun = 0;
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "EDT Decoder Restriction");
    EXPECT_EQ(Pressures(), (std::vector<float>{850.0f, 849.0f}));
    // The sonde times are indexed like the levels, from 1, with one for each of the two levels;
    // the line that opened the second sounding added none.
    ASSERT_EQ(LevelTrack.MergeTime.ubound(), 2);
    EXPECT_FLOAT_EQ(LevelTrack.MergeTime(2), 4.0f);
}

// Loads the same row with the position in its two places. Reading the shifted file at the
// unshifted columns would miss the numbers, so both passes must give -105.1 and 40.5.
TEST_F(VaisalaDecodersTest, EdtPositionColumns) {
    for (long shift : {0L, 10L}) {
        SCOPED_TRACE(shift);
        std::vector<std::string> lines = EdtHead(shift);
        lines.push_back(Edt("0", "288.15", "1600", "850.0", "280.15", "0", "5.0", shift));
        Hand("edt.txt", Joined(lines));
        LoadVaisalaEDT();
        ASSERT_EQ(Snd.PresLvl, 1);
        EXPECT_DOUBLE_EQ(LevelTrack.LevelLon(1), -105.1);
        EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(1), 40.5);
        EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    }
}

// A head that names the format but never reaches a data table must end in a message and zero
// levels, not in a silent empty load.
TEST_F(VaisalaDecodersTest, EdtWithoutStartMark) {
    Hand("edt.txt", "Information about map: EDT\r\nStation : OUN\r\n");
    prompts.answer(1);
    LoadVaisalaEDT();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Vaisala EDT decoder found no data.");
    EXPECT_EQ(prompts.asked()[0].title, "Data file error");
    EXPECT_EQ(Snd.PresLvl, 0);
}

// An EDT_GPS data line: fields ending at 8 (s), 19 (m), 29 (hPa), 39 (deg C), 48 (dew point),
// 64 (m/s), 73 (direction), 89 (latitude), 105 (longitude).
std::string EdtGps(const char* s, const char* h, const char* p, const char* t, const char* td, const char* spd, const char* dir) {
    return ColumnLine({{8, s}, {19, h}, {29, p}, {39, t}, {48, td}, {64, spd}, {73, dir}, {89, "35.1800"}, {105, "-97.4400"}}, 106);
}

TEST_F(VaisalaDecodersTest, EdtGpsListing) {
    // Unlike in the plain EDT listing, a refused row gives neither level nor wind. Rows are
    // compared with the last one kept: 1610 m was refused because its pressure did not fall, so
    // 1605 m after it still counts as a rise from 1600. The next row at 1605 m is refused although
    // its pressure falls.
    const std::vector<std::string> lines = {
        "EDT LEVEL OUTPUT with GPS Lat, Long, Alt", "Station Name: OUN Norman", "Time:  1115Z", "Date:  01 DEC 18", "",
        "  Time  Height  Press  Temp  Dewp  RH  Speed  Dir  Lat  Lon  GPS Alt", "     s       m    hPa",
        EdtGps("-1", "1600", "850.0", "15.04", "16.0", "5.0", "0"),
        EdtGps("1", "1610", "850.0", "15.0", "10.0", "5.0", "10"),  // pressure does not fall
        "", EdtGps("2", "1605", "849.0", "14.0", "10.0", "5.0", "10"),
        EdtGps("3", "1605", "848.0", "14.0", "10.0", "5.0", "10"),  // height does not rise
        EdtGps("4", "1620", "847.0", "13.0", "10.0", "6.0", "20")};
    Hand("gps.txt", Joined(lines));
    Recognise();
    EXPECT_EQ(Snd.DataForm_s, "Vaisala EDT_GPS");
    EXPECT_EQ(Words.MSG, "loadstop");
    EXPECT_EQ(Pressures(), (std::vector<float>{850.0f, 849.0f, 847.0f}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 5, 20}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 10, 20}));
    EXPECT_FLOAT_EQ(Snd.TMP(1), 15.0f);
    // The listed dew point of 16.0 is capped at the temperature, which is itself rounded from
    // 15.04 to 15.0.
    EXPECT_FLOAT_EQ(Snd.DPT(1), 15.0f);  // above the temperature
    EXPECT_NEAR(Snd.SPD(1), 5.0 / 0.514444, 1e-5);  // not rounded
    // The first row is listed at second -1; times before the release are raised to 0.
    EXPECT_DOUBLE_EQ(LevelTrack.LevelSeconds(1), 0);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelSeconds(3), 4);
    EXPECT_FLOAT_EQ(Snd.ElevM, 1600);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2018-12-01 11:15:00");
    EXPECT_EQ(Snd.VELTINFO, "OUN Norman / DTG: 2018-12-01 11:15:00");
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_FLOAT_EQ(Snd.LonDM, 97.44f);
    EXPECT_EQ(Snd.PresLvlX, 3);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 2);
    // This decoder gives up its line buffer at the end, while the EDT2 decoder below leaves its
    // lines in Load.TextArray.
    EXPECT_FALSE(Load.TextArray.allocated());

    // A line of blanks among the data lines (and one left at the end) carries nothing and
    // fails nothing.
    std::vector<std::string> blanks = lines;
    // One line of blanks goes before the last data row, which must still be read after it, and the
    // other ends the file.
    blanks.insert(blanks.end() - 1, "      ");
    blanks.push_back("   ");
    Hand("gps.txt", Joined(blanks));
    Recognise();
    EXPECT_EQ(Pressures(), (std::vector<float>{850.0f, 849.0f, 847.0f}));
}

// An EDT2 data line: fields ending at 13 (m), 23 (hPa), 32 (deg C), 48 (dew point), 66 (m/s),
// 73 (direction).
std::string Edt2(const char* h, const char* p, const char* t, const char* td, const char* spd, const char* dir) {
    return ColumnLine({{13, h}, {23, p}, {32, t}, {48, td}, {66, spd}, {73, dir}}, 73);
}

TEST_F(VaisalaDecodersTest, OlderEdtListing) {
    const std::vector<std::string> head = {"RSM 2018 EDT", "Station Name OUN Norman", "Lat  35.18", "Lon -97.44", "1115   01 DEC 2018"};
    std::vector<std::string> lines = head;
    for (const std::string& l : {std::string(" Sec  Hgt  Press  Temp  Dewp"), std::string(""),
                                 Edt2("300", "1013.2", "15.0", "10.0", "5.0", "0"),
                                 " " + Edt2("310", "1012.0", "15.0", "10.0", "5.0", "0"),  // its "." at 23
                                 Edt2("320", "1005.0", "14.5", "10.0", "/", "10"),          // no speed: no wind
                                 Edt2("400", "1000.0", "14.0", "/", "6.0", "20"), std::string(""),
                                 Edt2("350", "990.0", "13.0", "9.0", "6.0", "20"),  // height falls back
                                 Edt2("500", "980.0", "12.0", "8.0", "7.0", "30")})
        lines.push_back(l);
    Hand("edt2.txt", Joined(lines));
    Recognise();
    EXPECT_EQ(Snd.DataForm_s, "Vaisala EDT2");
    EXPECT_EQ(Words.MSG, "loadstop");
    // The line without its speed keeps its temperature level.
    EXPECT_EQ(Pressures(), (std::vector<float>{1013.2f, 1005.0f, 1000.0f, 980.0f}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 100, 200}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 20, 30}));
    EXPECT_FLOAT_EQ(Snd.DPT(3), 999.9f);
    EXPECT_FLOAT_EQ(Snd.SPD(1), 9.7f);
    EXPECT_FLOAT_EQ(Snd.ElevM, 300);
    EXPECT_EQ(Snd.VELTINFO, "OUN Norman / DTG: 2018-12-01 11:15:00");
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_FLOAT_EQ(Snd.LatDM, 35.18f);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.ElevUnknown, 0);
    // The non-empty lines stay in the line buffer.
    ASSERT_EQ(Load.TextArray.ubound(), 12);
    EXPECT_EQ(Load.TextArray(6), " Sec  Hgt  Press  Temp  Dewp");

    // Without the column header nothing is read.
    lines.erase(lines.begin() + 5);
    Hand("edt2.txt", Joined(lines));
    LoadVaisalaEDT2();
    EXPECT_EQ(Snd.PresLvl, 0);
}

// ---- The listings of the older ground systems ------------------------------------------

// Header lines the listings share; "RS-number:" twice in heads that name no table.
std::vector<std::string> ListingHead(const std::string& location = "Location : 35.18 N  97.44 W  357 m") {
    return {"Station  : 72357 Norman OK", "Started at: 05 MAR 19 12:30 UTC", location, "RS-number: X1234"};
}
// A DigiCORA line: minutes and seconds ending at 4 and 8, hundreds of feet 18, hPa 25, deg C 31,
// humidity 35, direction 39, knots 44, latitude 52, longitude 60 (the units line's columns).
std::string Dig(const char* min, const char* sec, const char* h, const char* p, const char* t, const char* rh, const char* dir,
                const char* spd) {
    return ColumnLine({{4, min}, {8, sec}, {18, h}, {25, p}, {31, t}, {35, rh}, {39, dir}, {44, spd}, {52, "35.20"}, {60, "-97.45"}}, 61);
}
// The decoder takes its factors from this line: "100ft" for heights and "kts" for winds. The test
// of unreadable units below changes one of them at a time.
const std::string kDigicoraUnits = "   min   s   100ft    hPa  degC   % deg  kts    dd.dd  ddd.dd";

TEST_F(VaisalaDecodersTest, DigicoraListing) {
    // The second level may have a higher pressure, 980 after 970. From the third on, a repeat
    // drops its line, and the rise from 900 to 950 ends the table, so 800 is never reached. The
    // row at 900 has no speed and therefore gives a level without wind.
    std::vector<std::string> lines = ListingHead();
    for (const std::string& l : {std::string(""), std::string("  Time     Lon AscRa Hgt/MS  Press  Temp  RH  Wind"), kDigicoraUnits,
                                 std::string(61, '-'), Dig("0", "0", "12.0", "970.0", "15.0", "50", "0", "10"),
                                 Dig("0", "30", "20.0", "980.0", "14.0", "//", "10", "12"),  // second level: not compared
                                 Dig("1", "0", "25.0", "980.0", "13.0", "40", "15", "12"),   // repeated: the whole line goes
                                 Dig("1", "30", "30.0", "900.0", "12.0", "40", "20", "//"),  // no wind
                                 Dig("2", "0", "35.0", "950.0", "11.0", "40", "25", "14"),   // a rise ends the reading
                                 Dig("2", "30", "40.0", "800.0", "10.0", "40", "30", "15")})
        lines.push_back(l);
    Hand("dig.txt", Joined(lines));
    Recognise();
    EXPECT_EQ(Snd.DataForm_s, "Vaisala Digicora");
    EXPECT_EQ(Words.MSG, "loadstop");
    EXPECT_EQ(Pressures(), (std::vector<float>{970.0f, 980.0f, 900.0f}));
    // The first wind level stands at 0 whatever its listed height; 20.0 hundred feet is 610 m.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 610 - 357}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 10}));
    EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);
    EXPECT_LT(Snd.DPT(1), Snd.TMP(1));
    // Minutes and seconds are joined: 1 min 30 s is 90. Level 3 keeps its time although it has no
    // wind.
    EXPECT_DOUBLE_EQ(LevelTrack.LevelSeconds(3), 90);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLon(1), -97.45);
    // The first level's position replaces the header's.
    EXPECT_DOUBLE_EQ(Snd.LatDM, 35.20);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_FLOAT_EQ(Snd.ElevM, 357);
    EXPECT_FLOAT_EQ(Snd.ElevF, 1171);
    // The title joins the station line and the start line; the station number alone goes to WMO_s,
    // and the date-time group is rewritten from "05 MAR 19 12:30 UTC".
    EXPECT_EQ(Snd.VELTINFO, "72357 Norman OK  //  05 MAR 19 12:30 UTC");
    EXPECT_EQ(Snd.WMO_s, "72357");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-03-05 12:30:00");
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 0);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_EQ(Paths.DataFileName, "dig.txt");
}

TEST_F(VaisalaDecodersTest, DigicoraUnitsItCannotRead) {
    // Each case changes one unit and leaves the other readable, so the message shows which check
    // refused the file. Loading on with a guessed factor would give wrong heights or winds, hence
    // the zero levels.
    struct Case {
        std::string units, text;
    };
    const std::string tail = "\r\n\r\nSend datafile to NIV for resolution.";
    for (const Case& c : {Case{"   min   s   m        hPa  degC   % deg  kts    dd.dd  ddd.dd", "Unknown Hgt/MS height factor detected" + tail},
                          Case{"   min   s   100ft    hPa  degC   % deg  m/s    dd.dd  ddd.dd", "Unknown wind speed units detected" + tail}}) {
        SCOPED_TRACE(c.units);
        // The loop stays within one test, so the messages of the case before are cleared;
        // otherwise the count of one below would fail on the second case.
        prompts.clear();
        Hand("dig.txt", Joined({"  Time     Lon AscRa Hgt/MS", c.units, "", Dig("0", "0", "11.7", "970.0", "15.0", "50", "0", "10")}));
        prompts.answer(1);
        LoadVaisalaDigicora();
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, c.text);
        EXPECT_EQ(prompts.asked()[0].title, "Vaisala Digicora decoder problem");
        EXPECT_EQ(Snd.PresLvl, 0);
    }
}

TEST_F(VaisalaDecodersTest, ListingsWithoutTheirTable) {
    struct Case {
        void (*decoder)();
        const char* text;
    };
    // LoadVaisalaRS takes a mode and does not fit the parameterless pointer in Case. This lambda
    // captures nothing, so it converts to such a pointer.
    const auto rs = [] { LoadVaisalaRS(0); };
    for (const Case& c : {Case{LoadVaisalaDigicora, "Vaisala Digicora decoder found no data."}, Case{rs, "Vaisala RS decoder found no data."},
                          Case{LoadVaisalaRS92, "Vaisala RS92 decoder found no data."}, Case{LoadVaisalaUMQ, "Vaisala UMQ decoder found no data."},
                          Case{LoadVaisalaPTU, "Vaisala PTU decoder found no data."}}) {
        SCOPED_TRACE(c.text);
        prompts.clear();
        Hand("list.txt", Joined(ListingHead()));
        prompts.answer(1);
        c.decoder();
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, c.text);
        EXPECT_EQ(prompts.asked()[0].title, "Data file error");
        EXPECT_EQ(Snd.PresLvl, 0);
    }
    // Recognised by its head but without a table: the recogniser lets the file go.
    Hand("rs92.txt", Joined({"Station Name: 72357 OUN\t Radiosonde Type:  RS92", "Latitude:   35.18", "Longitude:  -97.44"}));
    // Only the last part goes through Recognise. There the load is ended and the file name
    // emptied, although DataForm_s keeps the format that was recognised.
    prompts.clear();
    prompts.answer(1);
    Recognise();
    EXPECT_EQ(Snd.DataForm_s, "Vaisala RS92");
    EXPECT_EQ(Words.MSG, "loadstop");
    EXPECT_EQ(Paths.DataFileName, "");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Vaisala RS92 decoder found no data.");
}

// An RS line of the dew-point layout: m ending at 23, hPa 29, deg C 37, dew point 52, direction
// 58, m/s 65; `shift` moves all but height and pressure right.
std::string Rs1(const char* h, const char* p, const char* t, const char* td, const char* dir, const char* spd, long shift = 0) {
    // The width of 66 leaves one column for a shift of 1: the speed then ends at 66 instead of 65.
    return ColumnLine({{23, h}, {29, p}, {37 + shift, t}, {52 + shift, td}, {58 + shift, dir}, {65 + shift, spd}}, 66);
}

TEST_F(VaisalaDecodersTest, RsListingWithDewPoints) {
    // Latitude is given twice, north and south, to fix which one the decoder takes. The rows cross
    // 10000 m, where a fifth digit moves the columns after the pressure: at 9990 the temperature
    // ends at 37, at 10000 at 38.
    std::vector<std::string> lines = ListingHead("Location : 35.18 N 12.50 S  97.44 W  357 m");
    for (const std::string& l : {std::string("  Time AscRate  Hgt/MSL  Pressure  Temp  Dewp  Wind"),
                                 std::string("  min  s   m/s       m     hPa    degC      %   degC   deg    m/s"), std::string(66, '-'),
                                 Rs1("357", "970.0", "15.0", "10.04", "0", "5.144"), Rs1("9990", "300.0", "-40.0", "-50.0", "270", "10.0"),
                                 Rs1("10000", "290.0", "-41.0", "-51.0", "275", "20.0", 1),  // five digits: shifted
                                 Rs1("10100", "280.0", "-42.0", "-52.0", "//", "20.0", 1)})  // no direction
        lines.push_back(l);
    Hand("rs.txt", Joined(lines));
    Recognise();
    EXPECT_EQ(Snd.DataForm_s, "Vaisala RS");
    EXPECT_EQ(Pressures(), (std::vector<float>{970.0f, 300.0f, 290.0f, 280.0f}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 9990 - 357, 10000 - 357}));
    // The last row has no readable direction, so it adds a fourth pressure but no fourth wind.
    EXPECT_EQ(Directions(), (std::vector<int>{360, 270, 275}));
    EXPECT_FLOAT_EQ(Snd.DPT(1), 10.0f);
    EXPECT_FLOAT_EQ(Snd.TMP(3), -41.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(3), -51.0f);
    EXPECT_FLOAT_EQ(Snd.SPD(1), 10.0f);  // m/s to knots
    EXPECT_FLOAT_EQ(Snd.SPD(3), 38.9f);
    // Both hemisphere letters: the one before "S" counts.
    EXPECT_EQ(Snd.LatHem, "S");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 12.5);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-03-05 12:30:00");
}

// The humidity layout, wind in knots: m ending at 20, hPa 28, deg C 34, humidity 38, direction
// 42, knots 48; a short line after two levels ends the table.
TEST_F(VaisalaDecodersTest, RsListingWithHumidityInKnots) {
    // This layout lists humidity where the other has a dew point, and the header line with "%" and
    // "kts" goes with it. The row after the short line is complete, so its absence from the result
    // shows that the table ended there.
    const auto rs0 = [](const char* h, const char* p, const char* t, const char* rh, const char* dir, const char* spd) {
        return ColumnLine({{20, h}, {28, p}, {34, t}, {38, rh}, {42, dir}, {48, spd}}, 52);
    };
    std::vector<std::string> lines = ListingHead();
    for (const std::string& l : {std::string("  Time Hgt/MS Hgt/M  Pressure  Temp  RH  Wind"), std::string("  min  s   m/s     m     hPa  degC   % deg   kts"),
                                 std::string(52, '-'), rs0("357", "970.0", "15.0", "50", "0", "10"), rs0("600", "950.0", "13.0", "//", "90", "20"),
                                 std::string("short line"), rs0("900", "900.0", "10.0", "40", "90", "20")})
        lines.push_back(l);
    Hand("rs0.txt", Joined(lines));
    Recognise();
    EXPECT_EQ(Snd.DataForm_s, "Vaisala RS");
    EXPECT_EQ(Pressures(), (std::vector<float>{970.0f, 950.0f}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 600 - 357}));
    EXPECT_FLOAT_EQ(Snd.SPD(1), 10.0f);  // knots as listed
    EXPECT_LT(Snd.DPT(1), Snd.TMP(1));
    EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);
    EXPECT_EQ(Snd.ElevUnknown, 0);
}

// An RS92 line in fixed columns: height ending at 10, hPa 21, temperature 30, dew point 44,
// direction 65, speed 76.
std::string Rs92(const char* h, const char* p, const char* t, const char* td, const char* dir, const char* spd) {
    return ColumnLine({{10, h}, {21, p}, {30, t}, {44, td}, {65, dir}, {76, spd}}, 80);
}

TEST_F(VaisalaDecodersTest, Rs92ListingInFeetKnotsAndFahrenheit) {
    const std::vector<std::string> lines = {
        "Station Name: 72357 OUN\t Radiosonde Type:  RS92",
        "Latitude:   35.18",
        "Longitude:  -97.44",
        "Elevation (357 Meters)",
        "Started on: 05 MAR 19 at 12:30 UTC",
        "Altitude     Press    Temp      Dewpt",
        "  Ft above msl  (MB)     (F)          (F)",
        "",
        // Read past uncounted: the table starts later in the file than its key line says.
        Rs92("1000", "1000.0", "60.0", "50.0", "10", "5.0"),
        Rs92("1000", "1000.0", "60.0", "50.0", "10", "5.0"),
        Rs92("1000", "1000.0", "60.0", "50.0", "10", "5.0"),
        Rs92("1171", "970.0", "59.0", "999.9", "0", "10.0"),
        std::string(80, '-'),
        "a", "b", "c", "d",
        Rs92("2000", "950.0", "50.0", "41.0", "90", "20.0"),
        Rs92("3000", "900.0", "41.0", "32.0", "/////", "20.0"),
        "end of listing",
        Rs92("4000", "850.0", "32.0", "23.0", "90", "20.0"),
    };
    Hand("rs92.txt", Joined(lines));
    Recognise();
    EXPECT_EQ(Snd.DataForm_s, "Vaisala RS92");
    EXPECT_EQ(Pressures(), (std::vector<float>{970.0f, 950.0f, 900.0f}));
    // Feet above sea level less the station's 357 m.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 253}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 90}));
    // Fahrenheit is converted: 59 is 15 and 41 is 5 deg C. The missing mark 999.9 is passed on as
    // it is; if it were converted like a temperature, it would no longer be known as missing.
    EXPECT_FLOAT_EQ(Snd.TMP(1), 15.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 999.9f);
    EXPECT_NEAR(Snd.DPT(2), 5.0f, 1e-5);
    EXPECT_FLOAT_EQ(Snd.SPD(2), 20.0f);  // knots as listed
    EXPECT_FLOAT_EQ(Snd.ElevM, 357);
    EXPECT_FLOAT_EQ(Snd.ElevF, 1171);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.VELTINFO, "72357 OUN  //  05 MAR 19 at 12:30 UTC 12:30 UTC");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-03-05 12:30:00");
    EXPECT_EQ(Snd.WMO_s, "");
}

// A text-listing line of 62 characters: height ending at 16, hPa 25 (its "." at 24), deg C 34,
// humidity 43, direction 52, m/s 61.
std::string Text1(const char* h, const char* p, const char* t, const char* rh, const char* dir, const char* spd) {
    return ColumnLine({{16, h}, {25, p}, {34, t}, {43, rh}, {52, dir}, {61, spd}}, 62);
}

TEST_F(VaisalaDecodersTest, TextListing) {
    Hand("text.txt", Joined({Text1("300", "1013.2", "15.0", "50", "0", "5.144"), "a comment line. with a dot",
                             Text1("400", "1000.0", "14.0", "104", "10", "5.0"),  // humidity above 100: no dew point
                             Text1("500", "990.0", "13.0", "///", "20", "/////"),  // no wind
                             Text1("400", "980.0", "12.0", "40", "20", "6.0"),     // the last wind's height: no wind
                             Text1("600", "980.0", "12.0", "40", "20", "6.0"),     // repeated pressure
                             Text1("600", "970.0", "11.0", "40", "30", "7.0"),
                             Text1("700", "975.0", "10.0", "40", "40", "7.0"),  // a rise ends the reading
                             Text1("800", "960.0", "9.0", "40", "50", "7.0")}));
    prompts.answer(1);  // the dew-point helper's warning about the humidity
    Recognise();
    EXPECT_EQ(Snd.DataForm_s, "Vaisala/Text");
    EXPECT_EQ(Snd.VELTNAME, "text.txt");
    EXPECT_EQ(Words.MSG, "loadstop");
    EXPECT_EQ(Pressures(), (std::vector<float>{1013.2f, 1000.0f, 990.0f, 980.0f, 970.0f}));
    // The wind at 400 m for 980.0 is refused because the last wind kept was at 400 m; the row at
    // 500 m had none and does not count in between. The level itself stays. The next wind is at
    // 600 m, 300 above the first.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 100, 300}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 10, 30}));
    EXPECT_FLOAT_EQ(Snd.ElevM, 300);
    EXPECT_FLOAT_EQ(Snd.SPD(1), 10.0f);
    EXPECT_LT(Snd.DPT(1), Snd.TMP(1));
    EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);
    EXPECT_FLOAT_EQ(Snd.DPT(3), 999.9f);

    // The 36-character layout: height ending at 11, hPa 17, deg C 23, humidity 27, direction 30,
    // m/s 36.
    Hand("text2.txt", ColumnLine({{11, "250"}, {17, "1005.5"}, {23, "-1.5"}, {27, "///"}, {30, "90"}, {36, "10.0"}}, 36) + "\r\n");
    Recognise();
    EXPECT_EQ(Snd.DataForm_s, "Vaisala/Text");
    EXPECT_EQ(Pressures(), (std::vector<float>{1005.5f}));
    EXPECT_FLOAT_EQ(Snd.TMP(1), -1.5f);
    EXPECT_EQ(Directions(), (std::vector<int>{90}));
    EXPECT_FLOAT_EQ(Snd.SPD(1), 19.4f);
    EXPECT_FLOAT_EQ(Snd.ElevM, 250);
}

std::string Text92(const char* time, const char* p, const char* spd, const char* dir, const char* h) {
    return std::string(time) + "\t" + p + "\t15.0\tx\t" + spd + "\t" + dir + "\t" + h + "\tx\t10.0\tx\t35.18\t -97.44\t";
}

TEST_F(VaisalaDecodersTest, Text92Table) {
    // Rows whose pressure does not fall or whose height does not rise are dropped whole. The row
    // at 1:06 has a falling pressure but repeats 400 m, so 990.0 is missing from the result.
    std::vector<std::string> lines = {"Date:01.12.2018     Time:  11:15:03  Start time: 11:15  Number of probe: 1", "",
                                      "Time[min:s]\tP[hPa]\tT[C]\tU[%]\tWs\tWd\tH\tx\tTd\tx\tLat\tLon",
                                      Text92("  0:00", "1013.2", "5.0", "0", "300"),
                                      Text92("  0:01", "1013.2", "5.0", "10", "310"),  // pressure does not fall
                                      Text92("  1:05", "1000.0", "6.0", "20", "400"),
                                      Text92("  1:06", "990.0", "6.0", "20", "400"),  // height does not rise
                                      Text92("  2:00", "980.0", "7.0", "30", "500"), "", "End of the file"};
    Hand("t92.txt", Joined(lines));
    Recognise();
    EXPECT_EQ(Snd.DataForm_s, "Vaisala Text92");
    EXPECT_EQ(Pressures(), (std::vector<float>{1013.2f, 1000.0f, 980.0f}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 100, 200}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 20, 30}));
    // The time is minutes and seconds, so 1:05 is 65. The speed of 7.0 below comes through
    // unchanged, with no factor from m/s to knots.
    EXPECT_DOUBLE_EQ(LevelTrack.LevelSeconds(2), 65);
    EXPECT_FLOAT_EQ(Snd.SPD(3), 7.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 10.0f);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLon(1), -97.44);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2018-12-01 11:15:03");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2018-12-01 11:15:03");
    EXPECT_EQ(Snd.PresLvlX, 3);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 2);
    // The decoder leaves a copy of the file as retrieve.dat in the user folder, compared here
    // including its line ends.
    EXPECT_EQ(ReadAll(Paths.DriveUser + "retrieve.dat"), Joined(lines));

    // A line after the table without the empty line before it leaves nothing loaded.
    lines.erase(lines.end() - 2);
    Hand("t92.txt", Joined(lines));
    LoadVaisalaText92();
    // The first load left three levels in the same globals, so zero also shows that no earlier
    // data is left standing as if it came from this file.
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
}

// A UMQ line: feet above ground ending at 15, hPa 23, deg C 32, dew point 39, direction 43,
// knots 50.
std::string Umq(const char* ft, const char* p, const char* t, const char* td, const char* dir, const char* spd) {
    return ColumnLine({{15, ft}, {23, p}, {32, t}, {39, td}, {43, dir}, {50, spd}}, 52);
}

TEST_F(VaisalaDecodersTest, UmqListing) {
    // The header is repeated after the dashes, with more text behind it, and must be passed over
    // without being taken for data or for the end.
    std::vector<std::string> lines = ListingHead("Location : 35.18 N  97.44 W  357 m");
    for (const std::string& l : {std::string("   Time Hgt/Gnd Pressur  Temp  Dewp"), std::string(" min  s     ft     hPa     degC   degC  deg  kts"),
                                 std::string(52, '-'), std::string("   Time Hgt/Gnd Pressur  Temp  Dewp  and more text here"),
                                 Umq("0", "970", "15.0", "10.0", "0", "10"), Umq("1000", "950", "14.0", "  //", "90", "20"),
                                 Umq("2000", "900", "13.0", "5.0", "//", "20")})
        lines.push_back(l);
    Hand("umq.txt", Joined(lines));
    Recognise();
    EXPECT_EQ(Snd.DataForm_s, "Vaisala UMQ");
    EXPECT_EQ(Pressures(), (std::vector<float>{970.0f, 950.0f, 900.0f}));
    // Feet above the ground, no station height subtracted.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 305}));
    EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);
    EXPECT_FLOAT_EQ(Snd.SPD(2), 20.0f);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 35.18);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_FLOAT_EQ(Snd.ElevM, 357);
    EXPECT_EQ(Snd.VELTINFO, "72357 Norman OK  //  05 MAR 19 12:30 UTC");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-03-05 12:30:00");

    // A month name that is none leaves the date-time group as it was.
    lines[1] = "Started at: 05 XYZ 19 12:30 UTC";
    Hand("umq.txt", Joined(lines));
    // A marker date, different from the one the first load set, so that an untouched value can be
    // told from one written again. The bad month costs only the date: the three levels still load.
    Snd.SoundingDTG2 = "DTG: 2001-01-01 00:00:00";
    LoadVaisalaUMQ();
    EXPECT_EQ(Snd.PresLvl, 3);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2001-01-01 00:00:00");
}

TEST_F(VaisalaDecodersTest, PtuListing) {
    // These lines carry no wind and no height at all, so WindLvl must be 0 while the pressures
    // load. The pressure "96/.0" is no number, and its row is skipped without ending the table.
    const auto ptu = [](const char* p, const char* t, const char* rh) { return ColumnLine({{16, p}, {35, t}, {42, rh}}, 55); };
    Hand("ptu.txt", Joined({"Station  : OUN Norman", "Started at  05 MAR 19 12:30 UTC", "Location : 35.18 N  97.44 W  357 m", "RS-number X1234",
                            " min  s      hPa        degC      %", std::string(55, '-'), ptu("970.0", "15.0", "50"), ptu("96/.0", "14.0", "50"),
                            ptu("950.0", "10.0", "100"), ptu("940.0", "9.0", "/")}));
    Recognise();
    EXPECT_EQ(Snd.DataForm_s, "Vaisala PTU");
    EXPECT_EQ(Pressures(), (std::vector<float>{970.0f, 950.0f, 940.0f}));
    EXPECT_EQ(Snd.WindLvl, 0);
    // At 100 % humidity the dew point may equal the temperature but not exceed it, so the check is
    // not a strict one.
    EXPECT_LE(Snd.DPT(2), Snd.TMP(2));
    EXPECT_FLOAT_EQ(Snd.DPT(3), 999.9f);
    EXPECT_EQ(Snd.WMO_s, "OUN Norman");
    EXPECT_EQ(Snd.VELTINFO, "OUN Norman // 05 MAR 19 12:30 UTC");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-03-05 12:30:00");
    EXPECT_FLOAT_EQ(Snd.ElevM, 357);
}

// ShowProgress is a plain function without data of its own, so it reaches the test's list through
// this pointer. The pointer must be set to a living vector before the hook is installed.
std::vector<std::vector<long>>* progressSeen = nullptr;
void ShowProgress(long minimum, long maximum, long value) { progressSeen->push_back({minimum, maximum, value}); }

TEST_F(VaisalaDecodersTest, XmlExportInTheOzoneMerge) {
    const std::vector<std::string> lines = {
        "<SynchronizedSoundingData>",
        "  <Sounding SoundingIdPk=\"1\" />",
        Row("2018-12-01T10:00:00", "850.0", "273.15", "50", "10", "10.0", "1600", "100.05"),
        Row("2018-12-01T10:00:01", "850.0", "273.15", "50", "10", "10.0", "1605", "101.0"),  // pressure repeats
        Row("2018-12-01T10:00:02", "849.0", "273.15", "50", "10", "10.0", "1610", "102.04"),
    };
    Hand("merge.xml", Joined(lines));
    std::vector<std::vector<long>> seen;
    progressSeen = &seen;
    OzoneMergeDecodeProgress.show = ShowProgress;
    // The merge flag and the progress hook are shared state, and the hook writes into a vector
    // that lives only in this test. Both are taken back right after the load, before an ASSERT can
    // leave the test.
    Modes.OzoneMergeRun = -1;
    LoadVaisalaRS41();
    Modes.OzoneMergeRun = 0;
    OzoneMergeDecodeProgress.show = nullptr;
    ASSERT_EQ(Snd.PresLvl, 2);
    ASSERT_EQ(LevelTrack.MergeTime.ubound(), 2);
    // Merge times come from TimePk, not from the clock time, and are rounded to one decimal:
    // 100.05 gives 100.1 and 102.04 gives 102.0. The row at 101.0 repeats its pressure and leaves
    // no time behind, so the times stay in step with the levels.
    EXPECT_FLOAT_EQ(LevelTrack.MergeTime(1), 100.1f);  // halves away from zero
    EXPECT_FLOAT_EQ(LevelTrack.MergeTime(2), 102.0f);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelSeconds(2), 36002);  // the time of day stays apart
    // The maximum of 5 is the number of lines in the file. The value ends at 2, which is the
    // number of levels loaded, so the reports do not reach the maximum here.
    EXPECT_EQ(seen, (std::vector<std::vector<long>>{{0, 5, 0}, {0, 5, 1}, {0, 5, 2}, {0, 5, 2}}));

    // Outside the merge the sonde times are left alone.
    LevelTrack.MergeTime.redim(0, 0);
    LoadVaisalaRS41();
    EXPECT_EQ(LevelTrack.MergeTime.ubound(), 0);
}

TEST_F(VaisalaDecodersTest, EmptyExportsAreTold) {
    struct Case {
        void (*decoder)();
        const char* text;
    };
    // An empty file has no head to recognise, so the decoders are called directly. Each must tell
    // the user in its own words and leave no level.
    for (const Case& c : {Case{LoadVaisalaMW, "Vaisala MW decoder found no data."},
                          Case{LoadVaisalaRS41SG, "Vaisala RS41SG decoder found no data."},
                          Case{LoadVaisalaRS41, "Vaisala41 decoder found no data."}}) {
        SCOPED_TRACE(c.text);
        prompts.clear();
        Hand("empty.txt", "");
        prompts.answer(1);
        c.decoder();
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, c.text);
        EXPECT_EQ(prompts.asked()[0].title, "Data file error");
        EXPECT_EQ(Snd.PresLvl, 0);
    }
}

// A field that is no number ends the fixed-column table there (a first row so leaves no level);
// in the XML export it ends the decoder with the run-time error for the load driver.
TEST_F(VaisalaDecodersTest, FieldThatIsNoNumber) {
    // The pressure "85x.0" stands in the first data row after the units line, so the table ends
    // before a level has been made.
    Hand("bad.txt", Joined({"Elapsed time HeightMSL     P  Temp  Dewp   RH Speed   Dir", "units",
                            Mw("0", "1500.4", "85x.0", "293.2", "295.0", "5.144", "163")}));
    EXPECT_NO_THROW(LoadVaisalaMW());
    EXPECT_EQ(Snd.PresLvl, 0);
    // An XML row without its height.
    Hand("bad.xml", "<SynchronizedSoundingData>\r\n<Row Pressure=\"850\" />\r\n");
    // This row has a pressure but none of the other attributes. The XML decoder lets the error out
    // to its caller, so code that calls it directly has to expect a vb::RuntimeError; the failed
    // row is not counted as a level.
    EXPECT_THROW(LoadVaisalaRS41(), vb::RuntimeError);
    EXPECT_EQ(Snd.PresLvl, 0);
}

}  // namespace
}  // namespace velt::test
