#include "analysis/ParcelSelection.h"

#include <algorithm>
#include <cmath>

#include "analysis/AnalysisHooks.h"
#include "analysis/EngineState.h"
#include "analysis/Moisture.h"
#include "analysis/SearchProgress.h"
#include "analysis/VeltCalc.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr double kEpsilon = 0.62198;
// The secant search of the mean-mixing-ratio dew point converges in a handful of steps; this
// many only bounds it on a pathological profile.
constexpr int kMaxSecantSteps = 1000;

// The surface level as level 0 of the parcel arrays.
void SurfaceAsLevelZero() {
    auto& a = Analysis;
    Snd.TMP(0) = Snd.TMP(1);
    Snd.DPT(0) = Snd.DPT(1);
    Snd.PRS(0) = Snd.PRS(1);
    a.SatVapPrs(0) = a.SatVapPrs(1);
    a.VapPrs(0) = a.VapPrs(1);
    a.MixRatio(0) = a.MixRatio(1);
    a.VirtTemp(0) = a.VirtTemp(1);
    a.Theta(0) = a.Theta(1);
}

// Level a's values replaced by the layer top's for the layer mean, and put back however the
// mean ends.
class LayerTopInPlace {
public:
    LayerTopInPlace(long a, float T, float Td, float w, int32_t H)
        : a_(a), T_(Snd.TMP(a)), Td_(Snd.DPT(a)), w_(Analysis.MixRatio(a)), H_(Analysis.LvlHgt(a)) {
        Snd.TMP(a) = T;
        Snd.DPT(a) = Td;
        Analysis.MixRatio(a) = w;
        Analysis.LvlHgt(a) = H;
    }
    ~LayerTopInPlace() {
        Snd.TMP(a_) = T_;
        Snd.DPT(a_) = Td_;
        Analysis.MixRatio(a_) = w_;
        Analysis.LvlHgt(a_) = H_;
    }
    LayerTopInPlace(const LayerTopInPlace&) = delete;
    LayerTopInPlace& operator=(const LayerTopInPlace&) = delete;

private:
    long a_;
    float T_, Td_, w_;
    int32_t H_;
};

// The height-weighted (trapezoid) mean of temperature, dew point and mixing ratio over levels
// 1..top into level 0 and MeanMixRat; a level without a dew point counts with the mean of the
// surface and top values.
void LayerMean(long top) {
    auto& a = Analysis;
    double W = 0, sT = 0, sTd = 0, sW = 0;
    for (long i = 1; i <= top; ++i) {
        double w = 0;
        if (i < top) w += (static_cast<double>(a.LvlHgt(i + 1)) - a.LvlHgt(i)) / 2;
        if (i > 1) w += (static_cast<double>(a.LvlHgt(i)) - a.LvlHgt(i - 1)) / 2;
        sT += w * Snd.TMP(i);
        if (Snd.DPT(i) == kMissingDewPoint) {
            sTd += w * (static_cast<double>(Snd.DPT(top)) + Snd.DPT(1)) / 2;
            sW += w * (static_cast<double>(a.MixRatio(top)) + a.MixRatio(1)) / 2;
        } else {
            sTd += w * Snd.DPT(i);
            sW += w * a.MixRatio(i);
        }
        W += w;
    }
    Snd.TMP(0) = static_cast<float>(vb::Div(sT, W));
    Snd.DPT(0) = static_cast<float>(vb::Div(sTd, W));
    a.MeanMixRat = static_cast<float>(vb::Div(sW, W));
}

// The dew point at the surface pressure whose mixing ratio is MeanMixRat, by the secant method
// from the level-0 dew point; the surface dew point when the moisture formula fails on the way.
float MeanMixDewPoint() {
    const double target = 1000.0 * Analysis.MeanMixRat;  // g/kg
    const double P1 = Snd.PRS(1);
    auto g = [&](const MoistureResult& m) { return target - 1000 * m.w; };
    double Td0 = Snd.DPT(0);
    double g0 = g(Moisture(P1, Td0));
    double s = 1, Td1 = Td0, previous = 1;
    const double tolerance = target / 1000;
    for (int step = 0; std::fabs(previous) >= tolerance && step < kMaxSecantSteps; ++step) {
        Td1 = Td0 - s * g0;
        const MoistureResult m = Moisture(P1, Td1);
        if (m.thetaE == kMoistureFailed) return Snd.DPT(1);
        const double g1 = g(m);
        if (g1 == g0) break;
        s = (Td1 - Td0) / (g1 - g0);
        Td0 = Td1;
        g0 = g1;
        previous = g1;
    }
    return static_cast<float>(Td1);
}

// The most unstable parcel's search by wet-bulb potential temperature: the saturated theta-e
// at the wet-bulb temperature grows with it; ties keep the lower level.
void BestByWetBulb() {
    const auto& a = Analysis;
    double best = -999;
    long chosen = 0;
    for (long i = 1; i <= Snd.PresLvl && Snd.PRS(1) - Snd.PRS(i) <= Pgm.SearchDepth; ++i) {
        const double v = Snd.DPT(i) == kMissingDewPoint ? 0 : Moisture(Snd.PRS(i), a.WetBulbT(i)).thetaE;
        if (v > best) {
            best = v;
            chosen = i;
        }
    }
    Engine.LPLindex = static_cast<float>(chosen == 0 ? 1 : chosen);
}

