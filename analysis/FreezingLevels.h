#pragma once
// The freezing levels of the loaded sounding: every pressure where the temperature profile
// crosses 0 deg C (up to ten, in Analysis.FrzgList) and the one reported as the freezing level
// (FrzgPrs, FrzgHgt), the lowest or the highest as the diagram setting FreezingLevelPick_s
// chooses ("Lower": the lowest, the surface itself when it is below freezing).

namespace velt {

// Fills FrzgList, FrzgPrs and FrzgHgt. Needs the level heights of an analysis run (GetHeight).
// A pressure of 0 or below in a crossing raises error 5 to the caller.
void LowerCalc();

}  // namespace velt
