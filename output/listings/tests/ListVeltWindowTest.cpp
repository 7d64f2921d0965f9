// The listings window under the offscreen platform, on the Norman sounding: opening and its
// options file, the summary and complete tabs with their switches, saving listings to a file,
// the right-click menu and the clipboard, the keys, and the openers.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStyle>

#include <QFontMetrics>

#include <QApplication>
#include <QTimer>
#include <regex>
#include <set>

#include "core/ItemFile.h"
#include "core/PrintHooks.h"
#include "core/DrawState.h"
#include "platform/ImageSurface.h"
#include "tools/printing/ListingPrinters.h"
#include "tools/printing/tests/PrintDialogDriver.h"
#include "tools/printing/ui/PrintPlotForm.h"
#include "core/StartupState.h"
#include "core/settings/FogTables.h"
#include "mainwindow/FileCommands.h"
#include "output/tests/ModelSoundingSupport.h"
#include "output/listings/CapeListing.h"
#include "output/listings/IntervalLevels.h"
#include "output/listings/ListOptions.h"
#include "output/listings/ListingFiles.h"
#include "output/listings/StormListing.h"
#include "output/listings/tests/ListingTestSupport.h"
#include "output/listings/ui/ListVelt.h"
#include "platform/QtServices.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/tests/support/QtTestSupport.h"

namespace velt::test {
namespace {

class ListVeltWindowTest : public ListingTest {
protected:
    void SetUp() override {
        ListingTest::SetUp();
        Modes = {};
        RegisterListingWindows();
        // The File button files each listing through its printer.
        PrintHooks.ListingPrinter = [](int tab) { printing::PrintListing(tab); };
        LoadNorman();
    }
    void TearDown() override {
        platform::Forms::Unload("ListVelt");
        QApplication::processEvents();
        EXPECT_FALSE(prompts.pending());
        CommandWindows.ListVelt = nullptr;
        PrintHooks = {};
        Modes = {};
        ListingTest::TearDown();
    }
    // The window loaded and activated as the modal opening does.
    ListVelt& Open() {
        auto& f = platform::Forms::Load<ListVelt>("ListVelt");
        f.Form_Activate();
        return f;
    }
    static std::string Cell(QTableWidget* g, int row, int col) {
        const QTableWidgetItem* item = g->item(row, col);
        return item ? item->text().toStdString() : std::string("<none>");
    }
    // The widget row whose pressure cell reads p; -1 when none.
    static int RowOf(QTableWidget* g, const std::string& p) {
        for (int r = 0; r < g->rowCount(); ++r)
            if (Cell(g, r, 1) == p) return r;
        return -1;
    }
    platform::RecordingServices services;
    platform::ScopedServices servicesScope{services};
};

TEST_F(ListVeltWindowTest, FirstOpeningWithoutAnOptionsFileShowsTheSummaryWithTheDefaults) {
    ListVelt& f = Open();
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.SSTab1->tabText(1).toStdString(), " Complete Listing");
    EXPECT_EQ(List.PressureFormat, "0.0");
    EXPECT_EQ(f.windowTitle().toStdString(), "oun_2011052212.raw ... " + Snd.VELTINFO);
    EXPECT_EQ(f.x(), 1200 / 15);
    EXPECT_EQ(f.y(), 1200 / 15);
    EXPECT_EQ(f.width(), 10500 / 15);
    EXPECT_EQ(f.height(), 6000 / 15);
    EXPECT_EQ(f.Combo1->currentText().toStdString(), "Meters - AGL");
    EXPECT_EQ(f.Combo2->currentText().toStdString(), "Vector - kts");
    EXPECT_EQ(f.Command4->text().toStdString(), "\u00B0C / \u00B0F");
    EXPECT_EQ(f.Grid1->rowCount(), Analysis.AllLvl);
    EXPECT_EQ(f.Label1->text().toStdString(), std::to_string(Analysis.AllLvl) + "  Levels ");
    EXPECT_FALSE(f.SSCheck1->isHidden());
    EXPECT_TRUE(f.Command8->isHidden());
    EXPECT_EQ(f.Label5->text().left(16).toStdString(), "^ List Mode ^ ..");
    EXPECT_EQ(ReadAll(config.file("VELT0.SYL")).find("1200,1200,10500,6000\r\n0,#FALSE#,0\r\n\"(C)\",0\r\n0,50,0,50"
                                                    "\r\n#FALSE#,\"kts\",#FALSE#"),
              std::string("\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n").size());
}

// Every heading of the summary keeps its first and last characters: its column is as wide as
// its widest heading line, for each icing method's second line.
TEST_F(ListVeltWindowTest, TheSummaryHeadingsFitTheirColumns) {
    for (const int16_t method : {0, 1, 2}) {
        Pgm.IceType = method;
        ListVelt& f = Open();
        const QFontMetrics m(f.Grid1->horizontalHeader()->font());
        // The heading's text stands between the header's two margins.
        const int margins = 2 * f.Grid1->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, f.Grid1);
        for (int c = 0; c < f.Grid1->columnCount(); ++c) {
            if (f.Grid1->isColumnHidden(c)) continue;
            for (const QString& line : f.Grid1->horizontalHeaderItem(c)->text().split('\n'))
                EXPECT_GE(f.Grid1->columnWidth(c), m.horizontalAdvance(line) + margins)
                    << "icing method " << method << ", column " << c << ": \"" << line.toStdString() << "\"";
        }
        platform::Forms::Unload("ListVelt");
    }
    Pgm.IceType = 0;
}

