#pragma once
// The merge of the pressure levels and the wind levels into one list ordered by height (the
// merged levels, 1..AllLvl), the turning of winds reported by pressure into wind levels, the
// removal of repeated wind levels, the links between wind and merged levels, and the check
// for impossible wind speeds: one stage of the analysis run.

#include "analysis/VeltCalc.h"

namespace velt {

// Runs the stage; Return for the encoders' shortened run, CommonExit when the wind-speed check
// stops the run.
StageEnd LevelMerge();

}  // namespace velt
