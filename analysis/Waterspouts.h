#pragma once
// Three waterspout indices: a points checklist (WSpout1, WSpout1Pct), the lake waterspout index
// from the water-air temperature difference and the convective cloud depth looked up in
// VELT.SWI (WSpout2), and a logistic regression giving a probability (WSpout3).

#include <string>

namespace velt {

// The table file of the lake waterspout index, in the program folder.
inline constexpr const char* kWaterspoutTable = "VELT.SWI";

void WaterSpoutCalc();
void WaterSpoutSWIcalc();
void WaterSpoutKeyWestCalc();

}  // namespace velt
