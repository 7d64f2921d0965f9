#pragma once
// Runs the program's Internet transfers from Qt's event loop: while a transfer is running a
// short timer advances them, so windows stay live and their buttons (Cancel) work during a
// transfer. A waiting caller runs the event loop until its condition holds.

#include <QObject>
#include <QTimer>

#include "platform/Transfer.h"

namespace platform {

class QtTransferPump : public QObject, public TransferPump {
public:
    // Installs itself as the transfer pump for its lifetime.
    QtTransferPump();
    ~QtTransferPump() override;
    void Wake() override;
    void WaitUntil(const std::function<bool()>& done) override;

private:
    void step();
    QTimer timer_;
    TransferPump* previous_ = nullptr;
};

// The pump of the running program, made on first use (needs a QCoreApplication).
void EnsureQtTransferPump();

}  // namespace platform
