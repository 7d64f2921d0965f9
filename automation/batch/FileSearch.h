#pragma once
// The input of an unattended run: one named file, the newest (or every) file of a folder that
// matches a search pattern, or a file just downloaded from an Internet address, handed to the
// batch processor. Also the folder scan of the options' Test buttons and the merge purge, and
// the asterisk pattern both scans use.
//
// DownloadFiles.txt (user folder, written by an "All" search): the count, then one quoted file
// name a line in the order the folder listing gave them. DownloadMergeFiles.txt (user folder,
// written by PurgeFiles in mode "All"): one quoted name a line.

#include <string>

#include "core/VbDate.h"

namespace velt {

inline constexpr const char* kDownloadFilesList = "DownloadFiles.txt";
inline constexpr const char* kDownloadMergeFilesList = "DownloadMergeFiles.txt";
inline constexpr const char* kNoFileFound = "no file found";

// True when the file name matches the pattern, letter case ignored. "*.*" matches every name.
// The pattern is cut at its first and last "*" into a head, a middle (inner asterisks are
// ordinary characters there) and a tail: the name must begin with the head, end with the tail
// and hold the middle at or after the first asterisk's position. A pattern without "*" matches
// the whole name.
bool PatternMatch(const std::string& fileName, const std::string& pattern);

// The newest matching file of the folder (modes "Recent" and "AutoMerge" of
// Sys.DownloadTypeMode_s; of equal times the one listed first), or in mode "All" the first of
// the matching files, all of which are written to DownloadFiles.txt. Folders, ".", ".." and
// "MiniVELT" are never taken. Empty when none matched (the "Recent" road also empties
// DataFileName).
std::string GetMostRecentFile(const std::string& FilePath, const std::string& WildName);

// One pass over the folder's matching files in the mode of Sys.DownloadTypeMode_s: "Recent"
// the newest name; "test" the count as text with one leading blank; "purge" deletes the files
// last modified before the cut-off (local time); any other mode lists them in
// DownloadMergeFiles.txt.
std::string PurgeFiles(const std::string& folder, const std::string& pattern, vb::Date& cutoff);

// The last-modified time of a file as a local date-time; 0 when it cannot be read.
vb::Date FileDateTime(const std::string& path);

// Finds the input for the current settings and hands it to DownloadTimerProcessor, reports the
// missing file (the notice on the diagram, MSG "no file found"), or stops the run.
void DownloadTimerData();

// Downloads the Internet address into the download folder through the download window, then
// runs DownloadTimerData; after a failed download (MSG "Error") nothing is searched.
void DownloadTimerDataURL();

// Ends the run: the run flags cleared, the minute timer off, the Batch & Timer window closed.
void StopBatchRun();

}  // namespace velt
