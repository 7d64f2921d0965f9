#pragma once
// The weather-alert check: the user's alert rules (Pgm.AlertRules 1..AlertCount, one 90-column
// line each) compared with the analysis of the current sounding, each by its parameter's test
// in the alert catalogue. It only lists the rules met; the callers apply the alert policy and
// decide whether to show the alert window or send the alert e-mail.
//
// A rule line: columns 1-10 the parameter key, 11-13 " - ", 14-52 the description, 53-67 the
// threshold field (sign, blank, value, blank, unit label; value, blank, "inches" or
// "centimeters"; or a category), 68-90 the layer field ("       Any" or the bottom in six
// columns, " to ", the top, a blank and the unit "ft,AGL", "ft,MSL", "m,AGL" or "m,MSL").
//
// The alert settings live in the program settings file under its record names: the mode
// ("Any"/"All") is Pgm.AlertStations_s, the e-mail switch Pgm.AlertOption1, the audio/visual
// switch Pgm.AlertsOn, the editor's top, left and height Pgm.AlertWinTop/Left/Width.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

struct AlertCheckState {
    // The rules met by the last check: their number, and entries 1..AlertsMet (entry 0 unused),
    // each the rule line itself, or in a batch run its descriptive text.
    long AlertsMet = 0;
    vb::Array<std::string> MetAlerts{0L};
    // -1 while a batch or timer run is in progress: the entries take the batch form.
    int16_t BatchRun = 0;
};
inline AlertCheckState AlertResults;

// Rebuilds AlertResults from the rules. A rule whose key is not in the catalogue, or whose
// threshold or layer cannot be read, ends the check; the rules met before it stay listed.
void AlertCheck();

// The alert policy every raiser applies after the check: "Any" raises when at least one rule is
// met, "All" when every rule is met (and there is at least one).
bool AlertPolicyMet();

// The alert mode word, "Any" or "All".
const std::string& AlertMode();

}  // namespace velt
