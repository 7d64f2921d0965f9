// The Soundingram's profile cache: writing and reading back slot 1 for the first sounding of
// the real IGRA station file of Vienna and for a generated sounding of 5,000 pressure levels and
// 5,000 wind levels, each analysed once before the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>

#include "analysis/VeltCalc.h"
#include "bench/ResampledProfile.h"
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

// The first sounding of the Vienna file decoded and analysed; false when the file is absent.
bool AnalysedVienna(benchmark::State& state) {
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
    Index.SoundingNum = 1;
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

}  // namespace
