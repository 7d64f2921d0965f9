#pragma once
// The results of the thermal-wind front search for the selected front, as the Frontal Layer
// button and the frontal band read them. The search itself is not part of this version: the
// values stay "none" (no front found, pressures 0) until it fills them.

#include <array>
#include <cstdint>
#include <string>

namespace velt {

struct FrontResultState {
    int16_t FrontCount = 0;   // frontal zones found; below 1 when none
    std::string FrontType_s;  // "Cold" or "Warm"
    int16_t FrontBottom = 0, FrontTopP = 0;  // whole mb
    // Element 1 is -1 while the frontal layer is shown (a click on the hodograph inset then
    // opens the frontal analysis view); both are cleared when it is switched off.
    std::array<int16_t, 3> FrontDisplay{};
};
inline FrontResultState FrontResults;

}  // namespace velt
