#pragma once
// The special-data windows behind the commands that open them: the aircraft surface entry
// after File > Open of an aircraft sounding, the ozone merge of the Merge menu, and the
// threshold dialog of the main window's and the section window's "&SNR", which redraws
// whichever display is current when a value is applied.

namespace velt {

// Redraws the current display with the threshold now set.
void RefreshSnrDisplay();

// headless: nobody sees the windows, so the aircraft surface dialog is not shown.
void InstallSpecialDataLinks(bool headless);

}  // namespace velt
