/*
 * Rebuilds the current sounding as a dry thermal from a forecast surface temperature would leave
 * it, then derives lift estimates, a trigger temperature, thermal indices and a text report from
 * the result. SaveSounding copies the profiles into the shared Soar record, Thrml overwrites the
 * live levels in Snd and Analysis and may insert one, and RestoreSounding puts the copies back, so
 * the save has to come first. TriggerTemp works on the saved copy, while ThermalIndexAt and the
 * row builders work on the rebuilt levels. Results travel mostly through Soar, so the lift methods
 * need the values Thrml and TriggerTemp left there.
 */
#include "analysis/Soaring.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/CapeCin.h"
#include "analysis/CloudLayers.h"
#include "analysis/CloudScheme.h"
#include "analysis/Constants.h"
#include "analysis/EngineState.h"
#include "analysis/Mixing.h"
#include "analysis/Moisture.h"
#include "analysis/ParcelLevels.h"
#include "analysis/ProfileLookups.h"
#include "analysis/WindLookups.h"
#include "core/DecimalFormat.h"
#include "core/MakerAddresses.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt::soaring {

namespace {

// The two offsets are not interchangeable: the crossing search and the trigger temperature use
// 273.16, the mixed layer and the thermal index 273.15. Swapping them shifts results by 0.01 K,
// which can tip a value rounded to 0.1.
constexpr double kK15 = 273.15, kK16 = 273.16;
// Ratio of the molar masses of water vapour and dry air, used in w = kEps * e / (p - e) for the
// mixing ratio in kg/kg.
constexpr double kEps = 0.62198;

// Temperature in Kelvin of air with potential temperature theta (K) brought dry-adiabatically to p
// hPa. Theta 300 K at 850 hPa gives 300 / 1.0475, about 286.4 K.
double Dry(double theta, double p) { return theta / std::pow(1000.0 / p, 0.2856); }

// Linear in ln p between two Kelvin values at pl and pu, at p; 0.001 for a flat slope.
double LogPInterp(double Tl, double Tu, double pl, double pu, double p) {
    // The two pressures must differ, or the slope divides by zero. With 290 K at 900 hPa and 284 K
    // at 800 hPa, m is about 50.9 and the value at 850 hPa is about 287.1 K.
    double m = (Tl - Tu) / (std::log(pl) - std::log(pu));
    if (m == 0) m = 0.001;
    return Tl - (std::log(pl) - std::log(p)) * m;
}

template <class A>
void Grow(A& a, long n) {
    // Grows but never shrinks, so an array may stay longer than the level count; loops have to
    // stop at Snd.PresLvl and not at the upper bound.
    if (!a.allocated() || a.ubound() < n) a.redimPreserve(n);
}

// A level at index k, the levels from k up moving one up; the new level holds a copy of the
// level above it until the caller writes it.
template <class A>
void Open(A& a, long k, long n) {
    // n is the level count after the insertion. The loop runs from the top down so that no value
    // is overwritten before it has been moved: for k = 4 and n = 6, 5 goes to 6, then 4 to 5.
    Grow(a, n);
    for (long i = n; i >= k + 1; --i) a(i) = a(i - 1);
}

double ToDisplayTemp(double tC) { return Cfg.TempUnits_s == "F" ? 9.0 / 5.0 * tC + 32 : tC; }

}  // namespace

// Any setting other than "Meters" counts as feet. Heights in Soar and Analysis stay in feet and
// are converted when they are shown or tabulated.
bool Meters() { return Sys.SoarHgtMode == "Meters"; }
double HeightFactor() { return Meters() ? 0.3048 : 1.0; }
double StationInDisplayUnit() { return Meters() ? vb::CLng(Snd.ElevM) : vb::CLng(Snd.ElevF); }

// ---- The saved sounding and display options ---------------------------------------------------

void SaveSounding() {
    // Copies level by level, because Thrml later changes the live arrays in place. RestoreSounding
    // relies on the counts stored here as well as on the values.
    auto& s = Soar;
    const auto& a = Analysis;
    const long n = Snd.PresLvl;
    s.OrigLvls = Snd.PresLvl;
    for (auto* c : {&s.OrigPRS, &s.OrigTMP, &s.OrigDPT, &s.OrigVirt, &s.OrigTheta, &s.OrigSatVap}) c->redim(n);
    s.OrigHgt.redim(n);
    for (long i = 1; i <= n; ++i) {
        s.OrigPRS(i) = Snd.PRS(i);
        s.OrigTMP(i) = Snd.TMP(i);
        s.OrigDPT(i) = Snd.DPT(i);
        s.OrigVirt(i) = a.VirtTemp(i);
        s.OrigTheta(i) = a.Theta(i);
        s.OrigHgt(i) = a.LvlHgt(i);
        s.OrigSatVap(i) = a.SatVapPrs(i);
    }
    // The humidity and wet-bulb profiles as far as the analysis filled them.
    for (auto [from, to] : {std::pair{&a.RHpct, &s.OrigRH}, std::pair{&a.WetBulbT, &s.OrigWetBulb}}) {
        // These two profiles can be shorter than the sounding or absent. The copy is sized to what
        // exists, and its upper bound tells RestoreSounding how much to write back.
        const long m = from->allocated() ? std::min(n, from->ubound()) : 0;
        to->redim(m);
        for (long i = 1; i <= m; ++i) (*to)(i) = (*from)(i);
    }
    s.CloudsShown = s.CCLshown = false;
    const long w = Snd.WindLvl;
    s.OrigWindLvls = Snd.WindLvl;
    s.OrigWindHGT.redim(w);
    s.OrigDIR.redim(w);
    s.OrigSPD.redim(w);
    for (long i = 1; i <= w; ++i) {
        s.OrigWindHGT(i) = Snd.HGT(i);
        s.OrigDIR(i) = Snd.DIR(i);
        s.OrigSPD(i) = Snd.SPD(i);
    }
    // Snd.HT is copied from index 0, unlike the level arrays, which are used from 1.
    const long h = Snd.HT.allocated() ? Snd.HT.ubound() : 0;
    s.OrigHT.redim(h);
    for (long i = 0; i <= h; ++i) s.OrigHT(i) = Snd.HT(i);
}

