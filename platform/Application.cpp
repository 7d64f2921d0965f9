#include "platform/Application.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {
std::function<std::optional<int>()> g_failureHandler;
}  // namespace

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

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (!g_failureHandler) throw;
        if (const std::optional<int> end = g_failureHandler()) QCoreApplication::exit(*end);
        return false;
    }
}

void SetEventFailureHandler(std::function<std::optional<int>()> handler) { g_failureHandler = std::move(handler); }

}  // namespace platform
