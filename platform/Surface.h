#pragma once
// The drawing surface every display draws on: a picture box with a user coordinate scale,
// a current position, a pen (width, dash style, raster mode), a fill, fore and back colours
// and a current font. The state lives here; the implementations (an image that keeps its
// drawing, a printer page, a recorder for tests) only draw.
//
// Colours are RGB values as the settings store them: R + 256 G + 65536 B (see Colors.h).
// Positions are in the current scale units; y grows downward. Polygons are in device pixels.
// The wide-screen divide of nominal x is the callers' business, not the surface's.

#include <string>
#include <vector>

namespace platform {

// ScaleMode values.
namespace scale {
inline constexpr int User = 0;
inline constexpr int Twips = 1;
inline constexpr int Points = 2;
inline constexpr int Pixels = 3;
inline constexpr int Inches = 5;
inline constexpr int Millimeters = 6;
inline constexpr int Centimeters = 7;
inline constexpr int HiMetric = 8;
}  // namespace scale

// DrawStyle values: the pen's dash pattern. Patterns apply to a pen one pixel wide; a wider
// pen draws solid, as it always did.
namespace drawstyle {
inline constexpr int Solid = 0;
inline constexpr int Dash = 1;
inline constexpr int Dot = 2;
inline constexpr int DashDot = 3;
inline constexpr int DashDotDot = 4;
inline constexpr int Transparent = 5;
inline constexpr int InsideSolid = 6;
}  // namespace drawstyle

// DrawMode values (the raster operation of the pen and of fills drawn with shapes).
namespace drawmode {
inline constexpr int Blackness = 1;
inline constexpr int NotMergePen = 2;
inline constexpr int MaskNotPen = 3;
inline constexpr int NotCopyPen = 4;
inline constexpr int MaskPenNot = 5;
inline constexpr int Invert = 6;     // destination inverted whatever the pen colour
inline constexpr int XorPen = 7;
inline constexpr int NotMaskPen = 8;
inline constexpr int MaskPen = 9;
inline constexpr int NotXorPen = 10;  // drawing the same shape twice removes it
inline constexpr int Nop = 11;
inline constexpr int MergeNotPen = 12;
inline constexpr int CopyPen = 13;
inline constexpr int MergePenNot = 14;
inline constexpr int MergePen = 15;
inline constexpr int Whiteness = 16;
}  // namespace drawmode

// FillStyle values for boxes and circles.
namespace fillstyle {
inline constexpr int Solid = 0;
inline constexpr int Transparent = 1;
inline constexpr int HorizontalLine = 2;
inline constexpr int VerticalLine = 3;
inline constexpr int UpwardDiagonal = 4;
inline constexpr int DownwardDiagonal = 5;
inline constexpr int Cross = 6;
inline constexpr int DiagonalCross = 7;
}  // namespace fillstyle

// What Line draws between its two corners.
enum class Shape {
    Line,       // a line from the first to the second point
    Box,        // the rectangle's outline; its inside is filled by FillStyle and FillColor
    FilledBox,  // the rectangle filled with the line colour
};

// The two kinds of flood fill.
enum class FloodKind {
    Border = 0,   // fill outward from the point until the border colour is met
    Surface = 1,  // fill the connected area that has the given colour
};

struct Font {
    std::string name = "Arial";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
};

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// Colour argument meaning "the surface's ForeColor".
inline constexpr long UseForeColor = -1;

// The nominal logical page of a screen display: every display scales its surface to it.
inline constexpr double kNominalPageWidth = 6440;
inline constexpr double kNominalPageHeight = 4800;

class Surface {
public:
    virtual ~Surface() = default;

    // Device size and resolution.
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;

    // --- Scale -------------------------------------------------------------------------
    // Setting a unit mode (twips, pixels, ...) puts the origin at the top-left and sizes the
    // scale from the device; setting ScaleLeft/Top/Width/Height or Scale() makes it a user
    // scale, which stays as set when the surface is resized.
    int ScaleMode() const { return scaleMode_; }
    void SetScaleMode(int mode);
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    void SetScaleLeft(double v);
    void SetScaleTop(double v);
    void SetScaleWidth(double v);
    void SetScaleHeight(double v);
    // User scale with (x1, y1) at the top-left corner and (x2, y2) at the bottom-right.
    void Scale(double x1, double y1, double x2, double y2);
    // Back to twips with the origin at the top-left.
    void ScaleReset() { SetScaleMode(scale::Twips); }
    // Converts a horizontal (vertical) length between two scale modes of this surface.
    double ScaleX(double value, int fromMode, int toMode) const;
    double ScaleY(double value, int fromMode, int toMode) const;
    // Position in scale units to device pixels (rounded) and back.
    int ToPixelX(double x) const;
    int ToPixelY(double y) const;
    double ToPixelXF(double x) const;
    double ToPixelYF(double y) const;
    double FromPixelX(double px) const;
    double FromPixelY(double py) const;

