// The section window CrossSection under the offscreen platform with scripted prompts: its
// start-up and close, the redraw entries, the time-section batch, and the dataset commands on
// small datasets made here.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QKeySequence>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/ScreenMetrics.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisLayout.h"
#include "mainwindow/Readouts.h"
#include "platform/QtImageFiles.h"
#include "platform/RecordingSurface.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FloodBars.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "xsection/BatchImageSettings.h"
#include "xsection/BatchLoadOptions.h"
#include "core/RuntimeError.h"
#include "platform/Menus.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionColorize.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionOpen.h"
#include "xsection/SectionRecent.h"
#include "xsection/LiveAppend.h"
#include "xsection/LiveCycle.h"
#include "xsection/LiveSectionState.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/tests/SectionDatasetFixtures.h"
#include "xsection/tests/SectionTestSupport.h"
#include "xsection/tests/SectionWindowFixture.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/CrossSectionXForm.h"

namespace velt::test {
namespace {

namespace fs = std::filesystem;

class CrossSectionFormTest : public SectionWindowTest {
protected:
    void SetUp() override {
        SectionWindowTest::SetUp();
        Display.SurfaceName_s = "sounding";
        XForm.GraphX = [this](const std::string&) { ++drawn; };
        XForm.GridX = [this](int16_t code) { analysed.push_back(code); };
    }
    void TearDown() override {
        SectionWindowTest::TearDown();
        Display.SurfaceName_s = "sounding";
    }
    CrossSectionForm& Window() {
        auto& f = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
        f.endProgram = [this] { ++ended; };
        return f;
    }
    void OpenFile(const std::string& path) {
        prompts.answerFiles({path});
        mnuOpenSection_Click();
    }

