#include "analysis/ParcelLevels.h"

#include <cmath>
#include <optional>

#include "analysis/Adiabats.h"
#include "analysis/Constants.h"
#include "analysis/EngineState.h"
#include "analysis/Moisture.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kEpsilon = 0.62198;  // molecular weight ratio of water vapour to dry air

bool DryBase() { return Pgm.CAPETempBase == 1; }

double Log10(double v) { return vb::Log(v) / static_cast<double>(Ln10); }

// Virtual temperature (K) of saturated air at P (mb) and T (deg C).
double SaturatedVirtualTemp(double P, double T) {
    const double e = Vapor(T);
    const double w = kEpsilon * vb::Div(e, P - e);
    return (1 + w / kEpsilon) / (1 + w) * (T + 273.16);
}

// Hypsometric thickness (feet) from Pa up to Pb for the mean virtual temperature Tvm (K).
double ThicknessFeet(double Tvm, double Pa, double Pb) {
    return Tvm * 221.266 * vb::Log(vb::Div(Pa, Pb)) / static_cast<double>(Ln10);
}

// Height (feet above ground) of P on the layer that starts at pressure level i, using the
// mean virtual temperature of level i and of saturated air at (P, T).
int32_t HeightAboveLevel(long i, double P, double T) {
    const auto& a = Analysis;
    const double Tvm = (SaturatedVirtualTemp(P, T) + a.VirtTemp(i)) / 2;
    return vb::CLng(ThicknessFeet(Tvm, Snd.PRS(i), P) + a.LvlHgt(i) - Snd.ElevF);
}

// Height (feet above ground) of P by ln-p interpolation between level i and the one above it.
int32_t InterpolatedHeight(long i, double P) {
    const auto& a = Analysis;
    const double lnI = vb::Log(Snd.PRS(i));
    double h = vb::Div(static_cast<double>(a.LvlHgt(i)) - a.LvlHgt(i + 1), lnI - vb::Log(Snd.PRS(i + 1)));
    if (h == 0) h = 0.001;
    return vb::CLng(a.LvlHgt(i) - (lnI - vb::Log(P)) * h - Snd.ElevF);
}

// The highest level from `from` down to 1 whose pressure is above P; 0 for none.
long LevelBelow(long from, double P) {
    for (long l = from; l >= 1; --l)
        if (Snd.PRS(l) > P) return l;
    return 0;
}

// The levels around the LCL, j the first from level 2 up whose pressure is below it (the top
// level when none is), i the one under it, and the LCL's place between them in ln p.
struct LclBracket {
    long i, j;
    double f;
};
LclBracket AroundLcl() {
    const long top = Snd.PresLvl;
    const float P = Analysis.LCLprs;
    long j = top;
    for (long l = 2; l <= top; ++l) {
        if (Snd.PRS(l) < P) {
            j = l;
            break;
        }
    }
    const long i = j - 1;
    const double lnI = vb::Log(Snd.PRS(i));
    return {i, j, vb::Div(vb::Log(P) - lnI, vb::Log(Snd.PRS(j)) - lnI)};
}

// A temperature line through levels i and j, linear in ln p (K).
struct LnPLine {
    double Ti, lnPi, slope;
    double operator()(double p) const { return Ti - (lnPi - vb::Log(p)) * slope; }
};
LnPLine MakeLine(long i, long j, double Ti, double Tj) {
    const double lnI = vb::Log(Snd.PRS(i)), lnJ = vb::Log(Snd.PRS(j));
    double m = lnI == lnJ ? 0.001 : (Ti - Tj) / (lnI - lnJ);
    if (m == 0) m = 0.001;
    return {Ti, lnI, m};
}

