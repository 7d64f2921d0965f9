#pragma once
// The two partial trace drawings of interactive editing. PlotInterSounding draws only the one
// or two trace segments that meet the dragged level (Readout.TrackedLevel of the trace
// Readout.CursorCurve_s), with the dots and rings of its points, a disc on the dragged point
// while the drag runs (Readout.InteractiveEdit) and the "m" where the dew-point trace breaks;
// under the inverting pen a second call with the same colour removes the first. It keeps
// PlotState.LevelY of the levels it draws up to date for the cursor's level search.
// PlotOldSounding draws the sounding as it was loaded (MainWin.OldPRS..) in one colour under
// an edited one.

namespace velt {

// colour: -999 for the grey of the curve's starting place, otherwise an RGB value.
void PlotInterSounding(long colour);
// colour: a colour code of the drawing primitives (the callers pass 7, light grey).
void PlotOldSounding(long colour);

}  // namespace velt
