#pragma once
// The checks a sounding passes before the create dialog lists it, and the procedures that keep
// the dialog's hour column and list buttons in step with its list. Outcomes are left in MSG:
// empty (passed), "ERROR" (refused), "ABORT" (the user declined a sounding from another place),
// "NoExit" (the save refused by the hour check).

#include <string>

namespace velt {

// Refuses a sounding of a distance section that has no position at all.
void CoordZeroCheck();
// Compares the new sounding's position with the listed ones: no two alike in a distance
// section, all alike in a time section (the user may accept another place once).
void CoordCheck();
// The row of the sounding just written, its hour box and the count.
void AddSoundingToList();
// Whether the soundings carry their own date-times (the date-time text of the loaded sounding,
// or the kind of its file); extends VELTINFO by the date-time text and sets DTGfromInfo.
bool SourceHasDates();
// CrossSectionX.TimeDist: the hour column shown for a time section whose soundings carry no
// date-times, hidden otherwise.
void TimeDist();
// The hour boxes beside the visible list rows.
void AlignHourBoxes();
// The KeyDown event of hour box k (key codes 38 up, 40 down) and its LostFocus event.
void Text3_KeyDown(int k, int keyCode);
void Text3_LostFocus(int k);
// The save step: the date-time test, the hour-order check, then the dataset writer.
void CheckAndSave();
// The automatic time-section start: every sounding of the file, as a time section.
void QuickStart();
void DisableListButtons();
void EnableListButtons();

}  // namespace velt
