#pragma once
// Dew point from relative humidity, specific humidity, vapour pressure or mixing ratio, and
// the frost point. Temperatures in deg C, pressures in mb.

#include <string_view>

namespace velt {

// Dew point rounded to 0.1 deg C, found in steps of 0.1 deg C, never above T.
// mode "RH": X is the relative humidity in percent; outside 0..100 the result is -999 and,
// unless the run is unattended, the "Relative Humidity error" box is shown.
// Any other mode ("SH"): X is the specific humidity (kg/kg) and Td the start value.
// -999 also when the specific humidity cannot be computed.
float DewPointCalc(double P, double T, float X, float Td, std::string_view mode);

// Dew point from the vapour pressure e (mb).
float DewpointVP(float P, float T, float e);

// Dew point from the mixing ratio w (kg/kg), searched downward from T in decades of steps.
float DewpointMR(float P, float T, float w);

// Frost point (deg C) of air with dew point Td.
float FrostMaker(float Td);

// Relative humidity over ice as a ratio (1 at frost saturation): the ice vapour pressure at
// the frost point over that at T. Left in Engine.x too.
// Above 0 deg C the water formula applies.
float RHice(float T, float Td);

}  // namespace velt
