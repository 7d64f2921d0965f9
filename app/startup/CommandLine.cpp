#include "app/startup/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"

namespace velt {

namespace {

constexpr std::string_view kErrorTitle = "VELT Command line error";
constexpr std::string_view kLogWord = "/LOG";

[[noreturn]] void CommandLineError(const std::string& text) {
    platform::CurrentPrompts().MsgBox(text, platform::style::Critical, std::string(kErrorTitle));
    throw ProgramHalt(exitcode::CommandLine, "command-line error");
}

[[noreturn]] void ConfigError(const std::string& command) {
    const std::string crlf2(vb::CrLf2);
    CommandLineError("The 'config#' entry contains an error." + crlf2 + vb::Trim(command) + crlf2 +
                     "The '#' value can only be 1 - 8.");
}

// The configuration suffix ("0".."7") of a digit 1 to 8; any other character is an error.
std::string ConfigOfDigit(char digit, const std::string& command) {
    if (digit < '1' || digit > '8') ConfigError(command);
    return std::string(1, static_cast<char>(digit - 1));
}

bool EndsWithLog(const std::string& text) {
    const std::string u = vb::UCase(vb::Trim(text));
    return u.size() >= kLogWord.size() && u.compare(u.size() - kLogWord.size(), kLogWord.size(), kLogWord) == 0;
}

// A trailing "/LOG" comes off the text and is kept as the whole remaining command line, so
// that the log starts without its notice; without one the command line is used up.
std::string TakeLogSuffix(std::string text) {
    text = vb::Trim(text);
    if (EndsWithLog(text)) {
        text.resize(text.size() - kLogWord.size());
        Start.CommandLine = std::string(kLogWord);
        Start.LogSuffix = true;
    } else {
        Start.CommandLine.clear();
    }
    return text;
}

std::vector<std::size_t> CommaPositions(const std::string& text) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == ',') at.push_back(i);
    return at;
}

std::string Between(const std::string& text, std::size_t from, std::size_t to = std::string::npos) {
    if (from >= text.size()) return {};
    return vb::Trim(text.substr(from, to == std::string::npos ? std::string::npos : to - from));
}

// The digit after "CONFIG" in a TIME-SECTION command.
std::string SectionConfig(const std::string& text) {
    const long at = vb::InStr(vb::UCase(text), "CONFIG");
    const std::size_t digit = static_cast<std::size_t>(at) - 1 + 6;
    return ConfigOfDigit(digit < text.size() ? text[digit] : '\0', text);
}

// A file named without its folder, or with a relative one, is the working folder's.
std::string InWorkingFolder(const std::string& file) {
    if (file.empty()) return file;
    std::error_code ec;
    const std::string full = std::filesystem::absolute(file, ec).lexically_normal().string();
    return ec ? file : full;
}

void ParseTimeSection() {
    const std::string text = TakeLogSuffix(Start.CommandLine);
    const std::vector<std::size_t> comma = CommaPositions(text);
    const bool config = vb::InStr(vb::UCase(text), "CONFIG") > 0;
    std::string file;
    if (comma.size() == 1) {
        file = Between(text, comma[0] + 1);
    } else if (comma.size() == 2 && config) {
        Start.ConfigChoice = SectionConfig(text);
        file = Between(text, comma[1] + 1);
    } else if (comma.size() == 2) {
        file = Between(text, comma[0] + 1, comma[1]);
        Start.BatchRDXscan_s = Between(text, comma[1] + 1);
    } else if (comma.size() >= 3) {
        Start.ConfigChoice = SectionConfig(text);
        file = Between(text, comma[1] + 1, comma[2]);
        Start.BatchRDXscan_s = Between(text, comma[2] + 1);
    }
    Start.SectionFile = InWorkingFolder(file);
}

void ParseDoppler() {
    const std::string text = TakeLogSuffix(Start.CommandLine);
    const std::size_t comma = text.find(',');
    Start.DopplerFile = comma == std::string::npos ? std::string() : Between(text, comma + 1);
}

// A command line that names an existing file (and has no comma) loads it.
void TakePlainFile() {
    const std::string& cmd = Start.CommandLine;
    if (cmd.find(',') != std::string::npos || !vb::FileExists(cmd)) return;
    const std::string full = InWorkingFolder(cmd);
    const std::size_t slash = full.rfind('/');
    Start.LoadQueue = slash == std::string::npos ? full : full.substr(slash + 1);
    Paths.DriveD = slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
    Start.CommandLineFolder = Paths.DriveD;
    Sys.AutoType = "Sounding";
    Start.CommandLine.clear();
}

// Whether a file name of the command line holds a blank. A "/" both separates the folders of a
// path and begins a keyword's suffix ("SOUNDING/F"), so each comma-separated part is cut at its
// own last "/": the file of a batch line is tested before its keywords, and the file of a
// TIME-SECTION or DOPPLER command after its word.
bool NameHoldsABlank(const std::string& cmd) {
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = cmd.find(',', from);
        const std::string part = cmd.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        const std::size_t slash = part.rfind('/');
        if (part.find(' ', slash == std::string::npos ? 0 : slash + 1) != std::string::npos) return true;
        if (comma == std::string::npos) return false;
        from = comma + 1;
    }
}

}  // namespace

std::string CommandLineText(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& a : arguments) {
        if (!text.empty()) text += ' ';
        text += a;
    }
    return vb::Trim(text);
}

