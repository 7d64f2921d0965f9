/*
 * Holds the default fog colours and moves the fog layer settings between the global FogLayers and
 * the configuration's file. GetFogs and SaveFogs share the list from FogLayerItems, so reading and
 * writing follow one layout.
 */
#include "core/settings/FogLayerSettings.h"

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/SettingsLayouts.h"

namespace velt {

namespace {
// Element 0 is filler, so that k = 1 to 3 indexes these tables and the colour arrays alike.
constexpr int32_t kLine[4] = {0, 16711935, 8421376, 32896};       // (255,0,255), (0,128,128), (128,128,0)
constexpr int32_t kFill[4] = {0, 16771327, 16777185, 13303807};   // (255,232,255), (225,255,255), (255,255,202)
}  // namespace

FogLayerSettings::FogLayerSettings() {
    for (int k = 1; k <= 3; ++k) {
        FogLineColor(k) = kLine[k];
        FogFillColor(k) = kFill[k];
    }
}

namespace settings {

Items FogLayerItems() {
    using F = FogLayerSettings;
    From<F> f{FogLayers};
    Items it{f(Kind::Integer, &F::FogRHThreshold), f(Kind::Integer, &F::FogMaxHeight),
             f(Kind::Integer, &F::FogMaxBase), NL()};
    for (long k = 1; k <= 3; ++k)
        it.insert(it.end(), {f(Kind::Long, &F::FogLineColor, k), f(Kind::Long, &F::FogFillColor, k), NL()});
    return it;
}

}  // namespace settings

void GetFogs() {
    WHATSUB("GetFogs");
    // FogLayerItems binds single elements of both arrays, so they get their size before the list
    // is built.
    FogLayers.FogLineColor.redim(3);
    FogLayers.FogFillColor.redim(3);
    settings::ReadOrRestore(settings::ConfigFile(".FOG"), settings::FogLayerItems(), [] { SaveFogs(); });
}

void SaveFogs() {
    using namespace settings;
    WHATSUB("SaveFogs");
    Save(ConfigFile(".FOG"), Compose(VersionCode, {FogLayerItems()}));
}

// Changes memory only; a caller that wants the colours kept calls SaveFogs afterwards.
void FogDefaults() {
    WHATSUB("FogDefaults");
    for (int k = 1; k <= 3; ++k) {
        FogLayers.FogLineColor(k) = kLine[k];
        FogLayers.FogFillColor(k) = kFill[k];
    }
}

}  // namespace velt
