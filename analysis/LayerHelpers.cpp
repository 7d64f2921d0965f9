/*
 * Gives heights, layer thickness and lapse rates by interpolating in the sounding's pressure
 * levels, whose heights are in feet above sea level. Height100mb stores the height of 1000 mb in
 * whole metres, and Thickness reads it when a layer starts at 1000 mb below the lowest level, so
 * it has to run first. Levels that match no stored pressure go through IntervalCalc. Thickness
 * also leaves its results in the shared Engine fields.
 */
#include "analysis/LayerHelpers.h"

#include <algorithm>
#include <cmath>

#include "analysis/EngineState.h"
#include "analysis/ProfileLookups.h"
#include "core/Vb.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;  // m
constexpr double kMaxLayerFt = 32000;

}  // namespace

LayerThickness Thickness(double P1, double P2) {
    LayerThickness r;
    // Every early return leaves the default lapse rate here, so a value from an earlier layer does
    // not linger.
    Engine.Scratch1 = r.lapseRate;
    const long n = Snd.PresLvl;
    if (n < 2 || Analysis.AllLvl == 0 || P2 < Snd.PRS(n)) return r;
    const bool below1000 = P1 > Snd.PRS(1);
    // Below the lowest level 1000 mb is accepted alone, since its height is stored.
    if (below1000 && P1 != 1000) return r;

    long bottom = 0, top = 0;
    for (long k = 1; k <= n; ++k) {
        if (Snd.PRS(k) == P1) {
            bottom = k;
        } else if (Snd.PRS(k) == P2) {
            top = k;
            break;
        }
    }
    double z1 = 0, t1 = 0, z2 = 0, t2 = 0;
    if (below1000) {
        z1 = vb::RoundEven(Analysis.Hgt1000mb / kFoot);
    } else if (bottom > 0) {
        z1 = Analysis.LvlHgt(bottom);
        t1 = Snd.TMP(bottom);
    } else {
        const HeightAndTemp b = IntervalCalc(P1);
        z1 = b.height;
        t1 = b.temperature;
    }
    if (top > 0) {
        z2 = Analysis.LvlHgt(top);
        t2 = Snd.TMP(top);
    } else {
        const HeightAndTemp t = IntervalCalc(P2);
        z2 = t.height;
        t2 = t.temperature;
    }
    if (std::fabs(z2 - z1) > kMaxLayerFt) return r;
    r.metres = (z2 - z1) * kFoot;
    r.topTemp = t2;
    // Negative when the air cools with height, in deg C per km; zero from 1000 mb below the
    // station, where no bottom temperature is known.
    r.lapseRate = below1000 || r.metres == 0 ? 0 : (t2 - t1) / (r.metres / 1000);
    Engine.x = r.topTemp;
    Engine.Scratch1 = r.lapseRate;
    return r;
}

// Interpolates linearly in ln p between the levels around P; needs two levels.
HeightAndTemp IntervalCalc(double P) {
    const long n = Snd.PresLvl;
    long U = 0, L = 0;
    for (long k = 1; k <= n && U == 0; ++k)
        if (Snd.PRS(k) > 0 && Snd.PRS(k) <= P) U = k;
    for (long k = n; k >= 1 && L == 0; --k)
        if (Snd.PRS(k) > P) L = k;
    if (L == 0) L = 1;
    // Outside the profile the two lowest or two highest levels are extended. P equal to the lowest
    // pressure also takes levels 1 and 2, and gives level 1 itself because up is 0.
    if (U == 0 || (L == 1 && U == 1)) {
        U = L + 1;
        if (U > n) U = n, L = n - 1;
    }
    const double lnL = vb::Log(Snd.PRS(L)), dln = lnL - vb::Log(Snd.PRS(U)), up = lnL - vb::Log(P);
    const double TL = Snd.TMP(L) + 273.16, TU = Snd.TMP(U) + 273.16;
    double s = vb::Div(TL - TU, dln);
    if (s == 0) s = 0.001;
    HeightAndTemp r;
    r.temperature = TL - up * s - 273.16;
    const double zL = Analysis.LvlHgt(L);
    s = vb::Div(zL - Analysis.LvlHgt(U), dln);
    if (s == 0) s = 0.001;
    r.height = static_cast<float>(vb::Round(zL - up * s, 1));
    return r;
}

