#include "diagram/HodoCursor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/HodoFonts.h"
#include "diagram/HodoState.h"
#include "diagram/HodoTable.h"
#include "diagram/WindProfile.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t flag) { return flag != 0; }
bool White() { return Pgm.ScreenColor == 15; }
// The diagram's line-width setting: lines are drawn one wider than it.
int DefaultDrawWidth() { return Pgm.ThickLines; }

// The last index of an array, -1 while it holds nothing.
template <class A>
long Top(const A& a) {
    return a.size() == 0 ? -1 : a.ubound();
}

bool TakesPart(double dir, double hgt) {
    return dir > 0 && HodoGeo.HodoLayerBottom <= hgt && hgt <= HodoGeo.HodoLayerTop;
}

// Line width of the marks: HodoLineWidth on the screen, three times that on the printer.
void MarkWidth() { PenWidth(Hodo.HodoLineWidth, 3 * Hodo.HodoLineWidth); }
void ResetWidth() {
    if (Hodo.HodoLineWidth > 1) PenWidth(DefaultDrawWidth() + 1, 1);
}

// The trace over levels first..last of one set of winds.
template <class Hgt, class Dir, class Spd>
void MarkTrace(long colour, long first, long last, const Hgt& hgt, const Dir& dir, const Spd& spd, long count) {
    MarkWidth();
    const float dot = 2.0f * Hodo.HodoLineWidth;
    bool have = false;
    HodoXY previous;
    for (long i = first; i <= last; ++i) {
        if (i < 1 || i > count) continue;
        if (!TakesPart(dir(i), hgt(i))) continue;
        const HodoXY p = HodoWindXY(dir(i), spd(i));
        if (have) Lines(previous.x, previous.y, p.x, p.y, colour, 0);
        Circles(p.x, p.y, colour, dot, 0, HodoGeo.HodoCircleAspect);
        previous = p;
        have = true;
    }
    ResetWidth();
}

}  // namespace

HodoXY HodoWindPoint(long level) {
    const HodoXY o = HodoOffsets(Snd.DIR(level), Snd.SPD(level));
    return {HodoGeo.HodoOriginX + o.x, HodoGeo.HodoOriginY - o.y};
}

int16_t HodoCursorCopy(float X, float Y) {
    const HodoWorkState& w = HodoWork;
    for (long level = std::max<long>(1, w.WindFirstShown); level <= w.WindLastShown; ++level) {
        if (level > Top(w.HodoPointX) || level > Top(w.HodoPointY)) break;
        if (std::fabs(X - w.HodoPointX(level)) < 15 && std::fabs(Y - w.HodoPointY(level)) < 15)
            return static_cast<int16_t>(level);
    }
    return 0;
}

void HodoCursorMark(long colour, int16_t level) {
    WHATSUB("HodoCursorMark");
    const long n = Snd.WindLvl;
    const long first = level == 1 ? 1 : level - 1, last = level == n ? n : level + 1;
    MarkTrace(colour, first, last, [](long i) { return Snd.HGT(i); }, [](long i) { return double(Snd.DIR(i)); },
              [](long i) { return double(Snd.SPD(i)); }, n);
}

void HodoCursorMark2(long colour, int16_t level) {
    WHATSUB("HodoCursorMark2");
    const HodoWorkState& w = HodoWork;
    const long n = Snd.WindLvl;
    const long first = level == 1 ? 1 : level - 1, last = level == n ? n : level + 1;
    MarkTrace(colour, first, last, [](long i) { return w.HodoHGT(i); },
              [](long i) { return double(w.HodoDIR(i)); }, [](long i) { return double(w.HodoSPD(i)); },
              w.HodoWindCount);
}

