#pragma once
// The weather displays of the main window beside the sounding diagram, in the strip left of
// the diagram frame, all drawn by diagram/weather (Severe, Winter, Fire/AQ, Tropical).

namespace velt {

// Installs the four displays where the diagram build draws them.
void InstallWeatherDisplays();

}  // namespace velt
