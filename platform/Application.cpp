#include "platform/Application.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Forms.h"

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

void LetWritesPastTheFileSizeLimitFail() { std::signal(SIGXFSZ, SIG_IGN); }

bool IsHeadless() {
    QString name = QGuiApplication::platformName();
    return name == "offscreen" || name == "minimal";
}

bool StayOpenWhenHeadless() {
    const char* v = std::getenv("VELT_STAY_OPEN");
    return v && std::strcmp(v, "1") == 0;
}

namespace {
QtMessageHandler g_previousHandler = nullptr;

void WithoutPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Asked of every window it shows: a window that cannot be raised or sized by a window
    // manager has nothing to tell anybody.
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support"))) return;
    // A run started by a timer or a script often has no runtime folder set: Qt takes its own, and
    // the program keeps its link there as well, so there is nothing for anybody to do.
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    // A picture the JPEG writer could not write (a full folder) is said by the run itself, with
    // the file and why; the writer's own line would only repeat it in the library's words.
    if (type == QtWarningMsg && context.category && std::strcmp(context.category, "qt.gui.imageio.jpeg") == 0) return;
    if (g_previousHandler) {
        g_previousHandler(type, context, text);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    std::fflush(stderr);
}
}  // namespace

void KeepPlatformNoticesQuiet() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    g_previousHandler = qInstallMessageHandler(WithoutPlatformNotices);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    // A window unloaded while this event is being handled is deleted only once it is over.
    const FormEventScope delivery(receiver);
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
