#pragma once
// Numeric constants the whole program shares, fixed once for every run. Their precision is
// part of every stored result: ln 10 is kept as a 32-bit value, so a base-10 logarithm
// (ln x / Ln10) and a power of ten (exp(y * Ln10)) differ from exact arithmetic in the
// seventh significant digit, and the diagrams, parcel levels and tables depend on that.

namespace velt {

// ln 10 rounded to a 32-bit value (2.3025851249694824).
inline constexpr float Ln10 = 2.30258512f;

// log10 390 and log10 230, each ln x / Ln10 kept as a 32-bit value: the potential temperatures
// (K) at the top and the bottom of the tephigram's entropy axis. (Also spelled TephiLog390 and
// TephiLog230.)
inline constexpr float TephiLogTop = 2.59106445f;
inline constexpr float TephiLogBottom = 2.36172771f;

// Celsius to kelvin for the parcel integrations and the dry adiabat, 32-bit. The moisture and
// potential-temperature formulas add the literal 273.16 instead; the two are not unified
// because stored parcel results follow each. (Also spelled Kelvin.)
inline constexpr float KelvinOffset = 273.15f;

// Radians to degrees, from the 15-digit pi.
inline constexpr double DegPerRad = 180.0 / 3.14159265358979;

// 22/7: the great-circle course uses it for pi, so a full turn there is 6.2857, not 6.2832.
inline constexpr double PiApprox = 22.0 / 7.0;

}  // namespace velt
