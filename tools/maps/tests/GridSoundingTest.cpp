// Soundings made from grids: the real GRIB model file read, placed and turned into a loaded
// sounding; small grids of our own for the generator's cleaning rules and the level heights.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "analysis/StandardAtmosphere.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/tests/support/TestSupport.h"
#include "formats/GribDriver.h"
#include "formats/GribState.h"
#include "formats/GridArrays.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "xsection/SectionWindowWords.h"
#include "tools/maps/GridFinders.h"
#include "tools/maps/GridGeneration.h"
#include "tools/maps/GridLevels.h"
#include "tools/maps/GridMapState.h"
#include "tools/maps/GridSounding.h"

namespace velt::gridmap {
namespace {

namespace fs = std::filesystem;

class GridSoundingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        fs::create_directories(dir.path() + "/user");
        fs::create_directories(dir.path() + "/data");
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Load = {};
        Paths = {};
        grib::Grib = {};
        Grids = {};
        GridRoad = {};
        GridMap = {};
    }
    std::string Decoded() const { return vb::ReadFileBytes(Paths.DriveUser + "DecodedBINARYfile.txt"); }

    test::TempDir dir;
    platform::ScriptedPrompts prompts{false};
    platform::ScopedPrompts scoped{prompts};
};

// The real file scanned as File > Open scans it, and the map's state as its window sets it.
void OpenRealGrid(const std::string& path) {
    Paths.DriveFileName = path;
    Paths.DataFileName = fs::path(path).filename().string();
    Words.MSG.clear();
    grib::GRIDdecoder();
    ASSERT_EQ(grib::Grib.GRIBstatus_s, "");
    GridMap.GridFileType = ".GRB";
    GridMap.gLats = static_cast<int32_t>(Grids.Grid5D(1, 0, 0, 0, 5).value());
    GridMap.gLons = static_cast<int32_t>(Grids.Grid5D(1, 0, 0, 0, 6).value());
    GridMap.DTGCount = static_cast<int16_t>(Grids.DTGlist.ubound());
    GridProjectionSetup();
}

// At the grid point of column 47, row 33 of the Eta file (about 40.61 N, 100.55 W): the
// surface of the terrain (908.9 mb, 840 m) under 900 mb, the 500 mb wind turned from the grid
// to the earth.
TEST_F(GridSoundingTest, RealGribFileGivesTheSoundingAtAGridPoint) {
    VELT_REQUIRE_SAMPLE(path, "grib/eta_2004120812_f24.grb");
    OpenRealGrid(path);
    GridMap.CursorLat = static_cast<float>(Grids.LatLon3D(47, 33, 1));
    GridMap.CursorLon = static_cast<float>(Grids.LatLon3D(47, 33, 2));
    GridMap.CursorText = "  40.610 N   100.550 W";

    FindGridPoints();
    ASSERT_EQ(Words.ErrorMSG, "");
    const float picks[4][2] = {{47, 33}, {48, 33}, {47, 34}, {48, 34}};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(Grids.GridPick(k, 1), picks[k - 1][0]) << k;
        EXPECT_EQ(Grids.GridPick(k, 2), picks[k - 1][1]) << k;
    }
    EXPECT_FLOAT_EQ(Grids.GridPick(1, 0), 10.0f);
    for (int k = 2; k <= 4; ++k) EXPECT_LT(Grids.GridPick(k, 0), 0.001f) << k;

    ASSERT_TRUE(GenerateAtCursor(" 2004-12-09 12:00:00 Z", false));
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.MSG, "NewGRIB");
    EXPECT_FALSE(Grids.GridPick.allocated());
    EXPECT_NE(Decoded().find("VELT/CSV/GRIB"), std::string::npos);
    EXPECT_EQ(Paths.DataFileName, "DecodedBINARYfile.txt");
    EXPECT_EQ(GridRoad.LastGridFile, "eta_2004120812_f24.grb");
    EXPECT_EQ(GridRoad.LastGridFolder, dir.path() + "/data/");
    EXPECT_EQ(Paths.DriveD, Paths.DriveUser);
    EXPECT_EQ(GridMap.PriorLocationText, GridMap.CursorText);

    ASSERT_GE(Snd.PresLvl, 10);
    EXPECT_NEAR(Snd.PRS(1), 908.9, 0.05);
    EXPECT_NEAR(Snd.HGT(1), 0, 0.5);
    EXPECT_EQ(Snd.ElevM, 840);
    EXPECT_NEAR(Snd.PRS(2), 900, 0.05);
    long at500 = 0;
    for (long k = 1; k <= Snd.PresLvl; ++k)
        if (Snd.PRS(k) == 500) at500 = k;
    ASSERT_GT(at500, 0);
    EXPECT_EQ(Snd.DIR(at500), 286);
    EXPECT_NEAR(Snd.SPD(at500), 43, 0.3);
    const std::string tail = " // DTG: 2004-12-09 12:00:00";
    ASSERT_GE(Snd.VELTINFO.size(), tail.size());
    EXPECT_EQ(Snd.VELTINFO.substr(Snd.VELTINFO.size() - tail.size()), tail);
}

