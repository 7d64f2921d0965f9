#pragma once
// The rules of the cloud layer table that the cloud layers window applies: the layer check
// before the layers are applied, and the digits that a height box keeps. Heights are whole feet
// above ground; the table shows and takes hundreds of feet.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

// The first problem of the entered layers 1..count, or an empty text when they pass. Layers
// must be entered from the lowest up: a base below the top of the layer before it is an
// overlap (a base equal to that top passes), checked over all layers before the first layer
// whose top lies below its base (a top equal to its base passes).
std::string CloudLayerProblem(const vb::Array<int32_t>& base, const vb::Array<int32_t>& top, long count);

// The whole number that the digits of a height box form, in their order; 0 without digits.
long CloudBoxDigits(const std::string& text);

// The box's text for a value: empty for 0, else the number without leading zeros.
std::string CloudBoxText(long value);

// A layer height shown in the table: hundreds of feet, rounded to a whole number.
std::string CloudHeightShown(int32_t feet);

}  // namespace velt
