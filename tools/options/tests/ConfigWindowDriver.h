#pragma once
// Drives the Program Options window in tests: `open` runs a command that shows it modally, and
// `inside` runs once the window shows and its first activation is over. True when it showed.

#include <QTimer>
#include <functional>

#include "platform/Forms.h"
#include "tools/options/ui/ConfigWindow.h"

namespace velt::test {

inline bool WhileConfigShown(const std::function<void()>& open, const std::function<void(Config&)>& inside) {
    bool seen = false;
    std::function<void()> look = [&] {
        auto* c = dynamic_cast<Config*>(platform::Forms::Find("Config"));
        // The window acts once its first activation is over.
        if (!c || !c->isVisible() || ConfigWin.Loading) {
            QTimer::singleShot(10, look);
            return;
        }
        seen = true;
        inside(*c);
    };
    QTimer::singleShot(10, look);
    open();
    return seen;
}

}  // namespace velt::test
