/*
 * Draws temperature and dew-point traces over the diagram in two ways: PlotInterSounding draws the
 * one or two segments that meet at the tracked level, PlotOldSounding the whole sounding held in
 * the window's Old arrays. Both turn levels into points with Place, cut the segments to the frame
 * with Clip and draw what Drawable accepts, solid or dashed, with dots on the uncut points. SetPen
 * comes first, because the line helpers draw with the width in force. PlotInterSounding also
 * writes back the drawn heights in PlotState.LevelY and the marker position in MainWin.
 */
#include "mainwindow/EditTraces.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/PlotLayers.h"
#include "diagram/Transforms.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/Readouts.h"
#include "platform/Colors.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr long kHandleColor = 0;  // the disc on the dragged point: no setting colours it

struct Pt {
    double x = 0, y = 0;
};

struct Seg {
    Pt a, b;
    bool outside = false;
};

// The frame's edges are read from Layout at each call, so a changed layout takes effect at once. y
// grows downwards: Top is the smaller value.
double Left() { return Layout.DiagLeft; }
double Right() { return Layout.DiagLeft + Layout.DiagWidth; }
double Top() { return Layout.DiagTop; }
double Bottom() { return Layout.DiagBottom; }

bool InFrame(const Pt& p) { return Left() <= p.x && p.x <= Right() && Top() <= p.y && p.y <= Bottom(); }

// Cuts a segment to the frame: the sides first (both ends beyond one side: wholly outside),
// then the top and the bottom. A move along a segment without extent in its direction keeps
// the other coordinate.
Seg Clip(Pt a, Pt b) {
    Seg s{a, b};
    auto f = [](double num, double den) { return den == 0 ? 0.0 : num / den; };
    if ((a.x < Left() && b.x < Left()) || (a.x > Right() && b.x > Right())) {
        s.outside = true;
        return s;
    }
    // Moves p along the line to q until it reaches x. With Left at 100, p (50, 200) and q (150,
    // 400) the share is 50 / 100, so p becomes (100, 300).
    auto toX = [&](Pt& p, const Pt& q, double x) {
        p.y = p.y + (q.y - p.y) * f(x - p.x, q.x - p.x);
        p.x = x;
    };
    auto toY = [&](Pt& p, const Pt& q, double y) {
        p.x = p.x + (q.x - p.x) * f(y - p.y, q.y - p.y);
        p.y = y;
    };
    // Each cut works on the ends the earlier cuts left. A segment wholly above or below the frame
    // is not marked outside: its first end moves to that edge and the second then falls on the
    // same point.
    if (s.a.x < Left()) toX(s.a, s.b, Left());
    if (s.b.x < Left()) toX(s.b, s.a, Left());
    if (s.a.x > Right()) toX(s.a, s.b, Right());
    if (s.b.x > Right()) toX(s.b, s.a, Right());
    if (s.a.y < Top()) toY(s.a, s.b, Top());
    if (s.b.y < Top()) toY(s.b, s.a, Top());
    if (s.a.y > Bottom()) toY(s.a, s.b, Bottom());
    if (s.b.y > Bottom()) toY(s.b, s.a, Bottom());
    return s;
}

bool Drawable(const Seg& s) {
    return !s.outside && Top() <= s.a.y && s.a.y <= Bottom() && Top() <= s.b.y && s.b.y <= Bottom();
}

Pt Place(float T, float P) {
    const DiagramPoint d = PlaceState(T, P);
    return {d.x, d.y};
}

// The dot, and the ring around it when the rings are on, of a data point inside the frame.
void DotAndRing(const Pt& p, long colour, int w) {
    // The test uses the uncut point, so a place where a trace is merely cut at the frame gets no
    // dot. With the dots off there are no rings either.
    if (!Cfg.TTdDots || !InFrame(p)) return;
    float aspect = 0;
    if (Cfg.TTdCircles) Circles(p.x, p.y, colour, static_cast<float>(7 * w + 6), 1, aspect);
    aspect = 0;
    Circles(p.x, p.y, colour, static_cast<float>(w + 6), 0, aspect);
}

