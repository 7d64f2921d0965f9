#include "app/startup/WorkingFolders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/DiagnosticLog.h"
#include "core/FolderAccess.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/PathFile.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"
#include "platform/SystemInfo.h"

namespace fs = std::filesystem;

namespace velt {

namespace {

bool FolderExists(const std::string& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_directory(folder, ec);
}

bool MakeFolder(const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code ec;
    fs::create_directories(folder, ec);
    return FolderExists(folder);
}

// Opens a file for output and closes it again; the empty file stays.
bool TouchFile(const std::string& path) {
    std::ofstream f(path, std::ios::binary | std::ios::app);
    return static_cast<bool>(f);
}

void Check(const std::string& text) { LogCheck("VELTWIN:FolderUserName:" + text); }

[[noreturn]] void Stop(const std::string& text, const std::string& title, int icon = platform::style::Exclamation) {
    platform::CurrentPrompts().MsgBox(text, icon, title);
    throw ProgramHalt(exitcode::Halted, title);
}

// The all-users folder an earlier run recorded: nothing when the file is missing, cannot be
// read or holds no usable folder name.
std::optional<std::string> RecordedAllUsers(const std::string& file) {
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(file);
        std::string folder = vb::Trim(r.readString());
        if (folder.size() < 2) return std::nullopt;
        return FolderName(folder);
    } catch (const vb::RuntimeError&) {
        return std::nullopt;
    }
}

// The program folder accepts a test file: this run may write the path file, the hand-over
// file and the generated tables.
void ProgramFolderTest(const std::string& allUsersFile) {
    Paths.ServerPC = 0;
    if (!CreateAndDeleteTestFile(Paths.DriveP + "test.sys")) return;
    Paths.ServerPC = -1;
    SaveSys();
    // A marker left by an administrator asks for the all-users folder to be chosen afresh.
    std::error_code ec;
    const std::string marker = Paths.DriveP + kInitializeMarker;
    if (fs::exists(marker, ec)) {
        fs::remove(marker, ec);
        fs::remove(allUsersFile, ec);
    }
}

void UseRecordedAllUsers(const std::string& allUsersFile) {
    const std::string crlf2(vb::CrLf2);
    if (Paths.ServerPC == -1) {
        if (auto recorded = RecordedAllUsers(allUsersFile)) {
            Paths.DriveAllUsers = *recorded;
        } else {
            try {
                vb::ItemWriter w;
                w.printLine(Paths.DriveAllUsers);
                w.save(allUsersFile);
            } catch (const vb::RuntimeError&) {
                Stop("You must have Adminsitrative rights for VELT's initialization.", "Initialization Error");
            }
        }
        return;
    }
    auto recorded = RecordedAllUsers(allUsersFile);
    // The folder that refused is the program folder: a first run there, or the installation,
    // records the all-users folder that every later run takes.
    if (!recorded)
        Stop("The VELT Program is not being allowed to create a working file at this location..." + crlf2 +
                 Paths.DriveP + crlf2 + "To fix the problem, do this..." + crlf2 +
                 "1.  Exit VELT and then re-start VELT as an Administrator." + crlf2 +
                 "2.  Enter Program Options (F9) and the System Configuration Tab, and then 'Manually identify...' "
                 "user accessible working file paths." +
                 crlf2 + "3.  If that fails, then move the working folders outside of the default 'Programs' folders.",
             "Aministrative Authority Problem");
    Paths.DriveAllUsers = *recorded;
    if (!FolderExists(Paths.DriveAllUsers)) {
        Paths.DriveAllUsers = Paths.DriveP + "System/";
        MakeFolder(Paths.DriveAllUsers);
    }
}

// The folder a first-use procedure sets up: `preferred` when it can be made, else the
// program folder's `fallback`, else the per-user folder.
std::string FirstUseFolder(const std::string& preferred, const std::string& fallback) {
    if (!preferred.empty() && MakeFolder(preferred)) return preferred;
    if (MakeFolder(Paths.DriveP + fallback)) return Paths.DriveP + fallback;
    return Paths.DriveUser;
}

}  // namespace

std::string EnvironmentUserFolder(const FolderPlaces& places) {
    // The per-user folder; the program folder's "System" folder when there is none.
    std::string U = places.user.empty() ? Paths.DriveP + "System/" : places.user;
    if (!MakeFolder(U)) {
        U = Paths.DriveP + "System/";
        MakeFolder(U);
    }
    return U;
}

