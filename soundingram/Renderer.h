#pragma once
// The Soundingram's renderer: the toolbar's selection of parameters turned into drawn
// profiles. For each panel and each chosen item it recalls the right sounding's cached
// profiles, prepares the parameter, finds one x scale per item in a first pass (shared by the
// items of one unit word, or identical for the two soundings of the two-panel Velt layout) and
// draws in a second pass through GraphBox; the difference panel is drawn after item 2.

#include <cstdint>
#include <functional>

namespace velt::gram {

// What the renderer calls in the window once the window exists: its titles; for the scanner
// its scan box, its progress bar (placed in drawing units with its maximum, its value, hidden),
// one turn of the window events during a long scan, and the keyboard focus.
struct RendererCalls {
    std::function<void()> Titles;
    std::function<void()> ScanBoxSetup;
    std::function<void(double left, double top, double width, int maximum)> ShowScanProgress;
    std::function<void(int value)> ScanProgress;
    std::function<void()> HideScanProgress;
    std::function<void()> ScanEvents;
    std::function<void()> ScanFocus;
};
inline RendererCalls GramRenderer;

// Step 0 draws the whole display. Leaves AbortMSG "NoData" after an analysis without data
// (told in a box, or to the quiet-mode reporter in unattended runs), MSG empty after a complete
// run. In scanner mode it runs the scan (ScanRun). Run-time errors reach the caller.
void BossGPlot(int16_t step);

// The scanner's run: step 0 finds one x scale and the pressure range over every prepared
// sounding and draws each profile, then the scan box; a step above 0 only prepares that
// sounding's profile (GramValues, GramLevels) for the scanner's stepping. A scan of more than
// 10 soundings shows its progress and stops at the toolbar's Esc (EscapeWord "EscapeKey").
void ScanRun(int16_t step);

// A scan of more than this many soundings shows its progress and lets the window's events run.
inline constexpr int16_t kScanProgressAbove = 10;

inline constexpr const char* kNoDataTitle = "Soundingram data limitation";
inline constexpr const char* kShearNoDataTitle = "Wind Shear";

}  // namespace velt::gram
