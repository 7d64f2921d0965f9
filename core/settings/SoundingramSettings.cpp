/*
 * Reads and writes the Soundingram's three kinds of settings file through ordered item lists bound
 * to the shared objects Gram, Cfg, GramScale and Styles. One list describes a file for reading,
 * writing and defaults, so the three cannot drift apart. The lists for scaling and styles bind
 * single array elements, so the arrays must have their size before a list is built. A file that
 * cannot be read leads to defaults in memory and a fresh file on disk.
 */
#include "core/settings/SoundingramSettings.h"

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SettingsFile.h"

namespace velt {

namespace {

using namespace settings;

// Records 3 to 11 of the .SDG file.
Items SoundingramItems() {
    using S = SoundingramSettings;
    From<S> f{Gram};
    // The order of the items is the file format; a new field in the middle would shift each value
    // after it. Three items belong to Cfg, so loading this file also changes the diagram's wind
    // unit, pressure limit and ozone unit. When defaults are set, the limit becomes 100 and the
    // ozone unit "nbar", while the wind unit stays as it is.
    Items it{f(Kind::Long, &S::GramOptionsTop), f(Kind::Long, &S::GramOptionsLeft),
             f(Kind::Integer, &S::GramToolTop), f(Kind::Integer, &S::GramToolLeft), NL(),
             f(Kind::Integer, &S::GramSoundings), f(Kind::Integer, &S::GramPanels),
             f(Kind::Logical, &S::GramWindPlots), Bind(Kind::Text, Cfg.WindUnits_s, Keep), NL(),
             f(Kind::Integer, &S::GramCompare), f(Kind::Logical, &S::GramIdentical),
             f(Kind::Logical, &S::GramAutoTop), Bind(Kind::Single, Cfg.MBLimit, Value(100.0f)), NL(),
             f(Kind::Text, &S::GramLeft1_s), f(Kind::Text, &S::GramRight1_s), f(Kind::Logical, &S::GramHGrid),
             f(Kind::Text, &S::GramHeightMode_s), NL(),
             f(Kind::Text, &S::GramLeft2_s), f(Kind::Text, &S::GramRight2_s), f(Kind::Text, &S::GramAxis2Place_s), NL(),
             f(Kind::Logical, &S::GramVGrid), f(Kind::Text, &S::GramTempUnit_s), f(Kind::Text, &S::GramPTUnit_s),
             f(Kind::Text, &S::GramWaterUnit_s), NL(),
             f(Kind::Logical, &S::GramConsolidate), f(Kind::Integer, &S::GramIntervalTop),
             f(Kind::Integer, &S::GramIntervalLeft), NL(),
             Bind(Kind::Text, Cfg.OzoneUnits_s, Value(std::string("nbar"))), f(Kind::Text, &S::ShearDepthUnit_s),
             f(Kind::Integer, &S::ShearDepth), NL(),
             f(Kind::Text, &S::GramLeft3_s), f(Kind::Text, &S::GramRight3_s), f(Kind::Logical, &S::GramDifference),
             Lay(Kind::ReadEnd)};
    Repeat(it, Kind::Empty, 7);  // spare fields, skipped by SkipSpares
    it.push_back(NL());
    return it;
}

// The rest of record 11 after the fields read: the spare fields, empty items the item reader
// would take from the next line at the line's end.
void SkipSpares(vb::ItemReader& r) {
    // A comma just before the read position means that the record goes on, so its rest is dropped.
    // Without one the reader already stands on the next line, and another lineInput would swallow
    // the three selection counts. The test for at > 0 guards the index at - 1.
    const std::size_t at = r.position();
    if (at > 0 && r.bytes()[at - 1] == ',') r.lineInput();
}

void FreshSelection() {
    Gram.GramItemCount.redim(3);
    Gram.GramItems.redim(3, kGramMaxItems);
}

// Lines 7 to 404 of the style file bound to the arrays as they are now dimensioned; a colour
// default only for the codes of the default table, so that the others keep what they hold.
constexpr int32_t kDefaultGramColor[4] = {255, 16711680, 39680, 16512};
// One entry serves a parameter in all three toolbar rows: code 11 also colours 12 and 112.
struct DefaultColour {
    long code;
    int32_t colour;
};
// The last entry, 67, reaches 68 and 168, so the expanded codes stay within 199. Codes such as 69
// to 101 get no default. Colour 33023 is 255 + 256 * 128, thus red 255 and green 128.
constexpr DefaultColour kDefaultColours[] = {
    {1, 255},       {3, 8388672},   {5, 8388736},   {7, 15602136},  {9, 16711680},  {11, 33023},
    {13, 16512},    {15, 4227072},  {17, 3395631},  {19, 32768},    {21, 16744576}, {23, 8421631},
    {25, 14445000}, {27, 55040},    {29, 4194432},  {31, 16711935}, {33, 32896},    {35, 0},
    {37, 16711680}, {39, 12615680}, {41, 6961351},  {43, 991111},   {45, 0},        {47, 0},
    {49, 7291352},  {51, 30186},    {53, 16711680}, {55, 16711808}, {57, 16755712}, {59, 0},
    {61, 0},        {63, 0},        {65, 0},        {67, 0}};
constexpr int16_t kDefaultWidth = 2;

// The items refer to the elements of Styles, so the list must be built after any redim and not
// kept across one.
Items StyleItems() {
    Items it;
    Repeat(it, Kind::Zero, 10);
    it.push_back(NL());
    Repeat(it, Kind::EmptyText, 10);
    it.push_back(NL());
    Repeat(it, Kind::True, 10);
    it.push_back(NL());
    for (long k = 1; k <= 4; ++k) it.push_back(Bind(Kind::Long, Styles.GramColor(k), Value(kDefaultGramColor[k - 1])));
    it.push_back(NL());
    vb::Array<int32_t> colourDefault(kGramStyleCodes);
    vb::Array<int16_t> hasDefault(kGramStyleCodes);
    for (const DefaultColour& d : kDefaultColours)
        for (long code : {d.code, d.code + 1, d.code + 101}) {
            colourDefault(code) = d.colour;
            hasDefault(code) = 1;
        }
    // The hasDefault array is needed because 0 is itself a default colour (black, as for code 35)
    // and cannot mark a code without one.
    for (long c = 1; c <= kGramStyleCodes; ++c) {
        it.push_back(Bind(Kind::Long, Styles.ProfileColor(c), hasDefault(c) ? Value(colourDefault(c)) : Value(Keep)));
        it.push_back(NL());
    }
    for (long c = 1; c <= kGramStyleCodes; ++c) {
        it.push_back(Bind(Kind::Integer, Styles.ProfileWidth(c), Value(kDefaultWidth)));
        it.push_back(NL());
    }
    // Reading stops here, after the widths. The 199 zero lines that follow are only written and
    // bring the file to its 603 lines.
    it.push_back(Lay(Kind::ReadEnd));
    for (long c = 1; c <= kGramStyleCodes; ++c) {
        it.push_back(Lay(Kind::Zero));
        it.push_back(NL());
    }
    return it;
}

// One line per code: automatic flag, minimum, maximum. The default is -1, 0, 0, so the fixed range
// plays no part until the flag is cleared. Both arrays must be dimensioned first, as GetGScaling
// does.
Items ScalingItems() {
    Items it;
    Repeat(it, Kind::Zero, 10);
    it.push_back(NL());
    for (long c = 1; c <= kGramScaleCodes; ++c) {
        it.push_back(Bind(Kind::Logical, GramScale.GramAutoScale(c), Value(int16_t{-1})));
        it.push_back(Bind(Kind::Double, GramScale.GramFixedScale(0, c), Value(0.0)));
        it.push_back(Bind(Kind::Double, GramScale.GramFixedScale(1, c), Value(0.0)));
        it.push_back(NL());
    }
    return it;
}

std::string ScalingFile() { return Paths.DriveConfigs + "Gscaling" + Paths.CFGnum_s + ".Dat"; }

}  // namespace

std::string SoundingramFile(const std::string& name) {
    const std::string& cfg = Paths.CFGnum_s;
    std::string file;
    // The panel name needs both the flag and a non-empty text; with an empty name the batch flags
    // decide even in a Custom View. The configuration number is not added to a panel's file name
    // here, only the suffix.
    if (!name.empty() && Modes.CustomViewMode == -1) file = "VELTview" + name + Modes.CustomViewSuffix + ".SDG";
    else if (Gram.AutoRun == -1) file = "VELTauto" + cfg + ".SDG";
    else if (Gram.GramBatchSettings == -1) file = "VELTauto" + cfg + ".SG2";
    else file = "VELT" + cfg + ".SDG";
    return Paths.DriveConfigs + file;
}

void GetSoundingG(std::string& name) {
    WHATSUB("GetSoundingG");
    const std::string path = SoundingramFile(name);
    const Items items = SoundingramItems();
    const ReadOutcome res = TryRead(path, [&](vb::ItemReader& r) {
        ReadHeader(r);
        ReadItems(r, items);
        SkipSpares(r);
        FreshSelection();
        // The three counts come first because they tell how many codes follow. Counts 2, 0, 1 mean
        // three more values, stored as (1,1), (1,2) and (3,1).
        for (long p = 1; p <= 3; ++p) Gram.GramItemCount(p) = r.readInteger();
        for (long p = 1; p <= 3; ++p)
            for (long i = 1; i <= Gram.GramItemCount(p); ++i) Gram.GramItems(p, i) = r.readInteger();
    });
    if (res.ok) {
        // The two units are repaired as a pair: if one is empty, the other is set to "mb" as well,
        // even if it held a value.
        if (Gram.GramLeft3_s.empty() || Gram.GramRight3_s.empty()) Gram.GramLeft3_s = Gram.GramRight3_s = "mb";
    } else {
        // A read can fail halfway, so the options already taken from the file are overwritten too,
        // and the selection is emptied. KeepDamaged must run before the save, which writes to the
        // same path.
        SetDefaults(items);
        FreshSelection();
        KeepDamaged(path, res, Folder::Config);
        SaveSoundingG(name);
    }
    Cfg.WindShafts = -1;
}

void SaveSoundingG(std::string& name) {
    WHATSUB("SaveSoundingG");
    vb::ItemWriter w = Compose(VersionCode, {SoundingramItems()});
    // The selection is not part of the item list, since its length varies; it is appended in the
    // order GetSoundingG reads it, counts on one line and then one code per line.
    for (long p = 1; p <= 3; ++p) w.writeWhole(Gram.GramItemCount(p));
    w.endLine();
    for (long p = 1; p <= 3; ++p)
        for (long i = 1; i <= Gram.GramItemCount(p); ++i) w.writeWhole(Gram.GramItems(p, i)).endLine();
    Save(SoundingramFile(name), w);
}

void GetGScaling() {
    WHATSUB("GetGScaling");
    GramScale.GramScaleCount = static_cast<int16_t>(kGramScaleCodes);
    GramScale.GramAutoScale.redim(kGramScaleCodes);
    GramScale.GramFixedScale.redim(1, kGramScaleCodes);
    // The restore action is empty because the save below runs in either case.
    ReadOrRestore(ScalingFile(), ScalingItems(), [] {});
    SaveGScaling();  // written back at once, read or restored
}

void SaveGScaling() {
    WHATSUB("SaveGScaling");
    // This also suppresses the write-back in GetGScaling, so a Custom View panel reads the scaling
    // but leaves the file alone.
    if (Modes.CustomViewMode == -1) return;
    Save(ScalingFile(), Compose(VersionCode, {ScalingItems()}));
}

void EraseGScaling() {
    GramScale.GramAutoScale.erase();
    GramScale.GramFixedScale.erase();
}

std::string StyleFile(int16_t wide, const std::string& name) {
    const std::string& cfg = Paths.CFGnum_s;
    std::string file;
    // The wide flag is tested first, so the name and the Custom View flag have no effect on the
    // Soundingram's own file.
    if (wide == 0) file = "GIntervals" + cfg + ".Dat";
    else if (Modes.CustomViewMode == -1) file = "GIntervalsWide" + name + "_" + cfg + ".Dat";
    else file = "GIntervalsWide" + cfg + ".Dat";
    return Paths.DriveConfigs + file;
}

// Changes the styles in memory only; no file is written.
void SetDefaultStyles() { SetDefaults(StyleItems()); }

void GetGIntervals(int16_t wide, const std::string& name) {
    WHATSUB("GetGIntervals");
    Styles.ProfileColor.redim(kGramStyleCodes);
    Styles.ProfileWidth.redim(kGramStyleCodes);
    // Outside a Custom View the name is dropped; StyleFile would not use it there, so the restored
    // file is the one that was tried.
    const std::string keptName = Modes.CustomViewMode == -1 ? name : std::string();
    ReadOrRestore(StyleFile(wide, name), StyleItems(), [&] { SaveGIntervals(wide, keptName); });
}

void SaveGIntervals(int16_t wide, const std::string& name) {
    WHATSUB("SaveGIntervals");
    Save(StyleFile(wide, name), Compose(VersionCode, {StyleItems()}));
}

}  // namespace velt