// The map clicked in Kansas (38.40 N, 98.60 W), where the model ground (943.9 mb, 534 m)
// lies above the 950 mb surface: the sounding begins at the ground, warmer levels under it
// dropped.
TEST_F(GridSoundingTest, TheRealGribFileInKansasBeginsAtTheModelGround) {
    VELT_REQUIRE_SAMPLE(path, "grib/eta_2004120812_f24.grb");
    OpenRealGrid(path);
    GridMap.CursorLat = 38.40f;
    GridMap.CursorLon = -98.60f;
    FindGridPoints();
    ASSERT_EQ(Words.ErrorMSG, "");
    ASSERT_TRUE(GenerateAtCursor(" 2004-12-09 12:00:00 Z", false));
    ASSERT_GE(Snd.PresLvl, 10);
    EXPECT_NEAR(Snd.PRS(1), 943.9, 0.05);
    EXPECT_EQ(Snd.ElevM, 534);
    EXPECT_NEAR(Snd.HGT(1), 0, 0.5);
    for (long k = 2; k <= Snd.PresLvl; ++k) EXPECT_LT(Snd.PRS(k), Snd.PRS(1)) << k;
    const std::string text = Decoded();
    const std::size_t data = text.find("VELT/DATA");
    ASSERT_NE(data, std::string::npos);
    EXPECT_NE(text.find("943.9", data), std::string::npos);
    EXPECT_EQ(text.find(" 950.0,", data), std::string::npos) << text.substr(data, 200);
}

// A grid the scan read whose data the click cannot decode (the file now packs its fields with
// complex packing): the generation run's refusal leaves GridError, so that no sounding is made
// of the empty fields; one box, no decoded file.
TEST_F(GridSoundingTest, ARefusalOfTheClickMakesNoSounding) {
    const std::string file = dir.write("data/profile.grb2", vb::ReadFileBytes(test::Fixture("grib/profile_simple.grb2")));
    OpenRealGrid(file);
    ASSERT_TRUE(prompts.asked().empty()) << prompts.messages().front();
    dir.write("data/profile.grb2", vb::ReadFileBytes(test::Fixture("grib/profile_complex.grb2")));
    GridMap.CursorLat = 35.2f;
    GridMap.CursorLon = -97.4f;
    EXPECT_FALSE(GenerateAtCursor(" 2011-05-22 12:00:00 Z", false));
    EXPECT_EQ(Words.ErrorMSG, "GridError");
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_NE(prompts.messages()[0].find("(data representation template 5.3)"), std::string::npos);
    EXPECT_FALSE(fs::exists(Paths.DriveUser + "DecodedBINARYfile.txt"));
    EXPECT_EQ(Snd.PresLvl, 0);
}

// A transect point beyond the grid's eastern columns: the finder's box once, GridError, no file;
// the data folder is kept when no sounding had come from the grid yet, and the transect stops.
TEST_F(GridSoundingTest, LocationOutsideTheGridMakesNoSounding) {
    VELT_REQUIRE_SAMPLE(path, "grib/eta_2004120812_f24.grb");
    OpenRealGrid(path);
    GridMap.CursorLat = 35;
    GridMap.CursorLon = -40;
    const std::string folder = Paths.DriveD;
    XWin.FromGridMap = -1;
    EXPECT_FALSE(GenerateAtCursor(" 2004-12-09 12:00:00 Z", false));
    EXPECT_EQ(Words.ErrorMSG, "GridError");
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Selected location exists outside the data grid.\r\n\r\n"
                                                           "Please select another location within the grid."});
    EXPECT_FALSE(fs::exists(Paths.DriveUser + "DecodedBINARYfile.txt"));
    AfterGridFailure();
    EXPECT_EQ(Paths.DriveD, folder);
    EXPECT_EQ(XWin.FromGridMap, 0);
}

