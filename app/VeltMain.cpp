// The main program: the interactive analysis and display program, also its batch and
// timer runs.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/startup/CommandLine.h"
#include "app/startup/ConsolePrompts.h"
#include "app/startup/StartupSequence.h"
#include "app/startup/WorkingFolders.h"
#include "app/ui/FirstWindows.h"
#include "app/ui/ProgramWindows.h"
#include "mainwindow/ui/MountainWaveWindow.h"
#include "app/ui/QtScreens.h"
#include "app/ui/VeltWin.h"
#include "automation/internet/EmailSettings.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/FileSearch.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/ItemFile.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "sounding/CurrentSounding.h"
#include "formats/ui/LidarWindow.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/ui/CrossSectionForm.h"
#include "platform/Application.h"
#include "platform/KeyMouse.h"
#include "platform/ProgramLink.h"
#include "platform/QtBitmaps.h"
#include "platform/QtImageFiles.h"
#include "platform/QtPrompts.h"
#include "platform/QtServices.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "platform/Text1252.h"
#include "sounding/FloodBars.h"
#include "sounding/ProgressPanel.h"
#include "sounding/ui/ProgressForm.h"
#include "tools/customview/ui/FusionWindow.h"

namespace {

// A run that nobody attends: a batch command, the timer, a Soundingram batch, an FTP list.
bool Unattended() {
    using velt::Start;
    return Start.FtpRun || Start.TimerStart == -1 || Start.SoundingramStart == -1 || Start.Minimised;
}

void SayWhereResultsWent(const char* window) {
    using velt::Paths;
    std::printf("velt: no display; the %s window was started offscreen and closed.\n", window);
    std::printf("velt: program folder %s\n", Paths.DriveP.c_str());
    std::printf("velt: settings in %s\n", Paths.DriveConfigs.c_str());
    std::printf("velt: work files in %s\n", Paths.DriveUser.c_str());
    std::printf("velt: shared tables (VELT.WET, VELT.SAT) in %s\n", Paths.DriveAllUsers.c_str());
    std::fflush(stdout);
}

// A message of several lines on one line of the console.
std::string OneLine(std::string text) {
    text = vb::Replace(text, "\r\n", " ");
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

// Every file the run wrote, and each one it was asked for and did not write, with why. A run
// that left out a file it was asked for ends with a status that says so.
int SayWhatTheRunWrote(bool batchLine) {
    using velt::RunOutputs;
    if (batchLine && RunOutputs.Written.empty() && RunOutputs.NotWritten.empty() && RunOutputs.NotAskedFor.empty())
        RunOutputs.NotAsked("The run wrote no file: its batch line asks for none (ENCODE, EXPORT, a display keyword "
                            "with /F), and the Batch & Timer options write no CSV or GSD file.");
    for (const std::string& path : RunOutputs.Written)
        std::printf("velt: the run wrote %s\n", platform::ShownUtf8(path).c_str());
    for (const std::string& why : RunOutputs.NotAskedFor) std::printf("velt: %s\n", platform::ShownUtf8(OneLine(why)).c_str());
    std::fflush(stdout);
    for (const std::string& why : RunOutputs.NotWritten)
        std::fprintf(stderr, "velt: %s\n", platform::ShownUtf8(OneLine(why)).c_str());
    std::fflush(stderr);
    return RunOutputs.NotWritten.empty() ? velt::exitcode::Done : velt::exitcode::NotWritten;
}

// The file the command line gave the main window: a data file, or the file of a batch command
// without its parenthesised WMO number and its keywords. Empty when it gave none.
std::string FileGiven() {
    using velt::Start;
    if (!Start.LoadQueue.empty()) return Start.CommandLineFolder + Start.LoadQueue;
    std::string line = Start.CommandLine;
    if (vb::UCase(vb::Trim(line)) == "/LOG") return {};
    line = line.substr(0, line.find(','));
    const std::size_t open = line.find('('), close = line.find(')');
    if (open != std::string::npos && close != std::string::npos && close > open) line.erase(open, close - open + 1);
    return vb::Trim(line);
}

// The main window's caption, and its diagram as a picture in the per-user folder when a sounding
// was loaded. A file given on the command line that gave no sounding ends the run with a status
// that says so: nothing was drawn that a caller could take for the file's diagram.
int SayWhatTheMainWindowShowed(velt::SoundingWindow& window, const std::string& given) {
    std::printf("velt: the main window's caption: \"%s\"\n", window.windowTitle().toLocal8Bit().constData());
    std::fflush(stdout);
    const bool loaded = velt::Snd.PresLvl > 0 || velt::Snd.WindLvl > 0;
    if (!loaded) {
        if (given.empty()) {
            std::printf("velt: no file was given, so no diagram was written.\n");
            std::fflush(stdout);
            return velt::exitcode::Done;
        }
        const std::string shown = platform::ShownUtf8(given);
        if (!vb::FileExists(vb::ResolvePath(given)))
            std::fprintf(stderr, "velt: the file %s does not exist; no diagram was written.\n", shown.c_str());
        else
            std::fprintf(stderr, "velt: no sounding was loaded from %s; no diagram was written.\n", shown.c_str());
        std::fflush(stderr);
        return velt::exitcode::NothingLoaded;
    }
    // What the run kept instead of asking (a station the command named that the file lacks).
    if (!velt::Words.StoredError.empty()) {
        std::printf("velt: %s\n", platform::ShownUtf8(velt::Words.StoredError).c_str());
        std::fflush(stdout);
    }
    const std::string picture = velt::Paths.DriveUser + "Sounding.png";
    if (!window.diagram() || !window.diagram()->surface().image().save(platform::PathToQString(picture), "PNG")) {
        std::fprintf(stderr, "velt: its diagram could not be written to %s\n", picture.c_str());
        return velt::exitcode::Halted;
    }
    std::printf("velt: its diagram was written to %s\n", picture.c_str());
    std::fflush(stdout);
    return velt::exitcode::Done;
}

}  // namespace

int main(int argc, char** argv) {
    const bool noDisplay = platform::PrepareDisplay();
    QApplication app(argc, argv);
    app.setApplicationName("velt");
    // The start window closes before the first window opens: the run ends when that one does.
    app.setQuitOnLastWindowClosed(false);
    const bool headless = noDisplay || platform::IsHeadless();

    velt::Paths.DriveP = velt::ProgramFolderOf(platform::PathFromQString(QCoreApplication::applicationDirPath()));
    std::vector<std::string> arguments(argv + 1, argv + argc);
    velt::Start.CommandLine = velt::CommandLineText(arguments);

    velt::QtScreens screens;
    velt::SetScreenProvider(&screens);
    // Questions go to a person only where one can see the windows; otherwise they are answered
    // as nobody pressed a button, and their texts are printed.
    velt::ConsolePrompts console;
    platform::QtPrompts dialogs;
    platform::QtServices services(velt::Paths.DriveP);
    platform::SetPrompts(headless ? static_cast<platform::Prompts*>(&console) : &dialogs);
    platform::OffscreenServices offscreenServices(services);
    platform::SetServices(headless ? static_cast<platform::Services*>(&offscreenServices) : &services);
    // Pictures are written with Qt's image writers (GIF through giflib).
    platform::QtImageFiles images;
    platform::SetImageFiles(&images);
    platform::QtPictureBits pixels;
    platform::SetPictureBits(&pixels);
    // The busy pointer the logic asks for is shown over every window.
    const platform::ScopedPointerDisplay pointer(platform::SetScreenPointer);

    velt::InstallProgramWindows(headless, Unattended);
    platform::Forms::Register<velt::VeltWin>("VELTWIN");
    auto& start = platform::Forms::Load<velt::VeltWin>("VELTWIN");
    // Once the command line is read the kind of run is known: a run nobody attends asks
    // through the console from then on.
    start.onCommandLineRead = [&console] {
        if (!Unattended()) return;
        platform::SetPrompts(&console);
        // Two runs of one user share the work files of the per-user folder, and the end of one
        // removes them under the other: a run nobody attends does not start beside another.
        if (platform::ProgramLink::IsRunning("VELT", 1000)) {
            std::fprintf(stderr,
                         "velt: VELT is already running; this run was not started, since both would work in the same "
                         "work files.  End the other run first.\n");
            throw velt::ProgramHalt(velt::exitcode::AlreadyRunning, "already running");
        }
    };
    const velt::StartOutcome outcome = velt::RunStartup(start);
    const std::string given = FileGiven();
    // Whether the mail settings have passed a test mail.
    velt::ReadEmailTested();
    if (outcome.window == velt::FirstWindow::None || start.closeRequested()) {
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        platform::SetPrompts(nullptr);
        platform::SetServices(nullptr);
        platform::SetImageFiles(nullptr);
        platform::SetPictureBits(nullptr);
        velt::SetScreenProvider(nullptr);
        return outcome.window == velt::FirstWindow::None ? outcome.exitCode : velt::exitcode::Done;
    }
    const char* name = velt::FirstWindowName(outcome.window);
    // What the start left of the command line for the main window is a batch line.
    const bool batchLine = outcome.window == velt::FirstWindow::Sounding &&
                           velt::Start.CommandLine.find(',') != std::string::npos;
    // A TIME-SECTION command: the section window builds the section from its file when it
    // activates; a "*" in the file name is the newest matching file of the folder.
    velt::XForm.MostRecentFile = [](const std::string& folder, const std::string& pattern) {
        const std::string mode = std::exchange(velt::Sys.DownloadTypeMode_s, "Recent");
        std::string found = velt::GetMostRecentFile(folder, pattern);
        velt::Sys.DownloadTypeMode_s = mode;
        return found;
    };
    if (outcome.window == velt::FirstWindow::CrossSection && !velt::Start.SectionFile.empty())
        velt::XWin.TimeSectionBatch = -1;
    // Without a display the run says what it did once, when it ends: the first window's results,
    // and for the main window its caption and diagram. A batch command that ends the program
    // is reported before the main window closes, since closing clears its sounding.
    const bool endsOffscreen = headless && !platform::StayOpenWhenHeadless() && velt::Start.TimerStart != -1;
    bool reported = false;
    int headlessStatus = velt::exitcode::Done;
    auto reportOnce = [&] {
        if (reported) return;
        reported = true;
        SayWhereResultsWent(name);
        if (auto* main = qobject_cast<velt::SoundingWindow*>(platform::Forms::Find(name)))
            headlessStatus = SayWhatTheMainWindowShowed(*main, given);
        const int written = SayWhatTheRunWrote(batchLine);
        if (headlessStatus == velt::exitcode::Done) headlessStatus = written;
    };
    if (endsOffscreen && velt::BatchWindows.ExitProgram) {
        velt::BatchWindows.ExitProgram = [&reportOnce, exitProgram = velt::BatchWindows.ExitProgram] {
            reportOnce();
            exitProgram();
        };
    }
    // The main window ends the run at the end of its close road, also the one a section window
    // brought back; the section window ends it when it closes as the last window.
    velt::InstallProgramEnd();
    QPointer<platform::Form> first = &platform::Forms::Load(name);
    velt::EndWhenLeftWithoutWindow(*first);
    // The loads report their progress on the first window's panel.
    auto* progress = new ProgressForm(first.data());
    velt::Progress.ProgressForm = progress;
    QObject::connect(progress, &QObject::destroyed, [] { velt::Progress.ProgressForm = nullptr; });
    // Long list operations show the hourglass over every window.
    velt::Flood.ScreenPointer = platform::SetProgramPointer;
    platform::Forms::Show(name);

    // The merge utility finds this window under the program's name and may ask it to close.
    platform::ProgramLink link("VELT", [&] { return first ? first->Unload(platform::unloadmode::FormControlMenu) : true; });
    if (link.heldByAnother()) std::printf("velt: VELT is already running.\n");

    // A START-TIMER run waits for its minute and ends by itself after a one-time run.
    std::function<void()> endRun = [&] {
        // A time-section batch still at work (a step that gives the event loop a turn, such as
        // a load showing its progress, lets this run) keeps its window: the end is asked again
        // later.
        if (velt::XWin.TimeSectionBatch) {
            QTimer::singleShot(50, &app, endRun);
            return;
        }
        reportOnce();
        if (first) first->Unload(platform::unloadmode::FormCode);
    };
    // Nobody can close a window that nobody sees: end once the window is up.
    if (endsOffscreen) QTimer::singleShot(0, &app, endRun);
    const int rc = app.exec();
    // Windows still loaded, shown or not (the start-up's empty MessagePix), end with the run.
    platform::Forms::UnloadAll(platform::unloadmode::AppWindows);
    velt::MainView.EndProgram = nullptr;
    velt::Progress.ProgressForm = nullptr;
    velt::Flood.ScreenPointer = nullptr;
    platform::SetPrompts(nullptr);
    platform::SetServices(nullptr);
    platform::SetImageFiles(nullptr);
    platform::SetPictureBits(nullptr);
    velt::SetScreenProvider(nullptr);
    return rc != 0 ? rc : headlessStatus;
}
