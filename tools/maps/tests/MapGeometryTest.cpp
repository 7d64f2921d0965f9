// The map rectangle of a grid, the choice of map-data files, their reading, and the map's
// settings file, on small grids and files of our own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "formats/GridArrays.h"
#include "platform/Prompts.h"
#include "platform/RecordingSurface.h"
#include "tools/maps/GridMapState.h"
#include "tools/maps/MapGeometry.h"
#include "tools/maps/MapSettings.h"

namespace velt::gridmap {
namespace {

namespace fs = std::filesystem;

class MapGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = dir.path() + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/";
        fs::create_directories(dir.path() + "/MapData");
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        Words = {};
        Modes = {};
        Paths = {};
        Grids = {};
        GridMap = {};
    }
    // A grid of `map` whose two points lie at the given corners.
    static void TwoPoints(int map, double lat1, double lon1, double lat2, double lon2) {
        Grids.Grid5D.redim({1, 1, 1, 1, 9});
        Grids.Grid5D(0, 0, 1, 0, 0) = static_cast<double>(map);
        Grids.LatLon3D.redim({2, 1, 2});
        Grids.BitMap2D.redim(2, 1);
        Grids.LatLon3D(1, 1, 1) = lat1, Grids.LatLon3D(1, 1, 2) = lon1;
        Grids.LatLon3D(2, 1, 1) = lat2, Grids.LatLon3D(2, 1, 2) = lon2;
        Grids.BitMap2D(1, 1) = Grids.BitMap2D(2, 1) = 1;
        GridMap.gLons = 2, GridMap.gLats = 1;
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir.path() + "/" + name, std::ios::binary) << text;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts{false};
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(MapGeometry, SizeMapBoundsAndSquareRectangle) {
    struct Case {
        const char* what;
        int map;
        double lat1, lon1, lat2, lon2;
        float latMax, latMin, lonMin, lonMax;
        float x1, x2, y1, y2;
    };
    const Case cases[] = {
        {"a continental grid", 30, 20.3, -125.2, 49.6, -60.1, 50, 20, -126, -60, -128, -58, 70, 0},
        // -3.4 - 0.5 and -3.6 + 0.5 round to -4 and -3: the northern edge gets the extra step.
        {"a southern grid", 30, -30.2, 10.3, -3.6, 40.4, -3, -31, 10, 41, 9, 43, 2, -32},
        {"a whole-globe grid", 3, 10, 10, 20, 20, 90, -90, -180, 180, -180, 180, 180, -180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoPoints(c.map, c.lat1, c.lon1, c.lat2, c.lon2);
        SizeMap();
        const GridMapState& v = GridMap;
        EXPECT_EQ(v.GridLatMax, c.latMax);
        EXPECT_EQ(v.GridLatMin, c.latMin);
        EXPECT_EQ(v.GridLonMin, c.lonMin);
        EXPECT_EQ(v.GridLonMax, c.lonMax);
        EXPECT_EQ(v.MapX1, c.x1);
        EXPECT_EQ(v.MapX2, c.x2);
        EXPECT_EQ(v.MapY1, c.y1);
        EXPECT_EQ(v.MapY2, c.y2);
    }
    EXPECT_TRUE(prompts.asked().empty());
    // Beyond the limits: the warning, and the sizing goes on.
    Paths.DataFileName = "wide.grb";
    TwoPoints(30, 10, -200, 20, 20);
    SizeMap();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "wide.grb  grid problem");
    EXPECT_EQ(prompts.asked()[0].text, "Map construction exceeds lat/lon limits.\r\n\r\nContact NIV for assistance.");
    EXPECT_EQ(GridMap.MapX1, -180);
}

TEST_F(MapGeometry, MapListChoosesTheFilesThatMeetTheMap) {
    GridMap.MapX1 = -130, GridMap.MapX2 = -60, GridMap.MapY1 = 60, GridMap.MapY2 = 20;
    Write("MapList.txt",
          "\"inside.dat\",-100,-90,40,30\r\n"      // wholly inside: rule c
          "\"wider.dat\",-180,0,80,0\r\n"          // around the map: rule a
          "\"band.dat\",-180,0,50,30\r\n"          // wider on both sides, between the edges: not chosen
          "\"east.dat\",0,30,40,30\r\n"            // elsewhere
          "\"edge.dat\",-130,-120,10,-10\r\n"      // south of the map
          "\"END\",0,0,0,0\r\n"
          "\"after.dat\",-100,-90,40,30\r\n");
    GetMapList();
    EXPECT_EQ(GridMap.MapFiles, (std::vector<std::string>{"", "inside.dat", "wider.dat"}));
    // A bad record ends the list; what was chosen before it stays.
    Write("MapList.txt", "\"inside.dat\",-100,-90,40,30\r\n\"bad.dat\",x,1,2,3\r\n\"wider.dat\",-180,0,80,0\r\n");
    GetMapList();
    EXPECT_EQ(GridMap.MapFiles, (std::vector<std::string>{"", "inside.dat"}));
    fs::remove(dir.path() + "/MapList.txt");
    GetMapList();
    EXPECT_EQ(GridMap.MapFiles, std::vector<std::string>{""});
}

TEST_F(MapGeometry, MapDataSegments) {
    struct Case {
        const char* what;
        std::string text;
        bool whole;
        std::vector<std::size_t> sizes;
    };
    const Case cases[] = {
        {"two segments", "\"A\",3,1\r\n1,2\r\n3,4\r\n5,6\r\n\"END\"\r\n\"B\",2,1\r\n7,8\r\n9,10\r\n\"END\"\r\n\"END\"\r\n", true,
         {3, 2}},
        {"a first number 0 has a third", "\"A\",0,1,2\r\n1,2\r\n3,4\r\n\"END\"\r\n\"END\"\r\n", true, {2}},
        // An empty header value is an item: as the first it stands for 0 and brings a third.
        {"an empty second header value", "\"A\",3,,\r\n1,2\r\n3,4\r\n\"END\"\r\n\"END\"\r\n", true, {2}},
        {"an empty first header value has a third", "\"A\",,1,2\r\n1,2\r\n3,4\r\n5,6\r\n\"END\"\r\n\"END\"\r\n", true,
         {3}},
        // A lone longitude before END: the next segment starts with its two numbers.
        {"a lone longitude", "\"A\",3,1\r\n1,2\r\n3,4\r\n5,END\r\n2,1\r\n7,8\r\n9,10\r\nEND\r\nEND\r\n", true, {2, 2}},
        {"no closing END", "\"A\",2,1\r\n1,2\r\n3,4\r\n\"END\"\r\n", false, {2}},
        {"a bad point", "\"A\",3,1\r\n1,2\r\n3,4\r\n\"END\"\r\n\"B\",2,1\r\n7,x\r\n", false, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("MapData/t.dat", c.text);
        std::vector<std::size_t> sizes;
        EXPECT_EQ(ReadMapData(dir.path() + "/MapData/t.dat", [&](const MapSegment& s) { sizes.push_back(s.size()); }), c.whole);
        EXPECT_EQ(sizes, c.sizes);
    }
    EXPECT_FALSE(ReadMapData(dir.path() + "/MapData/none.dat", [](const MapSegment&) {}));
}

// A segment that ends before its second point draws nothing, where it used to leave a black
// dot on the map picture (and in the cached map).
TEST_F(MapGeometry, PlotMapDrawsNoSegmentOfOnePoint) {
    GridMap.MapX1 = 0, GridMap.MapX2 = 20, GridMap.MapY1 = 20, GridMap.MapY2 = 0;
    GridMap.MapFiles = {"", "t.dat"};
    Write("MapData/t.dat", "\"A\",3,1\r\n5,6\r\n\"END\"\r\n\"B\",2,1\r\n7,8\r\n9,10\r\n\"END\"\r\n\"END\"\r\n");
    platform::RecordingSurface picture(200, 200);
    PlotMap(picture, "other", {});
    std::vector<std::string> drawn;
    for (const std::string& call : picture.calls())
        if (call.rfind("Line", 0) == 0 || call.rfind("PSet", 0) == 0) drawn.push_back(call.substr(0, call.find(' ')));
    EXPECT_EQ(drawn, std::vector<std::string>{"Line"});
}

TEST_F(MapGeometry, SettingsFileOfEachGridKind) {
    Paths.SettingsWritable = -1;
    GridMap.GridFileType = ".GRB";
    GetMapSettings();
    EXPECT_EQ(GridMap.SavedTop, 1000);
    EXPECT_EQ(GridMap.SavedLeft, 2000);
    EXPECT_EQ(GridMap.TransectPoints, 10);
    const std::string grb = dir.path() + "/VELT0.GRB";
    ASSERT_TRUE(fs::exists(grb));
    EXPECT_EQ(vb::ReadFileBytes(grb),
              "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n1000,2000\r\n0,0,10,0,0,0,0,0,0,0\r\n"
              "\"\",\"\",\"\",\"\",\"\"\r\n#TRUE#,#TRUE#,#FALSE#,#FALSE#\r\n");
    // A kept count of 1 comes back as 10; a netCDF map keeps its own file.
    GridMap.LastLat = 35.5f, GridMap.LastLon = -97.25f, GridMap.TransectPoints = 1;
    GridMap.PriorLocationText = "  35.500 N   97.250 W";
    SaveMapSettings();
    GridMap = {};
    GridMap.GridFileType = ".GRB";
    GetMapSettings();
    EXPECT_EQ(GridMap.TransectPoints, 10);
    EXPECT_FLOAT_EQ(GridMap.LastLon, -97.25f);
    EXPECT_EQ(GridMap.PriorLocationText, "  35.500 N   97.250 W");
    GridMap = {};
    GridMap.GridFileType = ".CDF";
    GetMapSettings();
    EXPECT_EQ(GridMap.PriorLocationText, "");
    EXPECT_TRUE(fs::exists(dir.path() + "/VELT0.CDF"));
    // Without SettingsWritable nothing is written.
    fs::remove(dir.path() + "/VELT0.CDF");
    Paths.SettingsWritable = 0;
    GetMapSettings();
    EXPECT_FALSE(fs::exists(dir.path() + "/VELT0.CDF"));
}

TEST_F(MapGeometry, CachedRectangleReadsBack) {
    GridMap.MapX1 = -154, GridMap.MapX2 = -46, GridMap.MapY1 = 90, GridMap.MapY2 = -18, GridMap.ZoomLevel = 2;
    WriteMapRectangle(dir.path() + "/m.txt");
    EXPECT_EQ(vb::ReadFileBytes(dir.path() + "/m.txt"), "-154,-46\r\n90,-18\r\n2\r\n");
    GridMap = {};
    ASSERT_TRUE(ReadMapRectangle(dir.path() + "/m.txt"));
    EXPECT_EQ(GridMap.MapX1, -154);
    EXPECT_EQ(GridMap.ZoomLevel, 2);
    Write("bad.txt", "-154,x\r\n");
    EXPECT_FALSE(ReadMapRectangle(dir.path() + "/bad.txt"));
    EXPECT_EQ(GridMap.MapX1, -154);
}

}  // namespace
}  // namespace velt::gridmap

