#pragma once
// Wind profiles drawn as curves instead of symbols, and the key of the wind symbols:
// - VwindPlot: the vertical wind w of the loaded sounding as a filled profile centred on the
//   wind column, upward motion right of the zero line, downward motion left of it;
// - VwindProfiles: the components u and v (and w when present) of every wind level as curves
//   in one panel of the wind-profile layout, on one symmetric scale;
// - WindLegendPix: sample symbols of the wind style ("Flags", "Shafts" or "Vectors").

#include <cstdint>

namespace velt {

struct WindLegendState {
    // The section's arrow-head setting: a "Vectors" legend without it is its text only.
    int16_t VectorHeads = -1;
};
inline WindLegendState WindLegend;

// The most points of one filled area of the vertical-wind profile; a longer run of one sign is
// drawn as consecutive areas that join without a gap.
inline constexpr long kAreaPoints = 1000;

// The panel spans WindX - H to WindX + H. With B of 1 or more the levels stand at
// y = B - S x height (metres), as the lidar window places them; with B 0 on the diagram's own
// height axis.
void VwindPlot(double H, int16_t& B, double S = 0);

// The component panel from XL to XR; XC is set to its centre.
void VwindProfiles(double XL, double XR, int16_t& XC);

// The legend, its sample row 400 below Y; from X + 400 when X is above 0, else from the
// frame's right end. In the wind-profile layout only the "Flags" legend is drawn.
void WindLegendPix(double Y, double X);

}  // namespace velt
