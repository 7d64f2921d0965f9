#include "core/DiagnosticLog.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/DrawState.h"
#include "core/FolderAccess.h"
#include "core/Monitors.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/PathFile.h"
#include "platform/Prompts.h"

namespace velt {

namespace {

constexpr std::string_view kMask = "*****";

std::string Lower(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// A name that speaks of a password or a login. The program's folder names ("DriveUser",
// "DriveAllUsers") are paths, not logins.
bool SecretName(std::string_view name) {
    std::string n = Lower(name);
    for (std::string_view word : {"password", "passwd", "pwd", "login", "logon", "secret"})
        if (n.find(word) != std::string::npos) return true;
    return n.find("user") != std::string::npos && n.rfind("drive", 0) != 0;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

// The user part of an address in one blank-free word: "scheme://user:pw@host/..." and
// "user:pw@host" keep only the host.
std::string MaskAddress(std::string word) {
    std::size_t scheme = word.find("://");
    std::size_t from = scheme == std::string::npos ? 0 : scheme + 3;
    std::size_t end = word.find('/', from);
    if (end == std::string::npos) end = word.size();
    std::size_t at = word.rfind('@', end == 0 ? 0 : end - 1);
    if (at == std::string::npos || at < from) return word;
    std::string_view user(word.data() + from, at - from);
    // Without a scheme only "name:secret@host" is a login; "name@host" is a mail address.
    if (scheme == std::string::npos && user.find(':') == std::string_view::npos) return word;
    if (user.empty()) return word;
    return word.substr(0, from) + std::string(kMask) + word.substr(at);
}

}  // namespace

std::string MaskSecrets(std::string_view text) {
    // Addresses first, word by word.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (Blank(text[i])) {
            out.push_back(text[i++]);
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && !Blank(text[j])) ++j;
        std::string word(text.substr(i, j - i));
        out += word.find('@') != std::string::npos ? MaskAddress(word) : word;
        i = j;
    }
    // Then "name = value": the value of a secret name runs to the end of the checkpoint.
    for (std::size_t eq = out.find('='); eq != std::string::npos; eq = out.find('=', eq + 1)) {
        std::size_t nameEnd = eq;
        while (nameEnd > 0 && Blank(out[nameEnd - 1])) --nameEnd;
        std::size_t nameStart = nameEnd;
        while (nameStart > 0 && !Blank(out[nameStart - 1]) && out[nameStart - 1] != ':' && out[nameStart - 1] != '/')
            --nameStart;
        if (nameStart == nameEnd || !SecretName(std::string_view(out).substr(nameStart, nameEnd - nameStart))) continue;
        std::size_t valueStart = eq + 1;
        while (valueStart < out.size() && Blank(out[valueStart])) ++valueStart;
        if (valueStart >= out.size()) break;
        out.replace(valueStart, std::string::npos, kMask);
        break;
    }
    return out;
}

void LogWrite(std::string_view text) {
    const std::string path = Log.DriveLog + std::string(kLogFileName);
    Log.LogLine += 1;
    std::FILE* f = nullptr;
    bool ok = true;
    if (Log.LogLine > kLogMaxLines) {
        Log.LogLine = 1;
        Log.LogCycle += 1;
        f = std::fopen(path.c_str(), "wb");
        if (f) {
            std::string header = "VELT Ver: " + std::string(VersionCode) + "Cycle:" + vb::Str(Log.LogCycle) + " xx999\r\n";
            ok = std::fputs(header.c_str(), f) >= 0;
        }
    } else {
        f = std::fopen(path.c_str(), "ab");
    }
    if (f) {
        std::string line = vb::Str(Log.LogLine) + " " + MaskSecrets(text) + "\r\n";
        ok = std::fwrite(line.data(), 1, line.size(), f) == line.size() && ok;
        ok = std::fclose(f) == 0 && ok;
    }
    if (!f || !ok) {
        Log.LogFlag = 0;
        platform::CurrentPrompts().MsgBox(
            "You may not have full administrative rights." + std::string(vb::CrLf2) + "No Logfile information can be saved.",
            platform::style::Exclamation, "Logfile creation error");
    }
}

LogStartFacts CurrentLogStartFacts() {
    LogStartFacts facts;
    facts.Resolution = Screen.Resolution;
    facts.MonitorCount = MonitorCount();
    facts.ws = Screen.ws;
    facts.PixelX = Draw.PixPerUnitX;
    facts.ScreenWidthTwips = std::lround(Screen.Resolution * Screen.TwipsX);
    facts.DefaultCFGnum_s = PathSys.DefaultCFGnum_s;
    return facts;
}

void LogStart(std::string_view text, const LogStartFacts& facts) {
    std::string folder = BrowseDirectory("Identify where to save the log file . . .");
    if (folder.empty()) return;
    if (folder.size() > 1 && folder.ends_with("//")) folder.pop_back();
    Log.DriveLog = folder;
    Log.LogFlag = -1;
    Log.LogLine = 99999;  // above the limit: the first entry starts a fresh file with a header

    LogCheck("Customer Started - " + (text.empty() ? std::string("x2") : std::string(text)));
    LogCheck("start.DriveP = " + Paths.DriveP);
    LogCheck("start.Screen Width =" + vb::Str(facts.Resolution));
    LogCheck("# Monitors =" + vb::Str(facts.MonitorCount));
    LogCheck("ws =" + vb::Str(facts.ws));
    LogCheck("PixelX =" + vb::Str(facts.PixelX));
    LogCheck("Srn.Wdt =" + vb::Str(facts.ScreenWidthTwips));
    LogCheck("DriveUser = " + Paths.DriveUser);
    LogCheck("DriveAllUsers = " + Paths.DriveAllUsers);
    LogCheck("DriveConfigs = " + Paths.DriveConfigs);
    LogCheck("CFGnum$ =" + Paths.CFGnum_s);
    LogCheck("DefaultCFGnum$ =" + facts.DefaultCFGnum_s);
    LogCheck(std::string("ServerPC = ") + (Paths.ServerPC ? "True" : "False"));

    if (Log.LogFlag == -1)
        platform::CurrentPrompts().MsgBox("Upon a program error, stop VELT." + std::string(vb::CrLf2) +
                                              "Send the following file to NIV ..." + std::string(vb::CrLf2) +
                                              Log.DriveLog + std::string(kLogFileName),
                                          platform::style::Information, "The VELT Diagnostic Log file has been initiated.");
}

}  // namespace velt
