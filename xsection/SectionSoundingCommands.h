#pragma once
// The section window's two commands that make a sounding out of the open section: the sounding
// interpolated at the cursor line between the two soundings around it, and the composite
// sounding map. The window's cursor line comes through XSoundingCommands, which may stay empty.

#include <cstdint>
#include <functional>

#include "core/VbArray.h"

namespace velt {

// The soundings j - 1 and j on either side of a drawing x and the fraction f of the way from
// j - 1 to j at which it stands; j is 0 when no pair of neighbours encloses it.
struct CursorBracket {
    int16_t j = 0;
    double f = 0;
};
// posX: the soundings' drawing x (1..iSetX), ascending or, for a reversed time section,
// descending.
CursorBracket BracketCursor(const vb::Array<float>& posX, int iSetX, double cursorX);

struct SectionSoundingCommandLinks {
    // Drawing x (twips) of the window's cursor line. Empty: the middle of the diagram, where
    // the interpolation cursor starts.
    std::function<double()> CursorX;
};
inline SectionSoundingCommandLinks XSoundingCommands;

// Where the interpolate command makes its sounding.
double SectionCursorX();

// The commands need an open dataset of at least `soundings` soundings (the interpolation two,
// the map one), no load or update running and no compare display.
bool SectionSoundingCommandsAvailable(int soundings);

}  // namespace velt
