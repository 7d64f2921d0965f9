/*
 * Derives storm motion from the wind levels and sums the helicity of the wind relative to it.
 * Bunkers turns layer means from MeanWind into a right and a left mover and offers the right one
 * to HelicityCalc, which uses it unless the storm mode supplies a motion. EffectiveSRH lifts
 * parcels to find a layer and hands its two pressures to HelicityCalc. Results land in the shared
 * Analysis state, so a later helicity call overwrites the SRH fields of an earlier one. Bunkers
 * reads EffSRHbase when choosing its layer, so EffectiveSRH must have set it beforehand for it to
 * count.
 */
#include "analysis/StormMotion.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/BatteryNeighbours.h"
#include "analysis/EngineState.h"
#include "analysis/ProfileLookups.h"
#include "analysis/StandardAtmosphere.h"
#include "analysis/VeltCalc.h"
#include "analysis/WindLookups.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kRadPerDeg = 3.14159265358979 / 180.0;
constexpr double kKnotsToMs = 0.514444;

// The right mover handed from Bunkers to its helicity call.
struct {
    double dir = 0, spd = 0;
} bunkersMotion;

// There is no minus sign, so the components point to where the wind comes from: 270 degrees at 10
// kt gives U = -10. Mixing in components of the opposite sign would break the differences taken
// below.
double U(double dir, double spd) { return spd * std::sin(dir * kRadPerDeg); }
double V(double dir, double spd) { return spd * std::cos(dir * kRadPerDeg); }

// A wind of the working profile.
struct ProfileWind {
    // Metres above ground, degrees and knots.
    double hgt, dir, spd;
};

// The wind at `hgt` metres above ground; false when none can be interpolated there.
bool WindAt(double hgt, int16_t& dir, float& spd) {
    double unused = 0;
    GetWIND(0, hgt, dir, spd, unused, "");
    return dir != kNoWindDir && spd != kNoWindSpd;
}

// The storm motion of HelicityCalc; false when there is none.
bool StormMotionFor(double& dir, double& spd) {
    auto& a = Analysis;
    if (Snd.StormMode == "CONTOURS") {
        dir = HodoTrial.HodoDir;
        spd = HodoTrial.HodoSpd;
    } else if (Snd.StormMode == "MANUAL" && !Snd.StormMotion.empty()) {
        // "240/35" gives 240 degrees and 35; text without a slash is all direction, with speed 0.
        const std::size_t slash = Snd.StormMotion.find('/');
        dir = vb::Val(Snd.StormMotion.substr(0, slash));
        spd = slash == std::string::npos ? 0 : vb::Val(Snd.StormMotion.substr(slash + 1));
    } else {
        if (Snd.WindLvl < 2) {
            Snd.StormMotion.clear();
            return false;
        }
        // Words.MSG is the signal from Bunkers that bunkersMotion is current. The contour and
        // manual modes are tested earlier and so win over it.
        if (Words.MSG == "Bunkers") {
            dir = bunkersMotion.dir;
            spd = bunkersMotion.spd;
        } else {
            int16_t n = 0;
            float u = 0, v = 0;
            MeanWind(Pgm.ShearSRLayerTop, Pgm.ShearSRLayerBot, n, u, v, "");
            if (n < 2) return false;
            const WindVector w = UV(u, v);
            dir = w.dir + a.HemiSign * static_cast<double>(Pgm.ShearSRLayerDeg);
            // Keeps north as 360 rather than 0: 350 + 30 = 380 becomes 20, and 10 - 10 = 0 becomes
            // 360.
            if (dir > 360) dir -= 360;
            if (dir < 1) dir += 360;
            spd = w.spd * Pgm.ShearSRLayerPct / 100;
        }
    }
    const std::string speed = Cfg.WindUnits_s == "M/S"
                                  ? vb::Format(spd, System.DecimalComma ? "##0,0" : "##0.0")
                                  : vb::CStr(vb::CLng(spd));
    // The text is output here and input in manual mode, so a manual motion is read back in its
    // rounded form on the next call.
    Snd.StormMotion = vb::CStr(vb::CLng(dir)) + "/" + vb::Trim(speed);
    return true;
}

}  // namespace

