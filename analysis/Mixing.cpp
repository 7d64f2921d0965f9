#include "analysis/Mixing.h"

#include <cmath>
#include <string>

#include "analysis/AnalysisHooks.h"
#include "analysis/Constants.h"
#include "analysis/EngineState.h"
#include "analysis/ProfileLookups.h"
#include "analysis/VeltCalc.h"
#include "core/DiagramDisplay.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr std::string_view kMixWord = "MixDALR";
constexpr std::string_view kNoMix = "NoMix";
constexpr std::string_view kGoMix = "GoMix";

// CAPETempBase back to the whole number it was, however the run ends.
class KeepCapeBase {
public:
    KeepCapeBase() : saved_(vb::CInt(Pgm.CAPETempBase)) {}
    ~KeepCapeBase() { Pgm.CAPETempBase = saved_; }
    int16_t saved() const { return saved_; }
    KeepCapeBase(const KeepCapeBase&) = delete;
    KeepCapeBase& operator=(const KeepCapeBase&) = delete;

private:
    int16_t saved_;
};

// The optional per-level columns that follow PRS: they move with an inserted level.
template <class Each>
void ForEachLevelColumn(Each each) {
    const long n = Snd.PresLvl;
    auto present = [n](vb::Array<float>& c) { return c.allocated() && c.ubound() >= n; };
    for (vb::Array<float>* c : {&Snd.OZONE, &Snd.LIQW, &Snd.VDEN, &Snd.OMEGA, &Snd.CLOUDFRAC})
        if (present(*c)) each(*c);
    for (long c = 1; c <= 3; ++c)
        if (!Snd.ExtraName(c).empty() && PressureLevelSet(Snd.ExtraSet(c)) && present(Snd.ExtraData(c)))
            each(Snd.ExtraData(c));
}

// A new pressure level at index k, the levels from k up moving one up; each moved level's kept
// copy takes its current values, the new level takes the optional columns of the level above.
void InsertLevel(long k, float P, float T, float Td) {
    const long n = Snd.PresLvl + 1;
    ForEachLevelColumn([n, k](vb::Array<float>& c) {
        c.redimPreserve(n);
        for (long i = n; i >= k + 1; --i) c(i) = c(i - 1);
    });
    for (vb::Array<float>* c : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Kept.KeptPRS, &Kept.KeptTMP, &Kept.KeptDPT})
        c->redimPreserve(n);
    Snd.PresLvl = static_cast<int16_t>(n);
    for (long i = n; i >= k + 1; --i) {
        Snd.PRS(i) = Snd.PRS(i - 1);
        Snd.TMP(i) = Snd.TMP(i - 1);
        Snd.DPT(i) = Snd.DPT(i - 1);
        Kept.KeptPRS(i) = Snd.PRS(i);
        Kept.KeptTMP(i) = Snd.TMP(i);
        Kept.KeptDPT(i) = Snd.DPT(i);
    }
    Snd.PRS(k) = Kept.KeptPRS(k) = P;
    Snd.TMP(k) = Kept.KeptTMP(k) = T;
    Snd.DPT(k) = Kept.KeptDPT(k) = Td;
}

// Weight of level i in a layer from the surface up to Pt: 1 at the surface, 0 at the top.
double LayerWeight(long i, double Pt) {
    const double D = Snd.PRS(1) - Pt;
    return D == 0 ? 0 : (Snd.PRS(i) - Pt) / D;
}

// The mixing of the sounding below the top Pt (modes 1 to 3): a top level, the temperatures
// along the dry adiabat (or the forecast change falling off with depth) and the dew points.
void MixBelowTop(MixOutcome& out, double& value, float Pt, double thetaM, bool fixedDepth) {
    const float Tt = static_cast<float>(GetTEMP(Pt, quantity::Temperature, 0));
    const float Tdt = static_cast<float>(GetTEMP(Pt, quantity::DewPoint, 0));
    const long k = out.level;
    if (Pt != Snd.PRS(1)) {
        if (Pt == vb::CInt(Snd.PRS(k - 1)) || Pt == vb::CInt(Snd.PRS(k))) {
            Snd.TMP(k - 1) = Kept.KeptTMP(k - 1) = Tt;
            Snd.DPT(k - 1) = Kept.KeptDPT(k - 1) = Tdt;
        } else {
            InsertLevel(k, Pt, Tt, Tdt);
        }
        if (fixedDepth) {
            const double d = Snd.TMP(1) - Kept.KeptTMP(1);
            for (long i = 2; i <= k - 1; ++i) {
                const double w = LayerWeight(i, Pt);
                Snd.TMP(i) = static_cast<float>(Snd.TMP(i) + d * w * w);
            }
        } else {
            // The surface too: it comes back from the rounded theta a hundredth lower.
            for (long i = 1; i <= k - 1; ++i)
                Snd.TMP(i) = static_cast<float>(thetaM / vb::Pow(vb::Div(1000, Snd.PRS(i)), 0.2856) - 273.16);
        }
    }
    if (Sys.DALRMixOption == 2 && value != Snd.DPT(1)) {
        const double dd = Snd.DPT(1) - Kept.KeptDPT(1);
        for (long i = 2; i <= k - 1; ++i) {
            if (Snd.DPT(i) == kMissingDewPoint) continue;
            const double w = LayerWeight(i, Pt);
            Snd.DPT(i) = static_cast<float>(Snd.DPT(i) + dd * w * w);
        }
    }
    value = Snd.DPT(1);
}

