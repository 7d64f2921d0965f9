// The image surface: raster modes, flood fills, boxes, circles, text placement, scales; the
// recording surface and the colour codes.
#include <gtest/gtest.h>

#include <functional>

#include <QImage>
#include <numbers>

#include "platform/Colors.h"
#include "platform/ImageSurface.h"
#include "platform/RecordingSurface.h"

using namespace platform;

namespace {
constexpr long kWhite = 0xFFFFFF;
constexpr long kBlack = 0;
// These colours carry red in the low byte, so red is 255 and blue is 0xFF0000. Qt's QRgb has them
// the other way round.
const long kRed = RGB(255, 0, 0);
const long kBlue = RGB(0, 0, 255);
const long kGreen = RGB(0, 255, 0);

// Reads the kept picture, not the screen, and turns Qt's byte order into that of the constants
// above. Screen-only drawing therefore never shows up here or in the two helpers that build on it.
long Pixel(const ImageSurface& s, int x, int y) {
    QRgb q = s.image().pixel(x, y);
    return RGB(qRed(q), qGreen(q), qBlue(q));
}

int CountColor(const ImageSurface& s, long c) {
    int n = 0;
    for (int y = 0; y < s.PixelHeight(); ++y)
        for (int x = 0; x < s.PixelWidth(); ++x) n += Pixel(s, x, y) == c;
    return n;
}

// A surface in pixel units on a white background.
struct PixelSurface : ImageSurface {
    // Without the change of scale mode the coordinates would be twips, 15 to a pixel, and the
    // pixel counts in the tests would not hold.
    explicit PixelSurface(int w = 64, int h = 64) : ImageSurface(w, h, kWhite) { SetScaleMode(scale::Pixels); }
};

// Bounding box of the pixels that differ from colour c: {left, top, right, bottom}, or all -1.
std::array<int, 4> InkBox(const ImageSurface& s, long c) {
    // The scan runs row by row, so the first hit fixes the top and the latest hit gives the
    // bottom, while left and right need a real minimum and maximum. On an untouched surface all
    // four stay -1, which passes any "less than" check; tests that use such checks should rule it
    // out first.
    std::array<int, 4> box{-1, -1, -1, -1};
    for (int y = 0; y < s.PixelHeight(); ++y)
        for (int x = 0; x < s.PixelWidth(); ++x) {
            if (Pixel(s, x, y) == c) continue;
            if (box[0] < 0 || x < box[0]) box[0] = x;
            if (box[1] < 0) box[1] = y;
            box[2] = std::max(box[2], x);
            box[3] = y;
        }
    return box;
}
}  // namespace

TEST(ImageSurface, ARasterLineDrawnTwiceLeavesTheImageAsItWas) {
    struct Case {
        int mode, width, style;
        long pen;
    } cases[] = {
        {drawmode::Invert, 1, drawstyle::Solid, kBlack},  // invert ignores the pen colour
        {drawmode::Invert, 1, drawstyle::Solid, kWhite},
        {drawmode::Invert, 4, drawstyle::Solid, kRed},
        {drawmode::Invert, 1, drawstyle::Dash, kRed},
        {drawmode::NotXorPen, 1, drawstyle::Solid, kRed},
        {drawmode::NotXorPen, 3, drawstyle::Solid, kBlue},
        {drawmode::XorPen, 2, drawstyle::Solid, kGreen},
    };
    for (const auto& c : cases) {
        PixelSurface s;
        // A background with several colours, so that every bit of the operation shows.
        s.Line(0, 0, 63, 31, kRed, Shape::FilledBox);
        s.Line(20, 10, 50, 60, kBlue, Shape::FilledBox);
        s.Circle(32, 32, 12, RGB(10, 200, 30));
        const QImage before = s.image().copy();
        s.SetDrawMode(c.mode);
        s.SetDrawWidth(c.width);
        s.SetDrawStyle(c.style);
        s.Line(3, 60, 61, 5, c.pen);
        // Guards the check after it: a mode that drew nothing would also leave the image as it
        // was.
        EXPECT_NE(s.image(), before) << "mode " << c.mode << " drew nothing";
        // The second pass undoes the first because the operation is its own inverse: (d xor p) xor
        // p gives d again, bit by bit. This holds only if both passes touch the same pixels, each
        // an odd number of times or not at all, also for wide and dashed pens.
        s.Line(3, 60, 61, 5, c.pen);
        EXPECT_EQ(s.image(), before) << "mode " << c.mode << " width " << c.width;
    }
}

