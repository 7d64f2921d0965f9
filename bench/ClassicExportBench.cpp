// The default classic report of one analysed sounding of 5,000 merged levels, every data group
// on, in the text form and in the spreadsheet form: the blocks, the parameter report frame and
// the file assembly.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "analysis/VeltCalc.h"
#include "bench/ResampledProfile.h"
#include "core/ProgramState.h"
#include "output/export/ClassicReports.h"
#include "output/export/DumpOptions.h"
#include "output/export/HazardIntervals.h"
#include "output/export/ParameterReport.h"
#include "sounding/AnalysisState.h"

namespace {

void BM_DefaultClassicReport(benchmark::State& state) {
    const bool sheet = state.range(0) != 0;
    const auto dir = std::filesystem::temp_directory_path() / "velt_classic_export_bench";
    std::filesystem::create_directories(dir);
    velt::bench::LoadResampled(5000);  // each level carries its wind: 5,000 merged levels
    velt::VeltCalc(0);
    velt::Paths.DriveUser = dir.string() + "/";
    velt::Dump = {};
    velt::Dump.DumpFormat_s = sheet ? "Spreadsheet" : "Textfile";
    velt::Dump.DumpCAT = velt::Dump.DumpIce = velt::Dump.DumpBolt = -1;
    velt::ClassicRunSteps steps;
    steps.DataLister = [](const std::string& work) { velt::DataLister(work); };
    for (auto _ : state) {
        velt::DumpRun = {};
        velt::DumpRun.ExportPath = (dir / "report.txt").string();
        velt::WriteDefaultReport(steps);
    }
    state.counters["levels"] = static_cast<double>(velt::Analysis.AllLvl);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DefaultClassicReport)->Arg(0)->Arg(1)->ArgNames({"spreadsheet"})->Unit(benchmark::kMillisecond);

// The five hazard preparations of one analysed sounding of 5,000 merged levels, each followed by
// the interval columns of the default range (1000 to 9500 ft by 500 ft) in feet above sea level
// and in metres above ground: 180 columns.
void BM_HazardIntervalColumns(benchmark::State& state) {
    velt::bench::LoadResampled(5000);
    velt::VeltCalc(0);
    const struct {
        const char* kind;
        void (*prepare)();
    } kinds[] = {{"CAT", velt::ExportCATprep}, {"WAVE", velt::ExportWAVEprep}, {"ICE", velt::ExportICEprep},
                 {"CBI", velt::ExportCBIprep}, {"BOLT", velt::ExportBOLTprep}};
    long columns = 0;
    for (auto _ : state) {
        columns = 0;
        for (const auto& k : kinds) {
            k.prepare();
            for (long z = 1000; z < 10000; z += 500) {
                benchmark::DoNotOptimize(velt::IntervalData(k.kind, z, 500, "F", "MSL"));
                benchmark::DoNotOptimize(velt::IntervalData(k.kind, z, 500, "M", "AGL"));
                columns += 2;
            }
        }
    }
    state.counters["columns"] = static_cast<double>(columns);
    state.counters["levels"] = static_cast<double>(velt::Analysis.AllLvl);
}
BENCHMARK(BM_HazardIntervalColumns)->Unit(benchmark::kMillisecond);

}  // namespace
