/*
 * Marks single pressure levels with a line across the plot and a triangle at its left edge:
 * freezing levels, tropopauses and the mixing level, with labelled boundary-layer tops besides.
 * The public procedures catch errors and call a routine that checks the data, then Marker, which
 * gets the height from LevelY and draws the triangle. With OtherMSG "points only" the straight
 * lines are left out, but the triangles stay.
 */
#include "diagram/LevelLines.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/DrawState.h"
#include "core/DiagramLayout.h"
#include "core/ErrorReporter.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/LayerBands.h"
#include "diagram/PlotLayers.h"
#include "diagram/Tephigram.h"
#include "diagram/Transforms.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr long kMixingColour = 62;
constexpr double kFreezingHalf = 25, kTropoHalf = 30, kMixingHalf = 25;
constexpr double kTriangleDepth = 40;  // from the triangle's back to its point at the plot's edge

bool On(int16_t flag) { return flag != 0; }
bool PointsOnly() { return Words.OtherMSG == "points only"; }

bool Refused() { return Snd.VELTNAME.empty() || Snd.PresLvl == 0 || On(PlotState.CompareFirst) || On(Modes.ScanMode); }

// FillPolygon takes pixels, while Lines works in drawing units, so the corners are converted here;
// x is also divided by the screen's ws factor.
platform::PixelPoint Pixel(double x, double y) {
    return {vb::CLng((x * Draw.PixPerUnitX + Draw.PageOffsetX) / Screen.ws), vb::CLng(y * Draw.PixPerUnitY + Draw.PageOffsetY)};
}

// The y of pressure p with its line: on the tephigram the isobar (drawn in every pass, ending
// at the plot's right edge) and the y where it enters the plot; elsewhere Skew and, unless
// only the points are drawn, a line across the plot.
double LevelY(double p, long colour) {
    if (Cfg.DiagramType == 2) {
        Draw.ColorNumber = colour;
        // Two requests are needed: this one draws the isobar, the next one fetches the y where it
        // enters the plot. Without such a y the Skew height is used.
        TephiPresPlot(static_cast<float>(p), IsobarRequest::StopShort);
        const TephiIsobar entry = TephiPresPlot(static_cast<float>(p), IsobarRequest::FirstSegmentY);
        return entry.firstY ? *entry.firstY : Skew(p, "");
    }
    const double y = Skew(p, "");
    if (!PointsOnly()) Lines(Layout.DiagLeft, y, Layout.DiagLeft + Layout.DiagWidth, y, colour, 0);
    return y;
}

// The triangle at the plot's left edge pointing at y, outlined and filled.
void Triangle(double y, double a, long colour) {
    // With the plot's edge at 1000, y 4000 and a 25, the corners are (960, 3975), (960, 4025) and
    // (1000, 4000).
    const double back = Layout.DiagLeft - kTriangleDepth, tip = Layout.DiagLeft;
    Lines(back, y - a, back, y + a, colour, 0);
    Lines(back, y - a, tip, y, colour, 0);
    Lines(back, y + a, tip, y, colour, 0);
    Draw.PolyPoints.redim(3);
    Draw.PolyPoints(1) = Pixel(back, y - a);
    Draw.PolyPoints(2) = Pixel(back, y + a);
    Draw.PolyPoints(3) = Pixel(tip, y);
    FillPolygon(3, colour, ScreenSurface());
}

// The mark of pressure p; false when it lies above the plot's top edge (no triangle).
bool Marker(double p, long colour, double a) {
    const double y = LevelY(p, colour);
    // Tested after LevelY, which has by then already handled the line; the result holds back the
    // triangle and tells FreezingLine to stop.
    if (y < Layout.DiagTop) return false;
    Triangle(y, a, colour);
    return true;
}

void FreezingLine(long color) {
    const AnalysisResults& r = Analysis;
    if (Refused() || r.FrzgPrs == 0) return;
    Fontz(Fonts.FontArial4);
    if (Cfg.FreezingLevels_s == "one") {
        Marker(r.FrzgPrs, color, kFreezingHalf);
        return;
    }
    if (!r.FrzgList.allocated()) return;
    // Element 0 holds the count, limited to the size of the list.
    const long n = std::min<long>(vb::CLng(r.FrzgList(0)), r.FrzgList.ubound());
    // The first level above the plot's top edge ends the loop, so later entries are not tried.
    for (long i = 1; i <= n; ++i)
        if (!Marker(r.FrzgList(i), color, kFreezingHalf)) return;
}

