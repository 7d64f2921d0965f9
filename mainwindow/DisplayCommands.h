#pragma once
// The commands that bring the main window's display back to a clean state (Refresh, Restore,
// Screen Reset, Analyze) and the small procedures that keep its display state consistent
// (DisplaysCheck, OtherDisplays, MenusOff, HodoAnalOFF).

#include <functional>
#include <string>

namespace velt {

inline constexpr const char* kAutoLoadWarning =
    "You must turn OFF the Toolbar's analyses 'Auto-Load' function before using the REFRESH option.";
inline constexpr const char* kAutoLoadWarningTitle = "Toolbar 'Auto-Load' analyses is ON";

void RefreshCommand();       // the Click of mnuRefreshed
// The refit of the current sounding from the format-specific extras of its source file (coded,
// FSL, GSD, Wyoming and decoder formats), installed by the readers of those formats; a sounding
// without such extras (RAW) has nothing to refit. Restore runs it after the reload.
inline std::function<void()> ReFitData;
void RestoreCommand();       // the Click of mnuRestore
void ScreenResetCommand();   // the Click of mnuReset
void AnalyzeCommand();       // the Click of mnuAnalyze
// Resets every display mode before a command switches to another one ("NoConfig" keeps the
// diagram configuration as it is).
void DisplaysCheck(const std::string& argument);
// Redraws the hodograph-type view that is on after a load.
void OtherDisplays();
// Greys the main menus while a long file scan runs; MenusOn gives back those it greyed (the
// window's next title refresh then sets them by its own rules).
void MenusOff();
void MenusOn();
// Leaves the hodograph frontal analysis: its buttons hidden, the diagram's top pressure back.
void HodoAnalOFF();
// Hides the frontal-analysis panel and buttons.
void HodoAnalButtonsOFF();
// Replays the analyses listed for the diagram (BossPlot with the replay flag raised), when the
// diagram has a replay.
void ReplayAnalyses();

}  // namespace velt