// Averages the wind from the last level at or below the bottom to the first at or above the top,
// which relies on heights rising with the index. The count is the number of levels used. u and v
// are left untouched when the weights sum to zero, as with a single level, so callers must
// initialise them.
void MeanWind(double topKm, double bottomKm, int16_t& count, float& u, float& v, std::string_view mode) {
    WHATSUB("MeanWind");
    count = 0;
    const long n = Snd.WindLvl;
    if (n < 1) return;
    const double ptop = 1000 * topKm, pbot = 1000 * bottomKm;
    long upper = n, lower = 1;
    for (long j = 1; j <= n; ++j)
        if (Snd.HGT(j) >= ptop) {
            upper = j;
            break;
        }
    for (long j = n; j >= 1; --j)
        if (Snd.HGT(j) <= pbot) {
            lower = j;
            break;
        }
    const bool byPressure = mode == "PRS";
    // Standard pressure needs height above sea level, hence the added elevation. Each pressure
    // lookup also overwrites Engine.ScratchPres.
    auto place = [byPressure](long j) {
        return byPressure ? StandardPressure(Snd.HGT(j) + Snd.ElevM, "METER") : Snd.HGT(j);
    };
    double su = 0, sv = 0, sw = 0;
    for (long j = lower; j <= upper; ++j) {
        ++count;
        double w = 0;
        // A level weighs half the distance to each neighbour inside the range: heights 0, 400 and
        // 1000 m weigh 200, 500 and 300.
        if (j < upper) w += std::fabs(place(j + 1) - place(j)) / 2;
        if (j > lower) w += std::fabs(place(j) - place(j - 1)) / 2;
        double dir = Snd.DIR(j), spd = Snd.SPD(j);
        const double h = Snd.HGT(j);
        const bool above = h > ptop, below = lower < upper && h < pbot;
        if (above || below) {
            int16_t d = 0;
            float s = 0;
            double unused = 0;
            GetWIND(0, vb::CLng(above ? ptop : pbot), d, s, unused, "");
            // Without an interpolated wind at the layer edge, the level's own wind stays in use.
            if (d != kNoWindDir) dir = d, spd = s;
        }
        su += w * U(dir, spd);
        sv += w * V(dir, spd);
        sw += w;
    }
    if (sw > 0) {
        u = static_cast<float>(su / sw);
        v = static_cast<float>(sv / sw);
    }
}

