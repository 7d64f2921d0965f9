#include "platform/Bitmaps.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <utility>

#include "platform/Prompts.h"

namespace platform {

namespace {

// Nothing to read or draw with: the program has not installed its pixels.
class NoPictureBits : public PictureBits {
public:
    bool Read(const Surface&, DibPixels&) override { return false; }
    void Draw(Surface&, const DibPixels&, bool) override {}
    void DoEvents() override {}
};

NoPictureBits none;
PictureBits* current = nullptr;

}  // namespace

PictureBits& CurrentPictureBits() { return current ? *current : none; }
PictureBits* SetPictureBits(PictureBits* bits) { return std::exchange(current, bits); }

long DibStride(long width) { return (3 * width + 3) & ~3L; }

namespace {

// No bitmap of more pixels than this is made: its memory would not be there.
constexpr long kMaxDibPixels = 1L << 28;

// The nearest whole number, halves to the even one.
long RoundEven(float v) { return std::lrint(v); }

}  // namespace

bool DibSection::Create(long width, long height) {
    ClearUp();
    if (width <= 0 || height <= 0 || width > kMaxDibPixels / height) return false;
    dib_.width = width;
    dib_.height = height;
    dib_.bits.assign(static_cast<std::size_t>(dib_.stride() * height), 0);
    return true;
}

void DibSection::CreateFromPicture(const Surface& picture) {
    DibPixels read;
    if (!CurrentPictureBits().Read(picture, read) || !Create(read.width, read.height)) {
        ClearUp();
        return;
    }
    LoadPictureBlt(read, 0, 0, -1, -1);
}

void DibSection::LoadPictureBlt(const DibPixels& source, long left, long top, long width, long height) {
    if (width < 0) width = dib_.width;
    if (height < 0) height = dib_.height;
    width = std::min(width, dib_.width);
    height = std::min(height, dib_.height);
    for (long y = 0; y < height; ++y) {
        const long sy = top + y;
        if (sy < 0 || sy >= source.height) continue;
        // Both bitmaps keep their top line last.
        const uint8_t* from = source.row(source.height - 1 - sy);
        uint8_t* to = dib_.row(dib_.height - 1 - y);
        for (long x = 0; x < width; ++x) {
            const long sx = left + x;
            if (sx < 0 || sx >= source.width) continue;
            std::copy_n(from + 3 * sx, 3, to + 3 * x);
        }
    }
}

void DibSection::RandomiseBits(bool grey) {
    std::mt19937 generator(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<float> draw(0.0f, 1.0f);
    auto value = [&] { return static_cast<uint8_t>(std::clamp(RoundEven(draw(generator) * 255.0f), 0L, 255L)); };
    for (long y = 0; y < dib_.height; ++y) {
        uint8_t* p = dib_.row(y);
        for (long x = 0; x < dib_.width; ++x, p += 3) {
            if (grey) {
                p[0] = p[1] = p[2] = value();
            } else {
                p[0] = 0;
                p[1] = value();
                p[2] = value();
            }
        }
    }
}

std::optional<DibSection> DibSection::Resample(long newHeight, long newWidth) const {
    DibSection out;
    if (!out.Create(newWidth, newHeight)) return std::nullopt;
    if (newWidth == dib_.width && newHeight == dib_.height) {
        out.LoadPictureBlt(dib_, 0, 0, -1, -1);
        return out;
    }
    if (dib_.bits.empty()) return out;
    const long ws = dib_.width, hs = dib_.height;
    // The factors divide by the new size itself, so the last source line and column are
    // approached but never taken pure.
    const float sx = static_cast<float>(ws - 1) / static_cast<float>(newWidth);
    const float sy = static_cast<float>(hs - 1) / static_cast<float>(newHeight);
    for (long i = 0; i < newHeight; ++i) {
        const float y = static_cast<float>(i) * sy;
        const long iy = static_cast<long>(y);
        const float fy = y - static_cast<float>(iy);
        // A picture one line high has no line above its own to blend with.
        const long iy1 = std::min(iy + 1, hs - 1);
        uint8_t* to = out.dib_.row(i);
        for (long j = 0; j < newWidth; ++j) {
            const float x = static_cast<float>(j) * sx;
            const long ix = static_cast<long>(x);
            const float fx = x - static_cast<float>(ix);
            const long ix1 = std::min(ix + 1, ws - 1);
            for (int c = 0; c < 3; ++c) {
                auto P = [&](long px, long py) { return static_cast<float>(dib_.row(py)[3 * px + c]); };
                const long leftValue = RoundEven(P(ix, iy) * (1 - fy) + P(ix, iy1) * fy);
                const long rightValue = RoundEven(P(ix1, iy) * (1 - fy) + P(ix1, iy1) * fy);
                const long v = RoundEven(static_cast<float>(leftValue) * (1 - fx) + static_cast<float>(rightValue) * fx);
                to[3 * j + c] = static_cast<uint8_t>(std::clamp(v, 0L, 255L));
            }
        }
    }
    return out;
}

bool DibSection::CopyToClipboard(bool asDib) const {
    if (asDib) {
        CurrentPrompts().MsgBox("I don't know how to put a DIB on the clipboard! Copy as bitmap instead!!!",
                                style::OKOnly);
        return false;
    }
    if (dib_.bits.empty()) return false;
    return CurrentPictureBits().ToClipboard(dib_);
}

namespace FastDrawing {

long GetImageWidth(const Surface& picture) { return picture.PixelWidth(); }
long GetImageHeight(const Surface& picture) { return picture.PixelHeight(); }
long GetImageStreamLength(const Surface& picture) {
    return (GetImageHeight(picture) + 1) * GetImageWidth(picture) * 3;
}

void GetImageData2D(const Surface& picture, ImageData2D& out, bool topDown) {
    const long w = GetImageWidth(picture), h = GetImageHeight(picture);
    out.bytes = DibStride(w);
    out.rows = h + 1;
    out.data.assign(static_cast<std::size_t>(out.bytes * out.rows), 0);
    DibPixels read;
    if (!CurrentPictureBits().Read(picture, read) || read.width != w || read.height != h) return;
    for (long j = 0; j < h; ++j) {
        const uint8_t* from = read.row(topDown ? h - 1 - j : j);
        std::copy_n(from, out.bytes, &out(0, j));
    }
}

void SetImageData2D(Surface& picture, long sourceWidth, long sourceHeight, const ImageData2D& source, bool topDown) {
    DibPixels pixels;
    pixels.width = sourceWidth;
    pixels.height = sourceHeight;
    pixels.bits.assign(static_cast<std::size_t>(pixels.stride() * sourceHeight), 0);
    const long bytes = std::min(pixels.stride(), source.bytes);
    for (long j = 0; j < sourceHeight && j < source.rows; ++j)
        std::copy_n(source.data.data() + j * source.bytes, bytes, pixels.row(j));
    CurrentPictureBits().Draw(picture, pixels, topDown);
    CurrentPictureBits().DoEvents();
}

}  // namespace FastDrawing

}  // namespace platform
