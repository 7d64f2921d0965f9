// The Hodograph view of the Norman sounding drawn offscreen at 966 x 720 pixels: pixel probes
// at the positions the transform gives (the trace at its level points, the outermost ring on
// its axis, the box outline), and the whole panel against its reviewed control image
// (README.md here).
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <memory>

#include "diagram/DrawColors.h"
#include "diagram/FontPalette.h"
#include "diagram/Graph.h"
#include "diagram/HodoPlot.h"
#include "diagram/tests/ControlImage.h"
#include "diagram/tests/HodographFixture.h"
#include "platform/ImageSurface.h"

namespace velt {
namespace {

constexpr long kControlBudget = 20;

class HodographImageTest : public test::HodographTest {
protected:
    void SetUp() override {
        test::HodographTest::SetUp();
        SetFonts();
        image = std::make_unique<platform::ImageSurface>(966, 720);
        Draw.DrawSurface = image.get();
        Draw.MainWindowSurface = image.get();
    }
    void TearDown() override {
        Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
        test::HodographTest::TearDown();
    }

    // Whether a pixel of the colour lies within one pixel of the page point (x, y).
    bool ColourNear(double x, double y, long rgb) const {
        const QImage& img = image->image();
        const int px = static_cast<int>(std::lround(x * img.width() / 6440.0));
        const int py = static_cast<int>(std::lround(y * img.height() / 4800.0));
        const QRgb want = qRgb(static_cast<int>(rgb & 255), static_cast<int>((rgb >> 8) & 255),
                               static_cast<int>((rgb >> 16) & 255));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (img.valid(px + dx, py + dy) && (img.pixel(px + dx, py + dy) | 0xFF000000) == want) return true;
        return false;
    }

    std::unique_ptr<platform::ImageSurface> image;
};

TEST_F(HodographImageTest, TheNormanPanelShowsItsTraceRingsAndBoxWhereTheGeometrySaysAndMatchesItsControl) {
    if (!LoadOun()) GTEST_SKIP() << ::velt::test::kRealDataSkipped << ": wyoming/OUN_2011052212.txt";
    Hodo.HodoGridType = 3;  // rings and cross-hair
    Cfg.PlotStormMotion = -1;
    // The sounding diagram first, as the main window draws it at the load: the wind column
    // and the pressure axis of the view take its vertical scale.
    Graph("");
    HodographView();
    const HodoGeometryState& g = HodoGeo;
    const long trace = ResolveColor(12), ring = ResolveColor(Draw.ShadeColor), text = ResolveColor(Draw.ForeColorNum);
    long probed = 0;
    for (long i = 2; i <= Snd.WindLvl; ++i) {
        if (Snd.DIR(i) <= 0 || Snd.HGT(i) > g.HodoLayerTop) continue;
        const HodoXY p = HodoWindXY(Snd.DIR(i), Snd.SPD(i));
        EXPECT_TRUE(ColourNear(p.x, p.y, trace)) << "level " << i << " at " << p.x << "," << p.y;
        ++probed;
    }
    EXPECT_GT(probed, 40);
    // The outermost ring crosses the axes at the radius; left of the origin nothing else lies
    // on it (the trace runs east).
    EXPECT_TRUE(ColourNear(g.HodoOriginX - g.HodoRadius, g.HodoOriginY - 100, ring) ||
                ColourNear(g.HodoOriginX - g.HodoRadius, g.HodoOriginY + 100, ring));
    EXPECT_TRUE(ColourNear(g.HodoBoxLeft, (g.HodoBoxTop + g.HodoBoxBottom) / 2.0, text));
    EXPECT_TRUE(ColourNear((g.HodoBoxLeft + g.HodoBoxRight) / 2.0, g.HodoBoxBottom, text));
    EXPECT_TRUE(test::MatchesControlImage(image->image(), "hodograph-oun", kControlBudget));
}

}  // namespace
}  // namespace velt
