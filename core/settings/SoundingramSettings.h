#pragma once
// The Soundingram's settings files, all in the configuration folder:
// - the display options, VELT<cfg>.SDG (with the Batch & Timer variant VELTauto<cfg>.SDG, the
//   batch-run variant VELTauto<cfg>.SG2 and one file per Custom View panel);
// - the fixed x-axis ranges per parameter code, Gscaling<cfg>.Dat;
// - the curve colours and widths per parameter code, GIntervals<cfg>.Dat for the Soundingram and
//   GIntervalsWide<cfg>.Dat for the main window's profile panels (despite the name, no axis
//   intervals).
// They live here, below the windows, because the Batch & Timer window, the interval dialog,
// the main window's analysis toolbar and the Custom View read or write them too.
//
// Shared with other settings: the upper millibar limit is the diagram's Cfg.MBLimit, the ozone
// display unit Cfg.OzoneUnits_s and the wind unit Cfg.WindUnits_s; the .SDG file keeps a copy of
// each. The Custom View flag is Modes.CustomViewMode and its file suffix Modes.CustomViewSuffix.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

// Parameter codes of the toolbar: base code c (odd, 1..67) in row 1, c + 1 in row 2, c + 101 in
// row 3; the style arrays hold every code up to 199, the scaling file up to 99.
inline constexpr long kGramStyleCodes = 199;
inline constexpr long kGramScaleCodes = 99;
inline constexpr long kGramMaxItems = 100;

// The display options of VELT<cfg>.SDG. Flags -1/0 (#TRUE#/#FALSE# in the file).
struct SoundingramSettings {
    int32_t GramOptionsTop = 2000, GramOptionsLeft = 1000;  // options dialog, twips
    // The Analyze toolbar's position (the pair the Soundingram toolbar shares with the main
    // window's analysis toolbar), twips.
    int16_t GramToolTop = 1700, GramToolLeft = 500;
    int16_t GramSoundings = 1;  // display mode: -1 scanner, 1 to 4 soundings (also GramMode)
    int16_t GramPanels = 1;     // 1 to 3
    int16_t GramWindPlots = 0;  // wind columns beside the panels
    int16_t GramCompare = 1;    // two soundings: 1 "Data mode" (both in each panel), 2 "Velt mode" (also GramLayout)
    int16_t GramIdentical = -1; // identical scaling of the two soundings (also GramSameScale)
    int16_t GramAutoTop = -1;   // upper millibar limit chosen automatically
    std::string GramLeft1_s = "mb", GramRight1_s = "mb";  // "mb", "km", "ft", "none"
    int16_t GramHGrid = -1;     // (also GramGrids(0))
    std::string GramHeightMode_s = "MSL";  // "MSL" or "AGL"
    std::string GramLeft2_s = "mb", GramRight2_s = "mb";
    std::string GramAxis2Place_s = "top";  // x axis of a panel's second analysis (also GramPlacement$)
    int16_t GramVGrid = -1;     // (also GramGrids(1))
    std::string GramTempUnit_s = "C";   // "C" or "F" (also DataTempUnits$)
    std::string GramPTUnit_s = "K";     // "K" or "C" (also DataThetaUnits$)
    std::string GramWaterUnit_s = "in"; // "in" or "cm" (also DataPWUnits$)
    int16_t GramConsolidate = -1;
    int16_t GramIntervalTop = 500, GramIntervalLeft = 500;
    std::string ShearDepthUnit_s = "feet";  // "feet"; anything else metres
    int16_t ShearDepth = 1000;              // shear layer depth (also GramShearDepth)
    std::string GramLeft3_s = "mb", GramRight3_s = "mb";
    int16_t GramDifference = 0;  // panel 2 shows the differences of the panel 1 profiles
    // The selection list: analyses per panel 1..3 (also BossCount) and their codes in order,
    // (panel, item) 0..3 by 0..100 (also BossList).
    vb::Array<int16_t> GramItemCount{0L, 3L};
    vb::Array2<int16_t> GramItems{3, kGramMaxItems};

    // Which variant of the file is used (see SoundingramFile): the Batch & Timer settings
    // (AutoRun, also BatchAuto) and the Soundingram batch run's (GramBatchSettings, also
    // GramSnapshot).
    int16_t AutoRun = 0;
    int16_t GramBatchSettings = 0;
};
inline SoundingramSettings Gram;

// The fixed x-axis ranges of Gscaling<cfg>.Dat, by parameter code 1..99 (element 0 unused).
struct SoundingramScaling {
    vb::Array<int16_t> GramAutoScale;     // -1: that parameter's axis is scaled automatically
    vb::Array2<double> GramFixedScale;    // (0, code) minimum, (1, code) maximum
    int16_t GramScaleCount = 0;           // 99 once read
};
inline SoundingramScaling GramScale;

// The curve styles: colours as red + 256 green + 65536 blue, widths in pixels, by code 1..199;
// GramColor 1..4 the colour of each compared sounding (also GramLineColor, ParamColor,
// ParamThick). Whichever set was loaded last is in force.
struct ProfileStyles {
    vb::Array<int32_t> ProfileColor{kGramStyleCodes};
    vb::Array<int16_t> ProfileWidth{kGramStyleCodes};
    vb::Array<int32_t> GramColor{4L};
};
inline ProfileStyles Styles;

// The settings file of the name rule, first match wins: a Custom View panel name (with the
// Custom View flag raised) "VELTview" + name + suffix + ".SDG"; AutoRun "VELTauto<cfg>.SDG";
// GramBatchSettings "VELTauto<cfg>.SG2"; else "VELT<cfg>.SDG". The full path.
std::string SoundingramFile(const std::string& name);

// Reads the display options (the name: a Custom View panel name or empty). On any error every
// option takes its default (the wind unit keeps its value) and the file is written at once.
// Either way the diagram's wind shafts are switched on.
void GetSoundingG(std::string& name);
// Writes them; nothing while the configuration folder may not be written. A failing write
// raises its run-time error.
void SaveSoundingG(std::string& name);

// Reads Gscaling<cfg>.Dat and writes it back at once; on any error every code is scaled
// automatically and the file is written so.
void GetGScaling();
// Writes it; nothing while the folder may not be written or a Custom View panel draws.
void SaveGScaling();
// The window's unload: both scaling arrays erased.
void EraseGScaling();

// The style file: wide 0 the Soundingram's, else the main window's; with a non-zero wide flag
// under the Custom View flag the panel's own file "GIntervalsWide" + name + "_" + cfg + ".Dat".
std::string StyleFile(int16_t wide, const std::string& name);
// Reads the styles; on any error the default styles are set (codes outside the default table
// keep what was read) and written back with the same wide flag.
void GetGIntervals(int16_t wide, const std::string& name);
// Writes them (603 lines); nothing while the folder may not be written; a failing write raises.
void SaveGIntervals(int16_t wide, const std::string& name);
// The default styles.
void SetDefaultStyles();

}  // namespace velt
