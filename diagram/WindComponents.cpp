/*
 * Turns the loaded sounding's winds into filled or line curves, and draws sample symbols that
 * explain the wind styles. Three public functions wrap the internal drawing routines and hand any
 * exception to Errors(). The component curves take their heights from WindProfile.WindPlotY, so
 * that array has to be filled first: PlotWinds does it for ordinary soundings, the vertical-wind
 * profile for "HALO/Stare" data. Both kinds of profile share one rule for their symmetric scale.
 * The filled shapes go through the shared buffer Draw.PolyPoints, which each user dimensions
 * afresh before writing to it.
 */
#include "diagram/WindComponents.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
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
#include "diagram/HeightAxes.h"
#include "diagram/PlotLayers.h"
#include "diagram/Transforms.h"
#include "diagram/WindProfile.h"
#include "diagram/WindSymbol.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Metres per second in one knot.
constexpr double kMps = 0.514444;
constexpr double kRadPerDeg = 3.14159265358979323846 / 180;
constexpr long kDownWhite = 75, kDownDark = 1, kUpWhite = 76, kUpDark = 4;
constexpr long kMinusWhite = 9, kMinusDark = 77, kPlus = 12;
constexpr long kUColour = 3, kVColour = 65, kWColour = 13;

bool On(int16_t flag) { return flag != 0; }
bool WhiteScreen() { return Pgm.ScreenColor == 15; }
bool HaloStare() { return Snd.DataForm_s == "HALO/Stare"; }

// Polygon vertices are stored as device pixels, while Lines and Prints are given diagram units, so
// each vertex is converted here. The page offset is added after scaling, and only x is divided by
// Screen.ws.
platform::PixelPoint Pixel(double x, double y) {
    return {vb::CLng((x * Draw.PixPerUnitX + Draw.PageOffsetX) / Screen.ws), vb::CLng(y * Draw.PixPerUnitY + Draw.PageOffsetY)};
}

// The symmetric scale of a profile whose values run from low to high: whole units, with
// halves of the largest value rounded to even.
long ScaleOf(double largest, double smallest) {
    // With values from -1.4 to 3.2, CLng(3.7) gives 4 and Fix(-1.9) gives -1, so the scale is 4.
    // An entirely calm profile gives 0, because CLng(0.5) rounds to the even 0; callers must test
    // for that before dividing.
    const long high = vb::CLng(largest + 0.5);
    const long low = static_cast<long>(vb::Fix(smallest - 0.5));
    return std::max(std::labs(high), std::labs(low));
}

// The y of wind level i on the diagram's height axis (or the caller's, with B of 1 or more).
double VerticalWindY(long i, int16_t B, double S, double& levelOneShift) {
    if (B >= 1) return B - S * Snd.HGT(i);
    const bool agl = Cfg.HeightMode_s == "AGL";
    // A sounding without pressure levels whose first height is 0 is placed by Scaler and then
    // moved so that level 1 lands on its own pressure PRS(1). The shift is taken at level 1 and
    // kept in levelOneShift for the levels above, so the caller must start with i = 1 and pass the
    // same variable each time.
    if (Snd.PresLvl == 0 && Snd.HGT(1) == 0) {
        double y = Scaler(Snd.HGT(i) + Snd.ElevM, "METER", "");
        if (i == 1) levelOneShift = y - Skew(Snd.PRS(1), "");
        y -= levelOneShift;
        // ElevOffsetY is the value PlotWinds last stored, so the winds have to be plotted for this
        // sounding before its heights above ground come out right.
        if (agl) y -= WindProfile.ElevOffsetY;
        return y;
    }
    // HeightScaler is given the height in the axis's own mode: above ground as stored, otherwise
    // with the station elevation added. Where it finds no place, the position comes from Scaler,
    // as for the wind symbols.
    const double h = Snd.HGT(i) + (agl ? 0 : Snd.ElevM);
    double y = HeightScaler(h, "METER", "").y;
    if (y == kNoHeightPlace) {
        y = Scaler(Snd.HGT(i) + Snd.ElevM, "METER", "");
        if (agl) y -= WindProfile.ElevOffsetY;
    }
    return y;
}

// One filled area of the vertical-wind profile, built point by point and filled in its
// colour when it closes.
class Area {
public:
    // zeroX is the x of the zero line. Each area starts and ends on it, so the fill lies between
    // that line and the curve.
    explicit Area(double zeroX) : zeroX_(zeroX) {}

