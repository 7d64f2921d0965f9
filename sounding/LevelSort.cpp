#include "sounding/LevelSort.h"

#include <utility>

#include "core/ProgramState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// A wind level's pressure or speed column shorter than the level count cannot move.
template <typename T>
bool Covers(const vb::Array<T>& a, long n) {
    return a.allocated() && a.ubound() >= n;
}

void DropZeroPressures() {
    for (long i = 1; i <= Snd.PresLvl;) {
        if (Snd.PRS(i) != 0) {
            ++i;
            continue;
        }
        const long n = Snd.PresLvl;
        for (long k = i; k < n; ++k) {
            Snd.PRS(k) = Snd.PRS(k + 1);
            Snd.TMP(k) = Snd.TMP(k + 1);
            Snd.DPT(k) = Snd.DPT(k + 1);
        }
        Snd.PRS(n) = 0;
        --Snd.PresLvl;
        i = 1;
    }
}

void OrderPressures() {
    for (long i = 1; i <= Snd.PresLvl - 1; ++i)
        for (long j = i; j <= Snd.PresLvl; ++j)
            if (Snd.PRS(j) > Snd.PRS(i)) {
                std::swap(Snd.PRS(i), Snd.PRS(j));
                std::swap(Snd.TMP(i), Snd.TMP(j));
                std::swap(Snd.DPT(i), Snd.DPT(j));
            }
}

void DropCalmDirections(bool withHT) {
    const bool withW = Snd.WindWFlag != 0;
    for (long i = 1; i <= Snd.WindLvl;) {
        if (Snd.DIR(i) != 0) {
            ++i;
            continue;
        }
        const long n = Snd.WindLvl;
        for (long k = i; k < n; ++k) {
            Snd.HGT(k) = Snd.HGT(k + 1);
            Snd.DIR(k) = Snd.DIR(k + 1);
            Snd.SPD(k) = Snd.SPD(k + 1);
            if (withHT) Snd.HT(k) = Snd.HT(k + 1);
            if (withW) Snd.VVEL(k) = Snd.VVEL(k + 1);
        }
        Snd.DIR(n) = 0;
        --Snd.WindLvl;
        i = 1;
    }
}

void OrderWinds(bool withHT) {
    const bool withW = Snd.WindWFlag != 0;
    for (long i = 1; i <= Snd.WindLvl - 1; ++i)
        for (long j = i; j <= Snd.WindLvl; ++j)
            if (Snd.HGT(j) < Snd.HGT(i)) {
                std::swap(Snd.HGT(i), Snd.HGT(j));
                std::swap(Snd.DIR(i), Snd.DIR(j));
                std::swap(Snd.SPD(i), Snd.SPD(j));
                if (withW) std::swap(Snd.VVEL(i), Snd.VVEL(j));
                if (withHT) std::swap(Snd.HT(i), Snd.HT(j));
            }
}

// Temperature levels given by height alone (1..LvlCount3), only in a sounding without
// pressure and wind levels.
void OrderHeightLevels() {
    if (Snd.PresLvl != 0 || Snd.WindLvl != 0 || Snd.LvlCount3 <= 0) return;
    for (long i = 1; i <= Snd.LvlCount3 - 1; ++i)
        for (long j = i; j <= Snd.LvlCount3; ++j)
            if (Snd.HGT(j) < Snd.HGT(i)) {
                std::swap(Snd.HGT(i), Snd.HGT(j));
                std::swap(Snd.TMP(i), Snd.TMP(j));
                std::swap(Snd.DPT(i), Snd.DPT(j));
            }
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
