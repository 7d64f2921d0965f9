// The real MW41 fixed-column export (3,837 lines) recognised by the Vaisala recogniser and decoded:
// the key tests over its first 50 lines, the column plan of its header and units lines, and the
// cuts, conversions and level gate of its 3,806 data lines. And a generated EDT listing of
// 10,000 data lines through the EDT decoder's passes.
#include <benchmark/benchmark.h>

#include <utility>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "bench/BenchScratch.h"
#include "decoders/DecoderFind.h"
#include "decoders/VaisalaDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace {

using namespace velt;

void BM_RecogniseAndDecodeMw41Export(benchmark::State& state) {
    const std::string path = (std::filesystem::path(VELT_TESTDATA_DIR) / "vaisala/vaisala_mw41_edt_20200218_2219.txt").string();
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("sample not available");
        return;
    }
    InstallVaisalaDecoders();
    Paths.DriveFileName = path;
    Paths.DataFileName = "vaisala_mw41_edt_20200218_2219.txt";
    const std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(path), 500);
    Load.TextArray.redim(1, 500);
    for (std::size_t i = 0; i < lines.size(); ++i) Load.TextArray(static_cast<long>(i) + 1) = lines[i];
    for (auto _ : state) {
        VaisalaFinder();
        benchmark::DoNotOptimize(std::as_const(Snd.PresLvl));
    }
    if (Snd.PresLvl != 3450) state.SkipWithError("the export did not decode to its 3450 levels");
    state.counters["levels"] = Snd.PresLvl;
}
BENCHMARK(BM_RecogniseAndDecodeMw41Export)->Unit(benchmark::kMillisecond);

// An EDT listing: header, the start mark, a units line and `lines` one-second steps of a
// rising sonde (9-character fields, kelvin, the position at 142 and 152).
std::string EdtListing(long lines) {
    std::string text = "Information about map: EDT\r\nRS-Number: X1234\r\n----------\r\n  Time  Temp\r\n******************\r\n\r\n";
    text += "  time\r\n";
    const auto field = [](std::string& line, long end, const std::string& value) {
        line.replace(static_cast<std::size_t>(end) - value.size(), value.size(), value);
    };
    for (long n = 0; n < lines; ++n) {
        std::string line(160, ' ');
        field(line, 9, std::to_string(n));
        field(line, 29, vb::Format(288.15 - n * 0.006, "0.00"));
        field(line, 69, std::to_string(1600 + n * 5));
        field(line, 79, vb::Format(850.0 - n * 0.08, "0.00"));
        field(line, 89, vb::Format(280.15 - n * 0.007, "0.00"));
        field(line, 109, std::to_string(n % 360));
        field(line, 119, vb::Format(5.0 + (n % 30) * 0.5, "0.0"));
        field(line, 149, "-97.4400");
        field(line, 159, "35.1800");
        text += line + "\r\n";
    }
    return text;
}

void BM_DecodeEdtListing(benchmark::State& state) {
    const std::string folder = bench::ScratchFolder("velt-bench-edt");
    Paths.DriveFileName = folder + "edt.txt";
    Paths.DataFileName = "edt.txt";
    vb::WriteFileAtomic(Paths.DriveFileName, EdtListing(10000));
    for (auto _ : state) {
        LoadVaisalaEDT();
        benchmark::DoNotOptimize(std::as_const(Snd.PresLvl));
    }
    if (Snd.PresLvl != 10000) state.SkipWithError("the listing did not decode to its 10,000 levels");
    state.counters["levels"] = Snd.PresLvl;
}
BENCHMARK(BM_DecodeEdtListing)->Unit(benchmark::kMillisecond);

}  // namespace
