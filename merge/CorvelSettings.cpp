/*
 * Loads and saves the merge program's settings and finds the folders it shares with the main
 * program. GetMergeSet has to succeed first: it reads the main program's hand-over file, completes
 * Paths.DriveP, and sets Paths.DriveConfigs and MergeVersionCode, on which the other functions
 * build their paths and file header. The merge settings live in the global MergeSet, and a single
 * item list describes them for reading, writing and defaults alike. A settings file that cannot be
 * read in full is replaced from memory, so a run can go on with usable values.
 */
#include "merge/CorvelSettings.h"

#include <filesystem>

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/MergeHandOver.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsLayouts.h"
#include "merge/MergeState.h"
#include "platform/Prompts.h"

namespace velt {

namespace {

using namespace settings;
namespace st = platform::style;

const std::string kBlankLine(vb::CrLf2);

void Warn(const std::string& text, const std::string& title) {
    platform::CurrentPrompts().MsgBox(text, st::Exclamation, title);
}

// Corvel.sys from line 3 on, in file order, with the defaults of a fresh file.
Items MergeSettingsItems() {
    // The items are bound to fields of the global MergeSet, so they stay valid after this function
    // returns. Their order is the file format itself: an item added or moved in the middle shifts
    // every value behind it in files already written.
    MergeSettings& s = MergeSet;
    Items it{Bind(Kind::Path, s.AutoMergePath1_s, std::string()), Bind(Kind::Path, s.AutoMergePath2_s, std::string()),
             Bind(Kind::Text, s.TempPattern, std::string("*.*")), Bind(Kind::Text, s.WindPattern, std::string("*.*")),
             NL(),
             Bind(Kind::Path, s.SinglePath, std::string()), Bind(Kind::Text, s.SingleMask, std::string(kDefaultSingleMask)),
             Bind(Kind::Integer, s.PurgeHoursSingle, int16_t{24}), NL(),
             Bind(Kind::Path, s.MultiPath, std::string()), Bind(Kind::Text, s.MultiMask, std::string(kDefaultMultiMask)),
             Bind(Kind::Integer, s.PurgeHoursMulti, int16_t{24}), NL(),
             Bind(Kind::Integer, s.MergeInterval, int16_t{5}), Bind(Kind::Flag, s.BothOnly, int16_t{-1}),
             Bind(Kind::Flag, s.TimeInterpolation, int16_t{-1}), Bind(Kind::Flag, s.WindsToTempLevels, int16_t{-1}),
             NL(),
             Bind(Kind::Flag, s.TimerOn, int16_t{0}), Bind(Kind::Integer, s.TimerHours, int16_t{1}),
             Bind(Kind::Integer, s.TimerMinutes, int16_t{0}), Bind(Kind::Flag, s.BeepFlag, int16_t{-1}),
             Bind(Kind::Flag, s.ExitAfterBatch, int16_t{-1}), NL(),
             // The upload switches are not part of the defaults: a reset leaves them as they are.
             Bind(Kind::Flag, s.FTPSingles, Keep), Bind(Kind::Flag, s.FTPMulti, Keep), NL()};
    // These items belong to no setting but hold their places in the line. Dropping them would make
    // the reader take their values for the settings that follow.
    Repeat(it, Kind::Zero, 5);
    it.insert(it.end(), {NL(), Bind(Kind::Path, s.AutoMergePathUA_s, std::string()),
                         Bind(Kind::Text, s.UpperAirPattern, std::string("*.*"))});
    Repeat(it, Kind::EmptyText, 3);
    it.insert(it.end(), {NL(), Bind(Kind::Flag, s.TimeSectionAfterMerge, int16_t{0}),
                         Bind(Kind::Flag, s.ElevDiffOption, int16_t{0}), Bind(Kind::Flag, s.CoupletOption, int16_t{0})});
    Repeat(it, Kind::Zero, 2);
    it.push_back(NL());
    return it;
}

// Relies on the final slash that GetMergeSet puts on DriveP.
std::string SettingsPath() { return Paths.DriveP + kMergeSettingsFile; }

// The beep is switched on whatever the file held, and an empty upper-air pattern becomes "*.*". It
// also runs after a failed read, before the file is written again, so the new file agrees with
// memory.
void AfterRead() {
    MergeSet.BeepFlag = -1;
    if (MergeSet.UpperAirPattern.empty()) MergeSet.UpperAirPattern = "*.*";
}

}  // namespace

MergeSetOutcome GetMergeSet() {
    WHATSUB("GetMergeSet");
    MergeSetOutcome out;
    // Needed before anything is joined to DriveP, and also for the comparison with the main
    // program's folder below, which is letter for letter: "/opt/velt" would not match
    // "/opt/velt/".
    if (!Paths.DriveP.empty() && Paths.DriveP.back() != '/') Paths.DriveP += '/';
    const std::string file = Paths.DriveP + std::string(kMergeHandOverFile);
    if (!vb::FileExists(file)) {
        Warn("Merge Error 104.   Contact NIV for assistance.  " + kBlankLine +
                 "First try starting and closing the VELT Program with System Administrator privileges.",
             "Corvel Path Error");
        return out;
    }
    // Read into locals first, so that a hand-over file that fails one of the checks below leaves
    // the shared folders, suffix and help type untouched.
    std::string configs, suffix, help;
    const ReadOutcome read = TryRead(file, [&](vb::ItemReader& r) {
        out.version = ReadHeader(r);
        ReadItems(r, {Bind(Kind::Path, configs, std::string()), Bind(Kind::Text, suffix, std::string()),
                      Bind(Kind::Text, help, std::string()), Bind(Kind::Path, out.mainFolder, std::string())});
    });
    if (!read.ok) {
        Warn("Merge Error 105." + kBlankLine +
                 "First try starting and closing the main VELT Program with System Administrator privileges, and "
                 "then start the Corvel program." +
                 kBlankLine + "Also, confirm that the Corvel.EXE file and the VELT.EXE are both located at this path ... " +
                 Paths.DriveP,
             "VELT Initialization Problem");
        return out;
    }
    std::error_code ec;
    if (configs.empty() || !std::filesystem::is_directory(configs, ec)) {
        Warn("Merge Error 101.   Contact NIV for assistance.", "Corvel Path Error");
        return out;
    }
    // The two programs must share one folder, written the same way: the main program rewrites
    // this file at every start, so another spelling means another copy of the programs.
    if (Paths.DriveP != out.mainFolder) {
        Warn("Merge Error 102." + kBlankLine + "The VELT Program path = " + out.mainFolder + kBlankLine +
                 "The Corvel path = " + Paths.DriveP + kBlankLine + "Both paths must be identical.",
             "Corvel Path Conflict");
        return out;
    }
    // back() is allowed here only because an empty configs was turned away above.
    if (configs.back() != '/') configs += '/';
    Paths.DriveConfigs = configs;
    Paths.CFGnum_s = suffix;
    Pgm.HelpType = help;
    // Kept so that SaveMergeSettings heads its file with the version the main program handed over.
    MergeVersionCode = out.version;
    SetMergeWorkFolders(Paths.DriveConfigs);
    out.ok = true;
    return out;
}

// Changes memory only; the file keeps its old values until SaveMergeSettings is called.
void MergeSettingsDefaults() { SetDefaults(MergeSettingsItems()); }

void SaveMergeSettings() {
    WHATSUB("SaveMergeSettings");
    // The built-in version code stands in until GetMergeSet has supplied one.
    const std::string version = MergeVersionCode.empty() ? std::string(VersionCode) : MergeVersionCode;
    Save(SettingsPath(), Compose(version, {MergeSettingsItems()}), Folder::Program);
}

// False means the file could not be read in full and defaults filled the gaps; MergeSet is usable
// either way.
bool GetMergeSettings() {
    WHATSUB("GetMergeSettings");
    const Items items = MergeSettingsItems();
    std::size_t done = 0;
    bool headerRead = false;
    const ReadOutcome res = TryRead(SettingsPath(), [&](vb::ItemReader& r) {
        ReadHeader(r);
        headerRead = true;
        // Read one at a time so that done counts the items that arrived whole. If the file ends
        // while the eighth is read, done is 7: the first seven keep their values, and the defaults
        // start at index 7, the item that failed.
        for (const Item& it : items) {
            ReadItems(r, {it});
            ++done;
        }
    });
    if (res.ok) {
        AfterRead();
        return true;
    }
    // Both conditions matter: a file that ends inside its header has given no settings, so it is
    // handled as damaged.
    if (headerRead && res.error == vb::err::InputPastEnd) {
        // A shorter file of an older build: what it holds stays, the rest takes its defaults.
        SetDefaults(Items(items.begin() + static_cast<std::ptrdiff_t>(done), items.end()));
        LogCheck("GetMergeSettings: " + SettingsPath() + " ends early; defaults for the lines it lacks");
    } else {
        // After any other error the values already read are replaced as well, apart from the items
        // marked Keep.
        SetDefaults(items);
        // Has to come before the save below, which writes to the same path.
        KeepDamaged(SettingsPath(), res, Folder::Program);
    }
    AfterRead();
    // A folder that refuses the write must not stop the program, since the settings in memory are
    // complete; the runtime error is only logged.
    try {
        SaveMergeSettings();
    } catch (const vb::RuntimeError& e) {
        LogCheck("GetMergeSettings: " + SettingsPath() + " not written (error " + std::to_string(e.number()) + ")");
    }
    return false;
}

// Needs the DriveConfigs set by GetMergeSet. SaveProgramMerge is handed over as the way to write
// the file anew when it has to be restored.
bool GetProgramMerge() {
    WHATSUB("GetProgramMerge");
    return ReadOrRestore(Paths.DriveConfigs + kMergePreferencesFile, MergePreferencesItems(), SaveProgramMerge,
                         Folder::Config);
}

}  // namespace velt
