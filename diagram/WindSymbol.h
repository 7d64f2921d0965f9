#pragma once
// The wind symbol every display of the program draws winds with: a shaft with flags, full and
// half barbs ("Flags"), a shaft whose length follows the speed ("Shafts"), or an arrow that
// points downwind ("Vectors"). The symbol stands at the wind column WindX that each caller
// sets, in the size of BarbSize_s ("xtr", "hug", "big", "med", "sml").

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

// What the callers of the wind layers set before they draw, and what the symbol leaves.
struct WindColumnState {
    double WindX = 0;                 // x of the station point of the symbols
    std::string BarbSize_s = "big";   // callers that change it put it back afterwards
    // "Shafts": the length of a shaft for 50 speed units (the section's wind legend reads it).
    long ShaftScale50 = 0;
    // -1 while the cross-section window draws a skew-T of its own: symbols stretch by 1.294 in
    // x and shrink by it in y.
    int16_t WideSkewT = 0;
    // The section's wind colour: a palette colour (8 by default), or -1 to colour each wind by
    // its speed through the gradient below.
    long SectionWindColor = 8;
    // The active colour gradient as RGB values, 0..1000, and its speed range: whole numbers,
    // or, with GradientSingle on, the single-precision pair.
    vb::Array<int32_t> GradientColors{1000};
    int16_t GradientLow = 0, GradientHigh = 0;
    float GradientLowF = 0, GradientHighF = 0;
    bool GradientSingle = false;
    // Pen width 2 while the user drags the hodograph cursor or the scanner's sequence runs.
    int16_t HodoCursorDrag = 0;
    int16_t ScannerSequence = 0;
    // What the section, Soundingram and hodograph displays tell the wind column: the section's
    // kind ("TIME" for a time section), the Soundingram's height mode ("AGL" or "MSL"), the
    // hodograph's front display and its options window being open.
    std::string SectionType_s;
    std::string GramHeightMode_s = "MSL";
    int16_t HodoFrontMode = 0;
    int16_t HodoFrontOptions = 0;
};
inline WindColumnState WindColumn;

// One wind (direction in degrees from which it blows, 360 north; speed in knots) at
// (WindX, Y) in the colour code Color.
void WindBarbs(double Direction, float Speed, double Y, long Color);

// How far a symbol of the size `size` can reach from its station point in any direction: the
// longest shaft, or a shaft with its outer flag and a barb off its end. A display that keeps its
// symbols inside a frame stands them at least this far in from the frame's edges.
double WindSymbolReach(const std::string& size);

// How far the symbol of one wind, as WindBarbs would draw it now at WindX, rises above its
// station point (up), falls below it (down) and reaches to its left and right, in drawing
// units; nothing is drawn.
struct SymbolRise {
    double up = 0, down = 0, left = 0, right = 0;
};
SymbolRise WindSymbolRise(double Direction, float Speed);

// The speed in the display unit: "M/S", "MPH", "KPH" (1.85325 to the knot), anything else knots.
double WindInUnits(double knots, const std::string& unit);

}  // namespace velt
