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

// Registers the decoders above with the load road under their format words.
void InstallBulletinDecoders();

}  // namespace velt
