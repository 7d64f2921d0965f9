#pragma once
// The Nearby Soundings map of the multi-station forecast, without Qt: a square latitude and
// longitude map of the main sounding, the nearby soundings of the search and the upwind ones
// that feed the forecast, and beside it the mean wind barb of each 1-km layer of the main
// sounding on a height axis. The pointer shows which soundings feed a layer; a box dragged over
// a group of barbs and a line from it onto one nearby sounding makes that sounding the only
// upwind sounding of those layers; Restore brings back the search's choice.
//
// Everything is drawn through the drawing primitives on Draw.DrawSurface, in twips of the
// window's drawing area. The selection box and the drag lines are figures over the picture
// (MapFigures): drawing one again removes it, so the picture under them is never touched.
// The window (ui/ForecastMapWindow) shows the picture, the figures, the two labels, the
// caption, the pointer and the Restore menu as this state says.

#include <cstdint>
#include <string>
#include <vector>

#include "core/VbArray.h"
#include "platform/Surface.h"

namespace velt {

inline constexpr double kMapLeft = 800, kMapTop = 400, kMapSize = 7162;
inline constexpr double kAxisX = kMapLeft + kMapSize + 2000;  // 9962
inline constexpr double kMapBarbX = kAxisX - 1100;             // 8862
inline constexpr int kMapWidthTwips = 10836, kMapHeightTwips = 9800;
inline constexpr const char* kForecastMapForm = "ForecastMap";
inline constexpr const char* kSetRestoreMenu = "SetRestoreMenu";
inline constexpr const char* kResetDiagram = "ResetDiagram";
inline constexpr const char* kRestoreDiagram = "RestoreDiagram";
inline constexpr const char* kEmptyBoxText = "Start again -- box must contain at least one wind";
inline constexpr int16_t kMapHelpTopic = 2090;

// The whole-degree square the map shows.
struct MapBounds {
    double MinLat = 0, MaxLat = 0, MinLon = 0, MaxLon = 0;
};
// The square around the soundings 1..lat.ubound() (longitudes west positive): the bounds, a
// tenth of the span shared out as margins (at least a degree each side), the smaller span
// widened to the larger one.
MapBounds MapSquare(const vb::Array<float>& lat, const vb::Array<float>& lon, long n);

// A figure drawn over the picture: the selection box or a drag line, in twips.
struct MapFigure {
    bool box = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const MapFigure&) const = default;
};

struct ForecastMapState {
    long N = 0;  // map soundings: the main one and the nearby ones
    int16_t NumLayers = 0;
    MapBounds Bounds;
    vb::Array<double> X, Y;  // 1..N
    double TwipsPerKm = 0;
    vb::Array<double> LayerBarbY;  // 1..NumLayers
    std::string MainLabel;

    // The shared barb settings as found on opening.
    std::string KeptBarbSize;
    double KeptBarbX = 0;
    float KeptPixPerUnitX = 0, KeptPixPerUnitY = 0, KeptPageOffsetX = 0, KeptPageOffsetY = 0;

    // The pointer interaction.
    bool DragInProgress = false, BoxStarted = false, LineStarted = false, BoxEmpty = false;
    double BoxTop = 0, BoxBottom = 0, Mid = 0, LineEndX = 0, LineEndY = 0;
    bool StationHit = false;
    long HitIndex = 0;
    bool HighlightActive = false, OverBarb = false, InColumn = false;
    double HighDir = 0, HighSpeed = 0, HighY = 0, LastX = 0;
    bool ManualMade = false, RestoreChosen = false;

    // What the window shows besides the picture.
    std::vector<MapFigure> Figures;
    bool Label1Visible = false;
    std::string Label1Text;
    double Label1Left = 0, Label1Top = 0;
    bool Label2Visible = true;
    std::string Label2Text;
    bool RestoreVisible = false;
    bool CustomPointer = false;  // harrow.cur over a layer with upwind soundings
    std::string Caption;
};
inline ForecastMapState NearbyMap;

// Opening: the barb settings kept, the counts taken from ii (NearbyCount) and jj (NumLayers)
// of the caller, the Restore menu from MSG ("SetRestoreMenu"), the full drawing.
void OpenForecastMap(long nearbyCount, int16_t numLayers);
// Closing: the barb settings back, and the visit's result word in MSG with the pick list in
// NearbyTable after a manual selection.
void CloseForecastMap();

void RedrawMap();
void DrawMapLegend();
enum class StationsMode { Full, RedCircle, BlackCircles };
void DrawMapStations(StationsMode mode, long k = 0);
void DrawLayerWinds();
void PaintUpwindAll();
void MarkNoUpwind();

// The pointer on the drawing area (twips).
void MapMouseDown(double x, double y);
void MapMouseMove(double x, double y);
void MapMouseUp();
void HighlightLayer(double y);
void DragSelectBox(double y);
void DragUpwindLine(double x, double y);
// The Restore menu: the search's automatic choice again.
void RestoreUpwindChoice();

// Draws the figures over a copy of the picture.
void DrawMapFigures(platform::Surface& s);

}  // namespace velt
