// The listings of the multi-sounding formats: the titles each pass builds, the tails that let
// the user choose and call the decoder, and the limits.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/HookWiring.h"
#include "core/Vb.h"
#include "decoders/DecoderListings.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "platform/ScreenPointer.h"

using namespace velt;
using namespace velt::test;

namespace {

class ListingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        WriteStationList(dir);
    }
};

std::string Lines(const std::vector<std::string>& lines) { return Join(lines); }

// Three Mitsubishi soundings of 13 lines, each with its date on its fourth line.
std::string Mitsubishi() {
    std::vector<std::string> l;
    for (int k = 1; k <= 3; ++k) {
        l.push_back("STN1 sounding " + std::to_string(k));
        l.push_back("a");
        l.push_back("b");
        l.push_back("2016 05 1" + std::to_string(k) + " 10 20 30 rest");
        for (int d = 0; d < 5; ++d) l.push_back("data");
        l.push_back("Time");
        l.push_back("HHMM");
        l.push_back("QC  ok");
        l.push_back("data");
    }
    return Lines(l);
}

std::string Acta() {
    std::vector<std::string> l;
    for (int k = 1; k <= 3; ++k) {
        l.push_back(std::string(42, '-'));
        l.push_back(Columns({{1, "Station=10393"}, {21, "16051" + std::to_string(k)}, {28, "1020"}}));
        l.push_back("head");
        l.push_back("head");
        l.push_back("data");
    }
    return Lines(l);
}

}  // namespace

