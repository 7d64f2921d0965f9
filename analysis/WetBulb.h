#pragma once
// Wet-bulb temperature of every pressure level, the wet-bulb zero, and the wet-bulb
// potential temperature.

namespace velt {

// Fills Analysis.WetBulbT(1..PresLvl) (deg C, 999.9 where the dew point is missing) and the
// wet-bulb zero Analysis.WBZprs (mb, 0 for none) and Analysis.WBZhgt (feet above mean sea
// level, -999 for none), the latter between the last level above 0 deg C and the first at or
// below it, interpolated in ln P. The arrays must be sized for PresLvl. LPLindex is left as it
// was found (rounded to a whole number).
void WetBulb();

// Wet-bulb potential temperature (deg C, to 0.1) of air at P whose wet-bulb temperature is Tw;
// -999 when Tw is the missing marker 999.9 or the saturated adiabat cannot be followed to
// 1000 mb. Leaves the lifted temperature in Engine.x.
float WetBulbTheta(float P, float Tw);
// The same with the saturated solve started from `guess` (deg C at 1000 mb), as a walk up a
// profile starts each level from the lift of the level before.
float WetBulbTheta(float P, float Tw, double guess);
// The same at pressure P of the loaded sounding, from its wet-bulb temperature there.
float WetBulbTheta(float P);

}  // namespace velt
