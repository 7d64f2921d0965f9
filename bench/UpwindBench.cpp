// The multi-station forecast: the nearby search over a listing of 32,000 soundings (every one
// measured from the main sounding; none in range, so the search ends at the table), and the
// advection of 30 layers from 20 upwind soundings on the full grid.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "analysis/UpwindForecast.h"
#include "bench/BenchScratch.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ForecastClock.h"
#include "sounding/SoundingIndex.h"

namespace {

using namespace velt;

void BM_SearchNearby32000(benchmark::State& state) {
    Paths.DriveUser = bench::ScratchFolder("velt-upwind");
    vb::ItemWriter out;
    // Latitudes run from 10 to 69 N and longitudes from 0 to 169 E. The closest point to the main
    // sounding at 5 S, 5 W is 10 N, 0 E (i = 1020), already 15 degrees of latitude away, far
    // beyond the range of 20. The numbers start at 10001, so none equals the main sounding's
    // 00001.
    for (long i = 1; i <= 32000; ++i)
        out.writeWhole(i)
            .writeText(std::to_string(10000 + i) + " - STN  sounding of the listing")
            .writeDouble(10 + (i % 60))
            .writeText("N")
            .writeDouble(i % 170)
            .writeText("E")
            .endLine();
    // The folder has to exist before the listing is saved into it.
    std::filesystem::create_directories(ForecastWorkFolder());
    out.save(ForecastWorkFolder() + "MainListing.txt");
    Index.NumVelts = 32000;
    Sys.ForecastRangeKm = 20;
    Snd.VELTINFO = "00001 - MAIN main sounding";
    Snd.LatDM = 5;
    Snd.LatHem = "S";
    Snd.LonDM = 5;
    Snd.LonHem = "W";
    Snd.WindLvl = 0;
    platform::RecordingServices services;
    // Declared after the recorder, so it is destroyed first and the recorder outlives its use.
    platform::ScopedServices scoped{services};
    for (auto _ : state) benchmark::DoNotOptimize(SearchNearby());
    std::filesystem::remove_all(Paths.DriveUser);
}
BENCHMARK(BM_SearchNearby32000)->Unit(benchmark::kMillisecond);

void BM_AdvectUpwind30Layers20Soundings(benchmark::State& state) {
    UpwindSearchState& u = Upwind;
    u = {};
    u.MainListLine = "MAIN         listing";
    u.NumUpwind = 20;
    // NumUpwind must be set by now, as it sizes the tables. Row 0 is the main sounding and rows 1
    // to 20 the upwind ones; level 0 is used too.
    for (auto* g : {&u.UpPRS, &u.UpTMP, &u.UpDPT, &u.UpU, &u.UpV}) g->redim(u.NumUpwind, kUpwindTopLevel);
    u.UpName.redim(u.NumUpwind);
    u.UpRange.redim(u.NumUpwind);
    u.UpName(0) = "MAIN         ";
    u.NumLayers = 30;
    u.LayerWind.redim(30, 2);
    // One slot more than the layers, because they count from 1; slot 0 stays empty.
    u.LayerUpwind.assign(31, {});
    for (long k = 1; k <= 20; ++k) {
        // Names are padded to 13 characters, as "MAIN" is in row 0 and at the start of
        // MainListLine: "UP9" takes 10 blanks, "UP10" takes 9.
        u.UpName(k) = "UP" + std::to_string(k) + std::string(k < 10 ? 10 : 9, ' ');
        u.UpRange(k) = static_cast<float>(40 * k);
    }
    for (long L = 1; L <= 30; ++L) {
        u.LayerWind(L, 1) = 270;
        u.LayerWind(L, 2) = static_cast<int16_t>(10 + L);
        // Every layer lists all 20 soundings, so no layer has a shorter search than another.
        for (long k = 1; k <= 20; ++k) u.LayerUpwind[static_cast<std::size_t>(L)].push_back(u.UpName(k));
    }
    for (long k = 0; k <= 20; ++k)
        for (long n = 0; n <= kUpwindTopLevel; ++n) {
            u.UpPRS(k, n) = static_cast<float>(1000 - 6 * n);
            // Each sounding is 0.1 warmer than the one before: k = 20 at n = 10 gives 20 - 6 + 2 =
            // 16, with a dew point of 11.
            u.UpTMP(k, n) = static_cast<float>(20 - 0.6 * n + 0.1 * k);
            u.UpDPT(k, n) = u.UpTMP(k, n) - 5;
            u.UpU(k, n) = 10;
            u.UpV(k, n) = 5;
        }
    FcstClock.ForecastHour = 12;
    Sys.AdvectionRate = 50;
    for (auto _ : state) {
        AdvectUpwind();
        benchmark::DoNotOptimize(Snd.PresLvl);
    }
}
BENCHMARK(BM_AdvectUpwind30Layers20Soundings)->Unit(benchmark::kMicrosecond);

}  // namespace
