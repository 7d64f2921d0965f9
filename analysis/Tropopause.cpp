#include "analysis/Tropopause.h"

#include <vector>

#include "analysis/BatteryNeighbours.h"
#include "analysis/ProfileLookups.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;          // m
constexpr double kFootKm = 0.0003048;     // km per foot
constexpr double kLowTropopause = 500;    // mb: a first tropopause below it is examined again
constexpr double kTopNeeded = 200;        // mb: the sounding must reach it for that

// Height of level z above level a, km.
double Km(long a, long z) { return (static_cast<double>(Analysis.LvlHgt(z)) - Analysis.LvlHgt(a)) * kFootKm; }

// Lapse rate from level a up to level z, deg C per km; 0 for two levels at one height.
double Lapse(long a, long z) {
    const double d = Km(a, z);
    if (d == 0) return 0;
    const float fall = Snd.TMP(a) - Snd.TMP(z);
    return fall / d;
}

// The temperature `metres` above level c, from the profile; 9999 outside it.
double TempAbove(long c, double metres) {
    return GetTEMP(GetPRESS(Analysis.LvlHgt(c) * kFoot + metres), quantity::Temperature, 0);
}

enum class Test { Pass, Fail, End };

// Whether the level heights never fall from level 1 to the top: then the height above a level
// grows with the level above it, and so does every test of it below.
bool HeightsNeverFall() {
    for (long k = 1; k < Snd.PresLvl; ++k)
        if (Analysis.LvlHgt(k + 1) < Analysis.LvlHgt(k)) return false;
    return true;
}

// The first level from `from` up (n + 1 for none) where `reached(level)` holds, a test that once
// true stays true further up when `grows`: then found by doubling steps and a bisection, else
// level by level.
template <class Reached>
long FirstReaching(long from, bool grows, const Reached& reached) {
    const long n = Snd.PresLvl;
    if (!grows) {
        long v = from;
        while (v <= n && !reached(v)) ++v;
        return v;
    }
    if (from > n || reached(from)) return from;
    long lo = from, step = 1;  // reached(lo) is false
    long hi = from + 1;
    while (hi <= n && !reached(hi)) {
        lo = hi;
        step *= 2;
        hi = lo + step;
    }
    if (hi > n) {
        if (!reached(n)) return n + 1;
        hi = n;
    }
    while (hi - lo > 1) {  // reached(hi) holds, reached(lo) does not
        const long mid = lo + (hi - lo) / 2;
        (reached(mid) ? hi : lo) = mid;
    }
    return hi;
}

// The two tests of the search and the one thing they hand each other: whether the 2 km test
// that ran last (with no 1 km test after it) had its window end at the top level, which ends
// the search at the next 1 km test.
class Search {
public:
    // A candidate tropopause: the lapse rate to the next level, and to every level of the 2 km
    // above it, is 2 or less, and so is the mean over those 2 km. A candidate too near the top
    // for the window is taken as it is and ends the search.
    Test TwoKm(long c) {
        windowAtTop_ = false;
        const long n = Snd.PresLvl;
        if (c + 1 > n) return Test::End;
        if (Lapse(c, c + 1) > 2) return Test::Fail;
        const long w = FirstReaching(c + 1, heightsRise_, [c](long v) { return Km(c, v) > 2; });
        if (w > n) {
            TakeFirstEmpty(c);
            return Test::End;
        }
        windowAtTop_ = w == n;
        for (long k = c + 1; k <= w; ++k)
            if (Lapse(c, k) > 2) return Test::Fail;
        const double t2 = TempAbove(c, 2000);
        if (t2 == kMissingTemp) return Test::Fail;
        return (Snd.TMP(c) - t2) / 2 <= 2 ? Test::Pass : Test::Fail;
    }

    // A cooling layer above level k, more than 3 deg C per km over at least 1 km; on passing,
    // `candidate` is the level where it ends (the one below, where the temperature rises into
    // it).
    Test OneKm(long k, long& candidate) {
        const bool atTop = windowAtTop_;
        windowAtTop_ = false;
        if (atTop) return Test::End;
        const long n = Snd.PresLvl;
        const long v = FirstReaching(k + 1, heightsRise_, [k](long u) { return !(Km(k, u) < 1); });
        if (v > n) return Test::End;
        for (long j = k + 1; j <= v - 1; ++j)
            if (Lapse(k, j) <= 3) return Test::Fail;
        const double t1 = TempAbove(k, 1000);
        if (t1 == kMissingTemp) return Test::Fail;
        if (Snd.TMP(k) - t1 <= 3) return Test::Fail;
        candidate = Snd.TMP(v - 1) < Snd.TMP(v) ? v - 1 : v;
        return Test::Pass;
    }