// Walks from p0 in whole millibars toward higher pressure until the difference gets worse,
// turns back, and stops at the second worse step: the answer is the point before it, where the
// difference is smallest. For the EL only a strictly larger difference is worse, and the walk
// gives up (no answer) below the surface or at 0 mb. The level pair around p0 brackets the
// answer, so the walk ends within a few steps; the step limit only guards against a damaged
// profile keeping it going (no answer then either).
template <class Difference>
std::optional<double> WalkToSmallest(double p0, Difference diff, bool equilibriumLevel) {
    constexpr int kMaxSteps = 10000;
    double p = p0;
    double D = diff(p0);
    double step = 1;
    int worse = 0;
    for (int n = 0; n < kMaxSteps; ++n) {
        const double previous = p;
        p += step;
        if (equilibriumLevel && (p > Snd.PRS(1) || p <= 0)) return std::nullopt;
        const double d = diff(p);
        if (equilibriumLevel ? d > D : d >= D) {
            if (++worse == 2) return previous;
            step = -step;
        }
        D = d;
    }
    return std::nullopt;
}

}  // namespace

void LCL() {
    auto& a = Analysis;
    const long k = vb::CInt(Engine.LPLindex);
    a.LCLhgt = 0;
    if (Snd.DPT(k) == kMissingDewPoint || Snd.PresLvl == 1) return;
    // A supersaturated parcel starts saturated: the sounding's own dew point is lowered.
    if (Snd.TMP(k) < Snd.DPT(k)) Snd.DPT(k) = Snd.TMP(k);
    const float P = Snd.PRS(k), T = Snd.TMP(k), Td = Snd.DPT(k);
    if (P == 0) {
        a.LCLprs = 0;
        return;
    }
    const double theta = Moisture(P, T).theta;
    const double wp = Moisture(P, Td).w;
    if (T == Td) {
        a.LCLprs = P;
        a.LCLtemp = T;
        a.LCLhgt = a.LvlHgt(k);
        return;
    }

    // First estimate from the condensation temperature on the dry adiabat.
    a.LCLtemp = static_cast<float>(Condense(T, Td));
    a.LCLprs = vb::CSng(P * vb::Pow((a.LCLtemp + 273.16) / (T + 273.16), 3.503854));
    const double Tvm = (SaturatedVirtualTemp(a.LCLprs, a.LCLtemp) + a.VirtTemp(k)) / 2;
    a.LCLhgt = vb::CLng(ThicknessFeet(Tvm, P, a.LCLprs)) + a.LvlHgt(k);

    // Refinement: up the dry adiabat in 0.1-mb steps from 7 mb below the estimate until the
    // saturation mixing ratio crosses the parcel's.
    const float first = a.LCLprs;
    double Ps = first + 7.0, Tdry = 0, d = 0;
    int firstSign = 2;
    do {
        Ps -= 0.1;
        Tdry = theta * vb::Pow(Ps / 1000, 0.2856) - KelvinOffset;
        d = 1000 * (wp - MixingRatioOf(Ps, Tdry));
        if (firstSign == 2) firstSign = vb::Sgn(d);
        else if (vb::Sgn(d) != firstSign) break;
        if (!(Ps > first)) break;
    } while (std::fabs(d) > 0.001);
    a.LCLtemp = static_cast<float>(Tdry);
    a.LCLprs = static_cast<float>(Ps);

    const long top = Snd.PresLvl;
    if (a.LCLprs < Snd.PRS(top)) {
        a.LCLprs = 0;
        a.LCLhgt = 0;
        return;
    }
    const LclBracket b = AroundLcl();
    a.LCLhgt =
        static_cast<int32_t>(vb::Fix(a.LvlHgt(b.i) + b.f * (static_cast<double>(a.LvlHgt(b.j)) - a.LvlHgt(b.i))));
}

void LI() {
    auto& a = Analysis;
    a.LIval = 99999;
    if (Snd.PresLvl == 1 || a.LCLprs == 0) return;
    a.ParcelThetaE = static_cast<float>(Moisture(a.LCLprs, a.LCLtemp).thetaE);
    if (a.LCLprs < 500 || Snd.PRS(Snd.PresLvl) > 500) return;
    Words.MSG.clear();
    const float Tp = LiftSat(a.ParcelThetaE, 500);
    if (Words.MSG != word::LiftSatError) a.LIval = vb::CLng(static_cast<double>(a.T500) - Tp);
}

