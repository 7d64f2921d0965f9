// The Layer Analyzer's work on a dense sounding, the Vaisala MW41 one-second export after its
// analysis: one value pass of the panel over a 950 to 100 mb layer (redrawn on every scroll
// event while a bar is dragged) and one build of the one-millibar profiles. And one paging step
// of the Sounding Scanner over a set of 1,000 scan files: a scan file read and drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "analysis/LookupTables.h"
#include "analysis/VeltCalc.h"
#include "bench/BenchGui.h"
#include "bench/BenchScratch.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SevereTable.h"
#include "decoders/DecoderFind.h"
#include "decoders/VaisalaDecoders.h"
#include "diagram/DrawColors.h"
#include "diagram/FontPalette.h"
#include "diagram/Graph.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/Transforms.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/LayerAnalyzer.h"
#include "mainwindow/LayerProfiles.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/Scanner.h"
#include "mainwindow/Sequencer.h"
#include "platform/ImageSurface.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace {

using namespace velt;

// The program folder, a scratch user folder, fonts, colours and background curves.
void Prepare(const std::string& folder) {
    bench::EnsureGuiApplication();
    Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    Paths.DriveUser = Paths.DriveAllUsers = Paths.DriveConfigs = folder;
    Paths.ServerPC = -1;
    MakeWETFile();
    MakeSATFile();
    SetFonts();
    ReverseColors();
    Curves();
}

// The MW41 export decoded and analysed; false when the sample is not there.
bool LoadMw41() {
    const std::string path =
        (std::filesystem::path(VELT_TESTDATA_DIR) / "vaisala/vaisala_mw41_edt_20200218_2219.txt").string();
    if (!std::filesystem::exists(path)) return false;
    InstallVaisalaDecoders();
    Paths.DriveFileName = path;
    Paths.DataFileName = "vaisala_mw41_edt_20200218_2219.txt";
    const std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(path), 500);
    Load.TextArray.redim(1, 500);
    for (std::size_t i = 0; i < lines.size(); ++i) Load.TextArray(static_cast<long>(i) + 1) = lines[i];
    VaisalaFinder();
    Snd.VELTNAME = Paths.DataFileName;
    VeltCalc(0);
    return Snd.PresLvl > 1000;
}

void BM_LayerAnalyzerValuePass(benchmark::State& state) {
    Prepare(bench::ScratchFolder());
    if (!LoadMw41()) {
        state.SkipWithError("sample not available");
        return;
    }
    platform::ImageSurface image(966, 720);
    Draw.DrawSurface = Draw.MainWindowSurface = &image;
    Graph("");
    SliceGenerateRH();
    LayerAnalyzer.ReadY0 = LayerAnalyzer.LayerY0 = Skew(950, "");
    LayerAnalyzer.ReadY1 = LayerAnalyzer.LayerY1 = Skew(100, "");
    for (auto _ : state) {
        SliceData(1);
        benchmark::DoNotOptimize(image.image().constBits());
    }
    Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
}
BENCHMARK(BM_LayerAnalyzerValuePass)->Unit(benchmark::kMillisecond);

void BM_LayerProfilesBuild(benchmark::State& state) {
    Prepare(bench::ScratchFolder());
    if (!LoadMw41()) {
        state.SkipWithError("sample not available");
        return;
    }
    for (auto _ : state) {
        SliceGenerateRH();
        benchmark::DoNotOptimize(Slices.RhProfile.ubound());
    }
    state.counters["millibars"] = static_cast<double>(Slices.TempProfile.ubound());
}
BENCHMARK(BM_LayerProfilesBuild)->Unit(benchmark::kMillisecond);

// A scan file of the sample sounding for each of 1,000 soundings, then one step after another.
void BM_ScannerPagingStep(benchmark::State& state) {
    const std::string folder = bench::ScratchFolder();
    Prepare(folder);
    if (!LoadMw41()) {
        state.SkipWithError("sample not available");
        return;
    }
    constexpr long kSoundings = 1000;
    Svr.SvrWxNum = 3;
    Svr.SvrWxLabel(1) = " CAPE";
    Svr.SvrWxLabel(2) = "LI";
    Svr.SvrWxLabel(3) = "  Showalter";
    SaveRAWscanner(ScanFileName(1));
    for (long n = 2; n <= kSoundings; ++n) std::filesystem::copy_file(ScanFileName(1), ScanFileName(n));
    Index.NumVelts = kSoundings;
    Index.SoundingNum = 0;
    platform::ImageSurface image(966, 720);
    Draw.DrawSurface = Draw.MainWindowSurface = &image;
    // As the window does: the current sounding goes on the screen only, over the kept picture.
    ScannerWindow.AutoRedraw = [&image](bool on) {
        image.SetPersistent(on);
        if (!on) image.Refresh();
    };
    Graph("");
    ScanBoxSetup();
    for (auto _ : state) {
        ScannerSequence(kStepForward);
        benchmark::DoNotOptimize(image.shown().constBits());
    }
    ScannerWindow = {};
    Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ScannerPagingStep)->Unit(benchmark::kMillisecond);

}  // namespace
