#pragma once
// The screen regions of the main window: which of about sixty drawn regions the pointer is over
// (one flag each, read by the press handlers and the help texts), the pointer shape of the
// region, the hover highlights of the icing legend, the Mix DALR caption and the screen title,
// and the short help texts of the regions shown in the window's label InfoBox.
//
// Positions are the window's drawing units with x already multiplied by the stretch. A layout
// value that the code drawing its element has not set stays 0, which leaves its region empty.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "diagram/weather/WeatherPanels.h"
#include "mainwindow/Readouts.h"

namespace velt {

// One flag per region: 0 clear, 1 set (-1 for the scroll box and the sequencer handles).
struct HotRegionFlags {
    int16_t HotFrontLabel = 0, Hot3DHodogram = 0, HotRotateUp = 0, HotRotateDown = 0, HotRotateRight = 0,
            HotRotateLeft = 0, HotRotateCentre = 0, HotAutoRotate = 0;
    int16_t HotScanner = 0, HotSequencer = 0, HotHodoInset = 0, HotToolStrip = 0, HotScrollBox = 0;
    int16_t HotPlaneSize = 0, HotPlaneHeight = 0, HotProfilesLeft = 0, HotProfilesRight = 0, HotSequencerHodo = 0;
    int16_t HotWindColumn = 0, HotTitle = 0;
    int16_t HotTableScrollUp = 0, HotTableScrollDn = 0, HotTablePageUp = 0, HotTablePageDn = 0, HotTableInvert = 0,
            HotStormMark = 0, HotFrontMark = 0, HotExpand = 0, HotSwitch = 0, HotGRSR = 0, HotFrontData = 0;
    int16_t HotDataBox = 0, HotGridBox = 0, HotSurface = 0, HotConfigLabel = 0;
    int16_t HotStormCat = 0, HotHail = 0, HotDryMicro = 0, HotCharacter = 0, HotThickness = 0,
            HotPrecipNomogram = 0, HotThermogram = 0, HotDonut = 0;
    int16_t HotFireRow[7] = {0, 0, 0, 0, 0, 0, 0};    // rows 1-6
    int16_t HotTropicRow[6] = {0, 0, 0, 0, 0, 0};     // rows 1-5
    // Read by other windows too (the cross-section window tests its own analysis box).
    int16_t HotAnalysisBox = 0;
    int16_t HotStabilityBars = 0;
    // The screen title's flag is MainWin.TitleHot, the Mix DALR caption's MainWin.MixHot.
};

// A box as left, right, top, bottom.
using HotBox = PanelBox;

// Layout values that the hodograph views, the frontal analysis, the sequencer, the analysis box
// and the weather displays set when they draw; 0 until they do.
struct HotLayoutValues {
    float FrontLabelLeft = 0, FrontLabelRight = 0, FrontLabelTop = 0, FrontLabelBottom = 0;
    // The analysis box's column bottoms and second column, and the bottom of a hodograph inset at
    // the right, are what the box and the inset leave (BoxResults, BoxDisplay of
    // diagram/AnalysisBox.h).
    int HodoBoxLeft = 0, HodoBoxRight = 0, HodoBoxBottom = 0;
    int HodoExpandLeft = 0, HodoExpandRight = 0, HodoSwitchLeft = 0, HodoSwitchRight = 0, HodoSideTop = 0,
        HodoSideBottom = 0;
    int GRSRLeft = 0, GRSRTop = 0, GRSRRight = 0, GRSRBottom = 0;
    int TableButtonX[5] = {0, 0, 0, 0, 0}, TableButtonY[5] = {0, 0, 0, 0, 0};  // Scroll UP, Scroll DN, Page UP, Page DN, INVERT
    int StormMarkX = 0, StormMarkY = 0;
    double FrontMarkX = 0;
    int FrontMarkY = 0;
    int Hodo3DLeft = 0, Hodo3DTop = 0;
    int RotUpX = 0, RotUpY = 0, RotDownX = 0, RotDownY = 0, RotLeftX = 0, RotLeftY = 0, RotRightX = 0, RotRightY = 0;
    int AutoRotLeft = 0, AutoRotRight = 0, AutoRotTop = 0, AutoRotBottom = 0;
    double RotAspect = 0;
    HotBox PlaneSizeBox, PlaneHeightBox, ProfilesLeftBox, ProfilesRightBox, SequencerHodoBox;
};

// Display words that other views and runs set while they drive the main window. The frontal
// label's layer is HodoFront.FrontLayerPick, the analyses strip's option Cfg.AnalysesBox, the
// icing legend's kind Pgm.IceType and the upper-level instability index the analysis's ULIIidx.
struct HotModeWords {
    int16_t AutoProcessing = 0;      // the Soundingram's batch run drives the program
    int16_t WideSkewTMode = 0;       // the cross-section window's wide sounding diagram asks
    int16_t ZoomMode = 0;            // clicks zoom (the zoom command)
    int16_t SequenceBoxOn = 0;       // the sequence strip is drawn (the load of a sequence)
    int16_t IceLegendOn = 0;         // 1 while the icing legend is drawn under the diagram
    int16_t IceHot = 0;              // the icing-legend item under the pointer (0, 1, 2)
    std::string A_s;                 // "set" before the icing legend is redrawn (its kind is Pgm.IceType)
    // Redraws the icing legend with IceHot highlighted unless A_s is "set" (the Analyze toolbar's).
    std::function<void()> HotIce;
};

struct HotSpotState {
    HotRegionFlags Flags;
    HotLayoutValues Layout;
    HotModeWords Words;
    WindowLabel InfoBox;           // the help label
    int16_t SSCommand19Visible = 0;  // the analysis-box button above the diagram
    int Pointer = 0;               // the pointer chosen by the last region test
    std::string PointerFile;       // the cursor file of pointer 99
    // Sets the window's pointer (99: the cursor file); installed by the window.
    std::function<void(int, const std::string&)> SetPointer;
    // The wind-speed colour-bar window; empty: nothing is shown.
    std::function<void()> MessagePix;
    // Words the help texts leave (the shared texts of the old code).
    std::string MsgTitle_s, b_s;
    std::string EmbeddedPanel_s;   // A$ of the embedded caller: "Hail", "Character", ...
};
inline HotSpotState Hot;

// The cursor files of the program folder.
inline constexpr const char* kHandArrowCursor = "harrow.cur";
inline constexpr const char* kExpandCursor = "Expand.cur";

// The region test at (x, y); mode "ZeroOnly" only clears the flags.
void HotSpots(double x, double y, const std::string& mode);
// The help text of the region flagged now, placed next to it (y: the click's y, for the
// stability bars). Embedded callers get a weather panel's text back in EmbeddedPanel_s.
void HotInfo(double y);

}  // namespace velt
