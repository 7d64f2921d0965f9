#pragma once
// CorvelSet.sys in the program folder: tells the merge utility, started from the same folder,
// which configuration folder and help type to use and which program folder both share.

#include <string_view>

namespace velt {

inline constexpr std::string_view kMergeHandOverFile = "CorvelSet.sys";

// Writes the file when the program folder may be written (ServerPC). The merge utility always
// works with the settings of the first configuration, so the suffix written is "0".
void SaveMergeSet();

}  // namespace velt
