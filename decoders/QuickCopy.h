#pragma once
// The quick-reload copy of a decoded sounding ("FSLtemp.dat", "GSDtemp.dat" in the user folder):
// what the decoder left in the level arrays, so that the sounding can be put back before a new
// analysis without decoding its file again. One record per line, numbers bare and texts quoted:
// the counts (PresLvl, WindLvl, PresLvlX); the pressure levels (pressure, temperature, dew
// point); the wind levels (height, direction, speed); the winds by pressure (pressure, speed,
// direction); the position (LatDM, LonDM, LatHem, LonHem); the count of HT and the pressures
// the reader gave its winds in it (a listing's winds on their levels' lines). A copy that ends
// after the position (the older five-record layout) is read as that layout: no winds' pressures.

#include <string>

namespace velt {

// Writes the current sounding's levels and position to `name` in the user folder.
void WriteQuickCopy(const std::string& name);

// Reads `name` from the user folder back into the level arrays (each sized to its count) and the
// position; HT gets the winds' pressures the reader left in it (often none; none either from a
// copy of the older layout), so the next analysis places the winds as it did after the load. The
// station, elevation, date and every other header field stay as they are. A missing or short
// copy raises a run-time error; a count outside 0..32767 raises overflow (6) before any array
// is sized.
void ReadQuickCopy(const std::string& name);

}  // namespace velt
