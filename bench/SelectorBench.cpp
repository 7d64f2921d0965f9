// The sounding selector's list builder and listing filter over a coded listing of 32,000
// soundings (the index's limit): the column sort by each of the five columns with the shown
// items and the write-back of DATM.LST, and the filter by all nine WMO regions.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SelectorListing.h"
#include "sounding/SoundingIndex.h"

namespace {

using namespace velt;

constexpr long kLines = 32000;

// Coded listing lines: WMO number at 1, ICAO at 9, station at 16, the date-time ending the line.
vb::Array<std::string> CodedListing() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> wmo(1, 99998), letter(0, 25), hour(0, 23);
    vb::Array<std::string> lines(kLines);
    for (long i = 1; i <= kLines; ++i) {
        std::string line = std::to_string(100000 + wmo(random)).substr(1) + "   ";
        for (int k = 0; k < 4; ++k) line += static_cast<char>('A' + letter(random));
        line += "   ";
        std::string station = i % 50 == 0 ? "Unknown Station" : "Station " + std::to_string(wmo(random));
        line += station + std::string(33 - station.size(), ' ');
        const int h = hour(random);
        line += "DTG: 2018-12-19 " + std::string(h < 10 ? "0" : "") + std::to_string(h) + ":00:00";
        lines(i) = line;
    }
    return lines;
}

struct Scene {
    Scene() {
        folder = std::filesystem::temp_directory_path() / ("velt-selector-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        Paths.DriveUser = Paths.DriveD = folder.string() + "/";
        Snd.VELTNAME = "bulletins.txt";
        Snd.DataForm_s = "CODED";
        listing = CodedListing();
    }
    ~Scene() { std::filesystem::remove_all(folder); }
    void Reset() {
        Index.NumVelts = kLines;
        Index.SoundingList = listing;
        StartSelectorListing();
    }
    std::filesystem::path folder;
    vb::Array<std::string> listing;
};

void BM_ColumnSort(benchmark::State& state) {
    Scene scene;
    Sys.SortMode = static_cast<int16_t>(state.range(0));
    Sys.SoftFlip = 1;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Reset();
        state.ResumeTiming();
        MakeList(0);
        benchmark::DoNotOptimize(Selector.ShownItems.data());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ColumnSort)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

void BM_FilterByRegions(benchmark::State& state) {
    Scene scene;
    scene.Reset();
    Index.SoundingListAll = scene.listing;
    Selector.NumVeltsAll = kLines;
    Sys.FilterListingOn = -1;
    Sys.FilterGroupMode_s = "Regions";
    for (long r = 1; r <= 9; ++r) Sys.FilterRegion(r) = -1;
    for (auto _ : state) {
        FilterData(1);
        benchmark::DoNotOptimize(Index.NumVelts);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_FilterByRegions)->Unit(benchmark::kMillisecond);

}  // namespace
