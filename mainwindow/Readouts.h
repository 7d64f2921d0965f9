#pragma once
// The cursor readouts of the main window: the "Diagram Data" box (what the diagram says at the
// pointer: pressure, heights, temperature, the adiabats and the mixing-ratio line through the
// point) and the "Parcel Data" box (the loaded sounding at the level nearest the pointer), the
// floating height label shown while Shift goes down, the cursor line's removal and the short
// message box. Everything is drawn through the drawing primitives onto the current drawing
// target; the boxes exist only as drawing (a redraw of the diagram wipes them and CursorSetup
// draws them again with empty value columns). Values are printed in opaque text over the
// previous ones, so a move never redraws a frame.
//
// The switches of the two boxes are the working copies Cursor.CursorGridOn (Diagram Data) and
// Cursor.CursorDataOn (Parcel Data) of core/settings/SystemConfig.h.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/DiagramLayout.h"

namespace velt {

// Places of the two boxes, in the window's drawing units (fixed when the window loads).
inline constexpr int GridBoxLeft = kDiagramDataBoxLeft;
inline constexpr int GridBoxTop = kDiagramDataBoxTop;
inline constexpr int DataBoxLeft = 10;
inline constexpr int DataBoxTop = 450;

// A Label of the window as the readouts and the region help set it: position in the window's
// units (drawing x divided by the stretch), caption in Windows-1252 bytes, lines joined by CR.
struct WindowLabel {
    bool Visible = false;
    std::string Caption;
    double Left = 0;
    double Top = 0;
    long BackColor = -1;  // RGB; -1 leaves the label's own
};

struct ReadoutState {
    int16_t CursorActive = 0;  // mouse moves may update the readouts (the window has the focus)
    float LockX = 0, LockY = 0;  // the point the readouts are locked at (MainWin.CursorLocked)

    // The cursor point that the press and drag handlers take the new point from.
    float CursorPres = 0;      // whole mb
    float CursorTemp = 0;      // deg C, one decimal
    int32_t CursorHgtAGL = 0;  // whole metres
    double CursorHgtMSL = 0;   // metres (left in the shared scratch value by the old code)
    // Side marker: the pointer is right of the diagram, over the wind column (the move handler
    // sets it around its call of CursorGridData).
    int16_t SideMarker = 0;

    // What the Parcel Data search found under the pointer.
    int16_t CursorLevel = 0;
    int16_t CursorOnLevel = 0;
    int16_t TrackedLevel = 0;
    int32_t TrackedAllLevel = 0;
    int16_t TrackedWindLevel = 0;
    int16_t WindLevelHit = 0;
    std::string CursorCurve_s;  // "TT", "TD" or empty
    int16_t TrackLevel = 0;     // record the level found in TrackedLevel (set by the drag's press)
    int16_t HoldLevel = 0;      // a drag holds TrackedLevel: no search

    // Words of the press, drag and release handlers. Whether the window got the focus with a
    // sounding loaded (the Parcel Data box follows the pointer only then) is MainWin.ReadoutReady.
    int16_t MouseSuspended = 0;   // another window is active: moves are not handled
    int16_t ParcelBoxHold = 0;
    int16_t InteractiveEdit = 0;  // a point of the sounding is being dragged
    std::optional<int16_t> ParcelDataSaved;  // Parcel Data switch kept by the last plain press

    // The cursor line across the diagram.
    int16_t CursorLineShown = 0;
    float CursorLineY = 0;
    float CursorLineEnd = 0;  // right end x, 0 until the diagram sets it (then the frame's right edge)
    int16_t LoopStop = 0;     // 999 suppresses the cursor line
    float MouseX = 0, MouseY = 0;  // last x' (x times the stretch) and y of a move outside a drag

    // The floating label infoINTER.
    WindowLabel InfoInter;
    int16_t FloatBoxShown = 0;

    // Hand-overs to other windows, which the labels and the cursor set-up wait for:
    // XSectionHandover is the cross-section window's to set when it activates (the main window's
    // load clears it), SoundingramSwitch the Soundingram command's (that window's load clears
    // it). Nothing sets either yet, so they stay 0.
    int16_t XSectionHandover = 0;   // the cross-section window drives the main window's data
    int16_t SoundingramSwitch = 0;  // a switch to the Soundingram window is under way
    int16_t LiftBusy = 0;           // the multiple-parcel lift runs (set by the lift window)
    // Left edge of the Layer Analyzer's scroll bar. Nothing sets it yet: while the analyzer shows,
    // the floating box stays off.
    float AnalyzerScrollLeft = 0;
    // One zoom step out after the readouts left the zoomed diagram's levels (installed by the
    // zoom; empty: nothing happens).
    std::function<void()> ZoomError;
    // The wind under the pointer on the hodograph displays, and the Analyze toolbar brought to
    // the front after a right release (installed by those views; empty: nothing happens).
    std::function<void(double, double)> HodoCursorText;
    std::function<void()> ShowToolbar;
    // Whether the window is maximised (the readouts then use the large font); installed by the
    // window, empty: not maximised.
    std::function<bool()> Maximized;
    // Copies the labels of this state onto the window (installed by the window).
    std::function<void()> ApplyLabels;
    // Last height of the Diagram Data box, kept when the pointer gives none.
    double LastHeightM = 0;
};
inline ReadoutState Readout;

// The readout fonts' colour of a dragged value: it differs from the box fill in both schemes.
long HiliteColorNo();

// Draws the Diagram Data box (frame, title, labels), which erases its values.
void CursorGridLabels();
// Draws the Parcel Data box, or blanks its area when the box is off.
void CursorDataLabels();
// Redraws the labels of the boxes that are on and re-arms the readouts.
void CursorSetup();
// The Diagram Data values at (x, y): x nominal (window x times the stretch), y as given.
void CursorGridData(double x, double y);
// The Parcel Data values of the level and wind level nearest (x, y).
void CursorDataVelt(double x, double y);
// Whether x is on the temperature or the dew-point point of TrackedLevel (CursorCurve_s).
void CursorTTorTD(double x);
// The floating label next to the pointer (MouseX, MouseY): pressure, heights and temperature.
void FloatingBoxer();
// Removes the cursor line.
void PosiLineExit();
// The short message box: MSG as text, MsgTitle as title, the OK button alone.
void InfoBoxx();
// The lock marker at (x, y), an arrow whose tip is the point, on the window or, while printing,
// on the printer; then, on the window, the question whether to lock the readouts there (Yes
// locks them at x times the stretch, y). MSG "EXIT" asks for the marker alone (and is emptied);
// no question either while neither box shows values.
void DrawArrow(double x, double y);
// While the diagram goes to the printer with the readouts locked: the boxes that are on, with
// their values at the locked point, and with `marker` the arrow there; the printed diagram lies
// 50 units lower than the screen's. Nothing while the readouts are free.
void PrintLockedReadouts(bool marker);

// Pressure at the pointer as the readouts print it ("0.50", "12.5", "850").
std::string ReadoutPressureText(double p);

}  // namespace velt
