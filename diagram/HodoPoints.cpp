/*
 * Plots the winds of a sounding as a joined trace, draws storm-motion and other vectors from a
 * given point, and fits the ring grid to the reach of the winds. HodoFloatPlot runs HodoPoints
 * once in a measuring mode that draws no trace, then settles one axis after the other from the
 * extents found. The functions work through shared state: Words.MSG carries one-word modes into a
 * call, HodoGeo holds scale and origin, HodoWork the storm motion and its tip. StormVectorPlot
 * fills in that motion and tip, so it has to run before storm-relative winds or vectors are worked
 * out.
 */
#include "diagram/HodoPoints.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/HodoGeometry.h"
#include "analysis/StormMotion.h"
#include "analysis/WindLookups.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "platform/Colors.h"
#include "diagram/DrawText.h"
#include "diagram/HodoFonts.h"
#include "diagram/Hodogram3D.h"
#include "diagram/HodoOverlays.h"
#include "diagram/HodoState.h"
#include "diagram/FrontSymbols.h"
#include "diagram/HodoTable.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Flags count as set for every nonzero value, -1 as well as 1, so they must not be compared with
// 1.
bool On(int16_t flag) { return flag != 0; }
bool White() { return Pgm.ScreenColor == 15; }
// The diagram's line-width setting: lines are drawn one wider than it.
int DefaultDrawWidth() { return Pgm.ThickLines; }

void TraceWidth() { PenWidth(Hodo.HodoLineWidth, 3 * Hodo.HodoLineWidth); }
// Functions that widened the pen call this on their way out when HodoLineWidth is above 1, so that
// later lines do not inherit the trace's width.
void ResetWidth() { PenWidth(DefaultDrawWidth() + 1, 1); }

// An arrowhead at the tip of a vector pointing toward direction + 180: two barbs of 50 units
// toward direction + left and direction - right, joined.
void Arrowhead(double x, double y, double direction, double left, double right, long colour) {
    const double aspect = HodoGeo.HodoAspect;
    // The wind direction tells where the wind comes from, so the barbs run back from the tip along
    // the shaft. For direction 270 with 20 degrees on both sides they point to 290 and 250: each
    // ends 47 units left of the tip, one 17 units (times the aspect) above it, the other as far
    // below.
    const double b1 = (direction + left) / kHodoDegPerRad, b2 = (direction - right) / kHodoDegPerRad;
    const double x1 = x + 50 * std::sin(b1), y1 = y - aspect * 50 * std::cos(b1);
    const double x2 = x + 50 * std::sin(b2), y2 = y - aspect * 50 * std::cos(b2);
    Lines(x, y, x1, y1, colour, 0);
    Lines(x, y, x2, y2, colour, 0);
    Lines(x1, y1, x2, y2, colour, 0);
}

// A vector redrawn at every move of a mouse drag, or drawn in a colour of its own while the
// sounding is edited interactively, ends in a dot; one drawn in the paper colour wipes the
// vector drawn before it and so keeps the arrowhead that vector had.
bool DotAtTip(long colour) { return HodoQuickRedraw() || (colour != Draw.BackColorNum && On(Modes.DragEdit)); }

// The dot at a vector's tip, larger in the 3-D hodogram.
void TipDot(double x, double y, long colour) {
    float aspect = HodoGeo.HodoCircleAspect;
    const float radius = (On(Hodo3DState.HodoFullView) ? 4.0f : 2.0f) * Hodo.HodoLineWidth;
    Circles(x, y, colour, radius, 0, aspect);
}

