#pragma once
// What a percentage box of the maximum temperature restrictions accepts: digits only, 1 to 100.

#include <string>
#include <string_view>

namespace velt {

// "" when the text is accepted, otherwise the message the window shows ("Only numbers are
// allowed." for any character that is not a digit, including a sign or a decimal point;
// "Allowed ranage is 1 - 100." outside the range). An empty box counts as 0.
std::string MaxTempPercentProblem(std::string_view text);

}  // namespace velt
