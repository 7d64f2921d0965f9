/*
 * Computes gust, microburst and maximum-wind figures from the sounding in Snd and stores them in
 * Analysis. The functions return nothing and mostly signal a missing result with a marker such as
 * 0, -999 or 9999. They rely on earlier analysis results, among them the level heights, freezing
 * levels, inversions and theta-e, so those have to be filled first. GustTcalcs runs the two gust
 * estimates and then adds the wind to the first.
 */
#include "analysis/GustIndices.h"

#include <algorithm>
#include <cmath>

#include "analysis/Adiabats.h"
#include "analysis/BatteryNeighbours.h"
#include "analysis/ClassicIndices.h"
#include "analysis/EngineState.h"
#include "analysis/Moisture.h"
#include "analysis/ParcelSelection.h"
#include "analysis/ProfileLookups.h"
#include "analysis/StormMotion.h"
#include "analysis/WindLookups.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

void GustT2calc() {
    WHATSUB("GustT2calc");
    auto& a = Analysis;
    a.T2Gust = 0;
    a.DownRushT = 9999;
    if (a.WBZprs == 0 || Snd.PresLvl < 1) return;
    try {
        const double thetaES = Moisture(a.WBZprs, 0).thetaE;
        float t = 0;
        {
            const KeepParcelLevel keep;
            Engine.LPLindex = kNoParcelLevel;
            Engine.x = (Snd.TMP(1) - Snd.DPT(1)) / 2.0;
            t = LiftSat(thetaES, Snd.PRS(1));
        }
        // The temperature is rounded to one decimal before the gust is worked out, so both stored
        // results agree. A surface at 30 and a downrush at 10.0 give dT = 20 and 9.06 + 65.26 -
        // 11.52, stored as 63.
        a.DownRushT = static_cast<float>(vb::RoundAsFormatted(t, 1));
        const double dT = Snd.TMP(1) - a.DownRushT;
        a.T2Gust = dT < 0 ? int16_t{0} : vb::CInt(9.055012 + 3.262959 * dT - 0.02879766 * dT * dT);
    } catch (const vb::RuntimeError&) {
        a.T2Gust = 0;
        a.DownRushT = 9999;
    }
}

void GustT1calc() {
    WHATSUB("GustT1calc");
    auto& a = Analysis;
    const double t600 = GetTEMP(600, quantity::Temperature, 0);
    if (MissingTemp(t600) || Snd.PresLvl < 1) {
        a.T1Gust = 0;
        return;
    }
    // The warmest inversion top within 200 mb of the ground, else the ground.
    double p = Snd.PRS(1), T = Snd.TMP(1);
    const auto& inv = a.XInversions;
    if (inv.allocated() && inv.ubound(2) >= 4) {
        const long n = static_cast<long>(inv(0, 0));
        bool any = false;
        for (long t = 1; t <= n && t <= inv.ubound(1); ++t) {
            if (inv(t, 1) < Snd.PRS(1) - 200) continue;
            // The first inversion in range replaces the ground even if it is colder; after that
            // only a warmer one does. With the surface at 1000 mb, tops above the 800 mb level are
            // passed over.
            if (!any || inv(t, 4) > T) {
                p = inv(t, 1);
                T = inv(t, 4);
                any = true;
            }
        }
    }
    const double tp600 = LiftSat(Moisture(p, T).thetaE, 600);
    // The cap keeps the quadratic within the 16-bit result: at 800 it gives about -26823, while
    // 900 would give about -34343. An ordinary dT of 5 gives 23.
    const double dT = std::min(std::fabs(t600 - tp600), 800.0);
    a.T1Gust = vb::CInt(3.503 * dT + 6.737 - 0.0463 * dT * dT);
}

