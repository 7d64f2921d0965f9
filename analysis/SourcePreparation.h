#pragma once
// Bringing the wind levels of the sounding into one form before the merge, whatever the source:
// lidar levels thinned by their quality value, winds reported at pressure levels given their
// heights, duplicates of pressure-reported winds removed, calm surface winds written alike,
// CSV winds by pressure turned into height levels, and the merged-level copies of the optional
// columns sized.

#include "analysis/VeltCalc.h"

namespace velt {

// Keeps the lidar levels whose quality value passes the threshold (the lowest level always)
// as the wind levels. Does nothing without quality values or with fewer than two lidar levels.
void LidarQualityFilter();

// The preparation between the pressure-level arrays and the merge. Ends the run (Return) for
// the forecast hodograph's shortened run.
StageEnd PrepareWindLevels();

}  // namespace velt
