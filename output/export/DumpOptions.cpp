/*
 * Keeps the global Dump and its options file in step through one ordered item list. Reading and
 * saving both build that list, so an option added there enters both directions at once. The column
 * count at the end is plain arithmetic on the options it is handed.
 */
#include "output/export/DumpOptions.h"

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/SettingsFile.h"

namespace velt {

namespace {

settings::Items DumpItems() {
    using namespace settings;
    using O = DumpOptions;
    From<O> f{Dump};
    constexpr Kind I = Kind::Integer, L = Kind::Long, B = Kind::Logical, T = Kind::Text;
    // The order of the items is their order in the file, so moving one makes files saved earlier
    // fill the wrong options.
    Items it{
        f(L, &O::DumpCount), f(I, &O::DumpFileOption), NL(),
        f(T, &O::DumpTemp_s), f(T, &O::DumpWind_s), f(T, &O::DumpHeight_s), f(T, &O::DumpHeightMode_s), NL(),
        f(B, &O::DumpSigned), NL(),
        f(T, &O::DumpFormat_s), NL(),
        f(B, &O::DumpData1), f(B, &O::DumpData2), f(B, &O::DumpData3), f(B, &O::DumpData4), NL(),
        f(B, &O::DumpData5), f(B, &O::DumpData6), f(B, &O::DumpData7), f(B, &O::DumpData8), NL(),
        f(B, &O::DumpCAT), f(B, &O::DumpIce), f(B, &O::DumpBolt), NL(),
        f(I, &O::DumpTop), f(I, &O::DumpBase), f(I, &O::DumpInterval), NL(),
        f(I, &O::DumpFormLeft), f(I, &O::DumpFormTop), Lay(Kind::ReadEnd),
    };
    // Spare fields, written only.
    Repeat(it, Kind::False, 2);
    Repeat(it, Kind::EmptyText, 2);
    Repeat(it, Kind::Zero, 4);
    it.push_back(NL());
    return it;
}

}  // namespace

std::string DumpOptionsFileName() { return settings::ConfigFile(".DDD"); }

void GetDumpOptions() {
    WHATSUB("GetDumpOptions");
    settings::ReadOrRestore(DumpOptionsFileName(), DumpItems(), [] { SaveDumpOptions(); });
}

void SaveDumpOptions() {
    WHATSUB("SaveDumpOptions");
    settings::Save(DumpOptionsFileName(), settings::Compose(VersionCode, {DumpItems()}));
}

long DumpColumnsNeeded(const DumpOptions& o) {
    const long hazards = (o.DumpCAT ? 1 : 0) + (o.DumpIce ? 1 : 0) + (o.DumpBolt ? 1 : 0);
    // Guards the division below against a step of zero.
    if (o.DumpInterval <= 0) return 0;
    // Top 10, base 1 and step 500 give 9 * 1000 / 500 = 18 steps; two hazards need 36 columns.
    return (static_cast<long>(o.DumpTop) - o.DumpBase) * 1000 / o.DumpInterval * hazards;
}

}  // namespace velt
