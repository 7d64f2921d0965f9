/*
 * Computes the wet bulb of each level by lifting its air to condensation and bringing it back down
 * a saturated adiabat, then locates the wet-bulb zero. WetBulb first compares the profile with the
 * copy kept from its last run and, on an exact match, puts the old results back instead of calling
 * Solve. Input and output go through the shared Snd, Analysis, Engine and Words, so the level
 * heights must be filled in beforehand. The WetBulbTheta functions follow the adiabat to 1000 mb
 * instead.
 */
#include "analysis/WetBulb.h"

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "analysis/Adiabats.h"
#include "analysis/EngineState.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// What the last WetBulb was made from and what it left: the battery and the cloud scheme ask for
// it again over a profile that has not changed since.
struct KeptWetBulbs {
    // True only when the vectors below hold one whole, finished run; nothing else here may be used
    // while it is false.
    bool kept = false;
    bool ice = false;
    std::vector<float> prs, tmp, dpt;
    std::vector<int32_t> hgt;
    std::vector<float> wb;
    float wbzPrs = 0, wbzHgt = 0;
    bool solved = false;  // a level was solved: the scratch words below are its
    double x = 0;
    std::string msg;
};

void Solve();

KeptWetBulbs& Kept() {
    // One store per thread, so threads neither share nor lock it.
    thread_local KeptWetBulbs kept;
    return kept;
}

template <class T>
std::vector<T> Levels(const vb::Array<T>& a, long n) {
    // An array that does not cover 1 to n gives an empty vector, which the caller recognises by
    // its size. For bounds 0 to 50 and n = 30 the copy takes offsets 1 to 30, so level i lands at
    // index i - 1.
    if (n < 1 || !a.allocated() || a.lbound() > 1 || a.ubound() < n) return {};
    return std::vector<T>(a.data() + (1 - a.lbound()), a.data() + (n - a.lbound()) + 1);
}

template <class T>
bool SameBits(const std::vector<T>& x, const std::vector<T>& y) {
    // Bits are compared, not values: a NaN matches itself, while 0 and -0 differ and merely cost a
    // new solve. The empty test keeps null pointers away from memcmp.
    return x.size() == y.size() && (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(T)) == 0);
}

}  // namespace

void WetBulb() {
    auto& WB = Analysis.WetBulbT;
    const long n = Snd.PresLvl;
    KeptWetBulbs now;
    // Part of the key: changing this setting forces a new solve even over identical levels.
    now.ice = Pgm.SatVaporPres_s == "Ice";
    now.prs = Levels(Snd.PRS, n);
    now.tmp = Levels(Snd.TMP, n);
    now.dpt = Levels(Snd.DPT, n);
    now.hgt = Levels(Analysis.LvlHgt, n);
    // A profile with a short input array is neither matched nor kept, but Solve still runs on it.
    // With no levels that still resets the wet-bulb zero.
    const bool complete = n >= 1 && now.prs.size() == static_cast<std::size_t>(n) && now.tmp.size() == now.prs.size() &&
                          now.dpt.size() == now.prs.size() && now.hgt.size() == now.prs.size();
    // WetBulbT is checked for size only, since it may have been resized since the last run and its
    // contents are overwritten anyway.
    KeptWetBulbs& k = Kept();
    if (complete && k.kept && k.ice == now.ice && SameBits(k.prs, now.prs) && SameBits(k.tmp, now.tmp) &&
        SameBits(k.dpt, now.dpt) && SameBits(k.hgt, now.hgt) && WB.allocated() && WB.lbound() <= 1 &&
        WB.ubound() >= n) {
        // The same levels give the same wet bulbs, and leave the same scratch words.
        KeepParcelLevel kept(vb::CInt(Engine.LPLindex));
        for (long i = 1; i <= n; ++i) WB(i) = k.wb[static_cast<std::size_t>(i - 1)];
        Analysis.WBZprs = k.wbzPrs;
        Analysis.WBZhgt = k.wbzHgt;
        // A run that solved no level never touched these two, so they are left alone then.
        if (k.solved) {
            Engine.x = k.x;
            Words.MSG = k.msg;
        }
        return;
    }
    // Dropped before solving, so an error thrown by Solve cannot leave an entry that a later call
    // would match.
    k.kept = false;
    Solve();
    if (!complete) return;
    now.wb = Levels(WB, n);
    now.wbzPrs = Analysis.WBZprs;
    now.wbzHgt = Analysis.WBZhgt;
    // Repeats the conditions under which Solve reaches its lifting branch; the two must change
    // together.
    for (long i = 1; i <= n && !now.solved; ++i)
        now.solved = Snd.DPT(i) != kMissingDewPoint && Snd.PRS(i) > 1 && Snd.TMP(i) != Snd.DPT(i);
    now.x = Engine.x;
    now.msg = Words.MSG;
    now.kept = now.wb.size() == static_cast<std::size_t>(n);
    k = std::move(now);
}

