#pragma once
// The colour codes of the drawing primitives: below 0 minus an RGB value, 0-15 the 16-colour
// palette, 16 and above the custom colour that ColorSet (by colour number) or LongColorToRGB
// (from an RGB value) prepared just before. Also the overlay colours and the diagram's
// foreground and background colour numbers.

#include <cstdint>

#include "platform/Colors.h"

namespace velt {

// The RGB value a colour code draws in.
long ResolveColor(long code);

// For n of 16 and above sets the custom colour from the colour table (the darker variant
// where it has one while Draw.Shade_s is "Darker"); numbers without an entry (83 and above,
// or with a fraction) give 255, 255, 200. Below 16 nothing changes.
void ColorSet(double n);
// Sets the custom colour to the components of an RGB value.
void LongColorToRGB(int32_t color);
// The three components of an RGB value.
platform::RgbParts RGBreverse(int32_t color);

// The palette code of overlay slot n (1-5) for the present ScreenColor; for any other slot
// the code given last.
int16_t OverlayColor(int n);

// ForeColorNum, BackColorNum and the two greys from ScreenColor (15: white paper).
void ReverseColors();

}  // namespace velt
