#pragma once
// File names from masks, and the batch export of the current sounding as a VELT/CSV file.

#include <map>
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
    // The files the batch exports wrote for the soundings of the input file being processed
    // (DriveFileName), each with the number of the sounding it holds.
    std::string BatchInput;
    std::map<std::string, long> BatchWritten;
};
inline ExportState Export;

// The date and time of the current sounding, each part -1 where the sounding gives none: its
// "DTG: yyyy-mm-dd hh:nn:ss" text, or for a coded message (which has no such text) the day and
// hour of its date group (on the hour), with the month and year of a "91919" group or of the
// data file where the month-and-year option takes them from there.
struct SoundingTime {
    int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1;
};
SoundingTime SoundingDateParts();
// The same with the computer clock's parts where the sounding gives none (a two-digit year
// counts from 2000).
SoundingTime SoundingDateOrNow();

// The path a batch export writes `name` to in `folder`: in a batch run, a name that another
// sounding of the same input file already wrote is numbered (stem "_0002", "_0003", ... before
// the extension) instead of replacing that file. Records the path for the current sounding.
std::string BatchExportPath(const std::string& folder, const std::string& name);

// The file name of a mask with its tokens, found in any letter case, replaced: "@Y" the
// four-digit year, "@M", "@D", "@H", "@N" (minute) and "@S" two digits each, "@ICAO" the
// station identifier (without one the token and the character after it go), "@FILENAME" the
// name of the downloaded source file without folder and extension. The date and time are the
// sounding's (SoundingDateParts), the computer clock's for the parts it lacks. Day and hour are
// left in Export.DayHour.
std::string DTGandICAOcreator(const std::string& mask);

// Writes the current sounding as one VELT/CSV file named by the CSV file-name mask into
// `folder` (empty: the CSV export folder), through a temporary file renamed over the target.
// Outside the timer runs a missing folder is reported ("Encoded file path does not exist") and
// nothing is written. Afterwards MSG holds the file name and Export.LastCsvPath the full path.
void ExportAndEncodeCSV(const std::string& folder = {});

}  // namespace velt
