#pragma once
// A profile of the SigmaSpace MiniMPL micro-pulse lidar read from its HDF5 file through the
// DDL text the HDF5 dump utility h5dump writes of the whole file: the range gates become wind
// levels, three backscatter quantities the three user columns, and the profile is written as
// the program's CSV sounding text that the load then takes in place of the HDF5 file.

#include <vector>

#include "formats/DumpText.h"

namespace velt {

// The reader of "SigmaSpace" files (DriveFileName, DataFileName and DriveD name the HDF5
// file). A converted profile redirects the load to DecodedBINARYfile.txt in the user folder
// (HDFProfileFlag -1); a file of another instrument leaves MSG "error"; any other failure
// leaves VELTNAME empty.
void LoadSigmaSpace();

// The dump CDF_Shell_Main.txt of the user folder read as a MiniMPL profile: the part of
// LoadSigmaSpace after h5dump ran.
void ReadSigmaSpaceDump();

// The values of a data set of the dump: after its DATASET line (already read), three lines
// skipped, then the value lines up to the first that holds "}", each value after the line's
// first ":", the first `prefixCommas` commas being the index prefix's. At most 5000 values.
std::vector<double> ReadDataSet(DumpReader& in, int prefixCommas);

}  // namespace velt
