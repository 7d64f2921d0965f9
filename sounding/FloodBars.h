#pragma once
// The progress bars of the display windows while a long list operation runs (the
// consolidation of a coded bulletin's listing): each display window carries a bar
// (ProcessSSPanel3) that is busy (FloodType 1) or done (0) and shows a percentage. Work sets
// the bar of the window in front, named by its drawing surface (Draw.DrawSurface); each
// window reads its own entry. The cross-section window, when it loads soundings in the
// background, shows the step reached in its own panel (SSPanel1).

#include <cstdint>
#include <functional>
#include <map>

#include "core/DrawState.h"

namespace velt {

struct FloodBar {
    int16_t FloodType = 0;      // 1 while busy, 0 when done
    double FloodPercent = 0.0;  // 0 to 100
};

struct FloodBarState {
    // The bar of each display window, by the window's surface (nullptr: no window in front).
    std::map<const platform::Surface*, FloodBar> Bars;
    // -1 while the cross-section window loads soundings in the background.
    int16_t CrossSectionLoad = 0;
    // The value shown in the cross-section window's progress panel (SSPanel1); 0 before any.
    int CrossSectionStep = 0;
    // Shows CrossSectionStep in that panel at once; installed by the section window while it
    // exists, empty otherwise.
    std::function<void()> CrossSectionStepShown;
    // Shows a mouse pointer by number over every window (11 the hourglass, 0 each window's
    // own); empty while no window runs.
    std::function<void(int)> ScreenPointer;
};
inline FloodBarState Flood;

// The bar of the window in front.
inline FloodBar& FrontFloodBar() { return Flood.Bars[Draw.DrawSurface]; }

}  // namespace velt
