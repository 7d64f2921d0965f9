#pragma once
// A surface that draws nothing and writes one line per drawing call, for tests of renderers
// that need no pixels: "Line 10 20 30 40 c=255 Box", "Print \"text\" at 100 200 c=0". It keeps
// the whole drawing state and the scale like a real surface. Text is measured with fixed
// metrics: a character is 0.6 of the font's pixel height wide, a line 1.2 of it high, the
// pixel height being size x 96 / 72.

#include <string>
#include <vector>

#include "platform/Surface.h"

namespace platform {

class RecordingSurface : public Surface {
public:
    explicit RecordingSurface(int pixelWidth = 644, int pixelHeight = 480, double twipsPerPixel = 15)
        : width_(pixelWidth), height_(pixelHeight), tpp_(twipsPerPixel) {}

    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    int PixelWidth() const override { return width_; }
    int PixelHeight() const override { return height_; }
    double TwipsPerPixelX() const override { return tpp_; }
    double TwipsPerPixelY() const override { return tpp_; }

    void Cls() override;
    void Line(double x1, double y1, double x2, double y2, long color = UseForeColor,
              Shape shape = Shape::Line) override;
    void PSet(double x, double y, long color = UseForeColor) override;
    void Circle(double x, double y, double radius, long color = UseForeColor, double start = 0, double end = 0,
                double aspect = 1) override;
    void Polygon(const std::vector<PixelPoint>& points, long color) override;
    void FloodFill(double x, double y, long fillColor, long boundaryColor, FloodKind kind) override;
    void Print(const std::string& text, bool newLine = true) override;
    void PrintRotated(const std::string& text, double angleDegrees, int heightPixels,
                      const std::string& face = "Arial") override;
    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;
    // BackColor inside the surface (nothing is drawn), -1 outside.
    long Point(double x, double y) const override;
    void PaintPicture(const Surface& source, double x, double y, double width, double height) override;

protected:
    void ClearTo(long rgb) override;

private:
    void log(std::string line) { calls_.push_back(std::move(line)); }
    long resolve(long color) const { return color == UseForeColor ? ForeColor() : color; }
    double fontPixels() const;

    int width_, height_;
    double tpp_;
    std::vector<std::string> calls_;
};

}  // namespace platform
