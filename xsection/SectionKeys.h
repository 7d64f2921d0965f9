#pragma once
// The section key file DriveConfigs + "XKyes" + CFGnum_s + ".Dat": a snapshot of the drawing
// state that analysing one sounding out of the section, or drawing the split screen's sounding
// diagram, overwrites (the layout and grid size, the pressure range, the screen's scales and
// font ratios, the current sounding's name and level counts). The drawing writes it after each
// drawing with the split screen on; the two excursions read it back afterwards.

#include <array>
#include <cstdint>

namespace velt {

// Values of the key file whose owners keep them elsewhere: the split screen's layout pair, the
// section layout's and the dataset layout's whole numbers (the room of one sounding column),
// the surface's scale and the second font scaling value of the program options.
struct SectionKeyExtras {
    std::array<int16_t, 2> WideSkewTPair{};
    int16_t LayoutInt = 0;
    int16_t ColumnRoom = 0;
    double ScaleX = 0, ScaleWidth = 0, ScaleY = 0, ScaleHeight = 0;
    float FontScale2 = 1;
};
inline SectionKeyExtras XKeys;

// Writes the eight lines of the key file (no condition is tested).
void SaveXKyes();
// Reads the key file back. A missing or short file leaves every value as it was: the callers
// go on with the section as it stands. An empty sounding name becomes the dataset's name.
void GetXKyes();

}  // namespace velt
