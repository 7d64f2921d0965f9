// The drawing primitives on recording surfaces: where and in which colour each call draws on
// the screen and on the printer, what they leave set on the target, and their errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Procedure.h"
#include "core/RuntimeError.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/tests/DrawFixture.h"
#include "platform/Colors.h"

namespace velt {
namespace {

using test::CallsOf;
using test::DrawTest;
using test::RecordingPrinter;

// Only x is divided by ws: with ws 2 the ends 1000 and 3000 land on 500 and 1500, while y 100 and
// 200 pass through. Code 4 comes out as 128, the palette's dark red. Box 0 gives a plain line and
// 1 an outline; 2 and -1 both give a filled box.
TEST_F(DrawTest, LinesDividesNominalXByWsAndDrawsTheShapeOfItsBoxKind) {
    Screen.ws = 2;
    struct Case {
        int box;
        const char* expected;
    };
    for (const Case& c : {Case{0, "Line 500 100 1500 200 c=128 w=1 mode=13"},
                          Case{1, "Line 500 100 1500 200 c=128 Box w=1 mode=13"},
                          Case{2, "Line 500 100 1500 200 c=128 FilledBox w=1 mode=13"},
                          Case{-1, "Line 500 100 1500 200 c=128 FilledBox w=1 mode=13"}}) {
        screen.clearCalls();
        Lines(1000, 100, 3000, 200, 4, c.box);
        ASSERT_EQ(CallsOf(screen, "Line"), std::vector<std::string>{c.expected}) << "box " << c.box;
        // The pen is left at the divided end point, not the nominal one. Linex depends on this,
        // since it takes no start point of its own.
        EXPECT_EQ(screen.CurrentX(), 1500);
        EXPECT_EQ(screen.CurrentY(), 200);
    }
    // A polyline goes on from there.
    screen.clearCalls();
    // 4000 / 2 gives x 2000, and the start 1500 200 is where the last box ended. A negative code
    // is an RGB value with its sign turned, so -255 draws in 255, pure red.
    Linex(4000, 300, -255);
    EXPECT_EQ(CallsOf(screen, "Line"), std::vector<std::string>{"Line 1500 200 2000 300 c=255 w=1 mode=13"});
}

// On the printed page a palette or custom colour below y 7000 takes the background colour;
// a colour given as RGB keeps its own. The screen has no such limit.
TEST_F(DrawTest, PrintedLinesBelowTheLimitTakeTheBackgroundUnlessGivenAsRgb) {
    RecordingPrinter printer;
    // Background number 0 resolves to black, so a line that takes the background colour shows as
    // c=0 in the record.
    Draw.BackColorNum = 0;
    // This sets the custom colour that code 16 draws with. 1234 is 4 * 256 + 210, so red is 210,
    // green 4 and blue 0, and putting the parts together gives 1234 again.
    LongColorToRGB(1234);
    const long black = 0, darkRed = 128;
    struct Case {
        bool printing;
        double y1, y2;
        long code;
        long expected;
    };
    // One end below the limit is enough, whichever it is, and 7000 itself still counts as above.
    // Code 4 then changes from 128 to 0 and code 16 from 1234 to 0, while -255 keeps 255.
    for (const Case& c : {Case{true, 100, 7001, 4, black}, Case{true, 7001, 100, 4, black},
                          Case{true, 100, 7000, 4, darkRed}, Case{true, 100, 7001, -255, 255},
                          Case{true, 100, 7001, 16, black}, Case{true, 100, 6000, 16, 1234},
                          Case{false, 100, 7001, 4, darkRed}}) {
        // Flags hold -1 for true and 0 for false. The printer is set in both cases, so the flag
        // alone decides which surface receives the line.
        Draw.PrintFlag = c.printing ? -1 : 0;
        Draw.Printer = &printer;
        platform::RecordingSurface& target = c.printing ? printer.page : screen;
        target.clearCalls();
        Lines(0, c.y1, 100, c.y2, c.code, 0);
        auto lines = CallsOf(target, "Line");
        ASSERT_EQ(lines.size(), 1u);
        // The spaces around the number make the match exact: without the one behind it, a search
        // for c=12 would also accept c=128.
        EXPECT_NE(lines[0].find(" c=" + std::to_string(c.expected) + " "), std::string::npos)
            << lines[0] << " for code " << c.code << " at y " << c.y1 << "/" << c.y2;
    }
    // Linex tests its end point only.
    StartPrinting(printer);
    printer.page.clearCalls();
    Linex(10, 7001, 4);
    EXPECT_NE(printer.page.calls().back().find(" c=0 "), std::string::npos) << printer.page.calls().back();
    // This line starts at y 7001, where the previous one ended, and still gets 128. The start
    // point lying below the limit has no effect.
    Linex(20, 6999, 4);
    EXPECT_NE(printer.page.calls().back().find(" c=128 "), std::string::npos) << printer.page.calls().back();
}

// The aspect is passed by reference and Circles may write to it. A 0 becomes 1 unless the hodogram
// is shown and none of the five modes is on; a value such as 0.5 is left as it is.
TEST_F(DrawTest, CirclesKeepsAFlatAspectOnlyForTheThreeDHodographView) {
    enum Mode { None, Section, NoChecks, Mountain, Gram, Lidar };
    struct Case {
        int16_t hodogram;
        Mode mode;
        float aspect;
        float expected;
    };
    for (const Case& c : {Case{0, None, 0, 1}, Case{-1, None, 0, 0}, Case{-1, Section, 0, 1},
                          Case{-1, NoChecks, 0, 1}, Case{-1, Mountain, 0, 1}, Case{-1, Gram, 0, 1},
                          Case{-1, Lidar, 0, 1}, Case{0, None, 0.5f, 0.5f}}) {
        // Both structures are cleared for each case, so that just the one mode named in the row is
        // on and a flag from the row before cannot decide the result.
        Layout = {};
        Modes = {};
        Layout.HodogramShown = c.hodogram;
        Layout.XSectionMode = c.mode == Section ? -1 : 0;
        Modes.NoDataChecks = c.mode == NoChecks ? -1 : 0;
        Modes.MountainWaveMode = c.mode == Mountain ? -1 : 0;
        Modes.SoundingramMode = c.mode == Gram ? -1 : 0;
        Modes.LidarMode = c.mode == Lidar ? -1 : 0;
        // Circles needs a variable it can change, and the case is const. The copy also lets the
        // test see what was written back.
        float aspect = c.aspect;
        Circles(1000, 2000, 12, 300, 1, aspect);
        EXPECT_EQ(aspect, c.expected) << "hodogram " << c.hodogram << " mode " << c.mode;
    }
    // The radius is divided like x; the fill follows the arguments and stays set.
    Screen.ws = 1.5f;
    screen.clearCalls();
    float aspect = 1;
    // With ws 1.5, x 1500 becomes 1000 and the radius 300 becomes 200; y stays 2000. The two last
    // arguments are the start and end of the arc. The fill is recorded as style 0 and colour 128,
    // the same colour that code 4 gives the outline.
    Circles(1500, 2000, 4, 300, 0, aspect, 0.5f, 1.5f);
    EXPECT_EQ(CallsOf(screen, "Circle"),
              std::vector<std::string>{"Circle 1000 2000 r=200 c=128 arc=0.5..1.5 aspect=1 fill=0/128"});
    EXPECT_EQ(screen.FillStyle(), 0);
    EXPECT_EQ(screen.FillColor(), 128);
}

TEST_F(DrawTest, FillPolygonDrawsTheListedPointsOnItsSurfaceOrThePrinter) {
    // The list is indexed from 1, and its size of 3 is the limit that the error case at the end of
    // this test goes beyond.
    Draw.PolyPoints.redim(3);
    Draw.PolyPoints(1) = {10, 20};
    Draw.PolyPoints(2) = {30, 20};
    Draw.PolyPoints(3) = {20, 40};
    platform::RecordingSurface picture;
    FillPolygon(3, 12, picture);
    EXPECT_EQ(CallsOf(picture, "Polygon"), std::vector<std::string>{"Polygon c=255 10,20 30,20 20,40"});
    EXPECT_EQ(picture.ForeColor(), 255);

    // A shape being dragged shows light pink on the screen, whatever the colour asked.
    Draw.MouseDrawMode = 10;
    // A count of 2 draws just the first two of the three stored points. The code asks for green,
    // but the record shows RGB(255, 210, 210), which is 255 + 210 * 256 + 210 * 65536 = 13816575.
    FillPolygon(2, -0x00FF00, picture);
    EXPECT_EQ(CallsOf(picture, "Polygon").back(), "Polygon c=" + test::Rec(13816575) + " 10,20 30,20");
    EXPECT_EQ(picture.ForeColor(), platform::RGB(255, 210, 210));

    // The printer takes the colour code, and the drawing.
    RecordingPrinter printer;
    // MouseDrawMode is not set back to another value here, yet the page gets 128 for code 4: the
    // pink of a dragged shape does not reach the paper. The surface passed as an argument receives
    // nothing while printing.
    StartPrinting(printer);
    picture.clearCalls();
    FillPolygon(3, 4, picture);
    EXPECT_TRUE(CallsOf(picture, "Polygon").empty());
    EXPECT_EQ(CallsOf(printer.page, "Polygon"), std::vector<std::string>{"Polygon c=128 10,20 30,20 20,40"});

    // More points than the list holds is a subscript error, reported under the primitive.
    try {
        // The list was sized for 3 points, so reading the fourth raises error 9. The test relies
        // on the index being checked; an unchecked read would go past the end of the list.
        FillPolygon(4, 4, picture);
        FAIL() << "no error";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), 9);
        EXPECT_EQ(Proc.WhatSub, "FillPolygon");
    }
}

