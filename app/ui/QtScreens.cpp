/*
 * Answers the screen query from Qt: the monitor count covers every screen, the size and twips the
 * primary one.
 */
#include "app/ui/QtScreens.h"

#include <QGuiApplication>
#include <QScreen>

namespace velt {

ScreenFacts QtScreens::Facts() const {
    ScreenFacts f;
    f.monitors = static_cast<int>(QGuiApplication::screens().size());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return f;
    const QSize size = screen->size();
    f.widthPixels = size.width();
    f.heightPixels = size.height();
    // 1440 twips to the inch.
    if (screen->logicalDotsPerInchX() > 0) f.twipsPerPixelX = 1440.0 / screen->logicalDotsPerInchX();
    // At 96 logical dots per inch this gives 15 twips per pixel.
    if (screen->logicalDotsPerInchY() > 0) f.twipsPerPixelY = 1440.0 / screen->logicalDotsPerInchY();
    return f;
}

}  // namespace velt
