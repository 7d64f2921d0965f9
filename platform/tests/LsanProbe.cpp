// A program that leaks on purpose inside a Qt call (a timer's slot), run by a test with the
// project's leak suppressions: the leak must still be reported, so that the suppressions never
// hide leaks of our own objects made inside Qt.

#include <QCoreApplication>
#include <QTimer>

namespace {
int* volatile g_kept = nullptr;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [&app] {
        g_kept = new int[64]{};  // LsanProbe: made inside Qt's event loop...
        g_kept = nullptr;        // ...and lost
        app.quit();
    });
    return app.exec();
}
