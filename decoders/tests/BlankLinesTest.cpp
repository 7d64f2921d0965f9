// A line of blanks where a reader ends a block or its data, or passes over an empty line: the
// file opens with the levels it has with an empty line there (or none), whatever the number of
// blanks. Each case is one of the decoders' own fixtures, opened through File > Open.
#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "decoders/ArchiveDecoders.h"
#include "decoders/BulletinDecoders.h"
#include "decoders/CodedInstall.h"
#include "decoders/NationalDecoders.h"
#include "decoders/RadiosondeDecoders.h"
#include "decoders/ResearchDecoders.h"
#include "decoders/ServiceDecoders.h"
#include "decoders/WebModelDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadDriver.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

using Lines = std::vector<std::string>;

// Six blanks, where some of the intact files hold an empty line or a single blank. A reader that
// tests a line only for being empty, or for one exact width, takes this one for data.
const std::string kBlanks = "      ";

// Each case is opened twice through Open, and the two Loaded results are compared whole. Both
// openings share the fixture's prompts, selector and directory as well as the globals Snd and
// Index, so Open has to clear what one load would hand on to the next.
class BlankLinesTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallRawFinders();
        InstallRadiosondeDecoders();
        InstallResearchDecoders();
        InstallWebModelDecoders();
        InstallNationalDecoders();
        InstallCodedDecoding();
        InstallBulletinDecoders();
        InstallServiceDecoders();
        InstallArchiveDecoders();
        WriteStationList(dir);
    }
    // A copy of what one load left in Snd, taken because the next opening resets that global.
    // Within this struct `dir` is the list of wind directions; in Open the bare name `dir` is
    // still the fixture's directory.
    struct Loaded {
        std::string form, info, dtg, station;
        std::vector<float> p, t;
        std::vector<double> h;
        std::vector<int> dir;
        std::vector<std::string> boxes;
        // Compares member by member, with floats compared exactly: both loads read the same
        // digits, so no tolerance is wanted. A field added to the struct joins the comparison by
        // itself but must be added to PrintTo by hand.
        bool operator==(const Loaded&) const = default;
        // GoogleTest finds this through the argument's type and uses it to print both sides of a
        // failed EXPECT_EQ; without it the message would be a dump of raw bytes.
        friend void PrintTo(const Loaded& l, std::ostream* os) {
            *os << l.form << " / " << l.info << " / " << l.dtg << " / " << l.station << " / " << testing::PrintToString(l.p) << " / "
                << testing::PrintToString(l.t) << " / " << testing::PrintToString(l.h) << " / " << testing::PrintToString(l.dir)
                << " / " << testing::PrintToString(l.boxes);
        }
    };
    // The fixture's lines, changed, opened as the user opens it: `sounding` chosen when the file
    // lists several, `warnings` boxes answered.
    Loaded Open(const std::string& name, Lines lines, const std::function<void(Lines&)>& change, long sounding, int warnings) {
        // An empty function means the file as it is, and calling one would throw
        // std::bad_function_call. `lines` is a copy, so the change does not reach the caller's
        // lines, which the second opening needs unchanged.
        if (change) change(lines);
        // Levels, station or index entries of the previous opening must not remain, or the second
        // load could match the first on values it never read itself.
        Snd = {};
        Index = {};
        prompts.clear();
        if (sounding > 0) selector.soundings.push_back({sounding, false});
        // Both openings of a case write under the same name, so nothing a decoder takes from the
        // file name can differ between them. The file answer is queued before those for the
        // warning boxes, the order in which the load asks.
        prompts.answerFiles({dir.write(name, Join(lines))});
        for (int k = 0; k < warnings; ++k) prompts.answer(1);
        std::string unanswered;
        try {
            VeltLoad();
        } catch (const std::exception& e) {  // a box the intact file did not give
            // The message is kept rather than thrown on: it joins `boxes` below, so the comparison
            // fails with the text in view and the remaining cases still run.
            unanswered = e.what();
        }
        // The values follow the order in which Loaded declares its members; the four empty braces
        // are p, t, h and dir, filled below. The station string joins three values, so a change in
        // any one of them shows.
        Loaded l{Snd.DataForm_s, Snd.VELTINFO, Snd.SoundingDTG2, Snd.StationID + " " + Snd.WMO_s + " " + Snd.LatHem, {}, {}, {}, {},
                 Titles()};
        if (!unanswered.empty()) l.boxes.push_back(unanswered);
        // Levels count from 1 up to and including PresLvl. The comma keeps both pushes in the loop
        // body, so p and t have equal length; with no levels both stay empty.
        for (long i = 1; i <= Snd.PresLvl; ++i) l.p.push_back(Snd.PRS(i)), l.t.push_back(Snd.TMP(i));
        for (long i = 1; i <= Snd.WindLvl; ++i) l.h.push_back(Snd.HGT(i)), l.dir.push_back(Snd.DIR(i));
        return l;
    }
};

