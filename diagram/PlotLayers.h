#pragma once
// The plot layers the diagram build draws itself: the ranges fitted to the sounding (top
// pressure and temperature range), the background curves with the temperature scale and
// isotherms, the isobar grid with its pressure labels, the surface line and the temperature
// and dew-point traces of the sounding. Winds, derived lines, bands and the hazard column
// are layers of their own (DiagramLayers).

#include <cstdint>
#include <string>
#include <vector>

#include "core/VbArray.h"

namespace velt {

struct PlotLayerState {
    // y of each level's temperature point from the last PlotSounding (1..LevelYCount), read by
    // the cursor readouts.
    vb::Array<int32_t> LevelY{0L};
    int16_t LevelYCount = 0;
    int16_t LastPlotLevel = 0;
    int16_t NoLevelInView = 0;  // -1 once a sounding had no level inside the diagram
    int16_t PlotCount = 0;      // traces drawn since the loaders reset it
    // -1 while the main display draws (the traces, the side panels, a redraw of the main
    // window): its key, click, focus and resize handlers then return at once.
    int16_t PlottingBusy = 0;
    float SavedMBlimit = 100;   // the top of the last complete SetMBLevel
    // The isobar grid: element 0 its colour, 1..n the y of each line drawn.
    vb::Array<int16_t> IsobarY{0L};
    int16_t IsobarStep = 100;
    int16_t IsobarFloor = 100;
    int16_t TephiPass = 0;  // 1 while the tephigram's second background pass draws

    // Words the windows that draw into the diagram set around their drawing; the layers only
    // read them.
    int16_t CompareFirst = 0;      // the first of two compared soundings is drawn
    int16_t CompareSecond = 0;     // the second of them is drawn
    int16_t OverlayDrawing = 0;    // an overlaid sounding is drawn
    int16_t ScanHighlight = 0;     // the scanner draws the sounding it highlights
    int16_t MixingRun = 0;         // the interactive mixing redraws the diagram
    std::string DragState_s;       // "Isounding" while the user drags a point of a trace
    // The pressure levels the layer lifter keeps from before the lift (1..OrigLvl); element 1
    // of OrigPRS is the surface pressure as loaded. Unallocated while nothing is lifted.
    int16_t OrigLvl = 0;
    vb::Array<float> OrigPRS, OrigTMP, OrigDPT;
    // The levels of the soundings a page draws beside the loaded one (the printed comparison):
    // the automatic temperature range holds them as well. Empty otherwise.
    struct FitLevel {
        float P, T, Td;  // mb, deg C, deg C (999.9 missing)
    };
    std::vector<FitLevel> FitAlso;
};
inline PlotLayerState PlotState;

// Marks a drawing with PlottingBusy for the mark's lifetime. A drawing inside another keeps the
// outer one's mark: the flag goes back to what it was when the mark ends, by an error too.
class PlottingMark {
public:
    PlottingMark() : kept_(PlotState.PlottingBusy) { PlotState.PlottingBusy = -1; }
    ~PlottingMark() { PlotState.PlottingBusy = kept_; }
    PlottingMark(const PlottingMark&) = delete;
    PlottingMark& operator=(const PlottingMark&) = delete;

private:
    int16_t kept_;
};

// Chooses the top pressure MBLimit from the loaded sounding.
void SetMBLevel();
// Chooses the temperature range TempMin..TempMax and the x scale from the loaded sounding
// (automatic scaling), or keeps the user's range; the tephigram always shows -40..70.
void AutoTetmp();
// The background of the diagram type: saturation adiabats, mixing-ratio lines and dry
// adiabats (each with its highlighted line), their labels, the temperature scale with its
// isotherms, the ISA line, the margins.
void PlotTemps();
// The isobars with their pressure labels left of the frame. wideStrip: the isobars run on
// across the wide analyses strip; left: the diagram's left edge to restore.
void PlotScaleLines(int16_t wideStrip, float left);
// The ground line at the surface pressure (and the ground block below it unless lineOnly, or
// unless the caller left "line only" in MSG), with the station elevation, QNH and density
// altitude at the left margin; sets Layout.SurfaceY. MSG is empty afterwards.
void SurfaceLinePlot(bool lineOnly = false);
// The temperature and dew-point traces of the current sounding. TraceColour is used for both
// when UseTraceColour is not 0 (else the configured colours); WindFlag "NO" leaves out the
// winds. While the sequence plot draws (SequenceBusy), the traces take the red and green of
// TraceColour's intensity and every point moves toward the vanishing point Focus twips above
// the bottom centre by Scale.
void PlotSounding(long TraceColour, int16_t UseTraceColour, const std::string& WindFlag, float Scale, int16_t Focus);

}  // namespace velt
