#pragma once
// The level counts of the sounding are 16-bit whole numbers: a decoder that adds a level to a
// full count raises the overflow (error 6) as the old counters did, instead of wrapping to a
// negative count.

#include <cstdint>
#include <limits>

#include "core/RuntimeError.h"

namespace velt {

// The count raised by one; its new value.
inline int16_t AddLevel(int16_t& count) {
    if (count == std::numeric_limits<int16_t>::max()) vb::Raise(vb::err::Overflow, "level count");
    return ++count;
}

}  // namespace velt
