/*
 * Keeps the recent list only on disk: an update reads the file back, edits the entries, rewrites
 * it whole and then calls MainView.Apply. With the option off the list reads as empty and the file
 * stays untouched.
 */
#include "mainwindow/RecentFiles.h"

#include <algorithm>
#include <fstream>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "mainwindow/MainWindowView.h"

namespace velt {

namespace {

std::string Unquote(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    // The size test leaves a lone quote mark as it is.
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
    return line;
}

bool On() { return Pgm.RecentFilesMain != 0; }

}  // namespace

std::string RecentFileCaption(int n, const std::string& path) { return " " + std::to_string(n) + ".  " + path; }

std::vector<std::string> GetRecentFiles() {
    std::vector<std::string> list;
    if (!On()) return list;
    std::ifstream in(Paths.DriveUser + kRecentFileList, std::ios::binary);
    // Blank entries don't count towards the ten; a file that can't be opened gives an empty list.
    for (std::string line; list.size() < kRecentFileCount && std::getline(in, line);) {
        line = Unquote(line);
        if (!line.empty()) list.push_back(line);
    }
    return list;
}

void MakeRecentFiles(const std::string& path, bool remove) {
    if (!On()) return;
    std::vector<std::string> list = GetRecentFiles();
    auto it = std::find(list.begin(), list.end(), path);
    if (it != list.end()) list.erase(it);
    if (!remove && !path.empty()) list.insert(list.begin(), path);
    // Ten entries plus a new path make eleven; the oldest, at the end, drops out.
    if (list.size() > kRecentFileCount) list.resize(kRecentFileCount);
    std::ofstream out(Paths.DriveUser + kRecentFileList, std::ios::binary | std::ios::trunc);
    for (const std::string& p : list) out << '"' << p << "\"\r\n";
    // Closed first, so that anything Apply reads from the file is already written out.
    out.close();
    if (MainView.Apply) MainView.Apply();
}

}  // namespace velt
