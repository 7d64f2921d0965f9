#pragma once
// The working folders of a start: the per-user folder (work and batch files), the all-users
// folder (the generated tables, AllUsers.txt), the configuration folder (the settings files),
// and on first use the picture, export and forecast folders. A folder that cannot be used
// ends the program with a message saying which rights are missing.
//
// On Linux the per-user folder is $XDG_DATA_HOME/VELT/ (~/.local/share/VELT/), the all-users
// folder /var/lib/VELT/ where this user may write it and the per-user folder otherwise, and
// the configuration folder the per-user folder (velt.auf "Separate") or the all-users folder
// ("Same"). VELT_USER_DIR, VELT_ALLUSERS_DIR and VELT_CONFIG_DIR move each of them. There are
// no drive letters, so a stored all-users folder is used as it stands.

#include <string>

#include "core/ProgramFolders.h"

namespace velt {

inline constexpr const char* kAllUsersFile = "AllUsers.txt";
inline constexpr const char* kInitializeMarker = "InitializeVELT.txt";

// The per-user folder the environment names, made when it is not there yet: the program
// folder's "System" folder when the environment names none or it cannot be made. The start
// takes it as DriveUser unless the path file names a folder chosen by hand.
std::string EnvironmentUserFolder(const FolderPlaces& places);

// The lock that a run holds in its per-user folder for as long as it runs: the runs of one
// user that share the work files meet there, whatever else their environments differ in.
inline constexpr const char* kRunLockFile = "VELT.lock";

// Chooses and tests the per-user, all-users and configuration folders; sets ServerPC (the
// program folder accepted a test file, which also writes the path file) and SettingsWritable.
// Needs the path file read first (hand-chosen folders). Ends the program (ProgramHalt) when
// a folder cannot be used.
void FolderUserName(const FolderPlaces& places);
inline void FolderUserName() { FolderUserName(EnvironmentFolderPlaces()); }

// A run that may write the program folder must be able to write the all-users folder too.
void AllUsersWriteTest();

// On first use (folder word "start", or "startup"/empty for the forecast folder) each sets
// up its folder: pictures under the home folder, exports in "VELT Exports" of the home
// folder, forecasts in the per-user folder; the program folder when the home folder is not
// usable.
void FOlderPix(const FolderPlaces& places);
void FOlderDump(const FolderPlaces& places);
void FolderForecast();

}  // namespace velt
