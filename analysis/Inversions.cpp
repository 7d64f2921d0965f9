#include "analysis/Inversions.h"

#include "analysis/BatteryNeighbours.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr long kMaxInversions = 10;
constexpr long kColumns = 6;
constexpr double kFoot = 0.3048;          // m
constexpr double kFootKm = 0.0003048;     // km per foot
constexpr double kNoTropopause = 200;     // mb: where frontal inversions stop without a tropopause
constexpr double kLowInversion = 3000;    // m above the station: the highest top with a dissipation temperature
constexpr double kDissipationRise = 0.1;  // deg C above a surface inversion's top temperature

enum Kind : int { Radiation = 1, Frontal = 2, Subsidence = 3, Unknown = 5 };

// Finds the inversions into rows 1..n of the table; gives n.
long FindInversions() {
    auto& a = Analysis;
    auto& X = a.XInversions;
    const long top = Snd.PresLvl;
    const float minRise = Pgm.InversionSegment;
    const double pTrop = a.TropoLvl > 0 ? static_cast<double>(Snd.PRS(a.TropoLvl)) : kNoTropopause;
    long n = 0;
    long L = 0;  // top level of the inversion found last
    for (long c = 2; c <= top - 1; ++c) {
        const long b = c - 1;
        if (L >= b) continue;  // never from inside the one below
        L = 0;
        bool moist = false;
        const double e = Snd.DPT(b) == kMissingDewPoint ? -999.0 : static_cast<double>(Snd.DPT(b));
        // Up while each level is warmer by the least rise; once the dew point rose on the first
        // step, a falling dew point ends the layer too.
        long m = c;
        while (m <= top) {
            if (Snd.TMP(m) - Snd.TMP(m - 1) < minRise) break;
            if (m == c) {
                if (Snd.DPT(m) >= Snd.DPT(m - 1)) moist = true;
            } else if (moist && Snd.DPT(m) < Snd.DPT(m - 1)) {
                break;
            }
            ++m;
        }
        if (m > top) break;  // warming to the top: not an inversion with a top
        if (m == c) continue;
        const long u = m - 1;
        if (a.LvlHgt(u) - a.LvlHgt(b) < Pgm.InversionThreshold) continue;

        const long t = n + 1;
        int kind = Subsidence;
        if (Snd.DPT(u) == kMissingDewPoint) kind = Unknown;
        else if (Snd.DPT(u) - e > 0) kind = Frontal;
        if (b == 1) kind = Radiation;
        X(t, 1) = Snd.PRS(u);
        X(t, 2) = static_cast<float>(a.LvlHgt(u));
        X(t, 3) = static_cast<float>(kind);
        X(t, 4) = Snd.TMP(u);
        X(t, 5) = Snd.PRS(b);
        X(t, 6) = Snd.TMP(u) - Snd.DPT(u);
        L = u;
        // A frontal row at or above the tropopause is left to be overwritten by the next one.
        if (!(kind == Frontal && Snd.PRS(u) <= pTrop)) n = t;
        if (n == kMaxInversions) break;
    }
    return n;
}

// Layers whose base is the top of the one below become one layer: the lower base, the rest of
// the upper layer.
long MergeTouching(long n) {
    auto& X = Analysis.XInversions;
    for (bool merged = true; merged;) {
        merged = false;
        for (long t = 2; t <= n; ++t) {
            if (X(t, 5) != X(t - 1, 1)) continue;
            --n;
            X(0, 0) = static_cast<float>(n);
            X(t, 5) = X(t - 1, 5);
            for (long r = t - 1; r <= n; ++r)
                for (long col = 1; col <= kColumns; ++col) X(r, col) = X(r + 1, col);
            merged = true;
        }
    }
    return n;
}

// The temperature at which the first inversion mixes out, and the mixing height it gives.
void FromTheFirstInversion() {
    auto& a = Analysis;
    const auto& X = a.XInversions;
    const bool surfaceBased = X(1, 5) == Snd.PRS(1);
    const double h = X(1, 2) * kFoot - Snd.ElevM;  // top, m above the station
    if (surfaceBased) {
        a.InvDisTmp = static_cast<float>(X(1, 4) + kDissipationRise);
    } else if (h <= kLowInversion) {
        a.InvDisTmp = static_cast<float>(Moisture(X(1, 1), X(1, 4)).theta - 273.15);
    }

    if (surfaceBased) {
        const double z = (GetHeight(X(1, 1)) - static_cast<double>(Snd.ElevF)) * kFootKm;
        if (z <= Pgm.PBLUpperLimit) {
            a.MixHgt = static_cast<int32_t>(X(1, 2));
            a.MixPrs = X(1, 1);
            a.MixTmp = X(1, 4);
        }
    } else if (a.MixHgt == -999 && X(1, 5) < Snd.PRS(1)) {
        const double z = (GetHeight(X(1, 5)) - static_cast<double>(Snd.ElevF)) * kFootKm;
        if (z <= Pgm.PBLUpperLimit) {
            a.MixPrs = X(1, 5);
            a.MixTmp = static_cast<float>(GetTEMP(a.MixPrs, quantity::Temperature, 0));
            a.MixHgt = GetHeight(a.MixPrs);
        }
    }
}

}  // namespace

void Inversion() {
    TraceCall("Inversion");
    auto& a = Analysis;
    a.XInversions.redim(kMaxInversions, kColumns);
    a.InvDisTmp = -999;
    long n = FindInversions();
    a.XInversions(0, 0) = static_cast<float>(n);
    n = MergeTouching(n);
    if (n > 0) FromTheFirstInversion();
}

}  // namespace velt
