/*
 * Turns the temperatures, dew points and winds that earlier analysis steps left in Analysis, plus
 * profile lookups for values not stored there, into single-number indices written back to
 * Analysis. Order matters because results are read from that shared state: Thompson needs KI and
 * the lifted index, DCIcalc the lifted index, and TSTMindex the CAPE, EHI, helicity and
 * strongest-wind level. Showalter and ULII share one path: LiftedLcl finds the condensation level,
 * Moisture its theta-e and LiftSat the parcel temperature higher up. On missing input a function
 * stores a marker or leaves the field as it was.
 */
#include "analysis/ClassicIndices.h"

#include <cmath>
#include <string>

#include "analysis/Adiabats.h"
#include "analysis/BatteryNeighbours.h"
#include "analysis/EngineState.h"
#include "analysis/LayerHelpers.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

// The tolerance is needed because 999.9 has no exact float form: widened to double it is about
// 999.90002, which an equality test would miss. The whole number 9999 is exact in both types.
bool MissingDew(double v) { return std::fabs(v - 999.9) < 0.001; }
bool MissingTemp(double v) { return v == 9999.0; }

namespace {

constexpr double kRad = 57.29578;

struct Lcl {
    double p = 0, t = 0;
};
// Pressure and temperature of the condensation level of air at p with T and Td.
Lcl LiftedLcl(double p, double T, double Td) {
    if (T == Td) return {p, T};
    const double tc = Condense(T, Td);
    // Poisson's equation in kelvin: cooling from 20 to 10 deg C takes air from 1000 mb to 1000 *
    // (283.16 / 293.16)^3.504, about 885 mb.
    return {p * std::pow((tc + 273.16) / (T + 273.16), 3.503854), tc};
}

}  // namespace

void Totals() {
    WHATSUB("Totals");
    TraceCall("Totals");
    auto& a = Analysis;
    if (Snd.PresLvl == 0) return;
    const bool desert = Pgm.DesertMode != 0;
    const float tl = desert ? a.T700 : a.T850, tdl = desert ? a.Td700 : a.Td850, tu = desert ? a.T400 : a.T500;
    a.VT = tl - tu;
    a.CT = tdl - tu;
    // With 16 and 12 deg C below and -12 above, VT is 28, CT 24 and TT 52. Results made from a
    // marker are overwritten just below.
    a.TT = a.VT + a.CT;
    if (MissingTemp(tl) || MissingTemp(tu)) a.VT = 9999;
    if (MissingDew(tdl) || MissingTemp(tu)) a.CT = 9999;
    a.SumTT = -999;
    if (MissingTemp(tl) || MissingDew(tdl) || MissingTemp(tu)) {
        a.TT = -999;
        return;
    }
    if (MissingTemp(a.T700) || MissingDew(a.Td700)) return;
    // A weak VT is penalised: 24 costs 2, and 22 or less costs 6. TT 52 with VT 28 and a 700 mb
    // depression of 4 gives 48.
    const float A = a.VT >= 25 ? 0.0f : a.VT > 22 ? 2.0f : 6.0f;
    a.SumTT = a.TT - (a.T700 - a.Td700) - A;
}

void KIndex() {
    WHATSUB("KIndex");
    TraceCall("KIndex");
    auto& a = Analysis;
    if (MissingTemp(a.T850) || MissingTemp(a.T500) || MissingDew(a.Td850) || MissingTemp(a.T700) ||
        MissingDew(a.Td700)) {
        a.KI = 9999;
        return;
    }
    a.KI = a.T850 - a.T500 + a.Td850 - a.T700 + a.Td700;
}

