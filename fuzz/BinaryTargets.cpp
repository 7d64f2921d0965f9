// The readers of binary message files: BUFR, with the shipped tables as the start-up counts
// them, and GRIB: a scan run, then a generation run at the middle of the grid it found.
#include "app/startup/SupportFiles.h"
#include "formats/BufrReader.h"
#include "formats/BufrState.h"
#include "core/ProgramState.h"
#include "formats/GribDriver.h"
#include "formats/GribState.h"
#include "formats/GridArrays.h"
#include "fuzz/FuzzHarness.h"

namespace velt::fuzz {

VELT_FUZZ_TARGET(bufr) {
    static const bool counted = [] {
        BufrTableCheck();
        return true;
    }();
    (void)counted;
    bufr::Bufr = {};
    bufr::Assembly = {};
    HandFile("fuzz.bufr", bytes);
    Trapped(bufr::DecodeBUFR);
}

VELT_FUZZ_TARGET(grib) {
    grib::Grib = {};
    Grids = {};
    HandFile("fuzz.grb", bytes);
    Words.MSG.clear();
    Trapped(grib::GRIDdecoder);
    if (Paths.DataFileName.empty() || !Grids.Grid5D.allocated()) return;
    // The map's pick: the four points around the middle of the grid, the first valid time.
    const float i = static_cast<float>(grib::Grib.gLons / 2), j = static_cast<float>(grib::Grib.gLats / 2);
    Grids.GridPick.redim(4, 2);
    const float picks[4][2] = {{i, j}, {i + 1, j}, {i, j + 1}, {i + 1, j + 1}};
    for (int k = 1; k <= 4; ++k) {
        Grids.GridPick(k, 1) = picks[k - 1][0];
        Grids.GridPick(k, 2) = picks[k - 1][1];
    }
    Grids.Grid5D(0, 1, 1, 1, 1) = 1.0;
    Words.MSG = "generating";
    Trapped(grib::GRIDdecoder);
}

}  // namespace velt::fuzz
