#include "analysis/SoundingLift.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "analysis/Adiabats.h"
#include "analysis/EngineState.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr float kMissingDew = 999.9f;
constexpr double kDescentCap = 1050;  // mb: no level is lowered beyond it
// Poisson's exponent of the dry step (R/cp as the program's dry adiabats use it).
constexpr double kKappa = 0.2856;
constexpr double kThetaKelvin = 273.16;  // Moisture's Celsius-to-kelvin offset

// Mixing ratio in g/kg at P of saturated air at T (with T the dew point, the actual one).
double MixingRatio(double P, double T) { return 1000.0 * Moisture(P, T).w; }

std::string RightIn(const std::string& text, long width) {
    if (static_cast<long>(text.size()) > width) vb::Raise(vb::err::Overflow, "parcel table field");
    return vb::Space(width - static_cast<long>(text.size())) + text;
}

// A level set: the count with pressure, temperature and dew point 1..n.
struct Levels {
    int n = 0;
    std::vector<float> p, t, d;
    static Levels Of(const CurrentSounding& s, int n) {
        Levels c;
        c.n = n;
        c.p.assign(n + 1, 0), c.t.assign(n + 1, 0), c.d.assign(n + 1, 0);
        for (int i = 1; i <= n; ++i) c.p[i] = s.PRS(i), c.t[i] = s.TMP(i), c.d[i] = s.DPT(i);
        return c;
    }
    // Writes the levels back; a shorter count leaves the levels above it alone.
    void Into(CurrentSounding& s) const {
        s.PresLvl = static_cast<int16_t>(n);
        for (int i = 1; i <= n; ++i) s.PRS(i) = p[i], s.TMP(i) = t[i], s.DPT(i) = d[i];
    }
};

// Moves level i of the loaded sounding to pNew: one step of its adiabat.
void StepLevel(CurrentSounding& s, int i, double pNew, bool wholeSounding, int sign, std::vector<char>& wet) {
    const double p0 = s.PRS(i);
    if (wet[i]) {
        const double thetaE = Moisture(p0, s.TMP(i)).thetaE;
        float t;
        {
            // The saturated search starts from the level's own temperature.
            KeepParcelLevel keep;
            Engine.LPLindex = kNoParcelLevel;
            Engine.x = s.TMP(i);
            t = LiftSat(thetaE, pNew);
        }
        s.TMP(i) = t;
        s.DPT(i) = t;
    } else {
        const double t0 = s.TMP(i), td0 = s.DPT(i);
        const double theta = Moisture(p0, t0).theta;
        // Back to deg C with the offset Moisture formed theta with: a step then keeps theta
        // (the 273.15 of the parcel integrations would warm every level by 0.01 deg C a step).
        const double t = theta * std::pow(pNew / 1000.0, kKappa) - kThetaKelvin;
        // The whole sounding is damped with height: the old pressure over 1100 mb.
        const double damp = wholeSounding ? p0 / 1100.0 : 1.0;
        s.TMP(i) = static_cast<float>(t0 + (t - t0) * damp);
        if (s.DPT(i) != kMissingDew) {
            const double w = MixingRatio(p0, td0);
            const double td = LiftDewPoint(w, pNew, td0);
            s.DPT(i) = static_cast<float>(td0 + (td - td0) * damp);
            if (s.DPT(i) >= s.TMP(i) && sign == 1) {
                s.DPT(i) = s.TMP(i);
                wet[i] = 1;
            }
        }
    }
    s.PRS(i) = static_cast<float>(pNew);
}

// Drops wind level j, the levels above it moving down one place in every wind column.
void DropWindLevel(CurrentSounding& s, int j, int count) {
    for (int k = j; k < count; ++k) {
        s.HGT(k) = s.HGT(k + 1);
        s.DIR(k) = s.DIR(k + 1);
        s.SPD(k) = s.SPD(k + 1);
        if (s.VVEL.allocated() && s.VVEL.ubound() >= k + 1) s.VVEL(k) = s.VVEL(k + 1);
    }
}

