#pragma once
// The rules of the boxes of the Data Processing tab of the Program Options: the station
// elevations (whole metres 0 to 999, refused with a message otherwise) and the surface-wind
// speed reduction (a percentage brought into 0 to 100 without a word).

#include <cstdint>
#include <optional>
#include <string>

namespace velt {

struct BoxRefusal {
    std::string text;
    std::string title;
};

// An elevation box about to be left: every character a digit, the first may be a sign (a lone
// sign fails), then 0 to 999. An empty box passes.
std::optional<BoxRefusal> ElevationBoxProblem(const std::string& text);
// The value an accepted elevation box stores (an empty box: 0).
int16_t ElevationBoxValue(const std::string& text);

// The surface-wind reduction of a box's text: its number (0 when it is none), rounded halves
// to the even number, within 0 to 100.
int16_t SurfaceWindReduction(const std::string& text);

}  // namespace velt
