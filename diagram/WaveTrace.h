#pragma once
// The mountain-wave trace: for every run of consecutive merged levels that carry a wave, a
// filled wedge in the analysis column (from ColumnX) whose width follows the wave's intensity,
// with the column's label; and the log-pressure scale of the mountain-wave diagram.

#include <cstdint>

namespace velt {

// Draws the trace of the levels with a wave at or below `upperLimit` (mb). Outside the
// mountain-wave display every level is traced in the current colour Draw.ColorNumber; in it,
// with MSG "AllWave" every level in colour 44, otherwise only `level` in colour 12. Each run is
// the column edge 40 units below its first level, the intensity (at most 4 of the column's four
// quarters) of each level, and the edge 40 units above its last level, or the diagram top when
// a level above the limit ends it; a run that would start at or above the limit ends the trace.
// Labels: "WAVE" ("max" under it with the default mountain) after a trace, "NO" / "WAVE"
// without one (nothing in the wide display), none in mode 2 or while an edit is shown outside
// the forecast. Ends with MSG empty and the polygon buffer released.
void WaveTracePlot(int mode, int upperLimit, long level = 0);

// The trace at the left edge of the wave diagram, in colour 44, up to WaveTopPress; MSG "AllWave"
// traces every wave, anything else the shown one.
void WaveTraceOnGraph();

// y of pressure p (mb, positive) on the wave diagram: WaveTopPress at DiagTop, MBbase at
// DiagTop + DiagHeight, logarithmic between.
double WaveLogPHeight(double p);

}  // namespace velt
