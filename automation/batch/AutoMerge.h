#pragma once
// The two-path composite merge of a folder-search run: the newest file of each of two data
// folders, the last sounding of each, joined into one sounding that has path 1's profile and
// station and path 2's winds, written in one exchange format, optionally uploaded, and handed
// to the batch processor for display, print and image like any other input.
//
// Work files in the user folder, RAW soundings overwritten by every run: AutoMergeFile1.txt
// (path 1) and AutoMergeFile2.txt (path 2); a path without a file is saved as an empty sounding.

namespace velt {

inline constexpr const char* kAutoMergeFile1 = "AutoMergeFile1.txt";
inline constexpr const char* kAutoMergeFile2 = "AutoMergeFile2.txt";

// One merge run. Every setting it changes for its inner searches (the search pattern, the
// sounding choice, the folder, the CSV information lines) is as before when it returns.
void AutoMergeCode();

}  // namespace velt
