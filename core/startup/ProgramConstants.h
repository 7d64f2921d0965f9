#pragma once
// The first values of a start, and the measure of the screen that all windows scale their
// text by.

#include <cstdint>

#include "core/Monitors.h"

namespace velt {

// Initial values of the start: no sounding, no stored error, the main window's diagram shown,
// the first-window word "Sounding" until the system configuration is read, and the system's
// decimal sign.
void Initialize();

// What the screen measure gives.
struct ScreenMeasure {
    int16_t Resolution = 1024;  // width in pixels
    float WidthRatio = 1;       // width / 1024
    float HeightRatio = 1;      // height / 768
    float ws = 1;               // WidthRatio / HeightRatio, at least 1
    int16_t SmallScreen = 0;    // -1 when the screen is at most 720 pixels high
    float FontRatio = 1;        // text scale of every window
    float TwipsX = 15, TwipsY = 15;
};

// The measure of a screen. `testMode` (MSG "test") makes ws and FontRatio 1; with
// `fontAdjustAuto` 0 the user's own `fontAdjustRatio` is the FontRatio.
ScreenMeasure MeasureScreen(const ScreenFacts& screen, int16_t fontAdjustAuto, float fontAdjustRatio, bool testMode);

}  // namespace velt
