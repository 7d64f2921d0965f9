#pragma once
// The two catalogued edition-1 grids whose geometry the reader builds itself: grid 40, a
// thinned latitude/longitude octant of 1.25-degree rows from 0 to 90 N and 120 W to 30 W, and
// grid 240, the 1121 x 881 polar stereographic grid of 4762.5 m true at 90 N about 105 W.
// Each fills LatLon3D (sized by the caller for gLons x gLats) and the corner items.

namespace velt::grib {

void Grid40Table();
void Grid240Table();

}  // namespace velt::grib
