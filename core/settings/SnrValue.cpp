/*
 * Keeps one signal-to-noise threshold in a small .SNX file: a single item list serves both reading
 * and writing, and the restoring save goes to the same file name that was tried.
 */
#include "core/settings/SnrValue.h"

#include "core/ProgramState.h"
#include "core/settings/SettingsLayouts.h"

namespace velt {

namespace settings {

Items SnrItems() {
    From<SnrSetting> f{Snr};
    Items it{f(Kind::Single, &SnrSetting::SNRvalue), NL()};
    Repeat(it, Kind::Zero, 3);
    Repeat(it, Kind::EmptyText, 3);
    Repeat(it, Kind::Zero, 3);
    it.push_back(NL());
    return it;
}

}  // namespace settings

std::string SnrFileName(const std::string& panel) {
    // With panel "2" and configuration "1" this gives VELTview2_1.SNX; an empty panel falls
    // through to the configuration's file.
    if (Modes.CustomViewMode != 0 && !panel.empty())
        return Paths.DriveConfigs + "VELTview" + panel + "_" + Paths.CFGnum_s + ".SNX";
    return settings::ConfigFile(".SNX");
}

void GetSNRvalue(const std::string& panel) {
    settings::ReadOrRestore(SnrFileName(panel), settings::SnrItems(), [&] { SaveSNRvalue(panel); });
}

void SaveSNRvalue(const std::string& panel) {
    settings::Save(SnrFileName(panel), settings::Compose(VersionCode, {settings::SnrItems()}));
}

}  // namespace velt
