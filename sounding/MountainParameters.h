#pragma once
// The mountain ridges upwind of a station, for the mountain-wave analysis: looked up by
// station number in VELT.MTN in the program folder, taken from the file's local record
// ("00000") on request, or read from the mountain lines of a RAW file. In memory heights are
// feet, half-widths and distances nautical miles, axes degrees.

#include <string>
#include <string_view>

namespace velt {

inline constexpr std::string_view kMountainFileName = "VELT.MTN";
inline constexpr std::string_view kLocalMountainStation = "00000";

// Looks up WMO_s in VELT.MTN. Found: MtnData, MtnFlag(1) 1 or 2, MtnFlag(2) 1 and OtherMSG
// "English" or "Metric" (the file's units). Not found or no file: MtnFlag(2) 0, values 0, no
// message. A damaged file shows a problem message. MSG is left empty.
void Mountain();

// The local mountain record applied to the current sounding. An empty option asks the user
// first; any other text applies it silently. MSG: "none" (no local record), "yes" or "no".
void MountainLocal(const std::string& option);

// The mountain lines of the RAW file DriveFileName. With MSG "detect" only compares them with
// the block in memory (MSG "yes" when they differ, else "no"); otherwise replaces the block.
// LoadResult "ERROR" after a read error.
void LoadRAWmountain();

}  // namespace velt
