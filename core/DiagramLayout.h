#pragma once
// Layout and scale of the diagram now drawn, set by the diagram build (and by the sequence
// plot, the scanner and the soundingram for their own drawings) before anything is placed;
// every transform reads it. Whoever changes it for another surface restores it. Display state:
// it lives in core/ because the analysis reads the display modes and sets the automatic base.

#include <cstdint>
#include <string>

namespace velt {

// The main window's "Diagram Data" readout box in the diagram's left margin, in surface units:
// its top-left corner, width and height (100 lower while vertical winds are shown). The window
// draws it over the diagram after every redraw, so nothing of the diagram's own may stand there.
inline constexpr int kDiagramDataBoxLeft = 10, kDiagramDataBoxTop = 2350, kDiagramDataBoxWidth = 960,
                     kDiagramDataBoxHeight = 1300;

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

    // The rest of the build's layout (the diagram build recomputes all of it on every build).
    float DiagFrameWidth = 0;   // width of the drawn frame from DiagLeft
    int16_t BottomY = 0;        // DiagTop + DiagHeight after every layout rule
    int16_t ScreenBottom = 0;   // DiagBottom of the last build that went to the screen
    int16_t BottomMB = 1050;    // pressure at the bottom edge, whole mb
    int16_t HeightScaleX = 0;   // x of the height-scale column, left edge of the wind-plot box
    int16_t WindPlotX = 0;      // x of the wind-barb column
    float FrameRight = 0;       // right edge of the outer frame of the whole display
    int16_t ToolBoxX = 0;       // x of the graphic-analysis box column of the layer analyzer
    float SurfaceYOffset = 0;   // y of the standard sea-level pressure minus y of the surface pressure
    float SurfaceY = 0;         // y of the ground line, set by the surface line
    // Standard-atmosphere height of the top pressure MBLimit: metres, feet and miles.
    double TopHeightM = 0, TopHeightFt = 0, TopHeightMi = 0;
    int16_t WindOnlyDiagram = 0;   // -1: the build draws the wind-only display
    int16_t ScrollerBarShown = 0;  // -1: the scroller bar is in effect for this build
    int16_t WideBoxActive = 0;     // copy of AnalysesBoxWide taken at the start of the build
    int16_t TephiDrawn = 0;        // 1 once the tephigram background is drawn in this build
    int16_t DiagramDrawn = 0;      // -1 after every build start
    std::string LastDrawnName;     // VELTNAME of the last sounding drawn

    // Scale of the temperature axis besides TempScaleX: the range, the isotherm count and
    // the units per 10 degrees.
    float TempRange = 0;
    float TempTicks = 0;
    float TempScaleX10 = 0;

    // Where the temperature scale put its last label, for the unit label of the build: the
    // primary scale's x, y and value, the second scale's x and value.
    int16_t UnitLabelX = 0;
    int16_t UnitLabelY = 0;
    int16_t UnitLabelValue = 0;
    int16_t DualLabelX = 0;
    int16_t DualLabelValue = 0;
    // The right end of the primary scale's label before its last one (-1e9 while there is none).
    double UnitLabelPrevRight = -1e9;
    // The right end of the height mode word under the height scale; 0 while the build drew none.
    double HeightWordRight = 0;
    // Its left end, while HeightWordRight is not 0.
    double HeightWordLeft = 0;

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
