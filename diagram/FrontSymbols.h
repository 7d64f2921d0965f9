#pragma once
// The shown front on the hodograph of the frontal-analysis display: the front line through the
// centre with its warm semicircles or cold triangles, the bearing from the station toward the
// surface front, the listing of the front's character and motion with the settings that found
// it, and the hook-up of the thermal-wind analysis to the hodograph.

#include <cstdint>
#include <string>

namespace velt {

struct FrontSymbolState {
    int16_t FrontMeasureOnly = 0;  // -1: PreFront only measures FrontBearing
    int16_t HodoFrontOn = 0;       // -1 once a front is drawn complete; 0 while its line is drawn
    int16_t FrontTempDrawn = 0;    // -1: the front went to the main window's temporary layer
    int16_t FrontGlyphMode = 0;    // -1 while the table's orientation glyphs are drawn
    int16_t FrontColour = 12;      // 12 warm, 9 cold: the colour of the shown layer
    int16_t FrontHighlight = 0;    // -1 while the shown layer's trace is replotted: each point labelled
    int16_t FrontLayerRow = 0;     // -1: the data-table row drawn next starts a layer of the shown front
    // The side query: the two end directions of the caller's front line, and the answer.
    double ScratchDir = 0, ScratchDir2 = 0;
    std::string Side_s;  // "N" or "S"
};
inline FrontSymbolState FrontSymbols;

// PreFront in full: with MSG "Manual Hodo-Front Control" the side query for the FrontLayers
// row `position` (ends in ScratchDir and ScratchDir2, answer in Side_s); otherwise the front of
// the layer listed at `position`, drawn, or only measured with FrontMeasureOnly.
void PreFrontSymbols(int16_t& position);
// "N" when the bottom-level wind of FrontLayers row `row`, turned by 180 degrees, points into
// the half of the compass bounded by the front line from end a to end b that holds north.
std::string FrontSide(long row, double a, double b);
// The length (speed units) of the half of the front line belonging to direction d: by the
// ring counts toward the frame edges it points at, never beyond the outer ring.
double FrontHalfLength(double d);

// The front listing of the layer listed at `position` (see FrontListingText for the texts).
void FrontListingFull(int16_t position);
// The settings block above the hodograph with the frontal slope 1/N.
void FrontConfigSummary(int16_t& slope);

// Installs the thermal-wind analysis and the front drawing into the hodograph's entries and
// the hodograph's part of the analysis (levels shown, layout, data table, restore).
void InstallFrontAnalysis();

}  // namespace velt
