#pragma once
// The 3-D hodogram ("HODOGRAM", "3-D Trajectory Diagram"): the wind profile of the loaded
// sounding as a chain of horizontal vectors, one per wind level, in a box whose floor is the
// hodograph plane and whose height is the diagram's log-pressure axis, seen from above (tilt 0),
// from the side (tilt 90) or anywhere between, turned by the view azimuth; and the panel of
// four arrow buttons, the centre reset and the Auto-Rotation button drawn at its left.
//
// The hodograph's layout (HodoPlot) sets the centre, the radius and the full scale and calls
// Hodo3DKeys; every key or panel step calls it again. Nothing is cached: each call draws the
// whole view. The tilt and the azimuth are HodoView.Hodo3DTilt and HodoView.Hodo3DAzimuth.

#include <cstdint>
#include <string>

namespace velt {

struct Hodogram3DState {
    // Derived on every drawing (the frame routine and the north line read them).
    double Hodo3DHalfHeight = 0;  // 0.67 of the radius, whole units
    double Hodo3DTopY = 0, Hodo3DBottomY = 0;  // y of the top and bottom planes
    double Hodo3DNorthDeg = 90;   // 1..360, counter-clockwise from east
    double Hodo3DNorthRad = 90 / 57.29578;
    int16_t HodoFullView = 0;     // -1 while one 3-D drawing runs
    int16_t Hodo3DTitleX = 0, Hodo3DTitleY = 0;  // the title box, for the hover help
    // Rotation (the main window's presses, keys and Timer3 drive it).
    int16_t Hodo3DMouseHeld = 0;  // -1 while the left button is held on the view
    int16_t Hodo3DAutoOn = 0;     // -1 while the view turns by itself
    std::string Hodo3DTiltDir_s;  // "up" or "down" during the turning; empty counts as "up"
};
inline Hodogram3DState Hodo3DState;

// The sound played when the tilt is already at its end, in the program folder.
inline constexpr const char* kThumpSound = "thump.wav";

// Applies the rotation word in MSG ("Up", "Down", "Right", "Left"; anything else none), clears
// MSG and draws the whole view. Up at tilt 90 and Down at tilt 0 play the thump sound and
// return at once, drawing nothing and leaving MSG as it was.
void Hodo3DKeys();
// A turn of the view on the screen: Hodo3DKeys, then the pressure scale and the height labels
// beside the view again where its clearing reached over them (the window's whole redraw draws
// them after the view itself).
void Hodo3DTurn();
// The chain and the vertical-wind legend, from the pen (the bottom plane's centre).
void Hodo3DTrajectory();
// The title box and the labels.
void Hodo3DView();

// The rotation panel: the whole panel (MSG not "rotate", OtherMSG neither "red" nor "black"),
// one arrow button pressed ("red") or released ("black") by the word in MSG, or with MSG
// "rotate" the Auto-Rotation button alone. Never on the printer. Clears OtherMSG (and MSG
// "rotate").
void Hodo3DRotate();

// The panel's places (drawing units): an arrow button is 150 wide and HodoAspect x 150 high.
struct RotationPanelPlace {
    double left = 0, top = 0, right = 0, bottom = 0;
};
enum class RotationButton { Left, Up, Right, Down, Centre, Auto };
RotationPanelPlace RotationPanelBox(RotationButton which);
// The word an arrow button sends to Hodo3DKeys: the left button "Right", the top "Up", the
// right button "Left", the bottom "Down".
const char* RotationWord(RotationButton which);

}  // namespace velt
