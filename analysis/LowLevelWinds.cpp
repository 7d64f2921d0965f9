/*
 * Derives low-level figures from the pressure and wind levels of the loaded sounding and leaves
 * them in Analysis. Main results start at -999, so an early return reads as no value. Level
 * heights and the mixing height are in feet above sea level, wind heights and layer depths in
 * metres or kilometres above ground, hence the repeated ElevF and 0.3048. TransportWind needs the
 * mixing height and pressure set beforehand, and FroudeCalc the wave direction when the mountain
 * has an axis.
 */
#include "analysis/LowLevelWinds.h"

#include <algorithm>
#include <cmath>

#include "analysis/BatteryNeighbours.h"
#include "analysis/BruntVaisala.h"
#include "analysis/ClassicIndices.h"
#include "analysis/LayerMeans.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "analysis/ShearIndices.h"
#include "analysis/StormMotion.h"
#include "analysis/WindLookups.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {
constexpr double kRadPerDeg = 3.14159265358979 / 180.0;
}  // namespace

void LLJet(double bottomKm, double topKm) {
    WHATSUB("LLJet");
    TraceCall("LLJet");
    auto& a = Analysis;
    a.LLJ = -999;
    if (Snd.WindLvl < 2) return;
    a.LLJ = 0;
    for (long j = 1; j <= Snd.WindLvl; ++j) {
        // Whole metres are compared, both ends of the layer included; heights must rise with j, as
        // the first one past the top ends the search.
        const double h = vb::CLng(Snd.HGT(j));
        if (h > 1000 * topKm) break;
        if (h < 1000 * bottomKm) continue;
        a.LLJ = std::max(a.LLJ, static_cast<float>(Snd.SPD(j)));
    }
}

// Compares the surface potential temperature with the pressure-weighted mean up to 3000 m above
// ground; each level's theta counts for the pressure step beneath it. With 300 K at the surface,
// then 50 mb at 302 K and 50 mb at 304 K, the mean is 303 and LLstab -3: negative means
// potentially warmer air above.
void LLstability() {
    WHATSUB("LLstability");
    TraceCall("LLstability");
    auto& a = Analysis;
    a.LLstab = -999;
    a.LLtempDiff = 0;
    const long n = Snd.PresLvl;
    if (n < 2) return;
    double w = 0, s = 0;
    long last = 1;
    for (long i = 2; i <= n; ++i) {
        if ((a.LvlHgt(i) - static_cast<double>(Snd.ElevF)) * 0.3048 > 3000) break;
        const double dp = Snd.PRS(i - 1) - static_cast<double>(Snd.PRS(i));
        w += dp;
        s += dp * a.Theta(i);
        last = i;
    }
    const double p = GetPRESS(Snd.ElevM + 3000);
    const double t = GetTEMP(p, quantity::Temperature, 0);
    // The slice between the last whole level and 3000 m is added with the temperature found there;
    // without one the mean ends at that level.
    if (!MissingTemp(t)) {
        const double dp = Snd.PRS(last) - p;
        w += dp;
        s += dp * Moisture(p, t).theta;
    }
    if (w == 0) return;
    a.LLstab = static_cast<float>(a.Theta(1) - s / w);
    // No temperature 3000 m up: no difference to give.
    a.LLtempDiff = MissingTemp(t) ? 0.0f : static_cast<float>(Snd.TMP(1) - t);
}

void TransportWind() {
    WHATSUB("TransportWind");
    TraceCall("TransportWind");
    auto& a = Analysis;
    a.TransportDirM = a.TransportSpdM = a.TransportDirP = a.TransportSpdP = -999;
    if (a.MixHgt == -999 || Snd.WindLvl == 0 || Snd.PresLvl < 2) return;
    int16_t n = 0;
    float u = 0, v = 0;
    // The depth goes in as km above ground: a mixing height of 5000 ft over a station at 1000 ft
    // gives 1.2192.
    MeanWind((a.MixHgt - static_cast<double>(Snd.ElevF)) * 0.3048 / 1000, 0, n, u, v, "");
    const WindVector m = UV(u, v);
    a.TransportDirM = m.dir;
    a.TransportSpdM = static_cast<float>(m.spd);
    int16_t d = 0;
    float sp = 0;
    double unused = 0;
    GetWIND(a.MixPrs, 0, d, sp, unused, "");
    a.TransportDirP = d == kNoWindDir ? -999.0f : d;
    a.TransportSpdP = sp == kNoWindSpd ? -999.0f : sp;
}

