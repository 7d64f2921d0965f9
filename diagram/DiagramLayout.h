#pragma once
// Layout and scale of the diagram now drawn, set by the diagram build (and by the sequence
// plot, the scanner and the soundingram for their own drawings) before anything is placed;
// every transform reads it. Whoever changes it for another surface restores it.

#include <cstdint>

namespace velt {

struct DiagramLayout {
    // Diagram area in surface units, y growing downward.
    float DiagLeft = 0;      // x of the left edge: origin of the temperature axis and of the tephigram turn
    float DiagWidth = 0;     // width over which the temperature range is spread (also DiagramWidth)
    int16_t DiagTop = 0;     // y of the top edge (pressure MBLimit)
    int16_t DiagHeight = 0;  // height of the area from MBLimit to MBbase
    int16_t DiagBottom = 0;  // y of the bottom edge: origin of the tephigram turn
    float MBbase = 0;        // pressure at the bottom edge, mb; 0 or less: no scale yet
    float TempScaleX = 0;    // x units per deg C

    // Columns right of the diagram, in surface units.
    int16_t StabilityBarRight = 0;   // right edge of the stability-bar column (also SideLeft)
    int16_t AnalysesStripRight = 0;  // right edge of the analyses strip (also SideRight)
    int16_t WideBoxShift = 0;        // extra width of the strip in the wide display (also SideMargin)
    // The panels of the graphic analyses stacked in the column: their x bounds (also
    // AnalysesLeft/AnalysesRight) and the step between panels (also ToolStep). ToolSettings
    // sets them after each layout; other windows set their own step before drawing.
    int16_t ToolLeft = 0;
    int16_t ToolRight = 0;
    int16_t ColumnWidth = 0;

    // -1 while the height table of the grid was not rebuilt for the sounding now drawn
    // (soundings scrolled by key, the second sounding of a comparison).
    int16_t HeightTableOff = 0;

    // Display mode flags (-1 on), set by the window that asks for a build.
    int16_t XSectionMode = 0;     // the cross-section window draws
    int16_t LayerAnalyzerOn = 0;  // the main window runs the layer analyzer (also LayerAnalyzerMode)
    // The main window's hodograph views, kept equal to its menu items mnuHodograph and
    // mnuHodogram (the 3-D hodograph), and the extra box of the hodograph view.
    int16_t HodoShown = 0;
    int16_t HodogramShown = 0;
    int16_t HodoExtraBox = 0;
};
inline DiagramLayout Layout;

}  // namespace velt