TEST_F(DrawTest, PaintFloodStartsAtTheRoundedPixelAndPutsTheFillBack) {
    // These values differ from what the flood itself uses, so the checks at the end can tell a
    // restored fill from one that was left changed.
    screen.SetFillColor(77);
    screen.SetFillStyle(1);
    // 105 units is pixel 10.5, rounded to the even 10: the fill starts at 100 units.
    PaintFlood(screen, 105, 200, 0xFF, 0, 0, 1);
    // 115 units is pixel 11.5, which goes to the even 12, or 120 units. Together with the call
    // before it this pins down rounding half to even: rounding halves up would give 110 and 120,
    // cutting them off 100 and 110. The last argument chooses how the fill is bounded: 1 fills
    // over the given surface colour, 0 fills up to the given border colour.
    PaintFlood(screen, 115, 200, 0xFF, 0, 0x123456, 0);
    EXPECT_EQ(CallsOf(screen, "FloodFill"),
              (std::vector<std::string>{"FloodFill 100 200 c=255 surface=0",
                                        "FloodFill 120 200 c=255 border=" + test::Rec(0x123456)}));
    EXPECT_EQ(screen.FillColor(), 77);
    EXPECT_EQ(screen.FillStyle(), 1);

    // On the printer the point is in device pixels already.
    RecordingPrinter printer;
    StartPrinting(printer);
    printer.page.Scale(0, 0, 2480, 3508);  // one unit a pixel
    // The screen is passed, but the fill lands on the page because printing is on. 40.5 goes to 40
    // and 61.5 to 62, again half to even, this time without a conversion from units to pixels
    // first.
    PaintFlood(screen, 40.5f, 61.5f, 0xFF, 0, 0, 0);
    EXPECT_EQ(CallsOf(printer.page, "FloodFill"), std::vector<std::string>{"FloodFill 40 62 c=255 border=0"});
}