    int drawn = 0;
    int ended = 0;
    std::vector<int16_t> analysed;
};

TEST_F(CrossSectionFormTest, TheWindowStartsBlankWithItsSettingsRead) {
    auto& w = Window();
    EXPECT_EQ(w.windowTitle().toStdString(), "  VELT Cross-Section");
    EXPECT_TRUE(Words.DataSet_s.empty());
    EXPECT_EQ(drawn, 1) << "the blank section is drawn once";
    EXPECT_TRUE(fs::exists(dir.file("VELT0.XXX")));
    EXPECT_TRUE(fs::exists(dir.file("VELT0.XXS")));
    EXPECT_TRUE(fs::exists(dir.file("XIntervals0.Dat")));
    EXPECT_EQ(XStore.XColor(1), 255);
    EXPECT_FALSE(w.mnuProperty->isEnabled());
    EXPECT_EQ(Modes.NoDataChecks, -1);
    EXPECT_EQ(Display.SurfaceName_s, "xsection") << "the main window's placements are off";
}

// Without a drawing installed before it, the window draws the section into its own picture.
TEST_F(CrossSectionFormTest, TheWindowDrawsTheOpenSectionIntoItsPicture) {
    XForm.GraphX = nullptr;
    auto& w = Window();
    ASSERT_TRUE(XForm.GraphX);
    const QImage blank = w.surface().image().copy();
    OpenFile(Write("ten.crx", Along(10)));
    EXPECT_EQ(Words.DataSet_s, "ten.crx");
    EXPECT_NE(w.surface().image(), blank) << "the open section is drawn";
    platform::Forms::Unload(kSectionFormName);
    EXPECT_FALSE(XForm.GraphX) << "the closed window draws nothing";
}

// The window's own drawing in compare mode: both loads draw the compare panels, so the caption
// and the menus follow the mode and the mode can be left by its own command.
TEST_F(CrossSectionFormTest, CompareLoadsDrawTheCompareModeCaptionAndMenus) {
    XForm.GraphX = nullptr;
    auto& w = Window();
    const std::string four = Write("four.crx", Along(4));
    const std::string three = Write("three.crx", Along(3));
    OpenFile(three);
    const QImage plain = w.surface().image().copy();
    auto entry = [&w](const char* name) { return w.findChild<QAction*>(name); };
    entry("mnuLoad2")->trigger();
    EXPECT_EQ(XDraw.CompareX, 2);
    EXPECT_EQ(w.windowTitle().toStdString(), "  VELT Cross-Section Compare Mode");
    prompts.answerFiles({four});
    Log.LogFlag = -1;
    Log.DriveLog = dir.path() + "/";
    entry("mnuLoad1")->trigger();
    Log = {};
    EXPECT_NE(ReadAll(dir.file("veltlog.txt")).find("CrossSection:GraphX:200  jPanelLoop= 1  kPanelLoop= 1"), std::string::npos)
        << "with both datasets loaded the upper panel is drawn";
    EXPECT_EQ(w.windowTitle().toStdString(), "  VELT Cross-Section Compare Mode");
    EXPECT_TRUE(entry("mnuStopX")->isEnabled());
    for (const char* off : {"mnuZoom", "mnuInterpolate", "mnuProperty", "mnuEdit"})
        EXPECT_FALSE(entry(off)->isEnabled()) << off;
    // The lower dataset loaded again, then the mode left: the dataset loaded last stays open,
    // drawn as when it was opened alone, with no compare panel's title left over it.
    prompts.answerFiles({three});
    entry("mnuLoad2")->trigger();
    entry("mnuStopX")->trigger();
    EXPECT_EQ(XDraw.CompareX, 0);
    EXPECT_EQ(w.windowTitle().toStdString(), "  VELT Cross-Section for:  three.crx");
    EXPECT_TRUE(entry("mnuZoom")->isEnabled());
    EXPECT_EQ(w.surface().image(), plain);
}

// A live section's cycles in the window: the new diagrams are saved as real PNG files named by
// the image settings; "None" writes nothing.
// Compare mode entered from a window with no section open: the panel of the dataset just
// loaded gets its controls, so that an analysis can be chosen for it.
TEST_F(CrossSectionFormTest, ACompareLoadIntoABlankWindowShowsItsPanelsControls) {
    XForm.GraphX = nullptr;
    auto& w = Window();
    w.show();
    prompts.answerFiles({Write("four.crx", Along(4))});
    w.findChild<QAction*>("mnuLoad1")->trigger();
    ASSERT_EQ(Words.DataSet_s, "four.crx");
    const auto& upper = w.Panels->panel(1);
    EXPECT_TRUE(upper.Analysis->isVisible());
    EXPECT_TRUE(upper.Refresh->isVisible());
    const auto& lower = w.Panels->panel(2);
    EXPECT_FALSE(lower.Analysis->isVisible() || lower.Refresh->isVisible());
    w.findChild<QAction*>("mnuStopX")->trigger();
}

// A choice made in a panel's analysis chooser with the mouse: the list opened by a click on the
// chooser, the entry clicked in it.
void PickWithTheMouse(QComboBox* combo, int index) {
    const QPoint at = combo->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, combo->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(combo, &press);
    QMouseEvent up(QEvent::MouseButtonRelease, at, combo->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(combo, &up);
    QApplication::processEvents();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(list->isVisible()) << "the list opened";
    const QPoint item = list->visualRect(list->model()->index(index, 0)).center();
    QWidget* port = list->viewport();
    QMouseEvent move(QEvent::MouseMove, item, port->mapToGlobal(item), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    QMouseEvent down(QEvent::MouseButtonPress, item, port->mapToGlobal(item), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &down);
    QMouseEvent release(QEvent::MouseButtonRelease, item, port->mapToGlobal(item), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(port, &release);
    QApplication::processEvents();
}

// Both compare datasets loaded, the open section taken as the upper one: each panel offers its
// controls, and an analysis chosen in a panel is drawn there from that panel's dataset.
TEST_F(CrossSectionFormTest, BothComparePanelsOfferTheirControlsAndDrawWhatIsChosenInThem) {
    XForm.GraphX = nullptr;
    auto& w = Window();
    w.show();
    OpenFile(Write("three.crx", Along(3)));
    const std::string four = Write("four.crx", Along(4));
    auto entry = [&w](const char* name) { return w.findChild<QAction*>(name); };
    entry("mnuLoad1")->trigger();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);  // the lower dataset loaded, then loaded again
        prompts.answerFiles({four});
        entry("mnuLoad2")->trigger();
        QApplication::processEvents();
        for (int p = 1; p <= 2; ++p) {
            const auto& c = w.Panels->panel(p);
            EXPECT_TRUE(c.Analysis->isVisible()) << p;
            EXPECT_TRUE(c.Analysis->isEnabled()) << p;
            EXPECT_TRUE(c.Meteogram->isVisible() && c.Meteogram->isEnabled()) << p;
            EXPECT_TRUE(c.Check->isVisible() && c.Check->isEnabled()) << p;
            EXPECT_TRUE(c.Label3->isEnabled() && c.Label4->isEnabled()) << p << ": the captions are not greyed";
        }
    }
    struct Drawn {
        int16_t code, panel;
        std::string dataset;
        float top;
    };
    // The top each panel's frame was drawn to.
    std::map<int, float> frameTop;
    const auto draw = XForm.GraphX;
    XForm.GraphX = [&](const std::string& word) {
        draw(word);
        frameTop[XWin.CompareX] = SectionView.TopPressure;
    };
    entry("mnuRefresh")->trigger();
    ASSERT_EQ(frameTop.size(), 2u);
    std::vector<Drawn> drawnIn;
    XForm.GridX = [&](int16_t code) { drawnIn.push_back({code, XDraw.PanelX, Words.DataSet_s, SectionView.TopPressure}); };
    PickWithTheMouse(w.Panels->panel(2).Analysis, 2);  // Theta
    PickWithTheMouse(w.Panels->panel(1).Analysis, 1);  // Temperature
    // Each panel draws the analysis chosen in it, from its own dataset (a resize meanwhile draws
    // the chosen analyses again).
    const std::map<int, std::pair<int16_t, std::string>> chosen = {{1, {1, "three.crx"}}, {2, {2, "four.crx"}}};
    std::map<int, int> draws;
    for (const Drawn& d : drawnIn) {
        ASSERT_TRUE(chosen.count(d.panel)) << d.panel;
        EXPECT_EQ(d.code, chosen.at(d.panel).first) << "panel " << d.panel;
        EXPECT_EQ(d.dataset, chosen.at(d.panel).second) << "panel " << d.panel;
        ++draws[d.panel];
    }
    EXPECT_GE(draws[1], 1);
    EXPECT_GE(draws[2], 1);
    ASSERT_FALSE(drawnIn.empty());
    EXPECT_EQ(drawnIn.front().panel, 2) << "the first choice, in panel 2, is drawn first";
    for (const Drawn& d : drawnIn) EXPECT_EQ(d.top, frameTop[d.panel]) << "panel " << d.panel << " analysed in its own frame";
    XForm.GraphX = draw;
    entry("mnuStopX")->trigger();
}

// Maximising a compare section keeps the analysis chosen in each panel: it is drawn again in
// its panel, from that panel's dataset, and its chooser still shows it.
TEST_F(CrossSectionFormTest, AMaximisedCompareSectionKeepsEachPanelsAnalysis) {
    XForm.GraphX = nullptr;
    auto& w = Window();
    w.show();
    OpenFile(Write("three.crx", Along(3)));
    const std::string four = Write("four.crx", Along(4));
    w.findChild<QAction*>("mnuLoad1")->trigger();
    prompts.answerFiles({four});
    w.findChild<QAction*>("mnuLoad2")->trigger();
    QApplication::processEvents();
    PickWithTheMouse(w.Panels->panel(2).Analysis, 2);  // Theta
    ASSERT_EQ(XWin.PanelCode(2), 2);
    const QString chosen = w.Panels->panel(2).Analysis->currentText();
    struct Drawn {
        int16_t code, panel;
        std::string dataset;
    };
    std::vector<Drawn> drawnIn;
    const auto keptGrid = XForm.GridX;
    XForm.GridX = [&](int16_t code) { drawnIn.push_back({code, XDraw.PanelX, Words.DataSet_s}); };
    w.showMaximized();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ASSERT_TRUE(w.isMaximized());
    EXPECT_EQ(XWin.PanelCode(2), 2);
    EXPECT_EQ(w.Panels->panel(2).Analysis->currentText(), chosen);
    ASSERT_FALSE(drawnIn.empty()) << "the chosen analysis is drawn again";
    for (const Drawn& d : drawnIn) {
        EXPECT_EQ(d.code, 2);
        EXPECT_EQ(d.panel, 2);
        EXPECT_EQ(d.dataset, "four.crx");
    }
    XForm.GridX = keptGrid;
    // Back to the normal size, so that the next window starts from it.
    w.showNormal();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    w.findChild<QAction*>("mnuStopX")->trigger();
}

// The Analyze toolbar over a live section: the live button is back afterwards with the caption
// it had, running or paused.
TEST_F(CrossSectionFormTest, TheAnalyzeToolbarGivesTheLiveButtonBackAsItWas) {
    auto& w = Window();
    w.show();
    OpenFile(Write("four.crx", Along(4)));
    const std::function<void()> kept = XMenu.ToolXSection;
    XMenu.ToolXSection = [] {};
    const struct {
        int16_t updating;
        const char* caption;
    } cases[] = {{-1, "End Real-Time Updates"}, {0, "Resume Real-Time Updates"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Modes.RealTimeMode = -1;
        XWin.RealTimeSectionTF = c.updating;
        XForm.ShowStop(c.caption);
        section::mnuAnalyze_Click();
        EXPECT_TRUE(w.cmdStop->isVisible());
        EXPECT_EQ(w.cmdStop->text().toStdString(), c.caption);
    }
    XMenu.ToolXSection = kept;
    Modes.RealTimeMode = 0;
    XWin.RealTimeSectionTF = 0;
}

TEST_F(CrossSectionFormTest, LiveCyclesSaveTheirDiagramsAsImages) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    platform::QtImageFiles writer;
    platform::ScopedImageFiles useWriter(writer);
    XForm.GraphX = nullptr;
    Window();
    const std::string data = dir.path() + "/data/", images = dir.path() + "/img/";
    fs::create_directories(data);
    fs::create_directories(images);
    vb::Date clock = vb::DateSerial(2007, 8, 25) + vb::TimeSerial(11, 0, 0);
    LiveClock.Local = [&clock] { return clock; };
    XView.AppendFolder_s = data;
    XView.AppendMask_s = "YYYYMMDD#HHNN####";
    XView.PlotLastHours = 2;
    XView.UpdateSoundTF = 0;
    XView.AppendImageType_s = "PNG";
    XView.AppendImageFolder_s = images;
    XView.ImageNaming_s = "Manual";
    XView.AppendImageMode_s = "sequence";
    XView.AppendImageName_s = "rt";
    Live = {};
    Live.RTstopShown = -1;
    LiveCycleUi.Hold = [](double) {};
    Section.Method = "TIME";
    Words.DataSet_s = "live.crx";
    Paths.DriveX = dir.path() + "/";
    dir.write("live.crx", EmptyTimeSectionHeader(data, clock));
    auto cycle = [&](const std::string& file) {
        fs::copy_file(sample, data + file);
        clock += 60 / 86400.0;
        Words.MSG = "Timer Call";
        CrossSectionRealTimer();
    };
    auto png = [&](const std::string& name) {
        const std::string bytes = fs::exists(images + name) ? ReadAll(images + name) : std::string();
        return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
    };
    cycle("20070825_1017.txt");
    cycle("20070825_1029.txt");
    cycle("20070825_1041.txt");
    EXPECT_EQ(Section.iSetX, 3);
    EXPECT_TRUE(png("rt_1.PNG"));
    EXPECT_TRUE(png("rt_2.PNG"));
    XView.ImageNaming_s = "Automatic";
    cycle("20070825_1053.txt");
    EXPECT_TRUE(png("live.PNG"));
    XView.AppendImageType_s = "None";
    cycle("20070825_1105.txt");
    EXPECT_EQ(std::distance(fs::directory_iterator(images), fs::directory_iterator()), 3);
    LiveClock = {};
    LiveCycleUi = {};
    Live = {};
    XView = {};
}

TEST_F(CrossSectionFormTest, ACustomViewStartDoesNothingButPrepareTheWindow) {
    Words.MSG = "FuseInitiate";
    XWin.FusionMode = -1;
    Window();
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(Display.SurfaceName_s, "sounding") << "the Custom View keeps the display that draws";
    EXPECT_FALSE(fs::exists(dir.file("VELT0.XXX")));
    EXPECT_EQ(Section.SectionLimit, kSectionLimit);
}

TEST_F(CrossSectionFormTest, ResizeRescalesTheFontsFromTheFirstSize) {
    Window();
    drawn = 0;
    Screen.FontRatio = 1;
    XWin.BaseWidth = 0;
    // The first Resize records the reference size.
    CrossSection_Resize(platform::windowstate::Normal, 9000, 6000);
    EXPECT_NEAR(Screen.FontRatio, 0.5 * (1 + 1.0 / 3), 1e-6);
    CrossSection_Resize(platform::windowstate::Normal, 18000, 12000);
    EXPECT_NEAR(Screen.FontRatio, 0.5 * (2 + 2.0 / 3), 1e-6);
    EXPECT_EQ(std::round(Screen.FontRatio * 100) / 100, 1.33f);
    EXPECT_EQ(drawn, 2);
    // Minimised: the real-time redraw waits and nothing is drawn.
    CrossSection_Resize(platform::windowstate::Minimized, 0, 0);
    EXPECT_EQ(XWin.XRedrawBusy, -1);
    EXPECT_EQ(drawn, 2);
    // Maximised after a normal rescale: the ratio of the first size comes back.
    CrossSection_Resize(platform::windowstate::Maximized, 30000, 20000);
    EXPECT_EQ(XWin.XRedrawBusy, 0);
    EXPECT_FLOAT_EQ(Screen.FontRatio, 1);
    EXPECT_EQ(drawn, 3);
    // The placement's own Resize is ignored once.
    Words.MSG = "sizing";
    CrossSection_Resize(platform::windowstate::Normal, 9000, 6000);
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(drawn, 3);
}

// Opened while the screen's wide ratio was in force (the main window maximised on a wide
// screen), the maximised section divides x by that ratio only where its layout widens itself.
TEST_F(CrossSectionFormTest, MaximisedTheSectionKeepsTheWideRatioOnlyForTheWideLayouts) {
    struct Case {
        int16_t widescreen, split;
        float ws;
    };
    for (const Case c : {Case{0, 0, 1}, Case{-1, 0, 1.25f}, Case{0, -1, 1.25f}}) {
        SCOPED_TRACE(testing::Message() << "widescreen " << c.widescreen << " split " << c.split);
        Window();
        XView.WidescreenTF = XOpts.WidescreenTF = c.widescreen;
        SectionView.WideSkewTOn = c.split;
        XWin.BaseWidth = 0;
        Screen.ws = 1.25f;
        CrossSection_Resize(platform::windowstate::Normal, 9000, 6000);
        EXPECT_FLOAT_EQ(Screen.ws, 1);
        CrossSection_Resize(platform::windowstate::Maximized, 24000, 14000);
        EXPECT_FLOAT_EQ(Screen.ws, c.ws);
    }
    XOpts = {};
    SectionView.WideSkewTOn = 0;
}

TEST_F(CrossSectionFormTest, RefreshAndRestoreDrawOnlyWhenTheyShould) {
    Window();
    drawn = 0;
    XWin.TimeSectionBatch = -1;
    mnuRefresh_Click();
    XWin.TimeSectionBatch = 0;
    XWin.SideWindowTF = -1;
    mnuRefresh_Click();
    XWin.SideWindowTF = 0;
    EXPECT_EQ(drawn, 0);
    mnuRefresh_Click();
    EXPECT_EQ(drawn, 1);

    // Restore with "pre-restore" resets the zoom and nothing else.
    Write("ten.crx", Along(10));
    OpenFile(dir.file("ten.crx"));
    drawn = 0;
    XWin.ZoomedTF = -1;
    XWin.ZoomFirst = 2;
    XWin.ZoomLast = 8;
    XWin.ZoomCount = 10;
    XWin.SavedTop = 300;
    Section.iSetX = 7;
    Words.MSG = "pre-restore";
    mnuRestore_Click();
    EXPECT_EQ(XWin.ZoomedTF, 0);
    EXPECT_EQ(Section.iSetX, 10);
    EXPECT_EQ(XView.TopPressure, 300);
    EXPECT_EQ(XWin.ZoomFirst + XWin.ZoomLast + XWin.ZoomCount + XWin.SavedTop, 0);
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(drawn, 0);

    // A whole restore reads the dataset again under a notice, then draws it.
    platform::RecordingSurface screen;
    screen.Scale(0, 0, 6440, 4800);
    platform::Surface* const kept = Draw.DrawSurface;
    Draw.DrawSurface = &screen;
    XWin.ZoomedTF = -1;
    XWin.ZoomCount = 10;
    mnuRestore_Click();
    Draw.DrawSurface = kept;
    EXPECT_TRUE(std::any_of(screen.calls().begin(), screen.calls().end(), [](const std::string& c) {
        return c.find("Please standby as original diagram is being restored . . .") != std::string::npos;
    }));
    EXPECT_EQ(Section.iSetX, 10);
    EXPECT_GE(drawn, 1);
}

TEST_F(CrossSectionFormTest, ClosingAfterAHandOverSavesNothingAndTheLastCloseEndsTheProgram) {
    Window();
    fs::remove(dir.file("VELT0.XXS"));
    XWin.WindowSwitch = -1;
    Words.MSG = "TransferToSounding";
    platform::Forms::Unload(kSectionFormName);
    EXPECT_FALSE(fs::exists(dir.file("VELT0.XXS")));
    EXPECT_FALSE(fs::exists(dir.file("VELT0.SYS")));
    EXPECT_EQ(ended, 0);

    XWin = {};
    Words.MSG.clear();
    Window();
    platform::Forms::Unload(kSectionFormName);
    EXPECT_TRUE(fs::exists(dir.file("VELT0.XXS")));
    EXPECT_TRUE(fs::exists(dir.file("VELT0.SYS")));
    EXPECT_EQ(ended, 1);
}

TEST_F(CrossSectionFormTest, ARecentDatasetPathHoldingAnAmpersandIsShownAsItStands) {
    auto& w = Window();
    fs::create_directories(dir.file("R&D"));
    const std::string path = dir.file("R&D/three.crx");
    std::ofstream(path, std::ios::binary) << DatasetText(Along(3));
    OpenFile(path);
    ASSERT_EQ(Words.DataSet_s, "three.crx");
    const QString shown = w.mnuRecentFile[1]->text();
    EXPECT_TRUE(QKeySequence::mnemonic(shown).isEmpty()) << shown.toStdString();
    EXPECT_EQ(QString(shown).replace("&&", "&").toStdString(), " 1.  " + path);
}

TEST_F(CrossSectionFormTest, OpenRefusesADatasetOfOneSoundingAndListsTheOthers) {
    auto& w = Window();
    Write("one.crx", Along(1));
    prompts.answerFiles({dir.file("one.crx")});
    prompts.answer(platform::answer::OK);
    mnuOpenSection_Click();
    EXPECT_EQ(prompts.messages().back(), "Insufficient data found.");
    EXPECT_EQ(Titles().back(), "one.crx");
    EXPECT_EQ(Words.DataSet_s, "");
    EXPECT_EQ(Section.iSetX, 0);
    EXPECT_EQ(w.windowTitle().toStdString(), "  VELT Cross-Section");

    Write("three.crx", Along(3));
    OpenFile(dir.file("three.crx"));
    EXPECT_EQ(Words.DataSet_s, "three.crx");
    EXPECT_EQ(Section.iSetX, 3);
    EXPECT_EQ(XWin.TitleText_s, "three.crx - made for the test");
    EXPECT_EQ(w.windowTitle().toStdString(), "  VELT Cross-Section for:  three.crx");
    EXPECT_TRUE(w.mnuRecentFile[1]->isVisible());
    EXPECT_EQ(w.mnuRecentFile[1]->text().toStdString(), " 1.  " + dir.file("three.crx"));
    // The recent entry opens it again without a dialog.
    Words.DataSet_s.clear();
    w.mnuRecentFile[1]->trigger();
    EXPECT_EQ(Words.DataSet_s, "three.crx");
    EXPECT_EQ(Section.iSetX, 3);
    // In compare mode the datasets come through the Compare menu only.
    XWin.CompareX = 1;
    prompts.answer(platform::answer::OK);
    mnuOpenSection_Click();
    EXPECT_EQ(Titles().back(), "Compare mode");
    EXPECT_EQ(Words.DataSet_s, "three.crx");
    XWin.CompareX = 0;
}

TEST_F(CrossSectionFormTest, CopyModeCopiesTheFileByteForByteAndDrawsNothing) {
    Window();
    const std::string original = Write("ten.crx", Along(10));
    OpenFile(original);
    drawn = 0;
    prompts.answerFiles({dir.file("copy.crx")});
    mnuSaveDataset_Click();
    EXPECT_EQ(ReadAll(dir.file("copy.crx")), ReadAll(original));
    EXPECT_EQ(Words.DataSet_s, "copy.crx");
    EXPECT_EQ(drawn, 0);
    // Onto the open dataset itself the file stays as it is.
    const std::string before = ReadAll(dir.file("copy.crx"));
    prompts.answerFiles({dir.file("copy.crx")});
    mnuSaveDataset_Click();
    EXPECT_EQ(ReadAll(dir.file("copy.crx")), before);
}

TEST_F(CrossSectionFormTest, ACutOutOfAZoomedViewHoldsTheZoomedSoundings) {
    Window();
    OpenFile(Write("ten.crx", Along(10)));
    const float kept7 = XData.PosX(7);
    // The zoom keeps soundings 1 to 7.
    XWin.ZoomedTF = -1;
    XWin.ZoomCount = 10;
    Section.iSetX = 7;
    // The open dataset's own name comes back with a notice, then a new name is taken.
    prompts.answerFiles({dir.file("ten.crx")});
    prompts.answer(platform::answer::OK);
    prompts.answerFiles({dir.file("seven.crx")});
    mnuSaveDataset_Click();
    EXPECT_EQ(Titles().back(), "Duplicate file name");
    const std::vector<std::string> lines = Lines(dir.file("seven.crx"));
    ASSERT_GE(lines.size(), 3u);
    const std::size_t eq = lines[2].find('=');
    ASSERT_NE(eq, std::string::npos);
    EXPECT_EQ(lines[2].substr(eq + 2, 4), "0007");
    EXPECT_EQ(Words.DataSet_s, "seven.crx");
    EXPECT_EQ(XWin.ZoomedTF, 0);
    EXPECT_EQ(Section.iSetX, 7);
    EXPECT_EQ(XData.PosX(7), kept7);
    EXPECT_EQ(XData.SourceFileX(7), "s7.csv");
}

TEST_F(CrossSectionFormTest, ACutOutOfAnOlderDatasetIsStampedForTheLayoutItIsWrittenIn) {
    Window();
    OpenFile(Write("old.crx", Along(6, "6200")));
    ASSERT_EQ(Section.iSetX, 6);
    std::vector<int16_t> levels;
    std::vector<float> temps;
    for (int i = 1; i <= 4; ++i) {
        levels.push_back(XData.PTLvlX(i));
        temps.push_back(XData.TMPx(i, 2));
    }
    XWin.ZoomedTF = -1;
    XWin.ZoomCount = 6;
    Section.iSetX = 4;
    prompts.answerFiles({dir.file("cut.crx")});
    mnuSaveDataset_Click();
    const std::vector<std::string> lines = Lines(dir.file("cut.crx"));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("\"6946/XS01\""), std::string::npos) << lines[0];
    ASSERT_EQ(Words.DataSet_s, "cut.crx");
    ASSERT_EQ(Section.iSetX, 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(XData.PTLvlX(i), levels[i - 1]) << i;
        EXPECT_EQ(XData.TMPx(i, 2), temps[i - 1]) << i;
        EXPECT_EQ(XData.SourceFileX(i), "s" + std::to_string(i) + ".csv");
    }
    // Datasets older than 6200 cannot be cut out.
    OpenFile(Write("older.crx", Along(3, "6100")));
    ASSERT_EQ(Section.iSetX, 3);
    XWin.ZoomedTF = -1;
    prompts.answer(platform::answer::OK);
    mnuSaveDataset_Click();
    EXPECT_EQ(Titles().back(), "VELT 6.1 dataset");
    EXPECT_EQ(prompts.messages().back(),
              "This function is only avialble for diagrams created with programs VELT 6.2 and newer.");
}

// The notices over the diagram while a cut-out is written and before it is opened.
TEST_F(CrossSectionFormTest, ACutOutShowsItsPreparingAndLoadingNotices) {
    Window();
    OpenFile(Write("ten.crx", Along(10)));
    XWin.ZoomedTF = -1;
    XWin.ZoomCount = 10;
    Section.iSetX = 7;
    std::vector<std::string> notices;
    const auto titles = XForm.Titles;
    XForm.Titles = [&] {
        if (Words.MSG == "Preparing" || Words.MSG == "Loading") notices.push_back(Words.MSG + " " + Words.DataSet_s);
        titles();
    };
    prompts.answerFiles({dir.file("seven.crx")});
    mnuSaveDataset_Click();
    XForm.Titles = titles;
    EXPECT_EQ(notices, (std::vector<std::string>{"Preparing ten.crx", "Loading ten.crx"}));
    EXPECT_EQ(Words.DataSet_s, "seven.crx");
    EXPECT_EQ(Words.MSG, "");
}

// A typed x-axis title belongs to its section: every command that opens a dataset, or names
// the open one anew, goes back to the automatic title.
TEST_F(CrossSectionFormTest, ATypedXAxisTitleIsDroppedByTheDatasetCommands) {
    Window();
    const std::string three = Write("three.crx", Along(3));
    XWindowLinks.ShowCreateDialog = [] {};
    const struct {
        const char* what;
        std::function<void()> run;
    } cases[] = {
        {"open", [&] { OpenFile(three); }},
        {"new, builder cancelled", [] { mnuNewSection_Click(); }},
        {"save to a new file", [&] {
             prompts.answerFiles({dir.file("copy.crx")});
             mnuSaveDataset_Click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenFile(three);
        XDraw.XTitle_s = "Along the front";
        XDraw.CustomXTitle = -1;
        c.run();
        EXPECT_FALSE(Words.DataSet_s.empty());
        EXPECT_EQ(XDraw.CustomXTitle, 0);
    }
}

TEST_F(CrossSectionFormTest, EditRefusesDatasetsOlderThanTheBuilderTakes) {
    Window();
    OpenFile(Write("old.crx", Along(3, "6300")));
    ASSERT_EQ(Section.iSetX, 3);
    prompts.answer(platform::answer::OK);
    mnuEditFile_Click();
    EXPECT_EQ(Titles().back(), "Sorry ...");
    EXPECT_EQ(prompts.messages().back(), "old.crx was generated from an older version of VELT and can not be edited.");
    EXPECT_FALSE(platform::Forms::IsLoaded(kCreateDialogName));
    EXPECT_EQ(Words.DataSet_s, "old.crx");
}

// The properties record the dataset in the auto-load words for the Open that reopens it after
// them; the user's auto-load entry, which the next start loads, comes back unchanged.
TEST_F(CrossSectionFormTest, PropertiesAreRefusedForALiveSectionAndRecordTheDatasetForTheirReopen) {
    Window();
    OpenFile(Write("three.crx", Along(3)));
    const SystemConfig kept = Sys;
    Sys.Autoload = "OUN_2011052212.txt";
    Sys.AutoDrive = "/data/";
    Sys.AutoType = "Sounding";
    bool shown = false;
    XWindowLinks.ShowProperties = [&] {
        shown = true;
        EXPECT_EQ(FileXInfo.PropertiesX.ubound(1), 3);
        EXPECT_EQ(Sys.Autoload, "three.crx");
        EXPECT_EQ(Sys.AutoDrive, Paths.DriveX);
    };
    mnuProperty_Click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(Sys.Autoload, "OUN_2011052212.txt");
    EXPECT_EQ(Sys.AutoDrive, "/data/");
    EXPECT_EQ(Sys.AutoType, "Sounding");
    EXPECT_EQ(Words.DataSet_s, "three.crx");
    EXPECT_EQ(Section.iSetX, 3);
    Modes.RealTimeMode = -1;
    prompts.answer(platform::answer::OK);
    shown = false;
    mnuProperty_Click();
    Modes.RealTimeMode = 0;
    EXPECT_FALSE(shown);
    EXPECT_EQ(prompts.messages().back(), "Not available during Real-Time operations.");
    Sys = kept;
}

TEST_F(CrossSectionFormTest, AMissingBatchFileIsRecordedAndTheWindowKeepsItsSection) {
    Window();
    OpenFile(Write("three.crx", Along(3)));
    XWin.TimeSectionBatch = -1;
    Paths.DriveFileName = dir.file("nothing/sec*.txt");
    XForm.MostRecentFile = [](const std::string&, const std::string&) { return std::string(); };
    CrossSection_Activate();
    EXPECT_NE(Words.StoredError.find("VELT was not able to find the following Path\\Filename ..."), std::string::npos);
    EXPECT_NE(Words.StoredError.find(dir.file("nothing/")), std::string::npos);
    EXPECT_EQ(Words.ErrorFlag, -1);
    EXPECT_EQ(XWin.TimeSectionBatch, 0);
    EXPECT_EQ(Words.DataSet_s, "three.crx");
    EXPECT_EQ(Section.iSetX, 3);
    EXPECT_EQ(ended, 0);
    // A quick section asked for by the user keeps the box.
    XWin.BatchDone = 0;
    XWin.QuickSectionTF = -1;
    Paths.DriveFileName = dir.file("gone.txt");
    prompts.answer(platform::answer::OK);
    CrossSection_Activate();
    EXPECT_EQ(Titles().back(), "Time-Section Batch Problem");
}

// The start draws the blank section before the window is shown, and a time-section batch still
// to run lets no Resize draw it again: that drawing is made at the window's opening size, not
// in a corner of it.
TEST_F(CrossSectionFormTest, TheFirstDrawingOfABatchStartTakesTheWindowsSize) {
    XForm.GraphX = nullptr;
    XWin.TimeSectionBatch = -1;
    Paths.DriveFileName = dir.file("gone.txt");
    auto& w = Window();
    w.show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(XWin.TimeSectionBatch, 0) << "the batch has run";
    const QImage picture = w.surface().image();
    ASSERT_EQ(picture.size(), w.picture()->size());
    int right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) right = std::max(right, x), bottom = std::max(bottom, y);
    EXPECT_GT(right, picture.width() / 2) << picture.width() << "x" << picture.height();
    EXPECT_GT(bottom, picture.height() / 2) << picture.width() << "x" << picture.height();
}

TEST_F(CrossSectionFormTest, TheBatchImageIsNamedAsTheNamingAsks) {
    Words.DataSet_s = "VELT_TimeSection_sec2.txt";
    EXPECT_EQ(BatchImageStem("Automatic", "", ""), "VELT_TimeSection_sec2");
    EXPECT_EQ(BatchImageStem("Manual", "Mine", ""), "Mine");
    const std::string tokens = BatchImageStem("Manual/Tokens", "", "X_@Y@M@D");
    EXPECT_EQ(tokens.size(), 10u);
    EXPECT_EQ(tokens.substr(0, 2), "X_");
    EXPECT_EQ(SoundingCountLine("\"SM\",\"TIME\",\"FORWARD\",\"Files included = 0012\",0,\"Hours\"", 7),
              "\"SM\",\"TIME\",\"FORWARD\",\"Files included = 0007\",0,\"Hours\"");
}

TEST_F(CrossSectionFormTest, TheBatchBuildsTheSectionOfTheNewestFileSavesItsPictureAndEnds) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    fs::create_directories(dir.file("in"));
    fs::copy_file(igra, dir.file("in/sec0.txt"));
    fs::copy_file(igra, dir.file("in/sec1.txt"));
    platform::RecordingServices services;
    platform::ScopedServices scopedServices(services);
    platform::QtImageFiles images;
    platform::ScopedImageFiles scopedImages(images);
    // The batch's own beep, exit and naming, apart from the Batch & Timer choices.
    BatchImage = {};
    BatchImage.BatchImageType = "JPG";
    BatchImage.BatchImageFolder = Paths.DrivePix;
    BatchImage.BatchMode_s = "Automatic";
    BatchImage.BatchBeep = -1;
    BatchImage.BatchExit = -1;
    BatchImage.BatchImageUpload = -1;
    SaveBatchImage(kTimeSectionBatch);
    std::vector<std::string> uploaded;
    BatchLoadWindows.UploadImage = [&](const std::string& path) { uploaded.push_back(path); };
    BatchImage = {};
    Sys.BeepAfterBatch = 0;
    Sys.ExitAfterBatch = 0;
    Window();
    std::vector<std::string> searched;
    XForm.MostRecentFile = [&](const std::string& folder, const std::string& pattern) {
        searched.push_back(folder + pattern);
        return std::string("sec1.txt");
    };
    XWin.TimeSectionBatch = -1;
    Paths.DriveFileName = dir.file("in/sec*.txt");
    drawn = 0;
    CrossSection_Activate();
    EXPECT_EQ(searched, std::vector<std::string>{dir.file("in/sec*.txt")});
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked().front().text;
    EXPECT_EQ(Words.DataSet_s, "VELT_TimeSection_sec1.txt");
    EXPECT_GE(Section.iSetX, 2);
    EXPECT_GE(drawn, 1);
    ASSERT_TRUE(fs::exists(Paths.DrivePix + "VELT_TimeSection_sec1.JPG"));
    EXPECT_EQ(ReadAll(Paths.DrivePix + "VELT_TimeSection_sec1.JPG").substr(0, 3), std::string("\xFF\xD8\xFF"));
    EXPECT_EQ(uploaded, std::vector<std::string>{Paths.DrivePix + "VELT_TimeSection_sec1.JPG"});
    EXPECT_EQ(services.requests, std::vector<std::string>{"PlaySound " + Paths.DriveP + "complete.wav"});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(XWin.TimeSectionBatch, 0);
    EXPECT_EQ(Modes.BatchActive, 0);
    EXPECT_EQ(Sys.BeepAfterBatch, 0);
    EXPECT_EQ(Sys.ExitAfterBatch, 0);
    // The batch of this activation has run: the next activation does not run it again.
    XWin.TimeSectionBatch = -1;
    CrossSection_Activate();
    EXPECT_EQ(ended, 1);
    BatchImage = {};
    BatchLoadWindows = {};
}

TEST_F(CrossSectionFormTest, TheStartOpensTheAutoLoadDatasetAndALiveSectionStartsOnlyWhenAsked) {
    Write("three.crx", Along(3));
    Sys.Autoload = dir.file("three.crx");
    Sys.AutoType = "XSectionRT";
    auto& w = Window();
    EXPECT_EQ(Words.DataSet_s, "three.crx");
    EXPECT_EQ(Section.iSetX, 3);
    EXPECT_EQ(XWin.AutoLoadDone, -1);
    EXPECT_EQ(XWin.RealTimeSectionTF, 0) << "auto-start is off in the view settings";
    EXPECT_TRUE(w.cmdStop->isHidden());
    platform::Forms::Unload(kSectionFormName);

    // With auto-start on, the active analyses of RTXauto.txt are taken and updating starts.
    XView.RealTimeAutoTF = -1;
    SaveCrossSection("");
    dir.write("RTXauto.txt", "2\r\n7\r\n12\r\n");
    XWin = {};
    Sys.Autoload = dir.file("three.crx");
    auto& again = Window();
    EXPECT_EQ(XWin.RealTimeSectionTF, -1);
    EXPECT_EQ(SectionAnalyses.BosXC, 2);
    EXPECT_EQ(SectionAnalyses.BosXCodes(2), 12);
    EXPECT_EQ(again.cmdStop->text().toStdString(), "End Real-Time Updates");
}

// The live section's countdown is put aside while the Analyze toolbar is up; it comes back
// only while the section is updating.
TEST_F(CrossSectionFormTest, TheAnalyzeToolbarPutsTheCountdownAsideWhileItIsUp) {
    auto& w = Window();
    w.show();
    OpenFile(Write("four.crx", Along(4)));
    QLabel* label = w.findChild<QLabel*>("Label2");
    ASSERT_NE(label, nullptr);
    QAction* analyze = w.findChild<QAction*>("mnuAnalyze");
    ASSERT_NE(analyze, nullptr);
    const std::function<void()> kept = XMenu.ToolXSection;
    bool shownDuring = true;
    XMenu.ToolXSection = [&] { shownDuring = label->isVisible(); };
    const struct {
        int16_t updating;
        bool shownAfter;
    } cases[] = {{-1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.updating);
        Modes.RealTimeMode = -1;
        XWin.RealTimeSectionTF = c.updating;
        label->show();
        shownDuring = true;
        ASSERT_TRUE(analyze->isEnabled());
        analyze->trigger();
        EXPECT_FALSE(shownDuring) << "hidden while the toolbar is up";
        EXPECT_EQ(label->isVisible(), c.shownAfter);
    }
    XMenu.ToolXSection = kept;
    Modes.RealTimeMode = 0;
    XWin.RealTimeSectionTF = 0;
}

TEST_F(CrossSectionFormTest, NewKeepsTheOpenDatasetWhenTheBuilderIsCancelledAndClearsForABlankScreen) {
    Window();
    OpenFile(Write("three.crx", Along(3)));
    XView.TopPressure = 250;
    std::string builderWord;
    XWindowLinks.ShowCreateDialog = [&] {
        EXPECT_EQ(XWin.BuilderOpen, -1) << "Resize waits while the builder is open";
        Words.MSG = builderWord;
    };
    drawn = 0;
    mnuNewSection_Click();
    EXPECT_EQ(Words.DataSet_s, "three.crx");
    EXPECT_EQ(Section.iSetX, 3);
    EXPECT_EQ(XView.TopPressure, 250);
    EXPECT_EQ(XWin.BuilderOpen, 0);
    EXPECT_GE(drawn, 1);
    builderWord = "blank screen";
    mnuNewSection_Click();
    EXPECT_EQ(Words.DataSet_s, "");
    EXPECT_EQ(Section.iSetX, 0);
    EXPECT_EQ(XView.TopPressure, 100);
    EXPECT_EQ(Words.MSG, "");
}

// Ctrl+O cancelled over an analysed section: the open dataset stays and is drawn again, plain,
// as the analyses were put aside when the command began.
TEST_F(CrossSectionFormTest, ACancelledOpenDialogDrawsTheOpenSectionAgainWithoutItsAnalyses) {
    auto& w = Window();
    w.show();
    OpenFile(Write("four.crx", Along(4)));
    ASSERT_EQ(Section.iSetX, 4);
    SectionAnalyses.BosXC = 1;
    SectionAnalyses.BosXCodes(1) = 1;
    drawn = 0;
    prompts.answerFiles({});
    QAction* open = w.findChild<QAction*>("mnuOpenSection");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->shortcut(), QKeySequence("Ctrl+O"));
    open->trigger();
    EXPECT_EQ(Words.DataSet_s, "four.crx");
    EXPECT_EQ(Section.iSetX, 4) << "the dataset is read again";
    EXPECT_EQ(SectionAnalyses.BosXC, 0);
    EXPECT_EQ(drawn, 1) << "the section is drawn again, without the analyses";
    EXPECT_NE(w.windowTitle().toStdString().find("four.crx"), std::string::npos) << "the caption names it";
    EXPECT_EQ(platform::ProgramPointer(), platform::kDefaultPointer);
}

}  // namespace
}  // namespace velt::test

