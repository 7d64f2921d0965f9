#include "analysis/CapeCin.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "analysis/Adiabats.h"
#include "analysis/Constants.h"
#include "analysis/EngineState.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kEpsilon = 0.62198;
constexpr double kGasConstant = 287.04;  // J/(kg K), dry air

bool Virtual() { return Pgm.CAPETempBase != 1; }

// Energy (J/kg) of the layer from q up to p between a parcel and its environment (K), from the
// mean of their differences at the two ends.
double LayerEnergy(double q, double p, double Tp, double TpPrev, double Te, double TePrev) {
    // The steps run on whole millibars: their logarithms come from a table.
    const long pm = static_cast<long>(p), qm = static_cast<long>(q);
    const double ln = pm == p && qm == q && pm >= 1 && qm >= 1 ? LnRatioOfMillibars(pm, qm) : vb::Log(q / p);
    return kGasConstant * ln * ((Tp + TpPrev) - (Te + TePrev)) / 2;
}

// Element p of a per-millibar array: checked, or (Fast) inside a range the integration has
// checked before its loop (see vb::Array::unchecked).
template <bool Fast>
float& At(vb::Array<float>& a, long p) {
    if constexpr (Fast) return a.unchecked(p);
    else return a(p);
}

// The running state of one integration.
struct Integration {
    bool lfcBase = true;
    bool virt = false;
    long start = 0;
    bool first = true;
    double q = 0, TpPrev = 0, TePrev = 0;
    bool hailStarted = false;
    double TphPrev = 0, TehPrev = 0;
};

// Energy inside the hail-growth zone: environment at or below -10 deg C, parcel at or above
// -30 deg C, the parcel clipped at -10 and the environment at -30.
template <bool Fast>
void HailZone(Integration& s, long p, double E, double envC) {
    auto& a = Analysis;
    const double parcelC = At<Fast>(a.ParcelTmb, p);
    if (!(E > 0 && envC <= -10 && parcelC >= -30)) return;
    double Tph = parcelC, Teh = envC;
    if (parcelC >= -10) Tph = -10;
    if (envC <= -30) Teh = -30;
    At<Fast>(a.HailEnvT, p) = static_cast<float>(Teh);
    At<Fast>(a.HailParcelT, p) = static_cast<float>(Tph);
    Tph += KelvinOffset;
    Teh += KelvinOffset;
    if (s.hailStarted)
        a.HailCAPE = static_cast<float>(a.HailCAPE + LayerEnergy(s.q, p, Tph, s.TphPrev, Teh, s.TehPrev));
    s.hailStarted = true;
    s.TphPrev = Tph;
    s.TehPrev = Teh;
}

// Where the step's energy counts; returns it as counted (below the CCL the CCL base turns it).
template <bool Fast>
double CountStep(const Integration& s, long p, double E) {
    auto& a = Analysis;
    auto add = [](float& total, double e) { total = static_cast<float>(total + e); };
    if (s.virt) {
        At<Fast>(a.CAPEmb, p) = static_cast<float>(E);
        if (E > 0) {
            add(a.CAPEplus, E);
            if (p >= a.CAPExkmPrs) add(a.CAPExkm, E);
        } else {
            add(a.CINval, E);
        }
    } else if (s.lfcBase) {
        // No positive area below the LCL; negative area there only when the parcel's own CCL
        // lies above its LCL.
        if (E > 0) {
            if (p < a.LCLprs) {
                At<Fast>(a.CAPEmb, p) = static_cast<float>(E);
                add(a.CAPEplus, E);
                if (p >= a.CAPExkmPrs) add(a.CAPExkm, E);
            }
        } else if (p < a.LCLprs || a.LPLccl < a.LCLprs) {
            At<Fast>(a.CAPEmb, p) = static_cast<float>(E);
            add(a.CINval, E);
        }
    } else {
        // Below the CCL a parcel warmer than its environment is heated from the ground, not
        // buoyant: its energy counts against it.
        if (p > a.CCLprs) E = -E;
        At<Fast>(a.CAPEmb, p) = static_cast<float>(E);
        if (E > 0) {
            if (p < a.CCLprs) add(a.CAPEplus, E);
        } else {
            add(a.CINval, E);
        }
    }
    return E;
}

