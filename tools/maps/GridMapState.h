#pragma once
// The grid map window's own state (the variables of WorldMap), kept outside the window so that
// the point finders, the sounding generator, the map geometry and the settings file work and
// are tested without a display. The window resets it when it loads; one assignment resets it
// in a test.
//
// Angles are degrees, north and east positive, unless said otherwise; flags hold -1/0.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/VbArray.h"

namespace velt {

struct GridMapState {
    // ".GRB" for a GRIB file, ".CDF" for a netCDF file.
    std::string GridFileType = ".GRB";

    // The map as drawn: west and east longitude, north and south latitude; zoom steps from the
    // full map (0).
    float MapX1 = 0, MapX2 = 0, MapY1 = 0, MapY2 = 0;
    int16_t ZoomLevel = 0;
    // The grid's bounds as SizeMap settles them (whole degrees on its step).
    float GridLatMax = 0, GridLatMin = 0, GridLonMin = 0, GridLonMax = 0;

    // The grid: rows and columns (a satellite file: its point count in gLats), its map number.
    int32_t gLats = 0, gLons = 0;
    int16_t GridMapNumber = 0;
    int16_t SatelliteGrid = 0;
    // The grid's identifying number as text, which names the map image cache.
    std::string MapIdentifier;
    // The grid dots of the map drawn last.
    long GridDots = 0;
    // The map-data files that meet the map rectangle, from index 1 (index 0 stays empty).
    std::vector<std::string> MapFiles{std::string()};

    // The date-time groups: how many and the chosen one (from 1); its text as listed is
    // GridRoad.SelectedDTGText, which the netCDF reader shares.
    int16_t DTGCount = 0, SelectedDTG = 0;

    // Modes and the progress of the transect and the time series.
    int16_t ZoomMode = 0, TransectMode = 0, TimeSeriesMode = 0;
    int16_t TimeSeriesDone = 0, TimeSeriesCancel = 0;
    int16_t TransectEnds = 0;
    float TransectLat1 = 0, TransectLon1 = 0, TransectLat2 = 0, TransectLon2 = 0;
    float MarkRadius = 0;
    int16_t TransectPoints = 10;
    int16_t TransectCancelled = 0;

    // The map position of the last mouse move (where a sounding is made) and its readout.
    float CursorLat = 0, CursorLon = 0;
    std::string CursorText;
    // The last point a click made a sounding at, kept in the settings file.
    float LastLat = 0, LastLon = 0;
    std::string PriorLocationText;
    // The window's position (twips), kept in the settings file.
    int16_t SavedTop = 0, SavedLeft = 0;

    int16_t AwaitMouseDown = -1;
    int16_t DefaultMapSaved = 0;
    int16_t ClearOnSelect = 0;

    // The grid description as the point finders use it: the factor from the description's
    // degrees to the finder's units ((22/7)/180 on projected grids, 1 on latitude/longitude
    // grids), a quarter of pi, the earth radius (m), the cone's tangent latitude, orientation
    // longitude, the first and last grid points, the spacings (m or degrees), the scanning
    // directions, the cone constant and its radius scale.
    float DegToRad = 1, QuarterPi = 0, EarthRadius = 0;
    float GridLatin = 0, GridLoV = 0, GridLat1 = 0, GridLon1 = 0, GridLat2 = 0, GridLon2 = 0;
    float GridDX = 0, GridDY = 0;
    int16_t GridScanI = 1, GridScanJ = 1;
    float ConeFactor = 0, ConeScale = 0;
    // Minus the sine and the cosine of the angle that turns grid-relative winds at the location
    // into earth-relative ones.
    float WindRotSin = 0, WindRotCos = 1;

    // The "VELT/CSV" text of the last generated sounding.
    std::string GeneratedText;
};
inline GridMapState GridMap;

// What the window offers the logic while it is open; empty: no window (a test, or the netCDF
// reader's call of the generator without showing the map).
struct GridMapWindowLinks {
    // Label5 emptied, the pointer back to the default (after a finder refused a location).
    std::function<void()> ProgressCleared;
    // The SSPanel1 gauge to 0 and Label5 emptied (the generator's "GRIB data limitation").
    std::function<void()> GaugeCleared;
};
inline GridMapWindowLinks GridMapWindow;

// The window itself, shown modally; installed by the program with its windows.
struct GridMapWindowSlot {
    std::function<void()> ShowModal;
};
inline GridMapWindowSlot GridMapShow;

}  // namespace velt
