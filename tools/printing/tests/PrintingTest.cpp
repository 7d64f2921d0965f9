// The print dialog, the print command and the text printers, printing to PDF files whose pages
// are read back with pdfinfo, pdftotext and pdftoppm.

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <tuple>
#include <utility>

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
#include "platform/Printers.h"
#include "platform/Prompts.h"
#include "platform/tests/support/QtTestSupport.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"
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
        // The dialog's OK saves the settings, which also writes their summary here.
        Paths.DriveAllUsers = Paths.DriveUser;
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


// The option boxes each caller word offers.
TEST_F(PrintingTest, TheOptionBoxesFollowTheCallerWord) {
    const auto shows = [](QCheckBox* box) { return !box->isHidden(); };
    struct Case {
        const char* word;
        const char* name;
        bool thickEnabled, titleEnabled, darkerShown;
    };
    const Case cases[] = {
        {"Sounding", "", false, false, true},         {"Sounding", "OUN.RAW", true, true, true},
        {"Overlay", "OUN.RAW", true, false, true},    {"Compare", "OUN.RAW", true, false, true},
        {"Hodograph", "OUN.RAW", true, true, false},  {"Hodofront", "OUN.RAW", true, true, false},
    };
    for (const Case& c : cases) {
        Snd.VELTNAME = c.name;
        PrintPlotForm& f = Dialog(c.word);
        EXPECT_EQ(f.SSCheck2->isEnabled(), c.thickEnabled) << c.word << c.name;
        EXPECT_EQ(f.SSCheck3->isEnabled(), c.titleEnabled) << c.word << c.name;
        EXPECT_EQ(shows(f.SSCheck1), c.darkerShown) << c.word;
        EXPECT_FALSE(shows(f.SSCheck4)) << c.word;
        platform::Forms::Unload("PrintPlot");
        QApplication::processEvents();
    }
    for (const char* word : {"SummaryData", "CompleteData", "IntervalData", "AnalysesData", "WeatherData",
                             "IndicesData", "CAPEdata", "StormTable", "FogTable"}) {
        PrintPlotForm& f = Dialog(word);
        // "&&" shows one ampersand.
        EXPECT_EQ(f.SSCheck3->text(), " Include Data Type && # Data Levels") << word;
        EXPECT_EQ(f.SSCheck2->text(), " Include Station Coordinates && Elev") << word;
        EXPECT_TRUE(f.SSCheck3->isChecked() && f.SSCheck2->isChecked()) << word;
        EXPECT_TRUE(shows(f.SSCheck4)) << word;
        EXPECT_EQ(f.SSCheck4->text(), " Print all 9 listings");
        EXPECT_FALSE(shows(f.SSCheck1)) << word;
        platform::Forms::Unload("PrintPlot");
        QApplication::processEvents();
    }
    // Without any reference line the darker-lines box is disabled.
    Cfg.DryAdiabats = Cfg.SatAdiabats = Cfg.MixRatioLines = 0;
    EXPECT_FALSE(Dialog("Sounding").SSCheck1->isEnabled());
}

