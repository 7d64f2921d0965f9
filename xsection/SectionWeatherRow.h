#pragma once
// The present-weather row under a single-panel section: the strip's base line, and under each
// sounding's column the symbols of its precipitation group and fog group (rain dots, snow
// stars, drizzle commas, the freezing wave, fog bars, the ice-pellet triangle), one row of
// symbols per weather code, 140 twips apart. Columns stand at least 100 twips apart: a sounding
// with weather closer than that to the last finished column is left out.

#include <string>
#include <vector>

namespace velt {

// The weather codes of a precipitation text and a fog text, in drawing order: each of the two
// blank-separated groups splits into its two codes when combined ("-RASN" into "-RA" and
// "-SN"), and the fog text comes last unless a code already holds "FG".
std::vector<std::string> WeatherCodes(const std::string& precip, const std::string& fog);

// The base line and the symbols of sounding j at column x (twips). An unknown code gives the
// "WX Notice" (kept for the quiet-mode reporter in unattended runs) and ends the column.
void WeatherSymbolRow(int j, float x);

}  // namespace velt
