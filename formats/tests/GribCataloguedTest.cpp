// The catalogued grids 40 and 240 built from their definitions.
#include <gtest/gtest.h>

#include "formats/GribCatalogued.h"
#include "formats/GribState.h"
#include "formats/GridArrays.h"

namespace velt::grib {
namespace {

// The reader state and the grid arrays are globals, so the test resets both and sizes LatLon3D
// itself before Grid40Table writes into it. The third index is 1 for latitude and 2 for longitude.
TEST(GribCatalogued, Grid40Rows) {
    Grib = ReaderState{};
    Grids = GridStore{};
    Grids.LatLon3D.redim({73, 73, 2});
    // An unfilled cell keeps a mark no row writes.
    for (long j = 0; j <= 73; ++j)
        for (long i = 0; i <= 73; ++i) Grids.LatLon3D(i, j, 1) = -999;
    Grid40Table();
    struct Row {
        long j;
        double lat;
        long points;
    };
    // Rows step by 1.25 degrees from the equator, so row 37 lies at 36 * 1.25 = 45, and they
    // shorten from 73 points to 2 at the pole.
    const Row rows[] = {{1, 0, 73}, {2, 1.25, 73}, {37, 45, 52}, {73, 90, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.j);
        long n = 0;
        while (n < 73 && Grids.LatLon3D(n + 1, r.j, 1) != -999) ++n;
        EXPECT_EQ(n, r.points);
        EXPECT_EQ(Grids.LatLon3D(1, r.j, 1), r.lat);
        EXPECT_NEAR(Grids.LatLon3D(1, r.j, 2), -120, 1e-4);
        EXPECT_NEAR(Grids.LatLon3D(n, r.j, 2), -30, 1e-3);
    }
    // Row 1 spans 90 degrees in 72 steps of 1.25, which puts its second point at -120 + 1.25.
    EXPECT_NEAR(Grids.LatLon3D(2, 1, 2), -118.75, 1e-5);
    long total = 0;
    for (long j = 1; j <= 73; ++j)
        for (long i = 1; i <= 73; ++i) total += Grids.LatLon3D(i, j, 1) != -999;
    EXPECT_EQ(total, 3447);
    EXPECT_EQ(Grids.LatLon3D(0, 1, 1), -999);  // column 0 stays as it was
    EXPECT_EQ(Grib.gLat2, 90.0f);
    EXPECT_EQ(Grib.gLon1, -120.0f);
}

TEST(GribCatalogued, Grid240Corners) {
    Grib = ReaderState{};
    Grids = GridStore{};
    Grids.LatLon3D.redim({1121, 881, 2});
    Grid240Table();
    EXPECT_NEAR(Grids.LatLon3D(1, 1, 1), 23.063, 0.001);
    EXPECT_NEAR(Grids.LatLon3D(1, 1, 2), -119.061, 0.001);
    EXPECT_NEAR(Grids.LatLon3D(1121, 881, 1), 45.632, 0.001);
    EXPECT_NEAR(Grids.LatLon3D(1121, 881, 2), -60.080, 0.001);
    // Column 402 lies on the meridian held in LoV, so its longitude is the same in the first, a
    // middle and the last row.
    for (long j : {1L, 400L, 881L}) EXPECT_EQ(Grids.LatLon3D(402, j, 2), -105.0);
    EXPECT_EQ(Grib.gLat1, 23.098f);
    EXPECT_EQ(Grib.gLon2, -60.0f);
    EXPECT_EQ(Grib.EarthRadius, 6367470);
    EXPECT_EQ(Grib.LoV, -105.0f);
    EXPECT_EQ(Grib.Dx, 4762.5f);
    EXPECT_EQ(Grib.GRIBedition, 1);
}

}  // namespace
}  // namespace velt::grib
