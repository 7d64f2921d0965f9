#pragma once
// One composite sounding merged from many: the main window's composite command opens the create
// dialog in its merge mode; every sounding the user adds is analysed and written to a merge
// file in the user folder, and Save turns the merge files into one sounding, made by the
// section's sounding builder at equal weights and left as the current sounding.
//
// Merge file n: DriveUser + "MergeFile" + n + ".txt", comma-separated records: the name, the
// information line and the two level counts; the packed position (D.MMSS) with its hemisphere
// letters, the elevation (m), the launch height (m), the ozone flag and unit; one record per
// pressure level (pressure, temperature, dew point, and ozone when the flag is set); one per
// wind level (height in whole metres, direction, speed). "MergedFiles.txt" lists the count and
// each merged sounding's name and information line.

#include <cstdint>
#include <string>

namespace velt {

// DriveUser + "MergeFile" + n + ".txt".
std::string MergeFileName(long n);

// The current sounding, analysed, written as merge file iSetX + 1; iSetX rises by 1. Repeated
// wind heights are removed and the wind heights rounded to whole metres in the sounding too.
void WriteMergeFile();

// Merge file n read into the current sounding: its name, information line, position, elevation,
// launch height, pressure levels (with ozone when the file carries it) and wind levels. A file
// that is missing or cannot be read raises its run-time error to the caller.
void ReadMergeFile(long n);

// CrossSection.MakeMergedSounding: merge files 1..count read into the section arrays, the
// composite made at weight 1 each ("Distance" elevation, the interpolation mode set, ozone only
// when every merge file carries it), its launch height the mean of the launch heights above 0,
// its position the mean signed position. MergedFiles.txt is written; iSetX is count.
void CrossSection_MakeMergedSounding(int16_t count);

}  // namespace velt
