// Decoding a generated Meisei CSV file and a generated GRAW profile data table of 10,000 data
// lines each: the comma and column cuts, the clock counted on across midnight, the level gates
// and the per-level positions.
#include <benchmark/benchmark.h>

#include <utility>

#include <cstdio>
#include <string>

#include "bench/BenchScratch.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "decoders/SondeTrackDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace {

using namespace velt;

constexpr int kLines = 10000;

// The first lines of the file as the load hands them to the decoder.
void HandHead(const std::string& text) {
    Load.TextArray.redim(1, kHeaderLines);
    std::size_t from = 0;
    for (long n = 1; n <= kHeaderLines && from < text.size(); ++n) {
        const std::size_t end = text.find("\r\n", from);
        Load.TextArray(n) = text.substr(from, end - from);
        from = end + 2;
    }
}

// Launched at 23:00:00, so the clock passes midnight an hour into the flight.
std::string MeiseiCsv() {
    std::string text =
        "ST1,RS-11G,0,0,2015/03/10,23:00:00,0,0,Sapporo,43.06,141.33,0,17\r\nSonde,12345\r\nFrequency,403.0\r\n"
        "Software,1.0\r\nGround,1013.0,15.0,80\r\nLaunch,0\r\n"
        "ObsTime,SondeN,FCnt,a,b,c,d,e,f,Dir,Speed,Height,g,h,i,j,k,Lat,Lon,l,Press,Temp,RH\r\n";
    char line[256];
    for (int k = 1; k <= kLines; ++k) {
        const int t = (23 * 3600 + k) % 86400;
        std::snprintf(line, sizeof line,
                      "%02d:%02d:%02d,0,0,0,0,0,0,0,0,%d,%.1f,%d,0,0,0,0,0,%.5f,%.5f,0,%.1f,%.1f,%d\r\n", t / 3600,
                      t / 60 % 60, t % 60, 1 + k % 359, 5.0 + k % 20, 17 + 3 * k, 43.06 + 1e-5 * k, 141.33 + 1e-5 * k,
                      1012.9 - 0.1 * k, 15 - 0.006 * k, 20 + k % 70);
        text += line;
    }
    return text;
}

std::string GrawTable() {
    std::string text =
        "Time [sec]  P [h Pa]  T [C]  U [%]  Wsp [m/s]  Wdir [deg]  Geo Pot [m']  Lat [deg]  Lon [deg]\r\n";
    char line[192];
    for (int k = 0; k < kLines; ++k) {
        std::snprintf(line, sizeof line, "%8d %9.1f %8.1f %6d %5.1f %9d %13d %12.4f %10.4f\r\n", k, 1000 - 0.09 * k,
                      15 - 0.006 * k, 20 + k % 70, 5.0 + k % 20, 1 + k % 359, 150 + 3 * k, 52.52 + 1e-4 * k,
                      13.4 + 1e-4 * k);
        text += line;
    }
    return text;
}

void Decode(benchmark::State& state, const std::string& text, void (*decoder)()) {
    const std::string folder = bench::ScratchFolder("velt-bench-sondetrack");
    Paths.DriveFileName = folder + "data.txt";
    Paths.DriveUser = folder;
    vb::WriteFileAtomic(Paths.DriveFileName, text);
    for (auto _ : state) {
        HandHead(text);
        decoder();
        benchmark::DoNotOptimize(std::as_const(Snd.PresLvl));
    }
    state.counters["levels"] = Snd.PresLvl;
    state.counters["winds"] = Snd.WindLvl;
}

void BM_LoadMeiseiCsvTenThousandLines(benchmark::State& state) { Decode(state, MeiseiCsv(), LoadMeisei_CSV); }
BENCHMARK(BM_LoadMeiseiCsvTenThousandLines)->Unit(benchmark::kMillisecond);

void BM_LoadGrawTableTenThousandLines(benchmark::State& state) { Decode(state, GrawTable(), LoadGRAW_Table); }
BENCHMARK(BM_LoadGrawTableTenThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace
