#pragma once
// Opening a section dataset in the section window: CrossSection.Initialize refuses what is no
// dataset or a dataset of a version it cannot read, counts the segments and their level sizes
// in a first pass, finds the hours window of a time section, sizes the section in memory
// (SectionDataset.h) and has CrossSection.LoadDataSet fill it. CrossSection.LoadXFile is the
// window's open dialog.
//
// Outcome: the section in memory, or DataSet_s emptied; StatusMSG "error" after every refusal
// but two (a dataset of an older version, an empty data-format name at the first or last
// segment), which only empty DataSet_s.

#include <string>

namespace velt {

// PanelWord empty: the window's panels are set up again; "nodrop" (the compare panels) skips
// that.
void CrossSection_Initialize(std::string& PanelWord);
inline void CrossSection_Initialize() {
    std::string none;
    CrossSection_Initialize(none);
}

// The open dialog in DriveX: the chosen file's name (empty when the user cancelled); its folder
// becomes DriveX and, in compare mode, the panel's path, folder and name.
std::string CrossSection_LoadXFile();

}  // namespace velt
