#pragma once
// The sounding as it was before a layer was lifted: the pressure levels the layer lifter kept
// (PlotState.OrigLvl, OrigPRS, OrigTMP, OrigDPT), temperature and dew-point traces in one
// colour, drawn under the lifted sounding so the two can be read against each other. No
// winds, and nothing about the levels drawn is recorded.

namespace velt {

// Draws the kept copy in `colour` (a colour code of the drawing primitives) with the trace
// width, dots, circles and dew-point style of the diagram options. PlotCount counts the call.
// A copy of fewer than two levels draws nothing. Errors reach the caller.
void PlotGreySounding(long colour);

// Keeps the levels 1..PresLvl of the loaded sounding as the grey copy (OrigLvl = PresLvl).
void StoreGreySounding();

}  // namespace velt
