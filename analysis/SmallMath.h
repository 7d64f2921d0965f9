#pragma once
// Small numeric helpers of the analysis and display code.

#include <cstdint>
#include <utility>

#include "core/VbArray.h"

namespace velt {

// Angle of the point (x, y) in radians, -pi..pi; 0 for the origin.
double Atan2(double y, double x);

// Mathematical angle (degrees counter-clockwise from east) to a compass bearing.
float MathToCompass(double a);

// Exchanges two values of any type (the sorting loops use it).
template <typename T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

// Standard deviation about `mean` of IntervalVals(1..n), skipping the empty marker -9999,
// rounded to 0.01 when twoDecimals is non-zero, else to 0.1; -9999 when there is no entry.
float StdDev(float mean, int16_t n, int16_t twoDecimals, const vb::Array<float>& IntervalVals);

// Empty entry of IntervalVals and the answer when nothing can be computed.
inline constexpr float kNoStdDev = -9999.0f;

}  // namespace velt
