#pragma once
// The netCDF writer: the loaded sounding as CDL text in the AWIPS sounding layout (one record:
// surface, mandatory pressure levels, significant temperature and wind levels, maximum wind, in
// hPa, m, K, dew-point depression in K, degrees true and m/s), and the making of the binary file
// from such a text by the outside generator ncgen.
//
// ncgen takes a dimension of length 0 as a second unlimited dimension and refuses the text, and
// aborts on an empty value list; so a sounding without significant temperature (or wind) levels
// declares that dimension as 1 and writes the layout's missing value 99999 as its one value,
// while numSigT (numSigW) stays 0 so that a reader takes no level.
//
// The station identifier the user types is stored as typed, in UTF-8, in the 50 bytes the
// layout gives it (cut between two letters, line ends as blanks), and escaped for CDL, so that
// no identifier changes the text the generator reads.
//
// The generator is started with an argument vector (-o, the work folder's nc.nc, its nc.txt);
// no command interpreter and no command file are involved, and the line holds no outside name.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velt::netcdf {

// The layout's missing value.
inline constexpr float kAwipsMissing = 99999.0f;
// The bytes the layout keeps of the station identifier (staNameLen and totalIdLen).
inline constexpr std::size_t kAwipsIdLength = 50;

// The level tables of one run, rows 1..count (row 0 unused), quantities 1..6 / 1..3.
struct AwipsLevelTables {
    std::vector<std::array<float, 7>> Man;    // 1 p hPa, 2 height m, 3 T K, 4 T-Td K, 5 dir, 6 speed m/s
    std::vector<std::array<float, 4>> SigT;   // 1 p hPa, 2 T K, 3 T-Td K
    std::vector<std::array<float, 4>> SigW;   // 1 height m, 2 dir, 3 speed m/s
    std::vector<long> ManHeights;             // whole-metre heights of Man; entry 1 (surface) 0
    int ManCount = 0, SigTCount = 0, SigWCount = 0;
};
inline AwipsLevelTables Awips;

// What the encoder window's boxes hold for the layout.
struct AwipsBoxes {
    std::string ICAO, WMO, DTG;
};

// Fills Awips from the loaded, analysed sounding.
void AWIPSlevels();
// The header and single-valued data lines; the data lists and the closing brace appended.
std::string EncodeAWIPSheader(const AwipsBoxes& boxes);
void EncodeAWIPSdata(std::string& C);
// The layout of the loaded sounding, or nothing (MSG "cancel") after the "Data problem" box
// of a sounding with fewer than two temperature or wind levels.
std::optional<std::string> EncodeAWIPS(const AwipsBoxes& boxes);

// The save dialog of the encoder: the chosen path, or nothing when cancelled.
struct NetCdfEncoderHookSet {
    std::function<std::optional<std::string>(const std::string& filter, const std::string& proposed)> SaveAs;
};
inline NetCdfEncoderHookSet NetCdfEncoderHooks;

inline constexpr const char* kNetCdfSaveFilter = "*.nc|*.nc|*.cdf|*.cdf|*.*|*.*";

// Writes C to the work folder's nc.txt (CR LF after it), makes nc.nc from it with ncgen and
// copies it to the name the user picks (nothing when cancelled or the name is VELTNAME). True
// when a file was made; every failure has its box (or goes to Errors) and saves nothing.
bool MakeNetCDFfile(const std::string& C);

}  // namespace velt::netcdf
