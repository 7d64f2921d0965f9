#pragma once
// The adiabatic liquid water content of the cloud layers of the loaded sounding and the liquid
// water path. Layers that touch or overlap form one block from the first base to the last top;
// each pressure level inside a block gets Analysis.LWC by the method of Pgm.CloudWaterLWC_s:
// "(mr)" the saturation mixing ratio given up since the base, times the air density; any other
// value the enthalpy form 0.51343 dT / dz, with dT the gap between the saturated and the dry
// adiabat from the base and dz the rise from the level below. Every other level holds 0, so a
// new analysis keeps nothing of an earlier one. Analysis.LWP adds the levels up (trapezoids over
// the level heights). Nothing here traps errors: a failure reaches the analysis run's trap.

namespace velt {

void LWCScalc();

}  // namespace velt