// In "storm" mode top is metres above ground, bottom is unused, and the sums go to positive,
// negative and total while the SRH fields end at 0. In other modes the SRH fields are filled and
// the three outputs stay 0; a nonzero bottom or top is then a pressure.
void HelicityCalc(double bottom, double top, std::string_view mode, float& positive, float& negative, float& total) {
    WHATSUB("HelicityCalc");
    TraceCall("HelicityCalc");
    auto& a = Analysis;
    // 99999 marks the absence of a storm motion, which EffectiveSRH tests for; 0 is a real result.
    a.SRH05km = a.SRH1km = a.SRH2km = a.SRH3km = 99999;
    a.SRHehi = 0;
    positive = negative = total = 0;
    double cdir = 0, cspd = 0;
    if (!StormMotionFor(cdir, cspd)) return;
    const double cu = U(cdir, cspd), cv = V(cdir, cspd);

    a.SRH05km = a.SRH1km = a.SRH2km = a.SRH3km = 0;
    const bool storm = mode == "storm";
    double layerTop = storm ? top : 3000;
    double ehiLimit = 1000.0 * Pgm.EHIdepth;
    double outer = std::max(ehiLimit, layerTop);
    double base = 0;
    if (!storm && (bottom > 0 || top > 0)) {
        // All limits shrink to the given layer, so SRH3km then holds the helicity of that layer,
        // not of 3 km.
        base = vb::Int((GetHeight(bottom) - static_cast<double>(Snd.ElevF)) * 0.3048);
        layerTop = ehiLimit = outer = vb::Int((GetHeight(top) - static_cast<double>(Snd.ElevF)) * 0.3048);
    }

    // The working profile: the wind levels up to the first above the layer top, with levels
    // put in at 500, 1000 and 2000 m and at the layer top, in height order, where no wind level
    // lies exactly there and a wind can be interpolated.
    std::vector<double> fixed{500, 1000, 2000, layerTop};
    std::sort(fixed.begin(), fixed.end());
    // A layer top of 1000 m, for example, would otherwise be inserted twice.
    fixed.erase(std::unique(fixed.begin(), fixed.end()), fixed.end());
    std::vector<bool> done(fixed.size(), false);
    std::vector<ProfileWind> prof;
    for (long j = 1; j <= Snd.WindLvl; ++j) {
        const double h = Snd.HGT(j);
        for (std::size_t k = 0; k < fixed.size(); ++k) {
            if (done[k]) continue;
            if (h == fixed[k]) done[k] = true;
            if (h > fixed[k]) {
                done[k] = true;
                int16_t d = 0;
                float s = 0;
                if (WindAt(fixed[k], d, s)) prof.push_back({fixed[k], static_cast<double>(d), static_cast<double>(s)});
            }
        }
        prof.push_back({h, static_cast<double>(Snd.DIR(j)), static_cast<double>(Snd.SPD(j))});
        if (h > layerTop) break;
    }

    double srh05 = 0, srh1 = 0, srh2 = 0, srh3 = 0, ehi = 0, pos = 0, neg = 0, tot = 0;
    for (std::size_t i = 0; i + 1 < prof.size(); ++i) {
        const ProfileWind& lo = prof[i];
        const ProfileWind& hi = prof[i + 1];
        // A pair counts only when it lies wholly between base and outer; nothing is interpolated
        // at the base.
        if (lo.hgt < base || hi.hgt > outer) continue;
        // Positive when the relative wind veers with height: with no storm motion, 180 degrees at
        // 10 kt below 270 at 10 kt gives (-10)(-10) - 0 = 100.
        const double k = (U(hi.dir, hi.spd) - cu) * (V(lo.dir, lo.spd) - cv) -
                         (U(lo.dir, lo.spd) - cu) * (V(hi.dir, hi.spd) - cv);
        if (storm) {
            if (hi.hgt <= layerTop) {
                tot += k;
                (k > 0 ? pos : neg) += k;
            }
            continue;
        }
        if (hi.hgt <= layerTop) {
            srh3 += k;
            if (hi.hgt <= 2000) srh2 += k;
            if (hi.hgt <= 1000) srh1 += k;
            if (hi.hgt <= 500) srh05 += k;
        }
        // Only positive pairs enter, so backing layers do not reduce this sum.
        if (hi.hgt <= ehiLimit && k > 0) ehi += k;
    }
    // The sums are products of two speeds, so the knot factor is squared: 100 becomes about 26.5
    // m2/s2.
    const double f = kKnotsToMs * kKnotsToMs;
    a.SRH05km = static_cast<float>(srh05 * f);
    a.SRH1km = static_cast<float>(srh1 * f);
    a.SRH2km = static_cast<float>(srh2 * f);
    a.SRH3km = static_cast<float>(srh3 * f);
    a.SRHehi = static_cast<float>(ehi * f);
    positive = static_cast<float>(pos * f);
    negative = static_cast<float>(neg * f);
    total = static_cast<float>(tot * f);
}

void HelicityCalc(double bottom, double top) {
    float p = 0, n = 0, t = 0;
    HelicityCalc(bottom, top, "", p, n, t);
}

void EffectiveBunkers(double& topKm, double& bottomKm) {
    const auto& a = Analysis;
    // The elevation is subtracted only from the base, so MUELhgt is taken as feet above ground. At
    // 50 percent, 40000 ft gives a top of 6.096 km.
    const double topFt = Pgm.PercentOption / 100.0 * a.MUELhgt;
    const int32_t h = GetHeight(a.EffSRHbase);
    // A base pressure without a height falls back to the ground.
    const double baseFt = h == kNoHeight ? 0.0 : h - static_cast<double>(Snd.ElevF);
    topKm = topFt * 0.3048 / 1000;
    bottomKm = baseFt * 0.3048 / 1000;
}

