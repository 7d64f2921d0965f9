#pragma once
// Where the Google Earth program is, for the KML files the main window hands to it.

#include <cstdint>
#include <string>

namespace velt {

struct GoogleEarthState {
    int16_t GoogleEarthFound = 0;  // -1 once the program was found
};
inline GoogleEarthState Google;

// The program's name on Linux, looked up in the folders of the program search path.
inline constexpr const char* kGoogleEarthProgram = "google-earth-pro";

// Keeps GoogleEarthPath (system configuration) while it names an executable file; otherwise
// looks the program up in the folders of `searchPath` (the PATH form: folders separated by
// ":", an empty entry being the current folder is not taken) and sets GoogleEarthPath and
// GoogleEarthFound. Only those folders are looked in, never the folders below them.
void GoogleCheck(const std::string& searchPath);
// The same with the program search path of this run (PATH).
void GoogleCheck();

}  // namespace velt
