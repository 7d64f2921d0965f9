#pragma once
// Folder services of the option dialogs: the folder picker, the test that a folder can be
// written, and the export of the readable settings dump.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/MakerAddresses.h"

namespace velt {

// The folder picker with `prompt` as its instruction: the chosen folder ending in one "/",
// or "" when cancelled.
std::string BrowseDirectory(std::string_view prompt);
// True when a file named after `path` can be created in its folder (holding the item "test")
// and deleted again. The name carries this process's id and a count before its extension
// ("test.sys" is tested as "test.<process>-<n>.sys") and is created exclusively, so programs
// that test one folder at the same moment never meet each other's file.
bool CreateAndDeleteTestFile(const std::string& path);
// -1 when a file can be created and deleted in `folder` (ending in "/"); otherwise 0 after a
// warning titled `title`.
int16_t FolderWriteTest(const std::string& folder, const std::string& title);
// Copies the settings dump VELT.SET of the all-users folder to a folder the user picks.
void ExportSetFile();

}  // namespace velt
