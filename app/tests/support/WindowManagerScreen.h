#pragma once
// A virtual X screen of a test's own with a window manager on it, for the tests that act on a
// window as a user does through the window manager: its maximise, a double click on the title
// bar. The window tests' program runs offscreen; such a test runs itself once more, only itself,
// on that screen (`RunThisTestOn`), and the run on the screen acts on the real windows there.

#include <QString>
#include <QStringList>
#include <string>

class QWidget;

namespace velt::test {

// The tools a screen of its own needs (Xvfb, openbox, xdotool, wmctrl), the first one missing
// named; empty when all are there.
std::string MissingWindowManagerTools();

// The screen's size this run of the test program acts on, "1600x1000", or empty when this run is
// not one on a screen of its own.
std::string WindowManagerScreenSize();

// Xvfb on a display it chose free itself, with openbox managing its windows; both end with this.
// openbox keeps whatever it writes in `scratch`.
class WindowManagerScreen {
public:
    WindowManagerScreen(int width, int height, const std::string& scratch);
    ~WindowManagerScreen();
    WindowManagerScreen(const WindowManagerScreen&) = delete;
    WindowManagerScreen& operator=(const WindowManagerScreen&) = delete;
    // Empty when the screen and its window manager are up, else what failed.
    const std::string& failure() const { return failure_; }
    const std::string& display() const { return display_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_, height_;
    long server_ = 0, manager_ = 0;  // process ids
    std::string display_, failure_;
};

// This test program run again on `screen` with only `test` ("Suite.Name"), the window system's
// platform taking the screen. Its exit status (-1 when it did not end) and what it printed.
struct ScreenRun {
    int status = -1;
    std::string output;
};
ScreenRun RunThisTestOn(const WindowManagerScreen& screen, const std::string& test);

// What a user does with the window manager, on a shown top-level window of this run: its
// maximise (the window manager's command, as its maximise button gives it), and a double click
// on the window's title bar (which maximises a normal window and restores a maximised one). Each
// returns once the window has taken its new state and its size has stayed for a while; false
// when it did not come to that state.
bool MaximiseByWindowManager(QWidget& window);
bool DoubleClickTitleBar(QWidget& window, bool maximisedAfter);

// Runs the events until the window is in that state and its size has not changed for a while,
// at most about five seconds.
bool WaitForWindowState(QWidget& window, bool maximised);

}  // namespace velt::test
