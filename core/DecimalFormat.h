#pragma once
// A number with a fixed count of decimals, right-aligned in a field: the layout of the
// program's listings, reports and labels.

#include <string>

namespace velt {

// The value with 0, 1 or 2 decimals (masks "0", "0.0", "0.00"; any other count gives the
// general number form), padded on the left with blanks to `width`. A width shorter than the
// number is error 5, as the field cannot hold it. A float is taken with its 7 significant
// digits, a double with 15.
std::string DecimalFormat(double value, int width, int decimals);
std::string DecimalFormat(float value, int width, int decimals);

}  // namespace velt