void FolderUserName(const FolderPlaces& places) {
    WHATSUB("FolderUserName");
    Check("100");

    const std::string U = EnvironmentUserFolder(places);
    Paths.DriveUser = U;
    Check("101  A$ = " + U);
    Check("102  DriveUser = = " + Paths.DriveUser);
    if (PathSys.WorkingFlag == -1 && FolderExists(PathSys.DriveUserManual))
        Paths.DriveUser = FolderName(PathSys.DriveUserManual);
    Check("103  DriveUser = = " + Paths.DriveUser);

    // The all-users folder: chosen by hand, else this machine's, else the program folder.
    Paths.DriveAllUsers = places.allUsers;
    Check("105  DriveAllUsers = " + Paths.DriveAllUsers);
    Check("106  WorkingFlag = " + vb::CStr(PathSys.WorkingFlag));
    if (PathSys.WorkingFlag == -1) {
        if (FolderExists(PathSys.DriveAllUsersManual)) Paths.DriveAllUsers = FolderName(PathSys.DriveAllUsersManual);
    } else if (Paths.DriveAllUsers.empty()) {
        Paths.DriveAllUsers = Paths.DriveP;
    }
    Check("107  DriveAllUsers = " + Paths.DriveAllUsers);
    Check("110  ME = " + platform::UserName());
    Check("111  PC = " + platform::ComputerName());
    if (!FolderExists(Paths.DriveAllUsers)) {
        std::string B = places.allUsers;
        Check("131   " + B);
        if (!MakeFolder(B)) {
            Check("132   " + B);
            B = Paths.DriveP;
        }
        Paths.DriveAllUsers = B;
        Check("135   " + B);
    } else {
        Check("130   Ok");
    }
    const std::string F = Paths.DriveAllUsers + kAllUsersFile;
    Check("136   " + F);

    // Who may write the program folder, and the all-users folder that the first such run chose.
    ProgramFolderTest(F);
    UseRecordedAllUsers(F);
    std::string share = Paths.DriveAllUsers;
    if (!FolderExists(Paths.DriveAllUsers)) MakeFolder(Paths.DriveAllUsers);

    // The configuration folder.
    if (!places.config.empty()) {
        Paths.DriveConfigs = places.config;
        MakeFolder(Paths.DriveConfigs);
    } else {
        Paths.DriveConfigs = GetAllUserPath() == "Separate" ? Paths.DriveUser : Paths.DriveAllUsers;
    }
    if (!FolderExists(share)) share = Paths.DriveAllUsers;
    const auto refused = [](const std::string& folder) {
        Stop("Problem path = " + folder + std::string(vb::CrLf2) + "Write/Read permission is required for the above Path.",
             "VELT System Error #222-UF", platform::style::Critical);
    };
    if (!TouchFile(share + "test.txt")) refused(share);
    // The settings are saved into new files that replace the old ones: a settings folder that
    // takes no new file would lose every setting saved in this run without a word, even where an
    // earlier run's test file can still be opened there.
    if (!CreateAndDeleteTestFile(Paths.DriveConfigs + "test.txt")) refused(Paths.DriveConfigs);
    Check("172");
    Paths.SettingsWritable = -1;
}

void AllUsersWriteTest() {
    if (Paths.ServerPC != -1 || Paths.SettingsWritable != -1) return;
    if (!TouchFile(Paths.DriveAllUsers + "test.txt")) {
        const std::string crlf2(vb::CrLf2);
        Stop("You do not have full access to ..." + crlf2 + Paths.DriveAllUsers + crlf2 +
                 "Your system administrator must provide read/write access.",
             "All-User file path error");
    }
}

void FOlderPix(const FolderPlaces& places) {
    LogCheck("VELTWIN/FOlderPix:100");
    if (Paths.DrivePix != "start") return;
    Paths.DrivePix = FirstUseFolder(places.home.empty() ? std::string() : places.home + "Pictures/", "Pictures/");
    Sys.DownloadPixDrive_s = Paths.DrivePix;
}

void FOlderDump(const FolderPlaces& places) {
    LogCheck("VELTWIN/FOlderDump:100");
    if (Paths.DriveDump != "start") return;
    Paths.DriveDump = FirstUseFolder(places.home.empty() ? std::string() : places.home + "VELT Exports/", "Export/");
}

void FolderForecast() {
    LogCheck("VELTWIN/FolderForecast:100");
    if (Paths.DriveForecast != "startup" && !Paths.DriveForecast.empty()) return;
    const std::string D = Paths.DriveUser + "ForecastData/";
    if (!CreateAndDeleteTestFile(D + "dumptestfile123.xyz")) MakeFolder(D);
    Paths.DriveForecast = D;
    SaveSystem();
}

}  // namespace velt
