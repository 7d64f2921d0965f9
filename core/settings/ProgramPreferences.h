#pragma once
// Program preferences, the .PGM settings file of a configuration. Only the fields that the
// error reporter, the data checks and the analysis engine read so far; the reader and writer
// of the file add the rest with their defaults.

#include <cstdint>
#include <string>

namespace velt {

struct ProgramPreferences {
    std::string PressureUnits_s = "mb";   // pressure unit shown in messages
    std::string QNH_s = "mb";             // QNH unit: "mb" or "in Hg"
    std::string SatVaporPres_s = "Water"; // saturation vapour pressure over "Water" or "Ice"
    int16_t Skiploop = 0;                 // skip soundings with data errors in loops and batch runs
    std::string HelpType = "CHM";         // help format word; the help file is DriveP + "VELT." + HelpType
};
inline ProgramPreferences Pgm;

}  // namespace velt
