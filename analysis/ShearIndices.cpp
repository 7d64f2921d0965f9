/*
 * Computes wind-shear and composite storm parameters of the loaded sounding and leaves them in the
 * shared Analysis state; ShearCalc and WindGroup_s hand theirs to the caller instead. Winds are
 * looked up or averaged in knots, subtracted as components and turned back into direction and
 * speed by UV. The composites multiply shears with CAPE, helicity and heights already held in
 * Analysis, so those must be filled beforehand: with the effective-layer flag off, SCPcalc reads
 * the BRNshear that BRNnbr sets.
 */
#include "analysis/ShearIndices.h"

#include <algorithm>
#include <cmath>

#include "analysis/BatteryNeighbours.h"
#include "analysis/ClassicIndices.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "analysis/StandardAtmosphere.h"
#include "analysis/StormMotion.h"
#include "analysis/WindLookups.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kRadPerDeg = 3.14159265358979 / 180.0;
constexpr double kKnotsToMs = 0.514444;

// Components of the wind vector itself (towards where the wind blows).
double Ux(double dir, double spd) { return -spd * std::sin(dir * kRadPerDeg); }
double Vy(double dir, double spd) { return -spd * std::cos(dir * kRadPerDeg); }

// False when either the direction or the speed is its missing marker; MesoBetaCalc ignores the
// answer and tests the speed itself.
bool WindAtHeight(double hgt, int16_t& dir, float& spd) {
    double unused = 0;
    GetWIND(0, hgt, dir, spd, unused, "");
    return dir != kNoWindDir && spd != kNoWindSpd;
}

// Rounds before comparing, so 0.3 knots from 359.8 degrees also shows as dashes, while 90/0 keeps
// its digits.
std::string WindText(double dir, double spd) {
    std::string t = vb::CStr(static_cast<long>(vb::CLng(dir))) + "/" + vb::CStr(static_cast<long>(vb::CLng(spd)));
    return t == "360/0" ? "---/-" : t;
}

// Reverses a direction: 190 becomes 10, and 180 becomes 360, not 0, since only sums above 360 are
// wrapped.
double Turned(double dir) {
    dir += 180;
    return dir > 360 ? dir - 360 : dir;
}

}  // namespace

void ShearCalc(double bottomM, double topM, int16_t& dir, float& magnitude, int16_t units) {
    WHATSUB("ShearCalc");
    TraceCall("ShearCalc");
    int16_t bd = 0, td = 0;
    float bs = 0, ts = 0;
    const bool bottom = WindAtHeight(bottomM, bd, bs);
    const bool top = WindAtHeight(topM, td, ts);
    // A shear needs both ends.
    if (!top || !bottom) {
        magnitude = 999;
        return;
    }
    // Bottom minus top is the reversed shear vector, which makes UV's direction the one the shear
    // comes from. Winds of 180/10 below and 270/30 above give components -30 and 10, a shear of
    // 31.6 knots.
    const WindVector w = UV(Ux(bd, bs) - Ux(td, ts), Vy(bd, bs) - Vy(td, ts));
    dir = w.dir;
    magnitude = static_cast<float>(units == 2 ? w.spd * kKnotsToMs : w.spd);
}

void ShearLayer() {
    WHATSUB("ShearLayer");
    TraceCall("ShearLayer");
    auto& a = Analysis;
    ShearCalc(0, 1000.0 * Pgm.WindShearXLayerTop, a.ShearVDir, a.ShearVSpd, 1);
    int16_t unused = 0;
    ShearCalc(0, 1000.0 * Pgm.ShearLayer1, unused, a.ShearLyr1, 1);
    ShearCalc(0, 1000.0 * Pgm.ShearLayer2, unused, a.ShearLyr2, 1);
    ShearCalc(0, 1000.0 * Pgm.ShearLayer3, unused, a.ShearLyr3, 1);
}

