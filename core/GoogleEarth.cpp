#include "core/GoogleEarth.h"

#include <unistd.h>

#include <filesystem>

#include "core/DiagnosticLog.h"
#include "core/settings/SystemConfig.h"

namespace velt {

namespace fs = std::filesystem;

namespace {

bool IsProgram(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
}

// The first program of that name in the folder or any folder below it; unreadable folders
// are passed over, links to folders are not followed (no loops).
std::string FindProgramRecursive(const std::string& start, const std::string& name) {
    std::error_code ec;
    if (!fs::is_directory(start, ec)) return {};
    if (IsProgram(fs::path(start) / name)) return (fs::path(start) / name).string();
    fs::recursive_directory_iterator it(start, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (it->path().filename() == name && IsProgram(it->path())) return it->path().string();
    return {};
}

}  // namespace

std::vector<std::string> GoogleEarthPlaces() {
    // The package installs under /opt/google; links to it land in the program folders.
    std::vector<std::string> places{"/opt/google", "/opt"};
    for (const char* dir : {"/usr/local/bin", "/usr/bin", "/snap/bin"}) places.emplace_back(dir);
    return places;
}

void GoogleCheck(const std::vector<std::string>& places) {
    LogCheck("ErrorCode/GoogleCheck:100");
    Google.GoogleEarthFound = 0;
    if (!Sys.GoogleEarthPath.empty() && IsProgram(Sys.GoogleEarthPath)) {
        Google.GoogleEarthFound = -1;
        return;
    }
    Sys.GoogleEarthPath.clear();
    for (const auto& place : places) {
        std::string found = FindProgramRecursive(place, kGoogleEarthProgram);
        if (!found.empty()) {
            Sys.GoogleEarthPath = found;
            Google.GoogleEarthFound = -1;
            return;
        }
    }
}

}  // namespace velt
