#pragma once
// The files that keep the analyses switched on in the Analyze toolbar across restarts: the
// analysis layout file of the main diagram (VELTanalysis.dat), of the cross-section window's
// wide skew-T (VELT_WideSkewT_analysis.dat) and of every Custom View panel that shows a
// sounding ("VELT_" + panel + "_analysis.dat"), all in the per-user folder; and the section
// analysis file of a Custom View panel that shows a cross-section ("VELT_" + panel + view
// suffix + "_Xanalysis.dat").
//
// Layout file: line 1 AutoAnalysisLoad (#TRUE#/#FALSE#), line 2 the count, then one code a
// line. Section file: line 1 the count, then one code a line. CR LF line ends.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

// The section analysis list of the cross-section toolbar: BosXCodes(1..BosXC) (also BosXCList).
struct SectionAnalysisList {
    int16_t BosXC = 0;
    vb::Array<int16_t> BosXCodes{100};
};
inline SectionAnalysisList SectionAnalyses;

// Room in both lists.
inline constexpr int kAnalysisListSize = 100;
// The width of one wall analysis in the tool strip.
inline constexpr int kWallAnalysisWidth = 315;

// The file ResetBosX and SetBosX use: the wide skew-T's while WideSkewT is on, the panel's
// when a panel is given, else the main diagram's; in DriveUser.
std::string AnalysisLayoutFile(const std::string& panel);
// The section analysis file of a Custom View panel in the view now shown.
std::string SectionLayoutFile(const std::string& panel);

// Reads the layout file into Sys.AutoAnalysisLoad, Display.BosX and Display.ActiveList and
// sets the overlay switches of the listed overlay codes. Zeros and repeated codes are dropped.
// The main file's list is empty while its switch is off; a panel's file always leaves the
// switch on. A missing or damaged file (too few codes, more than the list holds) is written
// anew holding "#FALSE#" and "0", and leaves an empty list and the switch off.
void ResetBosX(const std::string& panel);
// Writes the switch and the list to the layout file, replacing it.
void SetBosX(const std::string& panel);
// Bands.WallWidth: 315 for every listed wall analysis (codes 4-9 and 18-22).
void WallToolCalc();

// Reads a panel's section file into SectionAnalyses as it stands; a missing or damaged file is
// written anew holding "0" and leaves an empty list. (The name keeps its historic spelling.)
void RessetBosXC(const std::string& panel);
// Writes SectionAnalyses to the panel's section file, replacing it.
void SetBosXC(const std::string& panel);

}  // namespace velt
