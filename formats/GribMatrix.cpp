/*
 * Turns the grid description held in Grib into the arrays of Grids. Both set-up functions check
 * the size, size the arrays and only then fill them, because redim wipes what was there.
 * GridMapNumber selects how the positions are made, and edition 2 also writes the header, which
 * reads LevelList and NLevels.
 */
#include "formats/GribMatrix.h"

#include <cmath>

#include "analysis/Constants.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "formats/GribCatalogued.h"
#include "formats/GribLambert.h"
#include "formats/GribState.h"
#include "formats/GridArrays.h"
#include "sounding/CurrentSounding.h"

namespace velt::grib {

namespace {

// Refuses a grid too large to hold before anything is sized for it.
void CheckSize() {
    // Multiplied as doubles, since the product of two 32-bit counts could overflow as an integer
    // and slip under the limit.
    const double points = static_cast<double>(Grib.gLons) * static_cast<double>(Grib.gLats);
    if (Grib.gLons < 0 || Grib.gLats < 0 || points > kMaxGridPoints)
        vb::Raise(7, Grib.GRIBfile_s + ": a grid of " + std::to_string(static_cast<long long>(points)) + " points");
}

void SizeMatrix() {
    CheckSize();
    // These are upper bounds, so NLevels 4 gives 2 x 2 x 2 x 5 x 10 = 400 cells; the fourth
    // dimension must reach NLevels for the header's list of levels.
    Grids.Grid5D.redim({1, 1, 1, Grib.NLevels, 9});
    Grids.LatLon3D.redim({Grib.gLons, Grib.gLats, 2});
}

}  // namespace

void RegularGrid() {
    const ReaderState& g = Grib;
    // Starts one step early because the loop adds before it stores: with gLat1 90, Dy 1 and JScan
    // -1, lat begins at 91 and the first rows get 90 and 89.
    double lat = g.gLat1 - static_cast<double>(g.Dy) * g.JScan;
    for (long j = 1; j <= g.gLats; ++j) {
        lat += static_cast<double>(g.Dy) * g.JScan;
        double lon = g.gLon1 - static_cast<double>(g.Dx) * g.IScan;
        for (long i = 1; i <= g.gLons; ++i) {
            lon += static_cast<double>(g.Dx) * g.IScan;
            Grids.LatLon3D(i, j, 2) =
                g.GRIBedition == 2 ? static_cast<double>(static_cast<float>(lon > 180 ? lon - 360 : lon)) : lon;
            Grids.LatLon3D(i, j, 1) = lat;
        }
    }
}

void Edition1GridSetUp() {
    ReaderState& g = Grib;
    g.GridReady = -1;
    if (g.GridMapNumber == 40) g.gLons = 73, g.gLats = 73;
    if (g.GridMapNumber == 240) g.gLons = 1121, g.gLats = 881;
    SizeMatrix();
    // Keeps room for the levels already counted while the count restarts at 4, so LevelSlot
    // appends the next new level in slot 5. SizeMatrix must run before this, as it needs the old
    // count.
    g.LevelList.redim(g.NLevels);  // the data pass lists the levels again
    g.NLevels = 4;
    if (g.GridMapNumber == 40) Grid40Table();
    if (g.GridMapNumber == 240) Grid240Table();
    if (g.GridType_s == "Lambert Conformal") g.GridMapNumber = 211;
    if (g.GridMapNumber == 211 || g.GridMapNumber == 212) LambertGrid();
    if (g.GridMapNumber == 3 || g.GridMapNumber == 4 || g.GridMapNumber == 255) RegularGrid();
}

void Edition1PointMask() {
    ReaderState& g = Grib;
    g.BitMapDone = -1;
    CheckSize();
    Grids.BitMap2D.redim(g.gLons, g.gLats);
    for (long j = 1; j <= g.gLats; ++j) {
        long n = g.gLons;
        if (g.GridType_s == "Quasi-Rectangular") {
            const double phi = 1.25 * static_cast<double>(j - 1);
            // Row 25 has phi 30, so 2 + 72 * 0.866 = 64.35 gives 64 points. At phi 0 the formula
            // would give 74, one more than the full row of 73, hence the special case.
            n = phi == 0 ? 73 : static_cast<long>(std::trunc(2 + (90 / 1.25) * std::cos(phi / DegPerRad)));
        }
        for (long i = 1; i <= n && i <= g.gLons; ++i) Grids.BitMap2D(i, j) = 1;
    }
}

void Edition2GridSetUp() {
    ReaderState& g = Grib;
    SizeMatrix();
    // Grows the list without losing its entries, since WriteGridHeader copies slots 1 to NLevels
    // from it.
    if (!g.LevelList.allocated() || g.LevelList.ubound() < g.NLevels) g.LevelList.redimPreserve(g.NLevels);
    if (g.GridMapNumber == 30) {
        LambertGrid();
    } else {
        RegularGrid();
    }
    WriteGridHeader();
    g.DTGscan = 0;
    if (g.BMSflag != -1) {
        Grids.BitMap2D.redim(g.gLons, g.gLats);
        for (long j = 1; j <= g.gLats; ++j)
            for (long i = 1; i <= g.gLons; ++i) Grids.BitMap2D(i, j) = 1;
    }
}

void WriteGridHeader() {
    ReaderState& g = Grib;
    auto& h = Grids.Grid5D;
    if (g.GRIBedition == 1 && g.GridType_s == "Lambert Conformal") g.GridMapNumber = 211;
    // With gLat1 90, gLon1 0 and map number 3 the sum is 9003; a VELTNAME of 10 characters makes
    // the signature 9013. GridMapNumber must be settled before this.
    const double sum = std::fabs(static_cast<double>(g.gLat1) * 100) + g.GridMapNumber +
                       std::fabs(static_cast<double>(g.gLon1) * 100);
    h(0, 0, 0, 0, 0) = static_cast<double>(vb::CLng(sum) + static_cast<long>(Snd.VELTNAME.size()));
    h(0, 0, 1, 0, 0) = static_cast<double>(g.GridMapNumber);
    h(0, 0, 0, 1, 0) = static_cast<double>(g.NLevels);
    for (long L = 1; L <= g.NLevels; ++L) h(0, 0, 0, L, 1) = static_cast<double>(g.LevelList(L));
    h(1, 0, 0, 0, 0) = static_cast<double>(g.GRIBedition);
    h(0, 0, 0, 0, 1) = static_cast<double>(g.Latin1);
    h(0, 0, 0, 0, 2) = static_cast<double>(g.LoV);
    h(0, 0, 0, 0, 3) = static_cast<double>(g.gLat1);
    h(0, 0, 0, 0, 4) = static_cast<double>(g.gLon1);
    h(0, 0, 0, 0, 5) = static_cast<double>(g.Dx);
    h(0, 0, 0, 0, 6) = static_cast<double>(g.Dy);
    h(0, 0, 0, 0, 7) = g.UVshift == -1 ? 1.0 : 0.0;
    h(1, 0, 0, 0, 3) = static_cast<double>(g.gLat2);
    h(1, 0, 0, 0, 4) = static_cast<double>(g.gLon2);
    h(1, 0, 0, 0, 5) = static_cast<double>(g.gLats);
    h(1, 0, 0, 0, 6) = static_cast<double>(g.gLons);
    if (g.GRIBedition == 1) h(1, 0, 0, 0, 7) = g.HybridFlag == -1 ? -1.0 : 0.0;
    h(0, 1, 0, 0, 1) = static_cast<double>(g.IScan);
    h(0, 1, 0, 0, 2) = static_cast<double>(g.JScan);
}

}  // namespace velt::grib
