/*
 * Builds VELT/CSV text, runs DataFileScan on it and checks what the scan leaves in the globals:
 * the error word, the stored message, the listing, the collection flag and the start lines.
 * CsvSounding describes one sounding, and TextOf turns a list of them into file text. A single
 * table holds the cases; for each the loop clears the globals, sets up a watched or timer run,
 * scans, and only then calls the check.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Vb.h"
#include "sounding/CsvPreScan.h"
#include "sounding/tests/LoadTestSupport.h"

using namespace velt;
using namespace velt::test;

namespace {

// One sounding of VELT/CSV text: its header line, header records, the lines between
// "VELT/DATA" and the descriptor, the descriptor and some data lines.
struct CsvSounding {
    std::string header = "VELT/CSV,  Test sounding";
    std::vector<std::string> records;
    std::vector<std::string> between;
    std::string descriptor = " PRES,   TEMP,     TD,  WIND, SPEED,     GPM, OZONE, OMEGA";
    int dataLines = 2;
};

// The line count is 3 + records + between + dataLines, the 3 being the header, VELT/DATA and the
// descriptor. The start line case depends on this sum.
std::vector<std::string> LinesOf(const CsvSounding& s) {
    std::vector<std::string> lines{s.header};
    lines.insert(lines.end(), s.records.begin(), s.records.end());
    lines.push_back("VELT/DATA");
    lines.insert(lines.end(), s.between.begin(), s.between.end());
    lines.push_back(s.descriptor);
    for (int k = 0; k < s.dataLines; ++k) lines.push_back(vb::CStr(1000L - 50 * k) + ", 20.0, 10.0, 180, 10, 100, 0, 0");
    return lines;
}

// Soundings follow one another without a separator line, so the next VELT/CSV header comes
// directly after the last data line.
std::string TextOf(const std::vector<CsvSounding>& soundings) {
    std::vector<std::string> lines;
    for (const auto& s : soundings) {
        const auto more = LinesOf(s);
        lines.insert(lines.end(), more.begin(), more.end());
    }
    return Join(lines);
}

// A station of a same-time collection: its place, numbers and the common group.
CsvSounding Station(const std::string& wmo, const std::string& icao, const std::string& info, const std::string& lat,
                    const std::string& group = "2019-06-12 12:00:00") {
    CsvSounding s;
    s.header = "VELT/CSV,  " + wmo + " " + icao;
    // The name from INFO:1 and the time from DTG are what a collection listing shows. Longitude is
    // the same for all stations, so only the latitude tells two places apart.
    s.records = {"INFO:1, " + info, "DTG,        " + group, "LAT,    " + lat + ", N", "LON,  97.45, W",
                 "WMO,    " + wmo, "ICAO,    " + icao};
    return s;
}

class CsvPreScanTest : public LoadTest {
protected:
    // The bare name is set as well as the path because the run-on message quotes it.
    void Scan(const std::string& text) {
        Paths.DataFileName = "scan.csv";
        Paths.DriveFileName = dir.write("scan.csv", text);
        DataFileScan();
    }
    // Entries are numbered from 1 to NumVelts, so comparing the whole vector checks the sounding
    // count too.
    std::vector<std::string> Listing() const {
        std::vector<std::string> out;
        for (long i = 1; i <= Index.NumVelts; ++i) out.push_back(Index.SoundingList(i));
        return out;
    }
};

// The text ends in the number of the faulty sounding; both cases that use it put the fault in the
// first one.
const std::string kDescriptorProblem =
    "The 'Data Column Descriptor Line' must follow the 'VELT/DATA' line.\r\n\r\nThe Descriptor line identifies the "
    "data type for each data column.\r\n\r\nProblem exists with sounding # 1";

}  // namespace

TEST_F(CsvPreScanTest, TheScanRejectsListsAndMarksFilesAsItsRulesSay) {
    CsvSounding plain;
    plain.records = {"DTG,        2019-06-12 12:00:00", "LAT,  35.21, N", "LON,  97.45, W"};
    // Same place, six hours on: a second sounding whose time differs from that of plain.
    CsvSounding later = plain;
    later.records[0] = "DTG,        2019-06-12 18:00:00";
    // kWatched and kNoBox both leave TimerMode at 0 and differ only in whether an answer is
    // queued; kQuiet sets TimerMode to -1.
    enum { kWatched, kQuiet, kNoBox };
    struct Case {
        std::string name;
        std::string text;
        int run;  // kWatched with the box answered, kQuiet (a timer run), kNoBox
        std::function<void()> check;
    };
    const std::string runOnText = "Datafile:  scan.csv\r\n\r\nThis file contains run-on characters.  This can be seen by "
                                  "opening the datafile in a Text Editor, such as VELT's text editor.";
    // The lambdas that build text are called on the spot, while the table is being filled. The
    // check lambdas are stored and run after the scan; they capture by reference and so see the
    // state of their own case.
    std::vector<Case> cases = {
        {"a first line of 1001 characters is a run-on file", std::string(1001, 'x') + "\r\n" + TextOf({plain}), kWatched,
         [&] {
             EXPECT_EQ(Words.MSG, "error");
             // ASSERT returns from this lambda only: it guards the asked()[0] below, and the
             // remaining cases still run.
             ASSERT_EQ(Titles(), (std::vector<std::string>{"Run-on datafile problem"}));
             EXPECT_EQ(prompts.asked()[0].text, runOnText);
         }},
        {"a run-on file in a timer run: no box, the text kept", std::string(1001, 'x') + "\r\n", kQuiet,
         [&] {
             EXPECT_EQ(Words.MSG, "error");
             EXPECT_TRUE(prompts.asked().empty());
             // With nobody to answer, the same wording that the box would show is kept in
             // StoredError.
             EXPECT_EQ(Words.StoredError, runOnText);
         }},
        {"a descriptor beginning with a small p",
         [&] {
             CsvSounding s = plain;
             // The descriptor is recognised in small letters as well; were it not, the scan would
             // report the missing descriptor error.
             s.descriptor = " pres, temp, td, wind, speed, gpm, ozone, omega";
             return TextOf({s});
         }(),
         kNoBox,
         [&] {
             EXPECT_EQ(Words.MSG, "");
             EXPECT_EQ(Index.NumVelts, 1);
         }},
        {"blank lines and six commas before the descriptor, a line ending in a comma",
         [&] {
             CsvSounding s = plain;
             // The last of these lines has eight commas, more than the descriptor's seven, and is
             // still passed over. Without its closing comma it is the line that fails in the next
             // case.
             s.between = {"", "   ", ",,,,,,", "X,1,2,3,4,5,6,7,"};
             return TextOf({s, s});
         }(),
         kNoBox,
         [&] {
             EXPECT_EQ(Words.MSG, "");
             EXPECT_EQ(Index.NumVelts, 2);
             EXPECT_TRUE(prompts.asked().empty());
         }},
        {"seven commas beginning X where the descriptor belongs",
         [&] {
             CsvSounding s = plain;
             // Seven commas make eight fields, as many as the real descriptor has, but the first
             // field is not a pressure column. The good descriptor on the following line does not
             // rescue the sounding.
             s.between = {"X,1,2,3,4,5,6,7"};
             return TextOf({s, plain});
         }(),
         kWatched,
         [&] {
             EXPECT_EQ(Words.MSG, "error");
             ASSERT_EQ(Titles(), (std::vector<std::string>{"Missing Data Column Desciptor Line"}));
             EXPECT_EQ(prompts.asked()[0].text, kDescriptorProblem);
             // The style combines several flags, so the help button is tested as a bit and not by
             // equality.
             EXPECT_NE(prompts.asked()[0].style & platform::style::HelpButton, 0);
         }},
        {"the missing descriptor in a timer run",
         [&] {
             CsvSounding s = plain;
             s.between = {"X,1,2,3,4,5,6,7"};
             return TextOf({s});
         }(),
         kQuiet,
         [&] {
             EXPECT_EQ(Words.MSG, "error");
             EXPECT_TRUE(prompts.asked().empty());
             EXPECT_EQ(Words.StoredError, kDescriptorProblem);
         }},
        {"three soundings of one time at three places are a station collection",
         TextOf({Station("72357", "OUN", "Norman", "35.21"), Station("72451", "DDC", "Dodge City", "37.76"),
                 Station("72456", "TOP", "Topeka", "39.06")}),
         kNoBox,
         [&] {
             EXPECT_EQ(Index.MultiStationList, -1);
             // Each entry is built from the records as number, letters, place and time, with the
             // place padded so that the times line up.
             EXPECT_EQ(Listing(), (std::vector<std::string>{
                                      "72357 - OUN - Norman                          - 2019-06-12 12:00:00",
                                      "72451 - DDC - Dodge City                      - 2019-06-12 12:00:00",
                                      "72456 - TOP - Topeka                          - 2019-06-12 12:00:00"}));
         }},
        {"a collection without date records takes the time and the place from its header lines",
         [&] {
             std::vector<CsvSounding> list;
             for (const auto& [wmo, icao, lat] : std::vector<std::array<std::string, 3>>{
                      {"72357", "OUN", "35.21"}, {"72451", "DDC", "37.76"}, {"72456", "TOP", "39.06"}}) {
                 CsvSounding s;
                 // With no INFO or DTG record the header has to supply both. For DDC the place is
                 // the text between the second " - " and " at ", giving "DDC town", and the time
                 // is what follows up to the comma, giving "12Z 12 June".
                 s.header = "VELT/CSV,  Data of " + icao + " - upper air - " + icao + " town at 12Z 12 June, model";
                 s.records = {"LAT,    " + lat + ", N", "LON,  97.45, W", "WMO,    " + wmo, "ICAO,    " + icao};
                 list.push_back(s);
             }
             return TextOf(list);
         }(),
         kNoBox,
         [&] {
             EXPECT_EQ(Index.MultiStationList, -1);
             EXPECT_EQ(Index.SoundingList(2), "72451 - DDC - DDC town                        - 12Z 12 June");
         }},
        {"three stations at different times are a list of soundings",
         TextOf({Station("72357", "OUN", "Norman", "35.21"),
                 Station("72451", "DDC", "Dodge City", "37.76", "2019-06-12 18:00:00"),
                 Station("72456", "TOP", "Topeka", "39.06", "2019-06-13 00:00:00")}),
         kNoBox,
         [&] {
             EXPECT_EQ(Index.MultiStationList, 0);
             // Outside a collection an entry is the header line followed by " DTG: " and the time
             // of the DTG record.
             EXPECT_EQ(Index.SoundingList(1), "VELT/CSV,  72357 OUN DTG: 2019-06-12 12:00:00");
             EXPECT_EQ(Index.SoundingList(3), "VELT/CSV,  72456 TOP DTG: 2019-06-13 00:00:00");
         }},
        {"two soundings at one place are a time series",
         TextOf({Station("72357", "OUN", "Norman", "35.21"), Station("72357", "OUN", "Norman", "35.21")}), kNoBox,
         [&] {
             // The two share their time as the stations of a collection do, yet with only one
             // place the flag stays 0 and the entries keep the header form.
             EXPECT_EQ(Index.MultiStationList, 0);
             EXPECT_EQ(Index.SoundingList(1), "VELT/CSV,  72357 OUN DTG: 2019-06-12 12:00:00");
         }},
        {"a header that ends with its date and time gets no second one",
         [&] {
             CsvSounding s = plain;
             // The header says 13:45 while the DTG record says 12:00, so the listing shows which
             // was used: the header is kept as it is. The second sounding has no time in its
             // header and gets the one from its record.
             s.header = "VELT/CSV,  KOUN Date/Time: 2019-06-12 13:45:00";
             return TextOf({s, later});
         }(),
         kNoBox,
         [&] {
             EXPECT_EQ(Index.SoundingList(1), "VELT/CSV,  KOUN Date/Time: 2019-06-12 13:45:00");
             EXPECT_EQ(Index.SoundingList(2), "VELT/CSV,  Test sounding DTG: 2019-06-12 18:00:00");
         }},
        {"each sounding starts at its VELT/CSV line",
         [&] {
             CsvSounding s = plain;
             s.dataLines = 33;  // 39 lines each
             return TextOf({s, s, s});
         }(),
         kNoBox,
         [&] {
             ASSERT_EQ(Index.NumVelts, 3);
             // Checked with ASSERT because Levels reads three entries next.
             ASSERT_EQ(Load.SoundingStartLines.ubound(), 3);
             EXPECT_EQ(Levels(Load.SoundingStartLines, 3), (std::vector<long>{1, 40, 79}));
             EXPECT_EQ(Load.StoredLineCount, 117);
             // Stored lines count from 1 like the start lines, so a start line can be used
             // directly as an index.
             EXPECT_EQ(Load.StoredLines(40), "VELT/CSV,  Test sounding");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scan reports through these globals, so a leftover error or listing would decide the
        // next case. Paths needs no reset because Scan sets both names each time.
        Words = {};
        Index = {};
        Load = {};
        Modes = {};
        prompts.clear();
        // This has to come after Modes is cleared, just as the answer below must be queued after
        // prompts.clear().
        if (c.run == kQuiet) Modes.TimerMode = -1;
        if (c.run == kWatched) prompts.answer(1);
        Scan(c.text);
        c.check();
    }
}
