#pragma once
// What the Frontal Layer button keeps of the frontal layer it shows. The layers themselves are
// the thermal-wind front search's (FrontLayers: how many it found) and the hodograph's pick of
// one of them (HodoFront: its kind and pressures), which the button and the frontal band read.

#include <array>
#include <cstdint>

namespace velt {

struct FrontResultState {
    // Element 1 is -1 while the frontal layer is shown (a click on the hodograph inset then
    // opens the frontal analysis view); both are cleared when it is switched off.
    std::array<int16_t, 3> FrontDisplay{};
};
inline FrontResultState FrontResults;

}  // namespace velt
