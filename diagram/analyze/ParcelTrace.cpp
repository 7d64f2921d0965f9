// The lifted parcel on the diagram: its line (the dry adiabat with the constant-mixing-ratio
// line from its dew point, then the saturated path), or the areas between it and the
// environment shaded by the sign of the buoyancy, with the overshoot, the part above the
// CAPE-depth layer, the hail-growth zone and the downdraft areas. Everything but the
// mixing-ratio line is read from the per-millibar tables the analysis left.

#include <algorithm>
#include <cmath>

#include "analysis/EngineState.h"
#include "analysis/Moisture.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/Transforms.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t v) { return v != 0; }
long Near(double p) { return static_cast<long>(vb::RoundEven(p)); }
long Whole(double p) { return static_cast<long>(std::floor(p)); }

// The parcel's (P, T) on the diagram, always on the log-pressure scale.
DiagramPoint At(double P, double T) { return PlaceState(T, P, "nullStable"); }

// The x of a segment from a (lower end of the band) to b at the height y, linear in y.
double XAlong(const DiagramPoint& a, const DiagramPoint& b, double y) {
    if (b.y == a.y) return a.x;
    const double f = std::clamp((y - a.y) / (b.y - a.y), 0.0, 1.0);
    return a.x + f * (b.x - a.x);
}

