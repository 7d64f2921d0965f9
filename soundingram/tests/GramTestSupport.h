#pragma once
// A clean Soundingram around each test: the user and configuration folders in a scratch
// folder, every group the Soundingram reads or writes reset, scripted prompts; and a small
// analysed sounding written level by level, with merged levels that pair each pressure level
// with the wind level of the same index.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/ShearWind.h"
#include "core/DiagramLayout.h"
#include "core/ItemFile.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SoundingramSettings.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "soundingram/GramState.h"

namespace velt::test {

inline void ResetGram() {
    Gram = {};
    GramScale = {};
    Styles = {};
    GramNow = {};
    Shear = {};
    Snd = {};
    Analysis = {};
    Cfg = {};
    Modes = {};
    Words = {};
    Layout = {};
    Paths = {};
}

class GramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGram();
        Paths.DriveUser = dir.path() + "/";
        Paths.DriveConfigs = dir.path() + "/";
    }
    void TearDown() override { ResetGram(); }
    std::string at(const std::string& name) const { return dir.path() + "/" + name; }
    std::vector<std::string> lines(const std::string& name) const { return SplitLines(ReadAll(at(name))); }

    TempDir dir;
    platform::ScriptedPrompts prompts;

private:
    platform::ScopedPrompts scope_{prompts};
};

struct FixtureWind {
    double hgt;  // metres above ground
    int16_t dir;
    float spd;
};

// Winds only, with their merged levels (heights in whole feet above the station at 0 m), as
// the wind lookup by height reads them.
inline void SetWinds(const std::vector<FixtureWind>& winds) {
    const long n = static_cast<long>(winds.size());
    Snd.WindLvl = static_cast<int16_t>(n);
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    Snd.SPD.redim(n);
    Snd.VVEL.redim(n);
    Analysis.AllLvl = static_cast<int32_t>(n);
    Snd.HT.redim(n);
    Analysis.AllToWind.redim(n);
    for (long i = 1; i <= n; ++i) {
        const FixtureWind& w = winds[static_cast<std::size_t>(i - 1)];
        Snd.HGT(i) = w.hgt;
        Snd.DIR(i) = w.dir;
        Snd.SPD(i) = w.spd;
        Snd.HT(i) = vb::RoundEven(w.hgt / kFeetToMetres);
        Analysis.AllToWind(i) = static_cast<int16_t>(i);
    }
}

// A sounding of n pressure levels from 1000 mb up in 100-mb steps (0.4-mb steps beyond ten), each with a wind 300 m
// above the one before, analysed as far as the cache reads it.
inline void SmallSounding(long n) {
    std::vector<FixtureWind> winds;
    for (long i = 1; i <= n; ++i) winds.push_back({300.0 * (i - 1), static_cast<int16_t>(200 + i), 10.0f + i});
    SetWinds(winds);
    CurrentSounding& s = Snd;
    AnalysisResults& a = Analysis;
    s.PresLvl = static_cast<int16_t>(n);
    s.DataForm_s = "RAW";
    s.VELTNAME = "SMALL.RAW";
    s.VELTINFO = "a \"quoted\" station, 2024";
    s.ElevM = 0;
    for (vb::Array<float>* p : {&s.PRS, &s.TMP, &s.DPT, &a.RHpct, &a.RHicePct, &a.MixRatio, &a.AbsHum, &a.Theta,
                                &a.ThetaE, &a.WetBulbT, &a.VirtTemp, &a.ThetaV, &a.WaterCM, &a.Density, &a.RefracN,
                                &a.LWC, &a.PVU, &a.AllPRS, &a.LvlDir, &a.LvlSpd, &a.RiLvl, &a.LvlLSP})
        p->redim(n);
    a.RefracK.redim(n);
    a.LvlHgt.redim(n);
    for (vb::Array<float>* p : {&s.OZONE, &s.LIQW, &s.VDEN, &s.OMEGA}) p->redim(n);  // columns absent
    for (long i = 1; i <= n; ++i) {
        s.PRS(i) = n <= 10 ? static_cast<float>(1100 - 100 * i) : 1000.0f - 0.4f * static_cast<float>(i - 1);
        s.TMP(i) = static_cast<float>(20 - 8 * i);
        s.DPT(i) = s.TMP(i) - 2;
        a.RHpct(i) = 0.8f;
        a.RHicePct(i) = 0.85f;
        a.MixRatio(i) = 0.008f;
        a.AbsHum(i) = 9.5f;
        a.Theta(i) = 290.0f + i;
        a.ThetaE(i) = 310.0f + i;
        a.WetBulbT(i) = s.TMP(i) - 1;
        a.VirtTemp(i) = 285.0f + i;
        a.ThetaV(i) = 292.0f + i;
        a.WaterCM(i) = 0.25f;
        a.Density(i) = 1.2f;
        a.RefracN(i) = 300.0f;
        a.RefracK(i) = static_cast<int16_t>(320 + i);
        a.AllPRS(i) = s.PRS(i);
        a.LvlHgt(i) = static_cast<int32_t>(s.HT(i));
        a.LvlDir(i) = s.DIR(i);
        a.LvlSpd(i) = s.SPD(i);
        a.RiLvl(i) = 2.5f;
        a.LvlLSP(i) = 0.5f;
    }
    a.CAPEplus = 0;
    a.CAPEmb.redim(0);
}

}  // namespace velt::test
