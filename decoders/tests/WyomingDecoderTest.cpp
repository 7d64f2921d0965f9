// The University of Wyoming decoder: the real Norman listing through the open road, and small
// listings written from the layout for the rules the real file does not reach.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/ServiceDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextListings.h"

namespace velt::test {
namespace {

// A data line of the listing in its columns (pressure with its decimal point in column 6);
// an empty text leaves its column blank.
std::string Row(const std::string& p, const std::string& h, const std::string& t, const std::string& td,
                const std::string& dir, const std::string& spd) {
    auto right = [](const std::string& s, std::size_t w) { return std::string(w > s.size() ? w - s.size() : 0, ' ') + s; };
    return right(p, 7) + right(h, 7) + right(t, 7) + right(td, 7) + right("", 7) + right("", 7) + right(dir, 7) +
           right(spd, 7);
}

const std::vector<std::string> kHeader = {
    "-----------------------------------------------------------------------------",
    "   PRES   HGHT   TEMP   DWPT   RELH   MIXR   DRCT   SKNT   THTA   THTE   THTV",
    "    hPa     m      C      C      %    g/kg    deg   knot     K      K      K ",
    "-----------------------------------------------------------------------------",
};

std::vector<std::string> Listing(const std::string& title, const std::vector<std::string>& rows,
                                 const std::vector<std::string>& station = {}) {
    std::vector<std::string> lines{title};
    lines.insert(lines.end(), kHeader.begin(), kHeader.end());
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.insert(lines.end(), station.begin(), station.end());
    return lines;
}

const std::vector<std::string> kStation = {
    "Station information and sounding indices",
    "                         Station identifier: YSSY",
    "                             Station number: 03808",
    "                           Observation time: 180305/1200",
    "                           Station latitude: -33.95",
    "                          Station longitude: 151.18",
    "                          Station elevation: 6.0",
};

class WyomingDecoderTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallServiceDecoders();
    }
    // The file with `lines` as its one sounding, decoded.
    void Decode(const std::vector<std::string>& lines, const std::string& name = "uwyo.txt") {
        Paths.DriveFileName = dir.write(name, Join(lines));
        Paths.DataFileName = Snd.VELTNAME = name;
        Index.NumVelts = 1;
        Index.SoundingNum = 1;
        Snd.DataForm_s = "University of Wyoming";
        LoadUWYO();
    }
    std::string Retrieved() const { return ReadAll(dir.path() + "/retrieve.dat"); }
};

// The station block of the Sydney listing, as the sounding holds it.
void ExpectSydneyStationBlock() {
    EXPECT_EQ(Snd.StationID, "YSSY");
    EXPECT_EQ(Snd.WMO_s, "3808");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 33.95);
    EXPECT_EQ(Snd.LatHem, "S");
    EXPECT_DOUBLE_EQ(Snd.LonDM, 151.18);
    EXPECT_EQ(Snd.LonHem, "E");
}

