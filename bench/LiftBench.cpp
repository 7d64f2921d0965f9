// Lifting the whole Norman profile, resampled to 5,000 levels, by 300 mb in 1-mb steps without
// animation: every dry level of every step finds its new dew point by the secant search.

#include <benchmark/benchmark.h>

#include <utility>

#include "analysis/Adiabats.h"
#include "analysis/SoundingLift.h"
#include "analysis/VeltCalc.h"
#include "bench/ResampledProfile.h"
#include "core/ProgramState.h"
#include "sounding/CurrentSounding.h"

namespace {

void BM_LiftSounding(benchmark::State& state) {
    const long n = state.range(0);
    velt::LiftRequest lift;
    lift.increment = 300;
    lift.compression = true;
    for (auto _ : state) {
        state.PauseTiming();
        velt::bench::LoadResampled(n);
        velt::Modes.LiftedSoundingFlag = 0;
        velt::VeltCalc(0);  // the level heights the station elevation follows
        velt::ForgetSaturatedSolves();
        velt::Modes.LiftedSoundingFlag = -1;
        state.ResumeTiming();
        const velt::LiftOutcome out = velt::RunLift(lift, {});
        benchmark::DoNotOptimize(std::as_const(velt::Snd.TMP(1)));
        if (out.steps != 300) state.SkipWithError("the lift did not run its 300 steps");
    }
    velt::Modes.LiftedSoundingFlag = 0;
    state.SetItemsProcessed(state.iterations() * n * 300);
}
BENCHMARK(BM_LiftSounding)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
