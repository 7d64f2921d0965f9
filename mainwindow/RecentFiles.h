#pragma once
// The last ten sounding files opened or saved, most recent first, in VELTFILE.LST of the
// per-user folder (one quoted path a line), shown at the foot of the File menu.

#include <string>
#include <vector>

namespace velt {

inline constexpr const char* kRecentFileList = "VELTFILE.LST";
inline constexpr int kRecentFileCount = 10;

// The paths of the list (at most ten), as the menu shows them.
std::vector<std::string> GetRecentFiles();
// Puts `path` at the top of the list (removing an equal entry, case-sensitive), or with
// `remove` only removes it; rewrites the file. Nothing happens while the option is off.
void MakeRecentFiles(const std::string& path, bool remove = false);
// The caption of entry n: " n.  path".
std::string RecentFileCaption(int n, const std::string& path);

}  // namespace velt
