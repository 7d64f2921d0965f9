#pragma once
// The four weather displays of the main window beside the sounding diagram (Severe, Winter,
// Fire/AQ, Tropical), in the strip left of the diagram frame. Each draws its framed panels at
// their fixed places with the current sounding's values written in them, and keeps the panel
// rectangles for the region test and the help texts. The nomograms, charts and gauges of the
// panels come with the weather displays' own drawing; until then a panel shows its values as
// text.

namespace velt {

void SvrWx();
void Winter();
void FireAQ();
void TropicalWx();

// Installs the four displays where the diagram build draws them.
void InstallWeatherDisplays();

}  // namespace velt
