#include "analysis/FreezingLevels.h"

#include "analysis/ProfileLookups.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr int kMaxCrossings = 10;

// Pressure at which the temperature reaches 0 deg C between levels j - 1 and j, linear in ln p;
// a level at exactly 0 deg C below gives its own pressure. Single precision as the list keeps it.
float Crossing(long j) {
    const long i = j - 1;
    const float d = Snd.TMP(j) - Snd.TMP(i);
    const float f = d == 0 ? 0.0f : Snd.TMP(i) / d;
    const double lnI = vb::Log(Snd.PRS(i));
    const float lnPc = static_cast<float>(lnI - f * (vb::Log(Snd.PRS(j)) - lnI));
    return static_cast<float>(vb::Exp(lnPc));
}

}  // namespace

void LowerCalc() {
    auto& a = Analysis;
    auto& list = a.FrzgList;
    a.FrzgPrs = 0;
    a.FrzgHgt = 0;
    list.redim(kMaxCrossings);
    const long top = Snd.PresLvl;
    if (top < 2) return;

    // Upward: each entry opens or closes a layer below freezing; a surface below freezing
    // opens the first. A level at exactly 0 deg C never changes the sign by itself.
    int n = 0;
    int s = vb::Sgn(Snd.TMP(1));
    if (s == -1) {
        n = 1;
        list(1) = Snd.PRS(1);
    }
    long j = 1;
    while (n < kMaxCrossings) {
        if (++j > top) break;
        if (s == -1 && Snd.TMP(j) > 0) {
            s = 1;
            list(++n) = Crossing(j);
        } else if (s == 1 && Snd.TMP(j) < 0) {
            s = -1;
            list(++n) = Crossing(j);
        } else if (s == 0) {
            // A surface at exactly 0 deg C: the first level off zero decides the sign.
            while (j <= top && Snd.TMP(j) == 0) ++j;
            if (j > top) break;
            s = vb::Sgn(Snd.TMP(j));
            list(++n) = Crossing(j);
        }
    }
    list(0) = static_cast<float>(n);

    // Downward: the topmost strict crossing must be in the list, in the tenth place when full.
    for (j = top; j >= 2; --j) {
        const float tj = Snd.TMP(j), ti = Snd.TMP(j - 1);
        if (!((tj > 0 && ti < 0) || (tj < 0 && ti > 0))) continue;
        const float c = Crossing(j);
        if (n == kMaxCrossings) {
            list(kMaxCrossings) = c;
        } else if (list(n) != c) {
            list(++n) = c;
            list(0) = static_cast<float>(n);
        }
        break;
    }

    const long m = Cfg.FreezingLevelPick_s == "Lower" ? 1 : vb::CInt(list(0));
    a.FrzgPrs = list(m);
    const int32_t h = GetHeight(a.FrzgPrs);
    a.FrzgHgt = h == kNoHeight ? 0 : vb::CLng(h - static_cast<double>(Snd.ElevF));
}

}  // namespace velt
