#include "core/GoogleEarth.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/CommonDialog.h"
#include "core/DiagnosticLog.h"
#include "core/OutsidePrograms.h"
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
    // Each folder of the search path in turn, without the folders below it.
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        const std::size_t colon = std::min(searchPath.find(':', start), searchPath.size());
        const std::string folder = searchPath.substr(start, colon - start);
        start = colon + 1;
        // A relative entry would make the program depend on the folder the user started in.
        if (folder.empty() || folder.front() != '/') continue;
        std::string found;
        FindFileRecursive(folder, false, kGoogleEarthProgram, found);
        if (!found.empty() && IsProgram(found)) {
            Sys.GoogleEarthPath = found;
            Google.GoogleEarthFound = -1;
            return;
        }
    }
}

void GoogleCheck() { GoogleCheck(ProgramSearchPath()); }

}  // namespace velt
