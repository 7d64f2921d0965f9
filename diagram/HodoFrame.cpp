/*
 * Picks the speed scale of the hodograph and draws its grid: rings, axes, ring numbers and the 3-D
 * distance scale. HodoRingInterval turns the largest wind into a rounded maximum and ring step,
 * which the drawing routines later read from the shared HodoGeo state together with the centre,
 * ring spacing and ring counts. HodoFrontRedraw drives a full redraw, choosing rings or axes by
 * grid type before the trace and the level positions. HodoRingLabels also leaves the radius and
 * origin for later routines, so it matters even when it draws nothing.
 */
#include "diagram/HodoFrame.h"

#include <algorithm>
#include <string>

#include "analysis/HodoGeometry.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/Procedure.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/HodoCursor.h"
#include "diagram/DrawText.h"
#include "diagram/HodoFonts.h"
#include "diagram/HodoFront.h"
#include "diagram/HodoOverlays.h"
#include "diagram/HodoRoutines.h"
#include "diagram/HodoState.h"
#include "diagram/HodoTable.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t flag) { return flag != 0; }

long TextColor() { return Draw.ForeColorNum; }
long RingColor() { return Draw.ShadeColor; }

}  // namespace

// The 2-D scale takes the first rung that is not below the maximum, so 37 gives 40 with rings
// every 10, and anything over 300 gets the last pair. The 3-D scale chooses its step by size and
// then counts whole steps.
RingChoice HodoRingLadder(float maximum, bool hodogram) {
    if (!hodogram) {
        static const float kLadder[][2] = {{5, 1},    {10, 2},    {20, 5},    {25, 5},   {40, 10},
                                           {50, 10},  {60, 15},   {75, 15},   {100, 20}, {125, 25},
                                           {150, 30}, {200, 50},  {250, 50},  {300, 100}};
        for (const auto& rung : kLadder)
            if (rung[0] >= maximum) return {rung[0], rung[1]};
        return {400, 100};
    }
    float step = 1;
    if (maximum > 700) step = 200;
    else if (maximum > 400) step = 100;
    else if (maximum > 150) step = 50;
    else if (maximum > 79) step = 25;
    else if (maximum > 50) step = 20;
    else if (maximum > 30) step = 10;
    else if (maximum > 10) step = 5;
    else if (maximum > 5) step = 2;
    const long s = vb::CLng(step);
    // Adding one step before the integer division rounds up: 37 with step 10 becomes 47, then 4
    // steps, so 40. An exact multiple moves a full step further, 40 becoming 50, which leaves room
    // outside the strongest wind.
    const long whole = vb::CLng(maximum + step);
    return {static_cast<float>(step * (whole / s)), step};
}

// HodoMaxSpeed is both input and result, so it must hold the measured maximum on entry. In the
// hodogram a second call on the rounded value climbs again, from 37 to 40 and then to 50, while a
// 2-D rung maps to itself.
void HodoRingInterval() {
    HodoGeometryState& g = HodoGeo;
    const bool hodogram = HodoView.HodoView_s == "Hodogram";
    const RingChoice c = HodoRingLadder(g.HodoMaxSpeed, hodogram);
    g.HodoMaxSpeed = c.maximum;
    g.HodoRingStep = c.step;
    // The maximum is the divisor of the scale below; at zero the old HodoRingScale is kept.
    if (c.maximum == 0) return;
    g.HodoRingScale = hodogram ? vb::CInt(g.HodoRadius3D * c.step / c.maximum)
                               : vb::CInt(g.HodoRadius / (c.maximum / c.step));
}