void GustTcalcs() {
    WHATSUB("GustTcalcs");
    TraceCall("GustTcalcs");
    auto& a = Analysis;
    a.T1GustDir = -999;
    GustT2calc();
    GustT1calc();
    if (a.T1Gust <= 0 || Snd.WindLvl == 0) return;
    int16_t n = 0;
    float u = 0, v = 0;
    MeanWind(1.524, 0, n, u, v, "");
    // A third of the mean wind speed in the lowest 5000 ft is added, so an estimate of 23 with a
    // mean wind of 15 becomes 28.
    a.T1Gust = vb::CInt(a.T1Gust + UV(u, v).spd / 3);
    // The direction comes from the mean wind between 10000 and 14000 ft. It is 0 when the winds
    // stop short of that, and stays -999 when there is no gust or no wind.
    if (Snd.HGT(Snd.WindLvl) / 0.3048 < 14000) {
        a.T1GustDir = 0;
        return;
    }
    u = v = 0;
    MeanWind(4.2672, 3.048, n, u, v, "");
    a.T1GustDir = UV(u, v).dir;
}

void MDPIcalc() {
    WHATSUB("MDPIcalc");
    TraceCall("MDPIcalc");
    auto& a = Analysis;
    a.MDPI = -999;
    if (Snd.PresLvl < 2 || Snd.PRS(Snd.PresLvl) >= 500) return;
    double emax = 0, emin = 999;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        const double p = Snd.PRS(i), e = a.ThetaE(i);
        if (p > 850 && e > 0 && e > emax) emax = e;
        if (p < 660 && e > 0 && e < emin) emin = e;
        if (p < 100) break;
    }
    // The loop leaves out levels at exactly 850 and 660 mb, so both limits are looked up here and
    // can still set the extremes. A maximum of 340 and a minimum of 325 give 0.5.
    const double e850 = GetTEMP(850, quantity::ThetaE, 0), e660 = GetTEMP(660, quantity::ThetaE, 0);
    if (!MissingDew(e850) && e850 > emax) emax = e850;
    if (!MissingDew(e660) && e660 < emin) emin = e660;
    if (emax != 0 && emin != 999) a.MDPI = static_cast<float>((emax - emin) / 30);
}

void DMPIcalc() {
    WHATSUB("DMPIcalc");
    TraceCall("DMPIcalc");
    auto& a = Analysis;
    if (Snd.PresLvl < 1) return;
    const int32_t top = GetHeight(Snd.PRS(Snd.PresLvl));
    if (top == kNoHeight || top - static_cast<double>(Snd.ElevF) < 13000) return;
    const double p13 = GetPRESS(Snd.ElevM + 3962.4);
    const double t13 = GetTEMP(p13, quantity::Temperature, 0), td13 = GetTEMP(p13, quantity::DewPoint, 0);
    if (MissingDew(td13)) return;
    const double p5 = GetPRESS(Snd.ElevM + 1524);
    const double t5 = GetTEMP(p5, quantity::Temperature, 0), td5 = GetTEMP(p5, quantity::DewPoint, 0);
    if (MissingDew(td5)) return;
    // The two heights, 5000 and 13000 ft above the ground, are 2.4384 km apart. With 20 deg C
    // between them and spreads of 15 below and 5 above, the index is 15 + 8.2 - 5 = 18.2.
    const double lapse = (t5 - t13) / 2.4384;
    a.DMPI = static_cast<float>((t5 - td5) + lapse - (t13 - td13));
    a.ThetaESdiff = static_cast<float>(Moisture(p5, t5).thetaE - Moisture(p13, t13).thetaE);
}

void WMSIcalc() {
    WHATSUB("WMSIcalc");
    TraceCall("WMSIcalc");
    auto& a = Analysis;
    a.WMSI = -999;
    if (a.CAPEplus != 0 && a.DeltaEPT != 9999) a.WMSI = vb::CLng(a.DeltaEPT / 1000.0 * a.CAPEplus);
}

