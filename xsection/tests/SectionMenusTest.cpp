// The section window's titles, menu states and menu commands, on the window offscreen with
// scripted prompts and a small dataset made here.

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <fstream>

#include <filesystem>
#include <utility>

#include "analysis/AlertCheck.h"
#include "tools/printing/PrintCommand.h"
#include "tools/printing/tests/PrintDialogDriver.h"

#include <QApplication>
#include <QMenuBar>
#include <filesystem>
#include <utility>

#include "core/Hooks.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/DrawState.h"
#include "diagram/AnalysisLayout.h"
#include "mainwindow/CompareCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowView.h"
#include "platform/RecordingSurface.h"
#include "platform/Services.h"
#include "sounding/SoundingIndex.h"
#include "xsection/SectionCompare.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionRecent.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/SectionToolbar.h"
#include "xsection/BatchImageSettings.h"
#include "xsection/BatchLoadOptions.h"
#include "xsection/ui/CrossSectionBatchForm.h"
#include "xsection/ui/DiagramXForm.h"
#include "xsection/ui/ToolXSectionForm.h"
#include "xsection/tests/SectionDatasetFixtures.h"
#include "xsection/tests/SectionTestSupport.h"
#include "xsection/tests/SectionWindowFixture.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/CrossSectionXForm.h"

