/*
 * Loads and saves the raw-data editor's settings of the current configuration. One item list binds
 * the fields of RawEd to the records, so GetRawE and SaveRAWE agree on the order; the save also
 * serves as the restore step handed to ReadOrRestore.
 */
#include "core/settings/RawEditorDefaults.h"

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SettingsLayouts.h"

namespace velt {

namespace settings {

Items RawEditorItems() {
    using R = RawEditorDefaults;
    From<R> f{RawEd};
    constexpr Kind D = Kind::Double, T = Kind::Text;
    return Items{f(D, &R::EditorTop), f(D, &R::EditorLeft), NL(),
                 f(T, &R::EditorTempUnits_s), f(T, &R::EditorDewMode_s), f(T, &R::EditorPrecision_s), NL(),
                 f(T, &R::EditorHeightRef_s), f(T, &R::EditorHeightUnits_s), f(T, &R::EditorWindUnits_s), NL(),
                 f(T, &R::LatLonFormat), NL(),
                 f(T, &R::DefaultStationText), NL(),
                 f(Kind::Single, &R::DefaultStationElev), NL(),
                 f(D, &R::DefaultStationLat), f(T, &R::DefaultStationLatHem_s), f(D, &R::DefaultStationLon),
                 f(T, &R::DefaultStationLonHem_s), NL(),
                 f(D, &R::PTGridOrder), f(D, &R::WindGridOrder), NL()};
}

}  // namespace settings

void GetRawE() {
    WHATSUB("GetRawE");
    // The display form is a fixed text of three characters.
    if (settings::ReadOrRestore(settings::ConfigFile(".RAW"), settings::RawEditorItems(), [] { SaveRAWE(); }))
        RawEd.LatLonFormat = vb::Left(RawEd.LatLonFormat + "   ", 3);
}

void SaveRAWE() {
    using namespace settings;
    WHATSUB("SaveRAWE");
    Save(ConfigFile(".RAW"), Compose(VersionCode, {RawEditorItems()}));
}

}  // namespace velt
