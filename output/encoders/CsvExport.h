#pragma once
// The batch export of the current sounding as a VELT/CSV file.

#include <map>
#include <string>

#include "sounding/OutputFileNames.h"

namespace velt {

struct ExportState {
    // The full path of the last file the CSV export wrote, kept for the upload (F$).
    std::string LastCsvPath;
    // The encoder's scratch text (A$): the header and data writers append to it.
    std::string A_s;
    // The files the batch exports wrote for the soundings of the input file being processed
    // (DriveFileName).
    BatchFileNames BatchWritten;
};
inline ExportState Export;

// The path a batch export writes `name` to in `folder`: in a batch run, a name that another
// sounding of the same input file already wrote, or that is the input file itself, is numbered
// (stem "_0002", "_0003", ... before the extension) instead of replacing that file. Records the
// path for the current sounding.
std::string BatchExportPath(const std::string& folder, const std::string& name);

// The folder a batch or timer run writes an export into, where nobody is asked about a missing
// one: the folder chosen while it exists; else the data folder of the sounding (in a batch run
// the input file's folder); else the per-user work folder. Never the program folder, which an
// installation keeps read-only: a folder chosen there counts as none. Ends with "/".
std::string UnattendedExportFolder(const std::string& chosen);

// Writes the current sounding as one VELT/CSV file named by the CSV file-name mask into
// `folder` (empty: the CSV export folder), through a temporary file renamed over the target.
// Outside the timer runs a missing folder is reported ("Encoded file path does not exist") and
// nothing is written. Afterwards MSG holds the file name and Export.LastCsvPath the full path.
void ExportAndEncodeCSV(const std::string& folder = {});

}  // namespace velt
