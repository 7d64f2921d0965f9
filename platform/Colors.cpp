#include "platform/Colors.h"

namespace platform {

namespace {
// The 16-colour palette: the dark colours at half intensity (128), light grey 192.
constexpr RgbParts kPalette[16] = {
    {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
    {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
    {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
};
}  // namespace

long RGB(int r, int g, int b) {
    return static_cast<long>(r & 255) + 256L * (g & 255) + 65536L * (b & 255);
}

RgbParts SplitRgb(long rgb) {
    return RgbParts{static_cast<int>(rgb & 255), static_cast<int>((rgb >> 8) & 255), static_cast<int>((rgb >> 16) & 255)};
}

long QBColor(int n) {
    const RgbParts& c = kPalette[((n % 16) + 16) % 16];
    return RGB(c.r, c.g, c.b);
}

long ColorCodeToRgb(long code, long customRgb) {
    if (code < 0) return static_cast<long>((0UL - static_cast<unsigned long>(code)) & 0xFFFFFFUL);
    if (code <= 15) return QBColor(static_cast<int>(code));
    return customRgb;
}

}  // namespace platform