    void Open(double y, long colour) {
        colour_ = colour;
        count_ = 0;
        Add(zeroX_, y);
    }
    // A curve point; an area that is full is closed at the last point and continued from it.
    void Curve(double x, double y) {
        // One slot stays free for the point Close adds: at 999 points the area is closed with its
        // 1000th, the size of the buffer. The new area begins on the zero line at the same height
        // and repeats the last curve point, so the two fills share an edge.
        if (count_ >= kAreaPoints - 1) {
            Close(lastY_);
            const double keptX = lastX_, keptY = lastY_;
            Open(keptY, colour_);
            Add(keptX, keptY);
        }
        Add(x, y);
        lastX_ = x;
        lastY_ = y;
    }
    void Close(double y) {
        Add(zeroX_, y);
        ColorSet(colour_);
        FillPolygon(static_cast<int16_t>(count_), colour_, ScreenSurface());
    }

private:
    // PolyPoints is filled from index 1, so count_ is both the last index used and the number of
    // points handed to FillPolygon.
    void Add(double x, double y) { Draw.PolyPoints(++count_) = Pixel(x, y); }

    double zeroX_;
    long colour_ = 0;
    long count_ = 0;
    double lastX_ = 0, lastY_ = 0;
};

void VerticalWind(double H, int16_t& B, double S) {
    if (On(PlotState.CompareFirst) || On(PlotState.OverlayDrawing)) return;
    if (Snd.WindLvl < 1 || !Snd.VVEL.allocated()) return;
    Draw.PolyPoints.redim(kAreaPoints);
    // PlotWinds returns early for this data form and leaves WindPlotY alone, so the heights the
    // component panel needs are stored here.
    if (HaloStare()) WindProfile.WindPlotY.redim(Snd.WindLvl);
    const double X = WindColumn.WindX;

    std::vector<double> ys;
    double largest = -999, smallest = 999, shift = 0;
    for (long i = 1; i <= Snd.WindLvl && i <= Snd.VVEL.ubound(); ++i) {
        const double y = VerticalWindY(i, B, S, shift);
        // y grows downwards, so the first level above the frame ends the profile. Stopping instead
        // of skipping keeps ys without gaps, which is why ys[k] belongs to level k + 1 further
        // down. Levels beyond this point do not affect the scale either.
        if (y < Layout.DiagTop) break;
        ys.push_back(y);
        if (HaloStare()) WindProfile.WindPlotY(i) = vb::CLng(y);
        largest = std::max(largest, static_cast<double>(Snd.VVEL(i)));
        smallest = std::min(smallest, static_cast<double>(Snd.VVEL(i)));
    }
    if (ys.empty()) return;
    const long M = ScaleOf(largest, smallest);

    const long down = WhiteScreen() ? kDownWhite : kDownDark, up = WhiteScreen() ? kUpWhite : kUpDark;
    Area area(X);
    double previousR = 0, previousY = 0;
    for (std::size_t k = 0; k < ys.size(); ++k) {
        const double y = ys[k];
        const double r = M == 0 ? 0 : Snd.VVEL(static_cast<long>(k) + 1) / static_cast<double>(M);
        // The 10 units taken off H keep a value equal to the scale just inside the panel. With X
        // 5000, H 400 and r -0.5 the point stands at 4805, left of the zero line.
        const double x = X + (H - 10) * r;
        // A wind of exactly 0 counts as upward, here and in the comparison with the previous
        // level.
        const bool isDown = r < 0;
        if (k == 0) {
            area.Open(y, isDown ? down : up);
        } else if (isDown != (previousR < 0)) {
            // The zero crossing between the two levels closes one area and opens the next.
            double q = previousR == 0 ? 0 : r / previousR;
            if (std::fabs(q) > 1) q = 1 / q;
            else if (std::fabs(q) == 1) q = q > 0 ? 0.5 : -0.5;
            const double crossing = previousY + q * (previousY - y);
            area.Close(crossing);
            area.Open(crossing, isDown ? down : up);
        }
        area.Curve(x, y);
        previousR = r;
        previousY = y;
    }
    area.Close(previousY);

    const bool panel = B >= 1;
    Fontz(panel ? Fonts.FontArial4 : Fonts.FontArial5);
    Lines(X - H, Layout.DiagBottom, X + H, Layout.DiagBottom, Draw.ForeColorNum, 0);
    long shown = M;
    // Only the printed number is converted; the curve keeps its scale M. A scale of 20 is labelled
    // 10, from 10.29 rounded.
    if (Cfg.WindUnits_s == "M/S") shown = vb::CLng(M * kMps);
    const std::string text = vb::CStr(shown);
    // The "#" stands in for the sign, so one measurement serves both the minus and the plus label.
    const TextSize size = PrintSizer("#" + text);
    const long minus = WhiteScreen() ? kMinusWhite : kMinusDark;
    ColorSet(minus);
    Prints(X - H + 25, Layout.DiagBottom - size.Height, "-" + text, minus);
    Prints(X + H - 1.9 * size.Width, Layout.DiagBottom - size.Height, "+" + text, kPlus);
    if (panel) Lines(X, Layout.DiagBottom - 100, X, Layout.DiagBottom + 100, 0, 0);
}

