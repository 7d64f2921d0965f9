// One full diagram of the bundled sample sounding drawn into a window-sized image: what every
// redraw of the main window costs (the background curves, grids, scales and traces).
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
#include "diagram/ReferenceCurves.h"
#include "platform/ImageSurface.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"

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
