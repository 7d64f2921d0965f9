#include "diagram/DrawPrimitives.h"

#include <vector>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "diagram/DrawColors.h"

namespace velt {

namespace {

// The run-time error of a drawing call on an object that was never set.
constexpr int kObjectNotSet = 91;
constexpr int kPrinterError = 482;

// Below this y of the printed page a palette or custom colour still draws; further down only
// colours given as RGB do (text has its own limit, 6000).
constexpr double kPrintLineLimitY = 7000;

platform::Shape ShapeOf(int box) {
    if (box == 0) return platform::Shape::Line;
    if (box == 1) return platform::Shape::Box;
    return platform::Shape::FilledBox;
}

// A palette or custom colour below the printed line limit takes the background colour.
long PrintedLineColor(long code, bool beyondLimit) {
    if (Printing() && code >= 0 && beyondLimit) return Draw.BackColorNum;
    return code;
}

// Puts the pen of a surface back however the drawing ends.
class KeepPen {
public:
    explicit KeepPen(platform::Surface& s) : s_(s), mode_(s.DrawMode()), width_(s.DrawWidth()) {}
    ~KeepPen() {
        s_.SetDrawMode(mode_);
        s_.SetDrawWidth(width_);
    }
    KeepPen(const KeepPen&) = delete;
    KeepPen& operator=(const KeepPen&) = delete;

private:
    platform::Surface& s_;
    int mode_, width_;
};

// And its fill.
class KeepFill {
public:
    explicit KeepFill(platform::Surface& s) : s_(s), color_(s.FillColor()), style_(s.FillStyle()) {}
    ~KeepFill() {
        s_.SetFillColor(color_);
        s_.SetFillStyle(style_);
    }
    KeepFill(const KeepFill&) = delete;
    KeepFill& operator=(const KeepFill&) = delete;

private:
    platform::Surface& s_;
    long color_;
    int style_;
};

}  // namespace

bool Printing() { return Draw.PrintFlag != 0; }

void PenWidth(int screen, int printer) {
    if (Printing()) {
        DrawTarget().SetDrawWidth(printer);
    } else {
        ScreenSurface().SetDrawWidth(screen);
    }
}

platform::Surface& ScreenSurface() {
    if (!Draw.DrawSurface) vb::Raise(kObjectNotSet, "no drawing surface is set");
    return *Draw.DrawSurface;
}

platform::Surface& DrawTarget() {
    if (Printing()) {
        if (!Draw.Printer) vb::Raise(kPrinterError, "no printer is set");
        return Draw.Printer->Page();
    }
    return ScreenSurface();
}

void Lines(double X1, double Y1, double X2, double Y2, long Color, int Box) {
    WHATSUB("Lines");
    platform::Surface& t = DrawTarget();
    const long code = PrintedLineColor(Color, Y1 > kPrintLineLimitY || Y2 > kPrintLineLimitY);
    t.Line(X1 / Screen.ws, Y1, X2 / Screen.ws, Y2, ResolveColor(code), ShapeOf(Box));
}

void Linex(double X, double Y, long Color) {
    WHATSUB("Linex");
    platform::Surface& t = DrawTarget();
    const long code = PrintedLineColor(Color, Y > kPrintLineLimitY);
    t.LineTo(X / Screen.ws, Y, ResolveColor(code));
}

void Circles(double X, double Y, long Color, float Radius, int16_t FillStyle, float& Aspect, float StartAngle,
             float EndAngle) {
    WHATSUB("Circles");
    platform::Surface& t = DrawTarget();
    // The 3-D hodograph draws its flat rings with an aspect of 0; every other view means a
    // circle by it.
    const bool flatRings = Layout.HodogramShown && !Modes.NoDataChecks && !Modes.MountainWaveMode &&
                           !Modes.SoundingramMode && !Layout.XSectionMode && !Modes.LidarMode;
    if (Aspect == 0 && !flatRings) Aspect = 1;
    const long rgb = ResolveColor(Color);
    t.SetFillStyle(FillStyle);
    t.SetFillColor(rgb);
    t.Circle(X / Screen.ws, Y, Radius / Screen.ws, rgb, StartAngle, EndAngle, Aspect);
}

void FillPolygon(int16_t Count, long Color, platform::Surface& surface) {
    WHATSUB("FillPolygon");
    platform::Surface& t = Printing() ? DrawTarget() : surface;
    long rgb = ResolveColor(Color);
    // A shape dragged with the mouse is shown in light pink until it is dropped.
    if (!Printing() && Draw.MouseDrawMode == platform::drawmode::NotXorPen) rgb = platform::RGB(255, 210, 210);
    std::vector<platform::PixelPoint> points;
    for (int i = 1; i <= Count; ++i) points.push_back(Draw.PolyPoints(i));
    t.SetForeColor(rgb);
    t.Polygon(points, rgb);
}

void PaintFlood(platform::Surface& surface, float X, float Y, int32_t FillColor, int32_t FillStyle,
                int32_t BorderColor, int32_t FillType) {
    WHATSUB("PaintFlood");
    platform::Surface& t = Printing() ? DrawTarget() : surface;
    KeepFill keep(t);
    t.SetFillColor(FillColor);
    t.SetFillStyle(FillStyle);
    // The start point in device pixels: the printer's callers give pixels already.
    int32_t px, py;
    if (Printing()) {
        px = vb::CLng(X);
        py = vb::CLng(Y);
    } else {
        px = vb::CLng(t.ScaleX(X, t.ScaleMode(), platform::scale::Pixels));
        py = vb::CLng(t.ScaleY(Y, t.ScaleMode(), platform::scale::Pixels));
    }
    const auto kind = FillType == 1 ? platform::FloodKind::Surface : platform::FloodKind::Border;
    t.FloodFill(t.FromPixelX(px), t.FromPixelY(py), FillColor, BorderColor, kind);
}

void RubberBandLine(float X1, float Y1, float X2, float Y2, int16_t Color, int16_t Width) {
    WHATSUB("RubberBandLine");
    platform::Surface& s = ScreenSurface();
    KeepPen keep(s);
    s.SetDrawMode(platform::drawmode::Invert);
    s.SetDrawWidth(Width);
    Lines(X1, Y1, X2, Y2, Color, 0);
}

}  // namespace velt
