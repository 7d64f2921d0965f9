#pragma once
// Condensation temperature and the dry and saturated adiabats with their inverses.
// Temperatures in deg C, pressures in mb, potential temperatures in K.

#include <memory>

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

// The solve of LiftSat from a first guess the caller gives (the temperature found at a
// neighbouring level, say) instead of LiftSat's own; the answer lies in the same 0.01 K window
// of theta-e. Clears MSG; "LiftSatError" and 0 when the solve fails. Nothing is kept.
float SaturatedTemperature(double thetaE, double P, double guess);

// The temperatures of one saturated adiabat at whole millibars, as a parcel rises or sinks
// along it: each millibar solved once, by Newton's method from the millibars next to it (the
// first one from LiftSat's first guess). During an analysis run (an AdiabatRun is alive) every
// parcel of the run on the same 32-bit theta-e shares them; outside one they are this object's
// own. At(p) answers as LiftSat(thetaE, p) does, MSG included.
class SaturatedAdiabat {
public:
    explicit SaturatedAdiabat(double thetaE);
    ~SaturatedAdiabat();
    SaturatedAdiabat(const SaturatedAdiabat&) = delete;
    SaturatedAdiabat& operator=(const SaturatedAdiabat&) = delete;
    float At(long p);

    struct Millibars;  // what is solved of one adiabat

private:
    void solve(long p);
    float thetaE_;
    bool ice_;
    Millibars* millibars_ = nullptr;
    std::unique_ptr<Millibars> own_;
};

// Alive while an analysis run goes on; the outermost one empties the adiabats kept from the run
// before, so that a run's results never depend on what ran earlier.
class AdiabatRun {
public:
    AdiabatRun();
    ~AdiabatRun();
    AdiabatRun(const AdiabatRun&) = delete;
    AdiabatRun& operator=(const AdiabatRun&) = delete;
};

// Temperature (deg C, 32-bit) whose saturation mixing ratio at P is w (g/kg).
float LiftMix(double w, double P);

}  // namespace velt
