#pragma once
// The event loop as the program's long runs use it: letting pending events run in the middle
// of work, waiting a while with the window alive, and timers that run a handler every
// interval.

#include <QTimer>
#include <functional>
#include <string>

namespace platform {

// Lets pending window events run, once. A call made while an earlier one is still running
// (an event handler that itself asks) returns false at once instead of nesting deeper.
bool DoEvents();
// True while DoEvents is running events.
bool InDoEvents();

// Marks the run of a resize or paint handler. Until it ends DoEvents lets no events run: an
// event run from inside such a handler can free what the handler (or Qt around it, a layout
// animation, say) is still using. A redraw such a handler needs is queued instead.
class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};
// True while a resize or paint handler runs.
bool InEventHandler();

// Waits ms milliseconds with the event loop running (windows repaint and answer, timers
// fire), as the elapsed-time loops did.
void Wait(int ms);

// A timer control: Interval in milliseconds, Enabled, and its handler. An interval of 0
// stops it, as it did. The handler does not run again while it is still running.
class Timer : public QObject {
public:
    Timer(QObject* parent, const std::string& name, int intervalMs, std::function<void()> handler);
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);

private:
    void restart();
    QTimer timer_;
    std::function<void()> handler_;
    int interval_;
    bool enabled_ = false;
    bool running_ = false;
};

}  // namespace platform
