/*
 * Drives table-based tests over the settings files: it resets the global settings groups, gives
 * each test its own scratch folders, and lists how each kind of file is found, read, written and
 * enumerated. A case holds lambdas, so its path and item list are worked out from the globals in
 * force at the time of the call. The item lists point into those same globals, which lets one
 * routine copy or alter fields without knowing their file. Where a case has a prepare step, run it
 * before asking for the layout, because the analysis box layout depends on how many items exist by
 * then.
 */
#include "core/settings/tests/SettingsTestSupport.h"

#include <filesystem>

#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/FogLayerSettings.h"
#include "core/settings/FogTables.h"
#include "core/settings/HazardSettings.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/MaxTempOptions.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/RawEditorDefaults.h"
#include "core/settings/SettingsLayouts.h"
#include "core/settings/SevereTable.h"
#include "core/settings/SnrValue.h"
#include "core/settings/SystemConfig.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace fs = std::filesystem;

namespace velt::test {

using namespace settings;

// Assigns an empty object to each group, so fields fall back to their declared initial values. Two
// globals are only partly reset: of Snd just StormMode, and of Paths just the configuration
// number. The folders in Paths survive this call, which is why SetUp and TearDown clear Paths
// themselves afterwards.
void ResetAllSettings() {
    Pgm = {};
    Snr = {};
    Svr = {};
    FogTbl = {};
    Haz = {};
    FogLayers = {};
    Cfg = {};
    Sys = {};
    Cursor = {};
    PathSys = {};
    Hodo = {};
    Hodo3D = {};
    ThermoBox = {};
    Vent = {};
    RawEd = {};
    MaxTmp = {};
    Snd.StormMode = "AUTO";
    Modes = {};
    Load = {};
    Words = {};
    Log = {};
    Paths.CFGnum_s = "0";
}

// The order matters: Paths is emptied after the reset and filled last, since clearing it later
// would wipe the scratch folders again.
void SettingsTest::SetUp() {
    ResetAllSettings();
    Paths = {};
    for (const char* sub : {"cfg", "prog", "all"}) fs::create_directories(dir.path() + "/" + sub);
    // The folders end in "/" because file names are appended directly, as in DriveP + "VELT.SYS".
    Paths.DriveConfigs = dir.path() + "/cfg/";
    Paths.DriveP = dir.path() + "/prog/";
    Paths.DriveAllUsers = dir.path() + "/all/";
    // The user folder and the all-users folder are the same directory here, so a file written
    // through one is visible through the other.
    Paths.DriveUser = dir.path() + "/all/";
    // Flags use -1 for true and 0 for false. Tests start with the right to write; a test of the
    // read-only case sets this to 0 itself.
    Paths.SettingsWritable = -1;
    Paths.ServerPC = -1;
}

void SettingsTest::TearDown() {
    // Catches the opposite of an unexpected question: a test queued an answer, but the code under
    // test never asked. Without it such a test would pass unnoticed.
    EXPECT_FALSE(prompts.pending()) << "an answer queued for a question that was not asked";
    ResetAllSettings();
    Paths = {};
}

// Creating the folder is harmless when it already exists, so the same name may be asked for twice
// and gives the same path.
std::string SettingsTest::folder(const std::string& name) const {
    std::string p = dir.path() + "/" + name + "/";
    fs::create_directories(p);
    return p;
}

// The variant may hold an alternative that is not a pointer. The constexpr test keeps that
// alternative from being converted to an address, which would not compile, and the explicit return
// type lets both branches agree.
const void* SlotAddress(const Item& it) {
    return std::visit(
        [](auto p) -> const void* {
            if constexpr (std::is_pointer_v<decltype(p)>)
                return p;
            else
                return nullptr;
        },
        it.slot);
}

// Copies the values, not the addresses, so a snapshot stays as it was when the fields change
// later. Items without a field are skipped, so position n in the result need not be item n in the
// list.
std::vector<Value> Snapshot(const Items& items) {
    std::vector<Value> out;
    for (const Item& it : items) {
        std::visit(
            [&](auto p) {
                if constexpr (std::is_pointer_v<decltype(p)>) out.emplace_back(*p);
            },
            it.slot);
    }
    return out;
}

// The item's kind picks the type taken from the slot, and the two must agree: std::get throws
// std::bad_variant_access if they do not. Fields in `fixed` are matched by address, so the set has
// to name the very globals that the items bind.
void ChangeEveryField(const Items& items, const std::set<const void*>& fixed, const std::string& root) {
    // Kept across calls so that folder names do not repeat in a run: if one call ends at f3, the
    // next begins at f4, and a path field gets a new value even under the same root.
    static int serial = 0;
    for (const Item& it : items) {
        if (fixed.count(SlotAddress(it))) continue;
        switch (it.kind) {
        case Kind::Logical:
        case Kind::Flag: {
            // A reference, so the flip lands in the setting itself. Any nonzero value becomes 0,
            // and 0 becomes -1.
            int16_t& v = *std::get<int16_t*>(it.slot);
            v = v ? 0 : -1;
            break;
        }
        case Kind::Integer: *std::get<int16_t*>(it.slot) += 1; break;
        case Kind::Long: *std::get<int32_t*>(it.slot) += 7; break;
        // The steps 0.5 and 0.25 are exact in binary, so 2 becomes 2.5 or 2.25 without a rounding
        // error of its own.
        case Kind::Single: *std::get<float*>(it.slot) += 0.5f; break;
        case Kind::Double: *std::get<double*>(it.slot) += 0.25; break;
        case Kind::Text: *std::get<std::string*>(it.slot) += "x"; break;
        case Kind::Path: {
            // The folder is made before the field receives its name, so the path already exists
            // when a reader looks at it.
            std::string p = root + "/f" + std::to_string(++serial) + "/";
            fs::create_directories(p);
            *std::get<std::string*>(it.slot) = p;
            break;
        }
        default: break;
        }
    }
}

// Only the marker and version get quotes here; the given lines go in verbatim and must bring their
// own. The first given line therefore comes back as index 2 from Lines.
std::string SettingsText(const std::string& version, const std::vector<std::string>& lines) {
    std::string out = "\"" + std::string(kMarker) + "\"\r\n\"" + version + "\"\r\n";
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// A closing CR LF adds no empty last entry, while an empty line in the middle is kept: "a", an
// empty line and "b" give three entries. Empty input gives none.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < bytes.size()) {
        std::size_t end = bytes.find("\r\n", from);
        // A last line that lacks its CR LF still counts. The start then moves past the end of the
        // text, which stops the loop.
        if (end == std::string::npos) end = bytes.size();
        out.push_back(bytes.substr(from, end - from));
        from = end + 2;
    }
    return out;
}

