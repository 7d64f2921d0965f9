#pragma once
// The decoders of the ground-system files that carry the sonde's GPS track or its clock time:
// Meisei, SkyProbe, GRAW, Meteomodem, ENSCI, Komoline and Pisharoty. Each reads the one sounding
// of the file DriveFileName into the current sounding through the steps of
// decoders/DecoderFrame.h; its outcome is the pair PresLvl, WindLvl (0 and 0: nothing decoded).
// Where a file stamps its lines with the time of day, LevelSeconds holds the seconds after the
// first level, counted on across midnight (decoders/SondeClock.h).

namespace velt {

// Meisei RS-06: the fixed-width lines of the template line's length, "NaN" missing, the
// station from the first GPS position, the surface options of the program settings, the date
// and hour from the file name less the UTC offset. VELTINFO stays as it was.
void LoadMeisei_RS_06();
// Meisei SNJ: "|" fields, the station of line 1 from the station list, tenths of deg C.
void LoadMeisei_SNJ();
// Meisei CSV: the header of line 1, data from line 8 with the sonde's position and time.
void LoadMeisei_CSV();

// SkyProbe: US units, one level per whole hectopascal, the wind direction from the drift.
// Every fault leaves no level.
void LoadSkyProbe();

// The GRAW sounding report and profile data table: columns found by the heading's labels and
// their units; a fault keeps the levels read so far.
void LoadGRAW();
void LoadGRAW_Table();

// Meteomodem tab fields; the date and time from the file name.
void LoadMeteomodem();

// ENSCI ozonesonde files: key = value header lines, the columns of the "PC_date" heading, the
// ozone in nanobar, winds on the zero-pressure lines. A fault leaves an empty sounding.
void LoadENSCI();

// Komoline KEPL files: the keyed header, comma fields, the GPS angles in degrees and minutes; a
// fault keeps the levels read so far.
void LoadKomolineKEPL();

// Pisharoty sonde files: the ";" header lines and the tab fields after "; 1.Time".
void LoadPisharoty();

// Registers the decoders above with the recognition cascade by their names.
void InstallSondeTrackDecoders();

}  // namespace velt
