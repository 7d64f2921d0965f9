// The refractivity profile of the Analyze toolbar's Soundingram column on the Norman profile
// resampled to 4,000 levels, as a one-second sonde gives it: the Click collects the levels,
// tests every pair of consecutive levels for a duct and draws the graph with its ducts in the
// wide Analyses box of a window-sized image. The diagram is drawn once outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "analysis/LookupTables.h"
#include "analysis/VeltCalc.h"
#include "app/HookWiring.h"
#include "bench/BenchGui.h"
#include "bench/BenchScratch.h"
#include "bench/ResampledProfile.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SoundingramSettings.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/FontPalette.h"
#include "diagram/Graph.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "platform/ImageSurface.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace {

void BM_RefractivityProfileOfADenseSounding(benchmark::State& state) {
    using velt::Paths;
    velt::bench::EnsureGuiApplication();
    const std::string folder = velt::bench::ScratchFolder();
    Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    Paths.DriveUser = Paths.DriveAllUsers = Paths.DriveConfigs = folder;
    Paths.ServerPC = -1;
    velt::MakeWETFile();
    velt::MakeSATFile();
    velt::SetFonts();
    velt::ReverseColors();
    velt::Curves();
    velt::InstallHooks();
    velt::ToolbarHosts.PosiLineExit = [] {};
    velt::SetDefaultStyles();
    velt::Screen.ws = 4.0f / 3;
    velt::Cfg.AnalysesBox = velt::Cfg.AnalysesBoxBoth = velt::Cfg.AnalysesBoxWide = -1;
    velt::bench::LoadResampled(state.range(0));
    velt::Index.NumVelts = 1;
    velt::VeltCalc(0);
    if (velt::Analysis.AllLvl < state.range(0)) state.SkipWithError("the analysis did not finish");
    platform::ImageSurface image(966, 720);
    velt::Draw.DrawSurface = velt::Draw.MainWindowSurface = &image;
    velt::Graph("");
    velt::Tool = {};
    velt::ToolForm = velt::InitialControls();
    velt::Tool.RefracCaption = "Refrac: N-units";
    for (auto _ : state) {
        // Each pass a fresh click: the graph switched on, drawn, and listed.
        velt::Display.BosX = 0;
        velt::Tool.FormOn = {};
        velt::Tool.ShownProfile = 0;
        velt::Words.MSG.clear();
        velt::AnalysisClick("cmd2RefrN");
        benchmark::DoNotOptimize(image.image().constBits());
    }
    if (velt::ToolReplay.WideGraphDrawn != -1) state.SkipWithError("the profile was not drawn");
    state.counters["ducts"] = static_cast<double>(velt::Tool.DuctLayers.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    velt::Draw.DrawSurface = velt::Draw.MainWindowSurface = nullptr;
    velt::Snd = {};
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RefractivityProfileOfADenseSounding)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
