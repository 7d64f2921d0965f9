/*
 * Tests points against the diagram rectangle and cuts trace segments to it, reading the edges from
 * Layout at each call.
 */
#include "diagram/TraceClip.h"

#include "core/DiagramLayout.h"

namespace velt {

bool InsideDiagram(double x, double y) {
    return Layout.DiagLeft <= x && x <= Layout.DiagLeft + Layout.DiagWidth && Layout.DiagTop <= y &&
           y <= Layout.DiagBottom;
}

TraceSegment ClipToDiagram(const TraceSegment& s, bool sides) {
    const double L = Layout.DiagLeft, R = Layout.DiagLeft + Layout.DiagWidth;
    const double T = Layout.DiagTop, B = Layout.DiagBottom;
    TraceSegment c = s;
    auto frac = [](double num, double den) { return den == 0 ? 0.0 : num / den; };
    if (sides) {
        if (s.x1 < L) {
            c.x1 = L;
            // Finds y on the uncut line at x = L: from (900, 500) to (1100, 400) with L = 1000 the
            // fraction is 0.5 and y1 becomes 450.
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
    }
    // Only the second end is held to the top and only the first to the bottom, so segments must
    // run upward.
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

}  // namespace velt
