#pragma once
// Lining up texts in columns of fixed-width fonts.

#include <string>
#include <string_view>

namespace velt {

// s right-aligned in n characters (leading blanks) for n >= 0, left-aligned and filled with
// blanks up to -n characters for n < 0. A longer text is returned unchanged.
std::string PadText(std::string_view s, long n);

}  // namespace velt