void Sweat() {
    WHATSUB("Sweat");
    TraceCall("Sweat");
    auto& a = Analysis;
    // Kept so that a 999 marker can be put back at the end. Meanwhile the speed of 0 fails the 15
    // limit, so a missing wind adds no turning term.
    const int16_t dir850 = a.Dir850, dir500 = a.Dir500;
    // A missing wind counts as calm; the speeds are left at 0.
    if (a.Dir850 == 999) a.Dir850 = 0, a.Spd850 = 0;
    if (a.Dir500 == 999) a.Dir500 = 0, a.Spd500 = 0;

    const float term1 = a.Td850 > 0 ? 12 * a.Td850 : 0.0f;
    const float tt = a.T850 + a.Td850 - 2 * a.T500;
    const float term2 = tt >= 49 ? 20 * (tt - 49) : 0.0f;
    // The sounding's own hemisphere letter, when present, overrides the sign; any text but "N"
    // counts as south.
    bool north = a.HemiSign >= 0;
    if (!Snd.LatHem.empty()) north = Snd.LatHem == "N";
    // South of the equator the bands and the turning are the northern ones mirrored about the
    // east-west line: a direction d becomes 180 - d.
    auto mirrored = [north](int16_t d) -> double {
        if (north) return d;
        // fmod keeps the sign of its first operand, hence the 360 added below: 340 gives -160,
        // then 200.
        double m = std::fmod(180.0 - d, 360.0);
        return m < 0 ? m + 360 : m;
    };
    const double d850 = mirrored(a.Dir850), d500 = mirrored(a.Dir500);
    // The turning term needs both directions in their bands, a turn to a higher bearing aloft and
    // both speeds at 15 or more: 180 below 240 degrees gives 125 * (0.866 + 0.2) = 133.
    double S = 0;
    if (d850 >= 130 && d850 <= 250 && d500 >= 210 && d500 <= 310 && d500 - d850 > 0 && a.Spd850 >= 15 &&
        a.Spd500 >= 15)
        S = 125 * (std::sin((d500 - d850) / kRad) + 0.2);
    a.SWEATval = static_cast<float>(term1 + term2 + 2 * a.Spd850 + a.Spd500 + S);
    if (MissingTemp(a.T850) || MissingDew(a.Td850) || MissingTemp(a.T500)) a.SWEATval = -999;
    a.Dir850 = dir850;
    a.Dir500 = dir500;
}

void Boydens() {
    WHATSUB("Boydens");
    TraceCall("Boydens");
    auto& a = Analysis;
    if (Snd.PresLvl == 0) return;
    if (Snd.PRS(1) < 900) {
        a.BoydenIdx = -999;
        return;
    }
    const LayerThickness z = Thickness(1000, 700);
    // A thickness of 0 is taken as no layer. 2950 m with a topTemp of 0 gives 295 - 0 - 200 = 95.
    a.BoydenIdx = z.metres == 0 ? -999.0f : static_cast<float>(z.metres / 10 - z.topTemp - 200);
}

void KO() {
    WHATSUB("KO");
    TraceCall("KO");
    auto& a = Analysis;
    if (Snd.PresLvl == 0) return;
    auto e = [](double p) {
        const double v = GetTEMP(p, quantity::ThetaE, 0);
        return MissingDew(v) ? 0.0 : v;
    };
    double e1000 = e(1000);
    const double e850 = e(850), e700 = e(700), e500 = e(500);
    // The surface theta-e stands in for a missing 1000 mb value if the surface pressure is above
    // 850 mb.
    if (e1000 == 0 && Snd.PRS(1) > 850) e1000 = a.ThetaE(1);
    if (e1000 == 0 || e850 == 0 || e700 == 0 || e500 == 0) {
        a.KOval = 9999;
        return;
    }
    a.KOval = static_cast<float>((e700 + e500) / 2 - (e1000 + e850) / 2);
    if (a.KOval < 0) a.KOval = 0;
}

void Showalter() {
    WHATSUB("Showalter");
    TraceCall("Showalter");
    auto& a = Analysis;
    const bool desert = Pgm.DesertMode != 0;
    const double lower = desert ? 600 : 700, upper = desert ? 700 : 850, target = desert ? 400 : 500;
    const float tTarget = desert ? a.T400 : a.T500;
    a.SI = 9999;
    if (MissingTemp(tTarget)) return;
    long k = 0;
    // Picks the lowest level with a dew point from 850 mb up to, but not including, 700 mb (700 to
    // 600 in desert mode), so a sounding without an 850 mb level can still start from 838.
    for (long i = 1; i <= Snd.PresLvl && k == 0; ++i)
        if (Snd.PRS(i) > lower && Snd.PRS(i) <= upper && Snd.DPT(i) != kMissingDewPoint) k = i;
    if (k == 0) return;
    const Lcl c = LiftedLcl(Snd.PRS(k), Snd.TMP(k), Snd.DPT(k));
    if (c.p < Snd.PRS(Snd.PresLvl)) return;
    // Environment minus parcel, so the index is negative when the lifted parcel is the warmer.
    a.SI = static_cast<float>(tTarget - LiftSat(Moisture(c.p, c.t).thetaE, target));
}

