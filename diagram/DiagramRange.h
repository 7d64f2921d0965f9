#pragma once
// The pressure range of the diagram (its top MBLimit and base MBbase) and the lookup of the
// grid's height table. The base that follows the surface pressure (GetLBase) is set by the
// analysis run too: analysis/DiagramBase.h.

namespace velt {

// The y of a height above ground (in the diagram's height unit) from Draw.HeightYTable, which
// holds the y of every 100 units: linear between the two entries around it, and beyond the
// last two along their segment. A height below -50 or a table of fewer than two entries
// raises error 9.
float HeightTableY(double H);

// Lowers the diagram top MBLimit in 50 mb steps while it lies below the base (greater than
// MBbase), by at most 400 mb.
void Ladjust();

}  // namespace velt
