#include "analysis/GreatCircle.h"

#include <cmath>

#include "analysis/Constants.h"
#include "core/Vb.h"

namespace velt {

namespace {

// asin and acos written through atan, as the course formula was derived; at the ends of their
// range (|v| = 1, or just beyond it after rounding) they take the limit instead of dividing by 0.
double ArcSin(double v) {
    const double c = 1 - v * v;
    if (c <= 0) return v > 0 ? 2 * std::atan(1.0) : -2 * std::atan(1.0);
    return std::atan(v / std::sqrt(c));
}

double ArcCos(double v) {
    const double c = 1 - v * v;
    if (c <= 0) return v > 0 ? 0.0 : 4 * std::atan(1.0);
    return std::atan(-v / std::sqrt(c)) + 2 * std::atan(1.0);
}

}  // namespace

GreatCircle GreatCircleDistance(double lat1, double lon1, double lat2, double lon2) {
    lat1 /= DegPerRad;
    lon1 /= DegPerRad;
    lat2 /= DegPerRad;
    lon2 /= DegPerRad;

    // Haversine central angle, kept as a 32-bit value.
    const double sLat = std::sin((lat1 - lat2) / 2), sLon = std::sin((lon1 - lon2) / 2);
    const float d = static_cast<float>(2 * ArcSin(std::sqrt(sLat * sLat + std::cos(lat1) * std::cos(lat2) * sLon * sLon)));
    GreatCircle r;
    r.out = d * DegPerRad * 60;  // nautical miles
    const float km = static_cast<float>(1.852 * r.out);
    if (km < 0.1f) return r;

    r.km = vb::CInt(km);
    double course;
    if (std::cos(lat1) < 1e-5) {
        course = lat1 > 0 ? PiApprox : 2 * PiApprox;
    } else if (std::cos(lat2) < 1e-5) {
        course = lat2 > 0 ? 2 * PiApprox : PiApprox;
    } else {
        const double den = std::sin(d) * std::cos(lat1);
        const double E = den == 0 ? 0.0 : (std::sin(lat2) - std::cos(d) * std::sin(lat1)) / den;
        const double H = ArcCos(E);
        course = std::sin(lon1 - lon2) >= 0 ? 2 * PiApprox - H : H;
    }
    r.out = course;
    r.ij = vb::CInt(DegPerRad * course);
    if (r.ij < 0) r.ij = static_cast<int16_t>(r.ij + 360);
    return r;
}

}  // namespace velt
