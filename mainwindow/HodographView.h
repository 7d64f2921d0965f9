#pragma once
// The main window's three wind views, each a display mode of the window drawn by the
// hodograph: the Hodograph with its storm-motion box, the 3-D hodogram and the Frontal Analysis
// (the hodograph with the thermal-wind fronts). Their menu commands, the cursor read-out under
// the pointer, the relative-winds switch and the data table's buttons. InstallHodographView
// puts them into the window's command table and readouts.

namespace velt {

// "&Hodograph": the view on (the other displays off) and the panel drawn.
void HodographViewCommand();
// "Hodo&gram (3-D)": the 3-D hodogram, opened as the plan view with north up.
void HodogramViewCommand();
// "&Frontal Analysis": the hodograph with the frontal analysis; a second click returns to the
// plain hodograph before entering it again.
void FrontalViewCommand();

// The hot regions the views drew (switch icons, the RESET box, the rotation panel, the title
// box of the 3-D hodogram) handed to the window's region test.
void PublishHodoRegions();

// The view that follows the 3-D hodogram measures the screen again (the hodogram drew at its
// own stretch): the mark cleared and the start window's measurement run once.
void LeaveHodogram();

// A click of the window at (x, y) in the Hodograph view: the relative-winds switch toggles the
// storm-relative winds and redraws the panel; the table's buttons scroll, page or reverse it;
// the size icon switches the hodograph between its standard and expanded sizes.
// Returns whether the click was one of them.
bool HodographClick(double x, double y);
// True over the size icon in the frame's top right corner of the hodograph view, which a click
// switches between the standard and the expanded size (a press there moves no wind).
bool OnHodoSizeIcon(double x, double y);
void InstallHodographView();

}  // namespace velt
