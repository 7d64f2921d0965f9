/*
 * Routes requests for outside services through one process-wide pointer, which falls back to a
 * recorder built on first use while nothing is installed. The recorder notes each call as a line
 * of text, in call order, and answers with failure unless runningTitles holds the window title
 * asked about. The free functions for names, addresses, help paths and messages work on text alone
 * and look at neither the disk nor the desktop.
 */
#include "platform/Services.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {
RecordingServices& DefaultServices() {
    static RecordingServices recorder;
    return recorder;
}
Services* g_services = nullptr;

std::string Lower(std::string s) {
    // tolower is defined only for unsigned char values and EOF, so a byte above 127 must not
    // arrive as a negative char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string TrimBlanks(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    // An all-blank text has to stop here: npos as the start would make substr throw.
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}
}  // namespace

Services& CurrentServices() { return g_services ? *g_services : DefaultServices(); }

Services* SetServices(Services* s) {
    Services* old = g_services;
    g_services = s;
    return old;
}

std::string ExecutableName(const std::string& programTitle) {
    std::string name = Lower(TrimBlanks(programTitle));
    // The strict size test keeps a title of just ".exe" from becoming empty; "Corvel.EXE" gives
    // "corvel".
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0) name.resize(name.size() - 4);
    return name;
}

bool IsWebAddressAllowed(const std::string& address) {
    std::string a = TrimBlanks(address);
    std::string lower = Lower(a);
    size_t rest;
    if (lower.rfind("http://", 0) == 0) {
        // Length of the scheme prefix, so a[rest] is the first byte of the host; lower-casing
        // keeps the length, so the index fits both strings.
        rest = 7;
    } else if (lower.rfind("https://", 0) == 0) {
        rest = 8;
    } else {
        return false;
    }
    // A host must follow; control characters and blanks inside the address are refused.
    if (rest >= a.size() || a[rest] == '/' || a[rest] == '?' || a[rest] == '#') return false;
    return std::none_of(a.begin(), a.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 32 || u == 127;
    });
}

std::string HelpPagePath(const std::string& programFolder, int topic) {
    std::string folder = programFolder;
    // An empty folder stays empty, which gives a relative path instead of one starting at the
    // root; "/opt/v" with topic 12 gives "/opt/v/help/12.html".
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + "help/" + (topic > 0 ? std::to_string(topic) : std::string("index")) + ".html";
}

std::string MissingHelpPageMessage(const std::string& page) {
    return "The help page can not be found:\r\n\r\n   " + page + "\r\n\r\nThe help files may not be installed.";
}

std::string NoBrowserHelpMessage(const std::string& page) {
    return "No web browser could be started to show this help page:\r\n\r\n   " + page +
           "\r\n\r\nThe page is there: open it with any web browser, or choose a default web browser for this "
           "computer in its desktop settings.";
}

bool RecordingServices::OpenWebAddress(const std::string& address) {
    requests.push_back("OpenWebAddress " + address);
    return false;
}

bool RecordingServices::OpenDocument(const std::string& path) {
    requests.push_back("OpenDocument " + path);
    return false;
}

bool RecordingServices::ShowHelpTopic(int topic) {
    requests.push_back("ShowHelpTopic " + std::to_string(topic));
    return false;
}

ProgramRun RecordingServices::StartProgram(const ProgramStart& start) {
    std::string line = "StartProgram " + start.program;
    for (const auto& a : start.arguments) line += " " + a;
    requests.push_back(line);
    ProgramRun run;
    run.error = "not started (recording services)";
    return run;
}

bool RecordingServices::ProgramWindowExists(const std::string& title) {
    requests.push_back("ProgramWindowExists " + title);
    return std::find(runningTitles.begin(), runningTitles.end(), title) != runningTitles.end();
}

bool RecordingServices::CloseProgramWindow(const std::string& title, int) {
    requests.push_back("CloseProgramWindow " + title);
    auto it = std::find(runningTitles.begin(), runningTitles.end(), title);
    if (it == runningTitles.end()) return false;
    // Removes one entry only, so a title queued twice still exists after the first close.
    runningTitles.erase(it);
    return true;
}

void RecordingServices::Beep() { requests.push_back("Beep"); }

bool RecordingServices::PlaySound(const std::string& wavPath, bool) {
    requests.push_back("PlaySound " + wavPath);
    return false;
}

}  // namespace platform
