// The grid-point finders: the Lambert cone of the real Eta file against the exact spherical
// projection, and small grids of our own for the neighbours, weights, edges and tie rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "formats/GribDriver.h"
#include "formats/GribState.h"
#include "formats/GridArrays.h"
#include "platform/Prompts.h"
#include "tools/maps/GridFinders.h"
#include "tools/maps/GridMapState.h"

namespace velt::gridmap {
namespace {

class GridFinders : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Words = {};
        Modes = {};
        Paths = {};
        grib::Grib = {};
        Grids = {};
        GridMap = {};
    }
    // A latitude/longitude grid of map number `map`: nx columns from lon1 and ny rows from lat1,
    // 1 degree apart (columns toward the east, rows toward the north).
    static void LatLonGrid(int map, long nx, long ny, double lat1, double lon1, double lat2, double lon2,
                           double rowStep = 1) {
        Grids.Grid5D.redim({1, 1, 1, 1, 9});
        Grids.Grid5D(0, 0, 1, 0, 0) = static_cast<double>(map);
        Grids.Grid5D(0, 0, 0, 0, 3) = lat1, Grids.Grid5D(0, 0, 0, 0, 4) = lon1;
        Grids.Grid5D(1, 0, 0, 0, 3) = lat2, Grids.Grid5D(1, 0, 0, 0, 4) = lon2;
        Grids.Grid5D(0, 0, 0, 0, 5) = 1.0, Grids.Grid5D(0, 0, 0, 0, 6) = 1.0;
        Grids.Grid5D(0, 1, 0, 0, 1) = 1.0, Grids.Grid5D(0, 1, 0, 0, 2) = rowStep;
        Grids.LatLon3D.redim({nx, ny, 2});
        Grids.BitMap2D.redim(nx, ny);
        for (long c = 1; c <= nx; ++c) {
            for (long r = 1; r <= ny; ++r) {
                Grids.LatLon3D(c, r, 1) = lat1 + rowStep * static_cast<double>(r - 1);
                Grids.LatLon3D(c, r, 2) = lon1 + static_cast<double>(c - 1);
                Grids.BitMap2D(c, r) = 1;
            }
        }
        GridMap.gLons = static_cast<int32_t>(nx);
        GridMap.gLats = static_cast<int32_t>(ny);
        GridProjectionSetup();
    }
    static void At(float lat, float lon) {
        GridMap.CursorLat = lat;
        GridMap.CursorLon = lon;
    }
    static std::vector<std::array<float, 3>> Rows() {
        std::vector<std::array<float, 3>> out;
        for (int k = 1; k <= 4; ++k) out.push_back({Grids.GridPick(k, 0), Grids.GridPick(k, 1), Grids.GridPick(k, 2)});
        return out;
    }

    platform::ScriptedPrompts prompts{false};
    platform::ScopedPrompts scoped{prompts};
};

// The exact sphere of the file's own radius, with the pi of the library: the column and row of
// a location counted from the first grid point.
struct Exact {
    double column, row;
};
Exact ExactLambert(double lat, double lon) {
    constexpr double R = 6371229, d = M_PI / 180, dx = 81271;
    const double n = std::sin(25 * d);
    const double F = std::cos(25 * d) * std::pow(std::tan(M_PI / 4 + 25 * d / 2), n) / n;
    auto xy = [&](double la, double lo, double& x, double& y) {
        const double rho = R * F / std::pow(std::tan(M_PI / 4 + la * d / 2), n);
        x = rho * std::sin(n * (lo + 95) * d);
        y = -rho * std::cos(n * (lo + 95) * d);
    };
    double x1, y1, x, y;
    xy(12.19, -133.459, x1, y1);
    xy(lat, lon, x, y);
    return {1 + (x - x1) / dx, 1 + (y - y1) / dx};
}

