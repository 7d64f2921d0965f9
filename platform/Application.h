#pragma once
// Start-up of a Qt program on any machine: with no display the program runs on Qt's
// offscreen platform. And the program's application object, through which every event of
// every window passes.

#include <QApplication>
#include <functional>
#include <optional>

namespace platform {

// Chooses the offscreen platform when there is no display and none was chosen; call before
// the QApplication is made. Returns true when the program runs without a display.
bool PrepareDisplay();
// A write beyond the file-size limit of the process (bash's ulimit -f) fails as a write to a full
// disk does, which the program says and reports in its exit status, instead of the signal
// ending the program without a word. Call it first thing in main().
void LetWritesPastTheFileSizeLimitFail();
// True when the running application draws offscreen (no person can see or close a window).
bool IsHeadless();
// True when the environment asks a program without a display to keep running until it is
// asked to close (VELT_STAY_OPEN=1; tests of the link between the two programs use it).
bool StayOpenWhenHeadless();
// Keeps the offscreen platform's notices of window features it has no use for ("This plugin
// does not support raise()") off the error output, which then holds only the program's own
// lines and Qt's other warnings; so are the notice that no runtime folder is set and the JPEG
// writer's notice of a picture it could not write. Call it before the application is made where
// no display is to be used, once it is made where the platform turned out to have none, and for
// a run nobody watches where there is a display, which reports the same lines.
void KeepPlatformNoticesQuiet();

// The application of the programs. An exception that an event handler lets out (a button's
// slot, a menu command, a timer, a paint) stops at the event that ran it: Qt cannot carry an
// exception through its own code, which would leave it half way (a modal loop, a widget's
// state) and hand it to whatever caught it further out, far from its cause. The handler set
// by SetEventFailureHandler reports it; without one it goes on as it came. Every delivery is
// marked for the forms (FormEventScope): a window is never deleted under its own handler.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// What reports an exception that left an event handler. It runs inside the catch block, so
// the exception is the one being handled (std::current_exception); it may throw on what it
// does not report, and answers an exit code when the program is to end with it. An empty
// function removes it.
void SetEventFailureHandler(std::function<std::optional<int>()> handler);

}  // namespace platform
