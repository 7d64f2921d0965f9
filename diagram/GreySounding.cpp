/*
 * Keeps a copy of a sounding in PlotState and draws it as temperature and dew point traces in one
 * colour chosen by the caller. StoreGreySounding fills the copy from Snd, and PlotGreySounding
 * reads only that copy, so later changes to Snd leave the trace as it was until the next store.
 * The plot walks the levels in pairs, clips each piece to the diagram and passes dashed dew point
 * pieces through a Drawing, which carries unfinished dashes from one pair to the next.
 */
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
#include "diagram/TraceClip.h"
#include "diagram/Transforms.h"
#include "platform/Surface.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

struct Drawing {
    long colour;
    int t;  // trace width setting
    double dash, gap;
    std::optional<DiagramPoint> pending;  // the start of a dashed piece too short to draw yet
    // Set once a run of missing dew points has had its turn for an "m"; only a pair with both dew
    // points clears it, so a lone dew point between two gaps does not bring a second mark.
    bool gapMarked = false;

    // The level mark: the optional open circle, then the filled dot.
    void Dot(double x, double y) const {
        float aspect = 0;
        if (Cfg.TTdCircles != 0) Circles(x, y, colour, static_cast<float>(7 * t + 6), 1, aspect);
        aspect = 0;
        Circles(x, y, colour, static_cast<float>(t + 6), 0, aspect);
    }

    // Dashes start afresh on each piece. With t = 1, dash is 40 and gap 20: a length of 150 gives
    // 0-40, 60-100 and 120-150, while 130 gives only the first two, its last 10 being shorter than
    // a gap.
    void Dashes(TraceSegment c) {
        if (c.x1 == 0 || c.y1 < Layout.DiagTop || c.y2 < Layout.DiagTop) return;
        if (c.y1 > Layout.DiagBottom || c.y2 > Layout.DiagBottom) {
            pending.reset();
            return;
        }
        // The new piece starts where the short one did, so closely spaced levels still add up to a
        // visible dash, drawn straight past the level between them.
        if (pending) {
            c.x1 = pending->x;
            c.y1 = pending->y;
            pending.reset();
        }
        const double dx = c.x2 - c.x1, dy = c.y2 - c.y1;
        const double S = std::sqrt(dx * dx + dy * dy);
        // This also keeps a zero length away from the divisions by S below.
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
            // The last dash runs to the end of the piece, so it can be shorter or longer than
            // dash.
            const double to = j == k && more ? S : from + dash;
            const double ax = c.x1 + dx * from / S, ay = c.y1 + dy * from / S;
            const double bx = c.x1 + dx * to / S, by = c.y1 + dy * to / S;
            if (InsideDiagram(ax, ay) && InsideDiagram(bx, by)) Lines(ax, ay, bx, by, colour, 0);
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

            const TraceSegment tc = ClipToDiagram({t1.x, t1.y, t2.x, t2.y});
            const bool tDrawn = InsideDiagram(tc.x1, tc.y1) && InsideDiagram(tc.x2, tc.y2);
            if (tDrawn) Lines(tc.x1, tc.y1, tc.x2, tc.y2, colour, 0);
            if (Cfg.TTdDots != 0) {
                // The unclipped point is tested, so a level outside the diagram gets no dot where
                // its trace is cut at the edge.
                if (InsideDiagram(t1.x, t1.y)) d.Dot(tc.x1, tc.y1);
                if (InsideDiagram(t2.x, t2.y)) d.Dot(tc.x2, tc.y2);
            }

            // On a tephigram, a pair whose temperature piece is not drawn loses its dew point
            // piece and its "m" as well.
            if (Cfg.TdLines == 0 || (tephigram && !tDrawn)) continue;
            if (dewPair) {
                const DiagramPoint d1 = PlaceState(s.OrigDPT(i - 1), p1), d2 = PlaceState(s.OrigDPT(i), p2);
                const TraceSegment dc = ClipToDiagram({d1.x, d1.y, d2.x, d2.y});
                if (Cfg.TdLines == 2) {
                    if (InsideDiagram(dc.x1, dc.y1) && InsideDiagram(dc.x2, dc.y2)) Lines(dc.x1, dc.y1, dc.x2, dc.y2, colour, 0);
                } else {
                    d.Dashes(dc);
                }
                if (Cfg.TTdDots != 0) {
                    if (InsideDiagram(d1.x, d1.y)) d.Dot(dc.x1, dc.y1);
                    if (InsideDiagram(d2.x, d2.y)) d.Dot(dc.x2, dc.y2);
                }
                DrawTarget().SetDrawStyle(platform::drawstyle::Solid);
                d.gapMarked = false;
            } else if (s.OrigDPT(i) == kMissingDewPoint && !d.gapMarked) {
                // Halfway between the last dew point (or, with none, the last temperature)
                // and this level's temperature, a little up and to the left.
                const DiagramPoint from =
                    s.OrigDPT(i - 1) != kMissingDewPoint ? PlaceState(s.OrigDPT(i - 1), p1) : t1;
                const double mx = (from.x + t2.x) / 2 - 200, my = (from.y + t2.y) / 2 - 100;
                if (mx >= Layout.DiagLeft + 10 && my >= Layout.DiagTop + 10 && Words.MSG != "CAPE" && Cfg.MissingTdMark != 0)
                    Prints(mx, my, "m", colour);
                d.gapMarked = true;
            }
        }
    }
    if (t > 1) PenWidth(Pgm.ThickLines + 1, 1);
    if (Printing()) DrawTarget().SetDrawWidth(1);
}

// Levels count from 1; with none stored, OrigLvl is 0 and the plot draws no trace.
void StoreGreySounding() {
    PlotLayerState& g = PlotState;
    const int16_t n = Snd.PresLvl;
    g.OrigLvl = n;
    for (vb::Array<float>* a : {&g.OrigPRS, &g.OrigTMP, &g.OrigDPT}) a->redim(n);
    for (long i = 1; i <= n; ++i) {
        g.OrigPRS(i) = Snd.PRS(i);
        g.OrigTMP(i) = Snd.TMP(i);
        g.OrigDPT(i) = Snd.DPT(i);
    }
}

}  // namespace velt
