#pragma once
// The drawing of the image and printer surfaces, with QPainter. Shapes are drawn aliased, so
// that the raster modes (invert, xor, not-xor) restore every pixel when a shape is drawn
// twice, and text is drawn without smoothing, so that flood fills and pixel probes see the
// plain colours.

#include <QFont>
#include <QImage>
#include <QPainter>

#include "platform/Surface.h"

namespace platform {

class PainterSurface : public Surface {
public:
    void Line(double x1, double y1, double x2, double y2, long color = UseForeColor,
              Shape shape = Shape::Line) override;
    void PSet(double x, double y, long color = UseForeColor) override;
    void Circle(double x, double y, double radius, long color = UseForeColor, double start = 0, double end = 0,
                double aspect = 1) override;
    void Polygon(const std::vector<PixelPoint>& points, long color) override;
    void Print(const std::string& text, bool newLine = true) override;
    void PrintRotated(const std::string& text, double angleDegrees, int heightPixels,
                      const std::string& face = "Arial") override;
    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;
    void PaintPicture(const Surface& source, double x, double y, double width, double height) override;

    // The picture this surface holds, for PaintPicture of another surface (images only).
    virtual const QImage* picture() const { return nullptr; }
    // The QFont of a font description on this device.
    QFont ToQFont(const platform::Font& f) const;

protected:
    // The painter on the device, begun and ready.
    virtual QPainter& painter() = 0;
    // The device whose resolution sizes the fonts.
    virtual const QPaintDevice* metricsDevice() const = 0;
    // Called after every drawing call (an image's view repaints).
    virtual void changed() {}

private:
    long resolve(long color) const;
    // Sets the raster mode; false when the mode draws nothing.
    bool applyMode(QPainter& p) const;
    QPen pen(long rgb) const;
    QBrush fillBrush() const;
    void textLines(QPainter& p, const std::string& text, bool newLine);
};

}  // namespace platform
