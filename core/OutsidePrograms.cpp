/*
 * Starts other programs and finds them on a search path. Both starters fill a
 * platform::ProgramStart, hand it to the current services and leave their verdict in the shared
 * Outside. They clear Outside.test first, so an early return reads as 0. Since the next start
 * overwrites it, a caller has to read the verdict before starting anything else.
 */
#include "core/OutsidePrograms.h"

#include <unistd.h>

#include <cstdlib>

#include <filesystem>

#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "platform/Services.h"

namespace velt {

namespace {

void Check(const std::string& step) { LogCheck("TimerCode:ShellAndWait:" + step); }

void Notice(CompanionNotices notices, const std::string& text, int style, const std::string& title) {
    // The quiet store holds one notice: a later one replaces the text, and the style is dropped.
    if (notices == CompanionNotices::Quiet) {
        Words.StoredError = title + ": " + text;
        Words.ErrorFlag = -1;
        LogCheck("TimerCode:StartCompanionProgram  " + Words.StoredError);
        return;
    }
    platform::CurrentPrompts().MsgBox(text, style, title);
}

}  // namespace

void ShellAndWait(const CommandParts& parts) {
    Check("100");
    Outside.test = 0;
    Outside.stoppedAtBound = false;
    if (parts.program.empty()) return;
    platform::ProgramStart start;
    start.program = parts.program;
    start.arguments = parts.arguments;
    start.outputFile = parts.outputFile;
    start.wait = true;
    start.pollMs = 100;
    start.timeoutMs = parts.timeLimitMs;
    start.memoryLimitBytes = parts.memoryLimitBytes;
    start.onStarted = [](long long pid) {
        Check("200  lPid =" + std::to_string(pid));
        Check("300  lHnd =" + std::to_string(pid));
    };
    start.whileWaiting = [] { Check("400"); };
    platform::ProgramRun run = platform::CurrentServices().StartProgram(start);
    // A failed start returns with the values set at the top: test 0 and stoppedAtBound false.
    if (!run.started) return;
    Outside.stoppedAtBound = run.timedOut || run.memoryExceeded;
    Check("500  lHnd =" + std::to_string(run.pid));
    // Only a program that was waited for until it ended counts: a wait that failed leaves the
    // program perhaps still writing the output its caller is about to read.
    Outside.test = run.ended ? 1 : 0;
}

std::string FindOnSearchPath(const std::string& program, const std::string& searchPath) {
    std::size_t from = 0;
    while (from <= searchPath.size()) {
        std::size_t end = searchPath.find(':', from);
        // The last folder has no colon after it. With "/bin:/usr/bin" the second search finds
        // none, end becomes 13, and from becomes 14, past the size, which ends the loop.
        if (end == std::string::npos) end = searchPath.size();
        const std::string folder = searchPath.substr(from, end - from);
        from = end + 1;
        // A relative entry would make the program depend on the folder the user started in.
        if (folder.empty() || folder.front() != '/') continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        std::error_code ec;
        // A folder can pass the X_OK test too, hence the regular-file test before it. The
        // error_code form makes an unreadable entry count as no match instead of throwing.
        if (std::filesystem::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}

std::string ProgramSearchPath() {
    const char* path = std::getenv("PATH");
    return path ? std::string(path) : std::string();
}

void StartCompanionProgram(const std::string& name, const std::string& arguments, CompanionNotices notices) {
    Outside.test = 0;
    // The two parts are joined as they stand, so Paths.DriveP has to end with its own separator.
    const std::string exe = Paths.DriveP + platform::ExecutableName(name);
    platform::Services& services = platform::CurrentServices();
    // Asked before the file is looked for, so a running copy is reported even when its executable
    // is gone.
    if (services.ProgramWindowExists(name)) {
        Notice(notices, name + " is already running.", platform::style::Information, "Program Notice");
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(exe, ec)) {
        Notice(notices,
               "The below program file can not be found:" + std::string(vb::CrLf2) + "   " + exe +
                   std::string(vb::CrLf2) + "Contact NIV for assistance.",
               platform::style::Exclamation, "Missing program file");
        return;
    }
    platform::ProgramStart start;
    start.program = exe;
    std::string args = arguments;
    // One blank goes, no more: " a b" is passed as the single argument "a b", and " " alone passes
    // no argument.
    if (!args.empty() && args[0] == ' ') args.erase(0, 1);
    if (!args.empty()) start.arguments.push_back(args);
    start.workingFolder = Paths.DriveP;
    platform::ProgramRun run = services.StartProgram(start);
    Outside.test = run.started ? static_cast<long>(run.pid) : 0;
}

}  // namespace velt
