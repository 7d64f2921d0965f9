#pragma once
// The automatic upper limit of the Soundingram's height axes: the panel layout sets the limit
// to the lowest top pressure of the soundings held, and this moves it to a round pressure.

namespace velt {

// Rewrites Cfg.MBLimit: below 5 mb 1; below 10 mb 5; above 800 mb down to the next 10 mb, and
// from 10 to 800 mb down to the next 50 mb (10 below 50), a whole pressure staying itself.
void MBautoSelection();

}  // namespace velt
