// The wind half of the level filter.
#include <algorithm>
#include <cmath>

#include "analysis/ProfileLookups.h"
#include "analysis/WindLookups.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "mainwindow/LevelFilter.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelSort.h"

namespace velt {

namespace {

LevelFilterWork& W() { return FilterWork; }

constexpr float kMissingWind = 999;

// Whole millibars of the pressure at a height above sea level (m).
long PressureOf(double heightM) { return vb::CLng(GetPRESS(heightM)); }

bool InTable(long p) {
    const MbWindTableData& t = W().MbWindTable;
    return t.Dir.allocated() && p >= 0 && p <= t.Kmax;
}

void Append(double hgt, float dir, float spd) {
    LevelFilterWork& w = W();
    const long n = ++w.FiltWindLvl;
    if (!w.FiltHGT.allocated() || w.FiltHGT.ubound() < n) {
        const long room = std::max<long>(n, 64) * 2;
        for (auto* a : {&w.FiltDIR, &w.FiltSPD}) a->redimPreserve(room);
        w.FiltHGT.redimPreserve(room);
    }
    w.FiltHGT(n) = hgt;
    w.FiltDIR(n) = dir;
    w.FiltSPD(n) = spd;
}

// A wind found at h (m above the station) appended, unless the spacing withdraws it again.
void AppendFoundWind(double h, int16_t dir, float spd) {
    LevelFilterWork& w = W();
    Append(h, dir, spd);
    w.LastDir = dir;
    w.LastSpd = spd;
    // Spacing: above 240 m no two winds closer than 100 m.
    Words.MSG.clear();
    const long n = w.FiltWindLvl;
    if (h > kWindSpacingFloorM) {
        for (long j = 1; j < n; ++j) {
            if (std::fabs(h - w.FiltHGT(j)) < kWindSpacingM) {
                --w.FiltWindLvl;
                Words.MSG = "SkipWind";
                break;
            }
        }
    }
}

// The table wind at p appended with the height the caller gives (or the table's, in whole
// metres, when `heightAboveStation` is negative); false when the table has no wind there.
bool AppendTableWind(long p, double heightAboveStation) {
    LevelFilterWork& w = W();
    FilterTick();
    w.LastDir = w.LastSpd = 0;
    if (!InTable(p)) return false;
    const MbWindTableData& t = w.MbWindTable;
    const int16_t dir = t.Dir(p);
    const float spd = t.Spd(p);
    const int32_t hgt = t.Hgt(p);
    if (dir == kMissingWind || spd == kMissingWind || (dir == 0 && spd == 0 && hgt == 0)) return false;
    AppendFoundWind(heightAboveStation >= 0 ? heightAboveStation : vb::CLng(hgt * kFeetToMetres), dir, spd);
    return true;
}

// A sounding of winds only has no pressure to look a wind up by: the wind at h (m above the
// station) is its own, between the two wind levels around h; none below its first wind or
// above its top. False when it has none there.
bool AppendOwnWind(double h) {
    LevelFilterWork& w = W();
    FilterTick();
    w.LastDir = w.LastSpd = 0;
    const long n = Snd.WindLvl;
    if (n < 1 || h < Snd.HGT(1) || h > Snd.HGT(n)) return false;
    long k = 1;
    while (k < n && Snd.HGT(k + 1) < h) ++k;
    const long upper = k < n ? k + 1 : n;
    int16_t dir = 0;
    float spd = 0;
    double unused = 0;
    GetWINDY(Snd.HGT(k), Snd.DIR(k), Snd.SPD(k), Snd.HGT(upper), Snd.DIR(upper), Snd.SPD(upper), h, dir, spd, -999, 0,
             unused);
    AppendFoundWind(h, dir, spd);
    return true;
}

void DropWindLevel(long i) {
    const long n = Snd.WindLvl;
    for (long k = i; k < n; ++k) {
        Snd.HGT(k) = Snd.HGT(k + 1);
        Snd.DIR(k) = Snd.DIR(k + 1);
        Snd.SPD(k) = Snd.SPD(k + 1);
    }
    --Snd.WindLvl;
}

double Unfold(double d) { return d > 180 ? 360 - d : d; }

// Winds at 1000-ft steps inside gaps of more than 1100 ft between two selected winds, where the
// wind differs from both ends.
void FillGaps() {
    LevelFilterWork& w = W();
    const long N = w.FiltWindLvl;
    for (long j = 1; j <= N - 2; ++j) {
        const double h1 = w.FiltHGT(j) / kFeetToMetres + Snd.ElevF;
        const double h2 = w.FiltHGT(j + 1) / kFeetToMetres + Snd.ElevF;
        if (h2 - h1 < 1100) continue;
        float aDir = w.FiltDIR(j), aSpd = w.FiltSPD(j);
        const float bDir = w.FiltDIR(j + 1), bSpd = w.FiltSPD(j + 1);
        for (long H = 1000; H <= 150000; H += 1000) {
            FilterTick();
            if (!(h1 < H && H < h2 && H > Snd.ElevF)) continue;
            const long p = PressureOf(H * kFeetToMetres);
            if (!InTable(p)) continue;
            const float dir = w.MbWindTable.Dir(p), spd = w.MbWindTable.Spd(p);
            if (dir == kMissingWind || spd == kMissingWind) continue;
            const bool wanted = std::fabs(spd - aSpd) >= 10 || std::fabs(spd - bSpd) >= 10 ||
                                (Unfold(std::fabs(dir - aDir)) >= 10 && Unfold(std::fabs(dir - bDir)) >= 10);
            if (!wanted) continue;
            const long before = w.FiltWindLvl;
            AddWindLevelHeight(H * kFeetToMetres);
            if (w.FiltWindLvl > before && Words.MSG != "SkipWind") {
                aDir = w.FiltDIR(w.FiltWindLvl);
                aSpd = w.FiltSPD(w.FiltWindLvl);
            } else {
                Words.MSG.clear();
            }
        }
    }
}

}  // namespace

void BuildMbWindTable() {
    MbWindTableData& t = W().MbWindTable;
    // Without pressure levels the table is bounded by 1000 mb and holds no wind: a pressure
    // has no height there.
    const bool levels = Snd.PresLvl >= 1;
    t.Kmax = levels ? std::max<long>(vb::CInt(Snd.PRS(1) + 0.4), 1000) : 1000;
    t.Ktop = levels ? vb::CInt(Snd.PRS(Snd.PresLvl)) : 1;
    if (t.Ktop < 1) t.Ktop = 1;
    t.Dir.redim(t.Kmax);
    t.Spd.redim(t.Kmax);
    t.Hgt.redim(t.Kmax);
    for (long p = t.Ktop; p <= t.Kmax; ++p) {
        int16_t dir = kNoWindDir;
        float spd = kNoWindSpd;
        double feet = -999;
        if (levels) GetWIND(static_cast<double>(p), 0, dir, spd, feet, "");
        t.Dir(p) = dir;
        t.Spd(p) = spd;
        t.Hgt(p) = vb::CLng(feet);
    }
}

void AddWindLevelAt(long p) { AppendTableWind(p, -1); }

void AddWindLevelHeight(double heightM) {
    if (heightM < Snd.ElevM) {
        FilterTick();
        W().LastDir = W().LastSpd = 0;
        return;
    }
    if (Snd.PresLvl == 0) {
        AppendOwnWind(heightM - Snd.ElevM);
        return;
    }
    AppendTableWind(PressureOf(heightM), heightM - Snd.ElevM);
}

void CopyWindLevel(long k) { Append(Snd.HGT(k), Snd.DIR(k), Snd.SPD(k)); }

void StoreWindLevels() {
    LevelFilterWork& w = W();
    const long n = w.FiltWindLvl;
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    Snd.SPD.redim(n);
    for (long i = 1; i <= n; ++i) {
        Snd.HGT(i) = w.FiltHGT(i);
        Snd.DIR(i) = vb::CInt(w.FiltDIR(i));
        Snd.SPD(i) = w.FiltSPD(i);
    }
    Snd.WindLvl = static_cast<int16_t>(n);
    SortData("");
    if (Snd.WindLvl >= 2 && Snd.HGT(Snd.WindLvl) == Snd.HGT(Snd.WindLvl - 1)) --Snd.WindLvl;
    for (long i = 2; i <= Snd.WindLvl;) {
        if (vb::CLng(Snd.HGT(i)) == vb::CLng(Snd.HGT(i - 1))) DropWindLevel(i - 1);
        else ++i;
    }
}

void ReloadWindLevels() {
    LevelFilterWork& w = W();
    StoreWindLevels();
    const long n = Snd.WindLvl;
    w.FiltHGT.redim(n);
    w.FiltDIR.redim(n);
    w.FiltSPD.redim(n);
    for (long i = 1; i <= n; ++i) {
        w.FiltHGT(i) = Snd.HGT(i);
        w.FiltDIR(i) = Snd.DIR(i);
        w.FiltSPD(i) = Snd.SPD(i);
    }
    w.FiltWindLvl = n;
    PutBackUnfilteredWinds();
}

void PutBackUnfilteredWinds() {
    const LevelFilterWork& w = W();
    const long m = w.OrigWindLvl;
    Snd.HGT.redim(m);
    Snd.DIR.redim(m);
    Snd.SPD.redim(m);
    for (long i = 1; i <= m; ++i) {
        Snd.HGT(i) = w.OrigHGT(i);
        Snd.DIR(i) = w.OrigDIR(i);
        Snd.SPD(i) = w.OrigSPD(i);
    }
    Snd.WindLvl = w.OrigWindLvl;
}

void SelectWindLevels() {
    LevelFilterWork& w = W();
    vb::Array2<float>& fixed = FilterResults.FixedHeightWinds;
    if (Snd.WindLvl < 2) {
        // No wind stage: the coded PILOT parts must not take another sounding's winds.
        fixed.erase();
        return;
    }
    w.FiltWindLvl = 0;
    w.FiltHGT.erase();
    w.FiltDIR.erase();
    w.FiltSPD.erase();
    if (Snd.PresLvl >= 2) {
        for (float P : kMandatoryPressures) AddWindLevelAt(static_cast<long>(P));
        CopyWindLevel(Snd.WindLvl);
        for (int16_t t : {Analysis.TropoLvl, Analysis.TropoLvl2, Analysis.TropoLvl3})
            if (t > 0 && t <= Snd.PresLvl) AddWindLevelAt(vb::CInt(Snd.PRS(t)));
    } else if (Snd.PresLvl == 0) {
        // Winds only: the top is kept too; the coded PILOT parts end their heights there.
        CopyWindLevel(Snd.WindLvl);
    }
    // The maximum wind: the lowest of the levels with the highest speed.
    long strongest = 1;
    for (long k = 2; k <= Snd.WindLvl; ++k)
        if (Snd.SPD(k) > Snd.SPD(strongest)) strongest = k;
    CopyWindLevel(strongest);
    CopyWindLevel(1);
    fixed.redim(31, 3);
    for (long i = 1; i <= 31; ++i) {
        const long H = kFixedHeightsFt[static_cast<std::size_t>(i - 1)];
        AddWindLevelHeight(H * kFeetToMetres);
        fixed(i, 1) = static_cast<float>(H);
        fixed(i, 2) = w.LastDir;
        fixed(i, 3) = w.LastSpd;
    }
    ReloadWindLevels();
    FillGaps();
    StoreWindLevels();
    // Nothing below the first wind level of the unfiltered sounding.
    long k = 0;
    for (long i = 1; i <= Snd.WindLvl; ++i)
        if (Snd.HGT(i) < w.FirstWindHgt) k = i;
    if (k > 0) {
        for (long i = k + 1; i <= Snd.WindLvl; ++i) {
            Snd.HGT(i - k) = Snd.HGT(i);
            Snd.DIR(i - k) = Snd.DIR(i);
            Snd.SPD(i - k) = Snd.SPD(i);
        }
        Snd.WindLvl = static_cast<int16_t>(Snd.WindLvl - k);
    }
}

}  // namespace velt
