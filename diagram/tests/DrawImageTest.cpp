// The primitives on a real image surface: the pixels each one leaves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "analysis/SearchProgress.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/Vb.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/Frame.h"
#include "diagram/ProgressText.h"
#include "diagram/WindowCapture.h"
#include "diagram/tests/DrawFixture.h"
#include "platform/ImageSurface.h"

namespace velt {
namespace {

class DrawImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetDrawing();
        // Has to follow the reset, which empties Fonts.
        SetFonts();
    }
    // By now the surfaces local to a test body are gone while Draw.DrawSurface may still point at
    // one; the reset drops that pointer.
    void TearDown() override { test::ResetDrawing(); }

    // A white screen page of 644 x 480 pixels: 10 units a pixel.
    void Screen644(platform::ImageSurface& s) {
        // Frame works on the current surface and background colour, so both are set before it is
        // called. The surface must outlive all drawing done through Draw.
        Draw.DrawSurface = &s;
        Draw.BackColorNum = 15;
        Frame();
    }
};

// The pixels of a rectangle as text: 'X' where something was drawn, '.' where the white
// background shows.
std::vector<std::string> Pattern(const QImage& img, int left, int top, int right, int bottom) {
    // Both ends of the range are included, so 98 to 107 gives ten characters. A pixel counts as
    // background only when it is exactly opaque white; the faintest tint gives an X.
    std::vector<std::string> rows;
    for (int y = top; y <= bottom; ++y) {
        std::string row;
        for (int x = left; x <= right; ++x) row += img.pixel(x, y) == qRgb(255, 255, 255) ? '.' : 'X';
        rows.push_back(row);
    }
    return rows;
}

// At 10 units a pixel, x 1000 to 1050 covers pixels 100 to 105, six with both ends included. The
// pattern starts at 98, which leaves a white margin that would show a stray pixel on any side.
TEST_F(DrawImageTest, TheThreeBoxKindsOfLinesGiveTheirPixels) {
    struct Case {
        int box;
        double y2;
        std::vector<std::string> pixels;  // x 98..107, y 98..105
    };
    const std::vector<std::string> line{"..........", "..........", "..XXXXXX..", "..........",
                                        "..........", "..........", "..........", ".........."};
    const std::vector<std::string> outline{"..........", "..........", "..XXXXXX..", "..X....X..",
                                           "..X....X..", "..XXXXXX..", "..........", ".........."};
    const std::vector<std::string> filled{"..........", "..........", "..XXXXXX..", "..XXXXXX..",
                                          "..XXXXXX..", "..XXXXXX..", "..........", ".........."};
    for (const Case& c : {Case{0, 1000, line}, Case{1, 1030, outline}, Case{2, 1030, filled}}) {
        platform::ImageSurface s(644, 480);
        Screen644(s);
        Lines(1000, 1000, 1050, c.y2, 0, c.box);
        EXPECT_EQ(Pattern(s.image(), 98, 98, 107, 105), c.pixels) << "box " << c.box;
    }
}

TEST_F(DrawImageTest, ColourCodesDrawTheirExactColours) {
    platform::ImageSurface s(644, 480);
    Screen644(s);
    struct Case {
        long code;
        const char* shade;
        QRgb rgb;
    };
    int y = 500;
    for (const Case& c : {Case{-255, "", qRgb(255, 0, 0)}, Case{4, "", qRgb(128, 0, 0)},
                          Case{16, "", qRgb(200, 160, 50)}, Case{16, "Darker", qRgb(120, 90, 20)}}) {
        // The shade is set before ColorSet because it changes what a code stands for: code 16
        // gives two different colours here.
        Draw.Shade_s = c.shade;
        ColorSet(c.code);
        Lines(1000, y, 2000, y + 100, c.code, 2);
        // Samples the middle of the filled box, away from its edges. For the first case y is 500,
        // so the pixel is (150, 55).
        EXPECT_EQ(s.image().pixel(150, (y + 50) / 10), c.rgb) << "code " << c.code << " " << c.shade;
        // Each box is 100 units high and the next starts 300 lower, so no sample can hit an
        // earlier case's colour.
        y += 300;
    }
}

