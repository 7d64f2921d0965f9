#pragma once
// The station map's logic, without a display: the seventeen regions with their projection
// parameters, the three projections (Lambert conformal conic, polar equidistant, plain
// latitude/longitude) and the plane-to-picture mapping, the lookup of the listed soundings in
// the station list VELT.STN or at the position of a mobile report, the label boxes that are the
// stations' hit areas, the hand-over file MultiCross.Dat, the window's settings file and the
// text file of the map image cache.
//
// The map code takes pi as 22/7: the cached map images were drawn with it, and a mark lands on
// its coastline only when it is placed with the same value.

#include <cstdint>
#include <string>
#include <vector>

namespace velt::stationmap {

inline constexpr double MapPi = 22.0 / 7.0;
inline constexpr double DegToRad = MapPi / 180.0;

// -1 after a choice on the map (the file list that opened the map reads and clears it).
inline int16_t MapChoiceMade = 0;

enum class Projection { Lambert, Polar, LatLon };

// One row of the region table, and the map-data box of the cache's text file.
struct Region {
    std::string code, name;
    Projection projection = Projection::Lambert;
    float Width = 0, Height = 0;  // the map picture in twips (the world map's comes from the window)
    int32_t OffsetX = 0, OffsetY = 0;
    float ProjParam1 = 0, ProjParam2 = 0, ProjParam3 = 0, ProjParam4 = 0;
    float PlaneLeft = 0, PlaneTop = 0, PlaneRight = 0, PlaneBottom = 0;
    int16_t RegionWest = 0, RegionEast = 0, RegionNorth = 0, RegionSouth = 0;
    // The derived angles (radians), from the table's parameters.
    double phi1 = 0, phi2 = 0, lambda0 = 0, phi0 = 0;
};

// The seventeen codes in menu order ("WO" last); RegionFor of an unknown code is null.
const std::vector<Region>& Regions();
const Region* RegionFor(const std::string& code);
// Sets the derived angles from ProjParam1..4.
void DeriveAngles(Region& r);

// Lambert conformal conic on a sphere of radius 1000 plane units. False (and x, y untouched)
// beyond 89 degrees of latitude. The longitude difference is not wrapped.
bool LambertConvert(const Region& r, float lat, float lon, double& x, double& y);
// The polar equidistant plane: 50 units for ProjParam1 degrees of colatitude.
void PolarConvert(const Region& r, float lon, float lat, double& x, double& y);
// Plane to picture, in twips from the picture's top-left corner.
void ConvertXY(const Region& r, float px, float py, float width, float height, float& picX, float& picY);
// The linear mapping over the map-data box (the map reader's).
void Transformz(const Region& r, float lon, float lat, float width, float height, float& picX, float& picY);
// The picture position of a geographic point through the region's projection; false when the
// Lambert projection refuses it.
bool Project(const Region& r, float lat, float lon, float width, float height, float& picX, float& picY);

// One placed entry: a sounding of the listing at a fixed station or a mobile position.
struct StationEntry {
    double number = 0;       // WMO number (0 for a mobile entry)
    std::string id, name, state;
    double elevation = 0, lat = 0, lon = 0;  // unsigned degrees with their letters
    std::string ns, ew;
    long sounding = 0;       // index of the sounding in the listing
    std::string line, tip, label;
    float LabelLeft = 0, LabelTop = 0, LabelRight = 0, LabelBottom = 0;
    bool boxed = false;      // placed on the picture (a refused point has no box)
    float X = 0, Y = 0;      // picture position, twips
    float SignedLat() const { return static_cast<float>(ns == "S" ? -lat : lat); }
    float SignedLon() const { return static_cast<float>(ew == "W" ? -lon : lon); }
};

// The records of the station list (twelve header items, nine-item records to 99999). Error 53
// when the file is missing.
std::vector<StationEntry> ReadStationList(const std::string& path);
// Whether a station number belongs to the region's ranges.
bool InRegionRanges(const std::string& code, long number);
// LoadWMOs: the entries of listing(1..) on the region, in listing order. Lines beginning "99...",
// unknown stations, numbers outside the region's ranges and dropsonde lines without "****" are
// left out.
std::vector<StationEntry> LoadWMOs(const std::vector<std::string>& listing, const std::vector<StationEntry>& stations,
                                   const std::string& code);
// PlotWMOs' geometry: each entry's position, label and box; the number inside the picture.
long PlaceLabels(std::vector<StationEntry>& entries, const Region& r, float width, float height);
// The first entry (1-based) whose hit area holds (x, y) twips; 0 when none.
long HitTest(const std::vector<StationEntry>& entries, float x, float y, bool worldMap);

// MultiCross.Dat: record 1 the folder and file, then the listing line of each chosen entry
// (1-based indices), with the sounding's number when `numbered`.
void WriteMultiCross(const std::string& path, const std::string& folder, const std::string& file,
                     const std::vector<StationEntry>& entries, const std::vector<long>& chosen, bool numbered);

// The settings file VELT<cfg>.MAP.
struct MapSettings {
    int16_t MapLeft = 2000, MapTop = 1000;
    std::string RegionCode = "NA";
};
// The settings; a missing or damaged file gives the defaults and is written again at once.
MapSettings GetWorldLoad();
// Written only while SettingsWritable is set.
void SaveWorldLoad(const MapSettings& s);

// The cache's text file (five lines): false when it is short or holds other than numbers, and
// then `r` is unchanged.
bool ReadCacheText(const std::string& path, Region& r);
// The cache file pair's base path in the program folder.
std::string CacheBase(const std::string& code);
// Writes the cache's text file: the map-data box, offsets, parameters, plane corners, then the
// picture's height and width (twips).
void WriteCacheText(const std::string& path, const Region& r, float width, float height);

// The map image generator's inputs: the region's map-data box (set into `r`), the map-data
// files of MapList.txt (at `mapList`) whose box meets it (every file for "WO" and "MI"; at most
// 999; a bad record ends the list), and the water fill points.
void SetMapDataBox(Region& r);
std::vector<std::string> FindMaps(const std::string& mapList, const Region& r);
// Fill points as picture positions in twips (those that project outside still come back).
std::vector<std::pair<float, float>> FillPoints(const Region& r, float width, float height);

}  // namespace velt::stationmap
