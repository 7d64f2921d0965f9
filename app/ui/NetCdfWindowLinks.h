#pragma once
// What the netCDF read asks of the program's windows: its pause before each per-variable read
// waits with the window events running.

namespace velt {

void InstallNetCdfWindowLinks();

}  // namespace velt
