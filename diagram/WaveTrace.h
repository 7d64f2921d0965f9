#pragma once
// The mountain-wave intensity of the merged levels drawn into an analysis column (the Analyze
// toolbar's wave column; the mountain-wave window draws its trace the same way), and the level
// of the strongest wave.

#include <cstdint>

namespace velt {

struct WaveTraceState {
    // -1: the trace draws only SingleLevel (the peak), in colour 12, unless MSG is "AllWave".
    int16_t PeakWaveOnly = 0;
    long SingleLevel = 0;
    // The merged level of the largest wave amplitude (the first on ties); 0 when none is above 0.
    long PeakWaveLevel = 0;
};
inline WaveTraceState WaveTrace;

// Mode 0 draws every level with a wave, a box from the column's left edge to ColumnX +
// ColumnWidth x intensity / 4 (intensity at most 4) between the midpoints to the neighbouring
// levels, in colour, with the labels "WAVE" ("max" below it when no mountain came with the
// sounding) or "NO" / "WAVE"; mode 2 draws without labels. Levels above the diagram's top
// pressure are left out when WhatSub is "ToolSkewT". Ends with transparent text and MSG empty.
void WaveTracePlot(int mode, long color);

// Sets WaveTrace.PeakWaveLevel from the wave amplitudes of the merged levels.
void PeakWave();

}  // namespace velt
