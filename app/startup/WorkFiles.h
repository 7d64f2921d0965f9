#pragma once
// The work files that loading, listing, hodograph and forecast work leave in the per-user
// folder, removed when a top-level window closes so that the next run starts clean.

#include <array>
#include <string_view>

namespace velt {

// In the order they are removed: the per-user folder's, then those of its
// "ForecastHodoFilesVELT/" folder. "MiniVELT" in the data folder goes last. Nothing else is
// touched: the index files Header.Dat and HeaderX.Dat and the forecast folder itself stay.
inline constexpr std::array<std::string_view, 9> kUserWorkFiles{
    "DATM.LST",     "DATMreturn.LST",  "retrieve.dat", "Forecasted.dat", "HodoData.dat",
    "HodoText.dat", "Interactive.dat", "VELTFILE.dat", "VELTFILEX.dat"};
inline constexpr std::string_view kForecastWorkFolder = "ForecastHodoFilesVELT/";
inline constexpr std::array<std::string_view, 3> kForecastWorkFiles{"MainListing.txt", "InRangE.txt", "InRangX.txt"};
inline constexpr std::string_view kMiniSoundingFile = "MiniVELT";

// Removes each work file that exists. The first one that cannot be removed ends the clean-up
// quietly (the rest stay); nothing is shown.
void SecurityChecker();

}  // namespace velt
