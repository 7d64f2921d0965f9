/*
 * HeatBurstCalc adds weighted terms into one score, taking the microburst, CIN, downdraft CAPE and
 * inversion results from Analysis and the surface wind and first cloud layer from Snd. The steps
 * that fill those Analysis values must therefore run first.
 */
#include "analysis/HeatBurst.h"

#include <algorithm>

#include "analysis/BatteryNeighbours.h"
#include "analysis/ClassicIndices.h"
#include "analysis/CloudLayers.h"
#include "analysis/ProfileLookups.h"
#include "core/Vb.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kCalmSpeed = 50;  // knots: the calm term's full wind
constexpr int32_t kLowestMidBase = 9000, kHighestMidBase = 15000;  // ft above ground

// The depth term of an inversion from the ground: shallow ones favour the burst most.
double SurfaceInversionTerm() {
    const auto& X = Analysis.XInversions;
    if (!X.allocated() || X.ubound(1) < 1 || X.ubound(2) < 5 || X(0, 0) < 1 || Snd.PresLvl < 1) return 0;
    if (X(1, 5) != Snd.PRS(1)) return 0;
    const double h = X(1, 2) - static_cast<double>(Snd.ElevF);
    // The term peaks at 1000 ft: a depth of 600 ft gives 600, 1500 ft gives 500, and 2000 ft or
    // more gives 0.
    return h <= 1000 ? h : std::max(2000 - h, 0.0);
}

}  // namespace

void HeatBurstCalc() {
    TraceCall("HeatBurstCalc");
    auto& a = Analysis;
    const auto& s = Snd;
    if (a.DMPI == -999) return;
    const double G = (a.WindEXval + (a.DMPgust == -999 ? 0.0 : a.DMPgust)) / 2.0;
    const double wind = s.WindLvl == 0 ? kCalmSpeed : std::min<double>(s.SPD(1), kCalmSpeed);
    const double C = kCalmSpeed - wind;
    const double E = SurfaceInversionTerm();
    const double D = std::min<double>(static_cast<double>(a.CINval) + a.DCAPE, 1000);

    double Y = -100, R = -1;
    if (s.CloudCount >= 1 && s.CloudBase(1) >= kLowestMidBase && s.CloudBase(1) <= kHighestMidBase) {
        Y = 25.0 * CloudCoverCategory(s.CloudAmount(1));
        const double P = GetPRESS(s.CloudBase(1) * 0.3048 + s.ElevM) - 100;
        // A profile that ends below P has no humidity to read there, so R keeps its -1 and costs
        // 100 points, while the cloud cover term Y still counts.
        if (s.PresLvl >= 1 && s.PRS(s.PresLvl) <= P) {
            R = GetTEMP(P, quantity::RelHumidity, 0);
            if (MissingDew(R) || R < 0.6) R = -1;
        }
    }
    double H = 6.0 * a.ThetaESdiff + 10.0 * a.DMPI + G + C + E / 10 + D / 10 + Y + 100 * R;
    if (H < 0) H = 0;
    a.HeatBurst = vb::CInt(H);
}

}  // namespace velt
