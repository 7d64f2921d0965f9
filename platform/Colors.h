#pragma once
// Colours as the program keeps them. An RGB value is R + 256 G + 65536 B (red in the low
// byte), the form the settings files store. The drawing code passes one colour code: below 0
// minus an RGB value, 0-15 an entry of the 16-colour palette, 16 and above the custom colour
// the caller prepared.

#include <cstdint>

namespace platform {

struct RgbParts {
    int r = 0, g = 0, b = 0;
};

// R + 256 G + 65536 B; each component is taken modulo 256.
long RGB(int r, int g, int b);
// The three components of an RGB value (only the low 24 bits count).
RgbParts SplitRgb(long rgb);
// The RGB value of palette entry 0-15 (black, blue, green, cyan, red, magenta, brown, light
// grey, grey, light blue, light green, light cyan, light red, light magenta, yellow, white);
// other numbers are taken modulo 16.
long QBColor(int n);
// The RGB value of a colour code: below 0 its negation (low 24 bits), 0-15 the palette, 16 and above
// customRgb.
long ColorCodeToRgb(long code, long customRgb);

}  // namespace platform