TEST_F(ListVeltWindowTest, StandardLevelsInvertAndTheTemperatureToggle) {
    ListVelt& f = Open();
    f.SSCheck1->click();
    EXPECT_EQ(List.StandardLevelsOnly, -1);
    ASSERT_EQ(f.Grid1->rowCount(), 11);
    EXPECT_EQ(f.Label1->text().toStdString(), "11  Levels ");
    EXPECT_EQ(ReadAll(user.file("Levels.txt")), "11\r\n");
    EXPECT_EQ(Cell(f.Grid1, 0, 1), "966.0");
    EXPECT_EQ(Cell(f.Grid1, 10, 1), "100.0");
    const int r850 = RowOf(f.Grid1, "850.0");
    ASSERT_GE(r850, 0);
    EXPECT_EQ(Cell(f.Grid1, r850, 2), "22.0");
    EXPECT_EQ(Cell(f.Grid1, r850, 3), "6.0");
    EXPECT_EQ(Cell(f.Grid1, r850, 5), "210");
    EXPECT_EQ(Cell(f.Grid1, r850, 6), "/ 37");
    EXPECT_EQ(f.Grid1->horizontalHeaderItem(5)->text().toStdString(), "DD\n(deg");

    f.Command2->click();  // Invert
    EXPECT_EQ(f.Grid1->verticalHeaderItem(0)->text().toStdString(), "11");
    EXPECT_EQ(Cell(f.Grid1, 0, 1), "100.0");
    EXPECT_EQ(f.Grid1->verticalHeaderItem(10)->text().toStdString(), "1");
    EXPECT_EQ(Cell(f.Grid1, 10, 1), "966.0");

    f.Command4->click();
    EXPECT_EQ(List.ListTempUnit, "(F)");
    EXPECT_EQ(Cell(f.Grid1, RowOf(f.Grid1, "850.0"), 2), "71.6");
    EXPECT_EQ(Cell(f.Grid1, RowOf(f.Grid1, "850.0"), 3), "42.8");
    ASSERT_FALSE(services.requests.empty());
    EXPECT_EQ(services.requests.back().find("click_menu.wav") != std::string::npos, true) << services.requests.back();

    // The wind format chosen by the user.
    f.Combo2->setCurrentIndex(3);
    emit f.Combo2->activated(3);
    EXPECT_EQ(List.WindFormat, 3);
    EXPECT_EQ(f.Grid1->horizontalHeaderItem(5)->text().toStdString(), " U\n  (m");
}

TEST_F(ListVeltWindowTest, TheCompleteTabAndItsHeightUnit) {
    ListVelt& f = Open();
    f.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(List.ListTab, 1);
    const std::string text = f.RichTextBox2->toPlainText().toStdString();
    EXPECT_NE(text.find(" / 850.0 mb  210/37 kts / T(C) 22.0  Td 6.0  T-Td 16.0  Tv "), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_FALSE(f.Combo1->isHidden());
    f.Combo1->setCurrentIndex(2);
    emit f.Combo1->activated(2);
    EXPECT_EQ(List.ListHeightUnit, 2);
    EXPECT_NE(f.RichTextBox2->toPlainText().toStdString().find(" (ft-AGL) / 850.0 mb"), std::string::npos);
}

TEST_F(ListVeltWindowTest, ARunTimeErrorInAListingKeepsTheTabsText) {
    ListVelt& f = Open();
    f.SSTab1->setCurrentIndex(1);
    const QString before = f.RichTextBox2->toPlainText();
    ASSERT_FALSE(before.isEmpty());
    Modes.QuietMode = -1;
    Analysis.AllToPT.erase();  // the next build reads past its levels
    f.Command4->click();
    EXPECT_EQ(f.RichTextBox2->toPlainText(), before);
    EXPECT_EQ(Words.ErrorFlag, -1);
    EXPECT_FALSE(Words.StoredError.empty());
}

TEST_F(ListVeltWindowTest, OpeningWithToolShowsTheSevereTabAndItsConfigureButton) {
    Words.MSG = "Tool";
    ListVelt& f = Open();
    EXPECT_EQ(f.SSTab1->currentIndex(), 4);
    EXPECT_FALSE(f.Command8->isHidden());
    EXPECT_TRUE(f.Command2->isHidden());
    EXPECT_TRUE(Words.MSG.empty());
}

// Enter on the temperature toggle or in the height-unit selector acts without the sound.
TEST_F(ListVeltWindowTest, EnterOnTheToggleAndTheSelector) {
    ListVelt& f = Open();
    f.show();
    f.activateWindow();
    for (int k = 0; k < 500 && !f.isActiveWindow(); ++k) QApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(f.isActiveWindow());
    f.Command4->setFocus();
    QApplication::processEvents();
    services.requests.clear();
    int enter = platform::key::Return;
    f.Form_KeyDown(enter, 0);
    EXPECT_EQ(List.ListTempUnit, "(F)");
    EXPECT_TRUE(services.requests.empty());
    f.Combo1->setFocus();
    f.Combo1->setCurrentIndex(3);
    QApplication::processEvents();
    enter = platform::key::Return;
    f.Form_KeyDown(enter, 0);
    EXPECT_EQ(List.ListHeightUnit, 3);
    EXPECT_EQ(f.GridData(f.Grid1).Text(1, 1), "(ft-MSL)");
}

// Print is disabled without a printer; after the print dialog the next activation does not
// rebuild the listing, the one after it does.
TEST_F(ListVeltWindowTest, ThePrintDialogSuppressesOneRebuild) {
    ListVelt& f = Open();
    EXPECT_FALSE(f.Command6->isEnabled());  // no printer
    Start.PrinterName = "Office";
    f.Form_Activate();
    ASSERT_TRUE(f.Command6->isEnabled());
    // The print dialog opens for the listing word of the open tab.
    std::string word;
    PrintHooks.ShowDialog = [&word] { word = Words.MSG; };
    f.Command6->click();
    PrintHooks = {};
    EXPECT_EQ(word, "SummaryData");
    EXPECT_EQ(Words.OtherMSG, "Activate");
    EXPECT_EQ(Words.MSG, "");
    List.ListTempUnit = "(F)";
    f.Form_Activate();
    EXPECT_EQ(Words.OtherMSG, "");
    EXPECT_EQ(f.GridData(f.Grid1).Text(1, 3), "(C)");
    f.Form_Activate();
    EXPECT_EQ(f.GridData(f.Grid1).Text(1, 3), "(F)");
    Start = {};
}

// Print with "Print all 9 listings": nine print jobs in tab order from the window's own
// listings, and the window back on its tab.
TEST_F(ListVeltWindowTest, PrintAllNineListingsFromTheWindow) {
    ListVelt& f = Open();
    Start.PrinterName = "PDF";
    f.Form_Activate();
    f.SSTab1->setCurrentIndex(3);
    const std::string pdf = user.file("listing.pdf");
    test::InstallPdfPrinting(pdf);
    // The main window's picture, whose fonts the printer's copy.
    platform::ImageSurface screen(640, 480);
    Draw.DrawSurface = &screen;
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        auto* dialog = dynamic_cast<printing::PrintPlotForm*>(platform::Forms::Find("PrintPlot"));
        if (!dialog || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        dialog->SSCheck4->setChecked(true);
        dialog->Command1->click();
    });
    timer->start(10);
    f.Command6->click();
    PrintToFile.clear();
    EXPECT_EQ(f.SSTab1->currentIndex(), 3);
    for (int job = 1; job <= 9; ++job)
        EXPECT_TRUE(vb::FileExists(printing::QtPrintDevice::PdfJobFile(pdf, job))) << job;
    EXPECT_FALSE(vb::FileExists(printing::QtPrintDevice::PdfJobFile(pdf, 10)));
    // Each listing's sheets are its pages (none holds only rows pushed past the page before),
    // and a table (summary, interval, CAPE, storm, fog) prints each of its lines on one row, so
    // that its columns stay under their headings.
    for (int tab = 0; tab < 9; ++tab) {
        SCOPED_TRACE(kPrinterNames[tab]);
        const std::string job = printing::QtPrintDevice::PdfJobFile(pdf, tab + 1);
        const std::string filed = test::ReadAll(Paths.DriveUser + kFilingFiles[tab]);
        int pages = 1, lines = 0;
        std::size_t from = 0;
        for (std::size_t end; (end = filed.find("\r\n", from)) != std::string::npos; from = end + 2) {
            const std::string line = filed.substr(from, end - from);
            if (line == "NEWPAGE") ++pages;
            else if (line.find_first_not_of(' ') != std::string::npos) ++lines;
        }
        const std::string info = test::RunTool("pdfinfo", {QString::fromStdString(job)});
        std::smatch sheets;
        ASSERT_TRUE(std::regex_search(info, sheets, std::regex("Pages:\\s+([0-9]+)"))) << info;
        EXPECT_EQ(std::stoi(sheets[1]), pages);
        const std::string boxes = test::RunTool("pdftotext", {"-bbox", QString::fromStdString(job), "-"});
        int rows = 0;
        for (std::size_t page = boxes.find("<page "); page != std::string::npos;) {
            const std::size_t next = boxes.find("<page ", page + 1);
            const std::string one = boxes.substr(page, next == std::string::npos ? std::string::npos : next - page);
            std::set<long> tops;
            const std::regex top("yMin=\"([0-9.]+)\"");
            for (auto m = std::sregex_iterator(one.begin(), one.end(), top); m != std::sregex_iterator(); ++m)
                tops.insert(std::lround(std::stod((*m)[1]) * 2));
            rows += static_cast<int>(tops.size());
            page = next;
        }
        const bool table = tab == 0 || tab == 2 || tab == 6 || tab == 7 || tab == 8;
        if (table) EXPECT_EQ(rows, lines);
        else EXPECT_GE(rows, lines);
    }
    Draw.DrawSurface = nullptr;
    Start = {};
}

