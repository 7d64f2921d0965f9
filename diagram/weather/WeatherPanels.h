#pragma once
// The weather display modes drawn beside the sounding diagram: the Fire/Air-Quality gauges and
// the Tropical gauges. Their places are kept here for the main window's readouts, which find
// the panel under the mouse by them.

#include <cstdint>
#include <string>

#include "diagram/weather/HazardScores.h"

namespace velt {

// A panel's rectangle in drawing units.
struct PanelBox {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// A column of gauges: left and right ends, the first top, the spacing, and the top of each
// panel drawn (0 for one not drawn).
template <int N>
struct GaugeSlots {
    int16_t Left = 100, Right = 1100, FirstTop = 800, Spacing = 600;
    int16_t PanelTop[N] = {};
};

// The Fire/AQ column: Fire, Dust, Pollution, Ozone, Fog and the thermal gauge; the Tropical
// column: its three gauges, the thunderstorm category panel and the heat-stress gauge.
struct WeatherPanelState {
    GaugeSlots<6> FireSlots;
    GaugeSlots<5> TropicSlots;
    // The Severe panels: hail nomogram, thunderstorm category, storm character, dry microburst.
    PanelBox HailBox, CategoryBox, CharacterBox, MicroBox;
    // -1 while the Custom View draws one panel on its own picture.
    int16_t FusionMode = 0;
};
inline WeatherPanelState WeatherPanels;

inline constexpr int kFireGauge = 0, kDustGauge = 1, kPollutionGauge = 2, kOzoneGauge = 3, kFogGauge = 4,
                     kThermalGauge = 5;

// The Severe display: all four panels (empty word), one panel of the Custom View ("Hail",
// "Character", "DryMicro", "Category"), or "StormCat": the thunderstorm category panel at top
// 2700 followed outside the Custom View by the heat-stress gauge.
void SvrWx(const std::string& word = {});

// The Fire/AQ display: every gauge (empty word), one gauge of the Custom View ("Fire", "Dust",
// "Pollution", "Ozone", "Fog", "Air") or the heat-stress gauge alone ("HeatStress").
void FireAQ(const std::string& word = {});
// One hazard gauge with its top; `segments` colours, left to right (none for the fog gauge).
void DrawHazardGauge(int top, const std::string& title, const HazardResult& r, const int* colours, int segments);
// The wind-chill or heat-stress gauge as the n-th gauge of a column starting at firstTop.
void ThermalGauge(int n, int firstTop, const std::string& mark, const std::string& unit);
// The Tropical display: its three blended gauges, then the thunderstorm category and
// heat-stress panels.
void TropicalWx();

}  // namespace velt