// The fixed-depth layer of a forecast step: the level above the forecast mixing depth, 0 when
// the sounding does not reach it.
long ForecastLayerTop(float& Pt) {
    Pt = static_cast<float>(GetPRESS(Mixing.ForecastMixDepth + static_cast<double>(Snd.ElevM)));
    for (long l = Snd.PresLvl; l >= 1; --l)
        if (Snd.PRS(l) >= Pt) return l + 1;
    return 0;
}

}  // namespace

double ThermalBracket::reference(long i) const {
    return Pgm.CAPETempBase == 1 ? Analysis.Theta(i) : Analysis.ThetaV(i);
}

float ThermalBracket::pressureOf(double t, bool limitToSurface) const {
    const long i = upper, j = upper - 1;
    const double thI = reference(i), thJ = reference(j);
    const double p = thI == thJ ? Snd.PRS(j) : Snd.PRS(j) + (Snd.PRS(i) - Snd.PRS(j)) * (t - thJ) / (thI - thJ);
    float P = vb::CInt(p);
    if (limitToSurface && P > Snd.PRS(1)) P = vb::CInt(Snd.PRS(1));
    return P;
}

ThermalBracket ThermalCrossing(double surfaceTemp) {
    ThermalBracket b;
    const long top = Snd.PresLvl;
    b.thetaS = vb::Round(vb::Pow(vb::Div(1000, Snd.PRS(1)), 0.2856) * (surfaceTemp + KelvinOffset), 3);
    if (b.thetaS > b.reference(top)) return b;
    for (long l = 2; l <= top; ++l)
        if (vb::Round(b.reference(l), 3) > b.thetaS) {
            b.upper = static_cast<int16_t>(l);
            break;
        }
    return b;
}

ThermalTop Thrml(double surfaceTemp) {
    ThermalTop t;
    Words.MSG.clear();
    const ThermalBracket b = ThermalCrossing(surfaceTemp);
    if (b.upper == 0) return t;
    t.level = b.upper;
    t.topPrs = b.pressureOf(b.thetaS);
    t.thetaS = b.thetaS;
    return t;
}

void MixDALR(int16_t mode, double& value, MixOutcome& out) {
    const KeepCapeBase keepBase;
    if (mode >= 1) Pgm.CAPETempBase = 1;
    auto closing = [&] {
        if (Engine.MixRedraw == -1) {
            out.surfaceEdited = false;
            if (Mixing.Redraw) Mixing.Redraw();
            else AnalysisHooks.RebuildDiagram();
        }
    };
    auto finish = [&] {
        out.hotSpot = 0;
        out.surfaceEdited = false;
    };

    bool fixedDepth = false;
    float Pt = 0;
    if (mode == 2) {
        const bool warming = value == 1;
        value = -999;
        if (!warming || Sys.ForecastWarmingTmp) {
            const long k = ForecastLayerTop(Pt);
            if (k == 0) return finish();
            out.level = static_cast<int16_t>(k);
            out.topPressure = Pt;
            fixedDepth = true;
        }
    }
    if (mode == 1) {
        if (Mixing.DALRmixer) {
            Mixing.DALRmixer(static_cast<float>(value));
        } else {
            Words.MSG = kGoMix;
            if (value == Snd.DPT(1)) Sys.DALRMixOption = 1;  // the dew point was not edited
        }
        if (Words.MSG == kNoMix) {
            closing();
            return finish();
        }
    }

    try {
        double thetaM = 0;
        if (!fixedDepth) {
            Words.MSG = kMixWord;
            if (Snd.PresLvl < 2) {
                closing();
                return finish();
            }
            const bool virtualSurface = mode == 0 && keepBase.saved() == 2;
            const ThermalTop th = Thrml(virtualSurface ? Analysis.VirtTemp(1) - KelvinOffset : Snd.TMP(1));
            if (th.level == 0) {
                if (mode == 0 || mode == 2) {
                    value = -999;
                    return finish();
                }
                const std::string text = "Sounding depth is insufficient.";
                if (Modes.quiet()) Words.StoredError = text;
                else Words.Answer = platform::CurrentPrompts().MsgBox(text, st::Information, "Insufficient data");
                closing();
                return finish();
            }
            out.level = th.level;
            out.topPressure = Pt = th.topPrs;
            if (mode == 0) {
                auto& a = Analysis;
                const int32_t h = GetHeight(Pt);
                if (h <= Snd.ElevF) {
                    value = -999;
                    a.MixPrs = -999;
                    a.MixTmp = -999;
                } else {
                    value = h;
                    a.MixPrs = Pt;
                    a.MixTmp = static_cast<float>(GetTEMP(a.MixPrs, quantity::Temperature, 0));
                }
                return finish();
            }
            if (Pt > Snd.PRS(1)) Pt = Snd.PRS(1);
            thetaM = th.thetaS;
        }

        MixBelowTop(out, value, Pt, thetaM, fixedDepth);
        if (mode == 2) {
            for (long i = 1; i <= Snd.PresLvl; ++i)
                if (Snd.DPT(i) != kMissingDewPoint && Snd.DPT(i) > Snd.TMP(i)) Snd.DPT(i) = Snd.TMP(i);
            return finish();
        }
        // The mixed sounding is analysed with the user's own CAPE base, not the dry one the
        // thermal search needed.
        Pgm.CAPETempBase = keepBase.saved();
        Modes.DragEdit = -1;
        Display.EditDone = -1;
        VeltCalc(0);
        Display.EditDone = 0;
        out.reanalysed = true;
        Modes.DragEdit = 0;
    } catch (const vb::RuntimeError&) {
        // What was mixed so far stays; the run ends quietly.
    }
    closing();
    finish();
}

void MixDALR(int16_t mode, double& value) {
    MixOutcome out;
    MixDALR(mode, value, out);
}

}  // namespace velt