TEST_F(DrawImageTest, CenterTextStartsAtOneWhereItWouldStartLeftOfTheEdge) {
    // A page one pixel a unit across, so that a unit of x shows.
    auto draw = [](int16_t centerX, int16_t& left) {
        // Held by pointer because the image is compared after the lambda has returned.
        auto s = std::make_unique<platform::ImageSurface>(6440, 200);
        Draw.DrawSurface = s.get();
        Draw.BackColorNum = 15;
        Frame();
        Fontz(Fonts.FontArial7Bold);
        left = CenterText("WIDE", centerX, 0, 0);
        return s;
    };
    int16_t left = -1;
    platform::ImageSurface measure(6440, 200);
    Draw.DrawSurface = &measure;
    Frame();
    Fontz(Fonts.FontArial7Bold);
    const double width = measure.TextWidth("WIDE");
    // Guards the rest of the test: a font that failed to measure would leave nothing to shift or
    // clip.
    ASSERT_GT(width, 20);

    // Centring the text on half its own width puts its left edge at 0. Centring it on 0 would
    // start it half its width to the left, which is the clipped case.
    auto atZero = draw(static_cast<int16_t>(vb::CInt(width / 2)), left);
    ASSERT_EQ(left, 0) << "a computed left edge of exactly 0 stays";
    auto clipped = draw(0, left);
    ASSERT_EQ(left, 1) << "a negative left edge becomes 1";

    // If the clipped text starts at 1, column x + 1 of its image equals column x of the other one
    // and its own column 0 stays white. The ink count rules out a match between two blank images.
    const QImage& a = atZero->image();
    const QImage& b = clipped->image();
    int ink = 0;
    for (int y = 0; y < 40; ++y) {
        EXPECT_EQ(b.pixel(0, y), qRgb(255, 255, 255)) << "row " << y;
        for (int x = 0; x + 1 < 200; ++x) {
            ASSERT_EQ(b.pixel(x + 1, y), a.pixel(x, y)) << "the same text one unit further right, at " << x << "," << y;
            if (a.pixel(x, y) != qRgb(255, 255, 255)) ++ink;
        }
    }
    EXPECT_GT(ink, 20) << "the text was drawn";
}

TEST_F(DrawImageTest, TheWindowsFacesAreDrawnWithTheirMetricCompatibleFreeFaces) {
    platform::ImageSurface s(100, 100);
    struct Case {
        const platform::Font* font;
        const char* family;
    };
    for (const Case& c : {Case{&Fonts.FontArial4, "Liberation Sans"}, Case{&Fonts.FontCourier6, "Liberation Mono"},
                          Case{&Fonts.FontVerdana4Bold, "DejaVu Sans"}}) {
        // QFontInfo reports the face Qt really resolved, not the one asked for, so this test needs
        // the three free families to be installed.
        EXPECT_EQ(QFontInfo(s.ToQFont(*c.font)).family().toStdString(), c.family) << c.font->name;
    }
}

TEST_F(DrawImageTest, ARubberBandLineDrawnTwiceLeavesTheSurfaceAsItWas) {
    platform::ImageSurface s(644, 480);
    Screen644(s);
    ColorSet(50);
    // A filled box and a diagonal give the band several colours to cross, so the undo is not
    // proved on white alone.
    Lines(500, 500, 3000, 2500, 16, 2);
    Lines(0, 0, 6440, 4800, 12, 0);
    // A deep copy, so that later drawing on the surface cannot change the reference picture.
    const QImage before = s.image().copy();
    RubberBandLine(100, 4000, 5000, 300, 0, 3);
    EXPECT_NE(s.image(), before) << "the band shows";
    // The arguments must be the same as in the first call, since the band removes itself by
    // covering exactly the same pixels again.
    RubberBandLine(100, 4000, 5000, 300, 0, 3);
    EXPECT_EQ(s.image(), before);
    // The band's own pen settings must not remain, or the next ordinary line would be drawn with
    // them.
    EXPECT_EQ(s.DrawMode(), platform::drawmode::CopyPen);
    EXPECT_EQ(s.DrawWidth(), 1);
}

TEST_F(DrawImageTest, FillPolygonFillsInItsColourOrPinkWhileDragging) {
    // The points run from 1 to 3; element 0 is not set. They are in pixels, not in page units: the
    // samples below use the same scale.
    Draw.PolyPoints.redim(3);
    Draw.PolyPoints(1) = {100, 100};
    Draw.PolyPoints(2) = {200, 100};
    Draw.PolyPoints(3) = {150, 200};
    for (int16_t mouse : {0, 10}) {
        platform::ImageSurface s(644, 480);
        Screen644(s);
        Draw.MouseDrawMode = mouse;
        FillPolygon(3, 4, s);
        EXPECT_EQ(s.image().pixel(150, 130), mouse ? qRgb(255, 210, 210) : qRgb(128, 0, 0)) << mouse;
        // This point lies inside the triangle's bounding box but outside the triangle, which at y
        // 190 spans only x 145 to 155. Filling the whole box would fail here.
        EXPECT_EQ(s.image().pixel(100, 190), qRgb(255, 255, 255));
    }
}

