#pragma once
// The wind-speed threshold file of the colour bar: in the configuration folder "VELT" +
// configuration suffix + ".SPD" ("VELTview" + panel suffix + ".SPD" while a Custom View panel
// is drawn). Line 3 holds the threshold in knots and the custom flag; line 4 six empty fields.
// The values live in WindBarScale (diagram/WindSpeedBar.h), which the bar reads.

#include <string>

namespace velt {

std::string SpeedInfoFile();
// Reads the file; on any failure the threshold is 100 and the flag off, and the file is written.
void GetSpeedInfo();
// Writes the file while the configuration folder may be written; otherwise nothing.
void SaveSpeedInfo();

}  // namespace velt
