// The Soundingram's profile cache: writing and reading back slot 1 for the first sounding of
// the real IGRA station file of Vienna and for a generated sounding of 5,000 pressure levels and
// 5,000 wind levels, each analysed once before the timing. And one complete renderer run onto a
// 1288 x 960 image: the three Vienna soundings compared in one panel, and the first of them on
// three panels with three analyses each; and the scanner's run over 300 cached slots.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>

#include "analysis/VeltCalc.h"
#include "bench/BenchGui.h"
#include "bench/ResampledProfile.h"
#include "core/DrawState.h"
#include "diagram/FontPalette.h"
#include "platform/ImageSurface.h"
#include "core/settings/SoundingramSettings.h"
#include "soundingram/GramState.h"
#include "soundingram/Renderer.h"
#include "soundingram/ToolbarState.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/DecoderState.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "soundingram/ProfileCache.h"

namespace {

using namespace velt;

void UserFolder() {
    const std::filesystem::path user = std::filesystem::temp_directory_path() / "velt_bench_gram";
    std::filesystem::create_directories(user);
    Paths.DriveUser = user.string() + "/";
}

// Sounding k of the Vienna file decoded and analysed; false when the file is absent.
bool AnalysedVienna(benchmark::State& state, long k = 1) {
    const std::string path = (std::filesystem::path(VELT_TESTDATA_DIR) / "igra2/AUM00011035_first3.txt").string();
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("sample not available");
        return false;
    }
    Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    const auto lines = SplitLines(vb::ReadFileBytes(path));
    Load.StoredLines.redim(static_cast<long>(lines.size()));
    Load.StoredLineCount = static_cast<long>(lines.size());
    Load.SoundingStartLines.redim(static_cast<long>(lines.size()));
    Index.NumVelts = 0;
    for (long i = 1; i <= Load.StoredLineCount; ++i) {
        Load.StoredLines(i) = lines[static_cast<std::size_t>(i - 1)];
        if (Load.StoredLines(i).starts_with("#")) Load.SoundingStartLines(++Index.NumVelts) = i;
    }
    Recogniser.IGRAVersion = 2;
    Index.SoundingNum = k;
    LoadIGRA();
    VeltCalc(0);
    return true;
}

bool Analysed(benchmark::State& state) {
    UserFolder();
    if (state.range(0) == 0) return AnalysedVienna(state);
    bench::LoadResampled(5000);
    VeltCalc(0);
    return true;
}

// Argument 0: the Vienna sounding; 1: the generated 5,000-level sounding.
void BM_GramLoadSounding(benchmark::State& state) {
    if (!Analysed(state)) return;
    for (auto _ : state) LoadSounding(1);
    state.SetItemsProcessed(state.iterations() * Snd.PresLvl);
}
BENCHMARK(BM_GramLoadSounding)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GramRecallSounding(benchmark::State& state) {
    if (!Analysed(state)) return;
    LoadSounding(1);
    for (auto _ : state) {
        RecallSounding(1);
        benchmark::DoNotOptimize(std::as_const(Snd.PresLvl));
    }
    state.SetItemsProcessed(state.iterations() * Snd.PresLvl);
}
BENCHMARK(BM_GramRecallSounding)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Argument 0: the three soundings compared in one panel; 1: the first on three panels with
// temperature, dew point and wind speed in each.
void BM_GramRender(benchmark::State& state) {
    bench::EnsureGuiApplication();
    UserFolder();
    for (long k = 1; k <= 3; ++k) {
        if (!AnalysedVienna(state, k)) return;
        Modes.SoundingramMode = -1;
        LoadSounding(static_cast<int16_t>(k));
    }
    platform::ImageSurface image(1288, 960);
    image.Scale(0, 0, 6440, 4800);
    Draw.DrawSurface = &image;
    SetFonts();
    SetDefaultStyles();
    Gram = {};
    GramNow.GramLoaded = state.range(0) == 0 ? 3 : 1;
    if (state.range(0) == 0) {
        Gram.GramSoundings = 3;
        Gram.GramItemCount(1) = 1;
        for (long k = 1; k <= 3; ++k) Gram.GramItems(1, k) = 1;
    } else {
        Gram.GramPanels = 3;
        for (int16_t p = 1; p <= 3; ++p) {
            Gram.GramItemCount(p) = 3;
            const int16_t row = p == 1 ? 0 : p == 2 ? 1 : 101;
            Gram.GramItems(p, 1) = static_cast<int16_t>(1 + row);
            Gram.GramItems(p, 2) = static_cast<int16_t>(17 + row);
            Gram.GramItems(p, 3) = static_cast<int16_t>(9 + row);
        }
        RecallSounding(1);
    }
    GramTool = {};
    GramTool.BottomPres = 994;
    for (auto _ : state) {
        gram::BossGPlot(0);
        benchmark::DoNotOptimize(image.image().constBits());
    }
    if (!Words.AbortMSG.empty()) state.SkipWithError("the run found no data");
    Draw = {};
    Modes = {};
}
BENCHMARK(BM_GramRender)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The scanner's run alone onto a 1288 x 960 image: the temperature of 300 cached slots (the
// three Vienna soundings cached 100 times each), one common scale, every profile drawn and
// the scan box.
void BM_GramScan300(benchmark::State& state) {
    bench::EnsureGuiApplication();
    UserFolder();
    Modes.SoundingramMode = -1;
    constexpr int16_t kSlots = 300;
    for (long k = 1; k <= 3; ++k) {
        if (!AnalysedVienna(state, k)) return;
        for (int16_t slot = static_cast<int16_t>(k); slot <= kSlots; slot = static_cast<int16_t>(slot + 3))
            LoadSounding(slot);
    }
    platform::ImageSurface image(1288, 960);
    image.Scale(0, 0, 6440, 4800);
    Draw.DrawSurface = &image;
    SetFonts();
    SetDefaultStyles();
    Gram = {};
    Gram.GramSoundings = -1;
    Gram.GramItemCount(1) = 1;
    Gram.GramItems(1, 1) = 1;
    GramNow.GramLoaded = kSlots;
    GramNow.GramNoData.redim(kSlots);
    GramTool = {};
    for (auto _ : state) {
        gram::BossGPlot(0);
        benchmark::DoNotOptimize(image.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * kSlots);
    Draw = {};
    Modes = {};
}
BENCHMARK(BM_GramScan300)->Unit(benchmark::kMillisecond);

}  // namespace
