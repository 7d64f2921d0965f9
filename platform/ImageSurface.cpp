/*
 * Holds a drawing in image_, with an optional second image, screen_, for drawing that is only
 * shown. Drawing calls share one QPainter, opened on first need on the image that target picks;
 * flush must end it before pixels are touched directly or an image is replaced. Changes end in
 * changed, whose callback makes SurfaceView schedule a repaint from shown.
 */
#include "platform/ImageSurface.h"

#include <QPaintEvent>
#include <algorithm>
#include <vector>

#include "platform/Events.h"
#include "platform/QtText.h"

namespace platform {

namespace {
// 96 pixels to the inch in dots per metre: fonts given in points get their screen size.
constexpr int kDotsPerMeter = 3780;

// qRgb sets the alpha byte to 255, which is why FloodFill masks it off before comparing colours.
QRgb ToQRgb(long rgb) {
    RgbParts c = SplitRgb(rgb);
    return qRgb(c.r, c.g, c.b);
}
}  // namespace

// Sizes below 1 are raised to 1, because a QImage without pixels is null and cannot be painted on.
ImageSurface::ImageSurface(int pixelWidth, int pixelHeight, long backColor)
    : image_(std::max(pixelWidth, 1), std::max(pixelHeight, 1), QImage::Format_RGB32) {
    image_.setDotsPerMeterX(kDotsPerMeter);
    image_.setDotsPerMeterY(kDotsPerMeter);
    SetBackColor(backColor);
}

// A QPainter has to end before the image it paints on is destroyed.
ImageSurface::~ImageSurface() { flush(); }

void ImageSurface::flush() const {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

// Call this with no painter open, since it may drop or create screen_. The copy is made once, at
// the first screen-only drawing, and later ones add to it.
QImage& ImageSurface::target() {
    if (persistent_) {
        screen_ = QImage();
        return image_;
    }
    if (screen_.isNull()) screen_ = image_.copy();
    return screen_;
}

QPainter& ImageSurface::painter() {
    if (!painter_) painter_ = std::make_unique<QPainter>(&target());
    return *painter_;
}

void ImageSurface::SetPersistent(bool on) {
    if (on == persistent_) return;
    // The open painter is bound to the old target; ending it makes the next drawing call ask
    // target again.
    flush();
    persistent_ = on;
}

void ImageSurface::Refresh() {
    flush();
    // With no screen-only drawing the view already shows the kept picture, so no repaint is asked
    // for.
    if (screen_.isNull()) return;
    screen_ = QImage();
    changed();
}

const QImage& ImageSurface::shown() const {
    flush();
    return screen_.isNull() ? image_ : screen_;
}

void ImageSurface::changed() {
    if (onChanged) onChanged();
}

const QImage& ImageSurface::image() const {
    flush();
    return image_;
}

void ImageSurface::ClearTo(long rgb) {
    flush();
    // Told before the fill, while the old pixels are still there, and only when the kept picture
    // itself is being cleared.
    if (Watch && persistent_) Watch->Cleared(*this);
    target().fill(ToQRgb(rgb));
    changed();
}

void ImageSurface::Cls() {
    ClearTo(BackColor());
    SetCurrentX(0);
    SetCurrentY(0);
}

void ImageSurface::Resize(int pixelWidth, int pixelHeight) {
    pixelWidth = std::max(pixelWidth, 1);
    pixelHeight = std::max(pixelHeight, 1);
    // An unchanged size leaves everything alone, including screen-only drawing, which a real
    // change of size discards.
    if (pixelWidth == image_.width() && pixelHeight == image_.height()) return;
    flush();
    screen_ = QImage();
    QImage bigger(pixelWidth, pixelHeight, QImage::Format_RGB32);
    bigger.setDotsPerMeterX(kDotsPerMeter);
    bigger.setDotsPerMeterY(kDotsPerMeter);
    bigger.fill(ToQRgb(BackColor()));
    {
        // Going from 200x100 to 150x120 cuts off 50 columns on the right and leaves 20 new rows in
        // BackColor. The block ends this painter before the image is handed over.
        QPainter p(&bigger);
        p.drawImage(0, 0, image_);
    }
    image_ = bigger;
    changed();
}

void ImageSurface::SetImage(const QImage& picture) {
    flush();
    screen_ = QImage();
    image_ = picture.convertToFormat(QImage::Format_RGB32);
    // The converted picture brings its own resolution, which would change the size of text drawn
    // on it later.
    image_.setDotsPerMeterX(kDotsPerMeter);
    image_.setDotsPerMeterY(kDotsPerMeter);
    changed();
}

QImage CaptureWindow(QWidget* window, int left, int top, int width, int height) {
    if (!window) return {};
    // In a window 300 pixels wide, left 250 with width 100 gives a part 50 wide; a rectangle
    // wholly outside gives a null image.
    QRect part = QRect(left, top, width, height).intersected(window->rect());
    if (part.isEmpty()) return {};
    return window->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
}

long ImageSurface::Point(double x, double y) const {
    int px = ToPixelX(x), py = ToPixelY(y);
    // Read where drawing goes now: the screen while persistent drawing is off.
    const QImage& img = persistent_ ? image() : shown();
    if (px < 0 || py < 0 || px >= img.width() || py >= img.height()) return -1;
    return FromQColor(QColor(img.pixel(px, py)));
}

void ImageSurface::FloodFill(double x, double y, long fillColor, long boundaryColor, FloodKind kind) {
    flush();
    QImage& img = target();
    const int w = img.width(), h = img.height();
    const int sx = ToPixelX(x), sy = ToPixelY(y);
    if (sx < 0 || sy < 0 || sx >= w || sy >= h) return;
    const QRgb fill = ToQRgb(fillColor);
    const QRgb key = ToQRgb(boundaryColor) & 0xFFFFFF;
    auto row = [&](int yy) { return reinterpret_cast<QRgb*>(img.scanLine(yy)); };
    // Marks filled pixels, because their new colour may still pass the test below, as when a
    // Border fill uses a colour other than the boundary's. Without the marks the loop would not
    // end.
    std::vector<unsigned char> seen(static_cast<size_t>(w) * h, 0);
    auto fillable = [&](int xx, int yy) {
        if (seen[static_cast<size_t>(yy) * w + xx]) return false;
        QRgb px = row(yy)[xx] & 0xFFFFFF;
        return kind == FloodKind::Border ? px != key : px == key;
    };
    if (!fillable(sx, sy)) return;
    // Scan-line fill, 4-connected: each run is filled once and seeds the rows above and below.
    std::vector<std::pair<int, int>> stack{{sx, sy}};
    while (!stack.empty()) {
        auto [cx, cy] = stack.back();
        stack.pop_back();
        // Another run may have filled this seed after it was pushed.
        if (!fillable(cx, cy)) continue;
        int left = cx, right = cx;
        while (left > 0 && fillable(left - 1, cy)) --left;
        while (right < w - 1 && fillable(right + 1, cy)) ++right;
        QRgb* line = row(cy);
        for (int i = left; i <= right; ++i) {
            line[i] = fill;
            seen[static_cast<size_t>(cy) * w + i] = 1;
        }
        for (int ny : {cy - 1, cy + 1}) {
            if (ny < 0 || ny >= h) continue;
            // One seed per run is enough: if columns 3 to 7 are fillable except 5, only 3 and 6
            // are pushed.
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                bool f = fillable(i, ny);
                if (f && !inRun) stack.emplace_back(i, ny);
                inRun = f;
            }
        }
    }
    changed();
}

SurfaceView::SurfaceView(QWidget* parent) : QWidget(parent), surface_(std::max(width(), 1), std::max(height(), 1)) {
    // Qt need not erase the background first, as paintEvent covers the exposed area with the
    // image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.onChanged = [this] { update(); };
}

void SurfaceView::paintEvent(QPaintEvent* e) {
    const HandlerScope handler;
    QPainter p(this);
    p.drawImage(e->rect(), surface_.shown(), e->rect());
}

void SurfaceView::resizeEvent(QResizeEvent*) {
    const HandlerScope handler;
    // The surface gets its new size before the signal, so listeners can draw on it at once.
    surface_.Resize(width(), height());
    emit resized();
}

}  // namespace platform