void HodoWorkTrace(long colour) {
    WHATSUB("HodoWorkTrace");
    HodoGeometryState& g = HodoGeo;
    const HodoWorkState& w = HodoWork;
    if (HodoView.HodoCompareStage == 2) colour = 9;
    const bool measure = Words.MSG == "FLOAT";
    g.HodoExtentE = g.HodoExtentW = g.HodoExtentN = g.HodoExtentS = 0;
    if (!measure) {
        if (Printing() && colour == 7) PenWidth(1, 1);
        else MarkWidth();
    }
    const bool menuView = On(Display.HodoView) || On(HodoView.HodoFrontMode);
    bool have = false;
    HodoXY previous;
    double maxX = 0, minX = 0, maxY = 0, minY = 0;
    for (long i = 1; i <= w.HodoWindCount; ++i) {
        if (!TakesPart(w.HodoDIR(i), w.HodoHGT(i))) continue;
        const HodoXY o = HodoOffsets(w.HodoDIR(i), w.HodoSPD(i));
        if (measure) {
            maxX = std::max(maxX, o.x);
            minX = std::min(minX, o.x);
            maxY = std::max(maxY, o.y);
            minY = std::min(minY, o.y);
            continue;
        }
        const HodoXY p{g.HodoOriginX + vb::RoundEven(o.x), g.HodoOriginY - vb::RoundEven(o.y)};
        if (have) Lines(previous.x, previous.y, p.x, p.y, colour, 0);
        const float dot = (!have || menuView) ? 10.0f : 5.0f;
        Circles(p.x, p.y, colour, dot, 0, g.HodoCircleAspect);
        previous = p;
        have = true;
    }
    if (measure) {
        g.HodoExtentE = static_cast<float>(vb::RoundEven(maxX));
        g.HodoExtentW = static_cast<float>(vb::RoundEven(-minX));
        g.HodoExtentN = static_cast<float>(maxY);
        g.HodoExtentS = static_cast<float>(-minY);
        return;
    }
    ResetWidth();
}

CursorWind HodoPointToWind(double X, double Y) {
    const HodoGeometryState& g = HodoGeo;
    const double dx = X - g.HodoOriginX, dy = g.HodoOriginY - Y;
    const double t = dy != 0 ? std::atan(dx / (dy / g.HodoAspect)) * kHodoDegPerRad : 0;
    auto correct = [dx, dy](double d) {
        if (dx > 0 && dy > 0) d += 180;
        if (dx > 0 && dy < 0) d += 360;
        if (dx < 0 && dy > 0) d += 180;
        // On an axis through the origin: the direction of that axis.
        if (dx == 0 && dy > 0) d = 180;
        if (dy == 0 && dx > 0) d = 270;
        if (dy == 0 && dx < 0) d = 90;
        if (d == 0) d = 360;
        return d;
    };
    CursorWind w;
    w.dir = static_cast<int16_t>(correct(vb::CInt(t)));
    w.dirExact = correct(t);
    w.speed = g.HodoRadius != 0
                  ? std::fabs(g.HodoMaxSpeed * std::sqrt(dx * dx + (dy / g.HodoAspect) * (dy / g.HodoAspect)) /
                              g.HodoRadius)
                  : 0;
    if (w.speed == 0) w.dir = 0;
    return w;
}

