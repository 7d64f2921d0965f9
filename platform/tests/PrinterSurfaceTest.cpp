// A page printed through the printer surface into a PDF file: it renders, and its text can
// be found in it.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <string>
#include <vector>

#include "core/tests/support/TestSupport.h"
#include "platform/Colors.h"
#include "platform/PrinterSurface.h"
#include "platform/tests/support/QtTestSupport.h"

using namespace platform;

namespace {
using velt::test::RunTool;
}  // namespace

TEST(PrinterSurface, APagePrintedToPdfRendersAndHoldsItsText) {
    velt::test::TempDir dir;
    const std::string pdf = dir.file("page.pdf");
    auto printer = PrinterSurface::PdfPrinter(pdf);
    {
        PrinterSurface s(*printer);
        EXPECT_TRUE(s.SetOrientation(orientation::Landscape));
        // The landscape diagram page: 7500 x 5500 units with a 500-unit margin.
        s.Scale(-500, -400, 7000, 5100);
        s.SetFont(Font{"Arial", 14, true});
        s.SetForeColor(0);
        s.SetCurrentX(1000);
        s.SetCurrentY(300);
        s.Print("VELT test page 850 mb");
        s.SetDrawWidth(8);
        s.Line(0, 1000, 6000, 1000, RGB(255, 0, 0));
        s.Line(0, 2000, 3000, 4000, QBColor(1), Shape::FilledBox);
        EXPECT_FALSE(s.SetOrientation(orientation::Portrait)) << "the page has begun";
        EXPECT_EQ(s.Orientation(), orientation::Landscape);
        EXPECT_EQ(s.Point(100, 100), -1);
        s.EndDoc();
    }
    const std::string text = RunTool("pdftotext", {QString::fromStdString(pdf), "-"});
    EXPECT_NE(text.find("VELT test page 850 mb"), std::string::npos) << text;

    RunTool("pdftoppm", {"-r", "30", "-png", QString::fromStdString(pdf), QString::fromStdString(dir.file("page"))});
    QImage page(QString::fromStdString(dir.file("page-1.png")));
    ASSERT_FALSE(page.isNull()) << "pdftoppm rendered nothing";
    EXPECT_GT(page.width(), page.height()) << "landscape";
    // The filled box is blue near the middle of its area; the paper outside is white.
    auto at = [&](double ux, double uy) {
        // Page units to the rendered pixels: the page is 7500 units across its printable width.
        double fx = (ux + 500) / 7500.0, fy = (uy + 400) / 5500.0;
        return page.pixelColor(static_cast<int>(fx * page.width()), static_cast<int>(fy * page.height()));
    };
    QColor inBox = at(1500, 3000);
    EXPECT_LT(inBox.red(), 60);
    EXPECT_GT(inBox.blue(), 90);
    QColor paper = at(5000, 4500);
    EXPECT_GT(paper.red(), 240);
    EXPECT_GT(paper.blue(), 240);
}

// Text breaks at its own line ends, and a line that would pass the bottom of the page goes to
// the top of the next one; the file printer names itself and its paper.
TEST(PrinterSurface, TextRunsOnToTheNextPageAtTheBottom) {
    velt::test::TempDir dir;
    const std::string pdf = dir.file("text.pdf");
    auto printer = PrinterSurface::PdfPrinter(pdf);
    {
        PrinterSurface s(*printer);
        EXPECT_EQ(s.DeviceName(), "PDF");
        EXPECT_EQ(s.PaperSize(), 9);  // A4
        s.SetFont(Font{"Courier New", 10, false});
        std::string text;
        for (int i = 1; i <= 100; ++i) text += "line " + std::to_string(i) + (i % 2 ? "\r\n" : "\n");
        s.PrintText(text);
        s.EndDoc();
    }
    const std::string info = RunTool("pdfinfo", {QString::fromStdString(pdf)});
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    // Every line once, in order, the first page full to its bottom and the rest on the next.
    std::vector<std::string> lines;
    int onFirst = 0;
    for (int page = 1; page <= 2; ++page) {
        const std::string text = RunTool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page),
                                                       QString::fromStdString(pdf), "-"});
        std::size_t at = 0;
        for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
            if (text.compare(at, 5, "line ") == 0) lines.push_back(text.substr(at, end - at));
        if (page == 1) onFirst = static_cast<int>(lines.size());
    }
    ASSERT_EQ(lines.size(), 100u);
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(lines[i - 1], "line " + std::to_string(i));
    EXPECT_GT(onFirst, 60);
}