int16_t JeffersonIndex(double thetaW, double T500, double T700, double Td700) {
    return vb::CInt(1.6 * thetaW - T500 - 0.5 * (T700 - Td700) - 8);
}

void Jefferson() {
    WHATSUB("Jefferson");
    TraceCall("Jefferson");
    auto& a = Analysis;
    a.JI = 9999;
    // A run-time error from the lookups, the lifting or the rounding to 16 bits ends here, with
    // the index missing, and does not reach the caller.
    try {
        if (MissingTemp(a.T500)) return;
        const double tw = GetTEMP(850, quantity::WetBulb, 0);
        if (MissingDew(tw)) return;
        // Following the saturated adiabat from the 850 mb wet bulb down to 1000 mb gives the
        // wet-bulb potential temperature.
        const double thetaW = LiftSat(Moisture(850, tw).thetaE, 1000);
        if (MissingTemp(a.T700) || MissingDew(a.Td700)) return;
        a.JI = JeffersonIndex(thetaW, a.T500, a.T700, a.Td700);
    } catch (const vb::RuntimeError&) {
        a.JI = 9999;
    }
}

void Thompson() {
    WHATSUB("Thompson");
    TraceCall("Thompson");
    auto& a = Analysis;
    if (a.LIval != 99999 && a.KI != 9999) a.TI = a.KI - static_cast<float>(a.LIval);
}

void LR700500calc() {
    WHATSUB("LR700500calc");
    TraceCall("LR700500calc");
    if (Snd.PresLvl < 2) return;
    const LayerThickness t = Thickness(700, 500);
    if (t.metres != 0) Analysis.LR700500 = static_cast<float>(t.lapseRate);
}

void TQcalc() {
    WHATSUB("TQcalc");
    TraceCall("TQcalc");
    auto& a = Analysis;
    if (Snd.PresLvl < 2) return;
    if (!MissingTemp(a.T850) && !MissingDew(a.Td850) && !MissingTemp(a.T700))
        a.TQ = a.T850 + a.Td850 - 1.7f * a.T700;
}

void DCIcalc() {
    WHATSUB("DCIcalc");
    TraceCall("DCIcalc");
    auto& a = Analysis;
    a.DCI = 9999;
    if (MissingTemp(a.T850) || MissingDew(a.Td850) || a.LIval == 99999) return;
    a.DCI = a.T850 + a.Td850 - static_cast<float>(a.LIval);
}

void DeltaTeCalc() {
    WHATSUB("DeltaTeCalc");
    TraceCall("DeltaTeCalc");
    auto& a = Analysis;
    a.DeltaEPT = 9999;
    if (Snd.PresLvl == 0) return;
    float m = a.ThetaE(1);
    for (long i = 2; i <= Snd.PresLvl; ++i) {
        const float p = Snd.PRS(i);
        // Levels from 100 mb above the surface up to 300 mb compete: 900 to 300 for a 1000 mb
        // surface. If none is below the surface value, DeltaEPT stays 9999.
        if (Snd.PRS(1) - 100 >= p && p >= 300 && Snd.DPT(i) != kMissingDewPoint && a.ThetaE(i) < m) m = a.ThetaE(i);
    }
    if (m != a.ThetaE(1)) a.DeltaEPT = a.ThetaE(1) - m;
}

void TSTMindex() {
    WHATSUB("TSTMindex");
    TraceCall("TSTMindex");
    auto& a = Analysis;
    double vmax = 0;
    if (Snd.WindLvl > 0 && a.MaxWindLvl >= 1 && a.LvlSpd.allocated() && a.MaxWindLvl <= a.LvlSpd.ubound())
        vmax = a.LvlSpd(a.MaxWindLvl);
    double vstorm = 0;
    const std::size_t slash = Snd.StormMotion.find('/');
    // The speed follows the slash, so "240/25" gives 25; without a slash it stays 0.
    if (slash != std::string::npos) vstorm = vb::Val(Snd.StormMotion.substr(slash + 1));
    const double h = a.SRH3km == 99999 ? 0.0 : a.SRH3km;
    // CAPE 2000, wind 100, EHI 2, storm speed 25 and helicity 200 give about 1.38; more CAPE, wind
    // or helicity lowers the value.
    a.TSTMseverity = static_cast<float>(4.943709 - 0.000777 * a.CAPEplus - 0.004005 * vmax + 0.181217 * a.EHI -
                                        0.026867 * vstorm - 0.006479 * h);
}

