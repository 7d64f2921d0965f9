#include "core/OutsidePrograms.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>

#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "platform/Services.h"

namespace velt {

namespace {

void Check(const std::string& step) { LogCheck("TimerCode:ShellAndWait:" + step); }

// A regular file the system would not run: the one-line command files of the netCDF tools.
bool IsCommandFile(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
    return S_ISREG(st.st_mode) && (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) == 0;
}

std::string FirstLine(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        if (line.find_first_not_of(" \t") != std::string::npos) return line;
    }
    return {};
}

// The fields of a command text with whether each was quoted (a quoted ">" is an argument).
struct Field {
    std::string text;
    bool quoted = false;
};

std::vector<Field> Fields(const std::string& text) {
    std::vector<Field> out;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i >= n) break;
        Field f;
        // A field runs to the next blank outside quotes; quoted stretches lose their quotes.
        while (i < n && text[i] != ' ' && text[i] != '\t') {
            if (text[i] == '"') {
                f.quoted = true;
                size_t close = text.find('"', i + 1);
                if (close == std::string::npos) close = n;
                f.text += text.substr(i + 1, close - i - 1);
                i = close < n ? close + 1 : n;
            } else {
                f.text += text[i++];
            }
        }
        out.push_back(std::move(f));
    }
    return out;
}

void Notice(CompanionNotices notices, const std::string& text, int style, const std::string& title) {
    if (notices == CompanionNotices::Quiet) {
        Words.StoredError = title + ": " + text;
        Words.ErrorFlag = -1;
        LogCheck("TimerCode:StartCompanionProgram  " + Words.StoredError);
        return;
    }
    platform::CurrentPrompts().MsgBox(text, style, title);
}

}  // namespace

CommandParts SplitCommandText(const std::string& text) {
    CommandParts parts;
    std::vector<Field> fields = Fields(text);
    bool first = true;
    for (size_t k = 0; k < fields.size(); ++k) {
        const Field& f = fields[k];
        if (!f.quoted && !f.text.empty() && f.text[0] == '>') {
            std::string rest = f.text.substr(1);
            if (rest.empty() && k + 1 < fields.size()) rest = fields[++k].text;
            parts.outputFile = rest;
            continue;
        }
        if (first) {
            parts.program = f.text;
            first = false;
        } else {
            parts.arguments.push_back(f.text);
        }
    }
    return parts;
}

void ShellAndWait(const std::string& command, int16_t, int16_t) {
    Check("100");
    Outside.test = 0;
    std::string line = command;
    {
        std::vector<Field> fields = Fields(command);
        if (fields.size() == 1 && IsCommandFile(fields[0].text)) line = FirstLine(fields[0].text);
    }
    RunAndWait(SplitCommandText(line));
}

void RunAndWait(const CommandParts& parts) {
    Outside.test = 0;
    if (parts.program.empty()) return;
    platform::ProgramStart start;
    start.program = parts.program;
    start.arguments = parts.arguments;
    start.outputFile = parts.outputFile;
    start.wait = true;
    start.pollMs = 100;
    start.onStarted = [](long long pid) {
        Check("200  lPid =" + std::to_string(pid));
        Check("300  lHnd =" + std::to_string(pid));
    };
    start.whileWaiting = [] { Check("400"); };
    // The wait has no time limit, as the utilities' runs have none.
    platform::ProgramRun run = platform::CurrentServices().StartProgram(start);
    if (!run.started) return;
    Check("500  lHnd =" + std::to_string(run.pid));
    // Only a program that was waited for until it ended counts: a wait that failed leaves the
    // program perhaps still writing the output its caller is about to read.
    Outside.test = run.ended ? 1 : 0;
}

std::string FindOnSearchPath(const std::string& program, const std::string& searchPath) {
    std::size_t from = 0;
    while (from <= searchPath.size()) {
        std::size_t end = searchPath.find(':', from);
        if (end == std::string::npos) end = searchPath.size();
        const std::string folder = searchPath.substr(from, end - from);
        from = end + 1;
        // A relative entry would make the program depend on the folder the user started in.
        if (folder.empty() || folder.front() != '/') continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        std::error_code ec;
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
    const std::string exe = Paths.DriveP + platform::ExecutableName(name);
    platform::Services& services = platform::CurrentServices();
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
    if (!args.empty() && args[0] == ' ') args.erase(0, 1);
    if (!args.empty()) start.arguments.push_back(args);
    start.workingFolder = Paths.DriveP;
    platform::ProgramRun run = services.StartProgram(start);
    Outside.test = run.started ? static_cast<long>(run.pid) : 0;
}

}  // namespace velt