// The search's progress, in the window that hosts it or on the diagram.
class BestProgress {
public:
    BestProgress(long top, long bottom) : top_(top), bottom_(bottom) {
        text_ = "Calculating CAPE for each of the lower" + vb::Str(Pgm.SearchDepth) + " " + Pgm.PressureUnits_s +
                " levels.";
        if (Modes.SectionBuild && SearchProgress.SectionPanel) {
            host_ = SearchProgress.SectionPanel;
            host_->SetFloodColor(kSearchColor);
            host_->SetLine(1, text_);
            host_->SetVisible(true);
        } else if (Index.NumVelts <= 1 && SearchProgress.ProcessPanel) {
            host_ = SearchProgress.ProcessPanel;
            host_->SetFloodType(1);
            host_->SetLine(1, text_);
            host_->SetLine(2, "Reconfigure using Program Options (F9), Tab 3.");
        }
        if (host_) host_->Refresh();
    }
    void Step(long p) {
        ++steps_;
        const double percent = top_ == bottom_ ? 100.0 : (top_ - p) * 100.0 / (top_ - bottom_);
        if (host_) {
            host_->SetPercent(percent);
            host_->Refresh();
        } else {
            AnalysisHooks.ProgressBox(text_ + "  #" + vb::CStr(steps_),
                                      "Reconfigure using Program Options (F9), Tab 3");
        }
    }
    ~BestProgress() {
        EndDiagramProgress();
        if (!host_) return;
        host_->SetLine(1, "");
        if (host_ == SearchProgress.SectionPanel) {
            host_->SetFloodColor(kDoneColor);
            host_->SetVisible(false);
        } else {
            host_->SetLine(2, "");
            host_->SetFloodType(0);
        }
        host_->Refresh();
    }
    BestProgress(const BestProgress&) = delete;
    BestProgress& operator=(const BestProgress&) = delete;

private:
    static constexpr long kSearchColor = 255;     // the section panel's bar: red while searching,
    static constexpr long kDoneColor = 16711680;  // blue again afterwards
    long top_, bottom_;
    long steps_ = 0;
    std::string text_;
    ProgressHost* host_ = nullptr;
};

// One trial parcel from pressure p through a single parcel pass of the analysis run.
void LiftTrial(double p) {
    Pgm.LPLmode = 3;
    Engine.RecalcMode = 12;
    Engine.LiftPrs = static_cast<float>(p);
    VeltCalc(0);
}

// The most unstable parcel's search CAPE by CAPE; the surface parcel wins when its CAPE is at
// least the best found.
void BestByCape() {
    const KeepParcelLevel keepLevel;
    const int16_t keepMode = Pgm.LPLmode;
    struct Restore {
        int16_t mode;
        ~Restore() {
            Pgm.LPLmode = mode;
            Engine.MUSearch = 0;
        }
    } restore{keepMode};
    Engine.LPLindex = 0;
    Engine.MUSearch = -1;
    const long top = static_cast<long>(vb::Int(Snd.PRS(1)));
    long bottom = top - Pgm.SearchDepth;
    if (vb::CInt(Snd.PRS(Snd.PresLvl)) > bottom) bottom = vb::CInt(Snd.PRS(Snd.PresLvl));
    const float surfaceCape = Analysis.SBCAPE;

    BestProgress progress(top, bottom);
    float bestCape = 0;
    double chosen = top;
    for (long p = top; p >= bottom; --p) {
        LiftTrial(static_cast<double>(p));
        if (Analysis.CAPEplus > bestCape) {
            bestCape = Analysis.CAPEplus;
            chosen = static_cast<double>(p);
        }
        progress.Step(p);
    }
    if (surfaceCape >= bestCape) chosen = Snd.PRS(1);
    LiftTrial(chosen);  // leaves the chosen parcel in level 0
}

