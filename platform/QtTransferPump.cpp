#include "platform/QtTransferPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <memory>

namespace platform {

QtTransferPump::QtTransferPump() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { step(); });
    previous_ = SetTransferPump(this);
    if (RunningTransfers() > 0) timer_.start();
}

QtTransferPump::~QtTransferPump() {
    if (CurrentTransferPump() == this) SetTransferPump(previous_);
}

void QtTransferPump::Wake() {
    if (!timer_.isActive()) timer_.start();
}

void QtTransferPump::step() {
    if (PumpTransfers(0) == 0) timer_.stop();
}

void QtTransferPump::WaitUntil(const std::function<bool()>& done) {
    if (done()) return;
    // A loop of its own, as a modal window runs one: timers, window events and the transfers
    // all go on while the caller waits.
    QEventLoop loop;
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (RunningTransfers() > 0 && !timer_.isActive()) timer_.start();
        if (done()) loop.quit();
    });
    check.start();
    loop.exec();
}

void EnsureQtTransferPump() {
    static std::unique_ptr<QtTransferPump> pump;
    if (!pump && QCoreApplication::instance()) {
        pump = std::make_unique<QtTransferPump>();
        // The pump goes with the application object.
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { pump.reset(); });
    }
}

}  // namespace platform
