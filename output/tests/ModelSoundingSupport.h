#pragma once
// A small analysed sounding set up directly in the sounding and analysis state, for the writers
// of the model-sounding texts: merged levels in height order, each with a pressure level or
// only a wind, and the pressure levels they carry.

#include <string>
#include <vector>

#include "core/Vb.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt::test {

struct MergedLevel {
    float p;        // 0: a level with a wind only
    float t, td;    // deg C; td 999.9 missing
    int32_t feet;   // above mean sea level
    float dir = 0;  // 0: no wind
    float spd = 0;
};

// With `windLevels` the levels' winds are wind levels too, so that the profile lookups find
// winds between them; without, the lookups find none.
inline void SetAnalysedSounding(const std::vector<MergedLevel>& levels, bool windLevels = true) {
    long pt = 0;
    for (const auto& l : levels)
        if (l.p > 0) ++pt;
    const long all = static_cast<long>(levels.size());
    Snd.PresLvl = static_cast<int16_t>(pt);
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redim(pt);
    auto& A = Analysis;
    A.LvlHgt.redim(pt);
    for (auto* a : {&A.WetBulbT, &A.ThetaE}) a->redim(pt);
    A.AllLvl = static_cast<int32_t>(all);
    for (auto* a : {&A.AllPRS, &A.AllTMP, &A.AllDPT, &A.AllThetaE, &A.LvlDir, &A.LvlSpd}) a->redim(all);
    A.AllToPT.redim(all);
    A.AllToWind.redim(all);
    Snd.HT.redim(all);
    long winds = 0;
    for (const auto& l : levels)
        if (windLevels && l.dir > 0) ++winds;
    Snd.WindLvl = static_cast<int16_t>(winds);
    Snd.HGT.redim(winds);
    Snd.DIR.redim(winds);
    Snd.SPD.redim(winds);
    const double elevF = levels.front().feet;
    long k = 0, w = 0;
    for (long i = 1; i <= all; ++i) {
        const MergedLevel& l = levels[static_cast<std::size_t>(i - 1)];
        Snd.HT(i) = l.feet;
        A.LvlDir(i) = l.dir;
        A.LvlSpd(i) = l.spd;
        if (l.p > 0) {
            ++k;
            Snd.PRS(k) = l.p;
            Snd.TMP(k) = l.t;
            Snd.DPT(k) = l.td;
            A.LvlHgt(k) = l.feet;
            A.WetBulbT(k) = l.td == kMissingDewPoint ? kMissingDewPoint : (l.t + l.td) / 2;
            A.ThetaE(k) = 300 + static_cast<float>(k);
            A.AllPRS(i) = l.p;
            A.AllTMP(i) = l.t;
            A.AllDPT(i) = l.td;
            A.AllThetaE(i) = A.ThetaE(k);
            A.AllToPT(i) = static_cast<int16_t>(k);
        }
        if (windLevels && l.dir > 0) {
            ++w;
            Snd.HGT(w) = (l.feet - elevF) * kFeetToMetres;
            Snd.DIR(w) = static_cast<int16_t>(l.dir);
            Snd.SPD(w) = l.spd;
            A.AllToWind(i) = static_cast<int16_t>(w);
        }
    }
    Snd.ElevM = static_cast<float>(levels.front().feet * kFeetToMetres);
    Snd.ElevF = static_cast<float>(levels.front().feet);
}

// The lines of a text ended by CR LF (a lone CR ends a line too).
inline std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lines.push_back(line);
            line.clear();
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += text[i];
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace velt::test
