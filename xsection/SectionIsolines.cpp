/*
 * Draws one contour line from the slots SegStart..LineEnd that the contouring has put into
 * SectionContouring::XY. Isoline smooths the slots in place, drops short lines and small rings,
 * and draws the rest in stretches, starting a new one after a piece of ground. On the way it
 * leaves a gap for the printed value where asked, and notes the highest and lowest slots, which
 * Labler gets in ii and jj. XY, SegStart and the end positions stay changed after the call, while
 * LineWidth is put back.
 */
#include "xsection/SectionIsolines.h"

#include <algorithm>
#include <cmath>

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "platform/Prompts.h"
#include "xsection/SectionLabels.h"

namespace velt {
namespace {

// Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, which decides the ground and edge tests
// for points halfway between rows.
int Round(double v) { return int(vb::RoundEven(v)); }

bool ThickZeroCode(std::string_view gx) {
    return gx == "TMP" || gx == "DEW" || gx == "WET" || gx == "DVAL" || gx == "XWND" || gx == "UWND" ||
           gx == "VWND" || gx == "WWND" || gx.substr(0, 4) == "CAPE";
}

// The colour code of a stretch: the parameter's colour, or by the sign of the value for the
// inversions, fronts, fog and omega.
long StretchColor(const SectionContouring& c, float v) {
    const std::string_view gx = c.GX_s;
    // The fixed palette numbers are not negative, while the parameter's own colour comes negated
    // from LineColorCode; the sign keeps the two kinds apart.
    if (gx == "INV") return v > 0 ? 5 : v < 0 ? 2 : 0;
    if (gx == "FRNT" || gx == "FOG" || gx == "Omega") return v > 0 ? 12 : v < 0 ? 9 : 0;
    return c.LineColorCode();
}

// A colour whose value equals the background's palette number is handed as that palette
// colour: the blank segments erase, and so does a parameter colour that happens to match.
long Handed(const SectionContouring& c, long code) {
    const long bx = c.Opt.BackColorX;
    if (code == bx || -code == bx) return bx;
    return code;
}

void SmoothChain(SectionContouring& c) {
    const int passes = (c.GX_s == "CAT" || c.GX_s == "WAVE") ? 2 : 1;
    auto at = [&](int s) -> GridPoint& { return c.XY[size_t(s)]; };
    auto blend = [&](int s) {
        GridPoint& p = at(s);
        p.c = (at(s - 2).c + 2 * at(s - 1).c + 3 * p.c + 2 * at(s + 1).c + at(s + 2).c) / 9;
        p.r = (at(s - 2).r + 2 * at(s - 1).r + 3 * p.r + 2 * at(s + 1).r + at(s + 2).r) / 9;
    };
    for (int n = 0; n < passes; ++n) {
        for (int s = c.SegStart + 2; s <= c.LineEnd - 2; ++s) blend(s);
        for (int s = c.LineEnd - 2; s >= c.SegStart + 2; --s) blend(s);
    }
}

float Distance(const GridPoint& a, const GridPoint& b) {
    return float(std::hypot(double(a.c) - b.c, double(a.r) - b.r));
}

// Rows grow downward, so a point whose rounded row equals or exceeds its column's ground row
// counts as ground.
bool InGround(const SectionContouring& c, int slot) {
    const GridPoint& p = c.XY[size_t(slot)];
    return Round(p.r) >= c.LandAt(Round(p.c));
}

// The stretch being drawn.
struct Stretch {
    long color = 0;
    int anchor = 0;
    int segments = 0;  // counted from the first segment as 1
    int drawnPoints = 0;
};

// A dashed line shows segments 1 to 3 and blanks the 4th; a dotted one blanks the even segments. A
// blank is drawn in the background colour instead of being skipped, which keeps the pen moving
// along the line.
long SegmentColor(const SectionContouring& c, int style, int segment, long lineColor) {
    if ((style == 2 && segment % 4 == 0) || (style == 3 && segment % 2 == 0)) return c.Opt.BackColorX;
    return lineColor;
}

// The value printed into a gap of the line from slot k; k moves to the gap's end.
void EmbeddedLabel(SectionContouring& c, int& k, long color) {
    SectionProc("Num-Isoline");
    const SectionDrawArea& a = c.Area;
    const std::string t = IsolineValueText(c.IsoLevel);
    const DrawPoint s = GridToDiagram(a, c.XY[size_t(k)].c, c.XY[size_t(k)].r);
    // The gap grows with the panel's columns and the length of the number: 300 columns give a step
    // of 6, so "500" met at slot 11 first moves k to 11 + 3 - 2 + 6 = 18.
    const int step = Round(2.0 * a.iMaxPanel / 100);
    // The gap ends at the line's last slot at the latest.
    k = std::min(k + int(t.size()) - 2 + step, c.LineEnd);
    const DrawPoint e = GridToDiagram(a, c.XY[size_t(k)].c, c.XY[size_t(k)].r);
    if (std::fabs(s.x - e.x) < std::fabs(s.y - e.y)) k = std::min(k + 2 + step, c.LineEnd);
    double xc = (double(e.x) + s.x) / 2, yc = (double(e.y) + s.y) / 2;
    const double dx = (e.x - s.x) < 0 ? 15 : -15;
    double dy = yc < a.GraphTop + 30 ? -10 : -45;
    // Near the bottom the label is lifted if its lower edge would pass 5 units above the plot's
    // edge. With the bottom at 4200, yc 4190 and a height of 60, 4190 - 45 + 60 = 4205 exceeds
    // 4195, so yc becomes 4142.
    if (yc > a.GraphBottom() - 40) {
        const double h = PrintSizer(t).Height;
        if (yc + dy + h > a.GraphBottom() - 5) {
            yc = a.GraphBottom() - h + 2;
            dy = 0;
        }
    }
    std::string text = t;
    const std::string_view kind = CategoryLabelKind(c.GX_s);
    if (!kind.empty()) text = CategoryLabels(kind, t);
    if (c.OneLiner) text = c.GX_s;
    const long shown = c.Opt.SectionPanels > 1 ? c.Opt.ForeColorNum : color;
    CenterText(text, int16_t(Round(xc + dx)), int16_t(Round(yc + dy)), int32_t(shown));
    // A line of no length sets the pen after the label, because the next Linex names only an end
    // point and goes on from there.
    Lines(e.x, e.y, e.x, e.y, shown, 0);
}

}  // namespace

// LandRow is indexed by the column itself, so it needs iMax + 1 entries to cover column iMax. A
// column outside it gets 10000, a row no grid point reaches, which InGround takes as no ground.
int SectionContouring::LandAt(int column) const {
    if (column < 0 || size_t(column) >= LandRow.size()) return 10000;
    return LandRow[size_t(column)];
}

// ParamCode must lie in 0..164, the bounds of ParamColor. A stored 255 is returned as -255.
long SectionContouring::LineColorCode() const { return -Intervals.ParamColor[size_t(ParamCode)]; }

// Column 1 gives u = 0, and the last term adds a small shift that changes along the axis. With the
// default area column 1 lands at 599, and column 151 has u = 2700 and lands at 600 + 2700 + 8 =
// 3308.
DrawPoint GridToDiagram(const SectionDrawArea& a, float column, float row) {
    const float u = (column - 1) / a.GridPerX();
    const float v = (row - 1) / a.GridPerY();
    DrawPoint p;
    p.x = a.GraphLeft + u - (float(a.iMax) - u) / float(a.iMax);
    p.y = float(a.GraphTop) + v - (float(a.jMax) - v) / float(a.jMax);
    return p;
}

std::string IsolineValueText(float v) { return vb::CStr(v); }

void Isoline(SectionContouring& c, float V) {
    SectionProc("Sub-Isoline");
    const std::string_view gx = c.GX_s;
    if ((gx == "FRNT" || gx == "INV" || gx == "FOG") && V == 0) {
        c.ContourState = 2;
        return;
    }
    if (c.LineEnd - c.SegStart < (c.OneLiner ? 5 : 15)) return;
    const SectionDrawArea& a = c.Area;
    const SectionLineOptions& o = c.Opt;
    int topSlot = 0, bottomSlot = 0;
    float topSeen = 999, bottomSeen = -999;
    const int savedWidth = c.LineWidth;
    // The width is lowered for this call only, so each return below has to go through closing().
    if (o.SectionPanels > 1) c.LineWidth = 1;
    if (c.DrawLevel == 0 && o.ZeroThick && ThickZeroCode(gx))
        PenWidth(c.LineWidth * 2, c.LineWidth * 6);
    else
        PenWidth(o.BaseDrawWidth + c.LineWidth, c.LineWidth * 4);
    if (!c.OneLiner) {
        SectionProc("Isoline Smoother");
        SmoothChain(c);
    }
    auto closing = [&] {
        PenWidth(o.BaseDrawWidth + 1, 1);
        c.LineWidth = savedWidth;
        if (!c.RedrawRoad && c.Refresh) c.Refresh();
    };
    SectionProc("Isoline Circles");
    if (c.LineKind_s == "Circle") {
        const int mid = c.SegStart + (c.LineEnd - c.SegStart) / 2;
        // The middle slot of a ring lies roughly opposite its closing point, so their distance
        // measures its size. The slot count test can only catch level lines, since other lines
        // have a span of at least 15 here.
        if (c.LineEnd - c.SegStart <= 10 || Distance(c.XY[size_t(mid)], c.XY[size_t(c.LineEnd)]) <= 5) {
            closing();
            return;
        }
    }
    c.IsolineSeen = true;
    c.LineStart = c.SegStart;
    int style = c.Intervals.ParamStyle[size_t(c.ParamCode)];
    if (c.EmbeddedLabels) {
        if (o.SectionPanels > 1) style = 1;
        TransY();
    }
    if (style < 1 || style > 3) {
        closing();
        return;
    }
    const bool embedded = o.LabelSize_s != "none" && c.EmbeddedLabels;
    Stretch st;
    bool finished = false;
    while (!finished) {
        // The start step of a stretch.
        SectionProc("Check-Isoline");
        // The fresh Stretch also clears drawnPoints, so a pass abandoned below ends without a
        // request for labels.
        st = Stretch{};
        st.color = StretchColor(c, V);
        bool abandoned = false;
        while (InGround(c, c.SegStart)) {
            ++c.SegStart;
            if (c.SegStart >= c.LineEnd - 5) {
                abandoned = true;
                break;
            }
        }
        SectionProc("Top-Isoline");
        while (!abandoned && Round(c.XY[size_t(c.SegStart)].r) < 1) {
            ++c.SegStart;
            if (c.SegStart >= c.LineEnd - 5) abandoned = true;
        }
        if (abandoned) break;
        SectionProc("Line-Isoline");
        const DrawPoint p0 = GridToDiagram(a, c.XY[size_t(c.SegStart)].c, c.XY[size_t(c.SegStart)].r);
        const DrawPoint p1 = GridToDiagram(a, c.XY[size_t(c.SegStart + 1)].c, c.XY[size_t(c.SegStart + 1)].r);
        Lines(p0.x, p0.y, p1.x, p1.y, c.EmbeddedLabels ? 0 : Handed(c, st.color), 0);
        st.segments = 1;
        c.ContourState = 2;
        c.LineDrawn = 1;
        SectionProc("Isoline BottomCheck");
        const GridPoint& f = c.XY[size_t(c.SegStart)];
        const GridPoint& l = c.XY[size_t(c.LineEnd)];
        c.FirstX = Round(f.c);
        c.FirstY = Round(f.r);
        c.LastX = Round(l.c);
        c.LastY = Round(l.r);
        if (c.SegStart != c.LineEnd) {
            // 999 marks an end that lies in the ground, or at the top row or above.
            if (InGround(c, c.SegStart) || Round(f.r) <= 1) c.FirstY = 999;
            if (InGround(c, c.LineEnd) || Round(l.r) <= 1) c.LastY = 999;
        }
        st.anchor = c.SegStart;
        SectionProc("Draw-Isoline");
        finished = true;
        // The first two slots are already joined by the segment above, so the loop starts at the
        // third.
        for (int k = c.SegStart + 2; k <= c.LineEnd; ++k) {
            if (InGround(c, k)) {
                if (st.segments > 15 && o.FrameLabels) {
                    c.ii = 0;
                    c.jj = bottomSlot;
                    Labler(c);
                    SectionProc("Isoline");
                }
                st.drawnPoints = 0;
                topSlot = 0;
                st.segments = 0;
                // The next stretch is tried from the slot after this one, and the start step moves
                // it on until it is out of the ground.
                c.SegStart = k + 1;
                finished = c.SegStart >= c.LineEnd;
                break;
            }
            const DrawPoint p = GridToDiagram(a, c.XY[size_t(k)].c, c.XY[size_t(k)].r);
            // The anchor is set anew for each stretch, so a stretch that reaches this slot gets
            // one value. k then stands at the end of the gap and the loop goes on behind it.
            if (embedded && k == st.anchor + c.EmbedLabelStep) {
                EmbeddedLabel(c, k, st.color);
                SectionProc("Draw-Isoline");
            } else {
                const int n = st.segments + 1;
                long color = o.SectionPanels > 1 && embedded ? long(o.ForeColorNum) : st.color;
                color = SegmentColor(c, style, n, color);
                if (!embedded && c.OneLiner && p.y <= a.GraphTop) color = o.BackColorX;
                Linex(p.x, p.y, Handed(c, color));
            }
            ++st.segments;
            ++st.drawnPoints;
            const float row = c.XY[size_t(k)].r;
            // A smaller row is higher on the plot. The row is kept rounded: after 40.4 is stored
            // as 40, a later 40.2 does not take over the slot.
            if (row < topSeen) {
                topSeen = float(Round(row));
                topSlot = k;
            }
            if (row > bottomSeen) {
                bottomSeen = float(Round(row));
                bottomSlot = k;
            }
        }
    }
    if (st.drawnPoints > 0 && (c.LineKind_s == "Circle" || !c.EmbeddedLabels)) {
        const bool edge = c.FirstX == 1 || c.FirstY == 1 || c.LastX == a.iMax || c.LastY == a.jMax;
        c.ii = edge ? 0 : topSlot;
        c.jj = bottomSlot;
        Labler(c);
        SectionProc("Isoline");
    }
    closing();
}

}  // namespace velt

namespace velt {

void SectionProc(const char* name) {
    XProc.XProc_s = name;
    WHATSUB(name);
}

int AnalysisBox(const std::string& text, int style, const std::string& title, bool unattended) {
    if (!unattended) return platform::CurrentPrompts().MsgBox(text, style, title);
    Words.StoredError = text;
    LogCheck("CrossSection:quiet  " + title + ": " + text);
    // The answer is derived from style, so callers can branch on the result in the same way in
    // both modes.
    return platform::ScriptedPrompts::DefaultAnswer(style);
}

}  // namespace velt
