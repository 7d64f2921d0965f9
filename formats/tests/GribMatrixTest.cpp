// The grid matrix of a scan run: regular coordinates, the point masks, the header with its
// signature, and the size limit.
#include <gtest/gtest.h>

#include "core/RuntimeError.h"
#include "formats/GribMatrix.h"
#include "formats/GribState.h"
#include "formats/GridArrays.h"
#include "sounding/CurrentSounding.h"

namespace velt::grib {
namespace {

class GribMatrix : public ::testing::Test {
protected:
    void SetUp() override {
        Grib = ReaderState{};
        Grids = GridStore{};
        Snd.VELTNAME.clear();
    }
    void TearDown() override {
        Grib = ReaderState{};
        Grids = GridStore{};
        Snd.VELTNAME.clear();
    }
    // 2.5 degrees from 90 N 0 E, rows southward.
    void Global25(int edition) {
        Grib.GRIBedition = static_cast<int16_t>(edition);
        Grib.gLons = 144;
        Grib.gLats = 73;
        Grib.gLat1 = 90;
        Grib.gLon1 = 0;
        Grib.Dx = Grib.Dy = 2.5f;
        Grib.IScan = 1;
        Grib.JScan = -1;
        Grids.LatLon3D.redim({144, 73, 2});
    }
    // The model's Lambert grid as section 3 leaves it.
    void ModelGrid() {
        Grib.GRIBedition = 2;
        Grib.GridMapNumber = 30;
        Grib.EarthRadius = 6371229;
        Grib.gLons = 93;
        Grib.gLats = 65;
        Grib.gLat1 = 12.19f;
        Grib.gLon1 = -133.459f;
        Grib.LoV = -95;
        Grib.Latin1 = Grib.Latin2 = 25;
        Grib.Dx = Grib.Dy = 81271;
        Grib.IScan = Grib.JScan = 1;
        Grib.UVshift = -1;
        Grib.LevelList.redim(500);
        Grib.NLevels = 6;
        Grib.LevelList(5) = 1000;
        Grib.LevelList(6) = 500;
    }
};

TEST_F(GribMatrix, RegularCoordinates) {
    Global25(1);
    RegularGrid();
    struct Point {
        long i, j;
        double lat, lon;
    };
    const Point points[] = {{1, 1, 90, 0}, {2, 1, 90, 2.5}, {1, 2, 87.5, 0}, {74, 1, 90, 182.5}, {144, 73, -90, 357.5}};
    for (const Point& p : points) {
        SCOPED_TRACE(std::to_string(p.i) + "," + std::to_string(p.j));
        EXPECT_NEAR(Grids.LatLon3D(p.i, p.j, 1), p.lat, 1e-9);
        EXPECT_NEAR(Grids.LatLon3D(p.i, p.j, 2), p.lon, 1e-9);
    }
    Global25(2);  // edition 2 keeps longitudes west of 180
    RegularGrid();
    EXPECT_NEAR(Grids.LatLon3D(74, 1, 2), -177.5, 1e-6);
    EXPECT_NEAR(Grids.LatLon3D(73, 1, 2), 180, 1e-6);
    EXPECT_NEAR(Grids.LatLon3D(144, 73, 2), -2.5, 1e-6);
}

TEST_F(GribMatrix, QuasiRegularMask) {
    Grib.gLons = 73;
    Grib.gLats = 73;
    Grib.GridType_s = "Quasi-Rectangular";
    Edition1PointMask();
    auto row = [](long j) {
        long n = 0;
        for (long i = 1; i <= 73; ++i) n += Grids.BitMap2D(i, j);
        return n;
    };
    for (long j = 1; j <= 8; ++j) EXPECT_EQ(row(j), 73) << j;
    EXPECT_EQ((std::vector<long>{row(69), row(70), row(71), row(72), row(73)}), (std::vector<long>{8, 6, 5, 3, 2}));
    long total = 0;
    for (long j = 1; j <= 73; ++j) total += row(j);
    EXPECT_EQ(total, 3447);
    EXPECT_EQ(Grib.BitMapDone, -1);
    // A plain grid has full rows.
    Grib.GridType_s = "Plain Grid";
    Edition1PointMask();
    EXPECT_EQ(row(73), 73);
}

TEST_F(GribMatrix, SignatureOfTheGrid) {
    struct Case {
        int edition;
        const char* type;
        int grid;
        std::string name;
        double signature, number;
    };
    const Case cases[] = {
        {1, "Lambert Conformal", 255, "", 14776, 211},  // 1219 + 211 + 13345.9
        {2, "", 30, "", 14595, 30},
        {2, "", 30, "eta.grb", 14602, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        ModelGrid();
        Grib.GRIBedition = static_cast<int16_t>(c.edition);
        Grib.GridType_s = c.type;
        Grib.GridMapNumber = static_cast<int16_t>(c.grid);
        Snd.VELTNAME = c.name;
        Grids.Grid5D.redim({1, 1, 1, Grib.NLevels, 9});
        WriteGridHeader();
        EXPECT_EQ(Grids.Grid5D(0, 0, 0, 0, 0).value(), c.signature);
        EXPECT_EQ(Grids.Grid5D(0, 0, 1, 0, 0).value(), c.number);
    }
}

TEST_F(GribMatrix, EditionTwoSetUp) {
    ModelGrid();
    Grib.DTGscan = -1;
    Edition2GridSetUp();
    const auto& h = Grids.Grid5D;
    EXPECT_EQ(h(0, 0, 1, 0, 0).value(), 30);
    EXPECT_EQ(h(0, 0, 0, 1, 0).value(), 6);
    EXPECT_EQ(h(0, 0, 0, 5, 1).value(), 1000);
    EXPECT_EQ(h(0, 0, 0, 6, 1).value(), 500);
    EXPECT_EQ(h(1, 0, 0, 0, 0).value(), 2);
    EXPECT_FLOAT_EQ(static_cast<float>(h(0, 0, 0, 0, 1).value()), 25.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(h(0, 0, 0, 0, 2).value()), -95.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(h(0, 0, 0, 0, 3).value()), 12.19f);
    EXPECT_FLOAT_EQ(static_cast<float>(h(0, 0, 0, 0, 4).value()), -133.459f);
    EXPECT_EQ(h(0, 0, 0, 0, 5).value(), 81271);
    EXPECT_EQ(h(0, 0, 0, 0, 7).value(), 1);
    EXPECT_EQ(h(1, 0, 0, 0, 5).value(), 65);
    EXPECT_EQ(h(1, 0, 0, 0, 6).value(), 93);
    EXPECT_EQ(h(0, 1, 0, 0, 1).value(), 1);
    EXPECT_EQ(h(0, 1, 0, 0, 2).value(), 1);
    EXPECT_TRUE(h(1, 0, 0, 0, 7).word.empty() && h(1, 0, 0, 0, 7).number == 0);  // no hybrid cell in edition 2
    EXPECT_NEAR(Grids.LatLon3D(1, 1, 1), 12.19, 1e-5);
    EXPECT_NEAR(Grids.LatLon3D(1, 1, 2), -133.459, 1e-5);
    long present = 0;
    for (long j = 1; j <= 65; ++j)
        for (long i = 1; i <= 93; ++i) present += Grids.BitMap2D(i, j);
    EXPECT_EQ(present, 93 * 65);
    EXPECT_EQ(Grids.BitMap2D(0, 0), 0);
    EXPECT_EQ(Grib.DTGscan, 0);
}

// A grid of more than ten million points is refused before anything is sized for it.
TEST_F(GribMatrix, TooLargeAGrid) {
    ModelGrid();
    Grib.gLons = 4000;
    Grib.gLats = 2501;
    try {
        Edition2GridSetUp();
        FAIL() << "no error";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), 7);
    }
    EXPECT_FALSE(Grids.Grid5D.allocated());
    EXPECT_FALSE(Grids.LatLon3D.allocated());
    Grib.gLons = 1121;
    Grib.gLats = 881;
    Grib.GridMapNumber = 0;
    Grib.Dx = Grib.Dy = 0.1f;
    EXPECT_NO_THROW(Edition2GridSetUp());
}

}  // namespace
}  // namespace velt::grib
