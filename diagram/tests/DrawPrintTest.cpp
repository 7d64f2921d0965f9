// A diagram page printed to PDF: what the printed page leaves out and how it colours lines
// far down the page.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <string>

#include "core/tests/support/TestSupport.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/Frame.h"
#include "diagram/tests/DrawFixture.h"
#include "platform/ImageSurface.h"
#include "platform/PrinterSurface.h"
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

}  // namespace
}  // namespace velt
