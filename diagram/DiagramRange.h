#pragma once
// The pressure range of the diagram (its top MBLimit and base MBbase) and the lookup of the
// grid's height table.

namespace velt {

// The y of a height above ground (in the diagram's height unit) from Draw.HeightYTable, which
// holds the y of every 100 units: linear between the two entries around it, and beyond the
// last two along their segment. A height below -50 or a table of fewer than two entries
// raises error 9.
float HeightTableY(double H);

// Lowers the diagram top MBLimit in 50 mb steps while it lies below the base (greater than
// MBbase), by at most 400 mb.
void Ladjust();

// With an automatic base (AutoMBSelect2) and a sounding in memory: MBbase 1100 mb when the
// surface pressure is above 1050 mb, else 1050 mb.
void GetLBase();

}  // namespace velt
