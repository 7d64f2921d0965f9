#pragma once
// Potential refractivity of a pressure level: the refractivity its air would have brought
// dry-adiabatically to 1000 mb.

#include <cstdint>

namespace velt {

// Sets Analysis.RefracK(i) (K-units) from MixRatio(i) and Theta(i) and returns it. The potential
// dew point found is kept in Engine.RefracDewPoint as the start of the next level; level 1
// starts from its own dew point.
int16_t Refractivity(long i);

}  // namespace velt
