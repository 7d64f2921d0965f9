// The format cascade on real files: every load of a data file runs it before any reader, so it
// must stay cheap however large the file. Also the segment scan of a bulletin collection.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/TextSplit.h"
#include "sounding/BulletinScan.h"
#include "sounding/FormatRecognition.h"

namespace {

const char* const kSamples[] = {
    "wyoming/OUN_2011052212.txt",  "bufkit/rap_oun.buf",          "igra2/AUM00011035_first3.txt",
    "temp/gts_TEMP_PILOT_part1.txt", "bufr/temp_small.bufr",        "grib/eta_2004120812_f24.grb",
    "netcdf/sgpsondewnpnC1.b1.20190101.053200.cdf",
};

std::string SamplePath(const char* relative) {
    return (std::filesystem::path(VELT_TESTDATA_DIR) / relative).string();
}

// The cascade on a file already in memory, as the load holds it.
void BM_RecogniseFormat(benchmark::State& state) {
    const std::string path = SamplePath(kSamples[state.range(0)]);
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("sample not available");
        return;
    }
    const std::string bytes = vb::ReadFileBytes(path);
    const std::vector<std::string> head = velt::SplitLines(bytes, 500);
    for (auto _ : state) benchmark::DoNotOptimize(velt::RecogniseFormat(bytes, head));
    state.SetLabel(kSamples[state.range(0)]);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_RecogniseFormat)->DenseRange(0, 6);

// Reading the file and its first lines, then the cascade.
void BM_RecogniseFile(benchmark::State& state) {
    const std::string path = SamplePath(kSamples[state.range(0)]);
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("sample not available");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(velt::RecogniseFile(path));
    state.SetLabel(kSamples[state.range(0)]);
}
BENCHMARK(BM_RecogniseFile)->DenseRange(0, 6);

// The segment scan over a day's GTS bulletins.
void BM_CodedSegments(benchmark::State& state) {
    const std::string path = SamplePath("temp/gts_TEMP_PILOT_part1.txt");
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("sample not available");
        return;
    }
    const std::vector<std::string> lines = velt::SplitLines(vb::ReadFileBytes(path));
    for (auto _ : state) benchmark::DoNotOptimize(velt::CodedSegments(lines, 10000));
}
BENCHMARK(BM_CodedSegments);

}  // namespace
