#pragma once
// Start-up of a Qt program on any machine: with no display the program runs on Qt's
// offscreen platform.

namespace platform {

// Chooses the offscreen platform when there is no display and none was chosen; call before
// the QApplication is made. Returns true when the program runs without a display.
bool PrepareDisplay();
// True when the running application draws offscreen (no person can see or close a window).
bool IsHeadless();
// True when the environment asks a program without a display to keep running until it is
// asked to close (VELT_STAY_OPEN=1; tests of the link between the two programs use it).
bool StayOpenWhenHeadless();

}  // namespace platform