namespace velt::test {
namespace {

namespace fs = std::filesystem;

// Puts recorders behind the window's drawing and analysis hooks, so a test reads the effect of a
// menu command from words and analysed instead of from pixels. The hooks and the state structs are
// globals that outlive a test, so a test that changes one beyond this setup puts it back itself.
class SectionMenusTest : public SectionWindowTest {
protected:
    // The base sets up first, so the folder, printer and hooks chosen here are laid over whatever
    // it establishes.
    void SetUp() override {
        SectionWindowTest::SetUp();
        // The trailing slash matters: file names are appended directly, as in Paths.DriveP +
        // "click_menu.wav".
        Paths.DriveP = dir.path() + "/";
        // A name other than "none" is what lets mnuPrint be enabled; the "no printer" case below
        // relies on the opposite.
        Start.PrinterName = "Printer";
        // The word tells the kinds of redraw apart: compare mode passes an empty string for one
        // panel and "null" once both slots are filled. The lambda captures this, so it is valid
        // only while the fixture lives.
        XForm.GraphX = [this](const std::string& word) { words.push_back(word); };
        XForm.GridX = [this](int16_t code) { analysed.push_back(code); };
    }
    // The printer name goes back to "none" after the base has finished, so this value is the one
    // left behind.
    void TearDown() override {
        SectionWindowTest::TearDown();
        Start.PrinterName = "none";
    }
    // Loads the form by its registered name and empties its endProgram callback, so a command that
    // reaches it cannot stop the test run.
    CrossSectionForm& Window() {
        auto& f = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
        f.endProgram = [] {};
        return f;
    }
    // The window with a three-sounding dataset open.
    CrossSectionForm& WithDataset() {
        // The window is loaded first and the file answer queued before the open command, because
        // the command takes its answer while it runs. The dataset reaches the window through the
        // same procedure as the menu entry.
        auto& w = Window();
        const std::string path = dir.write("three.crx", DatasetText(Along(3)));
        prompts.answerFiles({path});
        mnuOpenSection_Click();
        // A non-fatal check: if the open fails the helper still returns the window, and this
        // failure is the one to read first.
        EXPECT_EQ(Words.DataSet_s, "three.crx");
        // Redraws caused by opening are dropped here, so a test counts its own from zero. The
        // analysed list is not cleared.
        words.clear();
        return w;
    }
    // Looks an action up by its menu name. An unknown name records a failure and gives nullptr, so
    // a caller that chains a call onto the result needs a name that exists.
    static QAction* Entry(CrossSectionForm& w, const char* name) {
        const auto a = w.menus().Actions.find(name);
        EXPECT_NE(a, w.menus().Actions.end()) << name;
        return a == w.menus().Actions.end() ? nullptr : a->second;
    }
    // Words passed to GraphX, in call order; the size is the number of redraws since the last
    // clear.
    std::vector<std::string> words;
    // Codes passed to GridX, in call order: the toolbar test gets 1 from cmdTemp and 6 from cmdRH.
    std::vector<int16_t> analysed;
};

// Every entry of the menus exists with its caption and key.
TEST_F(SectionMenusTest, TheMenusHoldEveryEntryWithItsCaptionAndKey) {
    auto& w = Window();
    // Captions keep their "&" because QAction::text() returns the mnemonic mark too. Keys are in
    // Qt's portable form, the default of QKeySequence::toString(), and an empty key means the
    // entry has no shortcut.
    const struct {
        const char* name;
        const char* caption;
        const char* key;
    } entries[] = {
        {"mnuNewSection", "Create a &New Cross-Section", "Ctrl+N"},
        {"mnuOpenSection", "&Open an Existing Cross-Section", "Ctrl+O"},
        {"mnuUpdateSection", "Auto-&Update This Cross-Section", "Ctrl+A"},
        {"mnuBatchLoad", "&Batch-Load Configuration Options", "Ctrl+B"},
        {"mnuProperty", "Proper&ties...", "F2"},
        {"mnuPrint", "&Print Image...", "Ctrl+P"},
        {"mnuImage", "Save &Image to File...", "Ctrl+I"},
        {"mnuCopy", "&Copy Image to ClipBoard", "Ctrl+C"},
        {"mnuEditFile", "&Cross-Section DataSet File", "F3"},
        {"mnuProcessed", "&Processed Cross-Section File", "F4"},
        {"mnuXSounding", "&Sounding Main Diagram", "F6"},
        {"mnuCustom", "Custom View", "Ctrl+Q"},
        {"mnuMap", "&Composite Sounding Map", "F7"},
        {"mnuReal", "&Real-Time Display", "Ctrl+R"},
        {"mnuDiagram", "Diagram Options", "F8"},
        {"mnuProgram", "&Program Options", "F9"},
        {"mnuMain", "&Main Menu", "F1"},
        {"mnuAutoLoad", "Auto-&Load This Cross-Section", ""},
        {"mnuExit", "Exit", ""},
        {"mnuLoad1", "Load Cross-Section Dataset #&1 - Upper Panel", ""},
        {"mnuStopX", "&Exit compare mode display", ""},
        {"mnuAbout", "&About VELT...", ""},
        {"mnuPopupX_Close", "Close", ""},
    };
    for (const auto& e : entries) {
        // Entry has already reported a missing name; the assertion after it stops the test before
        // the null pointer is used.
        QAction* a = Entry(w, e.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().toStdString(), e.caption) << e.name;
        EXPECT_EQ(a->shortcut().toString().toStdString(), e.key) << e.name;
    }
    // Hidden as the window is made.
    for (const char* hidden : {"mnuRestore", "mnuResume", "mnuDiagramSound", "mnuAnalyzeSound"})
        EXPECT_FALSE(Entry(w, hidden)->isVisible()) << hidden;
    // The popup belongs to the same set of actions but must stay off the bar, so the bar's own
    // action list is searched for the menu's action.
    EXPECT_FALSE(w.menuBar()->actions().contains(w.menus().mnuPopupX->menuAction())) << "the popup is not on the bar";
}

// One situation of the window: set changes the globals for it, and the two lists give the expected
// state of chosen entries. Entries not listed are not checked, so a new rule needs its own pair
// here.
struct StateCase {
    const char* what;
    std::function<void()> set;
    // The bool is the expected value itself: {"mnuStopX", false} in enabled means the entry must
    // be greyed. Enabled and visible are independent, so mnuResume appears in both lists of one
    // case.
    std::vector<std::pair<const char*, bool>> enabled, visible;
};

TEST_F(SectionMenusTest, TheMenuStatesFollowTheWindowsSituation) {
    auto& w = Window();
    // Without a dataset.
    w.Titles();
    // The two leading spaces are part of the title and are compared as well.
    EXPECT_EQ(w.windowTitle().toStdString(), "  VELT Cross-Section");
    for (const char* off : {"mnuUpdateSection", "mnuProperty", "mnuEdit", "mnuMap", "mnuAnalyze", "mnuRefresh",
                            "mnuInterpolate", "mnuZoom", "mnuSaveDataset"})
        EXPECT_FALSE(Entry(w, off)->isEnabled()) << off;
    EXPECT_TRUE(Entry(w, "mnuNewSection")->isEnabled());

    // The dataset is opened by hand rather than with WithDataset, because the same window first
    // had to be checked without one.
    const std::string path = dir.write("three.crx", DatasetText(Along(3)));
    prompts.answerFiles({path});
    mnuOpenSection_Click();
    ASSERT_EQ(Words.DataSet_s, "three.crx");
    // The cases expect mnuRecentFile1 to show, which needs this slot filled; without it their
    // failures would mislead.
    ASSERT_TRUE(XRecent.Visible[1]);

    // The cases run in this order on one window, so each also starts from the menu states the
    // previous one left. "after busy" depends on that: it changes nothing, and proves that the
    // entries "busy" disabled or hid come back. Flags use -1 for true.
    const std::vector<StateCase> cases = {
        {"open", [] {}, {{"mnuProperty", true}, {"mnuAnalyze", true}, {"mnuCompareX", true}, {"mnuStopX", false}, {"mnuPrint", true}},
         {{"mnuRestore", false}, {"mnuInterpolate", true}, {"mnuRecentFile1", true}, {"mnuSNR", false}}},
        {"zoomed", [] { XWin.ZoomedTF = -1; }, {{"mnuCompareX", false}, {"mnuZoom", false}, {"mnuAutoLoad", false}},
         {{"mnuRestore", true}}},
        {"interpolating", [] { XSounding.InterpolateMode = -1; },
         {{"mnuResume", true}, {"mnuFile", false}, {"mnuAnalyze", false}, {"mnuOptions", false}},
         {{"mnuResume", true}, {"mnuInterpolate", false}}},
        {"busy", [] { XDraw.SectionBusy = -1; }, {{"mnuNewSection", false}, {"mnuOpenSection", false}, {"mnuXSounding", false}},
         {{"mnuRecentFile0", false}, {"mnuRecentFile1", false}}},
        {"after busy", [] {}, {{"mnuNewSection", true}}, {{"mnuRecentFile0", true}, {"mnuRecentFile1", true}}},
        {"live", [] { XWin.RealTimeSectionTF = -1; }, {{"mnuNewSection", false}, {"mnuOpenSection", false}, {"mnuCompareX", false}},
         {{"mnuRecentFile1", false}}},
        {"two panels", [] { SectionView.SectionPanels = 2; }, {{"mnuAnalyze", false}, {"mnuRefresh", true}}, {}},
        {"no printer", [] { Start.PrinterName = "none"; }, {{"mnuPrint", false}, {"mnuImage", true}}, {}},
        {"compare", [] { XWin.CompareX = 1; },
         {{"mnuStopX", true}, {"mnuPrint", false}, {"mnuProperty", false}, {"mnuInterpolate", false}}, {}},
        // After compare mode and without a printer, printing is offered again.
        {"signal-to-noise data", [] { XData.SNRFlag = -1; }, {{"mnuSNR", true}, {"mnuPrint", true}}, {{"mnuSNR", true}}},
    };
    for (const StateCase& c : cases) {
        // The values that the cases change are reset here before set runs, so a case differs from
        // "open" only by its own setting. A case that touches a further global must have it reset
        // here, or it leaks into the cases after it.
        XWin.ZoomedTF = 0;
        XSounding.InterpolateMode = 0;
        XDraw.SectionBusy = 0;
        XWin.RealTimeSectionTF = 0;
        SectionView.SectionPanels = 1;
        Start.PrinterName = "Printer";
        XWin.CompareX = 0;
        XData.SNRFlag = 0;
        c.set();
        // The menu states are worked out from the globals by this call, so it has to come after
        // set and before the entries are read.
        w.Titles();
        for (const auto& [name, on] : c.enabled) EXPECT_EQ(Entry(w, name)->isEnabled(), on) << c.what << ": " << name;
        for (const auto& [name, on] : c.visible) EXPECT_EQ(Entry(w, name)->isVisible(), on) << c.what << ": " << name;
        // Converted to std::string because comparing two const char* with == would compare
        // addresses, not text. In compare mode the title leaves out the dataset name, as two
        // datasets may be shown.
        if (std::string(c.what) == "compare")
            EXPECT_EQ(w.windowTitle().toStdString(), "  VELT Cross-Section Compare Mode");
        else
            EXPECT_EQ(w.windowTitle().toStdString(), "  VELT Cross-Section for:  three.crx") << c.what;
    }
    // The last case leaves SNRFlag at -1, and these globals outlive the window, so the ordinary
    // values are put back for the next test.
    XWin.CompareX = 0;
    XData.SNRFlag = 0;
    SectionView.SectionPanels = 1;
}

// CrossSection_Titles takes two paths: with Words.MSG empty it sets the title, and with "Loading"
// it prints over that title, shows a notice and leaves the menu states alone. Both are run on a
// recording surface, so the order of the print calls can be checked.
TEST_F(SectionMenusTest, TheLoadingNoticeReplacesTheTitleAndLeavesTheMenus) {
    WithDataset();
    platform::RecordingSurface rec;
    // The drawing surface is a raw pointer to a local object from here on, so the old one has to
    // be back before rec goes out of scope.
    platform::Surface* kept = Draw.DrawSurface;
    Draw.DrawSurface = &rec;
    // An empty title makes the next call take the dataset's name.
    XTitles.ScreenTitle_s.clear();
    CrossSection_Titles();
    EXPECT_EQ(XTitles.ScreenTitle_s, "three.crx");
    EXPECT_EQ(XTitles.TitleY, 60);
    // The menu state as it stood, then a load starts while it differs from the rules.
    XTitles.Items["mnuProperty"].enabled = false;
    // Drops the calls of the first title, so the positions found below belong to the loading
    // notice alone.
    rec.clearCalls();
    Words.MSG = "Loading";
    CrossSection_Titles();
    Draw.DrawSurface = kept;
    // The message is used up by the call; left in place it would turn the next call into another
    // loading notice.
    EXPECT_EQ(Words.MSG, "");
    EXPECT_FALSE(XTitles.Items["mnuProperty"].enabled) << "the menus keep their state during a load";
    // -1 stands for not found, so the two checks at the end also fail when either text was never
    // printed.
    int erased = -1, notice = -1;
    for (int i = 0; i < static_cast<int>(rec.calls().size()); ++i) {
        const std::string& c = rec.calls()[i];
        // The search includes the quote marks around the text. "Loading three.crx . . ." therefore
        // does not count as the old title, since no quote stands directly before its "three". The
        // first match is kept here, the last one for the notice.
        if (c.find("\"three.crx\"") != std::string::npos && erased < 0) erased = i;
        if (c.find("\"Loading three.crx . . .\"") != std::string::npos) notice = i;
    }
    EXPECT_GE(erased, 0) << "the old title is printed over first";
    EXPECT_GT(notice, erased) << "then the notice";
}

// The title line follows the dataset shown: a second dataset opened or created in the same
// window gets its own name over the diagram, while a title edited for a dataset stays with it.
TEST_F(SectionMenusTest, TheTitleLineNamesTheDatasetShownNotTheFirstOne) {
    WithDataset();
    platform::RecordingSurface rec;
    platform::Surface* kept = Draw.DrawSurface;
    Draw.DrawSurface = &rec;
    // Starts from no title, so the name comes from the open dataset and the edit below has
    // something to replace.
    XTitles.ScreenTitle_s.clear();
    CrossSection_Titles();
    EXPECT_EQ(XTitles.ScreenTitle_s, "three.crx");
    // An edited title must survive a repeated call while the dataset stays the same.
    XTitles.ScreenTitle_s = "Front Range, edited";
    CrossSection_Titles();
    EXPECT_EQ(XTitles.ScreenTitle_s, "Front Range, edited");
    // Changing the name alone is enough to stand for a second dataset: the title is judged against
    // Words.DataSet_s, so no file has to be opened.
    Words.DataSet_s = "second.crx";
    rec.clearCalls();
    CrossSection_Titles();
    // Put back before the checks, since rec is a local and the recorded calls can still be read
    // from it.
    Draw.DrawSurface = kept;
    EXPECT_EQ(XTitles.ScreenTitle_s, "second.crx");
    bool printed = false;
    for (const std::string& c : rec.calls())
        if (c.find("Print \"second.crx\"") != std::string::npos) printed = true;
    EXPECT_TRUE(printed) << "the new dataset's name is the title line";
}

TEST_F(SectionMenusTest, AutoLoadTogglesAndALiveSectionOnlyMarksTheStart) {
    auto& w = WithDataset();
    // One answer for each of the two messages; the live click further down is expected to need
    // none.
    prompts.answer(platform::answer::OK).answer(platform::answer::OK);
    // The first click stores the open dataset's name in Sys.Autoload. The second finds it there
    // and empties it, which means a blank section at the next start, so the message changes as
    // well.
    section::mnuAutoLoad_Click();
    EXPECT_EQ(Sys.Autoload, "three.crx");
    EXPECT_EQ(XMenuWords.InfoText, "This cross-section will be automicatlly displayed next time VELT is activated.");
    section::mnuAutoLoad_Click();
    EXPECT_EQ(Sys.Autoload, "");
    EXPECT_EQ(Sys.AutoType, "XSection");
    EXPECT_EQ(XMenuWords.InfoTitle, "VELT");
    EXPECT_EQ(XMenuWords.InfoText, "A blank cross-section will be automicatlly displayed next time VELT is activated.");
    // The tick is compared after the second click, when no dataset is set for loading any more.
    EXPECT_FALSE(Entry(w, "mnuAutoLoad")->isChecked());

    XWin.RealTimeSectionTF = -1;
    // The count is taken before the live click, so an unchanged size shows that no message
    // appeared. Looking at the last prompt would not show it, as the earlier ones are still in the
    // list.
    const std::size_t asked = prompts.asked().size();
    section::mnuAutoLoad_Click();
    EXPECT_EQ(Sys.AutoType, "XSectionRT");
    EXPECT_EQ(prompts.asked().size(), asked) << "no message during a live section";
}

TEST_F(SectionMenusTest, BatchLoadHandsThePanelsOverAndTheBatchReadsThemBack) {
    WithDataset();
    // The four rows differ on purpose: a plain analysis, one with an overlay and a second item, an
    // empty panel and an overlay without an item. The empty third row checks that zeros and blank
    // strings keep their place in the file, so that panel 4 does not move up.
    const struct {
        int16_t code, overlay, meteo;
        const char *name, *item;
    } panels[4] = {{2, 0, 0, "Potential Temperature", ""},
                   {14, -1, 3, "Cross-Wind (m/s)", "1 Km Wind Spd (kt)"},
                   {0, 0, 0, "", ""},
                   {7, -1, 0, "Relative Humidity", ""}};
    // Panels count from 1 and the table from 0, hence p - 1.
    for (int p = 1; p <= 4; ++p) {
        XWin.PanelCode(p) = panels[p - 1].code;
        XWin.OverlayTF(p) = panels[p - 1].overlay;
        XWin.MeteoPos(p) = panels[p - 1].meteo;
        XWin.PanelName_s(p) = panels[p - 1].name;
        XWin.MeteoName_s(p) = panels[p - 1].item;
    }
    // Two toolbar analyses go along with the panels; the count is stored apart from the codes and
    // must come back with them.
    SectionAnalyses.BosXC = 2;
    SectionAnalyses.BosXCodes(1) = 2;
    SectionAnalyses.BosXCodes(2) = 9;
    // The options window's Save writes the list it was handed.
    const auto window = XMenu.CrossSectionBatch;
    // The hook runs inside mnuBatchLoad_Click, after the panels have been copied to BatchPanels,
    // so writing the file here stands for pressing Save.
    XMenu.CrossSectionBatch = [] { WriteBatchAuto(); };
    section::mnuBatchLoad_Click();
    XMenu.CrossSectionBatch = window;
    // The list is flat with five values a panel: code, overlay, item position, name and item name.
    // Panel p starts at 5 * (p - 1) + 1, so panel 2 fills entries 6 to 10.
    EXPECT_EQ(XMenuWords.BatchPanels(6), "14");
    EXPECT_EQ(XMenuWords.BatchPanels(7), "-1");
    EXPECT_EQ(XMenuWords.BatchPanels(8), "3");
    EXPECT_EQ(XMenuWords.BatchPanels(9), "Cross-Wind (m/s)");
    EXPECT_EQ(XMenuWords.BatchPanels(10), "1 Km Wind Spd (kt)");
    // The second half reads this file, so the test stops here if it was not written.
    ASSERT_TRUE(fs::exists(dir.file("BatchXauto0.txt")));

    // Fresh arrays and an empty analysis list wipe what was set above; whatever is found after the
    // read can then only have come from the file.
    XWin.PanelCode = vb::Array<int16_t>(4);
    XWin.OverlayTF = vb::Array<int16_t>(4);
    XWin.MeteoPos = vb::Array<int16_t>(4);
    XWin.PanelName_s = vb::Array<std::string>(4);
    XWin.MeteoName_s = vb::Array<std::string>(4);
    SectionAnalyses = {};
    CrossSection_ReadBatchAuto();
    EXPECT_EQ(SectionAnalyses.BosXC, 2);
    EXPECT_EQ(SectionAnalyses.BosXCodes(2), 9);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(XWin.PanelCode(p), panels[p - 1].code) << p;
        EXPECT_EQ(XWin.OverlayTF(p), panels[p - 1].overlay) << p;
        EXPECT_EQ(XWin.MeteoPos(p), panels[p - 1].meteo) << p;
        EXPECT_EQ(XWin.PanelName_s(p), panels[p - 1].name) << p;
        EXPECT_EQ(XWin.MeteoName_s(p), panels[p - 1].item) << p;
    }
}

// Runs the real toolbar from the Analyze entry. Its buttons must both call the analysis hook and
// add their code to SectionAnalyses, in the order pressed.
TEST_F(SectionMenusTest, AnalyzeShowsTheToolbarWhoseButtonsRunTheirAnalyses) {
    auto& w = WithDataset();
    std::string caption;
    // The toolbar is modal: it is used and closed from inside its own loop.
    QTimer::singleShot(0, [&] {
        // The form exists only while the menu command is running, so it is looked up here by name
        // instead of being held from outside.
        auto* tool = dynamic_cast<ToolXSectionForm*>(platform::Forms::Find(kSectionToolbarForm));
        ASSERT_NE(tool, nullptr);
        caption = tool->windowTitle().toStdString();
        tool->button("cmdTemp")->click();
        tool->button("cmdRH")->click();
        tool->Unload();
    });
    // Returns after the toolbar has been unloaded from the timer callback; the callback has to be
    // queued first, because nothing after this line runs until then.
    Entry(w, "mnuAnalyze")->trigger();
    EXPECT_EQ(caption, "Analyze . . .");
    EXPECT_EQ(analysed, (std::vector<int16_t>{1, 6}));
    // Stops here unless both codes were stored, since the next line reads the second one.
    ASSERT_EQ(SectionAnalyses.BosXC, 2);
    EXPECT_EQ(SectionAnalyses.BosXCodes(2), 6);
    EXPECT_FALSE(platform::Forms::IsLoaded(kSectionToolbarForm));
}

TEST_F(SectionMenusTest, CommandsOfTheFileDisplaysAndOptionsMenus) {
    auto& w = WithDataset();
    // Requests for sounds, web pages and documents are recorded instead of carried out. The
    // recorder is declared before the scope object, so it is destroyed after it and stays valid as
    // long as it is in use.
    platform::RecordingServices services;
    platform::ScopedServices scoped(services);

    // Colorize: the click sound every time, a redraw on each change, the tick following.
    const int16_t before = XView.ColorizeTF;
    // Triggered twice so that the flag ends where it began: the count of sounds and redraws shows
    // that both clicks worked, while ColorizeTF and the tick must equal the starting value.
    Entry(w, "mnuColorize")->trigger();
    Entry(w, "mnuColorize")->trigger();
    EXPECT_EQ(std::count(services.requests.begin(), services.requests.end(), "PlaySound " + Paths.DriveP + "click_menu.wav"), 2);
    EXPECT_EQ(words.size(), 2u);
    EXPECT_EQ(XView.ColorizeTF, before);
    EXPECT_EQ(Entry(w, "mnuColorize")->isChecked(), before != 0);

    // Custom View refuses while a timer run is active.
    const auto fusion = XMenu.Fusion;
    int customViews = 0;
    // Counts calls instead of opening the view; the refusal is proved by the count staying at 0,
    // not by the message alone.
    XMenu.Fusion = [&] { ++customViews; };
    Modes.TimerActive = -1;
    prompts.answer(platform::answer::OK);
    Entry(w, "mnuCustom")->trigger();
    Modes.TimerActive = 0;
    XMenu.Fusion = fusion;
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().text, "End the timer before proceeding.");
    EXPECT_EQ(prompts.asked().back().title, "Download Timer is Running");
    EXPECT_EQ(customViews, 0);

