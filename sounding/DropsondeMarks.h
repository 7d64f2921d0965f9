#pragma once
// The dropsonde mark of a decoder whose format says so in its header (the EOL format): state
// of the current sounding, emptied by ClearData with the rest of it.

#include <cstdint>

namespace velt {

struct DropsondeMarks {
    int16_t EOLDropsonde = 0;  // -1 once the EOL decoder read a dropsonde profile
};
inline DropsondeMarks Dropsonde;

}  // namespace velt