void HodoFrame() {
    WHATSUB("HodoFrame");
    HodoGeometryState& g = HodoGeo;
    const HodoViewState& v = HodoView;
    // Leaving here keeps a waiting request word in MSG, or the scale-bar flag, for a later call.
    if (!On(v.HodoPanel) && !On(v.HodoWide)) return;
    if (On(v.HodoPanel)) Fontz(On(v.HodoExpandedNow) ? FontHodoPanel : FontHodo);
    else Fontz(FontRingLabel);
    const bool hodogram = v.HodoView_s != "Hodograph";
    const double cx = g.HodoCenterX, cy = g.HodoCenterY;
    double R = 0;
    if (hodogram) {
        R = g.HodoRadius3D;
        if (g.HodoMaxSpeed != 0 && g.HodoRingStep != 0)
            g.HodoRingSpacing = vb::CInt(R / (g.HodoMaxSpeed / g.HodoRingStep));
        // The request word works once. Setting the spacing to the full radius makes the ring loop
        // draw just the centre and the outer ring, and HodoRingSpacing keeps that value until it
        // is next computed.
        if (Words.MSG == "top") {
            Words.MSG.clear();
            g.HodoRingSpacing = static_cast<int16_t>(R);
        }
    } else {
        R = static_cast<double>(g.HodoRingSpacing) * std::max(g.HodoRingsRight, g.HodoRingsLeft);
    }
    // The loops below advance by this spacing, so a zero would never let them end.
    if (g.HodoRingSpacing <= 0) return;
    const bool white = Pgm.ScreenColor == 15;
    if (On(HodoFrameFlags.Hodo3DScaleBar)) {
        Fontz(On(v.HodoPanel) ? FontHodoPanel : FontHodo);
        const double y0 = Layout.DiagBottom + 100;
        Lines(cx - R, y0 - 50, cx + R, y0 + 100, Draw.BackColorNum, 2);
        const long c = white ? 1 : 10;
        Lines(cx - R, y0, cx + R, y0, c, 0);
        Lines(cx, y0, cx, y0 + 50, c, 0);
        double value = 0;
        // Distances count outward from the centre, so both sides carry the same positive numbers;
        // the centre gets ticks but no number.
        for (double i = 1; i <= R + 1; i += g.HodoRingSpacing) {
            Lines(cx - i + 1, y0, cx - i + 1, y0 - 50, c, 0);
            Lines(cx + i, y0, cx + i, y0 - 50, c, 0);
            if (value > 0) {
                // Two-digit numbers start further left than one-digit ones, to stay roughly
                // centred on their tick.
                const double d = value > 9 ? 50 : 30;
                Prints(cx - i - d, y0 + 25, vb::Str(value), c);
                Prints(cx + i - d, y0 + 25, vb::Str(value), c);
            }
            value += g.HodoRingStep;
        }
        Prints(cx - 125, y0 + 30, Hodo3D.Hodo3DScale_s == "km" ? "Kilometers" : "   Miles", c);
        HodoFrameFlags.Hodo3DScaleBar = 0;
        return;
    }
    // The base disc comes before the rings so that they are drawn over it.
    if (Words.MSG == "bottom") {
        Words.MSG.clear();
        ColorSet(white ? 37 : 43);
        Circles(cx, cy, 16, static_cast<float>(R), 0, g.HodoCircleAspect);
        Hodo3DNorthRing();
    }
    double value = 0;
    double last = 0;
    // The extra unit keeps the outer ring when the spacing was rounded up: a radius of 2000 in
    // three steps gives 667, and the third ring falls at 2001.
    for (double i = 0; i <= R + 1; i += g.HodoRingSpacing) {
        Circles(cx, cy, RingColor(), static_cast<float>(i), 1, g.HodoCircleAspect);
        if (hodogram && v.Hodo3DTilt == 0 && i > 0 && i < R) {
            const double shown = Hodo3D.Hodo3DScale_s == "kt" ? g.HodoRingStep : value;
            const double d = shown >= 100 ? 65 : shown >= 10 ? 45 : 25;
            TransN();
            Prints(cx + i - d, cy - 25, vb::Str(shown), Draw.ForeColorNum);
        }
        value += g.HodoRingStep;
        last = i;
    }
    // The last ring reached is drawn again in the text colour as the hodogram's rim. Grid type 2
    // gets its numbers here because HodoFrontRedraw does not call HodoRingLabels for it.
    if (hodogram) Circles(cx, cy, TextColor(), static_cast<float>(last), 1, g.HodoCircleAspect);
    else if (Hodo.HodoGridType == 2) HodoRingLabels();
}

