/*
 * Loads, defaults, mends and saves the per-code contour settings (interval, colour, line style,
 * thickness, gradient name) and a few section-wide switches, all held in the shared XStore.
 * Loading first checks the support file, then dimensions the arrays and reads the settings file
 * item by item. A complete read is mended in memory; a failed one is replaced by the built-in
 * table, which is then saved to the same path. The reader and the writer must list the same items
 * in the same order, since the file is read by position. Loading has to come before saving,
 * because it sets the store's size and arrays.
 */
#include "xsection/SectionIntervals.h"

#include <optional>

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/StartupState.h"
#include "core/settings/SettingsFile.h"
#include "platform/Prompts.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

constexpr int16_t kPressureLines = 12;
constexpr int16_t kMeteoFlags = 100;
// Length of each of the two filler blocks that end a saved file, so 200 lines in all.
constexpr int kReservedLines = 100;

// Red sits in the lowest byte and blue in the third: 64, 0, 128 gives 64 + 0 + 8388608 = 8388672.
int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// One row of the built-in defaults: codes first..last take the values; a negative interval,
// colour or style leaves the element as it is, an empty optional gradient too.
struct DefaultRow {
    // Both ends are included, so the row 56..141 sets 86 codes.
    int first, last;
    float interval;  // < 0: unset
    // Only r is tested: when it is negative, g and b are ignored. Black (0, 0, 0) therefore counts
    // as a set colour.
    int r, g, b;     // r < 0: unset
    int style;       // 0: unset
    int thickness;
    // An empty string differs from nullptr: it clears the name, while nullptr leaves it alone.
    const char* gradient;  // nullptr: unset
};

constexpr const char* kDef = "P_ Default";
constexpr const char* kTurb = "P_ Turbulence";
constexpr const char* kIcing = "P_ Icing";
constexpr const char* kCape = "P_ CAPE and Omega";
constexpr const char* kCross = "P_ Cross and UV Winds";
constexpr const char* kStd = "P_ Standard";
constexpr const char* kNone = "";

// The rows cover codes 1 to 164 without gap or overlap, so their order doesn't matter. Code 0 has
// only a gradient name, which SetDefaults gives separately. A new code needs a row here, or it
// gets no defaults.
constexpr DefaultRow kDefaults[] = {
    {1, 1, 5, 255, 0, 0, 2, 1, kDef},          {2, 2, 5, 64, 0, 128, 1, 1, kDef},
    {3, 3, 5, 128, 0, 128, 1, 1, kDef},        {4, 4, 5, 0, 128, 64, 2, 1, kDef},
    {5, 5, 5, 0, 128, 0, 3, 1, kDef},          {6, 6, 10, 128, 128, 255, 1, 1, kDef},
    {7, 7, 1, 128, 128, 0, 3, 1, kDef},        {8, 8, 0.001f, 52, 148, 184, 2, 1, kDef},
    {9, 9, 10, 128, 0, 64, 1, 1, kDef},        {10, 10, 10, 255, 0, 255, 1, 1, kDef},
    {11, 11, 0.1f, 255, 128, 128, 1, 1, kDef}, {12, 12, 50, 0, 0, 0, 1, 1, kDef},
    {13, 13, 10, 128, 64, 0, 1, 1, kStd},      {14, 14, 10, 255, 128, 0, 1, 1, kCross},
    {15, 15, 10, 200, 105, 220, 1, 1, kCross}, {16, 16, 10, 0, 215, 0, 1, 1, kCross},
    {17, 17, 0.1f, 0, 0, 255, 1, 1, kDef},     {18, 18, 100, 0, 0, 0, 1, 1, "P_ Clouds"},
    {19, 19, 100, 255, 0, 255, 1, 1, kTurb},   {20, 20, 100, 255, 128, 0, 2, 1, kTurb},
    {21, 21, 100, 0, 0, 0, 1, 1, kTurb},       {22, 22, 100, 128, 128, 0, 3, 1, kTurb},
    {23, 23, 100, 0, 128, 255, 1, 1, kIcing},  {24, 24, 100, 128, 0, 255, 2, 1, kIcing},
    {25, 25, 100, 255, 128, 0, 3, 1, "P_ Lightning"},
    {26, 26, 100, 128, 0, 64, 2, 1, "P_ Contrails"},
    {27, 27, 100, 255, 0, 0, 1, 1, "P_ Ducting"},
    {28, 39, 100, 0, 0, 0, 1, 2, kNone},       {40, 40, 100, 0, 0, 0, 1, 2, kNone},
    {41, 41, 100, 255, 0, 0, 1, 2, kNone},     {42, 42, 100, 128, 0, 255, 1, 2, kNone},
    {43, 43, 100, 39, 184, 112, 1, 2, kNone},  {44, 44, 10, 231, 4, 255, 1, 1, kDef},
    {45, 45, 5, 255, 0, 0, 1, 1, kCape},       {46, 46, 0.5f, 0, 0, 255, 1, 1, kCape},
    {47, 47, 5, 216, 17, 238, 1, 1, kDef},     {48, 48, 5, 47, 208, 51, 3, 1, kDef},
    {49, 49, 0.1f, 255, 0, 128, 1, 1, kDef},   {50, 50, 2, 0, 128, 192, 1, 1, kDef},
    {51, 51, 2, 0, 0, 0, 3, 1, kStd},          {52, 52, 50, 0, 0, 0, 1, 2, "P_ Inversions"},
    {53, 53, 50, 0, 0, 0, 1, 3, "P_ Fronts"},  {54, 54, 100, 255, 128, 0, 1, 2, "P_ Fog"},
    {55, 55, 0.1f, 255, 0, 0, 1, 1, kCape},    {56, 141, 100, 0, 0, 0, 1, 2, nullptr},
    {142, 149, -1, -1, 0, 0, 0, 1, nullptr},   {150, 150, 5, 216, 65, 111, 1, 1, kDef},
    {151, 151, -1, -1, 0, 0, 0, 1, kCape},     {152, 152, 10, 128, 128, 255, 1, 1, kDef},
    {153, 153, 5, 128, 0, 255, 1, 1, kDef},    {154, 154, 5, 128, 64, 0, 1, 1, kDef},
    {155, 155, 100, 0, 0, 0, 1, 2, kNone},     {156, 158, 1, 0, 0, 0, 1, 1, kDef},
    {159, 159, 50, 0, 0, 0, 1, 1, kDef},       {160, 160, 1, 0, 0, 0, 1, 1, "P_ Thermal Index"},
    {161, 161, 2, 0, 0, 0, 1, 1, "P_ Backscatter"},
    {162, 162, 2, 0, 0, 0, 1, 1, "P_ SNR"},    {163, 164, 1, 0, 0, 0, 1, 1, kDef},
};

