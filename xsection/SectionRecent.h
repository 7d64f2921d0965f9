#pragma once
// The section window's list of the five datasets opened last: the work file VELTFILEX.LST of
// the user folder (one quoted full path a line, most recent first) and the File menu entries
// mnuRecentFile(1..5) with the separator (0) above them. Kept only while the program option
// RecentFilesSection is on.

#include <array>
#include <functional>
#include <string>

namespace velt {

inline constexpr int kRecentSections = 5;

struct SectionRecentMenu {
    // Item 0 is the separator; items 1..5 the entries (" n.  " + path).
    std::array<bool, kRecentSections + 1> Visible{};
    std::array<std::string, kRecentSections + 1> Caption{};
    // The full path MakeRecentFilesx removes from the list before it inserts (DataFileName).
    std::string RemovePath;
    // The window shows the menu again after a change.
    std::function<void()> Changed;
};
inline SectionRecentMenu XRecent;

std::string RecentSectionsFile();
// The caption of entry n.
std::string RecentCaption(int n, const std::string& path);

// Fills the menu from the file.
void GetRecentFilesx();
// Puts DriveX + DataSet_s at the top of the list after removing RemovePath; with MSG
// "DeleteFile" only removes RemovePath. MSG is empty afterwards.
void MakeRecentFilesx();
// The Click of entry n: the folder and name are taken from its caption. When the file can be
// opened, `open` runs with DriveX and DataSet_s naming it and MSG "recentfile"; otherwise the
// missing-file error is reported and the entry removed.
void mnuRecentFile_Click(int n, const std::function<void()>& open);

}  // namespace velt
