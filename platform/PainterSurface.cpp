#include "platform/PainterSurface.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QStringList>
#include <cmath>
#include <numbers>

#include "platform/QtText.h"

namespace platform {

namespace {
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

QPainter::CompositionMode CompositionFor(int mode) {
    switch (mode) {
        case drawmode::NotMergePen: return QPainter::RasterOp_NotSourceAndNotDestination;
        case drawmode::MaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
        case drawmode::NotCopyPen: return QPainter::RasterOp_NotSource;
        case drawmode::MaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
        case drawmode::Invert: return QPainter::RasterOp_NotDestination;
        case drawmode::XorPen: return QPainter::RasterOp_SourceXorDestination;
        case drawmode::NotMaskPen: return QPainter::RasterOp_NotSourceOrNotDestination;
        case drawmode::MaskPen: return QPainter::RasterOp_SourceAndDestination;
        case drawmode::NotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
        case drawmode::MergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
        case drawmode::MergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
        case drawmode::MergePen: return QPainter::RasterOp_SourceOrDestination;
        default: return QPainter::CompositionMode_SourceOver;
    }
}

Qt::BrushStyle BrushFor(int fillStyle) {
    switch (fillStyle) {
        case fillstyle::Solid: return Qt::SolidPattern;
        case fillstyle::HorizontalLine: return Qt::HorPattern;
        case fillstyle::VerticalLine: return Qt::VerPattern;
        case fillstyle::UpwardDiagonal: return Qt::BDiagPattern;
        case fillstyle::DownwardDiagonal: return Qt::FDiagPattern;
        case fillstyle::Cross: return Qt::CrossPattern;
        case fillstyle::DiagonalCross: return Qt::DiagCrossPattern;
        default: return Qt::NoBrush;
    }
}

// The faces the program's fonts and layouts name, drawn with free faces of the same metrics
// (Liberation) or, for Verdana, the nearest wide sans face, so that text measures as the
// layouts expect on any Linux machine. Every font of the drawing surfaces passes here.
QString FamilyFor(const std::string& face) {
    QString name = ToQString(face);
    if (name.compare("Arial", Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Sans");
    if (name.compare("Courier New", Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Mono");
    if (name.compare("Verdana", Qt::CaseInsensitive) == 0) return QStringLiteral("DejaVu Sans");
    return name;
}

QStringList SplitLines(const std::string& text, bool shown) {
    QString s = shown ? QString::fromStdString(ShownUtf8(text)) : ToQString(text);
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s.split('\n');
}
}  // namespace

PainterSurface::~PainterSurface() {
    if (Watch) Watch->Gone(*this);
}

long PainterSurface::resolve(long color) const {
    if (DrawMode() == drawmode::Blackness) return 0;
    if (DrawMode() == drawmode::Whiteness) return 0xFFFFFF;
    return color == UseForeColor ? ForeColor() : color;
}

bool PainterSurface::applyMode(QPainter& p) const {
    if (DrawMode() == drawmode::Nop) return false;
    p.setCompositionMode(CompositionFor(DrawMode()));
    p.setRenderHint(QPainter::Antialiasing, false);
    return true;
}

QPen PainterSurface::pen(long rgb) const {
    if (DrawStyle() == drawstyle::Transparent) return QPen(Qt::NoPen);
    int w = DrawWidth();
    QPen p(ToQColor(rgb));
    if (w <= 1) {
        p.setWidth(0);  // cosmetic: one device pixel
        p.setCapStyle(Qt::SquareCap);
        // Dash patterns of a one-pixel pen, in pixels.
        switch (DrawStyle()) {
            case drawstyle::Dash: p.setDashPattern({18, 6}); break;
            case drawstyle::Dot: p.setDashPattern({3, 3}); break;
            case drawstyle::DashDot: p.setDashPattern({9, 6, 3, 6}); break;
            case drawstyle::DashDotDot: p.setDashPattern({9, 3, 3, 3, 3, 3}); break;
            default: break;
        }
    } else {
        p.setWidth(w);
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
    }
    return p;
}

QBrush PainterSurface::fillBrush() const {
    Qt::BrushStyle style = BrushFor(FillStyle());
    if (style == Qt::NoBrush) return QBrush(Qt::NoBrush);
    return QBrush(ToQColor(FillColor()), style);
}

QFont PainterSurface::ToQFont(const platform::Font& f) const {
    QFont q(FamilyFor(f.name));
    q.setPointSizeF(f.size > 0 ? f.size : 8.25);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikethrough);
    q.setStyleStrategy(QFont::NoAntialias);
    return q;
}

void PainterSurface::Line(double x1, double y1, double x2, double y2, long color, Shape shape) {
    QPainter& p = painter();
    long c = resolve(color);
    if (applyMode(p)) {
        int px1 = ToPixelX(x1), py1 = ToPixelY(y1), px2 = ToPixelX(x2), py2 = ToPixelY(y2);
        QRect r(QPoint(std::min(px1, px2), std::min(py1, py2)), QPoint(std::max(px1, px2), std::max(py1, py2)));
        switch (shape) {
            case Shape::Line:
                p.setPen(pen(c));
                p.drawLine(px1, py1, px2, py2);
                break;
            case Shape::Box: {
                QBrush b = fillBrush();
                if (b.style() != Qt::NoBrush && r.width() > 2 && r.height() > 2)
                    p.fillRect(r.adjusted(1, 1, -1, -1), b);
                p.setPen(pen(c));
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
                break;
            }
            case Shape::FilledBox:
                p.fillRect(r, ToQColor(c));
                break;
        }
    }
    SetCurrentX(x2);
    SetCurrentY(y2);
    changed();
}

void PainterSurface::PSet(double x, double y, long color) {
    QPainter& p = painter();
    if (applyMode(p)) {
        int w = DrawWidth();
        int px = ToPixelX(x), py = ToPixelY(y);
        p.fillRect(QRect(px - (w - 1) / 2, py - (w - 1) / 2, w, w), ToQColor(resolve(color)));
    }
    SetCurrentX(x);
    SetCurrentY(y);
    changed();
}

void PainterSurface::Circle(double x, double y, double radius, long color, double start, double end, double aspect) {
    QPainter& p = painter();
    if (!applyMode(p)) return;
    double cx = ToPixelX(x), cy = ToPixelY(y);
    double r = std::abs(ScaleX(radius, ScaleMode(), scale::Pixels));
    double a = std::abs(aspect);
    double rx = a <= 1 ? r : r / a;
    double ry = a <= 1 ? r * a : r;
    QRectF box(cx - rx, cy - ry, 2 * rx, 2 * ry);
    p.setPen(pen(resolve(color)));
    if (start == 0 && end == 0) {
        p.setBrush(fillBrush());
        p.drawEllipse(box);
    } else {
        double a0 = std::abs(start) * kDegreesPerRadian;
        double a1 = std::abs(end) * kDegreesPerRadian;
        double span = a1 - a0;
        if (span <= 0) span += 360;
        QPointF centre(cx, cy);
        QPainterPath path;
        bool pie = start < 0 && end < 0;
        if (start < 0) {
            path.moveTo(centre);
            QPainterPath probe;
            probe.arcMoveTo(box, a0);
            path.lineTo(probe.currentPosition());
        } else {
            path.arcMoveTo(box, a0);
        }
        path.arcTo(box, a0, span);
        if (end < 0) path.lineTo(centre);
        p.setBrush(pie ? fillBrush() : QBrush(Qt::NoBrush));
        p.drawPath(path);
    }
    changed();
}

void PainterSurface::Polygon(const std::vector<PixelPoint>& points, long color) {
    if (points.empty()) return;
    QPainter& p = painter();
    if (!applyMode(p)) return;
    QPolygon poly;
    for (const auto& pt : points) poly << QPoint(pt.x, pt.y);
    QColor c = ToQColor(resolve(color));
    SetForeColor(resolve(color));
    p.setPen(pen(FromQColor(c)));
    p.setBrush(QBrush(c));
    p.drawPolygon(poly, Qt::WindingFill);
    changed();
}

void PainterSurface::textLines(QPainter& p, const std::string& text, bool newLine) {
    QFont f = ToQFont(Font());
    QFontMetrics fm(f, const_cast<QPaintDevice*>(metricsDevice()));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setFont(f);
    p.setPen(ToQColor(ForeColor()));
    int px = ToPixelX(CurrentX()), py = ToPixelY(CurrentY());
    QStringList lines = SplitLines(text, shownText_);
    int lastWidth = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) py += fm.height();
        lastWidth = fm.horizontalAdvance(lines[i]);
        if (!FontTransparent()) p.fillRect(QRect(px, py, lastWidth, fm.height()), ToQColor(BackColor()));
        p.drawText(QPoint(px, py + fm.ascent()), lines[i]);
        if (Watch) Watch->Drawn(*this, DrawnText{lines[i], f, ToQColor(ForeColor()), QTransform(), QPoint(px, py + fm.ascent())});
    }
    if (newLine) {
        SetCurrentX(ScaleLeft());
        SetCurrentY(FromPixelY(py + fm.height()));
    } else {
        SetCurrentX(FromPixelX(px + lastWidth));
        SetCurrentY(FromPixelY(py));
    }
}

void PainterSurface::Print(const std::string& text, bool newLine) {
    textLines(painter(), text, newLine);
    changed();
}

void PainterSurface::PrintRotated(const std::string& text, double angleDegrees, int heightPixels,
                                  const std::string& face) {
    QPainter& p = painter();
    QFont f = ToQFont(Font());
    f.setFamily(FamilyFor(face));
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    if (heightPixels > 0) f.setPixelSize(heightPixels);
    QFontMetrics fm(f, const_cast<QPaintDevice*>(metricsDevice()));
    QString s = ToQString(text);
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.translate(ToPixelX(CurrentX()), ToPixelY(CurrentY()));
    p.rotate(-angleDegrees);
    p.setFont(f);
    if (!FontTransparent()) p.fillRect(QRect(0, 0, fm.horizontalAdvance(s), fm.height()), ToQColor(BackColor()));
    p.setPen(ToQColor(ForeColor()));
    p.drawText(QPoint(0, fm.ascent()), s);
    if (Watch) Watch->Drawn(*this, DrawnText{s, f, ToQColor(ForeColor()), p.transform(), QPoint(0, fm.ascent())});
    p.restore();
    changed();
}

double PainterSurface::TextWidth(const std::string& text) const {
    QFontMetrics fm(ToQFont(Font()), const_cast<QPaintDevice*>(metricsDevice()));
    int widest = 0;
    for (const QString& line : SplitLines(text, shownText_)) widest = std::max(widest, fm.horizontalAdvance(line));
    return ScaleX(widest, scale::Pixels, ScaleMode());
}

double PainterSurface::TextHeight(const std::string& text) const {
    QFontMetrics fm(ToQFont(Font()), const_cast<QPaintDevice*>(metricsDevice()));
    return ScaleY(static_cast<double>(fm.height()) * SplitLines(text, shownText_).size(), scale::Pixels, ScaleMode());
}

void PainterSurface::PaintPicture(const Surface& source, double x, double y, double width, double height) {
    auto* painterSource = dynamic_cast<const PainterSurface*>(&source);
    const QImage* img = painterSource ? painterSource->picture() : nullptr;
    if (!img || img->isNull()) return;
    QImage copy = *img;  // the source may be this very surface
    QPainter& p = painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QRectF target(ToPixelXF(x), ToPixelYF(y), ToPixelXF(x + width) - ToPixelXF(x), ToPixelYF(y + height) - ToPixelYF(y));
    p.drawImage(target, copy);
    changed();
}

}  // namespace platform
