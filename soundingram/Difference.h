#pragma once
// The difference panel: with two soundings in the two-panel Data mode, panel 2 shows sounding 1
// minus sounding 2 of panel 1's parameter. Both profiles are laid on one vertical grid, the
// gaps of each are filled where the other has a value, and the differences of the rows both
// share make the profile, on a scale symmetric about zero.

#include <string>

namespace velt {

// The grid row of a vertical coordinate: 10 x the pressure for "Prs" and "Cape" (0.1 mb a
// row), the drawing position itself for "Hgt"; whole, halves to even.
long DiffRow(double level, const std::string& vertical);

// Lays the current profile (GramNow.GramValues at GramLevels) into column `item` (1 or 2) of
// GramTool.DiffWork; item 1 first empties the grid and the difference offset, item 2 then
// builds the difference profile. A point whose row lies outside 0..11000 (a pressure above
// 1100 mb) has no cell and is left out; a later point of the same row overwrites an earlier one.
void DiffGridFill(int item, const std::string& vertical);

// Fills each column's gaps where the other column has a value (straight lines between the
// nearest filled rows of its own column; never beyond its lowest or highest value), then takes
// column 1 minus column 2 on every row both hold, from row 11000 down: GramTool.DiffLevels,
// DiffValues (1..DiffCount), DiffTop and DiffBottom (-M..M with M the greater magnitude, unless
// every difference is the same positive value or there is none: 9999 and 9999).
void DifferenceProfile(const std::string& vertical);

// The difference title of the item just described: MSG + "//" + A$.
std::string DifferenceTitle(const std::string& shortName, const std::string& title);
// The short name of the difference curve: "...   " + the text before "//" + " " + the unit
// part of the title (from its last " (" on): "...   TMP (\xB0" "C)".
std::string DifferenceShortName(const std::string& differenceTitle);

}  // namespace velt