// The dialog as the user reads and works it: every caption whole, and the Tab key from the
// option boxes, top to bottom as the caller word placed them, to OK, Cancel, Setup... and Help.
TEST_F(PrintingTest, TheDialogShowsItsCaptionsWholeAndTabsBoxesFirst) {
    Cfg.DryAdiabats = 1;
    struct Case {
        const char* word;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {{"Sounding", {"SSCheck2", "SSCheck3", "SSCheck1"}},
                          {"NoteRaw", {"SSCheck3", "SSCheck2"}},
                          {"SummaryData", {"SSCheck3", "SSCheck2", "SSCheck4"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        PrintPlotForm& f = Dialog(c.word);
        f.show();
        f.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(test::ControlsThatDoNotFit(f), std::vector<std::string>{});
        std::vector<std::string> order = c.boxes;
        for (const char* b : {"Command1", "Command2", "Command3", "Command5"}) order.push_back(b);
        order.push_back(order.front());  // and round again
        f.findChild<QWidget*>(QString::fromStdString(order.front()))->setFocus();
        std::vector<std::string> seen{order.front()};
        for (std::size_t i = 1; i < order.size(); ++i) {
            test::PressKey(f, Qt::Key_Tab, "\t");
            seen.push_back(f.focusWidget() ? f.focusWidget()->objectName().toStdString() : "<none>");
        }
        EXPECT_EQ(seen, order);
        platform::Forms::Unload("PrintPlot");
        QApplication::processEvents();
    }
}

// Cancel says so in AbortMSG, Esc does not; neither turns the user's directory updating off.
TEST_F(PrintingTest, CancelAndEscCloseTheDialogKeepingTheDirectoryOption) {
    Pgm.AutoDirUpdate = -1;
    Dialog("Sounding").Command2->click();
    QApplication::processEvents();
    EXPECT_FALSE(platform::Forms::IsLoaded("PrintPlot"));
    EXPECT_EQ(Words.AbortMSG, "Cancel");
    EXPECT_EQ(Pgm.AutoDirUpdate, -1);

    Words.AbortMSG.clear();
    int esc = 27;
    Dialog("Sounding").Form_KeyPress(esc);
    QApplication::processEvents();
    EXPECT_FALSE(platform::Forms::IsLoaded("PrintPlot"));
    EXPECT_EQ(Words.AbortMSG, "");
    EXPECT_EQ(Pgm.AutoDirUpdate, -1);
    Pgm.AutoDirUpdate = 0;
    Dialog("Sounding").Command2->click();
    EXPECT_EQ(Pgm.AutoDirUpdate, 0);
}

// Setup changes the program's printer; the printer of the start comes back when the windows
// close, and only after a change.
TEST_F(PrintingTest, SetupMarksAChangedPrinterAndTheStartPrinterComesBack) {
    PrintPlotForm& f = Dialog("Sounding");
    prompts.answerPrinter(platform::PrinterChoice{"Office", true, 2, {}});
    f.Command3->click();
    EXPECT_TRUE(PrinterControl.PrinterChanged);
    EXPECT_EQ(f.Label2->text(), "Office");
    EXPECT_EQ(f.Label4->text(), "Landscape");
    EXPECT_EQ(ProgramPrinter().Copies(), 2);
    prompts.answerPrinter(platform::PrinterChoice{"PDF", false, 1, {}});
    f.Command3->click();
    EXPECT_TRUE(PrinterControl.PrinterChanged);  // never cleared
    prompts.answerPrinter(platform::PrinterChoice{"Office", false, 1, {}});
    f.Command3->click();
    ResetDefaultPrinter();
    EXPECT_EQ(ProgramPrinter().DeviceName(), "PDF");

    PrinterControl.PrinterChanged = false;
    ProgramPrinter().Select("Office");
    ResetDefaultPrinter();
    EXPECT_EQ(ProgramPrinter().DeviceName(), "Office");
}

// The page size pdfinfo reads, in points ("612 x 792").
std::string PageSize(const std::string& pdf) {
    std::smatch m;
    const std::string info = Tool("pdfinfo", {QString::fromStdString(pdf)});
    return std::regex_search(info, m, std::regex("Page size:\\s+([0-9.]+ x [0-9.]+)")) ? m[1].str() : info;
}

// A page is on the paper of the printer it is printed for: the queue's own, or the one chosen
// in the Setup; the PDF file stands in for that printer. A name no queue has prints on A4. The
// text printers read the same paper (a legal page is the longer listing page), and the print
// dialog's "Paper Size:" names it.
TEST_F(PrintingTest, APageIsOnItsPrintersPaperOrTheSetupsChoice) {
    struct KeepPaper {
        ~KeepPaper() {
            ProgramPrinter().SetPaper({});
            ProgramPrinter().Select("PDF");
        }
    } keep;
    platform::PrinterState letter, legal, a4;
    letter.name = "Letter printer";
    letter.paper = "Letter";
    legal.name = "Legal printer";
    legal.paper = "Legal";
    a4.name = "A4 printer";
    a4.paper = "A4";
    const platform::ScopedPrinterList printers({letter, legal, a4}, {});
    PrintSources.DrawingJobs["Sounding"] = [] { Draw.Printer->Page().Line(0, 0, 1000, 1000); };
    const struct {
        const char* printer;
        const char* setup;  // nullptr: no Setup
        int paperCode;
        const char* points;
        const char* label;  // the dialog's paper size
    } cases[] = {
        {"Letter printer", nullptr, 1, "612 x 792", "Letter"},
        {"Legal printer", nullptr, kLegalPaper, "612 x 1008", "Legal"},
        {"A4 printer", nullptr, 9, "595 x 842", "A4"},
        {"PDF", nullptr, 9, "595 x 842", "A4"},
        {"A4 printer", "Letter", 1, "612 x 792", "Letter"},
        {"Letter printer", "A4", 9, "595 x 842", "A4"},
    };
    int job = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.printer) + " / " + (c.setup ? c.setup : "no Setup"));
        ProgramPrinter().SetPaper({});
        ProgramPrinter().Select(c.printer);
        if (c.setup) {
            PrintPlotForm& f = Dialog("Sounding");
            prompts.answerPrinter(platform::PrinterChoice{c.printer, false, 1, c.setup});
            f.Command3->click();
            EXPECT_EQ(f.Label9->text().toStdString(), c.label) << "after the Setup";
            platform::Forms::Unload("PrintPlot");
        }
        EXPECT_EQ(Dialog("Sounding").Label9->text().toStdString(), c.label);
        platform::Forms::Unload("PrintPlot");
        EXPECT_EQ(ProgramPrinter().PaperSize(), c.paperCode);
        AlertResults.BatchRun = -1;
        Words.MSG = "Sounding";
        ThePrintCommand();
        AlertResults.BatchRun = 0;
        EXPECT_EQ(PageSize(Pdf(++job)), c.points);
    }
}

