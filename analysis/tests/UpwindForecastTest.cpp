// The multi-station forecast on hand-made grids and listings: the advection's weights and its
// grid, the sector choice of the upwind soundings, the layer winds and the nearby search with its
// work files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/GreatCircle.h"
#include "analysis/UpwindForecast.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "core/ItemFile.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ForecastClock.h"
#include "sounding/SelectorListing.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

class UpwindForecastTest : public test::PipelineTest {
protected:
    void SetUp() override {
        PipelineTest::SetUp();
        Upwind = {};
        Sys = {};
        FcstClock = {};
        Index = {};
        Selector = {};
        Paths.DriveUser = dir.path() + "/";
    }
    void TearDown() override {
        Upwind = {};
        Sys = {};
        FcstClock = {};
        Index = {};
        Selector = {};
        PipelineTest::TearDown();
    }

    // A grid of soundings: main sounding "MAIN" at range 0, then the upwind ones. Every level
    // of sounding k carries temperature t[k], dew point t[k] - 5, pressure 1000 - n and a
    // west wind of 10 kt.
    static void Grid(const std::vector<std::pair<std::string, float>>& upwind, const std::vector<float>& t) {
        UpwindSearchState& u = Upwind;
        u.MainListLine = "MAIN         listing line";
        u.NumUpwind = static_cast<long>(upwind.size());
        for (auto* g : {&u.UpPRS, &u.UpTMP, &u.UpDPT, &u.UpU, &u.UpV}) g->redim(u.NumUpwind, kUpwindTopLevel);
        u.UpName.redim(u.NumUpwind);
        u.UpRange.redim(u.NumUpwind);
        u.UpwindStn.redim(u.NumUpwind);
        u.UpName(0) = "MAIN         ";
        for (long k = 1; k <= u.NumUpwind; ++k) {
            u.UpName(k) = upwind[static_cast<std::size_t>(k - 1)].first;
            u.UpRange(k) = upwind[static_cast<std::size_t>(k - 1)].second;
            u.UpwindStn(k) = u.UpName(k);
        }
        for (long k = 0; k <= u.NumUpwind; ++k)
            for (long n = 0; n <= kUpwindTopLevel; ++n) {
                u.UpPRS(k, n) = static_cast<float>(1000 - n);
                u.UpTMP(k, n) = t[static_cast<std::size_t>(k)];
                u.UpDPT(k, n) = t[static_cast<std::size_t>(k)] - 5;
                u.UpU(k, n) = 10;  // from the east... u = speed sin(dir): 10 sin 90
                u.UpV(k, n) = 0;
            }
    }
    // One layer with a 20 kt wind and the given upwind identifiers; hour 6 at 50 %: d = 111.18 km.
    static void OneLayer(const std::vector<std::string>& ids) {
        Upwind.NumLayers = 1;
        Upwind.LayerWind.redim(1, 2);
        Upwind.LayerWind(1, 1) = 270;
        Upwind.LayerWind(1, 2) = 20;
        Upwind.LayerUpwind.assign(2, {});
        Upwind.LayerUpwind[1] = ids;
        FcstClock.ForecastHour = 6;
        Sys.AdvectionRate = 50;
    }