// One axis of the data-dependent origin; a and b are the extents of the negative (west, south)
// and positive (east, north) side. Returns whether both sides got the same ring count.
bool SettleAxis(bool horizontal, bool forceFull) {
    HodoGeometryState& g = HodoGeo;
    const int16_t full = g.HodoRingCount, margin = HodoWork.HodoFloatMargin;
    const double a = horizontal ? g.HodoExtentW : g.HodoExtentS;
    const double b = horizontal ? g.HodoExtentE : g.HodoExtentN;
    int16_t A = full, B = full, n = full;
    if (!forceFull) {
        // A side whose winds stay within the margin gets only that many rings. With margin 2,
        // spacing 100 and 5 full rings, extents of 150 and 400 give 2 and 5 rings.
        const double small = static_cast<double>(margin) * g.HodoRingSpacing;
        if (a > 0 && b > 0) {
            if (a < small) A = n = margin;
            if (b < small) B = n = margin;
            // When both sides are small, the one reaching farther still gets the full count, so
            // extents of 50 and 120 give 2 and 5; a tie goes to the negative side. When both are
            // large this changes nothing.
            if (A == B) (b > a ? B : A) = full;
        }
        // An extent of zero means no wind lies on that side. This stands outside the test above,
        // which needs winds on both sides.
        if (a == 0) A = n = margin;
        if (b == 0) B = n = margin;
    }
    // The box width of two radii is shared among the rings of the full speed range plus n more.
    // With radius 700, top speed 50 and step 10, n = 2 gives 1400 / 7 = 200 units per ring,
    // against 140 for n = 5.
    const int16_t s = vb::CInt(2.0 * g.HodoRadius / ((g.HodoMaxSpeed + g.HodoRingStep * n) / g.HodoRingStep));
    if (horizontal) {
        g.HodoRingsLeft = A;
        g.HodoRingsRight = B;
        g.HodoRingSpacing = s;
        g.HodoCenterX = static_cast<float>(g.HodoFloatX + static_cast<double>(A) * s);
    } else {
        g.HodoRingsDown = A;
        g.HodoRingsUp = B;
        // Vertical units grow downward from the top edge, so the origin lies below it by the rings
        // of the north side, whereas horizontally it is the west side's count that moves it from
        // the left edge.
        g.HodoCenterY = static_cast<float>(g.HodoFloatY + g.HodoAspect * s * B);
    }
    return A == B;
}

}  // namespace

// Finds the point at fraction f of the way from the first point to the second: from 100 to 300, f
// = 0.25 gives 150. f is not clamped, so values outside 0 to 1 land beyond the ends.
void FindMidPoint(double x1, double y1, double x2, double y2, double f, double& x, double& y) {
    x = x1 + static_cast<float>(x2 - x1) * f;
    y = y1 + static_cast<float>(y2 - y1) * f;
}

LayerWind StormLayerMeanWind() {
    constexpr float kUnset = -99999;
    float u = kUnset, v = kUnset;
    int16_t n = 0;
    MeanWind(Pgm.ShearSRLayerTop, Pgm.ShearSRLayerBot, n, u, v, "");
    // A u still at the preset value means MeanWind delivered no wind for the layer; callers test
    // `found` before using direction and speed.
    if (u == kUnset) return {};
    const WindVector w = UV(u, v);
    return {static_cast<double>(w.dir), w.spd, true};
}

// Works out the storm vector's tip and draws it. The tip is stored even when drawing is off,
// because the storm-relative vectors start there. HodoCursorDir and HodoCursorSpeed hold its x and
// y in drawing units, not a direction and a speed.
void StormVectorPlot(long colour) {
    WHATSUB("StormVectorPlot");
    HodoGeometryState& g = HodoGeo;
    HodoWorkState& w = HodoWork;
    double x = 0, y = 0, d = 0;
    if (On(HodoView.DragStormMotion)) {
        x = w.HodoCursorDir;
        y = w.HodoCursorSpeed;
    } else {
        const std::string& m = Snd.StormMotion;
        const std::size_t slash = m.find('/');
        // Without a "direction/speed" text the stored motion and tip stay as they were, and a mode
        // waiting in Words.MSG is not used up.
        if (m.empty() || slash == std::string::npos) return;
        d = vb::Val(m.substr(0, slash));
        double s = g.HodoMaxSpeed != 0 ? vb::Val(m.substr(slash + 1)) : 0;
        double length = g.HodoMaxSpeed != 0 ? g.HodoRadius * s / g.HodoMaxSpeed : 0;
        if (Cfg.WindUnits_s == "M/S") {
            s *= kHodoKnotsToMs;
            length *= kHodoKnotsToMs;
        }
        // The vector points where the storm goes, opposite to the direction it comes from.
        // "240/30" with radius 500 and top speed 60 in knots gives length 250 toward 60 degrees:
        // 216.5 units right of the origin and 125 times the aspect above it.
        double a = d + 180;
        if (a > 360) a -= 360;
        a /= kHodoDegPerRad;
        x = g.HodoOriginX + length * std::sin(a);
        y = g.HodoOriginY - g.HodoAspect * length * std::cos(a);
        w.StormDir = vb::CInt(d);
        w.StormSpeed = vb::CInt(s);
        w.HodoCursorDir = x;
        w.HodoCursorSpeed = y;
    }
    // Both modes stop after the motion and tip are stored, and clear themselves. "SkipPlot" is
    // tested only once plotting is known to be on, so otherwise it stays in Words.MSG and callers
    // have to put the old text back.
    if (Words.MSG == "NoSMplot") {
        Words.MSG.clear();
        return;
    }
    if (!On(Cfg.PlotStormMotion)) return;
    if (Words.MSG == "SkipPlot") {
        Words.MSG.clear();
        return;
    }
    TraceWidth();
    Lines(g.HodoOriginX, g.HodoOriginY, x, y, colour, 0);
    if (DotAtTip(colour)) TipDot(x, y, colour);
    else Arrowhead(x, y, d, 20, 20, colour);
    if (Hodo.HodoLineWidth >= 2) ResetWidth();
}