// One wind level ready to draw: its components after conversion to the display unit, and its y on
// the diagram.
struct Components {
    double u = 0, v = 0, w = 0, y = 0;
};

// The pointer to member selects which component is drawn, so u, v and w share this routine. Levels
// missing from points are bridged by a straight line between their neighbours, and a scale of 0
// puts the whole curve on the centre line.
void Curve(const std::vector<Components>& points, double Components::*value, double XC, double c, long M, long colour) {
    bool first = true;
    double px = 0, py = 0;
    for (const Components& p : points) {
        const double x = XC + (c - 10) * (M == 0 ? 0 : p.*value / static_cast<double>(M));
        if (!first) Lines(px, py, x, p.y, colour, 0);
        first = false;
        px = x;
        py = p.y;
    }
}

void LegendEntry(const std::string& name, double x, double y, double length, long colour) {
    Prints(x, y, name, colour);
    Lines(x + 100, y + 60, x + length, y + 60, colour, 0);
}

void ComponentPanel(double XL, double XR, int16_t& XC) {
    const long c = vb::CLng((XR - XL) / 2);
    // The centre is stored before anything is drawn, because the curves and the legend are both
    // positioned from it.
    XC = static_cast<int16_t>(XL + c);
    Lines(XC, Layout.DiagTop + 10, XC, Layout.DiagBottom - 10, Draw.ShadeColor, 0);

    const bool withW = On(Snd.WindWFlag);
    const double f = Cfg.WindUnits_s == "KNOTS" ? 1 : kMps;
    std::vector<Components> points;
    double largest = -999, smallest = 999;
    const auto& plotY = WindProfile.WindPlotY;
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        // A level without a place inside the frame is left out of the curves and of the scale.
        // PlotWinds erases the array in Soundingram mode, and the panel then has no curves and a
        // scale of 0.
        if (!plotY.allocated() || i > plotY.ubound() || !(plotY(i) > Layout.DiagTop)) continue;
        Components p;
        p.u = Snd.SPD(i) * std::sin(Snd.DIR(i) * kRadPerDeg) * f;
        p.v = Snd.SPD(i) * std::cos(Snd.DIR(i) * kRadPerDeg) * f;
        // A level past the end of VVEL keeps w at 0, so its point falls on the centre line.
        if (withW && Snd.VVEL.allocated() && i <= Snd.VVEL.ubound()) p.w = Snd.VVEL(i) * f;
        p.y = plotY(i);
        for (double value : {p.u, p.v}) {
            largest = std::max(largest, value);
            smallest = std::min(smallest, value);
        }
        if (withW) {
            largest = std::max(largest, p.w);
            smallest = std::min(smallest, p.w);
        }
        points.push_back(p);
    }
    // Without the test for an empty list, the starting values -999 and 999 would reach ScaleOf and
    // label the panel with 998.
    const long M = points.empty() ? 0 : ScaleOf(largest, smallest);

    Fontz(Fonts.FontArial5);
    const std::string scale = vb::CStr(M);
    const TextSize size = PrintSizer("+" + scale);
    Prints(XL + 25, Layout.DiagBottom - size.Height, "-" + scale, Draw.ForeColorNum);
    Prints(XR - 70 - size.Width, Layout.DiagBottom - size.Height, "+" + scale, Draw.ForeColorNum);

    if (Printing()) {
        DrawTarget().SetDrawWidth(10);
    } else {
        ScreenSurface().SetDrawWidth(Pgm.ThickLines + 2);
    }
    if (!HaloStare()) {
        Curve(points, &Components::u, XC, c, M, kUColour);
        ColorSet(kVColour);
        Curve(points, &Components::v, XC, c, M, kVColour);
    }
    if (withW) Curve(points, &Components::w, XC, c, M, kWColour);

    Fontz(Fonts.FontArial6);
    const double y = Layout.DiagBottom + 40;
    if (withW) {
        LegendEntry("U", XL + 200, y, 300, kUColour);
        ColorSet(kVColour);
        LegendEntry("V", XC - 150, y, 300, kVColour);
        LegendEntry("W", XR - 500, y, 300, kWColour);
    } else {
        LegendEntry("U", XL + 0.4 * c, y, 400, kUColour);
        ColorSet(kVColour);
        LegendEntry("V", XC + 0.15 * c, y, 400, kVColour);
    }
    Fontz(Fonts.FontArial5);
    Prints(XR + 90, Layout.DiagBottom - 90, Cfg.WindUnits_s, Draw.ForeColorNum);
    // The pen width stays set on the surface, so it is put back once the curves and their legend
    // are drawn.
    if (Printing()) {
        DrawTarget().SetDrawWidth(1);
    } else {
        ScreenSurface().SetDrawWidth(Pgm.ThickLines + 1);
    }
}

