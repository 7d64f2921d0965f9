#pragma once
// The merge utility's own start: its folders (program, per-user and all-users, as the main
// program chooses them from the environment) and the reference tables the analysis reads.

#include <string>

namespace velt {

// The program folder of the executable's folder: the folder itself in a build (the shipped
// files beside the executables), "../share/velt/" of an installed copy.
std::string CorvelProgramFolder(const std::string& exeFolder);

// Sets up the per-user and all-users folders (VELT_USER_DIR, XDG_DATA_HOME or ~/.local/share,
// VELT_ALLUSERS_DIR or the per-user folder) and writes the adiabat tables there when they are
// missing. Paths.DriveP must be set.
void InitializeCorvelFolders();

// SettingsWritable from a test file in the configuration folder.
void TestSettingsFolder();

}  // namespace velt