// Drawing with persistent drawing off shows on the screen and never reaches the kept picture;
// what removes it from the screen, and what keeps it there.
TEST(ImageSurface, ScreenOnlyDrawingStaysOffTheKeptPicture) {
    const struct {
        const char* what;
        std::function<void(PixelSurface&)> after;  // with persistent drawing on again
        // Tells whether the screen-only figures survive the step. Measuring text does, as it draws
        // nothing; the steps that draw persistently, repaint, resize or clear bring the kept
        // picture back.
        bool screenKept;
    } cases[] = {
        {"nothing more", [](PixelSurface&) {}, true},
        {"a text measured", [](PixelSurface& s) { (void)s.TextWidth("W"); }, true},
        {"a persistent line", [](PixelSurface& s) { s.Line(0, 60, 10, 60, kBlue); }, false},
        {"a refresh", [](PixelSurface& s) { s.Refresh(); }, false},
        {"a new size", [](PixelSurface& s) { s.Resize(70, 70); }, false},
        {"a clear", [](PixelSurface& s) { s.Cls(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PixelSurface s;
        s.Line(0, 0, 63, 31, kRed, Shape::FilledBox);
        // A deep copy, so later drawing into the surface's own pixels can't change the reference.
        const QImage kept = s.image().copy();
        s.SetPersistent(false);
        s.Line(10, 40, 50, 50, kGreen, Shape::FilledBox);
        // Point follows the persistent flag. (20, 45) lies in the green box and below the red one,
        // which ends at row 31, so it reads green now and white once the flag is on again.
        EXPECT_EQ(s.Point(20, 45), kGreen) << "drawing reads the screen while it draws there";
        s.Line(0, 20, 63, 20, kBlue);
        s.SetPersistent(true);
        EXPECT_EQ(s.image(), kept);
        EXPECT_EQ(s.Point(20, 45), kWhite) << "the kept picture is read";
        // Taken after persistent drawing is back on and before the step runs: switching the flag
        // alone must not wipe the screen.
        const QImage screen = s.shown().copy();
        EXPECT_EQ(QColor(screen.pixel(20, 45)), QColor(Qt::green));
        EXPECT_EQ(QColor(screen.pixel(5, 20)), QColor(Qt::blue));
        c.after(s);
        EXPECT_EQ(s.shown() == screen, c.screenKept);
        if (!c.screenKept) {
            EXPECT_EQ(s.shown(), s.image()) << "the screen shows the kept picture again";
        }
    }

    // The same screen-only figure drawn twice with the XOR pen leaves the screen as it was.
    PixelSurface s;
    s.Line(0, 0, 63, 31, kRed, Shape::FilledBox);
    const QImage kept = s.image().copy();
    s.SetPersistent(false);
    s.SetDrawMode(drawmode::XorPen);
    for (int i = 0; i < 2; ++i) {
        s.Line(10, 10, 50, 50, kGreen, Shape::FilledBox);
        // After the first pass (i = 0) the screen must differ from the kept picture, and after the
        // second it must match it again.
        EXPECT_EQ(s.shown() == kept, i == 1);
    }
    EXPECT_EQ(s.image(), kept);
}

TEST(ImageSurface, InvertTurnsEveryPixelUnderThePenIntoItsComplement) {
    PixelSurface s;
    s.Line(0, 0, 63, 63, RGB(200, 100, 50), Shape::FilledBox);
    s.SetDrawMode(drawmode::Invert);
    s.Line(10, 20, 50, 20, kBlack);
    // Each channel becomes 255 minus itself: 200, 100, 50 turn into 55, 155, 205. The row below is
    // unchanged, so the pen is one pixel high.
    EXPECT_EQ(Pixel(s, 30, 20), RGB(55, 155, 205));
    EXPECT_EQ(Pixel(s, 30, 21), RGB(200, 100, 50));
}

TEST(ImageSurface, BorderFloodFillStopsAtTheBorderColour) {
    PixelSurface s;
    s.Line(10, 10, 40, 40, kRed, Shape::Box);
    s.Line(15, 25, 35, 25, kBlue);  // another colour inside is filled over
    s.FloodFill(20, 20, kGreen, kRed, FloodKind::Border);
    // The box runs from 10 to 40 with both ends included, so its inside is 11 to 39, 29 pixels
    // each way. The outline has four sides of 31 pixels that share their corners, which makes 4 *
    // 30.
    EXPECT_EQ(CountColor(s, kGreen), 29 * 29);
    EXPECT_EQ(CountColor(s, kRed), 4 * 30);
    EXPECT_EQ(Pixel(s, 25, 25), kGreen);
    EXPECT_EQ(Pixel(s, 5, 5), kWhite);
    EXPECT_EQ(Pixel(s, 41, 20), kWhite);
    // A fill that starts on the border colour does nothing.
    s.FloodFill(10, 20, kBlue, kRed, FloodKind::Border);
    EXPECT_EQ(CountColor(s, kRed), 4 * 30);
}

TEST(ImageSurface, SurfaceFloodFillTakesExactlyTheConnectedAreaOfItsColour) {
    PixelSurface s;
    s.Line(10, 10, 20, 20, kBlue, Shape::FilledBox);  // 11 x 11
    s.Line(21, 21, 25, 25, kBlue, Shape::FilledBox);  // touches only at a corner
    s.Line(30, 5, 40, 15, kBlue, Shape::FilledBox);   // apart
    s.FloodFill(12, 12, kRed, kBlue, FloodKind::Surface);
    // Only the 11 x 11 square changes. Pixel (21, 21) touches (20, 20) diagonally, and the fill
    // spreads only across edges, so the 25 pixels of the small square and the 121 of the distant
    // one stay blue.
    EXPECT_EQ(CountColor(s, kRed), 121);
    EXPECT_EQ(CountColor(s, kBlue), 25 + 121);
    EXPECT_EQ(Pixel(s, 22, 22), kBlue);
    // Starting on another colour fills nothing.
    s.FloodFill(0, 0, kGreen, kBlue, FloodKind::Surface);
    EXPECT_EQ(CountColor(s, kGreen), 0);
}

TEST(ImageSurface, BoxesCoverExactlyTheirPixels) {
    struct Case {
        double x1, y1, x2, y2;
        Shape shape;
        int count;
        std::array<int, 4> box;
    } cases[] = {
        {5, 7, 12, 20, Shape::FilledBox, 8 * 14, {5, 7, 12, 20}},
        {12, 20, 5, 7, Shape::FilledBox, 8 * 14, {5, 7, 12, 20}},
        {5, 7, 12, 20, Shape::Box, 2 * 8 + 2 * 12, {5, 7, 12, 20}},
        {30, 30, 30, 40, Shape::Line, 11, {30, 30, 30, 40}},
    };
    for (const auto& c : cases) {
        PixelSurface s;
        // Both corners belong to the shape: 5 to 12 is 8 columns and 7 to 20 is 14 rows, so 112
        // pixels filled. The outline counts two full rows of 8 and two columns of 12 without their
        // corners.
        s.Line(c.x1, c.y1, c.x2, c.y2, kBlack, c.shape);
        EXPECT_EQ(CountColor(s, kBlack), c.count) << c.x1 << "," << c.y1;
        EXPECT_EQ(InkBox(s, kWhite), c.box);
        // The position moves to the second point as it was passed, not to the bottom-right corner:
        // the row with swapped corners ends at (5, 7).
        EXPECT_EQ(s.CurrentX(), c.x2);
        EXPECT_EQ(s.CurrentY(), c.y2);
    }
}

TEST(ImageSurface, ABoxOutlineIsFilledByFillStyleAndFillColour) {
    PixelSurface s;
    s.SetFillStyle(fillstyle::Solid);
    s.SetFillColor(kBlue);
    s.Line(10, 10, 20, 20, kBlack, Shape::Box);
    // The outline takes the colour given to Line, the inside takes the fill colour: an 11 x 11 box
    // has 40 pixels on its edge and 9 * 9 = 81 within.
    EXPECT_EQ(CountColor(s, kBlack), 40);
    EXPECT_EQ(CountColor(s, kBlue), 81);
}

TEST(ImageSurface, TextIsPlacedWithItsTopLeftCornerAtTheCurrentPosition) {
    for (bool opaque : {true, false}) {
        PixelSurface s(200, 100);
        s.Line(0, 0, 199, 99, kBlack, Shape::FilledBox);  // black paper; BackColor stays white
        s.SetForeColor(kRed);
        s.SetFontTransparent(!opaque);
        s.SetFont(Font{"Arial", 14});
        s.SetCurrentX(10);
        s.SetCurrentY(20);
        s.Print("Ag");
        // Measured against the black paper, so in the opaque case the white cell counts as ink
        // along with the red letters.
        auto ink = InkBox(s, kBlack);
        double h = s.TextHeight("Ag");
        if (opaque) {
            // The opaque background is the text's cell: it starts exactly at (10, 20).
            EXPECT_EQ(ink[0], 10);
            EXPECT_EQ(ink[1], 20);
            EXPECT_EQ(ink[3], 20 + static_cast<int>(h) - 1);
            EXPECT_EQ(Pixel(s, 10, 20), kWhite);
        } else {
            // Without a background only the letters are ink, and these needn't touch the edges of
            // their cell, so the bounds are looser than above. The upper half must still hold some
            // ink, which catches text placed by its baseline.
            EXPECT_GE(ink[1], 20);
            EXPECT_LT(ink[1], 20 + h / 2);
            EXPECT_GE(ink[0], 10);
            EXPECT_LE(ink[3], 20 + h);
        }
        // Print ends the line: back to the left, one text height down.
        EXPECT_EQ(s.CurrentX(), 0);
        EXPECT_EQ(s.CurrentY(), 20 + h);
    }
}

TEST(ImageSurface, PrintWithoutLineEndContinuesOnTheSameLine) {
    PixelSurface s(200, 100);
    s.SetCurrentX(5);
    s.SetCurrentY(5);
    s.Print("abc", false);
    // Passing false leaves out the line end: x moves on by the width of the text and y stays, so a
    // following Print would join on.
    EXPECT_DOUBLE_EQ(s.CurrentX(), 5 + s.TextWidth("abc"));
    EXPECT_EQ(s.CurrentY(), 5);
    EXPECT_GT(s.TextWidth("abcdef"), s.TextWidth("abc"));
    EXPECT_DOUBLE_EQ(s.TextHeight("a\nb"), 2 * s.TextHeight("a"));
}

TEST(ImageSurface, RotatedTextRunsUpwardFromItsCorner) {
    PixelSurface s(200, 200);
    s.SetForeColor(kBlack);
    s.SetCurrentX(100);
    s.SetCurrentY(150);
    s.PrintRotated("VELT", 90, 20);
    auto ink = InkBox(s, kWhite);
    // The box is all -1 if nothing was drawn, and the upper bounds below would then pass; this
    // check stops the test first.
    ASSERT_GE(ink[0], 0) << "nothing drawn";
    EXPECT_GE(ink[0], 100);
    EXPECT_LE(ink[2], 122);
    EXPECT_LT(ink[1], 120);  // the word goes up from the corner
    EXPECT_LE(ink[3], 151);
    // Unlike Print, rotated text doesn't move the position down by a line.
    EXPECT_EQ(s.CurrentY(), 150);
}

TEST(ImageSurface, CirclesFollowTheAspectRuleAndNegativeAnglesDrawRadii) {
    {
        PixelSurface s;
        s.Circle(32, 32, 10, kBlack);
        EXPECT_EQ(InkBox(s, kWhite), (std::array<int, 4>{22, 22, 42, 42}));
    }
    {
        PixelSurface s;
        // The radius goes to the longer axis. Here 10 stays horizontal and the height shrinks to
        // 10 * 0.5 = 5, so rows 27 to 37. With aspect 2 below, 10 is vertical and the width is 10
        // / 2 = 5.
        s.Circle(32, 32, 10, kBlack, 0, 0, 0.5);  // below 1: the radius is horizontal
        EXPECT_EQ(InkBox(s, kWhite), (std::array<int, 4>{22, 27, 42, 37}));
    }
    {
        PixelSurface s;
        s.Circle(32, 32, 10, kBlack, 0, 0, 2);  // above 1: the radius is vertical
        EXPECT_EQ(InkBox(s, kWhite), (std::array<int, 4>{27, 22, 37, 42}));
    }
    const double pi = std::numbers::pi;
    {
        // The quarter from 0 to 90 degrees with both radii: a pie slice up and to the right.
        PixelSurface s;
        // The minus sign asks for the radius, and the amount is the angle, counted anticlockwise
        // from the right. Zero can't carry a sign, so the start at 0 degrees is written as -2 *
        // pi.
        s.Circle(32, 32, 20, kBlack, -2 * pi, -pi / 2);
        for (int x = 34; x < 50; ++x) EXPECT_EQ(Pixel(s, x, 32), kBlack) << x;
        for (int y = 14; y < 30; ++y) EXPECT_EQ(Pixel(s, 32, y), kBlack) << y;
        auto ink = InkBox(s, kWhite);
        EXPECT_EQ(ink[0], 32);
        EXPECT_EQ(ink[3], 32);
    }
    {
        // The same arc with positive angles has no radii.
        PixelSurface s;
        s.Circle(32, 32, 20, kBlack, 0.01, pi / 2);
        EXPECT_EQ(Pixel(s, 40, 32), kWhite);
        EXPECT_EQ(Pixel(s, 32, 22), kWhite);
        // The two white pixels above would also be white on an empty surface, so this makes sure
        // the arc itself was drawn.
        EXPECT_NE(CountColor(s, kBlack), 0);
    }
}

TEST(ImageSurface, PolygonsFillByTheWindingRule) {
    PixelSurface s(100, 100);
    // A five-pointed star drawn in one stroke: its centre is inside by winding, outside by
    // the even-odd rule.
    std::vector<PixelPoint> star{{50, 5}, {77, 90}, {5, 35}, {95, 35}, {23, 90}};
    s.Polygon(star, kBlue);
    EXPECT_EQ(Pixel(s, 50, 50), kBlue);
    EXPECT_EQ(Pixel(s, 50, 20), kBlue);
    EXPECT_EQ(Pixel(s, 5, 90), kWhite);
    // The colour passed to Polygon stays behind as the drawing colour, so later calls that use
    // ForeColor are affected.
    EXPECT_EQ(s.ForeColor(), kBlue);
}

TEST(ImageSurface, ScalesConvertUserUnitsTwipsAndPixels) {
    ImageSurface s(644, 480);
    // A new surface measures in twips, 15 to a pixel: 644 pixels are 9660 units, and 1440 twips
    // make 96 pixels.
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 644 * 15);
    EXPECT_DOUBLE_EQ(s.ScaleX(1440, scale::Twips, scale::Pixels), 96);
    s.Scale(0, 0, kNominalPageWidth, kNominalPageHeight);
    EXPECT_EQ(s.ScaleMode(), scale::User);
    EXPECT_EQ(s.ToPixelX(6440), 644);
    EXPECT_EQ(s.ToPixelY(2400), 240);
    s.Line(100, 100, 200, 200, kBlack, Shape::FilledBox);
    EXPECT_EQ(InkBox(s, kWhite), (std::array<int, 4>{10, 10, 20, 20}));
    // A user scale with the origin moved (as the printer page with its margin).
    s.Scale(-400, -400, 6040, 4400);
    // The scale still spans 6440 units over 644 pixels, ten to a pixel, but now begins at -400;
    // unit 0 therefore lies 400 / 10 = 40 pixels in.
    EXPECT_EQ(s.ToPixelX(0), 40);
    EXPECT_DOUBLE_EQ(s.FromPixelX(40), 0);
    // The user scale stays when the surface grows; the drawing stays too.
    s.Resize(1288, 960);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 6440);
    // Twice the pixels now carry the same 6440 units, five to a pixel, so unit 0 moves to 400 / 5
    // = 80. Any pixel position worked out before a resize is out of date.
    EXPECT_EQ(s.ToPixelX(0), 80);
    EXPECT_EQ(s.Point(6000, 4300), kWhite);
    // (6040 + 400) / 5 is 1288, one past the last column, 1287. Point answers -1 there, a value no
    // colour can have.
    EXPECT_EQ(s.Point(6040, 4400), -1);  // the bottom-right corner is just outside
    // The old drawing keeps its pixels and isn't stretched with the scale: the box still covers 10
    // to 20.
    EXPECT_EQ(Pixel(s, 15, 15), kBlack);
    s.ScaleReset();
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 1288 * 15);
    EXPECT_EQ(s.ScaleLeft(), 0);
}