// A gradient name that marks an unfinished file: it begins with the pilcrow (byte 182 of the
// Windows code page, or its UTF-8 form).
bool Unfinished(const std::string& name) {
    // An empty name is a finished one; the test also keeps name[0] from being read as a character
    // of the name.
    if (name.empty()) return false;
    if (static_cast<unsigned char>(name[0]) == 0xB6) return true;
    return name.size() >= 2 && static_cast<unsigned char>(name[0]) == 0xC2 && static_cast<unsigned char>(name[1]) == 0xB6;
}

// Thrown by ReadStore to give up a file in mid-read; a type of its own, because no read error has
// occurred that would carry a number.
struct Unfinished182 {};

// Elements that a row marks as unset, such as the interval and colour of codes 142..149, keep what
// the store held on entry.
void SetDefaults(SectionIntervalStore& s) {
    s.MeteoShadow = 0;
    s.MeteoSmoothing = 0;
    s.PVULimitTF = -1;
    s.MagnifyNegativeTF = -1;
    s.XGradient_s(0) = "P_ Wind Barbs";
    for (const DefaultRow& row : kDefaults) {
        for (int c = row.first; c <= row.last; ++c) {
            if (row.interval >= 0) s.XInterval(c) = row.interval;
            if (row.r >= 0) s.XColor(c) = Rgb(row.r, row.g, row.b);
            if (row.style > 0) s.XStyle(c) = static_cast<int16_t>(row.style);
            // Thickness has no unset mark: each row writes it, even one that leaves interval,
            // colour and style alone.
            s.XThickness(c) = static_cast<int16_t>(row.thickness);
            if (row.gradient) s.XGradient_s(c) = row.gradient;
        }
    }
    s.ZeroLineThickTF = -1;
    s.CloudDotTF = 0;
    s.OzoneUnit_s = "nbar";
    s.RefractivityUnit_s = "N";
    s.CrossWindDirection = 360;
    for (int i = 1; i <= kPressureLines; ++i) s.PressureLineTF(i) = 0;
}

