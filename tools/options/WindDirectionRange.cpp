/*
 * Tests a typed direction window in stages and answers with the first message that applies.
 * Period, comma and dash come first so that each gets its own message; the text is then split at
 * its first plus sign, both halves are parsed as whole numbers, and the limit of 360 is tested
 * last.
 */
#include "tools/options/WindDirectionRange.h"

#include <algorithm>

#include "core/InputChecks.h"

namespace velt::Severe {

namespace {

bool Has(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// An optional leading "+" and at least one digit; the value, or 361 when it does not fit.
bool WholeNumber(std::string_view side, int& value) {
    if (!side.empty() && side.front() == '+') side.remove_prefix(1);
    if (side.empty() || !std::all_of(side.begin(), side.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Leading zeros go before the length test, so 0090 gives 90. More than three remaining digits
    // give 361, which fails the caller's limit and spares stoi a number too large for int.
    const std::size_t first = std::min(side.find_first_not_of('0'), side.size());
    side.remove_prefix(first);
    value = side.size() > 3 ? 361 : side.empty() ? 0 : std::stoi(std::string(side));
    return true;
}

}  // namespace

std::string ValidateDIR(std::string_view text) {
    if (Has(text, '.')) return "Wind direction range can not include the period (.) character.";
    if (Has(text, ',')) return "Wind direction range can not include the comma (,) character.";
    if (Has(text, '-')) return "Wind direction range can not include the dash (-) character.";
    if (!Has(text, '+'))
        return "The Direction range must contain a plus (+) character.\r\n\r\nFor example, a range of 200 to 300 "
               "degrees is: 200+100";
    const std::size_t plus = text.find('+');
    const std::string_view start = text.substr(0, plus), count = text.substr(plus + 1);
    int from = 0, span = 0;
    if (!NumberCheck(start) || !NumberCheck(count) || !WholeNumber(start, from) || !WholeNumber(count, span))
        return "Except for the plus sign (+), the Wind Direction range can only contain integer values.";
    if (from > 360 || span > 360) return "Wind Direction numeric values must be between 0 and 360.";
    return "good";
}

}  // namespace velt::Severe
