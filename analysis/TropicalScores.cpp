/*
 * Rates flood potential and tropical-cyclone tornado potential by scaling each ingredient to a
 * score and taking weighted means. Inputs come from the Analysis and Snd globals, and the
 * whole-number results go back into Analysis. FloodingCalc has to run before TornadoTCCalc, which
 * reuses its stored CAPE and WCD scores and zeroes its final parameters when the CAPE score is 0.
 */
#include "analysis/TropicalScores.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "analysis/BatteryNeighbours.h"
#include "analysis/Constants.h"
#include "analysis/LayerMeans.h"
#include "analysis/ProfileLookups.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Callers pass the shortfall from a full ingredient scaled to 0 to 90 degrees, so a full one gives
// 1 and an absent one 0, with the steepest change near the absent end.
double CosD(double deg) { return std::cos(deg / DegPerRad); }
int16_t Whole(double x) { return static_cast<int16_t>(vb::RoundEven(x)); }
// The landed shear step marks a missing wind at the layer top with 999; 1000 is kept too.
bool ShearMissing(double v) { return v >= 999; }

// The CAPE score: the CAPE itself and the evenness of its release with pressure over the
// ascent from the surface to the equilibrium level.
double CapeScore() {
    const auto& a = Analysis;
    if (a.LFCprs == 0 || a.CAPEplus == 0) return 0;
    const long p0 = static_cast<long>(vb::RoundEven(Snd.PRS(1)));
    const long pe = static_cast<long>(std::floor(a.ELprs));
    // Both end levels count: 1000 down to 200 mb gives 801. An equilibrium level below the surface
    // leaves nothing to score.
    const long n = p0 - pe + 1;
    if (n <= 0) return 0;
    auto at = [](long p) {
        return a.CAPEmb.allocated() && p >= 0 && p <= a.CAPEmb.ubound() ? static_cast<double>(a.CAPEmb(p)) : 0.0;
    };
    double sum = 0;
    for (long p = pe; p <= p0; ++p) sum += at(p);
    const double m = std::max(sum, 0.0) / static_cast<double>(n);
    double v = 0;
    for (long p = pe; p <= p0; ++p) v += (at(p) - m) * (at(p) - m);
    v /= static_cast<double>(n);
    // A variance of 3 gives 30 degrees and an evenness of about 87; from 9 upward it is 0. The
    // next line scales this by the depth of the ascent, full at 800 mb and half at 400 mb.
    const double y = std::min(10 * v, 90.0);
    const double S = CosD(y) * 100 * (std::min<double>(static_cast<double>(p0 - pe), 800) / 800);
    // CAPE reaches full score at 1500, so 750 scores 50. It weighs three times as much as the
    // evenness.
    const double C = std::min(a.CAPEplus * 100.0 / 1500, 100.0);
    return (3 * C + S) / 4;
}

}  // namespace

