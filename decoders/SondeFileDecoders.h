#pragma once
// The decoders of the InterMet ground-system files, the PTU/ozone tables and the SkySonde
// files. Each reads the one sounding of DriveFileName into the current sounding through the
// steps of decoders/DecoderFrame.h; its outcome is the pair PresLvl, WindLvl (0 and 0: nothing
// decoded). Each traps the faults of its reading: a field that is not a number ends the
// decoding with the levels the decoder's rule keeps. A fault of the end steps after the reading
// (the date-time taken from the information line, the position conversion) is left to the load
// driver, whose error trap names the decoder.

namespace velt {

// The InterMet "PHYSICAL VALUES" report: the header keys of every line (the heading
// "Time   Temp  DewP.", the date-time of the "PHYSICAL VALUES" line, "LOCATION:", "STATION No.",
// "STATION NAME"), retrieve.dat with every line ended by a carriage return, then the lines read
// back whose third character is ":" in fixed columns. Pressures fall and heights rise; heights
// above the first level. A fault keeps the levels read.
void LoadIMET();
// The InterMet plain table: the lines after the last "---" line up to the first empty one, in
// fixed columns read strictly, heights in feet. A fault leaves no level.
void LoadIMET2();
// The InterMet "SPOT TIME VALUES" report: header keys, then the lines two below the unit line
// "  hPa  " in the fixed columns of one of two plain layouts or of the GPS layout (per-level
// position and time). A fault keeps the levels read.
void LoadIMET_SpotTime();
// The InterMet high-density report: the twin of the spot-time report with the table three lines
// below the heading "  Time  ", the GPS layout when the heading holds "Lat/". A fault keeps
// the levels read.
void LoadIMET_HD();
// The InterMet log file: one level per line, the fields found by the line's first twelve
// decimal points, the station on the first line. A fault leaves no level.
void LoadIMET_LOG();
// The InterMet ozonesonde file: the launch date and time of the header, then the rows of the
// comma-aligned table cut in the windows of its column header line, with ozone (mPa) and the
// GPS track. A fault keeps the rows completed before it.
void LoadIMET_Ozone();
// The InterMet SLW file: the keyed header ("Pressure:", "Altitude:", "Station Name:"), then the
// comma-separated rows after the "date" line from the launch on, each a PT and a wind level. A
// fault leaves no level.
void LoadIMET_SLW();
// The PTU/ozone table: line 2 the information line, the keyed station lines, then the rows
// after each column header with its "hPa" units line, tab-separated or blank-aligned. A fault
// keeps the rows completed before it.
void LoadPTU_OZONE();
// The SkySonde text file: its "name = value" header, then the fixed-width columns of the line
// naming "Press"; PT levels with GPS track and ozone, wind levels apart, an added surface wind.
// A fault leaves no level.
void LoadSkySondeTXT();
// The SkySonde CSV file: the station header as level 1, then one PT and wind level per kept
// row; winds missing at the bottom filled from the lowest measured one. A fault leaves no
// level.
void LoadSkySondeCSV();

// Registers the decoders above with the recognition cascade by their names, and the two
// SkySonde decoders with the load road as the readers of "SkySonde Txt" and "SkySonde CSV".
void InstallSondeFileDecoders();

}  // namespace velt
