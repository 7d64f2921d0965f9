#pragma once
// The summary listing: one grid row per merged level of the analysed sounding (or per standard
// pressure level), with height, pressure, temperature, dew point, humidity, wind in the chosen
// format, vertical wind, turbulence and wind-shear categories, icing, mountain wave and ozone.

#include <string>

#include "output/listings/ListGrid.h"

namespace velt {

inline constexpr const char* kLevelsFile = "Levels.txt";

// Rebuilds the grid, sets List.ListLevelCount and writes it to Levels.txt in the user folder.
// Returns the level-count label ("11  Levels ").
std::string LoadSummary(ListGrid& Grid1);

// The level-count label of the grid and complete listings.
std::string LevelsLabel(long count);
// Writes the level count of the listing on display to Levels.txt (read by the printers).
void WriteLevelsFile(long count);

}  // namespace velt
