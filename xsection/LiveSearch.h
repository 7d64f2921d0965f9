#pragma once
// The search of a live section's data folder (XView.AppendFolder_s) at the start of every
// update cycle: every file whose name fits the file mask, or the newest radiometer level-2
// file and the scans it holds. The candidates land in Live.AppendList, ascending; which of them
// are new is for the appenders to decide.

#include <string>

namespace velt {

// At most this many names are listed; the list starts with room for kAppendRoom names and
// grows by kAppendRoomStep.
inline constexpr long kMaxAppendFiles = 32000;
inline constexpr long kAppendRoom = 5000;
inline constexpr long kAppendRoomStep = 1000;

// The files of the data folder that fit the file mask: each date-time field present in the
// mask read at its position as a number within its range (year 1000-3000, month 1-12, day
// 1-31, hour 0-23, minute 0-59), in a name exactly as long as the mask. With MSG "Save all
// files" the names are kept in AppendList, otherwise only counted; `mode` "masktest" when the
// options window tests a mask. Live.ij and AppendCount hold the count; MSG is emptied.
void GetAppendFiles(const std::string& mode);
// The newest "_LV2.CSV" file of the data folder (any case, by modification time, the first by
// name on a tie) and its scans listed through the load road: AppendList holds
// "Date/Time: mm/dd/yy hh:nn:ss" of each scan. Live.ij 0 when the folder has no such file,
// else -99.
void GetAppendFilex();
// CrossSection.AppendSearch: the search that fits XView.AppendKind, ErrorMSG "Date File Error"
// with its notice when nothing was found, and the candidates sorted by character codes.
void CrossSection_AppendSearch();

// The folder with its separator.
std::string WithSeparator(const std::string& folder);

}  // namespace velt
