#pragma once
// The reset of the analysis results at the start of each run's index battery (and at the
// program's start), so that no value of an earlier sounding survives into a new analysis and
// the displays show a result as missing until it is computed again.

namespace velt {

void ClearAnalyses();

}  // namespace velt
