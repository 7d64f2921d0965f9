// Decoding the last station of a generated KMA file of 200 stations with 100 records each: the
// pass that gathers the station's distinct records out of 20,000 lines is the heavy part.
#include <benchmark/benchmark.h>

#include <utility>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "decoders/NationalDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace {

using namespace velt;

constexpr int kStations = 200;
constexpr int kRecords = 100;

void BM_LoadKMALastOfTwoHundredStations(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "velt_bench_national";
    std::filesystem::create_directories(folder);
    // The records of one observation time follow each other station by station: pressure
    // records with their winds, every fourth a wind record by height.
    std::string text;
    char line[96];
    for (int k = 0; k < kRecords; ++k)
        for (int s = 0; s < kStations; ++s) {
            const int station = 47000 + s;
            if (k % 4 == 3)
                std::snprintf(line, sizeof line, "%05d#201901011200#%d#%d#%d#=\r\n", station, 100 * k, 200 + k, 5 + k % 20);
            else
                std::snprintf(line, sizeof line, "%05d#201901011200#%d#%d#%d#%d#%d#=\r\n", station, 10000 - 80 * k, 150 - 6 * k,
                              100 - 7 * k, 180 + k, 3 + k % 30);
            text += line;
        }
    vb::WriteFileAtomic((folder / "kma.txt").string(), text);
    Paths.DriveFileName = (folder / "kma.txt").string();
    Paths.DriveUser = folder.string() + "/";
    Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    Index.NumVelts = kStations;
    Index.SoundingList.redim(kStations);
    for (int s = 1; s <= kStations; ++s) {
        std::snprintf(line, sizeof line, "%05d - ---- - Unknown station", 47000 + s - 1);
        Index.SoundingList(s) = line;
    }
    for (auto _ : state) {
        Index.SoundingNum = kStations;
        LoadKMA();
        benchmark::DoNotOptimize(std::as_const(Snd.PresLvl));
    }
    state.counters["levels"] = Snd.PresLvl;
}
BENCHMARK(BM_LoadKMALastOfTwoHundredStations)->Unit(benchmark::kMillisecond);

}  // namespace
