#include "platform/Application.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace platform {

bool PrepareDisplay() {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (chosen && *chosen) return std::strcmp(chosen, "offscreen") == 0 || std::strcmp(chosen, "minimal") == 0;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    if ((x && *x) || (w && *w)) return false;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}

bool IsHeadless() {
    QString name = QGuiApplication::platformName();
    return name == "offscreen" || name == "minimal";
}

bool StayOpenWhenHeadless() {
    const char* v = std::getenv("VELT_STAY_OPEN");
    return v && std::strcmp(v, "1") == 0;
}

}  // namespace platform
