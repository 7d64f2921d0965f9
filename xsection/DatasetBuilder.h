#pragma once
// CrossSectionX.CreateDataFile: the sounding now loaded and analysed, written as one segment of
// a section dataset into the work file of its place in the list. The builder neither loads nor
// analyses: its callers load, run the analysis, and skip a sounding the analysis refused.

#include <cstdint>
#include <string>

#include "xsection/CrxFile.h"

namespace velt {

// The work file of list position n: DriveUser + "XSectionFile" + n + ".txt".
std::string SegmentFileName(long n);

// Counts the sounding (see SectionWords for the append callers' flags), writes its work file
// and records its position in the dialog's coordinate arrays. inSetX -999: the caller has
// counted it already. When the section is full nothing is written and MSG is "ERROR"; the
// dialog's Add button is disabled once the last place is taken.
void CreateDataFile(int16_t inSetX = 0, int32_t inputTime = 0);

// The segment of the current sounding as the builder writes it, `timeValue` in record A. It
// removes repeated wind heights, completes the information line and rounds the analysis
// arrays it writes, in place, as the file holds them.
CrxSegment BuildSegment(double timeValue);

}  // namespace velt
