// The three Vienna soundings of the real IGRA station file, analysed and cached as slots 1 to
// 3, compared in one panel with their temperatures, drawn into an image: the box, the automatic
// top, the shared scale and the colour of each curve at 850 mb, and the whole picture against
// its reviewed control image; then two of them in the Data mode with the difference panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/VeltCalc.h"
#include "core/DrawState.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "diagram/FontPalette.h"
#include "diagram/tests/ControlImage.h"
#include "platform/ImageSurface.h"
#include "sounding/SoundingIndex.h"
#include "soundingram/ProfileCache.h"
#include "soundingram/Renderer.h"
#include "soundingram/ToolbarState.h"
#include "soundingram/tests/GramTestSupport.h"

namespace velt::test {
namespace {

class GramRealDrawingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        ResetGram();
        GramTool = {};
        Draw = {};
        Paths.DriveUser = dir.path() + "/";
        Paths.DriveConfigs = dir.path() + "/";
        Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
        InstallRawFinders();
        InstallArchiveDecoders();
    }
    void TearDown() override {
        ResetGram();
        GramTool = {};
        Draw = {};
        DecoderTest::TearDown();
    }
    void Cache(const std::string& file, int16_t k) {
        Index = {};
        prompts.clear();
        prompts.answerFiles({file});
        selector.soundings.push_back({k, false});
        VeltLoad();
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
        Modes.SoundingramMode = -1;
        LoadSounding(k);
    }
    // A pixel of the colour within `reach` pixels of (x, y) units at 0.2 pixel per unit.
    static bool ColourNear(const QImage& image, double x, double y, QRgb colour, int reach = 3) {
        const int px = static_cast<int>(x * 0.2 + 0.5), py = static_cast<int>(y * 0.2 + 0.5);
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if ((image.pixel(px + dx, py + dy) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
        return false;
    }
};

TEST_F(GramRealDrawingTest, ThreeViennaSoundingsComparedInOnePanel) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    for (int16_t k = 1; k <= 3; ++k) Cache(igra, k);
    auto image = std::make_unique<platform::ImageSurface>(1288, 960);
    image->Scale(0, 0, 6440, 4800);
    Draw.DrawSurface = image.get();
    SetFonts();
    SetDefaultStyles();
    // As the window's opening and Analyze leave them.
    Gram = {};
    Gram.GramSoundings = 3;
    Gram.GramItemCount(1) = 1;
    for (long k = 1; k <= 3; ++k) Gram.GramItems(1, k) = 1;
    GramNow.GramLoaded = 3;
    GramNow.SoundingTop(1) = 8;
    GramNow.SoundingTop(2) = 9;
    GramNow.SoundingTop(3) = 8;
    GramTool.BottomPres = 994;
    Cfg.MBLimit = 100;
    gram::BossGPlot(0);
    EXPECT_EQ(Words.AbortMSG, "");
    EXPECT_EQ(GramNow.BoxLeft, 1200);
    EXPECT_EQ(GramNow.BoxLeft + GramNow.BoxWidth, 5600);
    EXPECT_EQ(Cfg.MBLimit, 5);
    EXPECT_EQ(Layout.MBbase, 994);
    EXPECT_EQ(GramTool.ToolSharedMin, -70);
    EXPECT_EQ(GramTool.ToolSharedMax, 10);
    const QImage& picture = image->image();
    // 850 mb at y 3922 units; -1.5, -3.3 and -5.1 deg C at 4968, 4869 and 4770.
    EXPECT_TRUE(ColourNear(picture, 4968, 3922, qRgb(255, 0, 0)));
    EXPECT_TRUE(ColourNear(picture, 4869, 3922, qRgb(0, 0, 255)));
    EXPECT_TRUE(ColourNear(picture, 4770, 3922, qRgb(0, 155, 0)));
    EXPECT_TRUE(MatchesControlImage(picture, "soundingram-vienna-three", 20));
}

TEST_F(GramRealDrawingTest, TheDifferenceOfTwoViennaSoundings) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    for (int16_t k = 1; k <= 2; ++k) Cache(igra, k);
    auto image = std::make_unique<platform::ImageSurface>(1288, 960);
    image->Scale(0, 0, 6440, 4800);
    Draw.DrawSurface = image.get();
    SetFonts();
    SetDefaultStyles();
    Gram = {};
    Gram.GramSoundings = 2;
    Gram.GramPanels = 2;
    Gram.GramCompare = 1;
    Gram.GramDifference = -1;
    Gram.GramItemCount(1) = 2;
    Gram.GramItems(1, 1) = Gram.GramItems(1, 2) = 1;
    GramNow.GramLoaded = 2;
    GramTool.DiffMode = -1;
    GramTool.BottomPres = 994;
    std::string panelTwoTitle;
    gram::BossGPlot(0);
    EXPECT_EQ(Words.AbortMSG, "");
    EXPECT_GT(GramTool.DiffCount, 10);
    EXPECT_EQ(GramTool.DiffTop, -GramTool.DiffBottom);
    EXPECT_EQ(GramNow.CurItemTitle, "...   TMP (\xB0" "C)");
    EXPECT_FALSE(GramTool.DiffWork.allocated());  // emptied at the end of the run
}

}  // namespace
}  // namespace velt::test
