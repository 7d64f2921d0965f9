#pragma once
// The Soundingram's renderer: the toolbar's selection of parameters turned into drawn
// profiles. For each panel and each chosen item it recalls the right sounding's cached
// profiles, prepares the parameter, finds one x scale per item in a first pass (shared by the
// items of one unit word, or identical for the two soundings of the two-panel Velt layout) and
// draws in a second pass through GraphBox; the difference panel is drawn after item 2.

#include <cstdint>
#include <functional>

namespace velt::gram {

// What the renderer calls in the window once the window exists: its titles.
struct RendererCalls {
    std::function<void()> Titles;
};
inline RendererCalls GramRenderer;

// Step 0 draws the whole display. Leaves AbortMSG "NoData" after an analysis without data
// (told in a box, or to the quiet-mode reporter in unattended runs), MSG empty after a complete
// run. The scanner's run is not drawn here (it returns at once). Run-time errors reach the
// caller.
void BossGPlot(int16_t step);

inline constexpr const char* kNoDataTitle = "Soundingram data limitation";
inline constexpr const char* kShearNoDataTitle = "Wind Shear";

}  // namespace velt::gram
