#pragma once
// The GRIB reader's entry: a scan run (the load of a GRIB file) finds the messages, lists the
// valid times and levels and sets up the grid matrix for the grid map; a generation run (the
// map asks with MSG "generating", GridPick filled and the chosen time in Grid5D (0,1,1,1,1))
// reads the values of the four picked points into FieldData3D.

namespace velt::grib {

void GRIDdecoder();

// Registers GRIDdecoder as the reader of "GRIB" files.
void InstallGribReader();

}  // namespace velt::grib
