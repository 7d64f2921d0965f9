#pragma once
// Sizing of the computed level arrays, the index tables between pressure and merged levels,
// and the values read at the mandatory pressures.

#include <cstdint>

namespace velt {

// Resizes the computed arrays that follow the level count to 0..n, keeping their contents
// (new elements are zero or empty). The pressure-level arrays among them are sized to the
// merged count too; only their first PresLvl elements mean anything.
void SetCalcArrays(long n);

// PTtoAll and AllToPT: for each pressure level the first merged level with the same pressure.
void IndexTables();

// TdSfc, T950 ... T300, Td850 ... Td500, DPD700, Z850 ... Z500 and the winds at 850, 700,
// 500 and 200 mb.
void MandatoryLevels();

}  // namespace velt
