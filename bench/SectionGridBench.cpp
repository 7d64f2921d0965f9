// Gridding and smoothing one parameter of a generated 50-sounding distance section: the column
// filling, sampling and the grid steps of the pass, then the smoothing schedule the parameter
// gets (top 100 mb, two passes). BM_SectionGrid* generate the columns as storing would leave
// them, one value every 60 plot rows; BM_SectionStoreGrid* store them from a generated section
// dataset in memory (40 pressure and 40 wind levels per sounding), so storing is in the figure.
#include <benchmark/benchmark.h>

#include <utility>

#include <cmath>
#include <string>

#include "xsection/SectionDataset.h"
#include "xsection/SectionGrid.h"
#include "xsection/SectionState.h"
#include "xsection/SectionStore.h"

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
        benchmark::DoNotOptimize(std::as_const(r.Grid(1, 1)));
    }
    state.counters["smoother_runs"] = runs;
}

void BM_SectionGridTMP(benchmark::State& state) { GridAndSmooth(state, "TMP"); }
void BM_SectionGridWND(benchmark::State& state) { GridAndSmooth(state, "WND"); }
BENCHMARK(BM_SectionGridTMP)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionGridWND)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

// A distance section of kSoundings soundings 10 nm apart over rising ground, with 40 pressure
// levels from the ground to 100 mb and 40 wind levels to 16 km.
void GenerateSection() {
    using velt::XData;
    XData = {};
    velt::Section = {};
    velt::Section.iSetX = kSoundings;
    velt::Section.Method = "DISTANCE";
    XData.MaxPTLvlX = 40;
    XData.MaxWindLvlX = 40;
    XData.MaxAllLvlX = 1;
    XData.MaxCapeRowsX = 1;
    XData.MaxShearRowsX = 1;
    velt::SizeSectionArrays();
    for (int s = 1; s <= kSoundings; ++s) {
        XData.PosX(s) = float(10 * (s - 1));
        XData.ElevXM(s) = int16_t(20 * s);
        XData.PTLvlX(s) = 40;
        XData.WindLvlX(s) = 40;
        const double ground = 1010.0 - 2.4 * s;
        for (int k = 1; k <= 40; ++k) {
            const double p = ground * std::pow(100.0 / ground, (k - 1) / 39.0);
            XData.PRSx(s, k) = float(p);
            XData.TMPx(s, k) = float(25 - 80 * std::log(ground / p) + std::sin(0.3 * s + k));
            XData.DPTx(s, k) = float(XData.TMPx(s, k) - 3 - 0.5 * k);
            XData.HGTx(s, k) = 400.0 * (k - 1);
            XData.DIRx(s, k) = float(std::fmod(200 + 3 * k + s, 360.0));
            XData.SPDx(s, k) = float(5 + 2 * k + std::cos(0.2 * s));
        }
    }
}

void StoreGridAndSmooth(benchmark::State& state, const char* gx, int code) {
    const int resolution = static_cast<int>(state.range(0));
    GenerateSection();
    velt::SectionAxis axis;
    axis.Geometry = velt::SectionGraphXset(resolution);
    velt::GriddingInputs in =
        velt::SectionGriddingInputs(velt::XData, kSoundings, false, false, axis, gx, false);
    int runs = 0;
    for (auto _ : state) {
        velt::SectionStore store(velt::XData, {gx, code, 0, std::vector<float>(165, 0.0f)}, axis, {});
        store.Attach(in);
        velt::GriddingResult r = velt::GridParameter(in, axis.Geometry.GraphHeight);
        runs = velt::SmootherRuns({gx, 2, store.Extremes().MaxX, store.Extremes().MinX, axis.TopPressure, kSoundings});
        for (int n = 0; n < runs; ++n) velt::Smoother(r.Grid);
        benchmark::DoNotOptimize(std::as_const(r.Grid(1, 1)));
    }
    state.counters["smoother_runs"] = runs;
    velt::XData = {};
    velt::Section = {};
}

void BM_SectionStoreGridTMP(benchmark::State& state) { StoreGridAndSmooth(state, "TMP", 1); }
void BM_SectionStoreGridWND(benchmark::State& state) { StoreGridAndSmooth(state, "WND", 13); }
BENCHMARK(BM_SectionStoreGridTMP)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionStoreGridWND)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