void TropoLine(int16_t level, long color) {
    // Level 0 stands for no tropopause, which lets PlotTropoLines pass all three without checking
    // them.
    if (Refused() || level == 0 || level > Snd.PRS.ubound()) return;
    Fontz(Fonts.FontArial4);
    Marker(Snd.PRS(level), color, kTropoHalf);
}

// The boundary-layer tops of the methods shown, lowest first, each labelled.
void MethodTops() {
    const AnalysisResults& r = Analysis;
    std::array<std::pair<float, std::string>, 5> tops;  // 1..4
    const std::array<const char*, 5> names{"", "Holzworth", "Heffter", "Stull", "Q"};
    const std::array<int16_t, 5> shown{0, Pgm.PBLHolzworth, Pgm.PBLHeffter, Pgm.PBLStull, Pgm.PBLQ};
    for (long k = 1; k <= 4; ++k) {
        const float p = r.MixPrsPBL.allocated() && r.MixPrsPBL.ubound() >= k ? r.MixPrsPBL(k) : 0;
        // A method that is not shown keeps its pressure but gets an empty name; it is sorted with
        // the rest and passed over when drawing.
        tops[static_cast<std::size_t>(k)] = {p, On(shown[static_cast<std::size_t>(k)]) ? names[static_cast<std::size_t>(k)] : ""};
    }
    // An exchange sort by falling pressure, so the lowest top comes first and missing ones, at 0,
    // go last.
    for (std::size_t i = 1; i <= 3; ++i)
        for (std::size_t j = i; j <= 4; ++j)
            if (tops[j].first > tops[i].first) std::swap(tops[i], tops[j]);

    TransN();
    double h = PrintSizer("x").Height;
    double shift = 0, lastWidth = 0;
    std::array<double, 4> labelY{0, 0, 0, 0};  // 1..3
    for (std::size_t i = 1; i <= 4; ++i) {
        const auto& [p, name] = tops[i];
        if (!(p > 0 && p > Cfg.MBLimit && !name.empty())) continue;
        const double y = LevelY(p, kMixingColour);
        if (y < Layout.DiagTop) continue;
        // A label too close above its neighbour goes to the right of it instead of over it. With
        // the previous label at y 5000 and h 100, one at 4950 is moved right (4950 > 4920), while
        // one at 4900 starts at the left again.
        if (i >= 2) shift = y > labelY[i - 1] - 0.8 * h ? shift + lastWidth : 0;
        const std::string text = "[PBL:" + name + "]";
        Prints(Layout.DiagLeft + 20 + Bands.WallWidth + shift, y - h / 2, text, kMixingColour);
        // Measured with a trailing blank, which becomes the gap before a label set beside this
        // one.
        const TextSize size = PrintSizer(text + " ");
        lastWidth = size.Width;
        h = size.Height;
        if (i <= 3) labelY[i] = y;
    }
}

void MixingLevel() {
    const AnalysisResults& r = Analysis;
    // -999 means no mixing level was found, and a pressure at or above that of the first level
    // would put it no higher than the sounding's start.
    if (Refused() || r.MixPrs == -999 || r.MixPrs >= Snd.PRS(1)) return;
    Fontz(Fonts.FontArial4);
    ColorSet(kMixingColour);
    Draw.ColorNumber = kMixingColour;
    // A level above the pressure limit loses its own mark, but the tops of the methods are still
    // tried.
    if (r.MixPrs >= Cfg.MBLimit) Marker(r.MixPrs, kMixingColour, kMixingHalf);
    if (Pgm.PBLOnlyOne != -1) MethodTops();
}

}  // namespace

void PlotFreezingLine(long color) {
    WHATSUB("PlotFreezingLine");
    try {
        FreezingLine(color);
    } catch (...) {
        Errors();
    }
}

void PlotTropoLine(int16_t level, long color) {
    WHATSUB("PlotTropoLine");
    try {
        TropoLine(level, color);
    } catch (...) {
        Errors();
    }
}

void PlotTropoLines(long color) {
    const AnalysisResults& r = Analysis;
    // Each call has its own error handling and its own check for a missing level.
    PlotTropoLine(r.TropoLvl, color);
    PlotTropoLine(r.TropoLvl2, color);
    PlotTropoLine(r.TropoLvl3, color);
}

void PlotMixingLevel(int16_t) {
    WHATSUB("PlotMixingLevel");
    try {
        MixingLevel();
    } catch (...) {
        Errors();
    }
}

}  // namespace velt
