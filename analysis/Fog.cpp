#include "analysis/Fog.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "analysis/Adiabats.h"
#include "analysis/BatteryNeighbours.h"
#include "analysis/ClassicIndices.h"
#include "analysis/EngineState.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/FogLayerSettings.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;  // m per ft
constexpr double kMinFogDepth = 2;  // mb: a thinner humid run is no fog layer

// Fog kinds, as the table stores them.
constexpr int kIceFog = 1, kFreezingFog = 2, kWetFog = 3;

// Table columns.
constexpr long cTopP = 1, cTopH = 2, cKind = 3, cBaseP = 4, cBaseH = 5, cTopT = 6;

// One level of the work profile.
struct FogLevel {
    float T, P;
    int32_t H;
    float RHw, RHi;
};

// The level at fraction r from sounding level i to i + 1: ln p for the pressure, linear for
// the rest, the height to the whole foot (halves to even).
FogLevel Between(long i, double r) {
    const auto& s = Snd;
    const auto& a = Analysis;
    auto lin = [r](double lo, double hi) { return lo + r * (hi - lo); };
    FogLevel l{};
    l.T = static_cast<float>(lin(s.TMP(i), s.TMP(i + 1)));
    l.P = static_cast<float>(std::exp(lin(vb::Log(s.PRS(i)), vb::Log(s.PRS(i + 1)))));
    l.H = vb::CLng(lin(a.LvlHgt(i), a.LvlHgt(i + 1)));
    l.RHw = static_cast<float>(lin(a.RHpct(i), a.RHpct(i + 1)));
    l.RHi = static_cast<float>(lin(a.RHicePct(i), a.RHicePct(i + 1)));
    return l;
}

bool Crosses(double a, double b, double x) { return (a >= x && b < x) || (b >= x && a < x); }

// The sounding's levels with the 0 and -10 deg C crossings and the fog-threshold crossings
// inserted, by descending pressure (1-based; element 0 unused).
std::vector<FogLevel> FogProfile(float h) {
    const auto& s = Snd;
    const auto& a = Analysis;
    const long n = s.PresLvl;
    std::vector<FogLevel> w(1);
    for (long i = 1; i <= n; ++i) w.push_back({s.TMP(i), s.PRS(i), a.LvlHgt(i), a.RHpct(i), a.RHicePct(i)});
    for (long i = 1; i < n; ++i) {
        const double t1 = s.TMP(i), t2 = s.TMP(i + 1);
        // A pair crossing both values gets only the -10 deg C level.
        double x = 1;
        bool cross = false;
        if (Crosses(t1, t2, 0)) x = 0, cross = true;
        if (Crosses(t1, t2, -10)) x = -10, cross = true;
        if (!cross) continue;
        FogLevel l = Between(i, vb::Div(x - t1, t2 - t1));
        l.T = static_cast<float>(x);
        w.push_back(l);
    }
    for (long i = 1; i < n; ++i) {
        // A pair crossing on both humidities gets only the ice crossing.
        const vb::Array<float>* A = nullptr;
        if (Crosses(a.RHpct(i), a.RHpct(i + 1), h)) A = &a.RHpct;
        if (Crosses(a.RHicePct(i), a.RHicePct(i + 1), h)) A = &a.RHicePct;
        if (!A) continue;
        w.push_back(Between(i, vb::Div(h - (*A)(i), (*A)(i + 1) - static_cast<double>((*A)(i)))));
    }
    // Entries of equal pressure are copies of one level, so any order among them will do.
    if (static_cast<long>(w.size()) - 1 > n)
        std::stable_sort(w.begin() + 1, w.end(), [](const FogLevel& x, const FogLevel& y) { return x.P > y.P; });
    return w;
}

bool FogCondition(int kind, const FogLevel& l, float h) {
    switch (kind) {
        case kWetFog: return l.T >= 0 && l.RHw >= h;
        case kFreezingFog: return l.T >= -10 && l.T <= 0 && l.RHi >= h;
        default: return l.T <= -10 && l.RHi >= h;
    }
}

void SwapRows(vb::Array2<float>& t, long i, long j) {
    for (long c = 1; c <= 6; ++c) std::swap(t(i, c), t(j, c));
}

void RemoveRow(vb::Array2<float>& t, long k) {
    const long c = vb::CLng(t(0, 0));
    for (long r = k; r < c; ++r)
        for (long col = 1; col <= 6; ++col) t(r, col) = t(r + 1, col);
    t(0, 0) = static_cast<float>(c - 1);
}

