#pragma once
// The pre-scan of a file of the program's own CSV sounding text ("VELT/CSV", written by the
// exchange encoders, the merge utility and the converters of binary files), read once from end
// to end before it is listed or loaded: it rejects a run-on file and a data block without its
// column descriptor, keeps every line for the CSV reader and builds one listing line per
// sounding.
//
// A sounding starts at a line holding "VELT/CSV"; its header records run to the line holding
// "VELT/DATA". The records read here begin (after blanks) with "LAT" and "LON" (any case;
// first two soundings only), "DTG," (23 characters or more, the last 19 the date-time group),
// "WMO", "ICAO" and "INFO:1", the value being the record's second field. The descriptor is the
// first line after "VELT/DATA" with more than six commas that does not end with a comma; it
// must begin with "P" (any case).

namespace velt {

// Scans Paths.DriveFileName (named by Paths.DataFileName in the messages):
// - Index.NumVelts, SoundingList: one listing line per sounding, the header line with " DTG: "
//   and its group appended (unless it ends with a group already); while every sounding shares
//   one date-time group at different places, the station form "WMO - ICAO - INFO" (45
//   characters), " - " and the group, and Index.MultiStationList becomes -1 (never cleared
//   here); at most the 32,000 soundings of the index (the limit is told, the scan stops);
// - Load.StoredLines (every line, StoredLineCount) and SoundingStartLines (the line of each
//   sounding's "VELT/CSV" line, counting from 1).
// MSG is "error" after a rejection (a first line of more than 1,000 characters, or a missing
// descriptor), the lists then unusable; empty otherwise. The rejection is a box in interactive
// runs; in runs nobody watches its text goes to StoredError. A file that cannot be read raises
// its run-time error.
void DataFileScan();

}  // namespace velt
