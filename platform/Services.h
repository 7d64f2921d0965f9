#pragma once
// Outside services the logic asks for: web pages and documents opened by the desktop's
// programs, help pages, other programs started and waited for, the other VELT program found
// by its window title and asked to close, sounds. The window program installs the Qt
// implementation (QtServices.h); until then a recording one answers, which starts nothing
// and opens nothing, so tests and unattended runs never reach the desktop by accident.
// Texts are Windows-1252 bytes; paths are the file system's bytes.

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Starting another program: always an argument vector, never a shell command line.
struct ProgramStart {
    std::string program;                 // path of the executable (or a name found on PATH)
    std::vector<std::string> arguments;  // passed as they are, one argument each
    std::string workingFolder;           // empty: the current folder
    bool wait = false;                   // block until the program ends
    int timeoutMs = -1;                  // with wait: give up (and stop the program) after this; -1 none
    // With wait: stop the program once its resident memory passes this many bytes (looked at
    // every pollMs); 0 none.
    long long memoryLimitBytes = 0;
    std::string outputFile{};            // empty: standard output discarded; else written to this file
    // With wait: called every pollMs while the program runs (and once after the poll that saw
    // it end, which returns as soon as it ends), on the calling thread; window events are not
    // run meanwhile.
    std::function<void()> whileWaiting{};
    int pollMs = 100;
    std::function<void(long long pid)> onStarted{};  // with wait: once the program runs
};

struct ProgramRun {
    bool started = false;   // the program was started
    bool finished = false;  // with wait: it ended by itself
    bool timedOut = false;  // with wait: it was stopped after timeoutMs
    bool memoryExceeded = false;  // with wait: it was stopped at memoryLimitBytes
    int exitCode = -1;      // with wait and finished
    bool ended = false;     // with wait: the program is no longer running (finished or crashed)
    long long pid = 0;      // process id (0 when not started)
    std::string error;      // why it did not start
};

class Services {
public:
    virtual ~Services() = default;
    // Opens a web address in the desktop's browser. Only http and https addresses are
    // opened; anything else ("file:", "javascript:", ...) is refused. False when refused or
    // when no browser could be started.
    virtual bool OpenWebAddress(const std::string& address) = 0;
    // Opens a document with the desktop's program for its type. False when it does not
    // exist or nothing could open it.
    virtual bool OpenDocument(const std::string& path) = 0;
    // Shows the help page of a topic number (HelpPagePath). A missing page gives a message
    // naming it and false.
    virtual bool ShowHelpTopic(int topic) = 0;
    virtual ProgramRun StartProgram(const ProgramStart& start) = 0;
    // True when a VELT program registered under this window title is running for this user.
    virtual bool ProgramWindowExists(const std::string& title) = 0;
    // Asks the program registered under title to close its window, as its close box would;
    // waits for its answer up to timeoutMs. True when it closed.
    virtual bool CloseProgramWindow(const std::string& title, int timeoutMs = 5000) = 0;
    // The system beep; nothing where there is no sound.
    virtual void Beep() = 0;
    // Plays a WAV file (waiting for its end when wait); false, and silence, when there is no
    // sound device or player. Never an error.
    virtual bool PlaySound(const std::string& wavPath, bool wait) = 0;
};

// The executable of one of this system's programs, named by its title ("Corvel", "VELT"):
// the Linux executables carry the lower-case title and no extension.
std::string ExecutableName(const std::string& programTitle);

// The services now in use (a RecordingServices until a window program installs its own).
Services& CurrentServices();
// Installs s (not owned); returns the previous one; nullptr goes back to the default.
Services* SetServices(Services* s);

class ScopedServices {
public:
    explicit ScopedServices(Services& s) : previous_(SetServices(&s)) {}
    ~ScopedServices() { SetServices(previous_); }
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services* previous_;
};

// True for an http or https address with a host (scheme case-insensitive, blanks around it
// ignored); false for every other scheme.
bool IsWebAddressAllowed(const std::string& address);

// The page of a help topic: programFolder + "help/" + topic + ".html"; topic 0 or below is
// the contents page "help/index.html". programFolder ends with "/".
std::string HelpPagePath(const std::string& programFolder, int topic);
// The message for a help page that is not there.
std::string MissingHelpPageMessage(const std::string& page);
// The message for a help page that is there when the desktop started no web browser for it.
std::string NoBrowserHelpMessage(const std::string& page);

// Records every request and performs none: web and help requests answer false, programs
// are not started, no program window exists. Tests queue what the window lookup answers.
class RecordingServices : public Services {
public:
    std::vector<std::string> requests;  // "OpenWebAddress https://...", "StartProgram prog a b", ...
    std::vector<std::string> runningTitles;  // titles ProgramWindowExists reports

    bool OpenWebAddress(const std::string& address) override;
    bool OpenDocument(const std::string& path) override;
    bool ShowHelpTopic(int topic) override;
    ProgramRun StartProgram(const ProgramStart& start) override;
    bool ProgramWindowExists(const std::string& title) override;
    bool CloseProgramWindow(const std::string& title, int timeoutMs = 5000) override;
    void Beep() override;
    bool PlaySound(const std::string& wavPath, bool wait) override;
};

}  // namespace platform
