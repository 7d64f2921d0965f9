#pragma once
// The table of seven layer thicknesses of the loaded sounding (1000-500, 1000-700, 1000-850,
// 850-500, 850-700, 700-500 and 600-400 mb), one line each in a monospaced font so that the
// values line up. The analyses box prints it at its thickness entry and the Winter display
// reads the 1000-850 and 850-700 mb values it keeps.

#include <cstdint>

namespace velt {

struct ThicknessTableState {
    // The 1000-850 and 850-700 mb thicknesses of the last table, whole numbers in the unit it
    // showed (feet with ThermoUnits_s "F", else metres); 0 where the layer is not in the profile.
    long Thick1000850 = 0;
    long Thick850700 = 0;
};
inline ThicknessTableState ThicknessTable;

// Prints the table with its first line at (x + 30, y + 50). While compared soundings are drawn
// (CompareFirst) the arguments themselves move (x 120 left, y 200 down) and the lines start
// there; the second sounding's column (CompareSecond) starts right of the first's.
void PlotThickness(double& x, double& y);

}  // namespace velt