TEST_F(WyomingDecoderTest, TheNormanListingOpensWithItsLevelsStationHeightAndTime) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    InstallRawFinders();
    prompts.answerFiles({oun});
    VeltLoad();
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    EXPECT_EQ(Snd.DataForm_s, "University of Wyoming");
    EXPECT_EQ(Snd.VELTINFO, "72357 OUN Norman Observations at 12Z 22 May 2011");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2011-05-22 12:00:00");
    ASSERT_EQ(Snd.PresLvl, 70);
    ASSERT_EQ(Snd.WindLvl, 70);
    struct Level {
        long k;
        float p, t, td;
    };
    for (const Level& l : {Level{1, 966.0f, 22.2f, 21.0f}, Level{70, 100.0f, -64.3f, -74.3f}}) {
        EXPECT_FLOAT_EQ(Snd.PRS(l.k), l.p) << l.k;
        EXPECT_FLOAT_EQ(Snd.TMP(l.k), l.t) << l.k;
        EXPECT_FLOAT_EQ(Snd.DPT(l.k), l.td) << l.k;
    }
    auto level = [](float p) {
        for (long k = 1; k <= Snd.PresLvl; ++k)
            if (Snd.PRS(k) == p) return k;
        return 0L;
    };
    for (const Level& l : {Level{0, 850.0f, 22.0f, 6.0f}, Level{0, 700.0f, 7.6f, -9.4f}, Level{0, 500.0f, -11.1f, -29.1f}}) {
        const long k = level(l.p);
        ASSERT_GT(k, 0) << l.p;
        EXPECT_FLOAT_EQ(Snd.TMP(k), l.t) << l.p;
        EXPECT_FLOAT_EQ(Snd.DPT(k), l.td) << l.p;
        // Temperature and wind come from one line: the 850 mb wind is 210/37 at 1109 m.
        if (l.p == 850.0f) {
            EXPECT_DOUBLE_EQ(Snd.HGT(k), 1109);
            EXPECT_EQ(Snd.DIR(k), 210);
            EXPECT_FLOAT_EQ(Snd.SPD(k), 37);
        }
    }
    EXPECT_FLOAT_EQ(Snd.ElevM, 345);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_DOUBLE_EQ(Snd.HGT(1), 0);
    EXPECT_EQ(Snd.DIR(1), 180);
    EXPECT_FLOAT_EQ(Snd.SPD(1), 7);
    EXPECT_DOUBLE_EQ(Snd.HGT(70), 16065);
    EXPECT_EQ(Snd.DIR(70), 200);
    EXPECT_FLOAT_EQ(Snd.SPD(70), 20);
    // Common levels: the winds are copied to the temperature levels.
    ASSERT_EQ(Snd.PresLvlX, 70);
    EXPECT_FLOAT_EQ(Snd.PWindPRS(70), 100.0f);
    EXPECT_FLOAT_EQ(Snd.PWindDIR(1), 180);
    EXPECT_FALSE(vb::FileExists(dir.path() + "/CSVerrors.txt"));
    // No station block: the title names the station, "72357 OUN Norman ..."; its position stays
    // as the reset left it.
    EXPECT_EQ(Snd.StationID, "OUN");
    EXPECT_EQ(Snd.WMO_s, "72357");
    EXPECT_EQ(Snd.LatHem, "");
    // retrieve.dat: the lines as read, each closed by a carriage return.
    const std::string kept = Retrieved();
    EXPECT_EQ(kept.substr(0, 49), "72357 OUN Norman Observations at 12Z 22 May 2011\r");
    EXPECT_NE(kept.find("\r\r-----"), std::string::npos);
    EXPECT_EQ(kept.substr(kept.size() - 8), "403.2\r\r\n");
}

TEST_F(WyomingDecoderTest, LevelsFollowTheMissingRules) {
    Decode(Listing("94767 YSSY Sydney Airport Observations at 12Z 05 Mar 2018",
                   {
                       Row("1000.0", "-90", "", "", "", ""),          // below ground: nothing
                       Row("1012.0", "6", "22.0", "", "0", "5"),      // level 1, dew blank, calm-north 360
                       Row("1000.0", "110", "21.0", "-99", "", ""),   // no wind: a temperature level only
                       Row("990.0", "190", "", "", "200", "10"),      // wind only
                       Row("980.0", "280", "-99", "10.0", "210", "12"),  // temperature -99: wind only
                       Row("970.0", "370", "18.0", "12.0", "-99", "1"),  // direction -99: temperature only
                       Row("960.0", "460", "17.0", "11.0", "220.5", "15"),  // halves to even
                       Row("950.0", "550", "16.0", "10.0", "221.5", "16"),
                   },
                   kStation));
    ASSERT_EQ(Snd.PresLvl, 5);
    const float pressures[] = {1012, 1000, 970, 960, 950};
    for (long k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(Snd.PRS(k), pressures[k - 1]) << k;
    EXPECT_FLOAT_EQ(Snd.DPT(1), 999.9f);
    EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);
    EXPECT_FLOAT_EQ(Snd.TMP(3), 18.0f);
    ASSERT_EQ(Snd.WindLvl, 5);
    EXPECT_FLOAT_EQ(Snd.ElevM, 6);
    const double heights[] = {0, 184, 274, 454, 544};
    const int16_t dirs[] = {360, 200, 210, 220, 222};
    for (long k = 1; k <= 5; ++k) {
        EXPECT_DOUBLE_EQ(Snd.HGT(k), heights[k - 1]) << k;
        EXPECT_EQ(Snd.DIR(k), dirs[k - 1]) << k;
    }
    EXPECT_FLOAT_EQ(Snd.SPD(2), 10);
    // Unequal counts: the level sets stay apart.
    EXPECT_EQ(Snd.PresLvlX, 0);
    ExpectSydneyStationBlock();
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2018-03-05 12:00:00");
    EXPECT_EQ(Helpers.DupeAction, -1);
    // The station pass stops at the longitude: the elevation line is not read.
    EXPECT_EQ(Retrieved().find("Station elevation"), std::string::npos);
    EXPECT_NE(Retrieved().find("Station longitude: 151.18\r"), std::string::npos);
}