void BRNnbr() {
    WHATSUB("BRNnbr");
    TraceCall("BRNnbr");
    auto& a = Analysis;
    a.BRNshear = 0;
    int16_t n6 = 0, n05 = 0;
    float u6 = 0, v6 = 0, u05 = 0, v05 = 0;
    MeanWind(6, 0, n6, u6, v6, "");
    MeanWind(0.5, 0, n05, u05, v05, "");
    // With fewer than two low-level winds the 0.5 km mean is taken as calm; with exactly one, the
    // shear is then that of the 6 km mean wind itself.
    if (n05 < 2) u05 = v05 = 0;
    if (n6 > 1 && n05 >= 1) {
        const double d = std::hypot(static_cast<double>(u6) - u05, static_cast<double>(v6) - v05);
        // Winds 20 knots apart give 0.5 x 10.29 squared = 52.9; results below 1 (under about 2.75
        // knots) are stored as 0.
        const double s = 0.5 * std::pow(kKnotsToMs * d, 2);
        a.BRNshear = s < 1 ? 0.0f : static_cast<float>(s);
    }
    const WindVector w05 = UV(u05, v05), w6 = UV(u6, v6);
    a.MeanWind05_s = WindText(w05.dir, w05.spd);
    a.MeanWind6_s = WindText(w6.dir, w6.spd);
}

void VGPcalc() {
    WHATSUB("VGPcalc");
    TraceCall("VGPcalc");
    auto& a = Analysis;
    a.VGP = 0;
    if (Pgm.VGPdepth == 0) return;
    const double D = 1000.0 * Pgm.VGPdepth;
    double sum = 0;
    for (long i = 1; i <= Snd.WindLvl - 1; ++i) {
        // A segment counts in full when its lower level is within the depth, even if its upper
        // level lies above it.
        if (Snd.HGT(i) > D) continue;
        const double du = Ux(Snd.DIR(i + 1), Snd.SPD(i + 1)) - Ux(Snd.DIR(i), Snd.SPD(i));
        const double dv = Vy(Snd.DIR(i + 1), Snd.SPD(i + 1)) - Vy(Snd.DIR(i), Snd.SPD(i));
        sum += std::hypot(du, dv) * kKnotsToMs;
    }
    // A summed shear of 40 m/s over 4000 m with a CAPE of 2500 gives 50 x 0.01 = 0.5. A negative
    // CAPE counts as 0, which keeps the root real.
    a.VGP = static_cast<float>(std::sqrt(std::max(0.0f, a.CAPEplus)) * (sum / D));
}

void CravenCalc() {
    WHATSUB("CravenCalc");
    TraceCall("CravenCalc");
    auto& a = Analysis;
    int16_t dir = 0;
    float shear = 0;
    ShearCalc(0, 6000, dir, shear, 2);
    a.CravenIdx = shear * a.CAPEplus / 1000;
}

void SCPcalc(float& effectiveShear) {
    WHATSUB("SCPcalc");
    TraceCall("SCPcalc");
    auto& a = Analysis;
    double helicity = 0, shear = 0;
    if (Pgm.EffectiveSRHflag != 0) {
        helicity = a.EffSRH == -999 ? 0.0 : a.EffSRH / 50.0;
        double s = effectiveShear;
        // The shear factor is 0 below 10, runs from 0.5 at 10 to 1 at 20 and stays there.
        if (s < 10) s = 0;
        if (s > 20) s = 20;
        shear = s / 20;
    } else {
        helicity = a.SRH3km == 99999 ? 0.0 : a.SRH3km / (a.HemiSign * 150.0);
        shear = a.BRNshear / 40.0;
    }
    a.SCP = static_cast<float>(shear * helicity * a.MUCAPE / 1000);
}

