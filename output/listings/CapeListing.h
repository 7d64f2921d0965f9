#pragma once
// The CAPE listing: the CAPE of the lifted parcel at a regular pressure or height step, each
// layer's CAPE and the CAPE accumulated from the surface, with the level's pressure and heights.
// The levels come from the interval level generator in its CAPE mode; the table is kept in its
// own work files ("CapeTEMP.DAT" while computing, "CapeINTERP.DAT" when done, level 1 first)
// and the grid Grid2 is filled from them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "output/listings/ListGrid.h"

namespace velt {

// One line of the CAPE work files.
struct CapeRow {
    long level = 0;
    double x = 0, y = 0;  // feet above sea level, above ground
    float pres = 0;       // mb; 0 outside the sounding
    float layer = 0, total = 0;  // J/kg
};

std::string CapeTempFile();
std::string CapeFile();
// The current interval level as a line of the CAPE work files, without line end.
std::string CapeFileLine(long level);
bool ParseCapeLine(const std::string& line, CapeRow& row);

// Computes List.IntervalLevelCount CAPE levels of List.IntervalMode and List.IntervalStep from
// the lifted parcel's energy per millibar into "CapeTEMP.DAT", then "CapeINTERP.DAT" (see
// ComputeLevelFile: `afterLevel` false cancels and keeps the table before).
bool ComputeCapeFile(const std::function<bool(long level)>& afterLevel);
// The rows of "CapeINTERP.DAT" (empty when there is none).
std::vector<CapeRow> ReadCapeFile();

// Lays out Grid2 (9 columns, the heading rows and the separator row) for `rows` levels.
void LayoutCapeGrid(ListGrid& g, long rows);
// Lays out and fills Grid2 from the rows: ListInvert puts level 1 in the last row, the layer
// CAPE has the decimals the step asks for, both CAPE columns read 0 when the parcel has no
// positive CAPE, and the separator row carries the macrons under the column of the kind.
// `afterRow` runs after each row (its position in the order of the rows).
void FillCapeGrid(ListGrid& g, const std::vector<CapeRow>& rows, int16_t kind, int16_t step,
                  const std::function<void(long position)>& afterRow = {});
// The Format mask of the layer CAPE for a step: none below 10, one for 10 to 99, none from 100.
std::string LayerCapeMask(int16_t step);

}  // namespace velt