// The levels of a listing's first table read from its columns as the service writes them
// (pressure, height, temperature, dew point in 7-character fields from column 1, direction and
// speed from column 43), independently of the decoder.
struct ListedLevel {
    float p;
    double h;
    bool temperature;
    float t, td;
    bool wind;
    int dir;
    float spd;
};
std::vector<ListedLevel> TableOf(const std::string& text) {
    std::vector<ListedLevel> levels;
    const std::vector<std::string> lines = SplitLines(text);
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find("hPa") == std::string::npos) ++at;
    for (at += 2; at < lines.size() && !vb::Trim(lines[at]).empty(); ++at) {
        const std::string& l = lines[at];
        auto field = [&](std::size_t from) { return vb::Trim(l.size() > from ? l.substr(from, 7) : ""); };
        ListedLevel v{std::stof(field(0)), std::stod(field(7)), !field(14).empty(), 0, 999.9f, !field(42).empty(), 0, 0};
        if (v.temperature) v.t = std::stof(field(14));
        if (v.temperature && !field(21).empty()) v.td = std::stof(field(21));
        if (v.wind) v.dir = std::stoi(field(42)), v.spd = std::stof(field(49));
        levels.push_back(v);
    }
    return levels;
}

// The real Norman listing with its wind tracking ended at 500 mb (no direction or speed above
// it), and the listing twice in one file after an empty line: every temperature level of the
// file at its pressure, every wind at its height, and, where each line gives both, one merged
// level per line.
TEST_F(WyomingDecoderTest, EveryLevelOfTheTableIsKept) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    const std::string listing = ReadAll(oun);
    std::string windsTo500;
    for (const std::string& line : SplitLines(listing)) {
        std::string l = line;
        const double p = vb::Val(vb::Left(l, 7));
        if (p > 0 && p < 500 && l.size() >= 56 && vb::IsNumeric(vb::Trim(l.substr(0, 7)))) l.replace(42, 14, 14, ' ');
        windsTo500 += l + "\r\n";
    }
    std::string twice = listing + "\r\n" + listing;
    twice.replace(twice.rfind("12Z 22 May"), 10, "00Z 23 May");
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t choices;  // soundings in the file
        long merged;          // the merged levels, 0: not checked
    };
    const Case cases[] = {
        {"winds to 500 mb", windsTo500, 1, 0},
        {"two soundings", twice, 2, 70},
    };
    InstallRawFinders();
    auto check = [&](const Case& c) {
        const std::vector<ListedLevel> file = TableOf(c.bytes);
        Snd = {};
        Index = {};
        prompts.clear();
        prompts.answerFiles({dir.write("oun.txt", c.bytes)});
        if (c.choices > 1) selector.soundings.push_back({1, false});
        VeltLoad();
        ASSERT_EQ(Index.NumVelts, static_cast<long>(c.choices));
        std::vector<ListedLevel> temps, winds;
        for (const ListedLevel& l : file) {
            if (l.temperature) temps.push_back(l);
            if (l.wind) winds.push_back(l);
        }
        ASSERT_EQ(Snd.PresLvl, static_cast<long>(temps.size()));
        for (long k = 1; k <= Snd.PresLvl; ++k) {
            const ListedLevel& l = temps[static_cast<std::size_t>(k - 1)];
            EXPECT_FLOAT_EQ(Snd.PRS(k), l.p) << k;
            EXPECT_FLOAT_EQ(Snd.TMP(k), l.t) << k;
            EXPECT_FLOAT_EQ(Snd.DPT(k), l.td) << k;
        }
        EXPECT_FLOAT_EQ(Snd.PRS(Snd.PresLvl), 100.0f);
        ASSERT_EQ(Snd.WindLvl, static_cast<long>(winds.size()));
        for (long k = 1; k <= Snd.WindLvl; ++k) {
            const ListedLevel& l = winds[static_cast<std::size_t>(k - 1)];
            EXPECT_DOUBLE_EQ(Snd.HGT(k), l.h - winds[0].h) << k;
            EXPECT_EQ(Snd.DIR(k), l.dir) << k;
            EXPECT_FLOAT_EQ(Snd.SPD(k), l.spd) << k;
        }
        VeltCalc(0);
        ASSERT_EQ(Words.ErrorMSG, "");
        if (c.merged) {
            EXPECT_EQ(Analysis.AllLvl, c.merged);
        }
        for (const ListedLevel& l : temps) {
            long k = 1;
            while (k <= Analysis.AllLvl && Analysis.AllPRS(k) != l.p) ++k;
            EXPECT_LE(k, Analysis.AllLvl) << l.p;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        check(c);
    }
}

