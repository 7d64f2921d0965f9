/*
 * Turns pressures, heights and axis positions into drawing places and grid cells. Heights become
 * pressures through the standard atmosphere and then y through SectionSkew. PlaceSoundings gives
 * the x values that LandGrid needs to find columns and fill in the ground between stations.
 * Nothing is stored between calls.
 */
#include "xsection/SectionPlacement.h"

#include <algorithm>
#include <cmath>

#include "analysis/StandardAtmosphere.h"
#include "core/Vb.h"

namespace velt {

// Halves go to the even number: 1012.5 gives 1012, 1013.5 gives 1014. A time section without a
// positive surface pressure falls back to 1050.
float SectionBottomPressure(bool timeSection, float maxSurfacePressure) {
    if (!timeSection || maxSurfacePressure <= 0) return 1050;
    return static_cast<float>(vb::RoundEven(maxSurfacePressure));
}

// Needs p above 0 and two different limits, since it takes logarithms and divides by their
// difference.
double SectionSkew(double p, const SectionAxis& a) {
    const double lnTop = std::log(double(a.TopPressure));
    return a.Geometry.GraphTop +
           a.Geometry.GraphHeight * (std::log(p) - lnTop) / (std::log(double(a.BottomPressure)) - lnTop);
}

double SectionScaler(double height, std::string_view unit, const SectionAxis& a) {
    // The standard-atmosphere pressure is a 32-bit value, as the diagram's Scaler keeps it.
    const float p = static_cast<float>(StandardPressure(height, unit));
    return SectionSkew(p, a);
}

int PlotRow(double y, const SectionGeometry& g) { return int(vb::RoundEven(y)) - g.GraphTop + 1; }

SoundingPositions PlaceSoundings(const std::vector<float>& axisPos, int iSetX, bool timeSection,
                                 bool reverse, const SectionGeometry& g) {
    SoundingPositions out;
    out.PosX.assign(size_t(std::max(iSetX, 0)) + 1, 0.0f);
    if (iSetX < 1) return out;
    auto d = [&](int j) { return double(axisPos[size_t(j)]); };
    const bool backwards = timeSection && reverse;
    double span = backwards ? d(1) - d(iSetX) : timeSection ? d(iSetX) - d(1) : d(iSetX);
    // With one sounding in a time section the difference is 0; its own value then serves as
    // divisor and its offset of 0 puts it on the edge.
    if (span == 0) span = backwards ? d(iSetX) : d(1);
    if (backwards ? span == 0 : span <= 0) {
        out.Outcome = PositionsOutcome::NoSpan;
        return out;
    }
    const double edgeLeft = g.EdgeLeft;
    const double edgeRight = vb::RoundEven(double(g.EdgeLeft) + g.base);
    if (backwards) {
        // Listed latest first: sounding iSetX is the first the drawing visits.
        for (int j = iSetX; j >= 1; --j)
            out.PosX[size_t(j)] = static_cast<float>(edgeRight - (d(j) - d(iSetX)) * g.base / span);
        return out;
    }
    for (int j = 1; j <= iSetX; ++j) {
        const double x = timeSection ? edgeLeft + (d(j) - d(1)) * g.base / span : edgeLeft + d(j) * g.base / span;
        out.PosX[size_t(j)] = static_cast<float>(x);
        // Equal positions pass; on a decrease the later entries stay 0.
        if (j > 1 && out.PosX[size_t(j)] < out.PosX[size_t(j - 1)]) {
            out.Outcome = PositionsOutcome::Decreasing;
            return out;
        }
    }
    return out;
}

TerrainTables LandGrid(const std::vector<float>& posX, const std::vector<float>& elevM, int iSetX,
                       bool timeSection, const SectionAxis& a) {
    const SectionGeometry& g = a.Geometry;
    TerrainTables t;
    t.ColX.assign(size_t(std::max(iSetX, 0)) + 1, 0);
    t.TerrainRow.assign(size_t(std::max(g.iMax, 0)) + 1, 0);
    auto column = [&](int s) {
        // The cap keeps a sounding on the right edge in the last column.
        return std::min(g.iMax, int(vb::Int((double(posX[size_t(s)]) - g.EdgeLeft) * g.ColsPerTwip)) + 1);
    };
    // A section of one sounding has no leg; its column is placed all the same.
    for (int s = 1; s <= iSetX; ++s) t.ColX[size_t(s)] = column(s);
    for (int i = 1; i <= iSetX - 1; ++i) {
        const int c1 = column(i), c2 = column(i + 1);
        const double y1 = SectionScaler(elevM[size_t(i)], "METER", a);
        const double y2 = SectionScaler(elevM[size_t(i + 1)], "METER", a);
        // Two stations in one column would divide by zero; with 1 the fraction is 0 and y1 is
        // used.
        const int n = c2 - c1 == 0 ? 1 : c2 - c1;
        for (int c = c1; c <= c2; ++c) {
            if (c < 1 || c > g.iMax) continue;
            const double f = double(c - c1) / n;
            const double yc = y1 + (y2 - y1) * f;
            t.TerrainRow[size_t(c)] =
                timeSection ? 10000 : int(vb::RoundEven((yc - g.GraphTop) * double(g.RowsPerTwip)));
        }
    }
    // Also fills columns that no leg reached.
    if (timeSection)
        for (int c = 1; c <= g.iMax; ++c) t.TerrainRow[size_t(c)] = 10000;
    return t;
}

}  // namespace velt
