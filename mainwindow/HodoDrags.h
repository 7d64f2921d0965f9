#pragma once
// Dragging on the hodograph with the left button: the tip of the storm-motion vector (the storm
// motion becomes manual and follows the pointer) and a wind point of the hodograph (its
// direction and speed follow the pointer). Both recompute the analysis at every move and
// rewrite the storm-motion box. Positions are the window's drawing units, x nominal.

#include <string>

namespace velt {

// Reach of a press around the storm-motion tip, in both directions.
inline constexpr double kStormTipReach = 25;

// The presses: true when they armed their drag.
bool StormDragPress(double x, double y);
bool WindPointPress(double x, double y);
// A move with the left button held in the hodograph view.
void HodoDragMove(double x, double y);
// The release of either drag in the hodograph view (not the right button).
void HodoDragRelease(double x, double y);

// The manual storm motion of a hodograph point: "direction/speed", the speed in knots to one
// decimal whatever unit the display shows, a whole value without its ".0".
std::string StormMotionAt(double x, double y);

}  // namespace velt
