#pragma once
// Mouse events sent to the section window's picture at logical section units, as the user's
// pointer would give them on a wide screen (x divided by the wide-screen ratio first).

#include <QApplication>
#include <QMouseEvent>

#include "core/ScreenMetrics.h"
#include "platform/ImageSurface.h"
#include "xsection/SectionLayout.h"
#include "xsection/ui/CrossSectionForm.h"

namespace velt::test {

inline void PictureMouse(CrossSectionForm& w, QEvent::Type type, float x, float y, Qt::MouseButton b,
                         Qt::KeyboardModifiers mods = Qt::NoModifier) {
    platform::ImageSurface& s = w.surface();
    const QPointF at(s.ToPixelXF(x / Screen.ws), s.ToPixelYF(y));
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
    QMouseEvent e(type, at, w.picture()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : b, held, mods);
    QApplication::sendEvent(w.picture(), &e);
}

// A Ctrl drag (the rubber band) from x1 to x2, pressed in the middle of the single panel and
// released at releaseY.
inline void CtrlDrag(CrossSectionForm& w, float x1, float x2, float releaseY) {
    const float y = (XDraw.GraphTop + XDraw.GraphBottom) / 2.0f;
    PictureMouse(w, QEvent::MouseMove, x1, y, Qt::NoButton);
    PictureMouse(w, QEvent::MouseButtonPress, x1, y, Qt::LeftButton, Qt::ControlModifier);
    PictureMouse(w, QEvent::MouseMove, x2, releaseY, Qt::LeftButton, Qt::ControlModifier);
    PictureMouse(w, QEvent::MouseButtonRelease, x2, releaseY, Qt::LeftButton, Qt::ControlModifier);
}
// The same across the middle of the panel.
inline void CtrlDrag(CrossSectionForm& w, float x1, float x2) {
    CtrlDrag(w, x1, x2, (XDraw.GraphTop + XDraw.GraphBottom) / 2.0f - 100);
}

}  // namespace velt::test