TEST_F(PrintingTest, PicturesFitThePageInTheirOwnOrientation) {
    EXPECT_EQ(PictureOrientation(800, 600), 2);
    EXPECT_EQ(PictureOrientation(600, 800), 1);
    EXPECT_EQ(PictureOrientation(500, 500), 1);
    const struct {
        double w, h, fitW, fitH;
    } fits[] = {{2000, 1000, 10000, 5000}, {1200, 1000, 9000, 7500}};
    for (const auto& c : fits) {
        const FittedSize size = FitToPage(c.w, c.h, 10000, 7500);
        EXPECT_DOUBLE_EQ(size.width, c.fitW);
        EXPECT_DOUBLE_EQ(size.height, c.fitH);
    }
    QImage wide(800, 600, QImage::Format_RGB32);
    wide.fill(Qt::black);
    PrintPictureToFit(ProgramPrinter(), wide);
    ProgramPrinter().EndDoc();
    EXPECT_NE(Tool("pdfinfo", {QString::fromStdString(Pdf())}).find("842 x 595"), std::string::npos);
}

// A display that cannot be drawn leaves no page and an empty MSG; the traces print thicker
// than the screen's and the screen keeps its width; the orientation of a display print is the
// next dialog's.
TEST_F(PrintingTest, DisplayPrintsAndTheirFailures) {
    AlertResults.BatchRun = -1;
    Words.MSG = "MountainWave";  // no window draws it here
    ThePrintCommand();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_FALSE(fs::exists(Pdf()));

    PrintSources.DrawingJobs["Soundingram"] = [] {
        Draw.Printer->Page().Line(0, 0, 1000, 1000);
        Words.MSG = "error";
    };
    Words.MSG = "Soundingram";
    ThePrintCommand();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_FALSE(fs::exists(Pdf()));
    EXPECT_FALSE(ProgramPrinter().DocOpen());

    int seen = 0;
    PrintSources.DrawingJobs["Sounding"] = [&seen] {
        seen = Cfg.TTdThickLines;
        Draw.Printer->Page().Line(0, 0, 1000, 1000);
    };
    Cfg.TTdThickLines = 8;
    PrintPlot.ThickPrintLines = -1;
    ProgramPrinter().SetOrientation(2);
    Words.MSG = "Sounding";
    ThePrintCommand();
    EXPECT_EQ(seen, 9);
    EXPECT_EQ(Cfg.TTdThickLines, 8);
    EXPECT_EQ(Pages(Pdf()), 1);
    ProgramPrinter().SetOrientation(1);
    AlertResults.BatchRun = 0;
    EXPECT_EQ(Dialog("Sounding").Label4->text(), "Landscape");
}

// A printer that is not set up takes no drawing (a painter that never began drops every line
// with a warning): nothing is drawn, and what was not printed is said with why, in a run nobody
// attends in the record of what it did not make, otherwise in a box.
TEST_F(PrintingTest, WithoutAPrinterNothingIsDrawnAndWhatWasNotPrintedIsSaid) {
    // A real printer of its name, not the test's PDF file.
    struct ChosenPrinter {
        std::string kept = std::exchange(PrintToFile, std::string());
        ChosenPrinter() { ProgramPrinter().Select("velt-test-printer-that-is-not-there"); }
        ~ChosenPrinter() {
            ProgramPrinter().Select({});
            PrintToFile = kept;
        }
    } chosen;
    const std::string why = " was not printed: the printer velt-test-printer-that-is-not-there is not set up.";
    int drawn = 0;
    PrintSources.DrawingJobs["Sounding"] = [&drawn] {
        ++drawn;
        Draw.Printer->Page().Line(0, 0, 1000, 1000);
    };
    PrintSources.Texts["NotePad"] = [] { return std::string("source text\r\n"); };
    const struct {
        const char* word;
        int16_t batch;
        const char* what;
    } cases[] = {
        {"Sounding", -1, "The diagram"},
        {"NotePad", -1, "The source data"},
        {"NoteRaw", -1, "The decoded data"},
        {"Sounding", 0, "The diagram"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word) + (c.batch ? " batch" : " by hand"));
        RunOutputs = {};
        prompts.clear();
        AlertResults.BatchRun = c.batch;
        if (!c.batch) prompts.answer(platform::answer::OK);
        Words.MSG = c.word;
        ThePrintCommand();
        EXPECT_FALSE(ProgramPrinter().DocOpen());
        if (c.batch) {
            EXPECT_EQ(RunOutputs.NotWritten, std::vector<std::string>{c.what + why});
            EXPECT_TRUE(prompts.messages().empty());
        } else {
            EXPECT_TRUE(RunOutputs.NotWritten.empty());
            EXPECT_EQ(prompts.messages(), std::vector<std::string>{c.what + why});
        }
    }
    EXPECT_EQ(drawn, 0);
    RunOutputs = {};
}

