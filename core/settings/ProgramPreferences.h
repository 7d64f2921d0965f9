#pragma once
// Program preferences: the options of the Program Options dialog, kept per configuration in
// VELT<cfg>.PGM, and the reduced copy Corvel.PGM that the merge utility reads. The member
// initialisers are the defaults installed for a missing or damaged file. Flags hold -1/0.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

struct ProgramPreferences {
    // Record 3
    int16_t ShortcutCheck = 0;
    std::string GPMunits_s = "Meters";
    int16_t Hemisphere = 1;  // 1 northern, otherwise southern
    double ScreenColor = 15;
    // Record 4
    int16_t WindPlotRatio = 1;   // plot 1 in n winds of high-density soundings
    int16_t WindPlotRatioX = 1;  // the same on cross-sections
    int16_t SpecialDataValue = 0;
    int16_t RDXPreselectScanFlag = 0;
    // Record 5
    int16_t WindPlotAutoFilterTF = -1;
    int16_t FontSizeFixed = 0;
    int16_t EffectiveSRHflag = 0;
    // Record 6
    int16_t Feathers = 0;  // 0 default, 1 right, -1 left
    std::string QNH_s = "mb";
    std::string PressureUnits_s = "mb";
    int16_t MonthYearOption = 0;
    int16_t CompareOption = -1;  // always on after a read
    // Record 7
    std::string SigLevelLabels = "Top";
    int16_t RecentFilesMain = 1;
    int16_t RecentFilesSection = 1;
    int16_t AutoDirUpdate = 0;
    // Record 8
    int16_t CATtype = 1;  // 1 FAA, otherwise USAF
    int16_t ShearCheck = 0;
    int16_t IceType = 2;  // 0 Smith-Feddes, 1 USAF, 2 AFGWC
    double IcingRH = 75;  // %
    std::string SatVaporPres_s = "Water";
    // Record 9
    int16_t StormMethod = 1;  // 1 Bunkers, 2 Traditional, otherwise Universal
    float WindShearXLayerTop = 6;  // km
    int16_t EHIdepth = 2;          // km
    int16_t DuctingThreshold = 157;  // N units per km
    // Record 10
    int16_t UTCoffset = 0;  // hours
    int16_t PercentOption = 65;
    float ShearSRLayerDeg = 30;
    float ShearSRLayerPct = 75;
    // Record 11: depths (km) of the three wind-shear layers
    float ShearLayer1 = 6;
    float ShearLayer2 = 4;
    float ShearLayer3 = 2;
    // Record 12
    int16_t InversionThreshold = 100;
    float InversionSegment = 0.1f;  // deg C per segment
    int16_t CFRLmode = 0;
    // Record 13
    int16_t LPLmode = 1;  // 0 mean lower layer, 1 surface, 2 most unstable
    int16_t MultiLift = 0;
    int16_t SearchDepth = 300;  // mb
    int16_t CCLMeanLayer = 100;  // mb
    int16_t CCLMeanLayer2 = 500;
    // Record 14
    std::string CAPEBaseLevel_s = "LFC";
    float CAPETempBase = 1;  // 1.0 dry, otherwise virtual temperature
    int16_t CAPEInterval = 1;
    int16_t MPLDisplay = -1;
    int16_t ThermoFlag = 0;
    // Record 15
    int16_t CAPEDepthDisplay = 1;  // 1 total, 2 LFC layer, 3 both
    int16_t CAPEdepth = 3;         // km
    int16_t VGPdepth = 4;          // km
    int16_t Option15 = 3;
    // Record 16
    std::string DCAPEmode_s = "fast";
    int16_t HailRegion = 0;
    std::string DefaultDiagram_s = "Main";
    // Record 17
    float MovieTime = 0.5f;  // s
    int16_t Skiploop = 0;
    int16_t LoopNoReScaling = -1;
    // Record 18
    float FontAdjust = 0;
    float FontAdjustHodo = 0;
    float FontAdjustRatio = 1;
    // Record 19
    int16_t RDXElevFlag = 0;
    int16_t RDXElevM = 0;
    float DCAPEdepth = 6;  // km AGL
    std::string RHmethod = "Standard";
    std::string ExportMode = "Advanced";
    int16_t PBLHolzworth = -1;
    int16_t PBLHeffter = 0;
    int16_t PBLQ = 0;
    int16_t PBLUpperLimit = 9;  // km
    // Record 20
    std::string RDXPreselectScanmode_s;
    std::string CloudWaterLWC_s = "(mr)";
    std::string FontSize_s = "Large";
    int16_t FontAdjustAuto = -1;
    int16_t DesertMode = 0;
    int16_t GSDDataAdjust = -1;
    // Record 21
    int16_t PBLOnlyOne = 0;
    int16_t RDXOption = 0;
    int16_t SodarOption = -1;
    int16_t LidarOption = -1;
    int16_t SurfaceWindPct = 50;
    int16_t RDXValue = 0;
    int16_t CloudsTop = 1500;   // twips
    int16_t CloudsLeft = 3500;  // twips
    std::string FileListMode_s = "MAP";
    std::string RefracUnits_s = "N";
    // Record 22
    int16_t SRTopTrad = 6;
    int16_t SRBotTrad = 0;
    int16_t SRTopBunkers = 6;
    int16_t SRBotBunkers = 0;
    int16_t RecentFilesLidar = 0;
    float RoughnessLength = 0.0002f;  // m; keeps its value when the defaults are installed
    std::string AlertStations_s = "Any";
    // Record 23
    std::string OzoneFile1_s;
    std::string OzoneFile2_s;
    int16_t SpecialOption1 = 0;
    int16_t SpecialOption2 = 0;
    int16_t RadarOption = 0;
    // Record 24: screen width in pixels, read only when a command line is present
    int16_t Resolution = 800;
    // Record 25
    int16_t DTGformat = 1;
    int16_t LocalTimeOption = 0;
    std::string HelpType = "CHM";
    // Record 26: place of the weather-alert editor, twips
    int16_t AlertWinTop = 1000;
    int16_t AlertWinLeft = 2500;
    int16_t AlertWinWidth = 8545;
    // Records 27 and 28: the weather-alert rules, 1..AlertCount
    int16_t AlertCount = 0;
    vb::Array<std::string> AlertRules{0L};
    // Record 29
    int16_t AlertOption1 = 0;  // check the alerts during batch and timer runs
    int16_t BunkersUniversalWind = 0;
    int16_t IncludePBLTKE = 0;  // keeps its value when the defaults are installed
    int16_t DCAPEcolor = 0;  // the CAPE shading colours the downdraft areas first
    int16_t MountainTurbulence = 0;  // soundings without a station number take the Local Mountain
    // Record 30
    int16_t ScrollWithLoop = -1;
    int16_t VICAPSmode = -1;
    int16_t AlertsOn = -1;
    int16_t PBLStull = 0;  // keeps its value when the defaults are installed
    // Record 31
    std::string SSTunits_s = "C";
    std::string TimeSeriesRule_s = "all";  // "first", "last" or "all"
    // Record 32
    float SST = 0;
    int16_t ThickLines = 0;
    int16_t BestParcelMethod = 0;

    // Not stored: the storm-relative layer in use (copied from the pair of the storm-motion
    // method) and the lifted-parcel level in use.
    int16_t ShearSRLayerTop = 6;
    int16_t ShearSRLayerBot = 0;
    int16_t LPLmodeInUse = 1;

    bool operator==(const ProgramPreferences&) const = default;
};
inline ProgramPreferences Pgm;

// GetProgram(-1) installs the defaults and writes them (the dialog's restore); any other
// mode reads the file. `commandLine` tells whether the program was started with a command
// line: only then is the stored screen width read.
void GetProgram(int16_t mode, bool commandLine = false);
// Writes VELT<cfg>.PGM, then the readable dump VELT.SET.
void SaveProgram();
// Writes Corvel.PGM, the merge utility's copy of the options it shares.
void SaveProgramMerge();

}  // namespace velt
