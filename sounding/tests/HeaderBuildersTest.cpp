/*
 * Checks the functions that turn the header lines of sounding files into a display line with
 * station, date and position fields. Station works directly on the global sounding Snd and reports
 * trouble in Words.MSG; the other builders take text and return a result, and where that result
 * has an apply, Snd changes when it is called. Station names come from the list file VELT.STN,
 * which the fixture writes before a test begins. The profiler builder can read its lines by index
 * from the line buffer, so they must be stored first. Many fields stand at fixed columns counted
 * from 1, which Columns lays out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/LoadState.h"
#include "sounding/StationLookup.h"
#include "sounding/tests/LoadTestSupport.h"

using namespace velt;
using namespace velt::test;

namespace {

class HeaderBuildersTest : public LoadTest {
protected:
    void SetUp() override {
        LoadTest::SetUp();
        // The list is written again for each test, so a test may extend or delete it without
        // affecting the next.
        WriteStationList(dir);
    }
};

}  // namespace

TEST_F(HeaderBuildersTest, TheStationListFillsTheStationHeader) {
    struct Case {
        std::string name, wmo, form, infoBefore, codedHeader;
        std::string info;
        bool built;
        std::string id;
        float elevM;
        int16_t elevUnknown;
    };
    // An ordinary format has its old line replaced by the list's text, or emptied when the station
    // is unknown. For CODED the codedHeader argument decides: when it is empty the decoder's line
    // stays, and when it is given the list's text replaces the line. An unknown coded station
    // falls back to the given header and marks its elevation unknown, which the ordinary format
    // does not do.
    const std::vector<Case> cases = {
        {"known station", "72357", "University of Wyoming", "old line", "", "72357 - OUN - NORMAN/WESTHEIMER, OK", true,
         "OUN", 357, 0},
        // A coded decoder's own information line stays; the position comes from the list.
        {"coded, decoder's line", "72357", "CODED", "TTAA 72357 from the decoder", "", "TTAA 72357 from the decoder",
         false, "OUN", 357, 0},
        {"coded, decoder's header", "72357", "CODED", "old", "decoder header", "72357 - OUN - NORMAN/WESTHEIMER, OK",
         true, "OUN", 357, 0},
        {"unknown", "12345", "University of Wyoming", "old line", "", "", false, "", 0, 0},
        {"unknown coded", "12345", "CODED", "old line", "decoder header", "decoder header", false, "", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Snd = {};
        Snd.WMO_s = c.wmo;
        Snd.DataForm_s = c.form;
        Snd.VELTINFO = c.infoBefore;
        // The result tells whether the line was built from the list, not whether the station was
        // found: the second row returns false although OUN and 357 m are filled in.
        EXPECT_EQ(Station(c.codedHeader), c.built);
        EXPECT_EQ(Snd.VELTINFO, c.info);
        EXPECT_EQ(Snd.StationID, c.id);
        EXPECT_FLOAT_EQ(Snd.ElevM, c.elevM);
        EXPECT_EQ(Snd.ElevUnknown, c.elevUnknown);
        // A station that is not in the list is no error, so the message stays empty.
        EXPECT_EQ(Words.MSG, "");
    }
    Snd = {};
    Snd.WMO_s = "72357";
    Station();
    // 357 m x 3.2808 is about 1171.3 ft, which is rounded to 1171.
    EXPECT_FLOAT_EQ(Snd.ElevF, 1171.0f);  // 357 m in whole feet
    EXPECT_DOUBLE_EQ(Snd.LatDM, 35.21);
    EXPECT_EQ(Snd.LonHem, "W");
    // The 0.21 degree of 35.21 is 12.6 minutes, rounded to 13 and written after the point, so
    // 35.13 here means 35 degrees 13 minutes. LatDM keeps the decimal degrees, and the two must
    // not be mixed.
    EXPECT_FLOAT_EQ(Snd.Latitude, 35.13f);  // degrees and minutes
    EXPECT_EQ(Snd.StationPlace, "NORMAN/WESTHEIMER - OK");

    // Without a readable list nothing is changed and the caller is told.
    std::filesystem::remove(dir.file("VELT.STN"));
    Snd = {};
    Snd.WMO_s = "72357";
    Snd.VELTINFO = "kept";
    EXPECT_FALSE(Station());
    // The message is what separates an unreadable list from an unknown station, since Station
    // returns false for both.
    EXPECT_EQ(Words.MSG, "error");
    EXPECT_EQ(Snd.VELTINFO, "kept");
}

TEST_F(HeaderBuildersTest, FslHeadersGiveStationAndDate) {
    // A station whose text runs past the 48 characters of the line.
    std::string list = ReadAll(dir.file("VELT.STN"));
    // The new row goes in before the row that starts with 99999. If the list had no such row, find
    // would return npos and insert would throw.
    list.insert(list.find("99999,"), "72451,\"DDC\",\"DODGE CITY REGIONAL AIRPORT WEATHER OFFICE\",\"KS\",790,37.76,N,99.97,W\r\n");
    dir.write("VELT.STN", list);
    // Four records of one sounding; the station number stands 16 characters before the second
    // "." after character 25, the identifier 70 characters after it.
    const std::string l2known = "      1  23062  72357  35.21N 97.45W    357  99999";
    const std::string l2unknown = "      1  23062  72999  35.21N 97.45W    357  99999";
    const std::string l2none = "      1  23062  99999  35.21N 97.45W    357  99999";
    const std::string l2long = "      1  23062  72451  37.76N 99.97W    790  99999";
    const std::string l2exponent = "      1  23062  9E99   35.21N 97.45W    357  99999";
    const std::string l3 = "      2   2500   3300    300    300  99999      3";
    const std::string l4 = "      3        OUN                99999     kt";
    const std::string l1 = "    254     12     30      JUN    2023";
    struct Case {
        std::string name;
        std::vector<std::string> lines;
        std::string kind;
        bool newFormat;
        std::string line, wmo;
        long x;
        std::string hour, id;
    };
    // A station missing from the list takes its name from the identifier in the fourth record, and
    // its number is still returned. The number 99999 counts as none and gives an empty text and 0.
    // For 9E99 the five characters are kept with their blank, while the numeric value, far too
    // large for a long, becomes 0. In the long row "72451 - DDC - " takes 14 characters, so 34 of
    // the station text remain before the date is added.
    const std::vector<Case> cases = {
        {"new layout, station in the list", {l1, l2known, l3, l4}, "FSL", true,
         "72357 - OUN - NORMAN/WESTHEIMER, OK - 12Z  30 JUN 2023", "72357", 72357, "12", "OUN"},
        {"station not in the list", {l1, l2unknown, l3, l4}, "FSL", true, "OUN   / - 12Z  30 JUN 2023", "72999", 72999,
         "12", ""},
        {"no station number", {l1, l2none, "", l3, l4}, "FSL", true, "OUN   / - 12Z  30 JUN 2023", "", 0, "12", ""},
        {"station number with an exponent", {l1, l2exponent, l3, l4}, "FSL", true, "OUN   / - 12Z  30 JUN 2023", "9E99 ",
         0, "12", ""},
        {"station text cut to 48", {l1, l2long, l3, l4}, "FSL", true,
         "72451 - DDC - DODGE CITY REGIONAL AIRPORT WEATHE - 12Z  30 JUN 2023", "72451", 72451, "12", "DDC"},
        // The old layout: a month number, two blanks put before character 33.
        {"old layout", {"    " + Columns({{1, "254"}, {9, " 6"}, {16, "30"}, {23, "   6"}, {28, " 2023"}}), l2known, l3, l4},
         "FSL", false, "72357 - OUN - NORMAN/WESTHEIMER, OK - 06Z  30 Jun 2023", "72357", 72357, "06", "OUN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The records are joined without separators and FSLinfo then reads by position in the
        // joined text, so both calls must be given the same kind and the same newFormat.
        const std::string header = FSLheaderText(c.lines, 0, c.kind, c.newFormat);
        const FslInfo f = FSLinfo(c.kind, header, c.newFormat);
        EXPECT_EQ(f.line, c.line);
        EXPECT_EQ(f.WMO_s, c.wmo);
        EXPECT_EQ(f.x, c.x);
        EXPECT_EQ(f.e_s, c.hour);
        // D_s is the part of the line after its last " - ", for example "12Z  30 JUN 2023". The 3
        // skips the separator itself.
        EXPECT_EQ(f.D_s, vb::Mid(c.line, vb::InStrRev(c.line, " - ") + 3));
        EXPECT_EQ(f.station ? f.station->id : std::string(), c.id);
    }

    // The load counts the records: 4, 5 or 6, an empty record replaced by the next one.
    const std::vector<std::string> records = {"A", "", "B", "C", "D", "E", "F", "G"};
    // With a count of 4 the records used are A, B, C and D: the empty second record is passed over
    // and does not use up the count.
    for (const auto& [count, joined] : std::vector<std::pair<long, std::string>>{{4, "ABCD"}, {5, "ABCDE"}, {6, "ABCDEF"}})
        EXPECT_EQ(FSLheaderText(records, 0, "VELT", true, count), joined) << count;
    // Without a count the kind decides: five records for VELT, four for FSL.
    EXPECT_EQ(FSLheaderText(records, 0, "VELT", true), "ABCDE");
    EXPECT_EQ(FSLheaderText(records, 0, "FSL", true), "ABCD");
}

TEST_F(HeaderBuildersTest, GsdHeadersByKind) {
    struct Date {
        int year, month, day, hour;
    };
    struct Case {
        std::string kind, l1, l2, acars, line;
        std::optional<Date> date;  // none: the header gives no date fields
    };
    const std::string title = "Op40 analysis valid for grid point 6.7 nm / 27 deg from DNR:";
    // The date fields can hold less than the line shows. The RADIO row fills in the year and
    // leaves month, day and hour at 0, and the model row without a day gives day 0 and two blanks
    // in the line. The first ACARS row has no date line, so its 3600 seconds are counted from
    // 1970-01-01 and give 01:00:00. The second takes its date and its hour 18 from l2.
    const std::vector<Case> cases = {
        {"model", title, Columns({{1, "Op40"}, {13, "18"}, {20, "21"}, {28, "Jun"}, {37, "2023"}}), "",
         title + " 18Z, 21 Jun 2023", Date{2023, 6, 21, 18}},
        // RAP_221 writes its date three columns further right.
        {"model", title, Columns({{1, "RAP_221"}, {16, "18"}, {23, "21"}, {31, "Jun"}, {40, "2023"}}), "",
         title + " 18Z, 21 Jun 2023", Date{2023, 6, 21, 18}},
        // The model files lay the fields out blank-separated, away from the columns.
        {"model", title, "NAM      00     23         Feb     2023", "", title + " 00Z, 23 Feb 2023",
         Date{2023, 2, 23, 0}},
        {"model", title, "RR1h      6      1         Jan     2024", "", title + " 6Z, 1 Jan 2024", Date{2024, 1, 1, 6}},
        // A line that is not five such fields is read by its columns (here without a day).
        {"model", title, Columns({{1, "Op40"}, {13, "18"}, {28, "Jun"}, {37, "2023"}}), "", title + " 18Z,  Jun 2023",
         Date{2023, 6, 0, 18}},
        {"RADIO", "RADIO output valid for", Columns({{1, "RADIO"}, {11, "1200"}, {18, "21"}, {26, "Jun"}, {33, "15"},
                                                     {40, "2023"}}),
         "", "RADIO output valid for 1200Z, 21 Jun 15 2023 Minutes", Date{2023, 0, 0, 0}},
        {"PROF", "PROF sounding valid at:",
         Columns({{1, "PROF"}, {10, " 6"}, {17, " 3"}, {25, "Jun"}, {32, "2023"}, {53, "30"}, {63, " 0"}}), "",
         "PROF sounding valid at:  DTG: 2023-06-03 06:30:00", std::nullopt},
        {"RAOB", "RAOB sounding valid at:", "   RAOB     12     30    JUN   2023", "",
         "RAOB sounding valid at: 12Z, 30 JUN 2023", Date{2023, 6, 30, 12}},
        {"ACARS", "", "", "A:  DEN 1234 U/D Secs 3600 more", "DEN 1234 U/D DTG: 1970-01-01 01:00:00", std::nullopt},
        {"ACARS", "", Columns({{1, "ACARS"}, {11, "18"}, {18, "21"}, {26, "Jun"}, {33, "2023"}}), "X:  DEN 1234 Secs 0",
         "DEN 1234  DTG: 2023/06/21 18:00:00", Date{2023, 6, 21, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + ": " + c.l2);
        const GsdHeader h = GSDheader(c.l1, c.l2, c.kind, c.acars);
        EXPECT_EQ(h.line, c.line);
        // A header may show a time and still be undated, as PROF does, so the caller must look at
        // this flag before it uses the date fields.
        ASSERT_EQ(h.dated, c.date.has_value());
        if (c.date) {
            EXPECT_EQ(h.year, c.date->year);
            EXPECT_EQ(h.month, c.date->month);
            EXPECT_EQ(h.day, c.date->day);
            EXPECT_EQ(h.hour, c.date->hour);
        }
        EXPECT_FALSE(h.placed);  // a listing reads no position
    }
}

// A date field whose number does not fit its 16-bit field (a damaged file) raises the overflow
// that the load reports naming the file, never a wrapped number.
TEST_F(HeaderBuildersTest, DateFieldsBeyondTheirRangeRaiseTheOverflow) {
    const std::string l2 = "      1  23062  72357  35.21N 97.45W    357  99999";
    const std::string l3 = "      2   2500   3300    300    300  99999      3";
    const std::string l4 = "      3        OUN                99999     kt";
    // The values lie above 32767, the largest a signed 16-bit field can hold: 99999 as a year,
    // 40000 as a day and 9E99 as a month. The last is a valid number in exponent form, so it
    // passes as numeric and fails on its size.
    const struct {
        const char* what;
        std::function<void()> read;
    } cases[] = {
        {"GSD radiosonde year", [] { GSDheader("RAOB sounding valid at:", "   RAOB     12     30    JUN  99999", "RAOB", ""); }},
        {"GSD model day", [] { GSDheader("NAM analysis", "NAM      00  40000         Feb     2023", "model", ""); }},
        {"FSL month number", [&] {
             // The month number is read in the old layout, so newFormat is false in both calls.
             const std::vector<std::string> lines = {
                 "    " + Columns({{1, "254"}, {9, " 6"}, {16, "30"}, {23, "9E99"}, {28, " 2023"}}), l2, l3, l4};
             FSLinfo("FSL", FSLheaderText(lines, 0, "FSL", false), false);
         }},
    };
    // ErrorOf runs the reader and gives back the number of the error it raised, so a reader that
    // finished normally would fail here.
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.read), vb::err::Overflow) << c.what;
}

TEST_F(HeaderBuildersTest, GsdStationLinesGiveThePositionByLettersOrBySigns) {
    struct Case {
        const char* what;
        std::string l3, l4;
        double lat, lon;
        const char *latHem, *lonHem;
    };
    const std::string title = "RAOB sounding valid at:", date = "   RAOB     12     30    JUN   2023";
    // Without letters the signs have their own rule: a positive longitude is west and a negative
    // one east, so 77.58 gives W and -104.87 gives E. The results are magnitudes, with the
    // direction held in the letter alone. In "39.78-104.87" no blank parts the numbers, so the
    // minus must both end the latitude and sign the longitude. In the last row l3 is no station
    // line, so the position comes from l4.
    const Case cases[] = {
        {"letters where the columns put them", "1  23047  99999  39.77N104.87W", "", 39.77, 104.87, "N", "W"},
        // The radiosonde text has one blank less before the latitude.
        {"letters one column to the left", "1  99999  72293 32.85N117.12W    137      0", "", 32.85, 117.12, "N", "W"},
        {"south and east", "      1  99999  94767 33.95S151.18E      6      0", "", 33.95, 151.18, "S", "E"},
        {"no letters: a positive longitude is west", "1  23000  72403  39.11  77.58     88", "", 39.11, 77.58, "N", "W"},
        {"no letters: a negative longitude is east", "1  23047  99999  39.78-104.87", "", 39.78, 104.87, "N", "E"},
        {"no letters: a negative latitude is south", "1  23000  87576 -34.82  58.53", "", 34.82, 58.53, "S", "W"},
        {"a model's CAPE line before the station line", "  CAPE    123    CIN      0",
         "1  23047  99999  39.78-104.87", 39.78, 104.87, "N", "E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GsdHeader h = GSDheader(title, date, "RAOB", {}, false, c.l3, c.l4);
        // Stops at the first row without a position, because the values compared below would then
        // mean nothing.
        ASSERT_TRUE(h.placed);
        EXPECT_DOUBLE_EQ(h.LatDM, c.lat);
        EXPECT_EQ(h.LatHem, c.latHem);
        EXPECT_DOUBLE_EQ(h.LonDM, c.lon);
        EXPECT_EQ(h.LonHem, c.lonHem);
    }
}

TEST_F(HeaderBuildersTest, ModelSoundingsOfMapsAndRucShowAnAnalysisAsHourZero) {
    // Day and month keep the leading blanks of their fields while the year follows directly, which
    // gives the uneven spacing in "12Z,   30 JUN2023".
    const std::string l2 = Columns({{13, "12"}, {20, " 30"}, {28, " JUN"}, {35, "2023"}});
    EXPECT_EQ(MAPSinfo("MAPS analysis valid for grid point 3 nm", l2),
              "MAPS 00 h analysis valid for grid point 3 nm 12Z,   30 JUN2023");
    EXPECT_EQ(RUCinfo("RUC  analysis valid for grid point 3 nm", l2),
              "RUC  00 h analysis valid for grid point 3 nm 12Z,   30 JUN2023");
    // A title that already names its forecast hour is left as it is; the "00 h" is put in for an
    // analysis.
    EXPECT_EQ(RUCinfo("RUC 6 h forecast valid for grid point", l2), "RUC 6 h forecast valid for grid point 12Z,   30 JUN2023");
}

TEST_F(HeaderBuildersTest, BufkitStationLinesGiveNumberIdentifierHourAndTime) {
    // The six-digit STNM is shown whole, while WMO_s gets its first five digits: 723570 gives
    // 72357. A value that is not a number, such as ABCDEF, is still shown but leaves WMO_s empty.
    // The identifier is padded to four places, so a short or absent one does not move the rest of
    // the line.
    struct Case {
        std::string member, l1, l3, line, wmo;
        int16_t year;
    };
    // The member's label follows the hour after four blanks (a blank before an unsigned label),
    // the two filling 28 characters.
    const std::vector<Case> cases = {
        {"", "STID = KOUN STNM = 723570 TIME = 390612/1200", "STIM = 6",
         "723570 - KOUN -  06       DTG: 2039-06-12 12:00:00", "72357", 2039},
        // A three-letter identifier moves the number one column left; it is read after its label.
        {"", "STID = OUN STNM = 723570 TIME = 410612/1200", "STIM = 21",
         "723570 - OUN  -  21       DTG: 1941-06-12 12:00:00", "72357", 1941},
        {"", "STID = STNM = 723570 TIME = 181219/0400", "STIM = 0", "723570 -      -  00       DTG: 2018-12-19 04:00:00",
         "72357", 2018},
        {"n1", "STID = KOUN STNM = 723570 TIME = 181219/0400", "STIM = 3",
         "723570 - KOUN -  03      n1                 DTG: 2018-12-19 04:00:00", "72357", 2018},
        {"+p1", "STID = KOUN STNM = 723570 TIME = 181219/0400", "STIM = 3",
         "723570 - KOUN -  03     +p1                 DTG: 2018-12-19 04:00:00", "72357", 2018},
        {"", "STID = KOUN STNM = ABCDEF TIME = 181219/0400", "STIM = 3", "ABCDEF - KOUN -  03       DTG: 2018-12-19 04:00:00",
         "", 2018},
    };
    // Two-digit years are split between the centuries: 39 gives 2039 and 41 gives 1941. The hour
    // is written with two digits, so 6 becomes 06.
    for (const Case& c : cases) {
        const BufkitHeader h = BUFKITinfo(c.member, c.l1, "SLAT = 35.23 SLON = -97.47 SELV = 350", c.l3);
        EXPECT_EQ(h.line, c.line) << c.l1;
        EXPECT_EQ(h.WMO_s, c.wmo) << c.l1;
        EXPECT_EQ(h.year, c.year) << c.l1;
    }
}

TEST_F(HeaderBuildersTest, CardsNcdcAndDetectLines) {
    // The digits carry no decimal point. 3523000 is 35.23 degrees in hundred-thousandths, 09747000
    // is 97.47, and 03500 is 350 m in tenths. The remaining 2018121904 is year, month, day and
    // hour.
    const std::string cards6300 = Columns({{1, "#723570"}, {17, "3523000N09747000W035002018121904"}});
    EXPECT_EQ(CARDSinfo6300(cards6300).line, "723570     35.23N  97.47W  Alt: 350 m.    2018/12/19  04h");
    // A latitude beyond 90 degrees is a damaged record: shown as 0.
    const std::string corrupt = Columns({{1, "#723570"}, {17, "9500000N09747000W035002018121904"}});
    EXPECT_EQ(CARDSinfo6300(corrupt).line, "723570     0N  97.47W  Alt: 350 m.    2018/12/19  04h");
    // This layout is coarser: 3523 and 09747 are hundredths of a degree. The date follows
    // directly, then 045, the number of levels. The elevation stands apart at column 43, where
    // -99999 marks it as unknown; the line shows it as 0.
    const std::string cards6200 = Columns({{1, "12723570"}, {9, "3523N09747W2018121904045"}, {43, "-99999"}});
    EXPECT_EQ(CARDSinfo6200(cards6200).line, "723570     35.23N  97.47W  Alt: 0 m.    2018/12/19  04h");

    // The station header the CARDS decoders apply from the same record.
    struct CardsCase {
        const char* name;
        CardsHeader h;
        double lat, lon;
        float elev;
        int16_t unknown;
        long levels;
    };
    // Rows show how bad values are kept apart. An impossible latitude or longitude becomes 0 while
    // its letter and the other coordinate stay. An unknown elevation is also 0, so ElevUnknown is
    // needed to tell it from sea level. In the first row 35.23456 is rounded to four places,
    // 35.2346. The level count of the 6300 layout stands at column 106, so a record that ends
    // before it gives 0.
    const CardsCase cardsCases[] = {
        {"6300", CARDSinfo6300(Columns({{1, "#723570"}, {17, "3523456N09747000W035002018121904"}, {106, "045"}})),
         35.2346, 97.47, 350, 0, 45},
        {"6300 latitude 95", CARDSinfo6300(corrupt), 0, 97.47, 350, 0, 0},
        {"6200 elevation -99999", CARDSinfo6200(cards6200), 35.23, 97.47, 0, 1, 45},
        {"6200 longitude 190",
         CARDSinfo6200(Columns({{1, "12723570"}, {9, "3523N19000W2018121904045"}, {43, "   357"}})), 35.23, 0, 357, 0,
         45},
    };
    for (const CardsCase& c : cardsCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.h.WMO_s, "723570");
        EXPECT_DOUBLE_EQ(c.h.LatDM, c.lat);
        EXPECT_EQ(c.h.LatHem, "N");
        EXPECT_DOUBLE_EQ(c.h.LonDM, c.lon);
        EXPECT_EQ(c.h.LonHem, "W");
        EXPECT_FLOAT_EQ(c.h.ElevM, c.elev);
        EXPECT_EQ(c.h.ElevUnknown, c.unknown);
        EXPECT_EQ(c.h.SoundingDTG, "2018/12/19  04h");
        EXPECT_EQ(c.h.levels, c.levels);
        // The position comes from the record itself, so the station does not count as found
        // although 72357 is in the list.
        EXPECT_EQ(c.h.StationFound, 0);
        // The sounding gets the values only when they are applied.
        Snd = {};
        // Snd was emptied just before, so the values checked next can come from this call alone.
        c.h.apply();
        EXPECT_DOUBLE_EQ(Snd.LatDM, c.lat);
        EXPECT_EQ(Snd.ElevUnknown, c.unknown);
        EXPECT_EQ(Snd.VELTINFO, c.h.line);
    }

    const std::string ncdc = Columns({{1, "72357"}, {8, "35.21N 97.45W"}, {32, "20180519120000"}});
    EXPECT_EQ(INFO_NCDCstandard(ncdc).line, "72357 - OUN - NORMAN/WESTHEIMER, OK    20180519120000");
    const std::string unknown = Columns({{1, "12345 SOMEWHERE"}, {32, "20180519120000"}});
    // For an unlisted station the first 45 characters of the record stand in for the name. The
    // date fills columns 32 to 45, so it appears in that part and again at the end.
    EXPECT_EQ(INFO_NCDCstandard(unknown).line, vb::Left(unknown, 45) + "    20180519120000");
    const NcdcInfo known = INFO_NCDCstandard(ncdc), missing = INFO_NCDCstandard(unknown);
    EXPECT_EQ(known.WMO_s, "72357");
    EXPECT_EQ(known.SoundingDTG, "20180519120000");
    ASSERT_TRUE(known.station.has_value());
    EXPECT_EQ(known.station->id, "OUN");
    // Unlike the FSL header, which returns an unlisted number, this one leaves WMO_s empty when
    // the list has no match.
    EXPECT_EQ(missing.WMO_s, "");
    EXPECT_FALSE(missing.station.has_value());
    Snd = {};
    known.apply();
    EXPECT_EQ(Snd.WMO_s, "72357");
    EXPECT_EQ(Snd.StationID, "OUN");
    EXPECT_EQ(Snd.SoundingDTG, "20180519120000");
    EXPECT_EQ(Snd.VELTINFO, known.line);

    ClearLineBuffer();
    for (const char* l : {"39.77 -104.87 1611", "19 06 12 13 45 00", "3977 -10487 1611", "2019-06-12 (163) 13:45:00 UTC"})
        StoreLine(l, 10);
    // Index 1 is the position line and the date is read from the line after it. The plain layout
    // has six numbers, so "19 06 12 13 45 00" gives 2019-06-12 13:45:00.
    EXPECT_EQ(MakeDeTect("Site A", "temperature rev 2", 1, 1, 0, "other").line,
              "Site A temperature rev 2  DTG: 2019-06-12 13:45:00");
    // Index 3 points at the second pair of stored lines. In this layout the bracketed 163 and the
    // UTC are left out of the time.
    EXPECT_EQ(MakeDeTect("Site B", "wind 60 min", 1, 3, 0, "asd/wind").line, "Site B wind 60 min  DTG: 2019-06-12 13:45:00");
}

TEST_F(HeaderBuildersTest, Bom2ColumnsAreFoundByTheirHeaderTexts) {
    const std::string header =
        "ua,Station Number,Wind speed in m/s,Day/Month/Year Hour24:Minutes in DD/MM/YYYY HH24:MI format,Pressure in "
        "hPa,Air temperature in Degrees C,Dew point temperature,Wind direction,Geopotential height,#";
    const std::vector<std::string> lines = {"Bureau of Meteorology", header,
                                            "ua,   94610,5.0,01/06/2023 00:00,1000.0, 12.3, 10.1,180,  100,#"};
    // The header texts tell which field is which, but the columns are measured on a data row.
    // "ua," takes three characters, so the station starts at 4; with its blanks it is 8 wide, and
    // the field after its comma starts at 4 + 8 + 1 = 13.
    const BomColumns c = GetBOM2Format(lines);
    EXPECT_EQ(c.station.start, 4);
    EXPECT_EQ(c.station.width, 8);
    EXPECT_EQ(c.windSpeed.start, 13);
    // The columns come from this same row. The title keeps the field's leading blanks, so a caller
    // that wants the bare number must trim it.
    EXPECT_EQ(GetBOM2Title_s(lines[2], c), "   94610 - 01/06/2023 00:00");

    // Rows naming their station after the number although the header does not.
    const std::vector<std::string> named = {
        "ua,Station Number,Day/Month/Year Hour24:Minutes,Pressure in hPa,#",
        "ua,94610,PERTH AIRPORT,01/06/2023 00:00,1000.0,#"};
    // The data row has six fields and the header five. From the station name on, a field stands
    // one place further right than the header says; without that shift the date would be read as
    // PERTH AIRPORT.
    const BomColumns n = GetBOM2Format(named);
    EXPECT_EQ(GetBOM2Title_s(named[1], n), "94610 - PERTH AIRPORT - 01/06/2023 00:00");
    // The shift must reach the fields after the date as well, or the pressure column would show
    // the date.
    EXPECT_EQ(vb::Mid(named[1], n.pressure.start, n.pressure.width), "1000.0");
}

TEST_F(HeaderBuildersTest, ForecastTitlesCarryThePlaceAndTheDate) {
    std::vector<std::string> lines = {
        "Sounding for location: KDEN Denver",
        "  LAT.: 39.87 LON.: -104.67 YR: 19 MON: 6 DAY: 12 HOUR: 18",
        "  PRESS  HGT",
        "  LAT.: 39.87 LON.: -104.67 DAY: 13 HOUR: 0 no year",
        // A sounding header cut by a line feed gives no title.
        "DAY: 14 HOUR: 6",
        "partial\nline",
        "  LAT.: 39.87 LON.: -104.67 YR: 2019 MON: 6 DAY: 14 HOUR: 6",
    };
    // These are plain data rows and must add no titles.
    for (int k = 0; k < 30; ++k) lines.push_back("  850  1500");
    // A place name holds for the soundings that follow it, so it stands in front of all three
    // titles. Where the year is missing, the first 20 characters from LAT. take the place of the
    // date, which cuts the longitude to "-1". The year may have two digits or four: 19 and 2019
    // give the same.
    EXPECT_EQ(FCSTmaker(lines), (std::vector<std::string>{
                                    "KDEN Denver,   DTG: 2019-06-12 18:00:00",
                                    "KDEN Denver,   LAT.: 39.87 LON.: -1",
                                    "KDEN Denver,   DTG: 2019-06-14 06:00:00",
                                }));

    // Labels written without a blank before their number, and a file that names no place.
    const std::string coordinates = "LAT.: 35.20 LON.: -97.40 YR: 19 MON:12 DAY: 5 HOUR: 6 ELEV: 357";
    struct Case {
        std::vector<std::string> head;
        std::vector<std::string> titles;
    };
    const std::vector<Case> cases = {
        {{"Sounding for location: Norman OK", coordinates}, {"Norman OK,   DTG: 2019-12-05 06:00:00"}},
        {{coordinates}, {"DTG: 2019-12-05 06:00:00"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> file = c.head;
        for (int k = 0; k < 30; ++k) file.push_back("  850  1500");
        // With no place in the file the title starts at the date, without an empty name or a
        // comma. "MON:12" must be read like "MON: 12".
        EXPECT_EQ(FCSTmaker(file), c.titles) << c.head[0];
    }

    // The title of a coordinate line the caller holds.
    const std::pair<std::string, std::string> direct[] = {
        {coordinates, "Norman OK,   DTG: 2019-12-05 06:00:00"},
        {"LAT.: 35.20 LON.: -97.40 YR: 2019 MON: 1 DAY:31 HOUR:18", "Norman OK,   DTG: 2019-01-31 18:00:00"},
        {"   LAT.: 35.20 LON.: -97.40 no date", "Norman OK,   LAT.: 35.20 LON.: -9"},
        // A number too long for its field (a signed overflow once) makes no date.
        {"LAT.: 35.20 LON.: -97.40 YR: 888888888888888888888888888811 MON: 1 DAY:31 HOUR:18",
         "Norman OK,   LAT.: 35.20 LON.: -9"},
        {"LAT.: 35.20 LON.: -97.40 YR: 2019 MON: 1 DAY:31 HOUR:180000000000000000000000",
         "Norman OK,   LAT.: 35.20 LON.: -9"},
    };
    // The caller's prefix is put in front unchanged, with its comma and blanks. A number with too
    // many digits is treated like a missing date, so the line falls back to its first 20
    // characters and no error is raised.
    for (const auto& [line, title] : direct) EXPECT_EQ(FCSTinfo(line, "Norman OK,   "), title) << line;
}

// The profiler block header of the decoder: its two lines from the file (kept in the line
// buffer) or from the buffer, the position in mode 2, the time moved by the averaging period.
TEST_F(HeaderBuildersTest, DetectBlockHeadersReadPositionAndShiftTheirTime) {
    struct Case {
        const char* kind;
        std::string position, date;
        int mode;
        long minutes;
        std::string dtg;
        double lat, lon;
        const char *latHem, *lonHem;
        float elev;
    };
    // Here a negative longitude is west, so -10487 gives W and 15118 gives E, the reverse of the
    // unlettered GSD station lines. The asd kinds write hundredths of a degree, so 3977 is 39.77,
    // while the other kind writes decimals. The minutes are added to the full date: 23:50 plus 15
    // is 00:05 on the next day. The elevation is read from its leading number, so "6 m" gives 6.
    const Case cases[] = {
        {"other", "39.77 -104.87 1611", "19 06 12 13 45 00", 1, 0, "2019-06-12 13:45:00", 0, 0, "", "", 0},
        {"other", "39.77 -104.87 1611", "19 06 12 13 45 00", 2, 30, "2019-06-12 14:15:00", 39.77, 104.87, "N", "W", 1611},
        {"asd", "3977 -10487 1611", "2019-06-12 13:45:00 UTC", 2, 0, "2019-06-12 13:45:00", 39.77, 104.87, "N", "W", 1611},
        {"asd/wind", "-3395 15118 6 m", "2019-06-12 23:50:00", 2, 15, "2019-06-13 00:05:00", 33.95, 151.18, "S", "E", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.position);
        // From the buffer: the position line at index 2, the date-time line after it.
        ClearLineBuffer();
        // The site line takes index 1, which is why the call below asks for index 2.
        for (const std::string& l : {std::string("site"), c.position, c.date}) StoreLine(l, 10);
        const DeTectHeader h = MakeDeTect("Site", "wind rev 2", c.mode, 2, c.minutes, c.kind);
        EXPECT_EQ(h.line, "Site wind rev 2  DTG: " + c.dtg);
        EXPECT_EQ(h.SoundingDTG, c.dtg);
        // C_s keeps both lines as they were read, each ended by a carriage return, whatever the
        // mode and the time shift.
        EXPECT_EQ(h.C_s, c.position + "\r" + c.date + "\r");
        // Mode 1 is a listing and reads no position; mode 2 must give one.
        ASSERT_EQ(h.placed, c.mode == 2);
        if (c.mode == 2) {
            EXPECT_DOUBLE_EQ(h.LatDM, c.lat);
            EXPECT_EQ(h.LatHem, c.latHem);
            EXPECT_DOUBLE_EQ(h.LonDM, c.lon);
            EXPECT_EQ(h.LonHem, c.lonHem);
            EXPECT_FLOAT_EQ(h.ElevM, c.elev);
        }
    }
    // Index 0 reads the file's next lines and keeps them; a second listing keeps them again.
    ClearLineBuffer();
    for (int pass = 1; pass <= 2; ++pass) {
        std::vector<std::string> file = {"3977 -10487 1611", "2019-06-12 13:45:00"};
        std::size_t at = 0;
        // With index 0 the lines come from the reader passed in, which is called once for the
        // position and once for the date. The counter is captured by reference so that the second
        // call moves on to the next line.
        const DeTectHeader h = MakeDeTect("Site", "wind", 1, 0, 0, "asd", [&] { return file[at++]; });
        EXPECT_EQ(h.SoundingDTG, "2019-06-12 13:45:00");
        // Lines are added after those already there and not written over them: 2 after the first
        // pass, 4 after the second.
        ASSERT_EQ(Load.StoredLineCount, 2 * pass);
        EXPECT_EQ(Load.StoredLines(2 * pass - 1), file[0]);
        EXPECT_EQ(Load.StoredLines(2 * pass), file[1]);
    }
    // An index past the buffer is a run-time error for the caller's trap.
    EXPECT_THROW(MakeDeTect("Site", "wind", 1, 4, 0, "asd"), vb::RuntimeError);
}

TEST_F(HeaderBuildersTest, RadiometerRecordTimes) {
    struct Case {
        std::string record, text;
        bool valid;
        int16_t month, year, minute;
    };
    // The time is the second field of the record, and the first two dates differ in layout but end
    // in the same form. Missing seconds are shown as 00, and a four-digit year is cut to two
    // digits, in the text and in the year field.
    const std::vector<Case> cases = {
        {"1,01/15/19 12:00:05,11,x", "Date/Time: 01/15/19 12:00:05", true, 1, 19, 0},
        {"2,2019-01-15 12:07,401,Zenith", "Date/Time: 01/15/19 12:07:00", true, 1, 19, 7},
        {"3,12/31/2020 23:59:59,11", "Date/Time: 12/31/20 23:59:59", true, 12, 20, 59},
        {"4,13/40/19 12:00:00,11", "Date/Time: 13/40/19 12:00:00", false, -1, -1, -1},
        {"5,garbage,11", "Date/Time: garbage", false, -1, -1, -1},
    };
    for (const Case& c : cases) {
        // An impossible or unreadable time raises no error: the text shows the field as written,
        // valid is false and the number fields are -1. A caller must therefore check valid before
        // using them.
        const RadioDTG t = DTG_RadioScans(c.record);
        EXPECT_EQ(t.text, c.text) << c.record;
        EXPECT_EQ(t.valid, c.valid) << c.record;
        EXPECT_EQ(t.month, c.month) << c.record;
        EXPECT_EQ(t.year, c.year) << c.record;
        EXPECT_EQ(t.minute, c.minute) << c.record;
    }
}
