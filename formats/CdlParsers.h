#pragma once
// The parsers of the header dump CDF_Shell_Main.txt that ncdump -c writes of a netCDF file
// (its dimensions, its variables with their attributes, then the values of its coordinate
// variables): what the file holds, where its points lie, when its times are, and which of its
// variables carry which sounding quantity in which units. They fill the netCDF state
// (NetCdfState.h) and the grid store (GridArrays.h); each reports a file it cannot use with
// the program's own message and leaves its verdict where the read driver tests it.

namespace velt {

// The header: counts of times, levels, latitudes and longitudes, and the kind of file (one
// profile, a grid, a station set, a time series). CDFRecNum = 0 when the file cannot make a
// sounding (after the message that says why).
void InterrogateDimensions();

// The data section: the latitude and longitude lists of a grid into LatLon3D and the corner
// cells of Grid5D, the level list into PRS and GridPrs. CDFRecNum = 0 after a value that does
// not read ("Encountered error when reading array data.").
void InterrogateData();

// The times: the base of "time:units", the date-time groups DTGlist, and for one profile the
// time of each level (LvlTime). LoadResult "error" after "Encountered error when reading Time
// data.".
void InterrogateTime();

// Which variables carry temperature, moisture, height, wind and the surface values, their
// units, scale factors, offsets and missing values. LoadResult "error" when the header is not
// usable (after its "netCDF data problem" message, or silently on a damaged text).
void MatchNetVariables();

}  // namespace velt
