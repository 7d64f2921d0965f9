#pragma once
// Pictures as raw 24-bit pixels: the transfer of a picture box's pixels to and from a byte
// array (FastDrawing) and a bitmap in memory that is copied from a picture, resampled and put
// on the clipboard (DibSection). Pixels are blue, green, red; a scan line is padded to a
// multiple of 4 bytes; rows are stored bottom-up (row 0 is the picture's bottom line) unless an
// operation says otherwise. The pixels of a surface are read and drawn by the window program's
// PictureBits. (The image files are written from the captured picture itself: the writers take
// it as it is, so they need no copy of it in a bitmap first.)

#include <cstdint>
#include <optional>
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

// What the window program does with the pixels of its surfaces; until it installs its own,
// nothing is read, drawn or copied.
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
    // Puts `pixels` on the clipboard as a picture after emptying it; false when there is no
    // clipboard to put it on.
    virtual bool ToClipboard(const DibPixels& /*pixels*/) { return false; }
};

PictureBits& CurrentPictureBits();
PictureBits* SetPictureBits(PictureBits* bits);

// A 24-bit bitmap whose pixels the program addresses directly (cDIBSection): bottom-up rows of
// blue, green, red, each row padded to a multiple of 4 bytes. Empty until Create.
class DibSection {
public:
    // A cleared bitmap of width x height pixels; false, and empty, when no bitmap of that size
    // can be made.
    bool Create(long width, long height);
    // A copy of the picture of `picture` (its size, its pixels); empty when it holds none.
    void CreateFromPicture(const Surface& picture);
    // Copies the area of `source` from (left, top), counted from its top line, into this
    // bitmap at its top-left corner; a negative width or height means this bitmap's own.
    void LoadPictureBlt(const DibPixels& source, long left, long top, long width, long height);
    long BytesPerScanLine() const { return dib_.stride(); }
    long Width() const { return dib_.width; }
    long Height() const { return dib_.height; }
    uint8_t* DIBSectionBitsPtr() { return dib_.bits.empty() ? nullptr : dib_.bits.data(); }
    const DibPixels& Pixels() const { return dib_; }
    DibPixels& Pixels() { return dib_; }
    // Random pixels: with `grey` one value from 0 to 255 in all three bytes of a pixel,
    // otherwise blue 0 and separate values for green and red.
    void RandomiseBits(bool grey);
    void ClearUp() { dib_ = {}; }
    // A new bitmap of the new size (height first) holding this picture scaled bilinearly; the
    // same size copies it. Nothing when the new bitmap cannot be made.
    std::optional<DibSection> Resample(long newHeight, long newWidth) const;
    // With `asDib` the user is told a DIB cannot go on the clipboard, and the answer is false;
    // otherwise the picture goes on the clipboard (true when it did).
    bool CopyToClipboard(bool asDib) const;

private:
    DibPixels dib_;
};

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
