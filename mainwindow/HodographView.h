#pragma once
// The main window's Hodograph view: its menu command, the cursor read-out under the pointer,
// the relative-winds switch and the data table's buttons. InstallHodographView puts them into
// the window's command table and readouts.

namespace velt {

// The Hodograph menu command: the view on (the other displays off) and the panel drawn.
void HodographViewCommand();
// A click of the window at (x, y) in the Hodograph view: the relative-winds switch toggles the
// storm-relative winds and redraws the panel; the table's buttons scroll, page or reverse it.
// Returns whether the click was one of them.
bool HodographClick(double x, double y);
void InstallHodographView();

}  // namespace velt
