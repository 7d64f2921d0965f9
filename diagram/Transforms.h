#pragma once
// Placing pressures, temperatures and potential temperatures on the drawing surface of the
// emagram (DiagramType 0), the skew-T log-p (1) and the tephigram (2), and back. x grows to
// the right, y downward, in surface units. Pressures in mb, temperatures in deg C, potential
// temperatures in K.
//
// A state (T, P) is placed on the emagram at (temp(T), Skew(P)), on the skew-T at
// (TempSkew(T, P), Skew(P)), on the tephigram at Transform(temp(T), TephiSkew(ThetaFind(T, P))).
//
// Nothing here traps errors: a pressure of 0 or less, MBbase equal to MBLimit, a zero scale or
// an overflow raises the run-time error (5, 6, 11) to the caller.

#include <optional>
#include <string_view>

namespace velt {

// y of pressure P: linear in ln P from MBLimit at DiagTop to MBbase at DiagTop + DiagHeight.
// An empty mode word asks for placement by height while the height table is off; any other
// word ("nullStable") always takes the log-pressure mapping.
float Skew(double P, std::string_view mode);
// The height branch of Skew: the y of a height h (whole feet above mean sea level) through the
// grid's height table, converted to metres, feet or miles above ground by YGridUnits_s; no
// answer for -999, the height of a pressure the profile does not reach.
std::optional<float> SkewHeight(float h);
// Pressure at y (the log-pressure mapping only); 0 when DiagHeight is 0.
float UnSkew(double y);

// The standard atmosphere on the diagram (analysis/StandardAtmosphere.h). Scaler: the pressure
// of a height (unit word "FEET", "METER", anything else statute miles, compared exactly) and
// its y. Mode word "P" returns the pressure (mb); any other returns its y through the
// log-pressure mapping, or 0 while MBbase is 0 or less. The pressure is left in
// Engine.ScratchPres either way.
float Scaler(double height, std::string_view unit, std::string_view mode);
// Standard-atmosphere height, in the unit, of the pressure at y; the pressure is left in
// Engine.ScratchPres.
float UnScaler(double y, std::string_view unit);

// x of temperature T on the emagram, and on the tephigram before it is turned.
double temp(double T);
double UnTemp(double x);

// x of temperature T at pressure P on the skew-T: the isotherms lean right as pressure falls.
float TempSkew(double T, double P);
// The inverse; it has no scan-view form.
float UnTempSkew(double x, double P);

// Potential temperature of (T, P), with 273.16 and kappa 0.2856.
double ThetaFind(double T, double P);
// Pressure at which temperature T has potential temperature theta.
double UnThetaFind(double T, double theta);

// y of potential temperature theta on the unturned tephigram: log theta linear from 390 K at
// DiagTop - 280 to 230 K at DiagTop + DiagHeight - 280.
float TephiSkew(double theta);
double UnTephiSkew(double y);

struct DiagramPoint {
    double x = 0;
    double y = 0;
};
// Turns an unturned tephigram point 43 degrees about the bottom-left corner (with the
// scan-view and cross-section offsets while those modes are on). (Also spelled VELT.Transform.)
DiagramPoint Transform(double x, double y);
// Undoes the plain turn only (not the scan-view or cross-section offsets).
DiagramPoint Untransform(double x, double y);

// The drawn point of the state (T, P) on the diagram type now configured: (temp(T), y) on the
// emagram, (TempSkew(T, P), y) on the skew-T with y = Skew(P, skewMode), and on the tephigram
// Transform(temp(T), TephiSkew(ThetaFind(T, P))).
DiagramPoint PlaceState(double T, double P, std::string_view skewMode = "");

double TempCF(double T);
double TempFC(double T);

// Leftmost and rightmost x of the current sounding's temperatures and dew points on the
// diagram type now configured; 10000 and 0 when nothing is measured.
struct SoundingExtent {
    float minX = 10000;
    float maxX = 0;
};
SoundingExtent Sizer();

}  // namespace velt
