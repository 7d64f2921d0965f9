#pragma once
// The grid map's sounding generator as far as a netCDF file needs it: the profile the netCDF
// unpacking left in the current sounding written as "VELT/CSV/netCDF" text into
// DecodedBINARYfile.txt of the user folder and loaded from there, so that the sounding is shown
// like one read from a file. The grid map takes the call over with its GRIB road.

namespace velt {

// With MSG "CDF": the text is the current sounding's (its levels as they stand), headed by the
// date-time the map's user chose (GridRoad.SelectedDTGText, empty for a file of one profile).
// The first generation from a file records it as LastGridFile and LastGridFolder; unless a
// transect is being built the file is then loaded (DataForm_s "netCDF").
void GenerateNetCdfSounding();

}  // namespace velt
