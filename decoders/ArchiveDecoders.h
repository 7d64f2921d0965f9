#pragma once
// The decoders of the archive sounding files: IGRA station files (record versions 1 and 2),
// GSD line-type soundings, FSL rawinsonde listings and the two CARDS archives. Each fills the
// current sounding from the sounding the load chose (Index.SoundingNum) and writes its raw text
// to retrieve.dat in the user folder. They run inside the load driver's error trap; the ones
// that trap their own faults say so.

namespace velt {

// One IGRA sounding from the line buffer the IGRA listing filled (Load.StoredLines from
// Load.SoundingStartLines(SoundingNum); SoundingNum 0 is the first). Version 1 (36-character
// data lines) or 2 (52-character lines) by Recogniser.IGRAVersion. A fault while reading (an
// unreadable number) ends the decoding quietly with the levels read so far.
void LoadIGRA();

// One sounding of a GSD line-type file (radiosonde, model, profiler, aircraft soundings) from
// the line buffer the page scan filled: its header lines, then the data lines the check line
// counts (for profilers, and when the count is missing, up to the next title or an empty
// line). Faults (no identifier line, a file that ends too soon, an unreadable number) reach
// the load driver. With the program setting GSDDataAdjust on, the levels below the station
// become one interpolated surface level. Leaves retrieve.dat and GSDtemp.dat.
void LoadGSD();

// Registers the decoders above with the load road under their format words.
void InstallArchiveDecoders();

}  // namespace velt
