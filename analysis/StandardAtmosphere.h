#pragma once
// The standard atmosphere that links heights and pressures on the diagram: 1013.25 mb at sea
// level, exponent 0.190261 and scale 44331 m in the troposphere, 11000 m with 226.35 mb at
// the tropopause and 14600 m per decade of pressure above it.

#include <string_view>

namespace velt {

// Standard-atmosphere pressure of a height and its y. Unit word "FEET", "METER", anything else
// statute miles (compared exactly). Mode word "P" returns the pressure (mb); any other returns
// its y through the log-pressure mapping, or 0 while MBbase is 0 or less. The pressure is left
// in Engine.ScratchPres either way.
float Scaler(double height, std::string_view unit, std::string_view mode);

// Standard-atmosphere height, in the unit, of the pressure at y; the pressure is left in
// Engine.ScratchPres.
float UnScaler(double y, std::string_view unit);

// Standard-atmosphere height (m) of pressure P; P0 is the sea-level pressure, 0 for 1013.25.
// The stratosphere formula applies from 226 mb up (not from the pressure of 11000 m).
double GPM(float P, float P0);

}  // namespace velt
