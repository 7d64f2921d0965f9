/*
 * Supplies the built-in retention percentages and loads and saves them, with the three switches,
 * through one item list. The constructor copies the tables into the arrays, and a load dimensions
 * those arrays again before binding items to their elements.
 */
#include "core/settings/MaxTempOptions.h"

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/SettingsLayouts.h"

namespace velt {

namespace {
// Four columns to a row: broken CU/SC is 4 x 1 + 2 = index 6, which retains 70 percent.
constexpr int16_t kCloudRetention[12] = {90, 60, 50, 35, 95, 80, 70, 60, 99, 95, 90, 80};
constexpr int16_t kMonthRetention[12] = {50, 60, 70, 80, 90, 100, 100, 90, 80, 70, 60, 50};
}  // namespace

MaxTempOptions::MaxTempOptions() {
    for (int k = 0; k < 12; ++k) {
        MaxTempCloudRetention(k) = kCloudRetention[k];
        MaxTempMonthRetention(k) = kMonthRetention[k];
    }
}

namespace settings {

Items MaxTempItems() {
    using M = MaxTempOptions;
    From<M> f{MaxTmp};
    Items it{f(Kind::Logical, &M::MaxTempCloudFlag), NL()};
    for (long k = 0; k < 12; ++k) it.insert(it.end(), {f(Kind::Integer, &M::MaxTempCloudRetention, k), NL()});
    it.insert(it.end(), {f(Kind::Logical, &M::MaxTempWindFlag), NL(), f(Kind::Logical, &M::MaxTempMonthFlag), NL()});
    for (long k = 0; k < 12; ++k) it.insert(it.end(), {f(Kind::Integer, &M::MaxTempMonthRetention, k), NL()});
    it.push_back(Lay(Kind::ReadEnd));
    Repeat(it, Kind::Empty, 12);
    it.push_back(NL());
    return it;
}

}  // namespace settings

void GetMaxSfcTmpOpt() {
    WHATSUB("GetMaxSfcTmpOpt");
    // Done before MaxTempItems is called, because its items refer to single elements and
    // dimensioning may move them. The upper bound 11 gives twelve elements, 0 to 11.
    MaxTmp.MaxTempCloudRetention.redim(11);
    MaxTmp.MaxTempMonthRetention.redim(11);
    settings::ReadOrRestore(settings::ConfigFile(".MTO"), settings::MaxTempItems(), [] { SaveMaxSfcTmpOpt(); });
}

void SaveMaxSfcTmpOpt() {
    using namespace settings;
    WHATSUB("SaveMaxSfcTmpOpt");
    Save(ConfigFile(".MTO"), Compose(VersionCode, {MaxTempItems()}));
}

}  // namespace velt
