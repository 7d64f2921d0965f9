/*
 * Small helpers for angles and spread, each working from its arguments alone.
 */
#include "analysis/SmallMath.h"

#include <cmath>

#include "core/Vb.h"

namespace velt {

double Atan2(double y, double x) {
    constexpr double kHalfPi = 1.5707963267949;
    constexpr double kPi = 3.14159265358979;
    // Components under 1e-7 count as zero, which also keeps y / x from dividing by zero.
    if (std::fabs(x) < 1e-7) {
        if (std::fabs(y) < 1e-7) return 0;
        return y > 0 ? kHalfPi : -kHalfPi;
    }
    const double a = std::atan(y / x);
    if (x >= 0) return a;
    return y >= 0 ? a + kPi : a - kPi;
}

// In degrees: 0 gives 90 and 180 gives 270; inputs from -180 to 180 land between 0 and 360.
float MathToCompass(double a) { return static_cast<float>(a <= 90 ? 90 - a : 450 - a); }

float StdDev(float mean, int16_t n, int16_t twoDecimals, const vb::Array<float>& IntervalVals) {
    if (n <= 0) return kNoStdDev;
    double sum = 0;
    long m = 0;
    for (long i = 1; i <= n; ++i) {
        const float v = IntervalVals(i);
        if (v == kNoStdDev) continue;
        sum += (static_cast<double>(mean) - v) * (static_cast<double>(mean) - v);
        ++m;
    }
    if (m == 0) return kNoStdDev;
    const float sd = static_cast<float>(std::sqrt(sum / m));
    // The 16-bit rounding limits sd to about 327 here and 3276 below.
    if (twoDecimals != 0) return static_cast<float>(vb::CInt(100.0 * sd) / 100.0);
    return static_cast<float>(vb::CInt(10.0 * sd) / 10.0);
}

}  // namespace velt
