/*
 * Checks the STANAG message encoder, from its small group formatters up to whole messages. A CSV
 * sounding is built as text, loaded and analysed through the program's own VeltLoad and VeltCalc,
 * and then coded by BuildStanagMessage, whose text is compared line by line. Loader, analysis and
 * encoder pass their data through global state (Snd, Analysis, Stanag, Paths), so the order of
 * calls matters: sounding first, then zone tops, then the message. Ballistic messages also need
 * the weighting tables loaded beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/LoadCsv.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "output/encoders/EncodeSTANAG.h"
#include "output/tests/ModelSoundingSupport.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt::test {
namespace {

// A VELT/CSV sounding at 34.52 N 117.3 W, 357 m, from 1013.2 mb up to `topP`.
std::string CsvSounding(float topP, const std::string& dtg = "2019-02-03 12:30:00") {
    // Rows must stay in falling order of pressure, because the loop below stops at the first one
    // under `topP`. The last row written can therefore lie well below the requested top: 880 ends
    // at 900 mb, since the next row is 875.
    struct Row {
        float p, t, td, dir, spd, gpm;
    } rows[] = {
        {1013.2f, 15, 5, 270, 10, 357}, {1000, 14, 4, 275, 12, 470},  {950, 11, 2, 280, 14, 910},
        {925, 10, 1, 282, 15, 1140},    {900, 8.5f, 0, 285, 17, 1370}, {875, 7, -1, 288, 18, 1605},
        {850, 5.5f, -2, 290, 20, 1840}, {800, 2.5f, -5, 292, 24, 2330}, {700, -4, -12, 295, 30, 3370},
        {600, -11, -20, 298, 36, 4500}, {500, -20, -30, 300, 45, 5760}, {400, -31, -40, 302, 55, 7200},
        {300, -44, -54, 305, 70, 9340}, {250, -52, -62, 305, 80, 10600}, {200, -56, -66, 300, 75, 11980},
        {150, -58, -70, 295, 60, 13750}, {100, -61, -75, 290, 40, 16300},
    };
    // The date stands on a line of its own, so that a test can cut out that line and leave a valid
    // file without a date.
    std::string text = "VELT/CSV,  Fixture\r\nDTG, " + dtg +
                       "\r\nWMO, 74001\r\nICAO, KXYZ\r\nLAT, 34.52, N\r\nLON, 117.3, W\r\nELEV, 357, m\r\n"
                       "MISSING, -999\r\nVELT/DATA\r\nPRES, TEMP, TD, WIND, SPEED, GPM\r\n";
    for (const Row& r : rows) {
        if (r.p < topP) break;
        text += vb::CStr(r.p) + ", " + vb::CStr(r.t) + ", " + vb::CStr(r.td) + ", " + vb::CStr(r.dir) + ", " +
                vb::CStr(r.spd) + ", " + vb::CStr(r.gpm) + "\r\n";
    }
    return text;
}

// Stanag is cleared both before and after each test, since switches such as AddTerminator and the
// loaded tables would otherwise carry over into the next one.
class StanagEncoderTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        Stanag = {};
        InstallCsvReader();
        WriteStationList(dir);
    }
    void TearDown() override {
        Stanag = {};
        DecoderTest::TearDown();
    }
    // Takes the file text through the normal load path. The prompt's answer has to be queued
    // before VeltLoad asks for a file, and the old sounding, analysis and index are emptied first
    // so that nothing of them survives. Stanag is left as it is, so its options and tables outlast
    // a second Open.
    void Open(const std::string& text) {
        const std::string path = dir.write("fixture.csv", text);
        prompts.answerFiles({path});
        Snd = {};
        Analysis = {};
        Index = {};
        VeltLoad();
        // A fatal assertion returns from Open alone: VeltCalc is skipped, but the calling test
        // goes on.
        ASSERT_FALSE(Paths.DataFileName.empty());
        VeltCalc(0);
    }
    // The family sets the zone tops and the word picks the message form, so the tops must be set
    // first. Returning a copy of Stanag.A_s lets a test keep one message while it builds the next.
    static std::string Build(const std::string& family, const std::string& word) {
        SetZoneTops(family);
        BuildStanagMessage(word);
        return Stanag.A_s;
    }
};

// Index 0 is the ground and the upper bound is the number of zones, so METCM has 31 zones above
// the surface. Without the fixture, the test has to clear Stanag itself at both ends.
TEST(StanagTables, ZoneTopsOfTheFamilies) {
    Stanag = {};
    SetZoneTops("METCM");
    EXPECT_EQ(Stanag.ZoneTops.ubound(), 31);
    EXPECT_EQ(Stanag.ZoneTops(0), 0);
    EXPECT_EQ(Stanag.ZoneTops(11), 5000);
    EXPECT_EQ(Stanag.ZoneTops(26), 20000);
    EXPECT_EQ(Stanag.ZoneTops(31), 30000);
    SetZoneTops("METXX");  // not a family: the tops stay
    EXPECT_EQ(Stanag.ZoneTops(31), 30000);
    SetZoneTops("METSR");
    EXPECT_EQ(Stanag.ZoneTops.ubound(), 4);
    EXPECT_EQ(Stanag.ZoneTops(4), 853);
    SetZoneTops("METTA");
    EXPECT_EQ(Stanag.ZoneTops.ubound(), 17);
    EXPECT_EQ(Stanag.ZoneTops(17), 1600);
    SetZoneTops("METFM");
    EXPECT_EQ(Stanag.ZoneTops(15), 30000);
    SetZoneTops("METB3");
    EXPECT_EQ(Stanag.ZoneTops(15), 18000);
    Stanag = {};
}

TEST_F(StanagEncoderTest, TheShippedWeightingTablesAreReadAndAShortFileIsRefused) {
    Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
    ASSERT_TRUE(LoadStanagTables());
    EXPECT_EQ(Stanag.TableSize, 15);
    // Fatal, because the loops below index the tables up to 15.
    ASSERT_EQ(Stanag.DensB3.ubound(1), 15);
    // Every ballistic line's weights of the zones up to it add up to one.
    for (auto* t : {&Stanag.WindB2, &Stanag.WindB3, &Stanag.TempB2, &Stanag.TempB3, &Stanag.DensB2, &Stanag.DensB3})
        for (long c = 1; c <= 15; ++c) {
            double sum = 0;
            for (long r = 1; r <= c; ++r) sum += (*t)(r, c);
            EXPECT_NEAR(sum, 1.0, 1e-4) << c;
        }

    Paths.DriveP = dir.path() + "/";
    EXPECT_FALSE(LoadStanagTables());  // missing
    // The earlier load left 15 here, so a failed load must reset the size and not keep the old
    // one.
    EXPECT_EQ(Stanag.TableSize, 0);
    // One table that announces three zones, with none of the other tables after it.
    std::string small = "\"METB2 wind weights\",3\r\n";
    for (int r = 1; r <= 3; ++r) small += "\"Zone\",1,0,0\r\n";
    dir.write(kStanagTablesFile, small + "\r\n");
    EXPECT_FALSE(LoadStanagTables());  // too small, and short
    EXPECT_EQ(Stanag.TableSize, 0);
}

TEST(StanagGroups, ThreeDigitGroupsAreCutAfterRounding) {
    struct Case {
        double x;
        const char* group;
    };
    // Datum pressures and longitudes in tenths: the rule applies to the rounded value.
    for (const Case c : {Case{1013.2, "013"}, Case{1000, "000"}, Case{987.4, "987"}, Case{999.7, "000"},
                         Case{999.5, "000"}, Case{999.4, "999"}, Case{1000.5, "001"}, Case{1012.5, "013"}, Case{1173, "173"}, Case{80.4, "080"}}) {
        // Cutting before rounding would fail at the edge: 999.7 would stay 999.7 and round to the
        // four-digit 1000, where the group must be 000. Halves go up, not to even: 1012.5 gives
        // 013 and 1000.5 gives 001.
        EXPECT_EQ(LessThousand(c.x), c.group) << c.x;
    }
    // Ballistic ratios in thousandths; line 00 of a standard surface (288.15 K / 288.15 K) is 000.
    for (const Case c : {Case{1.0126, "013"}, Case{0.985, "985"}, Case{288.15 / 288.15, "000"}, Case{0.9996, "000"},
                         Case{1.2, "200"}}) {
        // 1.0126 becomes 1012.6 thousandths, rounds to 1013 and loses its leading digit: 013.
        EXPECT_EQ(RatioGroup(c.x), c.group) << c.x;
    }
    // METSR temperatures in deg F: 500 added below zero.
    for (const Case c : {Case{-5, "495"}, Case{-4.6, "495"}, Case{-0.4, "000"}, Case{23.5, "024"}, Case{104, "104"}}) {
        // The sign is judged after rounding: -4.6 becomes -5 and 500 - 5 = 495, while -0.4 becomes
        // 0 and gets no 500.
        EXPECT_EQ(FahrenheitGroup(c.x), c.group) << c.x;
    }
    // The digit is the number of hours itself up to 8; 9 stands for 12 hours.
    for (const auto& [hours, digit] : std::vector<std::pair<int, std::string>>{{0, "0"}, {5, "5"}, {8, "8"}, {12, "9"}})
        EXPECT_EQ(DurationDigit(hours), digit);
}

TEST_F(StanagEncoderTest, OctantDigits) {
    struct Case {
        const char *lat, *lon;
        double lonDeg;
        const char* digit;
    } cases[] = {{"N", "W", 90, "0"},  {"N", "W", 90.1, "1"}, {"N", "E", 120, "2"}, {"N", "E", 90, "3"},
                 {"S", "W", 45, "5"},  {"S", "W", 100, "6"},  {"S", "E", 100, "7"}, {"S", "E", 10, "8"},
                 {"", "W", 10, "9"},   {"N", "", 10, "9"},    {"n", "W", 10, "9"}};
    // Exactly 90 degrees belongs to the octant nearer Greenwich, on the west side (0, not 1) as on
    // the east (3, not 2). A blank or lower-case hemisphere letter gives 9. LonDM is a positive
    // magnitude here; the letter alone tells west from east.
    for (const auto& c : cases) {
        Snd.LatHem = c.lat;
        Snd.LonHem = c.lon;
        Snd.LonDM = c.lonDeg;
        EXPECT_EQ(OctantDigit(), c.digit) << c.lat << c.lon << c.lonDeg;
    }
}

TEST_F(StanagEncoderTest, ComputerMessageHeaderAndZoneLines) {
    Open(CsvSounding(100));
    ASSERT_EQ(Snd.SoundingDTG2, "DTG: 2019-02-03 12:30:00");
    ASSERT_NEAR(Snd.PRS(1), 1013.2f, 1e-3);
    const std::vector<std::string> lines = TextLines(Build("METCM", "4082"));
    ASSERT_GE(lines.size(), 4u);
    // Octant 1 (west of 90 W), latitude 34.5 as 345, and longitude 117.3 as 1173 tenths cut to
    // 173.
    EXPECT_EQ(lines[0], "METCM1345173");
    // Day 03, 12:30 as 125 tenths of an hour, duration 0, elevation 357 m as 036 tens of metres,
    // and datum pressure 1013.2 as 013.
    EXPECT_EQ(lines[1], "031250036013");
    // Zone lines 00 upward, 16 characters: ZZ ddd FFF TTTT PPPP.
    for (std::size_t k = 2; k + 1 < lines.size(); ++k) {
        EXPECT_EQ(lines[k].size(), 16u) << lines[k];
        EXPECT_EQ(lines[k].substr(0, 2), vb::Format(static_cast<long>(k - 2), "00"));
    }
    // Line 00: the first wind level (270 degrees: 480 tens of mils, 10 kt), the station's pressure.
    EXPECT_EQ(lines[2].substr(0, 8), "00480010");
    // Zone lines have four digits for pressure, so the thousands digit that the header drops is
    // kept here.
    EXPECT_EQ(lines[2].substr(12), "1013");
    EXPECT_EQ(lines.back(), "");  // no terminator: an empty line ends the message
    EXPECT_EQ(Stanag.A_s.substr(Stanag.A_s.size() - 4), "\r\n\r\n");

    Stanag.AddTerminator = true;
    EXPECT_EQ(TextLines(Build("METCM", "4082")).back(), "99999");
    // The tables and the ballistic messages never end with the terminator.
    EXPECT_NE(TextLines(Build("METCM", "header")).back(), "99999");
    EXPECT_EQ(Stanag.A_s.substr(Stanag.A_s.size() - 4), "\r\n\r\n");
}

TEST_F(StanagEncoderTest, TheZoneListEndsAtTheTopOfTheSounding) {
    // The top at 900 mb (about 1010 m above the station) lies between the middles of METCM
    // zones 3 (750 m) and 4 (1250 m): the lines stop where the profile does.
    Open(CsvSounding(880));
    const std::vector<std::string> lines = TextLines(Build("METCM", "4082"));
    std::vector<std::string> zz;
    // The length test passes over the empty line that closes the message.
    for (std::size_t k = 2; k < lines.size(); ++k)
        if (lines[k].size() == 16) zz.push_back(lines[k].substr(0, 2));
    // The profile ends at 1370 - 357 = 1013 m above the station: past the middle of zone 3, short
    // of that of zone 4.
    EXPECT_EQ(zz, (std::vector<std::string>{"00", "01", "02", "03"}));
}

TEST_F(StanagEncoderTest, TablesAndTheOtherMessages) {
    Open(CsvSounding(100));
    const std::vector<std::string> table = TextLines(Build("METCM", "header"));
    ASSERT_GE(table.size(), 10u);
    EXPECT_EQ(table[0], "METCM output");
    EXPECT_EQ(table[1], "");
    EXPECT_EQ(table[2].substr(0, 31), "Date: 03Feb2019   Time: 12Z   L");
    // The printed table shows west longitude as a negative number, whereas the coded header uses
    // the octant digit.
    EXPECT_NE(table[2].find("Latitude:  34.52000   Longitude: -117.30000"), std::string::npos);
    EXPECT_EQ(table[3].substr(0, 17), "Elevation:  357.0");
    EXPECT_EQ(table[5], " Line   Height  Wind Direction  Wind Speed   Virt Temp  Pressure  Temperature");
    // Line 0 of the table: number, height 0, 480 tens of mils, 10 kt, ..., 1013 mb.
    EXPECT_EQ(table[8].substr(0, 38), "  0          0        480           10");
    const std::vector<std::string> gtraj = TextLines(Build("METCM", "GTRAJ"));
    EXPECT_EQ(gtraj[0].substr(0, 27), "  0        480           10");

    const std::vector<std::string> fm = TextLines(Build("METFM", "2103"));
    ASSERT_GE(fm.size(), 6u);
    // METFM has the same header values as METCM, spread over four lines and without the datum
    // pressure; its zone lines hold only the number and the wind.
    EXPECT_EQ(fm[0], "METFM1");
    EXPECT_EQ(fm[1], "345173");
    EXPECT_EQ(fm[2], "031250");
    EXPECT_EQ(fm[3], "036");
    EXPECT_EQ(fm[4], "00480010");

    const std::vector<std::string> ta = TextLines(Build("METTA", "4140"));
    ASSERT_GE(ta.size(), 5u);
    EXPECT_EQ(ta[0], "METTA1 345173");
    EXPECT_EQ(ta[1], "031250 036013");
    EXPECT_EQ(ta[2].substr(0, 3), "166");  // no ceiling: the 1660 m cap
    EXPECT_EQ(ta[3].size(), 15u);

    const std::vector<std::string> sr = TextLines(Build("METSR", "METSR"));
    // The whole METSR message is one line, followed by the empty closing line.
    ASSERT_EQ(sr.size(), 2u);
    EXPECT_EQ(sr[0].substr(0, 20), "METSR1 345173 031250");
    EXPECT_EQ(sr[0].size(), 30u);
}

TEST_F(StanagEncoderTest, BallisticMessagesWeighTheZonesBelowEachLine) {
    Open(CsvSounding(100));
    Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
    ASSERT_TRUE(LoadStanagTables());
    SetStandardAtmosphere();
    EXPECT_FLOAT_EQ(Stanag.StdVirtTemp(0), 288.15f);
    EXPECT_FLOAT_EQ(Stanag.StdDensity(21), 0.02104f);
    for (const char* word : {"METB2", "METB3"}) {
        SCOPED_TRACE(word);
        const std::vector<std::string> b = TextLines(Build(word, word));
        ASSERT_GE(b.size(), 6u);
        EXPECT_EQ(b[0], std::string(word) + "1345173");
        EXPECT_EQ(b[1], "031250036013");
        // Line 00: 270 degrees is 48 hundreds of mils, 10 kt.
        EXPECT_EQ(b[2].substr(0, 6), "004810");
        for (std::size_t k = 2; k + 1 < b.size(); ++k) EXPECT_EQ(b[k].size(), 12u) << b[k];
        EXPECT_EQ(b.back(), "");
    }
    // Without tables the ballistic messages have their header alone.
    Stanag.TableSize = 0;
    EXPECT_EQ(TextLines(Build("METB2", "METB2")).size(), 3u);
}

TEST_F(StanagEncoderTest, AComputerMessageOfASoundingWithoutDateLeavesItWithout) {
    std::string text = CsvSounding(100);
    const std::size_t at = text.find("DTG, ");
    // The length runs from the label through its line break; the 2 takes in the "\r\n", so no
    // blank line is left in the header.
    text.erase(at, text.find("\r\n", at) + 2 - at);
    Open(text);
    ASSERT_EQ(Snd.SoundingDTG2, "");
    // Fixes the clock time that stands in for a missing date. It must come before the first Build,
    // so that both messages show the same time even if the clock moves on between them.
    BeginStanagRun();
    const std::vector<std::string> cm = TextLines(Build("METCM", "4082"));
    EXPECT_EQ(Snd.SoundingDTG2, "");
    // Every message of the run carries the run's one clock time.
    const std::vector<std::string> fm = TextLines(Build("METFM", "2103"));
    ASSERT_GE(cm.size(), 2u);
    ASSERT_GE(fm.size(), 3u);
    EXPECT_EQ(cm[1].substr(0, 5), fm[2].substr(0, 5));
    // Mid counts from 1: in "DTG: 2019-02-03 12:30:00" the day begins at character 14.
    EXPECT_EQ(cm[1].substr(0, 2), vb::Mid(Stanag.RunDTG, 14, 2));
    EXPECT_EQ(Snd.SoundingDTG2, "");

    // A date-time group without digits: the header with the clock's date, no zone lines.
    Snd.SoundingDTG2 = "DTG: xxxx-xx-xx xx:xx:xx";
    EXPECT_EQ(TextLines(Build("METCM", "4082")).size(), 3u);

    // A sounding without levels: the header lines alone, the datum pressure unknown.
    Snd = {};
    // Clearing Snd also blanks the hemispheres, which would turn the octant digit into 9. Analysis
    // still holds the levels of the sounding opened above, and none of them may appear as zone
    // lines.
    Snd.LatHem = "N";
    Snd.LonHem = "W";
    for (const char* word : {"4082", "4140", "METB2"}) {
        SCOPED_TRACE(word);
        // The std::string makes this a comparison of text; two plain character pointers would be
        // compared by address.
        const std::vector<std::string> lines = TextLines(Build(word == std::string("4140") ? "METTA" : "METCM", word));
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1].substr(0, 2), vb::Mid(Stanag.RunDTG, 14, 2));
        EXPECT_TRUE(lines[1].ends_with("///")) << lines[1];
        EXPECT_EQ(lines[2], "");
    }
}

}  // namespace
}  // namespace velt::test
