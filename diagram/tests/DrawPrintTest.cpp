// A diagram page printed to PDF: what the printed page leaves out and how it colours lines
// far down the page.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <string>

#include "core/settings/PathFile.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/ConfigTitle.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/Frame.h"
#include "diagram/tests/DrawFixture.h"
#include "platform/ImageSurface.h"
#include "platform/PrinterSurface.h"
#include "platform/RecordingSurface.h"
#include "platform/tests/support/QtTestSupport.h"

namespace velt {
namespace {

using velt::test::RunTool;

class DrawPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetDrawing();
        SetFonts();
    }
    void TearDown() override { test::ResetDrawing(); }
};

TEST_F(DrawPrintTest, ThePrintedPageLeavesOutLowTextAndDrawsLowLinesInTheBackground) {
    velt::test::TempDir dir;
    const std::string pdf = dir.file("diagram.pdf");
    auto qprinter = platform::PrinterSurface::PdfPrinter(pdf);
    {
        platform::PrinterSurface page(*qprinter);
        page.SetOrientation(platform::orientation::Portrait);
        SurfacePrinter<platform::PrinterSurface> printer(page);
        platform::ImageSurface screen(644, 480);
        Draw.DrawSurface = &screen;
        // A black screen: printed, the background colour is black too.
        Pgm.ScreenColor = 0;
        ReverseColors();
        Draw.Printer = &printer;
        Draw.PrintFlag = -1;
        Frame();
        ASSERT_TRUE(Words.MSG.empty()) << Words.MSG;

        Fontz(Fonts.FontArial8Bold);
        Prints(500, 5000, "UPRIGHTHIGH", 0, 0);
        Prints(500, 6100, "UPRIGHTLOW", 0, 0);
        Prints(3000, 6100, "TURNEDLOW", 0, 90, 12);

        page.SetDrawWidth(page.PixelWidth() / 70);  // 100 units thick
        Lines(500, 6500, 5500, 6500, 12, 0);  // above the limit: light red
        Lines(500, 7200, 5500, 7200, 12, 0);  // palette colour below it: background
        ColorSet(16);
        Lines(500, 7600, 5500, 7600, 16, 0);  // custom colour below it: background
        Lines(500, 8000, 5500, 8000, -platform::RGB(0, 0, 255), 0);  // RGB below it: blue
        page.EndDoc();
    }
    const std::string text = RunTool("pdftotext", {QString::fromStdString(pdf), "-"});
    EXPECT_NE(text.find("UPRIGHTHIGH"), std::string::npos) << text;
    EXPECT_EQ(text.find("UPRIGHTLOW"), std::string::npos) << text;
    EXPECT_NE(text.find("TURNEDLOW"), std::string::npos) << text;

    RunTool("pdftoppm", {"-r", "50", "-png", QString::fromStdString(pdf), QString::fromStdString(dir.file("page"))});
    QImage image(QString::fromStdString(dir.file("page-1.png")));
    ASSERT_FALSE(image.isNull()) << "pdftoppm rendered nothing";
    // Down a column right of the texts, the lines show as bands of colour from top to
    // bottom: light red above the limit, then the palette and custom colours in the black
    // background colour, then the RGB blue.
    const int column = image.width() * 2 / 3;
    std::string bands;
    char current = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(column, y);
        char kind = 0;
        if (c.red() > 200 && c.green() > 200 && c.blue() > 200) kind = 0;  // paper
        else if (c.red() > 200 && c.green() < 80 && c.blue() < 80) kind = 'R';
        else if (c.red() < 80 && c.green() < 80 && c.blue() > 200) kind = 'B';
        else if (c.red() < 80 && c.green() < 80 && c.blue() < 80) kind = 'K';
        else kind = '?';
        if (kind && kind != current) bands += kind;
        current = kind;
    }
    EXPECT_EQ(bands, "RKKB");
}

// The configuration's title: on the printed page only when it is printed as well as shown; in
// a Custom View panel with the fonts of a font ratio of 1, the caller's ratio kept afterwards.
TEST_F(DrawPrintTest, TheConfigurationTitleOnThePageAndTheScreen) {
    PathSys = {};
    PathSys.ConfigTitle(3) = "Field trials";
    Paths.CFGnum_s = "3";
    const std::string title = "VELT Config #4: Field trials (loop)";
    struct Case {
        const char* what;
        int16_t shown, printed;
        bool onPage;
    } cases[] = {
        {"shown and printed", -1, -1, true},
        {"shown, not printed", -1, 0, false},
        {"not shown", 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        velt::test::TempDir dir;
        const std::string pdf = dir.file("config.pdf");
        auto qprinter = platform::PrinterSurface::PdfPrinter(pdf);
        {
            platform::PrinterSurface page(*qprinter);
            SurfacePrinter<platform::PrinterSurface> printer(page);
            platform::ImageSurface screen(644, 480);
            Draw.DrawSurface = &screen;
            Draw.Printer = &printer;
            Draw.PrintFlag = -1;
            PathSys.ShowConfigTitle = c.shown;
            PathSys.PrintConfigTitle = c.printed;
            PrintConfig("loop");
            Draw.PrintFlag = 0;
            Draw.Printer = nullptr;
            page.EndDoc();
        }
        const std::string text = RunTool("pdftotext", {QString::fromStdString(pdf), "-"});
        EXPECT_EQ(text.find(title) != std::string::npos, c.onPage) << text;
    }

    // On the screen of a Custom View panel.
    platform::RecordingSurface screen(644, 480, 15);
    Draw.DrawSurface = &screen;
    PathSys.ShowConfigTitle = -1;
    PathSys.PrintConfigTitle = 0;
    Modes.CustomViewMode = -1;
    Screen.FontRatio = 1;
    SetFonts();
    const double atOne = Fonts.FontArial4.size;
    Screen.FontRatio = 1.5f;
    SetFonts();
    ASSERT_NE(Fonts.FontArial4.size, atOne);
    PrintConfig("");
    EXPECT_EQ(Screen.FontRatio, 1.5f);
    EXPECT_EQ(Fonts.FontArial4.size, atOne);
    bool printed = false;
    for (const std::string& call : screen.calls())
        if (call.find("\"VELT Config #4: Field trials\"") != std::string::npos) printed = true;
    EXPECT_TRUE(printed);
    PathSys = {};
    Paths = {};
}

}  // namespace
}  // namespace velt
