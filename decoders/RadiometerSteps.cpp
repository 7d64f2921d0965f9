/*
 * Builds pressures level by level: FirstGuess gives a provisional value, which Add uses for the
 * virtual temperature and, on the first level only, as the result. Each Add leaves the base from
 * which the next layer is integrated.
 */
#include "decoders/RadiometerSteps.h"

#include <cmath>

#include "analysis/Moisture.h"
#include "decoders/DecoderFrame.h"
#include "diagram/Transforms.h"

namespace velt::frame {

namespace {

constexpr float kMissingDewPoint = 999.9f;

double StandardPressure(double metresAboveSea) { return Scaler(metresAboveSea, "METER", "P"); }

}  // namespace

double HydrostaticColumn::offset(double z, double surface) const {
    // Until a level is added the shift follows `surface`; afterwards it is frozen and `surface` is
    // ignored.
    return started_ ? offset_ : StandardPressure(z + elevation_) - surface;
}

double HydrostaticColumn::FirstGuess(double z, double surface, bool rounded) const {
    const double p = StandardPressure(z + elevation_) - offset(z, surface);
    return rounded ? Rounded(p, 2) : p;
}

double HydrostaticColumn::VirtualTemperature(double pressure, double temperature, double dewPoint) {
    // Compared as float, since 999.9f widened to double differs from the double 999.9.
    const double e = static_cast<float>(dewPoint) == kMissingDewPoint ? 0.0 : Vapor(dewPoint);
    const double w = 0.62198 * e / (pressure - e);
    return (w / 0.62198 + 1.0) / (w + 1.0) * (273.15 + temperature);
}

double HydrostaticColumn::Add(double z, double firstGuess, double temperature, double dewPoint) {
    const double tv = VirtualTemperature(firstGuess, temperature, dewPoint);
    double p = firstGuess;
    if (!started_) {
        // The first level sits at the surface pressure: its first guess.
        offset_ = StandardPressure(z + elevation_) - firstGuess;
        started_ = true;
    } else {
        const double tm = (tv_ + tv) / 2.0;
        // From 1000 mb, 100 m at a mean of 280 K gives about 987.9 mb.
        p = p_ / std::pow(10.0, (z - z_) / (67.442 * tm));
    }
    z_ = z;
    p_ = p;
    tv_ = tv;
    return p;
}

}  // namespace velt::frame
