/*
 * Sizes the computed level arrays, links pressure levels to merged levels and reads the values at
 * fixed pressures. LevelMerge calls SetCalcArrays once the merged count is known; IndexTables
 * needs that count and the merged pressures, so it belongs after the merge. MandatoryLevels works
 * through the profile and wind lookups instead of the index tables. All results are kept in the
 * global Analysis.
 */
#include "analysis/LevelArrays.h"

#include <algorithm>
#include <unordered_map>

#include "analysis/ProfileLookups.h"
#include "analysis/WindLookups.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Takes arrays of differing element types and resizes them one after another, from left to right.
template <typename... A>
void Preserve(long n, A&... arrays) {
    (arrays.redimPreserve(n), ...);
}

}  // namespace

void SetCalcArrays(long n) {
    auto& a = Analysis;
    // Snd.HT also follows the merged count but is not in this list; LevelMerge resizes it itself.
    // A new per-level array has to be added here to grow with the others.
    Preserve(n, a.LvlHgt, a.SatVapPrs, a.VapPrs, a.MixRatio, a.RHpct, a.VirtTemp, a.DensityAlt, a.Density,
             a.AllPRS, a.AllTMP, a.AllDPT, a.LvlSpd, a.LvlDir, a.AllSatVapPrs, a.AllVapPrs, a.AllRH,
             a.AllMixRatio, a.AllVirtTemp, a.AllDensity, a.AllDensityAlt, a.AllTheta, a.AllThetaE, a.AllThetaES,
             a.LvlVSF, a.ShearSecLvl, a.RiLvl, a.ShearLvl, a.AllLayerThick, a.LayerThick, a.WindHgtFt, a.ThetaV,
             a.AllThetaV, a.CATcat_s, a.HiTurbCat_s, a.LLWScat_s, a.WAVEcat_s, a.BOLTcat_s, a.RefracN,
             a.AllRefracN, a.WetBulbT, a.Theta, a.ThetaE, a.ThetaEice, a.ThetaES, a.RefracK, a.AllRefracK,
             a.IceUSAF, a.LWC, a.Water, a.WaterCM, a.LvlLSP, a.WaveIdxLvl, a.IceLvl, a.WaveLenLvl, a.WaveAmpLvl,
             a.WaveVVLvl, a.ContrailLvl, a.PVU);
}

void IndexTables() {
    auto& a = Analysis;
    a.PTtoAll.redim(Snd.PresLvl);
    a.AllToPT.redim(a.AllLvl);
    // Each pressure level goes with the first merged level from the bottom of equal pressure
    // (a map of each pressure to its first merged level: compared with ==, so 0 and -0 are one
    // key and a NaN finds nothing); a merged level keeps the last pressure level sent to it.
    std::unordered_map<float, long> first;
    // A negative count would turn into a huge size in the cast, hence the floor of 0.
    first.reserve(static_cast<std::size_t>(std::max<long>(a.AllLvl, 0)));
    // try_emplace leaves an existing key alone, which is what makes the lowest merged level win.
    for (long j = 1; j <= a.AllLvl; ++j) first.try_emplace(a.AllPRS(j), j);
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        const auto at = first.find(Snd.PRS(i));
        if (at == first.end()) continue;
        // If pressure levels 1 and 2 are both 850 mb and merged level 3 is the first at 850,
        // PTtoAll is 3 for both while AllToPT(3) ends as 2.
        a.PTtoAll(i) = static_cast<int16_t>(at->second);
        a.AllToPT(at->second) = static_cast<int16_t>(i);
    }
}

void MandatoryLevels() {
    auto& a = Analysis;
    if (Snd.PresLvl < 1) {
        a.T950 = a.T700 = a.T850 = a.T500 = a.T400 = a.T300 = kMissingTemp;
        a.Td700 = a.Td850 = a.Td500 = a.TdSfc = kMissingDewPoint;
    } else {
        const auto T = [](double p) { return static_cast<float>(GetTEMP(p, quantity::Temperature, 0)); };
        const auto Td = [](double p) { return static_cast<float>(GetTEMP(p, quantity::DewPoint, 0)); };
        a.TdSfc = Td(Snd.PRS(1));
        a.T950 = T(950);
        a.T700 = T(700);
        a.Td700 = Td(700);
        // Subtracting a missing marker would give a false depression, so both values must exist;
        // otherwise the depression is itself marked missing.
        a.DPD700 = a.T700 != kMissingTemp && a.Td700 != kMissingDewPoint ? a.T700 - a.Td700 : kMissingDewPoint;
        a.T850 = T(850);
        a.Td850 = Td(850);
        a.T500 = T(500);
        a.Td500 = Td(500);
        a.T400 = T(400);
        a.T300 = T(300);
        a.Z850 = GetHeight(850);
        a.Z700 = GetHeight(700);
        a.Z500 = GetHeight(500);
    }
    // Winds are looked up outside the branch above, so they are also sought for a sounding without
    // pressure levels. The height GetWIND hands back is not used.
    const auto wind = [](double p, int16_t& dir, float& spd) {
        double hgt = 0;
        GetWIND(p, 0, dir, spd, hgt, "");
    };
    wind(850, a.Dir850, a.Spd850);
    wind(700, a.Dir700, a.Spd700);
    wind(500, a.Dir500, a.Spd500);
    wind(200, a.Dir200, a.Spd200);
}

}  // namespace velt