// The wind heights follow the pressure move D (on the sounding as it was): each level above
// the surface is raised by the height between its pressure and that pressure less D. A lifted
// level above 1 mb is lost; a lowered level that would come down to the surface wind is lost.
void ShiftWinds(CurrentSounding& s, int D, double groundM) {
    const int old = s.WindLvl;
    int count = old;
    int j = 2;
    for (int seen = 2; seen <= old; ++seen) {
        bool keep = false;
        const double pw = GetPRESS(s.HGT(j) + groundM);
        const double pj = pw - D;
        if (pj >= 1) {
            const double ha = vb::RoundEven(GetTEMP(pw, quantity::Height, 0) * 0.3048);
            const double hb = vb::RoundEven(GetTEMP(pj, quantity::Height, 0) * 0.3048);
            const double moved = s.HGT(j) + vb::RoundEven(hb - ha);
            if (D > 0 || moved > s.HGT(1)) {
                s.HGT(j) = moved;
                keep = true;
            }
        }
        if (keep) {
            ++j;
        } else {
            DropWindLevel(s, j, count);
            --count;
        }
    }
    s.WindLvl = static_cast<int16_t>(count);
}

}  // namespace

double LiftDewPoint(double w, double pNew, double td0) {
    double ta = td0 + 1;
    double ea = w - MixingRatio(pNew, ta);
    double slope = 1;
    const double tolerance = w / 1000.0;
    double e = 1, tb = ta;
    while (std::fabs(e) >= tolerance) {
        tb = ta - ea * slope;
        e = w - MixingRatio(pNew, tb);
        if (e == ea) break;
        slope = (tb - ta) / (e - ea);
        ta = tb;
        ea = e;
    }
    return tb;
}

LayerLiftCheck CheckLayerLift(const std::string& text3, const std::string& text4, const std::string& text5,
                              const std::string& units) {
    const CurrentSounding& s = Snd;
    LayerLiftCheck r;
    auto refuse = [&r](std::string message, const char* focus) {
        r.message = std::move(message);
        r.focus = focus;
        return r;
    };
    if (vb::Val(text5) == 0) return refuse("You forgot to enter a pressure lift value.", "Text5");
    const float b1 = static_cast<float>(vb::Val(text3)), b2 = static_cast<float>(vb::Val(text4));
    const std::string between = "Layer values must be between the surface and 300 " + units;
    if (b1 != 0 && b1 < 300) return refuse(between, "Text3");
    if (b2 != 0 && b2 < 300) return refuse(between, "Text4");
    const float top = s.PRS(s.PresLvl);
    const float upper = top >= 300 ? top : 300.0f;
    const float surface = s.PRS(1);
    const std::string limits = "Layer values must be between sounding limits.";
    if (b1 != 0 && !(b1 <= surface && b1 >= upper)) return refuse(limits, "Text3");
    if (b2 != 0 && !(b2 <= surface && b2 >= upper)) return refuse(limits, "Text4");
    if (b1 == b2) return refuse("Layer values must be different values.", "Text4");
    r.bottom = vb::CInt(b1 > b2 ? b1 : b2);
    r.top = vb::CInt(b1 > b2 ? b2 : b1);
    const double L = vb::Val(text5);
    const double H = (r.bottom - r.top) / 2.0;
    if (L > H)
        return refuse("Lift value is too great for defined layer." + std::string(vb::CrLf2) +
                          "Expand layer or decrease lift amount.",
                      "Text5");
    bool inside = false;
    for (int i = 1; i <= s.PresLvl && !inside; ++i) {
        const int p = vb::CInt(s.PRS(i));
        inside = r.top < p && p < r.bottom;
    }
    if (!inside) return refuse("At least one sounding data point must exist within the layer.", "Text3");
    const int half = vb::CInt(H);
    if (L > 0) {
        r.top -= half;
    } else {
        r.bottom += half;
        if (r.bottom > surface) r.bottom = vb::CInt(surface);
    }
    return r;
}

