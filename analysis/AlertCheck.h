#pragma once
// The weather-alert check: the user's alert rules (Pgm.AlertRules 1..AlertCount, one 90-column
// line each) compared with the analysis of the current sounding. It only lists the rules met;
// the callers decide whether to show the alert window or send the alert e-mail.
//
// A rule line: columns 1-10 the rule name, 11-13 " - ", 14-51 the description, 53-67 the
// threshold text (operator word, blank, number [, blank, unit]; number, blank, "inches" or
// "centimeters"; or a category word), 68-90 the layer text ("       Any" or "bottom to top
// unit" with the unit "ft,AGL", "ft,MSL", "m,AGL" or "m,MSL").

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

struct AlertCheckState {
    // Rules met by the last check, and one line per rule met in entries 1..AlertsMet (entry 0
    // empty). The list is shared scratch that other procedures also use between checks.
    long AlertsMet = 0;
    vb::Array<std::string> TextList_s{0L};
    // -1 while the batch processor runs: the lines take the batch form.
    int16_t BatchRun = 0;
};
inline AlertCheckState AlertResults;

// The rule names the check knows, in the editor's order.
inline constexpr const char* kAlertRuleNames[] = {
    "Boyden",     "BRN",        "CAPE total", "Craven",     "Delta ePT",  "Dry Burst", "EHI",
    "Fog",        "Fog~Advect", "Fog~Radiat", "GOES HMI",   "Icing:Wing", "K-Index",   "KO Index",
    "Lifted",     "LLWS",       "Max Wind",   "MDPI",       "Severity",   "srHelicity", "SHIP Index",
    "Showalter",  "Supercell",  "STP",        "SWEAT",      "Thompson",   "TT Index",  "VGP",
    "Water",      "WindEx",     "WindShear6", "WMSI",       "Heat Burst"};

// Rebuilds AlertResults from the rules. A rule whose name is unknown, or whose threshold or layer
// cannot be read, ends the check; the rules met before it stay listed.
void AlertCheck();

}  // namespace velt