    test::TempDir dir;
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

// ---- The advection ---------------------------------------------------------------------------------

TEST_F(UpwindForecastTest, AdvectionWeighsTheMainAndUpwindSoundingsByTheirRangeFromTheDistance) {
    constexpr double d = 111.18;  // 20 kt x 6 h x 50 % x 1.853
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, float>> upwind;
        std::vector<float> t;  // main, then upwind
        float expectT;
        int16_t noData;
    };
    const std::vector<Case> cases{
        // Only the main sounding: its grid values come back, rounded.
        {"no upwind sounding", {}, {12.34f}, 12.3f, 0},
        // A sounding exactly at d: R = d and the main sounding weighs nothing.
        {"one at exactly d", {{"UPA          ", static_cast<float>(d)}}, {-50, 12.3f}, 12.3f, 0},
        // All farther: R = the nearest range (2d), weights (1 - d/R)^2 = (d/R)^2 = 1/4 each; a
        // distance formed with 1.852 km to the mile would tip the mean to -0.1.
        {"all farther", {{"UPA          ", static_cast<float>(2 * d)}}, {-50, 50}, 0.0f, 0},
        // All nearer: R = d + 10; main (10/121.18)^2, the upwind one at 60.59 km (1 - 50.59/121.18)^2.
        {"all nearer", {{"UPA          ", static_cast<float>(d / 2)}}, {0, 10}, 9.8f, 1},
        // Farther ones beyond R take the cube: at 3d with R = 2d the weight is (1 - 2d/2d)^3 = 0.
        {"cube beyond R", {{"UPA          ", static_cast<float>(2 * d)}, {"UPB          ", static_cast<float>(3 * d)}},
         {-50, 50, 1000}, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid(c.upwind, c.t);
        std::vector<std::string> ids;
        for (const auto& p : c.upwind) ids.push_back(p.first);
        OneLayer(ids);
        AdvectUpwind();
        ASSERT_EQ(Snd.PresLvl, 4);  // layer 1 holds levels 0..3
        EXPECT_FLOAT_EQ(Snd.TMP(1), c.expectT);
        EXPECT_FLOAT_EQ(Snd.TMP(4), c.expectT);
        EXPECT_EQ(Upwind.LayerNoData(1), c.noData);
    }
}

TEST_F(UpwindForecastTest, AdvectedLevelsStandOnTheWholeMetreGridAndEndAtALevelWithoutTemperature) {
    Grid({}, {10});
    // No temperature at level 2: layer 1 ends after level 1, layer 2 (levels 4..6) follows.
    Upwind.UpTMP(0, 2) = kUpwindNone;
    // Level 5 has temperature but no wind: a calm 360/0.
    Upwind.UpU(0, 5) = Upwind.UpV(0, 5) = kUpwindNone;
    // No dew point at level 4.
    Upwind.UpDPT(0, 4) = kUpwindNone;
    OneLayer({});
    Upwind.NumLayers = 2;
    Upwind.LayerWind.redim(2, 2);
    Upwind.LayerWind(1, 2) = Upwind.LayerWind(2, 2) = 20;
    Upwind.LayerUpwind.assign(3, {});
    AdvectUpwind();
    ASSERT_EQ(Snd.PresLvl, 5);
    ASSERT_EQ(Snd.WindLvl, 5);
    const std::vector<double> heights{0, 305, 1219, 1524, 1829};
    const std::vector<float> pressures{1000, 999, 996, 995, 994};
    for (long i = 1; i <= 5; ++i) {
        EXPECT_DOUBLE_EQ(Snd.HGT(i), heights[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_FLOAT_EQ(Snd.PRS(i), pressures[static_cast<std::size_t>(i - 1)]) << i;
    }
    EXPECT_FLOAT_EQ(Snd.DPT(3), kMissingDewPoint);
    EXPECT_FLOAT_EQ(Snd.DPT(4), 5);
    EXPECT_EQ(Snd.DIR(1), 90);
    EXPECT_FLOAT_EQ(Snd.SPD(1), 10);
    EXPECT_EQ(Snd.DIR(4), 360);
    EXPECT_FLOAT_EQ(Snd.SPD(4), 0);

    // The written levels of a full grid: 0, 305, 610, 914, 1219, 1524 m.
    Grid({}, {10});
    OneLayer({});
    Upwind.NumLayers = 2;
    Upwind.LayerWind.redim(2, 2);
    Upwind.LayerWind(1, 2) = Upwind.LayerWind(2, 2) = 20;
    Upwind.LayerUpwind.assign(3, {});
    AdvectUpwind();
    ASSERT_EQ(Snd.WindLvl, 7);
    const std::vector<double> grid{0, 305, 610, 914, 1219, 1524, 1829};
    for (long i = 1; i <= 7; ++i) EXPECT_DOUBLE_EQ(Snd.HGT(i), grid[static_cast<std::size_t>(i - 1)]) << i;
}

TEST_F(UpwindForecastTest, AContributorMissingFromTheLoadedSoundingsIsReportedAndSkipped) {
    Grid({{"UPA          ", 50}}, {0, 10});
    OneLayer({"UPA          ", "GONE         "});
    prompts.answer(1);
    AdvectUpwind();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, kUpwindErrorTitle);
    EXPECT_EQ(prompts.asked()[0].text, kUpwindErrorText);
    EXPECT_EQ(Snd.PresLvl, 4);
}

// ---- The upwind choice ---------------------------------------------------------------------------

class UpwindChoiceTest : public UpwindForecastTest {
protected:
    // Nearby soundings as (range km, bearing); identifiers S1, S2, ...
    static void Nearby(const std::vector<std::pair<int16_t, int16_t>>& soundings) {
        UpwindSearchState& u = Upwind;
        u.NearbyCount = static_cast<long>(soundings.size());
        for (auto* a : {&u.NearbyBrg, &u.NearbyRng}) a->redim(u.NearbyCount + 1);
        u.NearbyStn.redim(u.NearbyCount + 1);
        u.NearbyStn(1) = "MAIN";
        for (long n = 2; n <= u.NearbyCount + 1; ++n) {
            u.NearbyStn(n) = "S" + std::to_string(n - 1);
            u.NearbyRng(n) = soundings[static_cast<std::size_t>(n - 2)].first;
            u.NearbyBrg(n) = soundings[static_cast<std::size_t>(n - 2)].second;
        }
    }
    static void Layer(int16_t dir) {
        Upwind.NumLayers = 1;
        Upwind.LayerWind.redim(1, 2);
        Upwind.LayerWind(1, 1) = dir;
        Upwind.LayerWind(1, 2) = 20;
    }
};

TEST_F(UpwindChoiceTest, TheSectorWidensWithNearnessAndIsRetriedWiderWhenEmpty) {
    Sys.ForecastRangeKm = 1000;
    struct Case {
        int16_t range, bearing, dir;
        bool upwind;
        bool anchored;  // a second sounding straight upwind fills the first try: no retry
    };
    const std::vector<Case> cases{
        {249, 140, 100, true, true},  {249, 141, 100, false, true},  // nearest quarter: 4w = 40
        {250, 130, 100, true, true},  {499, 131, 100, false, true},  // 3w = 30
        {500, 120, 100, true, true},  {749, 121, 100, false, true},  // 2w = 20
        {750, 110, 100, true, true},  {1000, 111, 100, false, true}, // w = 10
        {900, 115, 100, true, false}, {900, 125, 100, true, false},  // retried at 15 and at 25
        {900, 126, 100, false, false}, {100, 200, 100, true, false}, // the nearest quarter at w = 25: 100
        {100, 201, 100, false, false},
        {900, 5, 355, true, true},    {900, 355, 5, true, true},     // the sector folded at north
        {900, 0, 360, true, true},    {0, 0, 30, true, false},      // a sounding at the main position: 4w
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.range << " km at " << c.bearing << " for " << c.dir);
        std::vector<std::pair<int16_t, int16_t>> soundings{{c.range, c.bearing}};
        if (c.anchored) soundings.push_back({900, c.dir});
        Nearby(soundings);
        Layer(c.dir);
        ChooseUpwind();
        const long expected = (c.upwind ? 1 : 0) + (c.anchored ? 1 : 0);
        EXPECT_EQ(LayerUpwindCount(1), expected);
        EXPECT_EQ(Upwind.NumUpwind, expected);
        if (c.upwind) {
            EXPECT_EQ(Upwind.UpwindStn(1), "S1");
        }
    }
}

TEST_F(UpwindChoiceTest, EveryUpwindSoundingOfADenseLayerIsKeptAndListedOnce) {
    Sys.ForecastRangeKm = 2000;
    std::vector<std::pair<int16_t, int16_t>> many(150, {100, 270});
    Nearby(many);
    Upwind.NumLayers = 2;
    Upwind.LayerWind.redim(2, 2);
    Upwind.LayerWind(1, 1) = Upwind.LayerWind(2, 1) = 270;
    Upwind.LayerWind(1, 2) = Upwind.LayerWind(2, 2) = 20;
    ChooseUpwind();
    EXPECT_EQ(LayerUpwindCount(1), 150);
    EXPECT_EQ(LayerUpwindCount(2), 150);
    EXPECT_EQ(Upwind.NumUpwind, 150);
    EXPECT_EQ(Upwind.MaxLayerUpwind, 150);
    EXPECT_EQ(Upwind.LayerUpwind[1][100], "S101");
}

// ---- The layer winds -------------------------------------------------------------------------------

TEST_F(UpwindForecastTest, TheSurfaceLayerBorrowsTheLayerAbovesDirectionAndPartOfItsSpeed) {
    struct Case {
        const char* name;
        std::vector<test::WLevel> winds;
        int16_t layers, dir1, spd1;
    };
    const std::vector<Case> cases{
        {"two layers", {{0, 270, 10}, {999, 270, 10}, {1001, 300, 40}, {1800, 300, 40}}, 2, 300, 20},
        {"one layer keeps its own", {{0, 270, 10}, {900, 270, 10}}, 1, 270, 10},
        {"at least 5 kt", {{0, 90, 2}, {900, 90, 2}}, 1, 90, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSounding({{1000, 20, 10}, {500, -10, -20}}, c.winds, 0);
        ComputeLayerWinds();
        ASSERT_EQ(Upwind.NumLayers, c.layers);
        EXPECT_EQ(Upwind.LayerWind(1, 1), c.dir1);
        EXPECT_EQ(Upwind.LayerWind(1, 2), c.spd1);
    }
}

// ---- The nearby search -----------------------------------------------------------------------------

class NearbySearchTest : public UpwindForecastTest {
protected:
    struct Rec {
        std::string line;
        double lat;
        const char* ns;
        double lon;
        const char* ew;
    };
    void Listing(const std::vector<Rec>& recs) {
        vb::ItemWriter out;
        long i = 0;
        for (const Rec& r : recs) out.writeWhole(++i).writeText(r.line).writeDouble(r.lat).writeText(r.ns).writeDouble(r.lon).writeText(r.ew).endLine();
        std::filesystem::create_directories(ForecastWorkFolder());
        out.save(ForecastWorkFolder() + "MainListing.txt");
        Index.NumVelts = i;
    }
    static std::vector<std::string> Items(const std::string& file) {
        vb::ItemReader in{test::ReadAll(ForecastWorkFolder() + file)};
        std::vector<std::string> v;
        while (!in.atEndOfItems()) v.push_back(in.readString());
        return v;
    }
    // The main sounding at 32.83 N 97.30 W without winds: the search ends at the nearby list.
    static void Main(const std::string& info) {
        Snd = {};
        Snd.VELTINFO = info;
        Snd.LatDM = 32.83;
        Snd.LatHem = "N";
        Snd.LonDM = 97.30;
        Snd.LonHem = "W";
    }
};

TEST_F(NearbySearchTest, TheSearchListsEachStationOnceWithinTheRangeAndWritesBothWorkFiles) {
    const GreatCircle edge = GreatCircleDistance(32.83, -97.30, 35.23, -101.70);
    Sys.ForecastRangeKm = edge.km;  // a sounding exactly at the range is nearby
    Listing({{"72249 - FWD  main sounding line        xx", 32.83, "N", 97.30, "W"},
             {"72363 - AMA  Amarillo                  xx", 35.23, "N", 101.70, "W"},
             {"72363 - AMA  Amarillo again            xx", 35.23, "N", 101.70, "W"},
             {"72210 - TBW  Tampa                     xx", 27.70, "N", 82.40, "W"},
             {"72249 - FWD  second main line          xx", 32.83, "N", 97.30, "W"},
             {"99999 - SOU  south east                xx", 32.00, "S", 97.30, "E"}});
    Main("72249 - FWD  main sounding line");
    ASSERT_TRUE(SearchNearby());
    EXPECT_EQ(edge.km, 485);
    EXPECT_EQ(Upwind.NearbyCount, 1);
    EXPECT_EQ(Upwind.MainListLine, "72249 - FWD  main sounding line        xx");
    EXPECT_EQ(Upwind.NearbyStn(1), "72249 - FWD  ");
    EXPECT_EQ(Upwind.NearbyStn(2), "72363 - AMA  ");
    EXPECT_FLOAT_EQ(Upwind.NearbyLon(2), 101.70f);  // west positive
    EXPECT_EQ(Upwind.NearbyRng(2), edge.km);
    EXPECT_EQ(Upwind.NearbyBrg(2), edge.ij);
    EXPECT_EQ(Upwind.NumUpwind, 0);  // no layer winds: nothing upwind, a beep
    EXPECT_EQ(std::count(services.requests.begin(), services.requests.end(), "Beep"), 1);

    vb::ItemReader in{test::ReadAll(ForecastWorkFolder() + kInRangeFile)};
    EXPECT_EQ(in.readLong(), 2);
    EXPECT_EQ(in.readString(), "72363 - AMA  Amarillo                  xx");
    EXPECT_EQ(in.readLong(), edge.km);
    EXPECT_EQ(in.readLong(), edge.ij);
    EXPECT_TRUE(in.atEndOfItems());

    const std::vector<std::string> table = Items(kInRangeTableFile);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0], "    #          Sounding                        Bearing Range(km)(nm)");
    EXPECT_EQ(table[1], "-----  --------------------------------------- ------- --------------");
    // Amarillo from Fort Worth: 485 km at 305 degrees, 262 nautical miles of 1.853 km.
    EXPECT_EQ(table[2], "    2  72363 - AMA  Amarillo                     305\xB0    485   262");
}

