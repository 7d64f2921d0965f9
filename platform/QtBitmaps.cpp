/*
 * Copies pixels between bitmaps held as blue, green, red bytes and Qt pictures held as red, green,
 * blue with the top line first. Read fills a bottom-up bitmap from a painter surface's picture;
 * Draw goes the other way and stretches the result over an image surface. A surface of another
 * type makes Read return false and Draw do nothing.
 */
#include "platform/QtBitmaps.h"

#include <QCoreApplication>
#include <QImage>
#include <algorithm>

#include "platform/ImageSurface.h"

namespace platform {

namespace {

// The bitmap as a top-down picture (its row 0 the top line with `topDown`, else the bottom).
QImage ToImage(const DibPixels& dib, bool topDown) {
    QImage image(static_cast<int>(dib.width), static_cast<int>(dib.height), QImage::Format_RGB888);
    for (long y = 0; y < dib.height; ++y) {
        const uint8_t* from = dib.row(topDown ? y : dib.height - 1 - y);
        uchar* to = image.scanLine(static_cast<int>(y));
        for (long x = 0; x < dib.width; ++x) {
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    return image;
}

}  // namespace

bool QtPictureBits::Read(const Surface& picture, DibPixels& out) {
    const auto* painted = dynamic_cast<const PainterSurface*>(&picture);
    const QImage* image = painted ? painted->picture() : nullptr;
    if (!image || image->isNull()) return false;
    // Guarantees three bytes per pixel, which the loop below relies on; any alpha is dropped.
    const QImage rgb = image->convertToFormat(QImage::Format_RGB888);
    out.width = rgb.width();
    out.height = rgb.height();
    // Sized before row() is used, and zeroed so that bytes the loop never writes stay 0.
    out.bits.assign(static_cast<std::size_t>(out.stride() * out.height), 0);
    for (long y = 0; y < out.height; ++y) {
        const uchar* from = rgb.constScanLine(static_cast<int>(out.height - 1 - y));
        uint8_t* to = out.row(y);
        for (long x = 0; x < out.width; ++x) {
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    return true;
}

void QtPictureBits::Draw(Surface& target, const DibPixels& source, bool topDown) {
    auto* surface = dynamic_cast<ImageSurface*>(&target);
    if (!surface || source.width <= 0 || source.height <= 0) return;
    const int w = surface->PixelWidth(), h = surface->PixelHeight();
    if (w <= 0 || h <= 0) return;
    // Each source pixel covers its share of the box whole: no blending between pixels.
    surface->SetImage(ToImage(source, topDown).scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Handlers of pending events run inside this call, so a caller's state may have changed when it
// returns.
void QtPictureBits::DoEvents() { QCoreApplication::processEvents(); }

}  // namespace platform
