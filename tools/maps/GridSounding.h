#pragma once
// WorldMap.Generator: one ordinary sounding from the open grid. For a GRIB file the profiles
// of the four grid points the finder picked are averaged with its weights, the freezing,
// maximum-wind and tropopause levels appended, the levels ordered, cleaned and given
// hydrostatic heights; a netCDF file's profile is in the current sounding already. Either way
// the sounding is written as "VELT/CSV" text to DecodedBINARYfile.txt of the user folder
// (GridMap.GeneratedText keeps it) and, unless a transect or a time series is being built,
// loaded from there as the current sounding.
//
// Outcome: ErrorMSG "Data Error" when the run was abandoned (nothing written then).

namespace velt::gridmap {

void Generator();

// The outcome word of an abandoned generation.
inline constexpr const char* kDataError = "Data Error";

}  // namespace velt::gridmap
