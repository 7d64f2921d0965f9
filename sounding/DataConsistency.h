#pragma once
// The quality check every loaded sounding passes before its analysis: elevation, the order of
// the pressures and heights, temperatures and dew points, winds.

namespace velt {

// Leaves "OK", "QC-ERROR" or "QC-CANCEL" in MSG (unchanged while the level filter runs).
void DataConsistencyCheck();

}  // namespace velt