std::string ParcelRow(double origin, double cape, double cin, double vgp, double ehi, double elHeight, double brn) {
    std::string row = RightIn(std::to_string(vb::CLng(origin)), 4) + "  ";
    row += RightIn(std::to_string(vb::CLng(cape)), 5) + " ";
    row += RightIn(std::to_string(vb::CLng(cin)), 5) + "  ";
    row += vgp > 0 ? vb::Format(vgp, "0.000") : vb::Space(5);
    row += " " + (ehi > 0 ? RightIn(vb::Format(ehi, "0.0"), 5) : vb::Space(5));
    row += "   " + (elHeight > 0 ? vb::Format(vb::Sqr(2 * cape), "####0") : vb::Space(5));
    row += brn > 0 ? RightIn(std::to_string(vb::CLng(brn)), 5) : vb::Space(5);
    return row;
}

LiftOutcome RunLift(const LiftRequest& q, const LiftDrawing& drawing) {
    CurrentSounding& s = Snd;
    LiftOutcome out;
    const int D = q.increment;
    const int sign = D < 0 ? -1 : 1;
    const int steps = D < 0 ? -D : D;
    const bool whole = !q.layer;
    auto plot = [&drawing](long colour) {
        if (drawing.Plot) drawing.Plot(colour);
    };

    // The station follows the surface; the winds keep the ground they were measured from.
    double groundM = s.ElevM;
    if (whole && s.PresLvl > 0) {
        const double h0 = Analysis.LvlHgt.allocated() && Analysis.LvlHgt.ubound() >= 1 ? Analysis.LvlHgt(1) : s.ElevF;
        const double h1 = GetTEMP(s.PRS(1) - D, quantity::Height, 0);
        s.ElevF = static_cast<float>(s.ElevF + vb::RoundEven(h1 - h0));
        s.ElevM = static_cast<float>(vb::RoundEven(s.ElevF * 0.3048));
    }
    const int M = s.PresLvl;
    const Levels original = Levels::Of(s, M);
    const double P1 = M > 0 ? s.PRS(1) : 0;
    Levels after = original;
    plot(12);

    std::vector<char> wet(M + 1, 0);
    for (int i = 1; i <= M && sign == 1; ++i)
        wet[i] = s.DPT(i) != kMissingDew && s.TMP(i) == s.DPT(i);

    for (int step = 1; step <= steps && !out.halted; ++step) {
        const Levels before = Levels::Of(s, s.PresLvl);
        s.PresLvl = static_cast<int16_t>(M);
        for (int i = 1; i <= s.PresLvl; ++i) {
            const double p = s.PRS(i);
            double move;
            if (whole) {
                move = sign * (q.compression ? original.p[i] / P1 : 1.0);
            } else {
                if (!(q.layerTop < p && p < q.layerBottom)) continue;
                move = sign * std::sin(std::numbers::pi * (q.layerBottom - p) / (q.layerBottom - q.layerTop));
            }
            double pNew = p - move;
            if (whole && sign == -1 && pNew > kDescentCap) {
                if (drawing.Halted)
                    drawing.Halted("Descent has reached maximum allowed pressure value of 1050.",
                                   "Lift process halted...");
                out.halted = true;
                break;
            }
            if (pNew > 0.5 && pNew < 1) pNew = 1;
            if (whole && pNew < 1) {
                s.PresLvl = static_cast<int16_t>(i - 1);
                break;
            }
            // A layer level never reaches 0 mb: one at 0.5 mb or less is held at 1 mb.
            if (pNew < 1) pNew = 1;
            // A faulting level keeps its values of this step; the lift goes on.
            try {
                StepLevel(s, i, pNew, whole, sign, wet);
            } catch (const vb::RuntimeError&) {
            }
        }
        if (out.halted) break;
        after = Levels::Of(s, s.PresLvl);
        ++out.steps;
        if (drawing.animate) {
            before.Into(s);
            plot(15);
            after.Into(s);
            plot(12);
            if (drawing.Events) drawing.Events();
        }
    }

    after.Into(s);
    plot(12);
    // The winds move on the sounding as it was.
    original.Into(s);
    if (!q.compression && s.WindLvl > 1) ShiftWinds(s, D, groundM);
    after.Into(s);
    for (int i = 1; i <= s.PresLvl; ++i) {
        s.TMP(i) = static_cast<float>(vb::RoundAsFormatted(s.TMP(i), 1));
        if (s.DPT(i) != kMissingDew) s.DPT(i) = static_cast<float>(vb::RoundAsFormatted(s.DPT(i), 1));
    }
    return out;
}

}  // namespace velt