// A grid of our own, one point repeated four times with weight 2.5: the slots of the GRIB
// reader as they are filled, one profile checked through the generator's rules.
class FixtureGrid : public GridSoundingTest {
protected:
    void SetUp() override {
        GridSoundingTest::SetUp();
        // Slots 5..9: 1000, 850, 700, 500 and 300 mb.
        const double levels[] = {1000, 850, 700, 500, 300};
        Grids.Grid5D.redim({1, 1, 1, 9, 9});
        Grids.Grid5D(0, 0, 0, 1, 0) = 9.0;
        for (int j = 5; j <= 9; ++j) Grids.Grid5D(0, 0, 0, j, 1) = levels[j - 5];
        Grids.FieldData3D.redim({4, 9, 10});
        Grids.GridPick.redim(4, 2);
        for (int k = 1; k <= 4; ++k) Grids.GridPick(k, 0) = 2.5f;
        GridMap.GridFileType = ".GRB";
        GridMap.SelectedDTG = 1;
        GridRoad.SelectedDTGText = "2020-01-01 00:00:00 Z";
        GridMap.CursorLat = 45.1234f;
        GridMap.CursorLon = 266.5f;
    }
    void Set(int slot, int quantity, double value) {
        for (int p = 1; p <= 4; ++p) Grids.FieldData3D(p, slot, quantity) = value;
    }
    // Temperature, relative humidity and the wind components of a level slot.
    void Level(int slot, double t, double rh, double u, double v) {
        Set(slot, 3, t), Set(slot, 4, rh), Set(slot, 5, u), Set(slot, 6, v);
    }
    long Find(float p) const {
        for (long k = 1; k <= Snd.PresLvl; ++k)
            if (Snd.PRS(k) == p) return k;
        return 0;
    }
};

TEST_F(FixtureGrid, GroundSpecialLevelsAndCleaning) {
    // The ground: 950 mb at 500 m; 1000 mb lies under it.
    Set(0, 1, 95000), Set(0, 2, 500);
    Level(0, 10, 50, -5, 0);
    Level(5, 12, 50, -5, 0);
    Level(6, 5, 50, 0, 0);      // calm
    Level(7, -5, 100, -10, 0);  // 700 mb
    Level(8, -20, 0, -20, 0);   // a spread of 80 or more: dew point missing
    Set(8, 8, -100);
    Level(9, -45, 10, -30, 0);
    // The freezing level at 800 mb; the tropopause at the 300 mb of a regular level.
    Set(1, 1, 80000), Set(1, 4, 50), Set(1, 2, 2000);
    Set(3, 1, 30000), Set(3, 3, -50);
    // The maximum wind at 250 mb with a temperature below 0 (missing there) and no wind.
    Set(2, 1, 25000), Set(2, 3, -52), Set(2, 2, 10500);

    XWin.FromGridMap = -1;  // the sounding stays as generated, unloaded
    Generator();
    ASSERT_EQ(Words.ErrorMSG, "");
    EXPECT_EQ(Snd.ElevM, 500);
    EXPECT_EQ(Find(1000), 0);
    ASSERT_EQ(Snd.PRS(1), 950);
    EXPECT_NEAR(Snd.HGT(1), 0, 0.2);
    struct Expect {
        float p;
        bool dewMissing;
        int dir;
    };
    const Expect rows[] = {
        {950, false, 270}, {850, false, -999}, {800, false, 0}, {700, false, 270}, {500, true, 270}, {300, false, 270},
        {250, true, 0},
    };
    for (const Expect& r : rows) {
        SCOPED_TRACE(r.p);
        const long k = Find(r.p);
        ASSERT_GT(k, 0);
        EXPECT_EQ(Snd.DPT(k) == -999, r.dewMissing);
        EXPECT_EQ(Snd.DIR(k), r.dir);
    }
    EXPECT_EQ(Snd.TMP(Find(800)), 0);
    EXPECT_EQ(Snd.TMP(Find(250)), -999);
    EXPECT_EQ(Snd.PresLvl, 7);
    for (long k = 2; k <= Snd.PresLvl; ++k) EXPECT_GT(Snd.PRS(k - 1), Snd.PRS(k));
    for (long k = 2; k <= Snd.PresLvl; ++k) EXPECT_GT(Snd.HGT(k), Snd.HGT(k - 1));
    EXPECT_EQ(Snd.VELTINFO, "45.12 N 93.50 W // DTG: 2020-01-01 00:00:00");
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_DOUBLE_EQ(Snd.LonDM, 93.5);
    EXPECT_NE(Decoded().find("VELT/CSV/GRIB"), std::string::npos);
    EXPECT_EQ(Words.MSG, "");
}

