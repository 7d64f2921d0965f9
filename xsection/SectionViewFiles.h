#pragma once
// The section window's two settings files in the configuration folder:
// - the view file (.XXX): how a section is drawn, how a live section is updated and how its
//   images are named; 22 lines. One copy per configuration ("VELT" + cfg), one for the
//   time-section batch ("VELTauto" + cfg), one per compare panel ("VELT" + cfg + "X" + n) and
//   one per Custom View panel ("VELTview" + panel + view);
// - the system file VELT<cfg>.XXS: where the section's tool windows stand; 5 lines.
// A reader that meets any error takes the defaults and writes the file anew; nothing is
// written while the configuration folder may not be written (Paths.SettingsWritable).
//
// Flags hold -1/0 and are written #TRUE#/#FALSE#.

#include <cstdint>
#include <string>

namespace velt {

struct SectionViewSettings {
    // Line 3
    float TopPressure = 100;  // mb; 0 reads as 100
    std::string LeftScale_s = "mb";
    std::string RightScale_s = "km";
    std::string XHeightMode_s = "MSL";
    int16_t DrawGridTF = -1;
    int16_t AutoTopTF = -1;
    // Line 4
    int16_t LabelType = 1;
    int16_t DistType = 1;  // 0 in compare mode
    int16_t TimeLabels = 0;
    std::string TimeDirection_s = "FORWARD";
    // Line 5
    std::string TempUnit_s = "C";
    std::string ThetaUnit_s = "K";
    std::string XWindUnits_s = "KNOTS";
    int16_t PlotWindsTF = -1;
    int16_t CursorDataX = -1;  // off in compare mode
    int16_t SoundingLinesTF = -1;
    // Line 6
    std::string WaterUnit_s = "in";
    std::string WindSize_s = "big";
    std::string WindDisplay_s = "Flags";
    // Line 7
    int16_t WindColor = 8;  // 8 grey, 0 black, -1 by the "winds" gradient
    int16_t SectionPanels = 1;  // 2 in compare mode
    std::string ContourLabels_s = "small";
    int16_t WindEvery = 1;
    // Line 8
    int16_t GridResolution = 300;
    int16_t GridSmoothing = 1;
    // Line 9
    int16_t IntervalLeft = 2000, IntervalTop = 2500;
    int16_t LegendX = 1;
    int16_t CategoryLegendTF = -1;
    // Line 10
    int16_t ColorizeTF = -1;
    int16_t UpdateSoundTF = -1;
    // Line 11 (live section)
    int16_t AppendLeft = 2000, AppendTop = 2500;
    std::string AppendFolder_s;  // default: the section folder
    std::string AppendMask_s;
    // Line 12
    int16_t PlotLastHours = 24;
    int16_t PlotLastMinutes = 0;
    int16_t DateBase = 1;
    int32_t UpdateSeconds = 60;
    int16_t AppendKind = 0;
    // Line 13
    std::string AppendImageType_s = "None";
    std::string AppendImageFolder_s;  // default: the pictures folder
    std::string AppendImageName_s = "Image";
    std::string AppendImageMode_s = "overwrite";
    std::string DTGFormat_s = "YYYY-MM-DD HH:NN:SS";
    // Line 14
    int16_t RealTimeAutoTF = 0;
    int16_t UpdateNoticeOff = 0;
    int16_t DTGLabelsTF = 0;
    // Line 15
    int16_t UpdateHours = 0, UpdateMinutes = 0, UpdateSecondsPart = 60;
    // Line 16
    std::string TimeZone_s = "Local";
    int16_t FusionToolTF = 0;
    int16_t ManualTopTF = 0;
    int16_t ColorbarVerticalTF = 0;
    int16_t MergeYAxesTF = 0;
    // Line 17
    int16_t PanelWinds1TF = -1, PanelWinds2TF = -1, PanelWinds3TF = -1;
    int16_t WindLegendTF = 0;
    int16_t WidescreenTF = 0;
    int16_t LabelBoxTF = -1;
    // Line 18
    std::string LogoPlace_s = "Down";
    std::string LogoFile_s;
    int16_t LogoTF = 0;
    int16_t FTPImageXTF = 0;
    // Line 19
    int16_t SelectStep = 1, SelectStart = 1;
    std::string SelectMode_s;
    int16_t WeatherSymTF = 0;
    int16_t GridOverTF = 0;
    // Line 20
    std::string WUnits_s = "kts";
    int16_t CropTF = 0;
    int16_t PanelWinds4TF = -1;
    // Line 21
    std::string ImageNaming_s = "Manual";
    std::string ImageTokens_s = "VELT_@Y@M@D_@H@N";
    int16_t WideSkewT = 0;
    int16_t CursorLineTF = 0;
};
inline SectionViewSettings XView;

struct SectionSystemSettings {
    int32_t OptionsTop = 1500, OptionsLeft = 2000;  // the section options dialog, twips
    int16_t BuilderLeft = 2500, BuilderTop = 1500;  // the dataset builder window, twips
    int16_t ToolbarWidth = 1400;                    // the analysis toolbar (2715 expanded)
    int16_t ZoomNoticeOff = 0;
    int16_t OptionsTab = 0;  // the options dialog's last tab (0 "Format"); kept for the run
};
inline SectionSystemSettings XSys;

// The view file of a key (empty outside the Custom View).
std::string SectionViewFileName(const std::string& key);
std::string SectionSystemFileName();

// The defaults of the view file; the compare-mode ones when XWin.CompareX is set.
SectionViewSettings SectionViewDefaults();

// The update interval in seconds from its three parts. A Long: nine hours and more fit.
int32_t UpdateIntervalSeconds(int16_t hours, int16_t minutes, int16_t seconds);

void GetCrossSection(const std::string& key);
void SaveCrossSection(const std::string& key);
void GetCrossSectionSys();
void SaveCrossSectionSys();

// Applies the view settings: copies what opening a dataset reads into SectionView and what
// the drawing reads into XOpts (every read of the view file ends with it).
void ShareSectionView();

}  // namespace velt
