/*
 * Draws a precipitation-type chart with the 850-700 mb thickness across and the 1000-850 mb
 * thickness upward, and marks the current sounding on it. Two scale functions map metres to
 * drawing units, and the grid, region labels, boundaries and sounding point all go through them or
 * the same scale. Painting runs from back to front, because later items cover earlier ones. The
 * chart's box is stored in the shared WinterPanels, and the thicknesses are kept in the shared
 * ThicknessTable.
 */
#include <string>

#include "analysis/LayerHelpers.h"
#include "core/DrawState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/ThicknessTable.h"
#include "diagram/weather/WeatherPanels.h"
#include "diagram/weather/PanelDrawing.h"
#include "diagram/weather/WinterPanels.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

using namespace weather;
void Pen(int width) { PrinterPenOne(width); }

// A point of the chart: X the 850-700 mb thickness, Y the 1000-850 mb thickness, metres.
struct ChartPoint {
    double X, Y;
};

struct RegionLabel {
    const char* text;
    ChartPoint at;  // the label's top-left corner
};
constexpr RegionLabel kLabels[] = {
    {"S", {1525, 1278}},     {"S/R", {1539, 1306}},   {"IP/S", {1545, 1273}},
    {"S/ZR/IP", {1536, 1290}}, {"IP/ZR", {1561, 1285}}, {"ZR/-IP", {1562, 1303}},
    {"R/-S", {1532, 1319}},  {"ZR/R", {1561, 1316}},  {"R", {1560, 1334}},
};

// A polyline of the first count points; the remaining slots are zero and must not be drawn. Count
// is at least 2, since the drawing code starts with the segment between the first two points.
struct Boundary {
    int count;
    ChartPoint points[7];
};
constexpr Boundary kBoundaries[] = {
    {5, {{1511, 1302}, {1532, 1302}, {1532, 1295}, {1540, 1280}, {1545, 1261}}},
    {7, {{1511, 1312}, {1544, 1312}, {1555, 1302}, {1547, 1293}, {1550, 1280}, {1553, 1274}, {1555, 1261}}},
    {2, {{1540, 1280}, {1550, 1280}}},
    {2, {{1553, 1274}, {1579, 1272}}},
    {3, {{1533, 1293}, {1547, 1293}, {1579, 1290}}},
    {3, {{1511, 1320}, {1550, 1320}, {1550, 1307}}},
    {2, {{1550, 1310}, {1579, 1308}}},
    {2, {{1550, 1318}, {1579, 1316}}},
    {2, {{1524, 1320}, {1534, 1349}}},
};


}  // namespace

