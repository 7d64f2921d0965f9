#include "analysis/Adiabats.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "analysis/Constants.h"
#include "analysis/EngineState.h"
#include "analysis/Moisture.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/CurrentSounding.h"

namespace velt {

double Condense(double T, double Td) {
    // Empirical fit of the condensation temperature to the dew-point depression d.
    const double d = T - Td;
    const double Tc = T - d * (1.2185 + 0.001278 * T + d * (-0.00219 + 1.173e-5 * d - 5.2e-6 * T));
    Engine.x = T - Tc;
    return Tc;
}

double LiftDry(float theta, float P) {
    return theta / vb::Pow(vb::Div(1000, P), 0.2856) - KelvinOffset;
}

namespace {

// First guess of LiftSat: the shared value x, or the dry adiabat from the parcel's level
// with a moist correction whose damping q grows with the parcel's temperature.
double LiftSatFirstGuess(float thetaE, float P) {
    if (Engine.LPLindex == kNoParcelLevel) return Engine.x;
    const long k = vb::CInt(Engine.LPLindex);
    const float Tl = Snd.TMP(k);
    const double q = Tl >= 48 ? 5 : Tl >= 45 ? 4 : Tl >= 40 ? 3.5 : Tl >= 30 ? 3 : 2;
    return (Tl + 273.16) / vb::Pow(vb::Div(1000, P), 0.2856) - 273.16 + (thetaE - 280) / q * (Snd.PRS(k) - P) / 900;
}

float LiftSatFailed() {
    Words.MSG = word::LiftSatError;
    return 0;
}

}  // namespace

namespace {

// The solve's answer is a function of its 32-bit theta-e and pressure, its first guess and the
// vapour-pressure branch. A re-run whose parcels did not change (an edit above them, a shortened
// re-run after a full one) asks the same solves again: such a call gets the answer, and the
// failure mark, of the last solve of those same inputs kept in a small table (one place per
// input hash, the newer solve taking the place).
struct SolveKey {
    uint32_t thetaE = 0, P = 0;
    uint64_t firstGuess = 0;
    bool ice = false;
    bool operator==(const SolveKey&) const = default;
};

struct KeptSolve {
    SolveKey key;
    float T = 0;
    bool failed = false;
    bool used = false;
};

constexpr std::size_t kKeptSolves = 1 << 15;  // a power of two

std::vector<KeptSolve>& KeptSolves() {
    thread_local std::vector<KeptSolve> kept(kKeptSolves);
    return kept;
}

KeptSolve& PlaceOf(const SolveKey& k) {
    uint64_t h = k.firstGuess * 0x9E3779B97F4A7C15ull;
    h ^= (static_cast<uint64_t>(k.thetaE) << 32 | k.P) * 0xC2B2AE3D27D4EB4Full + k.ice;
    h ^= h >> 31;
    return KeptSolves()[static_cast<std::size_t>(h) & (kKeptSolves - 1)];
}

float SolveSaturated(float thetaE, float P, double firstGuess);

}  // namespace

void ForgetSaturatedSolves() {
    for (KeptSolve& k : KeptSolves()) k.used = false;
}

float LiftSat(double thetaEIn, double PIn) {
    Words.MSG.clear();
    const float thetaE = vb::CSng(thetaEIn);
    const float P = vb::CSng(PIn);
    const double firstGuess = LiftSatFirstGuess(thetaE, P);

    const SolveKey key{std::bit_cast<uint32_t>(thetaE), std::bit_cast<uint32_t>(P), std::bit_cast<uint64_t>(firstGuess),
                       Pgm.SatVaporPres_s == "Ice"};
    KeptSolve& place = PlaceOf(key);
    if (place.used && place.key == key) {
        if (place.failed) Words.MSG = word::LiftSatError;
        return place.T;
    }
    const float T = SolveSaturated(thetaE, P, firstGuess);
    place = {key, T, Words.MSG == word::LiftSatError, true};
    return T;
}

namespace {

// The walk and secant search the solve falls back on where Newton's method finds no answer: a
// coarse walk to within 30 K of theta-e, then secant steps to within 0.01 K. Its failures are
// the solve's failures.
float SearchSaturated(float thetaE, float P, double firstGuess) {
    const ThetaEAtPressure thetaEAt(P);

    double f = 1.0;  // damping of the secant step, raised whenever a step makes no progress
    int n = 0;       // evaluations over every restart
    try {
        for (;;) {
            // Coarse phase: walk toward the target until within 30 K of theta-e.
            double Tg = firstGuess;
            int c = 0;
            double v = 1;
            double D;
            for (;;) {
                D = thetaE - thetaEAt(Tg);
                if (c > 1000 || ++n > 5000) return LiftSatFailed();
                const double a = std::fabs(D);
                if (a > 1000) {
                    ++c;
                    v = 100;
                    Tg += D / 1000;
                } else if (a > 50) {
                    ++c;
                    if (c > 8) v = 2;
                    if (c > 15) v = 5;
                    if (c > 1000) v = 100;
                    Tg += D / (10 * v);
                } else if (a > 30) {
                    ++c;
                    Tg += D / 25;
                } else {
                    break;
                }
            }
            // Secant phase: at most 26 steps to within 0.01 K.
            double s = 1.0, d = D, T2 = Tg;
            bool restart = false;
            for (int j = 0; std::fabs(d) >= 0.01 && j < 26; ++j) {
                T2 = vb::Checked(Tg - s * D);
                const double te = thetaEAt(T2);
                if (te == kMoistureFailed) return LiftSatFailed();
                d = thetaE - te;
                if (d == D) {
                    f += 0.1;
                    restart = true;
                    break;
                }
                s = vb::Checked((T2 - Tg) * f / (d - D));
                Tg = T2;
                D = d;
                if (d > 1000) f -= 0.01;
            }
            if (!restart) return vb::CSng(T2);
        }
    } catch (const vb::RuntimeError&) {
        return LiftSatFailed();
    }
}

// Theta-e rises with the temperature wherever the vapour pressure stays below the pressure, so
// Newton's method with the derivative in closed form finds the temperature from a guess in a
// few steps, each from one saturation vapour pressure. Each trial narrows a bracket of the root,
// and a step that would leave it (or a flat or failing slope) halves the bracket instead, or
// walks 40 K toward the root while it is open; a trial where the vapour pressure reaches the
// pressure lies above the root, never at it. Once a trial lies within 0.01 K of theta-e, its
// own Newton step ends the solve: that lands closer still, so the answer lies inside the window
// too. No answer when the moisture formula fails or the trials do not get there.
constexpr double kWindow = 0.01;    // K of theta-e
constexpr double kLongestStep = 40; // K
constexpr int kMostTrials = 60;

std::optional<double> NewtonSaturated(const ThetaEAtPressure& at, double thetaE, double guess) {
    double T = guess, lo = -HUGE_VAL, hi = HUGE_VAL;
    try {
        for (int n = 0; n < kMostTrials; ++n) {
            if (!std::isfinite(T)) return std::nullopt;
            const ThetaEAtPressure::Sloped v = at.WithSlope(T);
            if (v.thetaE == kMoistureFailed) return std::nullopt;
            // Where the vapour pressure reaches the pressure there is no saturated air: that
            // side of the trial counts as too warm, whatever theta-e the formula gives there.
            const bool boiling = v.e >= at.pressure();
            const double r = boiling ? HUGE_VAL : v.thetaE - thetaE;
            const bool sloped = !boiling && v.slope > 0 && std::isfinite(v.slope);
            if (std::fabs(r) < kWindow) {
                if (!sloped) return T;
                const double next = T - r / v.slope;
                return next > lo && next < hi ? next : T;
            }
            if (r < 0) lo = std::max(lo, T);
            else hi = std::min(hi, T);
            double next = sloped ? T - r / v.slope : T + (r < 0 ? kLongestStep : -kLongestStep);
            if (next - T > kLongestStep) next = T + kLongestStep;
            if (T - next > kLongestStep) next = T - kLongestStep;
            if (!(next > lo && next < hi)) {
                if (std::isfinite(lo) && std::isfinite(hi)) next = (lo + hi) / 2;
                else next = T + (r < 0 ? kLongestStep : -kLongestStep);
            }
            T = next;
        }
    } catch (const vb::RuntimeError&) {
    }
    return std::nullopt;
}

// The solve at one pressure from a first guess: Newton's method, or where it finds no answer the
// walk and secant search.
float SolveSaturated(float thetaE, float P, double firstGuess) {
    const ThetaEAtPressure thetaEAt(P);
    if (const std::optional<double> T = NewtonSaturated(thetaEAt, thetaE, firstGuess)) {
        if (std::isfinite(*T) && std::fabs(*T) <= std::numeric_limits<float>::max()) return static_cast<float>(*T);
    }
    return SearchSaturated(thetaE, P, firstGuess);
}

}  // namespace

float SaturatedTemperature(double thetaEIn, double PIn, double guess) {
    Words.MSG.clear();
    return SolveSaturated(vb::CSng(thetaEIn), vb::CSng(PIn), guess);
}

// ---- The saturated adiabat at whole millibars --------------------------------------------------

// The millibars of one adiabat solved so far, a window of them that grows at either end by many
// millibars at a time: the temperature at each, its theta (K, the temperature over the
// dry-adiabat factor, which the next guess carries on), and whether its solve failed.
struct SaturatedAdiabat::Millibars {
    long lo = 1;  // the millibar of element 0
    std::vector<float> T;
    std::vector<double> theta;
    std::vector<uint8_t> state;  // 0 not solved, 1 solved, 2 failed
    std::size_t slot(long q) const { return static_cast<std::size_t>(q - lo); }
    bool holds(long q) const { return q >= lo && q - lo < static_cast<long>(state.size()); }
    bool solved(long q) const { return holds(q) && state[slot(q)] == 1; }
    // Makes p one of the window's millibars.
    void reach(long p) {
        const long n = static_cast<long>(state.size());
        const long grow = std::max<long>(64, n);
        if (n == 0) {
            lo = std::max<long>(1, p - grow / 2);
            T.assign(static_cast<std::size_t>(p - lo + grow / 2), 0.0f);
            theta.assign(T.size(), 0.0);
            state.assign(T.size(), 0);
        } else if (p < lo) {
            const long newLo = std::max<long>(1, std::min(p, lo - grow));
            const auto more = static_cast<std::size_t>(lo - newLo);
            T.insert(T.begin(), more, 0.0f);
            theta.insert(theta.begin(), more, 0.0);
            state.insert(state.begin(), more, 0);
            lo = newLo;
        } else {
            const auto size = static_cast<std::size_t>(std::max(p - lo + 1, n + grow));
            T.resize(size);
            theta.resize(size);
            state.resize(size);
        }
    }
};

namespace {

struct AdiabatKey {
    uint32_t thetaE = 0;
    bool ice = false;
    bool operator==(const AdiabatKey&) const = default;
};
struct AdiabatKeyHash {
    std::size_t operator()(const AdiabatKey& k) const { return std::hash<uint64_t>()(k.thetaE * 2ull + k.ice); }
};

// The adiabats of the analysis run now going on, shared by its parcels; emptied when a run begins.
struct SharedAdiabats {
    int runs = 0;  // analysis runs entered and not yet left (a run enters others)
    std::unordered_map<AdiabatKey, SaturatedAdiabat::Millibars, AdiabatKeyHash> adiabats;
};
SharedAdiabats& Shared() {
    thread_local SharedAdiabats shared;
    return shared;
}

}  // namespace

AdiabatRun::AdiabatRun() {
    if (Shared().runs++ == 0) Shared().adiabats.clear();
}
AdiabatRun::~AdiabatRun() { --Shared().runs; }

SaturatedAdiabat::SaturatedAdiabat(double thetaE) : thetaE_(vb::CSng(thetaE)), ice_(Pgm.SatVaporPres_s == "Ice") {
    if (Shared().runs > 0) {
        millibars_ = &Shared().adiabats[AdiabatKey{std::bit_cast<uint32_t>(thetaE_), ice_}];
    } else {
        own_ = std::make_unique<Millibars>();
        millibars_ = own_.get();
    }
}

SaturatedAdiabat::~SaturatedAdiabat() = default;

float SaturatedAdiabat::At(long p) {
    Words.MSG.clear();
    if (p < 1) return LiftSat(thetaE_, static_cast<double>(p));
    Millibars& m = *millibars_;
    if (!m.holds(p)) m.reach(p);
    if (m.state[m.slot(p)] == 0) solve(p);
    const std::size_t k = m.slot(p);
    if (m.state[k] == 2) {
        Words.MSG = word::LiftSatError;
        return 0;
    }
    return m.T[k];
}

void SaturatedAdiabat::solve(long p) {
    Millibars& m = *millibars_;
    // The guess: the solved millibars next to p on one side carried on in theta, which changes
    // slowly along an adiabat; without any, the first guess of a single solve.
    const int side = m.solved(p + 1) ? 1 : m.solved(p - 1) ? -1 : 0;
    const ThetaEAtPressure at = ThetaEAtPressure::AtMillibar(p, ice_);
    const double factor = at.factor();
    double guess;
    if (side == 0) {
        guess = LiftSatFirstGuess(thetaE_, static_cast<float>(p));
    } else {
        auto theta = [&m](long q) { return m.theta[m.slot(q)]; };
        const long q1 = p + side, q2 = p + 2 * side, q3 = p + 3 * side;
        double th = theta(q1);
        if (m.solved(q2) && m.solved(q3)) th = 3 * theta(q1) - 3 * theta(q2) + theta(q3);
        else if (m.solved(q2)) th = 2 * theta(q1) - theta(q2);
        guess = th / factor - 273.16;
    }
    const std::size_t k = m.slot(p);
    float T = 0;
    if (const std::optional<double> t = NewtonSaturated(at, thetaE_, guess);
        t && std::isfinite(*t) && std::fabs(*t) <= std::numeric_limits<float>::max()) {
        T = static_cast<float>(*t);
    } else {
        T = SearchSaturated(thetaE_, static_cast<float>(p), guess);
        if (Words.MSG == word::LiftSatError) {
            m.T[k] = 0;
            m.state[k] = 2;
            return;
        }
    }
    m.T[k] = T;
    m.theta[k] = (T + 273.16) * factor;
    m.state[k] = 1;
}

float LiftMix(double w, double P) {
    // Walks in temperature, reversing and shortening the step by 0.01 K whenever the error grows.
    const double target = w / 1000;
    double T = -1.0, step = 1.0, error = 0, previous = 999;
    int direction = 1;
    int evaluations = 0;
    do {
        T += direction * step;
        error = std::fabs(MixingRatioOf(P, T) - target);
        ++evaluations;
        if (error > previous) {
            step -= 0.01;
            direction = -direction;
        }
        previous = error;
    } while (!(error <= 1e-6 || step == 0 || evaluations >= 4999));
    return vb::CSng(T);
}

}  // namespace velt
