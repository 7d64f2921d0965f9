// The fog layers, the fog values and the fog indexes on the Norman profile resampled to 5,000
// levels, where many humidity and temperature crossing levels are inserted and ordered. The
// sounding is analysed once outside the timing; the fog tables are the built-in defaults.
#include <benchmark/benchmark.h>

#include <utility>

#include "analysis/Fog.h"
#include "analysis/FogIndexes.h"
#include "analysis/VeltCalc.h"
#include "bench/ResampledProfile.h"
#include "core/ProgramState.h"
#include "core/settings/FogTables.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace {

void BM_FogLayersValuesAndIndexes(benchmark::State& state) {
    const long n = state.range(0);
    velt::Pgm = {};
    velt::Modes.QuietMode = -1;  // a table problem is stored, never asked
    velt::Words.MSG = "RestoreTable";
    velt::GetTableFog(-1);
    velt::Words.MSG = "RestoreTable";
    velt::GetTableFog(2);
    velt::Words.MSG.clear();
    velt::bench::LoadResampled(n);
    velt::VeltCalc(0);
    if (velt::Words.MSG == "QC-ERROR" || velt::Analysis.AllLvl < n) state.SkipWithError("the run did not finish");
    velt::Words.StoredError.clear();
    for (auto _ : state) {
        velt::Fogs();
        velt::FogCalc();
        velt::FogIndexes();
        benchmark::DoNotOptimize(std::as_const(velt::Analysis.FogAdvect));
    }
    if (!velt::Words.StoredError.empty()) state.SkipWithError(velt::Words.StoredError.c_str());
    state.SetItemsProcessed(state.iterations() * n);
    velt::Modes.QuietMode = 0;
    velt::Pgm = {};
}
BENCHMARK(BM_FogLayersValuesAndIndexes)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
