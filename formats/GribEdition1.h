#pragma once
// The sections of edition-1 messages read after the product definition: the grid
// description, read once per scan run from the first used message of the data pass.

namespace velt::grib {

// GRIB1GDS: the grid description at SecPtr (not in the DTG pass, for a field passed over,
// once read, nor in a generation run); SecPtr moves past the section in every case but a
// refusal.
void GRIB1GDS();

}  // namespace velt::grib
