#pragma once
// LoadMultiFiles: several single-sounding files chosen together in the open dialog, each
// loaded, checked, analysed and written as the next sounding of the section. For a time
// section the files are read for their date-times first and taken in time order; one file that
// holds several soundings, or none without a date-time, refuses the whole choice (MSG
// "QC-CANCEL", nothing added).

namespace velt {

void LoadMultiFiles();

// MergeMultiFiles: in merge mode, several single-sounding files chosen together each loaded,
// analysed and written as the next merge file of the composite, whatever the analysis found; a
// file of several soundings is skipped with its message.
void MergeMultiFiles();

}  // namespace velt
