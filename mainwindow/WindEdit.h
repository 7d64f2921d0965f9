#pragma once
// Changing single wind levels from the keyboard: a left press on a wind of the wind column picks
// its level (WindPick) and switches the keyboard wind edit on (MainWin.WindEditMode); Page Up and
// Page Down move the pick between the plotted levels, the up and down arrows change its speed
// by a knot and the left and right arrows its direction by a degree, each change analysed
// again at once; Esc or Enter ends the mode. While the mode is on a framed box under the right
// part of the diagram shows the keys, the picked wind as loaded and as edited, and its height.
// Highlights are drawn with the not-XOR pen, so that the same drawing again removes them.

#include <cstdint>

namespace velt {

// Reach of a press on the wind column, either side of its x.
inline constexpr double kWindColumnReach = 200;

// The box: whole with frame and key texts, or (MSG "SkipBox") its values only.
void WindPlotInteract();
// The wind pick at (x, y) (x nominal): true when it took the press, with the level picked.
// addedWind: the same press added a wind level (the sounding then stays marked altered).
bool WindPick(double x, double y, bool addedWind);
// One key of the keyboard wind edit (key codes of the platform: Page Up/Down and the arrows).
void WindEditKey(int keyCode);
// Esc or Enter: the mode ends and the diagram is drawn again without the box.
void EndWindEdit();

}  // namespace velt
