#pragma once
// Lifting and lowering the loaded sounding, or a layer of it, in 1-mb steps, and the checks and
// table rows of the lifting options window. Each step takes a moved level along its dry
// adiabat while it is unsaturated (its mixing ratio kept, which gives the new dew point) and
// along its moist adiabat once saturated. Pressures in mb, temperatures in deg C, wind heights
// in metres above ground.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

// State shared by the lifting options window, its opener on the Analyze toolbar and the main
// window. -1 true, 0 false.
struct LiftWindowState {
    // 1 after a layer lift was started, 2 after a whole-sounding lift: the opener shows the
    // window again once when it is closed with the close box.
    int16_t LiftReopen = 0;
    std::string LiftEntry1_s, LiftEntry2_s, LiftEntry3_s;  // the entries kept for that reopening
    int16_t LiftCount = 0;   // parcels plotted since the last Erase, 0..9
    int16_t LiftRunning = 0; // -1 while a lift runs
    // The program options' parcel-level mode the window last opened with: a parcel lifted
    // from a typed pressure (mode kGivenParcelPressure) leaves that mode in the options until
    // the window's Erase or the main window's Refresh puts this one back.
    int16_t LPLsaved = 1;
};
inline LiftWindowState LiftWindow;

inline constexpr int kMaxLiftParcels = 9;
// The parcel-level mode of the program options that lifts from a typed pressure.
inline constexpr int16_t kGivenParcelPressure = 3;
inline constexpr const char* kLiftedSoundingFile = "LiftedSounding.dat";
inline constexpr const char* kParcelHeading = " LPL   CAPE   CIN   VGP    EHI  MVV  BRN";

// New dew point at pressure pNew of air of mixing ratio w (g/kg) whose dew point was td0, by
// the secant search on the mixing-ratio formula started at td0 + 1 with slope 1; the search
// stops once the mixing ratio is matched to w / 1000 g/kg or stops changing.
double LiftDewPoint(double w, double pNew, double td0);

// The layer of the "Lift Layer" tab after its checks, or the check that failed.
struct LayerLiftCheck {
    std::string message;     // empty when the layer passes
    std::string focus;       // the box the focus goes to after a refusal
    int bottom = 0, top = 0; // the layer bounds (mb), widened toward the move
};
// The checks of the layer bounds b1, b2 and the increment (the values of Text3, Text4, Text5)
// on the loaded sounding, in their order; units is the pressure unit word of the messages.
LayerLiftCheck CheckLayerLift(const std::string& text3, const std::string& text4, const std::string& text5,
                              const std::string& units);

// One row of the parcel table: origin (mb), CAPE and CIN (J/kg), VGP, EHI, the equilibrium
// level's height (MVV is shown only above 0) and BRN. A value wider than its field raises
// overflow (6).
std::string ParcelRow(double origin, double cape, double cin, double vgp, double ehi, double elHeight, double brn);

// What the lift tells and asks of its window while it runs.
struct LiftDrawing {
    // Draws the current levels in a palette colour (12 the moving sounding, 15 over the last).
    std::function<void(long colour)> Plot;
    // Lets the window system handle pending events (between animated steps).
    std::function<void()> Events;
    // The message of a halted descent (text, title).
    std::function<void(const std::string&, const std::string&)> Halted;
    bool animate = false;
};

struct LiftRequest {
    int increment = 0;        // D, whole mb; negative lowers
    bool layer = false;       // the layer procedure (else the whole sounding)
    int layerBottom = 0, layerTop = 0;  // mb, widened
    bool compression = true;  // LiftCompression: moves scale with pressure, winds stay
};

struct LiftOutcome {
    int steps = 0;         // completed 1-mb steps
    bool halted = false;   // stopped by the 1050-mb cap
};

// The step loop and the wind and rounding part of the finish, on the loaded sounding: moves the
// levels, keeps the result of the last completed step, shifts the winds when compression is
// off, and rounds temperatures and dew points to one decimal. The whole-sounding lift moves the
// station elevation with the surface. The caller keeps the grey copy, analyses and draws.
// Modes.LiftedSoundingFlag must be -1 (the lookups extrapolate beyond the moved levels).
LiftOutcome RunLift(const LiftRequest& request, const LiftDrawing& drawing);

}  // namespace velt
