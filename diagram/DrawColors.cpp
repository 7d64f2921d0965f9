/*
 * Turns colour numbers and RGB values into the colour state that drawing reads from Draw. ColorSet
 * and LongColorToRGB both write the one shared custom colour, and ResolveColor reads it when a
 * code is resolved, so a later set changes what the same custom code draws. OverlayColor and
 * ReverseColors instead choose palette numbers to suit the screen background.
 */
#include "diagram/DrawColors.h"

#include <array>
#include <cmath>

#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/settings/ProgramPreferences.h"

namespace velt {

namespace {

struct CustomColor {
    int r, g, b;
    int dr = -1, dg = -1, db = -1;  // the darker variant; -1: none
};

// Colour numbers 16 to 82.
constexpr int kFirstCustom = 16;
constexpr std::array<CustomColor, 67> kCustom{{
    {200, 160, 50, 120, 90, 20},   // 16
    {170, 240, 10, 50, 170, 20},   // 17
    {10, 230, 200, 0, 130, 100},   // 18
    {255, 220, 5},                 // 19
    {150, 150, 150, 50, 50, 50},   // 20
    {50, 200, 50},    {250, 215, 40},  {210, 20, 210},  {220, 0, 0},     {0, 200, 200},    // 21-25
    {210, 210, 210},  {250, 240, 230}, {220, 250, 255}, {200, 200, 255}, {255, 240, 240},  // 26-30
    {210, 240, 240},  {235, 255, 255}, {250, 255, 255}, {180, 130, 65},  {100, 170, 0},    // 31-35
    {255, 180, 180},  {247, 247, 247}, {250, 250, 250}, {230, 220, 160}, {60, 50, 40},     // 36-40
    {190, 0, 190},    {5, 5, 110},     {25, 25, 25},    {255, 170, 100}, {125, 125, 255},  // 41-45
    {75, 150, 225},   {255, 255, 200}, {240, 140, 190}, {100, 200, 255},                   // 46-49
    {200, 255, 170, 50, 170, 20},  // 50
    {255, 220, 220},  {240, 240, 240}, {200, 255, 170}, {236, 245, 249}, {255, 225, 225},  // 51-55
    {255, 255, 215},  {225, 255, 255}, {255, 235, 255}, {255, 255, 0},   {255, 125, 225},  // 56-60
    {80, 150, 255},   {200, 75, 0},    {255, 140, 140}, {140, 140, 255}, {255, 140, 10},   // 61-65
    {170, 0, 255},    {245, 245, 130}, {210, 240, 255}, {150, 215, 255}, {90, 185, 255},   // 66-70
    {30, 160, 255},   {190, 200, 255}, {212, 133, 170}, {233, 67, 85},   {190, 220, 255},  // 71-75
    {255, 180, 180},  {125, 125, 255}, {255, 255, 150}, {240, 235, 230}, {170, 240, 190},  // 76-80
    {80, 150, 100},   {100, 160, 255},                                                     // 81-82
}};
// An array given too few rows is filled up with zeros without an error, so checking the last row
// catches a missing entry, which would shift the later colour numbers.
static_assert(kCustom.back().r == 100 && kCustom.back().g == 160 && kCustom.back().b == 255,
              "one entry for every colour number 16 to 82");
constexpr CustomColor kOtherCustom{255, 255, 200};

void SetCustom(int r, int g, int b) {
    Draw.CustomRed = static_cast<int16_t>(r);
    Draw.CustomGreen = static_cast<int16_t>(g);
    Draw.CustomBlue = static_cast<int16_t>(b);
}

}  // namespace

long ResolveColor(long code) {
    return platform::ColorCodeToRgb(code, platform::RGB(Draw.CustomRed, Draw.CustomGreen, Draw.CustomBlue));
}

void ColorSet(double n) {
    WHATSUB("ColorSet");
    if (n < kFirstCustom) return;
    const CustomColor* c = &kOtherCustom;
    const double last = kFirstCustom + static_cast<double>(kCustom.size()) - 1;
    // Colour 50 reads entry 34, giving 200, 255, 170, or 50, 170, 20 when darker. 50.5 or 83 keeps
    // the fallback.
    if (n == std::floor(n) && n <= last) c = &kCustom[static_cast<std::size_t>(n) - kFirstCustom];
    if (Draw.Shade_s == "Darker" && c->dr >= 0)
        SetCustom(c->dr, c->dg, c->db);
    else
        SetCustom(c->r, c->g, c->b);
}

// Red is the lowest byte: 6605055 gives 255, 200, 100.
void LongColorToRGB(int32_t color) {
    WHATSUB("LongColorToRGB");
    // Integer division and remainder keep the sign of the dividend, as they always did.
    SetCustom(color % 256, (color / 256) % 256, (color / 65536) % 256);
}

// Returns the parts without touching Draw, so a prepared custom colour survives the call.
platform::RgbParts RGBreverse(int32_t color) {
    WHATSUB("RGBreverse");
    return platform::RgbParts{color % 256, (color / 256) & 255, (color / 65536) & 255};
}

// The last code is remembered in Draw: on white, slot 4 gives 9, and a following call with slot 7
// gives 9 again. Slots 5 and 2 ignore the background.
int16_t OverlayColor(int n) {
    WHATSUB("OverlayColor");
    const bool white = Pgm.ScreenColor == 15;
    switch (n) {
        case 5: Draw.LastOverlayColor = 12; break;
        case 4: Draw.LastOverlayColor = white ? 9 : 11; break;
        case 3: Draw.LastOverlayColor = white ? 2 : 10; break;
        case 2: Draw.LastOverlayColor = 13; break;
        case 1: Draw.LastOverlayColor = white ? 0 : 14; break;
        default: break;
    }
    return Draw.LastOverlayColor;
}

// The numbers are stored, not derived on use, so this has to run again after ScreenColor changes.
// Any value but 15 counts as a black background, and the two greys trade places.
void ReverseColors() {
    WHATSUB("ReverseColors");
    if (Pgm.ScreenColor == 15) {
        Draw.ForeColorNum = 0;
        Draw.BackColorNum = 15;
        Draw.ShadeColor = 7;
        Draw.ShadeColor2 = 8;
    } else {
        Draw.ForeColorNum = 15;
        Draw.BackColorNum = 0;
        Draw.ShadeColor = 8;
        Draw.ShadeColor2 = 7;
    }
}

}  // namespace velt
