#pragma once
// Small routines of the hodograph that its views share: the drift of a rising balloon through a
// layer, the wind at a height of the loaded sounding, the wind difference between two heights,
// the grey north line of the 3-D hodogram's bottom plane and the RESET box of a manual storm
// motion.

#include <cstdint>

namespace velt {

// A direction (whole degrees) and a speed; 999/999 when there is no wind.
struct HodoWindValue {
    double dir = 999;
    double spd = 999;
};
inline constexpr double kNoHodoWind = 999;

// The horizontal drift (km, or statute miles unless the 3-D scale is "km") of a balloon that
// rises through a layer of `depthM` metres at 5 m/s in a wind of `speedKt` knots.
double HodoDriftDistance(double depthM, double speedKt);

// The wind at `heightKm` above ground from the wind levels with a direction: interpolated
// between the levels around the height (the direction across north the short way), the lowest
// level's wind below it, 999/999 above the top. Speed to 0.1 kt, direction whole degrees.
HodoWindValue GetWINDhodo(double heightKm);

// The wind difference from `lowKm` to `highKm` as direction and speed (knots, or m/s with
// `unitFlag` 2). A missing wind at either height gives 999/999.
HodoWindValue HodoShearVector(double lowKm, double highKm, int16_t unitFlag);

// The north line of the 3-D hodogram's bottom plane: a grey radius from the plane's centre
// (the pen) to its rim, toward north as the view is turned.
void Hodo3DNorthRing();

// The RESET box of a manual storm motion, at (2480, 300), or (610, 500) in the expanded
// panel; nothing on the printer, in the frontal view, or without a plotted manual motion.
void ManualStormMark();

struct StormResetPlace {
    int16_t StormResetX = 0, StormResetY = 0;  // top-left of the RESET box last drawn
};
inline StormResetPlace StormReset;

}  // namespace velt