    // The search from the start pressure; false when a third tropopause ended it, which skips
    // the final check.
    bool Run(double start) {
        auto& a = Analysis;
        const long n = Snd.PresLvl;
        for (long c = 1; c <= n - 1; ++c) {
            if (!(Snd.PRS(c) <= start)) continue;
            Test t = TwoKm(c);
            if (t == Test::End) return true;
            if (t == Test::Pass) a.TropoLvl = static_cast<int16_t>(c);
            if (a.TropoLvl == 0) continue;
            for (long k = c + 1; k <= n - 1; ++k) {
                long c2 = 0;
                t = OneKm(k, c2);
                if (t == Test::End) return true;
                if (t == Test::Fail) continue;
                t = TwoKm(c2);
                if (t == Test::End) return true;
                if (t == Test::Pass) a.TropoLvl2 = static_cast<int16_t>(c2);
                if (a.TropoLvl2 == 0) continue;
                for (long m = c2 + 1; m <= n - 1; ++m) {
                    long c3 = 0;
                    t = OneKm(m, c3);
                    if (t == Test::End) return true;
                    if (t == Test::Fail) continue;
                    t = TwoKm(c3);
                    if (t == Test::End) return true;
                    if (t == Test::Pass) {
                        a.TropoLvl3 = static_cast<int16_t>(c3);
                        return false;
                    }
                }
            }
            return true;
        }
        return true;
    }

private:
    static void TakeFirstEmpty(long c) {
        auto& a = Analysis;
        for (int16_t* t : {&a.TropoLvl, &a.TropoLvl2, &a.TropoLvl3})
            if (*t == 0) {
                *t = static_cast<int16_t>(c);
                return;
            }
    }

    bool windowAtTop_ = false;
    bool heightsRise_ = HeightsNeverFall();
};

// A first tropopause below 500 mb gives way to the second; without one it stands only in a
// sounding that reaches 200 mb and has no layer above it cooling by more than 3 deg C per km
// over 1 km or more.
void FinalCheck() {
    auto& a = Analysis;
    const long n = Snd.PresLvl;
    if (a.TropoLvl == 0 || !(Snd.PRS(a.TropoLvl) > kLowTropopause)) return;
    if (a.TropoLvl2 > 0) {
        a.TropoLvl = a.TropoLvl2;
        a.TropoLvl2 = a.TropoLvl3;
        a.TropoLvl3 = 0;
        return;
    }
    if (Snd.PRS(n) > kTopNeeded) {
        a.TropoLvl = 0;
        return;
    }
    for (long lo = a.TropoLvl + 1; lo <= n - 1; ++lo) {
        for (long hi = lo + 1; hi <= n; ++hi) {
            const double d = Km(lo, hi);
            if (d >= 1 && (Snd.TMP(lo) - Snd.TMP(hi)) / d > 3) {
                a.TropoLvl = 0;
                return;
            }
        }
    }
}

}  // namespace

float TropoStart() {
    TraceCall("TropoStart");
    const long n = Snd.PresLvl;
    // The levels where the temperature rises again, in order: the only ends a cooling layer has.
    std::vector<long> rising;
    for (long j = 2; j <= n; ++j)
        if (Snd.TMP(j) > Snd.TMP(j - 1)) rising.push_back(j);
    std::size_t first = 0;  // the first of them above the level looked at
    for (long i = 1; i <= n - 1; ++i) {
        while (first < rising.size() && rising[first] <= i) ++first;
        if (!(Snd.TMP(i + 1) < Snd.TMP(i))) continue;
        const long c = i;  // the layer's base stays at the first cooling level
        for (std::size_t r = first; r < rising.size(); ++r) {
            const long j = rising[r];
            const double d = (static_cast<double>(Analysis.LvlHgt(j - 1)) - Analysis.LvlHgt(c)) * kFoot / 1000;
            const float fall = Snd.TMP(c) - Snd.TMP(j - 1);
            if (d >= 2 && fall / d > 2) return Snd.PRS(j - 1);
        }
    }
    return -999;
}

void Tropo(double start) {
    TraceCall("Tropo");
    auto& a = Analysis;
    a.TropoLvl = a.TropoLvl2 = a.TropoLvl3 = 0;
    Search s;
    if (s.Run(start)) FinalCheck();
}

void TropoRecheck() {
    TraceCall("TropoRecheck");
    auto& a = Analysis;
    const long n = Snd.PresLvl;
    for (int attempts = 0;;) {
        const long L = a.TropoLvl;
        if (L < 1 || L > n) return;
        long k = L + 1;
        while (k <= n && Km(L, k) < 1) ++k;
        if (k > n) return;
        while (k <= n && !(Lapse(L, k) > 3)) ++k;
        if (k > n) return;
        if (++attempts == 3) {
            a.TropoLvl = 0;
            return;
        }
        Tropo(Snd.PRS(k));
        if (a.TropoLvl == 0 || !(Snd.PRS(a.TropoLvl) > kLowTropopause)) return;
    }
}

}  // namespace velt
