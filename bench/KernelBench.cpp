// The number helpers sit inside every reader and writer loop.
#include <benchmark/benchmark.h>

#include "core/ItemFile.h"
#include "core/Vb.h"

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
