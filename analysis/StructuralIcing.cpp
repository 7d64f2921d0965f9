#include "analysis/StructuralIcing.h"

#include <cmath>

#include "analysis/BatteryNeighbours.h"
#include "analysis/LayerHelpers.h"
#include "analysis/Moisture.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kDewPointLapse = 0.00128;  // deg C per foot: the dew point's fall in rising air
constexpr double kEpsilon = 0.62198;         // molecular weight of water vapour over dry air

bool HasPressure(long i) { return Analysis.AllPRS(i) > 0; }

// The level's relative humidity (percent) reaches the icing threshold.
bool Moist(long i) { return Analysis.AllRH(i) * 100.0f >= static_cast<float>(Pgm.IcingRH); }

// The base of an icing layer: the values of the air lifted from it.
struct LayerBase {
    float P = 0, Td = 0, MixR = 0, ThetaE = 0;
    double Ht = 0;  // feet above mean sea level
};

// The values a fraction F of the way from level j to level i.
LayerBase Between(long j, long i, double F) {
    const auto& a = Analysis;
    auto at = [&](const vb::Array<float>& x) { return static_cast<float>(x(j) + F * (x(i) - static_cast<double>(x(j)))); };
    LayerBase b;
    b.Td = at(a.AllDPT);
    b.MixR = at(a.AllMixRatio);
    b.ThetaE = at(a.AllThetaE);
    b.P = at(a.AllPRS);
    b.Ht = vb::CLng(Snd.HT(j) + F * (Snd.HT(i) - Snd.HT(j)));
    return b;
}

LayerBase AtLevel(long j) {
    const auto& a = Analysis;
    return {a.AllPRS(j), a.AllDPT(j), a.AllMixRatio(j), a.AllThetaE(j), Snd.HT(j)};
}

// The base of the layer whose first icing level is k and whose level below is b.
LayerBase FindBase(long b, long k) {
    const auto& a = Analysis;
    const auto& HT = Snd.HT;
    const double lcl = a.LCLhgt;
    if (lcl >= HT(b) && lcl < HT(k) && a.LCLtemp <= 0) {
        // The cloud starts at the LCL, between the two levels.
        long i = 1;
        while (i < k && !(HasPressure(i) && HT(i) > lcl)) ++i;
        long j = i;
        while (j >= 1 && !(HasPressure(j) && HT(j) <= lcl)) --j;
        if (j < 1) j = b;
        LayerBase base = Between(j, i, (lcl - HT(j)) / (HT(i) - HT(j)));
        base.Ht = lcl;
        return base;
    }
    const long i = k, j = b;
    const double t = Pgm.IcingRH / 100;
    const float Tj = a.AllTMP(j), Ti = a.AllTMP(i);
    if (Tj > 0) return Between(j, i, Tj / (static_cast<double>(Tj) - Ti));  // the 0 deg C crossing
    if (a.AllRH(j) < t) return Between(j, i, (t - a.AllRH(j)) / (static_cast<double>(a.AllRH(i)) - a.AllRH(j)));
    return AtLevel(j);
}

// The liquid water (g/m3) at level n of air lifted from the base, with the dew point falling
// 0.00128 deg C per foot. In a frontal zone the level's own dew point is carried up instead and
// compared at the base pressure.
float LiquidWater(long n, const LayerBase& base) {
    const auto& a = Analysis;
    const double dh = Snd.HT(n) - base.Ht;
    if (a.FrontalZone == "YES") {
        const double e = Vapor(a.AllDPT(n) + kDewPointLapse * dh);
        const double w = kEpsilon * vb::Div(e, base.P - e);
        return static_cast<float>(std::fabs(w - a.AllMixRatio(n)) * a.AllDensity(n) * 1000);
    }
    const double e = Vapor(base.Td - kDewPointLapse * dh);
    const double w = kEpsilon * vb::Div(e, a.AllPRS(n) - e);
    return static_cast<float>(std::fabs(base.MixR - w) * a.AllDensity(n) * 1000);
}

}  // namespace

void IcingUSAF() {
    TraceCall("IcingUSAF");
    auto& a = Analysis;
    const long n = a.AllLvl;
    a.IceUSAF.redim(n);
    if (n < 2) return;
    long s = 1;
    while (s <= n) {
        // The first icing level.
        long k = s;
        while (k <= n && !(HasPressure(k) && a.AllTMP(k) <= 0 && Moist(k))) ++k;
        if (k > n) return;
        // The level below it; the lowest level is a base of its own, the next one the first to ice.
        long b = k - 1;
        while (b >= 1 && !HasPressure(b)) --b;
        if (b < 1) {
            b = k;
            if (++k > n) return;
        }
        // Icing needs air below 0 deg C: a level at 0 deg C is passed over.
        if (!(HasPressure(k) && a.AllTMP(k) < 0 && Moist(k))) {
            s = k + 1;
            continue;
        }
        const LayerBase base = FindBase(b, k);
        a.IceUSAF(b) = static_cast<float>(-999.0 - vb::CInt(base.P) / 10000.0);

        float previous = base.ThetaE;
        long end = n + 1;
        for (long m = b + 1; m <= n; ++m) {
            if (!HasPressure(m)) continue;
            if (!(a.AllTMP(m) <= 0 && Moist(m))) {
                end = m;
                break;
            }
            float v = LiquidWater(m, base);
            if (a.AllThetaE(m) <= previous) v = -v;  // moist-stable: clear icing
            a.IceUSAF(m) = v;
            previous = a.AllThetaE(m);
        }
        s = end + 1;
    }
}

void IcingVELT() {
    TraceCall("IcingVELT");
    auto& a = Analysis;
    a.IceLvl.redim(a.AllLvl);
    if (Snd.PresLvl == 0) return;
    const PressureLookup pressureAt;
    const ProfileLookup temperatureAt;
    for (long i = 1; i <= a.AllLvl; ++i) {
        const float T = a.AllTMP(i), Td = a.AllDPT(i);
        if (!HasPressure(i) || T > 0 || T < -22 || Td == kMissingDewPoint) continue;
        const float s = T - Td;
        const bool steep = LapseRate1000ft(i, pressureAt, temperatureAt) > 2;
        int16_t code = 0;
        if (T > -8) {
            if (s <= 1) code = steep ? 32 : 21;
            else if (s <= 2) code = steep ? 22 : 11;
        } else if (T > -16) {
            if (s <= 1) code = steep ? 33 : 31;
            else if (s <= 3) code = steep ? 23 : 21;
        } else if (s <= 4) {
            code = 21;
        }
        a.IceLvl(i) = code;
    }
}

}  // namespace velt