void RestoreSounding() {
    auto& s = Soar;
    auto& a = Analysis;
    const long n = s.OrigLvls;
    // Going back to the saved count drops a level that Thrml inserted. The arrays resized to n
    // lose it too, while LvlHgt and SatVapPrs may keep an unused tail.
    Snd.PresLvl = s.OrigLvls;
    for (auto* c : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &a.VirtTemp, &a.Theta}) c->redimPreserve(n);
    Grow(a.LvlHgt, n);
    Grow(a.SatVapPrs, n);
    for (long i = 1; i <= n; ++i) {
        Snd.PRS(i) = s.OrigPRS(i);
        Snd.TMP(i) = s.OrigTMP(i);
        Snd.DPT(i) = s.OrigDPT(i);
        a.VirtTemp(i) = s.OrigVirt(i);
        a.Theta(i) = s.OrigTheta(i);
        a.LvlHgt(i) = s.OrigHgt(i);
        a.SatVapPrs(i) = s.OrigSatVap(i);
    }
    for (auto [from, to] : {std::pair{&s.OrigRH, &a.RHpct}, std::pair{&s.OrigWetBulb, &a.WetBulbT}}) {
        const long m = from->allocated() ? from->ubound() : 0;
        // With nothing saved, the live profile is left as it is.
        if (m == 0) continue;
        Grow(*to, m);
        for (long i = 1; i <= m; ++i) (*to)(i) = (*from)(i);
    }
    const long w = s.OrigWindLvls;
    Snd.WindLvl = s.OrigWindLvls;
    Snd.HGT.redimPreserve(w);
    Snd.DIR.redimPreserve(w);
    Snd.SPD.redimPreserve(w);
    for (long i = 1; i <= w; ++i) {
        Snd.HGT(i) = s.OrigWindHGT(i);
        Snd.DIR(i) = vb::CInt(s.OrigDIR(i));
        Snd.SPD(i) = s.OrigSPD(i);
    }
    const long h = s.OrigHT.allocated() ? s.OrigHT.ubound() : 0;
    Snd.HT.redimPreserve(h);
    for (long i = 0; i <= h; ++i) Snd.HT(i) = s.OrigHT(i);
}

void SaveDisplayOptions() {
    auto& s = Soar;
    // Only the first call stores the user's settings. A second call before the restore would
    // otherwise save the forced values below and lose the real ones.
    if (!s.DisplaySaved) {
        s.SavedDiagramType = Cfg.DiagramType;
        s.SavedCAPEtempBase = vb::CInt(Pgm.CAPETempBase);
        s.SavedAnalysesBox = Cfg.AnalysesBox;
        s.SavedAnalysesMain = Cfg.ThermoMain;
        s.SavedAnalysesCAPE = Cfg.ThermoCAPE;
        s.SavedAnalysesFog = Cfg.ThermoFog;
        s.SavedCursorSounding = Sys.CursorData;
        s.SavedCursorGrid = Sys.CursorGrid;
        s.DisplaySaved = true;
    }
    if (Cfg.DiagramType == 2) Cfg.DiagramType = 1;
    // Base 1 makes Thrml and TriggerTemp work with plain temperatures; TriggerTemp switches to
    // virtual ones at base 2.
    Pgm.CAPETempBase = 1;
    Cfg.AnalysesBox = -1;
    Cfg.ThermoMain = Cfg.ThermoCAPE = Cfg.ThermoFog = 0;
    Sys.CursorData = Sys.CursorGrid = 0;
}

void RestoreDisplayOptions() {
    // Copies back without testing DisplaySaved, so SaveDisplayOptions must have run before.
    // Clearing the flag lets the next save take fresh values.
    auto& s = Soar;
    Cfg.DiagramType = s.SavedDiagramType;
    Pgm.CAPETempBase = s.SavedCAPEtempBase;
    Cfg.AnalysesBox = s.SavedAnalysesBox;
    Cfg.ThermoMain = s.SavedAnalysesMain;
    Cfg.ThermoCAPE = s.SavedAnalysesCAPE;
    Cfg.ThermoFog = s.SavedAnalysesFog;
    Sys.CursorData = s.SavedCursorSounding;
    Sys.CursorGrid = s.SavedCursorGrid;
    Soar.DisplaySaved = false;
}

// ---- The thermal ----------------------------------------------------------------------------

void Thrml(float maxTemp) {
    // Works in stages whose order matters: find the crossing, moisten the dew points below it,
    // refine the top pressure, insert the top as a level, keep the environment's temperatures, and
    // last overwrite the layer with the thermal's.
    auto& s = Soar;
    auto& a = Analysis;
    const ThermalBracket b = ThermalCrossing(maxTemp);
    s.ThermTheta = static_cast<float>(b.thetaS);
    s.ThermHgt = -9999;
    s.TopLvl = 0;
    // No crossing was found. The sounding stays untouched, and ThermHgt -1 with TopLvl 0 marks the
    // missing thermal.
    if (b.upper == 0) {
        s.ThermHgt = -1;
        return;
    }
    // u is the first level above the crossing and l the one below. An inserted top takes index u,
    // so TopLvl can be set to u before it is known whether a level is added.
    const long u = b.upper, l = u - 1;
    const bool virt = Pgm.CAPETempBase != 1;

    // The forecast dew point moistens the layer below the crossing, fading quadratically from
    // the surface to nothing at the top. A surface without a dew point has nothing to add to:
    // the other levels stay as they are and the surface only takes a forecast that is a value.
    const double p0 = b.pressureOf(b.thetaS, false);
    if (s.FcstDew != s.OrigDew) {
        if (Snd.DPT(1) == kMissingDewPoint) {
            if (s.FcstDew != kMissingDewPoint) Snd.DPT(1) = s.FcstDew;
        } else {
            // d is fixed before the loop because the first pass already changes the surface dew
            // point. With the surface at 1000 hPa, p0 at 800 and d = 4, the weight at 900 hPa is
            // 0.5 and the dew point there rises by 4 * 0.25 = 1 degree.
            const double d = s.FcstDew - Snd.DPT(1);
            const double D = Snd.PRS(1) - p0;
            for (long k = 1; k <= u - 1; ++k) {
                if (Snd.DPT(k) == kMissingDewPoint) continue;
                const double w = D == 0 ? 0 : (Snd.PRS(k) - p0) / D;
                Snd.DPT(k) = static_cast<float>(Snd.DPT(k) + d * w * w);
            }
        }
    }

    // Refinement: the crossing pressure of a working theta moved until the sounding's own
    // potential temperature there is within 0.05 K of the thermal's.
    auto envK = [&](bool dryOnly, double P) {
        // VirtTemp is already in Kelvin, while Snd.TMP is in deg C and needs the offset. The
        // result is in deg C, rounded to 0.1; dryOnly forces the plain temperature even when the
        // virtual base is chosen.
        const double Tl = dryOnly || !virt ? Snd.TMP(l) + kK16 : a.VirtTemp(l);
        const double Tu = dryOnly || !virt ? Snd.TMP(u) + kK16 : a.VirtTemp(u);
        return vb::CInt((LogPInterp(Tl, Tu, Snd.PRS(l), Snd.PRS(u), P) - kK16) * 10) / 10.0;
    };
    // The working theta moves by 0.5 K in passes 1 to 10, by 0.2 K in 11 to 20 and by 0.1 K from
    // 21 on. Passes 9, 19 and 29 average it with the value before the move, which breaks a swing
    // between two values. If no pass gets within 0.05 K, the pressure tried in pass 30 stands.
    double thetaW = b.thetaS, kept = b.thetaS, step = 2;
    for (int n = 1;; ++n) {
        // The cast drops the fraction, so the top is a whole hPa: 812.7 becomes 812. The
        // temperature test below uses this truncated pressure, so the error it measures belongs to
        // the pressure that is kept.
        s.TopPrs = static_cast<int16_t>(b.pressureOf(thetaW));
        const double T = envK(false, s.TopPrs);
        const double e = (T + kK16) * std::pow(1000.0 / s.TopPrs, 0.2856) - s.ThermTheta;
        if (std::fabs(e) <= 0.05) break;
        thetaW -= vb::Sgn(e) / step;
        if (n == 9 || n == 19 || n == 29) {
            thetaW = (thetaW + kept) / 2;
        } else {
            kept = thetaW;
            if (n >= 10) step = 5;
            if (n >= 20) step = 10;
        }
        if (n >= 30) break;
    }

    // The top's temperature comes from the thermal's own adiabat. With the virtual base, the
    // sounding's plain temperature at that pressure is kept beside it in TopEnvTemp.
    s.TopTemp = static_cast<float>(s.ThermTheta / std::pow(1000.0 / s.TopPrs, 0.2856) - kK16);
    if (virt) s.TopEnvTemp = static_cast<float>(envK(true, s.TopPrs));
    if (Snd.DPT(l) != kMissingDewPoint && Snd.DPT(u) != kMissingDewPoint) {
        // Interpolates the saved dew points, not those moistened above, so the forecast dew point
        // does not alter the value at the top.
        const double Td = LogPInterp(s.OrigDPT(l) + kK16, s.OrigDPT(u) + kK16, Snd.PRS(l), Snd.PRS(u), s.TopPrs) - kK16;
        s.TopDew = static_cast<float>(vb::CInt(Td * 10) / 10.0);
    } else {
        s.TopDew = kMissingDewPoint;
    }
    {
        // Height is taken as linear in ln p between the two levels. LvlHgt is in feet above sea
        // level, so subtracting the station elevation leaves ThermHgt in feet above ground.
        const double Hl = a.LvlHgt(l), Hu = a.LvlHgt(u);
        double m = (Hl - Hu) / (std::log(Snd.PRS(l)) - std::log(Snd.PRS(u)));
        if (m == 0) m = 0.001;
        const double h = Hl - (std::log(Snd.PRS(l)) - std::log(static_cast<double>(s.TopPrs))) * m;
        s.ThermHgt = vb::CLng(h - Snd.ElevF);
    }
    // Keeps the heights from before the mixing. ThermalIndexAt reads this copy, since LvlHgt is
    // recomputed for the thermal's warmer or cooler layer further down.
    s.ThermLvlHgt.redim(Snd.PresLvl);
    for (long i = 1; i <= Snd.PresLvl; ++i) s.ThermLvlHgt(i) = a.LvlHgt(i);

    // The top becomes a level of its own unless one is already there.
    s.TopLvl = static_cast<int16_t>(u);
    bool exists = false;
    for (long i = 1; i <= Snd.PresLvl && !exists; ++i) exists = Snd.PRS(i) == s.TopPrs;
    if (!exists) {
        const long k = u, n = Snd.PresLvl + 1;
        // These arrays move together so that one index still means the same level in each of them.
        // Leaving one out would pair values of neighbouring levels above the new one.
        for (auto* c : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &a.VirtTemp, &a.Theta, &a.SatVapPrs, &a.WetBulbT, &a.RHpct})
            Open(*c, k, n);
        Open(a.LvlHgt, k, n);
        Open(s.ThermLvlHgt, k, n);
        if (Pgm.CFRLmode == -1 && Snd.CLOUDFRAC.allocated()) Open(Snd.CLOUDFRAC, k, n);
        // The other level results are not moved, but every level must exist for the
        // displays that read them while the rebuilt sounding is shown.
        for (auto* c : {&a.VapPrs, &a.MixRatio, &a.SpecHum, &a.RHicePct, &a.AbsHum, &a.ThetaV, &a.ThetaE,
                        &a.ThetaEice, &a.ThetaES, &a.Density, &a.DensityAlt, &a.RefracN, &a.ThetaELapse, &a.LWC,
                        &a.PVU, &a.WaterCM, &a.BVF})
            if (c->allocated()) Grow(*c, n);
        for (auto* c : {&a.RefracK, &a.PTtoAll})
            if (c->allocated()) Grow(*c, n);
        if (a.LayerThick.allocated()) Grow(a.LayerThick, n);
        Snd.PresLvl = static_cast<int16_t>(n);
        // Pressure, temperature, dew point and height are written here. Virtual temperature, theta
        // and vapour pressure follow in the mixing loop, which includes this level; humidity and
        // wet bulb keep the copy of the level above.
        Snd.PRS(k) = s.TopPrs;
        Snd.TMP(k) = s.TopTemp;
        Snd.DPT(k) = s.TopDew;
        a.LvlHgt(k) = s.ThermLvlHgt(k) = vb::CLng(Snd.ElevF + s.ThermHgt);
    }
    // Taken after the insertion, so that its indices match the new levels, and before the mixing
    // overwrites Snd.TMP. It is the environment side of the thermal index.
    s.EnvTMP.redim(Snd.PresLvl);
    for (long i = 1; i <= Snd.PresLvl; ++i) s.EnvTMP(i) = Snd.TMP(i);

    // The well-mixed layer: the thermal's temperatures, dew points no higher than them, and the
    // moisture, virtual temperatures and heights that follow. A level without a dew point keeps
    // it missing, its virtual temperature is the temperature itself.
    for (long k = 1; k <= s.TopLvl; ++k) {
        // Replaces the level's temperature with the one on the thermal's dry adiabat. Levels above
        // TopLvl keep their own values.
        Snd.TMP(k) = static_cast<float>(s.ThermTheta / std::pow(1000.0 / Snd.PRS(k), 0.2856) - kK15);
        const bool dew = Snd.DPT(k) != kMissingDewPoint;
        if (dew && Snd.DPT(k) > Snd.TMP(k)) Snd.DPT(k) = Snd.TMP(k);
        const MoistureResult mr = Moisture(Snd.PRS(k), Snd.TMP(k));
        a.Theta(k) = static_cast<float>(mr.theta);
        a.SatVapPrs(k) = static_cast<float>(mr.e);
        double w = 0;
        if (dew) {
            const double e = Vapor(Snd.DPT(k));
            w = kEps * e / (Snd.PRS(k) - e);
        }
        // Virtual temperature in Kelvin from the mixing ratio w. With w = 0.010 the factor is
        // about 1.0060, so 300 K becomes about 301.8 K; with w = 0 the factor is 1.
        a.VirtTemp(k) = static_cast<float>((1 + w / kEps) / (1 + w) * (Snd.TMP(k) + kK15));
        if (k == 1) {
            a.LvlHgt(1) = vb::CLng(Snd.ElevF);
        } else {
            // Stacks layer thicknesses in feet upward from the station, so level k needs the
            // finished height and virtual temperature of k - 1. From 1000 to 900 hPa at a mean of
            // 290 K the layer is about 2936 ft thick.
            a.LvlHgt(k) = vb::CLng(a.LvlHgt(k - 1) + 221.266 * (a.VirtTemp(k - 1) + a.VirtTemp(k)) / 2 *
                                                        std::log(Snd.PRS(k - 1) / Snd.PRS(k)) / std::log(10.0));
        }
    }
}