// Draws a vector from any start point. Length is a speed scaled to the rings, except with "hold"
// or in glyph mode, where it is already in drawing units. Words.MSG is read but not cleared here,
// so the caller has to reset it.
void HodoVectorMarks(double x0, double y0, double direction, double length, long colour, const char* unit) {
    WHATSUB("HodoVectorMarks");
    const HodoGeometryState& g = HodoGeo;
    if (On(Display.SoundingView) && !On(HodoView.HodoDisplay) && !On(Cfg.PlotHodo)) return;
    // The frontal display draws only its fronts and their glyphs with vectors.
    const bool front = Words.MSG == "front", glyph = On(FrontSymbols.FrontGlyphMode);
    if (On(HodoView.CompareSecond) || (On(HodoView.HodoFrontMode) && !front && !glyph)) return;
    // An empty or null unit marks a length in knots, converted when the display is in metres per
    // second; any other text means it is used as given.
    if ((unit == nullptr || *unit == 0) && Cfg.WindUnits_s == "M/S") length *= kHodoKnotsToMs;
    double L = length;
    if (Words.MSG != "hold" && !glyph) L = g.HodoMaxSpeed == 0 ? 0 : g.HodoRadius * length / g.HodoMaxSpeed;
    double a = direction + 180;
    if (a > 360) a -= 360;
    a /= kHodoDegPerRad;
    const double x = x0 + L * std::sin(a), y = y0 - g.HodoAspect * L * std::cos(a);
    // A front's vectors stand out from the winds': twice, on paper three times, the trace width.
    if (glyph) PenWidth(2, 4);
    else if (front) PenWidth(2 * Hodo.HodoLineWidth, 3 * Hodo.HodoLineWidth);
    else PenWidth(Hodo.HodoLineWidth, 2 * Hodo.HodoLineWidth);
    Lines(x0, y0, x, y, colour, 0);
    if (!front) {
        if (DotAtTip(colour)) TipDot(x, y, colour);
        else Arrowhead(x, y, direction, 28, 20, colour);
    }
    if (Hodo.HodoLineWidth > 1) ResetWidth();
}

