/*
 * Turns the characters of a coded group into numbers, winds and temperatures, keeping no state
 * between calls. Value reads the digits, ValueAt applies it to a one-based slice, and both
 * decoders build on ValueAt. Text without a leading digit reads as 0, not as an error.
 */
#include "decoders/CodedValues.h"

#include <algorithm>

#include "core/Vb.h"
#include "sounding/CurrentSounding.h"

namespace velt::coded {

long Value(std::string_view text) {
    // A group has five characters; digits run on past them (a damaged or run-together message)
    // are not part of its value and could not be held in a number anyway.
    long v = 0;
    for (char c : text.substr(0, std::min<std::size_t>(text.size(), kGroupWidth))) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
    }
    return v;
}

long ValueAt(std::string_view group, long start, long len) {
    // substr throws when it starts past the end, hence this test; a length running past the end is
    // merely clipped.
    if (start < 1 || start > static_cast<long>(group.size())) return 0;
    return Value(group.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(len)));
}

std::string At(std::string_view group, long pos) {
    if (pos < 1 || pos > static_cast<long>(group.size())) return {};
    return std::string(1, group[static_cast<std::size_t>(pos - 1)]);
}

bool DigitAt(std::string_view group, long pos) {
    return pos >= 1 && pos <= static_cast<long>(group.size()) && group[static_cast<std::size_t>(pos - 1)] >= '0' &&
           group[static_cast<std::size_t>(pos - 1)] <= '9';
}

// Positions beyond the group compare as equal empty texts, so an empty group matches too.
bool MarkerPattern(std::string_view g) { return At(g, 1) == At(g, 3) && At(g, 3) == At(g, 5); }

bool StrictMarker(std::string_view g) { return MarkerPattern(g) && At(g, 2) == At(g, 4); }

Wind DecodeWind(std::string_view group, float factor) {
    Wind w;
    w.dir = ValueAt(group, 1, 3);
    w.spd = ValueAt(group, 4, 2);
    const long third = ValueAt(group, 3, 1);
    if (third == 1 || third == 6) {
        // Added before the factor, so the hundred is in the group's own unit: 27620 in metres per
        // second gives 120, then 233 knots.
        w.spd += 100;
        w.dir -= 1;
    }
    w.spd = vb::CInt(static_cast<float>(factor * static_cast<float>(w.spd)));
    return w;
}

Temperature DecodeTemperature(std::string_view group) {
    Temperature t;
    const long tenths = ValueAt(group, 1, 3);
    t.tmp = tenths % 2 == 0 ? static_cast<float>(tenths) / 10.0f : -static_cast<float>(tenths) / 10.0f;
    // Tested first because "//" would read as 0, a dew point equal to the temperature.
    if (vb::Mid(group, 4, 2) == "//") {
        t.dpt = kMissingDewPoint;
        return t;
    }
    const long d = ValueAt(group, 4, 2);
    // 12356 gives -12.3 less 6 degrees, -18.3; 12345 gives -12.3 less 4.5, -16.8.
    const float depression = d > 50 ? static_cast<float>(d - 50) : static_cast<float>(d) / 10.0f;
    t.dpt = t.tmp - depression;
    return t;
}

}  // namespace velt::coded