TEST_F(WyomingDecoderTest, TheStationBlockIsReadHoweverTheDataEnd) {
    const std::vector<std::string> rows = {Row("1012.0", "6", "22.0", "15.0", "180", "5"),
                                           Row("1000.0", "110", "21.0", "14.0", "190", "8")};
    struct Case {
        const char* what;
        std::vector<std::string> between;  // lines between the last data line and the station block
    };
    for (const Case& c : {Case{"the station line", {}}, Case{"an empty line", {""}},
                          Case{"a line that is no table line", {"</PRE><H3>indices</H3><PRE>"}}}) {
        SCOPED_TRACE(c.what);
        Snd = {};
        std::vector<std::string> after = c.between;
        after.insert(after.end(), kStation.begin(), kStation.end());
        Decode(Listing("94767 YSSY Sydney Airport Observations at 12Z 05 Mar 2018", rows, after));
        EXPECT_EQ(Snd.PresLvl, 2);
        EXPECT_EQ(Snd.WindLvl, 2);
        ExpectSydneyStationBlock();
        EXPECT_NE(Retrieved().find("Station longitude: 151.18\r"), std::string::npos);
    }
}

TEST_F(WyomingDecoderTest, TheSavedPageGivesTheLevelsOfItsText) {
    const std::vector<std::string> rows = {Row("1000.0", "100", "20.0", "15.0", "180", "10"),
                                           Row("900.0", "1000", "12.0", "8.0", "200", "20"),
                                           Row("800.0", "2000", "5.0", "-2.0", "220", "30")};
    const std::string title = "72357 OUN Norman Observations at 00Z 02 Jan 2019";
    std::vector<std::string> page = {"<HTML>", "<TITLE>University of Wyoming</TITLE>", "<BODY BGCOLOR=\"white\">",
                                     "<!-- a comment -->", "<H2>" + title + "</H2>", "<PRE>"};
    page.insert(page.end(), kHeader.begin(), kHeader.end());
    page.insert(page.end(), rows.begin(), rows.end());
    page.push_back("</PRE><H3>Station information and sounding indices</H3><PRE>");
    page.push_back("                             Station number: 72357");
    page.push_back("                           Station latitude: 35.18");
    page.push_back("                          Station longitude: -97.44");
    Decode(page, "page.html");
    EXPECT_EQ(Snd.VELTINFO, title);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-01-02 00:00:00");
    ASSERT_EQ(Snd.PresLvl, 3);
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_FLOAT_EQ(Snd.PRS(3), 800.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(3), -2.0f);
    EXPECT_DOUBLE_EQ(Snd.HGT(3), 1900);
    EXPECT_EQ(Snd.WMO_s, "72357");
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_DOUBLE_EQ(Snd.LonDM, 97.44);
}

