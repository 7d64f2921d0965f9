// The RUC and MAPS model soundings through the whole of File > Open: the page scan lists the
// grid-point soundings into the line buffer and the reader decodes the one chosen; the
// pressure-altitude table goes through the recognition cascade.
#include "fuzz/FuzzHarness.h"

namespace velt::fuzz {

VELT_FUZZ_TARGET(ruc) { OpenedFile("grid.txt", bytes); }

VELT_FUZZ_TARGET(mapsruc) { OpenedFile("table.txt", bytes); }

}  // namespace velt::fuzz
