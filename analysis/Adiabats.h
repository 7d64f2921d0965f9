#pragma once
// Condensation temperature and the dry and saturated adiabats with their inverses.
// Temperatures in deg C, pressures in mb, potential temperatures in K.

namespace velt {

// Temperature (deg C) of the lifting condensation level of air at T with dew point Td.
// Leaves T - Tc in the scratch value Engine.x.
double Condense(double T, double Td);

// Temperature (deg C) at P on the dry adiabat of potential temperature theta.
double LiftDry(float theta, float P);

// Temperature (deg C, 32-bit) at P on the saturated adiabat whose equivalent potential
// temperature is thetaE. The search starts from Engine.x while Engine.LPLindex is
// kNoParcelLevel, otherwise from an estimate out of level LPLindex of PRS/TMP. Clears MSG on
// entry; when the search fails it leaves "LiftSatError" in MSG and returns 0. A failure while
// forming the first guess (a bad level, a pressure of 0) is raised to the caller.
float LiftSat(double thetaE, double P);
// LiftSat answers a repeated solve (the same 32-bit theta-e and pressure, first guess and
// vapour-pressure setting) from a small table of the solves it made last; this empties it
// (the benchmarks time a first run of a sounding).
void ForgetSaturatedSolves();

// Temperature (deg C, 32-bit) whose saturation mixing ratio at P is w (g/kg).
float LiftMix(double w, double P);

}  // namespace velt
