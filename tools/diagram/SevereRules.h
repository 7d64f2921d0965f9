#pragma once
// The rules of the severe-weather parameter table's editor that need no window: the direction
// windows' check, the orientation of a row, the order of its thresholds and the hail row's
// units.

#include <string>
#include <vector>

namespace velt::severe {

// "good", or the message telling what is wrong with a direction-window text ("200+100").
std::string ValidateDIR(const std::string& text);

// A row whose smaller values mean a greater severe-weather probability (by its name's start).
bool SmallerIsStronger(const std::string& name);

// The messages of the rows (1..SvrWxNum, in row order) whose thresholds are in the wrong order
// for their orientation; equal values pass, the outer pair of the four-value row is not tested.
std::vector<std::string> OrderProblems();

// The row of the hail thresholds ("Hail (inches)"), 0 when the table has none.
int HailRow();

// The hail thresholds shown in centimetres, back in inches rounded to two decimals.
double HailToInches(double centimetres);

// A threshold as a box shows it: "#.00" for the hail row (no leading zero), otherwise the plain
// number.
std::string HailText(double value);

}  // namespace velt::severe
