#pragma once
// Dragging a level of the temperature or the dew-point trace on the diagram: a plain left press
// inside the plot arms the drag (MainWin.DragState_s "Isounding"), the first move with the
// button held picks the level and the trace under the pointer and redraws the diagram once,
// every move sets that one value from the pointer, analyses the sounding again and redraws the
// edit curve under the inverting pen, and the release analyses once more and redraws all. A dew
// point never goes above its temperature, a temperature never below its dew point (unless the
// dew point is missing). The diagram's automatic top pressure is off for the drag and comes
// back on every way out of it.

namespace velt {

// The arming of a plain left press at (x, y) (x nominal); true when it armed the drag. Off the
// pressure scale it asks to switch to it and arms nothing.
bool ArmTraceDrag(int button, int shift, double x, double y);
// A move while the drag is armed (left button held) or running.
void TraceDragMove(double x, double y);
// The left button released while the drag runs.
void TraceDragRelease();

// The sound played before the question about the vertical scale (program folder).
inline constexpr const char* kClickSound = "click_menu.wav";

}  // namespace velt
