/*
 * Computes the position of every point of two fixed grids into Grids.LatLon3D, whose last
 * subscript is 1 for latitude and 2 for longitude, in degrees with west negative. The first
 * subscript runs along a row and the second counts rows from 1. The corner values go into the
 * shared Grib state.
 */
#include "formats/GribCatalogued.h"

#include <cmath>
#include <cstdint>

#include "analysis/Constants.h"
#include "core/Vb.h"
#include "formats/GribLambert.h"
#include "formats/GribState.h"
#include "formats/GridArrays.h"

namespace velt::grib {

void Grid40Table() {
    ReaderState& g = Grib;
    long j = 0;
    // 1.25 is exact in binary, so phi reaches 90 exactly and the loop makes 73 rows.
    for (double phi = 0; phi <= 90; phi += 1.25) {
        ++j;
        // 72 cos(phi) + 2 would give 74 at the equator, which has 73.
        const auto n = static_cast<int16_t>(phi == 0 ? 73 : std::trunc(72 * std::cos(phi / DegPerRad) + 2));
        const float delta = 90.0f / static_cast<float>(n - 1);
        // Starts one step west because the loop adds delta before storing; the first point then
        // lands on 120 W. At the equator delta is 90 / 72 = 1.25.
        float lambda = -120.0f - delta;
        for (long i = 1; i <= n; ++i) {
            lambda += delta;
            Grids.LatLon3D(i, j, 1) = phi;
            Grids.LatLon3D(i, j, 2) = lambda;
        }
    }
    g.gLat1 = 0;
    g.gLon1 = -120;
    g.gLat2 = 90;
    g.gLon2 = -30;
}

void Grid240Table() {
    ReaderState& g = Grib;
    g.Oblate = 0;
    g.GRIBedition = 1;
    g.EarthRadius = 6367470;
    g.LoV = -105;
    g.Latin1 = 90;
    g.Dx = g.Dy = 4762.5f;
    // The pole in grid metres; both products end in .5 and round to the even whole number.
    const double pi = vb::CLng(401 * 4762.5);
    const double pj = vb::CLng(1601 * 4762.5);
    const double scale = static_cast<double>(0.933f);
    for (long j = 1; j <= 881; ++j) {
        const double y = vb::CLng(4762.5 * static_cast<double>(j - 1));
        const double dy = y - pj;
        for (long i = 1; i <= 1121; ++i) {
            const double dx = vb::CLng(4762.5 * static_cast<double>(i - 1)) - pi;
            const double r = std::sqrt(dx * dx + dy * dy);
            Grids.LatLon3D(i, j, 1) = (GribPi / 2 - 2 * std::atan(r / (2.0 * g.EarthRadius * scale))) * DegPerRad;
            // y ends at 880 * 4762.5 = 4191000, well short of pj, so the divisor stays positive
            // and a plain arctangent gives the right quadrant.
            Grids.LatLon3D(i, j, 2) = std::atan(dx / (pj - y)) * DegPerRad - 105;
        }
    }
    g.gLat1 = 23.098f;
    g.gLon1 = -119.036f;
    g.gLat2 = 45.62f;
    g.gLon2 = -60;
}

}  // namespace velt::grib
