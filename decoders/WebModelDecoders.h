#pragma once
// The decoders of forecast texts and of model soundings published on the web or by forecast
// services: forecast sounding texts, NOAA READY texts, TwisterData, Meteociel and Wxcaster
// pages, virtual soundings, wind tables and Tephis files. Each reads one sounding into the
// current sounding through the steps of decoders/DecoderFrame.h; InstallWebModelDecoders
// registers them with the load road (RegisterReader) under their format words, so that the
// first choice, another sounding of the same file and the live sections all reach them.

namespace velt {

// One forecast time of a forecast sounding text ("FCST"). Of a listed file of several times
// the lines after the chosen time's title line (the one holding "DAY:" and "HOUR:"), which
// opens the decoded text and is the fallback position line; a file of one time is read from its
// first line. The place line ("Sounding for location:") sets StationID and FcstStation_s and the
// line two below it may give the elevation ("elevation: 123 m"); the "LAT.:" line gives
// VELTINFO (FcstStation_s and its first 40 characters), the position and the date keys ("YR:",
// "MON:", "DAY:", "HOUR:"); the table under "PRESS HGT" (three lines later) is cut at the
// decimal points of its first data line. A level whose height does not rise is told ("Height
// problem . . .") and dropped. The second level set copies the levels; retrieve.dat holds the
// decoded text. A fault ends it quietly: before the counts are set, none is decoded (0 and 0).
void LoadFCST();

// A NOAA READY sounding text ("NOAAREADY"), read from DriveFileName: the "DATE/TIME:" line
// (VELTINFO, the position and the date-time), the table two lines under "PRESS HGT" cut as the
// forecast texts are, with repeated pressures kept and temperatures rounded to tenths. No
// retrieve.dat. A fault ends it quietly, as LoadFCST.
void LoadNOAAREADY();

// A TwisterData "Text Sounding" page ("TwisterData"): the title line (title, hour, date,
// position), then the tab-separated table under "PRES", tab, "HGHT": fields 1-4, 7 and 8 of
// each line (at least eight tabs), at most 100 levels, ElevM the first height. The file is
// copied to retrieve.dat. Any fault leaves both counts 0, silently.
void LoadTwisterData();

// A Meteociel sounding table ("Meteociel"), levels from the top down to the ground line
// "(Sol)", which becomes level 1: counted in a first pass, read in a second by the unit texts
// behind each value (m, hPa, C, %, /, km/h). A first level line without a direction (one "/")
// is told ("Data problem") and gives no level; so does a fault in the second pass. VELTINFO is
// VELTNAME when no level was read.
void LoadMeteociel();

// One forecast hour of a Wxcaster table ("Wxcaster"), the one named by the list line in
// VELTINFO: the station line (its elevation, else that of VELT.STN by identifier; a station
// the list lacks is told and DataFileName emptied), the surface rows (Fahrenheit) and the
// pressure-level blocks above the ground. The file is copied to retrieve.dat first. Faults
// travel to the load driver.
void LoadWxcaster();

// One NCAR/4DWX virtual sounding ("NCAR/4DWX Virtual Sounding"): of a listed file the one
// starting at the chosen "lat,long=" line (Load.SoundingStartLines), else the file from its
// start. The position and VELTINFO from the "lat,long=" line, ElevM from the line after
// "SFALT,", the column line skipped, the data lines cut at the points of the first one until a
// pressure below 1; humidity turned into the dew point. A height that does not rise is told
// ("Height problem . . .") and dropped. The lines read go to retrieve.dat. A fault leaves both
// counts 0.
void LoadNCAR4DWX();

// An ECMWF deterministic wind table ("ECMWF Winds"): the row whose first 14 characters are the
// key in Load.c_s, its cells (direction the first 3, speed the last 2 characters) at the
// pressure columns of the "PRESS" line that lie above the ground ("SFC" the surface). Winds
// only; VELTINFO "ECMWF for " + station + " / " + key (+ " / " + SoundingDTG2 for a row found).
// A fault leaves WindLvl 0.
void LoadECMWFwind();

// One forecast hour of a Tephis file of the GEM regional model ("Tephis", the file VELTNAME in
// DriveD), the hour after "forecast:" in the chosen list line: the lines "TT", "ES", "UV",
// "WD", "GZ" of that hour gathered into levels by pressure, in the order of first appearance
// (at most 100; more raise the array's error), heights relative to the lowest when it lies
// below 1000 m. The dew point is the temperature less the depression once both are known.
void LoadTephis();

// Registers the readers above with the load road.
void InstallWebModelDecoders();

}  // namespace velt
