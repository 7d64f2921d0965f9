#include "analysis/Adiabats.h"

#include <bit>
#include <cmath>
#include <cstdint>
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

// The search itself: a coarse walk to within 30 K of theta-e, then secant steps to within 0.01 K.
float SolveSaturated(float thetaE, float P, double firstGuess) {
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

}  // namespace

float LiftMix(double w, double P) {
    // Walks in temperature, reversing and shortening the step by 0.01 K whenever the error grows.
    const double target = w / 1000;
    double T = -1.0, step = 1.0, error = 0, previous = 999;
    int direction = 1;
    int evaluations = 0;
    do {
        T += direction * step;
        error = std::fabs(Moisture(P, T).w - target);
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
