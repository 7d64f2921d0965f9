#pragma once
// The station position of the current sounding in its three forms: decimal degrees (LatDM,
// LonDM), the packed D.MMSS numbers of the RAW file (Latitude, Longitude; 45.0734 is 45
// degrees 07 minutes 34 seconds, 45.5 is 45 degrees 50 minutes), and the text parts and
// display texts of editors and titles. Readers call ParseLatLon after reading the packed
// numbers; writers call MinSec for both coordinates, then ParseUnLatLon. All values are
// unsigned: the hemisphere letters are never touched here.

#include <cstdint>
#include <string>
#include <string_view>

namespace velt {

inline constexpr int16_t kLatitude = 1;
inline constexpr int16_t kLongitude = 2;

// Text parts of Latitude and Longitude, then DegDec for both.
void ParseLatLon();
// LatDM (which = 1) or LonDM (2) from the text parts, then MinSec into LatDMS or LonDMS.
void DegDec(int16_t which);
// The display text of `value` decimal degrees (degrees, degree sign, minutes, "'", seconds,
// '"'), which also becomes the three text parts of that coordinate. Seconds that round to 60
// carry into the minutes, minutes of 60 into the degrees.
std::string MinSec(int16_t which, double value);
// Latitude and Longitude (packed form) from the text parts.
void ParseUnLatLon();
// Latitude and Longitude from LatDM and LonDM in the degrees-and-minutes form D.MM: whole
// degrees plus the minutes (60 times the fraction, to the nearest whole minute) divided by
// 100, so 40.5 becomes 40.30. Readers that deliver decimal degrees call it.
void ConvertCoord2();

// Whether a hemisphere letter names a hemisphere, so that its coordinate is a place: a reader
// that takes no position leaves it empty, a GSD encoding makes that a blank, the classic export
// a "?". A writer writes a coordinate without one as its format's missing value, not as 0.
bool HemisphereKnown(std::string_view hem);

// The number padded on the left with "0" to `width` characters; a longer text stays whole.
std::string Spacer(int16_t number, int16_t width);
// The value's text without leading blanks, padded on the left with blanks to `width`.
std::string Spacex(std::string_view value, long width);
std::string Spacex(double value, long width);
std::string Spacex(float value, long width);

}  // namespace velt
