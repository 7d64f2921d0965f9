#pragma once
// File names from masks, and the batch export of the current sounding as a VELT/CSV file.

#include <string>

namespace velt {

struct ExportState {
    // The downloaded file a batch run works on (its name fills "@FILENAME"); set by the batch run.
    std::string DownloadedSourceFile;
    // Day and hour of the last name built, two digits each (D$ of the coded-TEMP export).
    std::string DayHour;
    // The full path of the last file the CSV export wrote, kept for the upload (F$).
    std::string LastCsvPath;
    // The encoder's scratch text (A$): the header and data writers append to it.
    std::string A_s;
};
inline ExportState Export;

// The file name of a mask with its tokens, found in any letter case, replaced: "@Y" the
// four-digit year, "@M", "@D", "@H", "@N" (minute) and "@S" two digits each, "@ICAO" the
// station identifier (without one the token and the character after it go), "@FILENAME" the
// name of the downloaded source file without folder and extension. The date and time are the
// sounding's ("DTG: yyyy-mm-dd hh:nn:ss"), else the computer clock's. Day and hour are left in
// Export.DayHour.
std::string DTGandICAOcreator(const std::string& mask);

// Writes the current sounding as one VELT/CSV file named by the CSV file-name mask into
// `folder` (empty: the CSV export folder), through a temporary file renamed over the target.
// Outside the timer runs a missing folder is reported ("Encoded file path does not exist") and
// nothing is written. Afterwards MSG holds the file name and Export.LastCsvPath the full path.
void ExportAndEncodeCSV(const std::string& folder = {});

}  // namespace velt