// Page Down moves the focus into the listing of the tab.
TEST_F(ListVeltWindowTest, PageDownMovesIntoTheListing) {
    ListVelt& f = Open();
    f.show();
    f.activateWindow();
    for (int k = 0; k < 500 && !f.isActiveWindow(); ++k) QApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(f.isActiveWindow());
    f.Command2->setFocus();
    int page = platform::key::PageDown;
    f.Form_KeyDown(page, 0);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(QApplication::focusWidget(), f.Grid1);
    f.SSTab1->setCurrentIndex(1);
    f.Command1->setFocus();
    int down = platform::key::Down;
    f.Form_KeyDown(down, 0);
    EXPECT_EQ(QApplication::focusWidget(), f.RichTextBox2);
}

// What each tab shows of the button row, and the size of its control.
TEST_F(ListVeltWindowTest, TheButtonRowAndTheControlOfEachTab) {
    ListVelt& f = Open();
    const int tabWidth = f.SSTab1->width() * 15, tabHeight = f.SSTab1->height() * 15;
    EXPECT_EQ(f.SSTab1->width(), (10500 - 150) / 15);
    EXPECT_EQ(f.SSTab1->height(), (6000 - 1400) / 15);
    EXPECT_EQ(f.Grid1->width(), (tabWidth - 250) / 15);
    EXPECT_EQ(f.Grid1->height(), (tabHeight - 725) / 15);

    f.SSTab1->setCurrentIndex(5);
    EXPECT_TRUE(f.Command2->isHidden());
    EXPECT_FALSE(f.Command10->isHidden());
    // Invert's place: the first of the row, which holds no selector on this tab.
    EXPECT_EQ(f.Command10->pos(), QPoint(120 / 15, f.Command1->y()));
    EXPECT_EQ(f.Text4->width(), (tabWidth - 475) / 15);

    f.SSTab1->setCurrentIndex(7);
    EXPECT_FALSE(f.Command2->isHidden());
    EXPECT_FALSE(f.Command5->isHidden());
    EXPECT_FALSE(f.Command9->isHidden());
    EXPECT_EQ(f.Command10->x(), f.Command9->x());
    EXPECT_EQ(f.Command10->y(), f.Command9->y() + 400 / 15);
    EXPECT_TRUE(f.Combo1->isHidden());
    EXPECT_TRUE(f.SSCheck1->isHidden());

    f.SSTab1->setCurrentIndex(6);
    EXPECT_FALSE(f.Combo1->isHidden());
    EXPECT_TRUE(f.Combo2->isHidden());
    EXPECT_FALSE(f.Label5->isHidden());
    EXPECT_EQ(f.Combo1->itemText(0).toStdString(), "Pressure");
    EXPECT_EQ(List.IntervalForCape, -1);

    f.SSTab1->setCurrentIndex(8);
    EXPECT_FALSE(f.Command8->isHidden());
    EXPECT_TRUE(f.Command2->isHidden());
}

