// The diagram configuration (.CFG and its variants) and the system configuration (.SYS).

#include <filesystem>

#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SettingsLayouts.h"
#include "core/settings/SystemConfig.h"
#include "core/settings/tests/SettingsTestSupport.h"
#include "sounding/LoadState.h"

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;

namespace {

using DiagramConfigFile = SettingsTest;

// The file is complete at 66 lines. It is cut to 60 here, so the read must use those 60, fill in
// the rest, write a full 66-line file again and keep the cut one as .bad.
TEST_F(DiagramConfigFile, AFileEndingAfterTheCustomLinesKeepsWhatItHolds) {
    GetConfig("");
    Cfg.DiagramType = 2;
    Cfg.CustomLineText(9) = "Tropopause";
    Cfg.MBAutoValue1 = 20;
    Cfg.ShowSoundingTitle = 0;
    SaveConfig("");
    const std::string cut = FirstLines(ReadAll(cfg("VELT0.CFG")), 60);
    dir.write("cfg/VELT0.CFG", cut);
    Cfg = {};
    // Set to 0 so that the -1 found later must come from the read itself. MBAutoValue1 shows the
    // opposite rule: 20 was saved but lost in the cut, and the 16 already in memory stays.
    Cfg.ShowSoundingTitle = 0;
    GetConfig("");
    EXPECT_EQ(Cfg.DiagramType, 2);
    EXPECT_EQ(Cfg.CustomLineText(9), "Tropopause");
    EXPECT_EQ(Cfg.MBAutoValue1, 16);  // not in the file: as it was
    EXPECT_EQ(Cfg.ShowSoundingTitle, -1);
    EXPECT_EQ(Lines(ReadAll(cfg("VELT0.CFG"))).size(), 66u);
    EXPECT_EQ(ReadAll(cfg("VELT0.CFG.bad")), cut);
}

TEST_F(DiagramConfigFile, ValuesTheDiagramCannotUseAreRepaired) {
    GetConfig("");
    // A reference to the global, so it still shows the current values after Cfg is reset and read
    // again below.
    DiagramConfig& c = Cfg;
    c.MBLimit = 0;
    c.MBLimitSaved = 0;
    c.MBAutoValue2 = 0;
    c.VerticalMode_s = "XX";
    c.ThermoHeightUnits_s = "0";
    c.TTdThickLines = 12;
    c.ThermoColumns = 3;
    c.OzoneUnits_s = "0";
    c.HodoDataDots = 0;
    // The match is case-sensitive: "AGL" is a valid value, but the lower-case form counts as
    // unknown and ends up as "MSL".
    c.HeightMode_s = "agl";
    c.FreezingLevels_s = "0";
    c.HeightScaleUnits_s = "";
    c.BarsMode_s = "0";
    SaveConfig("");
    Cfg = {};
    // A marker unlike both the saved 0 and the repaired 100, so a value merely left in memory
    // would be noticed.
    Cfg.MBLimit = 5;
    GetConfig("");
    EXPECT_EQ(c.MBLimit, 100);
    EXPECT_EQ(c.MBLimitSaved, 100);
    EXPECT_EQ(c.MBAutoValue2, 50);
    EXPECT_EQ(c.VerticalMode_s, "PR");
    EXPECT_EQ(c.ThermoHeightUnits_s, "KM");
    EXPECT_EQ(c.TTdThickLines, 2);
    EXPECT_EQ(c.ThermoColumns, 1);
    EXPECT_EQ(c.OzoneUnits_s, "nbar");
    EXPECT_EQ(c.HodoDataDots, 1);
    EXPECT_EQ(c.HeightMode_s, "MSL");
    EXPECT_EQ(c.FreezingLevels_s, "all");
    EXPECT_EQ(c.HeightScaleUnits_s, "Both");
    EXPECT_EQ(c.BarsMode_s, "Temp");
    // The two working copies must follow the repaired limit. Taken before the repair, they would
    // still hold the 0 from the file.
    EXPECT_EQ(c.MBLimitInt, 100);
    EXPECT_EQ(c.MBLimitLast, 100);

    // The pressure limit the builder takes is rounded halves to even.
    c.MBLimit = 250.5f;
    SaveConfig("");
    GetConfig("");
    // 250.5 is exact in a float and lies midway between 250 and 251, so the even 250 wins;
    // rounding halves up would give 251.
    EXPECT_EQ(c.MBLimitInt, 250);
}

TEST_F(DiagramConfigFile, EachVariantHasItsFile) {
    struct Case {
        const char* arg;
        int16_t section, scan, customView;
        const char* file;
    };
    // The suffix and the number differ, so each expected name shows its source: the custom view
    // joins the argument "3" and "CV0", while the other names end in the number 2.
    Modes.CustomViewSuffix = "CV0";
    Paths.CFGnum_s = "2";
    // Each row switches off one more mode (-1 is on), which fixes the order of precedence: the
    // "Soaring" argument beats the section window, that beats the scanner, and that beats the
    // custom view. With all three modes off the plain file is used.
    for (const Case& c : {Case{"Soaring", -1, -1, -1, "VELTsoar2.CFG"}, Case{"", -1, -1, -1, "WideSkewT2.CFG"},
                          Case{"", 0, -1, -1, "VELTscan2.CFG"}, Case{"3", 0, 0, -1, "VELTview3CV0.CFG"},
                          Case{"", 0, 0, 0, "VELT2.CFG"}}) {
        Modes.CrossSectionFlag = c.section;
        Modes.ScanMode = c.scan;
        Modes.CustomViewMode = c.customView;
        EXPECT_EQ(ConfigFileName(c.arg), cfg(c.file));
    }
}

TEST_F(DiagramConfigFile, TheSectionWindowsSkewTHasNoTephigram) {
    Modes.CrossSectionFlag = -1;
    Cfg.PlotHodo = 0;
    GetConfig("");  // new file: defaults, but the hodograph inset stays as it was
    EXPECT_EQ(Cfg.PlotHodo, 0);
    EXPECT_TRUE(vb::FileExists(cfg("WideSkewT0.CFG")));
    Cfg.DiagramType = 2;
    SaveConfig("");
    GetConfig("");
    // The ordinary file gives type 2 back unchanged; only through the section window's file does
    // it return as 0.
    EXPECT_EQ(Cfg.DiagramType, 0);
}

TEST_F(DiagramConfigFile, TheScannersDiagramStartsBare) {
    Modes.ScanMode = -1;
    GetConfig("");
    EXPECT_EQ(Cfg.StabilityBars, 0);
    EXPECT_EQ(Cfg.HeightMode_s, "AGL");
    EXPECT_EQ(Cfg.ThermoDisplayType, 0);
    EXPECT_EQ(Cfg.DewTraceColor, 32768);
    EXPECT_EQ(Cfg.TdLines, 2);
    EXPECT_EQ(Cfg.WindDisplay_s, "Shafts");
    EXPECT_EQ(Cfg.MixRatioLines, 0);
    // The configuration's own file keeps the ordinary defaults.
    Modes.ScanMode = 0;
    // The scanner's values are still in memory at this point, so creating the ordinary file must
    // overwrite them: StabilityBars goes from 0 to -1 and DewTraceColor from 32768 to 255.
    GetConfig("");
    EXPECT_EQ(Cfg.StabilityBars, -1);
    EXPECT_EQ(Cfg.DewTraceColor, 255);
}

TEST_F(DiagramConfigFile, NothingIsWrittenWhileDownloadedDataIsProcessed) {
    Modes.DownloadMode = -1;
    // No GetConfig comes first, because reading a missing file creates it. The save must stop
    // before both the configuration file and the dump.
    SaveConfig("");
    EXPECT_FALSE(vb::FileExists(cfg("VELT0.CFG")));
    EXPECT_FALSE(vb::FileExists(all("VELT.SET")));
}

class SystemConfigFile : public SettingsTest {
protected:
    // A .SYS file written from the current values, cut to its first n lines.
    std::string WriteCut(int n) {
        // SaveSystem normally writes the start-up data folder, not the current one. Without this
        // line a DriveD changed by a test would never reach the file.
        Paths.SavedDriveD = Paths.DriveD;
        SaveSystem();
        const std::string cut = FirstLines(ReadAll(cfg("VELT0.SYS")), n);
        // With n = 101, the full length, nothing is cut and the file stays as saved.
        dir.write("cfg/VELT0.SYS", cut);
        return cut;
    }
};

TEST_F(SystemConfigFile, DefaultsOfANewFile) {
    GetSystem();
    EXPECT_EQ(Paths.DriveD, Paths.DriveP + "veltdata/");
    EXPECT_EQ(Paths.DriveX, Paths.DriveP + "crosdata/");
    EXPECT_EQ(Paths.SavedDriveD, Paths.DriveD);
    // This field has no default in the struct; GetSystem fills it from the data folder.
    EXPECT_EQ(Sys.CSVEncodeFolder, Paths.DriveD);
    EXPECT_EQ(Sys.AutoType, "Sounding");
    EXPECT_EQ(Sys.CSVFileMask_s, "VELT_@ICAO_@Y@M@D_@H@N.CSV");
    EXPECT_EQ(Sys.GSDFileMask_s, "VELT_GSD_@Y@M@D_@H@N.TXT");
    EXPECT_NE(ReadAll(cfg("VELT0.SYS")).find(",\"VELT_GSD_@Y@M@D_@H@N.TXT\","), std::string::npos);
    EXPECT_EQ(Lines(ReadAll(cfg("VELT0.SYS")))[2],
              "\"" + Paths.DriveP + "veltdata/\",\"" + Paths.DriveP + "\",\"" + Paths.DriveP + "crosdata/\"");
    EXPECT_EQ(Cursor.CursorDataFlag, -1);
}

// A file written before the newer block existed keeps everything it holds.
TEST_F(SystemConfigFile, A68LineFileIsCarriedOverWithoutLoss) {
    GetSystem();
    Paths.DriveD = folder("data");
    Sys.WMOEncodeNumber_s = "72357";
    // Index 15 is the last of 0..15, so a loop that stops one short would lose this value.
    Sys.FilterBlock(15) = "72";
    Sys.CSVInfoLine2_s = "second";
    Sys.AutoMergeEncodeMode_s = "GSD";
    Sys.ExitAfterBatch = 0;
    WriteCut(68);
    // Clears memory so that the values checked below must come from the file. DriveD lives in
    // Paths and is not cleared by this.
    Sys = {};
    GetSystem();
    EXPECT_EQ(Paths.DriveD, dir.path() + "/data/");
    EXPECT_EQ(Sys.WMOEncodeNumber_s, "72357");
    EXPECT_EQ(Sys.FilterBlock(15), "72");
    EXPECT_EQ(Sys.CSVInfoLine2_s, "second");
    EXPECT_EQ(Sys.AutoMergeEncodeMode_s, "CSV");
    EXPECT_EQ(Lines(ReadAll(cfg("VELT0.SYS"))).size(), 101u);
    EXPECT_FALSE(vb::FileExists(cfg("VELT0.SYS.bad")));
}

// A failure inside the newer block keeps the older block and what was read of the newer one;
// only the automatic-merge values take their defaults.
TEST_F(SystemConfigFile, AFailureInTheNewerBlockKeepsWhatWasRead) {
    GetSystem();
    Sys.WMOEncodeNumber_s = "72357";
    Sys.AutoMergeEncodeMode_s = "GSD";
    // The merge values get non-default settings so that their return to "" and "CSV" is visible,
    // while ExitAfterBatch from the same block keeps its 0.
    Sys.AutoMergePath1_s = folder("merge");
    Sys.ExitAfterBatch = 0;
    Sys.CSVAddDTG_s = "NO";
    const std::string cut = WriteCut(71);
    Sys = {};
    GetSystem();
    EXPECT_EQ(Sys.WMOEncodeNumber_s, "72357");
    EXPECT_EQ(Sys.ExitAfterBatch, 0);    // line 71, read before the end
    EXPECT_EQ(Sys.CSVAddDTG_s, "YES");   // line 72, never read
    EXPECT_EQ(Sys.AutoMergeEncodeMode_s, "CSV");
    EXPECT_EQ(Sys.AutoMergePath1_s, "");
    EXPECT_EQ(Sys.SysSpareValue, -999);
    EXPECT_EQ(ReadAll(cfg("VELT0.SYS.bad")), cut);
    EXPECT_EQ(Lines(ReadAll(cfg("VELT0.SYS"))).size(), 101u);
}

TEST_F(SystemConfigFile, OldWritingsOfEmptyValuesAreRepaired) {
    GetSystem();
    SystemConfig& s = Sys;
    s.DownloadNamePCpath_s = "0";
    s.WildCardMask_s = "0";
    s.WMOEncodeNumber_s = "0";
    s.CSVFileMask_s = "0";
    s.GSDOptional1_s = "0";
    s.DownloadTypeMode_s = "0";
    s.BatchImageMask_s = "0";
    s.CSVInfoLine1_s = s.CSVInfoLine2_s = "0";
    s.CSVAddDTG_s = "";
    s.GSDFileMask_s = "";
    s.SysSpare3_s = "#FALSE#";
    s.SortMode = 0;
    // The allowed range is 1 to 10000, so 20000 is replaced by the default 1000, not clipped to
    // 10000.
    s.SoaringLayerBottom = 20000;
    s.BatchMode_s = "";
    s.AutoMergePath1_s = "0";
    s.AutoMergeOption = 0;
    s.IncrementFileName = 0;
    Paths.DrivePix = "";
    WriteCut(101);
    // Sys is deliberately not reset before this read: the bad values are still in memory too, so
    // only a repair can produce the good ones.
    GetSystem();
    EXPECT_EQ(s.DownloadNamePCpath_s, "");
    EXPECT_EQ(s.WildCardMask_s, "*.*");
    EXPECT_EQ(s.WMOEncodeNumber_s, "00000");
    EXPECT_EQ(s.CSVFileMask_s, "VELT_@ICAO_@Y@M@D_@H@N.CSV");
    EXPECT_EQ(s.GSDOptional1_s, "");
    EXPECT_EQ(s.DownloadTypeMode_s, "Recent");
    EXPECT_EQ(s.BatchImageMask_s, "VELT_@ICAO_@Y@M@D_@H@N");
    EXPECT_EQ(s.CSVInfoLine1_s, "");
    EXPECT_EQ(s.CSVAddDTG_s, "YES");
    // An empty GSD mask read from a file becomes the ".TXT" mask, unlike the default.
    EXPECT_EQ(s.GSDFileMask_s, "VELT_GSD_@Y@M@D_@H@N.TXT");
    EXPECT_EQ(s.SysSpare3_s, "10");
    EXPECT_EQ(s.SortMode, 1);
    EXPECT_EQ(s.SoaringLayerBottom, 1000);
    EXPECT_EQ(s.BatchMode_s, "Automatic");
    EXPECT_EQ(s.AutoMergePath1_s, "");
    EXPECT_EQ(s.AutoMergeOption, -1);
    EXPECT_EQ(s.IncrementFileName, 0);  // not part of that repair
    EXPECT_EQ(Paths.DrivePix, "start");
    EXPECT_EQ(Paths.DriveDump, "start");
}

TEST_F(SystemConfigFile, FoldersThatNoLongerExistAreReplaced) {
    GetSystem();
    const std::string data = folder("data");
    Paths.DriveD = data;
    // This folder is never created. The replacement depends on the field: DriveSave falls back to
    // the program folder, the lidar and CSV folders to the data folder.
    Sys.DriveSave = dir.path() + "/gone/";
    Sys.LidarDataFolder = dir.path() + "/gone/";
    Sys.CSVEncodeFolder = dir.path() + "/gone/";
    Sys.GSDEncodeFolder = folder("gsd");
    WriteCut(101);
    GetSystem();
    EXPECT_EQ(Paths.DriveD, data);
    EXPECT_EQ(Sys.DriveSave, Paths.DriveP);
    EXPECT_EQ(Sys.LidarDataFolder, data);
    EXPECT_EQ(Sys.CSVEncodeFolder, data);
    EXPECT_EQ(Sys.GSDEncodeFolder, dir.path() + "/gsd/");
    // A data folder that is gone too falls back to the program folder, and the export folders
    // follow the repaired data folder.
    fs::remove_all(data);
    // The data folder has to be repaired before the export folders. In the other order
    // CSVEncodeFolder would be given the deleted folder.
    GetSystem();
    EXPECT_EQ(Paths.DriveD, Paths.DriveP);
    EXPECT_EQ(Sys.CSVEncodeFolder, Paths.DriveP);
}

TEST_F(SystemConfigFile, TheDataFolderWrittenBackIsTheStartUpOneUnlessAsked) {
    GetSystem();
    const std::string start = folder("start-data"), later = folder("later");
    Paths.DriveD = start;
    Paths.SavedDriveD = start;
    SaveSystem();
    Paths.DriveD = later;  // the user opened a file elsewhere
    // With AutoDirUpdate off, this writes the folder held in SavedDriveD, so the move to the later
    // folder is forgotten.
    SaveSystem();
    GetSystem();
    EXPECT_EQ(Paths.DriveD, start);
    Pgm.AutoDirUpdate = -1;
    Paths.DriveD = later;
    SaveSystem();
    GetSystem();
    EXPECT_EQ(Paths.DriveD, later);
    // A sounding decoded through a work file remembers the folder of its source.
    Load.LoadedFolder = start;
    // A name set here makes SaveSystem put LoadedFolder into DriveD, even with AutoDirUpdate on,
    // and then clear the name so that it happens once.
    Load.LoadedName = "data.bufr";
    SaveSystem();
    EXPECT_EQ(Paths.DriveD, start);
    EXPECT_EQ(Load.LoadedName, "");
}

TEST_F(SystemConfigFile, ASaveBeforeTheFileIsReadKeepsTheDataFolder) {
    // Nothing was found at start-up yet: the data folder in use is the one written, not "".
    const std::string data = folder("data");
    // An empty SavedDriveD means there is no start-up folder to write back, so SaveSystem has to
    // use DriveD.
    Paths.SavedDriveD.clear();
    Paths.DriveD = data;
    SaveSystem();
    EXPECT_EQ(Paths.DriveD, data);
    GetSystem();
    EXPECT_EQ(Paths.DriveD, data);
}

TEST_F(SystemConfigFile, AFailedSaveStopsEverySettingsWriteForTheRun) {
    Log.LogFlag = -1;
    Log.DriveLog = Paths.DriveUser;
    Log.LogLine = 32000;
    GetSystem();
    // The missing folder makes the write fail, which must turn SettingsWritable off and leave an
    // entry in the log.
    Paths.DriveConfigs = dir.path() + "/no-such-folder/";
    SaveSystem();
    EXPECT_EQ(Paths.SettingsWritable, 0);
    EXPECT_NE(ReadAll(Paths.DriveUser + "veltlog.txt").find("VELT/SaveSystem:999  Problem saving"), std::string::npos);
    // The valid folder is put back, so a refused write below can only be due to SettingsWritable
    // being 0.
    Paths.DriveConfigs = dir.path() + "/cfg/";
    fs::remove(cfg("VELT0.CFG"));
    SaveConfig("");
    EXPECT_FALSE(vb::FileExists(cfg("VELT0.CFG")));
}

}  // namespace