TEST_F(WyomingDecoderTest, EqualPressuresAreReportedAndRemovedWithoutAsking) {
    Decode(Listing("72357 OUN Norman Observations at 12Z 22 May 2011",
                   {Row("966.0", "345", "22.2", "21.0", "180", "7"), Row("950.0", "480", "21.0", "20.0", "185", "15"),
                    Row("950.0", "490", "20.5", "19.0", "190", "18"), Row("900.0", "950", "18.0", "15.0", "200", "25")}));
    const std::string report = ReadAll(dir.path() + "/CSVerrors.txt");
    EXPECT_NE(report.find("FILE: uwyo.txt"), std::string::npos);
    EXPECT_NE(report.find("Pressure/Temp data"), std::string::npos);
    EXPECT_TRUE(prompts.asked().empty());
    ASSERT_EQ(Snd.PresLvl, 3);
    EXPECT_EQ(Snd.PRS.ubound(), 3);
    // Of the two, the later level stays.
    EXPECT_FLOAT_EQ(Snd.TMP(2), 20.5f);
    EXPECT_EQ(Snd.WindLvl, 4);
    EXPECT_EQ(Helpers.DupeAction, -1);

    // A remembered "keep" keeps both, and the levels are not taken as common levels.
    Snd = {};
    Helpers.DupeAnswer = 2;
    Decode(Listing("72357 OUN Norman Observations at 12Z 22 May 2011",
                   {Row("966.0", "345", "22.2", "21.0", "180", "7"), Row("950.0", "480", "21.0", "20.0", "185", "15"),
                    Row("950.0", "490", "20.5", "19.0", "190", "18")}));
    EXPECT_EQ(Snd.PresLvl, 3);
    EXPECT_EQ(Snd.CSVLevelSource, 1);
    EXPECT_EQ(Snd.PresLvlX, 0);
    EXPECT_EQ(Helpers.DupeAction, -1);
}

TEST_F(WyomingDecoderTest, TitlesWithoutAUsableTimeLeaveTheDateTimeAlone) {
    const struct {
        const char* title;
        const char* dtg;
    } cases[] = {
        {"72357 OUN Norman Observations at 06Z 30 Dec 1999", "DTG: 1999-12-30 06:00:00"},
        {"72357 OUN Norman Observations at 06Z 30 Dez 1999", "kept"},  // no English month
        {"72357 OUN Norman Observations", "kept"},                      // no "Z "
        {"Z 30 Dec 1999", "kept"},                                      // 16 characters or less
        {"Z  30 Dec 1999 and some more", "kept"},                       // no room for the hour
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Snd.SoundingDTG2 = "kept";
        Decode(Listing(c.title, {Row("966.0", "345", "22.2", "21.0", "180", "7")}));
        EXPECT_EQ(Snd.SoundingDTG2, c.dtg);
        EXPECT_EQ(Snd.PresLvl, 1);
    }
}

TEST_F(WyomingDecoderTest, DamagedListingsReadNoFurtherThanTheirLines) {
    // Short lines, a decimal point far to the right, stray text and no data at all.
    Decode(Listing("72357 OUN Norman Observations at 12Z 22 May 2011",
                   {"x", "                                              1.5", Row("966.0", "345", "abc", "", "1", ""), ""}));
    EXPECT_EQ(Snd.PresLvl, 0);
    Decode({"only a title"});
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
    Decode({});
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Retrieved(), "\r\n");
    // A direction beyond a 16-bit whole number overflows, for the load driver's trap.
    EXPECT_EQ(ErrorOf([&] { Decode(Listing("t", {Row("966.0", "345", "1.0", "", "99999", "7")})); }), vb::err::Overflow);
    // A text in a column is no data line: the table ends before it.
    Decode(Listing("t", {Row("966.0", "345", "1.0", "", "180", "7"), Row("950.0", "480", "abc", "", "180", "7"),
                         Row("900.0", "950", "2.0", "", "190", "8")}));
    EXPECT_EQ(Snd.PresLvl, 1);
    EXPECT_EQ(Snd.WindLvl, 1);
}

