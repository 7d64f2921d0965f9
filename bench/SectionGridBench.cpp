// Gridding and smoothing one parameter of a generated 50-sounding distance section: the column
// filling, sampling and the grid steps of the pass, then the smoothing schedule the parameter
// gets (top 100 mb, two passes). The columns are generated as the loader would leave them, one
// value every 60 plot rows, so the storing itself is not in the figure.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "xsection/SectionGrid.h"

namespace {

constexpr int kSoundings = 50;

void GridAndSmooth(benchmark::State& state, const char* gx) {
    const int resolution = static_cast<int>(state.range(0));
    velt::GriddingInputs in;
    in.Geometry = velt::SectionGraphXset(resolution);
    in.iSetX = kSoundings;
    in.GX_s = gx;
    in.ColX.assign(kSoundings + 1, 0);
    for (int s = 1; s <= kSoundings; ++s)
        in.ColX[size_t(s)] = 1 + (s - 1) * (resolution - 1) / (kSoundings - 1);
    in.LoadColumn = [&](int s, std::vector<float>& col, std::string&, int& topRow) {
        for (int r = 30; r <= in.Geometry.GraphHeight; r += 60)
            col[size_t(r)] = float(20.0 * std::sin(0.001 * r * s) - 0.02 * r);
        topRow = std::min(topRow == 0 ? 30 : topRow, 30);
        return true;
    };
    const int runs = velt::SmootherRuns({gx, 2, 60, 0, 100, kSoundings});
    for (auto _ : state) {
        velt::GriddingResult r = velt::GridParameter(in, 0);
        for (int n = 0; n < runs; ++n) velt::Smoother(r.Grid);
        benchmark::DoNotOptimize(r.Grid(1, 1));
    }
    state.counters["smoother_runs"] = runs;
}

void BM_SectionGridTMP(benchmark::State& state) { GridAndSmooth(state, "TMP"); }
void BM_SectionGridWND(benchmark::State& state) { GridAndSmooth(state, "WND"); }
BENCHMARK(BM_SectionGridTMP)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionGridWND)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
