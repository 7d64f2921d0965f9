// The print dialog, the print command and the text printers, printing to PDF files whose pages
// are read back with pdfinfo, pdftotext and pdftoppm.

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <filesystem>
#include <fstream>
#include <regex>

#include "analysis/AlertCheck.h"
#include "analysis/tests/WyomingListing.h"
#include "core/DrawState.h"
#include "core/PrintHooks.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "tools/printing/ListingPrinters.h"
#include "tools/printing/PrintCommand.h"
#include "tools/printing/PrintPlotState.h"
#include "tools/printing/PrinterControl.h"
#include "tools/printing/RawDataPrintout.h"
#include "tools/printing/ui/PrintPlotForm.h"
#include "tools/printing/ui/PrintingInstall.h"
#include "tools/printing/ui/QtPrintDevice.h"

namespace velt::printing {
namespace {

namespace fs = std::filesystem;

std::string Tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) return "<missing>";
    return p.readAllStandardOutput().toStdString();
}

int Pages(const std::string& pdf) {
    const std::string info = Tool("pdfinfo", {QString::fromStdString(pdf)});
    std::smatch m;
    if (!std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) return -1;
    return std::stoi(m[1]);
}

std::string PageText(const std::string& pdf, int page) {
    return Tool("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page),
                              QString::fromStdString(pdf), "-"});
}

// The text with every run of blanks made one blank: pdftotext places words, not blanks.
std::string Words1(const std::string& text) { return std::regex_replace(text, std::regex(" +"), " "); }

// The left edge, in points, of the first word on the page that is what.
double WordLeft(const std::string& pdf, int page, const std::string& what) {
    const std::string html = Tool("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page),
                                                QString::fromStdString(pdf), "-"});
    std::smatch m;
    if (!std::regex_search(html, m, std::regex("xMin=\"([0-9.]+)\"[^>]*>" + what + "</word>"))) return -1;
    return std::stod(m[1]);
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
        fs::create_directories(Paths.DriveUser);
        fs::create_directories(Paths.DriveD);
        Draw.DrawSurface = &screen;
        InstallPrinting();
        // Yields serve the windows only; the tests click nothing while a print runs.
        PrintPlot.Yield = nullptr;
        PrintToFile = dir.file("print.pdf");
        ProgramPrinter().Select("PDF");
        ProgramPrinter().SetOrientation(1);
        Start.PrinterName = "PDF";
        Snd.VELTNAME = "OUN_2011052212.RAW";
        Snd.VELTINFO = "72357 OUN Norman 2011052212";
        Snd.LatDMS = "35 13 00";
        Snd.LatHem = "N";
        Snd.LonDMS = "97 28 00";
        Snd.LonHem = "W";
        Snd.ElevM = 357;
        Load.FileFormat = "RAW";
    }
    void TearDown() override {
        if (platform::Forms::IsLoaded("PrintPlot")) platform::Forms::Unload("PrintPlot");
        QApplication::processEvents();
        ProgramPrinter().KillDoc();
        PrintToFile.clear();
        Reset();
    }
    static void Reset() {
        const auto yield = PrintPlot.Yield;
        PrintPlot = {};
        PrinterControl = {};
        PrintSources = {};
        Words = {};
        Snd = {};
        Load = {};
        Analysis = {};
        Sys = {};
        Pgm = {};
        Cfg = {};
        AlertResults = {};
        Draw = {};
        Paths = {};
    }

    PrintPlotForm& Dialog(const std::string& word) {
        Words.MSG = word;
        return platform::Forms::Load<PrintPlotForm>("PrintPlot");
    }

    std::string Pdf(int job = 1) const { return QtPrintDevice::PdfJobFile(dir.file("print.pdf"), job); }

    test::TempDir dir;
    platform::ImageSurface screen{640, 480};
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

// 150 listing lines with an empty line after each.
void WriteCompleteListing() {
    std::string text;
    for (int i = 1; i <= 150; ++i) text += "row " + std::to_string(1000 + i) + " of the listing\r\n\r\n";
    std::ofstream(Paths.DriveUser + "Complete.Dat", std::ios::binary) << text;
    std::ofstream(Paths.DriveUser + "Levels.txt", std::ios::binary) << "57\r\n";
}