// Dashes of 20w + 20 with gaps of 10w + 10 from the first end to the second; a rest of at least
// one gap gets a last dash that ends exactly at the second end.
void Dashes(const Seg& s, long colour, int w, bool insideOnly) {
    const double dash = 20.0 * w + 20, gap = 10.0 * w + 10, period = dash + gap;
    const double dx = std::fabs(s.b.x - s.a.x), dy = s.b.y - s.a.y;
    const double D = std::sqrt(dx * dx + dy * dy);
    // This return also keeps a zero length out of the divisions by D below.
    if (D <= gap) return;
    long n = static_cast<long>(D / period);
    // For w = 1 the dash is 40, the gap 20 and the period 60. A length of 150 gives 0-40, 60-100
    // and a last dash 120-150; a length of 130 leaves a rest of 10, which stays blank. The last
    // dash can be longer than the others: a length of 59 is one unbroken dash.
    const bool more = D - static_cast<double>(n) * period >= gap;
    if (more) ++n;
    const double sign = s.b.x >= s.a.x ? 1 : -1;
    for (long k = 1; k <= n; ++k) {
        const double from = static_cast<double>(k - 1) * period;
        const double to = (k == n && more) ? D : from + dash;
        const Pt p{s.a.x + sign * dx * from / D, s.a.y + dy * from / D};
        Pt q{s.a.x + sign * dx * to / D, s.a.y + dy * to / D};
        if (k == n && more) q = s.b;
        if (!insideOnly || (InFrame(p) && InFrame(q))) Lines(p.x, p.y, q.x, q.y, colour, 0);
    }
}

// Where the "m" of a break in the dew-point trace goes: halfway between the dew point below and
// the temperature above, 200 left and 100 up; printed only clear of the frame's left and top.
void MissingMark(const Pt& dewBelow, const Pt& tempAbove, long colour) {
    const double x = (dewBelow.x + tempAbove.x) / 2 - 200, y = (dewBelow.y + tempAbove.y) / 2 - 100;
    if (Cfg.MissingTdMark && x >= Left() + 10 && y >= Top() + 10) Prints(x, y, "m", colour);
}

int TraceWidthSetting() { return Cfg.TTdThickLines; }

void SetPen(int w) {
    if (Printing())
        DrawTarget().SetDrawWidth(4 * w);
    else
        DrawTarget().SetDrawWidth(w + Pgm.ThickLines);
}

}  // namespace

void PlotInterSounding(long colour) {
    MainWindowState& win = MainWin;
    const long L = Readout.TrackedLevel;
    const long n = Snd.PresLvl;
    // Level 0 means that no level is tracked, and a single level has no segment. Any other L must
    // lie within 1 to n, as it indexes the sounding below.
    if (L == 0 || n < 2) return;
    // -999 selects the grey; another colour is passed on with its sign reversed, whereas
    // PlotOldSounding passes its colour as given.
    const long c = colour == -999 ? -platform::RGB(159, 159, 159) : -colour;
    const std::string& trace = Readout.CursorCurve_s;
    const bool active = Readout.InteractiveEdit != 0;
    const int w = TraceWidthSetting();
    SetPen(w);
    // Lower level of each segment to draw: with five levels, L = 3 gives 2-3 and 3-4, L = 1 gives
    // 1-2 and L = 5 gives 4-5.
    std::vector<long> firsts;
    if (L == 1)
        firsts = {1};
    else if (L == n)
        firsts = {n - 1};
    else
        firsts = {L - 1, L};
    bool marked = false, lastDewBoth = false;
    Pt handle;
    for (std::size_t si = 0; si < firsts.size(); ++si) {
        const long a = firsts[si], b = a + 1;
        const Pt ta = Place(Snd.TMP(a), Snd.PRS(a)), tb = Place(Snd.TMP(b), Snd.PRS(b));
        const bool dewBoth = Snd.DPT(a) != kMissingDewPoint && Snd.DPT(b) != kMissingDewPoint;
        std::optional<Pt> da, db;
        if (dewBoth) da = Place(Snd.DPT(a), Snd.PRS(a)), db = Place(Snd.DPT(b), Snd.PRS(b));
        handle = {0, 0};
        // The last segment starts at L, except at the top level, where it ends there; hence the
        // choice between a and b. A dew-point trace with a missing value leaves the handle at 0,
        // 0.
        if (si + 1 == firsts.size()) {
            const bool dew = trace == "TD";
            if (dew && dewBoth) handle = a == L ? *da : *db;
            if (!dew) handle = a == L ? ta : tb;
        }
        lastDewBoth = dewBoth;
        if (trace != "TD") {
            const Seg s = Clip(ta, tb);
            if (!s.outside) {
                if (Drawable(s)) Lines(s.a.x, s.a.y, s.b.x, s.b.y, c, 0);
                DotAndRing(ta, c, w);
                DotAndRing(tb, c, w);
                // The cursor's level search reads the levels where they are drawn now.
                if (PlotState.LevelY.allocated()) {
                    // A level below the frame is stored at the bottom edge, since the cut y is
                    // taken; one above the top or beyond a side keeps its former entry.
                    if (Left() <= ta.x && ta.x <= Right() && ta.y >= Top() && a <= PlotState.LevelY.ubound())
                        PlotState.LevelY(a) = vb::CLng(s.a.y);
                    if (Left() <= tb.x && tb.x <= Right() && tb.y >= Top() && b <= PlotState.LevelY.ubound())
                        PlotState.LevelY(b) = vb::CLng(s.b.y);
                }
            }
            // Any trace word other than TT or TD falls through, so both traces are drawn.
            if (trace == "TT") continue;
        }
        if (dewBoth) {
            const Seg s = Clip(*da, *db);
            if (!s.outside && Drawable(s)) {
                if (Cfg.TdLines == 2)
                    Lines(s.a.x, s.a.y, s.b.x, s.b.y, c, 0);
                else
                    Dashes(s, c, w, true);
            }
            DotAndRing(*da, c, w);
            DotAndRing(*db, c, w);
            DrawTarget().SetDrawStyle(platform::drawstyle::Solid);
        } else if (Snd.DPT(b) == kMissingDewPoint && !active && !marked) {
            if (Snd.DPT(a) != kMissingDewPoint) MissingMark(Place(Snd.DPT(a), Snd.PRS(a)), tb, c);
            // Set even when no mark was printed, so the second segment cannot mark the same gap
            // again.
            marked = true;
        }
    }
    if (active && lastDewBoth && (trace == "TT" || trace == "TD")) {
        float aspect = 0;
        Circles(handle.x, handle.y, kHandleColor, 10, 0, aspect);
    }
    win.MarkerX = handle.x;
    win.MarkerY = handle.y;
    DrawTarget().SetDrawWidth(Pgm.ThickLines + 1);
}

