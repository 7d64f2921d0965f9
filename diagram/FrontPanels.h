#pragma once
// The drawing of the Manual Hodo-Front Control: the sounding analysed at the four thermal-wind
// intervals (25, 50, 75 and the 100-mb set) side by side, each column with the chosen parameter
// profile, its row labels, the shaded frontal zone and inversions, and a box above it with the
// front's layer text and symbol; a fifth column overlays the four profiles. Coordinates are
// twips of the window's client area. The window owns the controls; this owns what they show.

#include <cstdint>
#include <string>

namespace velt {

struct FrontPanelsState {
    int16_t PanelGap = 100, PanelTop = 2600, PanelWidth = 2900, PanelHeight = 7200;
    int16_t OpenInterval = 25;        // the interval in force when the window opened
    std::string PanelParam_s = "Gradient";  // "Shear", "Gradient" or "Advection"
    std::string FrontLabel[5];        // 1..4: the front's layer text, "NoFront" or empty
    // What the window's controls show, per column 0..3: the interval panels (SSPanel1, 1575 x
    // 1455 twips) with their caption (Label1) and return buttons, the front text (Label2) and
    // the front line (Line1).
    struct Panel {
        double Left = 0, Top = 0, Width = 1575, Height = 1455;
        std::string Caption;
        bool ButtonsVisible = true;
    } Panels[4];
    std::string Label2[4];
    struct Shape {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        long Colour = 0;
        bool Visible = true;
    } Line1[4];
};
inline FrontPanelsState FrontPanels;

// The four columns and the composite, with the front of each interval.
void DrawFrontPanels();
// Places and labels the four interval panels; their return buttons only for a front.
void ShowIntervalPanels();
// The labels cleared and the lines shown, then the drawing and the panels afresh.
void RedrawFrontPanels();

}  // namespace velt
