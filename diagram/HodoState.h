#pragma once
// The hodograph's view state and working data: which variant is drawn (the inset on the
// diagram, the main window's full panel, the Custom View panel, the 3-D hodogram), the working
// copy of the winds, the cursor read-out's results and the data table's window. The geometry of
// the drawing is HodoGeo (analysis/HodoGeometry.h). Flags hold -1/0. Tests reset the group with
// `HodoView = {}`.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

struct HodoViewState {
    std::string HodoView_s = "Hodograph";  // "Hodograph" (2-D) or "Hodogram" (3-D)
    int16_t HodoMini = 0;          // this drawing is the diagram builder's inset
    int16_t HodoPanel = 0;         // draw as the main window's full panel
    int16_t HodoDisplay = 0;       // the main window's Hodograph or Frontal Analysis view is on
    int16_t HodoFrontMode = 0;     // the Frontal Analysis view is on
    int16_t HodoAnalysisOnly = 0;  // run the frontal pass without drawing
    int16_t HodoSequenceMode = 0;  // the hodograph sequence loop runs
    int16_t HodoWide = 0;          // the inset stands in the "Wide" location
    int16_t HodoRightInset = 0;    // the inset was placed at the right
    int16_t HodoExpandedNow = 0;   // the expanded panel, as taken when the view opened
    int16_t StormRelativeView = 0; // the panel shows storm-relative winds
    int16_t HodoKeepOriginal = 0;  // the working winds stay as before a drag edit
    int16_t HodoCompareStage = 0;  // 1 once a compare sounding's winds are loaded
    int16_t CompareFlag = 0, CompareSecond = 0;  // two soundings compared; the second drawn
    int16_t FusionMode = 0;        // the Custom View draws a panel
    std::string FusionPanel_s;     // its number
    int16_t MiniSoundingMode = 0;  // the cross-section window draws its small sounding
    int16_t UVWdisplay = 0;        // the diagram shows the U, V and W profiles
    std::string LoopRun_s;         // a loop, sequencer or batch pass redraws successive soundings
    float ZoomFactor = 1;
    // The request words of the drawing passed between the routines (the program's MSG plays
    // this part for the words the Parts share with other subsystems).
    int16_t DragHodoMarks = 0;     // the user drags on the hodograph
    int16_t DragWindEdit = 0;      // a wind level of the diagram is dragged
    int16_t DragStormMotion = 0;   // the storm-motion mark is dragged
    // The relative-winds switch the mouse hit-tests.
    int16_t RelButtonLeft = 0, RelButtonTop = 0, RelButtonRight = 0, RelButtonBottom = 0;
    double HodoOriginCopyX = 0, HodoOriginCopyY = 0;
    int16_t HodoLegendBottom = 0;  // y of the inset legend's last line
    // The 3-D hodogram's view: azimuth 0..359 (the picture turns counter-clockwise as it grows)
    // and tilt 0 (from above) to 90 (from the side), whole degrees.
    int16_t Hodo3DAzimuth = 0, Hodo3DTilt = 0;
    // The hodograph views' wind column: x of its height line and of its barbs; in the 3-D
    // hodogram the barbs are black.
    double HeightLineX = 5710, WindBarbX = 6120;
    int16_t WindPlotBlack = 0;
    // The top pressure the window's hodograph view was last drawn to (0: not drawn yet). The
    // options' top steps change the top at once and show it only at Apply: a print draws the
    // top the window shows.
    float ShownTopMB = 0;
};
inline HodoViewState HodoView;

// A mouse drag on the hodograph is under way: the static parts of the overlays wait, and the
// vectors redrawn at every move get a dot at their tip instead of an arrowhead.
inline bool HodoQuickRedraw() {
    return HodoView.DragHodoMarks != 0 || HodoView.DragStormMotion != 0 || HodoView.DragWindEdit != 0;
}

struct HodoWorkState {
    // The working winds: a copy of the current sounding's (or a compare sounding's) winds.
    int16_t HodoWindCount = 0;
    vb::Array<double> HodoHGT;   // metres above ground
    vb::Array<int16_t> HodoDIR;  // degrees the wind comes from
    vb::Array<float> HodoSPD;    // knots
    std::string HodoStormMotion_s;
    // Storm-relative winds of the levels while StormRelativeView is on.
    vb::Array<float> HodoSRDir, HodoSRSpeed;
    // Panel positions of the displayed levels.
    vb::Array<int16_t> HodoPointX, HodoPointY;
    int16_t WindFirstShown = 1, WindLastShown = 0;
    // The cursor read-out: direction and speed under the mouse (also the storm tip's x, y).
    double HodoCursorDir = 0, HodoCursorSpeed = 0;
    float HodoVectorDir = 0, HodoVectorSpeed = 0;
    int16_t HodoVectorCalc = 0, HodoShearCalc = 0;
    int16_t HodoReadoutX = 0, HodoReadoutY = 0;
    int16_t HodoMarkedLevel = 0;
    // The storm motion StormVectorPlot parsed last, rounded, in the display unit.
    int16_t StormDir = 0;
    double StormSpeed = 0;
    // The data table's window.
    int16_t TableFirst = 0, TableLast = 0, TablePages = 0;
    int16_t TableButtonCorners[5][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    int16_t HodoFloatMargin = 2;
    float HodoSeqBox[4] = {0, 0, 0, 0};  // left, right, top, bottom of the box in the sequence loop
};
inline HodoWorkState HodoWork;

}  // namespace velt