void HodoCursorText(float X, float Y) {
    WHATSUB("HodoCursorText");
    const HodoGeometryState& g = HodoGeo;
    const HodoViewState& v = HodoView;
    HodoWorkState& w = HodoWork;
    if (On(v.HodoFrontMode) && !On(w.HodoShearCalc)) return;
    if (On(v.HodoPanel) && !v.LoopRun_s.empty()) return;
    if (On(v.DragWindEdit) || v.HodoView_s == "Hodogram") return;
    if (!On(w.HodoShearCalc) && !On(w.HodoVectorCalc)) {
        if (X < g.HodoBoxLeft || X > g.HodoBoxRight || Y < g.HodoBoxTop || Y > g.HodoBoxBottom) {
            if (!On(v.HodoExpandedNow) || w.HodoReadoutY > g.HodoBoxBottom)
                Prints(w.HodoReadoutX + 430, w.HodoReadoutY + 30, vb::Space(15), Draw.ForeColorNum);
            return;
        }
    }
    if (!On(v.HodoAnalysisOnly) && !On(w.HodoVectorCalc)) {
        Fontz(FontFixedLarge);
        TransN();
    }
    const CursorWind c = HodoPointToWind(X, Y);
    const int16_t D = c.dir;
    const double S = c.speed;
    const bool knots = Cfg.WindUnits_s == "KNOTS";
    const std::string unit = knots ? "kts" : "m/s";
    const std::string speedText = knots ? vb::Format(S, "###0") : vb::Format(S, "###0.0");
    if (On(w.HodoVectorCalc)) {
        w.HodoVectorSpeed = static_cast<float>(S);
        w.HodoVectorDir = static_cast<float>(c.dirExact);
        return;
    }
    const std::string cursor = vb::Str(D) + "/" + speedText;
    const std::string line = cursor + " " + unit + "  ";
    if (!Printing() && !On(w.HodoShearCalc))
        Prints(w.HodoReadoutX + 430, w.HodoReadoutY + 30, line, White() ? 1 : 11);
    if (Printing() && !On(w.HodoShearCalc)) return;
    const bool inset = !On(v.HodoPanel) && !On(v.HodoFrontMode);
    if (On(v.DragHodoMarks) || On(v.HodoFrontMode) || inset || On(w.HodoShearCalc)) {
        w.HodoCursorDir = D;
        w.HodoCursorSpeed = knots ? S : vb::Round(S / kHodoKnotsToMs, 1);
        if (On(v.HodoFrontMode) || inset || On(w.HodoShearCalc)) return;
    }
    const int16_t level = HodoCursorCopy(X, Y);
    std::string levelLine = "  --          ";
    if (level > 0) {
        const std::string spd = knots ? vb::Format(Snd.SPD(level), "###0")
                                      : vb::Format(Snd.SPD(level) * kHodoKnotsToMs, "###0.0");
        levelLine = vb::Str(Snd.DIR(level)) + "/" + spd + " " + unit + "  ";
    }
    if (On(v.DragHodoMarks)) return;
    const long levelColour = White() ? 4 : 12;
    if (On(v.HodoExpandedNow) && !On(v.HodoFrontMode))
        Prints(w.HodoReadoutX + 1830, w.HodoReadoutY + 30, levelLine, levelColour);
    else
        Prints(w.HodoReadoutX + 430, w.HodoReadoutY + 170, levelLine, levelColour);
    if (On(v.HodoFrontMode) || On(v.StormRelativeView)) return;
    // The barbs of the wind column: only once the column has been drawn.
    auto drawn = [](long l) { return l > 0 && l <= Top(WindProfile.WindPlotY) && WindProfile.WindPlotY(l) != 0; };
    if (!Snd.VELTNAME.empty() && w.HodoMarkedLevel > 0 && drawn(w.HodoMarkedLevel))
        PlotWinds(White() ? 1 : 10, w.HodoMarkedLevel);
    w.HodoMarkedLevel = level;
    if (level > 0 && drawn(level)) PlotWinds(12, level);
}

