#pragma once
// What start-up measures of the screen once, and every window and drawing reads: the
// wide-screen divide of nominal x, the text scale and the twips per pixel. The defaults are
// those of a 1024 x 768 screen (or any wider one measured as such), so that code drawn before
// or without the measurement lays out as on that screen.

#include <cstdint>

namespace velt {

struct ScreenMetrics {
    int16_t Resolution = 1024;  // screen width in pixels
    float WidthRatio = 1;       // width / 1024
    float HeightRatio = 1;      // height / 768
    // WidthRatio / HeightRatio, at least 1: every drawing primitive divides nominal x and radii
    // by it, so callers lay out in the units of a 4:3 screen. The main window's Wide layout
    // sets it to 1 and puts back wsSaved afterwards.
    float ws = 1;
    float wsSaved = 1;
    // The same ratio as measured, kept where no layout or view writes it (the Custom View puts
    // its own stretch into wsSaved): whether the screen is wide is asked of this one.
    float wsMeasured = 1;
    int16_t SmallScreen = 0;  // -1 when the screen is at most 720 pixels high
    float FontRatio = 1;      // factor the font palette multiplies into every font size
    float TwipsX = 15;        // screen twips per pixel across (96 pixels to the inch)
    float TwipsY = 15;        // and down
};
inline ScreenMetrics Screen;

}  // namespace velt
