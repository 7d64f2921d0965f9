#pragma once
// The automatic upper limit of the Soundingram's height axes: the panel layout sets the limit
// to the lowest top pressure of the soundings held, and this moves it to a round pressure.

namespace velt {

// Rewrites Cfg.MBLimit: below 5 mb 1; below 10 mb 5; above 800 mb down to the next 10 mb, and
// from 10 to 800 mb down to the next 50 mb (10 below 50), a whole pressure staying itself.
void MBautoSelection();

}  // namespace velt

namespace velt::gram {

// The options dialog's spin button on the upper limit. Down (the top comes down, the value
// grows): 0.001, 0.01, 0.1, 1, 5, 10, 50, then + 50 below 650 and + 10 from 650, at most 1000.
// Up: the same ladder back, - 10 above 650 and - 50 at 650 or below, at least 0.001.
float LimitSpinDown(float value);
float LimitSpinUp(float value);

}  // namespace velt::gram
