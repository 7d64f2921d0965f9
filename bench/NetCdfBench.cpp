// The netCDF read of the real ARM radiosonde file (4,176 one-second levels): the whole read with
// its nine runs of ncdump (the header and eight variables), the pauses before each per-variable
// read, the assembly and the load of the generated text; and, in-process, the column read of
// the pressure dump, which finds the level of each of its 4,176 lines.
#include <benchmark/benchmark.h>

#include <utility>

#include <filesystem>
#include <string>

#include "bench/BenchGui.h"
#include "bench/BenchScratch.h"
#include "core/OutsidePrograms.h"
#include "core/ProgramState.h"
#include "formats/DumpText.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfExtract.h"
#include "formats/NetCdfRead.h"
#include "formats/NetCdfState.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"
#include "sounding/CurrentSounding.h"

namespace {

const std::string kArm = std::string(VELT_TESTDATA_DIR) + "/netcdf/sgpsondewnpnC1.b1.20190101.053200.cdf";

void BM_NetCdfArmRead(benchmark::State& state) {
    if (!std::filesystem::exists(kArm) || velt::FindOnSearchPath("ncdump", velt::ProgramSearchPath()).empty()) {
        state.SkipWithError("the ARM file or ncdump is not available");
        return;
    }
    velt::bench::EnsureGuiApplication();
    platform::QtServices services;
    platform::ScopedServices useServices(services);
    platform::ScriptedPrompts prompts(false);
    platform::ScopedPrompts usePrompts(prompts);
    velt::Paths.DriveUser = velt::bench::ScratchFolder("velt-netcdf-bench");
    for (auto _ : state) {
        velt::Snd = {};
        velt::Paths.DriveFileName = kArm;
        velt::Paths.DriveD = std::filesystem::path(kArm).parent_path().string() + "/";
        velt::Paths.DataFileName = velt::Snd.VELTNAME = std::filesystem::path(kArm).filename().string();
        velt::netCDFdecoderBINARY();
        if (velt::Snd.PresLvl != 4176) state.SkipWithError("the file did not load");
    }
    std::filesystem::remove_all(velt::Paths.DriveUser);
}
BENCHMARK(BM_NetCdfArmRead)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NetCdfPressureColumn(benchmark::State& state) {
    const std::string ncdump = velt::FindOnSearchPath("ncdump", velt::ProgramSearchPath());
    if (!std::filesystem::exists(kArm) || ncdump.empty()) {
        state.SkipWithError("the ARM file or ncdump is not available");
        return;
    }
    velt::bench::EnsureGuiApplication();
    platform::QtServices services;
    platform::ScopedServices useServices(services);
    velt::Paths.DriveUser = velt::bench::ScratchFolder("velt-netcdf-bench");
    velt::RunDumpUtility(ncdump, {"-v", "pres", "-f", "fortran", kArm}, "CDF_Shell_Prs.txt");
    velt::NetCdfModule& m = velt::NetCdf;
    m = velt::NetCdfModule{};
    m.SingleFlag = -1;
    m.CDFLevels = 4176;
    m.ShellOutPath = velt::Paths.DriveUser + "CDF_Shell_Prs.txt";
    for (auto _ : state) {
        velt::UnpackNetParameter(1, 1, m.CDFLevels, 1);
        benchmark::DoNotOptimize(std::as_const(velt::Grids.CDFValues(4176)));
    }
    if (m.CDFValueCount != 4176) state.SkipWithError("the column was not read whole");
    std::filesystem::remove_all(velt::Paths.DriveUser);
}
BENCHMARK(BM_NetCdfPressureColumn)->Unit(benchmark::kMillisecond);

}  // namespace
