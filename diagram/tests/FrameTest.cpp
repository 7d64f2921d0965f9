// Readying the screen and the printer page for a build, the printout title, the hold-time
// text of a loop, and the capture and fitting of window pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/RuntimeError.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/Frame.h"
#include "diagram/WindowCapture.h"
#include "diagram/tests/DrawFixture.h"
#include "platform/Colors.h"

namespace velt {
namespace {

using test::CallsOf;
using test::DrawTest;
using test::RecordingPrinter;

// The surface starts with a 0..100 scale and a page offset of 55, values that no correct result
// shares, so the checks below pass only if Frame replaces both rather than keeping what an earlier
// build left.
TEST_F(DrawTest, FrameClearsAndScalesTheScreenToThePage) {
    screen.Scale(0, 0, 100, 100);
    Draw.BackColorNum = 0;
    Draw.PageOffsetX = 55;
    Frame();
    // The order counts: Cls is the first recorded call and the coloured Clear the last, so no
    // other recorded call comes after the background fill.
    EXPECT_EQ(screen.calls().front(), "Cls");
    EXPECT_EQ(screen.calls().back(), "Clear c=0") << "the background colour of BackColorNum";
    EXPECT_EQ(screen.BackColor(), 0);
    EXPECT_EQ(Words.MSG, "sizing");
    // 644 x 480 pixels of 15 twips on a page of 6440 x 4800 units.
    EXPECT_FLOAT_EQ(Draw.PixPerUnitX, 0.1f);
    EXPECT_FLOAT_EQ(Draw.PixPerUnitY, 0.1f);
    EXPECT_FLOAT_EQ(Draw.PixRatioX0, 0.1f);
    EXPECT_FLOAT_EQ(Draw.PixRatioY, 0.1f);
    EXPECT_EQ(Draw.PageOffsetX, 0);
    EXPECT_EQ(screen.ScaleLeft(), 0);
    EXPECT_EQ(screen.ScaleWidth(), 6440);
    EXPECT_EQ(screen.ScaleHeight(), 4800);
    EXPECT_FALSE(screen.FontTransparent());
    EXPECT_EQ(screen.FillStyle(), platform::fillstyle::Transparent);
    EXPECT_EQ(screen.DrawStyle(), platform::drawstyle::Solid);
}

// Each blocking state is tried alone: ScrollKey is emptied before the window state is set to 1.
// MSG must stay empty too, which shows that Frame returns before it writes "sizing".
TEST_F(DrawTest, FrameLeavesTheScreenAloneWhileScrollingOrMinimisedAndKeepsItWithNoClear) {
    Modes.ScrollKey = "38";
    Frame();
    EXPECT_TRUE(screen.calls().empty());
    Modes.ScrollKey.clear();
    Draw.LastWindowState = 1;
    Frame();
    EXPECT_TRUE(screen.calls().empty());
    EXPECT_TRUE(Words.MSG.empty());

    // A redraw without clearing: the same background colour does not wipe the drawing.
    Draw.LastWindowState = 0;
    Draw.NoClear = -1;
    Draw.BackColorNum = 15;
    Frame();
    // The streamed front() is evaluated only when the assertion fails, and then the list is not
    // empty. The scale check after it shows that NoClear holds back the wipe but not the
    // rescaling.
    EXPECT_TRUE(screen.calls().empty()) << screen.calls().front();
    EXPECT_EQ(screen.ScaleWidth(), 6440);
}

// The pixels per unit are the page's device pixels divided by its scaled size, and portrait and
// landscape swap the 2480 and 3508 pixels. In portrait that gives 2480 / 7000 = 0.354 across, so
// the 400-unit margin is about 142 pixels. In landscape ws stretches the left margin only: 400 *
// 1.25 = 500 units, while the top stays at 400.
TEST_F(DrawTest, FrameScalesThePrinterPageByOrientation) {
    struct Case {
        int orientation;
        float ws;
        int16_t wideBox;
        double left, top, width, height;
        float perUnitX, perUnitY, offsetX, offsetY;
    };
    const float portraitX = 2480.0f / 7000, portraitY = 3508.0f / 9000;
    const float landscapeX = 3508.0f / 6000, landscapeY = 2480.0f / 5500;
    for (const Case& c : {Case{kPortrait, 1, 0, -400, -400, 7000, 9000, portraitX, portraitY, 400 * portraitX, 400 * portraitY},
                          Case{kPortrait, 1, -1, 0, -400, 7000, 9000, portraitX, portraitY, 400 * portraitX, 400 * portraitY},
                          Case{kLandscape, 1.25f, 0, -500, -400, 6000, 5500, landscapeX, landscapeY, 500 * landscapeX,
                               400 * landscapeY}}) {
        RecordingPrinter printer(c.orientation);
        StartPrinting(printer);
        Screen.ws = c.ws;
        Cfg.AnalysesBoxWide = c.wideBox;
        // A leftover colour, so that the later check for 0 proves Frame resets the pen on the
        // printer page.
        printer.page.SetForeColor(255);
        Frame();
        EXPECT_DOUBLE_EQ(printer.page.ScaleLeft(), c.left);
        EXPECT_DOUBLE_EQ(printer.page.ScaleTop(), c.top);
        EXPECT_DOUBLE_EQ(printer.page.ScaleWidth(), c.width);
        EXPECT_DOUBLE_EQ(printer.page.ScaleHeight(), c.height);
        EXPECT_FLOAT_EQ(Draw.PixPerUnitX, c.perUnitX);
        EXPECT_FLOAT_EQ(Draw.PixPerUnitY, c.perUnitY);
        EXPECT_FLOAT_EQ(Draw.PageOffsetX, c.offsetX) << "the margin stays even without the left offset";
        EXPECT_FLOAT_EQ(Draw.PageOffsetY, c.offsetY);
        EXPECT_EQ(Draw.PixRatioX, Draw.PixPerUnitX);
        EXPECT_EQ(printer.page.ForeColor(), 0);
        EXPECT_FALSE(printer.page.FontTransparent());
        EXPECT_EQ(printer.page.FillStyle(), platform::fillstyle::Transparent);
        EXPECT_TRUE(CallsOf(printer.page, "Cls").empty()) << "paper is not cleared";
        EXPECT_TRUE(screen.calls().empty());
    }
}

// Frame must not let the failure escape: it returns normally, and the outcome is read from the
// message, the error flag and the stored text in Words.
TEST_F(DrawTest, AFailingPrinterIsReportedAsAPrinterProblem) {
    Modes.QuietMode = -1;  // the reporter keeps the text instead of showing it
    Draw.PrintFlag = -1;   // and no printer
    Frame();
    EXPECT_EQ(Words.MSG, "error");
    EXPECT_EQ(Words.ErrorFlag, -1);
    EXPECT_EQ(Words.StoredError, "Printer Problem.");
}

TEST_F(DrawTest, ATurnedTextOnAWideBoxPrintoutIsPlacedByThePageMargin) {
    RecordingPrinter printer;
    StartPrinting(printer);
    Cfg.AnalysesBoxWide = -1;
    Frame();
    Prints(1000, 2000, "turned", 0, 90, 10);
    Prints(1000, 2000, "upright", 0, 0);
    // Upright text follows the page's scale (left edge 0); turned text goes by device pixels,
    // which still hold the 400-unit margin.
    auto turned = CallsOf(printer.page, "PrintRotated");
    ASSERT_EQ(turned.size(), 1u);
    // 1000 units plus the 400-unit margin give 1400. The upright text below comes out at 990
    // because portrait printing shifts it 10 units left, the same shift the title test allows for.
    EXPECT_EQ(turned[0].rfind("PrintRotated \"turned\" at 1400 ", 0), 0u) << turned[0];
    EXPECT_EQ(CallsOf(printer.page, "Print"), std::vector<std::string>{"Print \"upright\" at 990 2000 c=0 opaque"});
}

// The title stands `above` units over DiagTop, and its x depends on the orientation and the views.
// Plain portrait gives x = 1300 - 10 = 1290 and y = 1000 - 150 = 850. In landscape with soaring
// active, a 51-character VELTINFO moves x from 1850 back to 1300. The extra hodograph box raises
// the title from 300 to 400 in portrait, but the landscape case with the hodogram stays at 300.
TEST_F(DrawTest, PrintTitlesPlacesTheTitleByOrientationAndViews) {
    struct Case {
        int orientation;
        int16_t soaring, hodo, extraBox, hodogram;
        bool longInfo;
        int x, above;
    };
    for (const Case& c : {Case{kPortrait, 0, 0, 0, 0, false, 1300, 150}, Case{kPortrait, -1, 0, 0, 0, false, 1700, 150},
                          Case{kLandscape, 0, 0, 0, 0, false, 1550, 150}, Case{kLandscape, -1, 0, 0, 0, false, 1850, 150},
                          Case{kLandscape, -1, 0, 0, 0, true, 1300, 150}, Case{kPortrait, 0, -1, 0, 0, false, 1300, 300},
                          Case{kPortrait, 0, -1, -1, 0, false, 1300, 400}, Case{kLandscape, 0, -1, -1, -1, false, 2350, 300}}) {
        RecordingPrinter printer(c.orientation);
        StartPrinting(printer);
        Sys.PrintTitle = -1;
        Draw.ScreenTitle_s = "OUN 2011052212";
        Snd.VELTNAME = "OUN.RAW";
        Snd.VELTINFO = c.longInfo ? std::string(51, 'I') : "Norman";
        Modes.SoaringActive = c.soaring;
        Layout.HodoShown = c.hodo;
        Layout.HodoExtraBox = c.extraBox;
        Layout.HodogramShown = c.hodogram;
        Layout.DiagTop = 1000;
        PrintTitles();
        // Print's own horizontal correction, kept apart from the table so that `x` holds the
        // position PrintTitles chooses.
        const int shift = c.orientation == kPortrait ? -10 : 5;
        EXPECT_EQ(CallsOf(printer.page, "Print"),
                  std::vector<std::string>{"Print \"VELT  -  OUN 2011052212\" at " + std::to_string(c.x + shift) + " " +
                                           std::to_string(1000 - c.above) + " c=0"})
            << "case x " << c.x;
        EXPECT_EQ(Words.MSG, "VELT  -  OUN 2011052212");
    }
}

// SetFonts has to run first, since the page's font is compared with the size it stores. The title
// font is selected even when no title is printed.
TEST_F(DrawTest, PrintTitlesOnlySelectsTheTitleFontWithoutTheOption) {
    SetFonts();
    RecordingPrinter printer;
    StartPrinting(printer);
    Sys.PrintTitle = 0;
    PrintTitles();
    EXPECT_TRUE(CallsOf(printer.page, "Print").empty());
    EXPECT_EQ(printer.page.Font().size, Fonts.FontArial8Bold.size);
    EXPECT_TRUE(printer.page.Font().bold);
    // Not printing: nothing at all.
    Draw.PrintFlag = 0;
    Sys.PrintTitle = -1;
    screen.SetFont(platform::Font{"Courier New", 5});
    PrintTitles();
    EXPECT_EQ(screen.Font().name, "Courier New");
    EXPECT_TRUE(screen.calls().empty());
}

TEST_F(DrawTest, MovieTextFramesTheNumbersBoxAndPrintsTheHoldTime) {
    SetFonts();
    int boxes = 0;
    // The callback counts in a local variable by reference, so it may be called only while this
    // test runs.
    Sequencer.NumbersBox = [&] { ++boxes; };
    Sequencer.NumBoxLeft = 100;
    Sequencer.NumBoxRight = 900;
    Sequencer.NumBoxTop = 200;
    Sequencer.NumBoxHeight = 300;
    // 2.25 is exact in binary, so the expected 2.3 pins rounding a half upwards; rounding to even
    // would print 2.2.
    Sequencer.MovieTime = 2.25f;
    Draw.ForeColorNum = 0;
    screen.SetFillStyle(0);
    MovieText();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(screen.FillStyle(), platform::fillstyle::Transparent);
    // The bottom edge is top plus height: 200 + 300 = 500.
    EXPECT_EQ(CallsOf(screen, "Line"), std::vector<std::string>{"Line 100 200 900 500 c=0 Box w=1 mode=13"});
    EXPECT_EQ(CallsOf(screen, "Print"),
              std::vector<std::string>{"Print \"Image hold time: 2.3 seconds.\" at 100 370 c=" +
                                       test::Rec(platform::QBColor(1))});
    EXPECT_EQ(screen.Font().size, Fonts.FontArial3.size);

    screen.clearCalls();
    // Cross-section mode must end MovieText before the NumbersBox callback, so the count stays at
    // 1 as well as the drawing staying empty.
    Layout.XSectionMode = -1;
    MovieText();
    EXPECT_TRUE(screen.calls().empty());
    EXPECT_EQ(boxes, 1);
}

// A window of 644 x 480 pixels scaled to the page; the capture records what it was asked.
class FakeWindow : public CaptureSource {
public:
    // Ten page units make one pixel, which lets the tests turn a left offset in units into pixels
    // by hand.
    FakeWindow() { client.Scale(0, 0, 6440, 4800); }
    const platform::Surface& Client() const override { return client; }
    std::unique_ptr<platform::Surface> CaptureWindow(int left, int top, int width, int height) override {
        asked = {left, top, width, height};
        // The picture has just the size asked for, so a caller's size check also checks its
        // request.
        return std::make_unique<platform::RecordingSurface>(width, height);
    }
    platform::RecordingSurface client;
    std::vector<int> asked;
};

// The offset in units becomes pixels and is divided by ws: 1000 units are 100 pixels at ws 1, and
// 100 / 1.25 = 80. At ws 1 the width is what remains to the right, 644 - 100 = 544. When saving an
// image with no offset the full 644 is asked for, even at ws 1.25. The top of 30 passes through
// unchanged and does not shorten the height of 480.
TEST_F(DrawTest, CaptureClientAsksForTheClientAreaRightOfTheOffset) {
    struct Case {
        int16_t imageSave;
        float ws;
        double left;
        std::vector<int> asked;
    };
    for (const Case& c : {Case{0, 1, 1000, {100, 30, 544, 480}}, Case{0, 1.25f, 1000, {80, 30, 440, 480}},
                          Case{-1, 1.25f, 0, {0, 0, 644, 480}}, Case{-1, 1.25f, 1000, {80, 30, 515, 480}}}) {
        Draw.ImageSaveMode = c.imageSave;
        Screen.ws = c.ws;
        FakeWindow window;
        auto picture = CaptureClient(window, c.left, 30);
        EXPECT_EQ(window.asked, c.asked) << "save " << c.imageSave << " ws " << c.ws << " left " << c.left;
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->PixelWidth(), c.asked[2]);
    }
}

// The picture is 100 x 50, but its own 2:1 shape plays no part: the painted size follows the page.
// A 1000 x 480 target is limited by its height, 480 * 15 = 7200, which gives a width of 7200 *
// 6440 / 4800 = 9660. A 644 x 1000 target is limited by its width and ends at the same size.
TEST_F(DrawTest, FitBMPtoFormKeepsThePageProportions) {
    platform::RecordingSurface picture(100, 50);
    struct Case {
        int pixelWidth, pixelHeight;
        bool portraitBitmapPrinter;
        std::string painted;
    };
    // Twips scale: 15 a pixel. The page is 6440 x 4800 (1.342 : 1).
    for (const Case& c : {Case{644, 480, false, "size 9660 7200"}, Case{1000, 480, false, "size 9660 7200"},
                          Case{644, 1000, false, "size 9660 7200"}, Case{644, 480, true, "size 9660 12240"}}) {
        platform::RecordingSurface target(c.pixelWidth, c.pixelHeight);
        RecordingPrinter printer(c.portraitBitmapPrinter ? kPortrait : kLandscape);
        Draw.Printer = c.portraitBitmapPrinter ? &printer : nullptr;
        FitBMPtoForm(target, picture);
        auto painted = CallsOf(target, "PaintPicture");
        ASSERT_EQ(painted.size(), 1u);
        EXPECT_EQ(painted[0], "PaintPicture 100x50 at 0 0 " + c.painted) << c.pixelWidth << "x" << c.pixelHeight;
    }
    // The bitmap stretch is for bitmap printing only.
    platform::RecordingSurface target(644, 480);
    RecordingPrinter printer(kPortrait);
    Draw.Printer = &printer;
    // The same target and portrait printer as the stretched case, so the resolution word alone
    // brings the height back from 12240 to 7200.
    Draw.PrintResolution = "MetaFile";
    FitBMPtoForm(target, picture);
    EXPECT_EQ(CallsOf(target, "PaintPicture"), std::vector<std::string>{"PaintPicture 100x50 at 0 0 size 9660 7200"});
}

}  // namespace
}  // namespace velt