TEST_F(GridFinders, LambertConeOfTheRealFileAgreesWithTheExactProjection) {
    VELT_REQUIRE_SAMPLE(path, "grib/eta_2004120812_f24.grb");
    Paths.DriveFileName = path;
    Paths.DataFileName = "eta_2004120812_f24.grb";
    grib::GRIDdecoder();
    ASSERT_EQ(grib::Grib.GRIBstatus_s, "");
    GridProjectionSetup();
    const GridMapState& v = GridMap;
    EXPECT_EQ(v.GridMapNumber, 30);
    EXPECT_NEAR(v.DegToRad, 0.0174603, 1e-7);
    struct Place {
        float lat, lon;
    };
    const Place places[] = {{35.22f, -97.44f}, {20, -120}, {50, -60}, {30, -80}, {55, -130},
                            {20, -100},        {45, -75},  {60, -95}, {25, -65}, {40.61f, -100.55f}};
    for (const Place& p : places) {
        SCOPED_TRACE(std::to_string(p.lat) + " " + std::to_string(p.lon));
        const Exact e = ExactLambert(p.lat, p.lon);
        const float x1 = LambertX(v.GridLon1, v.GridLat1), y1 = LambertY(v.GridLon1, v.GridLat1);
        const float x = LambertX(p.lon * v.DegToRad, p.lat * v.DegToRad), y = LambertY(p.lon * v.DegToRad, p.lat * v.DegToRad);
        const double column = 1 + (x - x1) / v.GridDX, row = 1 + (y - y1) / v.GridDY;
        EXPECT_NEAR(column, e.column, 0.045);
        EXPECT_NEAR(row, e.row, 0.045);
        At(p.lat, p.lon);
        FindLambertPoints();
        ASSERT_EQ(Words.ErrorMSG, "");
        EXPECT_EQ(Grids.GridPick(1, 1), static_cast<float>(std::nearbyint(column)));
        EXPECT_EQ(Grids.GridPick(1, 2), static_cast<float>(std::nearbyint(row)));
    }
    const Exact norman = ExactLambert(35.22, -97.44);
    EXPECT_NEAR(norman.column, 50.22, 0.01);
    EXPECT_NEAR(norman.row, 25.32, 0.02);

    // The grid's last column: its neighbour would lie beyond the edge.
    At(static_cast<float>(Grids.LatLon3D(93, 30, 1)), static_cast<float>(Grids.LatLon3D(93, 30, 2)));
    FindLambertPoints();
    EXPECT_EQ(Words.ErrorMSG, "GridError");
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Selected location exists outside the data grid.\r\n\r\n"
                                                           "Please select another location within the grid."});
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Sounding generation error");
}

TEST_F(GridFinders, LatLonGridNeighboursWeightsAndEdges) {
    LatLonGrid(0, 5, 4, 30, -100, 33, -96);
    // On a grid point: weight 10 there, the neighbours toward +i and +j nearly nothing.
    At(31, -99);
    FindLatLonPoints();
    ASSERT_EQ(Words.ErrorMSG, "");
    const auto rows = Rows();
    const float expected[4][2] = {{2, 2}, {3, 2}, {2, 3}, {3, 3}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(rows[k][1], expected[k][0]) << k;
        EXPECT_EQ(rows[k][2], expected[k][1]) << k;
    }
    EXPECT_FLOAT_EQ(rows[0][0], 10);
    EXPECT_LT(rows[1][0], 0.0002f);

    // Farther than 0.1 degree from every point: the weights stay 1 / distance.
    At(31.4f, -98.7f);
    FindLatLonPoints();
    ASSERT_EQ(Words.ErrorMSG, "");
    EXPECT_EQ(Grids.GridPick(1, 1), 2);
    EXPECT_NEAR(Grids.GridPick(1, 0), 1 / std::hypot(0.3, 0.4), 1e-4);

    // Half way between columns 2 and 3 (2.5 columns from the first): the even count, column 3.
    At(31, -97.5f);
    FindLatLonPoints();
    EXPECT_EQ(Grids.GridPick(1, 1), 3);

    struct Refused {
        const char* what;
        float lat, lon;
    };
    const Refused refused[] = {{"last column", 31.2f, -96}, {"north of the grid", 34, -98}, {"west", 31, -101}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        prompts.clear();
        At(r.lat, r.lon);
        FindLatLonPoints();
        EXPECT_EQ(Words.ErrorMSG, "GridError");
        EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Selected location falls outside the data grid.\r\n\r\n"
                                                               "Please select another location within the grid."});
    }
}

TEST_F(GridFinders, ReversedLongitudesRefuseEveryLocation) {
    LatLonGrid(0, 5, 4, 30, -100, 33, -96);
    Grids.Grid5D(0, 0, 0, 0, 4) = -96.0, Grids.Grid5D(1, 0, 0, 0, 4) = -100.0;
    GridProjectionSetup();
    for (float lon : {-100.0f, -98.0f, -96.0f}) {
        At(31, lon);
        FindLatLonPoints();
        EXPECT_EQ(Words.ErrorMSG, "GridError") << lon;
    }
}

