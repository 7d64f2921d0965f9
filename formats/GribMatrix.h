#pragma once
// The grid matrix a GRIB scan run leaves for the grid map: the header cells of Grid5D, the
// positions LatLon3D of every point and the point mask BitMap2D, set up from the grid the
// section readers described.

namespace velt::grib {

// Grids larger than this are refused (run-time error 7) before any array is sized.
inline constexpr double kMaxGridPoints = 10000000;

// The positions of a regular latitude/longitude grid by repeated addition from the first
// point in the scan directions; edition 2 keeps longitudes within -180..180.
void RegularGrid();
// The edition-1 set-up at the first used message with a grid description of the data pass:
// Grid5D and LatLon3D sized, LevelList emptied for the data pass, the coordinates of the grid.
void Edition1GridSetUp();
// The edition-1 point mask of a message without a bit map: full rows, or the thinned rows of
// the quasi-regular grid.
void Edition1PointMask();
// The edition-2 set-up after the last message of a scan run: coordinates, header, every point
// present.
void Edition2GridSetUp();
// The header cells of Grid5D, the signature first.
void WriteGridHeader();

}  // namespace velt::grib