// ---- Trigger, lifts, CAPE, energy -------------------------------------------------------------

std::optional<double> TriggerTemp() {
    // Finds the surface temperature whose dry adiabat meets the sounding at the trigger height. It
    // reads the saved profiles, so the answer does not change when Thrml has already rebuilt the
    // live ones.
    auto& s = Soar;
    const int32_t hT = vb::CLng(Snd.ElevF + Sys.TriggerHgt);
    long u = 0;
    for (long i = 2; i <= s.OrigLvls; ++i)
        if (s.OrigHgt(i) > hT) {
            u = i;
            break;
        }
    // The trigger height is not below the highest saved level, so nothing encloses it. The trigger
    // fields in Soar keep their earlier values in this case.
    if (u == 0) return std::nullopt;
    const long l = u - 1;
    double Tl = s.OrigTMP(l) + kK16, Tu = s.OrigTMP(u) + kK16;
    if (Pgm.CAPETempBase == 2 && s.OrigDPT(l) != kMissingDewPoint && s.OrigDPT(u) != kMissingDewPoint) {
        Tl = s.OrigVirt(l);
        Tu = s.OrigVirt(u);
    }
    // The environment's temperature at the trigger height, linear in height between the enclosing
    // levels.
    const double Te = Tl + static_cast<double>(hT - s.OrigHgt(l)) / (s.OrigHgt(u) - s.OrigHgt(l)) * (Tu - Tl);
    double m = (Tl - Tu) / (std::log(s.OrigPRS(l)) - std::log(s.OrigPRS(u)));
    if (m == 0) m = 0.001;
    // Inverts the ln p line to find the pressure where the layer has temperature Te. In an
    // isothermal layer Tl - Te is 0, so the result is the lower level's pressure and the
    // substitute slope only prevents a division by zero.
    const double pT = std::exp(std::log(s.OrigPRS(l)) - (Tl - Te) / m);
    // Brings Te down to the surface pressure dry-adiabatically. With 285 K at 900 hPa and a
    // surface at 1000 hPa this is about 293.7 K, or 20.5 deg C.
    const double trig = std::pow(s.OrigPRS(1) / pT, 0.2856) * Te - kK16;
    // While the message is kTIdata, the listing is asking for a row's value. Returning here keeps
    // Soar's trigger fields and text as the user's own trigger height set them.
    if (Words.MSG == kTIdata) return trig;
    s.TrigEnvTemp = static_cast<float>(Te - kK16);
    s.TrigTemp = static_cast<float>(trig);
    s.TrigPrs = vb::CInt(pT);
    s.TrigTheta = static_cast<float>(std::pow(1000.0 / s.TrigPrs, 0.2856) * (kK15 + s.TrigEnvTemp));
    s.Text5 = DecimalFormat(ToDisplayTemp(s.TrigTemp), 6, 1);
    return trig;
}

void LiftEquation() {
    auto& s = Soar;
    const double H = s.ThermHgt;
    // Both equations take feet above ground and give feet and feet per minute. H = 5000 gives
    // altitudes of 5283.72 and 4430 and lifts of 391.49 and 295; the average choice then yields
    // 4857 ft and 343 fpm.
    double altR = 1.03 * H + 133.72, altM = 0.57 * H + 1580;
    const double liftR = 0.07 * H + 41.49, liftM = 0.049 * H + 50;
    if (Cfg.HeightMode_s == "MSL") {
        altR += Snd.ElevF;
        altM += Snd.ElevF;
    }
    double alt, lift;
    switch (Sys.LiftEq) {
        case 1: alt = altR, lift = liftR, s.TIeqName = "RPe"; break;
        case 2: alt = altM, lift = liftM, s.TIeqName = "MPi"; break;
        default: alt = vb::CLng((altR + altM) / 2), lift = (liftR + liftM) / 2, s.TIeqName = "Avg"; break;
    }
    // The fraction is dropped while the lift is still in feet per minute, before any conversion to
    // m/s. EstAltitude stays in feet whatever the display unit.
    double L = vb::Fix(lift);
    if (Meters()) L *= kFpmToMs;
    s.EstMaxLift = static_cast<float>(L);
    s.EstAltitude = vb::CLng(alt);
}

