// The BUFR reader on the real TEMP file (7,664 bytes): the TEMP sequence of each of its seven
// messages unpacked into VELT/CSV text, 403 levels in all. (The whole file stops at the quality
// operator that follows the sequence, so the sequence alone is what a reading of it costs.)
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/startup/SupportFiles.h"
#include "bench/BenchScratch.h"
#include "core/ProgramState.h"
#include "formats/BufrReader.h"
#include "formats/BufrState.h"
#include "formats/BufrTables.h"

namespace {

namespace fs = std::filesystem;
namespace bufr = velt::bufr;

void BM_BufrTempSequences(benchmark::State& state) {
    const std::string path = (fs::path(VELT_TESTDATA_DIR) / "bufr/temp_small.bufr").string();
    if (!fs::exists(path)) {
        state.SkipWithError("sample not available");
        return;
    }
    velt::Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    velt::Paths.DriveUser = velt::bench::ScratchFolder("velt-bench-bufr");
    velt::Paths.DriveFileName = path;
    // The warning of each message's local section goes to the run's log, as in a timer run.
    velt::Modes.TimerMode = -1;
    velt::BufrTableCheck();
    long levels = 0;
    for (auto _ : state) {
        bufr::StartDecoding();
        bufr::LoadTableB();
        bufr::LoadTableD();
        bufr::Bufr.BufrFile_s = path;
        bufr::FindMessages();
        levels = 0;
        for (long m = 1; m <= bufr::Bufr.NumMessages; ++m) {
            bufr::StartMessage(m);
            bufr::ReadSection1();
            bufr::ReadSection2();
            bufr::ReadSection3();
            bufr::Bufr.DecodeSec3Sets_s.redim(1);
            bufr::Bufr.DecodeSec3Sets_s(1) = "309007";
            bufr::ReadSection4();
            levels += bufr::Bufr.SoundingFound;
        }
        benchmark::DoNotOptimize(bufr::Bufr.DecodedText_s.data());
    }
    state.counters["levels"] = static_cast<double>(levels);
    velt::Modes = {};
    std::error_code ignored;
    fs::remove_all(velt::Paths.DriveUser, ignored);
}
BENCHMARK(BM_BufrTempSequences)->Unit(benchmark::kMillisecond);

}  // namespace
