#pragma once
// Binary data as bit strings: texts of "0" and "1", eight characters per byte, most significant
// bit first. Blanks inside a bit string are ignored by every reader. The BUFR and GRIB readers,
// the VSF reader and the maps' binary view take their numbers and characters this way, and the
// BUFR writer builds its bits with NumberToBits.

#include <string>
#include <string_view>

namespace velt {

// Eight characters per byte of `bytes` (only the low eight bits of each code count); "" for "".
std::string BytesToBits(std::string_view bytes);

// The unsigned value of the bits, exact up to 53 bits. Blanks are removed first; with start and
// length both 1 or more only that slice is used (start counts from 1; shorter where the text
// ends, empty past its end), otherwise the whole text. An empty text gives 0. Words.ErrorMSG is
// emptied first and set to "error" (the result then 0) when a character is not a digit.
double BitsToNumber(std::string_view bits, long start = 0, long length = 0);

// The characters of the bits (the same slice rule): each whole group of eight becomes the
// character of that code; a trailing shorter group is dropped, a group that is no bit string
// gives the character 0.
std::string BitsToChars(std::string_view bits, long start = 0, long length = 0);

// Exactly `width` bits of the whole number `value` (the low ones when it needs more); 0 gives
// "". A negative value, which has no bit string of its own, gives width ones: the BUFR pattern
// of a missing value.
std::string NumberToBits(double value, long width);

}  // namespace velt
