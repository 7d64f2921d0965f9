#pragma once
// The decoders of coded bulletins and station bulletins that are not TEMP or PILOT parts:
// Ogimet query output (turned into a work file of bare coded messages), CLIMAT TEMP messages,
// surface-layer CLIMAT tables, the wind-profiler observation bulletins and GTS1 second data.
// Each treats its file as outside input: a field is cut only within its line, and a read past
// the end of a line or a number that does not read is a run-time fault (vb::RuntimeError) that
// the decoder traps where it says so and otherwise leaves to the load driver, which reports it
// naming the file.

#include <string>

namespace velt {

// The work file of an Ogimet query in the user folder.
inline constexpr const char* kOgimetWorkFile = "OgimetCoded.txt";

// An Ogimet query file (DriveFileName): every message line after the "#" header, without its
// time stamp (13 characters, 18 when the line begins with a blank), into OgimetCoded.txt of the
// user folder, each followed by an empty line; after the first message line, empty lines and
// lines holding "NIL" are passed over. A complete run answers "Ogi" in Words.MSG and sets
// Load.OgimetPage and Load.OgimetSource; a fault (a line shorter than its time stamp) empties
// MSG, keeping what was written. A file without any message line removes a work file left by
// an earlier run and leaves MSG empty, so that no stale work file is ever decoded.
void LoadOgimet();

// The first CLIMAT TEMP message of the file DriveFileName: its groups cut at six-character
// steps (at most 50), the month (plus 50 for speeds in knots), year, station and hour codes, the
// surface and the nine standard levels 850 to 30 hPa with sign-coded temperatures, dew-point
// depressions, heights restored to their ten-thousands and resultant winds (m/s turned into
// knots). The station from VELT.STN names VELTINFO ("Station: " and the number when it is not
// listed). Fewer than 4 groups: NumVelts 0 and no level. The winds are the levels' own
// (CommonLevelsWinds) only when every standard level had one. Faults go to the caller.
void LoadClimatTemp();

// A surface-layer CLIMAT table (DriveFileName) whose "ObsPoint" line is `obsPoint`: station
// number, station text and period from that line, then one or two blocks of rows (pressure,
// height, temperature, dew-point depression, wind speed in m/s, wind direction) in 13 columns of
// seven characters from position 42; the first column of the first block is the surface, its
// pressure taken from the height row. An empty temperature cell ends its block. Faults go to
// the caller.
void LoadClimatTempSurface(const std::string& obsPoint);

// Wind-profiler observation bulletins: the file tag, the station line (fixed columns for
// WNDOOBS, cut at blanks for WNDROBS), the section tag, then range gates (height, direction,
// speed and vertical speed in m/s) up to "NNNN"; at most 100 gates. A "///" line ends the
// profile (WNDOOBS) or is passed over (WNDROBS). A damaged file ends quietly without levels.
void WNDOOBS();
void WNDROBS();

// GTS1 second data: the records between the whole lines "ZCZC SECOND" and "NNNN" that give a
// pressure, a temperature and a wind and continue the ascent, heights above the first kept
// record; launch time and position from lines 5 and 2 of the file's first lines. A file of 8
// lines or fewer before "NNNN" is reported ("GTS1 decoder found no data."; kept in StoredError
// in unattended runs). Faults go to the caller.
void LoadGTS1();

// Registers the decoders above with the load road under their format words.
void InstallBulletinDecoders();

}  // namespace velt
