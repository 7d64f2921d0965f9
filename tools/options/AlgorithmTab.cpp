/*
 * Turns the text of option boxes into bounded numbers or refusals, keeping no state: the caller
 * applies what is returned. The correcting functions read the leading number with vb::Val, so text
 * without one counts as 0. Two of the refusing functions go through WholeTextNumber instead, which
 * accepts no trailing characters.
 */
#include "tools/options/AlgorithmTab.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/Vb.h"

namespace velt {

SteeringLayer SteeringTopLeft(const std::string& text, int16_t bottom) {
    const double v = std::clamp(vb::RoundEven(vb::Val(text)), 1.0, 9.0);
    SteeringLayer s{static_cast<int16_t>(v), bottom, false};
    // Text "2" with bottom 4 gives top 5 and a beep; a bottom of 9 would need top 10, so the pair
    // becomes 9 and 8.
    if (s.bottom >= s.top) {
        s.beep = true;
        s.top = static_cast<int16_t>(s.bottom + 1);
        if (s.top > 9) {
            s.top = 9;
            s.bottom = 8;
        }
    }
    return s;
}

SteeringLayer SteeringBottomLeft(const std::string& text, int16_t top) {
    const double v = std::clamp(vb::RoundEven(vb::Val(text)), 0.0, 6.0);
    SteeringLayer s{top, static_cast<int16_t>(v), false};
    if (s.bottom >= s.top) {
        s.beep = true;
        s.bottom = static_cast<int16_t>(s.top - 1);
        // Reached when top is 0 or less, which leaves no valid bottom below it.
        if (s.bottom < 0) {
            s.bottom = 0;
            s.top = 1;
        }
    }
    return s;
}

double WithinKeepingDecimals(const std::string& text, double lo, double hi) {
    return std::clamp(vb::Val(text), lo, hi);
}

int16_t RoundedWithin(const std::string& text, int16_t lo, int16_t hi) {
    return static_cast<int16_t>(std::clamp(vb::RoundEven(vb::Val(text)), double(lo), double(hi)));
}

BoundedValue WindShearDepth(const std::string& text) {
    const double v = vb::Val(text);
    BoundedValue b{std::clamp(v, 0.5, 9.0), v < 0.5 || v > 9};
    // The click was decided on the unrounded number, so "0.7" becomes 0.5 without a click, while
    // "9.2" becomes 9 with one.
    b.value = b.value >= 1 ? vb::RoundEven(b.value) : 0.5;
    return b;
}

BoundedValue DepthAtLeastOne(const std::string& text) {
    const double v = vb::RoundEven(vb::Val(text));
    // Tested after rounding, so "0.5" counts as 0 and is raised to 1 with a click.
    if (v <= 0) return {1, true};
    return {std::min(v, 32767.0), false};
}

std::string WindShearDepthText(float km) { return km == 0.5f ? ".5" : vb::Trim(vb::Str(km)); }

std::optional<double> WholeTextNumber(const std::string& text) {
    const std::string t = vb::Trim(text);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // strtod stops at the first character it cannot use, so "1.5x" fails the end test; the finite
    // test refuses "inf", "nan" and an overflow such as "1e999".
    if (!end || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<BoxRefusal> RoughnessProblem(const std::string& text) {
    const auto v = WholeTextNumber(text);
    if (!v || *v < 0.0001 || *v > 2.0) return BoxRefusal{"Range is  0.0001 to 2.0", "Data range error"};
    return std::nullopt;
}

std::optional<BoxRefusal> InversionThicknessProblem(const std::string& text) {
    const double v = vb::Val(text);
    if (v < 1 || v > 999) return BoxRefusal{"Range is 1 to 999", "Data range error"};
    return std::nullopt;
}

std::optional<BoxRefusal> InversionSegmentProblem(const std::string& text) {
    const auto v = WholeTextNumber(text);
    if (!v || *v < 0 || *v > 9.9) return BoxRefusal{"Range is 0.0 to 9.9", "Data range error"};
    return std::nullopt;
}

}  // namespace velt