// A queue the spooler lists that takes no job now (set not to accept jobs, or stopped) is found
// before anything is drawn: the print is not made, and the queue is named with why, in the
// record of what a run nobody attends did not make, or in a box for a person. The program's
// printer is the default queue until the user chooses another.
TEST_F(PrintingTest, AQueueThatTakesNoJobIsNamedBeforeAnythingIsDrawn) {
    struct RealPrinter {
        std::string kept = std::exchange(PrintToFile, std::string());
        ~RealPrinter() {
            ProgramPrinter().Select({});
            PrintToFile = kept;
        }
    } real;
    platform::PrinterState office, lab;
    office.name = "Office";
    office.accepting = false;
    lab.name = "Lab";
    lab.stopped = true;
    lab.reason = "paused";
    const platform::ScopedPrinterList printers({office, lab}, {});
    int drawn = 0;
    PrintSources.DrawingJobs["Sounding"] = [&drawn] {
        ++drawn;
        Draw.Printer->Page().Line(0, 0, 1000, 1000);
    };
    const struct {
        const char* chosen;
        int16_t batch;
        const char* said;
    } cases[] = {
        {"none", -1, "The diagram was not printed: the printer Office does not accept jobs."},
        {"none", 0, "The diagram was not printed: the printer Office does not accept jobs."},
        {"Lab", -1, "The diagram was not printed: the printer Lab is stopped (paused)."},
        {"Lab", 0, "The diagram was not printed: the printer Lab is stopped (paused)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chosen) + (c.batch ? " batch" : " by hand"));
        RunOutputs = {};
        prompts.clear();
        ProgramPrinter().Select(c.chosen);
        AlertResults.BatchRun = c.batch;
        if (!c.batch) prompts.answer(platform::answer::OK);
        Words.MSG = "Sounding";
        ThePrintCommand();
        EXPECT_FALSE(ProgramPrinter().DocOpen());
        if (c.batch) {
            EXPECT_EQ(RunOutputs.NotWritten, std::vector<std::string>{c.said});
            EXPECT_TRUE(prompts.messages().empty());
        } else {
            EXPECT_TRUE(RunOutputs.NotWritten.empty());
            EXPECT_EQ(prompts.messages(), std::vector<std::string>{c.said});
        }
    }
    EXPECT_EQ(drawn, 0);
    RunOutputs = {};
}

// Print all 9 listings: nine jobs in tab order, and the window back on its tab.
TEST_F(PrintingTest, PrintAllListingsPrintsNineJobsInTabOrder) {
    using Grid = std::vector<std::vector<std::string>>;
    Grid grid(4, std::vector<std::string>(14, "1"));
    for (const char* g : {"Grid1", "Grid2", "Grid3"}) PrintSources.Grids[g] = [grid] { return grid; };
    PrintSources.ListRows = [] { return 1L; };
    std::ofstream(Paths.DriveUser + "Levels.txt", std::ios::binary) << "1\r\n";
    for (const char* file : {"Complete.Dat", "Analyses.Dat", "Weather.Dat", "Indices.Dat", "Stormy.Dat", "FogTable.Dat"})
        std::ofstream(Paths.DriveUser + file, std::ios::binary) << "listing " << file << "\r\n";
    std::vector<int> tabs;
    PrintSources.ListingTab = [] { return 4; };
    PrintSources.SelectListingTab = [&tabs](int tab) { tabs.push_back(tab); };
    PrintPlotForm& f = Dialog("WeatherData");
    f.SSCheck4->setChecked(true);
    f.Command1->click();
    QApplication::processEvents();
    EXPECT_EQ(tabs, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 4}));
    for (int job = 1; job <= 9; ++job) EXPECT_EQ(Pages(Pdf(job)), 1) << job;
    EXPECT_FALSE(fs::exists(Pdf(10)));
    EXPECT_NE(PageText(Pdf(2), 1).find("listing Complete.Dat"), std::string::npos);
    EXPECT_NE(PageText(Pdf(9), 1).find("listing FogTable.Dat"), std::string::npos);
}

// A text printer that fails half-way leaves its job unfinished; the print command discards it,
// so none of it goes out with the next print.
TEST_F(PrintingTest, AFailedTextPrintIsDiscardedBeforeTheNextPrint) {
    PrintSources.Texts["NotePad"] = [] { return std::string("first line\r\nsecond line\r\nthird line\r\n"); };
    int lines = 0;
    PrintPlot.Yield = [&lines] {
        if (++lines == 3) throw vb::RuntimeError(57, "printer");
    };
    prompts.answer(platform::answer::OK);
    AlertResults.BatchRun = -1;
    Words.MSG = "NotePad";
    ThePrintCommand();
    EXPECT_FALSE(ProgramPrinter().DocOpen());
    PrintPlot.Yield = nullptr;
    std::ofstream(Paths.DriveUser + "Weather.Dat", std::ios::binary) << "the weather\r\n";
    Words.MSG = "WeatherData";
    ThePrintCommand();
    const std::string text = PageText(Pdf(), 1);
    EXPECT_NE(text.find("the weather"), std::string::npos);
    EXPECT_EQ(text.find("first line"), std::string::npos) << text;
}