TEST(ImageSurface, ClsAndANewBackColourClearTheDrawing) {
    PixelSurface s;
    s.Line(0, 0, 10, 10, kBlack, Shape::FilledBox);
    s.SetCurrentX(5);
    s.Cls();
    EXPECT_EQ(CountColor(s, kWhite), 64 * 64);
    EXPECT_EQ(s.CurrentX(), 0);
    // Setting the background colour wipes the drawing too, so it has to come before anything that
    // should stay.
    s.SetBackColor(kBlue);
    EXPECT_EQ(CountColor(s, kBlue), 64 * 64);
    EXPECT_EQ(s.Point(3, 3), kBlue);
    EXPECT_EQ(s.Point(64, 3), -1);
}

TEST(ImageSurface, PaintPictureStretchesAnotherSurfaceIntoARectangle) {
    PixelSurface small(10, 10);
    small.Line(0, 0, 9, 9, kRed, Shape::FilledBox);
    PixelSurface s;
    // The last two values are a width and a height, not a corner: 20 pixels from 10 end at 29, and
    // 20 * 20 gives the 400 red ones.
    s.PaintPicture(small, 10, 10, 20, 20);
    EXPECT_EQ(CountColor(s, kRed), 400);
    EXPECT_EQ(InkBox(s, kWhite), (std::array<int, 4>{10, 10, 29, 29}));
}

