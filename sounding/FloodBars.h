#pragma once
// The progress bars that long reads fill (the netCDF unpacking, the GRIB scan and the grid map's
// point fetch, the BUFR reader, the consolidation of a coded bulletin's listing). Each display
// window carries a bar (ProcessSSPanel3) that is busy (FloodType 1) or done (0) and shows a
// percentage; work sets the bar of the window in front, named by its drawing surface
// (Draw.DrawSurface). The grid map (SSPanel1) and the Custom View (SSPanel3) have bars of their
// own. The cross-section window, when it loads soundings in the background, shows the step
// reached in its own panel (SSPanel1).
//
// The work runs on the window thread and gives the windows no turn meanwhile, so a bar is drawn
// at once each time it is set: the window that shows a bar installs its Shown while it exists.

#include <cstdint>
#include <functional>
#include <map>

#include "core/DrawState.h"

namespace velt {

struct FloodBar {
    int16_t FloodType = 0;      // 1 while busy, 0 when done
    double FloodPercent = 0.0;  // 0 to 100
    // Draws the bar in its window at once; empty while no window shows this bar (a run without
    // that window, a test of the work alone).
    std::function<void(const FloodBar&)> Shown;
};

struct FloodBarState {
    // The bar of each display window, by the window's surface (nullptr: no window in front).
    std::map<const platform::Surface*, FloodBar> Bars;
    // The grid map's SSPanel1: the unpacking of a picked netCDF grid point, a GRIB generation run.
    FloodBar GridMapBar;
    // The Custom View's SSPanel3: a one-sounding netCDF file unpacked for the Custom View.
    FloodBar CustomViewBar;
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

inline void SetFloodType(FloodBar& bar, int16_t type) {
    bar.FloodType = type;
    if (bar.Shown) bar.Shown(bar);
}

inline void SetFloodPercent(FloodBar& bar, double percent) {
    bar.FloodPercent = percent;
    if (bar.Shown) bar.Shown(bar);
}

// The cross-section window's step, shown at once.
inline void SetCrossSectionStep(int step) {
    Flood.CrossSectionStep = step;
    if (Flood.CrossSectionStepShown) Flood.CrossSectionStepShown();
}

}  // namespace velt
