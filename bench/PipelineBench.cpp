// One whole analysis run (checks, level arrays, merge, the three parcel passes with CAPE, CIN
// and downdraft CAPE, the index battery) on a radiosonde profile resampled to 100 levels, as a
// coarse sounding arrives, and to 5,000, as a one-second sonde file does; and the same with the
// most unstable parcel searched CAPE by CAPE over the lowest 300 mb, and with the effective
// inflow layer searched by a trial parcel every millibar. Each run is a first run of its
// sounding (no saturated-adiabat solve kept from the run before), except the re-run after an
// edit. The turbulence analysis runs with its boundary-layer term. The runs have the cloud and
// precipitation scheme on, as by default, beside one with it off; the scheme is also timed alone.
// And the full run on each real one-second ascent of the shared test data (the Vaisala MW41
// export and the ARM netCDF file), and one surface-parcel pass alone on the real Norman
// listing, each opened once through the program's load road.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>

#include "analysis/Adiabats.h"
#include "analysis/CloudScheme.h"
#include "analysis/Turbulence.h"
#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/RealSoundings.h"
#include "bench/BenchGui.h"
#include "bench/BenchScratch.h"
#include "bench/ResampledProfile.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace {

using velt::bench::LoadResampled;

// One run per iteration; the sounding is loaded afresh outside the timing. A run that stops or
// leaves no surface CAPE (the profile has plenty) is reported as an error.
void RunAnalysis(benchmark::State& state, int16_t bestParcelMethod, const char* downdraft = "fast",
                 int16_t effectiveInflow = 0, int16_t catType = 1, int16_t cloudScheme = -1) {
    const long n = state.range(0);
    velt::Pgm = {};
    velt::Pgm.VICAPSmode = cloudScheme;
    velt::Pgm.CATtype = catType;
    velt::Pgm.IncludePBLTKE = -1;
    velt::Pgm.BestParcelMethod = bestParcelMethod;
    velt::Pgm.DCAPEmode_s = downdraft;
    velt::Pgm.EffectiveSRHflag = effectiveInflow;
    for (auto _ : state) {
        state.PauseTiming();
        LoadResampled(n);
        velt::ForgetSaturatedSolves();  // a first run of the sounding, not a re-run
        state.ResumeTiming();
        velt::VeltCalc(0);
        benchmark::DoNotOptimize(std::as_const(velt::Analysis.CAPEplus));
    }
    if (velt::Words.MSG == "QC-ERROR" || velt::Analysis.AllLvl < n || !(velt::Analysis.SBCAPE > 0))
        state.SkipWithError("the run did not finish");
    state.SetItemsProcessed(state.iterations() * n);
    velt::Pgm = {};
}

// The turbulence analysis with the boundary-layer term, by the FAA and by the USAF method.
void BM_VeltCalc(benchmark::State& state) { RunAnalysis(state, 0); }
BENCHMARK(BM_VeltCalc)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same with the cloud and precipitation scheme off (the ordinary cloud finder instead).
void BM_VeltCalcCloudSchemeOff(benchmark::State& state) { RunAnalysis(state, 0, "fast", 0, 1, 0); }
BENCHMARK(BM_VeltCalcCloudSchemeOff)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_VeltCalcUsafCat(benchmark::State& state) { RunAnalysis(state, 0, "fast", 0, 2); }
BENCHMARK(BM_VeltCalcUsafCat)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_VeltCalcMostUnstableByCape(benchmark::State& state) { RunAnalysis(state, 1); }
BENCHMARK(BM_VeltCalcMostUnstableByCape)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

// The downdraft source searched over every level of the lowest DCAPEdepth km ("slow").
void BM_VeltCalcSlowDowndraft(benchmark::State& state) { RunAnalysis(state, 0, "slow"); }
BENCHMARK(BM_VeltCalcSlowDowndraft)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// A re-run after a trace is dragged at one upper level (a tenth of a degree back and forth):
// the parcels are those of the run before.
void BM_VeltCalcAfterAnUpperEdit(benchmark::State& state) {
    const long n = state.range(0);
    velt::Pgm = {};
    LoadResampled(n);
    velt::ForgetSaturatedSolves();
    velt::VeltCalc(0);
    const long k = n * 7 / 10;
    float step = 0.1f;
    for (auto _ : state) {
        state.PauseTiming();
        LoadResampled(n);
        velt::Snd.TMP(k) += step;
        step = -step;
        state.ResumeTiming();
        velt::VeltCalc(0);
        benchmark::DoNotOptimize(std::as_const(velt::Analysis.CAPEplus));
    }
    if (velt::Words.MSG == "QC-ERROR" || !(velt::Analysis.SBCAPE > 0)) state.SkipWithError("the run did not finish");
    velt::Pgm = {};
}
BENCHMARK(BM_VeltCalcAfterAnUpperEdit)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

// The effective inflow layer: its base and top found by one analysis per millibar.
void BM_VeltCalcEffectiveInflow(benchmark::State& state) {
    RunAnalysis(state, 0, "fast", -1);
    if (!(velt::Analysis.EffSRHbase > 0)) state.SkipWithError("no effective inflow layer");
}
BENCHMARK(BM_VeltCalcEffectiveInflow)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

// The turbulence analyses alone on the analysed profile: wind pairs, mountain waves, thermal
// top and the high-level layers.
void BM_TurbulenceAndHighTurbulence(benchmark::State& state) {
    const long n = state.range(0);
    velt::Pgm = {};
    velt::Pgm.IncludePBLTKE = -1;
    LoadResampled(n);
    velt::ForgetSaturatedSolves();
    velt::VeltCalc(0);
    if (velt::Words.MSG == "QC-ERROR" || velt::Analysis.AllLvl < n) state.SkipWithError("the run did not finish");
    for (auto _ : state) {
        velt::Turbulence();
        velt::HiTurb();
        benchmark::DoNotOptimize(std::as_const(velt::Analysis.LLWSindex));
    }
    state.SetItemsProcessed(state.iterations() * n);
    velt::Pgm = {};
}
BENCHMARK(BM_TurbulenceAndHighTurbulence)->Arg(5000)->Unit(benchmark::kMillisecond);

// The cloud and precipitation scheme alone on the analysed profile: the 100-ft grid, the moist
// layers and saturation bases, the layer search and the layer list.
void BM_CloudPrecipAnalysis(benchmark::State& state) {
    const long n = state.range(0);
    velt::Pgm = {};
    LoadResampled(n);
    velt::ForgetSaturatedSolves();
    velt::VeltCalc(0);
    if (velt::Words.MSG == "QC-ERROR" || velt::Analysis.AllLvl < n) state.SkipWithError("the run did not finish");
    for (auto _ : state) {
        velt::CloudPrecipAnalysis();
        benchmark::DoNotOptimize(std::as_const(velt::Analysis.GridLvl));
    }
    if (velt::Analysis.GridLvl < 100) state.SkipWithError("no grid was built");
    state.SetItemsProcessed(state.iterations() * n);
    velt::Pgm = {};
}
BENCHMARK(BM_CloudPrecipAnalysis)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

// A real sounding as its load left it, put back before each run.
struct OpenedSounding {
    bool opened = false;
    velt::CurrentSounding snd;
    velt::Folders paths;
};

OpenedSounding Open(const velt::test::RealSoundingFile& file) {
    OpenedSounding o;
    const std::string path = (std::filesystem::path(VELT_TESTDATA_DIR) / file.sample).string();
    if (!std::filesystem::exists(path)) return o;
    velt::bench::EnsureGuiApplication();
    platform::QtServices services;
    platform::ScopedServices useServices(services);
    platform::ScriptedPrompts prompts(false);
    platform::ScopedPrompts usePrompts(prompts);
    const std::string scratch = velt::bench::ScratchFolder("velt-bench-open");
    velt::Pgm = {};
    o.opened = velt::test::OpenRealSounding(path, std::string(VELT_SHARE_DIR) + "/", scratch);
    o.snd = velt::Snd;
    o.paths = velt::Paths;
    std::filesystem::remove_all(scratch);
    return o;
}

void PutBack(const OpenedSounding& o) {
    velt::Snd = o.snd;
    velt::Paths = o.paths;
    velt::Analysis = {};
    velt::Engine = {};
    velt::Words = {};
}

// The full run as the program makes it when the file is opened, with the default options.
void RunOpened(benchmark::State& state, const velt::test::RealSoundingFile& file) {
    const OpenedSounding o = Open(file);
    if (!o.opened) {
        state.SkipWithError("the sample is not available or did not load");
        return;
    }
    velt::Pgm = {};
    for (auto _ : state) {
        state.PauseTiming();
        PutBack(o);
        velt::ForgetSaturatedSolves();
        state.ResumeTiming();
        velt::VeltCalc(0);
        benchmark::DoNotOptimize(std::as_const(velt::Analysis.CAPEplus));
    }
    if (velt::Words.MSG == "QC-ERROR" || velt::Analysis.AllLvl < o.snd.PresLvl) state.SkipWithError("the run did not finish");
    state.counters["levels"] = o.snd.PresLvl;
    velt::Pgm = {};
}

void BM_VeltCalcMw41Export(benchmark::State& state) { RunOpened(state, velt::test::kMw41Export); }
BENCHMARK(BM_VeltCalcMw41Export)->Unit(benchmark::kMillisecond);

void BM_VeltCalcArmNetCdf(benchmark::State& state) { RunOpened(state, velt::test::kArmNetCdf); }
BENCHMARK(BM_VeltCalcArmNetCdf)->Unit(benchmark::kMillisecond);

// One surface-parcel pass alone (its LCL, LFC, EL, cap, CAPE and CIN) on the analysed Norman
// listing, as the windows that lift one parcel again ask for it.
void BM_SurfaceParcelPassNorman(benchmark::State& state) {
    const OpenedSounding o = Open(velt::test::kNormanListing);
    if (!o.opened) {
        state.SkipWithError("the sample is not available or did not load");
        return;
    }
    velt::Pgm = {};
    PutBack(o);
    velt::VeltCalc(0);
    for (auto _ : state) {
        state.PauseTiming();
        velt::ForgetSaturatedSolves();
        velt::Pgm.LPLmode = 1;
        velt::Engine.RecalcMode = 12;
        state.ResumeTiming();
        velt::VeltCalc(0);
        benchmark::DoNotOptimize(std::as_const(velt::Analysis.CAPEplus));
    }
    if (velt::Words.MSG == "QC-ERROR" || !(velt::Analysis.SBCAPE > 0)) state.SkipWithError("the pass did not finish");
    velt::Pgm = {};
}
BENCHMARK(BM_SurfaceParcelPassNorman)->Unit(benchmark::kMicrosecond);

}  // namespace
