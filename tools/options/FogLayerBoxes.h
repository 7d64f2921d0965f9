#pragma once
// What the three number boxes of the fog layer options accept: the leading number of the
// text, rounded to a whole number, then clamped to the box's limits (a clamp beeps).

#include <cstdint>
#include <string_view>

namespace velt {

enum class FogLayerBox { Threshold, MaxHeight, MaxBase };

// The leading number of a text (0 when there is none), rounded half to even; a number beyond
// the 16-bit range is taken as the nearest end of that range, so the limits below still apply.
int16_t FogBoxNumber(std::string_view text);

struct FogBoxValue {
    int16_t value = 0;
    bool beep = false;  // the number was outside the box's limits
};
// Threshold: at least 80 % (no upper limit); maximum fog height at least 10 m; maximum fog
// base 0 to 50 m.
FogBoxValue FogBoxLimit(FogLayerBox box, int16_t number);

// The threshold box's warning before the clamp: true when the number is below 80.
inline constexpr int16_t kFogMinThreshold = 80;

}  // namespace velt
