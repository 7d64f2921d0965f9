#pragma once
// The decoders of research and archive sounding tables: German fixed-column soundings, CLASS
// and TASK files, NASA Space Shuttle tables, HD tables, and the Vaisala listings that research
// projects and archives keep (EOL radiosonde and dropsonde files, WMO-style listings, GAUS
// records, PTU-with-ozone records). Each reads one sounding into the current sounding through
// the steps of decoders/DecoderFrame.h; its outcome is the pair PresLvl, WindLvl (0 and 0:
// nothing decoded). A fault that a decoder does not trap travels to the load driver, which
// reports it naming the decoder (WhatSub) and the file.
//
// Every file is read through the load's line reader (a line ends at CR LF, CR or a bare line
// feed), so a file written with bare line feeds decodes as its CR LF form and DriveFileName
// keeps naming it: no work copy of the file is written.

#include <cstdint>

namespace velt {

// ---- Reached by the recognition cascade ------------------------------------------------------

// One sounding of a German fixed-column table (ZEIT, DRUCK, STARTZEIT headings), the lines of
// Index.SoundingNum from the line buffer the listing filled. Layout 1 reads the columns at 18,
// 35, 52 and 69, any other layout those of the STARTZEIT table (42, 35, 50, 58). Pressure
// levels only, sorted; the header and the lines read go to retrieve.dat. Its trap leaves no
// level after any fault.
void LoadGerman(int16_t layout);
// The layout of the German table in the line buffer, as the cascade decides it: the first of
// lines 1 to 5 holding "ZEIT" and "DRUCK" is layout 2 when it holds "STARTZEIT", else 1; 0 when
// no such line is there. The reader of "German" (the load's and the section's reading of
// another sounding of the listed file) decodes with it.
int16_t GermanLayout();

// A CLASS file (relabelled "Vaisala HiRes" when its columns stand to the right of the standard
// layout): the header of the table read, then one PT level per data line with its GPS position
// and time, and a wind level where its altitude rises and its wind is given. Its trap covers
// the data lines only.
void LoadCLASS();
// A TASK file: the CLASS header and separator, data columns found from each line's first ".",
// the dew point from the relative humidity, the station at the first level's GPS position.
void LoadTASK();
// The NASA Space Shuttle table: two header lines above the first blank line, data from the line
// holding " .000 " to the end line ("EOT" or "TERMINATION"). No trap: without an end line the
// reading runs past the end of the file (error 62).
void LoadNASAshuttle();
// An HD table: line 1 must name the "agl[gpm]" column (else the file is refused with -1 in
// Recogniser.x); the station elevation is asked for; data lines by their first "." at column
// 19 until the pressure rises or the height falls. No trap.
void LoadHD();

// ---- Reached by the Vaisala recogniser by their format words ---------------------------------
// "Vaisala EOL", "Vaisala WMO", "Vaisala GAUS" and "Vaisala Ozozne" (spelled so) are registered
// with the load road (RegisterReader) by InstallResearchDecoders: a recogniser sets FileFormat
// "RAW", NumVelts 1 and DataForm_s to the word, then runs FindReader(word). None sets an outcome
// word; each reports "found no data" itself where its format says so.

// An EOL sounding file of an ascending radiosonde or a descending dropsonde ("Descending" after
// the last "/" of line 1: DescendingFlag -1, the profile reversed into upward order). Faults in
// the data lines end the data with the levels kept; header faults and a file of more than
// 32,767 lines reach the caller.
void LoadVaisalaEOL();
// A Vaisala WMO-style listing (single or double spaced), level lines up to "MANDATORY"; the
// counted lines go to retrieve.dat. Any fault leaves no level.
void LoadVaisalaWMO();
// A Vaisala "GAUS-T01" record listing: temperature and wind levels counted apart, the time of
// day per level. Without its "---------" line the user is told "Vaisala GAUS decoder found no
// data." under "Data file error". No trap.
void LoadVaisalaGAUS();
// A Vaisala "PTU and CALC_OZONE" record listing: records from the last line beginning "   1 ",
// ozone in mPa. A fault ends the records and keeps them; a file of more than 32,767 lines
// reaches the caller.
void LoadVaisalaOzone();

// Registers the decoders above with the recognition cascade by their names, the reader of
// "German" with the load road, and the four Vaisala listings by their format words.
void InstallResearchDecoders();

}  // namespace velt
