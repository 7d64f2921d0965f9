#pragma once
// Distance and initial course between two places on the sphere.

#include <cstdint>

namespace velt {

struct GreatCircle {
    int16_t km = 0;     // distance, whole km
    double out = 0;     // course in radians; the distance in nautical miles when km is 0
    int16_t ij = 0;     // course in whole degrees, 0..360 (0 for two places closer than 0.1 km)
};

// Places in decimal degrees, north and east positive.
GreatCircle GreatCircleDistance(double lat1, double lon1, double lat2, double lon2);

}  // namespace velt
