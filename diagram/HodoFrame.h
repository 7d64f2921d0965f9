#pragma once
// The grid of the hodograph: the speed scale chosen from the largest wind, the speed rings,
// the cross-hair axes with their ticks and ring labels, and the grid redraw of the panel.

#include <cstdint>

namespace velt {

// Rounds HodoMaxSpeed up the ring ladder of the 2-D hodograph (5, 10, 20, 25, 40, 50, 60, 75,
// 100, 125, 150, 200, 250, 300, 400) with its ring step, or, in the 3-D hodogram, to a whole
// number of steps; sets HodoRingStep and HodoRingScale.
void HodoRingInterval();
// The pair the ladder gives for a maximum: the rounded maximum and its ring step.
struct RingChoice {
    float maximum = 0;
    float step = 0;
};
RingChoice HodoRingLadder(float maximum, bool hodogram);

// The speed rings (and the 3-D hodogram's base disc and distance scale, asked for by the
// request words "bottom" and "top" in MSG and by Hodo3DScaleBar).
void HodoFrame();
// The axes with a tick at every ring, the labels of one half of each axis, and the radius and
// origin the trace routines use.
void HodoRingLabels();
// The panel's grid by grid type, then the panel position of every displayed wind level.
void HodoFrontRedraw();

struct HodoFrameState {
    int16_t Hodo3DScaleBar = 0;  // draw the 3-D hodogram's distance scale instead of rings
};
inline HodoFrameState HodoFrameFlags;

}  // namespace velt
