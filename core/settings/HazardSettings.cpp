/*
 * Loads and stores the hazard thresholds through one item list, so the order of the fields in
 * HazardItems is the record layout in both directions. GetHazards either reads the file or, on the
 * "defaults" message, resets the fields and saves them at once.
 */
#include "core/settings/HazardSettings.h"

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/SettingsLayouts.h"

namespace velt {

namespace settings {

Items HazardItems() {
    using H = HazardSettings;
    From<H> f{Haz};
    constexpr Kind I = Kind::Integer, T = Kind::Text;
    return Items{f(T, &H::HazLightningSky_s), f(I, &H::HazLightningDepth), f(I, &H::HazGust),
                 f(Kind::Single, &H::HazHailSize), f(I, &H::HazHailCAPE), f(T, &H::HazLLWS_s), NL(),
                 f(I, &H::HazFogRadiat), f(I, &H::HazFogAdvect), f(I, &H::HazHBI), f(I, &H::HazDMPI),
                 f(I, &H::HazWMSI), f(I, &H::HazWindEx), NL()};
}

}  // namespace settings

void GetHazards(const std::string& panel) {
    using namespace settings;
    WHATSUB("GetHazards");
    if (Words.MSG == "defaults") {
        // Cleared before the work, so that the next call reads the file instead of resetting it
        // again.
        Words.MSG.clear();
        SetDefaults(HazardItems());
        SaveHazards(panel);
        return;
    }
    ReadOrRestore(ConfigFile(".HAZ"), HazardItems(), [&] { SaveHazards(panel); });
}

void SaveHazards(const std::string&) {
    using namespace settings;
    WHATSUB("SaveHazards");
    Save(ConfigFile(".HAZ"), Compose(VersionCode, {HazardItems()}));
}

}  // namespace velt
