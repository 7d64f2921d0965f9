/*
 * Checks cloud layer entries and converts heights between box text and numbers; the functions
 * share no state, and a failed check is reported only through the returned text.
 */
#include "analysis/CloudTable.h"

#include "core/Vb.h"

namespace velt {

std::string CloudLayerProblem(const vb::Array<int32_t>& base, const vb::Array<int32_t>& top, long count) {
    for (long i = 2; i <= count; ++i) {
        if (base(i) < top(i - 1))
            return "Cloud layers can not overlap, however\radjacent base/tops can be identical." + std::string(vb::CrLf2) +
                   "Fix cloud levels" + vb::Str(i - 1) + " or" + vb::Str(i) + " before continuing.";
    }
    for (long i = 1; i <= count; ++i) {
        if (base(i) > top(i))
            return "Cloud tops must be higher than cloud bases." + std::string(vb::CrLf2) + "Fix cloud level" +
                   vb::Str(i) + " before continuing.";
    }
    return {};
}

long CloudBoxDigits(const std::string& text) {
    long value = 0;
    // Other characters are skipped rather than ending the number, so "1a2" gives 12 and "-5" gives
    // 5.
    for (char c : text) {
        // Three characters at most reach the box; the cap only keeps a pasted text in range.
        if (c >= '0' && c <= '9' && value < 100000000) value = value * 10 + (c - '0');
    }
    return value;
}

std::string CloudBoxText(long value) { return value == 0 ? std::string() : std::to_string(value); }

// Dividing by 100.0 keeps the fraction for the rounding: 1260 ft is 12.6 and shows as 13, where
// integer division would give 12.
std::string CloudHeightShown(int32_t feet) { return vb::Format(feet / 100.0, "0"); }

}  // namespace velt