// Runs only after a complete read. Zero or empty is taken to mean "not given", so a stored
// cross-wind direction of 0 becomes 360, the same bearing. The mended values stay in memory until
// the next save.
void Repair(SectionIntervalStore& s) {
    if (s.OzoneUnit_s.empty()) s.OzoneUnit_s = "nbar";
    if (s.RefractivityUnit_s.empty()) s.RefractivityUnit_s = "N";
    if (s.CrossWindDirection == 0) s.CrossWindDirection = 360;
    const struct {
        int code;
        const char* gradient;
    } names[] = {{157, kDef}, {158, kDef}, {159, kDef}, {163, kDef},
                 {160, "P_ Thermal Index"}, {161, "P_ Backscatter"}, {162, "P_ SNR"}};
    for (const auto& n : names)
        if (s.XGradient_s(n.code).empty()) s.XGradient_s(n.code) = n.gradient;
    const struct {
        int code;
        float interval;
    } intervals[] = {{157, 1}, {158, 1}, {163, 1}, {161, 2}, {162, 2}, {kSectionStoreSize, 1}};
    // Only the listed codes are mended; a zero interval of another code is kept as read.
    for (const auto& n : intervals)
        if (s.XInterval(n.code) == 0) s.XInterval(n.code) = n.interval;
    // Cleared whatever the file says, so a gradient name stored for code 155 never survives a
    // load.
    s.XGradient_s(155).clear();
    for (int c = 1; c <= s.knum; ++c) {
        if (s.XThickness(c) == 0) s.XThickness(c) = 1;
        if (s.XStyle(c) == 0) s.XStyle(c) = 1;
    }
}

// The support file's first field; nothing when the file is missing or cannot be read (the
// start-up has already warned of a missing one).
std::optional<double> ItemsCount() {
    // A first field that raises a read error gives the same empty result as a missing file, and
    // the caller then lets the program go on.
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(Paths.DriveP + "CrossSectionItems.txt");
        return r.readDouble();
    } catch (const vb::RuntimeError&) {
        return std::nullopt;
    }
}

// The items check: a support file of another size means a program folder that does not match
// this program, and the program ends. Nobody may be there to read the box in a batch run: its
// text then goes to the run's log.
void CheckItemsFile() {
    // Only a count that was read and differs ends the program; no count at all passes.
    const std::optional<double> count = ItemsCount();
    if (!count || *count == kSectionItemsCount) return;
    const std::string title = "Configuration file problem";
    const std::string text = "CrossSectionItems.txt contains insufficient information.\r\n\r\nContact NIV for assistance.";
    SectionWindowBox(text, platform::style::Exclamation, title);
    // Thrown outside the try block of CrossSection_GetXIntervals, so it leaves that function
    // before the settings file is opened or rewritten.
    throw ProgramHalt(exitcode::Halted, "CrossSectionItems.txt holds " + std::to_string(*count) + " items");
}

// Fills the store directly, so an exception leaves it partly filled; the caller must then apply
// the defaults.
void ReadStore(vb::ItemReader& r, SectionIntervalStore& s) {
    r.readString();
    r.readString();
    s.MeteoShadow = r.readFlag();
    s.MeteoSmoothing = r.readFlag();
    // Steps over the two zeros and two empty texts the writer puts here; dropping one would shift
    // each later item.
    for (int i = 0; i < 4; ++i) r.skipItem();
    s.RefractivityUnit_s = r.readString();
    s.PVULimitTF = r.readFlag();
    s.MagnifyNegativeTF = r.readFlag();
    r.skipItem();
    for (int c = 1; c <= s.knum; ++c) s.XInterval(c) = r.readSingle();
    for (int c = 1; c <= s.knum; ++c) s.XColor(c) = r.readLong();
    for (int c = 1; c <= s.knum; ++c) s.XStyle(c) = r.readInteger();
    for (int c = 1; c <= s.knum; ++c) s.XThickness(c) = r.readInteger();
    // Names start at code 0, one more than the other lists, which start at 1.
    for (int c = 0; c <= s.knum; ++c) {
        s.XGradient_s(c) = r.readString();
        if (Unfinished(s.XGradient_s(c))) throw Unfinished182{};
    }
    s.ZeroLineThickTF = r.readFlag();
    s.CloudDotTF = r.readFlag();
    s.OzoneUnit_s = r.readString();
    s.CrossWindDirection = r.readInteger();
    for (int i = 1; i <= kPressureLines; ++i) s.PressureLineTF(i) = r.readFlag();
    // Reading ends here: the filler lines the writer adds after these flags are not needed for a
    // load to succeed.
    for (int i = 1; i <= kMeteoFlags; ++i) s.MeteoIndexTF(i) = r.readFlag();
}

}  // namespace