// Mode 6 inverts what is already on the surface, so drawing the same line a second time removes
// it. Width and mode have to be put back afterwards, or later drawing would come out inverted and
// with the wrong thickness.
TEST_F(DrawTest, RubberBandLineDrawsInvertedWithItsWidthAndPutsThePenBack) {
    screen.SetDrawWidth(3);
    screen.SetDrawMode(13);
    RubberBandLine(100, 200, 300, 400, 0, 2);
    EXPECT_EQ(CallsOf(screen, "Line"), std::vector<std::string>{"Line 100 200 300 400 c=0 w=2 mode=6"});
    EXPECT_EQ(screen.DrawWidth(), 3);
    EXPECT_EQ(screen.DrawMode(), 13);
}

TEST_F(DrawTest, WithoutASurfaceThePrimitivesRaiseInsteadOfCrashing) {
    Draw.DrawSurface = nullptr;
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; Fonts is
        // reached as a global.
        void (*call)();
        int number;
    };
    // Each primitive has to check the surface itself. Error 91 is the Visual Basic number for an
    // object variable that is not set.
    for (const Case& c : {Case{"Lines", [] { Lines(0, 0, 1, 1, 0, 0); }, 91},
                          Case{"Prints", [] { Prints(0, 0, "x", 0); }, 91},
                          Case{"Fontz", [] { Fontz(Fonts.FontArial4); }, 91},
                          Case{"RubberBandLine", [] { RubberBandLine(0, 0, 1, 1, 0, 1); }, 91}}) {
        try {
            c.call();
            ADD_FAILURE() << c.name << " raised nothing";
        } catch (const vb::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number) << c.name;
            // WhatSub holds the name of the primitive that failed, so an error handler can report
            // where the error arose.
            EXPECT_EQ(Proc.WhatSub, c.name);
        }
    }
    // Printing with no printer set is a printer error.
    Draw.PrintFlag = -1;
    // The drawing surface is still null here, so getting 482 instead of 91 shows that with
    // PrintFlag set the printer is what gets looked up.
    try {
        Lines(0, 0, 1, 1, 0, 0);
        FAIL() << "no error";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), 482);
    }
}

