#pragma once
// The system configuration VELT<cfg>.SYS: start-up choices, batch and timer options, export
// masks and folders, the places of about a dozen small windows and the options of several
// small dialogs. The working folders it stores (DriveD, DriveX, DriveDump, DrivePix,
// DriveForecast) live with the other folders in velt::Paths. Flags hold -1/0; window places
// are in twips.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

struct SystemConfig {
    // Line 3 (with DriveD and DriveX)
    std::string DriveSave;  // folder of the save and encode dialogs
    // Line 4
    std::string ScreenRes = "MetaFile";
    // Line 5
    int16_t PrintTitle = -1;
    // Line 6: notes window
    double NotePadLeft = 2000, NotePadWidth = 10000, NotePadTop = 2000;
    int16_t NotePadHeight = 6000;
    // Line 7 (with DriveDump and DrivePix)
    std::string WMOEncodeNumber_s = "00000";
    std::string WMOEncodeFolder;
    // Line 8: sounding selector window
    double FileListTop = 1000, FileListLeft = 1500, FileListWidth = 8800;
    int16_t FileListHeight = 7500;
    // Line 9
    int16_t DownloadEncodeWMO_TF = 0;
    std::string WMOFileMask_s = "WMO_@ICAO_@Y@M@D_@H@N.TXT";
    std::string BatchImageMask_s = "VELT_@ICAO_@Y@M@D_@H@N";
    std::string WildCardMask_s = "*.*";
    std::string DownloadNamePCpath_s;
    // Line 10
    std::string BatchMode_s = "Automatic";
    std::string BatchName_s = "VELT_Batch_Image_#";
    // Line 11
    float SysSpareValue = -999;
    int16_t CurrentTimeFlag = 0;
    // Line 12
    int32_t DiagramDlgTop = 1700, DiagramDlgLeft = 3000;
    int16_t DALRmixerTop = 2000, DALRmixerLeft = 3000;
    int16_t DALRMixOption = 1;  // 1 temperature only, 2 temperature and dew point
    // Line 13
    int16_t CursorGrid = -1;
    int16_t CursorData = -1;
    int16_t FilterNoteMonth = 0;  // 0 always, 1-12 month last shown, 13 never
    // Line 14
    std::string Autoload;
    std::string AutoDrive;
    std::string AutoType = "Sounding";
    int32_t FilterIndexNum = 1;
    // Line 15
    std::string AutoloadHeader;  // keeps its value on defaults
    // Line 16
    int16_t ShortCutValue = 0;
    int16_t SortMode = 1;
    int16_t SoftFlip = 1;
    // Line 17
    float TriggerHgt = 2500;
    int16_t LiftEq = 3;
    std::string SoarHgtMode = "Feet";
    // Line 18
    int16_t Darklines = 0;
    int16_t HodoInvert = 0;
    int16_t HodoAnalInvert = 0;
    int16_t AutoAnalysisLoad = 0;
    // Line 19
    std::string FrontMethod_s = "Gradient";  // also "Shear", "Advection"
    // Line 20
    int16_t PrintTitleMemory = 0;
    int16_t DarklinesMemory = 0;
    // Line 21
    int32_t HodogramTop = 20, HodogramLeft = 10;
    int16_t Hodogram3DTop = 2000, Hodogram3DLeft = 200;
    // Line 22
    int16_t SoaringTop = 1000, SoaringLeft = 0;
    // Lines 23-25: multiple parcel lifting window
    int16_t MultiLifterTop = 2000, MultiLifterLeft = 4000;
    int16_t MultiLifterListing = -1;
    int16_t MultiLifterOriginal = -1;
    int16_t MultiLifterAnimate = -1;
    int16_t MultiLifterCompression = -1;
    int16_t MultiLifterTab = 0;
    int16_t MultiLifterOriginal2 = -1;
    int16_t MultiLifterAnimate2 = -1;
    // Lines 26-27: mountain windows
    int16_t MountainsTop = 1000, MountainsLeft = 3000;
    std::string MountainHeightUnits_s = "feet";  // or "meters"
    std::string MountainDistUnits_s = "nm";      // or "mi", "km"
    int16_t MountainUnitsTop = 3000, MountainUnitsLeft = 4000;
    int16_t MountainListTop = 2000, MountainListLeft = 3000, MountainListHeight = 5370;
    // Line 28
    int16_t SoaringLayerBottom = 1000;  // ft AGL, 1..10000
    std::string DownloadDumpFileMode_s = "same";
    int16_t EmailOnAlert = 0;
    // Line 29
    std::string LidarDataFolder;  // data folder of the lidar scan window (defaults to DriveD)
    // Line 30
    std::string SysSpare1_s = "PRS";
    std::string SysSpare2_s = "Meters";
    std::string SysSpare3_s = "10";
    // Line 31
    int16_t FTPSavedImage = 0, FTPSavedFiles = 0, FTPSavedFile1 = 0;
    // Lines 32-51: listing filter
    int16_t FilterListingOn = 0;
    int16_t FilterListingTop = 2500, FilterListingLeft = 3500;
    std::string FilterGroupMode_s = "Regions";  // or "Blocks"
    std::string FilterInclude_s = "Include";    // or "Exclude"
    // 1..9: WMO regions I to VI, the Antarctic, mobile stations, stations of no listed region
    vb::Array<int16_t> FilterRegion{9L};
    vb::Array<std::string> FilterBlock{15L};  // 0..15: WMO block numbers
    // Lines 52-56: Batch & Timer
    std::string DownloadNamePC_s;
    std::string DownloadNameURL_s;
    std::string DownloadLocation_s = "PC";
    int16_t WMOnumOption = 0;
    int32_t DownloadWMO = 0;
    int16_t Beeping = 0, Continuous = 0, DownloadOnly = 0;
    int16_t DownloadTimeBase = 0;
    int16_t DownloadHours = 1;
    int16_t DownloadMinutes = 0;
    int16_t DownloadTimerLeft = 2000, DownloadTimerTop = 1600;
    std::string DownloadDisplay_s = "None";
    std::string DownloadDisplayOption_s = "Display";
    std::string DownloadPixDrive_s;
    std::string DownloadFileType_s = "JPG";
    // Line 57
    std::string DriveBatchData;
    // Lines 58-60
    int16_t PrintSource = 0, PrintDecoded = 0;
    int16_t DownloadDumpOptionTF = 0;
    std::string MultipleSoundingsOption_s = "First";
    std::string StartMode_s = "Timer";
    std::string LoHiOrder_s = "Lo/Hi";  // or "Hi/Lo"
    // Lines 61-64: fronts and forecast
    int16_t ShadeFrontalZones = 0, ShadeInversionLayers = 0;
    int16_t ForecastHodoLeft = 100, ForecastHodoTop = 1500;
    std::string ForecastMode_s = "Single";  // or "Multi"
    int16_t ForecastMainLayer = -1;
    int16_t ForecastBoundaryLayer = 0;
    int16_t ForecastWarmingTmp = 0;
    int16_t ForecastRangeKm = 1000;  // 20..2000
    int16_t AdvectionRate = 50;      // %
    // Line 65
    std::string DownloadTypeMode_s = "Recent";
    int16_t ConfigTop = 1500, ConfigLeft = 3000;
    int16_t ForecastMapTop = 0, ForecastMapLeft = 0;  // keep their values on defaults
    // Lines 66-68
    int16_t PreviewBeforeSave = 1;
    int16_t SignedCoordinates = 0;
    int16_t DataDumpFormat = 1;  // 1 default, 2 old DOS layout
    int32_t SoundingRangeOption = 1;
    int16_t DownloadEncodeCSV_TF = 0;
    std::string CSVEncodeFolder;
    std::string CSVFileMask_s = "VELT_@ICAO_@Y@M@D_@H@N.CSV";
    std::string CSVInfoLine1_s, CSVInfoLine2_s;
    // Lines 69-75: the newer block
    std::string AutoMergePath1_s, AutoMergePath2_s;
    std::string AutoMergeEncodeMode_s = "CSV";
    int16_t AutoMergeOption = -1;
    int16_t CSVInsertPaths = -1;
    std::string NetCDFFolder;  // keeps its value on defaults
    int16_t IncrementFileName = -1;
    std::string AutoMergePathUA_s;
    int16_t ExitAfterBatch = -1;
    std::string CSVAddDTG_s = "YES";
    int16_t BeepAfterBatch = -1;
    std::string GoogleEarthPath;  // keeps its value on defaults
    int16_t FTPSavedFile2 = 0;
    std::string GSDOptional1_s;
    std::string GSDFileMask_s = "VELT_GSD_@Y@M@D_@H@N.TXT";
    int16_t SpecialOptions = 0;
    std::string GSDOptional2_s;
    std::string GSDEncodeFolder;
    int16_t SeparateFiles = 0;
    int16_t DownloadEncodeGSD_TF = 0;

    SystemConfig();
    bool operator==(const SystemConfig&) const = default;
};
inline SystemConfig Sys;

// Working copies of the two cursor switches that the cursor readout uses; set from
// CursorGrid and CursorData at the end of every GetSystem and by the diagram options.
struct CursorReadoutFlags {
    int16_t CursorGridOn = -1;
    int16_t CursorDataOn = -1;
    int16_t CursorDataFlag = -1;
    bool operator==(const CursorReadoutFlags&) const = default;
};
inline CursorReadoutFlags Cursor;

void GetSystem();
// Writes the file (and then VELT.SET). A write failure turns SettingsWritable off for the rest
// of the run.
void SaveSystem();

}  // namespace velt
