// Opening a long section dataset in the section window: the first pass over every segment
// (the checks and the level capacities), the sizing of every array and the second pass that
// fills them, as CrossSection.Initialize runs them.
#include <benchmark/benchmark.h>

#include <utility>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchScratch.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "xsection/CrxFile.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionOpen.h"
#include "xsection/SectionState.h"

namespace {

constexpr long kSegments = 1000;
constexpr int kLevels = 60, kWinds = 40, kMerged = 20;

// Sounding k of a distance section running north, 0.1 degrees (about 6 nm) apart.
velt::CrxSegment Sounding(long k) {
    velt::CrxSegment s;
    s.DataForm = "CSV";
    s.Name = "snd" + std::to_string(k) + ".csv";
    s.Info = "72357 OUN  DTG: 2024-05-01 12:00:00";
    // These counts are stored apart from the rows themselves, so each loop below runs to the same
    // constant or field and the two agree.
    s.PresLvl = kLevels;
    s.WindLvl = kWinds;
    s.AllLvl = kMerged;
    s.ElevM = 357;
    s.Lat = 20 + 0.1 * static_cast<double>(k);
    s.LatHem = "N";
    s.Lon = 97.4;
    s.LonHem = "W";
    s.MillibarRows = 100;
    s.ShearRows = 10;
    for (int j = 0; j < kLevels; ++j) {
        velt::CrxLevel l;
        // Pressure falls from 1000 at j = 0 to 115 at j = 59, so it stays positive; raising
        // kLevels past 67 would take it below zero. The dew point starts 10 degrees under the
        // temperature and drops faster, so it never exceeds it.
        l.PRS = 1000.0f - 15.0f * static_cast<float>(j);
        l.TMP = 25.0f - 1.2f * static_cast<float>(j);
        l.DPT = 15.0f - 1.5f * static_cast<float>(j);
        l.Cloud = j % 7 == 0 ? "BKN" : "";
        l.Turbulence = j % 5 == 0 ? "MOD" : "";
        s.Levels.push_back(l);
    }
    for (int w = 0; w < kWinds; ++w)
        s.Winds.push_back({300.0 * w, static_cast<int16_t>(180 + w), 10.0f + static_cast<float>(w), 0, 0, 0});
    for (int m = 0; m < kMerged; ++m) s.Merged.push_back({1000 * m, "LGT", "", ""});
    for (long p = 1; p <= s.MillibarRows; ++p) s.Millibars.push_back({0.5f * static_cast<float>(p), 0, 0, 0});
    for (int r = 0; r < s.ShearRows; ++r) s.Shear.push_back({500 * r, 0.5f});
    return s;
}

}  // namespace

// Writes the dataset once, before the timed loop, so the figure covers opening it and not
// generating it.
static void BM_OpenSection1000Segments(benchmark::State& state) {
    const std::string folder = velt::bench::ScratchFolder();
    velt::CrxHeader h;
    h.Creator = "VELT 6.9";
    h.Stamp = "6946/XS01";
    h.Folder = folder;
    h.Method = "DISTANCE";
    h.FilesIncluded = velt::FilesIncludedText(kSegments);
    h.TimeUnits = "Hours";
    vb::ItemWriter out;
    velt::WriteHeader(out, h);
    for (long k = 1; k <= kSegments; ++k) velt::WriteSegment(out, Sounding(k));
    // The name is joined straight to the folder, which must therefore end in a separator for the
    // file to land inside it.
    out.save(folder + "long.crx");

    velt::Paths.DriveX = folder;
    for (auto _ : state) {
        // Set again on every pass because the check after the loop takes an empty name as a failed
        // open.
        velt::Words.DataSet_s = "long.crx";
        velt::CrossSection_Initialize();
        benchmark::DoNotOptimize(std::as_const(velt::XData.PosX(velt::Section.iSetX)));
    }
    // Looks at the state left by the last pass only. SkipWithError does not return, so the folder
    // is still removed below.
    if (velt::Section.iSetX != kSegments || velt::Words.DataSet_s.empty() || velt::Section.StatusMSG == "error")
        state.SkipWithError("the dataset did not open whole");
    // Counts segments, not openings, so the reported rate is segments per second.
    state.SetItemsProcessed(state.iterations() * kSegments);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenSection1000Segments)->Unit(benchmark::kMillisecond);