void SoaringIndexLift() {
    auto& s = Soar;
    // Needs ThermHgt and TopTemp from Thrml and TrigEnvTemp from a full TriggerTemp run. A top at
    // 8000 ft above sea level, 15 deg C at the trigger level and 5 at the top give 240 + 100 = 340
    // fpm.
    s.SIliftFpm = vb::CLng(3.0 * (s.ThermHgt + Snd.ElevF) / 100 + 10.0 * (s.TrigEnvTemp - s.TopTemp));
    s.SIlift = Meters() ? s.SIliftFpm * kFpmToMs : s.SIliftFpm;
}

void CCLbasedLift() {
    auto& s = Soar;
    auto& a = Analysis;
    // These shared values are borrowed for the calculation and put back at the end. CCLhgt is not
    // among them: its new value stays and is what SoaringReport prints.
    const float keptMix = a.MeanMixRat, keptPrs = a.CCLprs, keptTemp = a.CCLtemp, keptLPL = Engine.LPLindex;
    if (Snd.DPT(1) == kMissingDewPoint) {
        // Without a surface dew point there is no moisture to lift: no CCL.
        a.CCLhgt = kNoCCLHeight;
        a.CCLprs = 0;
        a.CCLtemp = 0;
    } else {
        const double e = Vapor(Snd.DPT(1));
        a.MeanMixRat = static_cast<float>(kEps * e / (Snd.PRS(1) - e));
        Engine.LPLindex = -1;
        CCL();
    }
    s.SoarCCLprs = a.CCLprs;
    s.SoarCCLtemp = a.CCLtemp;

    Snd.CloudType.redim(100);
    Snd.CloudAmount.redim(100);
    Snd.CloudBase.redim(100);
    Snd.CloudTop.redim(100);
    // The cloud layers are made again while the surface-based CCL values are still in Analysis, so
    // this has to precede the restoring lines. VICAPSmode takes precedence over the manual cloud
    // mode.
    if (Pgm.VICAPSmode == -1) CloudPrecipAnalysis();
    else if (Snd.CloudMode == "MANUAL") CloudFinding();
    else CloudFind();

    if (a.CCLhgt == kNoCCLHeight) {
        // -1 means there is no CCL, and the report turns it into "n/a". Otherwise a CCL at 5000 ft
        // gives 0.078 * 5000 - 10 = 380 fpm.
        s.CCLlift = -1;
    } else {
        s.CCLliftFpm = s.CCLlift = vb::CLng(0.078 * a.CCLhgt - 10);
        if (Meters()) s.CCLlift *= kFpmToMs;
    }
    a.MeanMixRat = keptMix;
    a.CCLprs = keptPrs;
    a.CCLtemp = keptTemp;
    Engine.LPLindex = keptLPL;
}

void ProfileCAPEcalc() {
    auto& s = Soar;
    auto& a = Analysis;
    const long n = Snd.PresLvl;
    vb::Array<float> keptTMP(n);
    for (long i = 1; i <= n; ++i) keptTMP(i) = Snd.TMP(i);
    // Puts the thermal's adiabat into the live temperatures up to its top. The loop stops at the
    // first level above the top, so it depends on pressure falling with the index.
    for (long i = 1; i <= n && Snd.PRS(i) >= s.TopPrs; ++i)
        Snd.TMP(i) = static_cast<float>(Dry(s.ThermTheta, Snd.PRS(i)) - kK16);
    const float keptBase = Pgm.CAPETempBase;
    Pgm.CAPETempBase = 1;
    // The work profiles are indexed by whole hPa, as the lookup in BLenergyStep shows, so they
    // must reach past the surface pressure.
    const long size = vb::CLng(Snd.PRS(1)) + 1;
    for (auto* c : {&a.EnvTmb, &a.ParcelTmb, &a.EnvTvmb}) Grow(*c, size);
    // The destructor restores the temperature base and the temperatures on every way out,
    // including an exception from PreCAPE or CAPE. keptTMP is declared before the guard and so
    // outlives it.
    struct Back {
        float base;
        vb::Array<float>& kept;
        ~Back() {
            Pgm.CAPETempBase = base;
            for (long i = 1; i <= kept.ubound() && i <= Snd.PRS.ubound(); ++i) Snd.TMP(i) = kept(i);
        }
    } back{keptBase, keptTMP};
    PreCAPE(1, n);
    CAPE();
    s.ProfileCAPE = vb::CLng(a.CAPEplus);
}

// Energy in J/kg of the one-hPa step from p to p - 1: gas constant times the mean excess of
// thermal over environment times the log of the pressure ratio. An excess of 2 K at 900 hPa gives
// about 0.64. EnvTmb must already hold the environment in deg C.
double BLenergyStep(double p) {
    const auto& s = Soar;
    auto Tp = [&](double q) { return Dry(s.ThermTheta, q); };
    auto Te = [](double q) { return Analysis.EnvTmb(vb::CLng(q)) + kK15; };
    return 287.04 * ((Tp(p) + Tp(p - 1)) - (Te(p) + Te(p - 1))) / 2 * std::log(p / (p - 1));
}

// ---- The thermal index at a height ------------------------------------------------------------