void ParseCommandLine() {
    BatchLineLog = false;
    std::string& cmd = Start.CommandLine;
    cmd = vb::Trim(cmd);
    auto upper = [&] { return vb::UCase(cmd); };
    if (cmd.empty() || upper() == kLogWord) return;

    // 1. A file name may hold no blank; a folder may.
    if (NameHoldsABlank(cmd))
        CommandLineError("Blanks are not allowed within the command line text..." + std::string(vb::CrLf2) + cmd);

    // 2. "config" and a digit 1 to 8, then one separator and the rest.
    if (vb::LCase(vb::Left(cmd, 6)) == "config") {
        Start.ConfigChoice = ConfigOfDigit(cmd.size() > 6 ? cmd[6] : '\0', cmd);
        cmd = cmd.size() <= 8 ? std::string() : vb::Trim(cmd.substr(8));
        if (cmd.empty()) return;
    }

    // 3. An FTP run: queue the list and skip the rest.
    if (vb::InStr(upper(), "FTP,") > 0) {
        Start.FtpRun = true;
        const std::string list = vb::Trim(cmd.substr(cmd.find(',') + 1));
        try {
            Start.FtpQueue = ReadFtpList(vb::ResolvePath(list));
        } catch (const vb::RuntimeError&) {
            platform::CurrentPrompts().MsgBox("The FTP list file could not be read:" + std::string(vb::CrLf2) + list +
                                                  std::string(vb::CrLf2) + "Nothing has been transferred.",
                                              platform::style::Exclamation, "FTP list problem");
            throw ProgramHalt(exitcode::Halted, "unreadable FTP list");
        }
        return;
    }

    // 4. The Batch & Timer processing.
    if (vb::InStr(upper(), "START-TIMER") > 0) {
        const bool log = EndsWithLog(cmd);
        cmd = log ? std::string(kLogWord) : std::string();
        Start.LogSuffix = log;
        Start.TimerStart = -1;
    }

    // 5. A Soundingram batch start keeps its command for the batch run.
    if (vb::InStr(upper(), "SOUNDINGRAM") > 0) {
        Start.SoundingramStart = -1;
        // Its last character is the configuration digit when it names one.
        if (vb::InStr(upper(), "CONFIG") > 0 && cmd.back() >= '1' && cmd.back() <= '8')
            Start.ConfigChoice = ConfigOfDigit(cmd.back(), cmd);
    }

    // 6, 7. A section or lidar window with its file. "/" separates the folders of a path
    // here, so a file is not refused for its slashes; only a trailing "/LOG" is taken off.
    if (vb::InStr(upper(), "TIME-SECTION") > 0) ParseTimeSection();
    if (vb::InStr(upper(), "DOPPLER") > 0) ParseDoppler();

    // 8. A data file to load.
    if (!cmd.empty() && !Start.SoundingramStart) TakePlainFile();

    // 9. What is left is a batch command: the start window stays out of the way. Its log
    // switch comes off, so the last keyword keeps its own suffix.
    if (!cmd.empty()) {
        Start.Minimised = true;
        if (EndsWithLog(cmd) && vb::UCase(cmd) != kLogWord) {
            cmd = vb::Trim(cmd.substr(0, cmd.size() - kLogWord.size()));
            BatchLineLog = true;
        }
    }
}

std::vector<std::string> ReadFtpList(const std::string& path) {
    vb::ItemReader r = vb::ItemReader::FromFile(path);
    std::vector<std::string> queue;
    bool started = false;
    while (!r.atEndOfItems()) {
        std::string item = r.readString();
        if (!started) {
            started = item == "startftp";
            continue;
        }
        if (item == "endftp") break;
        if (queue.size() == kMaxFtpEntries) break;
        queue.push_back(std::move(item));
    }
    return queue;
}

std::string ShownFtpAddress(const std::string& entry) {
    std::string address = entry.substr(0, entry.find('|'));
    const std::size_t scheme = address.find("://");
    const std::size_t hostFrom = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t hostTo = std::min(address.find('/', hostFrom), address.size());
    const std::size_t at = address.rfind('@', hostTo == 0 ? 0 : hostTo - 1);
    if (at != std::string::npos && at >= hostFrom && at < hostTo) address.erase(hostFrom, at + 1 - hostFrom);
    return address;
}

bool RunFtpQueue() {
    // Only the count reaches the log: every entry carries a login.
    LogCheck("VELTWIN/Load:FTP  entries = " + vb::CStr(static_cast<long>(Start.FtpQueue.size())));
    if (Start.FtpQueue.empty()) return true;
    if (!DownloadCode) {
        platform::CurrentPrompts().MsgBox(
            "FTP transfers are not available in this version of VELT." + std::string(vb::CrLf2) +
                vb::CStr(static_cast<long>(Start.FtpQueue.size())) + " entries of the FTP list were not transferred.",
            platform::style::Exclamation, "FTP transfer");
        return false;
    }
    std::string failed;
    long count = 0;
    for (const std::string& entry : Start.FtpQueue) {
        std::string why;
        try {
            why = DownloadCode(entry);
        } catch (const vb::RuntimeError& e) {
            why = e.what();
        }
        if (why.empty()) continue;
        ++count;
        // The reason never repeats the entry: it may hold the login.
        failed += std::string(vb::CrLf) + "   " + ShownFtpAddress(entry) + "  (" + why + ")";
    }
    if (count == 0) return true;
    LogCheck("VELTWIN/Load:FTP  entries not transferred = " + vb::CStr(count));
    platform::CurrentPrompts().MsgBox(vb::CStr(count) + " of the " + vb::CStr(static_cast<long>(Start.FtpQueue.size())) +
                                          " entries of the FTP list were not transferred:" + failed,
                                      platform::style::Exclamation, "FTP transfer");
    return false;
}

}  // namespace velt
