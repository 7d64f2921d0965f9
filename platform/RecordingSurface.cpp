#include "platform/RecordingSurface.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {
// Numbers as a person reads them in a test failure: up to 6 significant digits.
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

const char* ShapeName(Shape s) {
    switch (s) {
        case Shape::Box: return " Box";
        case Shape::FilledBox: return " FilledBox";
        default: return "";
    }
}

int LineCount(const std::string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}
}  // namespace

void RecordingSurface::ClearTo(long rgb) { log("Clear c=" + Num(rgb)); }

void RecordingSurface::Cls() {
    log("Cls");
    SetCurrentX(0);
    SetCurrentY(0);
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, long color, Shape shape) {
    log("Line " + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2) + " c=" + Num(resolve(color)) +
        ShapeName(shape) + " w=" + Num(DrawWidth()) + " mode=" + Num(DrawMode()));
    SetCurrentX(x2);
    SetCurrentY(y2);
}

void RecordingSurface::PSet(double x, double y, long color) {
    log("PSet " + Num(x) + " " + Num(y) + " c=" + Num(resolve(color)));
    SetCurrentX(x);
    SetCurrentY(y);
}

void RecordingSurface::Circle(double x, double y, double radius, long color, double start, double end, double aspect) {
    log("Circle " + Num(x) + " " + Num(y) + " r=" + Num(radius) + " c=" + Num(resolve(color)) + " arc=" +
        Num(start) + ".." + Num(end) + " aspect=" + Num(aspect) + " fill=" + Num(FillStyle()) + "/" +
        Num(FillColor()));
}

void RecordingSurface::Polygon(const std::vector<PixelPoint>& points, long color) {
    std::string line = "Polygon c=" + Num(color);
    for (const auto& p : points) line += " " + Num(p.x) + "," + Num(p.y);
    log(line);
}

void RecordingSurface::FloodFill(double x, double y, long fillColor, long boundaryColor, FloodKind kind) {
    log("FloodFill " + Num(x) + " " + Num(y) + " c=" + Num(fillColor) +
        (kind == FloodKind::Border ? " border=" : " surface=") + Num(boundaryColor));
}

void RecordingSurface::Print(const std::string& text, bool newLine) {
    log("Print \"" + text + "\" at " + Num(CurrentX()) + " " + Num(CurrentY()) + " c=" + Num(ForeColor()) +
        (FontTransparent() ? "" : " opaque"));
    if (newLine) {
        SetCurrentX(ScaleLeft());
        SetCurrentY(CurrentY() + TextHeight(text));
    } else {
        SetCurrentX(CurrentX() + TextWidth(text));
    }
}

void RecordingSurface::PrintRotated(const std::string& text, double angleDegrees, int heightPixels,
                                    const std::string& face) {
    log("PrintRotated \"" + text + "\" at " + Num(CurrentX()) + " " + Num(CurrentY()) + " angle=" +
        Num(angleDegrees) + " h=" + Num(heightPixels) + " " + face);
}

double RecordingSurface::fontPixels() const { return Font().size * 96.0 / 72.0; }

double RecordingSurface::TextWidth(const std::string& text) const {
    size_t longest = 0, start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        size_t len = (nl == std::string::npos ? text.size() : nl) - start;
        longest = std::max(longest, len);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    double px = 0.6 * fontPixels() * static_cast<double>(longest);
    return ScaleX(px, scale::Pixels, ScaleMode());
}

double RecordingSurface::TextHeight(const std::string& text) const {
    return ScaleY(1.2 * fontPixels() * LineCount(text), scale::Pixels, ScaleMode());
}

long RecordingSurface::Point(double x, double y) const {
    int px = ToPixelX(x), py = ToPixelY(y);
    if (px < 0 || py < 0 || px >= width_ || py >= height_) return -1;
    return BackColor();
}

void RecordingSurface::PaintPicture(const Surface& source, double x, double y, double width, double height) {
    log("PaintPicture " + Num(source.PixelWidth()) + "x" + Num(source.PixelHeight()) + " at " + Num(x) + " " +
        Num(y) + " size " + Num(width) + " " + Num(height));
}

}  // namespace platform
