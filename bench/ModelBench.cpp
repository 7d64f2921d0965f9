// Listing and decoding every sounding of a BUFKIT file: the real RAP file (22 blocks) and a
// generated ensemble file of 20 members of its 22 blocks. Each decode reads the file again from
// its start to the chosen block, so the ensemble file costs the most at its last member.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchScratch.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "decoders/ModelDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextListings.h"

namespace {

using namespace velt;

constexpr int kMembers = 20;

std::string RapFile() {
    const std::string path = (std::filesystem::path(VELT_TESTDATA_DIR) / "bufkit/rap_oun.buf").string();
    return std::filesystem::exists(path) ? vb::ReadFileBytes(path) : std::string();
}

// The RAP file's profile blocks, each member's under its own label line before "SNPARM".
std::string EnsembleFile(const std::string& rap) {
    const std::string blocks = rap.substr(0, rap.find("STN YYMMDD/HHMM"));
    std::string text;
    for (int m = 1; m <= kMembers; ++m) text += "SREF MEMBER " + std::to_string(m) + "\r\n" + blocks;
    return text;
}

void ListAndDecode(benchmark::State& state, const std::string& text, const char* form) {
    if (text.empty()) {
        state.SkipWithError("sample not available");
        return;
    }
    const std::string folder = bench::ScratchFolder("velt-bench-model");
    Paths.DriveFileName = folder + "model.buf";
    Paths.DataFileName = "model.buf";
    Paths.DriveUser = folder;
    vb::WriteFileAtomic(Paths.DriveFileName, text);
    const std::vector<std::string> head = SplitLines(text, kHeaderLines);
    long levels = 0;
    for (auto _ : state) {
        Snd.DataForm_s = form;
        ListTextFormat(form, text, head);
        const std::string word = Snd.DataForm_s;
        levels = 0;
        for (long n = 1; n <= Index.NumVelts; ++n) {
            Snd.DataForm_s = word;
            Snd.VELTINFO = Index.SoundingList(n);
            LoadBUFKIT(0);
            levels += Snd.PresLvl;
        }
        benchmark::DoNotOptimize(levels);
    }
    state.counters["soundings"] = static_cast<double>(Index.NumVelts);
    state.counters["levels"] = static_cast<double>(levels);
}

void BM_BufkitRapEverySounding(benchmark::State& state) { ListAndDecode(state, RapFile(), "BUFKIT"); }
BENCHMARK(BM_BufkitRapEverySounding)->Unit(benchmark::kMillisecond);

void BM_BufkitEnsembleEverySounding(benchmark::State& state) {
    const std::string rap = RapFile();
    ListAndDecode(state, rap.empty() ? rap : EnsembleFile(rap), "BUFKIT");
}
BENCHMARK(BM_BufkitEnsembleEverySounding)->Unit(benchmark::kMillisecond);

}  // namespace