namespace velt::gridmap {
namespace {

// The shipped map data: the index ends with its end record, every file it lists is there and
// reads whole, and every point lies inside the box the index gives it; the README names the
// source, its version, its licence and the script that made the files.
TEST(ShippedMapData, IndexAndFilesAgree) {
    const std::string share = std::string(VELT_SOURCE_DIR) + "/share/";
    const std::string index = vb::ReadFileBytes(share + "MapList.txt");
    ASSERT_GE(index.size(), 15u);
    EXPECT_EQ(index.substr(index.size() - 15), "\"END\",0,0,0,0\r\n");
    std::size_t files = 0, at = 0;
    for (std::size_t end; (end = index.find("\r\n", at)) != std::string::npos; at = end + 2) {
        const std::string line = index.substr(at, end - at);
        if (line == "\"END\",0,0,0,0") break;
        std::vector<std::string> f;
        for (std::size_t p = 0, q; p <= line.size(); p = q + 1) {
            q = line.find(',', p);
            if (q == std::string::npos) q = line.size();
            f.push_back(line.substr(p, q - p));
        }
        ASSERT_EQ(f.size(), 5u) << line;
        const std::string name = f[0].substr(1, f[0].size() - 2);
        const double W = std::stod(f[1]), E = std::stod(f[2]), N = std::stod(f[3]), S = std::stod(f[4]);
        long points = 0, outside = 0;
        EXPECT_TRUE(ReadMapData(share + "MapData/" + name, [&](const MapSegment& s) {
            for (const auto& [lon, lat] : s) {
                ++points;
                outside += lon < W || lon > E || lat < S || lat > N;
            }
        })) << name;
        EXPECT_GT(points, 0) << name;
        EXPECT_EQ(outside, 0) << name;
        ++files;
    }
    EXPECT_GT(files, 20u);
    const std::string readme = vb::ReadFileBytes(share + "README");
    for (const char* word : {"r-cran-rnaturalearthdata", "0.1.0-2", "CC0", "scripts/make-mapdata"})
        EXPECT_NE(readme.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace velt::gridmap