void HodoStormMarks(long colour) {
    WHATSUB("HodoStormMarks");
    const HodoViewState& v = HodoView;
    const HodoGeometryState& g = HodoGeo;
    if (On(v.HodoFrontMode) || Analysis.StormMotionNA == -1) return;
    if (On(Display.SoundingView) && !On(v.HodoDisplay) && !On(Cfg.PlotHodo)) return;
    const long box = Draw.BackColorNum;
    if (Snd.StormMode == "AUTO" && (On(v.HodoPanel) || Cfg.HodoLocation_s == "Wide")) {
        if ((colour == 9 || colour == 12 || colour == 4 || colour == box) && Pgm.StormMethod == 1 &&
            On(Hodo.PlotLeftMover)) {
            // StormVectorPlot reads its motion from Snd, so the left mover is lent to it and the
            // real motion put back. Words.MSG is kept too, since the first call may use up a mode
            // that the second one needs.
            const std::string kept = Snd.StormMotion;
            const std::string keptMsg = Words.MSG;
            Snd.StormMotion = Analysis.BunkersLM_s;
            if (On(Cfg.PlotStormMotion)) StormVectorPlot(colour == box ? box : colour == 12 ? 12 : 13);
            Snd.StormMotion = kept;
            Words.MSG = keptMsg;
        }
    }
    if (On(v.HodoMini) && On(Cfg.PlotMeanWind)) {
        const LayerWind m = StormLayerMeanWind();
        if (m.found) HodoVectorMarks(g.HodoOriginX, g.HodoOriginY, m.dir, m.spd, 6, "");
    }
    // Comes after the left mover because each call overwrites the stored motion and tip;
    // storm-relative work is to find the sounding's own motion there.
    StormVectorPlot(colour);
    if (On(v.HodoMini)) {
        Fontz(FontStormLabel);
        if (On(Cfg.PlotStormMotion)) Prints(g.HodoBoxRight - 170, g.HodoBoxBottom - 180, "S-M", colour);
        if (On(Cfg.PlotMeanWind)) Prints(g.HodoBoxRight - 170, g.HodoBoxBottom - 100, "M-W", 6);
    }
}

