#pragma once
// The sections of edition-1 messages: the product definition of every message (the checks
// that all messages share the edition and grid of the first, the parameter and level labels,
// the valid time) and the grid description, read once per scan run from the first used
// message of the data pass.

namespace velt::grib {

// GRIB1PDS: section 1 of the message at GRIBstart into entry iGRIBseg of the inventory; in the
// DTG pass new valid times join DTGlist, in later passes FieldDTG$ and DecScaleD are set.
void GRIB1PDS();

// GRIB1GDS: the grid description at SecPtr (not in the DTG pass, for a field passed over,
// once read, nor in a generation run); SecPtr moves past the section in every case but a
// refusal.
void GRIB1GDS();

// GRIB1BDS: the binary data section at SecPtr: its packing, the level slot of the field and,
// in a generation run, the values of the four GridPick points of the chosen valid time (and
// the terrain of the first valid time) in FieldData3D.
void GRIB1BDS();

}  // namespace velt::grib