// The raw data printout of the Norman sounding in deg F: 50 levels on the first page, the rest
// on the second under the title block and headings; the sounding is put back afterwards.
TEST_F(PrintingTest, TheRawDataPrintoutOfTheNormanSounding) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    test::LoadWyomingListing(sample);
    std::string name = "oun.dat";
    SaveRAWquick(name);
    ClearData();
    LoadRAWquick(name);
    ASSERT_EQ(Snd.PresLvl, 70);
    ASSERT_EQ(Snd.WindLvl, 70);
    Snd.VELTNAME = "OUN_2011052212.RAW";
    Snd.LatDMS = "35 13 00";
    Snd.LatDM = 35.13;
    const CurrentSounding before = Snd;
    PrintSources.RawUnits = [] { return std::vector<std::string>{"\xB0" "F", "Tenths", "(m)", "(kts)"}; };
    // The editor's grids go into the sounding for the print.
    PrintSources.PrepSave = [] {
        Snd.TMP(1) = 0;
        Snd.LatDM = 0;
    };
    PrintPlotForm& f = Dialog("NoteRaw");
    ASSERT_TRUE(f.SSCheck3->isChecked() && f.SSCheck2->isChecked());
    f.Command1->click();
    QApplication::processEvents();
    ASSERT_EQ(Pages(Pdf()), 2);
    const std::string first = Words1(PageText(Pdf(), 1)), second = Words1(PageText(Pdf(), 2));
    EXPECT_NE(first.find("70 Pressure Levels 70 Wind Levels"), std::string::npos) << first;
    EXPECT_NE(first.find("PR(mb) T(F) Td(F) T-Td(F) HT(m) DD(Deg) FF(kts) HT(m)"), std::string::npos) << first;
    EXPECT_NE(first.find(" 966.0 "), std::string::npos);
    EXPECT_NE(first.find(" 190.0 "), std::string::npos);
    EXPECT_EQ(first.find(" 181.0 "), std::string::npos);
    EXPECT_EQ(second.find("Pressure Levels"), std::string::npos);
    EXPECT_NE(second.find("VELT: OUN_2011052212.RAW"), std::string::npos);
    EXPECT_NE(second.find("PR(mb) T(F)"), std::string::npos);
    EXPECT_NE(second.find(" 181.0 "), std::string::npos);
    EXPECT_NE(second.find(" 100.0 -83.7 -101.7 18.0 "), std::string::npos) << second;
    // The printed sounding was the editor's, the one in memory is the one before.
    EXPECT_NE(first.find(" 966.0 32.0 "), std::string::npos);
    EXPECT_EQ(Snd.TMP(1), before.TMP(1));
    EXPECT_EQ(Snd.LatDM, before.LatDM);
    EXPECT_EQ(Snd.PresLvl, before.PresLvl);
    EXPECT_EQ(Snd.DPT(70), before.DPT(70));
}

