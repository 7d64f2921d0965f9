#pragma once
// The small lookups behind the section window's cursor lines and readouts: the texts of the
// readout under the interpolation line (distance from the left sounding, latitude, longitude,
// the time of a time-section), the pressure level offered while a zoom box is dragged, and the
// meteogram item number of a position in the panels' meteogram lists.

#include <cstdint>
#include <string>

namespace velt {

// "Dist:" and the distance d (nautical miles) in the section's distance unit (1 nautical
// miles, 2 kilometres, else statute miles), as the whole number nearest to d + 0.5.
std::string ReadoutDistance(double nauticalMiles, int distanceUnit);
// "Lat: " + "#0.00" + " N"/" S" and "Lon: " + "##0.00" + " W"/" E" (west longitudes positive).
std::string ReadoutLatitude(double lat);
std::string ReadoutLongitude(double lon);
// The time value of a time-section in "#####0.00", two blanks and the dataset's time label.
std::string ReadoutTime(double value, const std::string& label);

// The level offered at pressure p (mb) while a zoom box is dragged: 950, 900 ... 200 above
// 160 mb (p above L + 10 gives L + 50), then 150, 100, 50, 10, 5 and 1.
int16_t ZoomLevel(double p);

// The meteogram item at a position (1..84) of the panels' meteogram lists; a position outside
// the list leaves `item` as it was. Items 67 and 80 have no position.
int16_t MeteoListItem(int position, int16_t& item);
inline constexpr int kMeteoListPositions = 84;

}  // namespace velt

namespace velt {

// The level at y while a zoom box is dragged in panel `cursorPanel` (the panel the drag began
// in): 0, with the "thump.wav" sound, when the pointer's y lies in no panel or in another one.
// The frame's top becomes that panel's top.
int16_t ZoomTopPressure(float y, float pointerY, int16_t cursorPanel);

}  // namespace velt
