// One step of the skew-T beside the section while an arrow key is held (fast stepping): the
// next sounding of a 20-sounding distance section made the current sounding, written to
// "Interactive.dat", read back, analysed and drawn into the picture beside the section with
// the scales held since the first step, the section's values saved and put back around it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/LookupTables.h"
#include "bench/BenchGui.h"
#include "bench/BenchScratch.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "diagram/DrawColors.h"
#include "diagram/FontPalette.h"
#include "diagram/ReferenceCurves.h"
#include "platform/ImageSurface.h"
#include "xsection/CrxFile.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionOpen.h"
#include "xsection/SectionState.h"
#include "xsection/SectionWideSkewT.h"

namespace {

constexpr long kSegments = 20;
constexpr int kLevels = 60, kWinds = 40;

// Sounding k, 0.5 degrees north of the one before, a little warmer each.
velt::CrxSegment Sounding(long k) {
    velt::CrxSegment s;
    s.DataForm = "CSV";
    s.Name = "snd" + std::to_string(k) + ".csv";
    s.Info = "72357 OUN  " + std::to_string(k);
    s.PresLvl = kLevels;
    s.WindLvl = kWinds;
    s.ElevM = 357;
    s.Lat = 30 + 0.5 * static_cast<double>(k);
    s.LatHem = "N";
    s.Lon = 97.4;
    s.LonHem = "W";
    for (int j = 0; j < kLevels; ++j) {
        velt::CrxLevel l;
        l.PRS = 1000.0f - 15.0f * static_cast<float>(j);
        l.TMP = 25.0f + 0.2f * static_cast<float>(k) - 1.2f * static_cast<float>(j);
        l.DPT = 15.0f - 1.5f * static_cast<float>(j);
        s.Levels.push_back(l);
    }
    for (int w = 0; w < kWinds; ++w)
        s.Winds.push_back({300.0 * w, static_cast<int16_t>(180 + w), 10.0f + static_cast<float>(w), 0, 0, 0});
    return s;
}

}  // namespace

static void BM_WideSkewTFastStep(benchmark::State& state) {
    using namespace velt;
    bench::EnsureGuiApplication();
    const std::string folder = velt::bench::ScratchFolder();
    Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    Paths.DriveUser = Paths.DriveAllUsers = Paths.DriveConfigs = Paths.DriveX = folder;
    MakeWETFile();
    MakeSATFile();
    SetFonts();
    ReverseColors();
    Curves();

    CrxHeader h;
    h.Creator = "VELT 6.9";
    h.Stamp = "6946/XS01";
    h.Folder = folder;
    h.Method = "DISTANCE";
    h.FilesIncluded = FilesIncludedText(kSegments);
    h.TimeUnits = "Hours";
    vb::ItemWriter out;
    WriteHeader(out, h);
    for (long k = 1; k <= kSegments; ++k) WriteSegment(out, Sounding(k));
    out.save(folder + "wide.crx");
    Words.DataSet_s = "wide.crx";
    CrossSection_Initialize();

    platform::ImageSurface section(644, 480), picture(151, 285);
    Draw.DrawSurface = &section;
    XSkewTLinks.Picture = [&picture]() -> platform::Surface* { return &picture; };
    SectionView.WideSkewTOn = -1;
    // The first step draws with the sounding's own scales, then the key repeats.
    XInput.ReloadSkewT = -1;
    CrossSection_WideSkewTplot(xkey::Right);
    XInput.Flickery = -1;
    HoldSkewTScales();
    for (auto _ : state) {
        XInput.ReloadSkewT = -1;
        CrossSection_WideSkewTplot(xkey::Right);
        benchmark::DoNotOptimize(picture.image().constBits());
    }
    if (Section.iSetX != kSegments || Layout.LastDrawnName.empty()) state.SkipWithError("no sounding was drawn");
    ReleaseSkewTScales();
    XInput = {};
    XSkewTLinks = {};
    Draw.DrawSurface = nullptr;
    Words.DataSet_s.clear();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WideSkewTFastStep)->Unit(benchmark::kMillisecond);
