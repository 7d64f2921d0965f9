/*
 * Reads and writes the one program-wide path file and holds its values in PathSys. PathFileItems
 * describes the records once, and GetSys and SaveSys both walk that list, so reading and writing
 * keep the same order. GetSys shapes the title arrays by the file's version, replaces an unusable
 * file with defaults, carries a three-configuration file over to eight, and then sets
 * Paths.CFGnum_s, on which ConfigTitleText relies. Since the list is built from the current
 * ConfigCount, the count and the arrays must be set before PathFileItems is called.
 */
#include "core/settings/PathFile.h"

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/SettingsLayouts.h"
#include "platform/Prompts.h"

namespace velt {

namespace {
// Path files before this version hold three configurations; before the older one, or with the
// marker of the old 5.6 line, their layout is not this one at all.
constexpr std::string_view kEightConfigurations = "6614";
// Versions are compared as text, which orders four-digit strings like numbers: "6500" is below
// "6614" but not below "6023", so it is readable with three configurations.
constexpr std::string_view kOldestReadable = "6023";
// The letter V sorts after the digits, so this marker would pass the test against kOldestReadable
// and needs its own comparison.
constexpr std::string_view kForeignVersion = "VELT56+";

std::string PathFileName() { return Paths.DriveP + std::string(kPathFile); }
}  // namespace

namespace settings {

// Records 3 to 5 and the title records: what the reader needs before the password switches.
Items PathFileItems() {
    using F = PathFileSettings;
    From<F> f{PathSys};
    constexpr Kind B = Kind::Logical, T = Kind::Text;
    Items it{f(T, &F::DefaultCFGnum_s), f(B, &F::ShowConfigTitle), f(B, &F::PrintConfigTitle), NL(),
             f(B, &F::WorkingFlag), f(Kind::Path, &F::DriveAllUsersManual), NL(),
             Lay(Kind::Zero), Lay(Kind::Zero), Lay(Kind::EmptyText), f(Kind::Path, &F::DriveUserManual),
             f(B, &F::MountainFileEdited), Lay(Kind::False), NL()};
    // ConfigCount is the highest index, not a number of entries: 2 gives three title records and 7
    // gives eight.
    for (long i = 0; i <= PathSys.ConfigCount; ++i)
        it.insert(it.end(), {Bind(T, PathSys.ConfigTitle(i), ""), Bind(T, PathSys.ConfigDescription(i), ""), NL()});
    it.insert(it.end(), {f(B, &F::PasswordAtStart), f(B, &F::PasswordForFunctions), f(B, &F::ProtectProgramOptions),
                         f(B, &F::ProtectBatchTimer), Lay(Kind::ReadEnd)});
    Repeat(it, Kind::False, 4);
    it.push_back(NL());
    Repeat(it, Kind::Zero, 8);
    it.push_back(NL());
    Repeat(it, Kind::EmptyText, 8);
    it.push_back(NL());
    return it;
}

}  // namespace settings

void GetSys() {
    using namespace settings;
    WHATSUB("GetSys");
    PathSys.ConfigCount = kConfigurations;
    PathSys.ConfigTitle.redim(kConfigurations);
    PathSys.ConfigDescription.redim(kConfigurations);
    std::string version;
    ReadOutcome res = TryRead(PathFileName(), [&](vb::ItemReader& r) {
        version = ReadHeader(r);
        // An empty version sorts below every other text, so it too takes the three-configuration
        // layout.
        if (version < kEightConfigurations) {
            PathSys.ConfigCount = 2;
            PathSys.ConfigTitle.redim(2);
            PathSys.ConfigDescription.redim(2);
        }
        ReadItems(r, PathFileItems());
        // Every settings file name is built from it: a digit outside the configurations is
        // damage like any other.
        const std::string& n = PathSys.DefaultCFGnum_s;
        if (n.size() != 1 || n[0] < '0' || n[0] > '0' + kConfigurations)
            vb::Raise(vb::err::TypeMismatch, "default configuration \"" + n + "\"");
    });
    const bool usable = res.ok && (version >= kOldestReadable || version.empty()) && version != kForeignVersion;
    if (!usable) {
        if (res.ok) res.ok = false;  // a foreign layout: keep it before it is replaced
        // A failed read may leave the three-entry arrays behind, so the full shape is restored
        // before the defaults are bound to it.
        PathSys.ConfigCount = kConfigurations;
        PathSys.ConfigTitle.redim(kConfigurations);
        PathSys.ConfigDescription.redim(kConfigurations);
        SetDefaults(PathFileItems());
        KeepDamaged(PathFileName(), res, Folder::Program);
        SaveSys();
    } else if (PathSys.ConfigCount < kConfigurations) {
        // Carried over to the eight-configuration layout, so that the next start reads the
        // titles it has and the new configurations start empty.
        PathSys.ConfigCount = kConfigurations;
        PathSys.ConfigTitle.redimPreserve(kConfigurations);
        PathSys.ConfigDescription.redimPreserve(kConfigurations);
        SaveSys();
    }
    Paths.CFGnum_s = PathSys.DefaultCFGnum_s;
    // Equal flags mean both on or both off; the pair becomes password at start. This happens after
    // the saves above, so the corrected pair stays in memory until a later save.
    if (PathSys.PasswordAtStart == PathSys.PasswordForFunctions) {
        PathSys.PasswordAtStart = -1;
        PathSys.PasswordForFunctions = 0;
    }
}

void SaveSys() {
    using namespace settings;
    WHATSUB("SaveSys");
    LogCheck("VELT:SaveSys:100");
    if (!MayWrite(Folder::Program)) return;
    const std::string path = PathFileName();
    LogCheck("VELT:SaveSys:200  DriveP = " + path);
    try {
        // A runtime error ends in the message below and is not passed on, so GetSys goes on with
        // the values in memory.
        Save(path, Compose(VersionCode, {PathFileItems()}), Folder::Program);
    } catch (const vb::RuntimeError&) {
        const std::string text =
            "VELT is not able to save the following Path \\ File ..." + std::string(vb::CrLf2) + path +
            std::string(vb::CrLf2) +
            "This means VELT does not have necessary administrative privileges for this 1st run.  Try these "
            "solutions: "
            "(1) right-click on the VELT Program desktop icon and select the 'Run as Administrator' option, or if "
            "that fails then (2) turn your computer's UAC (User Account Control) off.  "
            "If the above solutions do not work, then contact NIV for assistance, but first please be sure you can "
            "manually add and then delete a new file to the path shown above.  "
            "If that fails, then you must ensure that you have full administrative privileges before continuing.";
        Words.MsgAnswer = platform::CurrentPrompts().MsgBox(text, platform::style::Exclamation, "File saving problem");
        return;
    }
    LogCheck("VELT:SaveSys:999");
}

std::string GetAllUserPath() {
    std::string choice = "Separate";
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(Paths.DriveP + std::string(kAllUsersChoiceFile));
        choice = r.readString();
    } catch (const vb::RuntimeError&) {
    }
    // The comparison is exact: "same" in lower case gives Separate.
    return choice == "Same" ? choice : "Separate";
}

std::string ConfigTitleText(const std::string& note, bool toPrinter) {
    // Printing needs both flags, the screen only ShowConfigTitle.
    if (toPrinter && !PathSys.PrintConfigTitle) return {};
    if (!PathSys.ShowConfigTitle) return {};
    // The stored number counts from 0 and the shown one from 1: "3" picks ConfigTitle(3) and reads
    // Config #4.
    const long number = static_cast<long>(vb::Val(Paths.CFGnum_s));
    std::string text = "VELT Config #" + vb::CStr(number + 1) + ": " + PathSys.ConfigTitle(number);
    if (!note.empty()) text += " (" + note + ") ";
    return text;
}

}  // namespace velt
