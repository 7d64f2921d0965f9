#pragma once
// The drawing of the image and printer surfaces, with QPainter. Shapes are drawn aliased, so
// that the raster modes (invert, xor, not-xor) restore every pixel when a shape is drawn
// twice, and text is drawn without smoothing, so that flood fills and pixel probes see the
// plain colours.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTransform>

#include "platform/Surface.h"

namespace platform {

class PainterSurface;

// One line of text as a surface drew it: the line, its font and colour, and where its baseline
// starts, in device pixels after the transform (a turned text is drawn turned about its corner).
struct DrawnText {
    QString text;
    QFont font;
    QColor color;
    QTransform transform;
    QPoint baseline;
};

// Sees every text the surfaces draw, and every surface that goes: the tests that look for texts
// drawn over one another or cut off install one.
class TextWatch {
public:
    virtual ~TextWatch() = default;
    virtual void Drawn(const PainterSurface& on, const DrawnText& text) = 0;
    // The surface was cleared whole: what it drew before is gone.
    virtual void Cleared(const PainterSurface& surface) = 0;
    virtual void Gone(const PainterSurface& surface) = 0;
};

class PainterSurface : public Surface {
public:
    ~PainterSurface() override;
    // The watch of the texts drawn, or null (the program's own runs).
    static inline TextWatch* Watch = nullptr;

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
    // While set, texts are shown as ShownUtf8 shows them (a printer's text output of a window's
    // text, which keeps the characters Windows-1252 lacks as UTF-8); else as Windows-1252.
    mutable bool shownText_ = false;

private:
    long resolve(long color) const;
    // Sets the raster mode; false when the mode draws nothing.
    bool applyMode(QPainter& p) const;
    QPen pen(long rgb) const;
    QBrush fillBrush() const;
    void textLines(QPainter& p, const std::string& text, bool newLine);
};

}  // namespace platform