// --- Colours -----------------------------------------------------------------------------

TEST_F(DrawTest, ColorSetTakesTheTableEntryOrItsDarkerVariant) {
    struct Case {
        // The number is a double, so a value between two entries can be asked for: 16.5 matches
        // neither 16 nor 17 and gives 255, 255, 200, as 83 and 100 do.
        double n;
        const char* shade;
        int r, g, b;
    };
    for (const Case& c : {Case{16, "", 200, 160, 50}, Case{16, "Darker", 120, 90, 20}, Case{19, "Darker", 255, 220, 5},
                          Case{20, "Darker", 50, 50, 50}, Case{49, "", 100, 200, 255}, Case{50, "", 200, 255, 170},
                          Case{50, "Darker", 50, 170, 20}, Case{82, "", 100, 160, 255}, Case{83, "", 255, 255, 200},
                          Case{100, "", 255, 255, 200}, Case{16.5, "", 255, 255, 200}}) {
        Draw.Shade_s = c.shade;
        ColorSet(c.n);
        EXPECT_EQ(Draw.CustomRed, c.r) << c.n << " " << c.shade;
        EXPECT_EQ(Draw.CustomGreen, c.g) << c.n << " " << c.shade;
        EXPECT_EQ(Draw.CustomBlue, c.b) << c.n << " " << c.shade;
        // ColorSet stores one current custom colour, and code 17 returns that colour whatever
        // number was set before. Drawing with a custom number therefore needs a ColorSet call
        // first.
        EXPECT_EQ(ResolveColor(17), platform::RGB(c.r, c.g, c.b));
    }
    // Palette numbers leave the custom colour alone.
    Draw.Shade_s.clear();
    ColorSet(50);
    // 15 is a palette number, so this call must not overwrite what 50 stored. The next check would
    // otherwise not find 200, 255, 170.
    ColorSet(15);
    EXPECT_EQ(ResolveColor(16), platform::RGB(200, 255, 170));
    EXPECT_EQ(ResolveColor(15), 0xFFFFFF);
    EXPECT_EQ(ResolveColor(-0x123456), 0x123456);
}