void CCL() {
    auto& a = Analysis;
    a.CCLprs = 0;
    a.CCLhgt = 99999;
    a.CCLtemp = 0;
    const long top = Snd.PresLvl;
    const bool surfaceMean = Engine.LPLindex == -1;
    const long k = surfaceMean ? 1 : vb::CInt(Engine.LPLindex);
    const float P0 = Snd.PRS(k);
    long start = 0;
    for (long l = 1; l <= top && start == 0; ++l)
        if (Snd.PRS(l) <= P0) start = l;
    if (start == 0) return;
    const double wp = surfaceMean ? a.MeanMixRat : a.MixRatio(k);

    // The pair of levels between which the saturation mixing ratio falls to the parcel's.
    auto ws = [&](long l) { return kEpsilon * vb::Div(a.SatVapPrs(l), Snd.PRS(l) - a.SatVapPrs(l)); };
    long i = 0, j = 0;
    for (long l = start; l <= top; ++l) {
        if (l > 1 && ws(l) <= wp && ws(l - 1) >= wp) {
            i = l - 1;
            j = l;
            break;
        }
    }
    if (j == 0) return;

    // The temperature line through the pair, linear in log10 p.
    const double Li = Log10(Snd.PRS(i)), Lj = Log10(Snd.PRS(j));
    double slope = Li == Lj ? 0.001 : ((Snd.TMP(i) + 273.16) - (Snd.TMP(j) + 273.16)) / (Li - Lj);
    if (slope == 0) slope = 0.001;
    const double b = slope * Li - Snd.TMP(i);
    auto line = [&](double p) { return slope * Log10(p) - b; };

    const double wi = Moisture(Snd.PRS(i), Snd.TMP(i)).w, wj = Moisture(Snd.PRS(j), Snd.TMP(j)).w;
    const double f = wi == wj ? 0 : (wi - wp) / (wi - wj);
    a.CCLprs = static_cast<float>(Snd.PRS(i) - f * (Snd.PRS(i) - Snd.PRS(j)));
    a.CCLtemp = static_cast<float>(line(a.CCLprs));

    // Secant refinement on the line, mixing ratios in g/kg; damped where the air is warm.
    double P2 = a.CCLprs;
    try {
        auto residual = [&](double p) { return 1000 * (wp - MixingRatioOf(p, line(p))); };
        double P1 = P2;
        double D = residual(P1);
        double s = a.CCLtemp > 30 ? 0.01 : a.CCLtemp > 20 ? 0.05 : 0.1;
        const double damping = a.CCLtemp > 20 ? 0.1 : a.CCLtemp < -40 ? 0.01 : 1;
        const double tolerance = wp;  // wp / 1000 of the g/kg residual
        for (int pass = 1; pass <= 999; ++pass) {
            P2 = P1 - s * D;
            if (P2 < 0 || P2 > 1100) {
                s = -s / 2;
                P2 = P1 - s * D;
                if (P2 < 0) {
                    a.CCLprs = 0;
                    a.CCLtemp = 0;
                    return;
                }
            }
            const double d = residual(P2);
            if (std::fabs(d) < tolerance || d == D) break;
            s = (P2 - P1) * damping / (d - D);
            P1 = P2;
            D = d;
        }
    } catch (const vb::RuntimeError&) {
        return;  // the first estimates stand
    }

    a.CCLprs = static_cast<float>(P2);
    if (a.CCLprs >= Snd.PRS(1)) {
        a.CCLprs = 0;
        return;
    }
    a.CCLtemp = static_cast<float>(line(P2));
    a.CCLhgt = HeightAboveLevel(i, a.CCLprs, a.CCLtemp);
}

