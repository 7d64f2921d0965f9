#pragma once
// The save dialog in one call, and the search of a folder tree for a file by name.

#include <cstdint>
#include <string>

namespace velt {

// Asks for a file to save through the platform's dialog, which always opens in the picture
// folder (`initialFolder` is not read). `filter` alternates descriptions and patterns
// separated by "|" (a ":" separates too); on return it holds the description and pattern in
// use separated by a NUL character. `defaultExtension` is added to a name typed without one;
// `owner` -1 means none; `flags` gets the dialog's flags. True when a file was chosen; on a
// cancel the name, title and filter come back empty and the index and flags 0.
bool ShowSave(std::string& fileName, std::string& fileTitle, bool overwritePrompt, std::string& filter,
              int32_t& filterIndex, const std::string& initialFolder, const std::string& title,
              const std::string& defaultExtension, long owner, int32_t& flags);

// Looks for `name` (compared in capitals) among the files of `folder` (an empty folder is the
// root), then, with `subfolders` and only when the folder itself has no such file, in each
// subfolder in listing order; each match sets `found` to the folder with its separator and the
// file's name as listed, so the last match of the depth-first walk stands. `found` is left
// untouched when nothing matches. Links to folders are not followed, so a link back up the
// tree cannot make the walk endless. `passOn` is handed to the searches of the subfolders.
void FindFileRecursive(const std::string& folder, bool subfolders, const std::string& name, std::string& found,
                       const void* passOn = nullptr);

}  // namespace velt
