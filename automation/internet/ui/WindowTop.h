#pragma once
// Window places of the Internet windows, in twips (15 to the pixel at the usual 96 dots per
// inch), and the check that moves a window whose top lies above the screen back onto it.

#include <QScreen>
#include <QWidget>
#include <cmath>

namespace velt {

inline constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }

// A window whose top edge lies above the top of its screen is moved down to 10 twips below it;
// its left edge stays.
inline void KeepTopOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    const int screenTop = screen ? screen->geometry().top() : 0;
    if (window.frameGeometry().top() < screenTop) window.move(window.x(), screenTop + TwipsToPixels(10));
}

}  // namespace velt
