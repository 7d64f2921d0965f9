#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/ScreenMetrics.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/TitleArea.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/tests/DiagramFixture.h"
#include "sounding/CurrentSounding.h"
#include "core/DrawState.h"
#include "platform/RecordingSurface.h"
#include "mainwindow/MergeCommands.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "sounding/SoundingIndex.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/FileXInfo.h"
#include "xsection/SectionCommands.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionState.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/tests/SectionDatasetFixtures.h"
#include "xsection/ui/CrossSectionXForm.h"
#include "platform/tests/support/QtTestSupport.h"
#include "xsection/ui/FileXInfoForm.h"
#include "xsection/ui/SectionWindows.h"
#include "xsection/ui/CrossSectionForm.h"
#include "mainwindow/WindowSwitch.h"
#include "app/ui/GradientLinks.h"
#include "app/ui/TextWindowLinks.h"
#include "tools/text/ui/NotePadWindow.h"
#include "formats/ui/SpecialDataForms.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/ToolCommands.h"
#include "tools/options/ui/InfoWindows.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionCompare.h"
#include "xsection/SectionMenus.h"
#include <filesystem>
#include <functional>

namespace velt {
namespace {

class SectionWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        // The section window reads and writes its settings files: none are kept here.
        Paths.SettingsWritable = 0;
        // What a hand-over leaves for the next window goes to the user folder.
        Paths.DriveUser = Paths.DriveConfigs = Paths.DriveD = Paths.DriveX = dir.path() + "/";
        RegisterSectionWindows();
    }
    void TearDown() override {
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        EXPECT_FALSE(prompts.pending());
        Reset();
    }
    static void Reset() {
        Words = {};
        Modes = {};
        Section = {};
        XDialog = {};
        SectionWindow = {};
        Index = {};
        XData = {};
        XOrder = {};
        SectionView = {};
        FileXInfo = {};
        Paths = {};
        Pgm = {};
    }
    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
};

TEST_F(SectionWindowsTest, TheMainWindowsCrossSectionCommandHandsOverToTheSectionWindow) {
    ASSERT_TRUE(MainMenuCommands["mnuCross"]);
    // The main window shows the windows it hands over to.
    SwitchWindows.Show = [](const std::string& name) { platform::Forms::Show(name); };
    MainMenuCommands["mnuCross"]();
    SwitchWindows = {};
    ASSERT_TRUE(platform::Forms::IsLoaded("CrossSection"));
    auto* window = dynamic_cast<CrossSectionForm*>(platform::Forms::Find("CrossSection"));
    ASSERT_NE(window, nullptr);
    // Closed at the end of the test it is the last window: the program would end.
    int ended = 0;
    window->endProgram = [&ended] { ++ended; };
    EXPECT_EQ(window->windowTitle().toStdString(), "  VELT Cross-Section");
    QApplication::processEvents();
    EXPECT_EQ(test::ControlsThatDoNotFit(*window), std::vector<std::string>{});
    {
        // The first drawing fills the picture: its drawn pixels reach across most of it.
        const QImage& image = window->surface().image();
        const QRgb back = image.pixel(image.width() - 1, image.height() - 1);
        int right = 0, bottom = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != back) right = std::max(right, x), bottom = std::max(bottom, y);
        EXPECT_GT(right, image.width() * 3 / 4);
        EXPECT_GT(bottom, image.height() * 3 / 4);
    }
    // The hand-over word has been taken (the drawing leaves its own side word): a fresh, blank
    // section.
    EXPECT_NE(Words.MSG, "from Sounding");
    EXPECT_EQ(Words.DataSet_s, "");
    EXPECT_EQ(Section.SectionLimit, kSectionLimit);
    EXPECT_FALSE(platform::Forms::IsLoaded(kCreateDialogName));
    platform::Forms::Unload("CrossSection");
    EXPECT_EQ(ended, 1);
}

