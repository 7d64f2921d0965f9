#pragma once
// The storm table: for nine layers from the ground up to 500 m ... 6 km the layer's mean wind,
// the storm-relative mean wind (inflow), the turning and bulk shear, the storm-relative
// helicity and the parcel's CAPE and CIN, then the storm motion with the method that made it
// and the parcel lifted. Written to "Stormy.Dat" in the user folder and shown whole.

#include <string>

namespace velt {

inline constexpr const char* kStormFile = "Stormy.Dat";

// The depths of the layers, metres above ground, in table order.
inline constexpr int kStormDepths[9] = {500, 1000, 1500, 2000, 2500, 3000, 4000, 5000, 6000};

// The unit line under the headings for the speed unit ("kts" or "m/s"): the shear per 10^3 s
// and the helicity in m^2/s^2 with their superscripts (Windows-1252).
std::string StormUnitLine(const std::string& windUnit);

// Writes "Stormy.Dat" (lines ended by CR LF) from the analysed sounding, with the speed unit
// List.StormWindUnit and the order List.StormInvert, and returns its text as read back. Ends
// with the standard helicity run, so that the program-wide helicity results are those of the
// analysis and not of the table's layers.
std::string LoadStormTable();

}  // namespace velt
