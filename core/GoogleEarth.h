#pragma once
// Where the Google Earth program is, for the KML files the main window hands to it.

#include <cstdint>
#include <string>
#include <vector>

namespace velt {

struct GoogleEarthState {
    int16_t GoogleEarthFound = 0;  // -1 once the program was found
};
inline GoogleEarthState Google;

// The folders searched, with their subfolders, in this order.
std::vector<std::string> GoogleEarthPlaces();
inline constexpr const char* kGoogleEarthProgram = "google-earth-pro";

// Keeps GoogleEarthPath (system configuration) when that program still exists; otherwise
// searches `places` for it and sets GoogleEarthPath and GoogleEarthFound.
void GoogleCheck(const std::vector<std::string>& places);
inline void GoogleCheck() { GoogleCheck(GoogleEarthPlaces()); }

}  // namespace velt