// Walks the wind levels from the bottom up and, depending on the mode, measures their reach, works
// out storm-relative winds or draws the trace. fraction and vanishHeight matter only in the
// sequence. Setting first or last to 0 takes all levels.
void HodoPoints(long colour, int16_t first, int16_t last, float& fraction, int16_t& vanishHeight) {
    WHATSUB("HodoPoints");
    HodoGeometryState& g = HodoGeo;
    HodoViewState& v = HodoView;
    HodoWorkState& w = HodoWork;
    // The dot setting is changed for this run only and restored at the end, so an early return
    // added in between would leave the user's configuration altered.
    const int16_t keptDataDots = Cfg.HodoDataDots;
    if (!On(v.HodoMini)) Cfg.HodoDataDots = On(Hodo.PlotHodoDots) ? 1 : 0;
    if (On(v.HodoWide)) {
        if (Hodo.HodoDataLabels == 0) Cfg.HodoDataDots = 1;
        if (Hodo.HodoDataLabels == 3) Hodo.PlotHodoDots = -1;
    }
    const bool measure = Words.MSG == "FLOAT";
    g.HodoExtentE = g.HodoExtentW = g.HodoExtentN = g.HodoExtentS = 0;
    double maxX = 0, minX = 0, maxY = 0, minY = 0;
    const long base = colour;
    if (!On(v.HodoAnalysisOnly) && !measure) TraceWidth();
    // A tip at 0, 0 means that no storm vector has been worked out yet. "NoSMplot" gets the motion
    // and tip stored without drawing them, before the storm-relative components below need them.
    if (On(v.HodoDisplay) && w.HodoCursorDir == 0 && w.HodoCursorSpeed == 0 && !On(v.HodoAnalysisOnly)) {
        const std::string kept = Words.MSG;
        Words.MSG = "NoSMplot";
        HodoStormMarks(0);
        Words.MSG = kept;
    }
    const long n = Snd.WindLvl;
    long from = 1, to = n;
    if (first != 0 && last != 0) {
        from = first;
        to = std::min<long>(last, n);
    }
    double us = 0, vs = 0;
    if (On(v.StormRelativeView)) {
        w.HodoSRDir.redim(to);
        w.HodoSRSpeed.redim(to);
        us = w.StormSpeed * std::sin(w.StormDir / kHodoDegPerRad);
        vs = w.StormSpeed * std::cos(w.StormDir / kHodoDegPerRad);
    }
    const bool menuView = On(Display.HodoView) || On(v.HodoFrontMode);
    const bool seq = On(v.HodoSequenceMode);
    bool have = false, kmDone = false;
    HodoXY previous;
    for (long i = from; i <= to; ++i) {
        long c = base;
        if (seq) {
            // In the sequence the colour comes in as a negated brightness, and the height picks
            // the red, green and blue parts that receive it. A base of -200 at 2500 m falls in
            // band 3 and gives red 200, green 200, blue 0, negated again.
            const long k = -base;
            const double h = Snd.HGT(i);
            const int r = h <= 1000 ? 1 : h <= 2000 ? 2 : h <= 3000 ? 3 : h <= 4000 ? 4 : h <= 5000 ? 5 : 6;
            static const int mask[7][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {0, 0, 1}};
            c = -platform::RGB(static_cast<int>(k * mask[r][0]), static_cast<int>(k * mask[r][1]),
                               static_cast<int>(k * mask[r][2]));
        } else if (On(Snd.WindWFlag) && !On(v.HodoFrontMode) && !On(v.CompareFlag) && Snd.VVEL.size() > 0 && i <= Snd.VVEL.ubound()) {
            c = Snd.VVEL(i) >= 0 ? 12 : (White() ? 1 : 9);
        }
        // Levels without a positive direction or outside the layer are passed over without
        // breaking the trace: the next plotted level is joined to the last one before the gap.
        if (!(Snd.DIR(i) > 0 && g.HodoLayerBottom <= Snd.HGT(i) && Snd.HGT(i) <= g.HodoLayerTop)) continue;
        const HodoXY o = HodoOffsets(Snd.DIR(i), Snd.SPD(i));
        if (On(v.StormRelativeView)) {
            const double d = Snd.DIR(i) / kHodoDegPerRad;
            // Storm and wind components are both formed from the direction of origin, so they can
            // be subtracted directly and UV gives a direction of the same kind.
            const WindVector sr = UV(Snd.SPD(i) * std::sin(d) - us, Snd.SPD(i) * std::cos(d) - vs);
            w.HodoSRDir(i) = sr.dir;
            w.HodoSRSpeed(i) = static_cast<float>(sr.spd);
        }
        if (measure) {
            // The limits start at 0, so the origin always counts: eastward offsets from 20 to 300
            // give an east extent of 300 and a west extent of 0, which SettleAxis takes as an
            // empty side.
            maxX = std::max(maxX, o.x);
            minX = std::min(minX, o.x);
            maxY = std::max(maxY, o.y);
            minY = std::min(minY, o.y);
            continue;
        }
        if (v.HodoView_s != "Hodograph") continue;
        HodoXY p{g.HodoOriginX + vb::RoundEven(o.x), g.HodoOriginY - vb::RoundEven(o.y)};
        if (have) {
            HodoXY a = previous, b = p;
            if (seq) {
                // Both ends of the segment are drawn toward a vanishing point midway across the
                // sequence box and vanishHeight above its bottom. A fraction of 1 leaves them in
                // place, 0.5 moves them halfway, 0 collapses them onto the point.
                const double x0 = vb::RoundEven((w.HodoSeqBox[0] + w.HodoSeqBox[1]) / 2);
                const double y0 = w.HodoSeqBox[3] - vanishHeight;
                a = {x0 + (a.x - x0) * fraction, y0 + (a.y - y0) * fraction};
                b = {x0 + (b.x - x0) * fraction, y0 + (b.y - y0) * fraction};
            }
            Lines(a.x, a.y, b.x, b.y, c, 0);
        }
        float dot = !have ? 10.0f : 5.0f;
        if (menuView) dot = 10;
        if (On(v.FusionMode)) dot = 20;
        if (Cfg.HodoDataDots == 1) Circles(p.x, p.y, c, dot, 0, g.HodoCircleAspect);
        if (Hodo.HodoDataLabels > 0 || On(FrontSymbols.FrontHighlight)) {
            const long lc = White() ? 4 : 11;
            if (Hodo.HodoDataLabels != 3 || On(FrontSymbols.FrontHighlight)) {
                HodoHeightLabels(lc, static_cast<int16_t>(i), p.x, p.y);
            } else if (!kmDone) {
                // The kilometre marks cover the whole layer in one call, so they are made once, at
                // the first plotted level, not per level.
                HodoKmMarks(On(v.FusionMode) ? 30 : 15, g.HodoLayerBottom, g.HodoLayerTop, "");
                kmDone = true;
            }
        }
        if (On(v.HodoDisplay) && !On(v.HodoFrontMode) && (On(Hodo.PlotGroundRelVectors) || On(Hodo.PlotStormRelVectors))) {
            if (Hodo.HodoLineWidth >= 2) PenWidth(DefaultDrawWidth() + 1, 1);
            if (On(Hodo.PlotGroundRelVectors)) Lines(g.HodoOriginX, g.HodoOriginY, p.x, p.y, 8, 0);
            if (On(Hodo.PlotStormRelVectors) && Analysis.StormMotionNA != -1) {
                // A tip left of or above the box cannot serve as a starting point, which includes
                // the unset 0, 0 when the box lies clear of that corner; it is worked out again
                // without drawing.
                if (w.HodoCursorDir < g.HodoBoxLeft || w.HodoCursorSpeed < g.HodoBoxTop) {
                    const std::string kept = Words.MSG;
                    Words.MSG = "SkipPlot";
                    StormVectorPlot(0);
                    Words.MSG = kept;
                }
                Lines(w.HodoCursorDir, w.HodoCursorSpeed, p.x, p.y, 5, 0);
            }
            // The vectors may have changed the pen, so the trace's width is set again before the
            // next segment.
            TraceWidth();
        }
        previous = p;
        // After a drawing run the centre fields hold the last plotted point, no longer the grid's
        // centre. A measuring run never gets here and leaves them alone.
        g.HodoCenterX = static_cast<float>(p.x);
        g.HodoCenterY = static_cast<float>(p.y);
        have = true;
    }
    if (measure) {
        g.HodoExtentE = static_cast<float>(vb::RoundEven(maxX));
        g.HodoExtentW = static_cast<float>(vb::RoundEven(-minX));
        g.HodoExtentN = static_cast<float>(maxY);
        g.HodoExtentS = static_cast<float>(-minY);
    } else if (v.HodoView_s == "Hodograph" && Cfg.HodoDataDots == 2) {
        HodoKmMarks(10, 0, g.HodoLayerTop, "mini");
    }
    if (!On(v.HodoAnalysisOnly) && !measure && Hodo.HodoLineWidth > 1) ResetWidth();
    Cfg.HodoDataDots = keptDataDots;
}

