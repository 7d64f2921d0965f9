#pragma once
// The encoded data files of a batch run, written for each processed sounding: coded TEMP text
// (one file per sounding), VELT/CSV text (one consolidated file per input file, or one per
// sounding with the duplicate-DTG stop) and GSD text (always consolidated, one empty line
// between soundings). Consolidated files are assembled in DriveAllUsersAlt() and moved to
// their export folder after the input file's soundings; that finished file is what is uploaded
// ("BTdata"). Also the merge-input mode in which the merge utility has its inputs
// written as CSV work files and listed with their times.

#include <cstddef>
#include <functional>
#include <string>

namespace velt {

inline constexpr const char* kDuplicateDtgTitle = "Duplcate DTG problem";

// What one input file's soundings share.
struct DataFileRun {
    std::string csvName;      // the first sounding's CSV file (consolidated)
    std::string gsdName;      // the first sounding's GSD file
    std::string previousDTG;  // SoundingDTG of the sounding before (separate CSV files)
    bool stopped = false;     // the duplicate-DTG stop ended the run
};

// The date-time of the current sounding as the duplicate-DTG stop compares it: the DTG text its
// reader left (SoundingDTG, else SoundingDTG2), or for a coded message, which carries no date,
// its observation day and hour ("06/0000Z"). Empty when the sounding has none.
std::string SoundingDateText();

// Runs one step of the batch road; a run-time error (or a file-system failure) skips the step,
// is noted in the diagnostic log, and the run goes on. False when the step failed.
bool ResumeNext(const char* step, const std::function<void()>& body);
// Why the last step that ResumeNext skipped failed, in the words of the error.
const std::string& LastSkipReason();
// The name of the file the current sounding was read from as the user gave it: the binary file
// (BUFR, netCDF, GRIB) a decoder turned into the work file, else the sounding's own file.
std::string GivenFileName();
// For the run's report: `path` when the step wrote it, else that no `what` was written for the
// sounding, and why (the failed step's error, the stored error, or `nothing` when neither).
void NoteOutput(bool ran, const std::string& what, const std::string& path, const std::string& nothing);

// For the run's report, after a data export: the file it wrote, else that no data export was
// written for `file` and why (the stored error, or that the export window wrote nothing). A
// sounding the export left out is not the export: only where the export window said itself,
// among the lines given since `before`, that it wrote no export is nothing more said.
void NoteDataExport(std::size_t before, const std::string& file);

// Uploads a file by FTP with the settings of `kind` ("BTimage", "BTdata", "BTexport").
void UploadBatchFile(const std::string& kind, const std::string& path);

// The three encodings of sounding k of first..last of the current input file.
void WriteBatchDataFiles(long k, long first, long last, DataFileRun& run);
// After the input file's soundings: its consolidated files moved from DriveAllUsersAlt() to
// their export folders (and uploaded). Run when the file's last sounding was reached, whether or
// not that sounding had outputs: a last sounding that does not load leaves no file behind.
void FinishBatchDataFiles(DataFileRun& run);

// Merge-input mode, before the soundings of an input: the label, the list and the tags sized.
void PrepareMergeInput();
// Merge-input mode, after the soundings: the list's row count is final.
void FinishMergeInput();

// Re-references the wind heights of the current (wind) sounding to the temperature station's
// elevation when the merge utility recognises elevation differences and does not merge
// couplets; HT follows in feet above sea level.
void AdjustWindHeights();

}  // namespace velt
