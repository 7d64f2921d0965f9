#pragma once
// The shipped files the program needs in its program folder, checked at every start: the
// support files it cannot work without (a missing one ends the program), and the data files
// of later work (BUFR tables, mountain list, map data, cross-section items), whose problems
// only warn. Beside them the gradient presets, turned into one gradient file per preset in
// the configuration folder, and the warning for a screen too small for the windows.

#include <array>
#include <string>
#include <string_view>

namespace velt {

// In the order they are checked. The help is a folder of HTML pages; its contents page
// stands for the help file.
inline constexpr std::array<std::string_view, 6> kSupportFiles{
    "help/index.html", "VELT.ICE", "VELT.IKO", "VELT.SWI", "VELT69.BMP", "VELT_STANAG_Tables.csv"};

inline constexpr std::string_view kGradientPresets = "GradientPresets.grd";
inline constexpr int kMaxPresetStops = 10;

struct SupportFileState {
    // DriveConfigs + "Gradients/", where the preset gradients are written. (GradientPath in
    // the gradient library.)
    std::string GradientFolder;
};
inline SupportFileState Support;

// Each support file in order; the first missing one is named in "VELT  program  halted." and
// the program ends (ProgramHalt).
void SupportFileCheck();

void MapDataCheck();
// Checks the three BUFR tables and counts the entries of table B and table D for the BUFR
// reader (bufr::Tables.NumTableB and NumTableD; 0 for a missing table).
void BufrTableCheck();
void MountainFileCheck();
// Writes P_<name>.grd for every preset of GradientPresets.grd (while settings may be
// written), then warns when CrossSectionItems.txt is missing.
void GradientFiler();
// Warns when the screen is narrower than 800 pixels.
void ResolutionWarning(int resolution);

}  // namespace velt
