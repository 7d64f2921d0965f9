#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "decoders/CodedHeaders.h"
#include "decoders/CodedLocator.h"
#include "decoders/CodedRetriever.h"
#include "decoders/tests/CodedTestSupport.h"
#include "platform/RecordingSurface.h"
#include "platform/SystemInfo.h"
#include "sounding/FloodBars.h"

namespace velt::test {
namespace {

using CodedHeaderTest = CodedTest;
using CodedListingTest = CodedTest;

TEST_F(CodedHeaderTest, TheDayOfTheDateGroupGivesTheWindUnitInEveryFamily) {
    struct Case {
        std::string message;
        int16_t mps;
    } cases[] = {
        {"TTAA 05121 72000 99012 10000 27010=", 1},
        {"TTAA 55121 72000 99012 10000 27010=", 0},
        {"PPBB 05120 72000 90012 27010 27015=", 1},
        {"UUAA ABCD 05121 99352 71405 99012 10000 27010=", 1},  // the date group follows the call sign
        {"UUAA ABCD 55121 99352 71405 99012 10000 27010=", 0},
        {"IIAA WXYZ 05121 99352 71405 11111 01234 99012=", 1},
        {"XXAA 05121 99352 71405 11111 99012 10000 27010=", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.message.starts_with("XX")) Snd.DropsondeFlag = 1;  // as the load finds it from the part letters
        ASSERT_TRUE(LoadCODED(c.message));
        Coded.MpsFlag = 7;
        KnotsCheck();
        EXPECT_EQ(Coded.MpsFlag, c.mps);
    }
    // Fewer than four groups leave the unit as it was (the reader keeps its notice of the short
    // message in a timer run).
    Modes.TimerMode = -1;
    ASSERT_TRUE(LoadCODED("TTAA 05121 72000=\r\nNNNN"));
    Coded.MpsFlag = 7;
    KnotsCheck();
    EXPECT_EQ(Coded.MpsFlag, 7);
}

TEST_F(CodedHeaderTest, StationNumbersAndMovingPlatformHeaders) {
    ASSERT_TRUE(LoadCODED("TTAA 55121 03005 99012 10000 27010="));
    EXPECT_TRUE(GetWMO());
    EXPECT_EQ(Snd.WMO_s, "3005");
    ASSERT_TRUE(LoadCODED("72357 TTAA 55121 99012 10000 27010="));
    EXPECT_TRUE(GetWMO());
    EXPECT_EQ(Snd.WMO_s, "72357");  // the station number standing before the identifier

    ASSERT_TRUE(LoadCODED("UUAA ABCD 55121 99352 71405 99012 10000 27010="));
    ShipData();
    EXPECT_EQ(Snd.VELTINFO, "SHIP - ABCD - 35.2N 140.5W");
    EXPECT_EQ(Snd.WMO_s, "00000");
    EXPECT_EQ(Snd.StationID, "ABCD");
    EXPECT_EQ(Load.DecodedDTG_s, "05/1200Z");

    struct Elevation {
        std::string group;
        float m, ft;
        int16_t unknown;
    } elevations[] = {{"01234", 123, 403.5f, 0}, {"04507", 137.2f, 450, 0}, {"01230", 0, 0, 1}};
    for (const Elevation& e : elevations) {
        SCOPED_TRACE(e.group);
        ASSERT_TRUE(LoadCODED("IIAA WXYZ 55121 99950 11405 11111 " + e.group + " 99012 10000 27010="));
        MobilData();
        EXPECT_FLOAT_EQ(Snd.ElevM, e.m);
        EXPECT_FLOAT_EQ(Snd.ElevF, e.ft);
        EXPECT_EQ(Snd.ElevUnknown, e.unknown);
        EXPECT_EQ(Snd.LatDM, 0);  // 95.0 degrees is no latitude
        EXPECT_EQ(Snd.VELTINFO, "MOBILE - WXYZ - 0.0N 140.5E");
    }
}

TEST_F(CodedHeaderTest, ADropsondeFileOfOneSoundingTakesItsMissionGroup) {
    Paths.DriveFileName = dir.write("drop.txt",
                                    "XXAA 55121 99352 71405 11111 99012 10000 27010\r\n"
                                    "61616 AF302 0415A TEST OB 05\r\n62626 REL=\r\n");
    Index.NumVelts = 1;
    Snd.DropsondeFlag = 1;  // as the load finds it from the part letters
    ASSERT_TRUE(LoadCODED(ReadAll(Paths.DriveFileName)));
    DropSondeData();
    EXPECT_EQ(Snd.VELTINFO, "AF302 0415A TEST OB 05");
    EXPECT_EQ(Snd.DropMission, 1);
    EXPECT_EQ(Load.DecodedDTG_s, "05/1200Z");
}

// The listing of entries given by their part lines, as the bulletin scan leaves them.
void List(const std::vector<std::string>& lines) {
    Index.NumVelts = static_cast<long>(lines.size());
    Index.SoundingList.redim(Index.NumVelts + 1);
    Index.CodedHeaders.redim(Index.NumVelts);
    for (long i = 1; i <= Index.NumVelts; ++i) {
        std::string line = lines[static_cast<std::size_t>(i - 1)];
        line.resize(std::max<std::size_t>(line.size(), KeyWidth), ' ');
        Index.SoundingList(i) = line.substr(0, KeyWidth);
        Index.CodedHeaders(i) = vb::Left(line, 65);
    }
}

TEST_F(CodedListingTest, EntriesAreNamedByTheirStationsAndKeys) {
    List({"TTAA 56001 72357 99972 24421 17010 00117",
          "UUAA ABCD 56001 99125 70456 99012 10000 27010",
          "TTAA 56001 01999 99972 24421 17010 00117",
          "QQAA WXYZ 56001 99125 70456 99012 10000",
          "QQAA WXYZ 57001 99125 70456 99012 10000"});
    Locator();
    EXPECT_EQ(Coded.MultiCodedFlag, -1);
    EXPECT_EQ(Index.SoundingList(1), "72357 - OUN - NORMAN/WESTHEIMER, OK" + std::string(13, ' ') +
                                         "TTAA 56001 72357 99972 24421");
    EXPECT_EQ(Index.SoundingList(2),
              "00000 - ABCD - SHIP at 12.5N, 45.6W" + std::string(13, ' ') + "UUAA ABCD 56001 99125 70456 ");
    EXPECT_EQ(Index.SoundingList(3), "99...   zzzz - Unknown Station" + std::string(18, ' ') + "TTAA 56001 01999 99972 24421");
    const std::vector<std::string> parts = {"TTAA", "UUAA", "TTAA", "PPAA", "PPAA"};
    const std::vector<std::string> stations = {"72357", "ABCD", "01999", "WXYZ", "WXYZ"};
    const std::vector<std::string> keys = {"5600", "5600", "5600", "5600", "5700"};
    for (long i = 1; i <= 5; ++i) {
        EXPECT_EQ(Coded.PartHeaders(i), parts[i - 1]) << i;
        EXPECT_EQ(Coded.StationGroups(i), stations[i - 1]) << i;
        EXPECT_EQ(Coded.DayHourKeys(i), keys[i - 1]) << i;
    }
    EXPECT_EQ(Load.FirstLine_s, vb::Left("TTAA 56001 72357 99972 24421 17010 00117", 65));
    const std::string listing = ReadAll(dir.file("ForecastHodoFilesVELT/MainListing.txt"));
    EXPECT_NE(listing.find("1,\"72357 - OUN"), std::string::npos) << listing;
    EXPECT_NE(listing.find(",35.21,\"N\",97.45,\"W\"\r\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find(",12.5,\"N\",45.6,\"W\"\r\n"), std::string::npos) << listing;
    EXPECT_EQ(Index.MultiStationFile, -1);
}

TEST_F(CodedListingTest, ConsolidationKeepsThePreferredPartOfEachSounding) {
    struct Case {
        std::string name;
        std::vector<std::string> parts, stations;
        std::vector<long> survivors;  // entry numbers as listed
    } cases[] = {
        {"TTAA beats TTBB", {"TTBB", "TTAA"}, {"1", "1"}, {2}},
        {"TTAA beats the PILOT parts", {"PPBB", "TTAA", "PPAA"}, {"1", "1", "1"}, {2}},
        {"PPBB beats PPAA", {"PPBB", "PPAA"}, {"1", "1"}, {1}},
        {"PPAA beats TTBB", {"TTBB", "PPAA"}, {"1", "1"}, {2}},
        {"the later of TTBB and PPBB", {"TTBB", "PPBB"}, {"1", "1"}, {2}},
        {"the same TTAA twice", {"TTAA", "TTAA"}, {"1", "1"}, {2}},
        {"IIBB and EEBB give way to IIAA", {"IIBB", "IIAA", "EEBB"}, {"1", "1", "1"}, {2}},
        {"other stations stay", {"TTAA", "TTBB", "TTBB"}, {"1", "2", "1"}, {1, 2}},
        {"one entry at the start", {"TTBB"}, {"1"}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long n = static_cast<long>(c.parts.size());
        Index.NumVelts = n;
        Index.SoundingList.redim(n);
        Coded.PartHeaders.redim(n);
        Coded.StationGroups.redim(n);
        Coded.DayHourKeys.redim(n);
        for (long i = 1; i <= n; ++i) {
            Index.SoundingList(i) = "entry " + std::to_string(i);
            Coded.PartHeaders(i) = c.parts[static_cast<std::size_t>(i - 1)];
            Coded.StationGroups(i) = c.stations[static_cast<std::size_t>(i - 1)];
            Coded.DayHourKeys(i) = "5600";
        }
        Coded.MultiCodedFlag = -1;
        LocatorEdit();
        ASSERT_EQ(Index.NumVelts, static_cast<long>(c.survivors.size()));
        EXPECT_EQ(Coded.MultiCodedFlag, c.survivors.size() == 1 ? 0 : -1);
        for (long i = 1; i <= Index.NumVelts; ++i)
            EXPECT_EQ(Index.SoundingList(i), "entry " + std::to_string(c.survivors[static_cast<std::size_t>(i - 1)]));
        EXPECT_EQ(Snd.VELTINFO, "");
    }
}

// A listing of entries given by part identifier and station, all of one day-hour key.
void ListParts(const std::vector<std::pair<std::string, std::string>>& entries) {
    const long n = static_cast<long>(entries.size());
    Index.NumVelts = n;
    Index.SoundingList.redim(n);
    Coded.PartHeaders.redim(n);
    Coded.StationGroups.redim(n);
    Coded.DayHourKeys.redim(n);
    for (long i = 1; i <= n; ++i) {
        const auto& [part, station] = entries[static_cast<std::size_t>(i - 1)];
        Index.SoundingList(i) = part + " " + station;
        Coded.PartHeaders(i) = part;
        Coded.StationGroups(i) = station;
        Coded.DayHourKeys(i) = "5600";
    }
}

TEST_F(CodedListingTest, ConsolidationShowsItsPassesOnTheBarOfTheWindowInFront) {
    platform::RecordingSurface front, other;
    Draw.DrawSurface = &front;
    Flood = {};
    Flood.Bars[&other].FloodPercent = 7;
    std::vector<std::pair<int, int16_t>> pointers;  // pointer and the bar's state when shown
    Flood.ScreenPointer = [&](int p) { pointers.emplace_back(p, FrontFloodBar().FloodType); };
    Flood.CrossSectionLoad = -1;

    // Two B parts give way to their A parts (3 passes of 8, 7, 6 entries), phases 2 to 4 find
    // nothing (1, 2, 3 passes of 6), the repeated PILOT part goes in phase 5: its passes are 1
    // of 6 and 2 of 5, so the bar ends at 40 %.
    ListParts({{"TTBB", "1"}, {"TTAA", "1"}, {"TTBB", "2"}, {"TTAA", "2"},
               {"PPBB", "3"}, {"PPBB", "3"}, {"PPBB", "4"}, {"TTAA", "5"}});
    LocatorEdit();
    EXPECT_EQ(Index.NumVelts, 5);
    EXPECT_DOUBLE_EQ(Flood.Bars[&front].FloodPercent, 40.0);
    EXPECT_EQ(Flood.Bars[&front].FloodType, 0);
    EXPECT_DOUBLE_EQ(Flood.Bars[&other].FloodPercent, 7.0);
    EXPECT_EQ(Flood.CrossSectionStep, 55);  // phase 5 ended by itself
    // Every pass of phase 1 shows the hourglass while the bar is busy; the end gives the
    // windows their own pointers back.
    const std::vector<std::pair<int, int16_t>> phaseOne = {{11, 1}, {11, 1}, {11, 1}, {0, 0}};
    EXPECT_EQ(pointers, phaseOne);

    // The same message four times: phase 5 removes three, counting 1 of 4, 2 of 3 and 3 of 2
    // (150 %, not shown), and ends the whole run at the last entry, before its second step.
    pointers.clear();
    Flood.CrossSectionStep = 0;
    ListParts({{"TTAA", "1"}, {"TTAA", "1"}, {"TTAA", "1"}, {"TTAA", "1"}});
    LocatorEdit();
    EXPECT_EQ(Index.NumVelts, 1);
    EXPECT_NEAR(Flood.Bars[&front].FloodPercent, 200.0 / 3.0, 1e-9);
    EXPECT_EQ(Flood.CrossSectionStep, 50);

    // Without data checks (and no section builder open) the bar stays as it was; the section
    // window's panel is still set while it loads.
    Modes.NoDataChecks = -1;
    Flood.Bars[&front] = {1, 12.0, nullptr};
    pointers.clear();
    ListParts({{"TTBB", "1"}, {"TTAA", "1"}, {"PPBB", "2"}});
    LocatorEdit();
    EXPECT_EQ(Index.NumVelts, 2);
    EXPECT_EQ(Flood.Bars[&front].FloodType, 1);
    EXPECT_DOUBLE_EQ(Flood.Bars[&front].FloodPercent, 12.0);
    EXPECT_TRUE(pointers.empty());
    EXPECT_EQ(Flood.CrossSectionStep, 55);
    Modes.CrossXActive = -1;  // the section builder shows the bar all the same
    ListParts({{"TTBB", "1"}, {"TTAA", "1"}, {"PPBB", "2"}});
    LocatorEdit();
    EXPECT_EQ(Flood.Bars[&front].FloodType, 0);
    EXPECT_DOUBLE_EQ(Flood.Bars[&front].FloodPercent, 50.0);  // phase 5: 1 pass of 2
    Flood = {};
    Draw.DrawSurface = nullptr;
}

TEST_F(CodedListingTest, DuringAComparisonTheSecondSoundingStaysInTheUserFolder) {
    const std::string work = dir.path() + "/work";
    std::filesystem::create_directories(work);
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(work);
    Snd.VELTNAME = "bulletin.txt";
    dir.write("bulletin.txt", "TTAA 55001 72357 99972 24421 17010=\r\nTTBB 55008 72357 00972 24421=\r\n");
    Index.NumVelts = 1;
    Modes.CompareMode = -1;
    Load.c_s = "TTAA 55001 72357 99972 24421 17010=";
    Index.SelectedHeader = "the listing line";
    const std::string text = Retriever();
    std::filesystem::current_path(cwd);
    EXPECT_FALSE(std::filesystem::exists(work + "/Temp2"));
    EXPECT_EQ(ReadAll(dir.file("Temp2")), text);
    EXPECT_EQ(text, "TTAA 55001 72357 99972 24421 17010=\r\nTTBB 55008 72357 00972 24421=\r\n");
    EXPECT_EQ(ReadAll(dir.file("Temp1")), "the listing line\r\n");
    EXPECT_EQ(Coded.ObsDay, 5);
    EXPECT_EQ(Coded.ObsHour, 0);
    EXPECT_EQ(Coded.ObsMonth, 0);

    // With the month-year option the file's date gives month and year, unless the message
    // named them in a "91919" group.
    Pgm.MonthYearOption = -1;
    ASSERT_TRUE(platform::SetFileModifiedTime(dir.file("bulletin.txt"), 1300000000));  // March 2011
    Retriever();
    EXPECT_EQ(Coded.ObsMonth, 3);
    EXPECT_EQ(Coded.ObsYear, 2011);
    Coded.ObsDateFlag = -1;
    Coded.ObsMonth = 7;
    Retriever();
    EXPECT_EQ(Coded.ObsMonth, 7);
}

}  // namespace
}  // namespace velt::test