DiagramPoint Between(const DiagramPoint& a, const DiagramPoint& b, double f) {
    return {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
}

// One band between two levels: rows one unit apart on the skew-T and the emagram (the outline
// when the band is 2 units or less), the outline with inner lines on the tephigram. `cur` is
// the upper level except in the hail pass. rowTest: draw a row only where the environment side
// lies left of the parcel side (the hail pass, whose curves stand on the other sides).
struct Band {
    DiagramPoint prevEnv, curEnv, prevPar, curPar;
};

void Outline(const Band& b, long k) {
    Lines(b.curEnv.x, b.curEnv.y, b.curPar.x, b.curPar.y, k, 0);
    Linex(b.prevPar.x, b.prevPar.y, k);
    Linex(b.prevEnv.x, b.prevEnv.y, k);
    Linex(b.curEnv.x, b.curEnv.y, k);
}

void DrawBand(const Band& b, long k, double offset, bool rowTest) {
    if (Cfg.DiagramType == 2) {
        Outline(b, k);
        const auto inner = [&](double f) {
            const DiagramPoint e = Between(b.curEnv, b.prevEnv, f), p = Between(b.curPar, b.prevPar, f);
            Lines(e.x, e.y, p.x, p.y, k, 0);
        };
        if (b.curEnv.y < 3000) inner(0.5);
        if (b.curEnv.y < 1555) {
            inner(0.25);
            inner(0.75);
        }
        return;
    }
    const double d = vb::RoundEven(b.prevPar.y + offset - b.curEnv.y);
    if (d <= 2) {
        Outline(b, k);
        return;
    }
    for (double y = b.curEnv.y + 1; y <= b.prevPar.y + offset; y += 1) {
        const double xe = XAlong(b.curEnv, b.prevEnv, y), xp = XAlong(b.curPar, b.prevPar, y);
        if (rowTest && !(xp <= xe)) continue;
        Lines(xe, y, xp, y, k, 0);
    }
}

enum class Outcome { Go, EndTrace, EndAll };

// One call of the trace: its mode, the previous points and the call's flags.
class ParcelTracer {
public:
    explicit ParcelTracer(int mode) : mode_(mode), colour_(-static_cast<long>(Cfg.ParcelColor)) {}

    void Run();

private:
    const AnalysisResults& a = Analysis;
    bool ccl() const { return Pgm.CAPEBaseLevel_s == "CCL"; }
    bool virtualBase() const { return Pgm.CAPETempBase == 2; }
    // The maximum parcel level: where the overshoot above the EL ends; none without CAPE.
    double Mpl() const { return a.CAPEplus > 0 ? a.CAPEtopPrs : 0; }
    static float Table(const vb::Array<float>& t, long p) { return t(p); }

    Outcome VirtualPath();
    Outcome DryPath();
    void HailPass();
    // A step to the current points at p; el: pressure above which the step is overshoot (0 none).
    Outcome StepTo(double p, DiagramPoint par, DiagramPoint env, long override, double el);

    int mode_;
    long colour_;
    DiagramPoint prevPar_, prevEnv_;
    bool paletteReady_ = false;
    bool belowLclMark_ = false;
};

Outcome ParcelTracer::StepTo(double p, DiagramPoint par, DiagramPoint env, long override, double el) {
    if (mode_ == 1) {
        Lines(prevPar_.x, prevPar_.y, par.x, par.y, colour_, 0);
        prevPar_ = par;
        prevEnv_ = env;
        return Outcome::Go;
    }
    const double left = Layout.DiagLeft;
    if (par.x <= left && env.x <= left) return Outcome::EndTrace;
    if (par.x <= left) par.x = left + 15;
    if (env.x <= left) env.x = left + 15;
    long k = 12;
    if (el > 0 && p < el) {
        k = 11;
    } else if (par.x <= env.x) {
        k = 9;
    } else if (override > 0) {
        k = override;
    }
    if (k >= 16 && !paletteReady_) {
        ColorSet(static_cast<double>(k));
        paletteReady_ = true;
    }
    const Band band{prevEnv_, env, prevPar_, par};
    prevPar_ = par;
    prevEnv_ = env;
    // With the LFC base the positive area below the LCL stays blank.
    if (belowLclMark_ && p > a.LCLprs && k != 9) return Outcome::Go;
    DrawBand(band, k, 0, false);
    if (Pgm.CAPEDepthDisplay == 2 && p <= a.CAPExkmPrs) return Outcome::EndAll;
    return Outcome::Go;
}

Outcome ParcelTracer::VirtualPath() {
    const long lpl = static_cast<long>(Engine.LPLindex);
    const long start = Near(Snd.PRS(lpl));
    double top = On(Pgm.MPLDisplay) ? Mpl() : Near(a.ELprs);
    if (a.CAPEplus == 0 || Mpl() == 0) top = Near(Snd.PRS(Snd.PresLvl));
    prevPar_ = At(start, Analysis.VirtTemp(lpl) - 273.16);
    prevEnv_ = At(start, Table(a.EnvTvmb, start));
    for (long p = start - 1; p >= top; --p) {
        if (p <= Cfg.MBLimit) return Outcome::EndTrace;
        const DiagramPoint par = At(p, Table(a.ParcelTmb, p)), env = At(p, Table(a.EnvTvmb, p));
        if (mode_ == 1 && par.x <= Layout.DiagLeft) return Outcome::EndTrace;
        const long override = Pgm.CAPEDepthDisplay > 1 && p < a.CAPExkmPrs ? 36 : 0;
        const Outcome o = StepTo(p, par, env, override, a.ELprs);
        if (o != Outcome::Go) return o;
    }
    return Outcome::EndTrace;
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

Outcome ParcelTracer::DryPath() {
    const long lpl = static_cast<long>(Engine.LPLindex);
    const long start = Near(Snd.PRS(lpl));
    const bool c = ccl();
    const double Ts = c ? a.ConvTemp : Snd.TMP(lpl);
    const double Tds = c ? a.MeanMixDewPt : Snd.DPT(lpl);
    const double Pc = c ? a.CCLprs : a.LCLprs;
    const double W = c ? 1000 * a.MeanMixRat : 1000 * Moisture(start, Tds).w;

    // Segment A: from the lifted level to the condensation level, with the mixing-ratio line.
    DiagramPoint mix = At(start, Tds);
    prevPar_ = At(start, Ts);
    prevEnv_ = At(start, Table(a.EnvTmb, start));
    const bool drawDry = !c || a.ConvTemp > Snd.TMP(1);
    for (long p = start - 1; p >= Whole(Pc) + 1; --p) {
        if (p <= Cfg.MBLimit) return Outcome::EndTrace;
        double t = Table(a.ParcelTmb, p);
        // A table value of exactly 0 is a level the lift left out: the dry adiabat stands in.
        if (t == 0) t = Analysis.Theta(lpl) * std::pow(p / 1000.0, 0.2856) - 273.15;
        const DiagramPoint par = At(p, t), env = At(p, Table(a.EnvTmb, p));
        if (mode_ == 1) {
            if (par.x <= Layout.DiagLeft) return Outcome::EndTrace;
            if (drawDry) Lines(prevPar_.x, prevPar_.y, par.x, par.y, colour_, 0);
            prevPar_ = par;
            prevEnv_ = env;
        } else {
            // The shading is drawn with the thin screen pen; the printer keeps its width.
            if (!Printing()) PenWidth(Pgm.ThickLines + 1, 0);
            belowLclMark_ = !c;
            const long override = c && p > a.CCLprs ? 9 : 0;
            const Outcome o = StepTo(p, par, env, override, 0);
            if (o != Outcome::Go) return o;
        }
        const DiagramPoint m = At(p, MixingRatioTemp(p, W, Tds - 0.02 * static_cast<double>(start - p)));
        if (m.x > Layout.DiagLeft) Lines(mix.x, mix.y, m.x, m.y, colour_, 0);
        mix = m;
    }

    // Segment B: from the LCL to the LFC.
    const bool segmentB = !c && a.LFCprs != a.LCLprs && Near(a.LFCprs) != 0;
    long q = Whole(Pc);
    if (segmentB) {
        q = Near(a.LFCprs) - 1;
        for (long p = Near(a.LCLprs); p >= Near(a.LFCprs); --p) {
            if (p <= Cfg.MBLimit) return Outcome::EndTrace;
            const DiagramPoint par = At(p, Table(a.ParcelTmb, p)), env = At(p, Table(a.EnvTmb, p));
            if (mode_ == 1 && par.x <= Layout.DiagLeft) {
                q = p;
                break;
            }
            const Outcome o = StepTo(p, par, env, 0, 0);
            if (o != Outcome::Go) return o;
        }
    }

    // Segment C: the saturated path to the top.
    const long Pm = segmentB ? Near(a.LFCprs) : Near(c ? a.CCLprs : a.LCLprs);
    double el = c ? a.cclELprs : a.ELprs;
    if (el == 0) el = Snd.PRS(Snd.PresLvl);
    double top = el;
    if (On(Pgm.MPLDisplay)) top = Mpl();
    if (a.CAPEplus == 0 || Mpl() == 0) top = Snd.PRS(Snd.PresLvl);
    double overshootBelow = el;
    if (mode_ == 2 && !On(Pgm.MPLDisplay)) {
        top = el;
        overshootBelow = 0;
    }
    prevPar_ = At(Pm, Table(a.ParcelTmb, q));
    prevEnv_ = At(Pm, Table(a.EnvTmb, Pm));
    for (long p = Pm - 1; p >= Whole(top) + 1; --p) {
        if (p <= Cfg.MBLimit) return Outcome::EndTrace;
        const DiagramPoint par = At(p, Table(a.ParcelTmb, p)), env = At(p, Table(a.EnvTmb, p));
        if (mode_ == 1 && par.x <= Layout.DiagLeft) return Outcome::EndTrace;
        if (mode_ == 2 && Mpl() == 1 && p < a.PosTopPrs) return Outcome::EndTrace;
        const long override = Pgm.CAPEDepthDisplay > 1 && p < a.CAPExkmPrs ? 36 : 0;
        const Outcome o = StepTo(p, par, env, override, overshootBelow);
        if (o != Outcome::Go) return o;
    }
    return Outcome::EndTrace;
}

// The hail-growth zone (-10 to -30 deg C): bands between the clipped parcel and environment
// tables from the diagram top down to the CCL (or the surface), 20 units deep.
void ParcelTracer::HailPass() {
    if (mode_ != 2 || !On(Pgm.HailRegion) || !(a.HailCAPE > 0)) return;
    if (!a.HailEnvT.allocated() || !a.HailParcelT.allocated()) return;
    ColorSet(49);
    const double L = Cfg.MBLimit;
    long d = Cfg.DiagramType == 2 ? 0 : 2;
    const long last = std::min(a.HailEnvT.ubound(), a.HailParcelT.ubound());
    const long bottom = a.CCLprs != 0 ? Whole(a.CCLprs) : Whole(Snd.PRS(1));
    for (long p = Whole(L); p <= bottom - 1; ++p) {
        if (p < 0 || p + 1 > last) break;
        if (p + 1 + d > last) d = 0;
        if (a.HailEnvT(p) == a.HailParcelT(p) || a.HailEnvT(p + 1) == a.HailParcelT(p + 1)) continue;
        const double pp = p <= L ? L + 1 : p, pc = p + 1 <= L ? L + 1 : p + 1;
        // The environment curve stands on the parcel side of the band and the parcel on the
        // environment side: the band hangs 20 units below the level from the parcel.
        const Band band{At(pp, a.HailParcelT(p)), At(pc, a.HailParcelT(p + 1)), At(pp, a.HailEnvT(p + d)),
                        At(pc, a.HailEnvT(p + 1 + d))};
        DrawBand(band, 49, 20, true);
    }
}

void ParcelTracer::Run() {
    if (mode_ == 1) Display.LiftOn = 1;
    const bool noParcel = a.LCLprs == 0 || (ccl() && a.CCLprs == 0) || (mode_ == 2 && !ccl() && a.LFCprs == 0);
    Outcome o = Outcome::EndTrace;
    if (!noParcel) {
        if (virtualBase()) {
            // The virtual-temperature curve goes with the virtual parcel; the Click draws it as
            // the redraw cycle does. The flag is given back as it was: a trace run from the
            // redraw cycle leaves the other listed analyses replaying.
            const int16_t replay = ToolReplay.Replay;
            ToolReplay.Replay = -1;
            cmdVirtual_Click();
            ToolReplay.Replay = replay;
        }
        if (mode_ == 2 && On(Pgm.DCAPEcolor)) DowndraftShading();
        PenWidth(Pgm.ThickLines + Cfg.TTdThickLines, 4 * Cfg.TTdThickLines);
        const long lpl = static_cast<long>(Engine.LPLindex);
        if (lpl >= 1 && lpl <= Snd.PresLvl) o = virtualBase() ? VirtualPath() : DryPath();
    }
    if (o != Outcome::EndAll) HailPass();
}

}  // namespace

void Trace(int mode, double /*plotTop*/) {
    WHATSUB("Trace");
    struct PenBack {
        ~PenBack() { PenWidth(Pgm.ThickLines + 1, 1); }
    } back;
    ParcelTracer(mode).Run();
}

// The downdraft parcel's area, 1-mb strips from the surface up to where the descent starts:
// magenta where the environment is warmer than the descending parcel, purple where it is colder.
void DowndraftShading() {
    if (Pgm.DCAPEmode_s == "slow" || Pgm.DCAPEmode_s == "best") return;
    const AnalysisResults& a = Analysis;
    // A sounding without a downdraft source leaves the trace cleared: nothing to shade.
    if (!a.DCAPEtrace.allocated() || !(a.DCAPEtrace(0) > 0)) return;
    const vb::Array<float>& env = Pgm.CAPETempBase == 2 ? a.EnvTvmb : a.EnvTmb;
    const double source = a.DCAPEtrace(0);
    const double left = Layout.DiagLeft;
    DiagramPoint prevPar, prevEnv;
    bool first = true;
    for (double p = Snd.PRS(1); p >= source; p -= 1) {
        if (p <= Cfg.MBLimit) return;
        const long i = Near(p);
        const double tPar = a.DCAPEtrace(i), tEnv = env(i);
        DiagramPoint par = PlaceState(tPar, p), en = PlaceState(tEnv, p);
        if (p < a.LFCprs && tEnv < tPar) return;
        const long k = tEnv > tPar ? 5 : 41;
        if (par.x <= left && en.x <= left) return;
        if (par.x <= left) par.x = left + 15;
        if (en.x <= left) en.x = left + 15;
        if (!first) {
            if (k > 15) ColorSet(static_cast<double>(k));
            DrawBand(Band{prevEnv, en, prevPar, par}, k, 0, false);
        }
        first = false;
        prevPar = par;
        prevEnv = en;
    }
}

}  // namespace velt