// Red is the lowest byte: 0x123456 splits into 0x56, 0x34 and 0x12. Division and remainder round
// toward zero, so for -257 LongColorToRGB gets -257 % 256 = -1 for red, -257 / 256 = -1 for green
// and 0 for blue. RGBreverse differs there in green, which is 255.
TEST_F(DrawTest, RgbComponentsKeepTheSignOfTheDividend) {
    struct Case {
        int32_t color;
        int r, g, b;        // LongColorToRGB
        int rr, rg, rb;     // RGBreverse
    };
    for (const Case& c : {Case{0x123456, 0x56, 0x34, 0x12, 0x56, 0x34, 0x12},
                          Case{16777215, 255, 255, 255, 255, 255, 255}, Case{0, 0, 0, 0, 0, 0, 0},
                          Case{-257, -1, -1, 0, -1, 255, 0}}) {
        LongColorToRGB(c.color);
        EXPECT_EQ(Draw.CustomRed, c.r) << c.color;
        EXPECT_EQ(Draw.CustomGreen, c.g) << c.color;
        EXPECT_EQ(Draw.CustomBlue, c.b) << c.color;
        const platform::RgbParts parts = RGBreverse(c.color);
        EXPECT_EQ(parts.r, c.rr) << c.color;
        EXPECT_EQ(parts.g, c.rg) << c.color;
        EXPECT_EQ(parts.b, c.rb) << c.color;
    }
}

TEST_F(DrawTest, OverlayColorsFollowTheScreenColourAndAnUnknownSlotRepeatsTheLast) {
    struct Case {
        double screenColor;
        int slot;
        int16_t expected;
    };
    // The order of the rows matters. Slots 6 and 0 have no colour of their own and return the one
    // from the call before, so they give 14 only because slot 1 on a black screen was asked just
    // ahead of them.
    for (const Case& c : {Case{15, 5, 12}, Case{15, 4, 9}, Case{15, 3, 2}, Case{15, 2, 13}, Case{15, 1, 0},
                          Case{0, 5, 12}, Case{0, 4, 11}, Case{0, 3, 10}, Case{0, 2, 13}, Case{0, 1, 14},
                          Case{0, 6, 14}, Case{0, 0, 14}}) {
        Pgm.ScreenColor = c.screenColor;
        EXPECT_EQ(OverlayColor(c.slot), c.expected) << "screen " << c.screenColor << " slot " << c.slot;
    }
}

// Screen colour 15 gives black on white; 1 stands for the other case, white on black. The two
// shades change places along with the foreground and background.
TEST_F(DrawTest, ReverseColorsFollowsTheScreenColour) {
    Pgm.ScreenColor = 15;
    ReverseColors();
    EXPECT_EQ((std::vector<int>{Draw.ForeColorNum, Draw.BackColorNum, Draw.ShadeColor, Draw.ShadeColor2}),
              (std::vector<int>{0, 15, 7, 8}));
    Pgm.ScreenColor = 1;
    ReverseColors();
    EXPECT_EQ((std::vector<int>{Draw.ForeColorNum, Draw.BackColorNum, Draw.ShadeColor, Draw.ShadeColor2}),
              (std::vector<int>{15, 0, 8, 7}));
}

// --- Text --------------------------------------------------------------------------------