void FloodingCalc() {
    TraceCall("FloodingCalc");
    auto& a = Analysis;
    a.FloodIdx = 0;
    if (Pgm.VICAPSmode != -1 || Snd.PresLvl < 2) return;

    double A = CapeScore();
    a.FloodCAPE = Whole(A);

    double W = 0;
    // 9999 marks a missing value and scores 0. A value of 2.5 gives 45 degrees and scores 71; 5 or
    // more scores 100.
    if (a.WCD != 9999) W = CosD(90 * (5 - std::min<double>(a.WCD, 5)) / 5) * 100;
    a.FloodWCD = Whole(W);

    const std::string& precip = a.PrecipTypeText;
    double I = 0;
    if (!precip.empty()) I = precip[0] == '+' ? 90 : precip[0] == '-' ? 30 : 60;
    a.FloodCLD = Whole(I);
    // Only the index loses this share. FloodWCD was stored above and keeps its score, which
    // TornadoTCCalc reads.
    if (I == 0) W = 0;

    double H = 0;
    if (Snd.CloudCount > 0 && a.GridRH.allocated()) {
        const long n = std::min(a.GridRH.ubound(), 600L);
        double h = 0;
        if (n >= 1) {
            for (long i = 1; i <= n; ++i) h += a.GridRH(i);
            h /= static_cast<double>(n);
        }
        h = std::clamp(h, 0.0, 100.0);
        // Humidity at or below 60 is lowered by its own shortfall, so 50 becomes 40. With
        // precipitation the cosine then turns 40 into about 59.
        if (h <= 60) h -= 60 - h;
        if (I > 0) h = CosD(90 * (100 - h) / 100) * 100;
        H = h;
    }
    a.FloodRH = Whole(H);

    const double water = a.Water.allocated() ? a.Water(0) : 0;
    const double P = 100 * std::min(water, 2.5) / 2.5;
    a.FloodPWAT = Whole(P);

    double overcast = 0, firstBase = -1;
    for (long k = 1; k <= Snd.CloudCount; ++k) {
        if (Snd.CloudAmount(k) != "OVC") continue;
        overcast += Snd.CloudTop(k) - Snd.CloudBase(k);
        if (firstBase < 0) firstBase = Snd.CloudBase(k);
    }
    double O = std::min(overcast, 50000.0) * 100 / 50000;
    // A first overcast base above 10000 costs one point per 1000 beyond that, so 14000 takes off
    // 4.
    if (firstBase > 10000) O = std::max(O - (vb::RoundEven(firstBase / 1000) - 10), 0.0);

    // With little overcast the WCD share is halved, or the CAPE share when there is no WCD share.
    // FloodCAPE is already stored and stays unhalved.
    if (O < 10) {
        if (W > 0)
            W /= 2;
        else
            A /= 2;
    }
    // The weights 2, 3, 2, 1, 1 and 7 add up to 16. Without a CAPE score the index is 0 whatever
    // the other ingredients say.
    a.FloodIdx = A == 0 ? int16_t{0} : Whole((2 * A + 3 * H + 2 * W + P + I + 7 * O) / 16);
}

namespace {

// The dry-layer score from the 1000-ft mean depressions of the grid from 5000 ft up; false
// when the dry layer is a single layer (the stability count is then left out).
bool DryLayerScore(double& D) {
    // Finds the driest 1000-ft layer, then the bottom of the dry air below it and the moister air
    // above it, and scores how much drier that slab is than the rest of the column. The early
    // exits that return true leave D at 0.
    const auto& g = Analysis.GridDD;
    D = 0;
    if (!g.allocated() || g.ubound() < 100) return true;
    const long U = std::min(g.ubound(), 200L);
    std::map<long, double> mean;
    long pm = 4, pl = 4;
    for (long s = 50; s <= U; s += 10) {
        // Position 4 is the mean of grid values 50 to 59, the layer starting at 5000 ft.
        const long pos = s / 10 - 1;
        double sum = 0;
        long cnt = 0;
        for (long l = s; l <= std::min(s + 9, g.ubound()); ++l, ++cnt) sum += g(l);
        mean[pos] = sum / static_cast<double>(cnt);
        if (mean[pos] > mean[pm]) pm = pos;
        pl = pos;
    }
    const double M4 = mean[4];
    if (M4 > 5) return true;
    long j = -1;
    for (long p = 5; p <= pm; ++p)
        if (mean[p] > M4 + 2.5) {
            j = p;
            break;
        }
    if (j < 0) return true;
    // The dry layer begins one position below the first mean that exceeds the lowest one by more
    // than 2.5.
    const long start = j - 1;
    long found = -1;
    // Raises a threshold by 0.1 at a time until a layer above the driest one falls under it, which
    // finds the moistest layer there to within 0.1. Stopping before the threshold reaches mean[pm]
    // keeps the driest layer itself from matching.
    for (double t = 0;;) {
        for (long p = pm; p <= pl; ++p)
            if (mean[p] < t) {
                found = p;
                break;
            }
        if (found >= 0) break;
        t += 0.1;
        if (!(t < mean[pm])) break;
    }
    if (found < 0) return true;
    const long top = found - 1;
    if (start == top) return false;
    if (1.5 * M4 < mean[top]) return true;

    const int32_t h200 = GetHeight(200);
    long L = h200 == -999 ? g.ubound() : static_cast<long>(std::floor(h200 / 100.0 - 10));
    L = std::min(L, g.ubound());
    double inSum = 0, outSum = 0;
    long inN = 0, outN = 0;
    for (long l = 4; l <= L; ++l) {
        if (l >= 10 * start && l <= 10 * top) {
            // The running sum is rounded after every addition, so replacing this with one sum
            // rounded at the end would change the score.
            inSum = vb::RoundEven(inSum + g(l));
            ++inN;
        } else {
            outSum = vb::RoundEven(outSum + g(l));
            ++outN;
        }
    }
    if (inN > 0 && outN > 0) {
        const double e = std::max(inSum / static_cast<double>(inN) - outSum / static_cast<double>(outN), 0.0);
        long gap = top - start;
        // Thickness counts in full up to 7 positions and then loses what it gains: 9 counts as 5,
        // and 14 or more as 0.
        if (gap > 7) gap = std::max(7 - (gap - 7), 0L);
        const double x = std::min(static_cast<double>(gap) * e, 25.0);
        // A gap of 5 with an excess depression of 3 gives x = 15, an angle of 36 degrees and a
        // score of about 81.
        D = CosD(90 * (25 - x) / 25) * 100;
        if (top > 15) D = 0;
    }
    return true;
}

}  // namespace

