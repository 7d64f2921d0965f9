#include "analysis/PressureLevelArrays.h"

#include <cmath>

#include "analysis/Constants.h"
#include "analysis/DewPoint.h"
#include "analysis/EngineState.h"
#include "analysis/Hypsometric.h"
#include "analysis/Moisture.h"
#include "analysis/Refractivity.h"
#include "analysis/VeltCalc.h"
#include "core/ErrorReporter.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;       // m
constexpr float kMaxExponent = 700;    // keeps exp() of the theta-e exponent finite
constexpr int16_t kRefracBad = 10000;  // K-units: above this the data are bad
constexpr int16_t kRefracShown = 1000;

// Theta-e from theta and the exponent x, with x limited and a runaway value replaced.
double ThetaEOf(double theta, double x, double fallback) {
    if (x > kMaxExponent) x = kMaxExponent;
    const double t = theta * std::exp(x);
    return std::fabs(t) > 100000 ? fallback : t;
}

}  // namespace

void PressureLevelArrays() {
    auto& a = Analysis;
    const long n = Snd.PresLvl;
    SetProgressStep(6);
    a.RHicePct.redim(n);
    a.SpecHum.redim(n);
    a.AbsHum.redim(n);
    a.IWV = 0;
    a.LWP = 0;

    const bool overIce = Pgm.SatVaporPres_s == "Ice";
    const bool standardIce = Engine.RHiceMethod == "Standard";
    for (long i = 1; i <= n; ++i) {
        const float P = Snd.PRS(i), T = Snd.TMP(i), Td = Snd.DPT(i);
        const bool missing = Td == kMissingDewPoint;
        if (missing) {
            a.RHpct(i) = a.RHicePct(i) = a.MixRatio(i) = a.ThetaE(i) = a.RefracN(i) = a.AbsHum(i) = 0;
            a.RefracK(i) = 0;
        }
        const float Tk = T + KelvinOffset;
        const MoistureResult m = Moisture(P, T);
        a.Theta(i) = static_cast<float>(m.theta);
        a.SatVapPrs(i) = static_cast<float>(m.e);
        a.ThetaES(i) = static_cast<float>(m.thetaE);
        double e = 0;
        if (missing) {
            a.VirtTemp(i) = DryVirtualTemperature(T);
            a.ThetaV(i) = a.Theta(i);
            a.ThetaE(i) = a.Theta(i);
        } else {
            // Humidity over water whatever the saturation setting; over ice by the method chosen.
            // Over water above 0 deg C the setting gives the same vapour pressures, which are
            // then taken once.
            e = VaporOver(Td, false);
            a.VapPrs(i) = static_cast<float>(e);
            const double es = (!overIce || T > 0) && m.thetaE != kMoistureFailed ? m.e : VaporOver(T, false);
            a.RHpct(i) = vb::CSng(vb::Div(e, es));
            a.AbsHum(i) = vb::CSng(a.RHpct(i) * 6.112 * std::exp(17.67 * T / (T + 243.5)) * 2.1674 * 100 / (T + 273.15));
            a.RHicePct(i) = standardIce ? vb::CSng(vb::Div(e, VaporOver(T, true))) : RHice(T, Td);
            a.SpecHum(i) = !overIce || Td > 0 ? SpecificHumidityOf(P, e) : SpecificHumidity(P, Td);
            a.MixRatio(i) = LevelMixingRatio(P, e);
            const double w = a.MixRatio(i);
            a.VirtTemp(i) = MoistVirtualTemperature(T, a.MixRatio(i));
            a.ThetaV(i) = static_cast<float>(MoistureTheta(P, a.VirtTemp(i) - KelvinOffset));

            a.RefracN(i) = vb::CSng((77.6 / Tk) * (P + 4810 * e / Tk));
            if (Refractivity(i) > kRefracBad) {
                if (!Engine.RefracReported) {
                    // Once a run: renew the warm start for the next level, then report bad data.
                    Refractivity(i);
                    Engine.RefracReported = true;
                    Errors(progerr::BadSounding);
                }
                a.RefracK(i) = kRefracShown;
            }

            const double sigma = a.VirtTemp(i) == 0 ? -1 : P * 0.284382 / a.VirtTemp(i);
            a.DensityAlt(i) = sigma < 0 ? 0.0f : vb::CSng(145442.9 * (1 - std::pow(sigma, 0.234966)));
            a.Density(i) = vb::CSng(vb::Div(P, a.VirtTemp(i)) * 0.348371);

            a.ThetaE(i) = vb::CSng(ThetaEOf(a.Theta(i), w * 2820.9 / Tk, a.Theta(i)));

            // Over ice: saturation at the condensation temperature taken over ice.
            const double Tl = Td - (T - Td) * (0.182 + 0.00113 * Td - 0.000358 * T) + KelvinOffset;
            const double Pl = P * vb::Pow(Tl / a.Theta(i), 0.285857);
            const double ei = VaporOver(Tl - KelvinOffset, true);
            const double wi = 0.622 * vb::Div(ei, Pl - ei);
            a.ThetaEice(i) = vb::CSng(ThetaEOf(a.Theta(i), wi * 2822.71 / Tl, a.ThetaE(i)));
        }

        // Heights: the hypsometric step on the mean virtual temperature. A level without a dew
        // point has its temperature, so it takes the step on its dry virtual temperature: a
        // standard atmosphere's step would put it, and every level above it, tens to hundreds of
        // metres from the file's own heights. Its vapour adds nothing to the water column.
        if (i > 1) {
            a.LayerThick(i) = LayerThicknessFeet(Snd.PRS(i - 1), P, a.VirtTemp(i - 1), a.VirtTemp(i));
            if (Snd.FirstLayerHgtFlag && i == 2) a.LayerThick(2) = (Snd.HGT(2) - Snd.HGT(1)) / kFoot;
            a.LvlHgt(i) = vb::CLng(a.LvlHgt(i - 1) + a.LayerThick(i));
            if (!missing) a.IWV = vb::CSng(a.IWV + e / (461.525 * Tk) * a.LayerThick(i) * 3.048 / 2.54);
        }
    }

    // Soundings of heights without pressures: the heights come from the data.
    if (n == 0 && Snd.LvlCount3 > 0) {
        a.LvlHgt.redim(Snd.LvlCount3);
        for (long i = 1; i <= Snd.LvlCount3; ++i) a.LvlHgt(i) = vb::CLng((Snd.HGT(i) + Snd.ElevM) / kFoot);
    }

    for (long i = 1; i <= n; ++i) {
        a.ThetaELapse(i) = -999;
        if (i < n && Snd.DPT(i) != kMissingDewPoint && Snd.DPT(i + 1) != kMissingDewPoint) {
            const double dz = (static_cast<double>(a.LvlHgt(i + 1)) - a.LvlHgt(i)) * 0.0003048;  // km
            a.ThetaELapse(i) = dz == 0 ? 0.0f : static_cast<float>((a.ThetaE(i + 1) - a.ThetaE(i)) / dz);
        }
    }
    if (n > 2 && Snd.DPT(n - 2) != kMissingDewPoint && Snd.DPT(n - 1) != kMissingDewPoint) {
        a.ThetaELapse(n) = a.ThetaELapse(n - 1) - (a.ThetaELapse(n - 2) - a.ThetaELapse(n - 1)) / 10;
    } else if (n == 2) {
        a.ThetaELapse(2) = a.ThetaELapse(1);
    }
    CalcCheck("200");
}

}  // namespace velt
