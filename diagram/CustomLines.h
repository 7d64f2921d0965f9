#pragma once
// The nine custom lines of the diagram options on the emagram and the skew-T (never on the
// tephigram): lines 1-3 are horizontal lines at a height, lines 4-9 isotherms or temperature
// level lines (a horizontal line where the sounding first reaches the temperature, with an
// optional box giving that level's height).

#include <cstdint>
#include <string>

namespace velt {

// A_s "temp" draws the temperature lines (lines 4-9), anything else the height lines (1-3).
// For the temperature lines, b_s "no" draws the isotherms across the plot (the background
// pass), "yes" their ticks and labels below it (the pass after the curves); both passes draw
// the temperature level lines.
void PlotCustomLines(const std::string& A_s, const std::string& b_s);

// Custom line n (4..9) as a temperature level line. Empties MSG.
void PlotCustomTempLines(int16_t n);

}  // namespace velt
