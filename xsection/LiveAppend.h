#pragma once
// A live time section of single-sounding files kept current: the candidates of the search that
// fall inside the plot-last window are loaded, analysed and added as new sounding blocks of the
// dataset file, and soundings older than the window are cut out again. Either the whole
// section is rebuilt in memory and written at the end (the first runs), or, once updating
// runs (Live.RTrunning), the file is extended block by block. Every write of the dataset goes
// through a temporary file renamed over it.

#include <functional>
#include <string>

#include "core/ProgramState.h"
#include "core/VbDate.h"

namespace velt {

// MSG "RDX_error": the scan cannot be decoded.
void Words_RDXError();

// The clocks the live section judges its files by; tests install their own. Empty members:
// the system's local time and its UTC (daylight-saving time as the system applies it).
struct LiveClocks {
    std::function<vb::Date()> Local;
    std::function<vb::Date()> Utc;
};
inline LiveClocks LiveClock;
// The time of the live section's clock: XView.TimeZone_s "Local" or "UTC".
vb::Date LiveNow();

// What the Custom View shows of an append run while it draws the section (each may be left
// empty). The section window shows its own: the progress bar under the diagram, the notice
// drawn on the diagram and its Timer3.
struct LiveAppendLinks {
    std::function<void(bool shown, long value, long max)> Progress;  // the view's progress bar
    std::function<void(bool shown, const std::string& text)> Notice;  // "Processing data ..."
    std::function<void()> RestartTimer3;  // the countdown starts again
};
inline LiveAppendLinks LiveAppendUi;

// The plot-last window of this run: its start and end.
struct LiveWindow {
    vb::Date start = 0, end = 0;
    bool ok = false;  // false: relative base time without a base time
};
LiveWindow AppendWindow(vb::Date now);

// Whole minutes from a to b, counted as the clock's minute boundaries are passed.
long WholeMinutes(vb::Date a, vb::Date b);

void CrossSection_AppendProcessorS();

// The decoder of radiometer scans: LoadRadiometricScans reads scan Index.SoundingNum of
// Paths.DriveFileName into the current sounding, or leaves MSG "RDX_error". Until the program
// installs the radiometer decoder, every scan is refused, so a radiometer section is refused
// scan by scan.
struct LiveScanDecoder {
    std::function<void()> LoadRadiometricScans = [] { Words_RDXError(); };
};
inline LiveScanDecoder LiveScans;
// CrossSection.AppendProcessorM: the section shows the scans of the newest radiometer file,
// rebuilt when the file is new to it, else extended by the scans later than its newest.
void CrossSection_AppendProcessorM();
// Loads `name` of the data folder without asking, analyses it and adds it at `minutes`;
// ErrorMSG "error" when it cannot be loaded; a sounding the analysis refuses is skipped.
void CrossSection_AppendOneFile(const std::string& name, long minutes);
// Adds the block of sounding iSetX to the dataset and refreshes its "Created:" and
// "Files included =" fields; with MSG "iSetX only" only the fields.
void AppendSoundingFile();

// "Created:  " + mm-dd-yyyy + two blanks + hh:nn:ss of `when`.
std::string LiveCreatedText(vb::Date when);
// `text` with `field` written over it from the first occurrence of field's first
// `key` characters on, its length unchanged (nothing when `key` does not occur).
std::string OverwriteField(std::string text, const std::string& key, const std::string& field);
// The first three records (lines) of a dataset text, with their line ends.
std::string HeaderRecords(const std::string& text);
// The three header records of an empty live time section for data folder `folder`.
std::string EmptyTimeSectionHeader(const std::string& folder, vb::Date created);

}  // namespace velt
