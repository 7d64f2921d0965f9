#pragma once
// The map-data maker's index and binary file: MapList.txt, the box of every coastline file of
// a MapData folder, and VELTgeo2.dat, the source coastline files of one folder as 24-bit
// points behind an index of start positions.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velt::stationmap {

// MapList.txt in `folder` for the "*.dat" files of folder + "MapData/" (in the listing's order):
// name, lonMin, lonMax, latMax, latMin, then "END",0,0,0,0. A file that cannot be read
// ends the list there.
void MakeMapList(const std::string& folder);

// VELTgeo2.dat at `output` from the "*.txt" files of `sourceFolder`: byte 1 the file count n,
// per file a its number at 4a-2 and its data's start position (24 bits) at 4a-1..4a+1, then
// each segment's points as 3-byte round((degrees + 200) x 10000), half to even, longitude
// first, each segment closed by the marker "XxYyZz" and each file by one marker more. The old
// file is overwritten from its start, not emptied. More than 255 files raise error 6.
void MakeBinary(const std::string& sourceFolder, const std::string& output);

// The segments of VELTgeo2.dat's bytes, file by file, as whole degrees (round(value / 10000) -
// 200, half to even), longitude first; a file's data ends at two markers in a row.
using DegreeSegment = std::vector<std::pair<long, long>>;
void WalkBinary(const std::string& bytes, const std::function<void(const DegreeSegment&)>& segment);

// The maker's picture position of a value: "EW" scale x (value - origin), any other axis
// 2 x scale x (origin - value - 90).
float MapPixel(double value, const std::string& axis, int16_t origin, long scale);

}  // namespace velt::stationmap