TEST_F(ListingTest, EachPassTitlesItsSoundings) {
    std::vector<std::string> tower = {"Level #1,x,y", "Date,Time,Speed", "units"};
    for (int h = 0; h < 23; ++h) tower.push_back("2020-01-01," + vb::Format(static_cast<double>(h), "00") + ":00,5,6");
    tower.push_back("lonely line");
    std::vector<std::string> towerTitles;
    for (int h = 0; h < 23; ++h) towerTitles.push_back("2020-01-01," + vb::Format(static_cast<double>(h), "00") + ":00");
    towerTitles.push_back("lonely line");

    // German layout 1: an ascent starts where the height field is the station height found
    // after the first rule line.
    auto german = [](const std::string& time, const std::string& height) {
        return Columns({{1, time}, {35, height}, {60, "5.0"}, {71, "end"}});
    };
    const std::string germanText = Join({"ZEIT   DRUCK   HOEHE", "-----------", german("2016-05-12 10:00", "150"),
                                         german("2016-05-12 10:05", "300"), "", "ZEIT   DRUCK   HOEHE", "units",
                                         german("2016-05-13 10:00", "150"), german("2016-05-13 10:05", "300")});

    struct Case {
        std::string what, name, text, decoder;
        std::vector<std::string> titles;  // the first ones when `count` is larger
        long count;
        long choose;                      // the selector's answer, 0 when it must not be asked
    };
    const std::vector<Case> cases = {
        {"Mitsubishi", "m.txt", Mitsubishi(), "LoadMitsubishi",
         {"STN1 / DTG: 2016-05-11 10:20:30", "STN1 / DTG: 2016-05-12 10:20:30", "STN1 / DTG: 2016-05-13 10:20:30"}, 3, 2},
        {"RemTech with a blank in the day", "r.txt",
         Lines({"BL# 1", Columns({{1, " ST01 "}, {11, "05"}, {17, " 7"}, {21, "2016"}, {29, "10"}, {35, "20"}}), "x", "SPU1", "x", "x", "FE11"}),
         "LoadRemTech", {"BL#:ST01 / DTG: 2016-05-07 10:20:00"}, 1, 0},
        {"Iowa State University", "i.csv",
         Lines({"station,validUTC,levelcode,pressure_mb,height_m,tmpc,dwpc,drct,speed_kts,bearing,range",
                "OUN,2020-01-01 12:00:00,1,2,3,4,5,6,7,8,9", "OUN,2020-01-01 12:00:00,1,2,3,4,5,6,7,8,9",
                "FWD,2020-01-01 12:00:00,1,2,3,4,5,6,7,8,9", "OUN,2020-01-02 00:00:00,1,2,3,4,5,6,7,8,9"}),
         "LoadIOWA", {"OUN,2020-01-01 12:00:00,", "FWD,2020-01-01 12:00:00,", "OUN,2020-01-02 00:00:00,"}, 3, 3},
        {"GEM forecast", "g.txt", Lines({"GEM,regional,model,whatever"}), "LoadTephis", {"GEM regional forecast:0 hours", "GEM regional forecast:3 hours"}, 17,
         17},
        // The second header's two lines are read for its station, which is no number.
        {"TLP", "t.txt",
         Lines({"Temp 72357 20.05.19 12 UTC", "1111", "9999", "Temp ABC12 21.05.19 00 UTC", "Temp 1 UTC", "0 0 9999"}),
         "LoadTLP",
         {"72357 - OUN - NORMAN/WESTHEIMER, OK" + std::string(10, ' ') + "   20.05.19 12 UTC",
          "00000 - ABC12 - " + std::string(29, ' ') + "   21.05.19 00 UTC"},
         2, 1},
        {"KMA: one sounding per station", "k.txt",
         Lines({"47090#201601011200#abc=", "47122#201601011200#abc=", "47090#201601011800#abc="}), "LoadKMA",
         {"47090 - ---- - Unknown station" + std::string(18, ' ') + "201601011200",
          "47122 - ---- - Unknown station" + std::string(18, ' ') + "201601011200"},
         2, 2},
        {"Sodar CSV", "s.csv", Lines({"date,time,ws10,wd10", "2020-01-01,10:00,5,200", "2020-01-01,10:10,6,210"}), "LoadSodarASC_CSV",
         {"2020-01-01,10:00,5,200", "2020-01-01,10:10,6,210"}, 2, 1},
        {"Sodar CSV of its header alone", "h.csv", Lines({"date,time,ws10,wd10"}), "LoadSodarASC_CSV", {}, 0, 0},
        {"ACTA", "a.txt", Acta(), "LoadACTA", {"DTG: 2016-05-11 10:20:00", "DTG: 2016-05-12 10:20:00", "DTG: 2016-05-13 10:20:00"}, 3, 1},
        {"Tower", "tower.csv", Lines(tower), "LoadTower", towerTitles, 24, 3},
        {"Leosphere", "l.csv",
         Lines({"HeaderSize=2", "ID System=1", "ID Client=2", "12/05/2016 10:20;5;6", "13/05/2016 11:30;5;6"}), "LoadLeosphere",
         {"Profile DTG: 2016-05-12 10:20:00", "Profile DTG: 2016-05-13 11:30:00"}, 2, 1},
        {"NASA wind profiler", "n.csv",
         Lines({"UTC Date,UTC Time,Altitude", "5/12/2016,1:20:30,100", "5/12/2016,1:20:30,200", "5/12/2016,11:50:30,100"}), "LoadNASAwinds",
         {"DTG: 2016-05-12 01:20:30", "DTG: 2016-05-12 11:50:30"}, 2, 2},
        {"NCAR/4DWX", "v.txt", Lines({"i,j= 1 lat,long= 40,-105", "SFALT 1", "data", "data", "data", "data", "i,j= 2 lat,long= 41,-105"}), "LoadNCAR4DWX",
         {"i,j= 1 lat,long= 40,-105", "i,j= 2 lat,long= 41,-105"}, 2, 1},
        {"German", "de.txt", germanText, "LoadGerman", {"2016-05-12 10:00", "2016-05-13 10:00"}, 2, 2},
        // A LAP block whose line count is larger than the file: the block holds the rest of it.
        {"LAP, a line count beyond the whole numbers", "lap.txt",
         Lines({"CDF Type: 1 Program: x Version: 2", "Project:               TEST", "Date:                  05/12/16", "Code",
                "1020 9E99", "1030 1", "data"}),
         "LoadLAP", {"TEST  -  DTG: 2016/05/12 10:20:00"}, 1, 0},
        // A height too large for a whole number gives no station height: the first line that
        // gives one does.
        {"German, a first height beyond the whole numbers", "de.txt",
         Join({"ZEIT   DRUCK   HOEHE", "-----------", german("2016-05-12 10:00", "9E99"), german("2016-05-12 10:05", "300"),
               "", "ZEIT   DRUCK   HOEHE", "units", german("2016-05-13 10:00", "150"), german("2016-05-13 10:05", "300")}),
         "LoadGerman", {"2016-05-12 10:05", "2016-05-13 10:05"}, 2, 2},
        {"Scintec", "sc.txt", Lines({"#", "# file info", "# site A", "2016-05-12 10:20:00 start", "#   z  speed", "10 5"}), "LoadScintec",
         {"# site A / DTG: 2016-05-12 10:20:00"}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        chosen.clear();
        selector.offered.clear();
        Index = {};
        Words = {};
        UnregisterDecoders();
        Record(c.decoder);
        Hand(c.name, c.text);
        if (c.choose > 0) selector.soundings.push_back({c.choose, false});
        DataFinders();
        EXPECT_EQ(Index.NumVelts, c.count);
        const std::vector<std::string> titles = ListedTitles();
        for (std::size_t k = 0; k < c.titles.size() && k < titles.size(); ++k) EXPECT_EQ(titles[k], c.titles[k]);
        if (c.count > 0) {
            EXPECT_EQ(Snd.VELTNAME, c.name);
        }
        EXPECT_EQ(selector.offered.size(), c.choose > 0 ? 1u : 0u);
        ASSERT_EQ(calls.size(), 1u) << "the decoder runs once";
        EXPECT_EQ(chosen[0], c.count == 0 ? Index.SoundingNum : (c.choose > 0 ? c.choose : 1));
        EXPECT_NE(Words.MSG, "continue");
        if (c.what == "GEM forecast") {
            EXPECT_EQ(titles.back(), "GEM regional forecast:48 hours");
        }
    }
}

// A station field of a file is outside input: a number beyond the whole numbers of the station
// list ("7e293" reads as 7 x 10^293) names no station, as an unlisted number does.
TEST_F(ListingTest, AStationFieldBeyondTheListsNumbersNamesNoStation) {
    for (const std::string station : {"7e293", "-9e99", "72293"}) {
        SCOPED_TRACE(station);
        const bool listed = station == "72293";
        const ListedHeader kma = KMAinfo(station + "#201901011200#10000#150#100#270#10#=");
        EXPECT_EQ(kma.line.starts_with(station + " - ---- - Unknown station"), !listed);
        EXPECT_EQ(kma.ElevUnknown, listed ? 0 : 1);
        const ListedHeader igra =
            IGRAinfo("#AUM000" + station + " 2015 01 23 12 1134  100 ncdc-gts           482333   163500", 2);
        EXPECT_EQ(igra.ElevUnknown, listed ? 0 : 1);
        EXPECT_EQ(igra.ElevM, listed ? 128.0f : -999.0f);
        EXPECT_EQ(igra.line.find("Unknown station") != std::string::npos, !listed);
    }
    // Such a field is no number to look for: the list is not even read.
    std::filesystem::remove(dir.path() + "/VELT.STN");
    for (const std::string station : {"7e293", "-9e99"}) {
        SCOPED_TRACE(station);
        std::string kma;
        EXPECT_NO_THROW(kma = KMAinfo(station + "#201901011200#10000#150#100#270#10#=").line);
        EXPECT_TRUE(kma.starts_with(station + " - ---- - Unknown station"));
    }
}

TEST_F(ListingTest, TheTailsEndingsAndWords) {
    // The user chooses nothing: "NOFILE" survives the end rule and the file is dropped.
    Record("LoadMitsubishi");
    Hand("m.txt", Mitsubishi());
    selector.soundings.push_back({0, false});
    DataFinders();
    EXPECT_EQ(Words.MSG, "NOFILE");
    EXPECT_EQ(Paths.DataFileName, "");
    EXPECT_TRUE(calls.empty());

    // "MultiSelect" lists a Mitsubishi file without decoding.
    Words = {};
    Words.OtherMSG = "MultiSelect";
    Hand("m.txt", Mitsubishi());
    selector.soundings.push_back({0, true});
    DataFinders();
    EXPECT_EQ(Index.NumVelts, 3);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Words.MSG, "");

    // A decoder that finds no data: the listing ends with "exitsub".
    Words = {};
    Record("LoadMitsubishi", [] { Load.c_s = "NODATA"; });
    Hand("m.txt", Mitsubishi());
    selector.soundings.push_back({1, false});
    DataFinders();
    EXPECT_EQ(Words.MSG, "exitsub");

    // A Scintec profile without a date line above it.
    Words = {};
    calls.clear();
    Record("LoadScintec");
    Hand("sc.txt", Lines({"#", "# file info", "# site", "#   z  speed", "10 5"}));
    DataFinders();
    EXPECT_EQ(Words.MSG, "exitsub");
    EXPECT_EQ(Index.NumVelts, 0);
    EXPECT_TRUE(calls.empty());

    // A LAP file without its "Code" line: no sounding, no decoder, no message.
    Words = {};
    Record("LoadLAP");
    Hand("lap.txt", Lines({"CDF Type: 1 Program: x Version: 2", "Project:               TEST", "Date:                  05/12/16"}));
    DataFinders();
    EXPECT_EQ(Index.NumVelts, 0);
    EXPECT_EQ(Paths.DataFileName, "");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(prompts.asked().empty());

    // A LAP date whose year is too large for a whole number: the blocks are listed without a date.
    Words = {};
    calls.clear();
    Index = {};
    Record("LoadLAP");
    Hand("lap.txt", Lines({"CDF Type: 1 Program: x Version: 2", "Project:               TEST", "Date:                  1/1/9E99",
                           "Code", "1020 1", "data"}));
    DataFinders();
    ASSERT_EQ(Index.NumVelts, 1);
    EXPECT_EQ(ListedTitles(), std::vector<std::string>{"TEST  -   10:20:00"});
    calls.clear();

    // A Leosphere date that is no date ends the pass with "loaderror".
    Words = {};
    Record("LoadLeosphere");
    Hand("l.csv", Lines({"HeaderSize=2", "ID System=1", "ID Client=2", "31/02/2016 10:20;5;6"}));
    DataFinders();
    EXPECT_EQ(Words.MSG, "loaderror");
    EXPECT_TRUE(calls.empty());
}