std::optional<ThermalIndex> ThermalIndexAt(double H, double off, double f) {
    // H is in the display unit; f converts the stored feet to it, and off is the station height
    // for heights above ground or 0 for sea level.
    const auto& s = Soar;
    const long n = Snd.PresLvl;
    auto g = [&](long j) { return f * s.ThermLvlHgt(j) - off; };
    long u = 0, l = 0;
    for (long j = 1; j <= n; ++j)
        if (g(j) > H) {
            u = j;
            break;
        }
    for (long j = n; j >= 1; --j)
        if (g(j) <= H) {
            l = j;
            break;
        }
    // The height must lie between two levels. Below the lowest or at the highest level and above,
    // there is no index, and Row then ends the listing.
    if (u == 0 || l == 0) return std::nullopt;
    ThermalIndex t;
    // One search takes levels above H and the other levels at or below it, so g(u) exceeds g(l)
    // and the division is never by zero.
    const double r = (H - g(l)) / (g(u) - g(l));
    const double lnP = std::log(Snd.PRS(l)) + (std::log(Snd.PRS(u)) - std::log(Snd.PRS(l))) * r;
    t.P = std::exp(lnP);
    const double Tk = Dry(s.ThermTheta, t.P);
    t.Tp = Tk - kK15;
    if (Pgm.CAPETempBase == 2 && Snd.DPT(l) != kMissingDewPoint && Snd.DPT(u) != kMissingDewPoint) {
        const double Td = LogPInterp(Snd.DPT(l) + kK15, Snd.DPT(u) + kK15, Snd.PRS(l), Snd.PRS(u), t.P) - kK15;
        const double e = Vapor(Td);
        const double w = kEps * e / (t.P - e);
        // With the virtual base, the thermal's temperature gets the moisture of the rebuilt dew
        // points at this pressure.
        t.Tp = (w / kEps + 1) / (w + 1) * Tk - kK15;
    }
    t.Te = LogPInterp(s.EnvTMP(l) + kK15, s.EnvTMP(u) + kK15, Snd.PRS(l), Snd.PRS(u), t.P) - kK15;
    if (Cfg.TempUnits_s != "C") {
        t.Te = 9.0 / 5.0 * t.Te + 32;
        t.Tp = 9.0 / 5.0 * t.Tp + 32;
    }
    // Negative where the thermal is warmer than its surroundings. Both terms are converted first,
    // so 10 against 13 deg C is -3, but in Fahrenheit 50 against 55.4 is -5.4.
    t.TI = t.Te - t.Tp;
    return t;
}

// Sends the value through its one-decimal text and back, so that later use agrees with what is
// displayed.
double TIreadBack(double ti) { return vb::Val(DecimalFormat(ti, 5, 1)); }

ChartRows TIchartRows() {
    ChartRows c;
    const double th = Soar.ThermHgt;
    if (!Meters()) c.step = th > 8000 ? 500 : th > 4000 ? 200 : 100;
    else c.step = th > 4000 ? 200 : th > 2000 ? 100 : 50;
    const int32_t depth = vb::CLng((Analysis.LvlHgt(Snd.PresLvl) - Snd.ElevF) * HeightFactor());
    long N = static_cast<long>(vb::Fix(depth / c.step));
    // Limits the chart to 49 rows, row 0 included; a deeper sounding is cut off at the top.
    if (N > 48) N = 48;
    const bool msl = Cfg.HeightMode_s == "MSL";
    const double e = StationInDisplayUnit();
    for (long j = N; j >= 0; --j) {
        double v = c.step * j;
        if (msl) {
            v = j == 0 ? e : e + c.step * j;
            // Lowers each sea-level row to a multiple of the step, while row 0 stays at the
            // station. With the station at 730 and a step of 100, rows 0, 1 and 2 are 730, 800 and
            // 900.
            if (j > 0) v = vb::Fix(v / c.step + 1) * c.step - c.step;
        }
        c.heights.push_back(v);
    }
    return c;
}

std::vector<ListingRow> TIlistingRows() {
    std::vector<ListingRow> rows;
    const bool m = Meters(), msl = Cfg.HeightMode_s == "MSL";
    double step = m ? 500 : 1000;
    const double first = m ? 12000 : 40000;
    const double station = StationInDisplayUnit();
    double top = Analysis.LvlHgt(Snd.PresLvl);
    if (!msl) top -= Snd.ElevF;
    if (m) top *= 0.3048;
    // Starts one step too high because the loop subtracts before it uses H, which makes the first
    // candidate row exactly `first`.
    double H = first + step;
    while (H > 0) {
        H -= step;
        bool last = false;
        // In sea-level mode the last row is pulled up to the station height. Above-ground listings
        // end when H reaches 0.
        if (msl && H < station) {
            H = station;
            last = true;
        }
        // The finer steps near the ground start at their rows whether or not the sounding
        // reaches them.
        const double changes[3][2] = {{m ? 10000.0 : 20000.0, 500}, {m ? 5000.0 : 10000.0, 250}, {m ? 1000.0 : 5000.0, 100}};
        // The step changes only on an exact match, so each change height must be reachable with
        // the step before it. In feet the steps are 1000 down to 20000, 500 to 10000, 250 to 5000,
        // then 100. The row at the change already carries the finer step.
        for (const auto& c : changes)
            if (H == c[0]) step = c[1];
        if (H <= top) rows.push_back({H, step});
        if (last) break;
    }
    return rows;
}

// ---- The report -----------------------------------------------------------------------------

std::string LiftForm(double lift) { return Meters() ? vb::Format(lift, "0.0") + " m/s" : vb::Format(lift, "0") + " fpm"; }

// The bounds are in feet per minute and inclusive: 400 is "Good", 399 is "Fair". Callers therefore
// pass the fpm value even when m/s is shown.
std::string LiftCategory(double fpm) {
    if (fpm >= 800) return "Excellent";
    if (fpm >= 400) return "Good";
    if (fpm >= 200) return "Fair";
    return "Poor";
}

std::string ReportTemperature(double tC) {
    // Str puts a space before a number that is not negative, which is why the report's phrases
    // before it end without one.
    return vb::Str(vb::Val(DecimalFormat(ToDisplayTemp(tC), 6, 1))) + "\xB0" + Cfg.TempUnits_s;
}

std::string LayerText(double bottomAGL, double topAGL) {
    std::string layer = vb::Trim(vb::Str(bottomAGL)) + "-" + vb::Trim(vb::Str(topAGL)) + " ft,AGL)";
    // Pads with dots to 18 characters so the values line up: "0-4500 ft,AGL)" has 14 and gets
    // four. The opening parenthesis is in the caller's text.
    if (layer.size() < 18) layer += std::string(18 - layer.size(), '.');
    return layer + " ";
}

