/*
 * Builds two paths from the program folders, each with a second folder when the first choice is
 * empty.
 */
#include "automation/internet/InternetState.h"

#include "core/ProgramState.h"

namespace velt {

std::string WorkingFolder() {
    std::string f = WorkingFolderChoice.empty() ? Paths.DriveUser : WorkingFolderChoice;
    // An empty folder stays empty: a slash alone would name the root.
    if (!f.empty() && f.back() != '/') f += '/';
    return f;
}

std::string PasswordKeyFile() {
    const std::string& folder = Paths.DriveUser.empty() ? Paths.DriveConfigs : Paths.DriveUser;
    return folder + "VELTpw.key";
}

}  // namespace velt
