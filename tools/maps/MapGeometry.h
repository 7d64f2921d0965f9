#pragma once
// The grid map's base map: the latitude/longitude rectangle the grid covers, made square
// (SizeMap); the coastline and border files of MapList.txt that meet it (GetMapList); their
// polylines and a dot for every grid point drawn on the map picture (PlotMap,
// PlotGridPoints); the image cache of finished maps in the user folder.
//
// The picture is a plain latitude/longitude plot: its scale runs from (MapX1, MapY1) at the top
// left to (MapX2, MapY2) at the bottom right.

#include <functional>
#include <string>
#include <vector>

#include "platform/Surface.h"

namespace velt::gridmap {

// The files chosen for one map keep the first this many.
inline constexpr std::size_t kMaxMapFiles = 999;

// The grid bounds and the square map rectangle of the decoded grid (GridMap); the limits box
// titled with the file's name warns and the sizing goes on.
void SizeMap();

// MapFiles: the files of DriveP's MapList.txt whose rectangle meets the map rectangle. A
// missing index or a bad record ends the list there; what was chosen before it stays.
void GetMapList();

// One polyline of a map-data file: its points as (longitude, latitude).
using MapSegment = std::vector<std::pair<double, double>>;
// Reads the map-data file `path` segment by segment. False when it is missing or malformed;
// the segments before the first bad item have been handed on.
bool ReadMapData(const std::string& path, const std::function<void(const MapSegment&)>& segment);
// The same for the map-data maker's source files: a title item first, and a segment that ends
// before its first point is handed on empty.
bool ReadMapSource(const std::string& path, const std::function<void(const MapSegment&)>& segment);

// What the drawing reports as it goes: the gauge value (percent) as it grows, and a repaint
// every 510 points (not asked for during the first build).
struct MapProgress {
    std::function<void(double percent)> Gauge;
    std::function<void()> Repaint;
};

// Dots of the grid points (grey, light grey for a large grid at the full map, black for a
// satellite file's points); the number drawn.
long PlotGridPoints(platform::Surface& picture);
// The map for the current rectangle: cleared, scaled, dotted, then every chosen file's lines.
// `word` is "begin" (the first build while the window loads), "restore" or "other".
void PlotMap(platform::Surface& picture, const std::string& word, const MapProgress& progress);
// SizeMap, GetMapList, PlotMap.
void MakeMap(platform::Surface& picture, const std::string& word, const MapProgress& progress);

// The base name (no extension) of a cached map in the user folder: "Grib" or "CDF", then
// "DefaultMapv67" or "FullMapv67", then MapIdentifier.
std::string MapCacheName(bool defaultMap);
// The rectangle and zoom level of a cached map: written beside its picture, read back into
// GridMap (false when it is missing or unreadable: the pair counts as missing).
void WriteMapRectangle(const std::string& txtPath);
bool ReadMapRectangle(const std::string& txtPath);

}  // namespace velt::gridmap
