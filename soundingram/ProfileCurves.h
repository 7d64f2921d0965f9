#pragma once
// One parameter profile of the Soundingram drawn as a polyline into the current panel (or the
// side box of the main window): the line width and colour by the display mode, each point
// placed on the current x axis and the log-pressure scale, missing and out-of-range segments
// dropped whole, the ground alignment of compared soundings, and the clip at the top limit.

#include <cstdint>
#include <string>

namespace velt::gram {

// Draws GramNow.GramValues against GramLevels (read as GramNow.CurVertical_s says). highlight
// draws the curve 5 wide on the Soundingram window; code and name become the current analysis
// only outside the Soundingram (the main window's side box). A run-time error ends the drawing
// quietly.
void PlotGData(int16_t highlight, int code, const std::string& name);

}  // namespace velt::gram
