#pragma once
// The one-shot timers a sounding loop holds its steps on (a window's Timer2 and Timer4), shared
// by the windows a loop can run in.

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "mainwindow/Sequencer.h"

namespace velt {

inline void StartLoopTimer(QTimer* t, int ms) {
    if (!t) return;
    t->setInterval(std::max(ms, 0));
    t->start();
}

// Lets every event through (Stop Loop, Esc, the mouse) until the timer fires, the loop is
// asked to stop or the timer goes with its window.
inline void WaitOnLoopTimer(QTimer* t) {
    if (!t || !t->isActive()) return;
    QEventLoop loop;
    QObject::connect(t, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(t, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer stop;
    QObject::connect(&stop, &QTimer::timeout, &loop, [&loop] {
        if (Sequencing.LoopStop == 1) loop.quit();
    });
    stop.start(10);
    const QPointer<QTimer> held(t);
    loop.exec();
    // A hold ended by the stop is over: its timer does not fire afterwards.
    if (held && Sequencing.LoopStop == 1) held->stop();
}

}  // namespace velt