// Used to cut a file short at a line boundary. With fewer than n complete lines the whole text
// comes back, and n = 0 gives an empty text.
std::string FirstLines(const std::string& bytes, int n) {
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = bytes.find("\r\n", pos);
        if (pos == std::string::npos) return bytes;
        pos += 2;
    }
    return bytes.substr(0, pos);
}

namespace {

Items Join(std::initializer_list<Items> parts) {
    Items out;
    for (const Items& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

int16_t thmCount = 0;  // stands in for the item count of the .THM header, which no field holds

// The initialisers go by position: name, path, layout, read, save, fixed fields, version, line
// count and the optional prepare step. The line count includes the marker and version lines, so
// the 4 of the SNR file means two lines of data.
std::vector<SettingsFileCase> BuildCases() {
    const std::string v = std::string(VersionCode), vx = v + "X";
    std::vector<SettingsFileCase> c;
    c.push_back({"program preferences", [] { return ConfigFile(".PGM"); },
                 [] { return Join({ProgramItemsHead(true), ProgramItemsTail()}); },
                 [] { GetProgram(0, true); }, [] { SaveProgram(); },
                 [] {
                     return std::set<const void*>{&Pgm.CompareOption, &Pgm.CAPEInterval, &Pgm.HelpType, &Pgm.ShearCheck};
                 },
                 v, 31});
    c.push_back({"SNR value", [] { return ConfigFile(".SNX"); }, [] { return SnrItems(); }, [] { GetSNRvalue(""); },
                 [] { SaveSNRvalue(""); }, [] { return std::set<const void*>{}; }, v, 4});
    // The 60 lines are the marker, the version, one header line, 52 parameter rows and five lines
    // of colour items.
    c.push_back({"severe table", [] { return ConfigFile(".TBL"); },
                 [] {
                     Items it = SevereHeaderItems(false);
                     for (int i = 1; i <= kSevereParameters; ++i) it = Join({it, SevereRowItems(i)});
                     return Join({it, SevereColorItems()});
                 },
                 [] { GetTable(); }, [] { SaveTable(); },
                 [] {
                     // The depth-bearing names are rebuilt from the preferences on every read.
                     return std::set<const void*>{&Svr.SvrWxName(12), &Svr.SvrWxName(16), &Svr.SvrWxName(18)};
                 },
                 vx, 60});
    // The lambdas capture n by value because they are called long after the loop has ended; a
    // reference would dangle.
    for (int16_t n : {1, 2})
        c.push_back({"fog table " + std::to_string(n), [n] { return FogTableFileName(n); },
                     [n] { return Join({FogBinItems(n), FogPredictorItems(n)}); }, [n] { GetTableFog(n); },
                     [n] { SaveTableFog(n); }, [] { return std::set<const void*>{}; }, v, 115});
    c.push_back({"hazards", [] { return ConfigFile(".HAZ"); }, [] { return HazardItems(); }, [] { GetHazards(); },
                 [] { SaveHazards(); }, [] { return std::set<const void*>{}; }, v, 4});
    c.push_back({"fog layers", [] { return ConfigFile(".FOG"); }, [] { return FogLayerItems(); }, [] { GetFogs(); },
                 [] { SaveFogs(); }, [] { return std::set<const void*>{}; }, v, 6});
    c.push_back({"diagram configuration", [] { return ConfigFile(".CFG"); },
                 [] { return Join({ConfigItemsHead(), ConfigItemsCustomLines(), ConfigItemsTail()}); },
                 [] { GetConfig(""); }, [] { SaveConfig(""); },
                 [] { return std::set<const void*>{&Cfg.VerticalMode_s, &Cfg.HeightMode_s}; }, v, 66});
    c.push_back({"system configuration", [] { return ConfigFile(".SYS"); },
                 [] { return Join({SystemItemsOld(), SystemItemsNew()}); }, [] { GetSystem(); },
                 [] {
                     Paths.SavedDriveD = Paths.DriveD;
                     SaveSystem();
                 },
                 [] { return std::set<const void*>{&Sys.SysSpareValue}; }, v, 101});
    // The default configuration is one digit of the eight: it gets one other than "0" before
    // the change, which leaves it as it is.
    c.push_back({"path file", [] { return Paths.DriveP + "VELT.SYS"; }, [] { return PathFileItems(); },
                 [] { GetSys(); }, [] { SaveSys(); }, [] { return std::set<const void*>{&PathSys.DefaultCFGnum_s}; },
                 v, 16, [] { PathSys.DefaultCFGnum_s = "5"; }});
    // Two of the fixed fields belong to Snd and Cfg, since reading this file also sets values
    // outside the Hodo group.
    c.push_back({"hodograph", [] { return ConfigFile(".HOD"); }, [] { return HodoItems(); }, [] { GetHodo(""); },
                 [] { SaveHodo(""); },
                 [] {
                     return std::set<const void*>{&Snd.StormMode, &Hodo.FrontLabels, &Hodo.DrawFronts,
                                                  &Cfg.HeightMode_s};
                 },
                 v, 17});
    c.push_back({"3-D hodograph", [] { return ConfigFile(".H3D"); }, [] { return Hodo3DItems(); },
                 [] { GetHodo3D(); }, [] { SaveHodo3D(); }, [] { return std::set<const void*>{}; }, v, 3});
    // The layout follows the current number of items, so it must be fetched again after the arrays
    // change size. Its 3 lines are marker, version and header; each item adds one more.
    c.push_back({"analysis box", [] { return ConfigFile(".THM"); },
                 [] {
                     Items it = ThermoHeaderItems(thmCount, false);
                     for (long i = 1; i <= ThermoBox.ThermoItems.ubound(); ++i) it = Join({it, ThermoItemRecord(i)});
                     return it;
                 },
                 [] { GetThermo(""); }, [] { SaveThermo(""); },
                 [] { return std::set<const void*>{&thmCount}; }, vx, 3,
                 [] {
                     // One record draws on all three arrays, so they are resized together to the
                     // same upper bound.
                     ThermoBox.ThermoItems.redim(2);
                     ThermoBox.ThermoItemOption.redim(2);
                     ThermoBox.ThermoItemParam.redim(2);
                     ThermoBox.ThermoItems(1) = "K Index";
                     ThermoBox.ThermoItems(2) = "Column2";
                 }});
    c.push_back({"ventilation index", [] { return ConfigFile(".VAR"); }, [] { return VarItems(); },
                 [] { GetVAR(""); }, [] { SaveVAR(""); }, [] { return std::set<const void*>{}; }, vx, 9});
    c.push_back({"raw-data editor", [] { return ConfigFile(".RAW"); }, [] { return RawEditorItems(); },
                 [] { GetRawE(); }, [] { SaveRAWE(); }, [] { return std::set<const void*>{&RawEd.LatLonFormat}; }, v,
                 10});
    c.push_back({"maximum temperature", [] { return ConfigFile(".MTO"); }, [] { return MaxTempItems(); },
                 [] { GetMaxSfcTmpOpt(); }, [] { SaveMaxSfcTmpOpt(); }, [] { return std::set<const void*>{}; }, v,
                 30});
    return c;
}

}  // namespace

// Built on the first call rather than at program start, so it does not depend on the order in
// which globals of different source files are initialised. The reference stays valid for the rest
// of the run.
const std::vector<SettingsFileCase>& SettingsFileCases() {
    static const std::vector<SettingsFileCase> cases = BuildCases();
    return cases;
}

}  // namespace velt::test
