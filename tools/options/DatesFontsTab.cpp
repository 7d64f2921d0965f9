/*
 * Reads both number boxes by their leading number, refusing a bad font ratio but clamping the
 * points, and formats the offset with a pattern whose second section serves negatives.
 */
#include "tools/options/DatesFontsTab.h"

#include <algorithm>

#include "core/Vb.h"

namespace velt {

std::optional<BoxRefusal> FontRatioProblem(const std::string& text) {
    const double v = vb::Val(text);
    if (v < 0.5 || v > 2.0) return BoxRefusal{"Range is 0.5 to 2.0", "Data range error"};
    return std::nullopt;
}

float PrinterPoints(const std::string& text) {
    return static_cast<float>(std::clamp(vb::Val(text), 0.0, 3.0));
}

std::string UtcOffsetLabel(int16_t hours) { return vb::Format(hours, "+0; -0"); }

}  // namespace velt
