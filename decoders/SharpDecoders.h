#pragma once
// The text files of the SHARP sounding-analysis family, each one sounding read into the current
// sounding from the file DriveFileName. The recognition cascade calls them and afterwards tests
// Recogniser.x (-1: nothing loaded, the file's name emptied; otherwise one sounding).

#include <string>

namespace velt {

// The older SHARP file: items up to "SMOOTHED" skipped, then records of eight items (pressure,
// height, temperature, dew point, two unused, direction, speed) up to "%END%"; an optional
// "WINDS" section of the same records (its first record unused) gives the wind levels. Every
// temperature record with a direction also gives a pressure-keyed wind (PWindPRS ...). The
// station comes from VELT.STN by `stationKey`, which ends in StationID. x: -1 without
// "SMOOTHED" (the user is warned), 0 without "WINDS" (no wind level), 1 with both.
void LoadSHARP(std::string& stationKey);

// The NSHARP file: a "%TITLE%" header (line 2 the station and date-time), records of six items
// after "%RAW%" (seven when a header item holds "LEVEL" and "OMEG"), up to "%END%". A level is
// kept while its pressure falls and its temperature is present; its wind while the direction is
// present. The station from VELT.STN by "K" + characters 2-4 of the title line, else from the
// title line itself; a valid yymmdd/hhmm date-time of the title line gives SoundingDTG2. x: -1
// without "%RAW%" (the user is warned), else 1.
void LoadSHARP_N();

// The NSHARP text of upper-air observations: a header item holding " BUFRUA " (station,
// date-time, "LAT=", "LON="), a "PRESSURE" column header, then blank-separated level lines
// (pressure, height, temperature, dew point, direction, speed) up to an empty item.
void LoadSHARP_N2();

// Registers the three with the recognition cascade.
void InstallSharpDecoders();

}  // namespace velt
