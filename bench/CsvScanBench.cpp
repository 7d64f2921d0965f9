// The pre-scan of a multi-sounding VELT/CSV file, which every load of such a file runs before
// the listing: a generated file of 2,000 soundings of 200 levels, each with its header records.
#include <benchmark/benchmark.h>

#include <utility>

#include <string>

#include "bench/BenchScratch.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "sounding/CsvPreScan.h"
#include "sounding/SoundingIndex.h"

namespace {

using namespace velt;

// The values are simple functions of the indices, so a call gives the same text each time.
// Pressure falls 4 a level from 1000: with 200 levels the last line has 1000 - 4 * 199 = 204.0 and
// height 100 + 60 * 199 = 12040. More than 250 levels would bring the pressure to zero and below.
std::string GeneratedFile(long soundings, long levels) {
    std::string text;
    for (long s = 1; s <= soundings; ++s) {
        const std::string n = std::to_string(s);
        text += "VELT/CSV,  Generated sounding " + n + "\r\n";
        // The hour is s % 24 padded to two digits: sounding 9 gets 09:00:00 and sounding 24 gets
        // 00:00:00.
        text += "INFO:1, Station " + n + "\r\nDTG,        2019-06-12 " + std::string(s % 24 < 10 ? "0" : "") +
                std::to_string(s % 24) + ":00:00\r\n";
        text += "LAT,  35.21, N\r\nLON,  97.45, W\r\nELEV,  357, m\r\nWMO,  72357\r\nICAO,  OUN\r\nVELT/DATA\r\n";
        text += " PRES,   TEMP,     TD,  WIND, SPEED,     GPM, OZONE, OMEGA\r\n";
        for (long k = 0; k < levels; ++k)
            text += std::to_string(1000 - 4 * k) + ".0, 20.0, 10.0, 180, 15, " + std::to_string(100 + 60 * k) + ", 0, 0\r\n";
    }
    return text;
}

void BM_DataFileScan(benchmark::State& state) {
    const std::string folder = velt::bench::ScratchFolder("velt-bench-csvscan");
    Paths.DriveFileName = folder + "generated.csv";
    Paths.DataFileName = "generated.csv";
    // Written once before the loop, so the timing covers the scan and not the making of the file.
    vb::WriteFileAtomic(Paths.DriveFileName, GeneratedFile(2000, 200));
    for (auto _ : state) {
        DataFileScan();
        benchmark::DoNotOptimize(std::as_const(Index.NumVelts));
    }
    state.SetLabel("2,000 soundings of 200 levels");
}
BENCHMARK(BM_DataFileScan)->Unit(benchmark::kMillisecond);

}  // namespace
