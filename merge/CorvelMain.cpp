// The merge utility: merges temperature and wind soundings in time.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/ProgramFolders.h"
#include "core/ErrorReporter.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "merge/CorvelStart.h"
#include "merge/CorvelWiring.h"
#include "merge/ui/CorvelForm.h"
#include "merge/ui/CorvelWindows.h"
#include "platform/Application.h"
#include "platform/ProgramLink.h"
#include "platform/Prompts.h"
#include "platform/QtPrompts.h"
#include "platform/QtServices.h"
#include "platform/QtText.h"

namespace {

// Where nobody can see a box: every box gets the answer of its default button, and its text
// goes to the error stream so that it is not lost.
class PrintedPrompts : public platform::ScriptedPrompts {
public:
    PrintedPrompts() : platform::ScriptedPrompts(false) {}
    int MsgBox(const platform::MessageBoxRequest& r) override {
        std::fprintf(stderr, "corvel: [%s] %s\n", r.title.c_str(), r.text.c_str());
        std::fflush(stderr);
        return platform::ScriptedPrompts::MsgBox(r);
    }
    using platform::ScriptedPrompts::MsgBox;
};

}  // namespace

int main(int argc, char** argv) {
    platform::LetWritesPastTheFileSizeLimitFail();
    const bool noDisplay = platform::PrepareDisplay();
    if (noDisplay) platform::KeepPlatformNoticesQuiet();
    platform::Application app(argc, argv);
    app.setApplicationName("corvel");
    // What a window's handler lets out is reported where its event ends.
    platform::SetEventFailureHandler(velt::ReportEventFailure);
    app.setQuitOnLastWindowClosed(false);
    const bool headless = noDisplay || platform::IsHeadless();

    velt::Paths.DriveP = velt::ProgramFolderOf(platform::PathFromQString(QCoreApplication::applicationDirPath()));
    std::string commandLine;
    for (int i = 1; i < argc; ++i) commandLine += (i > 1 ? " " : "") + std::string(argv[i]);

    PrintedPrompts printed;
    platform::QtPrompts dialogs;
    platform::SetPrompts(headless ? static_cast<platform::Prompts*>(&printed) : &dialogs);
    // The time-section hand-over starts the main program and asks its window to close.
    platform::QtServices services(velt::Paths.DriveP);
    platform::SetServices(&services);

    velt::InstallCorvelHooks();
    velt::RegisterCorvelWindows();

    // VELT_ASK_CLOSE=<title> asks the program registered under that title to close at start
    // (scripts and the tests of the link between the two programs).
    if (const char* other = std::getenv("VELT_ASK_CLOSE"); other && *other) {
        const bool closed = platform::ProgramLink::AskToClose(other);
        std::printf("corvel: asked %s to close: %s\n", other, closed ? "closed" : "not closed");
        std::fflush(stdout);
    }

    int status = velt::exitcode::Done;
    bool ended = false;
    QPointer<velt::CorvelForm> form = new velt::CorvelForm();
    form->CommandLine = commandLine;
    form->Initialize = velt::InitializeCorvelFolders;
    form->EndCorvel = [&](int code) {
        // The window is cleared and the program ends with the outcome.
        status = code;
        ended = true;
        if (form) form->hide();
        app.exit(code);
    };
    form->Load();
    auto cleanUp = [&] {
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        delete form.data();
        platform::SetPrompts(nullptr);
        platform::SetServices(nullptr);
    };
    if (ended) {
        cleanUp();
        return status;
    }
    form->show();
    QObject::connect(form.data(), &QObject::destroyed, &app, [&] {
        if (!ended) app.exit(status);
    });

    // The main program finds this window under the program's name and may ask it to close.
    platform::ProgramLink link("Corvel", [&] { return form ? form->Unload(platform::unloadmode::FormControlMenu) : true; });
    if (link.heldByAnother()) std::printf("corvel: Corvel is already running.\n");

    // Nobody can close a window that nobody sees; a command-line run ends by itself.
    if (headless && !platform::StayOpenWhenHeadless() && !form->StartedByCommand) {
        QTimer::singleShot(0, &app, [&] {
            std::printf("corvel: no display; the window was started offscreen and closed.\n");
            std::printf("corvel: the window's caption: \"%s\"\n", form->windowTitle().toLocal8Bit().constData());
            std::fflush(stdout);
            form->Unload(platform::unloadmode::FormCode);
        });
    }
    const int rc = app.exec();
    cleanUp();
    // What a run nobody watched kept instead of its boxes, and why it failed.
    if (!velt::Words.StoredError.empty()) std::fprintf(stderr, "corvel: %s\n", velt::Words.StoredError.c_str());
    if (ended && status != velt::exitcode::Done && !velt::Words.ErrorMSG.empty())
        std::fprintf(stderr, "corvel: %s\n", velt::Words.ErrorMSG.c_str());
    return ended ? status : rc;
}
