/*
 * Converts between a surface's scale units, twips and device pixels. Lengths change mode by way of
 * twips, with UnitsPerTwip giving the factor for either side. In a unit mode the extent is
 * computed from the device size on each call, while a user scale returns its stored extent, so its
 * units stretch with the device.
 */
#include "platform/Surface.h"

#include <cmath>

namespace platform {

namespace {
// Twips in one unit of each fixed scale mode: 1440 twips to the inch, 72 points to the inch.
double TwipsPerUnit(int mode) {
    switch (mode) {
        case scale::Points: return 20.0;
        case scale::Inches: return 1440.0;
        case scale::Millimeters: return 1440.0 / 25.4;
        case scale::Centimeters: return 1440.0 / 2.54;
        case scale::HiMetric: return 1440.0 / 2540.0;
        default: return 1.0;  // twips
    }
}
}  // namespace

double Surface::UnitsPerTwip(int mode, bool horizontal) const {
    if (mode == scale::Pixels) return 1.0 / (horizontal ? TwipsPerPixelX() : TwipsPerPixelY());
    if (mode == scale::User) {
        double deviceTwips = horizontal ? PixelWidth() * TwipsPerPixelX() : PixelHeight() * TwipsPerPixelY();
        // ScaleWidth and ScaleHeight call back here only for a mode other than User, so the
        // recursion ends after one step.
        double user = horizontal ? ScaleWidth() : ScaleHeight();
        return deviceTwips > 0 ? user / deviceTwips : 1.0;
    }
    return 1.0 / TwipsPerUnit(mode);
}

void Surface::SetScaleMode(int mode) {
    if (mode == scale::User) {
        // Freezes the present extent as a user scale.
        userWidth_ = ScaleWidth();
        userHeight_ = ScaleHeight();
        scaleMode_ = scale::User;
        return;
    }
    scaleMode_ = mode;
    scaleLeft_ = scaleTop_ = 0;
}

double Surface::ScaleWidth() const {
    if (scaleMode_ == scale::User) return userWidth_;
    return PixelWidth() * TwipsPerPixelX() * UnitsPerTwip(scaleMode_, true);
}

double Surface::ScaleHeight() const {
    if (scaleMode_ == scale::User) return userHeight_;
    return PixelHeight() * TwipsPerPixelY() * UnitsPerTwip(scaleMode_, false);
}

void Surface::SetScaleLeft(double v) {
    SetScaleMode(scale::User);
    scaleLeft_ = v;
}
void Surface::SetScaleTop(double v) {
    SetScaleMode(scale::User);
    scaleTop_ = v;
}
void Surface::SetScaleWidth(double v) {
    SetScaleMode(scale::User);
    // Zero is ignored because positions are divided by the extent; a negative value is kept and
    // mirrors the axis.
    if (v != 0) userWidth_ = v;
}
void Surface::SetScaleHeight(double v) {
    SetScaleMode(scale::User);
    if (v != 0) userHeight_ = v;
}

void Surface::Scale(double x1, double y1, double x2, double y2) {
    scaleMode_ = scale::User;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    userWidth_ = (x2 != x1) ? x2 - x1 : 1;
    // A negative height makes y grow upward: Scale(0, 100, 200, 0) stores -100, so y = 25 lands at
    // -75 / -100, three quarters down the device.
    userHeight_ = (y2 != y1) ? y2 - y1 : 1;
}

double Surface::ScaleX(double value, int fromMode, int toMode) const {
    // Two inches to points: 2 / (1/1440) is 2880 twips, times 1/20 is 144.
    return value / UnitsPerTwip(fromMode, true) * UnitsPerTwip(toMode, true);
}

double Surface::ScaleY(double value, int fromMode, int toMode) const {
    return value / UnitsPerTwip(fromMode, false) * UnitsPerTwip(toMode, false);
}

double Surface::ToPixelXF(double x) const {
    double w = ScaleWidth();
    return w == 0 ? 0 : (x - scaleLeft_) * PixelWidth() / w;
}
double Surface::ToPixelYF(double y) const {
    double h = ScaleHeight();
    return h == 0 ? 0 : (y - scaleTop_) * PixelHeight() / h;
}
namespace {
// Far-off positions are clipped anyway; keep them inside int range.
int RoundPixel(double v) {
    // Written as a negated test so that NaN, which fails every comparison, is caught too and never
    // reaches lround.
    if (!(v > -1e8)) v = -1e8;
    if (v > 1e8) v = 1e8;
    return static_cast<int>(std::lround(v));
}
}  // namespace

int Surface::ToPixelX(double x) const { return RoundPixel(ToPixelXF(x)); }
int Surface::ToPixelY(double y) const { return RoundPixel(ToPixelYF(y)); }

double Surface::FromPixelX(double px) const {
    int w = PixelWidth();
    // A device with no width maps every pixel to the left edge rather than dividing by zero.
    return w == 0 ? scaleLeft_ : scaleLeft_ + px * ScaleWidth() / w;
}
double Surface::FromPixelY(double py) const {
    int h = PixelHeight();
    return h == 0 ? scaleTop_ : scaleTop_ + py * ScaleHeight() / h;
}

void Surface::SetBackColor(long rgb) {
    backColor_ = rgb;
    ClearTo(rgb);
}

}  // namespace platform