void Bunkers(float& meanU, float& meanV) {
    WHATSUB("Bunkers");
    TraceCall("Bunkers");
    auto& a = Analysis;
    double top = Pgm.ShearSRLayerTop, bot = Pgm.ShearSRLayerBot;
    if (a.MUCAPE > 0 && Pgm.BunkersUniversalWind == -1 && a.MUELhgt > 0 && a.EffSRHbase > 0)
        EffectiveBunkers(top, bot);
    a.BunkersTopKm = static_cast<float>(top);
    a.BunkersBotKm = static_cast<float>(bot);
    int16_t n = 0;
    MeanWind(top, bot, n, meanU, meanV, "PRS");
    float tu = 0, tv = 0, bu = 0, bv = 0;
    // The shear runs between the height-weighted means of the lowest and highest half kilometre: 0
    // to 0.5 and 5.5 to 6 km for a 0 to 6 km layer.
    MeanWind(top, top - 0.5, n, tu, tv, "");
    MeanWind(bot + 0.5, bot, n, bu, bv, "");
    const WindVector tw = UV(tu, tv), bw = UV(bu, bv);
    a.BunkersTopDir = tw.dir;
    a.BunkersTopSpd = static_cast<float>(tw.spd);
    a.BunkersBotDir = bw.dir;
    a.BunkersBotSpd = static_cast<float>(bw.spd);

    // The movers lie 15 kt off the mean wind, square to the shear: right of it in the north.
    const double su = static_cast<double>(tu) - bu, sv = static_cast<double>(tv) - bv;
    const double s = std::sqrt(su * su + sv * sv);
    const double D = a.HemiSign * 15.0;
    double ru = 0, rv = 0, lu = 0, lv = 0;
    // Without shear there is no side to move to, and both movers keep zero components instead of
    // the mean wind.
    if (s != 0) {
        ru = meanU + D * sv / s;
        rv = meanV - D * su / s;
        lu = meanU - D * sv / s;
        lv = meanV + D * su / s;
    }
    const WindVector rm = UV(ru, rv), lm = UV(lu, lv);
    a.BunkersRMdir = rm.dir;
    a.BunkersRMspd = static_cast<float>(vb::CLng(rm.spd));
    a.BunkersLM_s = vb::CStr(lm.dir) + "/" + vb::CStr(vb::CLng(lm.spd));

    Words.MSG = "Bunkers";
    // The helicity call gets the unrounded speed, unlike BunkersRMspd. Motion and signal must both
    // be set before the call, and the signal cleared after it, or later calls would reuse this
    // mover.
    bunkersMotion = {static_cast<double>(rm.dir), rm.spd};
    HelicityCalc(0, 0);
    Words.MSG.clear();
}

void EffectiveSRH() {
    WHATSUB("EffectiveSRH");
    TraceCall("EffectiveSRH");
    auto& a = Analysis;
    a.EffSRHbase = a.EffSRHtop = 0;
    a.EffSRH = -999;
    if (Snd.PresLvl < 1) return;
    // The user's parcel comes back however the scan ends.
    struct KeepParcel {
        // Captured when keep is created, so keep must be declared before the scan changes LPLmode.
        int16_t mode = Pgm.LPLmode;
        ~KeepParcel() { Pgm.LPLmode = mode; }
    } keep;
    Engine.ESRHsearch = 1;
    double limit = Snd.PRS(Snd.PresLvl);
    // A flag of -1 scans up to the last pressure level; other values stop SearchDepth above the
    // surface.
    if (Pgm.EffectiveSRHflag != -1) limit = std::max(static_cast<double>(Snd.PRS(1)) - Pgm.SearchDepth, limit);
    const long last = vb::CLng(limit);
    for (long p = vb::CLng(Snd.PRS(1)); p >= last; --p) {
        if (p < 500) break;
        Engine.LiftPrs = static_cast<float>(p);
        Pgm.LPLmode = 3;
        VeltCalc(0);
        if (a.EffSRHbase == 0) {
            if (a.CAPEplus > 100 && a.CINval > -250) {
                a.EffSRHbase = static_cast<float>(p);
                // With flag 0 only the base is wanted, and EffSRH stays at -999.
                if (Pgm.EffectiveSRHflag == 0) break;
            }
        } else if (a.CAPEplus <= 100 || a.CINval < -250) {
            // The top is the first failing pressure, not the last passing one: if 990 to 851 mb
            // pass and 850 fails, the layer is 990 to 850.
            a.EffSRHtop = static_cast<float>(p);
            break;
        }
    }
    if (Pgm.EffectiveSRHflag != 0 && a.EffSRHtop < a.EffSRHbase) {
        HelicityCalc(a.EffSRHbase, a.EffSRHtop);
        if (a.SRH3km != 99999) a.EffSRH = static_cast<float>(vb::CLng(a.SRH3km));
    }
    Engine.ESRHsearch = 2;
}

}  // namespace velt