// The main window's composite merge through the dialog window: two soundings added one by one,
// then Merge Soundings. As the modal dialog goes the main window is activated and its caption
// refresh reuses MSG; the composite must still become the current sounding.
TEST_F(SectionWindowsTest, MergeSoundingsInTheDialogWindowLoadsTheCompositeInTheMainWindow) {
    const std::string a = dir.write("a.raw", test::ReadAll(test::Fixture("raw/current.raw")));
    const std::string b = dir.write("b.raw", test::ReadAll(test::Fixture("raw/current.raw")));
    // The diagram's tables and curves, for the main window's drawing of the composite.
    Paths.DriveAllUsers = test::TableFolder();
    Paths.DriveP = test::kShareDir;
    Curves();
    platform::RecordingSurface screen;
    Draw.DrawSurface = Draw.MainWindowSurface = &screen;
    const auto keptTools = ToolWindows;
    // The merge leaves an altered, unsaved composite: the other tests start from the sounding
    // state as it was.
    const MainWindowState keptMain = MainWin;
    const CurrentSounding keptSounding = Snd;
    struct PutBack {
        std::function<void()> run;
        ~PutBack() { run(); }
    } putBack{[&] {
        MainWin = keptMain;
        Snd = keptSounding;
    }};
    ToolWindows.Supplemental = [] {};
    ASSERT_TRUE(MergeWindows.CrossSectionX);
    bool clicked = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<CrossSectionXForm*>(platform::Forms::Find(kCreateDialogName));
        if (!dialog || !dialog->isVisible()) return;
        poll.stop();
        QObject::connect(dialog, &platform::Form::hiddenOrUnloaded, [] { SoundingTitle(); });
        prompts.answerFiles({a});
        dialog->cmdADD->click();
        prompts.answerFiles({b});
        dialog->cmdADD->click();
        clicked = dialog->cmdSAVE->isEnabled();
        dialog->cmdSAVE->click();
    });
    poll.start();
    Snd.VELTNAME = "old.raw";
    mnuMergeOne_Click();
    ScreenTitler(0);  // the title line the window draws over the diagram
    ToolWindows = keptTools;
    Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(platform::Forms::IsLoaded(kCreateDialogName));
    EXPECT_EQ(Snd.VELTNAME, kMergedSoundingName);
    EXPECT_EQ(Snd.VELTINFO.rfind("Created: ", 0), 0u) << Snd.VELTINFO;
    // The composite's work copy (the open road's own copy of that name may be there already).
    const std::string retrieve = vb::ResolvePath(dir.file("Retrieve.dat"));
    ASSERT_TRUE(std::filesystem::exists(retrieve));
    EXPECT_NE(test::ReadAll(retrieve).find(kMergedSoundingName), std::string::npos);
    EXPECT_NE(MainView.Caption.find(kMergedSoundingName), std::string::npos) << MainView.Caption;
    EXPECT_GT(Snd.PresLvl, 0);
    EXPECT_EQ(Modes.MergeMode, 0);
    // The diagram's title line names the composite.
    bool titled = false;
    for (const std::string& call : screen.calls()) titled = titled || call.find("VELT:  " + std::string(kMergedSoundingName)) != std::string::npos;
    EXPECT_TRUE(titled);
}

TEST_F(SectionWindowsTest, TheDialogWindowShowsWhatItsProceduresSet) {
    auto& dialog = platform::Forms::Load<CrossSectionXForm>(kCreateDialogName);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(test::ControlsThatDoNotFit(dialog), std::vector<std::string>{});
    EXPECT_FALSE(dialog.cmdStart->isEnabled());
    EXPECT_TRUE(dialog.Frame1->isHidden());
    dialog.SSOption2->click();
    EXPECT_TRUE(dialog.cmdStart->isEnabled());
    EXPECT_EQ(dialog.cmdStart->text().toStdString(), "Click here for standard file loading.");
    EXPECT_EQ(dialog.Label4->text().toStdString(), "All soundings must have the same coordiantes.");
    QApplication::processEvents();
    EXPECT_EQ(test::ControlsThatDoNotFit(dialog), std::vector<std::string>{}) << "after Time-Height";
    dialog.cmdStart->click();
    EXPECT_FALSE(dialog.Frame1->isHidden());
    EXPECT_TRUE(dialog.cmdADD->isEnabled());
    EXPECT_FALSE(dialog.cmdSAVE->isEnabled());
    EXPECT_EQ(dialog.cmdSAVE->text().toStdString(), "Save && Plot Cross-Section");
    EXPECT_EQ(dialog.SSFrame1->title().toStdString(), "Diagram Type");
    dialog.cmdToggle->click();
    EXPECT_EQ(dialog.SSFrame2->title().toStdString(), "Days");
    // Typed hours reach the hour boxes of the rows they stand beside.
    XDialog.List1 = {"a", "b"};
    Section.iSetX = 2;
    XDialog.Text3Visible[0] = XDialog.Text3Visible[1] = true;
    dialog.Sync();
    ASSERT_NE(dialog.HourCell(1), nullptr);
    EXPECT_FALSE(dialog.HourCell(1)->isHidden());
    EXPECT_TRUE(dialog.HourCell(2)->isHidden());
    dialog.HourCell(1)->setText("12");
    emit dialog.HourCell(1)->textEdited("12");
    EXPECT_EQ(XDialog.Text3[1], "12");
    // The close box asks about the changed list; No closes.
    prompts.answer(7);
    dialog.Unload(platform::unloadmode::FormControlMenu);
    EXPECT_EQ(prompts.messages().back(), "Do you wish to save changes?");
    EXPECT_TRUE(XDialog.Unloaded);
}