// w(p, T) in g/kg.
double MixRatio(double P, double T) { return 1000 * Moisture(P, T).w; }

}  // namespace

void Fogs() {
    WHATSUB("Fogs");
    TraceCall("Fogs");
    auto& t = Analysis.FogLayerTable;
    t.redim(kMaxFogLayers, 6);
    const auto& s = Snd;
    // The humidities are 32-bit values, and so is the threshold they are held against: in
    // double precision 95 % lies above the 32-bit 0.95 of the crossing level the profile gets,
    // and a fog would end one level short of it.
    const float h = static_cast<float>(FogLayers.FogRHThreshold) / 100.0f;
    const double elev = s.ElevF;
    const std::vector<FogLevel> w = FogProfile(h);
    const long n = static_cast<long>(w.size()) - 1;
    const double maxTop = FogLayers.FogMaxHeight / kFoot + elev;

    long count = 0;
    for (int kind : {kWetFog, kFreezingFog, kIceFog}) {
        long stop = 0;
        for (long i = 1; i <= n - 1; ++i) {
            if (i <= stop || !FogCondition(kind, w[static_cast<std::size_t>(i)], h)) continue;
            long j = i + 1;
            while (j < n && FogCondition(kind, w[static_cast<std::size_t>(j)], h)) ++j;
            stop = j;
            if (j - i <= 1) continue;
            const FogLevel& b = w[static_cast<std::size_t>(i)];
            const FogLevel& top = w[static_cast<std::size_t>(j - 1)];
            // A full table ends the search as it stands: no ordering, no trimming.
            if (count == kMaxFogLayers) return;
            if (b.P - top.P < kMinFogDepth) continue;
            ++count;
            t(0, 0) = static_cast<float>(count);
            t(count, cKind) = static_cast<float>(kind);
            t(count, cBaseP) = b.P;
            t(count, cTopP) = top.P;
            t(count, cTopH) = static_cast<float>(top.H);
            t(count, cBaseH) = static_cast<float>(b.H);
            t(count, cTopT) = static_cast<float>(GetTEMP(top.P, quantity::Temperature, 0));
            if (top.H > maxTop) {
                --count;
                t(0, 0) = static_cast<float>(count);
            }
        }
    }
    if (count == 0) return;

    for (long i = 1; i < count; ++i)
        for (long j = i; j <= count; ++j)
            if (t(i, cTopP) < t(j, cTopP)) SwapRows(t, i, j);

    // The base limit; a layer resting on the one below it stays however high it starts.
    const double L = FogLayers.FogMaxBase / kFoot;
    for (long k = 1; k <= vb::CLng(t(0, 0));) {
        const bool resting = k != 1 && t(k, cBaseH) == t(k - 1, cTopH);
        if (t(k, cBaseH) - elev > L && !resting) RemoveRow(t, k);
        else ++k;
    }

    // Fog stops at the lowest cloud base.
    if (s.CloudCount >= 1) {
        const double B = s.CloudBase(1);
        const long c = vb::CLng(t(0, 0));
        for (long i = 1; i <= c; ++i) {
            if (t(i, cTopH) - elev <= B) continue;
            if (t(i, cBaseH) - elev > B) {
                t(0, 0) = static_cast<float>(i - 1);
            } else {
                t(0, 0) = static_cast<float>(i);
                t(i, cTopH) = static_cast<float>(elev + B);
                t(i, cTopP) = static_cast<float>(GetPRESS((elev + B) * kFoot));
                t(i, cTopT) = static_cast<float>(GetTEMP(t(i, cTopP), quantity::Temperature, 0));
            }
            break;
        }
    }
}

float FogStabilityIndex(double Ts, double Tds, double T850, double V850) {
    if (MissingDew(Tds) || MissingTemp(T850) || MissingDew(T850) || V850 == 999) return -999;
    return static_cast<float>(4 * Ts - 2 * (T850 + Tds) + V850);
}