// Line n (from 1) replaced by `text`; a line of text put before line n; a last line added.
std::function<void(Lines&)> Replaced(std::size_t n, std::string text) {
    // `at` throws when the file has fewer than n lines, so a shortened fixture cannot pass
    // unchanged. Replaced(7, ...) writes to index 6. The text is captured by value because the
    // parameter is gone when the function runs.
    return [n, text](Lines& l) { l.at(n - 1) = text; };
}
std::function<void(Lines&)> Before(std::size_t n, std::string text) {
    return [n, text](Lines& l) { l.insert(l.begin() + static_cast<long>(n - 1), text); };
}
std::function<void(Lines&)> Added(std::string text) {
    return [text](Lines& l) { l.push_back(text); };
}
// The line that begins `head` given `text` instead.
std::function<void(Lines&)> Swapped(std::string head, std::string text) {
    return [head, text](Lines& l) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        // Every line with that prefix is replaced whole, not just its head.
        for (std::string& line : l)
            if (line.rfind(head, 0) == 0) line = text;
    };
}
// Every line that is `was` given `text` instead.
std::function<void(Lines&)> Every(std::string was, std::string text) {
    // The whole line must be equal: " " matches a line of exactly one blank, not an empty line or
    // a longer run of blanks.
    return [was, text](Lines& l) {
        for (std::string& line : l)
            if (line == was) line = text;
    };
}
std::function<void(Lines&)> Both(std::function<void(Lines&)> a, std::function<void(Lines&)> b) {
    // `a` runs first, so a line number given to `b` counts the lines as `a` left them.
    return [a, b](Lines& l) { a(l), b(l); };
}

// Small files of the formats without a fixture, written from their layouts.
Lines VaisalaText92() {
    // Twelve fields, each closed by a tab, under the twelve names of the header line: the first x
    // stands under U[%], 5.0 and 20 under Ws and Wd, and 10.0 under Td. Only time, pressure and
    // height vary.
    const auto row = [](const char* time, const char* p, const char* h) {
        return std::string(time) + "\t" + p + "\t15.0\tx\t5.0\t20\t" + h + "\tx\t10.0\tx\t35.18\t -97.44\t";
    };
    return {"Date:01.12.2018     Time:  11:15:03  Start time: 11:15  Number of probe: 1", "",
            "Time[min:s]\tP[hPa]\tT[C]\tU[%]\tWs\tWd\tH\tx\tTd\tx\tLat\tLon", row("  0:00", "1013.2", "300"),
            row("  1:05", "1000.0", "400"), row("  2:00", "980.0", "500")};
}
Lines TwisterPage() {
    // Eight fields, each closed by a tab, in the order of the header line: 20.0 is TEMP, 15.0
    // DWPT, 270 DRCT and 25 SKNT.
    const auto row = [](const char* p, const char* h) { return std::string(p) + "\t" + h + "\t20.0\t15.0\t70\t10\t270\t25\t"; };
    return {"NAM Text Sounding | 12 UTC Sun 15 Mar 2024 | Lat: 40.00 | Lon: -105.00|",
            "PRES\tHGHT\tTEMP\tDWPT\tRELH\tMIXR\tDRCT\tSKNT\t", row("1000.0", "150"), row("850.0", "1500"), row("700.0", "3100")};
}
Lines MeteocielPage() {
    // The rows run from the top down, so the ground row, marked (Sol), is last and the added line
    // of blanks comes directly after it.
    return {"Station Paris", "Sondage\tGFS 12Z Paris", "Altitude Pression Temp Tw Tv Td Hum Vent",
            "12000 m 200 hPa -55.0 C -56.0 C -57.0 C -70.0 C 5 % 270 / 36 km/h",
            "1500 m 850 hPa 10.0 C 9.0 C 8.0 C 12.0 C 80 % 0 / 18 km/h",
            "150 m (Sol) 1000 hPa 20.0 C 17.0 C 18.5 C 15.0 C 80 % 180 / 10 km/h"};
}
// Pressure in 5-8, height ending at 15, temperature in 16-20, dew point in 22-26, direction in
// 43-45, speed in 47-49.
Lines PaosListing() {
    return {"PAOS sounding listing", "Date: 1200Z 01 Dec 18", "Station: Miramar test site  ", "WMO Index: 72293",
            "Latitude:    32.85", "Longitude: -117.11", "LEV PRES  HGHT  TEMP  DEWP", "    mb     m     C     C",
            "SFC 1000      0 15.0  10.0                 180   5",
            "  1  925    760 10.0   5.0                 200  10",
            "  2  850   1500  5.0   0.0                 210  15"};
}

Lines OgimetQuery() {
    return {"#####################################", "# Query made at 01/06/2009 10:23:11 UTC", "#####################################", "",
            "200901060000 TTAA 56001 72357 99972 24421 17010 00117 23419 18011 92793 19017 20518 85512 16018 22522 70127 "
            "02459 26031 50584 17517 27049 40753 29537 27060 30945 45559 27079 25059 53949 27085 20202 53377 27077 15386 "
            "56578 27063 10638 64572 27045 88200 60000 77999=",
            "200901060000 TTBB 56008 72357 00972 24421 11850 16018 22700 02459 33500 17517 44300 45559 55200 53377 66100 64572="};
}

// A University of Wyoming listing: the title, an empty line, the column header, data lines in
// columns of seven.
std::string WyomingRow(const char* p, const char* h, const char* t, const char* dir) {
    char line[80];
    // Eight columns of seven make 56 characters, within the buffer. The two empty strings leave
    // RELH and MIXR blank but keep DRCT in its place; a value longer than seven characters would
    // push the later columns right.
    std::snprintf(line, sizeof line, "%7s%7s%7s%7s%7s%7s%7s%7s", p, h, t, "10.0", "", "", dir, "10");
    return line;
}
Lines WyomingListing(const char* title, const Lines& after = {}) {
    Lines l = {title, "", "-----------------------------------------------------------------------------",
               "   PRES   HGHT   TEMP   DWPT   RELH   MIXR   DRCT   SKNT   THTA   THTE   THTV",
               "    hPa     m      C      C      %    g/kg    deg   knot     K      K      K ",
               "-----------------------------------------------------------------------------"};
    l.insert(l.end(), {WyomingRow("1000.0", "110", "20.0", "180"), WyomingRow("925.0", "780", "15.0", "200"),
                       WyomingRow("850.0", "1500", "10.0", "220")});
    // `after` follows the last data row directly. Without it the file ends on the 850 hPa row, and
    // an added line of blanks is the first thing after the data.
    l.insert(l.end(), after.begin(), after.end());
    return l;
}
// Two listings in one file, the first with a station block that holds no position.
Lines WyomingPair() {
    // The closing " " is the only line of exactly one blank in the pair, so Every(" ", kBlanks)
    // changes this line alone. The second title follows it at once, with nothing else to part the
    // two listings.
    Lines l = WyomingListing("72357 OUN Norman Observations at 12Z 22 May 2011",
                             {"Station information and sounding indices", " "});
    // This block does give a station and position. A reader that ran on past the first block's end
    // would meet them, and the station string in Loaded would show values taken from here.
    const Lines second = WyomingListing("94767 YSSY Sydney Airport Observations at 12Z 05 Mar 2018",
                                        {"Station information and sounding indices",
                                         "                         Station identifier: YSSY",
                                         "                             Station number: 94767",
                                         "                           Station latitude: -33.95",
                                         "                          Station longitude: 151.18"});
    l.insert(l.end(), second.begin(), second.end());
    return l;
}
// An IGRA station file of one sounding (version 2 records).
Lines IgraFile() {
    // Pressure is in Pa, temperature and depression in tenths of a degree, speed in tenths of m/s,
    // and -9999 marks a missing value. The last row is thus 850 hPa, 1500 m, 5.0 deg C with a dew
    // point of 2.0, wind 200 deg at 20 m/s.
    const auto row = [](const char* types, int p, int h, int t, int dpd, int dir, int spd) {
        char line[64];
        std::snprintf(line, sizeof line, "%.2s -9999 %6d %5d %5d -9999 %5d %5d %5d ", types, p, h, t, dpd, dir, spd);
        return std::string(line);
    };
    return {"#USM00072293 2023 06 30 12 1102  123 ncdc-gts ncdc-gts  328500 -1171200",
            row("21", 100000, 128, 150, 20, 180, 100), row("10", 70000, 3100, -20, 30, 250, 300),
            row("10", 85000, 1500, 50, 30, 200, 200)};
}

TEST_F(BlankLinesTest, ALineOfBlanksEndsOrIsPassedOverAsAnEmptyLineIs) {
    struct Case {
        const char* what;
        std::string file;  // a fixture of the decoders, or the name of `own`
        // `intact` makes the reference and `blank` the file under test. Where `intact` is not
        // empty, both make the same change apart from the width of one line, as with the LAP
        // block's " " against six blanks.
        std::function<void(Lines&)> intact, blank;
        long sounding = 0;  // the listed sounding chosen; 0 for a file of one
        int warnings = 0;
        // When empty, `file` is read from the radiosonde fixtures; otherwise these lines are used
        // and `file` only names the copy written. A case that gives it must spell out `sounding`
        // and `warnings` too.
        Lines own = {};
    };
    // The LAP block announces one level line more than it has; the file's last line ends it.
    const auto lapLonger = Swapped("0700 ", "0700         3");
    // The line numbers here are tied to the fixtures' present contents. If a fixture gains or
    // loses a line above the one meant, its number must change too, since Replaced would blank a
    // neighbouring line without complaint.
    const std::vector<Case> cases = {
        {"Mitsubishi profile, last line", "mitsubishi.txt", {}, Added(kBlanks), 2},
        {"ACARS profile, the line before the title", "acars.txt", {}, Replaced(1, kBlanks)},
        {"LAP block ended early, last line", "lap.txt", Both(lapLonger, Added(" ")), Both(lapLonger, Added(kBlanks)), 2},
        {"NASA wind profiles, last line", "nasa_winds.txt", {}, Added(kBlanks), 2},
        {"AMP table, last line", "amp.txt", {}, Replaced(10, kBlanks)},
        {"InterMet ozonesonde rows, last line", "intermet_ozone.txt", {}, Added(kBlanks)},
        {"InterMet table, the line that ends the data", "intermet2.txt", {}, Replaced(7, kBlanks), 0, 1},
        {"InterMet spot-time rows, a line among them", "intermet_spot_plain.txt", {}, Replaced(14, kBlanks)},
        {"flight report rows, a line among them", "flight_report.txt", {}, Replaced(11, kBlanks)},
        {"NASA Space Shuttle table, a line before the end line", "nasa_shuttle.txt", {}, Before(9, kBlanks)},
        {"Vaisala text table, last line", "t92.txt", {}, Added(kBlanks), 0, 0, VaisalaText92()},
        {"TwisterData page, last line", "twister.txt", {}, Added(kBlanks), 0, 0, TwisterPage()},
        {"Meteociel page, last line", "meteociel.txt", {}, Added(kBlanks), 0, 0, MeteocielPage()},
        {"PAOS listing, last line", "paos.txt", {}, Added(kBlanks), 0, 0, PaosListing()},
        {"Ogimet query, last line", "ogimet.txt", {}, Added(kBlanks), 0, 0, OgimetQuery()},
        {"Ogimet query, a line among the heading lines", "ogimet.txt", {}, Replaced(4, kBlanks), 0, 0, OgimetQuery()},
        {"Sippican RTSO, the line between the header and the data", "sippican_rtso.txt", {}, Replaced(7, kBlanks)},
        {"University of Wyoming listing, last line", "uwyo.txt", {}, Added(kBlanks), 0, 0,
         WyomingListing("72357 OUN Norman Observations at 12Z 22 May 2011")},
        {"University of Wyoming listing, a line before the title", "uwyo.txt", Before(1, ""), Before(1, kBlanks), 0, 0,
         WyomingListing("72357 OUN Norman Observations at 12Z 22 May 2011")},
        {"University of Wyoming listings, the line that ends a station block", "uwyo.txt", {},
         Every(" ", kBlanks), 1, 0, WyomingPair()},
        {"IGRA station file, last line", "igra.txt", {}, Added(kBlanks), 0, 0, IgraFile()},
        {"IGRA station file, a line among the records", "igra.txt", {}, Before(3, kBlanks), 0, 0, IgraFile()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Lines lines = c.own.empty() ? SplitLines(ReadAll(Fixture("radiosonde/" + c.file))) : c.own;
        const Loaded intact = Open(c.file, lines, c.intact, c.sounding, c.warnings);
        // Two loads that both found nothing would compare equal, so the reference must hold at
        // least one level. Either kind will do, as a wind profile may have no pressure levels. A
        // failure here ends the whole test, while a mismatch below lets the next case run.
        ASSERT_FALSE(intact.p.empty() && intact.h.empty());
        EXPECT_EQ(Open(c.file, lines, c.blank, c.sounding, c.warnings), intact);
    }
}

}  // namespace
}  // namespace velt::test
