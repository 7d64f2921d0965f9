#pragma once
// Pictures as raw 24-bit pixels: the transfer of a picture box's pixels to and from a byte
// array (FastDrawing). Pixels are blue, green, red; a scan line is padded to a multiple of 4
// bytes; rows are stored bottom-up (row 0 is the picture's bottom line) unless an operation
// says otherwise. The pixels of a surface are read and drawn by the window program's
// PictureBits. (A copy of a captured picture for the image files needs no bitmap of the
// program's own: the capture already is a picture the writers take.)

#include <cstdint>
#include <vector>

#include "platform/Surface.h"

namespace platform {

// Bytes of one 24-bit scan line of `width` pixels: (3 x width + 3) with the two low bits cleared.
long DibStride(long width);

// A 24-bit bottom-up bitmap in memory.
struct DibPixels {
    long width = 0;
    long height = 0;
    std::vector<uint8_t> bits;  // stride x height bytes
    long stride() const { return DibStride(width); }
    uint8_t* row(long y) { return bits.data() + y * stride(); }
    const uint8_t* row(long y) const { return bits.data() + y * stride(); }
};

// What the window program does with the pixels of its surfaces. A transfer before it installed
// its own throws std::logic_error naming the hook.
class PictureBits {
public:
    virtual ~PictureBits() = default;
    // The picture of `picture` as a bottom-up bitmap; false when it holds none.
    virtual bool Read(const Surface& picture, DibPixels& out) = 0;
    // Draws `source` stretched over the whole of `target` without blending; `topDown` takes
    // the source's row 0 as the top line.
    virtual void Draw(Surface& target, const DibPixels& source, bool topDown) = 0;
    // One pass of the window events waiting.
    virtual void DoEvents() = 0;
};

PictureBits& CurrentPictureBits();
PictureBits* SetPictureBits(PictureBits* bits);

// A byte array indexed (byte within the row, row): 0 .. stride - 1 by 0 .. height, one row
// more than the picture has.
struct ImageData2D {
    long bytes = 0;  // first index count (the stride)
    long rows = 0;   // second index count (height + 1)
    std::vector<uint8_t> data;
    uint8_t& operator()(long byte, long row) { return data[static_cast<std::size_t>(row * bytes + byte)]; }
    uint8_t operator()(long byte, long row) const { return data[static_cast<std::size_t>(row * bytes + byte)]; }
    long UBound1() const { return bytes - 1; }
    long UBound2() const { return rows - 1; }
};

// The pixels of a picture box to and from byte arrays the caller owns.
namespace FastDrawing {
long GetImageWidth(const Surface& picture);
long GetImageHeight(const Surface& picture);
long GetImageStreamLength(const Surface& picture);
// The picture into `out`, row 0 its bottom line, or with `topDown` its top line; the last row
// stays zero.
void GetImageData2D(const Surface& picture, ImageData2D& out, bool topDown);
// Draws the source array of the given size over the whole picture box, without blending,
// then lets the waiting window events run.
void SetImageData2D(Surface& picture, long sourceWidth, long sourceHeight, const ImageData2D& source, bool topDown);
}  // namespace FastDrawing

}  // namespace platform