void Height100mb() {
    if (Snd.PresLvl < 2) return;
    Analysis.Hgt1000mb = -9999;
    for (long k = 1; k <= Snd.PresLvl; ++k) {
        if (Snd.PRS(k) == 1000) {
            Analysis.Hgt1000mb = vb::CInt(vb::Fix(Analysis.LvlHgt(k) * kFoot));
            return;
        }
    }
    Analysis.Hgt1000mb = HeightBelowSurface(1000);
}

int16_t HeightBelowSurface(int16_t P) {
    const auto& Z = Analysis.LvlHgt;
    const long n = Snd.PresLvl;
    // A: the two lowest levels extrapolated in ln p.
    const double ln1 = vb::Log(Snd.PRS(1)), ln2 = vb::Log(Snd.PRS(2));
    const double f = ln1 == ln2 ? 1 : (vb::Log(P) - ln1) / (ln2 - ln1);
    const double A = (f * (static_cast<double>(Z(2)) - Z(1)) + Z(1)) * kFoot;
    // B: the height gained over the lowest 100 mb (or the whole profile, if shallower),
    // carried below the station at the same rate per millibar.
    double pr = Snd.PRS(1) - 100.0, dp = 100;
    if (pr < Snd.PRS(n)) {
        pr = Snd.PRS(n);
        dp = Snd.PRS(1) - Snd.PRS(n);
    }
    const int32_t above = GetHeight(pr);
    double h = A;
    if (above != kNoHeight) {
        const double rise = above * kFoot - Snd.ElevM;
        // With 950 mb at the station, a rise of 900 m over 100 mb and P = 1000, depth is 900 * 150
        // / 100 - 900 = 450 m below the station.
        const double depth = dp != 0 ? rise * (P - pr) / dp - rise : -rise;
        const double B = Snd.ElevM - depth;
        h = (A + B) / 2;
    }
    // Never below sea level, and cut to whole metres.
    return vb::CInt(vb::Fix(std::max(h, 0.0)));
}

// Gives whole feet. Modes 1 and 3 take heights above the station, in feet and metres, and add its
// elevation; mode 4 takes metres without adding it.
int32_t ConvertHeight(int mode, double H) {
    switch (mode) {
        case 1: return vb::CLng(H + Snd.ElevF);
        case 2: return vb::CLng(H);
        case 3: return vb::CLng((H + Snd.ElevM) / kFoot);
        case 4: return vb::CLng(H / kFoot);
        default: return vb::CLng(H);
    }
}

// Zero marks a value of -999, to about four decimals; -998.9 gives 1000.
int16_t BasePres(double v) { return vb::CInt(10000 * std::fabs(v + 999)); }

float LapseRate1000ft(long k) {
    const PressureLookup pressureAt;
    const ProfileLookup temperatureAt;
    return LapseRate1000ft(k, pressureAt, temperatureAt);
}

float LapseRate1000ft(long k, const PressureLookup& pressureAt, const ProfileLookup& temperatureAt) {
    const long i = Analysis.AllToPT(k);
    const long n = Snd.PresLvl;
    const auto& Z = Analysis.LvlHgt;
    auto tempAt = [&](double heightFt, float fallback) {
        const double t = temperatureAt(pressureAt(heightFt * kFoot), quantity::Temperature, 0);
        return t == kMissingTemp ? static_cast<double>(fallback) : t;
    };
    double Tb = 0, Tt = 0, depth = 0;
    if (i < n) {
        Tb = Snd.TMP(i);
        // Near the top the layer is cut at the highest level, and the division by the real depth
        // makes up for it: 3 deg C over 750 ft gives 4 per 1000 ft.
        const double zt = std::min<double>(Z(i) + 1000.0, Z(n));
        depth = zt - Z(i);
        Tt = tempAt(zt, Snd.TMP(n));
    } else if (i == n) {
        Tt = Snd.TMP(i);
        // The highest level has nothing above it, so its layer reaches down instead.
        const double zb = std::max<double>(Z(i) - 1000.0, Z(1));
        depth = Z(i) - zb;
        Tb = tempAt(zb, Snd.TMP(1));
    }
    // Positive when the air cools with height, opposite to Thickness; a layer under 1 ft gives 0.
    return depth >= 1 ? static_cast<float>((Tb - Tt) * 1000 / depth) : 0.0f;
}

}  // namespace velt
