#pragma once
// The hodograph's trace and its vectors: the wind levels joined tip to tip, the origin and the
// ring counts of each side, the storm-motion and other vectors, and the interpolation the
// kilometre marks use.

#include <cstdint>

namespace velt {

// The trace of the current sounding's levels first..last (all with 0, 0) in `colour`, or with
// MSG "FLOAT" only its extents. fraction and vanishHeight serve the sequence loop.
void HodoPoints(long colour, int16_t first, int16_t last, float& fraction, int16_t& vanishHeight);
// Places the origin and the ring counts: centred, or by the trace's reach (HodoGridOrigin 2).
void HodoFloatPlot();
// The storm-motion vector (with the second Bunkers vector and the mean wind where asked) and
// the inset's "S-M" and "M-W" labels.
void HodoStormMarks(long colour);
// x = x1 + (x2 - x1) f, y = y1 + (y2 - y1) f.
void FindMidPoint(double x1, double y1, double x2, double y2, double f, double& x, double& y);

// The storm-motion vector from the origin: its tip goes to HodoCursorDir/HodoCursorSpeed and
// StormDir/StormSpeed; with MSG "NoSMplot" or "SkipPlot" nothing is drawn.
void StormVectorPlot(long colour);
// A vector from (x0, y0) toward direction + 180 with an arrowhead; its length a wind speed
// scaled like the trace, or with MSG "hold" drawing units; with an empty unit text the speed
// is converted to m/s in the m/s display.
void HodoVectorMarks(double x0, double y0, double direction, double length, long colour, const char* unit);

// The storm-layer mean wind (the layer of the storm motion), direction and knots.
struct LayerWind {
    double dir = 0, spd = 0;
    bool found = false;
};
LayerWind StormLayerMeanWind();

}  // namespace velt
