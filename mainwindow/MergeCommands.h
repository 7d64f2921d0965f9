#pragma once
// The Merge menu: one composite sounding made from soundings picked in the dataset builder,
// a time series of merged soundings handed over to the merge utility, and a Vaisala sounding
// merged with an ozone profile.

#include <functional>
#include <string>


namespace velt {

// The windows these commands open; each installs itself (the section settings are installed
// with the program's hooks). In a run without one of them (a test) its command answers with
// NotInThisVersion and goes on as if it had been closed without a merge.
struct MergeWindowSet {
    // The dataset builder in its merge mode: leaves "PlotNewX" in MSG and the merged sounding
    // in the current sounding when a merge was made.
    std::function<void()> CrossSectionX;
    // The cross-section window's system settings, read before and written after a merge.
    std::function<void()> GetCrossSectionSys, SaveCrossSectionSys;
    // Merges a Vaisala sounding with an ozone profile; leaves the result loaded (VELTNAME
    // set) or the name empty when nothing was merged.
    std::function<void()> VaisalaOzoneMerge;
};
inline MergeWindowSet MergeWindows;

inline constexpr const char* kMergedSoundingName = "Merged_Sounding.txt";
inline constexpr const char* kMergedFilesList = "MergedFiles.txt";

void mnuMergeOne_Click();
void mnuMergeMany_Click();
void mnuMergeOzone_Click();

// Puts the commands into MainMenuCommands.
void InstallMergeCommands();

}  // namespace velt