TEST(ImageSurface, DashStylesLeaveGapsOnlyInAOnePixelPen) {
    // Counts the black pixels along the line's own row. Columns 0 to 95 are included, so an
    // unbroken line gives 96.
    auto inked = [](int width, int style) {
        PixelSurface s(100, 20);
        s.SetDrawWidth(width);
        s.SetDrawStyle(style);
        s.Line(0, 10, 95, 10, kBlack);
        int n = 0;
        for (int x = 0; x <= 95; ++x) n += Pixel(s, x, 10) == kBlack;
        return n;
    };
    EXPECT_EQ(inked(1, drawstyle::Solid), 96);
    for (int style : {drawstyle::Dash, drawstyle::Dot, drawstyle::DashDot, drawstyle::DashDotDot}) {
        int n = inked(1, style);
        EXPECT_GT(n, 20) << style;
        EXPECT_LT(n, 90) << style;
    }
    EXPECT_GT(inked(1, drawstyle::Dash), inked(1, drawstyle::Dot));
    EXPECT_EQ(inked(1, drawstyle::Transparent), 0);
    EXPECT_EQ(inked(3, drawstyle::Dash), inked(3, drawstyle::Solid)) << "a wide pen draws solid";
}

TEST(ImageSurface, AWindowCapturedIntoAPictureKeepsItsPixels) {
    SurfaceView view;
    view.resize(120, 80);
    // The widget and its surface are sized separately here, so both calls are needed for them to
    // agree.
    view.surface().Resize(120, 80);
    view.surface().SetScaleMode(scale::Pixels);
    view.surface().Line(10, 10, 29, 19, kBlue, Shape::FilledBox);
    // The captured area starts at the box's own corner, so in the shot the box covers columns 0 to
    // 19 and rows 0 to 9, and (25, 5) lies to its right. An area wholly outside the window gives a
    // null image.
    QImage shot = CaptureWindow(&view, 10, 10, 40, 40);
    ASSERT_EQ(shot.size(), QSize(40, 40));
    EXPECT_EQ(shot.pixel(0, 0) & 0xFFFFFF, 0x0000FFu);  // QRgb: blue in the low byte
    EXPECT_EQ(shot.pixel(25, 5) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_TRUE(CaptureWindow(&view, 200, 200, 10, 10).isNull());

    PixelSurface picture;
    picture.SetImage(shot);
    // SetImage makes the surface take on the picture's size, 40 instead of the 64 it was built
    // with.
    EXPECT_EQ(picture.PixelWidth(), 40);
    EXPECT_EQ(Pixel(picture, 19, 9), kBlue);
    EXPECT_EQ(Pixel(picture, 20, 10), kWhite);
}

TEST(Colors, PaletteRgbAndColourCodes) {
    EXPECT_EQ(QBColor(0), 0);
    EXPECT_EQ(QBColor(4), 128);
    EXPECT_EQ(QBColor(7), RGB(192, 192, 192));
    EXPECT_EQ(QBColor(9), 16711680);  // light blue: B = 255
    EXPECT_EQ(QBColor(14), RGB(255, 255, 0));
    EXPECT_EQ(QBColor(15), 16777215);
    EXPECT_EQ(RGB(1, 2, 3), 1 + 256 * 2 + 65536 * 3);
    RgbParts p = SplitRgb(RGB(200, 160, 50));
    EXPECT_EQ(p.r, 200);
    EXPECT_EQ(p.g, 160);
    EXPECT_EQ(p.b, 50);
    const long custom = RGB(200, 255, 170);
    // Three ranges: a negative code is an RGB value with its sign turned, 0 to 15 pick from the
    // palette, and from 16 on the caller's custom colour is used. Code 12 gives 255, the palette's
    // light red.
    EXPECT_EQ(ColorCodeToRgb(-255, custom), 255);          // minus an RGB value: red
    EXPECT_EQ(ColorCodeToRgb(-16711680, custom), 16711680);  // blue
    EXPECT_EQ(ColorCodeToRgb(0, custom), 0);
    EXPECT_EQ(ColorCodeToRgb(12, custom), 255);
    EXPECT_EQ(ColorCodeToRgb(15, custom), 16777215);
    EXPECT_EQ(ColorCodeToRgb(16, custom), custom);
    EXPECT_EQ(ColorCodeToRgb(50, custom), custom);
}

TEST(RecordingSurface, LogsEachCallAndKeepsTheState) {
    RecordingSurface s;
    s.Scale(0, 0, kNominalPageWidth, kNominalPageHeight);
    s.SetDrawWidth(2);
    s.Line(10, 20, 30, 40, 255, Shape::Box);
    s.LineTo(50, 60);
    s.SetCurrentX(100);
    s.SetCurrentY(200);
    s.SetFontTransparent(false);
    s.Print("T = 25");
    // Three drawing calls, three entries: setting the scale, width, position or background mode
    // changes state without being logged.
    ASSERT_EQ(s.calls().size(), 3u);
    EXPECT_EQ(s.calls()[0], "Line 10 20 30 40 c=255 Box w=2 mode=13");
    // LineTo starts where the box ended, at (30, 40). Its colour is the surface's own, 0, since
    // the 255 passed to Line applied to that call alone, while the width of 2 carries over.
    EXPECT_EQ(s.calls()[1], "Line 30 40 50 60 c=0 w=2 mode=13");
    EXPECT_EQ(s.calls()[2], "Print \"T = 25\" at 100 200 c=0 opaque");
    // The log holds the position from before the text; afterwards Print has moved to the left edge
    // and one text height down, as on the image surface.
    EXPECT_EQ(s.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 200 + s.TextHeight("T = 25"));
    // Fixed metrics: 8.25 pt at 96 dpi is 11 pixels; a character 0.6 of it, 10 units a pixel.
    EXPECT_NEAR(s.TextWidth("abcd"), 4 * 0.6 * 11 * 10, 1e-9);
}
