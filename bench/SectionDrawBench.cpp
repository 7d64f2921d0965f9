// One whole drawing of a four-panel distance section of 60 soundings with 100 wind levels
// each and the winds on, on a recording surface of the screen page: the quality filter over
// every wind level, the layout, the wind speed range, the scales of each panel, the sounding
// lines, the labels and the frames. (Terrain, the wind symbols and the colour fill are drawn
// by their own parts through the drawing's hooks, which this program leaves empty.)
#include <benchmark/benchmark.h>

#include <utility>

#include <string>

#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "diagram/DrawColors.h"
#include "platform/RecordingSurface.h"
#include "xsection/SectionAxes.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"

namespace {

constexpr int kSoundings = 60;
constexpr int kWindLevels = 100;

void MakeSection() {
    using namespace velt;
    Section.Method = "DISTANCE";
    Section.iSetX = kSoundings;
    XData.MaxPTLvlX = 1;
    XData.MaxWindLvlX = kWindLevels;
    XData.MaxAllLvlX = 1;
    SizeSectionArrays();
    XData.SNRFlag = 1;
    XData.SNRName = "SNR";
    XData.snrWindLvl = kWindLevels;
    XData.HGTxAll.redim(kSoundings, kWindLevels);
    XData.DIRxAll.redim(kSoundings, kWindLevels);
    XData.SPDxAll.redim(kSoundings, kWindLevels);
    XData.VVELxAll.redim(kSoundings, kWindLevels);
    for (int i = 1; i <= kSoundings; ++i) {
        XData.PosX(i) = 25.0f * (i - 1);
        XData.SourceFileX(i) = "S" + std::to_string(i) + ".RAW";
        XData.InfoX(i) = "72469 DNR 2026-12-19 12:00";
        XData.PTLvlX(i) = 1;
        XData.PRSx(i, 1) = 850;
        XData.ElevXM(i) = 300;
        for (int k = 1; k <= kWindLevels; ++k) {
            XData.HGTxAll(i, k) = 150.0 * k;
            XData.DIRxAll(i, k) = int16_t(180 + k);
            XData.SPDxAll(i, k) = float(k % 60);
            XData.SNRx(i, k) = float((i + k) % 30);
        }
    }
    XData.MaxSPDx = 59;
    Words.DataSet_s = "bench.crx";
    SectionView.SectionPanels = 4;
    XOpts.PlotWindsTF = -1;
    XOpts.SNRthresh = 5;
}

void BM_SectionGraphXFourPanels(benchmark::State& state) {
    using namespace velt;
    platform::RecordingSurface screen;
    Draw.DrawSurface = &screen;
    ReverseColors();
    SetSectionFonts();
    MakeSection();
    for (auto _ : state) {
        screen.clearCalls();
        CrossSection_GraphX();
        benchmark::DoNotOptimize(std::as_const(XDraw.PosX(kSoundings)));
    }
    state.counters["calls"] = double(screen.calls().size());
    Draw.DrawSurface = nullptr;
    Words.DataSet_s.clear();
}
BENCHMARK(BM_SectionGraphXFourPanels)->Unit(benchmark::kMillisecond);

}  // namespace