namespace {

// The Cursor/Wind box under the hodograph stands right of the storm-relative column, level with
// the helicity rows. On a screen where a unit across is longer than a unit down the hodograph
// is narrower and the pressure axis beside it moves left under the box: the box then gets
// narrower, down to the room its read-outs take, and stands centred between the storm-relative
// column's widest text and the axis's labels; where that room is too small it rises beside the
// storm-motion, mean-wind and shear rows above, centred between their widest text and the
// labels. Where neither has room (a wide window, whose type grows with it) it goes under the
// last row, left of the station elevation, if the page holds it there; only where even that
// fails does it keep clear of the labels alone.
constexpr double kBoxWidth = 1350, kBoxHeight = 290, kBoxGap = 30;
struct ReadoutPlace {
    double x, y, width;
};
ReadoutPlace CursorBoxPlace(const HodoGeometryState& g) {
    ReadoutPlace p{g.HodoBoxLeft + 1650.0, g.HodoBoxBottom + 600.0, kBoxWidth};
    const double labelsLeft = HodoPressureLabelsLeft();
    if (p.x + 30 + kBoxWidth + kBoxGap <= labelsLeft) return p;
    Fontz(FontFixedLarge);
    const double readouts = 430 + PrintSizer(vb::Space(15)).Width + kBoxGap;  // as HodoCursorText prints them
    Fontz(FontFixedMedium);
    const double rowsTop = g.HodoBoxBottom + 25.0;  // the text rows under the hodograph, 100 apart
    const double beside[2][2] = {{g.HodoBoxLeft + 750.0 + PrintSizer("SR/9-11km: 360/100").Width, p.y},
                                 {g.HodoBoxLeft + PrintSizer("    Shear: 360/100 kts (0-6km) ").Width,
                                  rowsTop + 600 - kBoxHeight - 10}};
    for (const auto& [textRight, y] : beside) {
        const double span = labelsLeft - textRight;
        if (span < readouts) continue;
        p.width = std::min(span - 2 * kBoxGap, kBoxWidth);
        if (p.width < readouts) p.width = readouts;
        p.x = textRight + (span - p.width) / 2 - 30;
        p.y = y;
        return p;
    }
    // Under the last row (the effective helicity's when it is shown), from the rows' left edge to
    // the station elevation printed beside them.
    const double lastRow = rowsTop + 100.0 * (Pgm.EffectiveSRHflag != 0 ? 9 : 8);
    const double under = lastRow + PrintSizer("0").Height + kBoxGap / 3;
    const double elevationLeft = g.HodoBoxLeft + 1900.0;
    const platform::Surface& page = DrawTarget();
    const double room = std::min(labelsLeft, elevationLeft) - kBoxGap - g.HodoBoxLeft;
    if (room >= readouts && under + kBoxHeight <= page.ScaleTop() + page.ScaleHeight()) {
        p.width = std::max(std::min(room, kBoxWidth), readouts);
        p.x = g.HodoBoxLeft - 30;
        p.y = under;
        return p;
    }
    p.width = readouts;
    p.x = labelsLeft - kBoxGap - p.width - 30;
    return p;
}

}  // namespace

void HodoCursorBox() {
    WHATSUB("HodoCursorBox");
    const HodoGeometryState& g = HodoGeo;
    HodoWorkState& w = HodoWork;
    if (Printing() || On(HodoView.HodoFrontMode) || On(HodoView.FusionMode)) return;
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    Fontz(FontFixedMedium);
    double width = kBoxWidth;
    if (On(HodoView.HodoExpandedNow)) {
        w.HodoReadoutX = g.HodoBoxLeft;
        w.HodoReadoutY = static_cast<int16_t>(g.HodoBoxBottom + 50);
    } else {
        const ReadoutPlace p = CursorBoxPlace(g);
        Fontz(FontFixedMedium);
        w.HodoReadoutX = static_cast<int16_t>(vb::CInt(p.x));
        w.HodoReadoutY = static_cast<int16_t>(vb::CInt(p.y));
        width = p.width;
    }
    const long frame = White() ? 5 : 6, label = Draw.ForeColorNum;
    const double x = w.HodoReadoutX + 30, y = w.HodoReadoutY;
    if (On(HodoView.HodoExpandedNow)) {
        Lines(x, y, x + 1350, y + 170, frame, 1);
        Prints(x + 45, y + 30, "Cursor:", label);
        Lines(x + 1400, y, x + 2750, y + 170, frame, 1);
        Prints(x + 1445, y + 30, "  Wind:", label);
    } else {
        Lines(x, y, x + width, y + kBoxHeight, frame, 1);
        Prints(x + 45, y + 30, "Cursor:", label);
        Lines(x, y + 150, x + width, y + 150, frame, 0);
        Prints(x + 45, y + 170, "  Wind:", label);
    }
}

}  // namespace velt
