// The merge utility: merges temperature and wind soundings in time.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "platform/Application.h"
#include "platform/ProgramLink.h"

int main(int argc, char** argv) {
    platform::PrepareDisplay();
    QApplication app(argc, argv);
    app.setApplicationName("corvel");
    app.setQuitOnLastWindowClosed(true);

    QMainWindow corvel;
    corvel.setObjectName("Corvel");
    corvel.setWindowTitle("Corvel");
    corvel.resize(640, 480);
    corvel.show();

    platform::ProgramLink link("Corvel", [&] { return corvel.close(); });
    if (link.heldByAnother()) std::printf("corvel: Corvel is already running.\n");
    // VELT_ASK_CLOSE=<title> asks the program registered under that title to close at start
    // (scripts and the tests of the link between the two programs).
    if (const char* other = std::getenv("VELT_ASK_CLOSE"); other && *other) {
        bool closed = platform::ProgramLink::AskToClose(other);
        std::printf("corvel: asked %s to close: %s\n", other, closed ? "closed" : "not closed");
    }

    if (platform::IsHeadless() && !platform::StayOpenWhenHeadless()) {
        QTimer::singleShot(0, &app, [&] {
            std::printf("corvel: no display; the window was started offscreen and closed.\n");
            corvel.close();
        });
    }
    return app.exec();
}
