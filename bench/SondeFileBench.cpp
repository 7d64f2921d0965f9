// Decoding a generated InterMet spot-time report in the GPS layout and a generated SkySonde CSV
// file of 10,000 data lines each: the fixed-column and comma-field cuts, the dew point of every
// level, the GPS degree texts, and the one sizing and trim of the level arrays.
#include <benchmark/benchmark.h>

#include <utility>

#include <cstdio>
#include <string>

#include "bench/BenchScratch.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "decoders/SondeFileDecoders.h"
#include "sounding/CurrentSounding.h"

namespace {

using namespace velt;

constexpr int kLines = 10000;

// `text` written right-aligned to end at column `last` (1-based) of the line.
void Put(std::string& line, std::size_t last, const char* text) {
    const std::string t(text);
    line.replace(last - t.size(), t.size(), t);
}

std::string SpotTimeReport() {
    std::string text =
        "SPOT TIME VALUES\r\n================\r\nDATA FOR SOUNDING \"BENCH\"\r\nLaunched: 6/5/2012 3:04:05 PM\r\n"
        "Station Name: ABCD\r\nWMO Num: 72469\r\nLatitude and Longitude per level from GPS\r\nAltitude: 1612 m\r\n"
        "Time    Height      Seconds     Pres     Temp     RelHum\r\n                                                    "
        "  hPa  \r\n----\r\n";
    char f[32];
    for (int k = 0; k < kLines; ++k) {
        std::string line(181, ' ');
        std::snprintf(f, sizeof f, "%d", 1612 + 3 * k);
        Put(line, 15, f);
        std::snprintf(f, sizeof f, "%d", k);
        Put(line, 47, f);
        // Two decimals, so every pressure falls and every line is a level.
        std::snprintf(f, sizeof f, "%.2f", 1000 - 0.09 * k);
        Put(line, 60, f);
        std::snprintf(f, sizeof f, "%.1f", 20 - 0.006 * k);
        Put(line, 75, f);
        std::snprintf(f, sizeof f, "%.1f", 20.0 + k % 70);
        Put(line, 90, f);
        std::snprintf(f, sizeof f, "%.1f", 5.0 + k % 20);
        Put(line, 105, f);
        std::snprintf(f, sizeof f, "%d", k % 360);
        Put(line, 120, f);
        std::snprintf(f, sizeof f, " 39\xB0%06.3fS", (k % 600) / 10.0);
        line.replace(169, 11, f);
        std::snprintf(f, sizeof f, "  104\xB0%06.3fW", (k % 600) / 10.0);
        text += line + f + "\r\n";
    }
    return text;
}

std::string SkySondeCsv() {
    std::string text =
        "NOAA/GMD balloon flight data file\r\nFlight Name: BENCH\r\nStation Alt: 1612 [m]\r\nStation Pres: 1000.5 [hPa]\r\n"
        "Station Temp: 20.5 [C]\r\nStation Hum: 50.0 [%]\r\nStation Lat: 39.12\r\nStation Lon: -104.51\r\n"
        "date [y-m-d], time\r\nunits\r\n";
    char line[256];
    for (int k = 0; k < kLines; ++k) {
        const bool wind = k >= 20;  // the first lines without wind get the filled ramp
        std::snprintf(line, sizeof line,
                      "2012-05-15, 13:05:07,0,0,%.2f,0,0,%.1f,0,%.1f,0,0,0,0,0,0,0,0,0,%.5f,%.5f,%.3f,0,%.2f,%s,%d,0,\r\n", k / 60.0,
                      20 - 0.006 * k, 20.0 + k % 70, 39.12 + k * 1e-5, -104.51 - k * 1e-5, 1.62 + 0.003 * k, 1000 - 0.09 * k,
                      wind ? "7.25" : "99999", k % 360);
        text += line;
    }
    return text;
}

void Decode(benchmark::State& state, const std::string& text, void (*decoder)()) {
    const std::string folder = bench::ScratchFolder("velt-bench-sonde");
    Paths.DriveFileName = folder + "data.txt";
    Paths.DriveUser = folder;
    vb::WriteFileAtomic(Paths.DriveFileName, text);
    for (auto _ : state) {
        decoder();
        benchmark::DoNotOptimize(std::as_const(Snd.PresLvl));
    }
    state.counters["levels"] = Snd.PresLvl;
}

void BM_LoadIMET_SpotTimeGpsTenThousandLines(benchmark::State& state) { Decode(state, SpotTimeReport(), LoadIMET_SpotTime); }
BENCHMARK(BM_LoadIMET_SpotTimeGpsTenThousandLines)->Unit(benchmark::kMillisecond);

void BM_LoadSkySondeCSVTenThousandLines(benchmark::State& state) { Decode(state, SkySondeCsv(), LoadSkySondeCSV); }
BENCHMARK(BM_LoadSkySondeCSVTenThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace
