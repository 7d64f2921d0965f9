// One full diagram of the bundled sample sounding drawn into a window-sized image: what every
// redraw of the main window costs (the background curves, grids, scales and traces); and the
// traces alone of a dense sounding (one level a second from a modern radiosonde), one line a
// segment.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/LookupTables.h"
#include "analysis/VeltCalc.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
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

// Text drawing needs the GUI application; without a display it runs offscreen.
void EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "velt_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

std::string ScratchFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velt-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    return tmpl + "/";
}

}  // namespace

static void BM_GraphOfTheSample(benchmark::State& state) {
    EnsureGuiApplication();
    const std::string folder = ScratchFolder();
    using velt::Paths;
    Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    Paths.DriveUser = Paths.DriveAllUsers = Paths.DriveConfigs = folder;
    Paths.ServerPC = -1;
    velt::MakeWETFile();
    velt::MakeSATFile();
    velt::SetFonts();
    velt::ReverseColors();
    velt::Curves();
    Paths.DriveFileName = Paths.DriveP + "SAMPLE.RAW";
    velt::LoadRAW("");
    velt::Snd.VELTNAME = "SAMPLE.RAW";
    Paths.DataFileName = "SAMPLE.RAW";
    velt::VeltCalc(0);
    platform::ImageSurface image(966, 720);
    velt::Draw.DrawSurface = velt::Draw.MainWindowSurface = &image;
    for (auto _ : state) {
        velt::Graph("");
        benchmark::DoNotOptimize(image.image().constBits());
    }
    if (velt::Layout.LastDrawnName != "SAMPLE.RAW") state.SkipWithError("the sample was not drawn");
    velt::Draw.DrawSurface = velt::Draw.MainWindowSurface = nullptr;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GraphOfTheSample)->Unit(benchmark::kMillisecond);

static void BM_TracesOfADenseSounding(benchmark::State& state) {
    EnsureGuiApplication();
    const std::string folder = ScratchFolder();
    using velt::Paths;
    using velt::Snd;
    Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    Paths.DriveUser = Paths.DriveAllUsers = Paths.DriveConfigs = folder;
    Paths.ServerPC = -1;
    velt::MakeWETFile();
    velt::MakeSATFile();
    velt::SetFonts();
    velt::ReverseColors();
    velt::Curves();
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
