#pragma once
// The battery of the analysis run after the merge: profile analyses, the mandatory-level values,
// the indices, the parcel passes with CAPE and CIN, storm motion and the icing analyses, in
// their fixed order. Shortened runs enter it part way.

#include <cstdint>

#include "analysis/VeltCalc.h"

namespace velt {

// Where a run enters the battery.
enum class BatteryStart {
    Full,                  // after the wind checks of a full run
    MandatoryLevels,       // RecalcMode 10 or MouseRecalc: from the mandatory-level values on
    ParcelPasses,          // RecalcMode 11: the parcel passes only
    SingleParcelPass,      // RecalcMode 12 and 13: one pass with the current parcel choice
    EffectiveInflowTrial,  // ESRHsearch 1: one trial parcel of the effective-inflow search
};

// Runs the battery from `start`; CommonExit when the run ends through the common exit,
// Return when it goes straight back to the caller. quick != 0 skips the effective-inflow
// search and the downdraft CAPE.
StageEnd RunIndexBattery(int16_t quick, BatteryStart start);

}  // namespace velt
