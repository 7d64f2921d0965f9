// One analysis run (every stage before the parcel passes) on a radiosonde profile resampled to
// 100 levels, as a coarse sounding arrives, and to 5,000, as a one-second sonde file does.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/VeltCalc.h"
#include "core/ProgramState.h"
#include "sounding/CurrentSounding.h"

namespace {

// Norman, Oklahoma, 22 May 2011 12 UTC: pressure (mb), height (m), temperature and dew point
// (deg C), wind direction and speed (knots), from the surface to 100 mb.
struct Row {
    float P, Z, T, Td, dir, spd;
};
const Row kProfile[] = {
    {966, 345, 22.2f, 21.0f, 180, 7},     {925, 720, 20.4f, 20.4f, 200, 33},   {890, 1054, 20.0f, 20.0f, 212, 40},
    {850, 1454, 22.0f, 6.0f, 210, 37},    {802, 1955, 18.2f, -3.8f, 214, 32},  {700, 3096, 7.6f, -9.4f, 245, 30},
    {606, 4262, -2.9f, -12.9f, 255, 42},  {571, 4733, -3.3f, -36.3f, 258, 49}, {500, 5770, -11.1f, -29.1f, 260, 48},
    {400, 7430, -24.9f, -37.9f, 255, 38}, {300, 9449, -43.5f, -52.5f, 230, 24}, {250, 10650, -52.1f, -62.1f, 255, 41},
    {200, 12080, -56.5f, -66.5f, 265, 63}, {150, 13890, -59.5f, -69.5f, 260, 51}, {100, 16410, -64.3f, -74.3f, 200, 20},
};
constexpr int kRows = sizeof kProfile / sizeof kProfile[0];

// The profile at n levels evenly spaced in ln p, each quantity interpolated in ln p.
void LoadResampled(long n) {
    using velt::Snd;
    Snd = {};
    velt::Analysis = {};
    Snd.PresLvl = Snd.WindLvl = Snd.WindLvlBase = static_cast<int16_t>(n);
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD}) a->redim(n);
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    const double top = std::log(kProfile[kRows - 1].P), bottom = std::log(kProfile[0].P);
    int r = 0;
    for (long i = 1; i <= n; ++i) {
        const double lnp = bottom + (top - bottom) * static_cast<double>(i - 1) / static_cast<double>(n - 1);
        while (r < kRows - 2 && std::log(kProfile[r + 1].P) > lnp) ++r;
        const Row &a = kProfile[r], &b = kProfile[r + 1];
        const double f = (lnp - std::log(a.P)) / (std::log(b.P) - std::log(a.P));
        auto mix = [f](float x, float y) { return static_cast<float>(x + (y - x) * f); };
        Snd.PRS(i) = i == 1 ? a.P : static_cast<float>(std::exp(lnp));
        Snd.TMP(i) = mix(a.T, b.T);
        Snd.DPT(i) = mix(a.Td, b.Td);
        Snd.HGT(i) = mix(a.Z, b.Z) - kProfile[0].Z;
        Snd.DIR(i) = static_cast<int16_t>(std::lround(mix(a.dir, b.dir)));
        Snd.SPD(i) = mix(a.spd, b.spd);
    }
    Snd.ElevM = kProfile[0].Z;
    Snd.ElevF = static_cast<float>(std::round(Snd.ElevM / 0.3048));
    Snd.LatDM = 35.18;
    Snd.LonDM = 97.44;
    Snd.LatHem = "N";
    Snd.LonHem = "W";
    Snd.DataForm_s = "RAW";
    Snd.VELTNAME = "OUN.RAW";
    velt::Paths.DataFileName = "OUN.RAW";
}

void BM_VeltCalc(benchmark::State& state) {
    const long n = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        LoadResampled(n);
        state.ResumeTiming();
        velt::VeltCalc(0);
        benchmark::DoNotOptimize(velt::Analysis.AllLvl);
    }
    if (velt::Words.MSG == "QC-ERROR" || velt::Analysis.AllLvl < n) state.SkipWithError("the run did not finish");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_VeltCalc)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
