#pragma once
// What the netCDF read asks of the program's windows: its pause before each per-variable read
// waits with the window events running, and the grid map is painted again before the read.

namespace velt {

void InstallNetCdfWindowLinks();

}  // namespace velt
