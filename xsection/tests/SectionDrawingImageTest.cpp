// The section drawn into a real image (offscreen) and written as a PNG; the cursor line drawn
// twice in invert mode leaves the picture as it was.
#include <gtest/gtest.h>

#include <string>

#include "core/tests/support/TestSupport.h"
#include "platform/ImageSurface.h"
#include "platform/QtImageFiles.h"
#include "xsection/tests/SectionDrawFixture.h"

namespace velt {
namespace {

class SectionImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetSectionDrawing();
        Draw.DrawSurface = &image;
        ReverseColors();
        SetSectionFonts();
    }
    void TearDown() override { test::ResetSectionDrawing(); }
    std::string Png(const std::string& name) {
        const std::string path = dir.path() + "/" + name;
        EXPECT_TRUE(platform::WriteImageFile(image.image(), path, 100));
        return test::ReadAll(path);
    }
    platform::ImageSurface image{644, 480};
    test::TempDir dir;
};

TEST_F(SectionImageTest, DistanceSectionPngAndTheCursorLineErasedByItsSecondDrawing) {
    test::MakeDataset("DISTANCE", {0, 100, 300});
    CrossSection_GraphX();
    const std::string drawn = Png("section.png");
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.substr(1, 3), "PNG");
    // The position line of the middle sounding (x 2400 twips: pixel 240) is grey, the graph
    // between the lines white.
    EXPECT_NE(image.image().pixel(240, 180) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.image().pixel(150, 180) & 0xFFFFFF, 0xFFFFFFu);

    CrossSection_LineHighlight(2, XDraw.PosX(2), XDraw.GraphTop, XDraw.GraphBottom, 1);
    const std::string once = Png("once.png");
    EXPECT_NE(once, drawn) << "the line is visible";
    CrossSection_LineHighlight(2, XDraw.PosX(2), XDraw.GraphTop, XDraw.GraphBottom, 1);
    EXPECT_EQ(Png("twice.png"), drawn);
}

}  // namespace
}  // namespace velt