// A title line wider than the paper goes on on the next line, after the margin: every word of
// it is printed, and none past the page's printable width.
TEST_F(PrintingTest, ALongTitleOfTheRawDataPrintoutStaysInsideThePage) {
    Snd.VELTNAME = "AUM00011035_first3.txt";
    Snd.VELTINFO = "11035 -  - WIEN/HOHE WARTE, OS    DTG: 2015-01-24 00:00:00";
    Snd.DataForm_s = "IGRA";
    Snd.PresLvl = 2;
    Snd.PRS.redim(2);
    Snd.TMP.redim(2);
    Snd.DPT.redim(2);
    Snd.PRS(1) = 994, Snd.TMP(1) = 3, Snd.DPT(1) = -0.5;
    Snd.PRS(2) = 925, Snd.TMP(2) = -1.9, Snd.DPT(2) = -3.3;
    PrintPlotForm& f = Dialog("NoteRaw");
    f.Command1->click();
    QApplication::processEvents();
    ASSERT_EQ(Pages(Pdf()), 1);
    const std::string boxes = Tool("pdftotext", {"-bbox", QString::fromStdString(Pdf()), "-"});
    std::smatch width;
    ASSERT_TRUE(std::regex_search(boxes, width, std::regex("<page width=\"([0-9.]+)\"")));
    const double page = std::stod(width[1]);
    // The words in reading order: line by line from the top, each line from the left.
    const std::regex word("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    std::vector<std::tuple<long, double, std::string>> words;
    double rightmost = 0;
    for (auto m = std::sregex_iterator(boxes.begin(), boxes.end(), word); m != std::sregex_iterator(); ++m) {
        rightmost = std::max(rightmost, std::stod((*m)[3]));
        words.emplace_back(std::lround(std::stod((*m)[2])), std::stod((*m)[1]), (*m)[4].str());
    }
    std::sort(words.begin(), words.end());
    std::string title;
    for (std::size_t i = 0; i < words.size() && i < 12; ++i) title += std::get<2>(words[i]) + " ";
    ASSERT_FALSE(words.empty());
    const double firstLeft = std::get<1>(words.front());
    EXPECT_LE(rightmost, page) << "a word runs off the page";
    EXPECT_EQ(title.rfind("VELT: AUM00011035_first3.txt // 11035 - - WIEN/HOHE WARTE, OS DTG: 2015-01-24 00:00:00 ", 0), 0u)
        << title;
    // The line it went on to starts where the title does.
    const auto next = std::find_if(words.begin(), words.end(),
                                   [&](const auto& w) { return std::get<0>(w) > std::get<0>(words.front()); });
    ASSERT_NE(next, words.end());
    EXPECT_NEAR(std::get<1>(*next), firstLeft, 0.5);
}

// The progress panel's Cancel discards what was spooled and stops the print at its next line.
TEST_F(PrintingTest, CancellingARunningPrintStopsItAndSpoolsNothing) {
    std::string text;
    for (int i = 1; i <= 200; ++i) text += "note line " + std::to_string(i) + "\r\n";
    PrintSources.Texts["NotePad"] = [text] { return text; };
    PrintPlotForm& f = Dialog("NotePad");
    int lines = 0;
    PrintPlot.Yield = [&f, &lines] {
        if (++lines == 5) {
            EXPECT_FALSE(f.Frame3->isHidden());  // the progress face is up
            f.Command4->click();
        }
    };
    f.Command1->click();
    QApplication::processEvents();
    EXPECT_EQ(lines, 5);
    EXPECT_FALSE(ProgramPrinter().DocOpen());
    EXPECT_FALSE(fs::exists(Pdf()));
}

// A printer that refuses the orientation of the last display print gets one try: the dialog
// opens without it and the half-begun job is discarded.
TEST_F(PrintingTest, ARefusedKeptOrientationIsTriedOnce) {
    ProgramPrinter().Page().Line(0, 0, 100, 100);
    ASSERT_TRUE(ProgramPrinter().DocOpen());
    PrintPlot.OrientationKept = 1;
    PrintPlot.KeptOrientation = 2;
    PrintPlotForm& f = Dialog("Sounding");
    EXPECT_EQ(f.Label4->text(), "Portrait");
    EXPECT_FALSE(ProgramPrinter().DocOpen());
}

// The station list shown in the data text editor prints as one block of text, without title
// or options; a whole data file prints without the two header lines unless a display print
// of the run set the orientation, whose second set-up ticks them again.
TEST_F(PrintingTest, TheEditorsListsAndWholeFiles) {
    std::string tag = "VELT.STN";
    PrintSources.Texts["NotePadTag"] = [&tag] { return tag; };
    PrintSources.Texts["NotePad"] = [] { return std::string("72357 OUN Norman\r\n72451 DDC Dodge City\r\n"); };
    PrintPlotForm& list = Dialog("NotePad");
    EXPECT_EQ(Words.MSG, "VELT.STN");
    EXPECT_TRUE(list.Frame1->isHidden());
    list.Command1->click();
    QApplication::processEvents();
    const std::string printed = PageText(Pdf(), 1);
    EXPECT_NE(printed.find("72451 DDC Dodge City"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("VELT:"), std::string::npos);

    tag = "EntireFile";
    PrintPlotForm& whole = Dialog("NotePad");
    EXPECT_TRUE(whole.Frame1->isHidden());
    EXPECT_FALSE(whole.SSCheck3->isChecked() || whole.SSCheck2->isChecked());
    platform::Forms::Unload("PrintPlot");
    QApplication::processEvents();
    PrintPlot.OrientationKept = 1;
    PrintPlotForm& again = Dialog("NotePad");
    EXPECT_TRUE(again.SSCheck3->isChecked() && again.SSCheck2->isChecked());
}

// A line wider than the paper, as the Complete listing's levels and the Fog table's rows are, and
// a long line of the notes window: every word of it is printed inside the page, in its order,
// the part that did not fit on rows under the line's own margin; upright and across.
TEST_F(PrintingTest, ALineWiderThanThePageGoesOnUnderItsMargin) {
    std::string wide = "  966.0";
    for (int i = 10; i < 50; ++i) wide += "   w" + std::to_string(i);
    struct Case {
        const char* word;
        int orientation;
        double margin;  // points from the left edge to the line's first letter
    };
    // Courier 9 points in a listing (5.4 points a letter) after its 10 blanks and the line's
    // own 2; the notes in 10 points (6 a letter) after the line's 2 blanks.
    const Case cases[] = {{"CompleteData", 1, 12 * 5.4}, {"CompleteData", 2, 12 * 5.4}, {"Notes", 1, 2 * 6.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + (c.orientation == 1 ? " upright" : " across"));
        std::ofstream(Paths.DriveUser + "Complete.Dat", std::ios::binary) << wide << "\r\n";
        std::ofstream(Paths.DriveUser + "Levels.txt", std::ios::binary) << "1\r\n";
        PrintSources.Texts["Notes"] = [&wide] { return wide + "\r\n"; };
        ProgramPrinter().SetOrientation(c.orientation);
        const std::string pdf = dir.file("wrapped-" + std::to_string(&c - cases) + ".pdf");
        PrintToFile = pdf;
        PrintPlotForm& f = Dialog(c.word);
        f.Command1->click();
        QApplication::processEvents();
        ASSERT_TRUE(fs::exists(pdf));
        const std::string boxes = Tool("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
        std::smatch size;
        ASSERT_TRUE(std::regex_search(boxes, size, std::regex("<page width=\"([0-9.]+)\"")));
        const double pageWidth = std::stod(size[1]);
        const std::regex word("xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" xMax=\"([0-9.-]+)\" yMax=\"[0-9.-]+\">(966\\.0|w\\d+)</word>");
        struct Placed {
            double row, left, right;
            std::string text;
        };
        std::vector<Placed> placed;
        for (auto m = std::sregex_iterator(boxes.begin(), boxes.end(), word); m != std::sregex_iterator(); ++m)
            placed.push_back({std::round(std::stod((*m)[2])), std::stod((*m)[1]), std::stod((*m)[3]), (*m)[4]});
        // In reading order: row by row from the top, each row from the left.
        std::sort(placed.begin(), placed.end(),
                  [](const Placed& a, const Placed& b) { return std::tie(a.row, a.left) < std::tie(b.row, b.left); });
        std::vector<std::string> order;
        std::vector<double> rowLefts;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            order.push_back(placed[i].text);
            EXPECT_LE(placed[i].right, pageWidth) << placed[i].text << " passes the paper's edge";
            if (i == 0 || placed[i].row != placed[i - 1].row) rowLefts.push_back(placed[i].left);
        }
        std::vector<std::string> expected{"966.0"};
        for (int i = 10; i < 50; ++i) expected.push_back("w" + std::to_string(i));
        EXPECT_EQ(order, expected);
        ASSERT_GE(rowLefts.size(), 2u) << "the line was not wider than the page";
        for (double left : rowLefts) EXPECT_NEAR(left, c.margin, 1.0);
    }
}

// The words of a PDF file's page and where they stand, in points.
struct PdfWord {
    std::string text;
    double left, top;
};
std::vector<PdfWord> PdfWords(const std::string& pdf, int page) {
    const std::string boxes = Tool("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page),
                                                 QString::fromStdString(pdf), "-"});
    const std::regex word("xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" xMax=\"[0-9.-]+\" yMax=\"[0-9.-]+\">([^<]*)</word>");
    std::vector<PdfWord> words;
    for (auto m = std::sregex_iterator(boxes.begin(), boxes.end(), word); m != std::sregex_iterator(); ++m)
        words.push_back({(*m)[3], std::stod((*m)[1]), std::stod((*m)[2])});
    return words;
}

// On paper a listing page holds its page length in printed rows: a line wider than the page
// counts each row it is printed in, so every sheet is one page of the listing and none holds
// only the rows the one before pushed past its foot; upright and across, on A4 and on Letter,
// and on a sheet that holds fewer rows than the page length (A5), whose pages take no more. A
// table wider than the page is printed in a type its widest line fits in: each of its
// rows on one printed row, each column under its heading. The file the File button writes
// keeps one line a row.
TEST_F(PrintingTest, ListingPagesCountPrintedRowsAndTablesFitTheirType) {
    struct KeepPaper {
        ~KeepPaper() {
            ProgramPrinter().SetPaper({});
            ProgramPrinter().SetOrientation(1);
        }
    } keep;
    // 150 labelled-value lines, each wider than the page.
    std::string complete;
    for (int i = 1; i <= 150; ++i) {
        complete += "  " + std::to_string(1000 + i) + " mb of the listing";
        for (int k = 10; k < 32; ++k) complete += "  T" + std::to_string(k) + " " + std::to_string(i % 10) + ".5";
        complete += "\r\n";
    }
    // A table of 120 rows of 160 letters under a heading; the rows' columns stand elsewhere
    // than the heading's blanks, so a row broken at a blank leaves them under other words.
    const auto at = [](std::string& line, std::size_t column, const std::string& text) {
        if (line.size() < column) line.resize(column, ' ');
        line.replace(column, std::min(text.size(), line.size() - column), text);
        if (line.size() < column + text.size()) line += text.substr(line.size() - column);
    };
    std::string heading = "  Predictor", table;
    at(heading, 40, "Weight     Low / Mid / High");
    at(heading, 100, "Condition");
    at(heading, 150, "LastCol");
    table += heading + "\r\n";
    for (int i = 1; i <= 120; ++i) {
        std::string row = "  Predictor number " + std::to_string(i);
        at(row, 40, std::to_string(i % 9) + "          10.5 / 20.5 / 30.5   and some more words here");
        at(row, 100, "below-" + std::to_string(i));
        at(row, 150, "v" + std::to_string(i));
        table += row + "\r\n";
    }
    // 150 short lines, for a sheet smaller than the page length.
    std::string shortLines;
    for (int i = 1; i <= 150; ++i) shortLines += "  " + std::to_string(1000 + i) + " mb of the listing\r\n";
    std::ofstream(Paths.DriveUser + "Levels.txt", std::ios::binary) << "150\r\n";
    struct Case {
        const char* word;
        const char* work;   // the listing's work file
        const char* filed;  // the file its printer writes
        const std::string* text;
        int orientation;
        const char* paper;
    };
    const Case cases[] = {
        {"CompleteData", "Complete.Dat", "Completed.Dat", &complete, 1, "A4"},
        {"CompleteData", "Complete.Dat", "Completed.Dat", &complete, 2, "A4"},
        {"CompleteData", "Complete.Dat", "Completed.Dat", &complete, 2, "Letter"},
        {"CompleteData", "Complete.Dat", "Completed.Dat", &shortLines, 1, "A5"},
        {"FogTable", "FogTable.Dat", "FogTables.Dat", &table, 1, "A4"},
        {"FogTable", "FogTable.Dat", "FogTables.Dat", &table, 2, "Letter"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + (c.orientation == 1 ? " upright on " : " across on ") + c.paper);
        std::ofstream(Paths.DriveUser + c.work, std::ios::binary) << *c.text;
        ProgramPrinter().SetPaper(c.paper);
        ProgramPrinter().SetOrientation(c.orientation);
        const std::string pdf = dir.file("listing-" + std::to_string(++n) + ".pdf");
        PrintToFile = pdf;
        PrintPlotForm& f = Dialog(c.word);
        f.Command1->click();
        QApplication::processEvents();
        ASSERT_TRUE(fs::exists(pdf));
        const std::string filed = test::ReadAll(Paths.DriveUser + c.filed);
        const int pages = Count(filed, "NEWPAGE\r\n") + 1;
        EXPECT_GT(pages, 1);
        EXPECT_EQ(Pages(pdf), pages);
        if (c.text != &table) continue;
        // Every row of the table on one printed row, its last column under the heading's (the
        // listing's own line at the top of the first page).
        double lastColumn = -1;
        for (const PdfWord& w : PdfWords(pdf, 1))
            if (w.text == "LastCol") lastColumn = w.left;
        ASSERT_GT(lastColumn, 0) << "no heading";
        int rows = 0;
        for (int page = 1; page <= Pages(pdf); ++page) {
            const std::vector<PdfWord> words = PdfWords(pdf, page);
            for (const PdfWord& w : words) {
                if (w.text.rfind("below-", 0) != 0) continue;
                const std::string number = w.text.substr(6);
                const auto last = std::find_if(words.begin(), words.end(), [&](const PdfWord& v) { return v.text == "v" + number; });
                ASSERT_NE(last, words.end()) << "row " << number;
                EXPECT_NEAR(last->top, w.top, 0.5) << "row " << number << " broken";
                EXPECT_NEAR(last->left, lastColumn, 0.5) << "row " << number;
                ++rows;
            }
        }
        EXPECT_EQ(rows, 120);
    }
    // Filed, the table keeps its lines whole, one title block, no page marks.
    Words.MSG = "ToBeFiled";
    PrintFogTable();
    const std::string filed = test::ReadAll(Paths.DriveUser + "FogTables.Dat");
    EXPECT_EQ(Count(filed, "NEWPAGE"), 0);
    EXPECT_EQ(Count(filed, "VELT:  "), 1);
    EXPECT_NE(filed.find("          " + heading + "\r\n"), std::string::npos);
}

// A dark screen prints on white and is dark again afterwards; an unattended run leaves it light.
TEST_F(PrintingTest, ADarkScreenPrintsOnWhite) {
    double during = -1;
    PrintSources.DrawingJobs["Sounding"] = [&during] {
        during = Pgm.ScreenColor;
        Draw.Printer->Page().Line(0, 0, 1000, 1000);
    };
    Pgm.ScreenColor = 0;
    Dialog("Sounding").Command1->click();
    QApplication::processEvents();
    EXPECT_EQ(during, 15);
    EXPECT_EQ(Pgm.ScreenColor, 0);
    AlertResults.BatchRun = -1;
    Words.MSG = "Sounding";
    ThePrintCommand();
    EXPECT_EQ(Pgm.ScreenColor, 15);
}

}  // namespace
}  // namespace velt::printing
