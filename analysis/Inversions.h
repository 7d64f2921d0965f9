#pragma once
// The temperature inversions of the loaded sounding on its pressure levels, lowest first, up to
// ten, in Analysis.XInversions (rows 1..(0, 0)):
//   (t, 1) top pressure, mb          (t, 4) top temperature, deg C
//   (t, 2) top height, whole feet    (t, 5) base pressure, mb
//          above mean sea level      (t, 6) dew-point depression at the top, deg C
//   (t, 3) kind: 1 radiation (from the lowest level), 2 frontal (the dew point is higher at the
//          top than at the base), 3 subsidence, 5 unknown (no dew point at the top); the
//          readers also know 4, a tropopause inversion, which is never found here.
// A frontal inversion counts only below the first tropopause (200 mb without one); layers that
// touch are merged. From the first inversion come the inversion dissipation temperature
// InvDisTmp and, when its top (surface-based) or its base lies low enough, the mixing height.
// Settings: the least rise per level (Pgm.InversionSegment), the least depth in feet
// (Pgm.InversionThreshold) and the highest top of a mixing layer in km (Pgm.PBLUpperLimit).
// Nothing here traps errors: a failure reaches the analysis run's trap.

namespace velt {

void Inversion();

}  // namespace velt
