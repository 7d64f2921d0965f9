#pragma once
// QNH: the station pressure reduced to sea level through the standard atmosphere.

#include <string>

namespace velt {

struct QnhResult {
    float QNHvalue = 0;  // in the QNH unit (mb, or inches of mercury for "in Hg")
    std::string text;    // "QNH = " + the number + " " + the unit (the cell Shade$)
};

// From the first pressure level and ElevM, in the unit of the preference QNH_s.
QnhResult QNHcalc();

}  // namespace velt
