// The main program: the interactive analysis and display program, also its batch and
// timer runs.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <algorithm>
#include <cstdio>
#include <memory>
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
#include "automation/batch/BatchState.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/FileSearch.h"
#include "core/ErrorReporter.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/ItemFile.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "decoders/DecoderWarnings.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "mainwindow/MainWindowState.h"
#include "sounding/CurrentSounding.h"
#include "formats/ui/LidarWindow.h"
#include "tools/maps/GridGeneration.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/ui/CrossSectionForm.h"
#include "platform/Application.h"
#include "platform/FileLock.h"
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

// A run that nobody attends: a batch command, the timer, a Soundingram batch, a time-section
// or lidar batch, an FTP list.
bool Unattended() {
    using velt::Start;
    return Start.FtpRun || Start.TimerStart == -1 || Start.SoundingramStart == -1 || Start.Minimised ||
           !Start.SectionFile.empty() || !Start.DopplerFile.empty();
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

// What a batch line or the Batch & Timer options ask the run to make: files (a picture of the
// display, a coded TEMP, a data export, the stored CSV and GSD files), prints and the alert mail.
struct AskedOutputs {
    bool files = false;
    bool prints = false;
    bool mail = false;
    bool any() const { return files || prints || mail; }
};

// The alert mail is the stored options' on a batch line too: a rule met mails its alert.
bool StoredAlertMail() { return velt::Pgm.AlertCount > 0 && velt::Pgm.AlertOption1 && velt::Sys.EmailOnAlert; }

// The CSV and GSD files are the stored options' even on a batch line, which leaves them as
// they are.
bool StoredDataFiles() { return velt::Sys.DownloadEncodeCSV_TF || velt::Sys.DownloadEncodeGSD_TF; }

// A batch line's keywords, read as the batch command reads them: every keyword after a comma,
// the last display keyword and the last suffix of one deciding.
AskedOutputs AskedByLine(const std::string& line) {
    AskedOutputs asked;
    bool display = false;
    std::string option = "Display";
    std::size_t at = line.find(',');
    while (at != std::string::npos) {
        const std::size_t next = line.find(',', at + 1);
        const std::string word =
            vb::UCase(line.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
        at = next;
        if (word == "EXPORT" || word == "ENCODE") {
            asked.files = true;
        } else if (word == "DECODED" || word == "SOURCE") {
            asked.prints = true;
        } else {
            for (const char* key : {"SOUNDING", "HODOGRAPH", "SEVERE", "WINTER", "CUSTOM"}) {
                if (word.rfind(key, 0) != 0) continue;
                display = true;
                const std::string suffix = word.size() >= 2 ? word.substr(word.size() - 2) : word;
                if (suffix == "/F") option = "File";
                if (suffix == "/P" && std::string(key) != "CUSTOM") option = "Print";
                break;
            }
        }
    }
    if (display && option == "File") asked.files = true;
    if (display && option == "Print") asked.prints = true;
    if (StoredDataFiles()) asked.files = true;
    asked.mail = StoredAlertMail();
    return asked;
}

// The stored Batch & Timer options, which a START-TIMER run follows.
AskedOutputs AskedBySettings() {
    using velt::Sys;
    AskedOutputs asked;
    const bool display = Sys.DownloadDisplay_s != "None";
    asked.files = (display && Sys.DownloadDisplayOption_s == "File") || Sys.DownloadEncodeWMO_TF ||
                  Sys.DownloadDumpOptionTF || StoredDataFiles();
    asked.prints = (display && Sys.DownloadDisplayOption_s == "Print") || Sys.PrintSource || Sys.PrintDecoded;
    asked.mail = StoredAlertMail();
    return asked;
}

// Each file or print the run was asked for and did not make, with why, on the error output.
void SayWhatWasNotWritten() {
    for (const std::string& why : velt::RunOutputs.NotWritten)
        std::fprintf(stderr, "velt: %s\n", platform::ShownUtf8(OneLine(why)).c_str());
    std::fflush(stderr);
}

// How the run's input and outputs went: the files it was given and could not read, every file
// it wrote, every upload, alert mail and print it handed on, each one it was asked for and did
// not make, with why, and the warnings its readers gave on the way. A run that could not read its input ends with the status that says
// so; one that left out a file it was asked for with its own. `nothingAsked` is the sentence
// for a run that made nothing because it was asked for nothing; empty where that cannot be
// said.
int SayWhatTheRunWrote(const std::string& nothingAsked) {
    using velt::RunOutputs;
    if (!nothingAsked.empty() && RunOutputs.Written.empty() && RunOutputs.Sent.empty() &&
        RunOutputs.NotWritten.empty() && RunOutputs.NotAskedFor.empty() && RunOutputs.NotRead.empty())
        RunOutputs.NotAsked(nothingAsked);
    for (const std::string& path : RunOutputs.Written)
        std::printf("velt: the run wrote %s\n", platform::ShownUtf8(path).c_str());
    for (const std::string& line : RunOutputs.Sent) std::printf("velt: %s\n", platform::ShownUtf8(OneLine(line)).c_str());
    for (const std::string& why : RunOutputs.NotAskedFor) std::printf("velt: %s\n", platform::ShownUtf8(OneLine(why)).c_str());
    std::fflush(stdout);
    for (const std::string& text : velt::DecoderWarnings.Texts)
        std::fprintf(stderr, "velt: notice: %s\n", platform::ShownUtf8(OneLine(text)).c_str());
    for (const std::string& why : RunOutputs.NotRead)
        std::fprintf(stderr, "velt: %s\n", platform::ShownUtf8(OneLine(why)).c_str());
    SayWhatWasNotWritten();
    if (!RunOutputs.NotRead.empty()) return velt::exitcode::NothingLoaded;
    return RunOutputs.NotWritten.empty() ? velt::exitcode::Done : velt::exitcode::NotWritten;
}

// The file of a TIME-SECTION command as the section window looks for it: a "*" in its name
// stands for the newest matching file of its folder. Empty when it is there.
std::string SectionFileProblem(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    const std::string shown = platform::ShownUtf8(file);
    if (name.find('*') != std::string::npos) {
        if (velt::XForm.MostRecentFile && !velt::XForm.MostRecentFile(folder, name).empty()) return {};
        return "No file matches " + shown + ": no time section was built.";
    }
    if (vb::FileExists(vb::ResolvePath(file))) return {};
    return "The file " + shown + " does not exist: no time section was built.";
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

// Whether the main window shows a sounding. One whose data check refused it leaves its levels
// in memory: an open drops its name and draws the empty diagram; the batch road skips each
// refused sounding and draws the empty diagram under the file's name.
bool ShowsASounding() {
    using velt::Snd;
    const bool everyOneSkipped =
        velt::Batch.SoundingsStepped > 0 && velt::Batch.SoundingsSkipped >= velt::Batch.SoundingsStepped;
    return !Snd.VELTNAME.empty() && !velt::Modes.BlankData && !velt::MainWin.DataErrorGiveUp &&
           (Snd.PresLvl > 0 || Snd.WindLvl > 0) && !everyOneSkipped;
}

// The text a batch line's parse refused it with: the line was not run.
bool LineRefused() { return velt::Words.StoredError.rfind("Batch command error:", 0) == 0; }

// Why the main window shows no sounding at the end of the run, and the status that says so: a
// file given on the command line that gave no sounding ends the run with a status that says
// so, since nothing was drawn that a caller could take for the file's diagram. A batch line
// whose file gave none made nothing it asked for.
int SayWhyNoSoundingIsShown(const std::string& given, const std::string& batchText) {
    const std::string kept = platform::ShownUtf8(OneLine(velt::Words.StoredError));
    if (!batchText.empty() && LineRefused()) {
        std::fprintf(stderr, "velt: %s\nvelt: the batch line was not run; no diagram was written.\n", kept.c_str());
        std::fflush(stderr);
        return velt::exitcode::CommandLine;
    }
    if (given.empty()) {
        std::printf("velt: no file was given, so no diagram was written.\n");
        std::fflush(stdout);
        return velt::exitcode::Done;
    }
    const std::string shown = platform::ShownUtf8(given);
    if (!vb::FileExists(vb::ResolvePath(given))) {
        const std::string kind = vb::OtherFileKind(vb::ResolvePath(given));
        if (kind.empty())
            std::fprintf(stderr, "velt: the file %s does not exist; no diagram was written.\n", shown.c_str());
        else
            std::fprintf(stderr, "velt: %s is %s, not a regular file; no diagram was written.\n", shown.c_str(),
                         kind.c_str());
        std::fflush(stderr);
        return velt::exitcode::NothingLoaded;
    }
    // A batch line that stepped through the soundings of its file and drew some of them ends on
    // the last one, which was refused: the line speaks of the file, whose outputs and refusals
    // the run names after it.
    const long stepped = velt::Batch.SoundingsStepped, refused = velt::Batch.SoundingsSkipped;
    if (!batchText.empty() && stepped > 1 && refused < stepped) {
        std::fprintf(stderr,
                     "velt: of the %ld soundings of %s, %ld loaded and %ld %s refused; the main window, left on the "
                     "last of them, shows none, and no diagram of it was written.\n",
                     stepped, shown.c_str(), stepped - refused, refused, refused == 1 ? "was" : "were");
        std::fflush(stderr);
        return velt::exitcode::Done;
    }
    // Why, where the run kept it instead of asking (the batch road's data check, a reader's
    // notice, the analysis's checks where nobody answers their boxes); the other boxes of an
    // open have been printed already.
    const std::string why = kept.empty() ? std::string() : ": " + kept;
    std::fprintf(stderr, "velt: no sounding was loaded from %s%s; no diagram was written.\n", shown.c_str(),
                 why.c_str());
    std::fflush(stderr);
    // The reason is said once: the batch road's line of the outputs it did not make of this one
    // sounding would only say it again.
    if (!kept.empty()) {
        const std::string again = ": " + velt::Words.StoredError;
        auto& notWritten = velt::RunOutputs.NotWritten;
        notWritten.erase(std::remove_if(notWritten.begin(), notWritten.end(),
                                        [&again](const std::string& line) {
                                            return line.rfind("No outputs were made of ", 0) == 0 &&
                                                   line.size() >= again.size() &&
                                                   line.compare(line.size() - again.size(), again.size(), again) == 0;
                                        }),
                         notWritten.end());
    }
    if (!batchText.empty()) {
        const AskedOutputs asked = AskedByLine(batchText);
        if (asked.files || asked.prints) {
            // Said once: the batch road may have named the outputs it did not make.
            if (velt::RunOutputs.NotWritten.empty())
                velt::RunOutputs.DidNotWrite("The batch line's outputs were not made: the file " + shown +
                                             " was not loaded.");
            return velt::exitcode::Done;
        }
    }
    return velt::exitcode::NothingLoaded;
}

// What the run kept instead of asking of the sounding it shows (a station the command named
// that the file lacks).
void SayWhatWasKept() {
    const std::string kept = platform::ShownUtf8(OneLine(velt::Words.StoredError));
    if (kept.empty()) return;
    std::printf("velt: %s\n", kept.c_str());
    std::fflush(stdout);
}

// The main window's caption, and its diagram as a picture in the per-user folder when it shows
// a sounding; else why it shows none.
int SayWhatTheMainWindowShowed(velt::SoundingWindow& window, const std::string& given, const std::string& batchText) {
    std::printf("velt: the main window's caption: \"%s\"\n", window.windowTitle().toLocal8Bit().constData());
    std::fflush(stdout);
    if (!ShowsASounding()) return SayWhyNoSoundingIsShown(given, batchText);
    SayWhatWasKept();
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
    platform::LetWritesPastTheFileSizeLimitFail();
    const bool noDisplay = platform::PrepareDisplay();
    if (noDisplay) platform::KeepPlatformNoticesQuiet();
    platform::Application app(argc, argv);
    app.setApplicationName("velt");
    // What a window's handler lets out is reported where its event ends.
    platform::SetEventFailureHandler(velt::ReportEventFailure);
    // The start window closes before the first window opens: the run ends when that one does.
    app.setQuitOnLastWindowClosed(false);
    const bool headless = noDisplay || platform::IsHeadless();
    if (headless) platform::KeepPlatformNoticesQuiet();

    velt::Paths.DriveP = velt::ProgramFolderOf(platform::PathFromQString(QCoreApplication::applicationDirPath()));
    std::vector<std::string> arguments(argv + 1, argv + argc);
    velt::Start.CommandLine = velt::CommandLineText(arguments);

    velt::QtScreens screens;
    velt::SetScreenProvider(&screens);
    // Questions go to a person only where one can see the windows; otherwise they are answered
    // as nobody pressed a button, and their texts are printed.
    velt::ConsolePrompts console;
    platform::QtPrompts dialogs;
    // A command line refused where there is a display is told in its box and, as without a
    // display, on the error output, for whoever started the program from a terminal or a script.
    velt::EchoedPrompts echoed(dialogs, console);
    platform::QtServices services(velt::Paths.DriveP);
    platform::SetPrompts(headless ? static_cast<platform::Prompts*>(&console) : &echoed);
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
    // A batch line refused for its form is a command-line error: shown in its box where a person
    // sees the screen, as the errors of the command line's own words are.
    if (!headless)
        velt::BatchWindows.CommandLineErrorBox = [&dialogs](const std::string& text, int style,
                                                            const std::string& title) {
            dialogs.MsgBox(text, style, title);
        };
    // Nobody can click a window that nobody sees: the grid map of a GRIB or netCDF grid is not
    // shown there.
    const bool reportsAtEnd = headless && !platform::StayOpenWhenHeadless();
    velt::gridmap::MapUnseen = reportsAtEnd;
    platform::Forms::Register<velt::VeltWin>("VELTWIN");
    auto& start = platform::Forms::Load<velt::VeltWin>("VELTWIN");
    // The merge utility finds this program under its name and may ask its window to close.
    // The name is held from the moment the command line is read, through the start-up and the
    // first window's load (where a batch line does its work), so that a run started meanwhile
    // finds this one. Until the first window is up a close request is declined: the start is
    // still at work.
    QPointer<platform::Form> first;
    bool firstWindowUp = false;
    // Two runs of one user share the work files of the per-user folder, and the end of one
    // removes them under the other: every run holds the lock of that folder while it runs, a
    // run with a person at it beside others (shared), a run nobody attends alone (exclusive),
    // so that it does not start beside another, whatever the two environments say of runtime
    // or temporary folders. The lock is taken at once or not at all: of runs started together
    // exactly one gets it.
    std::unique_ptr<platform::FileLock> runLock;
    std::unique_ptr<platform::ProgramLink> link;
    // Once the command line is read the kind of run is known: a run nobody attends asks
    // through the console from then on.
    start.onCommandLineRead = [&console, &dialogs, headless, &runLock, &link, &first, &firstWindowUp] {
        const bool unattended = Unattended();
        runLock = std::make_unique<platform::FileLock>(
            velt::EnvironmentUserFolder(velt::EnvironmentFolderPlaces()) + velt::kRunLockFile,
            unattended ? platform::FileLock::Mode::Exclusive : platform::FileLock::Mode::Shared);
        // Where no lock can be had (a file system without locks) the other run is looked for
        // by its link.
        const bool another = runLock->heldByAnother() ||
                             (!runLock->held() && platform::ProgramLink::IsRunning("VELT", 500));
        if (unattended) {
            velt::Start.Unattended = true;
            platform::SetPrompts(&console);
            // Its error output holds the same lines where there is a display as where there is none.
            platform::KeepPlatformNoticesQuiet();
            if (another) {
                std::fprintf(stderr,
                             "velt: VELT is already running; this run was not started, since both would work in the "
                             "same work files.  End the other run first.\n");
                throw velt::ProgramHalt(velt::exitcode::AlreadyRunning, "already running");
            }
        }
        link = std::make_unique<platform::ProgramLink>("VELT", [&first, &firstWindowUp] {
            return first ? first->Unload(platform::unloadmode::FormControlMenu) : firstWindowUp;
        });
        if (!unattended) {
            if (another || link->heldByAnother()) std::printf("velt: VELT is already running.\n");
            if (!headless) platform::SetPrompts(&dialogs);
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
    // What the start left of the command line for the main window is a batch line; the batch
    // road empties it, so it is kept here for the end of the run.
    const bool batchLine = outcome.window == velt::FirstWindow::Sounding &&
                           velt::Start.CommandLine.find(',') != std::string::npos;
    const std::string batchText = batchLine ? velt::Start.CommandLine : std::string();
    // A START-TIMER run reports as a batch line does: what the Batch & Timer options made.
    const bool timerRun = velt::Start.TimerStart == -1;
    // A TIME-SECTION command: the section window builds the section from its file when it
    // activates; a "*" in the file name is the newest matching file of the folder.
    velt::XForm.MostRecentFile = [](const std::string& folder, const std::string& pattern) {
        const std::string mode = std::exchange(velt::Sys.DownloadTypeMode_s, "Recent");
        std::string found = velt::GetMostRecentFile(folder, pattern);
        velt::Sys.DownloadTypeMode_s = mode;
        return found;
    };
    const bool sectionRun = outcome.window == velt::FirstWindow::CrossSection && !velt::Start.SectionFile.empty();
    if (sectionRun) velt::XWin.TimeSectionBatch = -1;
    // Without a display the run says what it did once, when it ends: the first window's results,
    // and for the main window its caption and diagram. A batch command that ends the program
    // is reported before the main window closes, since closing clears its sounding. A
    // START-TIMER run waits for its minute: it ends (and reports) when its run ends the program.
    // Every run nobody attends reports so where there is a display too, once: where its work is
    // over (the first window's batch, a batch command's end) or else where the program ends;
    // it names what it wrote and did not write and ends with the same status. The kind of run
    // decides only what the report says.
    const bool endsOffscreen = reportsAtEnd && !timerRun;
    const bool reportsOutcome = reportsAtEnd || velt::Start.Unattended;
    bool reported = false;
    int reportedStatus = velt::exitcode::Done;
    auto reportOnce = [&] {
        if (reported) return;
        reported = true;
        console.Flush();
        if (reportsAtEnd) SayWhereResultsWent(name);
        std::string nothingAsked;
        if (timerRun) {
            if (!AskedBySettings().any())
                nothingAsked = "The run wrote no file: the Batch & Timer options ask for none (a picture of the "
                               "display, a coded TEMP, a data export, a CSV or GSD file).";
        } else {
            if (auto* main = qobject_cast<velt::SoundingWindow*>(platform::Forms::Find(name))) {
                if (reportsAtEnd)
                    reportedStatus = SayWhatTheMainWindowShowed(*main, given, batchText);
                else if (!ShowsASounding())
                    reportedStatus = SayWhyNoSoundingIsShown(given, batchText);
                else
                    SayWhatWasKept();
            }
            if (batchLine && ShowsASounding() && !AskedByLine(batchText).any())
                nothingAsked = "The run wrote no file: its batch line asks for none (ENCODE, EXPORT, a display keyword "
                               "with /F), and the Batch & Timer options write no CSV or GSD file.";
            if (sectionRun) {
                const std::string problem = SectionFileProblem(velt::Start.SectionFile);
                if (!problem.empty()) velt::RunOutputs.CouldNotRead(problem);
            }
        }
        const int written = SayWhatTheRunWrote(nothingAsked);
        if (reportedStatus == velt::exitcode::Done) reportedStatus = written;
    };
    if (reportsOutcome && velt::BatchWindows.ExitProgram) {
        velt::BatchWindows.ExitProgram = [&reportOnce, exitProgram = velt::BatchWindows.ExitProgram] {
            reportOnce();
            exitProgram();
        };
    }
    // The main window ends the run at the end of its close road, also the one a section window
    // brought back; the section window ends it when it closes as the last window. A run nobody
    // attends that has not said its outcome yet says it there.
    velt::InstallProgramEnd();
    bool ending = false;
    if (reportsOutcome && velt::MainView.EndProgram) {
        velt::MainView.EndProgram = [&, endProgram = velt::MainView.EndProgram] {
            ending = true;
            reportOnce();
            endProgram();
        };
    }
    first = &platform::Forms::Load(name);
    firstWindowUp = true;
    velt::EndWhenLeftWithoutWindow(*first);
    // A start into another window than the main window, whose file the main window was not
    // opened for, says so at once where there is a display, in the line it gives without one.
    if (!reportsOutcome) SayWhatWasNotWritten();
    // A command line whose first window does its work (a TIME-SECTION, DOPPLER or SOUNDINGRAM
    // command) where there is a display: its outcome is said as soon as that batch is over, as
    // without a display. One that left nothing to show (a file that is not there, no file
    // matching its pattern, one the window cannot draw) ends the run with the status its
    // outcome gave; what it made stays on screen for the user unless its settings end the
    // program, and the window's close ends the run with the status the outcome gave. The
    // notices of that outcome are shown in a box too, for a user who started it without a
    // terminal.
    if (reportsOutcome && !reportsAtEnd) {
        velt::MainView.BatchOver = [&](bool shown, bool endsProgram) {
            if (reported) return;
            reportOnce();
            if (!shown) {
                QTimer::singleShot(0, &app, [&first] {
                    if (first) first->Unload(platform::unloadmode::FormCode);
                });
                return;
            }
            // Nobody reads a box over a window that closes at once.
            if (headless || endsProgram) return;
            // The run's work is done and its window stays for the user: from here on its
            // questions and messages are the user's, shown in their boxes.
            velt::Start.Unattended = false;
            platform::SetPrompts(&dialogs);
            std::string notices;
            for (const auto* list :
                 {&velt::RunOutputs.NotRead, &velt::RunOutputs.NotWritten, &velt::RunOutputs.NotAskedFor})
                for (const std::string& why : *list) notices += (notices.empty() ? "" : std::string(vb::CrLf2)) + why;
            if (notices.empty()) return;
            const char* title = sectionRun ? "Time-Section Batch"
                                : outcome.window == velt::FirstWindow::LidarScans ? "Lidar Batch"
                                                                                  : "Soundingram Batch";
            // Shown after the activation that ran the batch, not inside it, and not once the
            // program is ending.
            QTimer::singleShot(0, &app, [&dialogs, &ending, notices, title] {
                if (!ending) dialogs.MsgBox(notices, platform::style::Information, title);
            });
        };
    }
    // Without a display such a batch's outcome is said once the batch is over too, before its
    // settings end the program: that end closes the window at once, ahead of the end of the run
    // asked from the event loop.
    if (reportsAtEnd) velt::MainView.BatchOver = [&](bool, bool) { reportOnce(); };
    // The loads report their progress on the first window's panel.
    auto* progress = new ProgressForm(first.data());
    velt::Progress.ProgressForm = progress;
    QObject::connect(progress, &QObject::destroyed, [] { velt::Progress.ProgressForm = nullptr; });
    // Long list operations show the hourglass over every window.
    velt::Flood.ScreenPointer = platform::SetProgramPointer;
    // A first window that handed the screen over while it loaded (a batch line's Custom View)
    // is not loaded again.
    if (platform::Forms::Find(name) == first.data()) platform::Forms::Show(name);

    // A START-TIMER run waits for its minute and ends by itself after a one-time run.
    std::function<void()> endRun = [&] {
        // A time-section, Soundingram or lidar batch still at work (a step that gives the event
        // loop a turn, such as a load showing its progress or an upload's window, lets this run)
        // keeps its window: the end is asked again later.
        if (velt::XWin.TimeSectionBatch || velt::MainView.BatchesAtWork > 0) {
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
    velt::MainView.BatchOver = nullptr;
    velt::BatchWindows.CommandLineErrorBox = nullptr;
    velt::MainView.EndProgram = nullptr;
    velt::Progress.ProgressForm = nullptr;
    velt::Flood.ScreenPointer = nullptr;
    platform::SetPrompts(nullptr);
    platform::SetServices(nullptr);
    platform::SetImageFiles(nullptr);
    platform::SetPictureBits(nullptr);
    velt::SetScreenProvider(nullptr);
    return rc != 0 ? rc : reportedStatus;
}
