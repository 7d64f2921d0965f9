#include "analysis/BoundaryLayer.h"

#include <cmath>

#include "analysis/Constants.h"
#include "analysis/Mixing.h"
#include "analysis/ProfileLookups.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;  // m
constexpr int kMethods = 4;

// One method's level: pressure (mb), temperature (deg C), height (feet above mean sea level).
struct MixLevel {
    double P = -999, T = -99, H = -999;
};

// Whether level i lies no higher than the upper limit above ground.
bool WithinLimit(long i) {
    return (Analysis.LvlHgt(i) - static_cast<double>(Snd.ElevF)) * 0.0003048 <= Pgm.PBLUpperLimit;
}

// A sounding level as a method's answer, when it lies below the top level.
MixLevel LevelAnswer(long k) {
    if (!(k > 0 && k < Snd.PresLvl)) return {};
    return {Snd.PRS(k), Snd.TMP(k), static_cast<double>(Analysis.LvlHgt(k))};
}

// Heffter: the base of the first inversion of at least 0.005 K/m in potential temperature that
// warms by 2 deg C; without one, the level of the strongest potential-temperature rise per mb.
MixLevel Heffter() {
    const auto& a = Analysis;
    const long top = Snd.PresLvl;
    for (long i = 3; i <= top && WithinLimit(i); ++i) {
        const double dz = (static_cast<double>(a.LvlHgt(i)) - a.LvlHgt(i - 1)) * kFoot;
        const double lapse = dz == 0 ? 0 : (a.Theta(i) - a.Theta(i - 1)) / dz;
        if (lapse >= 0.005 && Snd.TMP(i) - Snd.TMP(i - 1) >= 2) {
            const double P = GetPRESStmp(Snd.TMP(i - 1) + 2.0, Snd.PRS(i - 1));
            if (P != 0) return {P, GetTEMP(P, quantity::Temperature, 0), static_cast<double>(GetHeight(P))};
            break;
        }
    }
    long k = 0;
    double best = 0;
    for (long i = 2; i <= top && WithinLimit(i); ++i) {
        const double dp = Snd.PRS(i - 1) - Snd.PRS(i);
        const double g = dp == 0 ? 0 : (a.Theta(i) - a.Theta(i - 1)) / dp;
        if (g > best) {
            best = g;
            k = i;
        }
    }
    return LevelAnswer(k);
}

// Stull: the top of the surface thermal on virtual potential temperature, not below method 1.
MixLevel Stull(const MixLevel& holzworth) {
    Pgm.CAPETempBase = 2;
    Words.MSG = "MixDALR";
    const ThermalTop th = Thrml(Analysis.VirtTemp(1) - KelvinOffset);
    if (th.level == 0) return {};
    MixLevel m{th.topPrs, th.thetaS - KelvinOffset, static_cast<double>(GetHeight(th.topPrs))};
    return m.H < holzworth.H ? holzworth : m;
}

// Specific humidity: the level where it changes least per millibar.
MixLevel SpecificHumidity() {
    const auto& a = Analysis;
    long k = 0;
    double best = 9999;
    for (long i = 2; i <= Snd.PresLvl && WithinLimit(i); ++i) {
        const double dp = Snd.PRS(i - 1) - Snd.PRS(i);
        const double q = dp == 0 ? 0 : std::fabs(a.SpecHum(i - 1) - a.SpecHum(i)) / dp;
        if (q < best) {
            best = q;
            k = i;
        }
    }
    return LevelAnswer(k);
}

}  // namespace

void PBLcalc() {
    auto& a = Analysis;
    const long top = Snd.PresLvl;
    if (top < 2) return;
    const int16_t savedBase = vb::CInt(Pgm.CAPETempBase);
    struct Restore {
        int16_t base;
        ~Restore() { Pgm.CAPETempBase = base; }
    } restore{savedBase};

    // Without a mixing height yet, the level 250 ft above the ground.
    if (top > 2) {
        const double P250 = GetPRESS((Snd.ElevF + 250.0) * kFoot);
        const double T250 = GetTEMP(P250, quantity::Temperature, 0);
        if (T250 != kMissingTemp && a.MixHgt == -999) {
            a.MixHgt = vb::CLng(Snd.ElevF + 250.0);
            a.MixPrs = static_cast<float>(P250);
            a.MixTmp = static_cast<float>(T250);
        }
    }
    a.MixPrsPBL.redim(kMethods);
    a.MixHgtPBL.redim(kMethods);

    MixLevel m[kMethods + 1];
    m[1] = {a.MixPrs, a.MixTmp, static_cast<double>(a.MixHgt)};
    a.MixPrsPBL(1) = a.MixPrs;
    a.MixHgtPBL(1) = a.MixHgt;
    Pgm.CAPETempBase = 1;
    m[2] = Heffter();
    m[3] = Stull(m[1]);
    Pgm.CAPETempBase = savedBase;
    m[4] = SpecificHumidity();

    const int16_t on[kMethods + 1] = {0, Pgm.PBLHolzworth, Pgm.PBLHeffter, Pgm.PBLStull, Pgm.PBLQ};
    double sumP = 0, sumH = 0;
    int count = 0;
    for (int i = 1; i <= kMethods; ++i) {
        if (on[i] != 0 && m[i].P > -999) {
            sumP += m[i].P;
            sumH += m[i].H;
            ++count;
        }
    }
    if (count == 0) {
        a.MixHgt = -999;
        a.MixPrs = Snd.PRS(1);
    } else {
        a.MixPrs = static_cast<float>(vb::RoundEven(sumP / count));
        a.MixTmp = static_cast<float>(GetTEMP(a.MixPrs, quantity::Temperature, 0));
        a.MixHgt = vb::CLng(sumH / count);
    }
    for (int i = 2; i <= kMethods; ++i) {
        a.MixPrsPBL(i) = static_cast<float>(m[i].P);
        a.MixHgtPBL(i) = vb::CLng(m[i].H);
    }
    a.MixPrsPBL(0) = a.MixPrs;
    a.MixHgtPBL(0) = a.MixHgt;
}

}  // namespace velt
