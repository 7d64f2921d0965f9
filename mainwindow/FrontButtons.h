#pragma once
// The buttons beside the Frontal Analysis display: one per row of the frontal-layer table
// (select the row; the right button swaps the order of the two pressures in every caption),
// the table-order button, the thermal/normal wind toggle, and the three ways the thermal-wind
// interval is found: Automatic, Default (the settings) and Manual (the modal Manual Hodo-Front
// Control, which draws on its own surface meanwhile). The button widgets are the window's;
// what they show is FrontPanel (diagram/HodoFront.h).

#include <functional>

namespace velt {

void SSCommand14_Click(int index);       // row index + 1 selected
void SSCommand14_MouseDown(int button);  // button 2 (right) swaps the caption order
void SSCommand15_Click();                // "Invert data tables"
void SSCommand16_Click();                // "Thermal / Normal wind toggle"
void SSCommand17_Click();                // "Automatic"
void SSCommand18_Click();                // "Default"
void SSCommand20_Click();                // "Manual"

// The Manual Hodo-Front Control, shown modally; installed by its window (with the hodograph
// windows, as the program does). It leaves its choice in FrontButtons.ManualFrontResult (0
// closed without one) with Hodo.ThermalWindInterval and Hodo.ThermalWindMode_s "Manual". Empty
// only in a run without that window: the button then answers with NotInThisVersion.
inline std::function<void()> HodoFrontFormWindow;

// Puts the row selection where the side panel presses it again.
void InstallFrontButtons();

}  // namespace velt
