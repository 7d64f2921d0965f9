#pragma once
// Precipitation type from the thicknesses of the 1000-850 mb and 850-700 mb layers: each type
// has windows of the two thicknesses (whole metres) in which it is likely.

#include <cstdint>

namespace velt {

struct PrecipFlags {
    int16_t snow = 0, icePellets = 0, freezingRain = 0, rain = 0;  // 1 when likely
};

// The four flags of the loaded, analysed sounding; all 0 when either thickness is not
// available.
PrecipFlags PrecipType();

// The flags of two thicknesses a (1000-850 mb) and b (850-700 mb), in metres.
PrecipFlags PrecipTypeOf(double a, double b);

}  // namespace velt