// At the opening size and at a screen's size every tab's button row stays inside the window,
// and the CAPE button that stands in Invert's place lies over no other button.
TEST_F(ListVeltWindowTest, EveryTabsControlsFitAtTheOpeningSizeAndMaximised) {
    ListVelt& f = Open();
    f.show();
    for (const QSize size : {f.size(), QSize(1600, 1000)}) {
        f.resize(size);
        for (const int tab : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
            f.SSTab1->setCurrentIndex(tab);
            QApplication::processEvents();
            EXPECT_EQ(ControlsThatDoNotFit(f), std::vector<std::string>{})
                << "tab " << tab << " at " << f.width() << "x" << f.height();
        }
    }
}

TEST_F(ListVeltWindowTest, KeptPlaceSizeAndTab) {
    // A window above the screen opens 10 twips from the top.
    List.ListTop = -600;
    SaveListOptions();
    ListVelt& f = Open();
    EXPECT_EQ(f.y(), 10 / 15);
    f.SSTab1->setCurrentIndex(1);
    f.resize(50, 40);  // smaller than the least size
    f.Form_Resize();
    // No narrower than 2000 twips, nor than the tab's button row: Close stays inside.
    EXPECT_GE(f.width(), 2000 / 15);
    EXPECT_EQ(f.width(), f.minimumWidth());
    EXPECT_LT(f.Command1->geometry().right(), f.width());
    EXPECT_EQ(f.height(), 2900 / 15);
    // Closed maximised: kept 200 twips narrower and lower than the maximised window.
    f.showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(f.isMaximized());
    const int w = f.geometry().width(), h = f.geometry().height();
    ASSERT_TRUE(platform::Forms::Unload("ListVelt"));
    EXPECT_EQ(List.ListWidth, w * 15 - 200);
    EXPECT_EQ(List.ListHeight, h * 15 - 200);
    EXPECT_EQ(List.ListTab, 1);
    List = {};
    ReadListOptions();
    EXPECT_EQ(List.ListWidth, w * 15 - 200);
    EXPECT_EQ(List.ListTab, 1);
}

// Closed and opened again, the window stands where it stood: the kept place is the one the
// opening moves the window to, not the place of its client area inside the frame.
TEST_F(ListVeltWindowTest, ReopenedTheWindowStandsWhereItWasClosed) {
    ListVelt& f = Open();
    f.show();
    f.move(300, 200);
    QApplication::processEvents();
    const QPoint place = f.pos();
    const QSize size = f.size();
    ASSERT_TRUE(platform::Forms::Unload("ListVelt"));
    ListVelt& again = Open();
    again.show();
    QApplication::processEvents();
    EXPECT_EQ(again.pos(), place);
    EXPECT_EQ(again.size(), size);
}

TEST_F(ListVeltWindowTest, WhileATableIsComputedTheWindowRefusesTabsSwitchesAndClosing) {
    ListVelt& f = Open();
    List.ListMayClose = 0;
    f.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(List.ListTab, 0);
    f.SSCheck1->click();
    EXPECT_EQ(List.StandardLevelsOnly, 0);
    EXPECT_EQ(f.Grid1->rowCount(), Analysis.AllLvl);
    List.ListTempUnit = "(F)";
    f.Form_Activate();  // an activation meanwhile rebuilds nothing
    EXPECT_EQ(f.GridData(f.Grid1).Text(1, 3), "(C)");
    int space = platform::key::Space;
    f.Form_KeyDown(space, 0);
    EXPECT_TRUE(platform::Forms::IsLoaded("ListVelt"));
    List.ListMayClose = -1;
    int esc = platform::key::Escape;
    f.Form_KeyDown(esc, 0);
    EXPECT_FALSE(platform::Forms::IsLoaded("ListVelt"));
}

TEST_F(ListVeltWindowTest, TheIntervalTabComputesByPressureAndReloadsForInvert) {
    ListVelt& f = Open();
    f.SSTab1->setCurrentIndex(2);
    EXPECT_EQ(f.Label1->text().toStdString(), "19  Levels  ");
    EXPECT_EQ(f.Grid3->rowCount(), 19);
    EXPECT_EQ(f.Combo1->currentText().toStdString(), "Pressure");
    EXPECT_TRUE(f.SSFrame1->isHidden());
    EXPECT_FALSE(f.Command1->isHidden());
    EXPECT_EQ(List.IntervalRebuild, 0);
    EXPECT_EQ(ReadIntervalFile().size(), 19u);
    // Widget columns are the grid's columns less the level numbers: pressure is column 4.
    const int r850 = 3;
    EXPECT_EQ(Cell(f.Grid3, r850, 4), "850.0");
    EXPECT_EQ(Cell(f.Grid3, r850, 2), "22.0");
    EXPECT_EQ(Cell(f.Grid3, r850, 5), "210");
    EXPECT_EQ(Cell(f.Grid3, r850, 6), "/ 37");

    // Invert and the temperature unit reload the file without computing.
    vb::WriteFileAtomic(IntervalTempFile(), "not a table");
    f.Command2_Click();
    EXPECT_EQ(Cell(f.Grid3, 18, 4), "966.0");
    EXPECT_EQ(f.Grid3->verticalHeaderItem(18)->text().toStdString(), "1");
    f.Command4_Click(false);
    EXPECT_EQ(Cell(f.Grid3, 18 - 3, 2), vb::Format(22.0 * 9 / 5 + 32, "###0.0"));
    EXPECT_EQ(vb::ReadFileBytes(IntervalTempFile()), "not a table");
}

