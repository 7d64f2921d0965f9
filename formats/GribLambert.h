#pragma once
// The positions of the points of a Lambert conformal grid with one standard parallel (the
// tangent cone), as the grid set-up of the GRIB reader needs them: LatLon3D (i, j, 1) the
// latitude and (i, j, 2) the longitude of every point, from the first point, the grid lengths
// and the orientation longitude of the reader state.

namespace velt::grib {

// 22/7: the value of pi the grid computations of the reader use, and its degree factor.
inline constexpr double GribPi = 22.0 / 7.0;
inline constexpr double GribDegToRad = GribPi / 180.0;

// Rounds of the latitude iteration of one point before it settles for the last latitude
// reached (it converges in far fewer on any real grid).
inline constexpr long kLambertRounds = 10000;

// LambertGrid: fills LatLon3D for i = 1..gLons, j = 1..gLats (the caller has sized it) and the
// Grid5D cells (1,0,0,0,5) gLats and (1,0,0,0,6) gLons. The first point fixes the false
// origin; when it comes back more than 0.1 degree west of gLon1 (a longitude written from 0 to
// 360), LoV is shifted once by the difference and the grid computed again, each row j then
// shifted by (j - 1) eighths of the difference spread over the rows.
void LambertGrid();

}  // namespace velt::grib