TEST_F(ListingTest, IgraListingStopsAtTheLimitAndOnEscape) {
    const std::string header = "#AUM00011035 2015 01 23 12 1134  123 ncdc-gts           482333   163500";
    const std::string data = "21 -9999  99200B-9999    38B-9999    22   300    50 ";
    std::string text;
    for (long k = 0; k <= kListingLimit; ++k) text += header + "\n" + data + "\n";
    Record("LoadIGRA");
    int menusOff = 0;
    LoadHooks.MenusOff = [&] { ++menusOff; };
    Hand("big.txt", text);
    prompts.answer(1);
    selector.soundings.push_back({1, false});
    DataFinders();
    EXPECT_EQ(Index.NumVelts, kListingLimit);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Maximum sounding limit reached.");
    EXPECT_EQ(prompts.asked()[0].text, "Divide the data file into smaller sizes.");
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(menusOff, 1);

    // Escape after 300 soundings, answered Yes: nothing listed, nothing decoded.
    prompts.clear();
    calls.clear();
    Words = {};
    int turns = 0;
    LoadHooks.DoEvents = [&] {
        if (++turns == 3) Words.MSG = "EscapeKey";
    };
    std::string small;
    for (int k = 0; k < 500; ++k) small += header + "\n" + data + "\n";
    Hand("esc.txt", small);
    prompts.answer(6);
    Modes.NoDataChecks = -1;
    DataFinders();
    EXPECT_EQ(menusOff, 1) << "a load without data checks keeps the menus";
    EXPECT_EQ(Index.NumVelts, 0);
    EXPECT_EQ(Paths.DataFileName, "");
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Cancel data loading process ?");
    EXPECT_EQ(Load.ListingInProgress, 0);
}