TEST_F(ListVeltWindowTest, TheIntervalKindAndItsStepFromTheInputDialog) {
    ListVelt& f = Open();
    f.SSTab1->setCurrentIndex(2);
    const std::string before = vb::ReadFileBytes(IntervalFile());
    // Not a number, or below 1: the selector returns to the kind before and nothing changes.
    for (const char* typed : {"fifty", "0"}) {
        prompts.answerText(typed);
        f.Combo1->setCurrentIndex(3);
        f.ApplyListMode();
        EXPECT_EQ(f.Combo1->currentIndex(), 0) << typed;
        EXPECT_EQ(vb::ReadFileBytes(IntervalFile()), before);
        EXPECT_EQ(f.Grid3->rowCount(), 19);
    }
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].title, "Enter New Feet - AGL Interval");
    EXPECT_EQ(prompts.asked()[0].text, "feet");
    prompts.clear();
    prompts.answerText("5000");
    f.Combo1->setCurrentIndex(4);
    f.ApplyListMode();
    const long expected = CountIntervalLevels(intervalkind::FeetMSL, 5000);
    EXPECT_EQ(f.Grid3->rowCount(), expected);
    EXPECT_EQ(List.IntervalTabMode, intervalkind::FeetMSL);
    EXPECT_EQ(List.IntervalTabStep, 5000);
    EXPECT_EQ(f.Combo1->currentIndex(), 4);
    // The interval kind's column is marked under its heading, as on the CAPE tab.
    EXPECT_EQ(f.Grid3->horizontalHeaderItem(9)->text().toStdString(), "Feet \n(MSL)\n\u00AF\u00AF\u00AF\u00AF\u00AF");
    EXPECT_EQ(Cell(f.Grid3, 1, 9), "5000");
}

TEST_F(ListVeltWindowTest, CancelEndsTheComputationAndShowsThePreviousTable) {
    ListVelt& f = Open();
    f.SSTab1->setCurrentIndex(2);
    const std::string before = vb::ReadFileBytes(IntervalFile());
    ASSERT_FALSE(before.empty());
    // Metres above ground by 1 m reach above 16,000 levels: the warning, then the computation,
    // during which closing is refused and Cancel is pressed.
    prompts.answerText("1").answer(platform::answer::OK);
    bool closeRefused = false, frameShown = false;
    long levelsAtCancel = 0;
    std::string labelMeanwhile;
    QTimer::singleShot(0, &f, [&] {
        frameShown = !f.SSFrame1->isHidden() && f.Command1->isHidden();
        labelMeanwhile = f.Label1->text().toStdString();
        f.close();
        closeRefused = platform::Forms::IsLoaded("ListVelt") && List.ListMayClose == 0;
        f.SSCommand1->click();
        levelsAtCancel = List.LevelNum;
    });
    f.Combo1->setCurrentIndex(1);
    f.ApplyListMode();
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0],
              "Your interval selection has resulted in over 16,000 data levels,which is too large for this data "
              "display.\rTherefore, VELT will limit the display to 16,000 data levels.");
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[1].title, "Data display warning ...");
    EXPECT_EQ(prompts.asked()[1].style, platform::style::Exclamation);
    EXPECT_TRUE(frameShown);
    EXPECT_EQ(labelMeanwhile, "16000  Levels  ");
    EXPECT_TRUE(closeRefused);
    EXPECT_GT(levelsAtCancel, 0);
    EXPECT_LT(levelsAtCancel, kMaxIntervalLevels);
    EXPECT_EQ(vb::ReadFileBytes(IntervalFile()), before);
    EXPECT_EQ(f.Grid3->rowCount(), 19);
    EXPECT_EQ(f.Label1->text().toStdString(), "19  Levels  ");
    EXPECT_EQ(f.Combo1->currentIndex(), 0);
    EXPECT_EQ(List.IntervalTabStep, 50);
    EXPECT_EQ(List.ListMayClose, -1);
    EXPECT_TRUE(Words.MSG.empty());
    EXPECT_TRUE(f.SSFrame1->isHidden());
    ASSERT_TRUE(platform::Forms::Unload("ListVelt"));
}

TEST_F(ListVeltWindowTest, TheFogTabShowsTheFogTableFile) {
    ListVelt& f = Open();
    f.SSTab1->setCurrentIndex(8);
    const std::string file = vb::ReadFileBytes(user.file("FogTable.Dat"));
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(f.Text2->toPlainText().toStdString(), vb::Replace(file, "\r\n", "\n"));
    EXPECT_NE(file.find("  Special Predictors"), std::string::npos);
}

// The analyses, severe-weather and compare tabs show their work files; the compare listing is
// computed on its first showing and afterwards read back from its file.
TEST_F(ListVeltWindowTest, TheTextTabsShowTheirFilesAndTheCompareTabComputesOnce) {
    const auto shown = [](const std::string& file) { return platform::ToQString(vb::Replace(file, "\r\n", "\n")); };
    ListVelt& f = Open();
    f.SSTab1->setCurrentIndex(3);
    const std::string analyses = vb::ReadFileBytes(user.file("Analyses.Dat"));
    EXPECT_NE(analyses.find("Frontal Characteristics"), std::string::npos);
    EXPECT_EQ(f.RichTextBox1->toPlainText(), shown(analyses));
    f.SSTab1->setCurrentIndex(4);
    const std::string weather = vb::ReadFileBytes(user.file("Weather.Dat"));
    EXPECT_NE(weather.find("VPM = VELT Parameter Metric"), std::string::npos);
    EXPECT_EQ(f.Text3->toPlainText(), shown(weather));
    // The compute-only run rewrites the files and leaves the tab's text alone.
    f.Text3->setPlainText("before");
    Words.MSG = "VORTEX";
    f.LoadWeather();
    EXPECT_TRUE(Words.MSG.empty());
    EXPECT_EQ(f.Text3->toPlainText().toStdString(), "before");
    EXPECT_EQ(vb::ReadFileBytes(user.file("Weather.Dat")), weather);

    ASSERT_NE(Engine.DCAPEhold, -1);
    f.SSTab1->setCurrentIndex(5);
    const std::string indices = vb::ReadFileBytes(user.file("Indices.Dat"));
    EXPECT_EQ(TextLines(indices).size(), 34u);
    EXPECT_EQ(f.Text4->toPlainText(), shown(indices));
    EXPECT_EQ(Engine.DCAPEhold, -1);
    EXPECT_TRUE(f.Label3->isHidden());
    // Shown again for the same analysis: the file as it stands, no parcel lifted again.
    vb::WriteFileAtomic(user.file("Indices.Dat"), "kept\r\n");
    f.SSTab1->setCurrentIndex(4);
    f.SSTab1->setCurrentIndex(5);
    EXPECT_EQ(f.Text4->toPlainText().toStdString(), "kept\n");
}

