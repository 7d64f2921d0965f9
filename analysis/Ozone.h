#pragma once
// Ozone of an ozonesonde sounding: the surface and mixed-layer mean mixing ratios (ppm), and the
// conversion of one ozone value into the unit the user chose for display.

#include <string>

namespace velt {

inline constexpr const char* kOzoneUnitsProblem = "There is an ozone units problem.";
inline constexpr const char* kOzoneDataTitle = "Ozone data";

// Fills Analysis.OzoneSfc and OzoneMixMean. A unit word the program does not know (compared
// letter for letter) switches the sounding's ozone column off and is reported: in a box when
// someone is watching, through the quiet-mode reporter in unattended runs.
void OzoneMeanCalc();

// The ozone value V (in unit U, at P mb) in the display unit D ("nbar", "mPa" or "ppb"), or in
// Cfg.OzoneUnits_s; unchanged for equal or unknown units. The one conversion of the program: the
// diagram, the section store and the Soundingram use it.
float OzoneUnits(double V, double P, const std::string& U, const std::string& D);
float OzoneUnits(double V, double P, const std::string& U);

}  // namespace velt