namespace {

void Solve() {
    auto& WB = Analysis.WetBulbT;
    {
        // The guard's block ends with the level loop, so LPLindex is back before the zero is
        // searched for.
        KeepParcelLevel kept(vb::CInt(Engine.LPLindex));
        Engine.LPLindex = kNoParcelLevel;
        // Each solve starts from the level below: its wet bulb lay as far from the mean of its
        // temperature and dew point as this one's will, nearly enough.
        bool below = false;
        double offset = 0;
        for (long i = 1; i <= Snd.PresLvl; ++i) {
            const float T = Snd.TMP(i), Td = Snd.DPT(i), P = Snd.PRS(i);
            if (Td == kMissingDewPoint || P <= 1) {
                WB(i) = kMissingDewPoint;
            } else if (T == Td) {
                WB(i) = T;
            } else {
                // Lift to the condensation level, then follow its saturated adiabat back down.
                const double Tc = Condense(T, Td);
                // Follows the dry adiabat in kelvins: air at 1000 mb and 20 deg C that condenses
                // at 10 deg C does so near 885 mb.
                const double Pc = P * vb::Pow((Tc + 273.16) / (T + 273.16), 3.503854);
                const double thetaE = Moisture(Pc, Tc).thetaE;
                const double mean = (T + static_cast<double>(Td)) / 2;
                Engine.x = mean;
                // If the level below had a mean of 7 and a wet bulb of 7.4, and this mean is 5,
                // the solve starts at 5.4.
                WB(i) = SaturatedTemperature(thetaE, P, below ? mean + offset : mean);
                // When the adiabat could not be followed, the plain mean stands in as the wet
                // bulb, and its offset is not passed up.
                below = Words.MSG != word::LiftSatError;
                if (below) offset = WB(i) - mean;
                else WB(i) = static_cast<float>(mean);
                continue;
            }
            // Reached by missing and saturated levels only: they break the chain, and the next
            // solve starts from its own mean.
            below = false;
        }
    }
    Analysis.WBZprs = 0;
    Analysis.WBZhgt = -999;

    // The missing marker 999.9 is above 0, so the scan passes over it; the test below then rejects
    // a zero whose lower neighbour is missing. A lowest level already at or below 0 gives i = 0
    // and no zero.
    long j = 1;
    while (j <= Snd.PresLvl && !(WB(j) <= 0)) ++j;
    const long i = j - 1;
    if (j > Snd.PresLvl || i < 1 || WB(i) == kMissingDewPoint || WB(j) == kMissingDewPoint) return;

    const double lnPi = vb::Log(Snd.PRS(i)), lnPj = vb::Log(Snd.PRS(j));
    // Wet bulbs of 2 at 700 mb and -2 at 650 mb put the zero halfway in ln P, at about 674.5 mb,
    // and halfway between the two heights.
    Analysis.WBZprs = vb::CSng(std::exp(lnPi + (lnPj - lnPi) * WB(i) / (WB(i) - WB(j))));
    const double fraction = vb::Div(vb::Log(Analysis.WBZprs) - lnPi, lnPj - lnPi);
    Analysis.WBZhgt = vb::CSng(Analysis.LvlHgt(i) + fraction * (Analysis.LvlHgt(j) - Analysis.LvlHgt(i)));
}

}  // namespace

namespace {

// Must directly follow the lift, because it reads the message that lift left. Engine.x receives
// the temperature even when the result is -999.
float WetBulbThetaOf(float lifted) {
    Engine.x = lifted;
    if (Words.MSG == word::LiftSatError) return -999;
    return static_cast<float>(vb::RoundAsFormatted(lifted, 1));
}

}  // namespace

float WetBulbTheta(float P, float Tw) {
    if (Tw == kMissingDewPoint) return -999;
    return WetBulbThetaOf(LiftSat(Moisture(P, Tw).thetaE, 1000));
}

float WetBulbTheta(float P, float Tw, double guess) {
    // Tested before any lift, so a missing wet bulb leaves Engine.x and the message as they were.
    if (Tw == kMissingDewPoint) return -999;
    return WetBulbThetaOf(SaturatedTemperature(Moisture(P, Tw).thetaE, 1000, guess));
}

float WetBulbTheta(float P) {
    return WetBulbTheta(P, static_cast<float>(GetTEMP(P, quantity::WetBulb, 0)));
}

}  // namespace velt
