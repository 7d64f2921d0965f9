/*
 * Works out the program's folders from the executable's location and the environment, testing the
 * disk to choose between candidates. Names taken from the environment pass through one normaliser,
 * so a file name can be appended directly, and an empty name means an unknown folder. The per-user
 * folder has to be settled before the all-users one, which may fall back to it.
 */
#include "core/ProgramFolders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/ItemFile.h"

namespace velt {

namespace fs = std::filesystem;

namespace {

// The all-users folder of a machine whose administrator set one up for every user.
constexpr const char* kSharedFolder = "/var/lib/VELT/";

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

}  // namespace

bool FolderWritable(const std::string& folder) {
    fs::path p(folder);
    std::error_code ec;
    // Climbs to the nearest existing folder, since a missing one would be created there: with
    // /var/lib/VELT/ absent, /var/lib is tested.
    while (!p.empty() && !fs::is_directory(p, ec)) {
        if (p == p.parent_path()) return false;
        p = p.parent_path();
    }
    return !p.empty() && ::access(p.c_str(), W_OK | X_OK) == 0;
}

std::string FolderName(std::string folder) {
    for (char& c : folder)
        if (c == '\\') c = '/';
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // An empty name stays empty, as a slash added here would turn an unknown folder into the root.
    if (!folder.empty()) folder += '/';
    return folder;
}

std::string ProgramFolderOf(const std::string& exeFolder) {
    const std::string here = FolderName(exeFolder);
    constexpr const char* kShippedFile = "REFERENCE.DAT";
    if (vb::FileExists(here + kShippedFile)) return here;
    std::error_code ec;
    const fs::path installed = fs::weakly_canonical(fs::path(here) / ".." / "share" / "velt", ec);
    if (!ec && vb::FileExists((installed / kShippedFile).string())) return FolderName(installed.string());
    return here;
}

FolderPlaces EnvironmentFolderPlaces() {
    FolderPlaces places;
    places.home = FolderName(Env("HOME"));
    if (!Env("VELT_USER_DIR").empty()) places.user = FolderName(Env("VELT_USER_DIR"));
    else if (!Env("XDG_DATA_HOME").empty()) places.user = FolderName(Env("XDG_DATA_HOME")) + "VELT/";
    else if (!places.home.empty()) places.user = places.home + ".local/share/VELT/";
    if (!Env("VELT_ALLUSERS_DIR").empty()) places.allUsers = FolderName(Env("VELT_ALLUSERS_DIR"));
    else places.allUsers = FolderWritable(kSharedFolder) ? kSharedFolder : places.user;
    places.config = FolderName(Env("VELT_CONFIG_DIR"));
    return places;
}

}  // namespace velt
