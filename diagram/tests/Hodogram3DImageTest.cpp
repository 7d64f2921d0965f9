// The 3-D hodogram drawn offscreen: pixel probes of the planes after a
// tilt (the plan view's rings gone, the rings squashed) and of the title box and the rotation
// panel, whose frames must not take the colour of the last dot drawn and which a turn's
// clearing must not cut.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <memory>
#include <vector>

#include "diagram/DrawColors.h"
#include "diagram/FontPalette.h"
#include "diagram/HodoFrame.h"
#include "diagram/HodoPlot.h"
#include "diagram/Hodogram3D.h"
#include "diagram/tests/HodographFixture.h"
#include "platform/ImageSurface.h"

namespace velt {
namespace {

// Winds from the south-west veering to the west: the chain runs to the north-east of the centre.
const std::vector<std::vector<double>> kWinds{{0, 180, 10}, {1000, 220, 25}, {3000, 250, 40}, {6000, 270, 35}};

constexpr QRgb kPaper = qRgb(255, 255, 255);
constexpr QRgb kPlaneFill = qRgb(247, 247, 247);  // colour 37, the bottom plane on white

class Hodogram3DImageTest : public test::HodographTest {
protected:
    void SetUp() override {
        test::HodographTest::SetUp();
        SetFonts();
        StandardLayout();
        Screen.ws = 1;
        Hodo3D = {};
        Hodo3DState = {};
        image = std::make_unique<platform::ImageSurface>(966, 720);
        Draw.DrawSurface = image.get();
        Draw.MainWindowSurface = image.get();
    }
    void TearDown() override {
        Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
        Hodo3D = {};
        Hodo3DState = {};
        test::HodographTest::TearDown();
    }
    // The main window's 3-D view of the small sounding, entered afresh.
    void View() {
        test::SmallWinds(kWinds);
        VeltCalc(0);
        HodoView.HodoView_s = "Hodogram";
        Layout.HodogramShown = -1;
        Layout.MBbase = 1025;
        Display.HodoView = -1;
        HodoView.HodoDisplay = -1;
        HodoWork.WindFirstShown = 1;
        HodoWork.WindLastShown = Snd.WindLvl;
        Words.MSG = "HODOentry";
        HodoRedraw();
    }
    void Keys(const char* word) {
        Words.MSG = word;
        Hodo3DKeys();
    }
    QRgb At(double x, double y) const {
        const QImage& img = image->image();
        return img.pixel(image->ToPixelX(x), image->ToPixelY(y)) | 0xFF000000;
    }
    // Something drawn (neither paper nor plane) within one pixel of the page point.
    bool InkNear(double x, double y) const {
        const QImage& img = image->image();
        const int px = image->ToPixelX(x), py = image->ToPixelY(y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!img.valid(px + dx, py + dy)) continue;
                const QRgb c = img.pixel(px + dx, py + dy) | 0xFF000000;
                if (c != kPaper && c != kPlaneFill) return true;
            }
        return false;
    }

    std::unique_ptr<platform::ImageSurface> image;
};

TEST_F(Hodogram3DImageTest, ATiltClearsThePlanViewAndSquashesEveryRing) {
    View();
    const HodoGeometryState& g = HodoGeo;
    const double cx = g.HodoOriginX, cy = g.HodoOriginY, R = g.HodoRadius3D;
    ASSERT_GT(R, 300);
    ASSERT_TRUE(InkNear(cx, cy - R)) << "the plan view's outer ring at its top";

    // One step up: the old outer circle's top is paper again; the bottom plane's outer
    // ellipse stands lower by its squash and its shift down.
    Keys("Up");
    ASSERT_EQ(HodoView.Hodo3DTilt, 1);
    EXPECT_EQ(At(cx, cy - R), kPaper);
    const double squash = 1 - 1 / 90.0;
    EXPECT_TRUE(InkNear(cx, Hodo3DState.Hodo3DBottomY - R * squash));

    // Half-way up every ring of the bottom plane is an ellipse of half the height: on the
    // lower left (away from the chain) the ring passes through its squashed point, not its
    // round one.
    HodoView.Hodo3DTilt = 44;
    Keys("Up");
    ASSERT_EQ(HodoView.Hodo3DTilt, 45);
    // (The top plane leaves the spacing at its one ring, the outer one.)
    const double spacing = std::round(R / (g.HodoMaxSpeed / g.HodoRingStep));
    ASSERT_GT(spacing, 100);
    ASSERT_LT(spacing, R / 2);
    const double y0 = Hodo3DState.Hodo3DBottomY, d = spacing / std::sqrt(2.0);
    for (int ring = 1; ring * spacing < R; ++ring) {
        SCOPED_TRACE(ring);
        EXPECT_TRUE(InkNear(cx - ring * d, y0 + ring * d * 0.5 * g.HodoAspect));
        EXPECT_FALSE(InkNear(cx - ring * d, y0 + ring * d * g.HodoAspect));
    }
}

TEST_F(Hodogram3DImageTest, TheTitleBoxAndTheRotationPanelKeepTheirColoursAndTheirFrames) {
    Hodo3D.Hodo3DDots = -1;  // red dots: the last fill before the title box
    // The main window's picture at its opening size, narrower than the page's shape.
    image = std::make_unique<platform::ImageSurface>(668, 560);
    Draw.DrawSurface = image.get();
    Draw.MainWindowSurface = image.get();
    View();
    for (const char* word : {"", "Up"}) {
        SCOPED_TRACE(word);
        if (*word) Keys(word);
        // Inside the title box, left of its centred texts: the title colour 32.
        EXPECT_EQ(At(70, 140), qRgb(235, 255, 255));
        // Inside the Auto-Rotation button, left of its caption: the button colour 37.
        const RotationPanelPlace b = RotationPanelBox(RotationButton::Auto);
        EXPECT_EQ(At(b.left + 30, b.top + 30), kPlaneFill);
        // The panel whole, though the view's clearing reaches into it on this narrow page.
        ASSERT_LT(HodoGeo.HodoOriginX - (HodoGeo.HodoRadius3D + 400), b.right);
        const RotationPanelPlace r = RotationPanelBox(RotationButton::Right);
        EXPECT_TRUE(InkNear(b.right, (b.top + b.bottom) / 2)) << "the Auto-Rotation button's right edge";
        EXPECT_TRUE(InkNear(r.right, (r.top + r.bottom) / 2)) << "the right arrow button's right edge";
    }
}

}  // namespace
}  // namespace velt
