/*
 * Exercises the BUFKIT encoder from its small parts up to whole runs that write a file and open it
 * again. The routines under test talk through global state (Bufkit, BufkitRun, Export, Snd,
 * Analysis, Words), so a test fills those structures, calls a routine and reads the text it left.
 * For one period the header comes first, then the level rows, both in Export.A_s, while the
 * surface rows gather in Bufkit.SurfaceText. File dialogs, notices and the choice of a sounding
 * are answered from queues that must be filled before the call that asks. Everything shared has to
 * be reset between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/PrecipType.h"
#include "analysis/ProfileLookups.h"
#include "analysis/VeltCalc.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/LoadCsv.h"
#include "decoders/ModelDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeBUFKIT.h"
#include "output/encoders/EncodeBufkitRun.h"
#include "output/tests/ModelSoundingSupport.h"
#include "sounding/EncoderFlags.h"

namespace velt::test {
namespace {

// Four pressure levels at sea level with winds at two of them.
const std::vector<MergedLevel> kLevels = {
    {1000, 20, 15, 364, 180, 10},
    {900, 14, 8, 3281, 0, 0},
    {850, 10, 999.9f, 4921, 220, 30},
    {700, 0, -10, 9882, 0, 0},
};

// One sounding of a multi-sounding VELT/CSV text; `levels` of its five rows.
std::string CsvBlock(int k, int levels = 5) {
    // The surface temperature is 20 + k, so a block can be told from its neighbours: sounding 1
    // starts at 21 degrees, sounding 3 at 23.
    const std::string t = vb::CStr(20 + k);
    const std::vector<std::string> rows = {"1000, " + t + ", 10, 180, 10, 357", "925, 15, 8, 190, 15, 1050",
                                           "850, 10, 5, 200, 20, 1800", "700, 0, -5, 220, 30, 3350",
                                           "500, -15, -25, 250, 40, 5850"};
    // The date is built by adding k to "2011-05-2", so k has to be a single digit.
    std::vector<std::string> lines = {"VELT/CSV,  Sounding " + vb::CStr(k), "DTG, 2011-05-2" + vb::CStr(k) + " 12:00:00",
                                      "WMO, 72357", "LAT, 35.18, N", "LON, 97.44, W", "ELEV, 357, m", "MISSING, -999",
                                      "VELT/DATA", "PRES, TEMP, TD, WIND, SPEED, GPM"};
    // `levels` must lie between 0 and 5, as the copy would otherwise run past the end of `rows`.
    // With 1 only the 1000 hPa row is left, which the run treats as an unusable sounding.
    lines.insert(lines.end(), rows.begin(), rows.begin() + levels);
    return Join(lines);
}

// Fixture for the encoder tests. The encoder's state outlives a test, so it is emptied both before
// and after each one.
class BufkitEncoderTest : public DecoderTest {
protected:
    // Reset has to come before the hook is set, because it also empties BufkitEncoderHooks.
    void SetUp() override {
        DecoderTest::SetUp();
        Reset();
        InstallCsvReader();
        // The main window's open command, as far as the run needs it.
        BufkitEncoderHooks.OpenSounding = [] {
            // The load type is emptied before each load, and the analysis is run only when the
            // load left a file name; an empty name means that nothing was opened.
            Words.LoadType_s.clear();
            VeltLoad();
            if (!Paths.DataFileName.empty()) VeltCalc(0);
        };
    }
    void TearDown() override {
        Reset();
        DecoderTest::TearDown();
    }
    // Puts the encoder structures back to their default values. The hooks are among them, so a
    // callback set by one test, such as the one that cancels a run, cannot fire in the next. Snd,
    // Index, Sys, Modes and Words are not covered here.
    static void Reset() {
        Encoders = {};
        Export = {};
        Bufkit = {};
        BufkitRun = {};
        BufkitEncoderHooks = {};
    }
    // Opens `path` through the open dialog, choosing sounding `n` when it is listed.
    void Open(const std::string& path, long n) {
        // The answers are queued before VeltLoad, which asks for them while it runs. With n = 0 no
        // sounding is queued, as suits a file that holds just one.
        prompts.answerFiles({path});
        if (n > 0) selector.soundings.push_back({n, false});
        // Emptied so that no level or count of a sounding opened earlier can pass for one just
        // read.
        Snd = {};
        Index = {};
        VeltLoad();
        // A failed ASSERT leaves only this helper: the analysis is skipped, but the calling test
        // goes on with its next statement.
        ASSERT_FALSE(Paths.DataFileName.empty());
        VeltCalc(0);
    }
    // One period of the current sounding as the run writes it.
    static std::string Period() {
        // The order matters: the header moves the time and the period counter on and sets the row
        // prefix that the surface rows begin with, and the data rows are added to the text the
        // header started.
        EncodeBUFKITheader();
        EncodeBUFKITdata();
        EncodeBUFKITsurface();
        return Export.A_s;
    }
};

// Covers the check of a typed date-time group and its stepping by a number of hours.
TEST_F(BufkitEncoderTest, DateTimeGroupsAreCheckedAndAdvancedByTheInterval) {
    struct Check {
        const char* text;
        bool good;
    };
    // The form is six digits, a slash and four digits, with month, day, hour and minute each held
    // to its own range. The day is not compared with the length of the month, so 31 February
    // passes while day 00, month 13, hour 24 and minute 60 fail.
    for (const Check c : {Check{"170512/2200", true}, Check{"170231/0000", true}, Check{"170512 2200", false},
                          Check{"1705122/200", false}, Check{"171312/2200", false}, Check{"170500/2200", false},
                          Check{"170512/2400", false}, Check{"170512/2260", false}, Check{"17051/22000", false},
                          Check{"170512/220", false}, Check{"17o512/2200", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CheckBUFKITdtg(c.text), c.good);
    }
    struct Step {
        const char* from;
        int16_t interval;
        const char* to;
    };
    // The step goes through real dates. 170231 is three days past 28 February 2017, thus 3 March,
    // and 12 hours more give 170303/1200. 2016 is a leap year, so 28 February runs on to the 29th.
    // The year keeps two digits, and 99 is followed by 00.
    for (const Step s : {Step{"991231/2300", 1, "000101/0000"}, Step{"170231/0000", 12, "170303/1200"},
                         Step{"170512/2200", 3, "170513/0100"}, Step{"291231/2359", 1, "300101/0059"},
                         Step{"160228/2300", 2, "160229/0100"}}) {
        SCOPED_TRACE(s.from);
        Bufkit.DTG = s.from;
        Bufkit.Interval = s.interval;
        // Works in place: the group is read from Bufkit.DTG, moved on by Bufkit.Interval hours and
        // written back.
        NextBUFKITdtg();
        EXPECT_EQ(Bufkit.DTG, s.to);
    }
}

// Runs four periods in a row, to show what is carried from one to the next.
TEST_F(BufkitEncoderTest, PeriodsCarryTheirTimesAndHoursSinceTheFirst) {
    SetAnalysedSounding(kLevels, false);
    Snd.WMO_s = "72357";
    Bufkit.Interval = 3;
    // The counter starts one interval below zero. The header finds it negative, takes the period
    // as the first, leaves the time as it is and adds 3 to reach 0. The later calls give 3, 6 and
    // 9 and move the time on by three hours each.
    Bufkit.PeriodCounter = -3;
    Bufkit.DTG = "170512/2200";
    Bufkit.Identifier = "KOUN";
    const char* times[] = {"170512/2200", "170513/0100", "170513/0400", "170513/0700"};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        const std::vector<std::string> lines = TextLines(Period());
        // Only the first period opens with the parameter lists.
        const std::size_t at = p == 0 ? 4 : 0;
        // Four lines of parameter lists stand before the first station line, so the same fields
        // sit four lines lower in period 0 than in the others.
        if (p == 0) {
            EXPECT_EQ(lines[1], "SNPARM = PRES;TMPC;TMWC;DWPC;THTE;DRCT;SKNT;OMEG;CFRL;HGHT");
        }
        // The station number is the WMO number with a 0 added, 72357 becoming 723570, whereas the
        // row prefix keeps the five digits.
        EXPECT_EQ(lines.at(at), std::string("STID = KOUN STNM = 723570 TIME = ") + times[p]);
        EXPECT_EQ(lines.at(at + 2), "STIM = " + vb::CStr(3 * p));
        EXPECT_EQ(Bufkit.RowPrefix, std::string("72357 ") + times[p] + " ");
    }
    // One surface header, then four rows of six lines.
    const std::vector<std::string> surface = TextLines(Bufkit.SurfaceText);
    // The header block is written once, and each period adds six lines. The fourth period
    // therefore begins at 6 + 3 * 6 = 24.
    ASSERT_EQ(surface.size(), 6u + 4 * 6);
    EXPECT_EQ(surface[0], "STN YYMMDD/HHMM PMSL PRES SKTC STC1 SNFL WTNS");
    EXPECT_EQ(surface[6].rfind("72357 170512/2200 ", 0), 0u) << surface[6];
    EXPECT_EQ(surface[24].rfind("72357 170513/0700 ", 0), 0u) << surface[24];

    // Hours since the first period keep counting past the 16-bit limit.
    Bufkit.Interval = 12;
    // 32760 + 12 = 32772, above the 32767 that a 16-bit integer can hold, so neither the counter
    // nor the sum may be narrowed to int16_t.
    Bufkit.PeriodCounter = 32760;
    EncodeBUFKITheader();
    EXPECT_EQ(TextLines(Export.A_s).at(2), "STIM = 32772");
}

// Covers the station lines and the index lines, in which every number has two decimals and a
// missing value is written as -9999.00.
TEST_F(BufkitEncoderTest, StationLinesAndParametersTakeTheOneNumberLayout) {
    SetAnalysedSounding(kLevels, false);
    // Latitude and longitude are held without sign; the hemisphere letters supply it, so S and W
    // both give negative numbers.
    Snd.LatDM = 35.18;
    Snd.LatHem = "S";
    Snd.LonDM = 97.44;
    Snd.LonHem = "W";
    Snd.ElevM = 357;
    Analysis.LIval = -3;
    // A value of 9999 means missing and comes out as -9999.00. A pressure of 0 for the LCL counts
    // as missing too, while a CAPE or PWAT of 0 is a true zero and is written as 0.00.
    Analysis.SI = 9999;
    Analysis.KI = 31.456f;
    Analysis.LCLprs = 0;
    Bufkit.DTG = "170512/2200";
    struct Case {
        const char *id, *wmo, *line;
    };
    // An empty identifier or station number leaves out its value together with the blank before
    // it, so no double blank appears in the line.
    for (const Case c : {Case{"", "72357", "STID = STNM = 723570 TIME = 170512/2200"},
                         Case{"KOUN", "", "STID = KOUN STNM = TIME = 170512/2200"},
                         Case{"", "", "STID = STNM = TIME = 170512/2200"}}) {
        SCOPED_TRACE(c.line);
        Bufkit.PeriodCounter = 0;  // a later period: no parameter lists, the group steps on
        // An interval of 0 lets the header step the time without changing it, so the three cases
        // share one expected time.
        Bufkit.Interval = 0;
        Bufkit.Identifier = c.id;
        Snd.WMO_s = c.wmo;
        EncodeBUFKITheader();
        const std::vector<std::string> lines = TextLines(Export.A_s);
        EXPECT_EQ(lines.at(0), c.line);
        EXPECT_EQ(lines.at(1), "SLAT = -35.18 SLON = -97.44 SELV = 357.00");
        EXPECT_EQ(lines.at(4), "SHOW = -9999.00 LIFT = -3.00 SWET = -9999.00 KINX = 31.46");
        // rfind with position 0 can match only at the start of the line, so this tests the
        // beginning and leaves the rest open.
        EXPECT_EQ(lines.at(5).rfind("LCLP = -9999.00 PWAT = 0.00 TOTL = -9999.00 CAPE = 0.00", 0), 0u) << lines.at(5);
        EXPECT_EQ(lines.at(6).rfind("LCLT = -9999.00 CINS = 0.00 EQLV = -9999.00 LFCT = -9999.00", 0), 0u);
        EXPECT_EQ(lines.at(9), "PRES TMPC TMWC DWPC THTE DRCT SKNT OMEG");
        EXPECT_EQ(lines.at(10), "CFRL HGHT");
    }
}

// Follows the merged levels into their two-line rows, then the surface row made from the same
// sounding.
TEST_F(BufkitEncoderTest, MergedLevelRowsAndTheSurfaceRowMarkWhatIsMissing) {
    // A level the profile cannot give a wind for at its height keeps its row, the wind written
    // missing; a level with a wind and no temperature level of its own has no wet-bulb or cloud
    // value.
    std::vector<MergedLevel> levels = kLevels;
    // Inserted at index 2, this is level 3 in the analysis arrays, which count from 1. It has a
    // height of 4000 feet and nothing else until the lines below give it a wind.
    levels.insert(levels.begin() + 2, MergedLevel{0, 0, 0, 4000, 0, 0});
    SetAnalysedSounding(levels, false);
    Analysis.AllPRS(3) = -999;  // a height without a pressure
    Analysis.LvlDir(3) = 200;
    Analysis.LvlSpd(3) = 25;
    Snd.WMO_s = "72357";
    Snd.DataForm_s = "CSV";
    Snd.CloudFracFlag = -1;
    Snd.CLOUDFRAC.redim(Snd.PresLvl);
    Snd.CLOUDFRAC(3) = 80;
    Snd.StormMotion = "240/20";
    Bufkit.PeriodCounter = -1;
    Bufkit.Interval = 1;
    Bufkit.DTG = "170512/2200";
    const std::vector<std::string> lines = TextLines(Period());
    // Skips the 4 lines of parameter lists and the 11 header lines, the last of which is "CFRL
    // HGHT". Five levels of two lines each remain.
    std::vector<std::string> rows(lines.begin() + 4 + 11, lines.end());
    ASSERT_EQ(rows.size(), 10u);
    // In the expected rows the wet-bulb is midway between temperature and dew point (20 and 15
    // give 17.50), and THTE is 300 plus the number of the temperature level, so a value taken from
    // the wrong level shows at once.
    EXPECT_EQ(rows[0], "1000.00 20.00 17.50 15.00 301.00 180.00 10.00 -9999.00");
    // Heights go from feet to metres: 364 feet are 110.95 m.
    EXPECT_EQ(rows[1], "0.00 110.95");
    // 900 mb carries no wind and the profile gives none either (no wind levels): its
    // temperature stays, the wind is missing.
    EXPECT_EQ(rows[2], "900.00 14.00 11.00 8.00 302.00 -9999.00 -9999.00 -9999.00");
    EXPECT_EQ(rows[3], "0.00 1000.05");
    // Compared from the first blank on, since this level has no pressure of its own to expect.
    EXPECT_EQ(rows[4].substr(rows[4].find(' ')), " -9999.00 -9999.00 -9999.00 -9999.00 200.00 25.00 -9999.00");
    EXPECT_EQ(rows[5], "-9999.00 1219.20");
    // The dew point of 999.9 means missing. Wet-bulb and THTE depend on it and are missing as
    // well, but the temperature and the wind stay.
    EXPECT_EQ(rows[6], "850.00 10.00 -9999.00 -9999.00 -9999.00 220.00 30.00 -9999.00");
    EXPECT_EQ(rows[7], "-9999.00 1499.92");
    EXPECT_EQ(rows[8], "700.00 0.00 -5.00 -10.00 304.00 -9999.00 -9999.00 -9999.00");
    EXPECT_EQ(rows[9], "0.00 3012.03");

    const std::vector<std::string> surface = TextLines(Bufkit.SurfaceText);
    ASSERT_EQ(surface.size(), 12u);
    EXPECT_EQ(surface[6].rfind("72357 170512/2200 ", 0), 0u);
    EXPECT_TRUE(surface[6].ends_with(" 1000.00 -9999.00 -9999.00 -9999.00 -9999.00")) << surface[6];
    // Cloud from 850 mb (about 1500 m above ground) is low cloud; the first cloudy level's pressure.
    EXPECT_EQ(surface[7], "-9999.00 -9999.00 -9999.00 80.00 0.00 0.00");
    // No wind levels: no 10-m wind.
    EXPECT_EQ(surface[8], "-9999.00 -9999.00 -9999.00 -9999.00 -9999.00 20.00");
    // The motion is given as the direction it comes from and a speed in knots; 0.514444 turns
    // knots into m/s and the minus sign turns "from" into "towards". 240/20 gives 8.91 eastward
    // and 5.14 northward.
    const std::vector<std::string> storm = {vb::Format(-20 * std::sin(240 * std::numbers::pi / 180) * 0.514444, "0.00"),
                                            vb::Format(-20 * std::cos(240 * std::numbers::pi / 180) * 0.514444, "0.00")};
    // The two components fall on either side of a line break: the eastward one ends this line and
    // the northward one opens the next.
    EXPECT_TRUE(surface[9].ends_with(" " + storm[0])) << surface[9];
    EXPECT_EQ(surface[10].rfind(storm[1] + " ", 0), 0u) << surface[10];
    EXPECT_TRUE(surface[10].ends_with(" -9999.00 -9999.00 850.00 -9999.00")) << surface[10];
    EXPECT_EQ(surface[11], "15.00");

    // A merged level that carries no temperature level has no wet-bulb or cloud value.
    Analysis.AllToPT(1) = 0;
    Export.A_s.clear();
    EncodeBUFKITdata();
    const std::vector<std::string> again = TextLines(Export.A_s);
    EXPECT_EQ(again.at(0), "1000.00 20.00 -9999.00 15.00 301.00 180.00 10.00 -9999.00");
    EXPECT_EQ(again.at(1), "-9999.00 110.95");
}

// A sounding whose winds stop at 500 hPa: every temperature level of it is in the written file
// with its own values (the winds above written missing), as a plain reading of the rows finds and
// as VELT's BUFKIT reader opens it again.
TEST_F(BufkitEncoderTest, ASoundingWhoseWindsStopBelowItsTopKeepsEveryTemperatureLevel) {
    // One level of the source: pressure, temperature, dew point, wind direction, speed in knots
    // and height in metres.
    struct Row {
        double p, t, td, dir, kt, m;  // -999: missing
    };
    // Winds stop after the fifth level and dew points after the seventh, so the file has levels
    // with all values, without wind, and with temperature alone.
    std::vector<Row> levels = {
        {970, 24, 18, 170, 12, 357},    {925, 21, 15, 190, 18, 760},    {850, 16, 9, 210, 25, 1480},
        {700, 6, -4, 250, 30, 3110},    {500, -9, -25, 270, 45, 5790},  {400, -19, -35, -999, -999, 7450},
        {300, -33, -45, -999, -999, 9500}, {250, -42, -999, -999, -999, 10800},
        {200, -52, -999, -999, -999, 12300}, {100, -65, -999, -999, -999, 16500},
    };
    // The winds stand at the heights the analysis gives their levels, so that each is its
    // level's own: the levels are opened once without winds to learn those heights.
    auto csv = [&](bool winds) {
        std::vector<std::string> lines = {"VELT/CSV,  Winds to 500 hPa", "DTG, 2011-05-21 12:00:00", "WMO, 72357",
                                          "LAT, 35.18, N", "LON, 97.44, W", "ELEV, 357, m", "MISSING, -999",
                                          "VELT/DATA", "PRES, TEMP, TD, WIND, SPEED, GPM"};
        for (const Row& r : levels) {
            // The height is written only together with a wind. A level without one gives -999 for
            // direction, speed and height alike.
            const bool wind = winds && r.dir != -999;
            lines.push_back(vb::CStr(r.p) + ", " + vb::CStr(r.t) + ", " + vb::CStr(r.td) + ", " +
                            vb::CStr(wind ? r.dir : -999) + ", " + vb::CStr(wind ? r.kt : -999) + ", " +
                            vb::CStr(wind ? r.m : -999));
        }
        return Join(lines);
    };
    // First pass, without winds, just to learn the heights that the analysis works out.
    Open(dir.write("levels.csv", csv(false)), 0);
    ASSERT_EQ(Snd.PresLvl, 10);
    // `csv` holds `levels` by reference, so the heights stored here go into the second file.
    // LvlHgt is in feet and counts from 1; the height is rounded to whole metres.
    for (long k = 1; k <= 5; ++k) levels[static_cast<std::size_t>(k - 1)].m = vb::RoundEven(Analysis.LvlHgt(k) * kFeetToMetres);
    Open(dir.write("winds500.csv", csv(true)), 0);
    ASSERT_EQ(Snd.PresLvl, 10);
    ASSERT_EQ(Snd.WindLvl, 5);
    // An option of 1 encodes a single sounding, so the range boxes may stay blank in the call
    // below.
    Sys.SoundingRangeOption = 1;
    // With the preview off, the run goes straight to the save dialog, whose answer is queued
    // below.
    Sys.PreviewBeforeSave = 0;
    BufkitRun.First = 1;
    BufkitRun.Last = 1;
    Bufkit.Interval = 1;
    ASSERT_TRUE(AcceptBufkitBoxes("110521/1200", "", "", "koun"));
    const std::string saved = dir.file("winds500.buf");
    prompts.clear();
    prompts.answerFiles({saved});
    ASSERT_TRUE(RunBufkitEncoding());

    // The rows as the layout gives them: pairs of lines after "CFRL HGHT" up to the surface
    // block's "STN" line, the first of each pair PRES TMPC TMWC DWPC THTE DRCT SKNT OMEG.
    std::vector<std::vector<double>> rows;
    const std::vector<std::string> text = TextLines(ReadAll(saved));
    std::size_t i = 0;
    while (i < text.size() && text[i] != "CFRL HGHT") ++i;
    // Starts on the line after "CFRL HGHT" and moves two lines at a time, since a level takes a
    // pair. The second line of the pair is not read here.
    for (i += 1; i + 1 < text.size() && !text[i].empty() && text[i].rfind("STN ", 0) != 0; i += 2) {
        std::vector<double> v;
        std::size_t at = 0;
        // Cuts the line at its blanks. After the last number find gives npos, min turns that into
        // the line's length, and `at` becomes length + 1, which ends the loop.
        while (at <= text[i].size()) {
            const std::size_t blank = std::min(text[i].find(' ', at), text[i].size());
            v.push_back(std::stod(text[i].substr(at, blank - at)));
            at = blank + 1;
        }
        ASSERT_EQ(v.size(), 8u) << text[i];
        rows.push_back(v);
    }
    for (const Row& r : levels) {
        SCOPED_TRACE(r.p);
        // Rows are found by pressure, not by position, so extra rows in the file do no harm. 0.005
        // is half of the last decimal written.
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& v) { return std::fabs(v[0] - r.p) < 0.005; });
        ASSERT_NE(row, rows.end());
        EXPECT_NEAR((*row)[1], r.t, 0.005);
        // The source marks a missing value with -999, the BUFKIT file with -9999.
        EXPECT_NEAR((*row)[3], r.td == -999 ? -9999 : r.td, 0.005);
        EXPECT_NEAR((*row)[5], r.dir == -999 ? -9999 : r.dir, 0.005);
        EXPECT_NEAR((*row)[6], r.kt == -999 ? -9999 : r.kt, 0.005);
    }

    // VELT's reader: every temperature level, and the winds the file has.
    InstallModelDecoders();
    Snd = {};
    Index = {};
    prompts.clear();
    prompts.answerFiles({saved});
    VeltLoad();
    ASSERT_FALSE(Paths.DataFileName.empty());
    ASSERT_EQ(Snd.PresLvl, static_cast<int16_t>(levels.size()));
    ASSERT_EQ(Snd.WindLvl, 5);
    for (long k = 1; k <= Snd.PresLvl; ++k) {
        const Row& r = levels[static_cast<std::size_t>(k - 1)];
        SCOPED_TRACE(r.p);
        EXPECT_NEAR(Snd.PRS(k), r.p, 0.005);
        EXPECT_NEAR(Snd.TMP(k), r.t, 0.005);
        // On reading, the file's -9999 dew point becomes the program's own mark for a missing dew
        // point.
        EXPECT_NEAR(Snd.DPT(k), r.td == -999 ? kMissingDewPoint : r.td, 0.005);
        // Winds have their own count. As they belong to the five lowest levels, wind k and
        // temperature level k are the same level here, and past the fifth there is no wind entry
        // to read.
        if (k <= Snd.WindLvl) {
            EXPECT_EQ(Snd.DIR(k), r.dir);
            EXPECT_NEAR(Snd.SPD(k), r.kt, 0.005);
        }
    }
}

// Covers the order in which the sources of the proposed time are tried.
TEST_F(BufkitEncoderTest, TheFirstPeriodIsProposedFromTheSoundingsDate) {
    struct Case {
        const char *dtg2, *dtg, *coded, *proposed;
    };
    // Kept in a named string because the last case holds its c_str(), which must stay valid
    // throughout the loop.
    const std::string today = vb::FormatDate(vb::Now(), "yymmdd") + "/0000";
    // SoundingDTG2 comes first, then SoundingDTG, then the decoded text, and last today at 0000.
    // SoundingDTG is proposed just as it stands, even though it is not in the YYMMDD/HHMM form.
    for (const Case c : {Case{"DTG: 2017-05-12 22:00:00", "12/05/2017", "12Z 22 MAY 11", "170512/2200"},
                         Case{"", "12/05/2017 2200", "12Z 22 MAY 11", "12/05/2017 2200"},
                         Case{"", "", "12Z 22 MAY 11", "110522/1200"}, Case{"", "", "", today.c_str()}}) {
        SCOPED_TRACE(c.proposed);
        Snd.SoundingDTG2 = c.dtg2;
        Snd.SoundingDTG = c.dtg;
        Load.DecodedDTG_s = c.coded;
        EXPECT_EQ(ProposeBufkitDtg(), c.proposed);
    }
}

// Shows when the rows come from the sounding's own arrays and when from the merged levels.
TEST_F(BufkitEncoderTest, AModelSourceWithAWindAtEveryLevelIsWrittenFromItsOwnLevels) {
    SetAnalysedSounding(kLevels, false);
    Snd.DataForm_s = "BUFKIT";
    Snd.CSVLevelSource = 2;  // as the reader leaves a file whose every level has its wind
    // Equal counts of wind and temperature levels are part of the condition; the end of the test
    // lowers the wind count and gets the merged levels.
    Snd.WindLvl = Snd.PresLvl;
    Snd.HGT.redim(4);
    Snd.DIR.redim(4);
    Snd.SPD.redim(4);
    for (long i = 1; i <= 4; ++i) {
        // Snd.HGT is in metres above the ground, so the surface height of 364 feet is taken off
        // first. The writer adds ElevM back: level 1 is 0 + 111 = 111.00 m.
        Snd.HGT(i) = (Analysis.LvlHgt(i) - 364) * kFeetToMetres;
        // A direction of 0 means no wind. Level 2 has a speed of 20, yet both its direction and
        // its speed are written missing.
        Snd.DIR(i) = static_cast<int16_t>(i == 2 ? 0 : 100 + i);
        Snd.SPD(i) = static_cast<float>(10 * i);
    }
    // With no pressure stored, the row takes the one that GetPRESS gives for the height above sea
    // level, 1189 + 111 = 1300 m.
    Snd.PRS(4) = 0;  // a level known by its height alone
    Snd.HGT(4) = 1300 - 111;
    Snd.OmegaFlag = -1;
    Snd.OMEGA.redim(4);
    // Only level 1 gets a vertical motion; the other rows show 0.00, not missing, because the flag
    // says that the sounding has the values.
    Snd.OMEGA(1) = -0.25f;
    Snd.ElevM = 111;
    Export.A_s.clear();
    EncodeBUFKITdata();
    const std::vector<std::string> rows = TextLines(Export.A_s);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], "1000.00 20.00 17.50 15.00 301.00 101.00 10.00 -0.25");
    EXPECT_EQ(rows[1], "-9999.00 111.00");
    EXPECT_EQ(rows[2], "900.00 14.00 11.00 8.00 302.00 -9999.00 -9999.00 0.00");
    EXPECT_EQ(rows[4], "850.00 10.00 -9999.00 -9999.00 -9999.00 103.00 30.00 0.00");
    EXPECT_EQ(rows[6].substr(rows[6].find(' ')), " -9999.00 -9999.00 -9999.00 -9999.00 104.00 40.00 0.00");
    EXPECT_EQ(rows[6].substr(0, rows[6].find(' ')), BufkitNumber(GetPRESS(Snd.HGT(4) + 111)));
    // Without a wind at every level the merged levels serve.
    Snd.WindLvl = 3;
    // The wind tells the two sources apart: the merged level 1 has direction 180, the sounding's
    // own array 101.
    Snd.OmegaFlag = 0;
    Export.A_s.clear();
    EncodeBUFKITdata();
    EXPECT_EQ(TextLines(Export.A_s)[0].rfind("1000.00 20.00 17.50 15.00 301.00 180.00 10.00 ", 0), 0u);
}

// Covers the choice of precipitation types from two thicknesses; more than one flag may be set at
// once.
TEST_F(BufkitEncoderTest, ThePrecipitationTypeFollowsTheThicknessWindows) {
    struct Case {
        double a, b;
        int16_t snow, pellets, freezing, rain;
    };
    // With 1520 as the second value, 1290 gives snow, 1310 snow with rain, and 1260 nothing, being
    // outside the windows. A thickness of 0 on either side sets no flag, whatever the other one
    // is.
    for (const Case c : {Case{1290, 1520, 1, 0, 0, 0}, Case{1310, 1520, 1, 0, 0, 1}, Case{1285, 1545, 1, 1, 1, 0},
                         Case{1300, 1560, 0, 1, 1, 0}, Case{1340, 1560, 0, 0, 0, 1}, Case{1260, 1520, 0, 0, 0, 0},
                         Case{0, 1520, 0, 0, 0, 0}, Case{1290, 0, 0, 0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        const PrecipFlags f = PrecipTypeOf(c.a, c.b);
        EXPECT_EQ(f.snow, c.snow);
        EXPECT_EQ(f.icePellets, c.pellets);
        EXPECT_EQ(f.freezingRain, c.freezing);
        EXPECT_EQ(f.rain, c.rain);
    }
}

// Covers a sounding with no levels and a storm motion that cannot be read: the row keeps its full
// layout with missing marks.
TEST_F(BufkitEncoderTest, ASoundingWithoutTemperatureLevelsStillGetsItsSurfaceRow) {
    SetAnalysedSounding(kLevels, false);
    Snd.PresLvl = 0;
    Snd.PRS.redim(0);
    Snd.TMP.redim(0);
    Snd.DPT.redim(0);
    Snd.StormMotion = "240-20";  // no slash: the component routine warns
    prompts.answer(1);
    // The counter is already 0 when the surface routine runs in a first period, and that is when
    // the six header lines are written.
    Bufkit.PeriodCounter = 0;
    // Normally set by the header routine, which this test does not call.
    Bufkit.RowPrefix = "72357 170512/2200 ";
    EncodeBUFKITsurface();
    const std::vector<std::string> surface = TextLines(Bufkit.SurfaceText);
    ASSERT_EQ(surface.size(), 12u);
    EXPECT_EQ(surface[6], "72357 170512/2200 -9999.00 -9999.00 -9999.00 -9999.00 -9999.00 -9999.00");
    EXPECT_TRUE(surface[9].ends_with(" -9999.00")) << surface[9];
    EXPECT_EQ(surface[10].rfind("-9999.00 ", 0), 0u);
    EXPECT_EQ(surface[11], "-9999.00");
    EXPECT_EQ(prompts.asked().at(0).title, "UVextractor error");

    // An unattended run keeps the warning for its report instead of showing it.
    prompts.clear();
    // TimerMode -1 stands for an unattended run, where nobody could answer a notice, so the
    // warning text goes to Words.StoredError.
    Modes.TimerMode = -1;
    Words.StoredError.clear();
    EncodeBUFKITsurface();
    // Put back at once, since the fixture's Reset does not touch Modes and later tests would run
    // as unattended.
    Modes.TimerMode = 0;
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.StoredError, "Wind vector is missing a slash");
    EXPECT_TRUE(TextLines(Bufkit.SurfaceText).at(9).ends_with(" -9999.00"));
}

// Covers the checks on the encoder's input boxes and the file name made from the identifier.
TEST_F(BufkitEncoderTest, TheIdentifierMustBeBlankOrFourCharactersAndNamesTheFile) {
    Snd.VELTNAME = "five.csv";
    Sys.SoundingRangeOption = 1;
    struct Case {
        const char* typed;
        bool accepted;
        const char* kept;
        const char* file;
    };
    // Four blanks count as no identifier. A valid one is kept in capitals but used in small
    // letters in the file name, and a blank one gives xxxx in its place.
    for (const Case c : {Case{"OUN", false, "", ""}, Case{"KOUNX", false, "", ""}, Case{"    ", true, "", "nam_xxxx.buf"},
                         Case{"koun", true, "KOUN", "nam_koun.buf"}, Case{"", true, "", "nam_xxxx.buf"}}) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        prompts.clear();
        // A refused entry shows a notice that needs an answer; an accepted one must ask nothing,
        // so none is queued for it.
        if (!c.accepted) prompts.answer(1);
        // The blanks around the time are typed on purpose: they are trimmed before the check and
        // are not kept in Bufkit.DTG.
        EXPECT_EQ(AcceptBufkitBoxes(" 170512/2200 ", "", "", c.typed), c.accepted);
        if (!c.accepted) {
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].text, "The ICAO text must be 4 characters long (or blank).");
            EXPECT_EQ(prompts.asked()[0].title, c.typed);
            continue;
        }
        EXPECT_EQ(Bufkit.Identifier, c.kept);
        EXPECT_EQ(Bufkit.DTG, "170512/2200");
        EXPECT_EQ(BufkitFileName(), c.file);
    }
    prompts.clear();
    prompts.answer(1);
    EXPECT_FALSE(AcceptBufkitBoxes("17/05/12 22", "", "", "KOUN"));
    EXPECT_EQ(prompts.asked().at(0).text, "The DTG value format is incorrect.");
    EXPECT_EQ(prompts.asked().at(0).title, "five.csv");
    Index.NumVelts = 10;
    // An option of -1 takes the range from the two boxes, which are then checked against the
    // number of soundings.
    Sys.SoundingRangeOption = -1;
    // Refused in turn: both ends equal, a start below 1, an end above the 10 soundings, and text
    // that is not a number.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"2", "2"}, {"0", "3"}, {"2", "11"}, {"x", "3"}}) {
        SCOPED_TRACE(from + "-" + to);
        prompts.clear();
        prompts.answer(1);
        EXPECT_FALSE(AcceptBufkitBoxes("170512/2200", from, to, ""));
        EXPECT_EQ(prompts.asked().at(0).text, "Selected sounding range is not valid.");
    }
    EXPECT_TRUE(AcceptBufkitBoxes("170512/2200", "2", "3", ""));
    EXPECT_EQ(BufkitRun.First, 2);
    EXPECT_EQ(BufkitRun.Last, 3);
}

// Covers a run over a file in which one sounding cannot be used.
TEST_F(BufkitEncoderTest, ARunPassesOverAnUnusableSoundingWithoutUsingAPeriod) {
    std::string file;
    // Sounding 2 gets a single level, the others all five.
    for (int k = 1; k <= 5; ++k) file += CsvBlock(k, k == 2 ? 1 : 5);
    const std::string source = dir.write("five.csv", file);
    Open(source, 1);
    ASSERT_EQ(Index.NumVelts, 5);
    // An option equal to the number of soundings encodes the whole file.
    Sys.SoundingRangeOption = static_cast<int32_t>(Index.NumVelts);
    BufkitRun.First = 1;
    BufkitRun.Last = 5;
    Bufkit.Interval = 1;
    Bufkit.DTG = "110521/1200";
    prompts.clear();
    EncodeBUFKITrange();
    ASSERT_NE(Words.MSG, "cancel");
    const std::string& text = BufkitRun.Text;
    std::vector<std::string> stim, time;
    for (const std::string& line : TextLines(text)) {
        if (line.rfind("STIM = ", 0) == 0) stim.push_back(line.substr(7));
        // The time is the last 11 characters of the station line, the length of YYMMDD/HHMM.
        if (line.rfind("STID =", 0) == 0) time.push_back(line.substr(line.size() - 11));
    }
    // Five soundings give four periods without a gap in hours or times: sounding 3 takes the hour
    // that sounding 2 would have had.
    EXPECT_EQ(stim, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(time, (std::vector<std::string>{"110521/1200", "110521/1300", "110521/1400", "110521/1500"}));
    // A lone carriage return after every block but the file's last; the surface block follows.
    const std::size_t surface = text.find("STN YYMMDD/HHMM");
    ASSERT_NE(surface, std::string::npos);
    // Just before the surface block there is an ordinary line end, without the extra carriage
    // return that separates two period blocks.
    EXPECT_NE(text.substr(surface - 3, 3), "\r\r\n");
    std::size_t lone = 0;
    // In "\r\r\n" only the first carriage return counts, as the second belongs to the line end.
    // Four blocks have three separators between them.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\r' && text[i + 1] != '\n') ++lone;
    EXPECT_EQ(lone, 3u);
    EXPECT_TRUE(text.ends_with("\r\n\r\n"));
    // The header's 6 lines, 6 for each of the four periods, and 1 for the empty line that closes
    // the file.
    EXPECT_EQ(TextLines(text.substr(surface)).size(), 6u + 4 * 6 + 1);
}

// Covers a run stopped halfway: no text is kept, no save dialog opens, and nothing is left pending
// for the editor.
TEST_F(BufkitEncoderTest, CancelDuringARunHandsNothingToTheEditor) {
    const std::string source = dir.write("three.csv", CsvBlock(1) + CsvBlock(2) + CsvBlock(3));
    Open(source, 1);
    Sys.SoundingRangeOption = static_cast<int32_t>(Index.NumVelts);
    BufkitRun.First = 1;
    BufkitRun.Last = 3;
    // Cancel pressed while the second sounding loads (the run yields to the window there).
    BufkitEncoderHooks.DoEvents = [] {
        // Setting Words.MSG to "cancel" is how a stop is signalled; the run looks at it after
        // yielding. Waiting for sounding 2 means that one period is already encoded and has to be
        // thrown away.
        if (Index.SoundingNum == 2) Words.MSG = "cancel";
    };
    prompts.clear();
    EXPECT_FALSE(RunBufkitEncoding());
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_TRUE(BufkitRun.Text.empty());
    EXPECT_EQ(Encoders.BUFKITPending, 0);
    // The file's list of three soundings is still in place after the stop.
    EXPECT_EQ(Index.NumVelts, 3);
}

// Compares the fixed parts of a written file with a sample file, then opens the written file
// through the normal load.
TEST_F(BufkitEncoderTest, TheWrittenLayoutMatchesARealFileAndReopensAsItsPeriods) {
    VELT_REQUIRE_SAMPLE(real, "bufkit/rap_oun.buf");
    const std::string source = dir.write("three.csv", CsvBlock(1) + CsvBlock(2) + CsvBlock(3));
    // Sounding 2 is the current one when the run starts, so the run has to go back to
    // BufkitRun.First rather than begin where the program stands.
    Open(source, 2);
    Sys.SoundingRangeOption = static_cast<int32_t>(Index.NumVelts);
    Sys.PreviewBeforeSave = 0;
    BufkitRun.First = 1;
    BufkitRun.Last = 3;
    Bufkit.Interval = 3;
    ASSERT_TRUE(AcceptBufkitBoxes("110521/1200", "", "", "koun"));
    const std::string saved = dir.file("nam_koun.buf");
    prompts.clear();
    prompts.answerFiles({saved});
    ASSERT_TRUE(RunBufkitEncoding());
    // The save dialog is the only prompt: no preview and no notice come before it.
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, "SaveFile");
    EXPECT_EQ(prompts.asked()[0].title, "*.buf|*.buf|*.*|*.*");
    EXPECT_EQ(Snd.VELTNAME, "three.csv");
    const std::string text = ReadAll(saved);
    EXPECT_EQ(text, BufkitRun.Text);

    // The parameter lists, the level header and the surface header, byte for byte.
    auto block = [](const std::string& t, const std::string& first, std::size_t count) {
        const std::size_t at = t.find(first);
        EXPECT_NE(at, std::string::npos) << first;
        std::size_t end = at;
        for (std::size_t n = 0; n < count && end != std::string::npos; ++n) end = t.find("\r\n", end) + 2;
        return at == std::string::npos ? std::string() : t.substr(at, end - at);
    };
    const std::string realText = ReadAll(real);
    // All text before the first "STID" is the parameter lists, which do not depend on the sounding
    // and can be compared whole.
    EXPECT_EQ(text.substr(0, text.find("STID")), realText.substr(0, realText.find("STID")));
    EXPECT_EQ(block(text, "PRES TMPC", 2), block(realText, "PRES TMPC", 2));
    EXPECT_EQ(block(text, "STN YYMMDD/HHMM", 6), block(realText, "STN YYMMDD/HHMM", 6));

    // File > Open lists the three periods with the station number and their times.
    Snd = {};
    Index = {};
    prompts.clear();
    prompts.answerFiles({saved});
    prompts.answer(1);  // no reader for the levels in this build: its notice
    // Opening three.csv has already offered a list, so it is cleared to leave only the one from
    // the saved file.
    selector.offered.clear();
    selector.soundings.push_back({1, false});
    VeltLoad();
    ASSERT_EQ(selector.offered.size(), 1u);
    const std::vector<std::string>& listed = selector.offered[0];
    ASSERT_EQ(listed.size(), 3u);
    // The run started at 1200 with an interval of 3 hours, so the periods are listed at 12, 15 and
    // 18, not at the dates of the source soundings.
    const char* dates[] = {"DTG: 2011-05-21 12:00:00", "DTG: 2011-05-21 15:00:00", "DTG: 2011-05-21 18:00:00"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(listed[i]);
        EXPECT_EQ(listed[i].rfind("723570 - KOUN - ", 0), 0u);
        EXPECT_TRUE(listed[i].ends_with(dates[i]));
    }
}

}  // namespace
}  // namespace velt::test
