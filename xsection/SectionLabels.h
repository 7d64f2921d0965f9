#pragma once
// The labels of the section isolines: the category words of the category analyses (" BKN "
// on a cloud analysis instead of 300), the family of words each code word uses, and Labler,
// which places the value, word or level name of one isoline clear of the labels already
// written for the same parameter (LabelSlots), under the data top and above the ground.

#include <string>
#include <string_view>

#include "xsection/SectionIsolines.h"

namespace velt {

// The word of a category code ("CloudLabels", "300" gives " BKN "); any other code, and any
// kind not in the table, gives the text back unchanged.
std::string CategoryLabels(std::string_view labelKind, std::string_view labelText);

// The family of category words a code word uses ("CLDS" gives "CloudLabels"); empty when the
// parameter has none.
std::string_view CategoryLabelKind(std::string_view gx);

// The number text of an isoline value: a blank, the value in general number form, a blank.
std::string IsolineNumberText(float v);

// The name of a level line's level (" 500 " + unit + " " for "500mb", " CCL " for "CCL");
// empty for other code words.
std::string LevelLineName(std::string_view gx, std::string_view pressureUnits);

// Labels the isoline now drawn (line mode from its ends, or circle mode at the slot ii with jj
// as the second try).
void Labler(SectionContouring& c);

}  // namespace velt
