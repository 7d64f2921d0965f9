#pragma once
// The Soundingram's panels: one box, or two or three panels side by side, their outlines and
// height axes, the wind columns beside them, and the hand-over of each analysis to its scale
// and its curve. Every Soundingram drawing passes through GraphBox.

#include <cstdint>
#include <string>
#include <vector>

namespace velt::gram {

// One analysis as the renderer hands it over: its pass (1 scaling, 2 drawing), parameter code,
// item number in its panel (1..3), panel (1..3), short name ("BoxesOnly" for the empty panels)
// and title, whether items 2 and 3 share item 1's scale, its vertical word and parameter id.
struct GraphBoxCall {
    int16_t pass = 0;
    int code = 0;
    int16_t item = 0, panel = 0;
    std::string name, title;
    int16_t share2 = 0, share3 = 0;
    std::string vertical;
    int16_t id = 0;
};

// Fills the current analysis, lays out the panels, sets the automatic upper limit, draws the
// empty panels ("BoxesOnly"), or the analysis's scale and (in the drawing pass) its curve with
// the outlines over it, then the wind columns; DiagLeft and DiagWidth are left on the one-panel
// box. Run-time errors reach the caller.
void GraphBox(const GraphBoxCall& call);

// The layout's panels in order, each made current (DiagLeft, DiagWidth, OtherMSG "1".."3"),
// with the height axes (mode 2) and the outline.
void DrawPanels(int16_t mode);

// One wind column beside the panels: its x, the sounding it shows (0: the current one), the
// built-in unit label or none, its colour code, and whether the wind unit word goes under it.
struct WindColumnPlace {
    long x = 0;
    int16_t sounding = 0;
    bool label = true;
    long colour = 0;
    bool unitWord = false;
};
// The wind columns of the layout now computed (empty: none).
std::vector<WindColumnPlace> WindColumns();

}  // namespace velt::gram
