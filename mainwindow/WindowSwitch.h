#pragma once
// The Displays items that leave the sounding diagram for another top-level window: the
// Soundingram, the cross-section window, the Time-Height Quick Plot (a cross-section of a
// time series, after checking that the file is one), the Custom View and the station map;
// and the top-level "Cross-Section" item that goes back to the section window. Each hands
// over through MSG ("from Sounding", or "from veltwin" for a Custom View started by the timer)
// and the header files AutoLoadCode writes; the target window takes the main window's place.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

// What only the windows can do; installed by the main window while it exists.
struct SwitchWindowSet {
    // Shows a top-level window modelessly ("Soundingram", "CrossSection", "Fusion").
    std::function<void(const std::string& name)> Show;
    // Maximises the main window when it is neither minimised nor maximised.
    std::function<void()> MaximiseIfNormal;
};
inline SwitchWindowSet SwitchWindows;

// The station map of the loaded soundings, shown modally (Displays > WorldMap). The map installs
// it once at the start, so it is not among the main window's own abilities above, which go with
// each main window that a hand-over closes.
inline std::function<void()> WorldLoadWindow;

// State words the switches share with the target windows. Flags hold -1/0.
struct SwitchState {
    int16_t QuickPlotMode = 0;       // the section is a time-height quick plot of the loaded file
    int16_t TimeSeriesMarked = 0;    // the loader found the file to be a time series
    int16_t ListSortedReverse = 0;   // the selector lists the file in reverse time order
    std::string SectionDataFolder;   // the section's data folder for a quick plot
    std::string SectionDataFile;     // the file in it that the quick plot is made of
};
inline SwitchState Switching;

void mnuGram_Click();
void mnuCross_Click();
void mnuQuick_Click();
void mnuCustom_Click();
void mnuMAP_Click();
void mnuCrossSectionReturn_Click();

// Puts the commands into MainMenuCommands.
void InstallWindowSwitches();

}  // namespace velt
