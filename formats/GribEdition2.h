#pragma once
// The sections of an edition-2 message after its identification: the local use section
// (refused), the grid definition (latitude/longitude and Lambert conformal templates), the
// product definition (template 4.0; 4.8 passed over), the
// data representation (simple packing; JPEG 2000 refused with its own box), the bit map
// (none may apply) and the check of what follows the data section. Each works on the reader
// state at SecPtr and, when it accepts its section, moves SecPtr past it; a refusal leaves
// SecPtr and sets GRIBstatus$ to "error".

namespace velt::grib {

void Grib2Section2();
void Grib2Section3();
// The product of the current message (entry iGRIBseg of the inventory): parameter, level and
// valid time, SkipField for a product the reader passes over; in the first pass new valid
// times join DTGlist.
void Grib2Section4();
void Grib2Section5();
void Grib2Section6();
// The data section: in the first pass the product's level joins LevelList; in a data pass the
// values of the four GridPick points go into FieldData3D by level slot and quantity.
void Grib2Section7();
// NextSection 4 when another product of the message follows, 0 at the end section.
void Grib2EndCheck();

}  // namespace velt::grib
