/*
 * Loads and saves the program-wide settings in the .SYS file through two ordered item lists, an
 * old block and a newer one, so that a file holding only the old block is still used. Loading
 * fills Sys and Paths, repairs unusable values, replaces missing folders and writes the file back
 * at once. Saving can itself change Paths.DriveD, so the order of the steps matters in both
 * functions.
 */
#include "core/settings/SystemConfig.h"

#include <filesystem>

#include "core/CoreHooks.h"
#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SettingsDump.h"
#include "core/settings/SettingsLayouts.h"

namespace velt {

// The region flags start at -1, the value for true, so a new object has all of them on.
SystemConfig::SystemConfig() { FilterRegion.fill(-1); }

namespace settings {

namespace {
using Y = SystemConfig;
constexpr Kind I = Kind::Integer, L = Kind::Long, S = Kind::Single, D = Kind::Double, B = Kind::Logical,
               T = Kind::Text, Pth = Kind::Path;
}  // namespace

// Lines 3 to 68, the block every file since the oldest holds. Folder defaults are built from
// the program folder: the data folder is its "veltdata" sub-folder, the export folders follow
// the data folder, the pictures folder "start" until one is chosen.
Items SystemItemsOld() {
    From<Y> f{Sys};
    // Folder names are joined without a separator, so Paths.DriveP must already be set and end in
    // a slash when the list is built: "C:/V/" gives "C:/V/veltdata/".
    const std::string driveD = Paths.DriveP + "veltdata/";
    const std::string drivePix = "start";
    // Position alone ties a value to its variable, so an item added or removed here makes existing
    // files read wrongly from that point on. Entries made with Lay have no variable behind them;
    // they hold a place in the line so that the fields after them stay where they are.
    Items it{
        Bind(Pth, Paths.DriveD, driveD), Bind(Pth, Sys.DriveSave, Paths.DriveP), Bind(Pth, Paths.DriveX, Paths.DriveP + "crosdata/"),
        NL(),
        f(T, &Y::ScreenRes), NL(),
        f(B, &Y::PrintTitle), NL(),
        f(D, &Y::NotePadLeft), f(D, &Y::NotePadWidth), f(D, &Y::NotePadTop), f(I, &Y::NotePadHeight), NL(),
        f(T, &Y::WMOEncodeNumber_s), Bind(Pth, Sys.WMOEncodeFolder, driveD), Bind(Pth, Paths.DriveDump, "start"),
        Bind(Pth, Paths.DrivePix, drivePix), NL(),
        f(D, &Y::FileListTop), f(D, &Y::FileListLeft), f(D, &Y::FileListWidth), f(I, &Y::FileListHeight), NL(),
        f(B, &Y::DownloadEncodeWMO_TF), f(T, &Y::WMOFileMask_s), f(T, &Y::BatchImageMask_s), f(T, &Y::WildCardMask_s),
        f(Pth, &Y::DownloadNamePCpath_s), NL(),
        f(T, &Y::BatchMode_s), f(T, &Y::BatchName_s), NL(),
        f(S, &Y::SysSpareValue), f(B, &Y::CurrentTimeFlag), NL(),
        f(L, &Y::DiagramDlgTop), f(L, &Y::DiagramDlgLeft), f(I, &Y::DALRmixerTop), f(I, &Y::DALRmixerLeft),
        f(I, &Y::DALRMixOption), NL(),
        f(B, &Y::CursorGrid), f(B, &Y::CursorData), f(I, &Y::FilterNoteMonth), NL(),
        f(T, &Y::Autoload), f(Pth, &Y::AutoDrive), f(T, &Y::AutoType), f(L, &Y::FilterIndexNum), NL(),
        f.keep(T, &Y::AutoloadHeader), NL(),
        f(B, &Y::ShortCutValue), f(I, &Y::SortMode), f(I, &Y::SoftFlip), NL(),
        f(S, &Y::TriggerHgt), f(I, &Y::LiftEq), f(T, &Y::SoarHgtMode), NL(),
        f(B, &Y::Darklines), f(I, &Y::HodoInvert), f(I, &Y::HodoAnalInvert), f(B, &Y::AutoAnalysisLoad), NL(),
        f(T, &Y::FrontMethod_s), NL(),
        f(B, &Y::PrintTitleMemory), f(B, &Y::DarklinesMemory), NL(),
        f(L, &Y::HodogramTop), f(L, &Y::HodogramLeft), f(I, &Y::Hodogram3DTop), f(I, &Y::Hodogram3DLeft), NL(),
        f(I, &Y::SoaringTop), f(I, &Y::SoaringLeft), NL(),
        f(I, &Y::MultiLifterTop), f(I, &Y::MultiLifterLeft), f(B, &Y::MultiLifterListing), NL(),
        f(B, &Y::MultiLifterOriginal), f(B, &Y::MultiLifterAnimate), f(B, &Y::MultiLifterCompression),
        f(I, &Y::MultiLifterTab), NL(),
        f(B, &Y::MultiLifterOriginal2), f(B, &Y::MultiLifterAnimate2), NL(),
        f(I, &Y::MountainsTop), f(I, &Y::MountainsLeft), f(T, &Y::MountainHeightUnits_s), f(T, &Y::MountainDistUnits_s),
        NL(),
        f(I, &Y::MountainUnitsTop), f(I, &Y::MountainUnitsLeft), f(I, &Y::MountainListTop), f(I, &Y::MountainListLeft),
        f(I, &Y::MountainListHeight), NL(),
        f(I, &Y::SoaringLayerBottom), Lay(Kind::Zero), Lay(Kind::Zero), Lay(Kind::Zero), f(T, &Y::DownloadDumpFileMode_s),
        f(B, &Y::EmailOnAlert), Lay(Kind::EmptyText), Lay(Kind::False), NL(),
        Bind(Pth, Sys.LidarDataFolder, driveD), NL(),
        f(T, &Y::SysSpare1_s), f(T, &Y::SysSpare2_s), f(T, &Y::SysSpare3_s), NL(),
        f(B, &Y::FTPSavedImage), f(B, &Y::FTPSavedFiles), f(B, &Y::FTPSavedFile1), NL(),
        f(B, &Y::FilterListingOn), f(I, &Y::FilterListingTop), f(I, &Y::FilterListingLeft), NL(),
        f(T, &Y::FilterGroupMode_s), f(T, &Y::FilterInclude_s), NL(),
    };
    // The nine flags fill two lines, regions 1 to 5 on the first and 6 to 9 on the second. The
    // index starts at 1 here, while the sixteen filter blocks below start at 0 and take a line
    // each.
    for (long k = 1; k <= 9; ++k) {
        it.push_back(f(B, &Y::FilterRegion, k));
        if (k == 5 || k == 9) it.push_back(NL());
    }
    for (long k = 0; k <= 15; ++k) it.insert(it.end(), {f(T, &Y::FilterBlock, k), NL()});
    // Several folders here are bound with a default worked out from Paths.DriveP rather than a
    // fixed text, which is why the list is built anew for each use and not kept.
    it.insert(it.end(), {
        f(T, &Y::DownloadNamePC_s), f(T, &Y::DownloadNameURL_s), f(T, &Y::DownloadLocation_s), f(B, &Y::WMOnumOption),
        NL(),
        f(L, &Y::DownloadWMO), f(B, &Y::Beeping), f(B, &Y::Continuous), f(B, &Y::DownloadOnly), NL(),
        f(I, &Y::DownloadTimeBase), f(I, &Y::DownloadHours), f(I, &Y::DownloadMinutes), NL(),
        f(I, &Y::DownloadTimerLeft), f(I, &Y::DownloadTimerTop), f(T, &Y::DownloadDisplay_s), NL(),
        f(T, &Y::DownloadDisplayOption_s), Bind(Pth, Sys.DownloadPixDrive_s, drivePix), f(T, &Y::DownloadFileType_s),
        NL(),
        Bind(Pth, Sys.DriveBatchData, driveD), Lay(Kind::False), NL(),
        f(B, &Y::PrintSource), f(B, &Y::PrintDecoded), NL(),
        f(B, &Y::DownloadDumpOptionTF), f(T, &Y::MultipleSoundingsOption_s), NL(),
        f(T, &Y::StartMode_s), f(T, &Y::LoHiOrder_s), NL(),
        f(B, &Y::ShadeFrontalZones), f(B, &Y::ShadeInversionLayers), NL(),
        f(I, &Y::ForecastHodoLeft), f(I, &Y::ForecastHodoTop), f(T, &Y::ForecastMode_s), NL(),
        f(B, &Y::ForecastMainLayer), f(B, &Y::ForecastBoundaryLayer), f(B, &Y::ForecastWarmingTmp), NL(),
        Bind(Pth, Paths.DriveForecast, "startup"), f(I, &Y::ForecastRangeKm), f(I, &Y::AdvectionRate), NL(),
        f(T, &Y::DownloadTypeMode_s), f(I, &Y::ConfigTop), f(I, &Y::ConfigLeft), f.keep(I, &Y::ForecastMapTop),
        f.keep(I, &Y::ForecastMapLeft), Lay(Kind::Zero), NL(),
        Lay(Kind::EmptyText), f(I, &Y::PreviewBeforeSave), NL(),
        f(B, &Y::SignedCoordinates), f(I, &Y::DataDumpFormat), f(L, &Y::SoundingRangeOption), NL(),
        f(B, &Y::DownloadEncodeCSV_TF), Bind(Pth, Sys.CSVEncodeFolder, driveD), f(T, &Y::CSVFileMask_s),
        f(T, &Y::CSVInfoLine1_s), f(T, &Y::CSVInfoLine2_s), NL(),
    });
    return it;
}

// Lines 69 to 101: the newer block, then the lines written for later use.
Items SystemItemsNew() {
    // Kept apart from the old block so that GetSystem can tell how far a read came: a failure in
    // this list does not cost the user the values of the first one.
    From<Y> f{Sys};
    Items it{
        f(Pth, &Y::AutoMergePath1_s), f(Pth, &Y::AutoMergePath2_s), f(T, &Y::AutoMergeEncodeMode_s),
        f(B, &Y::AutoMergeOption), NL(),
        f(B, &Y::CSVInsertPaths), f.keep(Pth, &Y::NetCDFFolder), f(B, &Y::IncrementFileName), NL(),
        Lay(Kind::Zero), f(Pth, &Y::AutoMergePathUA_s), f(B, &Y::ExitAfterBatch), NL(),
        Lay(Kind::Zero), f(T, &Y::CSVAddDTG_s), f(B, &Y::BeepAfterBatch), NL(),
        Lay(Kind::Zero), f.keep(Pth, &Y::GoogleEarthPath), f(B, &Y::FTPSavedFile2), NL(),
        f(T, &Y::GSDOptional1_s), f(T, &Y::GSDFileMask_s), f(B, &Y::SpecialOptions), NL(),
        f(T, &Y::GSDOptional2_s), Bind(Pth, Sys.GSDEncodeFolder, Paths.DriveP + "veltdata/"), f(B, &Y::SeparateFiles),
        f(B, &Y::DownloadEncodeGSD_TF), Lay(Kind::ReadEnd),
    };
    Repeat(it, Kind::False, 4);
    it.push_back(NL());
    for (Kind k : {Kind::Zero, Kind::Zero, Kind::Zero, Kind::EmptyText, Kind::EmptyText, Kind::EmptyText, Kind::False,
                   Kind::False, Kind::False})
        it.push_back(Lay(k));
    it.push_back(NL());
    for (int k = 0; k < 25; ++k) it.insert(it.end(), {Lay(Kind::Zero), NL()});
    return it;
}

}  // namespace settings

namespace {

using namespace settings;

// The newer block's defaults when only that block could not be read.
void NewBlockDefaults() {
    // Only the merge fields and the two flags that go with them are set. The other fields of the
    // block keep what they hold, and Repair, which runs next, fills an empty CSVAddDTG_s or
    // GSDFileMask_s.
    Sys.AutoMergePath1_s.clear();
    Sys.AutoMergePath2_s.clear();
    Sys.AutoMergePathUA_s.clear();
    Sys.AutoMergeEncodeMode_s = "CSV";
    Sys.AutoMergeOption = Sys.CSVInsertPaths = Sys.IncrementFileName = -1;
}

// Values older versions wrote ("0" for an empty text, empty masks) that the program cannot use.
void Repair(bool completeRead) {
    SystemConfig& s = Sys;
    // After a complete read the stored number is always replaced by -999. After a partial one it
    // survives if it lies between -200 and 5000, by the range test further down.
    if (completeRead) s.SysSpareValue = -999;
    if (s.BatchMode_s.empty()) s.BatchMode_s = "Automatic";
    if (s.SortMode == 0) s.SortMode = 1;
    // The two folders are reset together: one empty text is enough to set both to "start".
    // CheckFolders relies on this, since it uses DrivePix as a replacement.
    if (Paths.DrivePix.empty() || Paths.DriveDump.empty()) Paths.DrivePix = Paths.DriveDump = "start";
    // Both ends of the range are allowed: 1 and 10000 stay, 0 and 10001 become 1000.
    if (s.SoaringLayerBottom < 1 || s.SoaringLayerBottom > 10000) s.SoaringLayerBottom = 1000;
    if (s.SysSpareValue < -200 || s.SysSpareValue > 5000) s.SysSpareValue = -999;
    // A new object supplies the initial values, so the texts used below are not repeated here and
    // follow any change made in the class.
    const SystemConfig fresh;
    if (s.DownloadNamePCpath_s == "0") s.DownloadNamePCpath_s.clear();
    if (s.WildCardMask_s == "0") s.WildCardMask_s = fresh.WildCardMask_s;
    if (s.WMOEncodeNumber_s == "0") s.WMOEncodeNumber_s = fresh.WMOEncodeNumber_s;
    if (s.WMOFileMask_s == "0") s.WMOFileMask_s = fresh.WMOFileMask_s;
    if (s.CSVFileMask_s == "0") s.CSVFileMask_s = fresh.CSVFileMask_s;
    if (s.GSDOptional1_s == "0") s.GSDOptional1_s.clear();
    if (s.GSDOptional2_s == "0") s.GSDOptional2_s.clear();
    if (s.DownloadTypeMode_s == "0") s.DownloadTypeMode_s = fresh.DownloadTypeMode_s;
    if (s.SysSpare1_s == "0") s.SysSpare1_s = fresh.SysSpare1_s;
    if (s.BatchImageMask_s == "0") s.BatchImageMask_s = fresh.BatchImageMask_s;
    // The pair is cleared only if both lines are "0"; a single "0" beside another text is left
    // alone.
    if (s.CSVInfoLine1_s == "0" && s.CSVInfoLine2_s == "0") {
        s.CSVInfoLine1_s.clear();
        s.CSVInfoLine2_s.clear();
    }
    if (s.CSVAddDTG_s.empty()) s.CSVAddDTG_s = "YES";
    // An empty GSD mask was repaired to ".TXT" by every earlier version; files rely on it.
    if (s.GSDFileMask_s.empty()) s.GSDFileMask_s = "VELT_GSD_@Y@M@D_@H@N.TXT";
    if (s.SysSpare2_s.empty()) s.SysSpare2_s = "Meters";
    if (s.DownloadDumpFileMode_s.empty()) s.DownloadDumpFileMode_s = "same";
    // A logical value in this text field is replaced by the number text "10"; other contents, an
    // empty text included, pass unchanged.
    if (s.SysSpare3_s == "#FALSE#") s.SysSpare3_s = "10";
    // The first path stands for the whole merge group: if it is "0", all three paths are cleared
    // and the mode and two flags are reset, whatever was read for them. IncrementFileName is not
    // touched.
    if (s.AutoMergePath1_s == "0") {
        s.AutoMergePath1_s.clear();
        s.AutoMergePath2_s.clear();
        s.AutoMergePathUA_s.clear();
        s.AutoMergeEncodeMode_s = "CSV";
        s.AutoMergeOption = s.CSVInsertPaths = -1;
    }
}

// The overload with an error code is used so that a drive that cannot be reached counts as a
// missing folder instead of throwing. An empty path is rejected before the disk is asked.
bool FolderExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

void ReplaceMissing(std::string& folder, const std::string& by) {
    if (!FolderExists(folder)) folder = by;
}

void CheckFolders() {
    // The data folder must be settled first, because five folders below fall back on it. If it and
    // the lidar folder are both missing, both end up as the program folder. Paths.DriveP is the
    // last resort and is not tested itself.
    ReplaceMissing(Paths.DriveD, Paths.DriveP);
    ReplaceMissing(Sys.DriveSave, Paths.DriveP);
    // A TIME-SECTION command writes its dataset into the stored section folder, which the save
    // makes when it is not there yet (as on a fresh installation).
    if (Start.SectionFile.empty()) ReplaceMissing(Paths.DriveX, Paths.DriveP);
    ReplaceMissing(Sys.LidarDataFolder, Paths.DriveD);
    // The replacement is DrivePix as it stands, which can be the word "start" rather than a real
    // folder.
    ReplaceMissing(Sys.DownloadPixDrive_s, Paths.DrivePix);
    for (std::string* f : {&Sys.WMOEncodeFolder, &Sys.CSVEncodeFolder, &Sys.GSDEncodeFolder, &Sys.NetCDFFolder})
        ReplaceMissing(*f, Paths.DriveD);
}

}  // namespace

void GetSystem() {
    WHATSUB("GetSystem");
    const std::string path = ConfigFile(".SYS");
    // Both flags live outside the lambda so that they keep their values when reading breaks off
    // inside it.
    bool oldBlockRead = false;
    bool olderLayout = false;
    ReadOutcome res = TryRead(path, [&](vb::ItemReader& r) {
        ReadHeader(r);
        ReadItems(r, SystemItemsOld());
        // Reached only after the whole old block was read. A failure before this point discards
        // everything and leads to the defaults.
        oldBlockRead = true;
        // A file that ends here was written before the newer block existed.
        olderLayout = r.atEndOfItems();
        ReadItems(r, SystemItemsNew());
    });
    if (res.ok || oldBlockRead) {
        if (!res.ok) {
            NewBlockDefaults();
            if (!olderLayout) KeepDamaged(path, res, Folder::Config);
        }
        // Repair comes first, as CheckFolders needs a DrivePix that is not empty.
        Repair(res.ok);
        CheckFolders();
    } else {
        // Values from a half-read old block are overwritten here. This branch runs neither Repair
        // nor CheckFolders, so the default folders are stored without a look at the disk.
        SetDefaults(SystemItemsOld());
        SetDefaults(SystemItemsNew());
        // Dimensions the sixteen blocks, 0 to 15, anew. It follows SetDefaults, whose list of
        // references to the elements no longer exists by then.
        Sys.FilterBlock.redim(15);
        KeepDamaged(path, res, Folder::Config);
    }
    // Must come before SaveSystem, which can copy SavedDriveD back into DriveD; an older value
    // there would replace the folder just loaded.
    Paths.SavedDriveD = Paths.DriveD;
    SaveSystem();
    // The running cursor state starts from the stored settings; CursorData feeds two separate
    // flags.
    Cursor.CursorGridOn = Sys.CursorGrid;
    Cursor.CursorDataOn = Sys.CursorData;
    Cursor.CursorDataFlag = Sys.CursorData;
}

void SaveSystem() {
    WHATSUB("SaveSystem");
    // The data folder written back is the one found at start-up, unless the user asked for the
    // folder of the current file or a window works in a folder of its own.
    if (!Modes.MountainWaveMode && !Modes.NoDataChecks && !Modes.GramLoading && !Pgm.AutoDirUpdate &&
        !Paths.SavedDriveD.empty())
        Paths.DriveD = Paths.SavedDriveD;
    // A folder handed over wins over the one restored above. Both steps come before the test for
    // writing, so DriveD can change even when nothing is saved.
    if (const std::string handedOver = CoreHooks.TakeHandOverFolder(); !handedOver.empty()) Paths.DriveD = handedOver;
    // In download mode, or when the folder may not be written, the function ends here and
    // Configurations is not called either.
    if (!MayWrite(Folder::Config) || Modes.DownloadMode) return;
    try {
        Save(ConfigFile(".SYS"), Compose(VersionCode, {SystemItemsOld(), SystemItemsNew()}));
    } catch (const vb::RuntimeError&) {
        // A failed write is logged and noted in SettingsWritable but not passed on, so GetSystem
        // can finish its work even if the file cannot be stored.
        Paths.SettingsWritable = 0;
        LogCheck("VELT/SaveSystem:999  Problem saving");
        return;
    }
    // Runs only after a successful save, since both the early return and the error path leave
    // before it.
    Configurations();
}

}  // namespace velt