TEST_F(DrawTest, PrintsOnTheScreenAtNominalXInTheColourAndLeavesTheStateSet) {
    Screen.ws = 2;
    // An angle of 0 takes the upright path, where the size 99 leaves no trace in the record.
    // Nominal x 1000 becomes 500 with ws 2.
    Prints(1000, 300, "850 mb", 4, 0, 99);
    Prints(1000, 500, "turned", -255, 90, 12);
    Prints(1200, 600, "again", 0, 45);
    EXPECT_EQ(CallsOf(screen, "Print"), std::vector<std::string>{"Print \"850 mb\" at 500 300 c=128"});
    EXPECT_EQ(CallsOf(screen, "PrintRotated"),
              (std::vector<std::string>{"PrintRotated \"turned\" at 500 500 angle=90 h=12 Arial",
                                        "PrintRotated \"again\" at 600 600 angle=45 h=12 Arial"}))
        << "a turned text without a size keeps the last height";
    EXPECT_EQ(screen.ForeColor(), 0);
    // The escapement counts tenths of a degree, so the last angle of 45 is stored as 450.
    EXPECT_EQ(Draw.RotFont.Escapement, 450);
}

TEST_F(DrawTest, ATurnedTextBeforeAnySizeHasTheFontsOwnHeight) {
    // Size 0 is recorded as h=0 here, whereas a turned text that follows a sized one takes over
    // that height. A height left from earlier drawing would show up in this record.
    Prints(1000, 500, "vertical", 0, 90, 0);
    EXPECT_EQ(CallsOf(screen, "PrintRotated"),
              std::vector<std::string>{"PrintRotated \"vertical\" at 1000 500 angle=90 h=0 Arial"});
}

// The printer shifts upright text by its orientation, leaves out upright text below y 6000,
// and places turned text by device pixels, 5 times its size high.
TEST_F(DrawTest, PrintsOnThePrinter) {
    for (int orientation : {kPortrait, kLandscape}) {
        RecordingPrinter printer(orientation);
        StartPrinting(printer);
        // The page spans 7000 by 9000 units with a margin of 400 before the origin. The factors
        // below are device pixels per unit, and the offsets are that margin in pixels, about 142
        // across.
        printer.page.Scale(-400, -400, 6600, 8600);
        Draw.PixPerUnitX = 2480.0f / 7000;
        Draw.PixPerUnitY = 3508.0f / 9000;
        Draw.PageOffsetX = 400 * Draw.PixPerUnitX;
        Draw.PageOffsetY = 400 * Draw.PixPerUnitY;
        // 6000 still prints and 6001 does not. The x of 1000 moves by -10 in portrait and by +5 in
        // landscape, giving 990 and 1005.
        Prints(1000, 6000, "at the limit", 4, 0);
        Prints(1000, 6001, "beyond", 4, 0);
        const double x = printer.page.CurrentX(), y = printer.page.CurrentY();
        // At the same y 6001 a turned text does get printed. Its size 12 gives a height of 5 * 12
        // = 60.
        Prints(1000, 6001, "turned", 4, 90, 12);
        const std::string shifted = orientation == kPortrait ? "990" : "1005";
        EXPECT_EQ(CallsOf(printer.page, "Print"),
                  std::vector<std::string>{"Print \"at the limit\" at " + shifted + " 6000 c=128"});
        auto turned = CallsOf(printer.page, "PrintRotated");
        ASSERT_EQ(turned.size(), 1u);
        EXPECT_NE(turned[0].find("angle=90 h=60 Arial"), std::string::npos) << turned[0];
        EXPECT_EQ(printer.page.CurrentX(), x) << "a turned text leaves the page's position";
        EXPECT_EQ(printer.page.CurrentY(), y);
    }
}

