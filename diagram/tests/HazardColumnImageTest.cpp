// The hazard column drawn offscreen on the image surface: the puff bulges repeat exactly with
// a fixed seed, and the lightning bolts are outlined and flood-filled yellow.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analysis/ProfileLookups.h"
#include "core/settings/HazardSettings.h"
#include "app/HookWiring.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/Graph.h"
#include "diagram/HazardColumn.h"
#include "diagram/LayerBands.h"
#include "diagram/Transforms.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/ImageSurface.h"

namespace velt {
namespace {

constexpr QRgb kBoltYellow = 0xFFFFFF00;

class HazardColumnImageTest : public test::DiagramTest {
protected:
    void SetUp() override {
        test::DiagramTest::SetUp();
        StandardLayout();
        Cfg.DiagramType = 1;
        Bands = {};
        HazardColumn = {};
        ToolReplay = {};
        AnalyzeToolbar = {};
        Haz = {};
        SetFonts();
        SmallSounding({1000, 850, 700, 500, 300, 200}, {0, 5000, 10000, 18000, 30000, 39000});
        Analysis.AllLvl = 6;
        Snd.ElevF = 0;
        Snd.ElevM = 0;
        Layout.ToolLeft = 4600;
        Layout.ToolRight = 6400;
        Layout.SurfaceY = Layout.DiagBottom;
        Cfg.ShadeGroundBlock = -1;
        Clouds({{"BKN", 3000, 5000}, {"BKN", 5000, 18000}, {"OVC", 20000, 30000}});
    }
    void TearDown() override {
        Draw.DrawSurface = nullptr;
        Bands = {};
        HazardColumn = {};
        ToolReplay = {};
        AnalyzeToolbar = {};
        Haz = {};
        test::DiagramTest::TearDown();
    }

    static void Clouds(const std::vector<std::tuple<std::string, int32_t, int32_t>>& layers) {
        const long n = static_cast<long>(layers.size());
        Snd.CloudCount = static_cast<int16_t>(n);
        Snd.CloudAmount.redim(n);
        Snd.CloudType.redim(n);
        Snd.CloudBase.redim(n);
        Snd.CloudTop.redim(n);
        for (long i = 1; i <= n; ++i) {
            const auto& [amount, base, top] = layers[static_cast<std::size_t>(i - 1)];
            Snd.CloudAmount(i) = amount;
            Snd.CloudType(i) = "CU";
            Snd.CloudBase(i) = base;
            Snd.CloudTop(i) = top;
        }
    }

    // The column drawn on a fresh 644 x 480 picture of the 6440 x 4800 page.
    QImage Render(uint32_t seed) {
        platform::ImageSurface image(644, 480);
        image.Scale(0, 0, 6440, 4800);
        Draw.DrawSurface = &image;
        Draw.PixPerUnitX = Draw.PixPerUnitY = 0.1f;
        HazardColumn.PuffSeed = [seed](int layer) { return seed + static_cast<uint32_t>(layer); };
        float waveRight = 0;
        PlotHazards(waveRight);
        Draw.DrawSurface = nullptr;
        return image.image().copy();
    }
};

TEST_F(HazardColumnImageTest, AFixedSeedDrawsTheSamePicture) {
    const QImage first = Render(7);
    const QImage second = Render(7);
    EXPECT_TRUE(first == second);
    // The seed reaches the bulges: another one moves them.
    EXPECT_FALSE(first == Render(8));
}

TEST_F(HazardColumnImageTest, BoltsAreFilledYellowInsideTheirOutline) {
    const double bottom = GetPRESS(8500 * 0.3048), top = GetPRESS(12000 * 0.3048);
    AnalyzeToolbar.cmdBolt = [=] {
        ToolReplay.LtngBasePrs = static_cast<float>(bottom);
        ToolReplay.LtngTopPrs = static_cast<float>(top);
        ToolReplay.LtngBaseY = Skew(bottom, "");
        ToolReplay.LtngTopY = Skew(top, "");
    };
    const QImage picture = Render(7);
    // The bolts' top edge (from 44 to 70 of the 70 units of their width, times the scale),
    // 10 units down from their top, is inside the fill.
    const double h = ToolReplay.LtngBaseY - ToolReplay.LtngTopY;
    const double s = h < 50 ? 1 : h < 200 ? 2 : 2.5;
    double y0 = (ToolReplay.LtngBaseY + ToolReplay.LtngTopY) / 2 - 40 * s;
    y0 = std::max(y0, static_cast<double>(Skew(GetPRESS(18000 * 0.3048), "")));
    const double xm = 4600 + 900;
    const std::vector<double> starts = {4600 + (xm - 4600) / 2.3 + 60 - 20 * s, 6400 - (6400 - xm) / 1.5 + 60 - 20 * s};
    for (double x0 : starts) {
        const int px = static_cast<int>((x0 + 44 * s) / 10), py = static_cast<int>((y0 + 14 * s) / 10);
        EXPECT_EQ(picture.pixel(px, py), kBoltYellow) << x0;
    }
    // The fill stays inside the outline: the column's left edge beside the bolts keeps its sky.
    EXPECT_NE(picture.pixel(461, static_cast<int>((y0 + 14 * s) / 10)), kBoltYellow);
    // Without a charge layer no yellow is left in the column below the sky's top.
    AnalyzeToolbar.cmdBolt = [] { ToolReplay.LtngBaseY = 0; };
    const QImage plain = Render(7);
    for (double x0 : starts)
        EXPECT_NE(plain.pixel(static_cast<int>((x0 + 44 * s) / 10), static_cast<int>((y0 + 14 * s) / 10)), kBoltYellow);
}

// The whole build of the bundled sample in the wide analysis-box layout of a maximised window:
// the replay after it paints the column into the strip right of the diagram.
TEST_F(HazardColumnImageTest, TheReplayPaintsTheColumnIntoTheWideStrip) {
    platform::ImageSurface image(966, 720);
    Draw.DrawSurface = Draw.MainWindowSurface = &image;
    InstallHooks();
    LoadSample();
    Clouds({{"BKN", 3000, 5000}, {"OVC", 12000, 16000}});
    Cfg.PlotHodo = 0;
    Cfg.AnalysesBox = -1;
    Cfg.AnalysesBoxWide = -1;
    Pgm.VICAPSmode = -1;
    DiagramLayers.WindowMaximised = [] { return true; };
    Graph("");
    const double left = Layout.ToolLeft, right = Layout.ToolRight;
    ASSERT_LT(left, right);
    BossPlot();
    const QImage& picture = image.image();
    const int px = image.ToPixelX((left + right) / 2 / Screen.ws), py = image.ToPixelY(Layout.DiagTop + 60);
    EXPECT_EQ(picture.pixel(px, py), 0xFF64A0FFu);  // the sky, RGB(100, 160, 255)
    Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
}

}  // namespace
}  // namespace velt