TEST_F(GridFinders, NetCdfGridTakesTheNearestRowAndColumn) {
    LatLonGrid(0, 5, 4, 30, -100, 33, -96);
    GridMap.GridFileType = ".CDF";
    At(31.6f, -97.4f);
    FindLatLonPoints();
    ASSERT_EQ(Words.ErrorMSG, "");
    EXPECT_EQ(Grids.GridPick(1, 1), 4);
    EXPECT_EQ(Grids.GridPick(1, 2), 3);
}

// A whole-globe grid of 1 degree from the north pole southward whose columns start at 0
// degrees east, its last point not given: a western longitude takes the column of its own
// longitude east of Greenwich.
TEST_F(GridFinders, GlobeGridColumnsFollowTheirOwnLongitudes) {
    LatLonGrid(3, 360, 181, 90, 0, 0, -1, -1);
    for (auto [lon, column] : {std::pair{-100.0f, 261.0f}, {10.0f, 11.0f}, {-0.2f, 0.0f}}) {
        At(10.2f, lon);
        FindLatLonPoints();
        if (column == 0) {
            // Nearest to column 1, whose western neighbour would lie before the first column.
            EXPECT_EQ(Words.ErrorMSG, "GridError");
            continue;
        }
        ASSERT_EQ(Words.ErrorMSG, "") << lon;
        EXPECT_EQ(Grids.GridPick(1, 1), column) << lon;
        EXPECT_EQ(Grids.GridPick(1, 2), 81) << lon;
        EXPECT_EQ(Grids.GridPick(3, 2), 80) << lon;
    }
}

TEST_F(GridFinders, NearestPointAndSatelliteFinders) {
    LatLonGrid(240, 5, 4, 30, -100, 33, -96);
    At(31.7f, -97.9f);
    FindGridPoints();
    for (const auto& row : Rows()) {
        EXPECT_EQ(row[0], 1);
        EXPECT_EQ(row[1], 3);
        EXPECT_EQ(row[2], 3);
    }

    // A satellite file lists its points in row 0; only item (0, 0) is set.
    Grids = {};
    LatLonGrid(0, 3, 1, 30, -100, 33, -96);
    Grids.LatLon3D.redim({3, 0, 2});
    const double points[3][2] = {{30, -100}, {32, -97}, {33, -96}};
    for (int p = 1; p <= 3; ++p) Grids.LatLon3D(p, 0, 1) = points[p - 1][0], Grids.LatLon3D(p, 0, 2) = points[p - 1][1];
    GridMap.SatelliteGrid = -1;
    GridMap.gLats = 3;
    At(32.2f, -97.3f);
    FindGridPoints();
    EXPECT_EQ(Grids.GridPick(0, 0), 2);
    float others = 0;
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
            if (i || j) others += std::fabs(Grids.GridPick(i, j));
    EXPECT_EQ(others, 0);
}

// A quasi-regular grid: the four nearest real places; two places at the same distance give the
// first of them twice.
TEST_F(GridFinders, QuasiGridTakesTheNearestRealPlaces) {
    LatLonGrid(37, 73, 73, 0, -180, 72, -108);
    for (long c = 1; c <= 73; ++c)
        for (long r = 1; r <= 73; ++r) Grids.BitMap2D(c, r) = (c % 2 == 1) ? 1 : 0;
    At(10, -170);  // on the place of column 11, row 11
    FindQuasiPoints();
    ASSERT_EQ(Words.ErrorMSG, "");
    EXPECT_EQ(Grids.GridPick(1, 1), 11);
    EXPECT_EQ(Grids.GridPick(1, 2), 11);
    EXPECT_FLOAT_EQ(Grids.GridPick(1, 0), 10);
    // Rows 10 and 12 of column 11 lie 1 degree away: the first of them, twice.
    EXPECT_EQ(Grids.GridPick(2, 1), 11);
    EXPECT_EQ(Grids.GridPick(2, 2), 10);
    EXPECT_EQ(Grids.GridPick(3, 2), 10);

    At(80, -170);
    FindQuasiPoints();
    EXPECT_EQ(Words.ErrorMSG, "GridError");
    EXPECT_EQ(prompts.messages().back(), "Selected location falls outside the Quasi data grid.\r\n\r\n"
                                         "Please select another location within the grid.");
}

}  // namespace
}  // namespace velt::gridmap