TEST_F(NearbySearchTest, AShipMainSoundingIsKnownByItsCallSign) {
    Sys.ForecastRangeKm = 1000;
    Listing({{"00000WXYZ1234 - SHIP at sea", 32.83, "N", 97.30, "W"},
             {"72363 - AMA  Amarillo", 35.23, "N", 101.70, "W"}});
    Main("SHIPWXYZ1234 at 32.8N");
    ASSERT_TRUE(SearchNearby());
    EXPECT_EQ(Upwind.MainListLine, "00000WXYZ1234 - SHIP at sea");
    EXPECT_EQ(Upwind.NearbyCount, 1);
    EXPECT_EQ(MainIdentifier("MOBILE 12345 xx"), "MOBILE 12345 ");
}

TEST_F(NearbySearchTest, MissingListingIsReportedByItsNameAndFindsNothing) {
    Main("72249 - FWD  main");
    // The loaded sounding file exists; the report must not blame it.
    Paths.DriveD = dir.path() + "/";
    Paths.DataFileName = "bulletin.txt";
    std::ofstream(Paths.DriveD + Paths.DataFileName) << "TTAA\n";
    prompts.answer(1);
    EXPECT_FALSE(SearchNearby());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, ForecastWorkFolder() + "MainListing.txt does not exist.");
    EXPECT_EQ(Upwind.NearbyCount, 0);
    EXPECT_EQ(Upwind.NumUpwind, 0);
}

