#pragma once
// The height axes of a Soundingram panel: the left side (with the panel's horizontal grid
// lines) and the optional right side, each as pressure, kilometres or feet by the panel's
// settings, drawn through the primitives into the plotting box of the panel now current
// (DiagLeft, DiagWidth, DiagTop, DiagBottom), on the log-pressure scale from MBLimit at the top
// to MBbase at the bottom. In their own namespace: the section window has a PressureAxis too.

namespace velt::gram {

// Both sides of the current panel: the units by the panel number in OtherMSG ("1", "2", else
// panel 3; ignored with one panel); a top limit not above the base resets the scale to 100 and
// 1000 mb. Empties OtherMSG. A side with any other unit word ("none") draws nothing.
void GridBox();

// One side, by MSG ("left", anything else the right side).
void PressureAxis();
void KilometreAxis();
void FeetAxis();

}  // namespace velt::gram