// While printing, one call sets the font on both surfaces. The screen keeps 9.6 and the page gets
// 9.6 - 2 = 7.6, with face, bold and italic unchanged.
TEST_F(DrawTest, FontzCopiesTheFontToThePrinterLessTheReduction) {
    RecordingPrinter printer;
    StartPrinting(printer);
    Draw.PrintFontReduce = 2;
    platform::Font f{"Courier New", 9.6, true, false};
    Fontz(f);
    EXPECT_EQ(screen.Font().name, "Courier New");
    EXPECT_DOUBLE_EQ(screen.Font().size, 9.6);
    EXPECT_EQ(printer.page.Font().name, "Courier New");
    EXPECT_DOUBLE_EQ(printer.page.Font().size, 7.6);
    EXPECT_TRUE(printer.page.Font().bold);
    EXPECT_FALSE(printer.page.Font().italic);
}

TEST_F(DrawTest, TransparencyGoesToTheTarget) {
    TransN();
    EXPECT_FALSE(screen.FontTransparent());
    TransY();
    EXPECT_TRUE(screen.FontTransparent());
    RecordingPrinter printer;
    StartPrinting(printer);
    // The screen was made transparent just before. It has to stay so, because the call now reaches
    // only the page.
    TransN();
    EXPECT_FALSE(printer.page.FontTransparent());
    EXPECT_TRUE(screen.FontTransparent());
}

// On paper as on the screen: callers lay out x in nominal units, which Prints divides by ws on
// both surfaces, so the page's own width is multiplied back.
TEST_F(DrawTest, PrintSizerMeasuresInNominalUnitsOnTheScreenAndOnPaper) {
    Screen.ws = 2;
    // Only the width is scaled: 3 * 60 * 2 = 360, while the height stays at 120 because y is not
    // divided by ws when drawing.
    const TextSize s = PrintSizer("ABC");
    EXPECT_DOUBLE_EQ(s.Width, 360);  // 3 characters of 60 units, times ws
    EXPECT_DOUBLE_EQ(s.Height, 120);
    RecordingPrinter printer;
    StartPrinting(printer);
    printer.page.Scale(0, 0, 2480, 3508);
    printer.page.SetFont(platform::Font{"Arial", 7.5});
    EXPECT_DOUBLE_EQ(PrintSizer("ABC").Width, 36);  // the printer's own 18 units, times ws
}

TEST_F(DrawTest, CenterTextReturnsItsLeftEdgeNeverBelowZero) {
    struct Case {
        float ws;
        int16_t centerX;
        const char* text;
        int16_t left;
    };
    // The width is measured on the trimmed text: 4 * 60 = 240, so the left edge is 1000 - 120 =
    // 880. A negative edge such as 100 - 120 = -20 is replaced by 1, while an exact 0 stays. With
    // ws 1.25 an "A" is 75 nominal units wide, and 62.5 and 63.5 round to the even 62 and 64.
    for (const Case& c : {Case{1, 1000, " ABCD  ", 880}, Case{1, 100, "ABCD", 1}, Case{1, 120, "ABCD", 0},
                          Case{1.25f, 100, "A", 62}, Case{1.25f, 101, "A", 64}}) {
        Screen.ws = c.ws;
        screen.clearCalls();
        EXPECT_EQ(CenterText(c.text, c.centerX, 300, 0), c.left) << c.text << " at " << c.centerX;
        auto prints = CallsOf(screen, "Print");
        ASSERT_EQ(prints.size(), 1u);
        char expected[64];
        // The returned edge is nominal, but the text is drawn at that edge divided by ws: 62 /
        // 1.25 = 49.6.
        std::snprintf(expected, sizeof expected, " at %.6g 300 ", c.left / c.ws);
        EXPECT_NE(prints[0].find(expected), std::string::npos) << prints[0];
        EXPECT_EQ(prints[0].find("  "), std::string::npos) << "the text is trimmed: " << prints[0];
    }
}

