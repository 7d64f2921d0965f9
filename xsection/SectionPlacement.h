#pragma once
// Where things stand on the section, without drawing: the y of a pressure and of a height on
// the section's log-pressure axis, the plot row of a y, the drawing x of each sounding across
// the plot, the grid column of each sounding and the grid row of the ground under each grid
// column. The drawing of the sounding lines and of the terrain uses the same positions.

#include <string_view>
#include <vector>

#include "xsection/SectionGrid.h"

namespace velt {

// The section's vertical axis: logarithmic in pressure from TopPressure at GraphTop to
// BottomPressure at GraphTop + GraphHeight (mb).
struct SectionAxis {
    SectionGeometry Geometry;
    float TopPressure = 100;
    float BottomPressure = 1050;
};
// The lower pressure limit of a section: 1050 mb for a distance section, the highest surface
// pressure of its soundings (whole mb) for a time section.
float SectionBottomPressure(bool timeSection, float maxSurfacePressure);

// y of pressure p (mb) on the section (drawing units, growing downward).
double SectionSkew(double p, const SectionAxis& a);
// y of a height through the standard atmosphere; unit "FEET", "METER" (anything else statute
// miles).
double SectionScaler(double height, std::string_view unit, const SectionAxis& a);
// The plot row of a y: round(y) - GraphTop + 1 (halves to even). Row 1 is the top edge.
int PlotRow(double y, const SectionGeometry& g);

// The drawing x of every sounding (index 0 unused) from its axis position (nautical miles in a
// distance section, the time value in a time section). A time section in REVERSE order lists
// its soundings latest first: the first stands at the right edge and time grows to the left.
enum class PositionsOutcome { Ok, NoSpan, Decreasing };
struct SoundingPositions {
    std::vector<float> PosX;
    PositionsOutcome Outcome = PositionsOutcome::Ok;
};
SoundingPositions PlaceSoundings(const std::vector<float>& axisPos, int iSetX, bool timeSection,
                                 bool reverse, const SectionGeometry& g);

// The grid column of each sounding (ColX, index 0 unused) and the grid row of the ground in
// each grid column (TerrainRow, index 0 unused): interpolated between the station elevations
// (metres) along each leg in a distance section, 10000 (no ground) in a time section.
struct TerrainTables {
    std::vector<int> ColX;
    std::vector<int> TerrainRow;
};
TerrainTables LandGrid(const std::vector<float>& posX, const std::vector<float>& elevM, int iSetX,
                       bool timeSection, const SectionAxis& a);

}  // namespace velt
