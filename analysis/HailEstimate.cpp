/*
 * Hail finds the pressure where the sounding cools to -5 deg C, then solves for the temperature a
 * parcel on the saturated adiabat through the CCL has there. That temperature and the CCL pressure
 * become the coordinates B and P of the growth nomogram, and its size is then corrected for
 * melting. Both nomograms are polynomial curves with linear interpolation between neighbours. The
 * CCL and the wet-bulb zero height must already be in Analysis.
 */
#include "analysis/HailEstimate.h"

#include <array>
#include <cmath>

#include "analysis/BatteryNeighbours.h"
#include "analysis/Moisture.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kK = 273.16;
constexpr double kMinus5 = 268.16;

using Cubic = std::array<double, 4>;
// Each row is a cubic in B giving the P at which one size is reached, from 0 in (first row) to 4
// in (last).
constexpr std::array<Cubic, 7> kC{{
    {25.16022, -15.53553, 5.08195, -0.6508048},
    {143.6896, -60.40513, 9.569466, -0.508949},
    {217.4691, -65.90114, 7.42428, -0.2798876},
    {235.3848, -57.26478, 5.221946, -0.1598125},
    {311.1949, -72.86641, 6.356727, -0.1868068},
    {339.3336, -74.97961, 6.184175, -0.171931},
    {372.8678, -79.56885, 6.383085, -0.1743819},
}};
constexpr std::array<Cubic, 6> kD{{
    {97.85815, 30.61023, -10.95554, 1.329797},
    {94.05326, 26.6055, -8.61614, 0.9364119},
    {89.56305, 25.95226, -8.100479, 0.8471145},
    {94.30946, 13.68528, -3.293509, 0.2991467},
    {86.89931, 11.75049, -1.35008, 0},
    {90.00611, 6.496853, -0.4996109, 0},
}};

double Eval(const Cubic& c, double x) { return c[0] + c[1] * x + c[2] * x * x + c[3] * x * x * x; }

double TwoDecimals(double s) { return vb::RoundEven(s * 100) / 100; }

double ThetaES(double p, double t) { return Moisture(p, t).thetaE; }

}  // namespace

double HailNomogram(double B, double P) {
    if (B > 13) B = 13;
    if (P > 50) P = 50;
    std::array<double, 7> c{};
    for (std::size_t k = 0; k < 7; ++k) c[k] = Eval(kC[k], B);
    // Size at the lower curve of each band and its rise across the band.
    constexpr std::array<double, 6> start{0, 0.75, 1.5, 2, 2.5, 3};
    constexpr std::array<double, 6> rise{0.75, 0.75, 0.5, 0.5, 0.5, 1};
    double size = 0;
    if (P <= c[0]) size = 0;
    else if (P > c[6]) size = 4;
    else
        for (std::size_t k = 0; k < 6; ++k)
            if (P > c[k] && P <= c[k + 1]) {
                // P halfway between c[2] and c[3] gives 1.5 + 0.5 x 0.5 = 1.75 in.
                size = start[k] + rise[k] * (P - c[k]) / (c[k + 1] - c[k]);
                break;
            }
    if (B > 3.5 && P < 1.846653 * B - 1.493523) size = 0;
    return TwoDecimals(size);
}

double HailMelted(double S, double H) {
    std::array<double, 6> d{};
    for (std::size_t k = 0; k < 6; ++k) d[k] = Eval(kD[k], S);
    double size = 2;
    if (H >= d[0]) {
        size = S < 0.25 ? S : 0.25;
    } else {
        constexpr std::array<double, 5> start{0.25, 0.5, 0.75, 1, 1.5};
        constexpr std::array<double, 5> rise{0.25, 0.25, 0.25, 0.5, 0.5};
        for (std::size_t k = 0; k < 5; ++k)
            if (H >= d[k + 1] && H < d[k]) {
                // The curves fall with k, so both differences are negative: S = 1, H = 110 lies
                // between d[1] = 112.98 and d[2] = 108.26, giving 0.5 + 0.25 x 0.63, rounded to
                // 0.66 in.
                size = start[k] + rise[k] * (H - d[k]) / (d[k + 1] - d[k]);
                break;
            }
    }
    return TwoDecimals(size);
}

double HailAfterMelting(double size, double wbzFt) {
    if (size < 0.25 || wbzFt <= 10500) return size;
    return HailMelted(size, wbzFt / 100);
}

void Hail() {
    WHATSUB("Hail");
    TraceCall("Hail");
    auto& a = Analysis;
    // Without a CCL both results keep their earlier values; the later returns leave them at 0.
    if (a.CCLprs == 0) return;
    a.HailVal = 0;
    a.HailBeforeMelt = 0;
    if (a.CCLtemp < -4) return;
    long j = 0;
    for (long k = 1; k <= Snd.PresLvl && j == 0; ++k)
        if (Snd.TMP(k) <= -5) j = k;
    if (j <= 1) return;
    const long i = j - 1;
    const double ti = Snd.TMP(i) + kK, tj = Snd.TMP(j) + kK;
    const double li = std::log(Snd.PRS(i)), lj = std::log(Snd.PRS(j));
    double s = li == lj ? 0.0 : (ti - tj) / (li - lj);
    if (s == 0) s = 0.001;
    // Temperature is taken as linear in ln p: -3 deg C at 600 mb and -7 at 550 mb put -5 at about
    // 574.5 mb.
    const double p5 = std::exp(li - (ti - kMinus5) / s);

    // The parcel temperature at P5 on the saturated adiabat through the CCL.
    const double target = ThetaES(a.CCLprs, a.CCLtemp);
    auto d = [&](double g) { return target - ThetaES(p5, g); };
    double g = (ti + tj) / 2 - kK;
    double dv = d(g);
    for (int n = 1; n < 51; ++n) {
        if (std::fabs(dv) > 50) g += dv / 10;
        else if (std::fabs(dv) > 30) g += dv / 25;
        else break;
        dv = d(g);
    }
    // Secant search: f is the change of g per unit of residual. Its starting value of 1 only makes
    // a trial step, from which the real slope and its sign follow.
    double f = 1;
    for (int n = 0; n < 51 && std::fabs(dv) >= 0.1; ++n) {
        const double g2 = g - dv * f;
        const double d2 = d(g2);
        if (d2 == dv) {
            g = g2;
            break;
        }
        f = (g2 - g) / (d2 - dv);
        g = g2;
        dv = d2;
    }
    const double B = g + 5;
    if (B <= 0 || p5 == 0) return;
    // The -5 deg C air at p5 is brought dry-adiabatically to the CCL pressure and counted from -5
    // deg C: a CCL at 800 mb and p5 at 575 mb give about 26.5.
    const double P = kMinus5 * std::pow(a.CCLprs / p5, 0.2856) - kK + 5;
    if (P < 5) return;
    a.HailVal = a.HailBeforeMelt = static_cast<float>(HailNomogram(B, P));
    a.HailVal = static_cast<float>(HailAfterMelting(a.HailVal, a.WBZhgt));
}

}  // namespace velt
