#pragma once
// A surface that keeps its drawing in an RGB32 image (the screen's backing store and the
// source of image files), and the widget that shows one: it only copies the image to the
// screen, so what was drawn stays without any repaint code.

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/PainterSurface.h"

namespace platform {

class ImageSurface : public PainterSurface {
public:
    // Screen resolution of the nominal layout: 96 pixels to the inch, 15 twips a pixel.
    static constexpr double kTwipsPerPixel = 15;

    ImageSurface(int pixelWidth, int pixelHeight, long backColor = 0xFFFFFF);
    ~ImageSurface() override;

    // New device size; the drawing stays at the top-left, new area in BackColor.
    void Resize(int pixelWidth, int pixelHeight);
    // Replaces the picture (a captured window, an image file); the surface takes its size.
    void SetImage(const QImage& picture);
    // The picture as drawn so far.
    const QImage& image() const;
    const QImage* picture() const override { return &image(); }
    // Called after every drawing call (the view repaints).
    std::function<void()> onChanged;

    // Persistent drawing, on unless switched off: drawing goes into the kept picture, which
    // image files, printouts and copies take. Off, drawing goes to the screen only, over what
    // it shows, and the kept picture stays as it was; the screen shows the kept picture again
    // at the next persistent drawing, Cls, new size or picture, or Refresh.
    void SetPersistent(bool on) override;
    bool Persistent() const override { return persistent_; }
    void Refresh();
    // What the screen shows: the kept picture with any screen-only drawing over it.
    const QImage& shown() const;

    int PixelWidth() const override { return image_.width(); }
    int PixelHeight() const override { return image_.height(); }
    double TwipsPerPixelX() const override { return kTwipsPerPixel; }
    double TwipsPerPixelY() const override { return kTwipsPerPixel; }

    void Cls() override;
    void FloodFill(double x, double y, long fillColor, long boundaryColor, FloodKind kind) override;
    long Point(double x, double y) const override;

protected:
    QPainter& painter() override;
    const QPaintDevice* metricsDevice() const override { return &image_; }
    void changed() override;
    void ClearTo(long rgb) override;

private:
    // Ends the painter so the pixels can be read or written directly.
    void flush() const;
    // The image that drawing goes to now (see SetPersistent).
    QImage& target();

    mutable QImage image_;
    QImage screen_;  // the screen-only drawing over a copy of the kept picture; null: none
    bool persistent_ = true;
    mutable std::unique_ptr<QPainter> painter_;
};

// The picture of a part of a window as it shows now (pixels from the window's top-left);
// a rectangle reaching outside is cut to the window.
QImage CaptureWindow(QWidget* window, int left, int top, int width, int height);

// A widget that shows an image surface; the surface follows the widget's size.
class SurfaceView : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceView(QWidget* parent = nullptr);
    ImageSurface& surface() { return surface_; }

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    ImageSurface surface_;
};

}  // namespace platform
