#pragma once
// The Winter display beside the sounding diagram: the thermogram (which height bands of the
// lowest kilometres are below or above 0 deg C, with the relative humidity across them), the
// precipitation-type chart of the 1000-850 and 850-700 mb thicknesses, the thickness table and,
// with the cloud and precipitation scheme on, the precipitation-potential dial. The panel
// rectangles are kept here for the main window's region test.

#include <cstdint>
#include <string>

namespace velt {

// The thermogram's rectangle, in the order its readers expect: top, bottom, left, right.
struct ThermoRect {
    int16_t top = 0, bottom = 0, left = 0, right = 0;
};
// The other Winter rectangles: left, right, top, bottom.
struct WinterRect {
    int16_t left = 0, right = 0, top = 0, bottom = 0;
};

struct WinterPanelState {
    ThermoRect ThermoBox;
    WinterRect PrecipBox;
    WinterRect TableBox;
    WinterRect DialBox;  // only the dial of the scheme's display sets it
};
inline WinterPanelState WinterPanels;

// The palette numbers the Winter panels draw in, chosen by the background.
struct WinterColours {
    int LowLayerColor = 1, MidLayerColor = 4, RegionLineColor = 3, RegionLabelColor = 5, PointColor = 12;
};
WinterColours WinterColourSet();

// The Winter display (any word outside the Custom View); in the Custom View "Thermogram" or
// "PrecipType" (exactly so) draws that panel alone and any other word nothing. With the cloud
// and precipitation scheme on every call goes to Winters.
void Winter(const std::string& word = {});
// The display with the precipitation-potential dial; called by Winter only.
void Winters(const std::string& word);

// The thermogram with its top edge at `top`.
void Thermogram(int top);
// The precipitation-type chart with its top edge at `top`. With `computeThicknesses` the two
// thicknesses are measured on the sounding first; otherwise those the thickness table left
// are placed.
void PrecipTypeChart(int top, const WinterColours& colours, bool computeThicknesses);

}  // namespace velt
