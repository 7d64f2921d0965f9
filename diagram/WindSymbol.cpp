#include "diagram/WindSymbol.h"

#include <algorithm>
#include <cmath>

#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/PlotLayers.h"
#include "sounding/AnalysisState.h"

namespace velt {

namespace {

constexpr double kRadPerDeg = 3.14159265358979 / 180;
constexpr double kWideSkewStretch = 1.294;

// Shaft length L, barb spacing S, longest "Shafts" shaft, half-barb inset H, barb length B.
struct SymbolSize {
    long L = 0, S = 0, Lmax = 0, H = 0, B = 0;
};

SymbolSize SizeOf(const std::string& word) {
    SymbolSize z;
    if (word == "xtr") z = {660, 90, 900, 210, 0};
    if (word == "hug") z = {440, 60, 600, 140, 0};
    if (word == "big") z = {220, 30, 300, 70, 0};
    if (word == "med") z = {165, 23, 225, 53, 0};
    if (word == "sml") z = {110, 15, 150, 35, 0};
    z.B = vb::CLng(z.L / 2.0);  // halves to even: 82 for "med"
    return z;
}

struct Point {
    double x = 0, y = 0;
};

// The point at distance d and angle a (degrees clockwise from screen-up) from p, rounded.
Point Along(const Point& p, double d, double a) {
    const double k = WindColumn.WideSkewT ? kWideSkewStretch : 1;
    return {static_cast<double>(vb::CLng(p.x + d * std::sin(a * kRadPerDeg) * k)),
            static_cast<double>(vb::CLng(p.y - d * std::cos(a * kRadPerDeg) / k))};
}

// While a symbol is measured instead of drawn: the highest and the lowest y it reaches, and
// its leftmost and rightmost x.
struct Measure {
    bool on = false;
    double top = 0, bottom = 0, left = 0, right = 0;
    void take(const Point& p) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
};
Measure measure;

void Line(const Point& a, const Point& b, long colour) {
    if (measure.on) {
        measure.take(a);
        measure.take(b);
        return;
    }
    Lines(a.x, a.y, b.x, b.y, colour, 0);
}

// The device pixel of a diagram point, as FillPolygon takes it.
platform::PixelPoint Pixel(const Point& p) {
    return {vb::CLng((p.x * Draw.PixPerUnitX + Draw.PageOffsetX) / Screen.ws),
            vb::CLng(p.y * Draw.PixPerUnitY + Draw.PageOffsetY)};
}

// The colour of a section wind of speed v by the gradient.
long GradientColour(double v, long colour) {
    const WindColumnState& w = WindColumn;
    double index;
    if (w.GradientSingle) {
        if (v < w.GradientLowF || v > w.GradientHighF) return Draw.ForeColorNum;
        const double R = w.GradientHighF - w.GradientLowF;
        index = R <= 0 ? 0 : std::abs((v - w.GradientLowF) * 1000 / R);
    } else {
        const long R = vb::CLng(static_cast<double>(w.GradientHigh) - w.GradientLow);
        index = R <= 0 ? 0 : std::abs((v - w.GradientLow) * 1000 / static_cast<double>(R));
        if (index > 1000) index = 1000;
    }
    const long i = vb::CLng(index);
    if (i < 0 || i > w.GradientColors.ubound()) return colour;
    return -static_cast<long>(w.GradientColors(i));
}

// Puts back WindX and the pen however the symbol ends.
class KeepColumn {
public:
    explicit KeepColumn(bool widened) : x_(WindColumn.WindX), widened_(widened) {}
    ~KeepColumn() {
        WindColumn.WindX = x_;
        if (widened_ && Draw.DrawSurface) ScreenSurface().SetDrawWidth(Pgm.ThickLines + 1);
    }
    KeepColumn(const KeepColumn&) = delete;
    KeepColumn& operator=(const KeepColumn&) = delete;

private:
    double x_;
    bool widened_;
};

}  // namespace

double WindSymbolReach(const std::string& size) {
    const SymbolSize z = SizeOf(size);
    const double reach = static_cast<double>(std::max(z.Lmax, z.L + z.S + z.B + 10));
    return WindColumn.WideSkewT ? reach * kWideSkewStretch : reach;
}

double WindInUnits(double knots, const std::string& unit) {
    if (unit == "M/S") return knots * 0.514444;
    if (unit == "MPH") return knots * 1.15155;
    if (unit == "KPH") return knots * 1.85325;
    return knots;
}

void WindBarbs(double Direction, float Speed, double Y, long Color) {
    WHATSUB("WindBarbs");
    const bool section = Modes.NoDataChecks != 0;
    // 1. The speed in the display unit; a section converts only to m/s and mph.
    double v = Speed;
    if (!section) {
        v = WindInUnits(Speed, Cfg.WindUnits_s);
    } else if (Display.SectionWindUnits_s == "M/S" || Display.SectionWindUnits_s == "MPH") {
        v = WindInUnits(Speed, Display.SectionWindUnits_s);
    }
    // 2. A section coloured by speed takes its colour from the gradient.
    long colour = Color;
    if (section && WindColumn.SectionWindColor == -1) colour = GradientColour(v, Color);
    // 3. The pen while the hodograph cursor is dragged or the scanner's sequence runs.
    const bool widened = WindColumn.HodoCursorDrag != 0 || WindColumn.ScannerSequence != 0;
    if (widened) ScreenSurface().SetDrawWidth(2);
    KeepColumn keep(widened);
    // 4. Side by side in a comparison.
    const bool tephi = Cfg.DiagramType == 2;
    if (PlotState.CompareFirst) WindColumn.WindX -= tephi ? 250 : 100;
    if (PlotState.CompareSecond) WindColumn.WindX += tephi ? 350 : 450;

    // 5. Dimensions; D runs from the outer end of the shaft toward the station point.
    SymbolSize z = SizeOf(WindColumn.BarbSize_s);
    long D = z.L + z.S;
    const std::string& style = Cfg.WindDisplay_s;
    const bool shafts = style == "Shafts", vectors = style == "Vectors";
    // 6. Style preparation.
    if (shafts) {
        const double f = Analysis.MaxWindSpd == 0 ? 0 : z.Lmax / static_cast<double>(Analysis.MaxWindSpd);
        WindColumn.ShaftScale50 = vb::CLng(50 * f);
        z.L = vb::CLng(v * f);
        if (z.L > z.Lmax) {
            z.L = z.Lmax;
            D = z.Lmax + z.S;
        }
        if (section && (Display.SectionWindUnits_s == "M/S" || Display.SectionWindUnits_s == "MPH")) {
            const double c = Display.SectionWindUnits_s == "M/S" ? 0.514444 : 1.15155;
            z.L = vb::CLng(z.L * c);
            WindColumn.ShaftScale50 = vb::CLng(WindColumn.ShaftScale50 * c);
        }
    }
    double dir = Direction;
    if (vectors) {
        dir += 180;
        if (dir > 360) dir -= 360;
    }
    // 7. The side the barbs and flags stand on.
    int sigma = Pgm.Feathers == 1 ? 1 : Pgm.Feathers == -1 ? -1 : (Analysis.HemiSign < 0 ? -1 : 1);
    // 8. Flags, full barbs and a half barb: the speed to the nearest 5.
    long n = vb::CLng(v + 2) / 10;
    const long F = n / 5;
    n %= 5;
    const long r = vb::CLng(v) % 10;
    const bool half = r >= 3 && r <= 7;

    const Point station{WindColumn.WindX, Y};
    float aspect = 1;
    // 9. The dot at the station point.
    if (!vectors && Cfg.WindDots != 0 && !measure.on) Circles(station.x, station.y, colour, 6, 0, aspect);
    // 10.
    if (Cfg.WindShafts == 0) return;
    // 11. Calm.
    if (v == 0) {
        if (measure.on) {
            measure.take({station.x - 30, station.y - 30});
            measure.take({station.x + 30, station.y + 30});
        } else {
            Circles(station.x, station.y, colour, 30, 1, aspect);
        }
        return;
    }
    if (v < 0) return;
    // 12. The shaft.
    const Point tip = Along(station, static_cast<double>(z.L), dir);
    Line(station, tip, colour);
    if (shafts) return;
    // 13. The arrow head.
    if (vectors) {
        Line(tip, Along(tip, D / 3.0, dir - 210), colour);
        Line(tip, Along(tip, D / 3.0, dir + 210), colour);
        return;
    }
    // 14. Flags, the first reaching S beyond the tip.
    for (long k = 1; k <= F; ++k) {
        if (k > 1) D -= z.S + 15;
        const Point p1 = Along(station, static_cast<double>(D), dir);
        const Point p2 = Along(p1, static_cast<double>(z.B), dir + 90 * sigma);
        const Point p3 = Along(p2, static_cast<double>(z.B + 6), dir + 252 * sigma);
        if (measure.on) {
            for (const Point& p : {p1, p2, p3}) measure.take(p);
            continue;
        }
        Draw.PolyPoints.redim(3);
        Draw.PolyPoints(1) = Pixel(p1);
        Draw.PolyPoints(2) = Pixel(p2);
        Draw.PolyPoints(3) = Pixel(p3);
        FillPolygon(3, colour, DrawTarget());
    }
    // 15.
    if (F > 0) D -= z.S + 8;
    // 16. Full barbs, from the tip toward the station point.
    for (long k = 1; k <= n; ++k) {
        D -= z.S;
        const Point from = Along(station, static_cast<double>(D), dir);
        Line(from, Along(from, static_cast<double>(z.B + 10), dir + 72 * sigma), colour);
    }
    // 17. The half barb; alone it stands H in from the tip.
    if (half) {
        if (F == 0 && n == 0) D -= z.H;
        D -= z.S;
        const Point from = Along(station, static_cast<double>(D), dir);
        Line(from, Along(from, z.B / 1.75, dir + 72 * sigma), colour);
    }
}

SymbolRise WindSymbolRise(double Direction, float Speed) {
    const double x = WindColumn.WindX;
    measure = {true, 0, 0, x, x};
    struct Off {
        ~Off() { measure.on = false; }
    } off;
    WindBarbs(Direction, Speed, 0, 0);
    return {-measure.top, measure.bottom, x - measure.left, measure.right - x};
}

}  // namespace velt
