#include "merge/CorvelStart.h"

#include <cstdlib>
#include <filesystem>

#include "analysis/LookupTables.h"
#include "core/DiagnosticLog.h"
#include "core/FolderAccess.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"

namespace velt {

namespace fs = std::filesystem;

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string CorvelProgramFolder(const std::string& exeFolder) {
    const std::string here = WithSlash(exeFolder);
    constexpr const char* kShippedFile = "REFERENCE.DAT";
    if (vb::FileExists(here + kShippedFile)) return here;
    std::error_code ec;
    const fs::path installed = fs::weakly_canonical(fs::path(here) / ".." / "share" / "velt", ec);
    if (!ec && vb::FileExists((installed / kShippedFile).string())) return WithSlash(installed.string());
    return here;
}

void InitializeCorvelFolders() {
    std::string user = WithSlash(Env("VELT_USER_DIR"));
    if (user.empty() && !Env("XDG_DATA_HOME").empty()) user = WithSlash(Env("XDG_DATA_HOME")) + "VELT/";
    if (user.empty() && !Env("HOME").empty()) user = WithSlash(Env("HOME")) + ".local/share/VELT/";
    if (user.empty()) user = Paths.DriveP + "System/";
    std::error_code ec;
    fs::create_directories(user, ec);
    Paths.DriveUser = user;
    std::string all = WithSlash(Env("VELT_ALLUSERS_DIR"));
    if (all.empty()) all = user;
    fs::create_directories(all, ec);
    Paths.DriveAllUsers = all;
    Paths.ServerPC = CreateAndDeleteTestFile(Paths.DriveP + "VELT_Corvel_Test.txt") ? -1 : 0;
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
