#pragma once
// The sounding at regularly spaced levels: every IntervalStep millibars, or every IntervalStep
// metres or feet above ground or above sea level. MakeIntervalLevel fills the current interval
// level one level at a time from the merged levels; the interval listing stores the levels in
// its work files ("TEMP.DAT" while computing, "INTERP.DAT" when done, level 1 first) and fills
// its grid from them.

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/VbArray.h"
#include "output/listings/ListGrid.h"

namespace velt {

// The interval kinds, the indexes of the list-mode selector on the interval and CAPE tabs.
namespace intervalkind {
inline constexpr int16_t Pressure = 0, MetresAGL = 1, MetresMSL = 2, FeetAGL = 3, FeetMSL = 4;
}
inline constexpr const char* kIntervalKinds[5] = {"Pressure", "Meters - AGL", "Meters - MSL", "Feet - AGL",
                                                  "Feet - MSL"};
inline constexpr long kMaxIntervalLevels = 16000;

// The current interval level, filled by MakeIntervalLevel. Pressures mb (0: outside the
// sounding), temperatures deg C (dew point 999.9 missing), wind degrees and knots, heights feet.
struct IntervalLevel {
    float LevelPres = 0, LevelDir = 0, LevelSpd = 0, LevelW = 0, LevelTemp = 0, LevelDewpt = 0;
    float LevelHeight = 0, LevelBase = 0;
    float LayerCape = 0, TotalCape = 0;
    int16_t CapeMark = 0;
    double x = 0;  // height above mean sea level, feet
    double y = 0;  // height above ground, feet
};
inline IntervalLevel Lvl;

// The lowest whole multiple of the step that is not below the top pressure PRS(PresLvl)
// (PRS(2) for a wind-only sounding).
double IntervalTopPressure(int16_t step);
// How many levels the kind and step give, before the 16,000-level cap.
long CountIntervalLevels(int16_t kind, int16_t step);

// Computes level List.LevelNum for List.IntervalMode and List.IntervalStep (and, with
// List.IntervalForCape set, the CAPE of the layer from the previous level, summed from
// capeByMb, indexed by whole millibars). Levels must come 1, 2, 3, ... in order.
void MakeIntervalLevel(const vb::Array<float>* capeByMb = nullptr);

// One line of the interval work files.
struct IntervalRow {
    long level = 0;
    double x = 0, y = 0;
    float dir = 0, spd = 0, w = 0, pres = 0, temp = 0, dewpt = 0;
};
std::string IntervalFileLine(long level);  // the current level as a line, without line end
bool ParseIntervalLine(const std::string& line, IntervalRow& row);

// Computes List.IntervalLevelCount levels in order (the CAPE sums with List.IntervalForCape
// set) and writes the line `line` gives for each into `temp`; after each level `afterLevel`
// runs (events, progress) and a false return cancels: `temp` stays as written, `kept` keeps
// the table before, and false is returned. Done, `temp` replaces `kept` and true is returned.
// A work file that cannot be written raises error 75.
bool ComputeLevelFile(const std::string& temp, const std::string& kept, const std::function<std::string(long)>& line,
                      const std::function<bool(long level)>& afterLevel);
// The interval table of the interval mode into "TEMP.DAT", then "INTERP.DAT".
bool ComputeIntervalFile(const std::function<bool(long level)>& afterLevel);
// The lines of a level work file, each handed to `parse` (CR LF or LF line ends); the lines
// it accepts are kept. Empty when there is no file.
template <class Row>
std::vector<Row> ReadLevelFile(const std::string& path, bool (*parse)(const std::string&, Row&));
// The numeric comma-separated fields of a work-file line; empty when there are not `count`
// fields or one is not a number.
std::vector<double> NumericFields(const std::string& line, std::size_t count);
// The rows of "INTERP.DAT" (empty when there is none).
std::vector<IntervalRow> ReadIntervalFile();
std::string IntervalTempFile();
std::string IntervalFile();

// Lays out Grid3 (12 columns, the heading rows and the separator row) for `rows` levels.
void LayoutIntervalGrid(ListGrid& g, long rows);
// Lays out and fills Grid3 from the rows: ListInvert puts level 1 in the last row; the
// separator row carries the macrons under the column of the kind. `afterRow` runs after each
// row (its position in the order of the rows).
void FillIntervalGrid(ListGrid& g, const std::vector<IntervalRow>& rows, int16_t kind,
                      const std::function<void(long position)>& afterRow = {});
// The grid of a table that cannot be made: the headings of its layout, one row whose first
// data cell reads "N/A".
void NotAvailableGrid(ListGrid& g);

// The input dialog of the step: its title and its prompt for the kind.
std::string StepDialogTitle(int16_t kind);
std::string StepDialogPrompt(int16_t kind);
// The step typed in the dialog: 0 when the text is not a number from 1 to 32,767 (the step is
// then refused), else the value rounded to a whole number.
int16_t TypedIntervalStep(const std::string& text);

template <class Row>
std::vector<Row> ReadLevelFile(const std::string& path, bool (*parse)(const std::string&, Row&)) {
    std::vector<Row> rows;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Row r;
        if (parse(line, r)) rows.push_back(r);
    }
    return rows;
}

}  // namespace velt
