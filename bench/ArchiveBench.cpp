// Decoding one sounding of an archive file already listed into the line buffer: each of the
// three soundings of the real IGRA station file, the real GSD radiosonde file, and the last
// sounding of a generated IGRA file of 1,000 soundings.
#include <benchmark/benchmark.h>

#include <utility>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/DecoderState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace {

using namespace velt;

// The lines in the line buffer, each line starting with `mark` beginning a sounding.
void Buffer(const std::vector<std::string>& lines, const std::string& mark) {
    Load.StoredLines.redim(static_cast<long>(lines.size()));
    Load.StoredLineCount = static_cast<long>(lines.size());
    Load.SoundingStartLines.redim(static_cast<long>(lines.size()));
    Index.NumVelts = 0;
    for (long i = 1; i <= Load.StoredLineCount; ++i) {
        Load.StoredLines(i) = lines[static_cast<std::size_t>(i - 1)];
        if (Load.StoredLines(i).starts_with(mark)) Load.SoundingStartLines(++Index.NumVelts) = i;
    }
}

bool Prepare(benchmark::State& state, const char* relative, const std::string& mark) {
    const std::string path = (std::filesystem::path(VELT_TESTDATA_DIR) / relative).string();
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("sample not available");
        return false;
    }
    const std::filesystem::path user = std::filesystem::temp_directory_path() / "velt_bench_archive";
    std::filesystem::create_directories(user);
    Paths.DriveUser = user.string() + "/";
    Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    Buffer(SplitLines(vb::ReadFileBytes(path)), mark);
    return true;
}

void BM_LoadIGRA(benchmark::State& state) {
    if (!Prepare(state, "igra2/AUM00011035_first3.txt", "#")) return;
    Recogniser.IGRAVersion = 2;
    for (auto _ : state) {
        Index.SoundingNum = state.range(0);
        LoadIGRA();
        benchmark::DoNotOptimize(std::as_const(Snd.PresLvl));
    }
}
BENCHMARK(BM_LoadIGRA)->DenseRange(1, 3);

void BM_LoadGSD(benchmark::State& state) {
    if (!Prepare(state, "gsd/NKX_obs_2023063012.txt", "RAOB sounding")) return;
    for (auto _ : state) {
        Index.SoundingNum = 1;
        LoadGSD();
        benchmark::DoNotOptimize(std::as_const(Snd.PresLvl));
    }
}
BENCHMARK(BM_LoadGSD);

// A version-2 station file of 1,000 soundings of 100 levels each; the last one is decoded.
void BM_LoadIGRALastOfThousand(benchmark::State& state) {
    if (!Prepare(state, "igra2/AUM00011035_first3.txt", "#")) return;
    std::vector<std::string> lines;
    char line[80];
    for (int s = 0; s < 1000; ++s) {
        std::snprintf(line, sizeof line, "#AUM00011035 2015 %02d %02d 12 1134  100 ncdc-gts           482333   163500",
                      s / 28 % 12 + 1, s % 28 + 1);
        lines.emplace_back(line);
        for (int k = 0; k < 100; ++k) {
            std::snprintf(line, sizeof line, "%s -9999 %6d %5d %5d -9999 %5d %5d %5d ", k == 0 ? "21" : "10",
                          100000 - k * 950, k * 300, 150 - k * 6, 20, (k * 7) % 360, 50 + k);
            lines.emplace_back(line);
        }
    }
    Buffer(lines, "#");
    Recogniser.IGRAVersion = 2;
    for (auto _ : state) {
        Index.SoundingNum = Index.NumVelts;
        LoadIGRA();
        benchmark::DoNotOptimize(std::as_const(Snd.PresLvl));
    }
}
BENCHMARK(BM_LoadIGRALastOfThousand);

}  // namespace
