#pragma once
// The Norman radiosonde profile resampled to any number of levels, loaded as the current
// sounding: 100 levels as a coarse sounding arrives, thousands as a one-second sonde file does.

#include <cmath>
#include <cstdint>

#include "analysis/tests/NormanProfile.h"
#include "core/ProgramState.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt::bench {

// The profile at n levels evenly spaced in ln p, each quantity interpolated in ln p.
inline void LoadResampled(long n) {
    using velt::test::kNormanProfile;
    using velt::test::kNormanRows;
    using Row = velt::test::ProfileRow;
    Snd = {};
    Analysis = {};
    Snd.PresLvl = Snd.WindLvl = Snd.WindLvlBase = static_cast<int16_t>(n);
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD}) a->redim(n);
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    const double top = std::log(kNormanProfile[kNormanRows - 1].P), bottom = std::log(kNormanProfile[0].P);
    int r = 0;
    for (long i = 1; i <= n; ++i) {
        const double lnp = bottom + (top - bottom) * static_cast<double>(i - 1) / static_cast<double>(n - 1);
        while (r < kNormanRows - 2 && std::log(kNormanProfile[r + 1].P) > lnp) ++r;
        const Row &a = kNormanProfile[r], &b = kNormanProfile[r + 1];
        const double f = (lnp - std::log(a.P)) / (std::log(b.P) - std::log(a.P));
        auto mix = [f](float x, float y) { return static_cast<float>(x + (y - x) * f); };
        Snd.PRS(i) = i == 1 ? a.P : static_cast<float>(std::exp(lnp));
        Snd.TMP(i) = mix(a.T, b.T);
        Snd.DPT(i) = mix(a.Td, b.Td);
        Snd.HGT(i) = mix(a.Z, b.Z) - kNormanProfile[0].Z;
        Snd.DIR(i) = static_cast<int16_t>(std::lround(mix(a.dir, b.dir)));
        Snd.SPD(i) = mix(a.spd, b.spd);
    }
    Snd.ElevM = kNormanProfile[0].Z;
    Snd.ElevF = static_cast<float>(std::round(Snd.ElevM / 0.3048));
    Snd.LatDM = 35.18;
    Snd.LonDM = 97.44;
    Snd.LatHem = "N";
    Snd.LonHem = "W";
    Snd.DataForm_s = "RAW";
    Snd.VELTNAME = "OUN.RAW";
    Paths.DataFileName = "OUN.RAW";
}

}  // namespace velt::bench
