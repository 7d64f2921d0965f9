/*
 * Keeps the threshold and custom flag of WindBarScale in a small file, with one item list for both
 * reading and writing, so the two always agree on the layout. GetSpeedInfo passes SaveSpeedInfo
 * along as the way to write the file again.
 */
#include "merge/SpeedInfo.h"

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/SettingsFile.h"
#include "diagram/WindSpeedBar.h"
#include "merge/CorvelSettings.h"

namespace velt {

namespace {

using namespace settings;

Items SpeedItems() {
    Items it{Bind(Kind::Integer, WindBarScale.Threshold, int16_t{100}), Bind(Kind::Flag, WindBarScale.CustomFlag, int16_t{0}),
             NL(), Lay(Kind::ReadEnd)};
    Repeat(it, Kind::Empty, 6);
    it.push_back(NL());
    return it;
}

}  // namespace

std::string SpeedInfoFile() {
    if (Modes.CustomViewMode) return Paths.DriveConfigs + "VELTview" + Modes.CustomViewSuffix + ".SPD";
    return ConfigFile(".SPD");
}

void GetSpeedInfo() {
    WHATSUB("GetSpeedInfo");
    ReadOrRestore(SpeedInfoFile(), SpeedItems(), SaveSpeedInfo, Folder::Config);
}

void SaveSpeedInfo() {
    WHATSUB("SaveSpeedInfo");
    // VersionCode serves only while MergeVersionCode is empty.
    const std::string version = MergeVersionCode.empty() ? std::string(VersionCode) : MergeVersionCode;
    Save(SpeedInfoFile(), Compose(version, {SpeedItems()}), Folder::Config);
}

}  // namespace velt
