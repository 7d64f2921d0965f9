#pragma once
// The standard atmosphere: 1013.25 mb at sea level, exponent 0.190261 and scale 44331 m in the
// troposphere, 11000 m with 226.35 mb at the tropopause and 14600 m per decade of pressure
// above it. The diagram places heights on it too (Scaler and UnScaler in diagram/Transforms.h).

#include <string_view>

namespace velt {

// Standard-atmosphere pressure (mb) of a height. Unit word "FEET", "METER", anything else
// statute miles (compared exactly). The pressure is left in Engine.ScratchPres, to 32 bits.
// (Scaler's pressure mode: Scaler(height, unit, "P") gives this value to 32 bits.)
double StandardPressure(double height, std::string_view unit);

// Standard-atmosphere height (m) of pressure P; P0 is the sea-level pressure, 0 for 1013.25.
// The stratosphere formula applies from 226 mb up (not from the pressure of 11000 m).
double GPM(float P, float P0);

}  // namespace velt
