#include "soundingram/UpperLimit.h"

#include <iterator>

#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"

namespace velt {

void MBautoSelection() {
    float& limit = Cfg.MBLimit;
    const float p = limit;
    if (p < 5) {
        limit = 1;
    } else if (p < 10) {
        limit = 5;
    } else if (p > 800) {
        // The step is taken from the pressure rounded to whole millibars (halves to even), so a
        // pressure just below a step (859.7) stays as it is.
        const long k = vb::CLng(p) / 10;
        if (p > 10.0f * k) limit = 10.0f * k;
    } else {
        const long k = vb::CLng(p) / 50;
        if (p > 50.0f * k) limit = 50.0f * k;
        if (limit < 50) limit = 10;
    }
}

}  // namespace velt

namespace velt::gram {

namespace {

// The small steps of the ladder, in the order the value grows.
constexpr float kLadder[] = {0.001f, 0.01f, 0.1f, 1.0f, 5.0f, 10.0f, 50.0f};

}  // namespace

float LimitSpinDown(float value) {
    for (std::size_t i = 0; i + 1 < std::size(kLadder); ++i)
        if (value == kLadder[i]) return kLadder[i + 1];
    const float next = value < 650 ? value + 50 : value + 10;
    return next > 1000 ? 1000.0f : next;
}

float LimitSpinUp(float value) {
    for (std::size_t i = 1; i < std::size(kLadder); ++i)
        if (value == kLadder[i]) return kLadder[i - 1];
    const float next = value > 650 ? value - 10 : value - 50;
    return next < 0.001f ? 0.001f : next;
}

}  // namespace velt::gram
