#pragma once
// The pieces around the hodograph panel: the table of wind levels with its scroll buttons,
// the labels beside the trace's points, the masks and outline of the box, the pressure axis
// and the top pressure of a depth-limited hodograph.

#include <cstdint>
#include <string>

namespace velt {

// Code 0 the whole table; 1..100 the row of that level in colour 12; -1..-100 the row of the
// level |code| in colour 4 (14 on a dark screen), the code made positive; 101/102 one level up
// or down the level numbers, 103/104 one page (the window holds 35 levels). Rewrites
// HodoText.dat with the first and last level drawn and the step.
void HodoDataTable(int16_t& code);
// The row text of a wind level as the table shows it (pressure, heights, direction / speed).
std::string HodoTableRow(long level);
// The pressure or height of a level beside its point (x, y), by HodoDataLabels.
void HodoHeightLabels(long colour, int16_t level, double x, double y);
// Masks the margins around the panel's box with the box colour and outlines the box.
void HodoLines();
// The pressure axis beside the panel.
void HodoPressureScale();
// Where that axis stands (its labels end there) and where its widest label begins.
double HodoPressureScaleX();
double HodoPressureLabelsLeft();
// HodoMBLimit from the depth limit's top: the pressure there, rounded down to 850, 800, ...,
// 100, 50 (1 below 50).
void HodoTopPressure();

}  // namespace velt
