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

// One sounding of an FSL rawinsonde listing (or the program's own "VELT sounding" listing) from
// the line buffer the page scan filled. Pressures in whole hPa ("old": surface below 2000) or
// tenths ("new"); levels out of sequence dropped; winds on temperature levels kept apart.
// Faults (a header without its position, an unreadable number) reach the load driver. Leaves
// retrieve.dat and FSLtemp.dat.
void LoadFSL();
// The sounding LoadFSL decoded last, back from FSLtemp.dat without decoding the file again.
void QuikLoadFSL();
// The sounding LoadGSD decoded last, back from GSDtemp.dat.
void QuikLoadGSD();

// The refit of the current sounding before a new analysis (the main window's ReFitData), so
// that the analysis starts from the decoded data and not from arrays an earlier analysis,
// filter or edit changed: a coded message is merged again; an FSL, GSD or University of Wyoming
// sounding gets back the levels its decoder left (its quick-reload copy); a Vaisala AED
// sounding is decoded again from its file by the reader registered for the word (untouched
// while there is none); a CSV sounding is read again from retrieve.dat as a file of one
// sounding, the index and the data file put back however that ends. A sounding of any other
// source is not touched here.
void RefitArchiveSounding();

// One sounding of a CARDS 6200 archive: its header record (station, position, time, record
// count) and 36-character level records, from the file's lines after the chosen header (one
// sounding in the file) or joined to it (several). Dew points from relative humidity. A fault
// while decoding ends it quietly with the levels read so far. Leaves retrieve.dat.
void LoadCards6200();
// One sounding of a CARDS 6300 archive: 56-character level records on lines of their own or
// carried by a header record of 109 characters or more; pressures in Pa, dew point from the
// depression, winds lifted to the station when the first lies below it. Leaves retrieve.dat.
void LoadCards6300();

// Registers the decoders above with the load road under their format words.
void InstallArchiveDecoders();

}  // namespace velt
