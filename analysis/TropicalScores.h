#pragma once
// Tropical weather scores: the heavy-rain (flooding) potential from the CAPE shape, the
// humidity and overcast of the cloud scheme's grid, the warm cloud depth, the precipitable
// water and the precipitation intensity (FloodIdx and its five sub-scores), and the tornado
// potential in a tropical cyclone (TornadoTC) with the tornado parameter TCTP and its companion
// score TCTPunc.

namespace velt {

// Runs only with the cloud scheme on and two or more pressure levels; FloodIdx 0 otherwise,
// the sub-scores then keep their values.
void FloodingCalc();
// From shear, helicity, the flooding sub-scores, a mid-level dry layer of the grid and the
// low-level stability; needs two pressure and two wind levels.
void TornadoTCCalc();

}  // namespace velt
