#pragma once
// The weather displays of the main window beside the sounding diagram, in the strip left of
// the diagram frame. The Fire/AQ, Tropical and Winter panels are drawn by diagram/weather; the
// Severe display draws framed panels at their fixed places with the current sounding's values
// written in them, and keeps the panel rectangles for the region test and the help texts,
// until its nomograms and charts are drawn.

#include <string>

namespace velt {

// The whole Severe display (empty word), or "StormCat": its thunderstorm category panel at top
// 2700 followed by the heat-stress gauge, as the Tropical display shows them.
void SvrWx(const std::string& word = {});

// Installs the four displays where the diagram build draws them.
void InstallWeatherDisplays();

}  // namespace velt
