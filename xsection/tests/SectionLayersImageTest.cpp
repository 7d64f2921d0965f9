// The terrain drawn into a real image (offscreen): the ground between the profile and the
// bottom edge in the sand colour of a white screen or the brown of a black one, the panel's
// frame over it; and the colour bar's title row, drawn again for another analysis.
#include <gtest/gtest.h>

#include <string>

#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "platform/ImageSurface.h"
#include "platform/QtImageFiles.h"
#include "xsection/SectionLayers.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionLegends.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/tests/SectionDrawFixture.h"

namespace velt {
namespace {

class SectionTerrainImageTest : public ::testing::Test {
protected:
    void TearDown() override {
        Pgm.ScreenColor = 15;
        test::ResetSectionDrawing();
        XLand = {};
    }
    platform::ImageSurface image{644, 480};
    test::TempDir dir;
};

TEST_F(SectionTerrainImageTest, TheGroundIsFilledUnderTheProfileAndTheFrameDrawnOverIt) {
    struct Case {
        double screen;
        uint32_t ground, frame;
    };
    for (const Case& c : {Case{15, 0xE6DCA0u, 0x000000u}, Case{0, 0x3C3228u, 0xFFFFFFu}}) {
        SCOPED_TRACE(c.screen);
        test::ResetSectionDrawing();
        Pgm.ScreenColor = c.screen;
        Draw.DrawSurface = &image;
        ReverseColors();
        SetSectionFonts();
        test::MakeDataset("DISTANCE", {0, 100, 300});
        XData.ElevXM(1) = 0;
        XData.ElevXM(2) = 1000;
        XData.ElevXM(3) = 500;
        XDrawHooks.Land = Land;
        CrossSection_GraphX();
        const std::string path = dir.path() + "/terrain.png";
        ASSERT_TRUE(platform::WriteImageFile(image.image(), path, 100));
        EXPECT_EQ(test::ReadAll(path).substr(1, 3), "PNG");
        // Under the middle sounding: 1000 m stands near 900 mb, well above the bottom edge.
        const int px = int(XDraw.PosX(2) / 10) + 3;
        const int ground = (XDraw.GraphBottom - 150) / 10;
        EXPECT_EQ(image.image().pixel(px, ground) & 0xFFFFFF, c.ground);
        // Above the profile the screen's own colour, the bottom edge in the frame's colour.
        EXPECT_EQ(image.image().pixel(px, (XDraw.GraphTop + 600) / 10) & 0xFFFFFF, c.screen == 15 ? 0xFFFFFFu : 0u);
        EXPECT_EQ(image.image().pixel(px + 20, XDraw.GraphBottom / 10) & 0xFFFFFF, c.frame);
    }
}

// The bar's title of a shorter analysis after a longer one: the row shows the new title alone,
// as on a picture that never had the old one (no ends of "Cross-Wind ... {wrt360}" beside it).
TEST_F(SectionTerrainImageTest, TheBarTitleOfTheNextAnalysisStandsAloneInItsRow) {
    const auto title = [this](platform::ImageSurface& picture, std::initializer_list<int16_t> codes) {
        Draw.DrawSurface = &picture;
        for (int16_t code : codes) {
            XAnal.Colorized = 1;
            XAnal.BosXCodes = {0, code};
            XAnal.BosXC = 1;
            XLegend.BarTitleX = 3300;
            XLegend.BarTitleY = 2000;
            SectionLegends();
        }
    };
    const auto blankSection = [](platform::ImageSurface& picture) {
        test::ResetSectionDrawing();
        Draw.DrawSurface = &picture;
        ReverseColors();
        SetSectionFonts();
        test::MakeDataset("DISTANCE", {0, 100, 300});
        CrossSection_GraphX();
        XView.LegendX = 1;
    };
    platform::ImageSurface fresh{644, 480};
    blankSection(image);
    title(image, {14, 1});
    blankSection(fresh);
    title(fresh, {1});
    const int top = 1950 / 10, bottom = 2250 / 10;
    int differing = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.PixelWidth(); ++x) differing += image.image().pixel(x, y) != fresh.image().pixel(x, y);
    EXPECT_EQ(differing, 0);
    XView = {};
    XAnal = {};
    XLegend = {};
}

}  // namespace
}  // namespace velt