TEST_F(ListVeltWindowTest, TheCapeTabComputesOnceAndTakesItsStepFromTheInputDialog) {
    ListVelt& f = Open();
    f.SSTab1->setCurrentIndex(6);
    EXPECT_EQ(f.Label1->text().toStdString(), "19  Levels  ");
    EXPECT_FALSE(f.Label4->isHidden());
    EXPECT_EQ(f.Label4->text().toStdString(), "CAPE units = J/kg");
    EXPECT_TRUE(f.Command4->isHidden());
    EXPECT_TRUE(f.Combo2->isHidden());
    EXPECT_FALSE(f.Command2->isHidden());
    ASSERT_EQ(f.Grid2->rowCount(), 19);
    EXPECT_EQ(ReadCapeFile().size(), 19u);
    EXPECT_EQ(List.CapeRebuild, 0);
    // Widget columns are the grid's less the level numbers: pressure, layer, total, ...
    EXPECT_EQ(Cell(f.Grid2, 0, 0), "966.0");
    EXPECT_EQ(Cell(f.Grid2, 0, 1), "0.0");
    EXPECT_EQ(Cell(f.Grid2, 18, 0), "100.0");
    // The separator under the headings marks the column of the interval kind with macrons.
    const QString macrons(5, QChar(0xAF));
    auto marked = [&](int column) { return f.Grid2->horizontalHeaderItem(column)->text().split('\n').last() == macrons; };
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(3));

    // Invert shows the kept table in the other order without computing it.
    vb::WriteFileAtomic(CapeTempFile(), "not a table");
    f.Command2_Click();
    EXPECT_EQ(Cell(f.Grid2, 0, 0), "100.0");
    EXPECT_EQ(f.Grid2->verticalHeaderItem(18)->text().toStdString(), "1");
    EXPECT_EQ(ReadAll(CapeTempFile()), "not a table");
    f.Command2_Click();

    // Metres above ground by 250 m: a new table whose layer CAPE has no decimals.
    prompts.answerText("250");
    f.Combo1->setCurrentIndex(1);
    f.ApplyListMode();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Enter New Meters - AGL Interval");
    EXPECT_EQ(prompts.asked()[0].text, "meters");
    EXPECT_EQ(List.CapeTabMode, intervalkind::MetresAGL);
    EXPECT_EQ(List.CapeTabStep, 250);
    EXPECT_EQ(f.Grid2->rowCount(), CountIntervalLevels(intervalkind::MetresAGL, 250));
    for (int r = 0; r < f.Grid2->rowCount(); ++r) EXPECT_EQ(Cell(f.Grid2, r, 1).find('.'), std::string::npos) << r;
    EXPECT_EQ(Cell(f.Grid2, 1, 3), "250");
    EXPECT_EQ(f.GridData(f.Grid2).Text(2, 4), "\xAF\xAF\xAF\xAF\xAF");
    EXPECT_TRUE(marked(3));
    EXPECT_FALSE(marked(0));
    // The interval tab keeps its own kind.
    EXPECT_EQ(List.IntervalTabMode, intervalkind::Pressure);
}

TEST_F(ListVeltWindowTest, TheStormTabItsSpeedUnitAndItsOrder) {
    ListVelt& f = Open();
    f.SSTab1->setCurrentIndex(7);
    const std::string file = ReadAll(user.file("Stormy.Dat"));
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(platform::FromQString(f.Text1->toPlainText()), vb::Replace(file, "\r\n", "\n"));
    services.requests.clear();
    f.Command5->click();
    EXPECT_EQ(List.StormWindUnit, "m/s");
    EXPECT_EQ(TextLines(ReadAll(user.file("Stormy.Dat")))[2].substr(12, 3), "m/s");
    ASSERT_FALSE(services.requests.empty());
    f.Command2->click();
    EXPECT_EQ(List.StormInvert, -1);
    EXPECT_EQ(List.ListInvert, 0);
    EXPECT_EQ(vb::Val(TextLines(ReadAll(user.file("Stormy.Dat")))[4].substr(0, 6)), 6000);
    EXPECT_EQ(vb::Val(platform::FromQString(f.Text1->toPlainText().section('\n', 4, 4)).substr(0, 6)), 6000);
}

// A sounding of winds only, without a pressure at its highest level: neither the interval table
// by pressure nor the CAPE table can be made.
TEST_F(ListVeltWindowTest, AWindOnlySoundingListsNoIntervalOrCapeTable) {
    SetAnalysedSounding({{0, 0, 0, 1000, 200, 10}, {0, 0, 0, 5000, 240, 30}, {0, 0, 0, 12000, 260, 50}});
    List.ListTab = 2;
    SaveListOptions();
    ListVelt& f = Open();
    ASSERT_EQ(f.SSTab1->currentIndex(), 2);
    ASSERT_EQ(f.Grid3->rowCount(), 1);
    EXPECT_EQ(Cell(f.Grid3, 0, 0), "N/A");
    EXPECT_EQ(f.Label1->text().toStdString(), "");
    EXPECT_FALSE(f.Command1->isHidden());
    f.SSTab1->setCurrentIndex(6);
    ASSERT_EQ(f.Grid2->rowCount(), 1);
    EXPECT_EQ(Cell(f.Grid2, 0, 0), "N/A");
    EXPECT_EQ(List.ListMayClose, -1);
}

