#pragma once
// The entry checks of the coded TEMP encoder's window. Each returns the text the window shows
// in its status line when the entry fails, empty when it passes.

#include <cstdint>
#include <string>

namespace velt {

// Result 0: the station list holds the number; 1: it does not (or the number is 99999);
// 2: the number is 00000. The number is looked up as WMOLookupNumber gives it.
struct WmoNumberCheck {
    int16_t result = 0;
    std::string message;
};
WmoNumberCheck CheckWMOnumber(const std::string& typed);

// stationType "Mobile": exactly 4 letters A-Z; "Ship": 4 or 5 letters A-Z or digits.
std::string CheckSiteID(const std::string& id, const std::string& stationType);
// Latitude 0 to 90 and longitude 0 to 180 (the longitude's word wins when both fail).
std::string CheckLatLon(double lat, double lon);
std::string CheckElevation(const std::string& text);
// A DDHH text: day 1 to 31, hour 0 to 23.
bool DayHourValid(const std::string& text);
// The first character of a file-name mask that a file name cannot hold ("." allowed); 0 for none.
char FileMaskBadChar(const std::string& mask);

}  // namespace velt
