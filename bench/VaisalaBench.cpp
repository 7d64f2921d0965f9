// The real MW41 fixed-column export (3,837 lines) recognised by the Vaisala recogniser and decoded:
// the key tests over its first 50 lines, the column plan of its header and units lines, and the
// cuts, conversions and level gate of its 3,806 data lines.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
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
        benchmark::DoNotOptimize(Snd.PresLvl);
    }
    if (Snd.PresLvl != 3450) state.SkipWithError("the export did not decode to its 3450 levels");
    state.counters["levels"] = Snd.PresLvl;
}
BENCHMARK(BM_RecogniseAndDecodeMw41Export)->Unit(benchmark::kMillisecond);

}  // namespace
