/*
 * Checks the text of an elevation box, converts it once accepted, and bounds the wind reduction.
 */
#include "tools/options/DataProcessingTab.h"

#include <algorithm>

#include "core/Vb.h"

namespace velt {

std::optional<BoxRefusal> ElevationBoxProblem(const std::string& text) {
    if (text.empty()) return std::nullopt;
    bool digits = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool sign = i == 0 && (c == '+' || c == '-');
        if (!sign && (c < '0' || c > '9')) digits = false;
    }
    if (text == "+" || text == "-") digits = false;
    if (!digits) return BoxRefusal{"Only integer values are allowed.", "Data input error."};
    // Signed text gets this far, so "-5" is refused for its range rather than as a non-integer,
    // and "+5" passes.
    const double v = vb::Val(text);
    if (v < 0 || v > 999) return BoxRefusal{"Range is 0 to 999", "Data range error"};
    return std::nullopt;
}

// Expects text that ElevationBoxProblem has accepted, so that the number fits 16 bits.
int16_t ElevationBoxValue(const std::string& text) { return vb::CInt(vb::Val(text)); }

int16_t SurfaceWindReduction(const std::string& text) {
    const double v = std::clamp(vb::RoundEven(vb::Val(text)), 0.0, 100.0);
    return static_cast<int16_t>(v);
}

}  // namespace velt
