#pragma once
// The last two steps of a sounding made from a grid: its levels put in descending pressure,
// and every height recomputed above the ground from pressure, temperature and dew point by the
// hypsometric equation with the virtual temperature.

#include <cstdint>

namespace velt::gridmap {

// Orders levels first..count of PRS, TMP, DPT, HGT, DIR and SPD by descending pressure (an
// exchange sort: equal pressures keep their places). A first level of 0 is taken as 1.
void SortByPressure(int16_t count, int16_t first);

// Sorts, then rewrites HGT(1..count) as metres above ElevM and sets ElevF. A level whose dew
// point is missing (-999) or whose vapour pressure is not below its pressure takes the
// standard atmosphere's thickness; so does the first layer when the ground has no usable dew
// point (no virtual temperature below it to average with).
void HydrostaticHeights(int16_t count);

}  // namespace velt::gridmap
