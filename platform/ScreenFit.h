#pragma once
// A top-level window kept inside the usable part of its screen (the screen less the desktop's
// panels): a window laid out for the whole screen, or larger than it, is made smaller, and one
// that sticks out is moved back. The window's frame (title bar and borders) counts; before the
// window manager has framed the window a frame of the usual size is assumed, so a window sized
// at its load already leaves room for it.

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace platform {

inline constexpr int kAssumedTitleBar = 30, kAssumedBorder = 4;

// shrink false: the window keeps its size (one larger than the screen then keeps its top left
// corner inside it) and is only moved.
inline void KeepWithinScreen(QWidget& w, bool shrink = true) {
    const QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!screen || w.isMaximized() || w.isFullScreen()) return;
    const QRect usable = screen->availableGeometry();
    const QRect frame = w.frameGeometry(), inner = w.geometry();
    int across = frame.width() - inner.width(), down = frame.height() - inner.height();
    const bool framed = w.isVisible() && (across > 0 || down > 0);
    if (!framed) {
        across = 2 * kAssumedBorder;
        down = kAssumedTitleBar + kAssumedBorder;
    }
    const int width = shrink ? std::max(std::min(inner.width(), usable.width() - across), w.minimumWidth()) : inner.width();
    const int height =
        shrink ? std::max(std::min(inner.height(), usable.height() - down), w.minimumHeight()) : inner.height();
    if (width != inner.width() || height != inner.height()) w.resize(width, height);
    // Only a shown window has a place of its own; the window manager places the others.
    if (!w.isVisible()) return;
    const int x = std::clamp(frame.x(), usable.left(), std::max(usable.left(), usable.right() + 1 - width - across));
    const int y = std::clamp(frame.y(), usable.top(), std::max(usable.top(), usable.bottom() + 1 - height - down));
    if (x != frame.x() || y != frame.y()) w.move(x, y);
}

// The client area `client` of a window the window manager has not framed yet, made no larger
// than the screen's usable part holds with a frame of the usual size around it, and moved so that
// the frame stands inside it.
inline QRect ClientInsideScreen(const QWidget& w, const QRect& client) {
    const QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!screen) return client;
    const QRect usable = screen->availableGeometry();
    const int across = 2 * kAssumedBorder, down = kAssumedTitleBar + kAssumedBorder;
    const int width = std::max(std::min(client.width(), usable.width() - across), w.minimumWidth());
    const int height = std::max(std::min(client.height(), usable.height() - down), w.minimumHeight());
    const int frameX = std::clamp(client.x() - kAssumedBorder, usable.left(),
                                  std::max(usable.left(), usable.right() + 1 - width - across));
    const int frameY = std::clamp(client.y() - (kAssumedTitleBar), usable.top(),
                                  std::max(usable.top(), usable.bottom() + 1 - height - down));
    return {frameX + kAssumedBorder, frameY + kAssumedTitleBar, width, height};
}

}  // namespace platform