// With computeThicknesses false the point comes from ThicknessTable as it stands, so the caller
// must have filled it for this sounding.
void PrecipTypeChart(int top, const WinterColours& colours, bool computeThicknesses) {
    const bool fusion = WeatherPanels.FusionMode != 0;
    WinterRect& box = WinterPanels.PrecipBox;
    box = {50, 1300, static_cast<int16_t>(top), static_cast<int16_t>(top + 1180)};
    const double L = box.left, R = box.right, T = box.top, B = box.bottom;
    const double x0 = L + 200, Wx = R - x0, Hy = B - T;
    // The axis spans 1510 to 1580 m. The plot is 1050 units wide, or 15 per metre, so 1545 m lands
    // at 250 + 35 * 15 = 775.
    auto xOf = [&](double X) { return x0 + (X - 1510) * Wx / 70; };
    // The axis spans 1260 to 1350 m and is subtracted from the bottom because drawing units grow
    // downward; 1305 m lies halfway up.
    auto yOf = [&](double Y) { return B - (Y - 1260) * Hy / 90; };

    Pen(2);
    // The blanking reaches 40 units past the box on three sides and has to come before the
    // outline, which it would otherwise erase.
    Lines(L - 40, T - 40, R, B + 40, Draw.BackColorNum, 2);
    Lines(L + 200, T, R, B, Fore(), 1);
    Pen(Pgm.ThickLines + 1);
    if (!fusion) {
        Fontz(Fonts.FontArial6);
        Prints(485, T - 130, "Precip Type", Fore());
    }
    Fontz(Fonts.FontArial4);
    // On paper the thickness labels left of the chart take type that keeps them right of the
    // page's blanked left margin.
    FitPrintedType({{"XXXX", (x0 - PrintedTextLeftLimit()) / 1.2}});
    // Measured after the type has been fitted, so that 1.2 widths is at most the room left of the
    // plot on paper.
    const TextSize xxxx = PrintSizer("XXXX");
    // A line every 20 m, so i = 40 is the 1300 m line. The first has a label only, as the frame
    // already draws that edge.
    for (int i = 0; i <= 80; i += 20) {
        const double y = B - i * Hy / 90;
        if (i > 0) Lines(220, y, R, y, Draw.ShadeColor, 0);
        Prints(x0 - 1.2 * xxxx.Width, y - xxxx.Height / 2, vb::Str(1260 + i), colours.LowLayerColor);
    }
    for (int i = 0; i <= 60; i += 20) {
        const double x = x0 + i * Wx / 70;
        if (i > 0) Lines(x, T, x, B + 40, Draw.ShadeColor, 0);
        Prints(x - 90, B + 40, vb::Str(1510 + i), colours.MidLayerColor);
    }

    // The regions: each label blanks the grid behind it, then the boundaries.
    Fontz(Fonts.FontArial4);
    // Opaque text is needed for the labels to blank the grid. The boundaries follow, so no label
    // cuts a gap in them.
    TransN();
    for (const RegionLabel& l : kLabels) Prints(xOf(l.at.X), yOf(l.at.Y), l.text, colours.RegionLabelColor);
    for (const Boundary& b : kBoundaries) {
        // The first segment sets the position from which each Linex call continues.
        Lines(xOf(b.points[0].X), yOf(b.points[0].Y), xOf(b.points[1].X), yOf(b.points[1].Y), colours.RegionLineColor, 0);
        for (int k = 2; k < b.count; ++k) Linex(xOf(b.points[k].X), yOf(b.points[k].Y), colours.RegionLineColor);
    }
    // The title sits inside the chart in this mode, so it is drawn after the regions; otherwise it
    // was placed above the frame earlier.
    if (fusion) {
        Fontz(Fonts.FontArial5);
        Prints(500, T + 70, "Precip Type", Fore());
    }
    Fontz(fusion ? Fonts.FontArial2 : Fonts.FontArial4);
    Prints(L + 250, B + 150, "Units: meters of thickness", Fore());

    // The sounding's point; one off the chart stands beside the edge on the side of its value.
    if (Snd.PresLvl <= 2) return;
    // Both values are rounded to whole metres and stay in the table after the chart is drawn.
    if (computeThicknesses) {
        ThicknessTable.Thick1000850 = vb::CLng(Thickness(1000, 850).metres);
        ThicknessTable.Thick850700 = vb::CLng(Thickness(850, 700).metres);
    }
    // Also the tolerance at the edges: a point up to one radius outside the plot is still drawn at
    // its true place.
    constexpr double r = 36;
    double x = xOf(static_cast<double>(ThicknessTable.Thick850700));
    double y = yOf(static_cast<double>(ThicknessTable.Thick1000850));
    float aspect = 0;
    if (x0 - r <= x && x <= R + r && T - r <= y && y <= B + r) {
        Circles(x, y, colours.PointColor, r, 0, aspect);
        return;
    }
    // Each axis is tested on its original value and moved on its own, so a point off in both
    // directions ends up at a corner. A thickness of 1590 m maps to x = 1450 and is drawn at 1300
    // + 36 + 10 = 1346.
    const double bx = x, by = y;
    if (bx < x0 - r) x = x0 - r;
    if (bx > R) x = R + r + 10;
    if (by < T - r) y = T - r - 10;
    if (by > B + r) y = B + r + 10;
    // Style 1 instead of 0 sets a displaced point apart from one at its true place.
    Circles(x, y, colours.PointColor, r, 1, aspect);
}

}  // namespace velt
