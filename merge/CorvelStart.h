#pragma once
// The merge utility's own start: its folders (program, per-user and all-users, as the main
// program chooses them from the environment) and the reference tables the analysis reads.

#include <string>

namespace velt {

// Sets up the per-user and all-users folders (those the main program takes from the
// environment; the per-user folder when there is no all-users folder) and writes the adiabat tables there when they are
// missing. Paths.DriveP must be set.
void InitializeCorvelFolders();

// SettingsWritable from a test file in the configuration folder.
void TestSettingsFolder();

}  // namespace velt
