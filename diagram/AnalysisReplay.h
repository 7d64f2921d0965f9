#pragma once
// The replay of the switched-on analyses after every redraw. The main window keeps no paint
// loop, so the overlays and boxes of the Analyze toolbar would vanish with each rebuild of the
// diagram: BossPlot runs the toolbar handler of every listed analysis code again (the caller
// word "BOSS" in MSG tells the handlers not to list themselves a second time), then draws the
// hazard column in the wide analysis-box layout.
//
// The toolbar is a window of a higher layer: it installs its handlers in AnalyzeToolbar.
// Until it is installed the replay runs no handler and the lightning analysis stores no charge
// layer (the hazard column then draws no bolts).

#include <cstdint>
#include <functional>

namespace velt {

// What the toolbar and the replay share. Flags hold -1/0.
struct ToolbarReplayState {
    int16_t Replay = 0;          // on while the diagram build redraws the analyses (also BoxRedraw)
    double ColumnX = 0;          // x where the next analysis box starts (also ToolBoxLeft)
    int16_t WideGraphDrawn = 0;  // a profile panel (codes 30-60) was replayed (also ProfilePanelDrawn)
    // On while the hazard column asks the toolbar's analyses (also HazardColumnCall): the
    // lightning analysis then stores its deepest charge layer instead of drawing it.
    int16_t HazardPass = 0;
    // The charge layer the lightning analysis left: the y of its top and bottom (LtngBaseY 0:
    // none found) and the pressures at its bottom and top, mb.
    double LtngTopY = 0, LtngBaseY = 0;
    float LtngBasePrs = 0, LtngTopPrs = 0;
    // -1 during the first redraw of a drag of a sounding point (the main window sets it): the
    // profile graph then draws its axis without ticks; later redraws of the drag draw the curve.
    int16_t EditFirstRedraw = 0;
    // The loaded section data carry a signal-to-noise or a backscatter column.
    int16_t HasSNR = 0, HasBackscatter = 0;
};
inline ToolbarReplayState ToolReplay;

// The Analyze toolbar's services, installed by its window.
struct AnalyzeToolbarHooks {
    std::function<void()> Load;                // loads the window hidden, unless already loaded and inactive
    std::function<void(int code)> RunHandler;  // the Click handler of an analysis code (1-60)
    std::function<void()> cmdBolt;             // the lightning analysis (stores its layer while HazardPass)
};
inline AnalyzeToolbarHooks AnalyzeToolbar;

// The first and last analysis code of the toolbar, and the first profile-panel code.
inline constexpr int kFirstAnalysisCode = 1, kLastAnalysisCode = 60, kFirstProfileCode = 30;

// The SigmaSpace notice's title.
inline constexpr const char* kWideModeTitle = "Wide-Screen mode required to view data";

// Replays every listed code once, in list order, under its conditions, then draws the hazard
// column when the wide analysis-box layout is in effect. BosX and MSG are put back on every
// way out, also when a handler fails (the failure travels on to the caller).
void BossPlot();

}  // namespace velt
