/*
 * Answers small questions about single levels and layers of the sounding and words the results for
 * the listings. Apart from the speed conversion, the functions work on the shared sounding,
 * analysis and preference state, which must be filled before a call. Duct also leaves its answer
 * in the shared Words.MSG, overwriting what was there.
 */
#include "output/listings/LevelFinder.h"

#include <algorithm>
#include <cmath>

#include "analysis/ProfileLookups.h"
#include "analysis/WindLookups.h"
#include "core/PadText.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "output/listings/ListingState.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {
constexpr double kKmPerFoot = 0.0003048;
constexpr double kMphPerKnot = 1.15155;
// Cancels out in FindLevel: the slope uses a difference of two temperatures, and the offset is
// subtracted again before the comparison with findTemp.
constexpr double kKelvinOffset = 273.16;  // the level finder's own zero
}  // namespace

bool Duct(long a, long b, const std::string& mode) {
    Words.MSG.clear();
    double dN = 0, za = 0, zb = 0;
    if (mode == "PRS") {
        dN = static_cast<double>(Analysis.RefracN(b)) - Analysis.RefracN(a);
        za = GetHeight(Snd.PRS(a)) * kKmPerFoot;
        zb = GetHeight(Snd.PRS(b)) * kKmPerFoot;
    } else {
        // Lower minus upper, so a fall of N with height gives a positive G: 300 below and 280
        // above, 0.1 km apart, give 200.
        dN = static_cast<double>(Analysis.AllRefracN(b)) - Analysis.AllRefracN(a);
        za = Snd.HT(a) * kKmPerFoot;
        zb = Snd.HT(b) * kKmPerFoot;
    }
    // N units per km; a decrease of N with height beyond the threshold traps the beam.
    const double G = std::fabs(za - zb) < 0.0001 ? 0 : dN / (za - zb);
    if (G > Pgm.DuctingThreshold) Words.MSG = "yes";
    return Words.MSG == "yes";
}

FoundLevel FindLevel(float findTemp) {
    FoundLevel out;
    out.A_s = "The" + PadText(vb::CStr(findTemp), 4) + " C" + " level ";
    const auto& TMP = Snd.TMP;
    const auto& PRS = Snd.PRS;
    long i = 0, j = 0;
    // Searching from the top down and stopping at the first hit yields the highest crossing; i
    // becomes the level above it, j the one below.
    for (long k = Snd.PresLvl - 1; k >= 1 && i == 0; --k) {
        if (TMP(k) >= findTemp) {
            j = k;
            i = k + 1;
        }
    }
    if (i == 0 || TMP(i) > findTemp) {
        out.b_s = "n/a";
        return out;
    }
    // Temperature linear in the logarithm of pressure between the two levels.
    const double Tu = TMP(i) + kKelvinOffset, Tl = TMP(j) + kKelvinOffset;
    // For -15 C at 500 mb, -25 C at 400 mb and findTemp -20, s is about 44.8 and P about 447 mb.
    double s = (Tu - Tl) / (vb::Log(PRS(i)) - vb::Log(PRS(j)));
    // Equal temperatures at both levels would otherwise divide by zero below; P then comes out as
    // PRS(i).
    if (s == 0) s = 0.001;
    const double P = std::exp(vb::Log(PRS(i)) - (Tu - kKelvinOffset - findTemp) / s);
    out.b_s = "is at " + vb::Format(P, List.PressureFormat) + " " + Pgm.PressureUnits_s + "  ";
    const double f = (vb::Log(P) - vb::Log(PRS(i))) / (vb::Log(PRS(j)) - vb::Log(PRS(i)));
    const double h = Analysis.LvlHgt(i) + f * (Analysis.LvlHgt(j) - Analysis.LvlHgt(i)) - Snd.ElevF;
    out.b_s += vb::Format(h, "#####0") + " ft,AGL" + "   " + vb::Format(h + Snd.ElevF, "#####0") + " ft,MSL";
    int16_t dir = kNoWindDir;
    float spd = kNoWindSpd;
    double heightOut = 0;
    GetWIND(vb::CInt(P), 0, dir, spd, heightOut, "");
    if (dir != kNoWindDir && spd != kNoWindSpd)
        out.b_s += "   Wind: " + vb::Format(dir, "##0") + "/" + vb::Format(spd, "##0") + " kts";
    return out;
}

std::string FormatLevel(double p, double t, double h) {
    std::string s = PadText(vb::Format(p, "0"), 4) + " " + Pgm.PressureUnits_s + "  ";
    if (t > -999) s += PadText(vb::Format(t, "0.0"), 5) + " C  ";
    return s + PadText(vb::Format(h, "0"), 5) + " ft  (" + PadText(vb::Format(h + Snd.ElevF, "0"), 5) + "ft)";
}

long KnotsToMph(double knots) { return vb::CLng(knots * kMphPerKnot); }

std::string CloudLightningMark(long n) {
    const float T = Analysis.AllTMP(n), Td = Analysis.AllDPT(n);
    // The missing value must be tested first: 999.9 would make the depression strongly negative
    // and pass as moist.
    if (Td == kMissingDewPoint || static_cast<double>(T - Td) >= 5.1) return {};
    const std::string& cat = Analysis.BOLTcat_s(n);
    const bool convective = cat.rfind("CB", 0) == 0 || cat.rfind("CU", 0) == 0;
    if (Snd.HT(n) - Snd.ElevF >= 3000 && convective && std::fabs(T) <= 8) return "Lightning";
    return {};
}

std::string TurbulencePercent(long i) {
    // 100 % at Ri 0.25, 0 % at Ri 10.25.
    const double Ri = std::clamp(static_cast<double>(Analysis.RiLvl(i)), 0.25, 10.25);
    // The clamp keeps the result within 0 to 100; Ri 5.25 gives 50.
    return PadText(vb::CStr(vb::CLng(102.5 - 10 * Ri)), 3) + "%";
}

}  // namespace velt