// The steps of the integration, from the start up to the top level: the parcel on its dry then
// its saturated adiabat, and the energy of each step against the environment.
template <bool Fast>
void Steps(Integration& s, SaturatedAdiabat& adiabat, double theta, double Pd, long k, long interval) {
    auto& a = Analysis;
    const long top = Snd.PresLvl;
    for (long p = s.start; p >= Snd.PRS(top); p -= interval) {
        double Tp = p > Pd ? theta * DryAdiabatAtMillibar(p) : adiabat.At(p) + KelvinOffset;
        float& parcel = At<Fast>(a.ParcelTmb, p);
        parcel = static_cast<float>(Tp - KelvinOffset);
        if (s.virt) {
            double r = a.MixRatio(k);
            if (!(p > a.LCLprs)) {
                const double e = Vapor(parcel);
                r = kEpsilon * vb::Div(e, p - e);
            }
            parcel = static_cast<float>(
                vb::Round((KelvinOffset + parcel) * (1 + r / kEpsilon) / (1 + r) - KelvinOffset, 3));
            Tp = KelvinOffset + parcel;
        }
        if (p < a.CAPEendPrs) continue;  // above the EL nothing counts
        const double envC = At<Fast>(s.virt ? a.EnvTvmb : a.EnvTmb, p);
        const double Te = KelvinOffset + envC;
        double E = s.first ? 0 : LayerEnergy(s.q, p, Tp, s.TpPrev, Te, s.TePrev);
        HailZone<Fast>(s, p, E, envC);
        if (!s.first) E = CountStep<Fast>(s, p, E);
        s.q = p;
        s.TpPrev = Tp;
        s.TePrev = Te;
        s.first = false;
        if (E > 0) a.PosTopPrs = static_cast<int16_t>(p);
    }
}

// The integration from the parcel's start to the top of the sounding; nothing when no usable
// moist start exists.
void Integrate(Integration& s) {
    auto& a = Analysis;
    const long top = Snd.PresLvl;
    const long k = vb::CInt(Engine.LPLindex);
    const double P0 = Snd.PRS(k), T0 = Snd.TMP(k);
    double Pm, Tm, Pe;
    if (s.lfcBase) {
        Pm = a.LFCprs;
        Tm = a.LFCtemp;
        Pe = a.ELprs;
        if (a.LFCprs == 0 || s.virt) {
            Pm = a.LCLprs;
            Tm = a.LCLtemp;
        }
    } else {
        Pm = a.CCLprs;
        Tm = a.CCLtemp;
        Pe = a.cclELprs;
    }
    if (Pe == 0) Pe = Snd.PRS(top);
    if (Pm == 0) return;

    a.CAPEstartPrs = static_cast<int16_t>(vb::Int(P0));
    a.CAPEendPrs = static_cast<int16_t>(vb::Int(Pe) + 1);
    const double theta = Moisture(P0, s.lfcBase ? T0 : a.ConvTemp).theta;
    const double Pd = s.lfcBase ? a.LCLprs : a.CCLprs;  // top of the dry ascent
    const double thetaE = Moisture(Pm, Tm).thetaE;
    s.start = Modes.SoaringActive ? vb::CInt(Snd.PRS(1)) : static_cast<long>(vb::Int(P0));
    a.PosTopPrs = static_cast<int16_t>(s.start);
    const long interval = Pgm.CAPEInterval < 1 ? 1 : Pgm.CAPEInterval;  // a 0 step would never end

    SaturatedAdiabat adiabat(thetaE);
    // The loop's millibars lie between the start and the first whole millibar at or above the
    // top level's pressure; where every array it writes holds them, it reads them unchecked.
    const long lowest = static_cast<long>(std::ceil(Snd.PRS(top)));
    const long counted = std::max<long>(lowest, a.CAPEendPrs);
    const bool fast = a.ParcelTmb.covers(lowest, s.start) && (s.virt ? a.EnvTvmb : a.EnvTmb).covers(counted, s.start) &&
                      a.CAPEmb.covers(counted, s.start) && a.HailEnvT.covers(counted, s.start) &&
                      a.HailParcelT.covers(counted, s.start);
    if (fast) Steps<true>(s, adiabat, theta, Pd, k, interval);
    else Steps<false>(s, adiabat, theta, Pd, k, interval);
    a.CAPEtopPrs = a.CAPEendPrs;
}

}  // namespace