TEST_F(PrintingTest, TheCompleteListingPrintsThreePagesWithItsTitleBlockOnEach) {
    WriteCompleteListing();
    PrintPlotForm& f = Dialog("CompleteData");
    EXPECT_TRUE(f.SSCheck3->isChecked());
    EXPECT_TRUE(f.SSCheck2->isChecked());
    f.Command1->click();
    QApplication::processEvents();
    EXPECT_FALSE(platform::Forms::IsLoaded("PrintPlot"));

    const std::string filed = test::ReadAll(Paths.DriveUser + "Completed.Dat");
    EXPECT_EQ(Count(filed, "NEWPAGE\r\n"), 2);
    ASSERT_EQ(Pages(Pdf()), 3);
    const int body[3] = {61, 65, 24};
    for (int page = 1; page <= 3; ++page) EXPECT_EQ(Count(PageText(Pdf(), page), "of the listing"), body[page - 1]) << page;

    // The lines as filed, blank for blank; on paper the same words, ten Courier blanks of
    // 9 points (5.4 points each) from the page's left edge.
    EXPECT_EQ(filed.substr(0, 12), " \r\n \r\n \r\n \r\n");
    // The title line and the rule head each of the three pages, the two option lines the first.
    const std::pair<std::string, int> lines[] = {
        {"          VELT:  OUN_2011052212.RAW  //  72357 OUN Norman 2011052212\r\n \r\n", 3},
        {"          Data Type: RAW     Integrated data levels: 57\r\n \r\n", 1},
        {"          Lat: 35 13 00 N     Lon: 97 28 00 W     Elev: 357 meters\r\n \r\n", 1},
        {"          " + std::string(69, '_') + "\r\n \r\n", 3}};
    for (const auto& [line, times] : lines) EXPECT_EQ(Count(filed, line), times) << line;
    const std::string first = Words1(PageText(Pdf(), 1));
    EXPECT_NE(first.find("VELT: OUN_2011052212.RAW // 72357 OUN Norman 2011052212"), std::string::npos) << first;
    EXPECT_NE(first.find("Data Type: RAW Integrated data levels: 57"), std::string::npos);
    EXPECT_NE(first.find("Lat: 35 13 00 N Lon: 97 28 00 W Elev: 357 meters"), std::string::npos);
    EXPECT_NE(first.find(std::string(69, '_') + "\n"), std::string::npos);
    EXPECT_NEAR(WordLeft(Pdf(), 1, "VELT:"), 54.0, 1.0);
    const std::string second = Words1(PageText(Pdf(), 2));
    EXPECT_NE(second.find("VELT: OUN_2011052212.RAW"), std::string::npos);
    EXPECT_NE(second.find(std::string(69, '_')), std::string::npos);
    EXPECT_EQ(second.find("Data Type"), std::string::npos);
    EXPECT_EQ(second.find("Lat: "), std::string::npos);
}

TEST_F(PrintingTest, FilingWritesOneTitleBlockWithBothLinesAndNoPageMarks) {
    WriteCompleteListing();
    PrintPlot.SSCheck2 = PrintPlot.SSCheck3 = 0;
    Words.MSG = "ToBeFiled";
    PrintCompleteData();
    EXPECT_EQ(Words.MSG, "");
    const std::string filed = test::ReadAll(Paths.DriveUser + "Completed.Dat");
    EXPECT_EQ(Count(filed, "NEWPAGE"), 0);
    EXPECT_EQ(Count(filed, "VELT:  "), 1);
    EXPECT_EQ(Count(filed, "Data Type: RAW     Integrated data levels: 57\r\n"), 1);
    EXPECT_EQ(Count(filed, "Elev: 357 meters\r\n"), 1);
    EXPECT_EQ(Count(filed, "of the listing"), 150);
    EXPECT_FALSE(fs::exists(Pdf()));

    // A work file without a non-empty line gives an empty file and leaves the marker.
    std::ofstream(Paths.DriveUser + "Weather.Dat", std::ios::binary) << "\r\n\r\n";
    Words.MSG = "ToBeFiled";
    PrintWeatherData();
    EXPECT_EQ(Words.MSG, "start");
    EXPECT_EQ(test::ReadAll(Paths.DriveUser + "Weathered.Dat"), "");
}

