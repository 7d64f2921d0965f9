// A complete interval table ("Meters - AGL" by 1 m) of the Vaisala MW41 one-second ascent to
// about 20 km, which reaches the 16,000-level cap: the levels computed and written to the work
// file, then read back. The ascent is turned into a RAW file of its own in a scratch folder and
// loaded and analysed from it, as the program would open it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "analysis/VeltCalc.h"
#include "analysis/tests/VaisalaEdt.h"
#include "core/ProgramState.h"
#include "output/listings/IntervalLevels.h"
#include "output/listings/ListingState.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"

namespace {

void BM_IntervalTableMetresAgl(benchmark::State& state) {
    const auto rows = velt::test::ReadEdt(std::string(VELT_TESTDATA_DIR) + "/vaisala/vaisala_mw41_edt_20200218_2219.txt");
    if (rows.empty()) {
        state.SkipWithError("the Vaisala ascent is missing");
        return;
    }
    const auto dir = std::filesystem::temp_directory_path() / "velt_interval_bench";
    std::filesystem::create_directories(dir);
    velt::Paths.DriveUser = dir.string() + "/";
    velt::test::FillAscent(rows, 1);
    const std::string raw = (dir / "mw41.raw").string();
    if (!velt::SaveRAW(raw, 0, 0, 0, 0, 0)) {
        state.SkipWithError("the RAW file was not written");
        return;
    }
    velt::Snd = {};
    velt::Paths.DriveFileName = raw;
    velt::LoadRAW("");
    velt::VeltCalc(0);
    velt::List = {};
    velt::List.IntervalMode = velt::intervalkind::MetresAGL;
    velt::List.IntervalStep = 1;
    const long count = velt::CountIntervalLevels(velt::List.IntervalMode, velt::List.IntervalStep);
    velt::List.IntervalLevelCount = std::min(count, velt::kMaxIntervalLevels);
    std::size_t read = 0;
    for (auto _ : state) {
        if (!velt::ComputeIntervalFile({})) state.SkipWithError("the table was not written");
        read = velt::ReadIntervalFile().size();
        benchmark::DoNotOptimize(read);
    }
    if (count < velt::kMaxIntervalLevels || read != static_cast<std::size_t>(velt::kMaxIntervalLevels))
        state.SkipWithError("the table does not reach the 16,000-level cap");
    state.counters["levels"] = static_cast<double>(read);
    state.SetItemsProcessed(state.iterations() * velt::List.IntervalLevelCount);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_IntervalTableMetresAgl)->Unit(benchmark::kMillisecond);

}  // namespace