// The cloud layers of the Norman morning with the default settings (the cloud and precipitation
// scheme on). The sounding is saturated from 925 to 890 mb, about 1,240 to 2,330 ft above the
// station, which the grid classes overcast at every level between.
TEST_F(WyomingDecoderTest, TheNormanListingHasItsSaturatedLayerAsOvercastCloud) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    InstallRawFinders();
    prompts.answerFiles({oun});
    VeltLoad();
    ASSERT_EQ(Snd.PresLvl, 70);
    ASSERT_EQ(Pgm.VICAPSmode, -1);
    VeltCalc(0);
    ASSERT_EQ(Words.ErrorMSG, "");
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    const auto& a = Analysis;
    EXPECT_FLOAT_EQ(a.GridT(0), 22.2f);
    EXPECT_FLOAT_EQ(a.GridDD(0), 1.2f);
    // The top, 100 mb, lies 52,751 ft above the station: level 528 is where the grid stops.
    ASSERT_EQ(a.GridLvl, 528);
    ASSERT_EQ(a.GridT.ubound(), 528);
    EXPECT_EQ(a.GridT(528), 9999.0f);
    EXPECT_NE(a.GridT(527), 9999.0f);

    ASSERT_GE(Snd.CloudCount, 1);
    ASSERT_EQ(Snd.CloudAmount.ubound(), Snd.CloudCount);
    bool lowOvercast = false;
    int32_t ceiling = -999;
    for (long k = 1; k <= Snd.CloudCount; ++k) {
        SCOPED_TRACE("layer " + std::to_string(k));
        const std::string& amount = Snd.CloudAmount(k);
        EXPECT_TRUE(amount == "FEW" || amount == "SCT" || amount == "BKN" || amount == "OVC") << amount;
        EXPECT_LE(Snd.CloudBase(k), Snd.CloudTop(k));
        if (k > 1) {
            EXPECT_GT(Snd.CloudBase(k), Snd.CloudBase(k - 1));
        }
        if (amount == "OVC" && Snd.CloudBase(k) <= 1300 && Snd.CloudTop(k) >= 2300) lowOvercast = true;
        if (ceiling == -999 && (amount == "BKN" || amount == "OVC")) ceiling = Snd.CloudBase(k);
    }
    EXPECT_TRUE(lowOvercast);
    EXPECT_EQ(a.Ceiling, ceiling);
    EXPECT_NE(a.Ceiling, -999);

    // Every dew point 15 deg C below its temperature: no cloud.
    for (long k = 1; k <= Snd.PresLvl; ++k) Snd.DPT(k) = Snd.TMP(k) - 15;
    VeltCalc(0);
    ASSERT_EQ(Words.ErrorMSG, "");
    EXPECT_EQ(Snd.CloudCount, 0);
    EXPECT_EQ(Analysis.Ceiling, -999);
}

