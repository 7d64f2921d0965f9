#pragma once
// The steps of the mountain-wave diagram options: the arrows of the upper pressure limit and of
// the downrange length, the length carried over to a new distance unit, and the copy of the
// twenty settings the dialog puts back on Undo or on a Close without Apply.

#include <cstdint>
#include <string>

#include "analysis/WaveSettings.h"

namespace velt {

// The upper limit, mb: the down arrow lowers the diagram's top (1, 5, 10, 50, then by 50 up to
// 850), the up arrow raises it back (by 50, then 50, 10, 5, 1, never below 1).
int16_t WaveTopDownArrow(int16_t top);
int16_t WaveTopUpArrow(int16_t top);

// The downrange length in the display unit: steps of 5 below 50, 10 below 100, 50 below 300,
// else 100, within 5 to 900.
int16_t WaveRangeDownArrow(int16_t range);
int16_t WaveRangeUpArrow(int16_t range);

// The length after the distance unit changed from `shownUnit` to `newUnit`: only a length in
// nautical miles is converted (to kilometres or statute miles); the result, converted or not,
// is rounded down to its step (5 below 50, 50 below 300, else 100).
int16_t ConvertRangeUnits(int16_t range, const std::string& shownUnit, const std::string& newUnit);

// The settings the options dialog edits, with the distance unit the dialog last showed.
struct WaveOptionsSnapshot {
    WaveDiagramSettings wave;
    int16_t WindShafts = -1;
    std::string WindUnits_s;
    std::string ShownDistUnit_s;
};
WaveOptionsSnapshot SnapshotWaveOptions();
void RestoreWaveOptions(const WaveOptionsSnapshot& s);

}  // namespace velt
