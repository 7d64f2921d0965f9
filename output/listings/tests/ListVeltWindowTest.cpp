// The listings window under the offscreen platform, on the Norman sounding: opening and its
// options file, the summary and complete tabs with their switches, saving listings to a file,
// the right-click menu and the clipboard, the keys, and the openers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "core/ItemFile.h"
#include "core/StartupState.h"
#include "mainwindow/FileCommands.h"
#include "output/listings/IntervalLevels.h"
#include "output/listings/ListOptions.h"
#include "output/listings/ListingFiles.h"
#include "output/listings/tests/ListingTestSupport.h"
#include "output/listings/ui/ListVelt.h"
#include "platform/QtServices.h"
#include "platform/QtText.h"
#include "platform/Services.h"

namespace velt::test {
namespace {

class ListVeltWindowTest : public ListingTest {
protected:
    void SetUp() override {
        ListingTest::SetUp();
        Modes = {};
        RegisterListingWindows();
        LoadNorman();
    }
    void TearDown() override {
        platform::Forms::Unload("ListVelt");
        QApplication::processEvents();
        EXPECT_FALSE(prompts.pending());
        CommandWindows.ListVelt = nullptr;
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
    f.Command6->click();
    EXPECT_EQ(Words.OtherMSG, "Activate");
    List.ListTempUnit = "(F)";
    f.Form_Activate();
    EXPECT_EQ(Words.OtherMSG, "");
    EXPECT_EQ(f.GridData(f.Grid1).Text(1, 3), "(C)");
    f.Form_Activate();
    EXPECT_EQ(f.GridData(f.Grid1).Text(1, 3), "(F)");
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
    EXPECT_EQ(f.Command10->pos(), f.Command2->pos());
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

TEST_F(ListVeltWindowTest, KeptPlaceSizeAndTab) {
    // A window above the screen opens 10 twips from the top.
    List.ListTop = -600;
    SaveListOptions();
    ListVelt& f = Open();
    EXPECT_EQ(f.y(), 10 / 15);
    f.SSTab1->setCurrentIndex(1);
    f.resize(50, 40);  // smaller than the least size
    f.Form_Resize();
    EXPECT_EQ(f.width(), 2000 / 15);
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

TEST_F(ListVeltWindowTest, WhileATableIsComputedTheWindowRefusesTabsSwitchesAndClosing) {
    ListVelt& f = Open();
    List.ListMayClose = 0;
    f.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(List.ListTab, 0);
    f.SSCheck1->click();
    EXPECT_EQ(List.StandardLevelsOnly, 0);
    EXPECT_EQ(f.Grid1->rowCount(), Analysis.AllLvl);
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
    EXPECT_EQ(f.Grid3->horizontalHeaderItem(9)->text().toStdString(), "Feet \n(MSL)");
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
    QTimer::singleShot(0, &f, [&] {
        frameShown = !f.SSFrame1->isHidden() && f.Command1->isHidden();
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

    // No on the CAPE tab: the CAPE grid as it stands, without building it again.
    f.SSTab1->setCurrentIndex(6);
    ListGrid& cape = f.GridData(f.Grid2);
    cape.Resize(4, 3);
    cape.Text(3, 1) = "500";
    cape.Text(3, 2) = "1234.5";
    prompts.answer(answer::No).answerFiles({out});
    f.Command7->click();
    EXPECT_EQ(ReadAll(out), "\t\t\r\n\t\t\r\n\t\t\r\n\t500\t1234.5\r\n\r\n");
    EXPECT_EQ(f.GridData(f.Grid2).Text(3, 2), "1234.5");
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
    EXPECT_EQ(all.rfind("\tHeight \tPres\tT \tTd \tRH\tDD\t/ FF", 0), 0u);
    EXPECT_EQ(ReadAll(FilingFile(1)), ReadAll(user.file("Complete.Dat")));
    EXPECT_NE(all.find(ReadAll(user.file("Complete.Dat"))), std::string::npos);
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);  // the tab on display stays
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
