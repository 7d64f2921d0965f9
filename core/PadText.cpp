/*
 * Pads on the side the sign of n picks: "ab" becomes "  ab" for 4, "ab  " for -4.
 */
#include "core/PadText.h"

namespace velt {

std::string PadText(std::string_view s, long n) {
    const bool left = n < 0;
    const std::size_t width = static_cast<std::size_t>(left ? -n : n);
    if (s.size() >= width) return std::string(s);
    const std::string fill(width - s.size(), ' ');
    return left ? std::string(s) + fill : fill + std::string(s);
}

}  // namespace velt