TEST_F(ListingTest, TheIgraListingShowsTheHourglassAndGreysTheMenusOnlyWhileItReads) {
    // The main window's menus as the program wires them; Zoom was already greyed before.
    InstallHooks();
    MainView.Menus = MenuModel();
    MainWin = {};
    MainView.Menus.Disable("mnuZoom");
    const std::string header = "#AUM00011035 2015 01 23 12 1134  123 ncdc-gts           482333   163500";
    const std::string data = "21 -9999  99200B-9999    38B-9999    22   300    50 ";
    std::string text;
    for (int k = 0; k < 250; ++k) text += header + "\n" + data + "\n";

    struct Case {
        const char* how;       // how the listing ends
        int escapeAtTurn;      // 0: never
        bool failAtTurn;       // the windows' turn raises an error
        long listed;           // an error leaves the count where it stopped the listing
    };
    for (const Case& c : {Case{"listed to the end", 0, false, 250}, Case{"stopped with Esc", 1, false, 0},
                          Case{"an error on the way", 0, true, 100}}) {
        SCOPED_TRACE(c.how);
        Record("LoadIGRA");
        Words = {};
        Index = {};
        prompts.clear();
        calls.clear();
        std::vector<int> pointers;
        std::vector<bool> fileMenu;
        int turns = 0;
        LoadHooks.DoEvents = [&] {
            pointers.push_back(platform::ProgramPointer());
            fileMenu.push_back(MainView.Menus.at("mnuFile").enabled);
            ++turns;
            if (c.failAtTurn) vb::Raise(5);
            if (turns == c.escapeAtTurn) Words.MSG = "EscapeKey";
        };
        Hand("igra.txt", text);
        if (c.escapeAtTurn) prompts.answer(6);
        if (c.listed > 1 && !c.failAtTurn) selector.soundings.push_back({1, false});
        if (c.failAtTurn) {
            EXPECT_EQ(test::ErrorOf([] { DataFinders(); }), 5);
        } else {
            DataFinders();
        }
        EXPECT_EQ(Index.NumVelts, c.listed);
        ASSERT_FALSE(pointers.empty());
        EXPECT_EQ(pointers.front(), platform::kBusyPointer) << "the hourglass while the lines are read";
        EXPECT_FALSE(fileMenu.front()) << "the menus greyed while the lines are read";
        EXPECT_EQ(platform::ProgramPointer(), platform::kDefaultPointer);
        EXPECT_TRUE(MainView.Menus.at("mnuFile").enabled);
        EXPECT_TRUE(MainView.Menus.at("mnuHelp").enabled);
        EXPECT_FALSE(MainView.Menus.at("mnuZoom").enabled) << "a menu greyed before the listing stays greyed";
    }
    MainView.Menus = MenuModel();
    MainWin = {};
}