void HodoRingLabels() {
    WHATSUB("HodoRingLabels");
    HodoGeometryState& g = HodoGeo;
    const HodoViewState& v = HodoView;
    // In sequence mode, or without a spacing, the drawing is skipped but the radius and origin at
    // the end are still set.
    if (!On(v.HodoSequenceMode) && g.HodoRingSpacing > 0) {
        if (On(v.HodoPanel)) {
            if (On(v.HodoExpandedNow) && On(v.FusionMode)) Fontz(FontLabelCV);
            else if (On(v.HodoExpandedNow)) Fontz(FontHodoLarge);
            else Fontz(FontHodoPanel);
        } else {
            Fontz(FontRingLabel);
        }
        TransN();
        const long color = TextColor();
        const double cx = g.HodoCenterX, cy = g.HodoCenterY;
        const double t = 20;
        const bool circleOnly = On(v.HodoPanel) && Hodo.HodoGridType == 2;
        // With circles only, the numbers straddle the axis: they start 40 left of the centre
        // instead of 40 right, and tv below turns negative, lifting the horizontal ones slightly
        // above the axis.
        const double offset = circleOnly ? -60 : 20, adjust = circleOnly ? -30 : 0;
        const double h = PrintSizer("123").Height;
        // The half with more rings carries the numbers, and a tie goes to the upper or right half.
        // With 3 rings up and 5 down, they run downward with a minus sign.
        const bool upper = g.HodoRingsUp >= g.HodoRingsDown;
        const bool right = g.HodoRingsRight >= g.HodoRingsLeft;
        const double spacing = g.HodoRingSpacing;
        const double yFactor = g.HodoAspect;  // the device factors are equal on our surfaces
        auto tick = [&](double x1, double y1, double x2, double y2) {
            if (!circleOnly) Lines(x1, y1, x2, y2, color, 0);
        };
        long ring = 0;
        for (double i = 0; i <= spacing * g.HodoRingsUp + 1; i += spacing, ++ring) {
            double d = i * yFactor;
            tick(cx - t, cy - d, cx + t, cy - d);
            if (i > 0 && upper && !On(v.MiniSoundingMode)) {
                if (ring == g.HodoRingsRight) d *= 0.99;
                Prints(cx + t + offset, cy - d - 0.45 * h, vb::Str(g.HodoRingStep * ring) + " ", color);
            }
        }
        // Circles need just one run of numbers. If the upper half has them, the horizontal pass is
        // skipped; otherwise the right half can take them.
        bool skipToSettle = circleOnly && upper;
        if (!circleOnly) {
            ring = 0;
            for (double i = 0; i <= spacing * g.HodoRingsDown + 1; i += spacing, ++ring) {
                const double d = i * yFactor;
                tick(cx - t, cy + d, cx + t, cy + d);
                if (i > 0 && !upper) {
                    const std::string label = "-" + vb::Str(g.HodoRingStep * ring) + " ";
                    Prints(cx + t + offset, cy + d - PrintSizer(label).Height / 2 - 10, label, color);
                }
            }
        }
        if (!skipToSettle) {
            const double tv = (t + adjust) * yFactor;
            ring = 0;
            for (double i = 0; i <= g.HodoRingsRight * spacing + 1; i += spacing, ++ring) {
                tick(cx + i, cy - tv, cx + i, cy + tv);
                if (i > 0 && right && !On(v.MiniSoundingMode)) {
                    const std::string label = vb::Trim(vb::Str(g.HodoRingStep * ring));
                    double w = PrintSizer(label).Width;
                    // The outermost number starts 0.85 of its width left of the ring instead of
                    // half, so most of it stays inside.
                    if (ring == g.HodoRingsRight) w *= 1.7;
                    Prints(cx + i - w / 2, cy + tv, label, color);
                }
            }
            if (!circleOnly) {
                ring = 0;
                for (double i = 0; i <= spacing * g.HodoRingsLeft + 1; i += spacing, ++ring) {
                    tick(cx - i, cy - tv, cx - i, cy + tv);
                    if (i > 0 && !right)
                        Prints(cx - i - 30, cy + tv, "-" + vb::Trim(vb::Str(g.HodoRingStep * ring)) + " ", color);
                }
                // The cross-hairs span the whole box, so they need HodoRadius before it is
                // replaced below.
                Lines(cx, g.HodoFloatY, cx, g.HodoFloatY + g.HodoAspect * 2 * g.HodoRadius, color, 0);
                Lines(g.HodoFloatX, cy, g.HodoFloatX + 2.0 * g.HodoRadius, cy, color, 0);
            }
        }
    }
    // The box radius is saved first, because HodoRadius then becomes that of the outermost ring:
    // spacing 300 with 4 rings right and 3 left gives 1200. Another call saves whatever HodoRadius
    // holds by then.
    g.HodoRadiusSaved = g.HodoRadius;
    g.HodoOriginX = g.HodoCenterX;
    g.HodoOriginY = g.HodoCenterY;
    g.HodoRadius = static_cast<int16_t>(g.HodoRingSpacing * std::max(g.HodoRingsRight, g.HodoRingsLeft));
}

void HodoFrontRedraw() {
    WHATSUB("HodoFrontRedraw");
    const HodoViewState& v = HodoView;
    if (On(Display.ForecastSounding)) return;
    if (On(v.HodoSequenceMode)) {
        // This call draws no grid in sequence mode; it is made for the radius and origin it sets.
        HodoRingLabels();
        return;
    }
    AnvilCircles();
    const int16_t grid = Hodo.HodoGridType;
    // Type 1 draws axes, type 2 numbered rings and type 3 both, so the numbers are drawn by one
    // route in each case.
    if (grid == 2 || grid == 3) HodoFrame();
    if (grid == 1 || grid == 3) HodoRingLabels();
    if (On(v.HodoWide)) return;
    HodoLines();
    if (On(v.FusionMode)) return;
    HodoWorkState& w = HodoWork;
    const long n = Snd.WindLvl;
    w.HodoPointX.redim(n);
    w.HodoPointY.redim(n);
    // Positions are indexed by wind level from 1. A WindLastShown of 0 means up to the top level,
    // so 60 levels with both limits at 0 fill 1 to 60.
    const long first = std::max<long>(1, w.WindFirstShown);
    const long last = std::min<long>(n, w.WindLastShown > 0 ? w.WindLastShown : n);
    for (long i = first; i <= last; ++i) {
        const HodoXY p = HodoWindPoint(i);
        w.HodoPointX(i) = vb::CInt(p.x);
        w.HodoPointY(i) = vb::CInt(p.y);
    }
}

}  // namespace velt