    // The videos and the licence through the platform's openers.
    Entry(w, "mnuStdVid")->trigger();
    Entry(w, "mnuLicense")->trigger();
    // Guards the index size() - 2 below. Requests pile up over the whole test, click sounds
    // included, so only the last two are compared.
    ASSERT_GE(services.requests.size(), 2u);
    EXPECT_EQ(services.requests[services.requests.size() - 2],
              "OpenWebAddress https://www.example.com/velt/videos/StandardCrossSection.mp4");
    EXPECT_EQ(services.requests.back(), "OpenDocument " + Paths.DriveP + "License_VELT_CD.pdf");

    // Print cancelled in the print dialog: nothing drawn again, AbortMSG cleared.
    words.clear();
    // Printing goes to a PDF file in the user folder, so whether a page was produced can be read
    // from the file's existence.
    test::InstallPdfPrinting(Paths.DriveUser + "section.pdf");
    // The dialog is answered through its button Command2, the cancel; the answer must be in place
    // before the entry opens the dialog.
    test::AnswerPrintDialog("Command2");
    Entry(w, "mnuPrint")->trigger();
    EXPECT_TRUE(words.empty());
    EXPECT_EQ(Words.AbortMSG, "");
    EXPECT_EQ(XWin.XRedrawBusy, 0);
    // The section on the printer: a frame that cannot be drawn leaves no page and the second
    // word as it was; a printed one leaves the word that redraws the analyses.
    AlertResults.BatchRun = -1;
    // The recorder is kept because the hook is replaced twice below.
    const auto graphX = XForm.GraphX;
    // Stands for a frame that cannot be drawn: the drawing code reports this by putting "error"
    // into Words.MSG.
    XForm.GraphX = [](const std::string&) { Words.MSG = "error"; };
    // A marker value: if it is still there after the failed print, the command did not write the
    // word.
    Words.OtherMSG = "kept";
    // Tells the print command which window to print. The command empties it, so it is set again
    // before the second run.
    Words.MSG = "CrossSection";
    printing::ThePrintCommand();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Words.OtherMSG, "kept");
    EXPECT_FALSE(std::filesystem::exists(Paths.DriveUser + "section.pdf"));
    // The recorder is captured by value, as the hook that held it is being overwritten. The line
    // drawn on the printer's page gives the frame some content.
    XForm.GraphX = [graphX](const std::string& mode) {
        graphX(mode);
        Draw.Printer->Page().Line(0, 0, 100, 100);
    };
    Words.MSG = "CrossSection";
    printing::ThePrintCommand();
    EXPECT_EQ(Words.OtherMSG, "Redraw Analyses");
    EXPECT_TRUE(std::filesystem::exists(Paths.DriveUser + "section.pdf"));
    // Undoes the printing setup. The words are cleared as well, because the successful print went
    // through the recorder and the next check expects no redraw.
    AlertResults.BatchRun = 0;
    Words.OtherMSG.clear();
    PrintToFile.clear();
    XForm.GraphX = graphX;
    words.clear();

    // Diagram Options closed without Apply: no redraw and the countdown may go on.
    QTimer::singleShot(0, [] {
        // The dialog may not be loaded yet when the timer fires, so events are run until it is.
        // The limit of 400 rounds keeps a dialog that never opens from hanging the loop.
        for (int k = 0; k < 400 && !platform::Forms::IsLoaded(kDiagramXForm); ++k) QApplication::processEvents();
        platform::Forms::Unload(kDiagramXForm);
    });
    Entry(w, "mnuDiagram")->trigger();
    EXPECT_FALSE(platform::Forms::IsLoaded(kDiagramXForm));
    EXPECT_TRUE(words.empty());
    // The busy flag must be back at 0, or the countdown would stay blocked after the dialog has
    // closed.
    EXPECT_EQ(XWin.XRedrawBusy, 0);

    // In compare mode the menu entry only explains.
    XWin.CompareX = 1;
    prompts.answer(platform::answer::OK);
    Entry(w, "mnuDiagram")->trigger();
    XWin.CompareX = 0;
    EXPECT_EQ(prompts.asked().back().title, "Compare mode");
    EXPECT_NE(prompts.asked().back().text.find("right-clicking the mouse"), std::string::npos);
}

// Uses plain TEST, as the function depends on its argument alone. "a.b.dat" is cut at index 1 and
// gives "a"; a name without a dot is returned whole, and an empty one stays empty.
TEST(SectionImageName, TheNameStopsAtTheFirstDot) {
    EXPECT_EQ(SectionImageName("a.b.dat"), "a");
    EXPECT_EQ(SectionImageName("plain"), "plain");
    EXPECT_EQ(SectionImageName(""), "");
}

}  // namespace
}  // namespace velt::test

namespace velt::test {
namespace {

// Compare mode through the Compare menu: the open section goes into the slot loaded first,
// the second load draws with "null", and leaving the mode keeps the last loaded dataset.
TEST_F(SectionMenusTest, CompareModeLoadsBothSlotsAndLeavesTheLastDatasetOpen) {
    auto& w = WithDataset();
    const std::string four = dir.write("four.crx", DatasetText(Along(4)));
    // No file answer is queued: the first load moves the section that is already open into the
    // chosen slot, here 2, and leaves slot 1 empty.
    Entry(w, "mnuLoad2")->trigger();
    EXPECT_EQ(XWin.CompareX, 2);
    EXPECT_EQ(SectionView.PanelFileX(2), "three.crx");
    EXPECT_EQ(SectionView.PanelFileX(1), "");
    EXPECT_EQ(words, (std::vector<std::string>{""})) << "the section is drawn in the lower slot";
    EXPECT_EQ(SectionView.SectionPanels, 2) << "the slot's view settings force two panels";
    w.Titles();
    EXPECT_EQ(w.windowTitle().toStdString(), "  VELT Cross-Section Compare Mode");
    EXPECT_TRUE(Entry(w, "mnuStopX")->isEnabled());

    words.clear();
    // Now the slot has to be filled from a file, so the answer is queued before the entry is
    // triggered.
    prompts.answerFiles({four});
    Entry(w, "mnuLoad1")->trigger();
    EXPECT_EQ(SectionView.PanelFileX(1), "four.crx");
    EXPECT_EQ(Words.DataSet_s, "four.crx");
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.back(), "null") << "both slots hold a dataset";

    // The common redraw draws each panel from its own dataset.
    words.clear();
    // Slot 1 is drawn first with the empty word, then slot 2 with "null". Drawing a slot makes its
    // dataset the current one, so the name moves from four.crx back to three.crx.
    mnuRefresh_Click();
    EXPECT_EQ(words, (std::vector<std::string>{"", "null"}));
    EXPECT_EQ(Words.DataSet_s, "three.crx") << "the lower slot was drawn last";
    // Three soundings and not four: the data was switched along with the name.
    EXPECT_EQ(Section.iSetX, 3);

    // Leaving the mode keeps whatever dataset is current at that moment. Without the refresh above
    // that would be four.crx, the file opened last.
    Entry(w, "mnuStopX")->trigger();
    EXPECT_EQ(XWin.CompareX, 0);
    EXPECT_EQ(XWin.CompareOn, 0);
    EXPECT_EQ(Words.DataSet_s, "three.crx") << "the dataset loaded last stays open";
    EXPECT_EQ(SectionView.SectionPanels, 1) << "the ordinary view settings";
    // Joining the two names checks in one comparison that both slots are empty.
    EXPECT_EQ(SectionView.PanelFileX(1) + SectionView.PanelFileX(2), "");
    EXPECT_EQ(w.windowTitle().toStdString(), "  VELT Cross-Section for:  three.crx");
}

}  // namespace
}  // namespace velt::test