// Configure on the fog tab: a table that was applied is shown after a new analysis; one that
// was not leaves the listing as it is.
TEST_F(ListVeltWindowTest, ConfigureOnTheFogTabAnalysesAgainWhenTheTableWasApplied) {
    ListVelt& f = Open();
    f.SSTab1->setCurrentIndex(8);
    ASSERT_FALSE(f.Command8->isHidden());
    const QString before = f.Text2->toPlainText();
    bool apply = false;
    int shown = 0;
    CommandWindows.Dialogs["FogTable"] = [&] {
        ++shown;
        EXPECT_EQ(FileCmd.OptionsChanged, 0);
        FogTbl.FogPredictorWeight(2, 1) = 9;
        Analysis.CAPEplus = -5;  // the new analysis computes it again
        if (apply) FileCmd.OptionsChanged = -1;
    };
    f.Command8->click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(f.Text2->toPlainText(), before);
    EXPECT_EQ(Analysis.CAPEplus, -5);
    apply = true;
    f.Command8->click();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(FileCmd.OptionsChanged, 0);
    EXPECT_GT(Analysis.CAPEplus, 0);
    EXPECT_NE(f.Text2->toPlainText(), before);
    EXPECT_EQ(TextLines(ReadAll(user.file("FogTable.Dat")))[5].substr(53, 2), "9 ");
    CommandWindows.Dialogs.erase("FogTable");
    FogTbl = {};
}

// The openers of the section and Custom View windows load the listings afresh.
TEST_F(ListVeltWindowTest, TheSectionAndPanelOpenersLoadTheWindowAfresh) {
    ListVelt& stale = Open();
    stale.SSTab1->setCurrentIndex(1);
    int tab = -1, tries = 0;
    bool completeShown = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* f = dynamic_cast<ListVelt*>(platform::Forms::Find("ListVelt"));
        if (!f || !f->isVisible() || !f->isModal()) return;
        tab = f->SSTab1->currentIndex();
        // The first activation builds the listing of the tab.
        completeShown = !f->RichTextBox2->toPlainText().isEmpty();
        if (tab == 1 && !completeShown && ++tries < 500) return;
        poll.stop();
        tries = 0;
        int esc = platform::key::Escape;
        f->Form_KeyDown(esc, 0);
    });
    bool staleGone = false;
    poll.start();
    ShowListVeltForSection([&] {
        staleGone = !platform::Forms::IsLoaded("ListVelt");
        Analysis = {};
        Paths.DriveFileName = Fixture("golden/oun_2011052212.raw");
        LoadRAW("");
    });
    EXPECT_TRUE(staleGone);
    EXPECT_GT(Analysis.AllLvl, 0);  // analysed before it was shown
    EXPECT_EQ(tab, 1);              // the tab kept when the window before closed
    EXPECT_TRUE(completeShown);

    // A storm-category panel opens it on the Severe Weather tab.
    Open();
    poll.start();
    ShowListVeltForPanel(true);
    EXPECT_EQ(tab, 4);
    EXPECT_FALSE(platform::Forms::IsLoaded("ListVelt"));
}

TEST_F(ListVeltWindowTest, FileButtonSavesTheListingOnDisplayOrAllNine) {
    namespace answer = platform::answer;
    ListVelt& f = Open();
    const std::string out = user.file("saved.txt");

    // Cancel in the question, then in the dialog: nothing is written.
    prompts.answer(answer::Cancel);
    f.Command7->click();
    prompts.answer(answer::No).answerFiles({});
    f.Command7->click();
    EXPECT_FALSE(vb::FileExists(out));
    ASSERT_EQ(prompts.asked().size(), 3u);
    EXPECT_EQ(prompts.asked()[0].title, "VELT Listing Option");
    EXPECT_EQ(prompts.asked()[0].style, platform::style::YesNoCancel + platform::style::Question);
    EXPECT_EQ(prompts.asked()[2].kind, "SaveFile");
    EXPECT_EQ(prompts.asked()[2].title, "*.*|*.*|*.dat|*.dat|*.doc|*.doc|*.txt|*.txt");

    // No on the CAPE tab: the CAPE grid as its printer files it, without computing it again.
    f.SSTab1->setCurrentIndex(6);
    ASSERT_EQ(f.Grid2->rowCount(), 19);
    vb::WriteFileAtomic(CapeTempFile(), "not a table");
    prompts.answer(answer::No).answerFiles({out});
    f.Command7->click();
    const std::string filedCape = ReadAll(FilingFile(6));
    EXPECT_EQ(ReadAll(out), filedCape + "\r\n");
    EXPECT_NE(filedCape.find("Pres    CAPE    CAPE   Meters   Meters     Feet     Feet"), std::string::npos) << filedCape;
    EXPECT_NE(filedCape.find("Integrated data levels: "), std::string::npos);
    EXPECT_EQ(ReadAll(CapeTempFile()), "not a table");
    EXPECT_EQ(Paths.DataFileName, out);
    EXPECT_EQ(List.AllListings, 0);

    // Yes: the nine listings in tab order, each as its printer files it.
    f.SSTab1->setCurrentIndex(1);
    prompts.answer(answer::Yes).answerFiles({out});
    f.Command7->click();
    std::string expected;
    for (int tab = 0; tab < kListTabs; ++tab) expected += ReadAll(FilingFile(tab));
    const std::string all = ReadAll(out);
    EXPECT_EQ(all, expected + "\r\n");
    EXPECT_NE(all.find("Height  Pres    T     Td   RH     DD/FF "), std::string::npos);
    // Each listing laid out as its printer files it: a title block, then its lines behind the
    // margin, without page marks.
    EXPECT_EQ(all.find("NEWPAGE"), std::string::npos);
    long titles = 0;
    for (std::size_t at = all.find("VELT:  "); at != std::string::npos; at = all.find("VELT:  ", at + 1)) ++titles;
    EXPECT_EQ(titles, kListTabs);
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);  // the tab on display stays
    EXPECT_EQ(List.AllListings, 0);
    // The interval and CAPE tables were computed afresh; the storm table is among the nine.
    EXPECT_FALSE(vb::FileExists(CapeTempFile()));
    EXPECT_NE(all.find(ReadAll(FilingFile(6))), std::string::npos);
    EXPECT_NE(all.find(" Depth     Mean    Inflow   |"), std::string::npos);
    EXPECT_FALSE(f.SSCheck1->isHidden());  // the row of the tab on display

    // From the interval tab, with a CAPE table of another kind: the tab keeps its own.
    List.CapeTabMode = intervalkind::MetresAGL;
    List.CapeTabStep = 500;
    f.SSTab1->setCurrentIndex(2);
    prompts.answer(answer::Yes).answerFiles({out});
    f.Command7->click();
    EXPECT_EQ(f.Combo1->currentIndex(), intervalkind::Pressure);
    EXPECT_EQ(List.IntervalMode, intervalkind::Pressure);
    EXPECT_EQ(List.IntervalStep, 50);
    EXPECT_EQ(List.CapeTabStep, 500);
    EXPECT_EQ(f.Label1->text().toStdString(), "19  Levels  ");
    EXPECT_EQ(f.Grid3->rowCount(), 19);
}

