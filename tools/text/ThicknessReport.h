#pragma once
// The thickness of seven standard pressure layers of the analysed sounding, in metres and
// feet, with each layer's temperature change per kilometre: the work file Thickness.Dat of the
// user folder that the report window shows, and the shorter form the Custom View reads.

#include <string>

namespace velt {

// The text of Thickness.Dat, each line ending in CR LF. `forOtherDisplay` is the Custom View's
// form: "Thickness data:" before the first layer, no blank first line, no prefixes, no note.
std::string ThicknessReportText(bool forOtherDisplay);
// Writes Thickness.Dat in Paths.DriveUser anew and returns its path.
std::string WriteThicknessReport(bool forOtherDisplay);

}  // namespace velt
