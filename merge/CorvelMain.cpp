// The merge utility: merges temperature and wind soundings in time.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

#include "platform/Application.h"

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

    if (platform::IsHeadless()) {
        QTimer::singleShot(0, &app, [&] {
            std::printf("corvel: no display; the window was started offscreen and closed.\n");
            corvel.close();
        });
    }
    return app.exec();
}