// A listing file that cannot be written is reported, not passed over.
TEST_F(ListVeltWindowTest, FileButtonReportsAFileThatCannotBeWritten) {
    ListVelt& f = Open();
    Modes.QuietMode = -1;
    const std::string out = user.file("no such folder") + "/saved.txt";
    prompts.answer(platform::answer::No).answerFiles({out});
    f.Command7->click();
    EXPECT_FALSE(vb::FileExists(out));
    EXPECT_EQ(Words.ErrorFlag, -1);
    EXPECT_FALSE(Words.StoredError.empty());
    EXPECT_EQ(List.AllListings, 0);
}

TEST_F(ListVeltWindowTest, RightClickMenuAndCopy) {
    ListVelt& f = Open();
    // The resting cell: only Select All.
    f.GridPopup(f.Grid1, {}, false);
    EXPECT_EQ(f.PopupState(), 0);
    EXPECT_FALSE(f.mnuUndo->isEnabled());
    EXPECT_FALSE(f.mnuCopy->isEnabled());
    EXPECT_TRUE(f.mnuAll->isEnabled());

    // A block of two rows and three columns.
    f.Grid1->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 2), true);
    f.GridPopup(f.Grid1, {}, false);
    EXPECT_EQ(f.PopupState(), 1);
    EXPECT_TRUE(f.mnuCopy->isEnabled());
    f.mnuCopy->trigger();
    const std::string expected = Cell(f.Grid1, 0, 0) + "\t" + Cell(f.Grid1, 0, 1) + "\t" + Cell(f.Grid1, 0, 2) + "\n" +
                                 Cell(f.Grid1, 1, 0) + "\t" + Cell(f.Grid1, 1, 1) + "\t" + Cell(f.Grid1, 1, 2) + "\n";
    EXPECT_EQ(platform::ClipboardText(), expected);
    EXPECT_EQ(platform::ClipboardText().substr(0, 12), "0\t966.0\t22.2");

    // Select All, then the menu again: Select All disabled.
    f.mnuAll->trigger();
    f.GridPopup(f.Grid1, {}, false);
    EXPECT_EQ(f.PopupState(), 2);
    EXPECT_FALSE(f.mnuAll->isEnabled());
    f.mnuUndo->trigger();
    EXPECT_EQ(f.GridData(f.Grid1).Top(), 3);
    EXPECT_EQ(f.GridData(f.Grid1).Bottom(), 3);

    // The complete text without a selection, then Select All and Copy.
    f.SSTab1->setCurrentIndex(1);
    f.TextPopup({}, false);
    EXPECT_EQ(f.PopupState(), 0);
    f.mnuAll->trigger();
    f.TextPopup({}, false);
    EXPECT_EQ(f.PopupState(), 2);
    f.mnuCopy->trigger();
    EXPECT_EQ(platform::ClipboardText(), platform::FromQString(f.RichTextBox2->toPlainText()));
}

TEST_F(ListVeltWindowTest, HelpAndVideoOfTheTab) {
    ListVelt& f = Open();
    f.SSTab1->setCurrentIndex(1);
    services.requests.clear();
    f.Command11->click();
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0], "OpenWebAddress https://www.example.com/velt/videos/ListingsCompleteTab.mp4");
}

// The main window's Listings command opens the window modally: its first activation builds the
// summary; Esc closes it.
TEST_F(ListVeltWindowTest, TheListingsCommandOpensTheWindowModally) {
    bool seen = false;
    int tries = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* f = dynamic_cast<ListVelt*>(platform::Forms::Find("ListVelt"));
        if (!f) return;
        seen = f->isVisible() && f->isModal() && f->SSTab1->currentIndex() == 0 &&
               f->Grid1->rowCount() == Analysis.AllLvl;
        if (!seen && ++tries < 500) return;
        poll.stop();
        int esc = platform::key::Escape;
        f->Form_KeyDown(esc, 0);
    });
    poll.start();
    Paths.DriveFileName = "/data/kept.raw";
    Listings();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(platform::Forms::IsLoaded("ListVelt"));
    EXPECT_EQ(Paths.DriveFileName, "/data/kept.raw");
}

}  // namespace
}  // namespace velt::test
