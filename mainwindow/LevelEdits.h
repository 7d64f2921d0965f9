#pragma once
// Adding and deleting levels of the loaded sounding with Ctrl and a click: Ctrl with the left
// button adds a pressure level at the pressure and temperature under the cursor, with the right
// button deletes the pressure level nearest it; right of the diagram's frame the same clicks add
// a wind level at the height under the cursor or delete the nearest wind level. Each change
// keeps the copies MainWin.InterPRS.. index-aligned with the arrays, marks the sounding altered,
// runs the analysis again and redraws the window.
//
// What the cursor readout found before the call is read from Readout: CursorPres and CursorTemp
// (AddTemp), CursorHgtAGL (AddWind), CursorLevel with CursorOnLevel (DeleteTemp's nearest level
// and its hit), TrackedWindLevel with WindLevelHit (DeleteWind's).

#include <cstdint>
#include <functional>

namespace velt {

// The notice timer of the window (Timer5, 1.5 s): started after a deletion; its tick hides and
// empties the label infoINTER. Installed by the window; empty: the notice stays until the next
// label change.
struct LevelEditHooks {
    std::function<void()> StartNoticeTimer;
};
inline LevelEditHooks LevelEditWindow;

void AddTemp();
// (x, y): the click, in window units, where the notice is placed.
void DeleteTemp(double x, double y);
// y: the click's y, checked against the frame's top and the lowest wind level.
void AddWind(double y);
void DeleteWind();

// Direction (whole degrees, 360 for north) halfway between two directions, taken the short way
// round: 350 and 10 give 360, 90 and 180 give 135. Halves go to the even degree.
int16_t MiddleDirection(double d1, double d2);

}  // namespace velt
