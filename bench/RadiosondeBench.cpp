// Decoding a generated Sippican full-resolution report and a generated Vaisala AED file of
// 10,000 data lines each: the column cuts, the decimal-point searches of the Sippican lines and
// the one sizing and trim of the level arrays.
#include <benchmark/benchmark.h>

#include <utility>

#include <cstdio>
#include <string>

#include "bench/BenchScratch.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "decoders/RadiosondeDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace {

using namespace velt;

constexpr int kLines = 10000;

// The first lines of the file as the load hands them to the decoder.
void HandHead(const std::string& text) {
    // The array is indexed from 1 and sized afresh on each call, so entries beyond a short text do
    // not keep lines from an earlier one.
    Load.TextArray.redim(1, kHeaderLines);
    std::size_t from = 0;
    for (long n = 1; n <= kHeaderLines && from < text.size(); ++n) {
        // Every line of the text must end in CRLF, the last one included, as both generators here
        // write it.
        const std::size_t end = text.find("\r\n", from);
        Load.TextArray(n) = text.substr(from, end - from);
        from = end + 2;
    }
}

std::string SippicanReport() {
    std::string text =
        "Flight ID: BENCH01        Date: 06/15/2012\r\nTime: 14:05:09\r\nRelease Point: 39.12 N 104.56 W 100 m\r\n"
        "Sonde Serial Number: 1\r\nSurface Data: 1050.0 mb  20.0 C  50%   2.5 m/s @ 0 deg\r\n   Time   Press ...\r\n\r\n";
    char line[256];
    for (int k = 1; k <= kLines; ++k) {
        // The first data line is at 1049.8, just under the 1050.0 of the surface line, and the
        // last is at 49.9, so pressure falls on every line.
        const double p = 1049.9 - 0.1 * k;
        // Some fields have no blank between them. From k = 3300 the integer has five digits and
        // touches the field before it, as in " 40.010000", so only the column positions separate
        // the two.
        int n = std::snprintf(line, sizeof line, "%7.1f %6.1f %5.1f%5.1f%5d %5.1f", k * 1.0, p, 20 - 0.006 * k, 40.0,
                              100 + 3 * k, 5 - 0.006 * k);
        // n carries the length written so far, and each append starts there. A finished line is
        // 126 characters with its CRLF, well inside the buffer; a longer layout must still fit,
        // because sizeof line - n is unsigned.
        for (int f = 0; f < 9; ++f) n += std::snprintf(line + n, sizeof line - n, " %5.1f", 1.0);
        // Every seventh line carries 0.00 here and the others 4.00, 5.00 or 6.00, so the decoder
        // meets both zero and nonzero values.
        n += std::snprintf(line + n, sizeof line - n, " %5.2f", k % 7 == 0 ? 0.0 : 4.0 + k % 3);
        for (int f = 0; f < 3; ++f) n += std::snprintf(line + n, sizeof line - n, " %5.1f", 2.0);
        std::snprintf(line + n, sizeof line - n, " %5.1f %3d\r\n", 5.0 + k % 20, k % 360);
        text += line;
    }
    return text;
}

std::string AedFile() {
    std::string text;
    char line[96];
    for (int k = 0; k < kLines; ++k) {
        // The elapsed time is split into minutes and seconds, so k = 9999 prints as 166 39. The
        // text has no heading: data starts on its first line.
        std::snprintf(line, sizeof line, "%4d %02d  %5d %6.1f %6.1f %6.1f %3d  %5.1f\r\n", k / 60, k % 60, 150 + 3 * k,
                      1000 - 0.09 * k, 20 - 0.006 * k, 10 - 0.006 * k, k % 360, 5.0 + k % 20);
        text += line;
    }
    return text;
}

void Decode(benchmark::State& state, const std::string& text, void (*decoder)()) {
    const std::string folder = bench::ScratchFolder("velt-bench-radiosonde");
    Paths.DriveFileName = folder + "data.txt";
    Paths.DriveUser = folder;
    vb::WriteFileAtomic(Paths.DriveFileName, text);
    for (auto _ : state) {
        // The head is handed over anew before each decode, so its cost is part of the measured
        // time.
        HandHead(text);
        decoder();
        benchmark::DoNotOptimize(std::as_const(Snd.PresLvl));
    }
    state.counters["levels"] = Snd.PresLvl;
}

// The report is built as an argument, before Decode starts its loop, so generating it is not
// timed.
void BM_LoadSippicanRTSOTenThousandLines(benchmark::State& state) { Decode(state, SippicanReport(), LoadSippicanRTSO); }
BENCHMARK(BM_LoadSippicanRTSOTenThousandLines)->Unit(benchmark::kMillisecond);

void BM_LoadHiDensityTenThousandLines(benchmark::State& state) { Decode(state, AedFile(), LoadHiDensity); }
BENCHMARK(BM_LoadHiDensityTenThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace
