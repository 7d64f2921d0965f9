#pragma once
// Two lines that follow the sounding level by level like a temperature trace: the
// height-correction line (purple), whose "temperature" at each level is minus the level's
// height in thousands of feet, and the contrail threshold line (cyan) through the contrail
// temperatures of the analysed levels. PlotPoints is their conversion of (pressure,
// temperature) to diagram coordinates, offered to other displays too.

#include "diagram/Transforms.h"

namespace velt {

// The point of (pressure mb, temperature deg C) on the diagram type now configured. A
// run-time error of the conversion goes to the error reporter; the point is then (0, 0).
DiagramPoint PlotPoints(float pressure, float temperature);

// Both lines are drawn with the trace width and put the width back afterwards; they trap
// their own run-time errors and report nothing.
// Only while the y axis is in pressure (YGridUnits_s "MB"); stops at the diagram's top and at
// the first segment ending left of the plot.
void PlotHeightCorrLine();
// From the first analysed level at or below 1000 mb with a contrail temperature; levels
// without one (999.9) or without a pressure are bridged, levels of 1000 mb or more after the
// start take no part.
void PlotContrailLine();

}  // namespace velt