// A window showing an image surface, captured through the Qt window capture.
class ViewWindow : public CaptureSource {
public:
    explicit ViewWindow(platform::SurfaceView& v) : view(v) {}
    const platform::Surface& Client() const override { return view.surface(); }
    std::unique_ptr<platform::Surface> CaptureWindow(int left, int top, int width, int height) override {
        // The size is only a start; SetImage puts the captured picture in its place. The caller
        // owns the result.
        auto picture = std::make_unique<platform::ImageSurface>(1, 1);
        // The qualifier is needed: inside this class the bare name finds the member function, not
        // the platform's free function.
        picture->SetImage(platform::CaptureWindow(&view, left, top, width, height));
        return picture;
    }
    platform::SurfaceView& view;
};

TEST_F(DrawImageTest, ACapturedWindowIsPaintedFittedToThePage) {
    platform::SurfaceView view;
    view.resize(322, 240);
    view.show();
    // Lets Qt deliver the pending show and resize events, so the surface has its new size before
    // it is checked and drawn on.
    QApplication::processEvents();
    ASSERT_EQ(view.surface().PixelWidth(), 322);
    Draw.DrawSurface = &view.surface();
    Frame();
    // The right half of the page in light red, the left half white.
    Lines(3220, 0, 6440, 4800, 12, 2);

    Draw.ImageSaveMode = -1;
    ViewWindow window(view);
    std::unique_ptr<platform::Surface> picture = CaptureClient(window, 0, 0);
    ASSERT_EQ(picture->PixelWidth(), 322);
    ASSERT_EQ(picture->PixelHeight(), 240);

    // Painted onto a wider page: the picture keeps the page's proportions, at the left.
    platform::ImageSurface target(1000, 480);
    Draw.DrawSurface = &target;
    Frame();
    // The 322 x 240 picture is doubled to 644 x 480, so red begins at pixel 322. The samples at
    // 100, 500 and 900 fall in the white half, in the red half and beyond the picture.
    FitBMPtoForm(target, *picture);
    // 480 pixels high gives 644 across: left half white, right half red, beyond it untouched.
    EXPECT_EQ(target.image().pixel(100, 240), qRgb(255, 255, 255));
    EXPECT_EQ(target.image().pixel(500, 240), qRgb(255, 0, 0));
    EXPECT_EQ(target.image().pixel(900, 240), qRgb(255, 255, 255));
}

// A search's progress on the diagram goes when the search is over: the box near the top and,
// in the compare layout, the line below the diagram give back every pixel they covered, also
// after several steps of growing text, and in a maximised window whose drawing is stretched
// across a wide screen.
TEST_F(DrawImageTest, TheProgressOfASearchGoesWhenTheSearchIsOver) {
    struct Case {
        const char* layout;
        int16_t compare;
        float ws, fontRatio;
    } cases[] = {{"main window", 0, 1, 1}, {"comparison", -1, 1, 1}, {"wide main window", 0, 1.25f, 1.6f},
                 {"wide comparison", -1, 1.25f, 1.6f}};
    AnalysisHooks.ProgressOver = ClearDiagramProgress;
    const ScreenMetrics keptScreen = Screen;
    for (const Case& c : cases) {
        platform::ImageSurface s(644, 480);
        Screen644(s);
        Screen.ws = c.ws;
        Screen.FontRatio = c.fontRatio;
        // The fonts are made again because the screen ratios have just changed for this case.
        SetFonts();
        Layout.DiagLeft = 1300;
        Layout.DiagBottom = 4000;
        Modes.CompareMode = c.compare;
        // Something of the diagram under the texts.
        Lines(1000, 1900, 6000, 4400, 4, 1);
        // Both shapes reach below DiagBottom at 4000, so the compare layout's progress line also
        // has something of the diagram to cover and give back.
        Lines(1200, 2100, 5800, 4300, 1, 0);
        const QImage before = s.image().copy();
        // Each step adds one dot, so the text grows and later steps cover pixels that earlier ones
        // did not. Restoring only what the first step covered would leave remains.
        for (int step = 1; step <= 12; ++step)
            DrawInflowProgress("Calculating ESRH ", "Calculating ESRH " + std::string(static_cast<std::size_t>(step), '.'),
                               "Reconfigure using Program Options (F9), Tab 2");
        // Without this check the test would also pass if no progress were ever drawn.
        EXPECT_NE(s.image(), before) << c.layout << ": the steps were drawn";
        EXPECT_TRUE(SearchProgress.OnDiagram) << c.layout;
        EndDiagramProgress();
        EXPECT_FALSE(SearchProgress.OnDiagram) << c.layout;
        EXPECT_EQ(s.image(), before) << c.layout;
    }
    // The hook, Display and SearchProgress are not part of ResetDrawing, so they are put back here
    // or they would reach the tests that follow.
    AnalysisHooks.ProgressOver.uninstall();
    Screen = keptScreen;
    SetFonts();
    Display = {};
    SearchProgress = {};
}

}  // namespace
}  // namespace velt
