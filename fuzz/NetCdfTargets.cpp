// The text the netCDF and HDF5 dump utilities write, parsed as the reads parse it, without
// starting any utility: the header dump through the header, data and time parsers and the
// variable matcher; a per-variable dump through the extraction in its four modes for each kind
// of file; an HDF5 dump through the MiniMPL profile read.
#include "core/ProgramState.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfExtract.h"
#include "formats/NetCdfRead.h"
#include "formats/NetCdfState.h"
#include "formats/SigmaSpace.h"
#include "fuzz/FuzzHarness.h"
#include "sounding/CurrentSounding.h"

namespace velt::fuzz {

namespace {

// The netCDF state of a new read; no utility is found, so none starts, and there is no pause.
void NewRead() {
    NetCdf = NetCdfModule{};
    Grids = GridStore{};
    GridRoad = GridRoadWords{};
}

}  // namespace

VELT_FUZZ_TARGET(netcdfheader) {
    NewRead();
    HandFile(kMainDumpFile, bytes);
    Trapped(InterpretHeaderDump);
}

VELT_FUZZ_TARGET(netcdfvalues) {
    NewRead();
    HandFile("CDF_Shell_tmp.txt", bytes);
    NetCdf.ShellOutPath = Paths.DriveFileName;
    NetCdf.UnpackDecimals = 2;
    NetCdf.CDFLevels = 40;
    NetCdf.CDFLats = 40;
    // A grid, one profile, a station set and a one-record sounding choose their keys apart.
    for (int kind = 0; kind < 4; ++kind) {
        NetCdf.SingleFlag = kind == 1 ? -1 : 0;
        NetCdf.SatelliteFlag = kind == 2 ? -1 : 0;
        NetCdf.RecNumFlag = kind == 3 ? -1 : 0;
        Trapped([] {
            UnpackNetParameter(0, 0, 0, -999);
            UnpackNetParameter(0, 0, 3, -999);
            UnpackNetParameter(2, 3, NetCdf.CDFLevels, 1);
            UnpackNetParameter(2, 3, -1, 1);
            UnpackNetParameter(2, 3, 0, 1);
        });
    }
}

VELT_FUZZ_TARGET(sigmaspace) {
    NewRead();
    HandFile(kMainDumpFile, bytes);
    Paths.DataFileName = "MPL_201807011530.h5";
    Trapped(ReadSigmaSpaceDump);
}

}  // namespace velt::fuzz
