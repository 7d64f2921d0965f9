#include "diagram/ParcelTrace.h"

#include <cmath>

#include "analysis/EngineState.h"
#include "analysis/Moisture.h"
#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/Transforms.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

long Near(double p) { return static_cast<long>(vb::RoundEven(p)); }
long Whole(double p) { return static_cast<long>(std::floor(p)); }

// The parcel's (P, T) on the diagram, always on the log-pressure scale.
DiagramPoint At(double P, double T) {
    const double y = Skew(P, "nullStable");
    switch (Cfg.DiagramType) {
        case 0: return {temp(T), y};
        case 1: return {TempSkew(T, P), y};
        default: return Transform(temp(T), TephiSkew(ThetaFind(T, P)));
    }
}

// The temperature whose saturation mixing ratio at p is W g/kg, by the secant method from a
// first guess.
double MixingRatioTemp(double p, double W, double guess) {
    double Ta = guess, ea = W - 1000 * Moisture(p, Ta).w, s = 1, e = 1, Tb = Ta;
    while (std::abs(e) >= W / 1000) {
        Tb = Ta - ea * s;
        e = W - 1000 * Moisture(p, Tb).w;
        if (e == ea) break;
        s = (Tb - Ta) / (e - ea);
        Ta = Tb;
        ea = e;
    }
    return Tb;
}

struct Line {
    long colour;
    DiagramPoint prev;
    // Draws on to the parcel at (p, t); false once the parcel reaches the plot's left edge.
    bool To(double p, double t, bool draw = true) {
        const DiagramPoint pt = At(p, t);
        if (pt.x <= Layout.DiagLeft) return false;
        if (draw) Lines(prev.x, prev.y, pt.x, pt.y, colour, 0);
        prev = pt;
        return true;
    }
};

void Draw() {
    const AnalysisResults& a = Analysis;
    const bool ccl = Pgm.CAPEBaseLevel_s == "CCL";
    if (a.LCLprs == 0 || (ccl && a.CCLprs == 0)) return;
    const long lpl = static_cast<long>(Engine.LPLindex);
    if (lpl < 1 || lpl > Snd.PresLvl) return;
    const long colour = -Cfg.ParcelColor;
    const long start = Near(Snd.PRS(lpl));
    const double Ts = ccl ? a.ConvTemp : Snd.TMP(lpl);
    const double Tds = ccl ? a.MeanMixDewPt : Snd.DPT(lpl);
    const double Pc = ccl ? a.CCLprs : a.LCLprs;
    const double W = ccl ? 1000 * a.MeanMixRat : 1000 * Moisture(start, Tds).w;
    auto parcel = [&](long p) { return p >= 0 && p <= a.ParcelTmb.ubound() ? a.ParcelTmb(p) : 0.0f; };

    // From the lifted level to the condensation level, with the mixing-ratio line.
    Line dry{colour, At(start, Ts)};
    DiagramPoint mix = At(start, Tds);
    const bool drawDry = !ccl || a.ConvTemp > Snd.TMP(1);
    long q = Whole(Pc);
    for (long p = start - 1; p >= Whole(Pc) + 1; --p) {
        double t = parcel(p);
        if (t == 0) t = a.Theta(lpl) * std::pow(p / 1000.0, 0.2856) - 273.15;
        if (!dry.To(p, t, drawDry)) return;
        const DiagramPoint m = At(p, MixingRatioTemp(p, W, Tds - 0.02 * static_cast<double>(start - p)));
        if (m.x > Layout.DiagLeft) Lines(mix.x, mix.y, m.x, m.y, colour, 0);
        mix = m;
    }

    // From the LCL to the LFC.
    long Pm = Near(ccl ? a.CCLprs : a.LCLprs);
    Line wet{colour, dry.prev};
    if (!ccl && a.LFCprs != a.LCLprs && Near(a.LFCprs) != 0) {
        q = Near(a.LFCprs) - 1;
        for (long p = Near(a.LCLprs); p >= Near(a.LFCprs); --p) {
            if (!wet.To(p, parcel(p))) {
                q = p;
                break;
            }
        }
        Pm = Near(a.LFCprs);
    }

    // The saturated path to the top.
    double el = ccl ? a.cclELprs : a.ELprs;
    if (el == 0) el = Snd.PRS(Snd.PresLvl);
    double top = el;
    if (Pgm.MPLDisplay != 0) top = a.CAPEtopPrs;
    if (a.CAPEplus == 0 || a.CAPEtopPrs == 0) top = Snd.PRS(Snd.PresLvl);
    Line sat{colour, At(Pm, parcel(q))};
    for (long p = Pm - 1; p >= Whole(top) + 1; --p) {
        if (p <= Cfg.MBLimit) return;
        if (!sat.To(p, parcel(p))) return;
    }
}

}  // namespace

void ParcelLine() {
    WHATSUB("Trace");
    PenWidth(Pgm.ThickLines + 1, 4 * Pgm.ThickLines);
    Draw();
    PenWidth(Pgm.ThickLines + 1, 1);
}

}  // namespace velt