TEST_F(SectionWindowsTest, TheSelectionOptionsWindowChecksItsBoxesOnOK) {
    Index.NumVelts = 25;
    auto& window = platform::Forms::Load<InputCrossDataForm>("InputCrossData");
    EXPECT_EQ(window.windowTitle().toStdString(), "Data Selection Options.    Available soundings = 25");
    EXPECT_EQ(window.Text4->text().toStdString(), "25");
    EXPECT_FALSE(window.Text3->isEnabled());
    window.Text1->setText("25");
    prompts.answer(1);
    window.Command1->click();
    EXPECT_TRUE(platform::Forms::IsLoaded("InputCrossData"));
    EXPECT_EQ(prompts.messages().at(0), "The allowed range is from 1 to 25.");
    // A step typed past the largest sounding number: the same message, the focus on its box.
    window.Text1->setText("1");
    window.Text2->clear();
    QTest::keyClicks(window.Text2, "40000");
    prompts.answer(1);
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    EXPECT_TRUE(platform::Forms::IsLoaded("InputCrossData"));
    EXPECT_EQ(prompts.messages().at(1), "The allowed range is from 1 to 25.");
    EXPECT_EQ(window.focusWidget(), window.Text2);
    EXPECT_EQ(SelectionRule.A_s, "");
    window.SSOption2->click();
    EXPECT_TRUE(window.Text3->isEnabled());
    window.Text3->setText("5");
    window.Text4->setText("9");
    window.Command1->click();
    EXPECT_EQ(SelectionRule.A_s, "range");
    EXPECT_EQ(SelectionRule.ri1, 5);
    EXPECT_EQ(SelectionRule.ri2, 9);
}

TEST_F(SectionWindowsTest, TheSectionWindowOpensADatasetShowsItsPropertiesAndEditsIt) {
    test::TempDir dir;
    test::MadeDataset d;
    d.segments = {test::MadeSegment("a_file_name_longer_than_the_column.csv", "first", 35, 97),
                  test::MadeSegment("b.csv", "second", 36, 97)};
    dir.write("made.crx", test::DatasetText(d));
    Paths.DriveX = Paths.DriveUser = dir.path() + "/";
    Pgm.PressureUnits_s = "mb";
    platform::Forms::Show("CrossSection");
    auto& window = platform::Forms::Load<CrossSectionForm>("CrossSection");
    window.endProgram = [] {};
    EXPECT_FALSE(window.mnuProperty->isEnabled());
    prompts.answerFiles({dir.file("made.crx")});
    window.mnuOpenSection->trigger();
    ASSERT_EQ(Words.DataSet_s, "made.crx");
    EXPECT_EQ(Section.iSetX, 2);
    EXPECT_TRUE(window.mnuProperty->isEnabled());
    EXPECT_NE(window.lblDataset->text().toStdString().find("b.csv  //  second"), std::string::npos);

    // The properties window is modal: it is read, its file column widened and Esc pressed
    // from the event loop.
    std::string contents, heading, before, after;
    std::vector<std::string> cutTexts;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* info = dynamic_cast<FileXInfoForm*>(platform::Forms::Find(kFileXInfoName));
        if (!info || !info->isVisible()) return;
        poll.stop();
        contents = info->lblContents->text().toStdString();
        heading = info->Grid1->item(0, 4)->text().toStdString();
        before = info->Grid1->item(1, 0)->text().toStdString();
        // Every number and file name of the table can be read whole: no column is narrower
        // than its text and the cell's margins.
        const QFontMetrics metrics(info->Grid1->font());
        const int margins = 2 * (info->Grid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, info->Grid1) + 1);
        // The file column holds its longest name whole.
        if (metrics.horizontalAdvance(info->Grid1->item(1, 0)->text()) + margins > info->Grid1->columnWidth(0))
            cutTexts.push_back(info->Grid1->item(1, 0)->text().toStdString());
        for (int c = 2; c < info->Grid1->columnCount(); ++c)
            for (int r = 1; r < info->Grid1->rowCount(); ++r)
                if (metrics.horizontalAdvance(info->Grid1->item(r, c)->text()) + margins > info->Grid1->columnWidth(c))
                    cutTexts.push_back(info->Grid1->item(r, c)->text().toStdString());
        info->Grid1->setColumnWidth(0, static_cast<int>(std::lround(2500 / Screen.TwipsX)));
        after = info->Grid1->item(1, 0)->text().toStdString();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(info->Grid1, &esc);
    });
    poll.start();
    // A desktop with a large font: the numbers still fit their columns.
    const QFont keptFont = QApplication::font();
    QFont large = keptFont;
    large.setPointSize(16);
    QApplication::setFont(large);
    window.mnuProperty->trigger();
    QApplication::setFont(keptFont);
    EXPECT_EQ(contents, "2 soundings");
    EXPECT_EQ(heading, "  Top     mb");
    EXPECT_EQ(before, " a_file_name_longer_than_the_column.csv");
    EXPECT_EQ(after, " a_file_name_longer_than_th");
    EXPECT_TRUE(cutTexts.empty()) << ::testing::PrintToString(cutTexts);
    EXPECT_FALSE(platform::Forms::IsLoaded(kFileXInfoName));
    // The section is open again afterwards, without its properties table.
    EXPECT_EQ(Words.DataSet_s, "made.crx");
    EXPECT_EQ(Section.iSetX, 2);
    EXPECT_FALSE(FileXInfo.PropertiesX.allocated());

    // Edit opens the dataset in the create dialog as its editor; closed unchanged, the section
    // window opens the same dataset again.
    std::string editorTitle;
    std::vector<std::string> rows;
    QTimer editorPoll;
    editorPoll.setInterval(10);
    QObject::connect(&editorPoll, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<CrossSectionXForm*>(platform::Forms::Find(kCreateDialogName));
        if (!dialog || !dialog->isVisible()) return;
        editorPoll.stop();
        editorTitle = dialog->windowTitle().toStdString();
        for (int r = 0; r < dialog->List1->count(); ++r) rows.push_back(dialog->List1->item(r)->text().toStdString());
        dialog->close();
    });
    editorPoll.start();
    window.mnuEditFile->trigger();
    EXPECT_EQ(editorTitle, " Cross-Section Editor");
    EXPECT_EQ(rows, (std::vector<std::string>{"a_file_name_longer_than_the_column.csv  //  first", "b.csv  //  second"}));
    EXPECT_FALSE(platform::Forms::IsLoaded(kCreateDialogName));
    EXPECT_EQ(Words.DataSet_s, "made.crx");
    EXPECT_EQ(Section.iSetX, 2);
}

