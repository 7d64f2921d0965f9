#pragma once
// The rules of the boxes of the Algorithm Options tab of the Program Options: the steering
// layer of the storm motion (top 1 to 9 km, bottom 0 to 6 km, the bottom below the top), the
// bounds of the other boxes, which bring a value into range when the box is left (some with
// the click sound), and the three boxes that refuse an out-of-range value and keep the focus.

#include <cstdint>
#include <optional>
#include <string>

#include "tools/options/DataProcessingTab.h"

namespace velt {

// The steering layer after one of its boxes is left; `beep` when the other bound moved it.
struct SteeringLayer {
    int16_t top = 6;
    int16_t bottom = 0;
    bool beep = false;
};
SteeringLayer SteeringTopLeft(const std::string& text, int16_t bottom);
SteeringLayer SteeringBottomLeft(const std::string& text, int16_t top);

// A box's value and whether the click sound tells that it was brought to a bound.
struct BoundedValue {
    double value = 0;
    bool click = false;
};

// The leading number within lo..hi, decimals kept.
double WithinKeepingDecimals(const std::string& text, double lo, double hi);
// The leading number rounded (halves to even) within lo..hi.
int16_t RoundedWithin(const std::string& text, int16_t lo, int16_t hi);
// The wind-shear depth: 0.5 or a whole number of km from 1 to 9 (click when out of 0.5..9).
BoundedValue WindShearDepth(const std::string& text);
// A depth in km of at least 1 (click when raised to it), at most what the 16-bit setting holds.
BoundedValue DepthAtLeastOne(const std::string& text);
// The wind-shear depth as its box shows it: ".5" for half a kilometre.
std::string WindShearDepthText(float km);

// The boxes that refuse: the roughness length (0.0001 to 2.0 m) and the inversion segment
// (0 to 9.9 deg C) read their whole text as a number (a text that is no number is refused
// too); the inversion thickness (1 to 999 ft) its leading number.
std::optional<BoxRefusal> RoughnessProblem(const std::string& text);
std::optional<BoxRefusal> InversionThicknessProblem(const std::string& text);
std::optional<BoxRefusal> InversionSegmentProblem(const std::string& text);
// The whole text as a number, when all of it (blanks around aside) is one.
std::optional<double> WholeTextNumber(const std::string& text);

}  // namespace velt