std::string TransportVector_s(int16_t unit, int16_t showUnit, const std::string& which) {
    const auto& a = Analysis;
    if (which == "Mean") return WindGroup_s(a.TransportDirM, a.TransportSpdM, unit, 1, showUnit);
    return WindGroup_s(a.TransportDirP, a.TransportSpdP, unit, 1, showUnit);
}

void FroudeCalc() {
    WHATSUB("FroudeCalc");
    TraceCall("FroudeCalc");
    auto& a = Analysis;
    a.FroudeNo = -999;
    const long n = Snd.PresLvl, m = Snd.WindLvl;
    const double elevF = Snd.ElevF;
    const double mtn = Snd.MtnData.Height1;
    // The buoyancy frequency needs three pressure levels.
    if (n < 3 || m < 2 || (mtn != 0 && mtn <= elevF)) return;
    const double z = mtn != 0 ? mtn : 1000 / 0.3048 + elevF;
    if (a.LvlHgt(n) < z) return;
    const double ptop = GetPRESS(0.3048 * z);
    const double h0 = vb::CLng((z - elevF) * 0.3048);
    if (Snd.HGT(m) < h0) return;
    if (!a.BVF.allocated() || a.BVF.ubound() < n) BruntVaisalaCalc();

    double sw = 0, sbv = 0;
    for (long i = 1; i <= n; ++i) {
        if (sbv < 0) {
            if (Modes.quiet()) {
                Words.StoredError = kFroudeProblemText;
                Words.ErrorFlag = -1;
            } else {
                platform::CurrentPrompts().MsgBox(kFroudeProblemText, 0, kFroudeProblemTitle);
            }
            return;
        }
        // Each level weighs half the pressure steps to its neighbours, the first and last only
        // half their one inner step. The last is the first level above the mountain top: 1000, 950
        // and 900 mb with ptop 920 weigh 25, 50 and 25.
        const bool lastUsed = Snd.PRS(i) < ptop || i == n;
        double w = 0;
        if (i == 1) w = (Snd.PRS(1) - static_cast<double>(Snd.PRS(2))) / 2;
        else if (lastUsed) w = (Snd.PRS(i - 1) - static_cast<double>(Snd.PRS(i))) / 2;
        else
            w = (Snd.PRS(i) - static_cast<double>(Snd.PRS(i + 1))) / 2 +
                (Snd.PRS(i - 1) - static_cast<double>(Snd.PRS(i))) / 2;
        sbv += w * a.BVF(i);
        sw += w;
        if (lastUsed) break;
    }
    a.MeanBVfreq = sw == 0 ? 0.0f : static_cast<float>(sbv / sw);

    // The wind across the ridge: the part square to the mountain's axis.
    const vb::Array<float> kept = Snd.SPD;
    // The cross-ridge part is written into Snd.SPD itself so that MeanWind averages it; the kept
    // copy must go back right after, or later analyses would see the reduced speeds.
    if (Snd.MtnData.Axis1 > 0) {
        for (long j = 1; j <= m; ++j) {
            const double rnd = a.WaveDir;
            if (Snd.SPD(j) == 0 || rnd == 0) {
                Snd.SPD(j) = 0;
                continue;
            }
            double dir = Snd.DIR(j), r = rnd;
            double d = std::fabs(dir - r);
            // Across north the smaller direction is raised by 360: 350 and 10 become 350 and 370,
            // 20 degrees apart. The speed keeps the cosine of that angle, 18.8 of 20 knots, and
            // nothing beyond 90 degrees.
            if (d > 180) {
                (dir < r ? dir : r) += 360;
                d = std::fabs(dir - r);
            }
            Snd.SPD(j) = d > 90 ? 0.0f : static_cast<float>(Snd.SPD(j) * std::fabs(std::sin((d - 90) * kRadPerDeg)));
        }
    }
    const double depthKm = mtn != 0 ? 1.1 * (mtn - elevF) * 0.3048 / 1000 : 1.1;
    int16_t used = 0;
    float u = 0, v = 0;
    MeanWind(depthKm, 0, used, u, v, "");
    Snd.SPD = kept;
    a.CrossRidgeWind = static_cast<float>(UV(u, v).spd);

    const double h = mtn != 0 ? (mtn - elevF) * 0.3048 : 1000;
    // Knots become m/s: 20 knots over 1000 m with a frequency of 0.01 per second give 10.29 / 10,
    // about 1.03.
    a.FroudeNo = a.MeanBVfreq == 0 || h == 0 ? 0.0f : static_cast<float>(a.CrossRidgeWind * 0.51444 / (h * a.MeanBVfreq));
    a.MtnLayerRH = MeanDPDRH(Snd.PRS(1), ptop).RH;
}

}  // namespace velt
