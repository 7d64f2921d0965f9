#pragma once
// Layout and scale of the diagram now drawn, set by the diagram build (and by the sequence
// plot, the scanner and the soundingram for their own drawings) before anything is placed;
// every transform reads it. Whoever changes it for another surface restores it.

#include <cstdint>

namespace velt {

struct DiagramLayout {
    // Diagram area in surface units, y growing downward.
    float DiagLeft = 0;      // x of the left edge: origin of the temperature axis and of the tephigram turn
    int16_t DiagTop = 0;     // y of the top edge (pressure MBLimit)
    int16_t DiagHeight = 0;  // height of the area from MBLimit to MBbase
    int16_t DiagBottom = 0;  // y of the bottom edge: origin of the tephigram turn
    float MBbase = 0;        // pressure at the bottom edge, mb; 0 or less: no scale yet
    float TempScaleX = 0;    // x units per deg C

    // -1 while the height table of the grid was not rebuilt for the sounding now drawn
    // (soundings scrolled by key, the second sounding of a comparison).
    int16_t HeightTableOff = 0;

    // Display mode flags (-1 on): the cross-section window draws.
    int16_t XSectionMode = 0;
};
inline DiagramLayout Layout;

}  // namespace velt
