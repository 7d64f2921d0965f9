// Decoding the real NSHARP file (158 lines, 150 levels kept), the station looked up in the
// shipped station list, and a generated grid-point file of 20 RUC soundings of 60 data lines,
// each sounding decoded from the line buffer as the load reads it.
#include <benchmark/benchmark.h>

#include <utility>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchScratch.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "decoders/RucDecoders.h"
#include "decoders/SharpDecoders.h"
#include "sounding/BulletinScan.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace {

using namespace velt;

void BM_NsharpRealFile(benchmark::State& state) {
    const std::string path = (std::filesystem::path(VELT_TESTDATA_DIR) / "sharp/14061619.OAX").string();
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("sample not available");
        return;
    }
    Paths.DriveFileName = path;
    Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    const std::vector<std::string> head = SplitLines(vb::ReadFileBytes(path), kHeaderLines);
    Load.TextArray.redim(1, kHeaderLines);
    for (std::size_t i = 0; i < head.size(); ++i) Load.TextArray(static_cast<long>(i) + 1) = head[i];
    for (auto _ : state) {
        LoadSHARP_N();
        benchmark::DoNotOptimize(std::as_const(Snd.PresLvl));
    }
    state.counters["levels"] = Snd.PresLvl;
}
BENCHMARK(BM_NsharpRealFile)->Unit(benchmark::kMicrosecond);

// A data line of the grid-point layout (type, pressure in tenths, height, temperature and dew
// point in tenths, direction, speed), six blanks before it as the files write it.
std::string GridLine(int type, long p, long h, long t, long d, long dir, long spd) {
    char line[96];
    std::snprintf(line, sizeof line, "      %d%7ld %6ld  %5ld  %5ld  %5ld  %5ld", type, p, h, t, d, dir, spd);
    return line;
}

std::string RucFile(int soundings, int lines) {
    std::string text;
    for (int s = 0; s < soundings; ++s) {
        text += "RUC " + std::to_string(s) + " h forecast valid for grid point 3.2 nm / 10 deg from DEN:\r\n";
        text += "RUC         12     30      JUN    2023\r\n";
        text += "   CAPE      0    CIN      0  Helic  99999     PW     10\r\n";
        text += "      1  23062  72469  39.77 104.87   1611  99999\r\n";
        char count[64];
        std::snprintf(count, sizeof count, "      2  99999  99999  99999  %5d  99999     kt\r\n", lines + 4);
        text += count;
        text += "      3                                         kt\r\n";
        for (int k = 0; k < lines; ++k)
            text += GridLine(k % 3 == 2 ? 6 : 4, 10000 - 150 * k, 200 + 150 * k, 250 - 10 * k, 200 - 12 * k, 180 + k, 10 + k) + "\r\n";
    }
    return text;
}

void BM_RucEverySounding(benchmark::State& state) {
    const std::string folder = bench::ScratchFolder("velt-bench-ruc");
    Paths.DriveUser = folder;
    const std::string text = RucFile(20, 60);
    long levels = 0;
    for (auto _ : state) {
        const BulletinScan scan = ScanBulletin(text, kListCapacity);
        ListModelSoundings(scan.kind);
        levels = 0;
        for (long n = 1; n <= Index.NumVelts; ++n) {
            Index.SoundingNum = n;
            Snd.DataForm_s = "RUC";
            LoadRUC();
            levels += Snd.PresLvl + Snd.WindLvl;
        }
        benchmark::DoNotOptimize(levels);
    }
    state.counters["soundings"] = static_cast<double>(Index.NumVelts);
    state.counters["levels"] = static_cast<double>(levels);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RucEverySounding)->Unit(benchmark::kMillisecond);

}  // namespace