// F4 edits the dataset file whole in the text editor; saved there under another name in
// another folder, the section window opens the saved file and names it.
TEST_F(SectionWindowsTest, TheProcessedFileSavedUnderANewNameIsTheSectionOpenedAfterwards) {
    const auto keptCommands = CommandWindows;
    const auto keptNotePad = XForm.NotePad;
    struct PutBack {
        std::function<void()> run;
        ~PutBack() { run(); }
    } putBack{[&] {
        CommandWindows = keptCommands;
        XForm.NotePad = keptNotePad;
        NotePadState = {};
    }};
    RegisterNotePad();
    InstallTextWindowLinks(nullptr);
    test::MadeDataset d;
    d.segments = {test::MadeSegment("a.csv", "first", 35, 97), test::MadeSegment("b.csv", "second", 36, 97)};
    dir.write("made.crx", test::DatasetText(d));
    std::filesystem::create_directory(dir.file("copies"));
    const std::string dataFolder = Paths.DriveD = dir.file("copies") + "/";
    Pgm.PressureUnits_s = "mb";
    platform::Forms::Show("CrossSection");
    auto& window = platform::Forms::Load<CrossSectionForm>("CrossSection");
    window.endProgram = [] {};
    prompts.answerFiles({dir.file("made.crx")});
    window.mnuOpenSection->trigger();
    ASSERT_EQ(Words.DataSet_s, "made.crx");

    std::string caption, text;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* editor = dynamic_cast<NotePad*>(platform::Forms::Find("NotePad"));
        if (!editor || !editor->isVisible()) return;
        poll.stop();
        caption = editor->windowTitle().toStdString();
        text = editor->Text2->toPlainText().toStdString();
        prompts.answerFiles({dir.file("copies/copy.crx")});
        editor->mnuSaveAs->trigger();
    });
    poll.start();
    ASSERT_EQ(window.mnuProcessed->shortcut(), QKeySequence("F4"));
    window.mnuProcessed->trigger();
    EXPECT_NE(caption.find("made.crx"), std::string::npos) << caption;
    EXPECT_NE(text.find("CROSS-SECTION"), std::string::npos) << "the whole dataset file is edited";
    EXPECT_FALSE(platform::Forms::IsLoaded("NotePad"));
    ASSERT_TRUE(std::filesystem::exists(dir.file("copies/copy.crx")));
    EXPECT_EQ(Words.DataSet_s, "copy.crx");
    EXPECT_EQ(Paths.DriveX, dir.file("copies") + "/");
    EXPECT_EQ(Section.iSetX, 2);
    EXPECT_NE(window.windowTitle().toStdString().find("copy.crx"), std::string::npos) << window.windowTitle().toStdString();
    EXPECT_EQ(Paths.DriveD, dataFolder) << "the data folder is put back";
}

