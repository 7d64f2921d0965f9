// The decoders of the service listings: the real University of Wyoming listing, and an Iowa
// State University archive of 1,000 soundings whose last is chosen (the decoder passes over the
// 999 before it to find its key).
#include <benchmark/benchmark.h>

#include <utility>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "decoders/ServiceDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace {

namespace fs = std::filesystem;

// A work folder of the benchmarks' own for retrieve.dat and the generated archive.
std::string WorkFolder() {
    // The folder has one fixed name for both benchmarks, and an existing one is simply reused. The
    // slash is added because callers append file names directly.
    const fs::path p = fs::temp_directory_path() / "velt-bench-service";
    fs::create_directories(p);
    return p.string() + "/";
}

void BM_LoadUWYO(benchmark::State& state) {
    const std::string path = (fs::path(VELT_TESTDATA_DIR) / "wyoming/OUN_2011052212.txt").string();
    if (!fs::exists(path)) {
        state.SkipWithError("sample not available");
        return;
    }
    velt::Paths.DriveUser = WorkFolder();
    velt::Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    velt::Paths.DriveFileName = path;
    for (auto _ : state) {
        // The reset clears the last decode, the form name included, so the form must be set after
        // it on every pass.
        velt::Snd = {};
        velt::Snd.DataForm_s = "University of Wyoming";
        velt::Index.NumVelts = 1;
        velt::LoadUWYO();
        benchmark::DoNotOptimize(std::as_const(velt::Snd.PresLvl));
    }
}
BENCHMARK(BM_LoadUWYO);

void BM_LoadIOWA(benchmark::State& state) {
    constexpr int kSoundings = 1000;
    constexpr int kLevels = 60;
    const std::string folder = WorkFolder();
    const std::string path = folder + "iowa_1000.csv";
    std::string text = "station,validUTC,levelcode,pressure_mb,height_m,tmpc,dwpc,drct,speed_kts,bearing,range_sm\r\n";
    velt::Index.SoundingList.redim(kSoundings);
    char key[32];
    char line[160];
    for (int s = 0; s < kSoundings; ++s) {
        // Two soundings share a day, at 00 and 12. The last, s = 999, gets "KOUN,2001-05-24
        // 12:00:00", a key that no earlier sounding has, so only its own lines match it.
        std::snprintf(key, sizeof key, "KOUN,%04d-%02d-%02d %02d:00:00", 2000 + s / 730, 1 + (s / 60) % 12, 1 + (s / 2) % 28,
                      (s % 2) * 12);
        for (int k = 0; k < kLevels; ++k) {
            // Levels run from the top down: k = 0 is 100.0 at 16000, k = 59 is 985.0 at 660. The
            // key holds a comma, so it fills the first two columns.
            std::snprintf(line, sizeof line, "%s,4,%.1f,%d,%.1f,%.1f,%d,%d,M,M\r\n", key, 100.0 + 15.0 * k, 16000 - 260 * k,
                          -60.0 + k, -70.0 + k, 180 + k, 10 + k % 40);
            text += line;
        }
        // The list counts from 1. Its entry is the same text that opens the sounding's data lines.
        velt::Index.SoundingList(s + 1) = key;
    }
    vb::WriteFileAtomic(path, text);
    velt::Paths.DriveUser = folder;
    velt::Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    velt::Paths.DriveFileName = path;
    for (auto _ : state) {
        // Set on every pass so that each decode asks for the last sounding, whatever the one
        // before left here.
        velt::Index.NumVelts = kSoundings;
        velt::Index.SoundingNum = kSoundings;
        velt::LoadIOWA();
        benchmark::DoNotOptimize(std::as_const(velt::Snd.PresLvl));
    }
    // Each pass is credited with the whole archive, though one sounding of it is wanted.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadIOWA);

}  // namespace
