/*
 * Chooses the folders the merge utility works in, records in Paths whether they can be written,
 * and supplies the two adiabat tables. InitializeCorvelFolders comes first; TestSettingsFolder can
 * only follow once Paths.DriveConfigs is set.
 */
#include "merge/CorvelStart.h"

#include <cstdlib>
#include <filesystem>

#include "analysis/LookupTables.h"
#include "core/DiagnosticLog.h"
#include "core/FolderAccess.h"
#include "core/ItemFile.h"
#include "core/ProgramFolders.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"

namespace velt {

namespace fs = std::filesystem;

void InitializeCorvelFolders() {
    // The same folders as the main program's.
    const FolderPlaces places = EnvironmentFolderPlaces();
    std::string user = places.user;
    if (user.empty()) user = Paths.DriveP + "System/";
    std::error_code ec;
    // The error code is not looked at, so a folder that cannot be created does not stop the start.
    fs::create_directories(user, ec);
    Paths.DriveUser = user;
    std::string all = places.allUsers.empty() ? user : places.allUsers;
    fs::create_directories(all, ec);
    Paths.DriveAllUsers = all;
    Paths.ServerPC = CreateAndDeleteTestFile(Paths.DriveP + "VELT_Corvel_Test.txt") ? -1 : 0;
    // One missing table is enough to write both again, and a failure is only logged.
    if (!vb::FileExists(all + "VELT.WET") || !vb::FileExists(all + "VELT.SAT")) {
        try {
            MakeWETFile();
            MakeSATFile();
        } catch (const vb::RuntimeError& e) {
            LogCheck("Corvel: tables not written (error " + std::to_string(e.number()) + ")");
        }
    }
}

void TestSettingsFolder() {
    Paths.SettingsWritable = CreateAndDeleteTestFile(Paths.DriveConfigs + "VELT_Corvel_Test.txt") ? -1 : 0;
}

}  // namespace velt