// The ground height of a file that gives it only in quantity 0 of slot 0 (edition 2), for the
// first date-time group as for any later one.
TEST_F(FixtureGrid, GroundHeightFromTheTerrainField) {
    for (int dtg : {1, 2}) {
        SCOPED_TRACE(dtg);
        GridMap.SelectedDTG = static_cast<int16_t>(dtg);
        Set(0, 1, 90000), Set(0, 0, 1000);
        Level(0, 10, 50, -5, 0);
        for (int s = 5; s <= 9; ++s) Level(s, 5 - 5 * s, 50, -5, 0);
        XWin.FromGridMap = -1;  // written, not loaded
        Generator();
        ASSERT_EQ(Words.ErrorMSG, "");
        EXPECT_EQ(Snd.ElevM, 1000);
        EXPECT_EQ(Snd.PRS(1), 900);
        EXPECT_EQ(Find(1000), 0);
        EXPECT_EQ(Find(850), 2);
    }
}

// A ground of 943.9 mb at 534 m under 1000, 950, 900, 850 and 700 mb: the standard height of
// 950 mb (540 m) stands above the elevation, its pressure below the ground. Where the ground's
// pressure is only the sea-level stand-in, the heights alone decide.
TEST_F(FixtureGrid, IsobaricLevelsUnderTheModelGroundAreDropped) {
    const double levels[] = {1000, 950, 900, 850, 700};
    for (int j = 5; j <= 9; ++j) Grids.Grid5D(0, 0, 0, j, 1) = levels[j - 5];
    struct Case {
        const char* what;
        int quantity;  // of slot 0 that holds the pressure: 1 the surface's, 7 the sea level's
        double pa;
        float first;
        std::vector<float> kept;  // the next levels, in order
    };
    const Case cases[] = {
        {"the surface pressure", 1, 94390, 943.9f, {900, 850, 700}},
        {"a sea-level pressure only", 7, 101200, 1012.0f, {950, 900, 850, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grids.FieldData3D.redim({4, 9, 10});
        Set(0, c.quantity, c.pa), Set(0, 2, 534);
        Level(0, 7.4, 60, -5, 0);
        for (int s = 5; s <= 9; ++s) Level(s, 9 - 4 * (s - 5), 60, -5, 0);
        XWin.FromGridMap = -1;
        Generator();
        ASSERT_EQ(Words.ErrorMSG, "");
        EXPECT_EQ(Snd.ElevM, 534);
        ASSERT_EQ(Snd.PresLvl, static_cast<long>(c.kept.size()) + 1);
        EXPECT_FLOAT_EQ(Snd.PRS(1), c.first);
        EXPECT_FLOAT_EQ(Snd.TMP(1), 7.4f);
        EXPECT_NEAR(Snd.HGT(1), 0, 0.2);
        for (std::size_t k = 0; k < c.kept.size(); ++k) EXPECT_FLOAT_EQ(Snd.PRS(static_cast<long>(k) + 2), c.kept[k]);
        EXPECT_EQ(Find(1000), 0);
    }
}

TEST_F(FixtureGrid, OneLevelLeftIsADataErrorAndWritesNothing) {
    // Only the ground and 1000 mb, with 1000 mb under the ground.
    Grids.Grid5D(0, 0, 0, 1, 0) = 5.0;
    Grids.FieldData3D.redim({4, 5, 10});
    Set(0, 1, 95000), Set(0, 2, 500);
    Level(0, 10, 50, -5, 0);
    Level(5, 12, 50, -5, 0);
    Generator();
    EXPECT_EQ(Words.ErrorMSG, "Data Error");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "GRIB data limitation . . .");
    EXPECT_FALSE(fs::exists(Paths.DriveUser + "DecodedBINARYfile.txt"));
}

TEST_F(FixtureGrid, ZeroWeightsAreADataError) {
    for (int k = 1; k <= 4; ++k) Grids.GridPick(k, 0) = 0;
    Set(0, 1, 95000);
    Level(0, 10, 50, -5, 0);
    Level(5, 12, 50, -5, 0);
    Generator();
    EXPECT_EQ(Words.ErrorMSG, "Data Error");
    EXPECT_FALSE(fs::exists(Paths.DriveUser + "DecodedBINARYfile.txt"));
}

// Hydrostatic heights: levels from the top down, a missing dew point, two equal pressures, a
// ground without a dew point.
TEST(HydrostaticHeights, LayersByTheirMoisture) {
    auto fill = [](std::initializer_list<std::array<float, 3>> levels) {
        const long n = static_cast<long>(levels.size());
        Snd.PRS.redim(n), Snd.TMP.redim(n), Snd.DPT.redim(n), Snd.HGT.redim(n), Snd.DIR.redim(n), Snd.SPD.redim(n);
        long k = 0;
        for (const auto& l : levels) ++k, Snd.PRS(k) = l[0], Snd.TMP(k) = l[1], Snd.DPT(k) = l[2];
        return static_cast<int16_t>(n);
    };
    Snd = {};
    Snd.ElevM = 0;
    // Top down: sorted first; 1000 to 500 mb of air at 0 C, dry, is about 5,500 m thick.
    int16_t n = fill({{500, -20, -999}, {850, 0, -60}, {1000, 10, -60}});
    HydrostaticHeights(n);
    EXPECT_EQ(Snd.PRS(1), 1000);
    EXPECT_NEAR(Snd.HGT(1), 0, 0.16);
    EXPECT_NEAR(Snd.HGT(2), 1330, 40);
    // The missing dew point at 500 mb: the layer above 850 mb is as thick as its dry air at -20 C
    // and its nearly dry air at 0 C make it (Rd / g x mean T x ln(850 / 500)), not the standard
    // atmosphere's 4,117 m.
    const double Tv850 = 273.15 * (1 + 0.61 * 0.622 * 0.0193 / 850);  // e of -60 C: 0.0193 mb
    const double dry = 287.05 / 9.80665 * (Tv850 + 253.15) / 2 * std::log(850.0 / 500);
    EXPECT_NEAR(Snd.HGT(3) - Snd.HGT(2), dry, 4);
    EXPECT_GT(std::fabs(GPM(500, 0) - GPM(850, 0) - dry), 20);

    // Equal pressures: no thickness between them.
    n = fill({{1000, 10, 0}, {900, 5, -5}, {900, 5, -5}, {800, 0, -10}});
    HydrostaticHeights(n);
    EXPECT_NEAR(Snd.HGT(3), Snd.HGT(2), 0.31);

    // The ground without a dew point: the first layer is as thick as its dry air at 10 C and the
    // air of 5 C / -5 C above make it, not half of a layer averaged with 0 K.
    Snd.ElevM = 300;
    n = fill({{1000, 10, -999}, {900, 5, -5}, {800, 0, -10}});
    HydrostaticHeights(n);
    const double w900 = 0.622 * 4.215 / (900 - 4.215);  // e of -5 C over water: 4.215 mb
    const double Tv900 = 278.15 * (1 + 0.61 * w900);
    EXPECT_NEAR(Snd.HGT(2), 287.05 / 9.80665 * (283.15 + Tv900) / 2 * std::log(1000.0 / 900), 2);
    EXPECT_NEAR(Snd.ElevF, 300 / 0.3048, 0.01);

    // A level without a temperature either: the standard atmosphere's thickness.
    Snd.ElevM = 0;
    n = fill({{1000, 10, 0}, {900, -999, -999}, {800, 0, -10}});
    HydrostaticHeights(n);
    EXPECT_NEAR(Snd.HGT(2), GPM(900, 0) - GPM(1000, 0), 1);
}

}  // namespace
}  // namespace velt::gridmap