TEST_F(WyomingDecoderTest, ATableFollowedByOtherBytesOpensWithItsOwnLevelsOnly) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    const std::string listing = ReadAll(oun);
    auto decode = [&](const std::string& bytes) {
        Snd = {};
        Paths.DriveFileName = dir.write("oun.txt", bytes);
        Paths.DataFileName = Snd.VELTNAME = "oun.txt";
        Index.NumVelts = 1;
        Index.SoundingNum = 1;
        Snd.DataForm_s = "University of Wyoming";
        LoadUWYO();
    };
    decode(listing);
    ASSERT_EQ(Snd.PresLvl, 70);
    const CurrentSounding alone = Snd;

    // Other bytes after the last data line: lines of digits, signs, letters and binary bytes.
    std::string tail;
    unsigned seed = 72357;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    const std::string bytes = std::string("0123456789 .-+eE abcXYZ#,;") + '\0' + "\x01\x7F\xA0\xFF\xC3";
    while (tail.size() < 2000000) {
        const unsigned length = 1 + next() % 110;
        for (unsigned k = 0; k < length; ++k) tail += bytes[next() % bytes.size()];
        tail += "\r\n";
    }
    decode(listing + tail);
    ASSERT_EQ(Snd.PresLvl, alone.PresLvl);
    ASSERT_EQ(Snd.WindLvl, alone.WindLvl);
    for (long k = 1; k <= alone.PresLvl; ++k) {
        EXPECT_FLOAT_EQ(Snd.PRS(k), alone.PRS(k)) << k;
        EXPECT_FLOAT_EQ(Snd.TMP(k), alone.TMP(k)) << k;
    }
    for (long k = 1; k <= alone.WindLvl; ++k) {
        EXPECT_DOUBLE_EQ(Snd.HGT(k), alone.HGT(k)) << k;
        EXPECT_EQ(Snd.DIR(k), alone.DIR(k)) << k;
        EXPECT_FLOAT_EQ(Snd.SPD(k), alone.SPD(k)) << k;
    }
}

TEST_F(WyomingDecoderTest, MoreThanFiveThousandLevelsAreKept) {
    std::vector<std::string> rows;
    for (int k = 0; k < 5001; ++k) {
        char p[16], h[16];
        std::snprintf(p, sizeof p, "%.1f", 1000.0 - 0.1 * k);
        std::snprintf(h, sizeof h, "%d", 100 + k);
        rows.push_back(Row(p, h, "10.0", "5.0", "180", "10"));
    }
    Decode(Listing("72357 OUN Norman Observations at 12Z 22 May 2011", rows));
    EXPECT_EQ(Snd.PresLvl, 5001);
    EXPECT_EQ(Snd.WindLvl, 5001);
    EXPECT_FLOAT_EQ(Snd.PRS(5001), 500.0f);
    EXPECT_DOUBLE_EQ(Snd.HGT(5001), 5000);
}

TEST_F(WyomingDecoderTest, ASoundingOfAListedFileIsReadAfterItsTitle) {
    std::vector<std::string> lines = Listing("72357 OUN Norman Observations at 00Z 22 May 2011",
                                             {Row("966.0", "345", "22.2", "21.0", "180", "7")}, {"Station information", "Station number: 72357", " "});
    const std::vector<std::string> second = Listing("72357 OUN Norman Observations at 12Z 22 May 2011",
                                                    {"", Row("960.0", "350", "20.0", "18.0", "190", "9"),
                                                     Row("950.0", "450", "19.0", "17.0", "200", "10")},
                                                    {"Station information", "Station number: 72357"});
    lines.insert(lines.end(), second.begin(), second.end());
    Paths.DriveFileName = dir.write("two.txt", Join(lines));
    Index.NumVelts = 2;
    Index.SoundingList.redim(2);
    Index.SoundingList(1) = lines[0];
    Index.SoundingList(2) = second[0];
    Index.SoundingNum = 2;
    LoadUWYO();
    EXPECT_EQ(Snd.VELTINFO, second[0]);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2011-05-22 12:00:00");
    // With several soundings an empty data line stores nothing and does not end the data.
    ASSERT_EQ(Snd.PresLvl, 2);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 960.0f);
    EXPECT_FLOAT_EQ(Snd.ElevM, 350);
    // The title and the first line read run together in retrieve.dat.
    EXPECT_EQ(Retrieved().substr(0, second[0].size() + 5), second[0] + "-----");
}

