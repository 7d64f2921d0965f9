/*
 * Checks and converts severe-weather table entries as plain functions over strings, numbers and
 * the shared table Svr. ValidateDIR leans on two file-local digit helpers, and OrderProblems asks
 * SmallerIsStronger which way round a row's two thresholds belong. The row functions read Svr as
 * it stands at the call, so the table has to be loaded first. Rows count from 1, which leaves 0
 * free to mean that no row was found.
 */
#include "tools/diagram/SevereRules.h"

#include <cmath>

#include "core/Vb.h"
#include "core/settings/SevereTable.h"

namespace velt::severe {

namespace {

const std::string kBlankLine = "\r\n\r\n";

// An optional leading plus sign and at least one digit, nothing else.
bool WholeNumber(const std::string& s) {
    std::size_t i = !s.empty() && s[0] == '+' ? 1 : 0;
    if (i >= s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// At most 360; a number too long to hold counts as above it.
bool AtMost360(const std::string& s) {
    // WholeNumber has to pass first: past an optional plus sign the text is then digits, which
    // std::stoi below relies on.
    const std::string digits = s[0] == '+' ? s.substr(1) : s;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return true;
    // Leading zeros do not count, so 0000360 goes on to stoi and passes, while 99999999999999 is
    // answered here, where stoi would throw.
    if (digits.size() - first > 3) return false;
    return std::stoi(digits.substr(first)) <= 360;
}

}  // namespace

std::string ValidateDIR(const std::string& text) {
    if (text.find('.') != std::string::npos) return "Wind direction range can not include the period (.) character.";
    if (text.find(',') != std::string::npos) return "Wind direction range can not include the comma (,) character.";
    if (text.find('-') != std::string::npos) return "Wind direction range can not include the dash (-) character.";
    const std::size_t plus = text.find('+');
    if (plus == std::string::npos)
        return "The Direction range must contain a plus (+) character." + kBlankLine +
               "For example, a range of 200 to 300 degrees is: 200+100";
    // The split is at the first plus: 10++5 gives 10 and +5 and passes, but 10+20+30 leaves 20+30,
    // which is no whole number.
    const std::string start = text.substr(0, plus), count = text.substr(plus + 1);
    if (!WholeNumber(start) || !WholeNumber(count))
        return "Except for the plus sign (+), the Wind Direction range can only contain integer values.";
    if (!AtMost360(start) || !AtMost360(count)) return "Wind Direction numeric values must be between 0 and 360.";
    return "good";
}

bool SmallerIsStronger(const std::string& name) {
    // The space or dash that ends a prefix matters: "LFC-" takes "LFC-LCL height (m)" but not "LFC
    // - Level of Free Convection (mb)".
    for (const char* start : {"CAP ", "HI ", "KO ", "LFC-", "LI ", "Seve", "SI "})
        if (name.rfind(start, 0) == 0) return true;
    return false;
}

std::vector<std::string> OrderProblems() {
    std::vector<std::string> problems;
    const std::string tail = kBlankLine +
                             "Either correct the values, or use the Restore Original Threshold Values button to "
                             "return all thresholds to default values.";
    for (int n = 1; n <= Svr.SvrWxNum; ++n) {
        const std::string& name = Svr.SvrWxName[n];
        const float left = Svr.SvrWxLow[n], right = Svr.SvrWxHigh[n];
        const bool smaller = SmallerIsStronger(name);
        if (smaller && right > left)
            problems.push_back("Parameter:  " + name + kBlankLine +
                               "This parameter must have the larger value in the left-box and the smaller value in "
                               "the right-box, because smaller values indicate greater probability of severe "
                               "weather." + tail);
        else if (!smaller && right < left)
            problems.push_back("Parameter:  " + name + kBlankLine +
                               "This parameter must have the smaller value in the left-box and the larger value in "
                               "the right-box, because larger values indicate greater probability of severe "
                               "weather." + tail);
    }
    return problems;
}

int HailRow() {
    for (int n = 1; n <= Svr.SvrWxNum; ++n)
        if (Svr.SvrWxName[n] == "Hail (inches)") return n;
    return 0;
}

// Two decimals undo the rounding of the shown value: 0.75 inches shows as 1.91, and 1.91 / 2.54 =
// 0.752 returns to 0.75.
double HailToInches(double centimetres) { return vb::Round(centimetres / 2.54, 2); }

std::string HailText(double value) { return vb::Format(value, "#.00"); }

}  // namespace velt::severe
