#include "app/startup/WorkFiles.h"

#include <filesystem>
#include <string>
#include <vector>

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"

namespace fs = std::filesystem;

namespace velt {

void SecurityChecker() {
    LogCheck("VELT:SecurityChecker:100  from " + Proc.WhatForm);
    std::vector<std::string> files;
    for (std::string_view name : kUserWorkFiles) files.push_back(Paths.DriveUser + std::string(name));
    for (std::string_view name : kForecastWorkFiles)
        files.push_back(Paths.DriveUser + std::string(kForecastWorkFolder) + std::string(name));
    // Without a data folder the name would be taken in the current folder: not ours to touch.
    if (!Paths.DriveD.empty()) files.push_back(Paths.DriveD + std::string(kMiniSoundingFile));
    for (const std::string& file : files) {
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(file, ec);
        if (st.type() == fs::file_type::not_found) continue;
        // A file that cannot be looked at or removed (a folder of that name too) ends the
        // clean-up; the files after it stay.
        if (ec || fs::is_directory(st) || !fs::remove(file, ec) || ec) {
            LogCheck("VELT:SecurityChecker:999");
            return;
        }
    }
    LogCheck("VELT:SecurityChecker:111");
    LogCheck("VELT:SecurityChecker:999");
}

}  // namespace velt
