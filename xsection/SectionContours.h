#pragma once
// The contouring of one section parameter: for every isoline value the points where the
// value crosses the grid's edges, chained into open lines (edge to edge) and closed curves by
// nearest-neighbour search, each written to the point files and drawn by Isoline. The point
// files "Quick1" + code + ".dat" (the line count) and "Quick2" + code + ".dat" (per line a
// header with its first and last slot, kind and value, then its raw points) let the analysis
// be drawn again without contouring.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "xsection/SectionIsolines.h"

namespace velt {

// The windows ignore keys, mouse and toolbar actions while BusyFlag is -1 (the contouring
// runs). A colour fill gives the event loop no turn, so no input arrives while it runs.
struct SectionBusyFlags {
    int16_t BusyFlag = 0;
};
inline SectionBusyFlags XBusy;

// The code word as it may stand in a file name: every character other than a letter, a
// digit, a blank, "-" or "_" becomes "_" (user column names come from the data files).
std::string PointFileWord(std::string_view gx);
// DriveUser + "Quick1" / "Quick2" + the file-name word + ".dat".
std::string Quick1Path(std::string_view gx);
std::string Quick2Path(std::string_view gx);

// The first point list of a parameter: (iMax + GridResolution + 100) x 20 slots after slot 0.
long PointListCapacity(int iMax, int gridResolution);

// The decimals the isoline values are rounded to for an interval.
int IsolineDecimals(float interval);

// Joins the points of slots SegStart.. into one chain by nearest neighbour, in slots
// SegStart..LineEnd. (In the section namespace: velt::Sequencer is the sequencer's box.)
namespace section {
void Sequencer(SectionContouring& c);
}

// The most isoline values one contouring draws: a range that needs more (a damaged value of
// the data) is refused.
inline constexpr double kMostIsolineValues = 1000;

// Contours c.Grid from c.MinX by c.IntervalX up to c.MaxX, writes the point files, draws every
// line, and returns the number of lines written. "Memory problem" (quiet when unattended)
// when the point list cannot be had: nothing is drawn and both point files are emptied. A
// range of more than kMostIsolineValues values draws nothing and leaves the files empty; the
// values also end where adding the interval no longer makes a greater value.
int FindPoints(SectionContouring& c, bool unattended = false);

// One line of the point files.
struct StoredIsoline {
    int First = 0, Last = 0;
    std::string Kind;
    float Value = 0;
    std::vector<GridPoint> Points;  // Last - First + 1 of them
};
// The lines of a code word's point files (error 53 when a file is missing, the reader's
// errors on a damaged one); the line count of "Quick1" says how many "Quick2" holds.
std::vector<StoredIsoline> ReadPointFiles(std::string_view gx);

// A number as the work files write it: the shortest decimal text that reads back as the same
// 32-bit value.
std::string WorkFileNumber(float v);

}  // namespace velt