TEST_F(PrintingTest, GridPrintersPadTheirCellsAndHeadEveryPage) {
    using Grid = std::vector<std::vector<std::string>>;
    // Interval in component form: the second level has no wind.
    Grid interval(5, std::vector<std::string>(12));
    interval[0][6] = " U";
    interval[1][3] = "(C)";
    interval[1][7] = "(m/s)";
    interval[3] = {"1", "0", "357", "22.4", "18.1", "966.0", "-3.2", "/ 4.1", "", "0", "1171", ""};
    interval[4] = {"2", "100", "457", "21.0", "17.0", "955.0", "", "", "", "328", "1499", ""};
    PrintSources.Grids["Grid3"] = [interval] { return interval; };
    PrintSources.ListRows = [] { return 2L; };
    Words.MSG = "ToBeFiled";
    PrintIntervalData();
    const std::string text = test::ReadAll(Paths.DriveUser + "Interval.Dat");
    EXPECT_NE(text.find("Meters  Meters     T     Td    Pres     U/V       Feet    Feet\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  (m/s)  "), std::string::npos) << text;
    EXPECT_NE(text.find("      -    "), std::string::npos) << text;
    EXPECT_NE(text.find("/4.1 "), std::string::npos) << text;

    Grid cape(3, std::vector<std::string>(8));
    PrintSources.Grids["Grid2"] = [cape] { return cape; };
    PrintSources.ListRows = [] { return 0L; };
    Words.MSG = "ToBeFiled";
    PrintCAPEdata();
    // No row: nothing is written, not even the headings.
    EXPECT_EQ(test::ReadAll(Paths.DriveUser + "CAPEInterval.Dat"), "");
    cape.push_back({"1", "966.0", "0", "0", "0", "357", "0", "1171"});
    PrintSources.Grids["Grid2"] = [cape] { return cape; };
    PrintSources.ListRows = [] { return 1L; };
    Words.MSG = "ToBeFiled";
    PrintCAPEdata();
    const std::string capeText = test::ReadAll(Paths.DriveUser + "CAPEInterval.Dat");
    EXPECT_NE(capeText.find("Pres    CAPE    CAPE   Meters   Meters     Feet     Feet"), std::string::npos);
    EXPECT_NE(capeText.find("Level   (mb)  (layer) (total)   (AGL)    (MSL)    (AGL)    (MSL)"), std::string::npos);

    // The summary's icing label "(AF..." is right in 22; a cell wider than its field stays whole.
    Grid summary(4, std::vector<std::string>(14));
    summary[0][6] = "DD";
    summary[1][7] = "(kts)";
    summary[1][9] = "(FAA)";
    summary[1][11] = "(AFWA)";
    summary[3] = {"1", "12345678901", "966.0", "22.4", "18.1", "77", "180", "/ 10", "", "LGT", "", "", "", ""};
    PrintSources.Grids["Grid1"] = [summary] { return summary; };
    std::ofstream(Paths.DriveUser + "Levels.txt", std::ios::binary) << "1\r\n";
    Words.MSG = "ToBeFiled";
    PrintSummaryData();
    const std::string sum = test::ReadAll(Paths.DriveUser + "Summary.Dat");
    EXPECT_NE(sum.find(" (FAA)" + std::string(16, ' ') + "(AFWA)       nm  fpm   max"), std::string::npos) << sum;
    EXPECT_NE(sum.find("           1" "12345678901" "  966.0"), std::string::npos) << sum;
    EXPECT_NE(sum.find("  (deg/kts) "), std::string::npos) << sum;
}

}  // namespace
}  // namespace velt::printing
