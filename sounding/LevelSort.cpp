#include "sounding/LevelSort.h"

#include <utility>

#include "core/ExchangeSort.h"
#include "core/ProgramState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// A wind level's pressure or speed column shorter than the level count cannot move.
template <typename T>
bool Covers(const vb::Array<T>& a, long n) {
    return a.allocated() && a.ubound() >= n;
}

// Whether every array covers levels 1..n: then a level's values can be read in any order. A
// table shorter than its count is sorted by the plain loops, which stop at the first missing
// element as they always have.
template <typename... A>
bool AllCover(long n, const A&... arrays) {
    return (arrays.covers(1, n) && ...);
}

// Levels whose `keep` is false leave the table; the others close up in their order. Removing the
// first such level at a time, moving every later level down one place, leaves in each place freed
// at the end the last level's values with its key cleared: so does this one pass.
template <typename Keep, typename Move, typename Clear>
long CloseUp(long n, Keep keep, Move move, Clear clearLast) {
    long to = 0;
    for (long from = 1; from <= n; ++from) {
        if (!keep(from)) continue;
        if (++to != from) move(to, from);
    }
    for (long k = to + 1; k <= n; ++k) {
        move(k, n);
        clearLast(k);
    }
    return to;
}

void DropZeroPressures() {
    const long n = Snd.PresLvl;
    if (AllCover(n, Snd.PRS, Snd.TMP, Snd.DPT)) {
        Snd.PresLvl = static_cast<int16_t>(CloseUp(
            n, [](long k) { return Snd.PRS(k) != 0; },
            [](long to, long from) {
                Snd.PRS(to) = Snd.PRS(from);
                Snd.TMP(to) = Snd.TMP(from);
                Snd.DPT(to) = Snd.DPT(from);
            },
            [](long k) { Snd.PRS(k) = 0; }));
        return;
    }
    for (long i = 1; i <= Snd.PresLvl;) {
        if (Snd.PRS(i) != 0) {
            ++i;
            continue;
        }
        const long last = Snd.PresLvl;
        for (long k = i; k < last; ++k) {
            Snd.PRS(k) = Snd.PRS(k + 1);
            Snd.TMP(k) = Snd.TMP(k + 1);
            Snd.DPT(k) = Snd.DPT(k + 1);
        }
        Snd.PRS(last) = 0;
        --Snd.PresLvl;
        i = 1;
    }
}

void ExchangePressureLevels(long i, long j) {
    std::swap(Snd.PRS(i), Snd.PRS(j));
    std::swap(Snd.TMP(i), Snd.TMP(j));
    std::swap(Snd.DPT(i), Snd.DPT(j));
}

void OrderPressures() {
    const long n = Snd.PresLvl;
    if (AllCover(n, Snd.PRS, Snd.TMP, Snd.DPT)) {
        ExchangeSortFalling(1, n, [](long k) { return Snd.PRS(k); }, ExchangePressureLevels);
        return;
    }
    for (long i = 1; i <= n - 1; ++i)
        for (long j = i; j <= n; ++j)
            if (Snd.PRS(j) > Snd.PRS(i)) ExchangePressureLevels(i, j);
}

bool WindsCover(long n, bool withHT, bool withW) {
    return AllCover(n, Snd.HGT, Snd.DIR, Snd.SPD) && (!withHT || Snd.HT.covers(1, n)) &&
           (!withW || Snd.VVEL.covers(1, n));
}

void DropCalmDirections(bool withHT) {
    const bool withW = Snd.WindWFlag != 0;
    const long n = Snd.WindLvl;
    if (WindsCover(n, withHT, withW)) {
        Snd.WindLvl = static_cast<int16_t>(CloseUp(
            n, [](long k) { return Snd.DIR(k) != 0; },
            [&](long to, long from) {
                Snd.HGT(to) = Snd.HGT(from);
                Snd.DIR(to) = Snd.DIR(from);
                Snd.SPD(to) = Snd.SPD(from);
                if (withHT) Snd.HT(to) = Snd.HT(from);
                if (withW) Snd.VVEL(to) = Snd.VVEL(from);
            },
            [](long k) { Snd.DIR(k) = 0; }));
        return;
    }
    for (long i = 1; i <= Snd.WindLvl;) {
        if (Snd.DIR(i) != 0) {
            ++i;
            continue;
        }
        const long last = Snd.WindLvl;
        for (long k = i; k < last; ++k) {
            Snd.HGT(k) = Snd.HGT(k + 1);
            Snd.DIR(k) = Snd.DIR(k + 1);
            Snd.SPD(k) = Snd.SPD(k + 1);
            if (withHT) Snd.HT(k) = Snd.HT(k + 1);
            if (withW) Snd.VVEL(k) = Snd.VVEL(k + 1);
        }
        Snd.DIR(last) = 0;
        --Snd.WindLvl;
        i = 1;
    }
}

void OrderWinds(bool withHT) {
    const bool withW = Snd.WindWFlag != 0;
    const long n = Snd.WindLvl;
    auto exchange = [&](long i, long j) {
        std::swap(Snd.HGT(i), Snd.HGT(j));
        std::swap(Snd.DIR(i), Snd.DIR(j));
        std::swap(Snd.SPD(i), Snd.SPD(j));
        if (withW) std::swap(Snd.VVEL(i), Snd.VVEL(j));
        if (withHT) std::swap(Snd.HT(i), Snd.HT(j));
    };
    // Rising heights are falling negated heights (a NaN stays one).
    if (WindsCover(n, withHT, withW)) {
        ExchangeSortFalling(1, n, [](long k) { return -Snd.HGT(k); }, exchange);
        return;
    }
    for (long i = 1; i <= n - 1; ++i)
        for (long j = i; j <= n; ++j)
            if (Snd.HGT(j) < Snd.HGT(i)) exchange(i, j);
}

// Temperature levels given by height alone (1..LvlCount3), only in a sounding without
// pressure and wind levels.
void OrderHeightLevels() {
    if (Snd.PresLvl != 0 || Snd.WindLvl != 0 || Snd.LvlCount3 <= 0) return;
    const long n = Snd.LvlCount3;
    auto exchange = [](long i, long j) {
        std::swap(Snd.HGT(i), Snd.HGT(j));
        std::swap(Snd.TMP(i), Snd.TMP(j));
        std::swap(Snd.DPT(i), Snd.DPT(j));
    };
    if (AllCover(n, Snd.HGT, Snd.TMP, Snd.DPT)) {
        ExchangeSortFalling(1, n, [](long k) { return -Snd.HGT(k); }, exchange);
        return;
    }
    for (long i = 1; i <= n - 1; ++i)
        for (long j = i; j <= n; ++j)
            if (Snd.HGT(j) < Snd.HGT(i)) exchange(i, j);
}

}  // namespace

void SortData(std::string_view mode) {
    if (Words.OtherMSG == "wind only") {
        Words.OtherMSG.clear();
        Words.MSG = "noHT";
        OrderWinds(false);
    } else {
        DropZeroPressures();
        OrderPressures();
        Words.MSG = "noHT";
        if (mode == "yes" && Covers(Snd.HT, Snd.WindLvl)) Words.MSG = "yesHT";
        const bool withHT = Words.MSG == "yesHT";
        DropCalmDirections(withHT);
        OrderWinds(withHT);
    }
    OrderHeightLevels();
    Words.MSG.clear();
}

}  // namespace velt