TEST_F(DrawTest, CenterTextWrapFillsLinesGreedily) {
    struct Case {
        const char* text;
        int16_t maxWidth;
        std::vector<std::string> lines;
    };
    // Characters are 60 units wide: "AB" 120, " CD" 180, " EF" 180.
    for (const Case& c : {Case{"AB CD EF", 480, {"AB CD EF"}}, Case{"AB CD EF", 479, {"AB CD", "EF"}},
                          Case{"ABCDEFGHIJ", 300, {"ABCDEFGHIJ"}}, Case{"AB ABCDEFGHIJ CD", 300, {"AB", "ABCDEFGHIJ", "CD"}},
                          Case{"AB  CD", 360, {"AB  CD"}}}) {
        screen.clearCalls();
        CenterTextWrap(c.text, 3000, 1000, c.maxWidth, 0);
        auto prints = CallsOf(screen, "Print");
        ASSERT_EQ(prints.size(), c.lines.size()) << c.text << " within " << c.maxWidth;
        for (std::size_t i = 0; i < prints.size(); ++i) {
            // Each line trimmed and centred; the lines 0.9 of the text height (120) apart.
            std::string line = c.lines[i];
            // "AB CD" is 300 units wide and starts at 3000 - 150 = 2850; "EF" starts at 2940, on
            // the second line at y 1108.
            const int16_t left = static_cast<int16_t>(3000 - 60 * static_cast<int>(line.size()) / 2);
            const std::string expected = "Print \"" + line + "\" at " + std::to_string(left) + " " +
                                         std::to_string(1000 + 108 * static_cast<int>(i)) + " c=0";
            EXPECT_EQ(prints[i], expected) << c.text;
        }
    }
}

TEST_F(DrawTest, PrintRightShiftEndsTheTrimmedTextAtTheRightEdge) {
    // Three characters are 180 units, so the text starts at 1000 - 180 = 820. At ws 1.25 the
    // nominal start is 1000 - 225 = 775, drawn at 775 / 1.25 = 620.
    PrintRightShift(1000, 200, "  ABC ", 0);
    Screen.ws = 1.25f;
    PrintRightShift(1000, 300, "ABC", 0);  // 225 nominal units wide
    EXPECT_EQ(CallsOf(screen, "Print"),
              (std::vector<std::string>{"Print \"ABC\" at 820 200 c=0", "Print \"ABC\" at 620 300 c=0"}));
}

TEST_F(DrawTest, OverlayPrintListsTheSoundingsFromSlotFiveDown) {
    SetFonts();
    Pgm.ScreenColor = 15;
    Layout.DiagLeft = 500;
    Layout.DiagTop = 300;
    Overlays.OverlayTitles(5) = "OUN 12Z";
    Overlays.OverlayTitles(4) = "OUN 00Z";
    // The list runs from slot 5 down to this slot, so two titles are drawn, 112 units apart. Their
    // colours are those of OverlayColor on a white screen: 12 for slot 5 and 9 for slot 4. The
    // three spaces before each title put its first letter at 550 + 180 = 730, to the right of the
    // colour box that ends at 625.
    Overlays.OverlayFirst = 4;
    OverlayPrint();
    const std::string blue = test::Rec(platform::RGB(0, 0, 255));
    EXPECT_EQ(CallsOf(screen, "Print"), (std::vector<std::string>{"Print \"   OUN 12Z\" at 550 310 c=255 opaque",
                                                                   "Print \"   OUN 00Z\" at 550 422 c=" + blue + " opaque"}));
    EXPECT_EQ(CallsOf(screen, "Line"), (std::vector<std::string>{"Line 575 345 625 385 c=255 FilledBox w=1 mode=13",
                                                                  "Line 575 457 625 497 c=" + blue + " FilledBox w=1 mode=13"}));
    EXPECT_EQ(screen.Font().name, "Courier New");
    EXPECT_DOUBLE_EQ(screen.Font().size, 10);  // step 6 of the Large class
}

}  // namespace
}  // namespace velt
