#pragma once
// What the windows tell the diagram build before they ask for one: the display words and
// switches of the view (DisplayMode_s, the sequencer, the forecast and editing states, the
// graphic analyses shown, the main window's menu ticks). Display state, kept here below the
// analysis, which reads the editing states; the layers that other parts draw into the build are
// in diagram/DiagramLayers.h.
//
// Flags hold -1/0 (the analyses toolbar's switches 1/0, as it sets them). Tests reset the
// group with `Display = {}`.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

struct DiagramDisplay {
    // The main window's display mode ("Sounding", "Severe", "Winter", "Fire", "Tropical") and
    // the sequencer's ("Main" or a weather mode).
    std::string DisplayMode_s = "Sounding";
    std::string DisplayModeSeq_s = "Main";
    // The diagram display the user last chose ("Sounding" or a weather mode): the expand box of
    // the hodograph, the scanner and the sequencer goes back to it. The display mode itself goes
    // when another display is chosen.
    std::string ReturnMode_s = "Sounding";
    std::string SoundingOpener_s;  // the window that drives the sounding display ("xsection...")
    // -1 while the sounding diagram is drawn in another window (a Custom View panel, the
    // cross-section window's wide skew-T).
    int16_t DiagramElsewhere = 0;
    int16_t WxDisplay = 0;      // a weather display is shown beside the sounding (also WxDisplayOn)
    int16_t SoundingView = -1;  // the main window shows the sounding view (the logo belongs to it)
    int16_t DiagramView = -1;   // the main window shows the sounding diagram (height-scale font)
    int16_t HodoView = 0;       // the main window shows the hodograph view
    int16_t HodoKmBar = 0;      // the height column shows the coloured kilometre bar
    int16_t HodoHeightFlag = 0; // the hodograph's height state, with HodoHeightOpt: the section
    int16_t HodoHeightOpt = 0;  // window then draws the height column even without the scale
    int16_t SequencerOn = 0;    // the sequencer display is on (also SequencerMode)
    int16_t ForecastOverlay = 0;
    int16_t ForecastSounding = 0;  // -1 while a forecast sounding is shown
    int16_t MiniWindow = 0;        // the mini-sounding window draws (it chose the surface)
    int16_t MultiLifting = 0;      // the lifting window draws
    int16_t EditedSounding = 0;    // the sounding was changed interactively
    int16_t EditDone = 0;          // the interactive change is finished
    int16_t ReferenceWinds = 0;    // draw the reference winds while no sounding is loaded
    int16_t FilteredFlag = 0;      // -1: the loaded sounding was thinned by the level filter
    std::string SectionWindUnits_s = "KNOTS";
    // The cross-section window holds the diagram's ranges for its sounding views.
    int16_t HeldScale = 0;
    float HeldBaseMB = 0, HeldTempMin = 0, HeldTempMax = 0;
    // Output: a window image printed from the screen, a print waiting; the batch road's
    // display choice ("None" draws nothing while DownloadProcessing is on).
    int16_t PrintCapture = 0;
    int16_t PrintPending = 0;
    int16_t DownloadProcessing = 0;
    std::string DownloadDisplay_s;
    // The graphic analyses toolbar: the number of analyses shown and the overlay switches.
    // ActiveList(1..BosX): the codes of the analyses switched on (1-60), in the order they were
    // switched on; room for 100 (also BosXList).
    int16_t BosX = 0;  // (also AnalysesOn)
    vb::Array<int16_t> ActiveList{100};
    int16_t InversionOn = 0, FrontOn = 0, FogOn = 0, TropoOn = 0, FreezeOn = 0, MixingOn = 0;
    int16_t CAPEon = 0;
    int16_t LiftOn = 0, WetBulbOn = 0;  // the lifted-parcel and wet-bulb overlays
    int16_t CloudPassActive = 0;  // the cloud-layer overlay draws (heights squeezed on the tephigram)
    // Ticks of the main window's menu items that the build reads.
    int16_t mnuPrsHgt = 0, mnuHeightCorr = 0, mnuContrail = 0, mnuICAO = 0, mnuReference = 0;
    // The name of the display now drawing ("sounding" for the main window); with the main
    // window drawing, heights are placed on its diagram.
    std::string SurfaceName_s = "sounding";
    // What the build resets for the layers drawn after it.
    int16_t PlotPointCount = 0;
    int16_t HeightLabelsSet = 0;
    int16_t StormBoxShift = 0;
    int16_t HodoInsetDone = 0;
    int16_t HodoInsetFlag = 0;
    int FrontBox[4] = {0, 0, 0, 0};
    // The box the hodograph inset drew.
    double HodoBoxLeft = 0, HodoBoxRight = 0, HodoBoxTop = 0, HodoBoxBottom = 0;
};
inline DiagramDisplay Display;

}  // namespace velt
