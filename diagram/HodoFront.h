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
    std::string FrontText_s;        // the front listing
};
inline HodoFrontState HodoFront;

// The thermal-wind front analysis as the hodograph calls it. Each is installed by the analysis
// where the program has it; an empty one means that run has no such step, and the hodograph
// then does the least its own drawing needs (see the routines below).
struct FrontAnalysisHooks {
    std::function<void()> ManualHodoFront;           // the analysis up to MBlimit, filling FrontLayers
    std::function<void(int16_t& pick)> PreFront;     // the picked layer's front on the hodograph
    std::function<void(int16_t pick)> FrontDraw;     // the warm and cold fronts of the picked layer
    std::function<void(int16_t pick)> FrontListing;  // the listing of a found front layer
    std::function<void()> FrontLayerTable;           // the window's row buttons of the listed layers
    std::function<void()> FrontShading;              // the frontal zones shaded on the hodograph
    std::function<void()> AnvilCircles;              // the anvil-layer circles under the grid
};
inline FrontAnalysisHooks FrontAnalysis;

// The front-layer list holds three rows.
void HodoModeSet();
// FrontTopMB of the inset from the sounding's top pressure: 250 mb when the sounding reaches
// above 300 mb, else its top pressure rounded.
void HodoLimitLevel();
// Lists the front-layer table's rows of class 1..3 whose temperature gradient reaches
// FrontGradientMin (last row first with HodoAnalInvert), at most FrontCandidateMax of them;
// with `takePick` the list position of the row of class ThermalInterval becomes FrontLayerPick.
void ListFrontLayers(bool takePick);
// FrontKind_s, FrontPres1 and FrontPres2 from the picked layer; cleared without one.
void TakePickedFrontLayer();
// The listed layers for the window's buttons: FrontsFound and the captions (bottom/top, or
// top/bottom with the "Hi/Lo" order).
void FrontLayerTable();
// The front listing of a picked layer; without one (pick below 1) the "No Fronts Found" notice
// below the hodograph view, or the listing text "No front found." elsewhere.
void FrontListing(int16_t pick);
// The frontal side panel of the Frontal Analysis view: the listing of the picked layer, or the
// notice when no layer was listed.
void HodoPanelShow();

}  // namespace velt