void STPcalc(float& effectiveBaseM, float& effectiveShear) {
    WHATSUB("STPcalc");
    TraceCall("STPcalc");
    auto& a = Analysis;
    const double elevF = Snd.ElevF;
    if (Pgm.EffectiveSRHflag != 0) {
        // The LCL is in feet above sea level, so the ground elevation comes off before conversion:
        // 1000 m above ground gives 1, 2000 m gives 0.
        const double lcl = (2000 - (a.MLLCLhgt - elevF) * 0.3048) / 1000;
        const double helicity = a.EffSRH == -999 ? 0.0 : a.EffSRH / 150.0;
        const double s = effectiveShear;
        double shear = s / 12;
        if (s < 10) shear = 0;
        if (s > 30) shear = 1.5;
        if (effectiveBaseM > 0) shear = 0;  // an elevated inflow layer
        // Inhibition enters as a negative number: -50 gives 1 and -200 gives 0.
        const double cin = (a.MLCIN + 200.0) / 150;
        a.STP = static_cast<float>(lcl * shear * helicity * a.MLCAPE / 1500 * cin);
    } else {
        const double lcl = (2000 - (a.LCLhgt - elevF) * 0.3048) / 1000;
        // A missing shear or helicity is replaced by 1 before scaling, so the marker never
        // inflates the product.
        const double shear = (a.Shear06 == 999 ? 1.0 : a.Shear06) / 20;
        const double helicity = (a.SRH1km == 99999 ? 1.0 : a.SRH1km) / 150;
        a.STP = static_cast<float>(lcl * helicity * shear * a.SBCAPE / 1500);
    }
    const double t = GetTEMP(a.CAPExkmPrs, quantity::Temperature, 0);
    // Leaving here keeps VTP at its former value, although STP is already stored.
    if (MissingTemp(t) || Snd.PresLvl < 1) return;
    // A temperature difference of 19.5 degrees gives a factor of 1; the CAPE factor stops at 2,
    // reached at 100.
    const double lapse = std::fabs(t - Snd.TMP(1)) / 3 / 6.5;
    const double cape = std::min(a.MLCAPExkm / 50.0, 2.0);
    a.VTP = static_cast<float>(cape * a.STP * lapse);
}

void SHIPcalc() {
    WHATSUB("SHIPcalc");
    TraceCall("SHIPcalc");
    auto& a = Analysis;
    // Without these inputs SHIP keeps its former value. The allocation test must come before the
    // read of DPT(0).
    if (MissingTemp(a.T500) || !Snd.DPT.allocated() || Snd.DPT(0) == kMissingDewPoint) return;
    const double w = Moisture(Snd.PRS(0), Snd.DPT(0)).w * 1000;
    const double shear = a.Shear06 == 999 ? 1.0 : a.Shear06;
    a.SHIP = static_cast<float>(shear * a.T500 * a.LR700500 * w * a.MUCAPE / 44000000);
}