namespace velt::test {
namespace {

// The section window and the main window have menu items of the same names; each runs its own
// window's procedure, also in a program that holds both windows.
TEST_F(SectionMenusTest, ItemsNamedAsTheMainWindowsRunTheSectionsOwnProcedures) {
    auto& w = Window();
    const auto snr = XMenu.ToolSNR;
    int thresholds = 0;
    XMenu.ToolSNR = [&] { ++thresholds; };
    // SNR is enabled by a section with signal-to-noise data.
    Entry(w, "mnuSNR")->setEnabled(true);
    Entry(w, "mnuSNR")->trigger();
    EXPECT_EQ(thresholds, 1);
    // A program without the window says which one it lacks instead of doing nothing.
    XMenu.ToolSNR = nullptr;
    // Called directly and not through the menu, so the exception does not have to pass through
    // Qt's signal handling. An unset hook must end in HookMissing, not in a silent return.
    EXPECT_THROW(section::mnuSNR_Click(), HookMissing);
    XMenu.ToolSNR = snr;

    const auto fusion = XMenu.Fusion;
    int shown = 0;
    XMenu.Fusion = [&] { ++shown; };
    Entry(w, "mnuCustom")->setEnabled(true);
    Entry(w, "mnuCustom")->trigger();
    EXPECT_EQ(shown, 1);
    // The view is told which window it was opened from through Words.MSG.
    EXPECT_EQ(Words.MSG, "from CrossSection");
    XMenu.Fusion = fusion;

    // The main window's compare commands are the main window's.
    const auto kept = MainMenuCommands;
    // Starts from an empty table, so the counts show just what InstallCompareCommands adds. The
    // full table is put back at the end because it is global.
    MainMenuCommands.clear();
    InstallCompareCommands();
    for (const char* name : {"mnuCompare", "mnuOverlay", "mnuLift", "mnuICAO"})
        EXPECT_EQ(MainMenuCommands.count(name), 1u) << name;
    // The section's own load entry must not be registered with the main window, or one table would
    // answer for both windows.
    EXPECT_EQ(MainMenuCommands.count("mnuLoad1"), 0u);
    MainMenuCommands = kept;
}


// ---- Time-Height Diagram Batch-Load Options ----------------------------------------------------

void PressKey(QWidget* w, int key) {
    // Return and Escape carry the text a real key press would have. Only the press is sent, no
    // release.
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? "\r" : key == Qt::Key_Escape ? "\x1b" : "");
    // sendEvent delivers before it returns, so the event can live on the stack; the call after it
    // lets follow-up events run as well.
    QApplication::sendEvent(w, &down);
    QApplication::processEvents();
}

// Gives null when the window is not loaded or is of another type, so the callers assert on it
// before use.
CrossSectionBatchForm* BatchWindow() {
    return dynamic_cast<CrossSectionBatchForm*>(platform::Forms::Find(kBatchLoadWindowName));
}

// Reads in binary and strips one "\r" from each line, so files with either line ending compare
// alike: "a\r\n\r\n" gives "a" and "". A file that cannot be opened gives an empty list, which the
// size checks of the callers then catch.
std::vector<std::string> FileLines(const std::string& path) {
    std::vector<std::string> out;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

// Works the options window as a user would, checks the files it saves line by line, then clears
// the settings and reads the files back as a batch does at its start.
TEST_F(SectionMenusTest, BatchLoadOptionsSaveTheFilesATimeSectionBatchReadsBack) {
    auto& w = WithDataset();
    platform::RecordingServices services;
    platform::ScopedServices scopedServices(services);
    BatchImage = {};
    // Four panels; an analysis only in the fourth, none on the toolbar.
    XView.SectionPanels = 4;
    // Only the last panel has an analysis, so a shift in the saved list would show as a value in
    // the wrong place.
    XWin.PanelCode(4) = 7;
    XWin.PanelName_s(4) = "Relative Humidity";
    // With no toolbar analyses the count in the first line of the list is 0, yet the window must
    // still report that analyses are active, because of panel 4.
    SectionAnalyses = {};
    // Set to 0 while the window's own beep option is switched on below; the two are compared at
    // the end to show they are kept apart.
    Sys.BeepAfterBatch = 0;
    std::string caption, note, yellow;
    QTimer::singleShot(0, [&] {
        CrossSectionBatchForm* f = BatchWindow();
        ASSERT_NE(f, nullptr);
        caption = f->windowTitle().toStdString();
        note = f->Label1_2->text().toStdString();
        yellow = f->Label1_1->palette().color(QPalette::Window).name().toStdString();
        EXPECT_EQ(f->Combo2->currentText(), "None");
        EXPECT_FALSE(f->Text6->isEnabled());
        EXPECT_FALSE(f->SSCommand6->isEnabled()) << "no export: its folder cannot be chosen";
        f->Combo2->setCurrentText("PNG");
        // Setting the text from code does not emit textActivated, which Qt sends for a user's
        // choice alone, so the signal is sent by hand to reach the window's handler.
        emit f->Combo2->textActivated("PNG");
        EXPECT_TRUE(f->Text6->isEnabled());
        f->Option2->click();
        f->Text5->setText("Mine");
        // The same holds for setText and textEdited: without this the typed name would not reach
        // the settings.
        emit f->Text5->textEdited("Mine");
        f->SSCheck14->click();
        f->SSCheck1->click();
        f->SScheck7->click();
        EXPECT_TRUE(f->SSCommand6->isEnabled());
        f->SSOption1->click();
        // The confirmation appears during Command1, so its answer must be waiting before the
        // click.
        prompts.answer(platform::answer::OK);
        f->Command1->click();
        // Closes the window and so ends the modal loop; without it the trigger below would not
        // return.
        f->Command4->click();
    });
    Entry(w, "mnuBatchLoad")->trigger();
    EXPECT_EQ(caption, " Time-Height Diagram Batch-Load Options");
    EXPECT_EQ(note, "The currently active set of diagram analyses will be saved.");
    EXPECT_EQ(yellow, "#ffffdc");
    EXPECT_FALSE(platform::Forms::IsLoaded(kBatchLoadWindowName));
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().title, "Batch Load Settings Saved");
    EXPECT_EQ(prompts.asked().back().text.find("Note:"), std::string::npos);
    EXPECT_NE(prompts.asked().back().text.find("  -  Image capture options.\r  -  Data export options."), std::string::npos);
    EXPECT_NE(std::find(services.requests.begin(), services.requests.end(),
                        "PlaySound " + Paths.DriveP + "click_menu.wav"),
              services.requests.end());
    EXPECT_TRUE(fs::exists(dir.file("VELTauto0.XXX"))) << "the batch-mode view settings";
    const std::vector<std::string> image = FileLines(dir.file("VELT0Batch.XXX"));
    // The size is asserted before the lines are indexed; the same goes for the list file below.
    ASSERT_EQ(image.size(), 7u);
    EXPECT_EQ(image[2], "\"PNG\",\"\",\"Mine\",0");
    EXPECT_EQ(image[3], "-1,0");
    EXPECT_EQ(image[4].substr(0, 15), "0,0,-1,0,\"All\",");
    EXPECT_EQ(image[5], "0,0,-1,0,\"Manual\",\"VELT_@Y@M@D_@H@N\"");
    const std::vector<std::string> list = FileLines(dir.file("BatchXauto0.txt"));
    ASSERT_EQ(list.size(), 51u);
    EXPECT_EQ(list[0], "0");
    EXPECT_EQ(list[16], "7");
    EXPECT_EQ(list[19], "\"Relative Humidity\"");
    EXPECT_EQ(list[50], "");
    // The Batch & Timer choice is not the batch's.
    EXPECT_EQ(Sys.BeepAfterBatch, 0);
    EXPECT_EQ(BatchImage.BatchBeep, -1) << "closing reads the saved file back";

    // What a time-section batch reads at its start: the panels' analyses and the picture's name.
    XWin.PanelCode = vb::Array<int16_t>(4);
    XWin.PanelName_s = vb::Array<std::string>(4);
    BatchImage = {};
    CrossSection_ReadBatchAuto();
    // The flag is raised just around the call, as a running time-section batch would have it, and
    // lowered at once so that nothing later sees it.
    XWin.TimeSectionBatch = -1;
    GetBatchImage(kTimeSectionBatch);
    XWin.TimeSectionBatch = 0;
    EXPECT_EQ(XWin.PanelCode(4), 7);
    EXPECT_EQ(XWin.PanelName_s(4), "Relative Humidity");
    EXPECT_EQ(BatchImage.BatchImageType, "PNG");
    EXPECT_EQ(BatchImage.BatchMode_s, "Manual");
    EXPECT_EQ(BatchImage.BatchImageName, "Mine");
    BatchImage = {};
}

TEST_F(SectionMenusTest, BatchLoadOptionsWithoutAnalysesOrImageAndTheKeys) {
    auto& w = WithDataset();
    platform::RecordingServices services;
    platform::ScopedServices scopedServices(services);
    BatchImage = {};
    XView.SectionPanels = 1;
    SectionAnalyses = {};
    // The batch and timer choices get values that differ from the defaults, so a window that
    // overwrites or resets them is noticed at the end of the test.
    Sys = {};
    Sys.ExitAfterBatch = 0;
    Sys.BeepAfterBatch = -1;
    Sys.BatchMode_s = "Manual/Tokens";
    Sys.BatchImageMask_s = "MINE_@Y";
    Paths.DriveAllUsers = dir.path() + "/";  // the settings dump beside the others
    SaveSystem();
    // The saved bytes are the yardstick: writing the settings again after the window was used must
    // give the same file.
    const std::string system = test::ReadAll(dir.file("VELT0.SYS"));
    // Type "None": an empty name is not tested. Enter saves.
    QTimer::singleShot(0, [&] {
        CrossSectionBatchForm* f = BatchWindow();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Label1_2->text(), "There are no diagram analyses options currently in affect.");
        // An empty name is allowed as long as no image type is chosen; the save must go through
        // and show its confirmation.
        BatchImage.BatchImageName.clear();
        prompts.answer(platform::answer::OK);
        // Return stands in for the Save button, and Escape below for the close button.
        PressKey(f, Qt::Key_Return);
        // Esc closes without saving what was changed after.
        f->SSCheck13->click();
        PressKey(f, Qt::Key_Escape);
    });
    Entry(w, "mnuBatchLoad")->trigger();
    EXPECT_FALSE(platform::Forms::IsLoaded(kBatchLoadWindowName));
    ASSERT_EQ(prompts.asked().back().title, "Batch Load Settings Saved");
    // A reference into the prompt list, so it is used up before the second window adds more
    // prompts.
    const std::string& text = prompts.asked().back().text;
    const std::string end = "apply diagram analyses prior to accessing this options panel.";
    // Keeps the subtraction in the next line from wrapping around, as both sizes are unsigned.
    ASSERT_GE(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
    EXPECT_NE(text.find("\r\n\r\nNote: There are no diagram analyses active"), std::string::npos);
    const std::vector<std::string> list = FileLines(dir.file("BatchXauto0.txt"));
    ASSERT_EQ(list.size(), 51u);
    EXPECT_EQ(list[0], "0");
    EXPECT_EQ(list[1], "0") << "the first panel value follows the count directly";
    EXPECT_EQ(FileLines(dir.file("VELT0Batch.XXX"))[3], "0,0") << "Esc did not save the exit switch";
    EXPECT_EQ(BatchImage.BatchExit, 0);

    // An image asks for a name that can stand in a file name.
    const std::string saved = test::ReadAll(dir.file("VELT0Batch.XXX"));
    // The second visit runs with an image type chosen, where the name does matter. The edit to
    // "a.b" is followed by an empty one, and saving is then refused with a message.
    QTimer::singleShot(0, [&] {
        CrossSectionBatchForm* f = BatchWindow();
        ASSERT_NE(f, nullptr);
        emit f->Combo2->textActivated("JPG");
        f->Option2->click();
        f->Text5->setText("a.b");
        emit f->Text5->textEdited("a.b");
        f->Text5->setText("");
        emit f->Text5->textEdited("");
        prompts.answer(platform::answer::OK);
        f->Command1->click();
        f->Command4->click();
    });
    Entry(w, "mnuBatchLoad")->trigger();
    EXPECT_EQ(prompts.asked().back().text, "Your image filename must be corrected.");
    // A refused save must not touch the file, so its whole content is compared and not just the
    // name.
    EXPECT_EQ(test::ReadAll(dir.file("VELT0Batch.XXX")), saved) << "nothing saved";

    // Opening and closing the window leaves the Batch & Timer choices and their file as they were.
    EXPECT_EQ(Sys.ExitAfterBatch, 0);
    EXPECT_EQ(Sys.BeepAfterBatch, -1);
    EXPECT_EQ(Sys.BatchMode_s, "Manual/Tokens");
    EXPECT_EQ(Sys.BatchImageMask_s, "MINE_@Y");
    // Writing from Sys once more turns any changed field into a difference between the files,
    // including fields that are not compared by name above.
    SaveSystem();
    EXPECT_EQ(test::ReadAll(dir.file("VELT0.SYS")), system);
    Sys = {};
    BatchImage = {};
}


TEST_F(SectionMenusTest, BatchLoadOptionsCheckTheTokenNameAndChooseTheFolders) {
    auto& w = WithDataset();
    BatchImage = {};
    std::string tokens, imageFolder, exportFolder;
    bool exportOffAgain = true;
    QTimer::singleShot(0, [&] {
        CrossSectionBatchForm* f = BatchWindow();
        ASSERT_NE(f, nullptr);
        emit f->Combo2->textActivated("GIF");
        f->Option6->click();
        // isVisibleTo asks whether the button would show if its window did, so the check does not
        // depend on the window being on a screen.
        EXPECT_TRUE(f->SSCommand25->isVisibleTo(f)) << "the token help shows with the template";
        // The template is taken up to its last "."; a character no file name holds is named
        // when the box is left.
        f->Text5->setText("A_@Y@M.gif");
        emit f->Text5->textEdited("A_@Y@M.gif");
        tokens = BatchImage.ImageTokens;
        f->Text5->setText("A*@Y");
        emit f->Text5->textEdited("A*@Y");
        prompts.answer(platform::answer::OK);
        // Leaving the box is sent as an event, so the check does not depend on the box having the
        // real keyboard focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f->Text5, &out);
        // Folders: the chosen one; a cancelled choice keeps it.
        prompts.answerFolder(dir.path() + "/pics//");
        f->SSCommand9->click();
        imageFolder = BatchImage.BatchImageFolder;
        // An empty optional stands for a cancelled folder dialog.
        prompts.answerFolder(std::nullopt);
        f->SSCommand9->click();
        EXPECT_EQ(BatchImage.BatchImageFolder, imageFolder);
        // Export has to be on before its folder button reacts. The second click on this box
        // switches it off again, and the six controls belonging to it must then all be disabled.
        f->SScheck7->click();
        prompts.answerFolder(dir.path() + "/exports/");
        f->SSCommand6->click();
        exportFolder = f->Text8->text().toStdString();
        f->SScheck7->click();
        exportOffAgain = !f->SSCommand6->isEnabled() && !f->Text8->isEnabled() && !f->SSCheck18->isEnabled() &&
                         !f->SSCommand18->isEnabled() && !f->SSOption1->isEnabled() && !f->SSOption2->isEnabled();
        f->Command4->click();
    });
    Entry(w, "mnuBatchLoad")->trigger();
    EXPECT_EQ(tokens, "A_@Y@M");
    ASSERT_FALSE(prompts.asked().empty());
    bool named = false;
    // Several prompts may have appeared by now, so the list is searched instead of relying on the
    // last entry.
    for (const auto& q : prompts.asked())
        named = named || (q.title == "Bad character found" && q.text == "The  *  character can not be used in the filename.");
    EXPECT_TRUE(named);
    EXPECT_EQ(imageFolder, dir.path() + "/pics/");
    EXPECT_EQ(exportFolder, dir.path() + "/exports/");
    EXPECT_TRUE(exportOffAgain);
    // Nothing was saved: closing read the file back.
    EXPECT_EQ(BatchImage.BatchImageType, "None");
    BatchImage = {};
}

// The buttons that lead to other windows: the two upload logons, the export settings of the
// time-height batch, the program options on their batch tab, help and the video.
TEST_F(SectionMenusTest, BatchLoadOptionsButtonsOpenTheirWindows) {
    auto& w = WithDataset();
    platform::RecordingServices services;
    platform::ScopedServices scopedServices(services);
    BatchImage = {};
    Pgm.HelpType = "CHM";
    // Points the program folder at the source tree's share folder and keeps the old value in one
    // step; it is put back at the end.
    const std::string keptProgramFolder = std::exchange(Paths.DriveP, std::string(VELT_SOURCE_DIR) + "/share/");
    std::vector<std::string> logons;
    long exportCount = 0;
    int16_t configTab = 0;
    // The links to the other windows are kept and replaced by small recorders, so the buttons can
    // be tested without opening those windows.
    const auto keptLinks = BatchLoadWindows;
    const auto keptConfig = CommandWindows.Config;
    BatchLoadWindows.FtpSettings = [&](const std::string& kind) { logons.push_back(kind); };
    // The count is read while the hook runs, because the window changes it for the length of this
    // call only: -1 inside, 3 again afterwards.
    BatchLoadWindows.ExportSettings = [&] { exportCount = Index.NumVelts; };
    // Notes the tab asked for and changes the limit as the real window could; the test then
    // expects the caller to bring MBLimit back to 100.
    CommandWindows.Config = [&] {
        configTab = FileCmd.ConfigTab;
        Cfg.MBLimit = 250;  // the options window saved another top
    };
    Index.NumVelts = 3;
    Cfg.MBLimit = 100;
    std::string configNote;
    QTimer::singleShot(0, [&] {
        CrossSectionBatchForm* f = BatchWindow();
        ASSERT_NE(f, nullptr);
        emit f->Combo2->textActivated("PNG");
        f->SSCommand15->click();
        // Export is switched on before the next two buttons are used; SSCommand18 is disabled
        // while it is off, and click() does nothing on a disabled button.
        f->SScheck7->click();
        f->SSCommand18->click();
        f->SSCommand7->click();
        prompts.answer(platform::answer::OK);
        f->SSCommand1->click();
        // Taken right after the click, since the prompts that follow would replace it as the last
        // one.
        configNote = prompts.asked().back().text;
        prompts.answer(platform::answer::OK);  // the recording opener shows no page: the notice
        f->SSCommand25->click();
        prompts.answer(platform::answer::OK);
        f->Command2->click();
        f->Command4->click();
    });
    Entry(w, "mnuBatchLoad")->trigger();
    BatchLoadWindows = keptLinks;
    CommandWindows.Config = keptConfig;
    // The kind passed along tells the two logons apart, image first and data second, in the order
    // the buttons were pressed.
    EXPECT_EQ(logons, (std::vector<std::string>{"BatchXXimage", "BatchXXdata"}));
    EXPECT_EQ(exportCount, -1) << "the export settings window is told it is no export run";
    EXPECT_EQ(Index.NumVelts, 3);
    EXPECT_EQ(configNote,
              "Configure up to 8 batch command options using the 'Configuration Options' section found on the next panel.");
    EXPECT_EQ(configTab, 3);
    EXPECT_EQ(Cfg.MBLimit, 100) << "the upper limit comes back";
    // The help request is searched for because others follow it; the video is the last button
    // used, so its request must be at the end.
    EXPECT_NE(std::find(services.requests.begin(), services.requests.end(), "ShowHelpTopic 2025"), services.requests.end());
    EXPECT_EQ(services.requests.back(), "OpenWebAddress https://www.example.com/velt/videos/StandardCrossSection.mp4");
    Pgm.HelpType.clear();
    Paths.DriveP = keptProgramFolder;
    BatchImage = {};
}

}  // namespace
}  // namespace velt::test
