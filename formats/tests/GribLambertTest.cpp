// The positions of a Lambert conformal grid: the model grid of 93 x 65 points at 81.271 km,
// tangent at 25 N, and its orientation correction when the first longitude is written from
// 0 to 360.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formats/GribLambert.h"
#include "formats/GribState.h"
#include "formats/GridArrays.h"

namespace velt::grib {
namespace {

void ModelGrid(float lon1) {
    Grib = ReaderState{};
    Grids = GridStore{};
    Grib.GRIBedition = 2;
    Grib.EarthRadius = 6371229;
    Grib.gLons = 93;
    Grib.gLats = 65;
    Grib.gLat1 = 12.19f;
    Grib.gLon1 = lon1;
    Grib.LoV = -95;
    Grib.Latin1 = Grib.Latin2 = 25;
    Grib.Dx = Grib.Dy = 81271;
    Grids.Grid5D.redim({1, 1, 1, 1, 10});
    Grids.LatLon3D.redim({93, 65, 2});
}

TEST(GribLambert, ModelGridPositions) {
    ModelGrid(-133.459f);
    LambertGrid();
    EXPECT_FLOAT_EQ(Grib.LoV, -95.0f);  // no correction
    EXPECT_NEAR(Grids.LatLon3D(1, 1, 1), 12.19, 1e-5);
    EXPECT_NEAR(Grids.LatLon3D(1, 1, 2), -133.459, 1e-5);
    // The published corners of this grid (its last point 57.29 N 49.385 W, the middle column
    // on the orientation longitude); pi as 22/7 moves the points by a few hundredths.
    EXPECT_NEAR(Grids.LatLon3D(93, 65, 1), 57.29, 0.03);
    EXPECT_NEAR(Grids.LatLon3D(93, 65, 2), -49.385, 0.03);
    EXPECT_NEAR(Grids.LatLon3D(1, 65, 2), -152.856, 0.05);
    EXPECT_EQ(Grids.Grid5D(1, 0, 0, 0, 5).value(), 65);
    EXPECT_EQ(Grids.Grid5D(1, 0, 0, 0, 6).value(), 93);
}

// A first longitude of 226.541 does not come back as itself: LoV is shifted once by the
// difference c, after which the first point lands on 12.19 N 133.459 W. The grid is then that
// of the same projection written west of Greenwich (LoV - 360, first longitude -133.459, which
// needs no correction) with row j moved east by (j - 1) * c / 8 / 64.
TEST(GribLambert, FirstLongitudeFromZeroTo360ShiftsLoVOnce) {
    ModelGrid(226.541f);
    LambertGrid();
    const float shifted = Grib.LoV;
    const float c = shifted - -95.0f;
    ASSERT_GT(c, 0.1f);
    EXPECT_NEAR(Grids.LatLon3D(1, 1, 1), 12.19, 1e-4);
    EXPECT_NEAR(Grids.LatLon3D(1, 1, 2), -133.459, 1e-4);
    const GridStore corrected = Grids;

    ModelGrid(-133.459f);
    Grib.LoV = shifted - 360;
    LambertGrid();
    ASSERT_FLOAT_EQ(Grib.LoV, shifted - 360);  // no correction of its own
    const double s = static_cast<float>(c * 0.125 / 64);
    for (long j : {1L, 2L, 33L, 65L}) {
        for (long i : {1L, 47L, 93L}) {
            SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
            EXPECT_NEAR(corrected.LatLon3D(i, j, 1), Grids.LatLon3D(i, j, 1), 1e-6);
            EXPECT_NEAR(corrected.LatLon3D(i, j, 2), Grids.LatLon3D(i, j, 2) + (j - 1) * s, 1e-4);
        }
    }
}

}  // namespace
}  // namespace velt::grib
