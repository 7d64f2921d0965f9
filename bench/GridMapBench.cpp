// The grid map: the full map of the real Eta file's grid (its 93 x 65 points dotted and the
// shipped map data of its rectangle drawn) on a 540-pixel picture, and the nearest-point search
// of map number 240 over a grid of 1,121 x 881 points.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/BenchGui.h"
#include "core/ProgramState.h"
#include "formats/GribDriver.h"
#include "formats/GridArrays.h"
#include "platform/ImageSurface.h"
#include "tools/maps/GridFinders.h"
#include "tools/maps/GridMapState.h"
#include "tools/maps/MapGeometry.h"

namespace {

namespace fs = std::filesystem;

void BM_MakeFullGridMap(benchmark::State& state) {
    const std::string path = (fs::path(VELT_TESTDATA_DIR) / "grib/eta_2004120812_f24.grb").string();
    if (!fs::exists(path)) {
        state.SkipWithError("sample not available");
        return;
    }
    velt::bench::EnsureGuiApplication();
    velt::Paths.DriveFileName = path;
    velt::Paths.DataFileName = "eta_2004120812_f24.grb";
    velt::Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    velt::Words.MSG.clear();
    velt::grib::GRIDdecoder();
    velt::GridMap = {};
    velt::GridMap.gLats = static_cast<int32_t>(velt::Grids.Grid5D(1, 0, 0, 0, 5).value());
    velt::GridMap.gLons = static_cast<int32_t>(velt::Grids.Grid5D(1, 0, 0, 0, 6).value());
    platform::ImageSurface picture(540, 540);
    for (auto _ : state) velt::gridmap::MakeMap(picture, "restore", {});
    velt::Grids = {};
}
BENCHMARK(BM_MakeFullGridMap)->Unit(benchmark::kMillisecond);

void BM_FindNearestGridPoint(benchmark::State& state) {
    constexpr long nx = 1121, ny = 881;
    velt::Grids = {};
    velt::Grids.LatLon3D.redim({nx, ny, 2});
    for (long r = 1; r <= ny; ++r)
        for (long c = 1; c <= nx; ++c) {
            velt::Grids.LatLon3D(c, r, 1) = 20 + 0.04 * static_cast<double>(r);
            velt::Grids.LatLon3D(c, r, 2) = -130 + 0.06 * static_cast<double>(c);
        }
    velt::GridMap = {};
    velt::GridMap.gLons = nx, velt::GridMap.gLats = ny;
    velt::GridMap.CursorLat = 35.2f, velt::GridMap.CursorLon = -97.4f;
    for (auto _ : state) {
        velt::gridmap::FindNearestGridPoint();
        benchmark::DoNotOptimize(velt::Grids.GridPick(1, 1));
    }
    velt::Grids = {};
}
BENCHMARK(BM_FindNearestGridPoint)->Unit(benchmark::kMillisecond);

}  // namespace
