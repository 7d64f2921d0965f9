#pragma once
// The program's station list VELT.STN as the source text editor saves it and as the one-time
// converter of the older degrees.minutes layout rewrites it. Both build the new list in a
// temporary file beside it and rename that over VELT.STN, so a failure leaves the old list
// byte for byte.

#include <functional>
#include <string>
#include <string_view>

namespace velt {

// Writes one line (with its line end) to the new list; the test build swaps it for one that
// fails part-way. Raises a run-time error when the line cannot be written.
using StationLineWriter = std::function<void(std::string& file, std::string_view line)>;
// Appends the line and CR LF.
void AppendStationLine(std::string& file, std::string_view line);

// The editor's text as the list keeps it: up to and including the first line whose number is
// 99999 (leading blanks ignored), with only the first empty line kept. `text` uses CR LF, LF
// or CR line ends.
std::string StationListFromText(std::string_view text, const StationLineWriter& write = AppendStationLine);

// Save of the station-list editor: the text (followed by CR LF) into `folder` + "TEMP.STN",
// which stays, then the new VELT.STN built from it and renamed over the old one. Raises the
// run-time error of a failed write; VELT.STN is then unchanged.
void SaveStationListFile(const std::string& folder, std::string_view text,
                         const StationLineWriter& write = AppendStationLine);

// The conversion of an old list to decimal degrees. The outcome names what went wrong.
struct StationConversion {
    bool converted = false;
    std::string problem;  // a message for the user when the list was refused or not written
};
// The new fifth header line.
inline constexpr std::string_view kDecimalDegreesHeader =
    "WMO numbers must be sequential.      Coordinates are in decimal degrees.";
// The converted list's text from the old one's: header lines 1 to 9 (line 5 replaced), every
// station line with columns 53-57 and 64-69 in decimal degrees, then "99999". Empty, with the
// problem said, when a station line is shorter than 69 characters or "99999" is missing.
std::string ConvertedStationList(std::string_view oldList, std::string& problem);
// Keeps `folder` + "VELT.STN" as "VELTSTN.BAK" and writes the converted list over it; a
// refused list touches neither file.
StationConversion ConvertStationList(const std::string& folder);

}  // namespace velt
