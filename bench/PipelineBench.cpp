// One whole analysis run (checks, level arrays, merge, the three parcel passes with CAPE, CIN
// and downdraft CAPE, the index battery) on a radiosonde profile resampled to 100 levels, as a
// coarse sounding arrives, and to 5,000, as a one-second sonde file does; and the same with the
// most unstable parcel searched CAPE by CAPE over the lowest 300 mb, and with the effective
// inflow layer searched by a trial parcel every millibar.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "analysis/VeltCalc.h"
#include "analysis/tests/NormanProfile.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace {

using velt::test::kNormanProfile;
using velt::test::kNormanRows;
using Row = velt::test::ProfileRow;

// The profile at n levels evenly spaced in ln p, each quantity interpolated in ln p.
void LoadResampled(long n) {
    using velt::Snd;
    Snd = {};
    velt::Analysis = {};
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
    velt::Paths.DataFileName = "OUN.RAW";
}

// One run per iteration; the sounding is loaded afresh outside the timing. A run that stops or
// leaves no surface CAPE (the profile has plenty) is reported as an error.
void RunAnalysis(benchmark::State& state, int16_t bestParcelMethod, const char* downdraft = "fast",
                 int16_t effectiveInflow = 0) {
    const long n = state.range(0);
    velt::Pgm = {};
    velt::Pgm.BestParcelMethod = bestParcelMethod;
    velt::Pgm.DCAPEmode_s = downdraft;
    velt::Pgm.EffectiveSRHflag = effectiveInflow;
    for (auto _ : state) {
        state.PauseTiming();
        LoadResampled(n);
        state.ResumeTiming();
        velt::VeltCalc(0);
        benchmark::DoNotOptimize(velt::Analysis.CAPEplus);
    }
    if (velt::Words.MSG == "QC-ERROR" || velt::Analysis.AllLvl < n || !(velt::Analysis.SBCAPE > 0))
        state.SkipWithError("the run did not finish");
    state.SetItemsProcessed(state.iterations() * n);
    velt::Pgm = {};
}

void BM_VeltCalc(benchmark::State& state) { RunAnalysis(state, 0); }
BENCHMARK(BM_VeltCalc)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_VeltCalcMostUnstableByCape(benchmark::State& state) { RunAnalysis(state, 1); }
BENCHMARK(BM_VeltCalcMostUnstableByCape)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

// The downdraft source searched over every level of the lowest DCAPEdepth km ("slow").
void BM_VeltCalcSlowDowndraft(benchmark::State& state) { RunAnalysis(state, 0, "slow"); }
BENCHMARK(BM_VeltCalcSlowDowndraft)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The effective inflow layer: its base and top found by one analysis per millibar.
void BM_VeltCalcEffectiveInflow(benchmark::State& state) {
    RunAnalysis(state, 0, "fast", -1);
    if (!(velt::Analysis.EffSRHbase > 0)) state.SkipWithError("no effective inflow layer");
}
BENCHMARK(BM_VeltCalcEffectiveInflow)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