void MesoBetaCalc() {
    WHATSUB("MesoBetaCalc");
    TraceCall("MesoBetaCalc");
    auto& a = Analysis;
    if (Snd.PresLvl > 1 && (Snd.PRS(1) < 850 || Snd.PRS(Snd.PresLvl) > 300)) return;
    auto kmAgl = [](float p) {
        // GetHeight answers in feet and GPM in metres, so each path subtracts the elevation in its
        // own unit.
        const int32_t h = GetHeight(p);
        if (h == kNoHeight) return (GPM(p, 0) - Snd.ElevM) / 1000;
        return (h - static_cast<double>(Snd.ElevF)) * 0.3048 / 1000;
    };
    const double h850 = kmAgl(850), h300 = kmAgl(300);
    int16_t n = 0;
    float mu = 0, mv = 0;
    MeanWind(h300, h850, n, mu, mv, "");
    const WindVector cloud = UV(mu, mv);

    a.CorfidiLLJspd = a.CorfidiMinSpd = a.CorfidiLLJhgt = -1;
    double jetDir = 0;
    bool found = false;
    for (long i = 2; i <= Snd.WindLvl - 1 && !found; ++i) {
        // A candidate jet is a level up to 1500 m with a stronger wind than the next level; the
        // walk above it seeks the first speed minimum. Speeds of 35, 28, 20 and 26 give a jet of
        // 35 and a minimum of 20. If the winds end without an upturn, the next candidate
        // overwrites this one.
        if (!(Snd.HGT(i) <= 1500 && Snd.SPD(i) > Snd.SPD(i + 1))) continue;
        a.CorfidiLLJspd = static_cast<float>(Snd.SPD(i));
        jetDir = Snd.DIR(i);
        a.CorfidiLLJhgt = static_cast<float>(Snd.HGT(i));
        for (long k = i + 1; k <= Snd.WindLvl - 1; ++k) {
            // The walk stops at 3000 m, and the wind looked up there serves as the minimum. If
            // there is none, the vectors and texts keep their former values.
            if (Snd.HGT(k) > 3000) {
                int16_t d = 0;
                float s = 0;
                WindAtHeight(3000, d, s);
                if (s == kNoWindSpd) {
                    a.CorfidiMinSpd = s;
                    return;
                }
                a.CorfidiMinSpd = s;
                found = true;
                break;
            }
            a.CorfidiMinSpd = static_cast<float>(Snd.SPD(k));
            if (Snd.SPD(k + 1) > Snd.SPD(k)) {
                found = true;
                break;
            }
        }
    }
    if (a.CorfidiLLJspd != -1 && a.CorfidiMinSpd != -1) {
        const float s = a.CorfidiLLJspd, m = a.CorfidiMinSpd;
        // A jet of 30 knots is accepted over a minimum of 17 but not over 20; rejection resets it
        // to -1, which starts the fallback below.
        const bool accepted = (s > 24 && s - 12 > m) || (s > 32 && s - 16 > m) || (s > 40 && s - 20 > m);
        if (!accepted) a.CorfidiLLJspd = -1;
    }
    if (a.CorfidiLLJspd == -1 || a.CorfidiMinSpd == -1) {
        // Takes the strongest wind up to 1500 m, the lowest one among equals. If only the minimum
        // was missing, the candidate jet stays unless a stronger wind turns up.
        for (long i = 2; i <= Snd.WindLvl && Snd.HGT(i) <= 1500; ++i)
            if (Snd.SPD(i) > a.CorfidiLLJspd) {
                a.CorfidiLLJspd = static_cast<float>(Snd.SPD(i));
                jetDir = Snd.DIR(i);
                a.CorfidiLLJhgt = static_cast<float>(Snd.HGT(i));
            }
    }
    if (a.CorfidiLLJspd == -1) return;

    // Vectors as the wind itself; UV reads the negated components as a direction.
    const double cu = Ux(cloud.dir, cloud.spd), cv = Vy(cloud.dir, cloud.spd);
    // Cloud-layer wind minus jet: 270/40 and 180/30 leave components 40 and -30, a vector of 50
    // knots from about 307 degrees. Turned makes it a direction the motion comes from, as Ux and
    // Vy expect when the downwind vector adds it to the cloud-layer wind.
    const WindVector up = UV(cu - Ux(jetDir, a.CorfidiLLJspd), cv - Vy(jetDir, a.CorfidiLLJspd));
    a.CorfidiUpDir = static_cast<float>(Turned(up.dir));
    a.CorfidiUpSpd = static_cast<float>(up.spd);
    const WindVector dn = UV(cu + Ux(a.CorfidiUpDir, a.CorfidiUpSpd), cv + Vy(a.CorfidiUpDir, a.CorfidiUpSpd));
    a.CorfidiDnDir = static_cast<float>(Turned(dn.dir));
    a.CorfidiDnSpd = static_cast<float>(dn.spd);

    const bool ms = Cfg.WindUnits_s == "M/S";
    const int16_t unit = ms ? 2 : 1, decimals = ms ? 1 : 0;
    // Speeds go in as knots and only the texts are converted, so the stored numbers stay in knots.
    a.CorfidiUp_s = WindGroup_s(a.CorfidiUpDir, a.CorfidiUpSpd, unit, decimals, 1);
    a.CloudLayerWind_s = WindGroup_s(cloud.dir, cloud.spd, unit, decimals, 1);
    a.CorfidiLLJ_s = WindGroup_s(jetDir, a.CorfidiLLJspd, unit, decimals, 1);
    a.CorfidiDn_s = WindGroup_s(a.CorfidiDnDir, a.CorfidiDnSpd, unit, decimals, 1);
}

std::string WindGroup_s(double dir, double spd, int16_t unit, int16_t decimals, int16_t showUnit) {
    // 270 degrees and 40 knots with unit 2 and one decimal become "270/20.6 m/s".
    std::string text = dir == -1 ? std::string() : vb::Format(dir, "##0") + "/";
    std::string unitText;
    switch (unit) {
        case 1: unitText = " kts"; break;
        case 2:
            spd *= kKnotsToMs;
            unitText = " m/s";
            break;
        case 3:
            spd *= 1.15155;
            unitText = " mph";
            break;
        default: break;
    }
    text += vb::Format(spd, decimals == 0 ? "##0" : "##0.0");
    if (showUnit != 0) text += unitText;
    return text;
}

}  // namespace velt
