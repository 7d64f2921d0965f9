// Decoding a generated CLASS file and a generated EOL dropsonde file of 10,000 data lines each:
// the column cuts of every line, the decimal-point searches of the GPS positions, the level
// gates and, for the dropsonde, the turn of the profile into upward order.
#include <benchmark/benchmark.h>

#include <utility>

#include <cstdio>
#include <string>

#include "bench/BenchScratch.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "decoders/ResearchDecoders.h"
#include "sounding/CurrentSounding.h"

namespace {

using namespace velt;

constexpr int kLines = 10000;

// Fifteen heading lines come before the data. The launch position and altitude in them agree with
// the first data row: -83.820, 39.420 and 250.0.
std::string ClassFile() {
    std::string text =
        "Data Type:                         Rawinsonde/Ascending\r\n"
        "Project ID:                        BENCH\r\n"
        "Launch Site Type/Site ID:          Bench Site\r\n"
        "Launch Location (lon,lat,alt):     083 49.20'W, 39 25.20'N, -83.820, 39.420, 250.0\r\n"
        "GMT Launch Time (y,m,d,h,m,s):     1999, 05, 03, 18:00:00\r\n"
        "/\r\n/\r\n/\r\n/\r\n/\r\n/\r\n"
        "Nominal Launch Time (y,m,d,h,m,s): 1999, 05, 03, 18:00:00\r\n"
        " Time  Press   Temp Dewpt   RH   Uwind  Vwind  Wspd   Dir   dZ      Lon     Lat    Rng    Az     Alt\r\n"
        "   sec     mb     C     C     %    m/s    m/s   m/s   deg   m/s     deg     deg     km   deg       m\r\n"
        "------ ------ ----- ----- ----- ------ ------ ----- ----- ----- -------- ------- ----- ----- -------\r\n";
    char line[160];
    for (int k = 0; k < kLines; ++k) {
        // The widths follow the dashed heading line. The 9 and 8 of longitude and latitude are
        // their 8 and 7 dashes plus the separating blank, which is why the format shows none
        // there. Factors such as 1.0 * (k % 360) turn integers into the double that %f requires.
        std::snprintf(line, sizeof line, "%6.1f %6.1f %5.1f %5.1f %5.1f %6.1f %6.1f %5.1f %5.1f %5.1f%9.4f%8.4f %5.1f %5.1f %7.1f\r\n",
                      k * 1.0, 1050.0 - 0.1 * k, 20 - 0.006 * k, 10 - 0.006 * k, 50.0, 1.0, 1.0, 5.0 + k % 20, 1.0 * (k % 360), 5.0,
                      -83.82 - 0.00001 * k, 39.42 + 0.00001 * k, 0.5, 10.0, 250.0 + 3 * k);
        text += line;
    }
    return text;
}

// Rows are written from the top down, as a falling sonde reports: pressure rises from 100.0 to
// 999.9 while altitude drops from 15000.0 to 1001.4. Reversing k would take away the descending
// order this benchmark is meant to exercise.
std::string EolDropsonde() {
    std::string text =
        "Data Type/Direction:               Dropsonde/EOL Sounding Format/Descending\r\n"
        "Project ID:                        BENCH\r\n"
        "Launch Site:                       Bench aircraft\r\n"
        "Launch Location (lon,lat,alt):     105 05.00'W -105.0833, 40 35.00'N 40.5833, 12000.0\r\n"
        "UTC Launch Time (y,m,d,h,m,s):             2008, 05, 20, 11:00:07\r\n"
        "/\r\n/\r\n/\r\n/\r\n/\r\n/\r\n"
        " Time   -- UTC -- Press    Temp   Dewpt      RH    Ucmp    Vcmp     spd     dir    Wcmp       Alt   Ele         Lon         Lat\r\n"
        "  sec   hh mm ss     mb       C       C       %     m/s     m/s     m/s     deg     m/s         m   deg         deg         deg\r\n"
        "------- -- -- -- ------- ------- ------- ------- ------- ------- ------- ------- ------- ------- ----- ----------- -----------\r\n";
    char line[192];
    for (int k = 0; k < kLines; ++k) {
        // Each field is as wide as its run of dashes in the heading, so a changed width shifts all
        // columns after it. A line takes 128 characters with its CRLF. Direction cycles through 1
        // to 359 and never prints 0 or 360.
        std::snprintf(line, sizeof line, "%7.1f 11 00 07 %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %5.1f %11.6f %11.6f\r\n",
                      k * 0.5, 100.0 + 0.09 * k, -50 + 0.007 * k, -60 + 0.007 * k, 50.0, 1.0, 1.0, 5.0 + k % 20, 1.0 + k % 359, 0.5,
                      15000.0 - 1.4 * k, 10.0, -105.0833 + 0.00001 * k, 40.5833 + 0.00001 * k);
        text += line;
    }
    return text;
}

// Shared by both benchmarks: the text is written to disk once, before timing, and the decoder then
// runs on the same paths in every pass. The decoder takes no arguments and leaves its result in
// Snd, so the paths must be set before the loop.
void Decode(benchmark::State& state, const std::string& text, void (*decoder)()) {
    const std::string folder = bench::ScratchFolder("velt-bench-research");
    Paths.DriveFileName = folder + "data.txt";
    Paths.DataFileName = "data.txt";
    Paths.DriveUser = folder;
    vb::WriteFileAtomic(Paths.DriveFileName, text);
    for (auto _ : state) {
        decoder();
        // The const view lets the benchmark read the level count without marking the global as
        // changed.
        benchmark::DoNotOptimize(std::as_const(Snd.PresLvl));
    }
    // Pressure and wind levels are counted separately, since a decoder may keep different numbers
    // of each. Both are the counts left by the last pass, not sums over the passes.
    state.counters["levels"] = Snd.PresLvl;
    state.counters["winds"] = Snd.WindLvl;
}

void BM_LoadCLASSTenThousandLines(benchmark::State& state) { Decode(state, ClassFile(), LoadCLASS); }
BENCHMARK(BM_LoadCLASSTenThousandLines)->Unit(benchmark::kMillisecond);

void BM_LoadVaisalaEOLDropsondeTenThousandLines(benchmark::State& state) { Decode(state, EolDropsonde(), LoadVaisalaEOL); }
BENCHMARK(BM_LoadVaisalaEOLDropsondeTenThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace
