#pragma once
// Puts the levels of the current sounding in order and drops levels that carry no value:
// pressure levels by falling pressure, wind levels by rising height, height-only temperature
// levels by rising height. Readers call it once they have filled the sounding.

#include <string_view>

namespace velt {

// mode "yes": each wind level's pressure HT moves with it (the coded-message merges); any
// other text leaves HT in place. With OtherMSG "wind only" (set by the caller) only the wind
// levels are put in order: no level is dropped and OtherMSG is emptied. MSG is empty
// afterwards.
void SortData(std::string_view mode);

}  // namespace velt