// Needs HodoCenterX and HodoCenterY at the grid's centre on entry, and moves them to the new
// origin when it depends on the data. In a loop that keeps its scale, the rings and origin already
// set are left untouched.
void HodoFloatPlot() {
    WHATSUB("HodoFloatPlot");
    HodoGeometryState& g = HodoGeo;
    HodoWork.HodoFloatMargin = 2;
    if (!On(Pgm.LoopNoReScaling) || HodoView.LoopRun_s.empty()) {
        g.HodoRingsLeft = g.HodoRingsRight = g.HodoRingsUp = g.HodoRingsDown = g.HodoRingCount;
        g.HodoRingSpacing = g.HodoRingScale;
        // The left and top edges of the full grid are fixed first, as the origin is later counted
        // from them: centre 1000, spacing 100 and 5 rings give a left edge of 500.
        g.HodoFloatX = vb::CInt(g.HodoCenterX - static_cast<double>(g.HodoRingSpacing) * g.HodoRingCount);
        g.HodoFloatY = vb::CInt(g.HodoCenterY - g.HodoAspect * g.HodoRingSpacing * g.HodoRingCount);
        if (!Snd.VELTNAME.empty() && Cfg.HodoGridOrigin == 2) {
            Words.MSG = "FLOAT";
            float f = 0;
            int16_t h = 0;
            HodoPoints(12, 0, 0, f, h);
            Words.MSG.clear();
            // The axis with the wider spread of winds is settled first. If its two sides come out
            // equal, the other axis is forced to full rings on both sides whatever its winds.
            const bool horizontalFirst = g.HodoExtentE + g.HodoExtentW > g.HodoExtentN + g.HodoExtentS;
            const bool symmetric = SettleAxis(horizontalFirst, false);
            SettleAxis(!horizontalFirst, symmetric);
        }
    }
}

}  // namespace velt
