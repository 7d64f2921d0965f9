/*
 * Reads a fog box in two steps: FogBoxNumber gets a 16-bit number from the text, then FogBoxLimit
 * applies the box's limits and reports a change.
 */
#include "tools/options/FogLayerBoxes.h"

#include <limits>

#include "core/Vb.h"

namespace velt {

int16_t FogBoxNumber(std::string_view text) {
    const double n = vb::RoundEven(vb::Val(text));
    // The bounds are tested before the cast, which is undefined for a double outside the 16-bit
    // range; "40000" gives 32767.
    if (n > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (n < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(n);
}

FogBoxValue FogBoxLimit(FogLayerBox box, int16_t number) {
    switch (box) {
        case FogLayerBox::Threshold:
            if (number < kFogMinThreshold) return {kFogMinThreshold, true};
            break;
        case FogLayerBox::MaxHeight:
            if (number < 10) return {10, true};
            break;
        case FogLayerBox::MaxBase:
            if (number > 50) return {50, true};
            if (number < 0) return {0, true};
            break;
    }
    return {number, false};
}

}  // namespace velt