namespace {

// The environment of the last PreCAPE and what it was made from: the parcel passes of a run and
// the trial parcels of a search ask for it again and again over an unchanged profile.
struct KeptEnvironment {
    bool kept = false;
    long lower = 0, upper = 0, top = 0;
    bool virt = false;
    long lb = 0, ub = 0, vlb = 0, vub = 0;  // the arrays it was written into
    std::vector<float> prs, tmp, tv;        // levels lower..top
    long from = 0, to = 0;                  // the whole millibars written, from down to to
    std::vector<float> env, envV;
};

KeptEnvironment& Kept() {
    thread_local KeptEnvironment kept;
    return kept;
}

// Levels lower..top of a level array as plain memory, nullptr when it does not hold them.
const float* Levels(const vb::Array<float>& a, long lower, long top) {
    if (top < lower || !a.covers(lower, top)) return nullptr;
    return a.data() + (lower - a.lbound());
}

bool SameBits(const std::vector<float>& kept, const float* now) {
    return now && (kept.empty() || std::memcmp(kept.data(), now, kept.size() * sizeof(float)) == 0);
}

long Lower(const vb::Array<float>& a) { return a.allocated() ? a.lbound() : 0; }
long Upper(const vb::Array<float>& a) { return a.allocated() ? a.ubound() : -1; }

// The kept values of whole millibars from down to to, into an array that holds them.
void PutBack(vb::Array<float>& a, const std::vector<float>& kept, long from, long to) {
    if (from < to) return;
    if (!a.covers(to, from)) {
        for (long p = from, i = 0; p >= to; --p, ++i) a(p) = kept[static_cast<std::size_t>(i)];
        return;
    }
    for (long p = from, i = 0; p >= to; --p, ++i) a.unchecked(p) = kept[static_cast<std::size_t>(i)];
}

}  // namespace

void PreCAPE(long lower, long upper) {
    auto& a = Analysis;
    const long top = Snd.PresLvl;
    const bool virt = Virtual();
    KeptEnvironment& k = Kept();
    const float *prs = Levels(Snd.PRS, lower, top), *tmp = Levels(Snd.TMP, lower, top),
                *tv = virt ? Levels(a.VirtTemp, lower, top) : nullptr;
    // Only a range inside the levels it compares is kept (the loop reads no other level).
    const bool complete = lower >= 0 && upper <= top && prs && tmp && (!virt || tv);
    if (complete && k.kept && k.lower == lower && k.upper == upper && k.top == top && k.virt == virt &&
        k.lb == Lower(a.EnvTmb) && k.ub == Upper(a.EnvTmb) && k.vlb == Lower(a.EnvTvmb) &&
        k.vub == Upper(a.EnvTvmb) && SameBits(k.prs, prs) && SameBits(k.tmp, tmp) && (!virt || SameBits(k.tv, tv))) {
        PutBack(a.EnvTmb, k.env, k.from, k.to);
        if (virt) PutBack(a.EnvTvmb, k.envV, k.from, k.to);
        return;
    }
    k.kept = false;
    long L = lower, U = lower + 1;
    bool recompute = true;
    double T1 = 0, lnP1 = 0, slope = 0, Tv1 = 0, slopeV = 0;
    auto slopeOf = [](double a1, double a2, double ln1, double ln2) {
        const double m = ln1 == ln2 ? 0 : (a1 - a2) / (ln1 - ln2);
        return m == 0 ? 0.001 : m;
    };
    const long from = vb::CInt(Snd.PRS(lower));
    long written = from + 1;  // nothing written yet
    std::vector<float> env, envV;
    for (long p = from; p >= static_cast<long>(vb::Int(Snd.PRS(upper))); --p) {
        if (p == 0 || U > top) break;
        while (p < Snd.PRS(U) && U < top) {
            ++L;
            ++U;
            recompute = true;
        }
        if (recompute) {
            T1 = Snd.TMP(L) + 273.16;
            lnP1 = vb::Log(Snd.PRS(L));
            const double lnP2 = vb::Log(Snd.PRS(U));
            slope = slopeOf(T1, Snd.TMP(U) + 273.16, lnP1, lnP2);
            if (virt) {
                Tv1 = a.VirtTemp(L);
                slopeV = slopeOf(Tv1, a.VirtTemp(U), lnP1, lnP2);
            }
            recompute = false;
        }
        const double lnp = std::log(static_cast<double>(p));
        a.EnvTmb(p) = static_cast<float>(vb::Round(T1 - (lnP1 - lnp) * slope - 273.16, 3));
        if (virt) a.EnvTvmb(p) = static_cast<float>(vb::Round(Tv1 - (lnP1 - lnp) * slopeV - 273.16, 3));
        env.push_back(a.EnvTmb(p));
        if (virt) envV.push_back(a.EnvTvmb(p));
        written = p;
    }
    if (!complete) return;
    const std::size_t n = static_cast<std::size_t>(top - lower + 1);
    k = {true, lower, upper, top, virt, Lower(a.EnvTmb), Upper(a.EnvTmb), Lower(a.EnvTvmb), Upper(a.EnvTvmb),
         std::vector<float>(prs, prs + n), std::vector<float>(tmp, tmp + n),
         virt ? std::vector<float>(tv, tv + n) : std::vector<float>{}, from, written, std::move(env), std::move(envV)};
}

