#pragma once
// The fine grid of the skew-T and the emagram (ten-millibar and one-degree lines) with the
// table of heights above ground that the height axis reads, and the value labels of the
// reference-line families. The tephigram has its own grid and labels.

#include <cstdint>

namespace velt {

struct GridState {
    // Pressure (mb) that anchors the reference-line labels; the heights beside the pressure
    // axis leave their label step here too.
    int16_t LabelLevel = 100;
    // Colour number of the cursor-grid readout's labels: 7 once the dense pressure lines show.
    int16_t CursorGridColor = 0;
};
inline GridState Grid;

// Ten-millibar and one-degree lines when the fine intervals are chosen, and the height table
// (Draw.HeightYTable) of a diagram drawn in feet or metres above ground.
void DenseGrids();

// Labels of the dry adiabats, saturation adiabats and mixing-ratio lines and of the
// highlighted line of each family.
void Labels();

}  // namespace velt
