#pragma once
// What a soaring calculation draws over the sounding diagram: the thermal's dry adiabat with
// the colour fill between it and the sounding (its 1-mb walk also sums the boundary-layer
// energy), the moistened dew point, the surface segment and circle, the original sounding over
// the result, the virtual-temperature trace, the trigger dry adiabat, the legend, the
// thermal-index chart, the data box with its estimated-altitude bar, the CCL mark and the cloud
// column; and SoarCalc, one whole calculation in its fixed order.
//
// Everything draws through the primitives on the current target (the window's diagram, or the
// printer while Draw.PrintFlag is on).

#include <functional>
#include <string>
#include <vector>

namespace velt {

// What the drawings need from the Soaring window.
struct SoaringDrawHost {
    // One pause of the estimated-altitude bar (the window's timer tick, events processed while
    // it waits). Empty: the bar is drawn without pauses (printing, unattended drawing).
    std::function<void()> BarPause;
    // The analysis toolbar's cloud button drawing its cloud-layer panel at ToolReplay.ColumnX
    // in its side-panel mode (MSG "BOSS"). Empty while the toolbar is not installed: the cloud
    // column is then only labelled.
    std::function<void()> CloudPanel;
};
inline SoaringDrawHost SoaringDraw;

namespace soaring {

// Colours by the screen scheme.
long SoundingColour();  // 4 on a white screen, else 14
long TriggerColour();   // 9 or 10
long CCLColour();       // 1 or 11

void SounderRed(bool colorfill);
void PlotOriginalSounding();
void PlotVirtualTrace();
void PlotTriggerDALR();
void SoaringLegend();
void TIchart();
// The data box's ten lines.
std::vector<std::string> DataBoxLines();
void SoaringDataBox();
// The CCL mark; false when the point falls outside the frame (nothing drawn).
bool CCLmark();
void CloudColumn();
// One calculation of forecast maximum maxTemp (deg C). False after the too-high warning.
bool SoarCalc(float maxTemp);

}  // namespace soaring
}  // namespace velt
