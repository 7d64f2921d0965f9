#pragma once
// Turning the 3-D hodogram from the main window: a press on its panel (the four arrow buttons,
// held to repeat; the centre back to the plan view; Auto-Rotation on and off) and the automatic
// rotation, which turns the azimuth and rocks the tilt between 0 and 90 until it is stopped.
// All pacing waits on the window's one-shot Timer3, letting the event loop run meanwhile, so a
// release, a second click or Esc reaches the running loop.

#include <functional>

namespace velt {

// The window's Timer3 and event loop as the turning uses them; installed by the window. A
// switch-on is a one-shot wait of its interval: the timer switches itself off when it fires.
struct Timer3Control {
    std::function<void(int ms)> Start;
    std::function<void()> Stop;
    std::function<bool()> Enabled;
    std::function<void()> DoEvents;  // one turn of the event loop
    std::function<void()> Refresh;   // the window's picture shown as drawn so far
};
inline Timer3Control Timer3;

// A left press at (x, y) (drawing units) on the 3-D view: the panel's buttons, tested in the
// order arrows, centre, Auto-Rotation, each an open rectangle.
void Hodo3DAutoRotate(double x, double y);
// The automatic rotation: runs while Hodo3DState.Hodo3DAutoOn is set and switches Timer3 off at
// its end. A call while it already runs (from an event of its own waits) starts no second one.
void Hodo3DTimerStep();
// Esc in the 3-D view: stops a running rotation (menus back, Auto-Rotation shown again), or
// otherwise leaves the view for the sounding diagram.
void Hodo3DEscape();

}  // namespace velt