void PlotOldSounding(long colour) {
    const MainWindowState& win = MainWin;
    if (Snd.PresLvl == 0) return;
    ++PlotState.PlotCount;
    const int w = TraceWidthSetting();
    SetPen(w);
    const long n = win.OldPresLvl;
    // Levels count from 1 and are used directly as indexes, so the vectors need OldPresLvl + 1
    // elements; at() throws when one is shorter.
    auto at = [](const std::vector<float>& v, long i) { return v.at(static_cast<std::size_t>(i)); };
    bool markTried = false;
    for (long i = 2; i <= n; ++i) {
        const float pa = at(win.OldPRS, i - 1), pb = at(win.OldPRS, i);
        const float Ta = at(win.OldTMP, i - 1), Tb = at(win.OldTMP, i);
        const float Da = at(win.OldDPT, i - 1), Db = at(win.OldDPT, i);
        const Pt ta = Place(Ta, pa), tb = Place(Tb, pb);
        const Seg ts = Clip(ta, tb);
        const bool tempDrawn = Drawable(ts);
        if (tempDrawn) Lines(ts.a.x, ts.a.y, ts.b.x, ts.b.y, colour, 0);
        DotAndRing(ta, colour, w);
        DotAndRing(tb, colour, w);
        const bool dewBoth = Da != kMissingDewPoint && Db != kMissingDewPoint;
        // Diagram type 2 ties the dew point to the temperature: its segment is left out where the
        // temperature segment was not drawn.
        if (Cfg.TdLines != 0 && dewBoth && (Cfg.DiagramType != 2 || tempDrawn)) {
            const Pt da = Place(Da, pa), db = Place(Db, pb);
            const Seg s = Clip(da, db);
            if (Drawable(s)) {
                if (Cfg.TdLines == 2)
                    Lines(s.a.x, s.a.y, s.b.x, s.b.y, colour, 0);
                else
                    Dashes(s, colour, w, true);
            }
            DotAndRing(da, colour, w);
            DotAndRing(db, colour, w);
            DrawTarget().SetDrawStyle(platform::drawstyle::Solid);
            markTried = false;
        }
        // One try per gap, at its lower edge. With dew points missing at levels 3, 4 and 7,
        // segments 2-3 and 6-7 are marked, because 5-6 cleared the flag between them. The CAPE
        // message suppresses the mark but still uses up the try.
        if (Db == kMissingDewPoint && !markTried) {
            if (Da != kMissingDewPoint && Words.MSG != "CAPE") MissingMark(Place(Da, pa), tb, colour);
            markTried = true;
        }
    }
    if (Printing())
        DrawTarget().SetDrawWidth(1);
    else if (w > 1)
        DrawTarget().SetDrawWidth(Pgm.ThickLines + 1);
}

}  // namespace velt
