#pragma once
// The full ("custom") analysis box: the user's own list of labelled values (ThermoBox.ThermoItems
// with its unit and option words) printed beside the diagram, on a Custom View panel or on the
// printer, in one or two columns. Each item key runs one row routine; a few items draw a mark
// on the diagram instead of (or besides) their row. Texts are Windows-1252 bytes (the degree
// sign 176, the superscripts 178 and 179, the one-half sign 189); the surfaces convert them.

#include <cstdint>
#include <string>

#include "platform/Surface.h"

namespace velt {

// What the box leaves for the mouse hot spots and the Custom View (set outside compare mode).
struct AnalysisBoxResults {
    int16_t BoxBottom1 = 0;   // y of the lower edge of column 1
    int16_t BoxBottom2 = 0;   // lower edge of column 2; 0 without a second column
    int16_t Column2Used = 0;  // -1: the list holds "Column2"
    int16_t CAPEsplit = 0;    // -1 once a box was drawn
    long TextColor = 0;       // the box's text colour code
};
inline AnalysisBoxResults BoxResults;

// What the windows and the hodograph inset tell the box before a diagram build.
struct AnalysisBoxDisplay {
    // The Custom View draws the box of its sounding panel: the panel's picture replaces the
    // drawing surface (unless the section window's wide skew-T is drawn).
    int16_t FusionMode = 0;
    platform::Surface* FusionPicture = nullptr;
    // Lower edges of the hodograph inset: the frame of an inset at the right, the legend of
    // the wide inset (also WideHodoBottom).
    int16_t HodoFrameBottom = 0;
    int16_t HodoLegendBottom = 0;
    // -1 while the inset stands at the right of the frame (also HodoAtRight); the classic box
    // then starts below it at HodoFrameBottom.
    int16_t HodoRightInset = 0;
};
inline AnalysisBoxDisplay BoxDisplay;

// The box fonts: Courier New at 6 to 10 points by the size class (7 to 11 for the large one).
const platform::Font& BoxFont();
const platform::Font& BoxFontLarge();

// Draws the full box. Label: "" beside a diagram, a Custom View panel number as text on the
// parameters panel.
void ThermoDatam(const std::string& Label);

// The classic compact box (heights, moisture and indices; storm motion, helicity and CAPE;
// fog), or, for the custom style and the wind-only diagram, the full box. Panel: as Label above.
void ThermoData(const std::string& Panel);

}  // namespace velt
