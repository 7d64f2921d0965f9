#include "platform/Bitmaps.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

PictureBits* current = nullptr;

}  // namespace

PictureBits& CurrentPictureBits() {
    // A pixel transfer before the window program installed its pixels would hand back an empty
    // picture or draw nothing without a word: say at once which piece of wiring is missing.
    if (!current) throw std::logic_error("hook platform::PictureBits is not installed");
    return *current;
}
PictureBits* SetPictureBits(PictureBits* bits) { return std::exchange(current, bits); }

long DibStride(long width) { return (3 * width + 3) & ~3L; }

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
