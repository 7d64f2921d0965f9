#pragma once
// The pixels a drawn text's glyphs cover on its picture: the text painted again, alone, into a
// mask at the screen's 96 dots to the inch with the transform it was drawn with.

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPoint>

#include <vector>

#include "platform/PainterSurface.h"

namespace velt::test {

inline std::vector<QPoint> GlyphPixels(const platform::DrawnText& t) {
    static QImage screen96 = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    std::vector<QPoint> pixels;
    const QFontMetricsF fm(t.font, &screen96);
    const QRect area = t.transform.mapRect(fm.boundingRect(t.text).translated(t.baseline)).toAlignedRect().adjusted(-3, -3, 3, 3);
    if (area.isEmpty()) return pixels;
    QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
    mask.setDotsPerMeterX(3780);
    mask.setDotsPerMeterY(3780);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.translate(-area.topLeft());
        p.setTransform(t.transform, true);
        p.setFont(t.font);
        p.setPen(Qt::black);
        p.drawText(t.baseline, t.text);
    }
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (qAlpha(mask.pixel(x, y)) > 0) pixels.push_back(area.topLeft() + QPoint(x, y));
    return pixels;
}

}  // namespace velt::test
