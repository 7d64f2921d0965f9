// The GRIB reader on the real model file (920,238 bytes, 154 edition-2 messages, 181
// products): the scan run that sets up the grid matrix of its 93 x 65 Lambert grid, and one
// generation run over every product for the four points in the middle of the grid.
#include <benchmark/benchmark.h>

#include <utility>

#include <filesystem>
#include <string>

#include "core/ProgramState.h"
#include "formats/GribDriver.h"
#include "formats/GribState.h"
#include "formats/GridArrays.h"

namespace {

namespace fs = std::filesystem;
namespace grib = velt::grib;

bool UseSample(benchmark::State& state) {
    const std::string path = (fs::path(VELT_TESTDATA_DIR) / "grib/eta_2004120812_f24.grb").string();
    if (!fs::exists(path)) {
        state.SkipWithError("sample not available");
        return false;
    }
    velt::Paths.DriveFileName = path;
    velt::Paths.DataFileName = "eta_2004120812_f24.grb";
    return true;
}

void Scan() {
    velt::Words.MSG.clear();
    grib::GRIDdecoder();
}

void BM_GribScanRun(benchmark::State& state) {
    if (!UseSample(state)) return;
    for (auto _ : state) {
        Scan();
        benchmark::DoNotOptimize(std::as_const(grib::Grib.GRIBcount));
    }
    if (grib::Grib.GRIBstatus_s == "error") state.SkipWithError("the scan run failed");
}
BENCHMARK(BM_GribScanRun)->Unit(benchmark::kMillisecond);

void BM_GribGenerationRun(benchmark::State& state) {
    if (!UseSample(state)) return;
    Scan();
    velt::Grids.GridPick.redim(4, 2);
    const float picks[4][2] = {{47, 33}, {48, 33}, {47, 34}, {48, 34}};
    for (int k = 1; k <= 4; ++k) {
        velt::Grids.GridPick(k, 1) = picks[k - 1][0];
        velt::Grids.GridPick(k, 2) = picks[k - 1][1];
    }
    velt::Grids.Grid5D(0, 1, 1, 1, 1) = 1.0;
    for (auto _ : state) {
        velt::Words.MSG = "generating";
        grib::GRIDdecoder();
        benchmark::DoNotOptimize(std::as_const(velt::Grids.FieldData3D(1, 13, 3)));
    }
    if (grib::Grib.GRIBstatus_s == "error") state.SkipWithError("the generation run failed");
}
BENCHMARK(BM_GribGenerationRun)->Unit(benchmark::kMillisecond);

}  // namespace
