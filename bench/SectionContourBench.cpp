// Contouring "TMP" every degree on the generated 50-sounding section of SectionGridBench (the
// grid gridded and smoothed once, outside the figure): the crossing points of every value,
// their chaining into lines and curves, the point files, and the drawing of every line into an
// offscreen image, at resolutions 300 and 600.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchGui.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "platform/ImageSurface.h"
#include "xsection/SectionContours.h"
#include "xsection/SectionGrid.h"

namespace {

constexpr int kSoundings = 50;

// The grid of SectionGridBench's "TMP" case.
velt::SectionGrid TemperatureGrid(int resolution) {
    velt::GriddingInputs in;
    in.Geometry = velt::SectionGraphXset(resolution);
    in.iSetX = kSoundings;
    in.GX_s = "TMP";
    in.ColX.assign(kSoundings + 1, 0);
    for (int s = 1; s <= kSoundings; ++s) in.ColX[size_t(s)] = 1 + (s - 1) * (resolution - 1) / (kSoundings - 1);
    in.LoadColumn = [&](int s, std::vector<float>& col, std::string&, int& topRow) {
        for (int r = 30; r <= in.Geometry.GraphHeight; r += 60)
            col[size_t(r)] = float(20.0 * std::sin(0.001 * r * s) - 0.02 * r);
        topRow = std::min(topRow == 0 ? 30 : topRow, 30);
        return true;
    };
    velt::GriddingResult r = velt::GridParameter(in, 0);
    const int runs = velt::SmootherRuns({"TMP", 2, 60, 0, 100, kSoundings});
    for (int n = 0; n < runs; ++n) velt::Smoother(r.Grid);
    return std::move(r.Grid);
}

void BM_SectionContourTMP(benchmark::State& state) {
    velt::bench::EnsureGuiApplication();
    const int resolution = static_cast<int>(state.range(0));
    const std::string folder = (std::filesystem::temp_directory_path() / "velt-contour-bench").string() + "/";
    std::filesystem::create_directories(folder);
    velt::Paths.DriveUser = folder;
    velt::Screen.ws = 1;
    platform::ImageSurface image(430, 340);
    velt::Draw.DrawSurface = &image;
    const velt::SectionGrid grid = TemperatureGrid(resolution);
    float maxV = -9999, minV = 9999;
    for (int i = 1; i <= grid.iMax(); ++i)
        for (int j = 1; j <= grid.jMax(); ++j) {
            maxV = std::max(maxV, grid(i, j));
            minV = std::min(minV, grid(i, j));
        }
    int lines = 0;
    for (auto _ : state) {
        velt::SectionContouring c;
        c.Area.iMax = c.Area.iMaxPanel = grid.iMax();
        c.Area.jMax = grid.jMax();
        c.Opt.GridResolution = resolution;
        c.Grid = &grid;
        c.GX_s = "TMP";
        c.ParamCode = 1;
        c.LandRow.assign(size_t(grid.iMax()) + 1, 10000);
        c.TopRow = 2;
        c.IntervalX = 1;
        c.MinX = std::floor(minV);
        c.MaxX = std::ceil(maxV);
        // The point files and the image keep the work from being optimised away.
        lines = velt::FindPoints(c);
    }
    state.counters["lines"] = lines;
    velt::Draw.DrawSurface = nullptr;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SectionContourTMP)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