std::string GradientText(double bottom, double top) {
    // Equal heights would divide by zero, so they give an empty text, as does a missing
    // temperature at either end.
    if (top == bottom) return "";
    const double Pb = GetPRESS(0.3048 * bottom), Pt = GetPRESS(0.3048 * top);
    const double Tb = GetTEMP(Pb, quantity::Temperature, 0), Tt = GetTEMP(Pt, quantity::Temperature, 0);
    if (Tb == kMissingTemp || Tt == kMissingTemp) return "";
    // Positive when it gets colder upward. The heights are in feet: 20 deg C falling to 10 over
    // 4000 ft gives 8.2 C/Km and 4.5 F/kFt.
    const double cPerKm = (Tb - Tt) * 1000 / ((top - bottom) * 0.3048);
    const double fb = 9.0 / 5.0 * Tb + 32, ft = 9.0 / 5.0 * Tt + 32;
    const double fPerKft = (fb - ft) * 1000 / (top - bottom);
    return vb::Format(cPerKm, "0.0") + " C/Km (" + vb::Format(fPerKft, "0.0") + " F/kFt)";
}

namespace {

std::string HeightForm(double feet) {
    const bool m = Meters();
    // Converts the unit but not the reference level. The height must already be above ground or
    // sea level as HeightMode_s says, since that name is simply appended.
    const double v = m ? vb::CLng(feet * 0.3048) : feet;
    return vb::Trim(vb::Str(v)) + " " + (m ? "m" : "ft") + "," + Cfg.HeightMode_s;
}

// "n/a" or a height in whole feet through the unit as the index lines write it.
std::string IndexHeight(double feet) {
    // Keeps the leading space of Str, unlike HeightForm, because the dotted labels of the index
    // lines end without one.
    const bool m = Meters();
    const double v = m ? vb::CLng(feet * 0.3048) : feet;
    return vb::Str(v) + " " + (m ? "m" : "ft") + "," + Cfg.HeightMode_s;
}

std::string Row(const ListingRow& r, const std::string& eol, double& x, bool& stop) {
    const double f = HeightFactor();
    const bool msl = Cfg.HeightMode_s == "MSL";
    const double off = msl ? 0 : StationInDisplayUnit();
    const double H = r.H;
    const auto ti = ThermalIndexAt(H, off, f);
    if (!ti) {
        // Without an index the row is abandoned and the caller stops the listing.
        stop = true;
        return "";
    }
    double mMSL = Meters() ? H : H * 0.3048;
    if (!msl) mMSL += Snd.ElevM;
    std::string hText = vb::Format(H, "######");
    // The "######" format yields no digit for zero, so the ground row needs its "0" put in.
    if (hText.empty()) hText = "0";
    std::string row = vb::Space(6 - static_cast<long>(hText.size())) + hText;
    const std::string tiText = vb::Format(TIreadBack(ti->TI), "0.0");
    row += "   " + vb::Space(5 - static_cast<long>(tiText.size())) + tiText;
    // The trigger temperature of a thermal that reaches this height.
    Sys.TriggerHgt = static_cast<float>((Meters() ? H / 0.3048 : H) - (msl ? Snd.ElevF : 0));
    // Marks the call so that TriggerTemp returns a value without storing it. If it finds none, x
    // keeps the temperature of the row before. Sys.TriggerHgt is overwritten in feet above ground,
    // and SoaringReport puts it back.
    Words.MSG = std::string(kTIdata);
    if (const auto t = TriggerTemp()) x = *t;
    Words.MSG.clear();
    row += "   " + DecimalFormat(ToDisplayTemp(x), 5, 1);
    const double P = vb::CLng(GetPRESS(mMSL));
    row += "   " + DecimalFormat(P, 5, 0);
    // 999 is set beforehand as the mark for no wind; if GetWIND leaves it, dashes are printed.
    int16_t dir = 999;
    float spd = 0;
    double hOut = 0;
    GetWIND(P, 0, dir, spd, hOut, "2");
    if (dir == 999) row += " -  - ";
    else row += "    " + vb::Format(static_cast<double>(dir), "000") + DecimalFormat(static_cast<double>(spd), 5, 0);
    row += DecimalFormat(ToDisplayTemp(GetTEMP(P, quantity::Temperature, 0)), 8, 1);
    const double rh = GetTEMP(P, quantity::RelHumidity, 0);
    row += rh == 999.9 || static_cast<float>(rh) == kMissingDewPoint ? "     -" : DecimalFormat(100 * rh, 6, 0);
    const double h = (mMSL - Snd.ElevM) / 0.3048;
    std::string clouds = "      -";
    for (long j = 1; j <= Snd.CloudCount; ++j)
        if (Snd.CloudBase(j) - r.step / 2 <= h && Snd.CloudTop(j) + r.step / 2 >= h) {
            clouds = "    " + Snd.CloudType(j) + "-" + Snd.CloudAmount(j);
            break;
        }
    row += clouds + eol;
    return row;
}

}  // namespace

