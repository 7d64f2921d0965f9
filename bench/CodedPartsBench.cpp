// The part reader over the real GTS file of TEMP and PILOT bulletins: every bulletin (the text
// between its start and end characters) given to the reader in turn, as the load gives it the
// text of one sounding.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "decoders/CodedPartReader.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace {

using namespace velt;

// The bulletins of the file, each as its lines, starting at its first part line.
std::vector<CodedLineFile> Bulletins(const std::string& text) {
    std::vector<CodedLineFile> out;
    std::size_t from = 0;
    while ((from = text.find('\x01', from)) != std::string::npos) {
        const std::size_t end = text.find('\x03', from);
        CodedLineFile b = CodedLines(text.substr(from + 1, end == std::string::npos ? std::string::npos : end - from - 1));
        from = end == std::string::npos ? text.size() : end + 1;
        for (std::size_t k = 0; k < b.lines.size(); ++k) {
            const std::string& l = b.lines[k];
            const bool tag = l.size() >= 5 && l[4] == ' ' && (l.starts_with("TT") || l.starts_with("PP"));
            if (!tag) continue;
            b.next = k;
            out.push_back(std::move(b));
            break;
        }
    }
    return out;
}

void BM_LoadCODEDRealBulletins(benchmark::State& state) {
    const std::string path = (std::filesystem::path(VELT_TESTDATA_DIR) / "temp/gts_TEMP_PILOT_part1.txt").string();
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("sample not available");
        return;
    }
    const std::vector<CodedLineFile> bulletins = Bulletins(vb::ReadFileBytes(path));
    // A bulletin of a lone NIL part is too short a message: its notice is kept, not shown.
    Modes.TimerMode = -1;
    long groups = 0;
    for (auto _ : state) {
        for (const CodedLineFile& b : bulletins) {
            CodedLineFile file = b;
            Load.c_s = file.lines[file.next++];
            Snd.DropsondeFlag = -1;
            Snd.DataForm_s = "CODED";
            LoadCODED(file);
            groups += Coded.TTAAcount + Coded.TTBBcount + Coded.PPBBcount + Coded.PPAAcount;
        }
        benchmark::DoNotOptimize(groups);
    }
    Modes.TimerMode = 0;
    state.SetItemsProcessed(state.iterations() * static_cast<long>(bulletins.size()));
    state.counters["bulletins"] = static_cast<double>(bulletins.size());
}
BENCHMARK(BM_LoadCODEDRealBulletins);

}  // namespace
