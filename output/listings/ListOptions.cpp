/*
 * Loads and stores the listing window's options, which live in the shared List state. One item
 * list ties the fields to the settings file and serves both directions, so reading and saving
 * agree on order and kinds.
 */
#include "output/listings/ListOptions.h"

#include <algorithm>

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SettingsFile.h"
#include "output/listings/ListingState.h"

namespace velt {

namespace settings {
namespace {

// Items are bound to the fields of List itself, so reading fills the live state. Changing the
// order or a kind here changes both reading and saving.
Items ListOptionItems() {
    using L = ListVeltState;
    From<L> f{List};
    return {f(Kind::Integer, &L::ListTop),         f(Kind::Integer, &L::ListLeft),
            f(Kind::Integer, &L::ListWidth),       f(Kind::Integer, &L::ListHeight),
            NL(),
            f(Kind::Integer, &L::ListHeightUnit),  f(Kind::Logical, &L::ListInvert),
            f(Kind::Integer, &L::ListTab),         NL(),
            f(Kind::Text, &L::ListTempUnit),       f(Kind::Integer, &L::WindFormat),
            NL(),
            f(Kind::Integer, &L::IntervalTabMode), f(Kind::Integer, &L::IntervalTabStep),
            f(Kind::Integer, &L::CapeTabMode),     f(Kind::Integer, &L::CapeTabStep),
            NL(),
            f(Kind::Logical, &L::StandardLevelsOnly), f(Kind::Text, &L::StormWindUnit),
            f(Kind::Logical, &L::StormInvert),     NL()};
}

}  // namespace
}  // namespace settings

std::string ListOptionsFile() { return settings::ConfigFile(".SYL"); }

void ReadListOptions() {
    WHATSUB("ReadListOptions");
    bool saved = false;
    const bool read = settings::ReadOrRestore(ListOptionsFile(), settings::ListOptionItems(), [&saved] {
        SaveListOptions();
        saved = true;
    });
    // A successful read is followed by one save; the flag skips it when the callback has already
    // written the file.
    if (read && !saved) SaveListOptions();
}

void SaveListOptions() {
    using namespace settings;
    WHATSUB("SaveListOptions");
    Save(ListOptionsFile(), Compose(VersionCode, {ListOptionItems()}));
}

int16_t KeptTwips(double twips) {
    // Clamping before the cast matters, since converting an out-of-range double to int16_t is
    // undefined; 40000 becomes 32767.
    return static_cast<int16_t>(std::clamp(vb::RoundEven(twips), -32768.0, 32767.0));
}

}  // namespace velt
