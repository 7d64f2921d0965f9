#pragma once
// The first values of a start, and the measure of the screen that all windows scale their
// text by.

#include <cstdint>

#include "core/Monitors.h"
#include "core/ScreenMetrics.h"

namespace platform {
class Surface;
}

namespace velt {

// Initial values of the start: no sounding, no stored error, the main window's diagram shown,
// the first-window word "Sounding" until the system configuration is read, and the system's
// decimal sign.
void Initialize();

// The measure of a screen (the start window's ResolutionFind). `testMode` (MSG "test") makes
// ws and FontRatio 1; with `fontAdjustAuto` 0 the user's own `fontAdjustRatio` is the
// FontRatio.
ScreenMetrics MeasureScreen(const ScreenFacts& screen, int16_t fontAdjustAuto, float fontAdjustRatio, bool testMode);
// The start window's ResolutionFind: the current screen measured into Screen, with MSG "test"
// as the test mode and the program preferences' font settings; the ratio in use becomes the
// preferences' FontAdjustRatio, so the options show and store it.
void ResolutionFind();

// The font size class of the program's texts, unless the user fixed one: the largest of
// "Large", "Medium", "Small" and "Tiny" in which "TEST1234567890" is narrower than 155
// pixels in the bold 8th-step Arial of the font palette on `surface` ("Tiny" when none is);
// the class is fixed from then on. The palette is sized for the class in use. Without a
// surface to measure on, the class stays as it is.
void ChooseFontSize(platform::Surface* surface);

}  // namespace velt