namespace {

// The surface dew point whose mixing ratio at the surface matches the dew point's at the LCL;
// -999 without dew points on both sides of the LCL.
float FogPointOf() {
    const auto& s = Snd;
    const double lcl = Analysis.LCLprs;
    double p1 = 0, td1 = 999.9f, p2 = 0, td2 = 999.9f;
    for (long i = s.PresLvl; i >= 1; --i) {
        if (s.PRS(i) < lcl) continue;
        p1 = s.PRS(i);
        td1 = s.DPT(i);
        if (!MissingDew(td1)) break;
    }
    for (long i = 1; i <= s.PresLvl; ++i) {
        if (!(s.PRS(i) > 0 && s.PRS(i) < lcl)) continue;
        p2 = s.PRS(i);
        td2 = s.DPT(i);
        if (!MissingDew(td2)) break;
    }
    if (p1 == 0 || p2 == 0 || MissingDew(td1) || MissingDew(td2) || MissingDew(s.DPT(1))) return -999;

    // The dew point at the LCL, linear in ln p between the two levels.
    const double K1 = td1 + 273.16, K2 = td2 + 273.16;
    double slope = (K1 - K2) / (vb::Log(p1) - vb::Log(p2));
    if (slope == 0) slope = 0.001;
    const double TdL = K1 - (vb::Log(p1) - vb::Log(lcl)) * slope - 273.16;
    const double wL = MixRatio(lcl, TdL);

    // Secant iteration on the surface dew point. Its step count is bounded: a profile on which
    // it does not converge keeps the latest estimate instead of holding the analysis.
    const double p0 = s.PRS(1);
    double Tc = s.DPT(1), dc = wL - MixRatio(p0, Tc), k = 1, d = 1, Tn = Tc;
    const double e = wL / 1000;
    for (int step = 0; std::fabs(d) >= e && step < kFogPointSteps; ++step) {
        Tn = Tc - k * dc;
        const MoistureResult m = Moisture(p0, Tn);
        if (m.thetaE == kMoistureFailed) return s.DPT(1);
        d = wL - 1000 * m.w;
        if (d - dc == 0) break;
        k = (Tn - Tc) / (d - dc);
        Tc = Tn;
        dc = d;
    }
    return static_cast<float>(Tn);
}

}  // namespace

void FogCalc() {
    WHATSUB("FogCalc");
    TraceCall("FogCalc");
    auto& a = Analysis;
    const auto& s = Snd;
    a.FogFSI = FogStabilityIndex(s.TMP(1), s.DPT(1), a.T850, a.Spd850);
    a.FogPoint = FogPointOf();
    if (a.FogPoint == -999 || MissingDew(a.Tw850)) {
        a.FogThreat = -999;
        return;
    }
    // The 850-mb wet-bulb potential temperature.
    const double thetaW = LiftSat(Moisture(850, a.Tw850).thetaE, 1000);
    a.FogThreat = static_cast<float>(thetaW - a.FogPoint);
}

double FogGoneTop(double P) { return vb::RoundEven(P + 0.5); }

void FogGone() {
    WHATSUB("FogGone");
    TraceCall("FogGone");
    auto& a = Analysis;
    const auto& s = Snd;
    a.FogDisTmp = -999;
    const auto& t = a.FogLayerTable;
    if (s.PresLvl < 2 || MissingDew(s.DPT(1)) || !t.allocated() || t(0, 0) == 0) return;
    const double pt = FogGoneTop(t(vb::CLng(t(0, 0)), cTopP));
    if (!(s.PRS(s.PresLvl) <= pt)) return;

    // Mean mixing ratio from the ground to pt over the surface, the quarter and half points and
    // the top; the first missing dew point ends the sum, and a failing operation is skipped.
    const double p0 = s.PRS(1);
    double sum = MixRatio(p0, s.DPT(1));
    long count = 1;
    const double points[] = {vb::RoundEven(p0 - 0.25 * (p0 - pt) + 0.5), vb::RoundEven(p0 - 0.5 * (p0 - pt) + 0.5), pt};
    for (double p : points) {
        double td = 0;
        try {
            td = GetTEMP(p, quantity::DewPoint, 0);
        } catch (const vb::RuntimeError&) {
            continue;
        }
        if (MissingDew(td)) break;
        try {
            sum += MixRatio(p, td);
            ++count;
        } catch (const vb::RuntimeError&) {
        }
    }
    const double wm = sum / count;
    const float Tt = LiftMix(wm, pt);
    const double theta = Moisture(pt, Tt).theta;
    a.FogDisTmp = static_cast<float>(LiftDry(static_cast<float>(theta), static_cast<float>(p0)));
}

}  // namespace velt
