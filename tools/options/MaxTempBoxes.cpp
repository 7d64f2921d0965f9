#include "tools/options/MaxTempBoxes.h"

#include <algorithm>

namespace velt {

std::string MaxTempPercentProblem(std::string_view text) {
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return "Only numbers are allowed.";
    // Leading zeros aside, more than three digits is above 100 whatever they are.
    const std::size_t first = std::min(text.find_first_not_of('0'), text.size());
    const std::string_view digits = text.substr(first);
    const int value = digits.size() > 3 ? 1000 : digits.empty() ? 0 : std::stoi(std::string(digits));
    if (value < 1 || value > 100) return "Allowed ranage is 1 - 100.";
    return "";
}

}  // namespace velt
