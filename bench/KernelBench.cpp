// The number helpers sit inside every reader and writer loop.
#include <benchmark/benchmark.h>

#include "core/ItemFile.h"
#include "core/Vb.h"
#include "core/VbRoundText.h"

static void BM_FormatMask(benchmark::State& state) {
    float v = -21.3749f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vb::Format(v, "###0.0"));
        v += 0.01f;
    }
}
BENCHMARK(BM_FormatMask);

static void BM_ItemFileRoundTrip(benchmark::State& state) {
    vb::ItemWriter w;
    for (int i = 0; i < 1000; ++i) w.writeSingle(1000.0f - i * 0.9f).writeSingle(20.5f - i * 0.07f).writeSingle(999.9f).endLine();
    const std::string bytes = w.bytes();
    for (auto _ : state) {
        vb::ItemReader r(bytes);
        float sum = 0;
        for (int i = 0; i < 3000; ++i) sum += r.readSingle();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_ItemFileRoundTrip);

// Rounding to decimals as the parcel passes do it for every millibar (temperatures in deg C to
// 3 places): the binary path against the decimal text it stands for.
static void RoundSweep(benchmark::State& state, double (*round)(double, int)) {
    double T = -80.123456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(round(T, 3));
        T = T > 40 ? -80.123456789 : T + 0.0137;
    }
}
static void BM_Round3(benchmark::State& state) { RoundSweep(state, vb::Round); }
BENCHMARK(BM_Round3);
static void BM_RoundByText3(benchmark::State& state) { RoundSweep(state, vb::RoundByText); }
BENCHMARK(BM_RoundByText3);
