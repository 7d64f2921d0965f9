#pragma once
// The small reads around the netCDF unpacking: the position and pressure levels of a file of
// one profile, the file's own level pressures put back into the finished profile, the check of
// a time series, and the station positions and valid time of a station set.

namespace velt {

// Levels a and b of the sounding change places (pressure, temperature, dew point, height,
// direction, speed).
void SwapSoundingLevels(long a, long b);

// Latitude, longitude (unless the date came from the global attributes) and the pressure
// levels of a one-profile file; each dump run raises `Progress` by 10 (back to 0 above 100)
// on the progress bar.
void UnpackNetPosition(float& Progress);

// The pressures of GridPrs strictly inside the profile that are not levels of it yet become
// levels, with temperature and dew point interpolated in ln p and the wind linear in pressure.
void netCDFStandardLevels();

// A time series: refused ("VELT does not yet process this type of time-series netCDF data."),
// unless this system wrote it, whose level count is then the larger of TempLvls and WindLvls.
void CheckNetSeries();

// Latitude and longitude of every station of a station set, and the corner cells; CDFRecNum 0
// after "Encountered error when reading satellite array data.".
void UnpackStationPositions();

// The valid time of a station set from its validTime variable into DTGlist(1).
void UnpackValidTime();

}  // namespace velt
