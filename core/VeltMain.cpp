// The main program: the interactive analysis and display program, also its batch and
// timer runs.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

#include "core/ProgramState.h"
#include "platform/Application.h"
#include "platform/ProgramLink.h"
#include "sounding/ProgressPanel.h"
#include "sounding/ui/ProgressForm.h"

int main(int argc, char** argv) {
    platform::PrepareDisplay();
    QApplication app(argc, argv);
    app.setApplicationName("velt");
    app.setQuitOnLastWindowClosed(true);

    QMainWindow sounding;
    sounding.setObjectName("Sounding");
    sounding.setWindowTitle(QString::fromLatin1(velt::ProgramTitle.data(), static_cast<int>(velt::ProgramTitle.size())));
    sounding.resize(960, 720);
    // The loads report their progress on the main window's panel.
    ProgressForm progress(&sounding);
    velt::Progress.ProgressForm = &progress;
    sounding.show();

    // The merge utility finds this window under the program's name and may ask it to close.
    platform::ProgramLink link("VELT", [&] { return sounding.close(); });
    if (link.heldByAnother()) std::printf("velt: VELT is already running.\n");

    if (platform::IsHeadless() && !platform::StayOpenWhenHeadless()) {
        // Nobody can close a window that nobody sees: end once the window is up.
        QTimer::singleShot(0, &app, [&] {
            std::printf("velt: no display; the main window was started offscreen and closed.\n");
            sounding.close();
        });
    }
    int rc = app.exec();
    velt::Progress.ProgressForm = nullptr;
    return rc;
}
