// Loading a long RAW file (a high-resolution sonde written out by the program): the reader is
// item by item, and the copy to retrieve.dat is part of every load.
#include <benchmark/benchmark.h>

#include <utility>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchScratch.h"
#include "core/ProgramState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"

namespace {

constexpr long kLevels = 5000;

// A sounding of kLevels pressure and wind levels with vertical wind and an ozone column.
void LongSounding() {
    using velt::Snd;
    velt::ClearData();
    Snd.PresLvl = kLevels;
    Snd.WindLvl = kLevels;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.OZONE, &Snd.SPD, &Snd.VVEL}) a->redim(kLevels);
    Snd.HGT.redim(kLevels);
    Snd.DIR.redim(kLevels);
    for (long i = 1; i <= kLevels; ++i) {
        Snd.PRS(i) = 1013.2f - static_cast<float>(i) * 0.19f;
        Snd.TMP(i) = 25.3f - static_cast<float>(i) * 0.013f;
        Snd.DPT(i) = 18.7f - static_cast<float>(i) * 0.017f;
        Snd.OZONE(i) = 30.0f + static_cast<float>(i % 50) * 0.1f;
        Snd.HGT(i) = static_cast<double>(i - 1) * 6.3;
        Snd.DIR(i) = static_cast<int16_t>(1 + i % 360);
        Snd.SPD(i) = 5.0f + static_cast<float>(i % 70) * 0.5f;
        Snd.VVEL(i) = static_cast<float>(i % 9) * 0.1f - 0.4f;
    }
}

}  // namespace

static void BM_LoadRAW5000Levels(benchmark::State& state) {
    const std::string folder = velt::bench::ScratchFolder();
    velt::Paths.DriveUser = folder;
    velt::Paths.DriveFileName = folder + "long.raw";
    LongSounding();
    velt::SaveRAW(velt::Paths.DriveFileName, -1, 0, 0, 0, -1);
    for (auto _ : state) {
        velt::LoadRAW("");
        benchmark::DoNotOptimize(std::as_const(velt::Snd.PRS(kLevels)));
    }
    if (velt::Snd.PresLvl != kLevels || !velt::Snd.LoadResult.empty()) state.SkipWithError("the file did not load");
    state.SetItemsProcessed(state.iterations() * kLevels);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadRAW5000Levels)->Unit(benchmark::kMillisecond);