// The unit word of the legend: the section's own on a cross-section, the diagram's elsewhere.
const std::string& LegendUnit() { return On(Modes.NoDataChecks) ? Display.SectionWindUnits_s : Cfg.WindUnits_s; }

void FlagsLegend(double x0, double y0) {
    const long fore = Draw.ForeColorNum;
    const double y = y0 + 30;
    float aspect = 1;
    Circles(x0, y0 + 10, fore, 10, platform::fillstyle::Transparent, aspect);
    Lines(x0 + 100, y, x0 + 300, y, fore, 0);
    // The short flag starts 60 units in from the shaft's end and rises 50 units, while the full
    // flag of the next sample starts at the very end and rises 80. That tells 5 from 10.
    Lines(x0 + 160, y, x0 + 150, y - 50, fore, 0);
    Lines(x0 + 400, y, x0 + 600, y, fore, 0);
    Lines(x0 + 400, y, x0 + 380, y - 80, fore, 0);
    Lines(x0 + 700, y, x0 + 900, y, fore, 0);
    Lines(x0 + 700, y, x0 + 685, y - 80, fore, 0);
    Linex(x0 + 750, y, fore);
    if (Printing()) {
        DrawTarget().SetForeColor(platform::QBColor(static_cast<int>(fore)));
        DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    }
    Draw.PolyPoints.redim(3);
    Draw.PolyPoints(1) = Pixel(x0 + 700, y);
    Draw.PolyPoints(2) = Pixel(x0 + 680, y - 80);
    Draw.PolyPoints(3) = Pixel(x0 + 750, y);
    FillPolygon(3, fore, ScreenSurface());
    Fontz(Fonts.FontArial4);
    const double ty = y0 + 60;
    Prints(x0 - 10, ty, "0", fore);
    Prints(x0 + 175, ty, "5", fore);
    Prints(x0 + 450, ty, "10", fore);
    Prints(x0 + 750, ty, "50", fore);
    Prints(x0 + 950, ty, LegendUnit(), fore);
}

void ShaftsLegend(double x0, double y0) {
    const long fore = Draw.ForeColorNum;
    // The sample's length is ShaftScale50, so that value must already be set for the current
    // column when the legend is drawn.
    const double end = x0 + static_cast<double>(WindColumn.ShaftScale50);
    Lines(x0, y0, end, y0, fore, 0);
    float aspect = 1;
    Circles(end, y0, fore, 8, platform::fillstyle::Solid, aspect);
    Fontz(Fonts.FontArial5);
    Prints(end + 50, y0 - 50, "   50 " + LegendUnit(), fore);
}

void VectorsLegend(double x0, double y0) {
    const long fore = Draw.ForeColorNum;
    if (On(WindLegend.VectorHeads)) {
        Lines(x0, y0, x0 + 250, y0, fore, 0);
        Lines(x0 + 250, y0, x0 + 180, y0 - 35, fore, 0);
        Lines(x0 + 250, y0, x0 + 180, y0 + 35, fore, 0);
    }
    Fontz(Fonts.FontArial4);
    // The text keeps its place to the right of the arrow even when the arrow is left out.
    Prints(x0 + 300, y0 - 50, "   Vector winds", fore);
}

void Legend(double Y, double X) {
    const std::string& style = Cfg.WindDisplay_s;
    const bool profiles = On(Layout.WindOnlyDiagram);
    if (profiles && style != "Flags") return;
    double x0;
    if (X > 0) {
        x0 = X + 400;
    } else {
        const double right = Layout.DiagLeft + Layout.DiagWidth;
        // The amount subtracted is the room each style's sample needs. With the right end at 9000,
        // the "Flags" sample starts at 8000 and its unit word at 8950.
        x0 = right - (style == "Flags" ? 1000 : style == "Shafts" ? 600 : 800);
    }
    if (profiles) x0 += 200;
    const double y0 = Y + 400;
    if (style == "Flags") {
        FlagsLegend(x0, y0);
    } else if (style == "Shafts") {
        ShaftsLegend(x0, y0);
    } else if (style == "Vectors") {
        VectorsLegend(x0, y0);
    }
}

}  // namespace

void VwindPlot(double H, int16_t& B, double S) {
    WHATSUB("VwindPlot");
    try {
        VerticalWind(H, B, S);
    } catch (...) {
        Errors();
    }
}

void VwindProfiles(double XL, double XR, int16_t& XC) {
    WHATSUB("VwindProfiles");
    try {
        ComponentPanel(XL, XR, XC);
    } catch (...) {
        Errors();
    }
}

void WindLegendPix(double Y, double X) {
    WHATSUB("WindLegendPix");
    try {
        Legend(Y, X);
    } catch (...) {
        Errors();
    }
}

}  // namespace velt
