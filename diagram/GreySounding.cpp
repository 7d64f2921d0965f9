#include "diagram/GreySounding.h"

#include <cmath>
#include <optional>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/PlotLayers.h"
#include "diagram/Transforms.h"
#include "platform/Surface.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

struct Segment {
    double x1, y1, x2, y2;
};

double Left() { return Layout.DiagLeft; }
double Right() { return Layout.DiagLeft + Layout.DiagWidth; }

bool Inside(double x, double y) {
    return Left() <= x && x <= Right() && Layout.DiagTop <= y && y <= Layout.DiagBottom;
}

// Cuts a segment to the plot area in the traces' order of steps; a segment wholly left or
// right of it gets x1 = 0 (a real x is never 0).
Segment Clip(const Segment& s) {
    const double L = Left(), R = Right(), T = Layout.DiagTop, B = Layout.DiagBottom;
    auto frac = [](double num, double den) { return den == 0 ? 0.0 : num / den; };
    Segment c = s;
    if (s.x1 < L) {
        c.x1 = L;
        c.y1 = s.y2 - (s.y2 - s.y1) * frac(s.x2 - L, s.x2 - s.x1);
    }
    if (s.x2 < L) {
        c.x2 = L;
        c.y2 = s.y1 - (s.y1 - s.y2) * frac(s.x1 - L, s.x1 - s.x2);
    }
    if (s.x1 > R) {
        c.x1 = R;
        c.y1 = s.y2 - (s.y2 - s.y1) * frac(s.x2 - R, s.x2 - s.x1);
    }
    if (s.x2 > R) {
        c.x2 = R;
        c.y2 = s.y1 - (s.y1 - s.y2) * frac(s.x1 - R, s.x1 - s.x2);
    }
    if ((s.x1 < L && s.x2 < L) || (s.x1 > R && s.x2 > R)) c.x1 = 0;
    if (s.y2 < T || c.y2 < T) {
        c.y2 = T;
        c.x2 = s.x1 - (s.x1 - s.x2) * frac(s.y1 - T, s.y1 - s.y2);
    }
    if (s.y1 > B || c.y1 > B) {
        c.y1 = B;
        c.x1 = s.x2 - (s.x2 - s.x1) * frac(s.y2 - B, s.y2 - s.y1);
    }
    return c;
}

struct Drawing {
    long colour;
    int t;  // trace width setting
    double dash, gap;
    std::optional<DiagramPoint> pending;  // the start of a dashed piece too short to draw yet
    bool gapMarked = false;

    // The level mark: the optional open circle, then the filled dot.
    void Dot(double x, double y) const {
        float aspect = 0;
        if (Cfg.TTdCircles != 0) Circles(x, y, colour, static_cast<float>(7 * t + 6), 1, aspect);
        aspect = 0;
        Circles(x, y, colour, static_cast<float>(t + 6), 0, aspect);
    }

    void Dashes(Segment c) {
        if (c.x1 == 0 || c.y1 < Layout.DiagTop || c.y2 < Layout.DiagTop) return;
        if (c.y1 > Layout.DiagBottom || c.y2 > Layout.DiagBottom) {
            pending.reset();
            return;
        }
        if (pending) {
            c.x1 = pending->x;
            c.y1 = pending->y;
            pending.reset();
        }
        const double dx = c.x2 - c.x1, dy = c.y2 - c.y1;
        const double S = std::sqrt(dx * dx + dy * dy);
        if (S <= gap) {
            pending = DiagramPoint{c.x1, c.y1};
            return;
        }
        const double step = dash + gap;
        long k = static_cast<long>(S / step);
        const bool more = S - static_cast<double>(k) * step >= gap;
        if (more) ++k;
        for (long j = 1; j <= k; ++j) {
            const double from = static_cast<double>(j - 1) * step;
            const double to = j == k && more ? S : from + dash;
            const double ax = c.x1 + dx * from / S, ay = c.y1 + dy * from / S;
            const double bx = c.x1 + dx * to / S, by = c.y1 + dy * to / S;
            if (Inside(ax, ay) && Inside(bx, by)) Lines(ax, ay, bx, by, colour, 0);
        }
    }
};

}  // namespace

void PlotGreySounding(long colour) {
    WHATSUB("PlotGreySounding");
    ++PlotState.PlotCount;
    const int t = Cfg.TTdThickLines;
    PenWidth(t + Pgm.ThickLines, 4 * t);
    const PlotLayerState& s = PlotState;
    const bool tephigram = Cfg.DiagramType == 2;
    Drawing d{colour, t, 20.0 * (t + 1), 10.0 * (t + 1), std::nullopt, false};

    if (s.OrigLvl >= 2) {
        for (long i = 2; i <= s.OrigLvl; ++i) {
            const float p1 = s.OrigPRS(i - 1), p2 = s.OrigPRS(i);
            const DiagramPoint t1 = PlaceState(s.OrigTMP(i - 1), p1), t2 = PlaceState(s.OrigTMP(i), p2);
            const bool dewPair = s.OrigDPT(i - 1) != kMissingDewPoint && s.OrigDPT(i) != kMissingDewPoint;

            const Segment tc = Clip({t1.x, t1.y, t2.x, t2.y});
            const bool tDrawn = Inside(tc.x1, tc.y1) && Inside(tc.x2, tc.y2);
            if (tDrawn) Lines(tc.x1, tc.y1, tc.x2, tc.y2, colour, 0);
            if (Cfg.TTdDots != 0) {
                if (Inside(t1.x, t1.y)) d.Dot(tc.x1, tc.y1);
                if (Inside(t2.x, t2.y)) d.Dot(tc.x2, tc.y2);
            }

            if (Cfg.TdLines == 0 || (tephigram && !tDrawn)) continue;
            if (dewPair) {
                const DiagramPoint d1 = PlaceState(s.OrigDPT(i - 1), p1), d2 = PlaceState(s.OrigDPT(i), p2);
                const Segment dc = Clip({d1.x, d1.y, d2.x, d2.y});
                if (Cfg.TdLines == 2) {
                    if (Inside(dc.x1, dc.y1) && Inside(dc.x2, dc.y2)) Lines(dc.x1, dc.y1, dc.x2, dc.y2, colour, 0);
                } else {
                    d.Dashes(dc);
                }
                if (Cfg.TTdDots != 0) {
                    if (Inside(d1.x, d1.y)) d.Dot(dc.x1, dc.y1);
                    if (Inside(d2.x, d2.y)) d.Dot(dc.x2, dc.y2);
                }
                DrawTarget().SetDrawStyle(platform::drawstyle::Solid);
                d.gapMarked = false;
            } else if (s.OrigDPT(i) == kMissingDewPoint && !d.gapMarked) {
                // Halfway between the last dew point (or, with none, the last temperature)
                // and this level's temperature, a little up and to the left.
                const DiagramPoint from =
                    s.OrigDPT(i - 1) != kMissingDewPoint ? PlaceState(s.OrigDPT(i - 1), p1) : t1;
                const double mx = (from.x + t2.x) / 2 - 200, my = (from.y + t2.y) / 2 - 100;
                if (mx >= Left() + 10 && my >= Layout.DiagTop + 10 && Words.MSG != "CAPE" && Cfg.MissingTdMark != 0)
                    Prints(mx, my, "m", colour);
                d.gapMarked = true;
            }
        }
    }
    if (t > 1) PenWidth(Pgm.ThickLines + 1, 1);
    if (Printing()) DrawTarget().SetDrawWidth(1);
}

}  // namespace velt