// A listing saved from its rule line on, without its title: its four header lines are counted
// from the rule line, so its first data line is read; its information line comes from its station
// block, or is empty without one, never the rule of dashes. The listing counts it as one sounding;
// a file that goes on with titled soundings lists it first and reads it from its rule line.
TEST_F(WyomingDecoderTest, AListingBegunAtItsRuleLineReadsItsFirstDataLine) {
    const std::vector<std::string> rows = {Row("966.0", "345", "22.2", "21.0", "180", "7"),
                                           Row("953.0", "462", "21.4", "20.7", "184", "16")};
    const std::vector<std::string> block = {"Station information and sounding indices",
                                            "                         Station identifier: OUN",
                                            "                             Station number: 72357",
                                            "                           Observation time: 110522/1200",
                                            "                           Station latitude: 35.18",
                                            "                          Station longitude: -97.44"};
    auto without = [](std::vector<std::string> lines) { return std::vector<std::string>(lines.begin() + 1, lines.end()); };
    std::vector<std::string> blank = without(Listing("", rows, block));
    blank.insert(blank.begin(), "");
    const struct {
        const char* what;
        std::vector<std::string> lines;
        const char* info;
    } cases[] = {
        {"with its station block", without(Listing("", rows, block)), "OUN 72357 110522/1200"},
        {"without a station block", without(Listing("", rows)), ""},
        {"after an empty line", blank, "OUN 72357 110522/1200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Snd = {};
        Index = {};
        Index.SoundingList.redim(10);
        ListTextFormat("University of Wyoming", Join(c.lines), {});
        ASSERT_EQ(Index.NumVelts, 1);
        EXPECT_EQ(Index.SoundingList(1), c.info);
        Decode(c.lines);
        EXPECT_EQ(Snd.VELTINFO, c.info);
        ASSERT_EQ(Snd.PresLvl, 2);
        EXPECT_FLOAT_EQ(Snd.PRS(1), 966);
        EXPECT_FLOAT_EQ(Snd.TMP(1), 22.2f);
        EXPECT_FLOAT_EQ(Snd.ElevM, 345);
    }
    // The same listing followed by a titled sounding: two soundings, the first read from its
    // rule line, the second after its title.
    std::vector<std::string> two = without(Listing("", rows, block));
    two.push_back(" ");
    const std::vector<std::string> second = Listing("72357 OUN Norman Observations at 00Z 23 May 2011",
                                                    {Row("960.0", "350", "20.0", "18.0", "190", "9")}, block);
    two.insert(two.end(), second.begin(), second.end());
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        Snd = {};
        Index = {};
        Index.SoundingList.redim(10);
        const std::string text = Join(two);
        ListTextFormat("University of Wyoming", text, {});
        ASSERT_EQ(Index.NumVelts, 2);
        EXPECT_EQ(Index.SoundingList(1), "OUN 72357 110522/1200");
        EXPECT_EQ(Index.SoundingList(2), second[0]);
        Paths.DriveFileName = dir.write("two.txt", text);
        Index.SoundingNum = n;
        LoadUWYO();
        ASSERT_GE(Snd.PresLvl, 1);
        EXPECT_FLOAT_EQ(Snd.PRS(1), n == 1 ? 966.0f : 960.0f);
        EXPECT_EQ(Snd.VELTINFO, n == 1 ? std::string("OUN 72357 110522/1200") : second[0]);
    }
}

// A listing that holds no data line gives its reason when it is opened, with its title or
// saved from its rule line on (no title: the file names it).
TEST_F(WyomingDecoderTest, AListingWithoutADataLineSaysWhyItIsNotLoaded) {
    auto without = [](std::vector<std::string> lines) { return std::vector<std::string>(lines.begin() + 1, lines.end()); };
    const std::string title = "72357 OUN Norman Observations at 12Z 22 May 2011";
    const struct {
        const char* what;
        std::vector<std::string> lines;
        std::string named;
    } cases[] = {
        {"with its title", Listing(title, {}), title},
        {"from its rule line", without(Listing("", {})), "uwyo.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Snd = {};
        Index = {};
        prompts.clear();
        Decode(c.lines);
        ASSERT_EQ(Snd.PresLvl, 0);
        ASSERT_EQ(Snd.WindLvl, 0);
        prompts.answer(platform::answer::OK);
        VeltCalc(0);  // the analysis the open runs on what the decoder left
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text.rfind("Insufficient data found for " + c.named + "\r\n\r\nVELT thinks this data "
                                                "format is:  University of Wyoming",
                                                0),
                  0u)
            << prompts.asked()[0].text;
        EXPECT_EQ(Words.MSG, "QC-ERROR");
    }
}

}  // namespace
}  // namespace velt::test
