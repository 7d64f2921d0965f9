#pragma once
// The main window's mouse press, move and release over the diagram and the hodograph: the fixed
// cascade of tests a press runs through (the first test that takes it ends it), and the moves
// and the release that continue and end the drags it armed. The region flags are those the
// region test of the last move left (Hot.Flags); X is the window x (before the stretch), Y the
// window y, both in the window's drawing units.

#include <functional>

namespace velt {

// What only the window can say or do for the press handler; installed by the window.
struct PressWindowHooks {
    std::function<bool()> Minimised;
    std::function<int()> MousePointer;  // the window's mouse pointer now (14: arrow with question mark)
    std::function<void()> OpenFromTitle;  // the Tab key's steps: the soundings of the file offered
    std::function<void()> ThermoList;     // the parameter catalogue of the custom analysis box
};
inline PressWindowHooks PressWindow;

void SoundingMouseDown(int button, int shift, double X, double Y);
// The moves and release of the drags (called by the window's pointer tracking).
void SoundingDragMove(int button, double X, double Y);
// Returns true when the release ended a drag of the hodograph view.
bool SoundingDragRelease(int button, double X, double Y);

}  // namespace velt
