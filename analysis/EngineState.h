#pragma once
// State of the analysis engine that outlives a sounding: the parcel-start marker, the shared
// scratch cells that some routines read as input, and the engine's own option words. A
// sounding reset (ClearData) leaves all of it alone; tests reset it with `Engine = {}`.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velt {

// LPLindex value that names no level: LiftSat then takes its first guess from `x`.
inline constexpr float kNoParcelLevel = -99.0f;

struct EngineState {
    // The lifted-parcel level: 1..PresLvl a pressure level, 0 the synthetic level 0, -1 the
    // surface mean-mixing-ratio pass of the CCL, kNoParcelLevel none. (Also spelled LiftStart.)
    float LPLindex = 0;
    // Shared scratch value: the first guess of LiftSat while LPLindex is kNoParcelLevel, and
    // the side result of Condense (T - Tc), RHice (its ratio) and WetBulbTheta (the lift).
    double x = 0;
    // Standard-atmosphere pressure (mb) of the last Scaler or UnScaler call.
    float ScratchPres = 0;
    // Relative humidity over ice: "Standard" or "Frostpoint".
    std::string RHiceMethod = "Standard";
    // Potential dew point (deg C) that Refractivity found last: the warm start of the next
    // level, kept across soundings (level 1 restarts from its dew point).
    double RefracDewPoint = 0;
    // Shared scratch value: the mean lapse rate (deg C per km) of the last Thickness call.
    double Scratch1 = 0;

    // ---- The analysis run (VeltCalc) --------------------------------------------------------
    // Shortened run a caller asks for before the call; every orderly end sets it back to 0.
    int16_t RecalcMode = 0;
    // -1: a window action asks for a recomputation from the mandatory levels only.
    int16_t MouseRecalc = 0;
    // 1 while the effective-inflow search re-runs the pipeline for trial parcels, 2 after it.
    int16_t ESRHsearch = 0;
    // The shared counter i: the progress step at which a run's error trap caught a run-time
    // error (set by the trap only; the steps themselves are local to each run).
    int16_t ProgressStep = 0;
    // The bad-data report of a potential refractivity above 10000 was given in this run.
    bool RefracReported = false;
    // The Smith-Feddes curves file was found empty (every coefficient 0) and the user was told;
    // an interactive session is told once.
    bool IcingCurvesReported = false;

    // ---- Parcel passes -------------------------------------------------------------------------
    int16_t ParcelPass = 0;   // 1.. the pass of the three-parcel list now running
    int16_t MUSearch = 0;     // -1 while the most-unstable parcel is searched CAPE by CAPE
    float LiftPrs = 0;        // mb: the start of a parcel lifted from any pressure (LPLmode 3)
    // -1 while the listings' index comparison re-runs the parcels: the downdraft results of
    // the full analysis stay.
    int16_t DCAPEhold = 0;
    // The downdraft results of the last run that computed them, with a digest of everything
    // they were computed from: a quick rerun, which leaves the descents out, takes them back
    // while those inputs stand, and computes them again when they changed.
    struct KeptDowndraft {
        bool held = false;
        uint64_t inputs = 0;
        float DCAPE = 0, DCIN = 0;
        std::vector<float> trace;  // DCAPEtrace from element 0
    } Downdraft;
    // -1 while a click on the diagram or the maximum-temperature forecast mixes the sounding:
    // the mixing redraws the diagram itself at its end.
    int16_t MixRedraw = 0;
    // -1: the parcel's hail CAPE is computed and reported (the parameter report writes its line
    // only then; its spreadsheet column holds -999 otherwise).
    int16_t CAPEhailFlag = -1;
};
inline EngineState Engine;

// Puts LPLindex back when the scope ends, however it ends: to its value at construction, or
// to the value given (a routine that saved it as a whole number restores it rounded).
class KeepParcelLevel {
public:
    KeepParcelLevel() : saved_(Engine.LPLindex) {}
    explicit KeepParcelLevel(float restoreTo) : saved_(restoreTo) {}
    ~KeepParcelLevel() { Engine.LPLindex = saved_; }
    KeepParcelLevel(const KeepParcelLevel&) = delete;
    KeepParcelLevel& operator=(const KeepParcelLevel&) = delete;

private:
    float saved_;
};

namespace word {
// Left in MSG by LiftSat when its search fails.
inline constexpr std::string_view LiftSatError = "LiftSatError";
}  // namespace word

}  // namespace velt
