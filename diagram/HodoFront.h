#pragma once
// The frontal side of the hodograph: the state its front pass reads and leaves, the routines of
// the thermal-wind front analysis it calls (installed by that analysis where the program has
// it), the pick of front layers from the analysis's table, and the notice shown when no front
// layer is found.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/VbArray.h"

namespace velt {

struct HodoFrontState {
    int16_t FrontTopMB = 250;       // top (mb) of the frontal layer of the inset
    int16_t ThermalInterval = 0;    // interval class of the layer to pick (1..3; 0 is taken as 1)
    int16_t FrontLayerPick = 0;     // list position of the picked layer among the candidates
    int16_t FrontAutoPick = -1;     // the inset takes its pick from the table
    int16_t FrontCandidateMax = 3;  // rows the front-layer list holds
    vb::Array<int16_t> FrontCandidates;  // 1..FrontCandidateCount: the table rows listed
    int16_t FrontCandidateCount = 0;
    std::string FrontKind_s;        // "Warm" or "Cold": the picked layer's advection
    int16_t FrontPres1 = 0, FrontPres2 = 0;  // the picked layer's top and bottom pressure (mb)
    int16_t FrontsFound = 0;        // layers the front-layer table listed; 0 none
    int16_t FrontTableX = 2200, FrontTableY = 3850;  // left and top of that table below the panel
    std::vector<std::string> FrontButtonCaptions;    // the pressures of each listed layer
    // The front listing with the label escapes ("Clouds && precip "), as the front label's
    // information box shows it (also spelt FrontText$ and FrontLabelText).
    std::string FrontText;
    // The table rows of the listed layers: their text and where it is printed (1..4).
    std::string FrontRowText[5];
    int16_t FrontRowX[5] = {0, 0, 0, 0, 0}, FrontRowY[5] = {0, 0, 0, 0, 0};
    int16_t FrontPlotting = 0;  // -1 while the hodograph's own plot runs the analysis (it lays itself out)
};
inline HodoFrontState HodoFront;

// The frontal-analysis buttons of the main window as the view sets them: one button per table
// row (SSCommand14(0..3)), the table-order button (SSCommand15), the wind toggle (SSCommand16)
// and the interval buttons Automatic, Default and Manual (SSCommand17, 18, 20) on the panel
// SSPanel4. Places in the window's drawing units. The window copies the model onto its buttons
// (Apply) and gives a row button the focus; RowClick is the row selection of the window's
// button array, which the side panel presses again.
// Right and Bottom bound the room a control has on the drawing (0: no bound): the drawing's
// layout shrinks with the window while a button keeps its size, so the window fits each control
// into its room instead of letting it spread over the table or the icons beside it.
struct FrontButton {
    std::string Caption;
    bool Visible = false;
    bool Enabled = true;
    double Left = 0, Top = 0;
    double Right = 0, Bottom = 0;
};
struct FrontPanelModel {
    bool PanelVisible = false;
    double PanelLeft = 0, PanelTop = 0;
    double PanelRight = 0, PanelBottom = 0;  // its room, as a button's
    FrontButton Rows[4];
    FrontButton Invert, Wind, Automatic, Default, Manual;
    std::string ModeCaption;  // the caption of the panel's label Label1: the thermal wind mode line
    std::function<void()> Apply;
    std::function<void(int)> FocusRow;
    std::function<void(int)> RowClick;
};
inline FrontPanelModel FrontPanel;

// What the buttons keep between presses. The selected row is HodoFront.FrontLayerPick (0 none),
// the row count HodoFront.FrontCandidateCount, the automatic pick HodoFront.FrontAutoPick, the
// way the interval was chosen Hodo.ThermalWindMode_s.
struct FrontButtonState {
    int16_t PrevFrontLayer = 0;     // the row selected before, whose highlight goes
    int16_t FrontHighlighted = 0;   // -1 while a row's layer is highlighted on the hodograph
    int16_t FrontSelecting = 0;     // -1 during the call that highlights a newly chosen row
    int16_t FrontTableRebuild = 0;  // -1 while the table is rebuilt: nothing is drawn meanwhile
    std::string FrontWind_s = "Thermal";  // "Thermal" or "Normal": the winds the fronts are drawn from
    int16_t ManualFrontResult = 0;  // the Manual Hodo-Front Control: 0 no choice, 1 to the diagram, 2 back
    int16_t ManualFrontOpen = 0;    // -1 while that control is open
};
inline FrontButtonState FrontButtons;

// The thermal-wind front analysis as the hodograph calls it, installed with the analysis at
// start-up (InstallFrontAnalysis). An empty one means that run has no such step, and the
// hodograph then does the least its own drawing needs (see the routines below). The program has
// no shading of frontal zones on the hodograph itself (the frontal panels shade theirs), so
// FrontShading stays empty there.
struct FrontAnalysisHooks {
    std::function<void()> ManualHodoFront;           // the analysis up to MBlimit, filling FrontLayers
    std::function<void(int16_t& pick)> PreFront;     // the picked layer's front on the hodograph
    std::function<void(int16_t pick)> FrontDraw;     // the warm and cold fronts of the picked layer
    std::function<void(int16_t pick)> FrontListing;  // the listing of a found front layer
    std::function<void()> FrontShading;              // the frontal zones shaded on the hodograph
    std::function<void()> FrontComposite;            // the analysis over 25, 50, 75 and 100 mb combined
};
inline FrontAnalysisHooks FrontAnalysis;

// The front-layer list holds three rows.
void HodoModeSet();
// FrontTopMB, the top of the winds shown in front mode: 250 mb; below a sounding that ends
// under 300 mb, 50 mb under its top rounded down to 50 (850 at most); then above the
// tropopause in 50-mb steps, or 100 mb over the ground when that would pass the surface.
void HodoLimitLevel();
// Lists the front-layer table's rows of class 1..3 whose temperature gradient reaches
// FrontGradientMin (last row first with HodoAnalInvert), at most FrontCandidateMax of them;
// with `takePick` the list position of the row of class ThermalInterval becomes FrontLayerPick.
void ListFrontLayers(bool takePick);
// How many layers that list would hold: 0 when no layer of the table is a front.
long ListedFrontLayers();
// FrontKind_s, FrontPres1 and FrontPres2 from the picked layer; cleared without one.
void TakePickedFrontLayer();
// The table of the listed layers below the panel: its frame and headings, the row texts and
// their places, FrontsFound, and the captions and places of the window's row buttons (bottom
// pressure "/" top, or top "/" bottom with the "Hi/Lo" order; a pressure under 1000 padded with
// a blank on its outer side).
void FrontLayerTable();
// The caption of a row button for a layer from `bottom` to `top` mb in the order `order`.
std::string FrontRowCaption(double bottom, double top, const std::string& order);
// Shows the layer of table row `row`: its stretch of the hodograph, its data-table rows and
// barbs in the layer's colour, the rows printed (the shown one in bold) with their orientation
// glyphs, its front drawn, and its kind and pressures taken. Nothing for row 0, while the table
// is rebuilt or outside the frontal view.
void FrontDraw(int16_t row);
// The front of a row's layer on the hodograph (FrontAnalysis.PreFront where installed; without
// it the highlight of the layer's stretch of the trace, drawn so that a second drawing takes it
// off: with FrontSelecting -1 it is drawn, otherwise a highlight that is on is taken off).
// Nothing for row 0.
void PreFront(int16_t& row);
// The front listing of a picked layer; without one (pick below 1) the "No Fronts Found" notice
// below the hodograph view, or the listing text "No front found." elsewhere. With MSG
// "NormalJump" the listing is only prepared and MSG cleared.
void FrontListing(int16_t pick);
// The frontal side panel of the Frontal Analysis view: the panel and the buttons shown and
// placed; with listed layers the picked row selected again, otherwise the buttons that need a
// layer disabled and the notice shown.
void HodoPanelShow();

}  // namespace velt
