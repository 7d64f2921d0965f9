#pragma once
// The decoders of Vaisala sounding-system files that the Vaisala recogniser (VaisalaFinder,
// decoders/DecoderFind.h) reaches by their format words. Each reads DriveFileName itself into the
// current sounding and sets no error trap: a field that is no number ends it with the run-time
// error, which the load driver reports naming the decoder (WhatSub) and the file.

namespace velt {

// The progress bar of the Vaisala ozone merge window, moved by the decoders it drives
// (Modes.OzoneMergeRun): its minimum, maximum and value. Nothing until the window installs it.
struct OzoneMergeDecodeProgressHook {
    void (*show)(long minimum, long maximum, long value) = nullptr;
    void operator()(long minimum, long maximum, long value) const {
        if (show) show(minimum, maximum, value);
    }
};
inline OzoneMergeDecodeProgressHook OzoneMergeDecodeProgress;

// The MW41 text exports, one ascent each: "Vaisala RS41SG" is the tab-separated export (deg C,
// relative humidity), "Vaisala MW" the fixed-column export whose columns stand under the words of
// its "Elapsed time" header line (kelvin, or deg C where the units line says so). Both keep a
// level only while pressure falls and height rises; an empty file is told ("Data file error").
// In the ozone merge LevelTrack.MergeTime is cut to the levels (these files give no sonde time).
void LoadVaisalaRS41SG();
void LoadVaisalaMW();

// The MW41 XML export of an RS41 flight ("Vaisala RS41"): one row per line holding "Pres", its
// values found by attribute key; the time of day per level (86,400 s added past midnight),
// levels kept while pressure falls and height rises; an empty file is told ("Data file error").
// In the ozone merge also LevelTrack.MergeTime (each level's "TimePk", 0.1 s) and the merge
// window's progress (0, the line count, each level).
void LoadVaisalaRS41();

// The EDT listing ("Vaisala EDT", "Vaisala EDTarchive"): data two lines below the line of 18
// asterisks, temperature and wind levels counted apart; without the asterisks "Data file error";
// a second sounding in the file is not read ("EDT Decoder Restriction"). In the ozone merge also
// LevelTrack.MergeTime (the elapsed seconds) and the merge window's progress.
void LoadVaisalaEDT();
// The EDT level output with GPS ("Vaisala EDT_GPS"): station, time and date from its header, one
// level per line under the column header ending "GPS Alt"; the load's line buffer is emptied.
void LoadVaisalaEDT_GPS();
// The older EDT listing ("Vaisala EDT2"): its non-empty lines are kept in the load's line buffer
// (Load.TextArray 1..count); the data follow the last line beginning " Sec ", read only where
// the first "." stands at character 22; "/" marks a missing value.
void LoadVaisalaEDT2();

// The listings of the older ground systems, read on one frame: the table found by its key text,
// header lines ("Station  :", "Started at:", "Location :") anywhere, levels kept while pressure
// falls (a rise after two levels ends the reading, a repeat drops the line), the date before
// "UTC" of the start text. "found no data" under "Data file error" without the table key.
// DigiCORA: heights in hundreds of feet, per-level time and GPS position, and its two column
// problems told ("Vaisala Digicora decoder problem"). RS: mode 0 relative humidity, mode 1 dew
// point. RS92: fixed columns in the units of its units line.
void LoadVaisalaDigicora();
void LoadVaisalaRS(int mode);
void LoadVaisalaRS92();

// The header-less text listing (layout 1: 62-character lines, 2: 36), the tab-separated Text92
// table (copied to retrieve.dat; any fault in it leaves no level), and the UMQ and PTU listings.
void LoadVaisalaText(int layout);
void LoadVaisalaText92();
void LoadVaisalaUMQ();
void LoadVaisalaPTU();

// The mode the Vaisala recogniser finds in the head the load read (Load.TextArray): the RS
// listing's layout, the text listing's layout; 0 for the other kinds.
int VaisalaHeadMode();

// The readers above, registered with the load road under their format words.
void InstallVaisalaDecoders();

}  // namespace velt
