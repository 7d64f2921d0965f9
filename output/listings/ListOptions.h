#pragma once
// The options file of the listings window, VELT<cfg>.SYL in the configuration folder: the
// window's position and size, its last tab, and the unit, format and interval choices of the
// listings, kept from one opening to the next.

#include <cstdint>
#include <string>

namespace velt {

// The options file of the configuration in use.
std::string ListOptionsFile();
// Reads the file into List (every kept field takes its default when the file is missing,
// short or damaged), then writes it back.
void ReadListOptions();
// Writes the file when the configuration folder may be written.
void SaveListOptions();

// A position or size in twips as the file keeps it: a whole number within the 16-bit range.
int16_t KeptTwips(double twips);

}  // namespace velt
