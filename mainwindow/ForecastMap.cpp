/*
 * Draws a square map of soundings next to a column of wind barbs and lets the pointer change which
 * soundings feed which layers. Opening keeps the shared barb and scale settings, because drawing
 * the barbs overwrites them; closing puts them back and leaves a result word in Words.MSG. A
 * redraw wipes the picture and builds it again from Upwind, so a changed choice goes into
 * Upwind.LayerUpwind first and is drawn afterwards. Pointer events work through flags in
 * NearbyMap: a press starts a drag, moves stretch a box and then a line, and the release applies
 * the choice.
 */
#include "mainwindow/ForecastMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analysis/UpwindForecast.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/WindSymbol.h"

namespace velt {

namespace {

constexpr double kMapBottom = kMapTop + kMapSize;  // 7562
constexpr double kMapRight = kMapLeft + kMapSize;

// The fonts of the map: the axis (Courier New), the labels (Arial, plain and bold) and the
// small fixed labels of the height axis.
const platform::Font& AxisFont() { return Fonts.FontCourier6; }
const platform::Font& LabelFont() { return Fonts.FontArial5; }
const platform::Font& BoldLabelFont() { return Fonts.FontArial5Bold; }
const platform::Font& LabelFontFixed() { return Fonts.FontCourier4; }

bool WhitePaper() { return Pgm.ScreenColor == 15; }
// The map's own text colour: black on white paper, white on the dark display.
long TextColour() { return WhitePaper() ? 0 : 15; }

// The fill style stays on the surface until it is set again, so the drawing routines call this
// before outlines and once more when they end.
void FillTransparent() { ScreenSurface().SetFillStyle(platform::fillstyle::Transparent); }

void Circle(double x, double y, long colour, float radius) {
    float aspect = 1;
    Circles(x, y, colour, radius, platform::fillstyle::Solid, aspect);
}

// Drawing a figure that stands removes it; any other figure is added.
void Toggle(const MapFigure& f) {
    // Figures match on exact coordinates. A standing figure is removed only while the state it was
    // built from is unchanged, so callers toggle it off, change the state, then toggle it on
    // again.
    auto& v = NearbyMap.Figures;
    const auto at = std::find(v.begin(), v.end(), f);
    if (at != v.end()) {
        v.erase(at);
    } else {
        v.push_back(f);
    }
}
// Spans x 8162 to 9562, with the top and bottom taken from the drag at the moment of the call.
MapFigure SelectBox() { return {true, kMapBarbX - 700, NearbyMap.BoxTop, kMapBarbX + 700, NearbyMap.BoxBottom}; }
MapFigure GuideLine(double y) { return {false, kMapRight + 25, NearbyMap.Mid, kMapBarbX - 700, y}; }
MapFigure DragLine() { return {false, NearbyMap.LineEndX, NearbyMap.LineEndY, kMapRight, NearbyMap.Mid}; }

// Strict on both edges and dependent on BoxTop lying above BoxBottom: a box still upside down
// contains nothing, which is why DragUpwindLine orders the two first.
bool InsideBox(double y) { return NearbyMap.BoxTop < y && y < NearbyMap.BoxBottom; }

// The label of map sounding i: the station identifier of its listing line, or its number
// where no identifier is known.
std::string StationLabel(long i) {
    const std::string& id = Upwind.NearbyStn(i);
    // Characters 9 to 13 hold the identifier; when they are dashes, the first five characters
    // serve as the label.
    const std::string call = vb::Mid(id, 9, 5);
    return call == "---- " ? vb::Mid(id, 1, 5) : call;
}

// Takes no x: DrawLayerWinds must already have set the barb column and size in WindColumn and
// filled LayerBarbY.
void LayerBarb(long L, long colour) {
    WindBarbs(Upwind.LayerWind(L, 1), Upwind.LayerWind(L, 2), NearbyMap.LayerBarbY(L), colour);
}

// Layers count from 1. A layer beyond the end of the list has no upwind soundings instead of being
// an error, and soundings are matched by identifier text, not by index.
bool UpwindOf(long L, long k) {
    if (L < 0 || L >= static_cast<long>(Upwind.LayerUpwind.size())) return false;
    const auto& list = Upwind.LayerUpwind[static_cast<std::size_t>(L)];
    return std::find(list.begin(), list.end(), Upwind.NearbyStn(k)) != list.end();
}

}  // namespace

// Needs at least one sounding, since the first one seeds all four bounds.
MapBounds MapSquare(const vb::Array<float>& lat, const vb::Array<float>& lon, long n) {
    MapBounds b;
    // Bounds in whole degrees.
    b.MinLat = b.MaxLat = lat(1);
    b.MinLon = b.MaxLon = lon(1);
    for (long i = 1; i <= n; ++i) {
        b.MinLat = std::min<double>(b.MinLat, lat(i));
        b.MaxLat = std::max<double>(b.MaxLat, lat(i));
        b.MinLon = std::min<double>(b.MinLon, lon(i));
        b.MaxLon = std::max<double>(b.MaxLon, lon(i));
    }
    b.MinLat = vb::Int(b.MinLat);
    b.MinLon = vb::Int(b.MinLon);
    // CInt rounds to the nearest degree, so 41.3 becomes 41; the margin of a degree or more added
    // below still keeps that sounding inside. The 0.001 makes an exact half go up: 40.5 gives 41,
    // not the even 40.
    b.MaxLat = vb::CInt(b.MaxLat + 0.001);
    b.MaxLon = vb::CInt(b.MaxLon + 0.001);
    // A twentieth of the span on each side, a degree at least.
    const double mLat = std::max<int16_t>(vb::CInt((b.MaxLat - b.MinLat) * 0.1 / 2), 1);
    // A span of 60 degrees gives a margin of 3; a span of 8 gives 0.4, which rounds to 0 and is
    // raised to 1. The final span is therefore at least 2, and DrawMapStations can divide by it.
    const double mLon = std::max<int16_t>(vb::CInt((b.MaxLon - b.MinLon) * 0.1 / 2), 1);
    b.MinLat -= mLat, b.MaxLat += mLat;
    b.MinLon -= mLon, b.MaxLon += mLon;
    // Square: the smaller span grows by half the difference, the odd degree at its minimum.
    const double spanLat = b.MaxLat - b.MinLat, spanLon = b.MaxLon - b.MinLon;
    if (spanLat != spanLon) {
        // With latitudes 34 to 43 and longitudes 88 to 100 the spans are 9 and 12, so d is 3 and h
        // is 1: the latitudes become 32 to 44, also 12 degrees.
        const long d = std::labs(static_cast<long>(spanLat - spanLon));
        const long h = d / 2;
        double& lo = spanLat < spanLon ? b.MinLat : b.MinLon;
        double& hi = spanLat < spanLon ? b.MaxLat : b.MaxLon;
        lo -= d % 2 != 0 ? h + 1 : h;
        hi += h;
    }
    return b;
}

void OpenForecastMap(long nearbyCount, int16_t numLayers) {
    WHATFORM("ForecastMap");
    ForecastMapState& m = NearbyMap;
    // Clears what an earlier visit left, flags and figures included, so it has to come before the
    // settings are kept.
    m = {};
    m.KeptBarbSize = WindColumn.BarbSize_s;
    m.KeptBarbX = WindColumn.WindX;
    m.KeptPixPerUnitX = Draw.PixPerUnitX, m.KeptPixPerUnitY = Draw.PixPerUnitY;
    m.KeptPageOffsetX = Draw.PageOffsetX, m.KeptPageOffsetY = Draw.PageOffsetY;
    m.NumLayers = numLayers;
    // Sounding 1 is the main one; the nearby soundings follow from 2.
    m.N = nearbyCount + 1;
    // The message is read before it is cleared. Clearing it leaves an empty word on closing when
    // the user has neither picked nor restored anything.
    m.RestoreVisible = Words.MSG == kSetRestoreMenu;
    Words.MSG.clear();
    RedrawMap();
}

void CloseForecastMap() {
    ForecastMapState& m = NearbyMap;
    WindColumn.BarbSize_s = m.KeptBarbSize;
    WindColumn.WindX = m.KeptBarbX;
    Draw.PixPerUnitX = m.KeptPixPerUnitX, Draw.PixPerUnitY = m.KeptPixPerUnitY;
    Draw.PageOffsetX = m.KeptPageOffsetX, Draw.PageOffsetY = m.KeptPageOffsetY;
    // ManualMade and RestoreChosen are not both set: a manual pick clears the one and a restore
    // clears the other, so the last action decides the result word.
    if (m.ManualMade) {
        m.ManualMade = false;
        Words.MSG = kResetDiagram;
        // The manual pick list: every identifier of the layers once, in order of first appearance.
        std::vector<std::string> picks;
        for (long L = 1; L <= m.NumLayers && L < static_cast<long>(Upwind.LayerUpwind.size()); ++L)
            for (const std::string& id : Upwind.LayerUpwind[static_cast<std::size_t>(L)])
                if (std::find(picks.begin(), picks.end(), id) == picks.end()) picks.push_back(id);
        Upwind.NearbyTable.redim(static_cast<long>(picks.size()));
        for (std::size_t i = 0; i < picks.size(); ++i) Upwind.NearbyTable(static_cast<long>(i) + 1) = picks[i];
    }
    if (m.RestoreChosen) {
        m.RestoreChosen = false;
        Words.MSG = kRestoreDiagram;
    }
    // The map drew through the shared surface pointer, so later drawing has to be sent back to the
    // main window.
    Draw.DrawSurface = Draw.MainWindowSurface;
    Display.SurfaceName_s = "sounding";
}

void RedrawMap() {
    WHATSUB("ForecastMap:RedrawMap");
    ForecastMapState& m = NearbyMap;
    platform::Surface& s = ScreenSurface();
    s.SetFillStyle(platform::fillstyle::Solid);
    s.SetFillColor(ResolveColor(Draw.BackColorNum));
    s.Cls();
    m.Figures.clear();
    // Sized for at least one element, so a sounding without layers still gets a valid array.
    m.LayerBarbY.redim(std::max<long>(m.NumLayers, 1));
    DrawMapLegend();
    // Must run before DrawLayerWinds, which prints the MainLabel found here. DrawLayerWinds in
    // turn fills LayerBarbY, which MarkNoUpwind needs to recolour barbs.
    DrawMapStations(StationsMode::Full);
    DrawLayerWinds();
    PaintUpwindAll();
    MarkNoUpwind();
    m.Label2Text = std::string(" Upwind stations are automatically determined.  ") +
                   "Move mouse over wind plots to see stations." + "\r" +
                   "  Manually select stations by highlighting wind plots then drag a line to the desired upwind station.";
}

void DrawMapLegend() {
    const long fore = Draw.ForeColorNum;
    FillTransparent();
    Lines(kMapLeft, kMapTop, kMapRight, kMapBottom, Draw.BackColorNum, 2);
    Lines(kMapLeft, kMapTop, kMapRight, kMapBottom, fore, 1);
    Fontz(LabelFont());
    TransY();
    // The radii here match those in DrawMapStations, 100 with a red centre of 40 for the main
    // sounding and 60 for the others; change them together.
    Circle(1500, 200, fore, 100);
    Circle(1500, 200, 12, 40);
    Prints(1700, 100, "Main sounding", 0);
    Circle(3500, 200, fore, 60);
    Prints(3650, 100, "Nearby soundings", 0);
    Circle(5700, 200, 12, 60);
    Prints(5850, 100, "Upwind soundings", 0);
    FillTransparent();
}

// Full draws the grid and all soundings, BlackCircles repaints the soundings without the grid, and
// RedCircle repaints sounding k alone, so it needs k within 1 to N. Bounds and positions are
// worked out again on each call.
void DrawMapStations(StationsMode mode, long k) {
    WHATSUB("ForecastMap:DrawMapStations");
    ForecastMapState& m = NearbyMap;
    const bool full = mode == StationsMode::Full;
    // 1.
    Fontz(AxisFont());
    TransY();
    const long T = TextColour();
    // 2.
    if (full) {
        const char* letters = "LATITUDE";
        for (int i = 0; i < 8; ++i) Prints(100, kMapTop + 2800 + 250.0 * i, std::string(1, letters[i]), T);
    }
    // 3.
    Prints(kMapLeft + 3000, kMapBottom + 400, "LONGITUDE", T);
    // 4.-7.
    m.Bounds = MapSquare(Upwind.NearbyLat, Upwind.NearbyLon, m.N);
    const MapBounds& b = m.Bounds;
    const double span = b.MaxLat - b.MinLat, spanLon = b.MaxLon - b.MinLon;
    // Twips per degree, used for both directions because the bounds are square: 12 degrees give
    // about 597.
    const double S = (kMapSize + 1) / span;
    // 8. The grid.
    if (full) {
        Fontz(LabelFont());
        FillTransparent();
        const long grid = Draw.ShadeColor;
        for (double v = b.MinLat; v <= b.MaxLat; ++v) {
            const double y = kMapTop + S * (v - b.MinLat);
            Lines(kMapLeft, y, kMapRight, y, grid, 0);
            // The lines run from the top down while latitude grows upwards, so the label is
            // mirrored: with bounds 32 to 44 the first line, at the top, is labelled 44 and the
            // last 32.
            const double L = b.MaxLat + b.MinLat - v;
            if (span <= 20 || std::fmod(L, 2) == 0) {
                Lines(kMapLeft - 50, y, kMapRight, y, grid, 0);
                const double a = std::abs(L);
                const double o = a < 10 ? 200 : 300;
                Prints(kMapLeft - o - 100, y - 100, vb::Str(static_cast<long>(a)), T);
            }
        }
        // Up to 10 degrees each meridian is labelled, up to 20 the even ones, up to 50 the
        // multiples of 5, and beyond that the multiples of 10.
        const double every = spanLon <= 20 ? 2 : spanLon <= 50 ? 5 : 10;
        for (double w = b.MinLon; w <= b.MaxLon; ++w) {
            const double x = kMapRight - S * (w - b.MinLon);
            Lines(x, kMapTop, x, kMapBottom, grid, 0);
            // fmod keeps the sign of w, but minus zero still equals zero, so negative longitudes
            // are thinned in the same way.
            if (spanLon <= 10 || std::fmod(w, every) == 0) {
                Lines(x, kMapTop, x, kMapBottom + 100, grid, 0);
                const double a = std::abs(w);
                // Shifts the label left by about half its width, according to its number of
                // digits. The sign is dropped, so the hemisphere is not shown.
                const double o = a > 99 ? 125 : a < 10 ? 75 : 100;
                Prints(x - o, kMapBottom + 100, vb::Str(static_cast<long>(a)), T);
            }
        }
        // The outer grid lines have painted over the frame, so it is drawn again.
        Lines(kMapLeft, kMapTop, kMapRight, kMapBottom, Draw.ForeColorNum, 1);
    }
    // 9. Positions; longitudes grow to the left, so east is on the right.
    m.X.redim(m.N);
    m.Y.redim(m.N);
    for (long i = 1; i <= m.N; ++i) {
        // With bounds 88 to 100, longitude 94 lands at 7962 - 6 * 596.9, about 4380, the middle of
        // the map. DragUpwindLine tests the pointer against these same positions.
        m.X(i) = kMapRight - S * (Upwind.NearbyLon(i) - b.MinLon);
        m.Y(i) = kMapBottom - S * (Upwind.NearbyLat(i) - b.MinLat);
    }
    // 10. Circles and labels.
    Fontz(BoldLabelFont());
    const long first = mode == StationsMode::RedCircle ? k : 1, last = mode == StationsMode::RedCircle ? k : m.N;
    for (long i = first; i <= last; ++i) {
        // The main sounding keeps its ring and red centre in whichever mode it is drawn.
        if (i == 1) {
            Circle(m.X(i), m.Y(i), Draw.ForeColorNum, 100);
            Circle(m.X(i), m.Y(i), 12, 40);
        } else {
            Circle(m.X(i), m.Y(i), mode == StationsMode::RedCircle ? 12 : Draw.ForeColorNum, 60);
        }
        Prints(m.X(i) - 150, m.Y(i) - 300, StationLabel(i), T);
        if (i == 1) m.MainLabel = StationLabel(1);
    }
    FillTransparent();
}

void DrawLayerWinds() {
    WHATSUB("ForecastMap:DrawLayerWinds");
    ForecastMapState& m = NearbyMap;
    constexpr double B = kMapBottom;
    // 1.
    Lines(kAxisX, kMapTop - 300, kAxisX, B, 0, 0);
    // 2. A sounding without layer winds gets the axis of one layer.
    m.TwipsPerKm = kMapSize / std::max<int16_t>(m.NumLayers, 1);
    Fontz(LabelFontFixed());
    TransY();
    // 3. The kilometre marks.
    long km = 0;
    // Starting at 1 puts the top mark slightly beyond kMapSize, and the allowance of 10 lets it
    // through: with 10 layers, t ends at 7163 and the marks run from 0 to 10.
    for (double t = 1; t <= kMapSize + 10; t += m.TwipsPerKm, ++km) {
        Lines(kAxisX - 50, B - t, kAxisX, B - t, 0, 0);
        Prints(kAxisX - 500, B - t - 100, (km < 10 ? " " : "") + vb::Str(km), 0);
    }
    // 4. The pressure marks at the heights of the standard atmosphere.
    struct Mark {
        const char* text;
        double km;
    };
    static constexpr Mark kMarks[] = {{"900", 0.99},  {"800", 1.95},  {"700", 3.0},   {"600", 4.23}, {"500", 5.57},
                                      {"400", 7.22},  {"300", 9.16},  {"200", 11.77}, {"100", 16.17}, {"50 ", 20.56},
                                      {"10 ", 30.75}, {"5  ", 35.16}, {"1  ", 45.28}};
    for (const Mark& k : kMarks) {
        // Marks at or above the top of the axis are left out: with 10 layers, 300 at 9.16 km is
        // the last one drawn.
        if (!(k.km < m.NumLayers)) continue;
        const double y = B - m.TwipsPerKm * k.km;
        Lines(kAxisX, y, kAxisX + 60, y, 0, 0);
        Prints(kAxisX + 100, y - 100, k.text, 0);
    }
    // 5.
    Prints(kAxisX - 400, 50, "km  " + Pgm.PressureUnits_s, 0);
    // 6. The barbs in the second-largest size; their filled parts go to the pixels of this
    // drawing area.
    WindColumn.WindX = kMapBarbX;
    // These are shared settings, not the map's own; they stay changed until CloseForecastMap puts
    // the kept values back.
    WindColumn.BarbSize_s = "hug";
    const platform::Surface& s = ScreenSurface();
    Draw.PixPerUnitX = static_cast<float>(1 / s.TwipsPerPixelX());
    Draw.PixPerUnitY = static_cast<float>(1 / s.TwipsPerPixelY());
    Draw.PageOffsetX = Draw.PageOffsetY = 0;
    // 7. Each barb in the middle of its layer.
    for (long L = 1; L <= m.NumLayers; ++L) {
        // With 10 layers a kilometre is 716.2 twips, so the barb of layer 1 sits at 7562 - 716.2 +
        // 358.1 = 7203.9.
        m.LayerBarbY(L) = B - m.TwipsPerKm * L + m.TwipsPerKm / 2;
        LayerBarb(L, 0);
    }
    // 9.
    Prints(kMapRight + 300, B + 350, "Mean 1 km winds", 0);
    Prints(kMapRight + 400, B + 550, "for " + m.MainLabel, 0);
    Prints(kMapBarbX - 150, 50, Cfg.WindUnits_s == "M/S" ? "m/s" : "kts", 0);
    // 10.
    m.Caption = " Soundings within" + vb::Str(static_cast<long>(Sys.ForecastRangeKm)) + " km of " + m.MainLabel;
}

void PaintUpwindAll() {
    const ForecastMapState& m = NearbyMap;
    // Nothing is repainted during a drag. MapMouseUp therefore drops the flag before its redraw,
    // or the red circles would be missing from the new picture.
    if (m.DragInProgress) return;
    for (long L = 1; L <= m.NumLayers; ++L)
        for (long k = 2; k <= m.N; ++k)
            if (UpwindOf(L, k)) DrawMapStations(StationsMode::RedCircle, k);
}

void MarkNoUpwind() {
    const ForecastMapState& m = NearbyMap;
    bool marked = false;
    for (long L = 1; L <= m.NumLayers; ++L)
        if (LayerUpwindCount(L) == 0) {
            LayerBarb(L, 9);
            marked = true;
        }
    if (!marked) return;
    // The key, a text with a sample barb in the same colour, appears only when some layer needed
    // it.
    Fontz(LabelFontFixed());
    Prints(kMapRight + 1100, kMapBottom + 600, "No upwind data.", 1);
    WindBarbs(260, 65, kMapBottom + 750, 9);
}

// ---- The pointer -------------------------------------------------------------------------------

void MapMouseDown(double x, double /*y*/) {
    ForecastMapState& m = NearbyMap;
    // A drag starts only between x 8362 and 9362; the height does not matter.
    if (m.DragInProgress || !(kMapBarbX - 500 < x && x < kMapBarbX + 500)) return;
    m.DragInProgress = true;
    m.BoxEmpty = false;
    // The instructions stay hidden from the first drag until the map is opened again.
    m.Label2Visible = false;
}

void MapMouseMove(double x, double y) {
    ForecastMapState& m = NearbyMap;
    // 1. The drag: the box right of the map, then the line inside it.
    if (m.DragInProgress) {
        // The box can change only until the line has begun; moving back to the right afterwards
        // leaves it as it is.
        if (x > kMapRight && x < kMapBarbX + 700 && !m.LineStarted) {
            DragSelectBox(y);
            return;
        }
        if (kMapLeft < x && x < kMapRight && kMapTop < y && y < kMapBottom) {
            m.Label1Visible = false;
            DragUpwindLine(x, y);
            return;
        }
        // Outside the map a started line keeps its last end and any sounding it hit, and the hover
        // steps below are skipped.
        if (m.LineStarted) return;
    }
    // 2. Hover.
    m.LastX = x;
    m.CustomPointer = false;
    if (kMapBarbX - 500 < x && x < kMapBarbX + 500 && kMapTop < y && y < kMapBottom) {
        m.InColumn = true;
        HighlightLayer(y);
    } else {
        m.OverBarb = false;
    }
    // 3. Off the highlighted barb.
    if (m.HighlightActive && !m.OverBarb) {
        // Repaints the barb from the values remembered when it was highlighted, because the layer
        // number itself is not kept.
        WindBarbs(m.HighDir, static_cast<float>(m.HighSpeed), m.HighY, Draw.ForeColorNum);
        m.HighlightActive = false;
    }
    // 4. Out of the column sideways: every upwind sounding red again.
    if (m.InColumn && (m.LastX > kMapBarbX + 500 || m.LastX < kMapBarbX - 500)) {
        PaintUpwindAll();
        m.HighlightActive = false;
        m.InColumn = false;
    }
}

void HighlightLayer(double y) {
    ForecastMapState& m = NearbyMap;
    // 1.
    m.OverBarb = false;
    long layer = 0;
    long c = 12;
    for (long L = 1; L <= m.NumLayers; ++L) {
        // Set before the position test, so that on the break c holds the colour of the layer that
        // was found.
        c = LayerUpwindCount(L) == 0 ? 9 : 12;
        if (m.LayerBarbY(L) - 50 < y && y < m.LayerBarbY(L) + 50) {
            layer = L;
            break;
        }
    }
    if (layer == 0) return;
    // 2.
    m.OverBarb = true;
    if (c == 12) m.CustomPointer = true;
    // 3.
    if (!m.HighlightActive) {
        // HighlightActive limits this repainting to the first move onto a barb. The black circles
        // go first, as they would otherwise cover the red ones of this layer.
        LayerBarb(layer, c);
        m.HighlightActive = true;
        m.HighDir = Upwind.LayerWind(layer, 1);
        m.HighSpeed = Upwind.LayerWind(layer, 2);
        m.HighY = m.LayerBarbY(layer);
        DrawMapStations(StationsMode::BlackCircles);
        for (long k = 2; k <= m.N; ++k)
            if (UpwindOf(layer, k)) DrawMapStations(StationsMode::RedCircle, k);
    }
    // 4. A layer without upwind soundings keeps its light-blue barb.
    if (c == 9) {
        // With the flag cleared, MapMouseMove does not repaint this barb in the normal colour when
        // the pointer leaves it.
        m.HighlightActive = false;
        LayerBarb(layer, 9);
    }
}

void DragSelectBox(double y) {
    ForecastMapState& m = NearbyMap;
    if (!m.BoxStarted) {
        m.BoxStarted = true;
        m.BoxTop = m.BoxBottom = y;
        // Adds a box of no height, so that the toggle below finds one to remove; without it, each
        // later pair would leave the wrong box standing.
        Toggle(SelectBox());
    }
    Toggle(SelectBox());
    m.BoxBottom = y;
    Toggle(SelectBox());
}

void DragUpwindLine(double x, double y) {
    ForecastMapState& m = NearbyMap;
    // 2. The line phase begins: the box in order, its guide lines, the test for barbs.
    if (!m.LineStarted) {
        // A box dragged upwards from 5000 to 3000 arrives reversed; after the swap it runs from
        // 3000 to 5000 with Mid at 4000.
        if (m.BoxTop > m.BoxBottom) std::swap(m.BoxTop, m.BoxBottom);
        m.Mid = (m.BoxTop + m.BoxBottom) / 2;
        Toggle(GuideLine(m.BoxTop));
        Toggle(GuideLine(m.BoxBottom));
        m.LineStarted = true;
        m.LineEndX = x, m.LineEndY = m.Mid;
        Toggle(DragLine());
        // Tested once, since the box can no longer change after the line has begun.
        m.BoxEmpty = true;
        for (long L = 1; L <= m.NumLayers; ++L)
            if (InsideBox(m.LayerBarbY(L))) m.BoxEmpty = false;
    }
    // 3.
    Toggle(DragLine());
    m.LineEndX = x, m.LineEndY = y;
    Toggle(DragLine());
    // 4.
    if (m.BoxEmpty) {
        m.Label1Visible = true;
        m.Label1Left = x + 100, m.Label1Top = y - 500;
        m.Label1Text = kEmptyBoxText;
        // Leaving here skips the search for a sounding, so releasing the button after an empty box
        // selects nothing.
        return;
    }
    // 5. Only a nearby sounding can be picked; of overlapping ones the first.
    m.StationHit = false;
    for (long k = 2; k <= m.N; ++k)
        if (m.X(k) - 100 < x && x < m.X(k) + 100 && m.Y(k) - 100 < y && y < m.Y(k) + 100) {
            m.Label1Visible = true;
            m.Label1Left = x + 100, m.Label1Top = y - 500;
            m.Label1Text = Upwind.NearbyStn(k);
            m.StationHit = true;
            m.HitIndex = k;
            break;
        }
}

void MapMouseUp() {
    ForecastMapState& m = NearbyMap;
    if (!m.DragInProgress) return;
    // 1.
    m.DragInProgress = false;
    m.Label1Visible = false;
    if (m.BoxStarted) Toggle(SelectBox());
    m.BoxStarted = false;
    // 2. The selection: the sounding becomes the only upwind sounding of the layers in the box.
    if (m.LineStarted && m.StationHit) {
        m.ManualMade = true;
        const std::string id = Upwind.NearbyStn(m.HitIndex);
        // One element more than there are layers, because element 0 is not used.
        if (static_cast<long>(Upwind.LayerUpwind.size()) < m.NumLayers + 1)
            Upwind.LayerUpwind.resize(static_cast<std::size_t>(m.NumLayers) + 1);
        // Layers outside the box keep the soundings they had.
        for (long L = 1; L <= m.NumLayers; ++L)
            if (InsideBox(m.LayerBarbY(L))) Upwind.LayerUpwind[static_cast<std::size_t>(L)] = {id};
        m.RestoreVisible = true;
        m.RestoreChosen = false;
    } else if (m.LineStarted) {
        // 3.
        Toggle(GuideLine(m.BoxTop));
        Toggle(GuideLine(m.BoxBottom));
        Toggle(DragLine());
    }
    // 4.
    RedrawMap();
    // 5.
    m.StationHit = false;
    // Cleared only now because the steps above still had to tell a line from a plain box.
    m.LineStarted = false;
    FillTransparent();
}

void RestoreUpwindChoice() {
    ForecastMapState& m = NearbyMap;
    UpwindSearchState& u = Upwind;
    // Copies from the saved lists and leaves them unchanged, so the same choice can be brought
    // back again after another manual pick.
    u.LayerUpwind = u.LayerUpwindSaved;
    u.NumUpwind = u.NumUpwindSaved;
    u.UpwindStn.redim(u.NumUpwind);
    for (long k = 1; k <= u.NumUpwind; ++k) u.UpwindStn(k) = u.UpwindStnSaved(k);
    RedrawMap();
    m.ManualMade = false;
    m.RestoreChosen = true;
    m.RestoreVisible = false;
}

void DrawMapFigures(platform::Surface& s) {
    // The pen and fill settings found on the surface are kept here and put back at the end, so
    // drawing the figures does not affect later drawing.
    const int keptWidth = s.DrawWidth(), keptFill = s.FillStyle(), keptMode = s.DrawMode();
    const long keptFillColour = s.FillColor();
    for (const MapFigure& f : NearbyMap.Figures) {
        if (f.box) {
            // The fill takes the colour of what lies under it (pen and picture masked), so the
            // barbs in the box stay readable; the outline in red.
            s.SetDrawWidth(1);
            s.SetDrawMode(platform::drawmode::MaskPen);
            s.Line(f.x1, f.y1, f.x2, f.y2, platform::RGB(200, 255, 170), platform::Shape::FilledBox);
            // Must come before the outline: while masking, its red would mix with the picture
            // below.
            s.SetDrawMode(platform::drawmode::CopyPen);
            s.SetFillStyle(platform::fillstyle::Transparent);
            s.Line(f.x1, f.y1, f.x2, f.y2, ResolveColor(4), platform::Shape::Box);
        } else {
            s.SetDrawWidth(2);
            s.Line(f.x1, f.y1, f.x2, f.y2, ResolveColor(3), platform::Shape::Line);
        }
    }
    s.SetDrawWidth(keptWidth);
    s.SetFillStyle(keptFill);
    s.SetFillColor(keptFillColour);
    s.SetDrawMode(keptMode);
}

}  // namespace velt