void LFC() {
    auto& a = Analysis;
    a.LFCprs = 0;
    if (a.LCLprs == 0) return;
    const long top = Snd.PresLvl;
    const bool dry = DryBase();
    long c = 1;
    for (long l = 1; l <= top; ++l)
        if (Snd.PRS(l) >= a.LCLprs) c = l;

    auto envThetaES = [&](long l) -> double {
        return dry ? a.ThetaES(l) : Moisture(Snd.PRS(l), a.VirtTemp(l) - 273.16).thetaE;
    };
    const double pe = a.ParcelThetaE;
    long j = 0;
    for (long l = c + 1; l <= top && j == 0; ++l)
        if (envThetaES(l) < pe) j = l;
    if (j == 0) return;
    const long i = j - 1;
    const double thi = envThetaES(i), thj = envThetaES(j);
    if (pe > thi || pe < thj || std::fabs(thi - thj) > 100) return;

    const double lnI = vb::Log(Snd.PRS(i)), lnJ = vb::Log(Snd.PRS(j));
    const double P1 = std::exp(lnI - (lnI - lnJ) * (thi - pe) / (thi - thj));
    const LnPLine T = dry ? MakeLine(i, j, Snd.TMP(i) + 273.16, Snd.TMP(j) + 273.16)
                          : MakeLine(i, j, a.VirtTemp(i), a.VirtTemp(j));
    const std::optional<double> walk = WalkToSmallest(
        P1, [&](double p) { return std::fabs(pe - Moisture(p, T(p) - 273.16).thetaE); }, false);
    if (!walk) return;
    const double best = *walk;

    a.LFCprs = static_cast<float>(best);
    a.LFCtemp = static_cast<float>(T(best) - 273.16);
    const int32_t h = HeightAboveLevel(i, a.LFCprs, a.LFCtemp);
    a.LFChgt = h < 0 ? 0 : h;
}

void Cap() {
    auto& a = Analysis;
    const long top = Snd.PresLvl;
    const long k = vb::CInt(Engine.LPLindex);
    const bool dry = DryBase();
    const double thp = dry ? a.Theta(k) : vb::Pow(vb::Div(1000, Snd.PRS(k)), 0.2856) * a.VirtTemp(k);
    auto Te = [&](long l) -> double { return dry ? Snd.TMP(l) : a.VirtTemp(l) - 273.16; };

    double cap = 0;
    if (Snd.TMP(k) != Snd.DPT(k)) {
        const LclBracket b = AroundLcl();
        cap = Te(b.i) + b.f * (Te(b.j) - Te(b.i)) - a.LCLtemp;
    }
    // Above the LCL each level's saturated solve starts from the level below's answer.
    bool saturated = false;
    double below = 0;
    for (long l = k + 1; l <= top && Snd.PRS(l) > a.LFCprs; ++l) {
        const float P = Snd.PRS(l);
        double Tp;
        if (P >= a.LCLprs) {
            Tp = thp / vb::Pow(vb::Div(1000, P), 0.2856) - 273.16;
        } else {
            Tp = saturated ? SaturatedTemperature(a.ParcelThetaE, P, below) : LiftSat(a.ParcelThetaE, P);
            saturated = Words.MSG != word::LiftSatError;
            below = Tp;
        }
        if (Te(l) - Tp > cap) cap = Te(l) - Tp;
    }
    a.CAPval = static_cast<float>(cap);
}

