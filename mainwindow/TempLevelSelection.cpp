// The temperature and humidity half of the level filter.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/ProfileLookups.h"
#include "analysis/StandardAtmosphere.h"
#include "core/Vb.h"
#include "mainwindow/LevelFilter.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelSort.h"

namespace velt {

namespace {

LevelFilterWork& W() { return FilterWork; }

// Below 100 mb pressures keep one decimal, as the coded message writes them.
float OneDecimal(double P) { return static_cast<float>(vb::Val(vb::Format(static_cast<float>(P), "00.0"))); }

// The separation test on the newest entry: within 10 m of standard-atmosphere height of an
// earlier entry it is withdrawn.
void SeparateNewest() {
    // Withdrawing only lowers FiltLvl: the entry's values stay in the arrays until the next one
    // overwrites them. The earlier entry wins, so the order in which levels are offered is their
    // priority, and a repeated pressure, at distance 0, drops out here too.
    LevelFilterWork& w = W();
    const long n = w.FiltLvl;
    const double h = GPM(w.FiltPRS(n), 0);
    for (long j = 1; j < n; ++j) {
        if (std::fabs(h - GPM(w.FiltPRS(j), 0)) < kTempSeparationM) {
            --w.FiltLvl;
            return;
        }
    }
}

// Run before entries are written, because SelectTempLevels starts with erased arrays and
// ReloadTempLevels leaves them just as long as the list. Existing entries are kept.
void MakeRoom() {
    LevelFilterWork& w = W();
    for (auto* a : {&w.FiltPRS, &w.FiltTMP, &w.FiltDPT}) {
        if (!a->allocated()) a->redim(kFilterCapacity);
        else a->redimPreserve(kFilterCapacity);
    }
}

// Removes level i of the pressure arrays; the levels above move down one place.
void DropPressureLevel(long i) {
    // Only pressure, temperature and dew point move. Ozone needs no shift, since SelectTempLevels
    // rebuilds it from the final pressures. The arrays keep their length, so PresLvl alone tells
    // where the data ends.
    const long n = Snd.PresLvl;
    for (long k = i; k < n; ++k) {
        Snd.PRS(k) = Snd.PRS(k + 1);
        Snd.TMP(k) = Snd.TMP(k + 1);
        Snd.DPT(k) = Snd.DPT(k + 1);
    }
    --Snd.PresLvl;
}

}  // namespace

// Undoes the use of Snd as a work area: lengths, values and count all come from the Orig copies,
// which must hold the sounding before this runs.
void PutBackUnfilteredLevels() {
    const LevelFilterWork& w = W();
    const long n = w.OrigPresLvl;
    Snd.PRS.redim(n);
    Snd.TMP.redim(n);
    Snd.DPT.redim(n);
    for (long i = 1; i <= n; ++i) {
        Snd.PRS(i) = w.OrigPRS(i);
        Snd.TMP(i) = w.OrigTMP(i);
        Snd.DPT(i) = w.OrigDPT(i);
    }
    Snd.PresLvl = w.OrigPresLvl;
}

namespace {

// Zero is a sign of its own, so a level at exactly 0 makes a change with both neighbours. With 2,
// 0, -3 the first pair gives the crossing at the middle level, and the second pair fails the 10 mb
// test in OfferFreezingCrossings.
int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Offers both ends of each run of equal temperatures more than 20 mb deep. Equal readings at 850,
// 840 and 825 mb span 25 mb, so 850 and 825 are offered; a run from 850 to 830 is not.
void OfferIsothermalLayers() {
    const long n = Snd.PresLvl;
    for (long i = 1; i <= n - 1;) {
        if (Snd.TMP(i) != Snd.TMP(i + 1)) {
            ++i;
            continue;
        }
        // A layer reaching the top ends one level below it, unless it is the top two alone.
        long L = i + 1;
        while (L + 1 <= n - 1 && Snd.TMP(L + 1) == Snd.TMP(i)) ++L;
        if (Snd.PRS(i) - Snd.PRS(L) > 20) {
            AddTempLevel(Snd.PRS(i));
            AddTempLevel(Snd.PRS(L));
        }
        i = L + 1;
    }
}

// Offers the levels on both sides of each edge of a dew point gap. With values missing at levels 5
// to 7 it offers 5 and 4, then 7 and 8, and goes on from 9. In a gap of one level that level is
// offered twice, and SeparateNewest withdraws the repeat.
void OfferHumidityGaps() {
    const long n = Snd.PresLvl;
    for (long i = 2; i <= n; ++i) {
        if (Snd.DPT(i) != kMissingDewPoint) continue;
        AddTempLevel(Snd.PRS(i));
        AddTempLevel(Snd.PRS(i - 1));
        long k = i + 1;
        while (k <= n && Snd.DPT(k) == kMissingDewPoint) ++k;
        if (k > n) return;  // the gap reaches the top: only its lower pair
        AddTempLevel(Snd.PRS(k - 1));
        AddTempLevel(Snd.PRS(k));
        i = k;
    }
}

void OfferFreezingCrossings() {
    // Starts far above real pressures, so that the first crossing passes the 10 mb test. The test
    // measures from the last crossing to the lower level of the pair.
    double reference = 2000;
    for (long i = 1; i <= Snd.PresLvl - 1; ++i) {
        if (Sign(Snd.TMP(i)) == Sign(Snd.TMP(i + 1))) continue;
        if (reference - Snd.PRS(i) < 10) continue;
        const double lnA = std::log(static_cast<double>(Snd.PRS(i)));
        const double lnB = std::log(static_cast<double>(Snd.PRS(i + 1)));
        // Two levels of one pressure have no crossing pressure between them.
        if (lnA == lnB) continue;
        // Temperature is taken as linear in the logarithm of pressure. From +4 at 800 mb to -4 at
        // 700 mb the zero lies halfway in the logarithm, at about 748.3 mb, which AddTempLevel
        // stores as 748.
        double s = (static_cast<double>(Snd.TMP(i)) - Snd.TMP(i + 1)) / (lnA - lnB);
        if (s == 0) s = 0.001;
        const double P0 = std::exp(lnA - Snd.TMP(i) / s);
        AddTempLevel(P0);
        // The next crossing is offered only at least 10 mb above this one.
        reference = P0;
    }
}

// One pass of the departure search: temperature (dew = false) or dew point.
void DeparturePass(bool dew) {
    // Splits the sounding again and again at the level farthest from the straight line, in log
    // pressure, between a segment's ends. With 20 at 1000 mb and -20 at 500 mb the line is near 0
    // at 707 mb; a reading of 3 there departs by 3, is selected, and both halves are searched in
    // turn. An explicit stack replaces recursion, and the pass also ends when that stack reaches
    // kFilterCapacity.
    LevelFilterWork& w = W();
    const vb::Array<float>& v = dew ? Snd.DPT : Snd.TMP;
    std::vector<std::pair<long, long>> stack;  // (upper, lower) level indexes
    stack.reserve(static_cast<std::size_t>(kFilterCapacity));
    stack.emplace_back(Snd.PresLvl, 1);
    while (!stack.empty() && static_cast<long>(stack.size()) < kFilterCapacity) {
        const auto [b, a] = stack.back();
        stack.pop_back();
        FilterTick();
        const double lnA = std::log(static_cast<double>(Snd.PRS(a)));
        const double lnB = std::log(static_cast<double>(Snd.PRS(b)));
        const double va = v(a), vb_ = v(b);
        double most = 0;
        long m = 0;
        float reference = 0;
        for (long k = a; k <= b; ++k) {
            FilterTick();
            // A missing dew point is a marker, not a reading, so it may not become the farthest
            // level. A segment without a single reading leaves m at 0 and is dropped.
            if (dew && v(k) == kMissingDewPoint) continue;
            const double line =
                lnA == lnB ? va : va + (vb_ - va) * (std::log(static_cast<double>(Snd.PRS(k))) - lnA) / (lnB - lnA);
            const double departure = std::fabs(v(k) - line);
            if (m == 0 || departure > most) {
                most = departure;
                m = k;
            }
            reference = Snd.PRS(k);
        }
        if (m == 0) continue;
        double threshold = dew ? 1.5 : 1.0;
        // reference is the last level read in the segment, not the selected one. A segment
        // reaching above 100 mb therefore needs twice the departure, even if its farthest level
        // lies lower.
        if (reference < 100) threshold *= 2;
        if (most < threshold) continue;
        // A full list takes no more levels; the search itself goes on.
        const bool added = w.FiltLvl < kFilterCapacity;
        if (added) {
            ++w.FiltLvl;
            // Level m exists in the sounding, so its values are copied without a lookup, and from
            // 100 mb down to the ground its pressure is not rounded to a whole number as in
            // AddTempLevel.
            w.FiltPRS(w.FiltLvl) = Snd.PRS(m) >= 100 ? Snd.PRS(m) : OneDecimal(Snd.PRS(m));
            w.FiltTMP(w.FiltLvl) = Snd.TMP(m);
            w.FiltDPT(w.FiltLvl) = Snd.DPT(m);
        }
        // The upper part waits; the lower part is examined next. A withdrawn level keeps both.
        stack.emplace_back(b, m);
        stack.emplace_back(m, a);
        if (added) SeparateNewest();
    }
}

}  // namespace

void FilterTick() {
    // The counter restarts at 0 after 30000 and so stays within 16 bits. The progress callback is
    // optional.
    int16_t& t = FilterResults.FilterTick;
    t = t >= 30000 ? 0 : static_cast<int16_t>(t + 1);
    if (FilterResults.ProgressBar) FilterResults.ProgressBar(t);
}

// Looks the values up at P itself and rounds only the stored pressure. A pressure without a
// temperature is skipped, while a missing dew point does not stop the level from being added.
void AddTempLevel(double P) {
    LevelFilterWork& w = W();
    const double T = GetTEMP(P, quantity::Temperature, 0);
    if (T == kMissingTemp) return;
    // Beyond the list's room nothing more is selected.
    if (w.FiltLvl >= kFilterCapacity) return;
    MakeRoom();
    ++w.FiltLvl;
    w.FiltPRS(w.FiltLvl) = P >= 100 ? static_cast<float>(vb::CInt(P)) : OneDecimal(P);
    w.FiltTMP(w.FiltLvl) = static_cast<float>(T);
    w.FiltDPT(w.FiltLvl) = static_cast<float>(GetTEMP(P, quantity::DewPoint, 0));
    SeparateNewest();
}

// The order matters: where two candidates lie too close, the one offered first stays. The bottom
// level and the mandatory pressures thus come before the top, the tropopauses, the inversions and
// the searched layers.
void OfferTempCandidates() {
    const long n = Snd.PresLvl;
    AddTempLevel(Snd.PRS(1));
    for (float P : kMandatoryPressures) AddTempLevel(P);
    AddTempLevel(Snd.PRS(n));
    for (int16_t t : {Analysis.TropoLvl, Analysis.TropoLvl2, Analysis.TropoLvl3})
        if (t > 0 && t <= n) AddTempLevel(Snd.PRS(t));
    const vb::Array2<float>& inv = Analysis.XInversions;
    if (inv.allocated() && inv.ubound(2) >= 5) {
        // Element (0, 0) holds the number of layers, limited here to the rows that exist; columns
        // 1 and 5 are used as the pressures of a layer's two ends.
        const long layers = std::min<long>(vb::CInt(inv(0, 0)), inv.ubound(1));
        for (long i = 1; i <= layers; ++i) {
            AddTempLevel(inv(i, 1));
            AddTempLevel(inv(i, 5));
        }
    }
    OfferIsothermalLayers();
    OfferHumidityGaps();
    OfferFreezingCrossings();
}

void StoreTempLevels() {
    LevelFilterWork& w = W();
    const long n = w.FiltLvl;
    Snd.PRS.redim(n);
    Snd.TMP.redim(n);
    Snd.DPT.redim(n);
    for (long i = 1; i <= n; ++i) {
        Snd.PRS(i) = w.FiltPRS(i);
        Snd.TMP(i) = w.FiltTMP(i);
        Snd.DPT(i) = w.FiltDPT(i);
    }
    Snd.PresLvl = static_cast<int16_t>(n);
    SortData("");
    if (Snd.PresLvl >= 2 && Snd.PRS(Snd.PresLvl) == Snd.PRS(Snd.PresLvl - 1)) --Snd.PresLvl;
    // After a drop the index stays, because the next level has moved into its place. For 850, 850,
    // 700 the first 850 goes and the loop compares 700 with the remaining one.
    for (long i = 2; i <= Snd.PresLvl;) {
        if (Snd.PRS(i) == Snd.PRS(i - 1)) DropPressureLevel(i - 1);
        else ++i;
    }
}

// Borrows Snd to sort the list and remove equal pressures. The result must be copied back before
// PutBackUnfilteredLevels overwrites it, and the full sounding must be back before the departure
// search reads it.
void ReloadTempLevels() {
    LevelFilterWork& w = W();
    StoreTempLevels();
    const long n = Snd.PresLvl;
    w.FiltPRS.redim(n);
    w.FiltTMP.redim(n);
    w.FiltDPT.redim(n);
    for (long i = 1; i <= n; ++i) {
        w.FiltPRS(i) = Snd.PRS(i);
        w.FiltTMP(i) = Snd.TMP(i);
        w.FiltDPT(i) = Snd.DPT(i);
    }
    w.FiltLvl = n;
    PutBackUnfilteredLevels();
    MakeRoom();
}

void SignificantTempLevels() {
    // DeparturePass writes into the list without making room itself. Temperature goes first, so
    // its levels win over dew point levels close by.
    MakeRoom();
    DeparturePass(false);
    DeparturePass(true);
}

// Needs the Orig copies to be filled beforehand. beforeMerge runs while Snd is still complete and
// the candidates are unsorted; on return Snd holds only the selected levels.
void SelectTempLevels(const std::function<void()>& beforeMerge) {
    LevelFilterWork& w = W();
    w.FiltLvl = 0;
    w.FiltPRS.erase();
    w.FiltTMP.erase();
    w.FiltDPT.erase();
    if (Snd.PresLvl < 2) {
        // The run's reset cleared the ozone values; they come back from the copy.
        if (Snd.OzoneFlag == -1 && w.OrigOZONE.allocated()) {
            Snd.OZONE.redim(Snd.PresLvl);
            for (long i = 1; i <= Snd.PresLvl && i <= w.OrigOZONE.ubound(); ++i) Snd.OZONE(i) = w.OrigOZONE(i);
        }
        return;
    }
    OfferTempCandidates();
    if (beforeMerge) beforeMerge();
    ReloadTempLevels();
    SignificantTempLevels();
    w.FiltPRS.redimPreserve(w.FiltLvl);
    w.FiltTMP.redimPreserve(w.FiltLvl);
    w.FiltDPT.redimPreserve(w.FiltLvl);
    StoreTempLevels();
    // Each kept level takes the ozone of the first original level at or above it: with originals
    // at 1000, 925 and 850 mb among others, a kept 900 takes the value of 850. The top is set
    // separately, and this must follow StoreTempLevels, which fixes the final pressures.
    if (Snd.OzoneFlag == -1 && w.OrigOZONE.allocated()) {
        Snd.OZONE.redim(Snd.PresLvl);
        for (long i = 1; i <= Snd.PresLvl; ++i) {
            FilterTick();
            for (long j = 1; j <= w.OrigPresLvl - 1; ++j) {
                if (w.OrigPRS(j) <= Snd.PRS(i)) {
                    Snd.OZONE(i) = w.OrigOZONE(j);
                    break;
                }
            }
        }
        Snd.OZONE(Snd.PresLvl) = w.OrigOZONE(w.OrigPresLvl);
        w.OrigOZONE.erase();
    }
}

}  // namespace velt
