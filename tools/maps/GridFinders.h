#pragma once
// Where a location lies in the open grid: the grid description copied from the decoded grid,
// the Lambert conformal projection of projected grids, and the five finders that put the four
// grid points round the location, with their inverse-distance weights, into Grids.GridPick:
// row k (1..4) holds the weight in (k, 0), the column in (k, 1) and the row in (k, 2); a
// satellite file's nearest point number goes to (0, 0) alone.
//
// A finder that cannot place the location shows "Sounding generation error" (kept by the
// quiet-mode reporter in an unattended run) and leaves ErrorMSG "GridError".

namespace velt::gridmap {

// Reads the grid description of Grids.Grid5D into GridMap (map number, projection constants,
// corners, spacings, scanning directions, cone constant and scale).
void GridProjectionSetup();

// Position in the plane of the cone (metres) of a longitude and latitude in the units of
// DegToRad (radians on projected grids).
float LambertX(float lon, float lat);
float LambertY(float lon, float lat);

void FindLambertPoints();
void FindLatLonPoints();
void FindQuasiPoints();
void FindSatellitePoint();
void FindNearestGridPoint();

// The finder the map number (and the satellite flag) chooses, run on GridMap.CursorLat and
// CursorLon.
void FindGridPoints();

// The outcome word of a location outside the grid.
inline constexpr const char* kGridError = "GridError";

}  // namespace velt::gridmap
