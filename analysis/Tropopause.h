#pragma once
// The tropopauses of the loaded sounding by lapse-rate criteria, on its pressure levels: the
// start of the search above the first deep cooling layer, the search for up to three
// tropopauses, and the re-check of a first tropopause found below 500 mb. Lapse rates are in
// deg C per km, positive when the temperature falls with height, from the whole-foot level
// heights LvlHgt. The results are Analysis.TropoLvl, TropoLvl2 and TropoLvl3, pressure-level
// indexes (0: none). Nothing here traps errors: a failure reaches the analysis run's trap.

namespace velt {

// Pressure (mb) of the top of the lowest layer at least 2 km deep that cools by more than
// 2 deg C per km on average and ends under a warming; -999 when there is none.
float TropoStart();

// The search above the start pressure (mb): sets TropoLvl, TropoLvl2 and TropoLvl3.
void Tropo(double start);

// Rejects the first tropopause when the air above it keeps cooling by more than 3 deg C per km
// over at least 1 km, and searches again from the level that shows it; after the third
// rejection there is no tropopause.
void TropoRecheck();

}  // namespace velt
