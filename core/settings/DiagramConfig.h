#pragma once
// The look of the thermodynamic diagram (VELT<cfg>.CFG and its variants): diagram type,
// ranges, reference lines, trace colours and styles, winds, analysis box, hodograph inset,
// display items and nine custom lines. The member initialisers are the defaults. Flags hold
// -1/0; colours are red + 256 x green + 65536 x blue; line styles 1 solid, 2 dash, 3 dots.

#include <cstdint>
#include <functional>
#include <string>

#include "core/VbArray.h"

namespace velt {

inline constexpr int kCustomLines = 9;

struct DiagramConfig {
    // Line 3
    int16_t DiagramType = 1;  // 0 emagram, 1 skew-T, 2 tephigram
    int16_t AutoHighAltEmagram = -1;
    int16_t EmagramTempLines = -1;
    int16_t TephigramWarning = -1;
    // Line 4
    int16_t YGridInterval = 100;
    std::string YGridUnits_s = "MB";
    float MBLimit = 100;  // upper pressure limit, mb
    int16_t AutoMBSelect = -1;
    int16_t AutoMBSelect2 = -1;
    int16_t CursorDrawMode = 0;
    // Line 5
    int16_t ShadeGroundBlock = -1;
    int16_t AnalysesBoxWide = 0;
    // Line 6
    int16_t StabilityBars = -1;
    int16_t WindPlotsBox = -1;
    int16_t AnalysesBox = -1;
    int16_t AllTTAALines = 0;
    // Line 7
    int16_t SurfaceLine = -1;
    std::string FreezingLevelPick_s = "Lower";
    int16_t CfgSpareFlag = 0;
    // Line 8
    std::string HeightMode_s = "MSL";
    int16_t HeightScale = -1;
    int16_t ICAOLine = 0;
    int16_t ICAOEvery = 0;  // 0 one, 1 every 5, 2 every 10
    // Line 9
    std::string TempUnits_s = "C";
    int16_t TempDualScale = 0;
    int16_t TempGridInterval = 10;
    std::string TempGridScaling_s = "AUTO";
    float TempMin = -30;
    float TempMax = 30;
    // Line 10
    int16_t DryAdiabats = 1;
    int16_t SatAdiabats = 1;
    int16_t MixRatioLines = 1;
    // Line 11
    int32_t DryColor = 8045261;   // (205, 194, 122)
    int32_t SatColor = 783534;    // (174, 244, 11)
    int32_t WetColor = 12968976;  // (16, 228, 197)
    // Line 12
    int16_t DryLabel = 0;
    int16_t SatLabel = 0;
    int16_t WetLabel = 0;
    // Line 13
    int16_t DryLineStyle = 1;
    int16_t SatLineStyle = 1;
    int16_t MixLineStyle = 3;
    // Lines 14-16
    float DryRefVal = 45;
    int16_t DryRefPlot = 0;
    int16_t DryRefLabel = 0;
    float SatRefVal = 22.5f;
    int16_t SatRefPlot = 0;
    int16_t SatRefLabel = 0;
    float MixRefVal = 8;
    int16_t MixRefPlot = 0;
    int16_t MixRefLabel = 0;
    // Line 17
    int16_t TTdThickLines = 2;  // 1..9
    int16_t TTdDots = -1;
    int16_t TTdCircles = 0;
    int16_t TdLines = 1;  // 0 none, 1 some, 2 all
    // Line 18
    int32_t TempTraceColor = 255;
    int32_t DewTraceColor = 255;
    // Line 19
    int32_t ParcelColor = 8421440;        // (64, 128, 128)
    int32_t WetBulbColor = 1363262;       // (62, 205, 20)
    int32_t VirtualTempColor = 16711935;  // (255, 0, 255)
    int32_t FrostPointColor = 15575092;   // (52, 168, 237)
    // Line 20
    int16_t WindShafts = -1;
    int16_t WindDots = -1;
    std::string WindDisplay_s = "Flags";
    std::string WindUnits_s = "KNOTS";
    // Line 21
    int16_t ThermoMain = -1;
    int16_t ThermoDisplayType = 1;  // 1 classic, 2 custom, other none
    int16_t Thermo1Num = 0;
    int16_t ThermoEurope = -1;
    int16_t ThermoCAPE = -1;
    int16_t ThermoFog = -1;
    // Line 22
    std::string ThermoRef_s = "AGL";
    std::string ThermoUnits_s = "M";
    std::string PTunits = "K";
    int16_t TransparentFont = 0;
    // Line 23
    int16_t PlotHodo = -1;
    int16_t PlotStormMotion = 0;
    int16_t HodoGridOrigin = 1;  // 1 centred, 2 data-dependent
    float HodoDepthTop = 6;
    // Line 24
    std::string HodoLocation_s = "Left";
    std::string HodoDepthMode_s = "All";
    int16_t HodoManualScale = 0;
    int16_t HodoMaxWind = 100;
    // Lines 25-60: custom lines 1..9 (1-3 height lines, 4-9 height or temperature lines).
    // CustomTempUnits, CustomLineKind_s and CustomTempLabel serve line i + 3 at index i.
    vb::Array<int16_t> CustomLinePlot{kCustomLines};
    vb::Array<int16_t> CustomLineLabel{kCustomLines};
    vb::Array<std::string> CustomLineText{kCustomLines};
    vb::Array<int16_t> CustomLineStyle{kCustomLines};
    vb::Array<int32_t> CustomLineColor{kCustomLines};
    vb::Array<int32_t> CustomLineValue{kCustomLines};  // height, or temperature of a temperature line
    vb::Array<std::string> CustomLineUnits{kCustomLines};  // "meters" or "feet"
    vb::Array<std::string> CustomLineRef{kCustomLines};    // "agl" or "msl"
    vb::Array<std::string> CustomTempUnits{kCustomLines};  // "C" or "F"
    vb::Array<std::string> CustomLineKind_s{kCustomLines}; // "Hgt" or "Tmp"
    vb::Array<int16_t> CustomTempLabel{kCustomLines};
    // Line 61
    int16_t ShowSoundingTitle = -1;  // keeps its value when the defaults are installed
    float HodoDepthBase = 0;
    int16_t LogoImage = 0;
    std::string LogoFile_s;
    // Line 62
    int16_t ThermoColumns = 1;
    std::string OzoneUnits_s = "nbar";  // also "mPa", "ppb"
    int16_t UVWmode = 0;
    int16_t AnalysesBoxBoth = 0;  // set by the diagram loader; keeps its value on defaults
    int16_t MissingTdMark = -1;
    int16_t HodoDataDots = 1;
    int16_t LogoPosition = 0;  // 0 lower-left corner, 1 below the diagram centre
    // Line 63
    std::string FreezingLevels_s = "all";      // or "one"
    std::string ThermoHeightUnits_s = "KM";    // or "FT"
    std::string VerticalMode_s = "PR";         // "PR" pressure, "KM" height
    float MBLimitSaved = 100;                  // keeps its value on defaults
    int16_t PlotMeanWind = 0;
    int16_t ShowMETAR = 0;
    int16_t CursorLine = 0;
    int16_t ScrollerBar = 0;
    // Line 64
    std::string HeightScaleUnits_s = "Both";  // or "KM", "KFT"
    std::string BarsMode_s = "Temp";          // "Temp" stability bars, "Wind" wind bars
    int16_t UTCOffsetText = 0;                // these three keep their values on defaults
    int16_t ThickHeightLines = 0;
    int16_t ThickTempLines = 0;
    // Line 65
    float MBAutoValue1 = 16;
    float MBAutoValue2 = 50;
    float MBAutoValue3 = 10;

    // Not stored: the diagram type of the last read and the pressure limit as the diagram
    // builder takes it.
    int16_t PrevDiagramType = 1;
    int16_t MBLimitInt = 100;
    float MBLimitLast = 100;

    DiagramConfig();
    bool operator==(const DiagramConfig&) const = default;
};
inline DiagramConfig Cfg;

// The file of a variant: argument "" (the configuration's own), a Custom View panel number or
// "Soaring"; the section window's wide skew-T and the scanner have files of their own.
std::string ConfigFileName(const std::string& arg);
void GetConfig(const std::string& arg);
void SaveConfig(const std::string& arg);
// One choice of the user's, made in `choice`, kept in force and stored in the file of the
// display (argument "") as that file holds the rest: what this run's soundings and unsaved
// edits did to the other settings (the ranges of the axes) is not written with it.
void SaveConfigChoice(const std::function<void(DiagramConfig&)>& choice);

}  // namespace velt
