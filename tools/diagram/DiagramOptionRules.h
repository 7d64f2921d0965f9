#pragma once
// The rules of the "Sounding Diagram Options " window that need no window: the window's own
// globals, the Undo snapshot of the diagram settings and the spin-arrow ladders of the pressure
// and temperature limits.

#include <array>
#include <cstdint>
#include <string>

#include "core/VbArray.h"
#include "core/settings/DiagramConfig.h"

namespace velt {

// The window's globals, shared with its openers and the main window.
struct DiagramWindowState {
    int16_t DiagramLastTab = 0;      // tab shown at the last deactivation (0..8)
    int16_t ThermoListReturn = 0;    // above 0: reopen on the Analyses Data tab
    int16_t OptionsChanged = 0;      // -1: Apply ran while the diagram is drawn elsewhere
    int16_t PrevDiagramType = 1;     // DiagramType at the last Apply
    int16_t MBlimitApplied = 100;    // whole-mb upper limit last applied with a sounding loaded
    int16_t CursorDataShown = 0;
    int16_t CursorTracking = 0;
    int16_t CursorLocked = 0;
    float MBlimitUser = 100;         // last upper limit chosen with the arrows (this run only)
    std::string CurrentPanel_s;      // Custom View panel whose diagram is configured
};
inline DiagramWindowState DiagramWin;

// Every diagram setting the window can change, as it stood when the copy was taken. The two
// pressure limits are held as whole millibars.
struct DiagramSnapshot {
    DiagramConfig values;
    int16_t MBlimit = 100;
    int16_t MBbase = 0;
    int16_t FrontDisplay = 0;
    bool taken = false;
};

// Takes the copy (an upper limit of 0 becomes 100 in the settings too).
void SnapshotDiagram(DiagramSnapshot& s);
// Writes the copy back into the settings; the values outside the copy (potential-temperature
// unit, cursor checks, wide analyses box, MBlimitUser) keep what the user last chose.
void RestoreDiagram(const DiagramSnapshot& s);

// Upper pressure limit arrows: "down" moves the limit down the diagram (greater pressure).
float UpperLimitDown(float mb);
float UpperLimitUp(float mb);

// Lower (base) limit arrows. The result says whether the step stood (false: the computer beeps;
// for the up arrow the limit then keeps its old value).
struct BaseStep {
    float mb;
    bool ok;
};
BaseStep BaseDown(float base);
BaseStep BaseUp(float base, float upperLimit);

// Temperature range arrows, in deg C, steps of 10: an equal minimum and maximum is undone.
float TempMinStep(float tmin, float tmax, bool up);
float TempMaxStep(float tmin, float tmax, bool up);

// The shown temperature of a value in deg C for the display unit ("C", "F", "K").
double TempFactor(const std::string& units);
double TempOffset(const std::string& units);

// The hodograph's custom range boxes when one is left (km above ground): a top below the base
// becomes base + 1; a base not below the top becomes top - 1, and never below 0.
float HodoRangeTop(float top, float base);
float HodoRangeBase(float base, float top);
// The hodograph's maximum wind from its box: a whole number from 1 to 300.
int16_t HodoMaxWindFrom(const std::string& text);

// A reference line's value box when it is left: an empty box counts as 0; a height line takes
// -100 to 150000, a temperature line -100 to 100, rounded to a whole number (halves to even).
// False for text that is not a number or a value outside the range (the box then shows "0" and
// the line keeps its previous value).
bool RefLineValue(const std::string& text, bool heightLine, int32_t& value);

// A highlighted adiabat or mixing-ratio line's box when it is left (family 0 dry, 1 saturation,
// 2 mixing ratio): an empty box counts as 0; false for text that is not a number or a value
// outside -100..200, -70..100 or 0.01..150.
bool HighlightValue(const std::string& text, int family, float& value);

}  // namespace velt
