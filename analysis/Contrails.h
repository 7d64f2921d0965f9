#pragma once
// The contrail threshold of the analysed sounding.

namespace velt {

// Analysis.ContrailLvl of every merged level: the temperature (deg C, one decimal) below which
// engine exhaust condenses at the level's pressure and relative humidity,
//     0.45 L^2 + 4.92 L - 93.9 + 0.000053 R^3 - 0.0074 R^2 + 0.3 R   (L = ln p, p in mb; R in %),
// for the levels from 1000 to 40 mb with a dew point and, of the levels with a pressure below
// 40 mb, only the first, when it has a dew point; 999.9 on every other level.
void Contrails();

}  // namespace velt