void TornadoTCCalc() {
    TraceCall("TornadoTCCalc");
    auto& a = Analysis;
    a.TornadoTC = 0;
    if (Snd.PresLvl < 2 || Snd.WindLvl < 2) return;
    if (a.FloodCAPE != 0) {
        const double F = Whole((a.FloodCAPE + a.FloodWCD) / 2.0);
        const double Sh = ShearMissing(a.ShearVSpd) ? 0 : std::min<double>(a.ShearVSpd, 60) * 100 / 60;
        // Missing helicity counts as 0 and the score goes on, while a negative value leaves
        // TornadoTC at 0.
        const double Hs = a.SRH1km == 99999 ? 0 : std::min<double>(a.SRH1km, 400) * 100 / 400;
        if (Hs >= 0) {
            double D = 0;
            long N = 0;
            if (DryLayerScore(D)) {
                // Isothermal or warming steps of the lowest 10,000 ft.
                const auto& t = a.GridT;
                const long V = t.allocated() ? std::min(t.ubound(), 101L) : 0;
                for (long i = 2; i <= V - 1; ++i) N += t(i + 1) >= t(i);
            } else {
                D = 0;
            }
            // The weights 2, 1, 3 and 4 add up to 10. Each isothermal or warming step then takes
            // one point off, down to 0 at the lowest.
            const double tc = Whole((2 * Sh + F + 3 * Hs + 4 * D) / 10);
            a.TornadoTC = std::max<int16_t>(Whole(tc - static_cast<double>(N)), 0);
        }
    }
    double A = 0, e1 = 0, B = 0, e2 = 0;
    if (a.SRH1km != 99999 && a.SRH1km / 40.0 >= 0) {
        A = a.SRH1km / 40.0;
        e1 = a.SRH1km / 500.0;
    }
    if (!ShearMissing(a.ShearLyr3)) {
        // The factor 0.514444 turns knots into metres per second. Helicity 120 gives A = 3, a
        // shear of 45 kt gives B of about 2.1, and with 80 percent humidity TCTP becomes 6.
        B = a.ShearLyr3 * 0.514444 / 11;
        e2 = a.ShearLyr3 / 75.0;
    }
    // The mean humidity 2 to 4 km above the station; where no dew point lies there the
    // parameter has no humidity factor and its companion score no humidity term (the mean's
    // missing mark is no humidity).
    const double r = MeanDPDRH(GetPRESS(Snd.ElevM + 2000), GetPRESS(Snd.ElevM + 4000)).RH;
    const bool humid = r >= 0;
    const double c = humid ? r / 80 : 0, e3 = humid ? r / 100 : 0;
    a.TCTP = Whole(B * A * c);
    // Uses the rounded TCTP, full at 35, and counts it twice against the mean of the three
    // companion terms.
    const double y = std::min<double>(a.TCTP, 35) * 100 / 35;
    const double z = std::min((e2 + e1 + e3) * 100 / 3, 100.0);
    a.TCTPunc = Whole((z + 2 * y) / 3);
    if (a.FloodCAPE == 0) a.TCTP = a.TCTPunc = 0;
}

}  // namespace velt