void HumidityIndex() {
    WHATSUB("HumidityIndex");
    TraceCall("HumidityIndex");
    auto& a = Analysis;
    const double td500 = GetTEMP(500, quantity::DewPoint, 0);
    if (MissingTemp(a.T850) || MissingDew(a.Td850) || MissingTemp(a.T700) || MissingDew(a.Td700) ||
        MissingTemp(a.T500) || MissingDew(td500)) {
        a.HumIdx = -999;
        return;
    }
    a.HumIdx = static_cast<float>((a.T850 - a.Td850) + (a.T700 - a.Td700) + (a.T500 - td500));
}

void ULII() {
    WHATSUB("ULII");
    TraceCall("ULII");
    auto& a = Analysis;
    if (Snd.PresLvl == 0 || Snd.PRS(Snd.PresLvl) > 300) return;
    const double td500 = GetTEMP(500, quantity::DewPoint, 0);
    if (MissingDew(td500) || MissingTemp(a.T500)) return;
    const Lcl c = LiftedLcl(500, a.T500, td500);
    const double thetaES = Moisture(c.p, c.t).thetaE;
    const double tp400 = LiftSat(thetaES, 400);
    const double tp300 = LiftSat(thetaES, 300);
    a.ULIIidx = static_cast<float>((GetTEMP(300, quantity::Temperature, 0) - tp300) +
                                   (GetTEMP(400, quantity::Temperature, 0) - tp400));
    // Without the 700 mb depression there is no gust to estimate.
    a.DryBurstGust = 0;
    a.DMPgust = -999;
    if (MissingTemp(a.T700) || MissingDew(a.Td700)) return;
    const double D = a.T700 - a.Td700;
    // Above 5 the reset values stand. Otherwise the depression picks the gusts: 12 gives 30 for
    // both, 22 gives 40 and 50.
    if (a.ULIIidx > 5) return;
    if (D >= 15) a.DryBurstGust = 40;
    else if (D >= 10) a.DryBurstGust = 30;
    a.DMPgust = D >= 20 ? 50 : D >= 15 ? 40 : D >= 10 ? 30 : D >= 7 ? 20 : D >= 4 ? 10 : 0;
}

void VPMcalc() {
    WHATSUB("VPMcalc");
    TraceCall("VPMcalc");
    LogCheck("VELTMATH:VPMcalc:100");
    // "VORTEX" tells the listings' load not to show its window; the run's own word comes back
    // afterwards, so that a finished run still reads as one.
    const std::string kept = Words.MSG;
    // Puts the word back on each way out, exceptions included. It holds a reference, so kept must
    // be declared before it and outlive it.
    struct Restore {
        const std::string& word;
        ~Restore() { Words.MSG = word; }
    } restore{kept};
    Words.MSG = "VORTEX";
    if (Snd.VELTNAME.empty()) return;
    Analysis.VPM = -999;
    if (Engine.RecalcMode == 10) return;
    LogCheck("VELTMATH:VPMcalc:200");
    ComputeSevereChecklist();
}

bool ComputeSevereChecklist() {
    // Calling an empty std::function would throw, so its absence is tested first.
    if (!SevereChecklist.LoadWeather) return false;
    Words.MSG = "VORTEX";
    SevereChecklist.LoadWeather();
    return true;
}

void RatioCalc() {
    TraceCall("RatioCalc");
    auto& a = Analysis;
    if (a.FrzgPrs == 0 || a.CCLprs == 0 || a.cclELprs == 0) {
        a.CloudDepthRatio = 0;
        return;
    }
    double d = a.cclELprs - a.CCLprs;
    // Keeps the divisor away from zero without changing its sign. CCL 900, freezing level 700 and
    // EL 200 give -200 / -700 = 0.29.
    if (std::fabs(d) <= 0.01) d = d >= 0 ? 0.01 : -0.01;
    a.CloudDepthRatio = static_cast<float>((a.FrzgPrs - a.CCLprs) / d);
}

}  // namespace velt