// The panel counts only in fusion mode: panel "2" with view "A" gives XIntervals2A.Dat. Otherwise
// the configuration number names the file, and all panels share it.
std::string SectionIntervalFileName(const std::string& panel) {
    if (!panel.empty() && XWin.FusionMode)
        return Paths.DriveConfigs + "XIntervals" + panel + XWin.FusionView_s + ".Dat";
    return Paths.DriveConfigs + "XIntervals" + Paths.CFGnum_s + ".Dat";
}

void CrossSection_GetXIntervals(const std::string& panel) {
    SectionIntervalStore& s = XStore;
    s.knum = kSectionStoreSize;
    s.LastMeteoSlot = kLastMeteoSlot;
    LogCheck("CrossSection:GetXIntervals:100");
    CheckItemsFile();
    s.XInterval.redim(s.knum);
    s.XColor.redim(s.knum);
    s.XStyle.redim(s.knum);
    s.XThickness.redim(s.knum);
    s.XGradient_s.redim(s.knum);
    s.PressureLineTF.redim(kPressureLines);
    s.MeteoIndexTF.redim(kMeteoFlags);
    const std::string path = SectionIntervalFileName(panel);
    LogCheck("CrossSection:GetXIntervals:101  knum =" + std::to_string(s.knum));
    settings::ReadOutcome outcome;
    // Noted before the read, so that the outcome can tell a missing file from one that is there
    // but failed.
    outcome.existed = vb::FileExists(vb::ResolvePath(path));
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(path);
        ReadStore(r, s);
        // Reached only when the last flag has been read; a file that ends early leaves ok unset
        // and gets the defaults.
        outcome.ok = true;
    } catch (const vb::RuntimeError& e) {
        outcome.error = e.number();
    } catch (const Unfinished182&) {
        outcome.error = vb::err::InvalidCall;
    }
    if (outcome.ok) {
        Repair(s);
        return;
    }
    SetDefaults(s);
    // Has to come before the save, which writes to the same path.
    settings::KeepDamaged(path, outcome, settings::Folder::Config);
    CrossSection_SaveXIntervals(panel);
}

// Takes its bounds from knum and the fixed line counts, so the arrays must already be dimensioned.
void CrossSection_SaveXIntervals(const std::string& panel) {
    // Without leave to write, nothing is saved and no error is raised; defaults just set by a load
    // still apply in memory.
    if (!settings::MayWrite(settings::Folder::Config)) return;
    const SectionIntervalStore& s = XStore;
    vb::ItemWriter w;
    settings::WriteHeader(w, VersionCode);
    // The constants hold the places that ReadStore skips.
    w.writeBool(s.MeteoShadow).writeBool(s.MeteoSmoothing).writeWhole(0).writeWhole(0).writeText("").writeText("");
    w.writeText(s.RefractivityUnit_s).writeBool(s.PVULimitTF).writeBool(s.MagnifyNegativeTF).writeBool(false).endLine();
    for (int c = 1; c <= s.knum; ++c) w.writeSingle(s.XInterval(c)).endLine();
    for (int c = 1; c <= s.knum; ++c) w.writeWhole(s.XColor(c)).endLine();
    for (int c = 1; c <= s.knum; ++c) w.writeWhole(s.XStyle(c)).endLine();
    for (int c = 1; c <= s.knum; ++c) w.writeWhole(s.XThickness(c)).endLine();
    for (int c = 0; c <= s.knum; ++c) w.writeText(s.XGradient_s(c)).endLine();
    w.writeBool(s.ZeroLineThickTF).writeBool(s.CloudDotTF).writeText(s.OzoneUnit_s).endLine();
    w.writeWhole(s.CrossWindDirection).endLine();
    for (int i = 1; i <= kPressureLines; ++i) w.writeBool(s.PressureLineTF(i)).endLine();
    for (int i = 1; i <= kMeteoFlags; ++i) w.writeBool(s.MeteoIndexTF(i)).endLine();
    for (int i = 0; i < kReservedLines; ++i) w.writeWhole(0).endLine();
    for (int i = 0; i < kReservedLines; ++i) w.writeBool(true).endLine();
    settings::Save(SectionIntervalFileName(panel), w);
}

}  // namespace velt