// Lower100 without the copy of its result.
void BuildLowerLayer() {
    auto& a = Analysis;
    auto& P = Snd.PRS;
    auto& T = Snd.TMP;
    auto& Td = Snd.DPT;
    const long top = Snd.PresLvl;
    if (Td(1) == kMissingDewPoint) {
        Engine.LPLindex = -1;
        Td(0) = Td(1);
        T(0) = T(1);
        P(0) = P(1);
        return;
    }
    if (top == 1) {
        Engine.LPLindex = -1;
        return;
    }
    if (Pgm.CCLMeanLayer == 0) {
        SurfaceAsLevelZero();
        a.MeanMixDewPt = Td(1);
        a.MeanMixRat = a.MixRatio(1);
        return;
    }

    // The layer: CCLMeanLayer mb, or the whole sounding when shallower; level 0 at its middle.
    double D = Pgm.CCLMeanLayer;
    if (P(1) - P(top) < D) D = P(1) - P(top);
    const float Ptop = vb::CInt(P(1) - D);
    P(0) = vb::CInt(P(1) - D / 2);

    // The level pair around the layer top, the upper one with a dew point.
    long up = top;
    for (long l = 2; l <= top; ++l) {
        if (P(l) <= Ptop) {
            up = l;
            break;
        }
    }
    const long tries = up;
    for (long n = 1; n <= tries; ++n)
        if (Td(up) == kMissingDewPoint) --up;
    up = std::max(up, 1L);
    const long lo = std::max(up - 1, 1L);
    if (up == 1) {
        a.MeanMixDewPt = Td(1);
        a.MeanMixRat = a.MixRatio(1);
        return;
    }

    const double lnLo = vb::Log(P(lo)), lnUp = vb::Log(P(up));
    auto fraction = [&](double p) { return lnLo == lnUp ? 0.0 : (lnLo - vb::Log(p)) / (lnLo - lnUp); };
    const double ft = fraction(Ptop);
    const int32_t Ht = vb::CLng(a.LvlHgt(lo) - ft * (static_cast<double>(a.LvlHgt(lo)) - a.LvlHgt(up)));
    a.LvlHgt(0) = vb::CLng((static_cast<double>(a.LvlHgt(1)) + Ht) / 2);
    const double fT = lo == 1 ? fraction(P(0)) : ft;
    T(0) = static_cast<float>(T(lo) - (static_cast<double>(T(lo)) - T(up)) * fT);
    if (Td(lo) == kMissingDewPoint) {
        Engine.LPLindex = -1;
        return;
    }
    const double floor = std::min(Td(lo), Td(up)) - 60.0;
    Td(0) = static_cast<float>(std::max(Td(lo) - (static_cast<double>(Td(lo)) - Td(up)) * fT, floor));
    const double Tdt = Td(lo) - (static_cast<double>(Td(lo)) - Td(up)) * ft;
    a.MixRatio(0) = static_cast<float>(Moisture(Ptop, Tdt).w);

    if (lo == 1) {
        // Only the surface lies inside the layer: level 0 keeps its mid-layer values.
        a.MeanMixRat = (a.MixRatio(1) + a.MixRatio(0)) / 2;
    } else {
        const LayerTopInPlace topValues(up, T(0), Td(0), a.MixRatio(0), Ht);
        LayerMean(up);
    }

    a.SatVapPrs(0) = static_cast<float>(Vapor(T(0)));
    a.VapPrs(0) = static_cast<float>(Vapor(Td(0)));
    a.MixRatio(0) = static_cast<float>(kEpsilon * vb::Div(a.VapPrs(0), P(0) - a.VapPrs(0)));
    a.VirtTemp(0) = static_cast<float>((1 + a.MixRatio(0) / kEpsilon) / (1 + a.MixRatio(0)) * (T(0) + 273.16));
    a.Theta(0) = static_cast<float>(vb::Pow(vb::Div(1000, P(0)), 0.2856) * (T(0) + 273.16));
    a.MeanMixDewPt = MeanMixDewPoint();
}

template <class T>
T AtZero(const vb::Array<T>& a) {
    return a.allocated() ? a(0) : T{};
}

template <class T>
void SetZero(vb::Array<T>& a, T v) {
    if (a.allocated()) a(0) = v;
}

// Level 0 as the mean lower-layer parcel left it.
void KeepLowerLayerParcel() {
    const auto& a = Analysis;
    auto& k = Analysis.LowerLayerParcel;
    k.kept = true;
    k.P = AtZero(Snd.PRS);
    k.T = AtZero(Snd.TMP);
    k.Td = AtZero(Snd.DPT);
    k.WetBulbT = AtZero(a.WetBulbT);
    k.ThetaE = AtZero(a.ThetaE);
    k.Theta = AtZero(a.Theta);
    k.RHpct = AtZero(a.RHpct);
    k.VirtTemp = AtZero(a.VirtTemp);
    k.MixRatio = AtZero(a.MixRatio);
    k.SatVapPrs = AtZero(a.SatVapPrs);
    k.VapPrs = AtZero(a.VapPrs);
    k.LvlHgt = AtZero(a.LvlHgt);
}

}  // namespace

void Lower100() {
    BuildLowerLayer();
    KeepLowerLayerParcel();
}

void LowerLayerParcelToLevelZero() {
    auto& a = Analysis;
    const auto& k = a.LowerLayerParcel;
    if (!k.kept) return;
    SetZero(Snd.PRS, k.P);
    SetZero(Snd.TMP, k.T);
    SetZero(Snd.DPT, k.Td);
    SetZero(a.WetBulbT, k.WetBulbT);
    SetZero(a.ThetaE, k.ThetaE);
    SetZero(a.Theta, k.Theta);
    SetZero(a.RHpct, k.RHpct);
    SetZero(a.VirtTemp, k.VirtTemp);
    SetZero(a.MixRatio, k.MixRatio);
    SetZero(a.SatVapPrs, k.SatVapPrs);
    SetZero(a.VapPrs, k.VapPrs);
    SetZero(a.LvlHgt, k.LvlHgt);
}

void Best() {
    if (Pgm.BestParcelMethod == 1) BestByCape();
    else BestByWetBulb();
}

}  // namespace velt