namespace velt::test {
namespace {

// A coded bulletin listed while a section dataset is built: the window's panel shows the step.
TEST_F(CrossSectionFormTest, ThePanelShowsTheStepOfADatasetBuild) {
    auto& w = Window();
    EXPECT_FALSE(w.SSPanel1->isVisibleTo(&w));
    Modes.SectionBuild = -1;
    Snd.DataForm_s = "CODED";
    Snd.VELTNAME = "bulletin.txt";
    Index.NumVelts = 2;
    Index.SoundingList.redim(2);
    Index.SoundingList(1) = "TTAA 55001 72357 99972 24421";
    Index.SoundingList(2) = "TTAA 55001 72456 99980 24421";
    EXPECT_EQ(ListDATA(), kListingKept);
    Modes.SectionBuild = 0;
    EXPECT_EQ(w.SSPanel1->value(), 20);
    EXPECT_TRUE(w.SSPanel1->isVisibleTo(&w));
    platform::Forms::Unload(kSectionFormName);
    EXPECT_FALSE(Flood.CrossSectionStepShown) << "the closed window shows nothing";
    Flood = {};
}

// While the window has the data, the main window's readout boxes are not drawn.
TEST_F(CrossSectionFormTest, ItsActivationStopsTheMainWindowsReadoutBoxes) {
    auto& w = Window();
    Readout.XSectionHandover = 0;
    w.Form_Activate();
    EXPECT_EQ(Readout.XSectionHandover, -1);
    platform::Forms::Unload(kSectionFormName);
    Readout.XSectionHandover = 0;
}

// A menu command's run-time error is reported as the program's message; it does not run on out
// of the window.
TEST_F(CrossSectionFormTest, AMenuCommandsErrorIsReportedAndTheWindowGoesOn) {
    auto& w = Window();
    const auto kept = SectionMenuCommands["mnuLoad1"];
    SectionMenuCommands["mnuLoad1"] = [] { vb::Raise(76, "Gradients/P_ Default.grd"); };
    QAction* load = platform::FindMenuItem(&w, "mnuLoad1");
    ASSERT_NE(load, nullptr);
    prompts.clear();
    prompts.answer(platform::answer::OK);
    EXPECT_NO_THROW(load->trigger());
    SectionMenuCommands["mnuLoad1"] = kept;
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().text, "Drive and/or File Path does not exist.");
    EXPECT_TRUE(platform::Forms::IsLoaded(kSectionFormName));
}

// The window's logo, placed by the drawing of the last panel: in the upper-right corner of the
// window, or at the diagram's lower left ("Down"); hidden while switched off; a Custom View panel
// leaves it as it stands.
TEST_F(CrossSectionFormTest, TheLogoStandsWhereTheSectionOptionsPutIt) {
    XForm.GraphX = nullptr;
    auto& w = Window();
    OpenFile(Write("ten.crx", Along(10)));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const std::string file = dir.path() + "/logo.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(file)));
    auto* logo = w.findChild<QLabel*>("Image2");
    ASSERT_NE(logo, nullptr);
    const platform::Surface& s = w.surface();
    const struct {
        int16_t on;
        const char* place;
    } cases[] = {{-1, "Up"}, {-1, "Down"}, {0, "Up"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place + std::string(c.on ? " on" : " off"));
        XView.LogoTF = c.on;
        XView.LogoPlace_s = c.place;
        XView.LogoFile_s = file;
        ShareSectionView();
        XForm.GraphX("");
        if (!c.on) {
            EXPECT_TRUE(logo->isHidden());
            continue;
        }
        ASSERT_FALSE(logo->isHidden());
        EXPECT_EQ(logo->size(), QSize(40, 20));
        if (std::string(c.place) == "Up") {
            EXPECT_NEAR(logo->x() + logo->width(), s.ToPixelX(6400 / Screen.ws), 1);
            EXPECT_NEAR(logo->y(), s.ToPixelY(25), 1);
        } else {
            EXPECT_NEAR(logo->x(), s.ToPixelX(XDraw.GraphLeft / Screen.ws), 1);
            EXPECT_NEAR(logo->y() + logo->height(), s.ToPixelY(XDraw.GraphBottom), 1);
        }
    }
    // Shown again, then a Custom View panel drawn with the logo switched off keeps it.
    XView.LogoTF = -1;
    ShareSectionView();
    XForm.GraphX("");
    ASSERT_FALSE(logo->isHidden());
    const QPoint at = logo->pos();
    XView.LogoTF = 0;
    ShareSectionView();
    Modes.CustomViewMode = -1;
    XForm.GraphX("");
    Modes.CustomViewMode = 0;
    EXPECT_FALSE(logo->isHidden());
    EXPECT_EQ(logo->pos(), at);
}

// A colour fill paints where the logo stands: the logo is gone while the fill paints and comes
// back as the options want it when the fill is done.
TEST_F(CrossSectionFormTest, AColourFillTakesTheLogoAwayWhileItPaints) {
    XForm.GraphX = nullptr;
    auto& w = Window();
    OpenFile(Write("ten.crx", Along(10)));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const std::string file = dir.path() + "/logo.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(file)));
    auto* logo = w.findChild<QLabel*>("Image2");
    ASSERT_NE(logo, nullptr);
    SectionGrid grid(20, 20);
    for (int i = 1; i <= 20; ++i)
        for (int j = 1; j <= 20; ++j) grid(i, j) = float(i);
    for (const int16_t on : {int16_t(-1), int16_t(0)}) {
        SCOPED_TRACE(on ? "logo on" : "logo off");
        XView.LogoTF = -1;
        XView.LogoPlace_s = "Up";
        XView.LogoFile_s = file;
        ShareSectionView();
        XForm.GraphX("");
        ASSERT_FALSE(logo->isHidden());
        XView.LogoTF = on;
        ShareSectionView();
        SectionColorFill f = XAnal.Fill;
        f.GX_s = "TMP";
        f.Grid = &grid;
        f.Area.iMax = f.Area.iMaxPanel = f.Area.jMax = 20;
        f.MaxC = 20;
        f.MinC = 1;
        f.GetNames = [](int) { return std::pair<std::string, std::string>{"Temperature", "C"}; };
        bool painting = false, shownWhilePainting = false;
        f.Yield = [&] {
            painting = true;
            shownWhilePainting = shownWhilePainting || !logo->isHidden();
        };
        Colorize(f, "");
        ASSERT_TRUE(painting) << "the fill paints its cells";
        EXPECT_FALSE(shownWhilePainting);
        EXPECT_EQ(logo->isHidden(), on == 0);
    }
}

}  // namespace
}  // namespace velt::test