void WindEX() {
    WHATSUB("WindEX");
    TraceCall("WindEX");
    auto& a = Analysis;
    a.WindEXval = 0;
    if (!a.FrzgList.allocated() || a.FrzgList(0) == 0 || Snd.PresLvl < 1) return;
    const double pm = a.FrzgList(1);
    const double tdm = GetTEMP(pm, quantity::DewPoint, 0);
    if (MissingDew(tdm)) return;
    const double hm = (GetHeight(pm) - static_cast<double>(Snd.ElevF)) * 0.0003048;
    const double qm = 1000 * Moisture(a.FrzgPrs, tdm).w;
    // The temperature at the melting level is 0 deg C, so the surface value alone is the whole
    // drop: 30 deg C over 4 km gives 7.5. A melting level at the ground has no depth and gets 0.
    const double gamma = hm == 0 ? 0.0 : Snd.TMP(1) / hm;

    // The pressure 1 km above the ground, in ln p between the levels around it.
    const double z1 = Snd.ElevF + 3281.0;
    const long n = Snd.PresLvl;
    long above = n, below = 1;
    for (long i = 1; i <= n; ++i)
        if (a.LvlHgt(i) >= z1 && Snd.PRS(i) > 0) {
            above = i;
            break;
        }
    for (long i = n; i >= 1; --i)
        if (a.LvlHgt(i) < z1 && Snd.PRS(i) > 0) {
            below = i;
            break;
        }
    const double dh = static_cast<double>(a.LvlHgt(above)) - a.LvlHgt(below);
    const double f = dh == 0 ? 0.0 : (z1 - a.LvlHgt(below)) / dh;
    const double lnp = std::log(Snd.PRS(below)) + (std::log(Snd.PRS(above)) - std::log(Snd.PRS(below))) * f;
    const int32_t D = vb::CLng(Snd.PRS(1) - vb::CLng(std::exp(lnp)));

    double ql = 0;
    {
        const int16_t kept = Pgm.CCLMeanLayer;
        // The mean-layer setting is borrowed for the depth of the lowest kilometre in mb, and the
        // destructor puts the user's value back even if Lower100 throws.
        Pgm.CCLMeanLayer = static_cast<int16_t>(D);
        struct Restore {
            int16_t v;
            ~Restore() { Pgm.CCLMeanLayer = v; }
        } restore{kept};
        Lower100();
        ql = 1000.0 * a.MeanMixRat;
    }
    const double rq = std::min(ql / 12, 1.0);
    // With gamma 7.5, ql 12, qm 4 and hm 4, X is (56.25 - 30 + 12 - 8) * 4 * 1 = 121 and the index
    // 55. A negative X never reaches the square root and leaves 0.
    const double X = (gamma * gamma - 30 + ql - 2 * qm) * hm * rq;
    if (X > 0.01) a.WindEXval = vb::CInt(5 * std::sqrt(X));
}

void MaxWindX() {
    WHATSUB("MaxWindX");
    TraceCall("MaxWindX");
    auto& a = Analysis;
    a.MaxWindLvl = 0;
    a.MaxWindIdx = 0;
    if (Snd.WindLvl == 0) return;
    if (a.LvlSpd.allocated()) {
        const long n = std::min<long>(a.AllLvl, a.LvlSpd.ubound());
        for (long k = 1; k <= n; ++k)
            if (a.MaxWindLvl == 0 || a.LvlSpd(k) > a.LvlSpd(a.MaxWindLvl)) a.MaxWindLvl = static_cast<int16_t>(k);
        if (a.MaxWindLvl > 0 && !Modes.CompareMode && !Modes.OverlayMode) a.MaxWindSpd = a.LvlSpd(a.MaxWindLvl);
    }
    // This index counts wind levels, while MaxWindLvl counts the combined levels, so the two are
    // not interchangeable. On equal speeds the first level found is kept.
    for (long j = 1; j <= Snd.WindLvl; ++j)
        if (a.MaxWindIdx == 0 || Snd.SPD(j) > Snd.SPD(a.MaxWindIdx)) a.MaxWindIdx = static_cast<int16_t>(j);
}

}  // namespace velt