void CAPE() {
    auto& a = Analysis;
    const long size = static_cast<long>(vb::Int(Snd.PRS(1) + 0.5));
    a.CAPEmb.redim(size);
    a.HailEnvT.redim(size);
    a.HailParcelT.redim(size);
    a.CAPEplus = a.CINval = a.CAPExkm = a.HailCAPE = 0;
    a.CAPExkmPrs = a.CAPEstartPrs = a.CAPEendPrs = 0;

    Integration s;
    s.lfcBase = Pgm.CAPEBaseLevel_s == "LFC";
    s.virt = Virtual();
    // The low-level layer: CAPEdepth km above the ground.
    const double depthM = Pgm.CAPEdepth * 1000.0 + (Cfg.HeightMode_s == "MSL" ? Snd.ElevM : 0);
    const double layerTop = HeightPressure(depthM, "METER");
    if (layerTop != kNoHeightPlace) {
        a.CAPExkmPrs = vb::CInt(layerTop);
        Integrate(s);
    }

    // No EL and no buoyancy at the top: nothing to report.
    const int32_t elHeight = s.lfcBase ? a.ELhgt : a.cclELhgt;
    if ((elHeight == -999 || elHeight == 0) && a.ELtop == 0) a.CAPEplus = a.CINval = a.CAPExkm = 0;
    if (a.CAPEplus < 1) {
        a.CAPEplus = 0;
        a.CINval = 0;
        a.CAPEmb.redim(vb::CLng(Snd.PRS(1)));
    }
    if (a.CINval < -99999) a.CINval = 0;
}

void ClearLoneCin() {
    auto& a = Analysis;
    if (a.CAPEplus <= 1 && a.CINval < -1000) a.CAPEplus = a.CINval = 0;
}

void CapeShoot() {
    auto& a = Analysis;
    const long top = Snd.PresLvl;
    a.MPLhgt = 0;
    const double N = static_cast<double>(a.CAPEplus) + a.CINval;
    if (N <= 0) return;
    const bool virt = Virtual();
    double S = 0, q = 0, TpPrev = 0, TePrev = 0;
    bool first = true;
    for (long p = a.CAPEtopPrs; p >= Snd.PRS(top); --p) {
        const double Tp = KelvinOffset + a.ParcelTmb(p);
        const double Te = KelvinOffset + (virt ? a.EnvTvmb(p) : a.EnvTmb(p));
        if (!first) {
            S += LayerEnergy(q, p, Tp, TpPrev, Te, TePrev);
            a.CAPEtopPrs = static_cast<int16_t>(p);
            if (S <= -N) break;
        }
        q = p;
        TpPrev = Tp;
        TePrev = Te;
        first = false;
    }
    // The level pair around the MPL; at or above the top level, the top two levels.
    long k = 0;
    for (long l = top; l >= 1 && k == 0; --l)
        if (Snd.PRS(l) > a.CAPEtopPrs) k = l;
    if (k >= top) k = top - 1;
    if (k < 1) k = 1;
    const double f = vb::Div(a.CAPEtopPrs - Snd.PRS(k), static_cast<double>(Snd.PRS(k + 1)) - Snd.PRS(k));
    a.MPLhgt = static_cast<float>(a.LvlHgt(k) + f * (static_cast<double>(a.LvlHgt(k + 1)) - a.LvlHgt(k)) - Snd.ElevF);
}

void MultiLiftCalc() {
    auto& a = Analysis;
    const double P = Engine.LiftPrs;
    Snd.PRS(0) = Engine.LiftPrs;
    // Nine quantities at one pressure of levels 1 up, which level 0 is not among: one search.
    const ProfileLookup at;
    Snd.TMP(0) = static_cast<float>(at(P, quantity::Temperature));
    Snd.DPT(0) = static_cast<float>(at(P, quantity::DewPoint));
    a.WetBulbT(0) = static_cast<float>(at(P, quantity::WetBulb));
    a.ThetaE(0) = static_cast<float>(at(P, quantity::ThetaE));
    a.Theta(0) = static_cast<float>(at(P, quantity::Theta));
    a.RHpct(0) = static_cast<float>(at(P, quantity::RelHumidity));
    a.VirtTemp(0) = static_cast<float>(at(P, quantity::VirtualTemp));
    a.MixRatio(0) = static_cast<float>(at(P, quantity::MixingRatio) / 1000);
    a.SatVapPrs(0) = static_cast<float>(Vapor(Snd.TMP(0)));
    a.VapPrs(0) = static_cast<float>(Vapor(Snd.DPT(0)));
    // The level's own height, so that a saturated parcel's LCL lies there.
    a.LvlHgt(0) = vb::CLng(at(P, quantity::Height));
}

}  // namespace velt
