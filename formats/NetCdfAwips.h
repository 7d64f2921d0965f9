#pragma once
// The read of a file of one record in the AWIPS sounding layout, the layout the netCDF encoder
// writes (NetCdfWriter.h): its mandatory levels (the surface first), its significant levels
// with respect to temperature (by pressure) and with respect to wind (by height), the station's
// identifier, place, elevation and synoptic time. Each variable is dumped on its own by ncdump,
// as every per-variable read is, and read whole from its dump; the layout's fill value (ncdump's
// "_") and its missing value 99999 are missing values.
//
// The levels become one sounding in the form the generator writes: one row per level from the
// ground up, a temperature level with its pressure (and its height where the file gives one),
// a wind level with its height, so that the pressures of the temperature levels fall and the
// heights of the wind levels rise from row to row. The level of maximum wind is one of the wind
// levels already and is not read again.

#include <cstddef>
#include <string>

namespace velt {

struct UnpackWork;

// A CDL text of a dump read from just after its opening quote at position i of s, its escapes
// turned into their bytes (octal of up to three digits, "\x" and at most two hex digits, the
// letter escapes) and appended to out; returns the position after its closing quote.
std::size_t ReadCdlText(const std::string& s, std::size_t i, std::string& out);

// The record of DriveFileName (a file the header parse found to hold one record with manLevel,
// sigTLevel and sigWLevel dimensions) as the current sounding's levels, PresLvl = WindLvl, and
// its station (StationID, WMO_s), place, elevation and time (DTGlist(1), SoundingDTG2), and an
// information line of the station, its number and the time (VELTINFO). A value outside its
// variable's valid_range is missing, and a synoptic time beyond the program's dates no time. A
// dump that cannot run ends the read after the shell error's box, as the other reads do.
void UnpackAwipsRecord(UnpackWork& w);

}  // namespace velt