    // --- Drawing state -----------------------------------------------------------------
    long ForeColor() const { return foreColor_; }
    void SetForeColor(long rgb) { foreColor_ = rgb; }
    long BackColor() const { return backColor_; }
    // As on the old picture box, a new background colour clears the surface to it.
    void SetBackColor(long rgb);
    long FillColor() const { return fillColor_; }
    void SetFillColor(long rgb) { fillColor_ = rgb; }
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int style) { fillStyle_ = style; }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    int DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(int style) { drawStyle_ = style; }
    int DrawMode() const { return drawMode_; }
    void SetDrawMode(int mode) { drawMode_ = mode; }
    bool FontTransparent() const { return fontTransparent_; }
    void SetFontTransparent(bool on) { fontTransparent_ = on; }
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }

    const platform::Font& Font() const { return font_; }
    void SetFont(const platform::Font& f) { font_ = f; }
    void SetFontName(const std::string& name) { font_.name = name; }
    void SetFontSize(double points) { font_.size = points; }
    void SetFontBold(bool on) { font_.bold = on; }
    void SetFontItalic(bool on) { font_.italic = on; }
    void SetFontUnderline(bool on) { font_.underline = on; }

    // --- Drawing -----------------------------------------------------------------------
    // Clears to BackColor; CurrentX and CurrentY become 0.
    virtual void Cls() = 0;
    // A line, box outline or filled box; CurrentX/CurrentY become (x2, y2).
    virtual void Line(double x1, double y1, double x2, double y2, long color = UseForeColor,
                      Shape shape = Shape::Line) = 0;
    // A line from the current position to (x, y), which becomes the current position.
    void LineTo(double x, double y, long color = UseForeColor) {
        Line(currentX_, currentY_, x, y, color, Shape::Line);
    }
    // One point in the pen width; the current position moves there.
    virtual void PSet(double x, double y, long color = UseForeColor) = 0;
    // A circle or ellipse centred on (x, y); radius in horizontal scale units. Aspect is
    // vertical over horizontal: below 1 the radius is the horizontal semi-axis, above 1 the
    // vertical one. With start or end not 0 an arc from start to end (radians, counter-
    // clockwise from the positive x direction); a negative angle also draws the radius to
    // that end. A full circle, or an arc with both radii, is filled by FillStyle/FillColor.
    virtual void Circle(double x, double y, double radius, long color = UseForeColor, double start = 0,
                        double end = 0, double aspect = 1) = 0;
    // Outlines the polygon with the pen and fills it (winding rule), both in color.
    // Points are device pixels.
    virtual void Polygon(const std::vector<PixelPoint>& points, long color) = 0;
    // Flood fill from (x, y) with fillColor: Border kind up to boundaryColor, Surface kind
    // over the connected area of boundaryColor (4-connected).
    virtual void FloodFill(double x, double y, long fillColor, long boundaryColor, FloodKind kind) = 0;
    // Prints text with its top-left corner at (CurrentX, CurrentY) in ForeColor and the
    // current font, on BackColor unless FontTransparent. With newLine CurrentX returns to
    // ScaleLeft and CurrentY moves down one line; otherwise CurrentX moves past the text.
    virtual void Print(const std::string& text, bool newLine = true) = 0;
    // Text rotated counter-clockwise by angle degrees about its top-left corner at
    // (CurrentX, CurrentY), in the face given and heightPixels high (0: the current font's
    // height). The current position does not move.
    virtual void PrintRotated(const std::string& text, double angleDegrees, int heightPixels,
                              const std::string& face = "Arial") = 0;
    // Size of a text in the current font, in scale units (a line for each "\n").
    virtual double TextWidth(const std::string& text) const = 0;
    virtual double TextHeight(const std::string& text) const = 0;
    // The RGB value of the pixel at (x, y); -1 outside the surface or where it cannot be read.
    virtual long Point(double x, double y) const = 0;
    // Paints the picture held by source (an image surface) into the rectangle given in this
    // surface's units, stretched to it.
    virtual void PaintPicture(const Surface& source, double x, double y, double width, double height) = 0;
    // Persistent drawing (the picture box's AutoRedraw): a surface that shows a kept picture
    // may draw on the screen only while it is off (see ImageSurface); the others always keep
    // what they draw.
    virtual void SetPersistent(bool /*on*/) {}
    virtual bool Persistent() const { return true; }

protected:
    // Fills the whole device with one colour (Cls and SetBackColor).
    virtual void ClearTo(long rgb) = 0;

private:
    double UnitsPerTwip(int mode, bool horizontal) const;

    int scaleMode_ = scale::Twips;
    double scaleLeft_ = 0, scaleTop_ = 0;
    double userWidth_ = 0, userHeight_ = 0;  // only in scale::User
    long foreColor_ = 0;
    long backColor_ = 0xFFFFFF;
    long fillColor_ = 0;
    int fillStyle_ = fillstyle::Transparent;
    int drawWidth_ = 1;
    int drawStyle_ = drawstyle::Solid;
    int drawMode_ = drawmode::CopyPen;
    bool fontTransparent_ = true;
    double currentX_ = 0, currentY_ = 0;
    platform::Font font_;
};

}  // namespace platform
