#pragma once
// The traces' cut to the diagram area, shared by every layer that draws a sounding's segments.

namespace velt {

struct TraceSegment {
    double x1, y1, x2, y2;
};

// True when the point lies within the diagram area (its edges included).
bool InsideDiagram(double x, double y);

// Cuts a segment to the diagram area: to its left and right edges when `sides` (a segment
// wholly left or right of the area then gets x1 = 0; a real x is never 0), then to its top and
// bottom.
TraceSegment ClipToDiagram(const TraceSegment& s, bool sides = true);

}  // namespace velt
