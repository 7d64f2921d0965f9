#include "analysis/LiquidWater.h"

#include <cmath>
#include <cstdint>

#include "analysis/Adiabats.h"
#include "analysis/BatteryNeighbours.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "core/Procedure.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;         // m
constexpr double kEnthalpyFactor = 0.51343;
constexpr double kPathFactor = 0.003048;  // feet to hectometres

// The levels of one cloud block, from its base (feet above ground) to its top.
void Block(int32_t baseAgl, int32_t topAgl, bool mixingRatio) {
    auto& a = Analysis;
    const long n = Snd.PresLvl;
    const double zb = baseAgl + static_cast<double>(Snd.ElevF);  // feet above mean sea level
    const float Pb = static_cast<float>(GetPRESS(zb * kFoot));
    const float Tb = static_cast<float>(GetTEMP(Pb, quantity::Temperature, 0));
    long i = 1;
    while (i <= n && !(Snd.PRS(i) <= Pb)) ++i;
    if (i > n) return;  // the base lies above the sounding
    const float Pt = static_cast<float>(GetPRESS((topAgl + static_cast<double>(Snd.ElevF)) * kFoot));

    const MoistureResult base = Moisture(Pb, Tb);
    double z0 = zb;  // the enthalpy form measures each rise from the level below
    for (; i <= n && Snd.PRS(i) >= Pt; ++i) {
        const float P = Snd.PRS(i);
        if (mixingRatio) {
            const double w = Moisture(P, Snd.TMP(i)).w;
            a.LWC(i) = static_cast<float>(std::fabs(base.w - w) * a.Density(i));
            continue;
        }
        const double dry = LiftDry(static_cast<float>(base.theta), P);
        const double saturated = LiftSat(base.thetaE, P);
        double dT = saturated - dry;
        if (dT < 0) dT = 0;
        const double z = GetHeight(P);
        const double dz = (z - z0) * kFoot;
        a.LWC(i) = dz == 0 ? 0.0f : static_cast<float>(kEnthalpyFactor * dT / dz);
        z0 = z;
    }
}

}  // namespace

void LWCScalc() {
    WHATSUB("LWCScalc");
    TraceCall("LWCScalc");
    auto& a = Analysis;
    const auto& s = Snd;
    const long n = s.PresLvl;
    for (long i = 1; i <= n; ++i) a.LWC(i) = 0;
    const bool mixingRatio = Pgm.CloudWaterLWC_s == "(mr)";
    // A block runs on while the next layer's base is not above its top.
    for (long k = 1; k <= s.CloudCount;) {
        const int32_t base = s.CloudBase(k);
        int32_t top = s.CloudTop(k);
        while (k + 1 <= s.CloudCount && s.CloudBase(k + 1) <= top) top = s.CloudTop(++k);
        ++k;
        Block(base, top, mixingRatio);
    }
    for (long i = 2; i <= n; ++i) {
        const double rise = static_cast<double>(a.LvlHgt(i)) - a.LvlHgt(i - 1);
        a.LWP = static_cast<float>(a.LWP + (static_cast<double>(a.LWC(i - 1)) + a.LWC(i)) / 2 * rise * kPathFactor);
    }
    a.LWP = static_cast<float>(a.LWP / 2.54);
}

}  // namespace velt
