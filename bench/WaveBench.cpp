// The streamlines of the mountain-wave window's all-waves view: ten wave levels of one mountain
// drawn across the 4,700-unit plot into a 1288 x 960 image, the solid line of the predominant
// wave one unit a step and the others dotted, each drawn twice as the window draws it (at once
// and into its kept picture).
#include <benchmark/benchmark.h>

#include "analysis/MountainWaveResults.h"
#include "analysis/WaveSettings.h"
#include "bench/BenchGui.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/DrawColors.h"
#include "diagram/WaveDiagram.h"
#include "platform/ImageSurface.h"
#include "sounding/CurrentSounding.h"

static void BM_WaveStreamlinesOfTheAllWavesView(benchmark::State& state) {
    using namespace velt;
    bench::EnsureGuiApplication();
    ReverseColors();
    platform::ImageSurface image(1288, 960);
    image.Scale(0, 0, platform::kNominalPageWidth, platform::kNominalPageHeight);
    Draw.DrawSurface = &image;
    Layout.DiagTop = 620;
    Layout.DiagHeight = 3500;
    Layout.DiagBottom = 4120;
    Layout.DiagLeft = 1300;
    Layout.DiagWidth = 4700;
    Layout.MBbase = 1000;
    Snd.MtnFlag(1) = 1;
    WaveCfg.WaveTopPress = 100;
    WaveCfg.WaveDecay = -1;
    Waves.AllWaveMode = -1;
    auto& d = WaveDraw;
    d.Crest1X = d.Wave1X = 1920;
    d.XPerUnit = 100;
    for (auto _ : state) {
        for (int level = 1; level <= 10; ++level) {
            d.WaveLenUnits = d.WaveLenNm = static_cast<float>(4 + level);
            d.WaveLvlPress = static_cast<int16_t>(950 - 80 * level);
            Words.MSG = level == 4 ? "thick" : "thin";
            DrawStreamline(d.Wave1X, level == 4 ? 12 : 44, static_cast<float>(300 + 50 * level));
        }
        benchmark::DoNotOptimize(image.image().constBits());
    }
    Words.MSG.clear();
    Waves = {};
    WaveCfg = {};
    WaveDraw = {};
    Draw.DrawSurface = nullptr;
}
BENCHMARK(BM_WaveStreamlinesOfTheAllWavesView)->Unit(benchmark::kMillisecond);
