// The Analyze toolbar's CAPE overlay drawn into a window-sized image: the shading with the
// hail-growth zone and the downdraft areas, then the parcel line, as every redraw with the
// overlay on repeats it; on the Norman profile at the levels of an ordinary radiosonde and of a
// one-second sounding of 4,000 levels.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "analysis/LookupTables.h"
#include "analysis/VeltCalc.h"
#include "bench/BenchGui.h"
#include "bench/BenchScratch.h"
#include "bench/ResampledProfile.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/FontPalette.h"
#include "diagram/Graph.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "platform/ImageSurface.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace {

void BM_CapeOverlay(benchmark::State& state) {
    using namespace velt;
    const std::string folder = bench::ScratchFolder();
    bench::EnsureGuiApplication();
    Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    Paths.DriveUser = Paths.DriveAllUsers = Paths.DriveConfigs = folder;
    Paths.ServerPC = -1;
    MakeWETFile();
    MakeSATFile();
    SetFonts();
    ReverseColors();
    Curves();
    Pgm.HailRegion = -1;
    Pgm.DCAPEmode_s = "fast";
    Pgm.DCAPEcolor = -1;
    bench::LoadResampled(state.range(0));
    Index.NumVelts = 1;
    VeltCalc(0);
    platform::ImageSurface image(966, 720);
    Draw.DrawSurface = Draw.MainWindowSurface = &image;
    Graph("");
    for (auto _ : state) {
        Trace(2, Layout.DiagTop);
        Trace(1, Layout.DiagTop);
        benchmark::DoNotOptimize(image.image().constBits());
    }
    if (!(Analysis.CAPEplus > 0) || velt::Display.LiftOn != 1) state.SkipWithError("no parcel was traced");
    Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
    Snd = {};
    Tool = {};
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CapeOverlay)->Arg(100)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
