#pragma once
// The surface level a user adds under an aircraft profile: the six values of the entry window
// with their checks, the unit choices kept in VELT.ACR of the configuration folder, and the
// level put under the sounding. The window (formats/ui/AcarsForm) shows what these decide.

#include <cstdint>
#include <string>

namespace velt {

// The units the entry boxes show, kept in VELT.ACR.
struct AcarsUnitChoice {
    std::string Temperature = "C";  // "C" or "F"
    std::string Speed = "kts";      // "kts" or "m/s"
    std::string Elevation = "ft";   // "m" or "ft"
    bool operator==(const AcarsUnitChoice&) const = default;
};
inline AcarsUnitChoice AcarsUnits;

std::string AcarsFileName();  // DriveConfigs + "VELT.ACR"
// Reads the three units; a missing or damaged file gives "C", "kts", "ft" and is written anew
// (when settings may be written).
void GetACARS();
void SaveACARS();

// The values the boxes have given so far, each in the unit shown when it was checked; -999
// where nothing was entered.
struct AcarsEntry {
    int16_t Pressure = -999;
    int16_t Direction = -999;
    int16_t Elevation = -999;
    float Temperature = -999;
    float DewPoint = -999;
    float Speed = -999;
};

enum class AcarsBox { Pressure, Temperature, DewPoint, Direction, Speed, Elevation };

// The text a box holds until something is entered ("-", "m" for the dew point).
bool AcarsPlaceholder(AcarsBox box, const std::string& text);

// Checks the text of one box against the loaded sounding and keeps its value in `entry`. The
// ranges apply to the value in the stored units (deg C against the first level's temperature
// +- 50, knots, metres). `temperatureText` and `dewText` are what the two temperature boxes
// show, for the cross checks. Empty when the value was kept (or the box holds its
// placeholder); otherwise the message the window shows under "Data error ...".
std::string ValidateAcarsBox(AcarsBox box, const std::string& text, const std::string& temperatureText,
                             const std::string& dewText, AcarsEntry& entry);

// The text a box shows after its unit button switched `AcarsUnits` (already switched): the
// number converted and formatted, or the text unchanged when it is the placeholder.
std::string ConvertAcarsText(AcarsBox box, const std::string& text);
// Switches the unit of the temperature (both temperature boxes), speed or elevation box.
void SwitchAcarsUnit(AcarsBox box);

// "" when every required value is there; otherwise "The Surface <name> is missing." naming the
// last missing one in the order of the window.
std::string AcarsMissingMessage(const AcarsEntry& entry);

// "Continue": puts the surface level under the sounding (levels moved up by one), converts it
// to the stored units, sets the station elevation and the flags, and writes VELT.ACR. The dew
// point is missing when `dewText` holds "m" or "M".
void AddAcarsSurface(const AcarsEntry& entry, const std::string& dewText);

}  // namespace velt
