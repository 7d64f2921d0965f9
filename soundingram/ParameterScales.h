#pragma once
// The horizontal scale of each analysis in a Soundingram panel: the scaling pass finds the
// data range and extends it to whole multiples of a readable step; the drawing pass chooses
// the tick intervals for the panel's width and draws the ticks, labels, title and a sample of
// the curve's colour. Analysis #1 of a panel (and a difference analysis) has its axis along the
// bottom edge, #2 and #3 along the top edge or on an extra line below the panel. Outside the
// Soundingram (the main window's side box) the scaling pass hands its scale back in
// GramNow.Side.

#include <cstdint>

namespace velt::gram {

// Mode 1 the scaling pass; 0 and 2 the pass GramNow.CurPass names; the scanner always draws
// with the current ends. A run-time error ends it quietly; what was drawn stays.
void GridGData(int16_t mode);

}  // namespace velt::gram
