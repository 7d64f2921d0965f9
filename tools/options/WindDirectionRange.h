#pragma once
// The check of a wind-direction window typed as start angle "+" clockwise degrees ("200+100"
// is 200 to 300 degrees), shared by the severe-weather thresholds and the dust-storm range.

#include <string>
#include <string_view>

namespace velt::Severe {

// "good", or the message that tells what is wrong; the first failing test decides.
std::string ValidateDIR(std::string_view text);

}  // namespace velt::Severe