TEST_F(NearbySearchTest, TheProgressCountsEverySoundingOfTheFileWhileTheListIsFiltered) {
    Sys.ForecastRangeKm = 2000;
    Listing({{"72249 - FWD  main", 32.83, "N", 97.30, "W"},
             {"72363 - AMA  Amarillo", 35.23, "N", 101.70, "W"},
             {"72265 - MAF  Midland", 31.95, "N", 102.18, "W"},
             {"72240 - LCH  Lake Charles", 30.12, "N", 93.22, "W"},
             {"72248 - SHV  Shreveport", 32.45, "N", 93.84, "W"},
             {"72357 - OUN  Norman", 35.18, "N", 97.44, "W"}});
    // The filter shows two of the six soundings.
    Selector.NumVeltsAll = Index.NumVelts;
    Index.NumVelts = 2;
    Sys.FilterListingOn = -1;
    Main("72249 - FWD  main");
    std::vector<int> shown;
    ASSERT_TRUE(SearchNearby([&](int percent) { shown.push_back(percent); }));
    ASSERT_EQ(Upwind.NearbyCount, 5);
    ASSERT_GE(shown.size(), 5u);
    // One step per nearby record: 1 to 5 of the six soundings.
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 5), (std::vector<int>{16, 33, 50, 66, 83}));
    EXPECT_LE(*std::max_element(shown.begin(), shown.end()), 100);
    EXPECT_EQ(Upwind.NearbyStn(6), "72357 - OUN  ");
}

TEST_F(NearbySearchTest, TheTableGetsUpwindMarksAndIsSortedByIdentifier) {
    std::filesystem::create_directories(ForecastWorkFolder());
    vb::ItemWriter out;
    out.writeText("    #          Sounding                        Bearing Range(km)(nm)").endLine();
    out.writeText("-----  --------------------------------------- ------- --------------").endLine();
    out.writeText("    2  72440 - SGF  Springfield").endLine();
    out.writeText("    3  72250 - BRO  Brownsville").endLine();
    out.writeText("    4  72363 - AMA  Amarillo").endLine();
    out.save(ForecastWorkFolder() + kInRangeTableFile);
    Upwind.NumUpwind = 1;
    Upwind.UpwindStn.redim(1);
    Upwind.UpwindStn(1) = "72363 - AMA  ";
    MarkUpwindTable();
    EXPECT_EQ(Items(kInRangeTableFile),
              (std::vector<std::string>{"Upwind         Sounding                        Bearing Range(km)(nm)",
                                        "------ --------------------------------------- ------- --------------",
                                        "       72250 - BRO  Brownsville", "   *   72363 - AMA  Amarillo",
                                        "       72440 - SGF  Springfield"}));
}

}  // namespace
}  // namespace velt
