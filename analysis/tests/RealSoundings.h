#pragma once
// The real soundings of the shared test data that the analysis engine is measured and guarded
// on, each opened as a batch step names a file: the program's own load road (VeltLoad, the
// recognition cascade and the file's reader), no dialog. The caller wires the hooks as the
// program does (InstallHooks), installs the prompts and the outside-program services (the
// netCDF read runs its dump utility), and gives a scratch folder for the files the readers
// write.

#include <filesystem>
#include <string>

#include "core/ProgramState.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadDriver.h"

namespace velt::test {

struct RealSoundingFile {
    const char* sample;  // under the shared test data
    const char* name;    // a short name for the guard's sections and the benchmarks
};

// The Norman listing, the Omaha NSHARP file and the two one-second ascents.
inline constexpr RealSoundingFile kNormanListing{"wyoming/OUN_2011052212.txt", "OUN"};
inline constexpr RealSoundingFile kOmahaSharp{"sharp/14061619.OAX", "OAX"};
inline constexpr RealSoundingFile kMw41Export{"vaisala/vaisala_mw41_edt_20200218_2219.txt", "MW41"};
inline constexpr RealSoundingFile kArmNetCdf{"netcdf/sgpsondewnpnC1.b1.20190101.053200.cdf", "ARM"};

// Opens the file at `path` into the current sounding; false when no sounding was loaded. The
// program folder is `share` (the station list), the user's folder `scratch` (with a trailing
// slash).
inline bool OpenRealSounding(const std::string& path, const std::string& share, const std::string& scratch) {
    Snd = {};
    Analysis = {};
    Paths.DriveP = share;
    Paths.DriveUser = Paths.DriveConfigs = scratch;
    Paths.DriveD = std::filesystem::path(path).parent_path().string() + "/";
    Snd.VELTNAME = std::filesystem::path(path).filename().string();
    Words.LoadType_s = "BOSS";
    VeltLoad();
    Words.LoadType_s.clear();
    return !Paths.DataFileName.empty() && Snd.PresLvl > 0;
}

}  // namespace velt::test
