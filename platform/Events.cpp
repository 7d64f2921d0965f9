/*
 * Runs Qt's event loop from inside long work, for one pass or a set time, and drives repeating
 * timers. A flag and a depth count shared by the functions here decide whether a DoEvents pass may
 * run.
 */
#include "platform/Events.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace platform {

namespace {
bool g_inDoEvents = false;
// A count, since scopes can nest: 0, 1, 2, 1 still holds events back until it returns to 0.
int g_handlerDepth = 0;
}  // namespace

HandlerScope::HandlerScope() { ++g_handlerDepth; }
HandlerScope::~HandlerScope() { --g_handlerDepth; }
bool InEventHandler() { return g_handlerDepth > 0; }

bool DoEvents() {
    if (g_inDoEvents || g_handlerDepth > 0) return false;
    g_inDoEvents = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    g_inDoEvents = false;
    return true;
}

bool InDoEvents() { return g_inDoEvents; }

void Wait(int ms) {
    if (ms <= 0) {
        DoEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

Timer::Timer(QObject* parent, const std::string& name, int intervalMs, std::function<void()> handler)
    : QObject(parent), handler_(std::move(handler)), interval_(intervalMs) {
    setObjectName(QString::fromStdString(name));
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        // A handler that calls Wait can meet its own timeout; that tick is dropped, not queued.
        if (running_ || !handler_) return;
        running_ = true;
        handler_();
        running_ = false;
    });
}

void Timer::SetInterval(int ms) {
    interval_ = ms;
    restart();
}

void Timer::SetEnabled(bool on) {
    enabled_ = on;
    restart();
}

// Starting an active QTimer begins its interval afresh, so either setter puts off the next tick by
// a full interval.
void Timer::restart() {
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

}  // namespace platform