// Esc in each dialog of the section window, sent where the focus is as a user's key arrives:
// the options dialog unloads without applying; the create dialog and its editor take Esc as
// the stop of a running add and stay; the other dialogs have no Esc of their own and stay.
TEST_F(SectionWindowsTest, EscInTheSectionsDialogs) {
    // The windows the program links in at start-up beside the section's own; put back after.
    const auto keptMenu = XMenu;
    const auto keptCommands = CommandWindows;
    const auto keptTools = ToolWindows;
    const auto keptHot = Hot;
    const auto keptAnalysis = XAnalysisLinks;
    const auto keptCompare = XCompareLinks;
    struct PutBack {
        std::function<void()> run;
        ~PutBack() { run(); }
    } putBack{[&] {
        XMenu = keptMenu;
        CommandWindows = keptCommands;
        ToolWindows = keptTools;
        Hot = keptHot;
        XAnalysisLinks = keptAnalysis;
        XCompareLinks = keptCompare;
    }};
    RegisterInfoWindows();
    InstallGradientLinks();
    RegisterSpecialDataWindows();
    test::TempDir data;
    test::MadeDataset d;
    d.segments = {test::MadeSegment("a.csv", "first", 35, 97), test::MadeSegment("b.csv", "second", 36, 97)};
    data.write("made.crx", test::DatasetText(d));
    Paths.DriveX = Paths.DriveUser = Paths.DriveConfigs = Paths.DriveD = data.path() + "/";
    // The program folder's files that the gradient editor and the About box read.
    test::TempDir program;
    for (const char* file : {"GradientPresets.grd", "CrossSectionItems.txt", "velt.ico"})
        std::filesystem::copy_file(std::string(VELT_SOURCE_DIR) + "/share/" + file, program.file(file));
    Paths.DriveP = program.path() + "/";
    std::filesystem::create_directory(data.file("Gradients"));
    Pgm.PressureUnits_s = "mb";
    platform::Forms::Show("CrossSection");
    auto& window = platform::Forms::Load<CrossSectionForm>("CrossSection");
    window.endProgram = [] {};
    prompts.answerFiles({data.file("made.crx")});
    window.mnuOpenSection->trigger();
    ASSERT_EQ(Words.DataSet_s, "made.crx");

    struct Case {
        const char* menu;  // the section window's item that opens the dialog; empty: shown by name
        const char* form;
        bool closes;
        bool stopsAnAdd;
    };
    const Case cases[] = {
        {"mnuDiagram", "DiagramX", true, false},
        {"mnuEditFile", kCreateDialogName, false, true},
        {"mnuNewSection", kCreateDialogName, false, true},
        {"mnuEditor", "GradientEditor", false, false},
        {"mnuAbout", "AboutVELT", false, false},
        {"", "VaisalaOzoneMerge", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + " " + c.form);
        XDialog.StopRequest = false;
        bool seen = false, stayed = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            platform::Form* f = platform::Forms::Find(c.form);
            if (!f || !f->isVisible()) return;
            poll.stop();
            seen = true;
            f->activateWindow();
            QApplication::processEvents();
            QWidget* at = QApplication::focusWidget() && QApplication::focusWidget()->window() == f
                              ? QApplication::focusWidget()
                              : static_cast<QWidget*>(f);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, "\x1b");
            QApplication::sendEvent(at, &press);
            QApplication::sendEvent(at, &release);
            for (int k = 0; k < 10; ++k) QApplication::processEvents();
            stayed = platform::Forms::IsLoaded(c.form);
            // What stays is closed the window's own way so that the next case can run.
            if (stayed) f->close();
        });
        poll.start();
        if (*c.menu) {
            QAction* item = window.findChild<QAction*>(c.menu);
            ASSERT_NE(item, nullptr);
            item->trigger();
        } else {
            platform::Forms::Show(c.form, true);
        }
        EXPECT_TRUE(seen);
        EXPECT_EQ(stayed, !c.closes);
        EXPECT_EQ(XDialog.StopRequest, c.stopsAnAdd);
        EXPECT_FALSE(platform::Forms::IsLoaded(c.form));
    }
}

}  // namespace
}  // namespace velt
