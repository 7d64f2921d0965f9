#pragma once
// The buoyancy (Brunt-Vaisala) frequency of the analysed sounding.

namespace velt {

// Analysis.BVF of every pressure level (1/s), the frequency of the layer below it,
//     N = sqrt(g / mean theta-v x d theta-v / dz),
// with g the station's gravity (Analysis.Gravity, cm/s2, taken in m/s2), a theta-v that does not
// rise counted as neutral (0) and a layer without depth as 0; level 1 takes half of level 2.
// Then Analysis.LvlBVF of every merged level: the value of the pressure level it carries, or at a
// wind-only level the mean of the pressure levels on either side (half of level 1 below the
// first). With fewer than three pressure levels both stay as they were. No trap of its own.
void BruntVaisalaCalc();

}  // namespace velt
