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
    bool CopyToClipboard(const DibPixels&) override { return false; }
    void DoEvents() override {}
};

NoPictureBits none;
PictureBits* current = nullptr;

// Nearest whole value, halves to the even neighbour, kept within a byte.
uint8_t ToByte(float v) {
    const float r = std::nearbyint(v);
    return static_cast<uint8_t>(std::clamp(r, 0.0f, 255.0f));
}

}  // namespace

PictureBits& CurrentPictureBits() { return current ? *current : none; }
PictureBits* SetPictureBits(PictureBits* bits) { return std::exchange(current, bits); }

long DibStride(long width) { return (3 * width + 3) & ~3L; }

bool cDIBSection::CopyToClipboard(bool asDib) {
    if (asDib) {
        CurrentPrompts().MsgBox("I don't know how to put a DIB on the clipboard! Copy as bitmap instead!!!",
                                style::OKOnly);
        return false;
    }
    return !dib_.bits.empty() && CurrentPictureBits().CopyToClipboard(dib_);
}

bool cDIBSection::Create(long width, long height) {
    ClearUp();
    if (width <= 0 || height <= 0) return false;
    dib_.width = width;
    dib_.height = height;
    dib_.bits.assign(static_cast<std::size_t>(DibStride(width) * height), 0);
    return true;
}

void cDIBSection::CreateFromPicture(const Surface& picture) {
    DibPixels read;
    if (!CurrentPictureBits().Read(picture, read) || !Create(read.width, read.height)) return;
    LoadPictureBlt(read, 0, 0);
}

void cDIBSection::LoadPictureBlt(const DibPixels& source, long srcLeft, long srcTop, long srcWidth, long srcHeight) {
    if (srcWidth < 0) srcWidth = dib_.width;
    if (srcHeight < 0) srcHeight = dib_.height;
    // Rows counted from the top, as a copy between pictures counts them.
    for (long y = 0; y < srcHeight && y < dib_.height; ++y) {
        const long sy = srcTop + y;
        if (sy < 0 || sy >= source.height) continue;
        uint8_t* to = dib_.row(dib_.height - 1 - y);
        const uint8_t* from = source.row(source.height - 1 - sy);
        for (long x = 0; x < srcWidth && x < dib_.width; ++x) {
            const long sx = srcLeft + x;
            if (sx < 0 || sx >= source.width) continue;
            std::copy_n(from + 3 * sx, 3, to + 3 * x);
        }
    }
}

void cDIBSection::PaintPicture(DibPixels& target, long left, long top, long width, long height, long srcLeft,
                               long srcTop) const {
    if (width < 0) width = dib_.width;
    if (height < 0) height = dib_.height;
    for (long y = 0; y < height; ++y) {
        const long ty = top + y, sy = srcTop + y;
        if (ty < 0 || ty >= target.height || sy < 0 || sy >= dib_.height) continue;
        uint8_t* to = target.row(target.height - 1 - ty);
        const uint8_t* from = dib_.row(dib_.height - 1 - sy);
        for (long x = 0; x < width; ++x) {
            const long tx = left + x, sx = srcLeft + x;
            if (tx < 0 || tx >= target.width || sx < 0 || sx >= dib_.width) continue;
            std::copy_n(from + 3 * sx, 3, to + 3 * tx);
        }
    }
}

void cDIBSection::RandomiseBits(bool grey) {
    std::mt19937 generator(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<float> draw(0.0f, 1.0f);
    const auto value = [&] { return ToByte(draw(generator) * 255.0f); };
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

void cDIBSection::ClearUp() { dib_ = {}; }

std::unique_ptr<cDIBSection> cDIBSection::Resample(long newHeight, long newWidth) const {
    auto out = std::make_unique<cDIBSection>();
    if (!out->Create(newWidth, newHeight)) return nullptr;
    if (newWidth == dib_.width && newHeight == dib_.height) {
        out->LoadPictureBlt(dib_, 0, 0);
        return out;
    }
    const long ws = dib_.width, hs = dib_.height;
    if (ws <= 0 || hs <= 0) return out;
    const float sx = static_cast<float>(ws - 1) / static_cast<float>(newWidth);
    const float sy = static_cast<float>(hs - 1) / static_cast<float>(newHeight);
    for (long i = 0; i < newHeight; ++i) {
        const float y = static_cast<float>(i) * sy;
        const long iy = static_cast<long>(y);
        const float fy = y - static_cast<float>(iy);
        // A picture one row high has no row above: the row itself stands in.
        const long iy1 = std::min(iy + 1, hs - 1);
        const uint8_t* r0 = dib_.row(iy);
        const uint8_t* r1 = dib_.row(iy1);
        uint8_t* to = out->dib_.row(i);
        for (long j = 0; j < newWidth; ++j) {
            const float x = static_cast<float>(j) * sx;
            const long ix = static_cast<long>(x);
            const float fx = x - static_cast<float>(ix);
            const long ix1 = std::min(ix + 1, ws - 1);
            for (int c = 0; c < 3; ++c) {
                const float left = std::nearbyint(r0[3 * ix + c] * (1 - fy) + r1[3 * ix + c] * fy);
                const float right = std::nearbyint(r0[3 * ix1 + c] * (1 - fy) + r1[3 * ix1 + c] * fy);
                to[3 * j + c] = ToByte(left * (1 - fx) + right * fx);
            }
        }
    }
    return out;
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
