#pragma once
// Small procedures the raw-data decoders share: a surface wind level under a profile that
// starts above the ground, the duplicate-level decision, the station elevation of radiometer
// files without one, and three text helpers.

#include <functional>
#include <string>

#include "core/VbArray.h"

namespace velt {

// A run nobody watches: timer, scan and other quiet modes, the Batch & Timer processing, a batch
// pass, a merge, or a display of several soundings loaded by itself.
bool DecoderUnattended();

// A decoder's notice of a file it cannot load: kept in StoredError (ErrorFlag -1) in an
// unattended run, which refuses the sounding, else shown in a box of that style and title; the
// answer (OK in an unattended run) in Words.MsgAnswer. A box after which the load goes on is
// DecoderWarning's (decoders/DecoderWarnings.h).
void DecoderNotice(const std::string& text, int style, const std::string& title);

// Adds a wind level at 0 m under a profile of three or more wind levels whose lowest level is
// above 2 m (while the stored surface-wind option SodarOption is on): the lowest direction, SurfaceWindPct percent of the
// lowest speed, no vertical wind.
void AddSurfaceWind();
// Moves wind levels 1..WindLvl one place up (the four wind arrays must already hold one more)
// and opens level 1 at 0 m with the lowest direction and no vertical wind; its speed is the
// caller's.
void OpenGroundWindLevel();

// Settles DupeAction for duplicate levels found by a reader: removed without asking in the
// unattended and stepping runs, for big soundings, the merge utility and University of Wyoming
// data; otherwise the user chooses in the duplicate-level report, which shows both counts.
void DupeDataPreProcessor(long duplicatePressureLevels, long duplicateWindLevels);
// The duplicate-level report window, shown modally with both counts; it leaves DupeAction
// (-1 keep, 0 delete) and DupeAnswer. Installed by the window; until then a Yes/No box asks.
inline std::function<void(long duplicatePressureLevels, long duplicateWindLevels)> DuplicateReportWindow;

// The station elevation of a radiometer file without GPS elevation, into ElevM: the value
// supplied for this file already, the last value in the runs that cannot ask, the fixed
// elevation of the program options, or the user's answer (the last value proposed). False
// when the file cannot be loaded: a load for a multi-sounding display cannot ask, so the user
// is told (the quiet modes store the text), the program options are opened at their data
// processing tab, and the load of this file alone is abandoned (DataFileName and VELTNAME
// emptied, "NODATA" in the load's C$).
bool RDXelevation();

// Where RDXelevation opens the program options (the tab number); installed by the window that
// shows them, empty while there is none. The tab asked for last is kept.
struct ProgramOptionsRequest {
    std::function<void(int tab)> Open;
    int lastTab = 0;
};
inline ProgramOptionsRequest ProgramOptionsAt;

// The text of a file whose lines end in bare line feeds, each line ended by CR LF. A missing
// file raises the open's run-time error.
std::string RemoveCHR10s_s(const std::string& path);

// A unit text with "^2" or "^3" written with the superscript character (Windows-1252 codes 178
// and 179) when that is all that follows the "^"; any other text unchanged.
std::string UnitsTransform(const std::string& unit);

// The display format of a column: "0", "0.0", "0.00" or "0.000" by the most decimals any value
// 1..ubound is written with.
std::string AutoScale(const vb::Array<float>& values);

}  // namespace velt
