#pragma once
// The sections of an edition-2 message after its identification: the local use section
// (refused), the grid definition (latitude/longitude and Lambert conformal templates), the
// data representation (simple packing; JPEG 2000 refused with its own box), the bit map
// (none may apply) and the check of what follows the data section. Each works on the reader
// state at SecPtr and, when it accepts its section, moves SecPtr past it; a refusal leaves
// SecPtr and sets GRIBstatus$ to "error".

namespace velt::grib {

void Grib2Section2();
void Grib2Section3();
void Grib2Section5();
void Grib2Section6();
// NextSection 4 when another product of the message follows, 0 at the end section.
void Grib2EndCheck();

}  // namespace velt::grib
