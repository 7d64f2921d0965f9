#pragma once
// The heat-burst potential of the analysed sounding.

namespace velt {

// Analysis.HeatBurst, a whole number of 0 or more, from the microburst results and the low
// layers: 6 x the saturated theta-e difference between 5000 and 13000 ft above ground
// (Analysis.ThetaESdiff) + 10 x DMPI, the mean of the WindEX and microburst gusts, the surface
// calm (50 - surface wind, knots, 0 from 50 kt up and without winds), a shallow surface
// inversion (its depth in feet up to 1000, then 2000 - depth, never below 0) / 10, CIN plus
// downdraft CAPE (at most 1000) / 10, and the first cloud layer when its base lies from 9000 to
// 15000 ft above ground (25 x its cover category, and 100 x the relative humidity 100 mb above
// its base where that is at least 60 %; -100 for each term otherwise). Left at -999 while DMPI is
// missing. No trap of its own.
void HeatBurstCalc();

}  // namespace velt