void EL(int mode) {
    auto& a = Analysis;
    const long top = Snd.PresLvl;
    const bool ccl = mode == 1;
    float& outP = ccl ? a.cclELprs : a.ELprs;
    float& outT = ccl ? a.cclELtemp : a.ELtemp;
    int32_t& outH = ccl ? a.cclELhgt : a.ELhgt;
    auto none = [&] {
        outP = 0;
        outT = 0;
        outH = -999;
    };
    const float baseP = ccl ? a.CCLprs : a.LFCprs;
    const float baseT = ccl ? a.CCLtemp : a.LFCtemp;
    if (baseP == 0) return none();
    const double thp = Moisture(baseP, baseT).thetaE;
    if (thp > a.ThetaES(top)) {
        a.ELtop = Snd.PRS(top);
        return none();
    }

    // Down from the top to the first level where the parcel is no longer warmer; levels at 50 mb
    // or higher up never bracket the EL.
    long i = 0;
    for (long l = top - 1; l >= 1 && i == 0; --l) {
        if (Snd.PRS(l) >= baseP) return none();
        if (Snd.PRS(l) <= 50) continue;
        if (a.ThetaES(l) <= thp) i = l;
    }
    if (i == 0) return none();
    const long j = i + 1;
    const double thi = a.ThetaES(i), thj = a.ThetaES(j);
    double f = vb::Div(thi - thp, thi - thj);
    if (f < -2000) return;
    if (std::fabs(f) > 10000) f = 0;
    const double lnI = vb::Log(Snd.PRS(i)), lnJ = vb::Log(Snd.PRS(j));
    const double P1 = std::exp(lnI - f * (lnI - lnJ));
    const LnPLine T = MakeLine(i, j, Snd.TMP(i) + 273.16, Snd.TMP(j) + 273.16);
    const std::optional<double> p = WalkToSmallest(
        P1, [&](double q) { return std::fabs(thp - Moisture(q, T(q) - 273.16).thetaE); }, true);
    if (!p) return none();
    outP = static_cast<float>(*p);
    outT = static_cast<float>(T(*p) - 273.16);
    outH = HeightAboveLevel(i, outP, outT);
}

void LFCvirt() {
    auto& a = Analysis;
    for (double p = a.LCLprs; p >= a.CAPEendPrs + 1; p -= 1) {
        const long q = vb::CLng(p);
        const float Tp = a.ParcelTmb(q), Te = a.EnvTvmb(q);
        if (!(Tp != 0 && Tp > Te && Te > a.EnvTvmb(q - 1))) continue;
        const double A = std::fabs(Te - Tp), B = std::fabs(a.ParcelTmb(q + 1) - a.EnvTvmb(q + 1));
        if (A == 0 && B == 0) continue;
        double lfc = p + A / (A + B);
        if (lfc > Snd.PRS(1)) lfc = Snd.PRS(1);
        if (lfc > a.LCLprs) continue;
        a.LFCprs = static_cast<float>(lfc);
        a.LFCtemp = Tp;
        long i = LevelBelow(Snd.PresLvl - 1, a.LFCprs);
        if (i < 1) i = 1;  // an LFC at the surface
        a.LFChgt = InterpolatedHeight(i, a.LFCprs);
        return;
    }
}

void ELvirt() {
    auto& a = Analysis;
    if (a.LFCprs == 0) return;
    const long top = Snd.PresLvl;
    // Up from the LFC the first buoyant millibar seen from the top.
    for (long p = vb::CLng(Snd.PRS(top)); p <= vb::CLng(a.LFCprs); ++p) {
        const float Tp = a.ParcelTmb(p);
        if (!(Tp != 0 && Tp >= a.EnvTvmb(p))) continue;
        const double A = std::fabs(a.EnvTvmb(p) - Tp), B = std::fabs(a.ParcelTmb(p - 1) - a.EnvTvmb(p - 1));
        if (A == 0 && B == 0) continue;
        const double f = B / (A + B);
        a.ELprs = static_cast<float>(p - f);
        a.ELtemp = static_cast<float>(Tp - A * f);
        long i = LevelBelow(top, a.ELprs);
        if (i == top) return;  // above the top level: the height stays
        if (i < 1) i = 1;
        a.ELhgt = InterpolatedHeight(i, a.ELprs);
        return;
    }
}

void LFCxLCLcalc() {
    auto& a = Analysis;
    a.LFCxLCL = 9999;
    if (a.LFCprs != 0 && a.LCLprs != 0)
        a.LFCxLCL = vb::CInt(std::fabs(static_cast<double>(Snd.ElevF) + a.LFChgt - a.LCLhgt) * 0.3048);
}

}  // namespace velt
