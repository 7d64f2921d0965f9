#pragma once
// The weather displays of the main window beside the sounding diagram, in the strip left of
// the diagram frame. The Severe, Fire/AQ and Tropical displays are drawn by diagram/weather;
// the Winter display draws framed panels at their fixed places with the current sounding's
// values written in them, and keeps the panel rectangles for the region test and the help
// texts, until its thermogram and charts are drawn.

namespace velt {

void Winter();

// Installs the four displays where the diagram build draws them.
void InstallWeatherDisplays();

}  // namespace velt