namespace velt::gridmap {
namespace {

// A timer run that meets a grid: the map is not shown, its opener gets a map closed without a
// sounding; a finder's box goes to the quiet-mode reporter.
TEST(UnattendedGridMap, NothingWaitsForAPerson) {
    platform::ScriptedPrompts prompts{false};
    platform::ScopedPrompts scoped{prompts};
    Modes = {};
    Modes.TimerMode = -1;
    GridMapShow = {};
    Words = {};
    Words.MSG = "CDF";
    Paths.DataFileName = "grid.nc";
    OpenGridMap();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Paths.DataFileName, "");

    GridMap = {};
    Grids = {};
    Grids.Grid5D.redim({1, 1, 1, 1, 9});
    Grids.Grid5D(0, 0, 0, 0, 3) = 30.0, Grids.Grid5D(1, 0, 0, 0, 3) = 33.0;
    Grids.Grid5D(0, 0, 0, 0, 4) = -100.0, Grids.Grid5D(1, 0, 0, 0, 4) = -96.0;
    GridProjectionSetup();
    GridMap.CursorLat = 50;
    FindLatLonPoints();
    EXPECT_EQ(Words.ErrorMSG, "GridError");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.ErrorFlag, -1);
    EXPECT_EQ(Words.StoredError, "Selected location falls outside the data grid.\r\n\r\nPlease select another location within the grid.");
    Modes = {};
    Words = {};
    Paths = {};
    Grids = {};
    GridMap = {};
}

}  // namespace
}  // namespace velt::gridmap
