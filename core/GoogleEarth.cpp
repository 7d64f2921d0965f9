#include "core/GoogleEarth.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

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
    Sys.GoogleEarthPath = FindOnSearchPath(kGoogleEarthProgram, searchPath);
    if (!Sys.GoogleEarthPath.empty()) Google.GoogleEarthFound = -1;
}

void GoogleCheck() { GoogleCheck(ProgramSearchPath()); }

}  // namespace velt
