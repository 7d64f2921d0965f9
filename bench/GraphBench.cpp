// One full diagram of the bundled sample sounding drawn into a window-sized image: what every
// redraw of the main window costs (the background curves, grids, scales and traces), on the
// skew-T and on the tephigram; the full diagram of a dense sounding (one level a second from a
// modern radiosonde) after its analysis; opening the sample (its load, its analysis and its
// diagram); and the traces alone of a dense sounding, one line a segment.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/LookupTables.h"
#include "analysis/VeltCalc.h"
#include "bench/BenchGui.h"
#include "bench/BenchScratch.h"
#include "bench/ResampledProfile.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/DrawColors.h"
#include "diagram/FontPalette.h"
#include "diagram/Graph.h"
#include "diagram/PlotLayers.h"
#include "diagram/ReferenceCurves.h"
#include "platform/ImageSurface.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"

namespace {

// The program folder, a scratch configuration folder, the work files, fonts, colours and
// background curves, as the start-up leaves them.
void PrepareDiagram(const std::string& folder) {
    velt::bench::EnsureGuiApplication();
    using velt::Paths;
    Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    Paths.DriveUser = Paths.DriveAllUsers = Paths.DriveConfigs = folder;
    Paths.ServerPC = -1;
    velt::MakeWETFile();
    velt::MakeSATFile();
    velt::SetFonts();
    velt::ReverseColors();
    velt::Curves();
}

// The sample read from the program folder as a user's file, then analysed.
void LoadTheSample() {
    using velt::Paths;
    Paths.DriveFileName = Paths.DriveP + "SAMPLE.RAW";
    velt::LoadRAW("");
    velt::Snd.VELTNAME = "SAMPLE.RAW";
    Paths.DataFileName = "SAMPLE.RAW";
    velt::VeltCalc(0);
}

// The diagram of the loaded sounding, redrawn each iteration.
void RedrawDiagram(benchmark::State& state, const char* name) {
    platform::ImageSurface image(966, 720);
    velt::Draw.DrawSurface = velt::Draw.MainWindowSurface = &image;
    for (auto _ : state) {
        velt::Graph("");
        benchmark::DoNotOptimize(image.image().constBits());
    }
    if (velt::Layout.LastDrawnName != name) state.SkipWithError("the sounding was not drawn");
    velt::Draw.DrawSurface = velt::Draw.MainWindowSurface = nullptr;
}

}  // namespace

static void BM_GraphOfTheSample(benchmark::State& state) {
    const std::string folder = velt::bench::ScratchFolder();
    PrepareDiagram(folder);
    LoadTheSample();
    RedrawDiagram(state, "SAMPLE.RAW");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GraphOfTheSample)->Unit(benchmark::kMillisecond);

static void BM_TephigramOfTheSample(benchmark::State& state) {
    const std::string folder = velt::bench::ScratchFolder();
    PrepareDiagram(folder);
    LoadTheSample();
    const velt::DiagramConfig skewT = velt::Cfg;
    velt::Cfg.DiagramType = 2;
    RedrawDiagram(state, "SAMPLE.RAW");
    velt::Cfg = skewT;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TephigramOfTheSample)->Unit(benchmark::kMillisecond);

// The whole diagram, with every trace and the analysis' marks, of a sounding of n levels.
static void BM_GraphOfADenseSounding(benchmark::State& state) {
    const std::string folder = velt::bench::ScratchFolder();
    PrepareDiagram(folder);
    velt::bench::LoadResampled(state.range(0));
    velt::Index.NumVelts = 1;
    velt::VeltCalc(0);
    if (velt::Analysis.AllLvl < state.range(0)) state.SkipWithError("the analysis did not finish");
    RedrawDiagram(state, "OUN.RAW");
    velt::Snd = {};
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GraphOfADenseSounding)->Arg(5000)->Unit(benchmark::kMillisecond);

// Opening a file: the sample loaded, analysed and drawn, each iteration from the file on disk.
static void BM_OpenTheSample(benchmark::State& state) {
    const std::string folder = velt::bench::ScratchFolder();
    PrepareDiagram(folder);
    platform::ImageSurface image(966, 720);
    velt::Draw.DrawSurface = velt::Draw.MainWindowSurface = &image;
    for (auto _ : state) {
        velt::Snd = {};
        LoadTheSample();
        velt::Graph("");
        benchmark::DoNotOptimize(image.image().constBits());
    }
    if (velt::Layout.LastDrawnName != "SAMPLE.RAW" || velt::Words.MSG == "QC-ERROR")
        state.SkipWithError("the sample was not opened");
    velt::Draw.DrawSurface = velt::Draw.MainWindowSurface = nullptr;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenTheSample)->Unit(benchmark::kMillisecond);

static void BM_TracesOfADenseSounding(benchmark::State& state) {
    const std::string folder = velt::bench::ScratchFolder();
    PrepareDiagram(folder);
    using velt::Snd;
    platform::ImageSurface image(966, 720);
    velt::Draw.DrawSurface = velt::Draw.MainWindowSurface = &image;
    velt::Graph("");  // the frame of an empty diagram, 1050 to 100 mb
    const long n = state.range(0);
    Snd.VELTNAME = "DENSE.RAW";
    Snd.PresLvl = static_cast<int16_t>(n);
    Snd.PRS.redim(n);
    Snd.TMP.redim(n);
    Snd.DPT.redim(n);
    for (long i = 1; i <= n; ++i) {
        const double f = static_cast<double>(i - 1) / static_cast<double>(n - 1);
        Snd.PRS(i) = static_cast<float>(1000 - 900 * f);
        Snd.TMP(i) = static_cast<float>(25 - 80 * f);
        Snd.DPT(i) = static_cast<float>(15 - 85 * f);
    }
    velt::Index.NumVelts = 1;
    for (auto _ : state) {
        velt::PlotSounding(12, 0, "NO", 0, 0);
        benchmark::DoNotOptimize(image.image().constBits());
    }
    if (velt::PlotState.LevelYCount != n) state.SkipWithError("the levels were not placed");
    velt::Draw.DrawSurface = velt::Draw.MainWindowSurface = nullptr;
    Snd = {};
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TracesOfADenseSounding)->Arg(1000)->Arg(6000)->Unit(benchmark::kMillisecond);