TEST(DecoderListingTexts, DateTextNormalize) {
    EXPECT_EQ(DateTextNormalize("2016 05 12 10 20 30"), "2016-05-12 10:20:30");
}

// The TLP builder: the station from the list, or from the sounding's third line when the list
// does not give it (a station text that is no number is the identifier).
TEST_F(ListingTest, TlpHeadersTakeTheStationFromTheListOrFromTheThirdLine) {
    struct Case {
        std::string name, first, third, line, wmo, id;
        bool found;
        double lat, lon;
        const char *latHem, *lonHem;
        float elev;
        int16_t unknown;
    };
    const std::vector<Case> cases = {
        {"in the list", "Temp 72357 20.05.19 12 UTC", "", "72357 - OUN - NORMAN/WESTHEIMER, OK", "72357", "", true,
         35.21, 97.45, "N", "W", 357, 0},
        {"station text no number", "Temp ABC12 20.05.19 12 UTC", "35.23 -97.47 9999", "00000 - ABC12 - ", "00000",
         "ABC12", false, 35.23, 97.47, "N", "W", 0, 1},
        {"number not in the list", "Temp 12345 20.05.19 12 UTC  SOUTH", "  -33.95  151.18   6  ",
         "12345 - ---- - SOUTH", "12345", "", false, 33.95, 151.18, "S", "E", 6, 0},
        {"no elevation", "Temp 12345 20.05.19 12 UTC", "35.23 -97.47", "12345 - ---- - ", "12345", "", false, 35.23,
         97.47, "N", "W", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> asked;
        const TlpInfo h = InfoTLP(c.first, [&] {
            asked.push_back(asked.empty() ? "second" : c.third);
            return asked.back();
        });
        EXPECT_EQ(h.line, c.line + std::string(45 - c.line.size(), ' ') + "   " + vb::Mid(c.first, 12, 28));
        EXPECT_EQ(h.WMO_s, c.wmo);
        EXPECT_EQ(h.StationID, c.id);
        EXPECT_EQ(h.StationFound, c.found);
        // The two further lines are read only for a station the list does not give.
        EXPECT_EQ(asked.size(), c.found ? 0u : 2u);
        EXPECT_EQ(h.A_s, c.found ? std::string() : c.first + "second\r" + c.third + "\r");
        EXPECT_DOUBLE_EQ(h.LatDM, c.lat);
        EXPECT_EQ(h.LatHem, c.latHem);
        EXPECT_DOUBLE_EQ(h.LonDM, c.lon);
        EXPECT_EQ(h.LonHem, c.lonHem);
        EXPECT_EQ(h.ElevUnknown, c.unknown);
        Snd = {};
        Snd.StationID = "kept";
        Snd.ElevM = 200;
        h.apply();
        EXPECT_FLOAT_EQ(Snd.ElevM, c.elev);
        EXPECT_EQ(Snd.ElevUnknown, c.unknown);
        EXPECT_EQ(Snd.StationID, c.id.empty() ? "kept" : c.id);
        EXPECT_EQ(Snd.WMO_s, c.wmo);
        EXPECT_DOUBLE_EQ(Snd.LatDM, c.lat);
    }
}