std::string SoaringReport(const std::string& eol, int16_t waveLevel, const std::string& metar) {
    const auto& s = Soar;
    const auto& a = Analysis;
    const bool m = Meters();
    const std::string su = m ? "m" : "ft";
    const std::string& hm = Cfg.HeightMode_s;
    const std::string stars(35, '*');
    std::string A = stars + eol + "*****  VELT Soaring Guidance  *****" + eol + stars + eol + eol;
    A += "Data file is: " + Paths.DataFileName + eol;
    A += "Sounding information: " + Snd.VELTINFO + eol;
    A += "Station elevtion is:" + (m ? vb::Str(Snd.ElevM) + " meters" : vb::Str(Snd.ElevF) + " feet") + eol + eol;
    A += "Trigger height is set at:" +
         (m ? vb::Str(vb::CLng(Sys.TriggerHgt * 0.3048)) + " m" : vb::Str(Sys.TriggerHgt) + " ft") + ",AGL" + eol;
    A += "-  The resuslting trigger temperature is" + ReportTemperature(s.TrigTemp) + eol + eol;
    A += "Using a forecast surface temperature of" + ReportTemperature(s.FcstTemp) + eol;
    A += std::string("-  And using this Thermal Index (TI) Equation: ") +
         (Sys.LiftEq == 1 ? "RPe equation" : Sys.LiftEq == 2 ? "MPi equation" : "RPe & MPi Average") + eol;
    A += "   -  Thermal Soaring Index................... " + LiftForm(s.SIlift) + " (" + LiftCategory(s.SIliftFpm) + ")" + eol;
    A += "   -  Maximum rate of lift.................... " + LiftForm(s.EstMaxLift) + eol;
    A += "   -  Maximum height of thermals.............. " + HeightForm(s.EstAltitude) + eol;
    A += "   -  Height of the -3 thermal index.......... " +
         (s.TIminus3Hgt == -999 ? std::string("n/a") : vb::Trim(vb::Str(vb::CLng(s.TIminus3Hgt))) + " " + su + "," + hm) + eol;
    A += "   -  CCL-based maximum rate of lift.......... " +
         (s.CCLlift == -1 ? std::string("n/a") : LiftForm(s.CCLlift) + " (" + LiftCategory(s.CCLliftFpm) + ")") + eol;

    // Temperature gradient of the low layer up to the CCL, or to the thermals' top without one.
    double top = Snd.ElevF + a.CCLhgt;
    // Without a CCL the estimated thermal height is the upper bound. It follows the height mode,
    // so the elevation is added in AGL mode to make it a sea-level height like `bottom`.
    if (a.CCLhgt == kNoCCLHeight) top = s.EstAltitude + (hm == "AGL" ? Snd.ElevF : 0);
    const double bottom = Sys.SoaringLayerBottom + Snd.ElevF;
    A += "   -  Temperature gradient (" + LayerText(Sys.SoaringLayerBottom, top - Snd.ElevF) + GradientText(bottom, top) + eol + eol;

    // The predominant mountain wave.
    const bool wave = waveLevel > 0;
    std::string w = "Primary mountain-wave is at: ";
    if (!wave) {
        w += "n/a";
    } else {
        const double ht = Snd.HT(waveLevel);
        w += vb::Trim(vb::Format(m ? vb::CLng(ht * 0.3048) : ht, "0")) + " " + su + "," + hm;
        if (Snd.MtnFlag(2) == 0) w += "  (Note 1)";
    }
    A += w + eol;
    A += "-  Wave maximum lift................ " + (wave ? LiftForm(m ? a.WaveVVLvl(waveLevel) * kFpmToMs : a.WaveVVLvl(waveLevel)) : "n/a") + eol;
    // The factors are the metres and feet in a nautical mile, so an amplitude of 0.1 prints as 185
    // meters or 608 feet.
    A += "-  Wave maximum amplitude........... " +
         (wave ? vb::Trim(vb::Str(vb::CLng(a.WaveAmpLvl(waveLevel) * (m ? 1852 : 6076.12)))) + (m ? " meters" : " feet") : "n/a") + eol;
    A += "-  Wave turbulence intensity........ " + (wave ? a.WAVEcat_s(waveLevel) : "n/a") + eol + eol;

    A += "METAR Report: " + metar + eol;
    A += "Total profile CAPE+......................" + vb::Str(vb::CLng(a.CAPEplus)) + " J/kg" + eol;
    A += "Mixing-layer (PBL) energy................" + (a.MixPrs == -999 ? std::string(" n/a") : vb::Str(vb::CLng(s.BLenergy)) + " J/kg") + eol;
    // The stored heights differ in reference: mixing height and LCL are above sea level and lose
    // the elevation in AGL mode, while freezing level and CCL are above ground and gain it in MSL
    // mode. Each field also has its own marker for "n/a".
    A += "Mixing-layer (PBL) height................" +
         (a.MixPrs == -999 ? std::string(" n/a") : IndexHeight(a.MixHgt - (hm == "AGL" ? Snd.ElevF : 0))) + eol;
    A += "Freezing level..........................." +
         (a.FrzgHgt == 0 ? std::string(" n/a") : IndexHeight(a.FrzgHgt + (hm == "MSL" ? Snd.ElevF : 0))) + eol;
    A += "CCL (Convective Condensation Level)......" +
         (a.CCLhgt == kNoCCLHeight ? std::string(" n/a") : IndexHeight(a.CCLhgt + (hm == "MSL" ? Snd.ElevF : 0))) + eol;
    A += "LCL (Lifted Condensation Level).........." +
         (a.LCLhgt == 0 ? std::string(" n/a") : IndexHeight(a.LCLhgt - (hm == "AGL" ? Snd.ElevF : 0))) + eol;
    A += "LI (Lifted Index)........................ " + (a.LIval == 99999 ? std::string("n/a") : vb::Format(static_cast<double>(a.LIval), "0.0")) + eol;
    A += "KI (K Index)............................. " + (a.KI == 9999 ? std::string("n/a") : vb::Format(a.KI, "0.0")) + eol + eol;

    const std::string dashes(66, '-');
    A += dashes + eol;
    A += "Height  Thermal  Trigger  Pres   Wind Speed   Temp    RH    Clouds" + eol;
    A += su + "," + hm + "   Index   Temp \xB0" + Cfg.TempUnits_s + "  (mb)    Dir  kts     \xB0" + Cfg.TempUnits_s + "      %" + eol;
    A += dashes + eol;
    // Row changes the shared trigger height for every line, so the user's value is kept here,
    // rounded to a whole foot.
    const int32_t keptTrigger = vb::CLng(Sys.TriggerHgt);
    double x = 0;
    for (const ListingRow& r : TIlistingRows()) {
        bool stop = false;
        const std::string row = Row(r, eol, x, stop);
        if (stop) {
            platform::CurrentServices().PlaySound(Paths.DriveP + "click_menu.wav", true);
            break;
        }
        A += row;
    }
    Sys.TriggerHgt = static_cast<float>(keptTrigger);
    // Recomputes the trigger fields for the height just restored; Row has cleared the message by
    // then, so this run stores its results.
    TriggerTemp();
    A += eol + eol;
    // Explains the "(Note 1)" mark that the wave line gets under the same flag.
    if (Snd.MtnFlag(2) == 0) A += "Note 1.  Default mountain used, which produces max potential wave potential." + eol + eol;
    A += std::string(76, '_') + eol;
    A += "Produced by " + std::string(ProgramTitle) + ", NIV (" + std::string(MakerHomePage) + ")";
    return A;
}

}  // namespace velt::soaring
