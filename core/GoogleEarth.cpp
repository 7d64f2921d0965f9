#include "core/GoogleEarth.h"

#include <unistd.h>

#include <cstdlib>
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

}  // namespace

void GoogleCheck(const std::string& searchPath) {
    LogCheck("ErrorCode/GoogleCheck:100");
    Google.GoogleEarthFound = 0;
    if (!Sys.GoogleEarthPath.empty() && IsProgram(Sys.GoogleEarthPath)) {
        Google.GoogleEarthFound = -1;
        return;
    }
    Sys.GoogleEarthPath.clear();
    std::size_t from = 0;
    while (from <= searchPath.size()) {
        std::size_t end = searchPath.find(':', from);
        if (end == std::string::npos) end = searchPath.size();
        const std::string folder = searchPath.substr(from, end - from);
        from = end + 1;
        // A relative entry would make the program depend on the folder the user started in.
        if (folder.empty() || folder.front() != '/') continue;
        const fs::path candidate = fs::path(folder) / kGoogleEarthProgram;
        if (IsProgram(candidate)) {
            Sys.GoogleEarthPath = candidate.string();
            Google.GoogleEarthFound = -1;
            return;
        }
    }
}

void GoogleCheck() {
    const char* path = std::getenv("PATH");
    GoogleCheck(path ? std::string(path) : std::string());
}

}  // namespace velt
