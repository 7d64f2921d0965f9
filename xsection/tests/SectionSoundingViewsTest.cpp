// The section window's views of one sounding and its Real-Time menu, offscreen on the real
// Texas section with the main sounding window registered as the program registers it: the
// hand-over to the main window and the way back, Full Screen, the composite map's hand-over,
// the sounding toolbar, and starting and stopping live updates.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/MakerAddresses.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "platform/QtServices.h"
#include "platform/Services.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/FontPalette.h"
#include "diagram/PlotLayers.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/tests/DiagramFixture.h"
#include "analysis/tests/WyomingListing.h"
#include "diagram/HodoPlot.h"
#include "analysis/HodoGeometry.h"
#include "diagram/HodoState.h"
#include "platform/Menus.h"
#include "mainwindow/MainWindowState.h"
#include "platform/RecordingSurface.h"
#include "sounding/RawFile.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "output/listings/ui/ListVelt.h"
#include "sounding/AnalysisState.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/analyze/ui/ToolSkewT.h"
#include "platform/Forms.h"
#include "core/Hooks.h"
#include "platform/KeyMouse.h"
#include "sounding/CurrentSounding.h"
#include "sounding/QuickFiles.h"
#include "sounding/SoundingIndex.h"
#include "xsection/LiveCycle.h"
#include "xsection/LiveSectionState.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/tests/SectionPictureEvents.h"
#include "xsection/tests/TexasSectionWindow.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/AppendSoundingsForm.h"
#include "xsection/ui/CrossSectionXForm.h"

namespace velt::test {
namespace {

namespace fs = std::filesystem;

class SectionSoundingViewsTest : public TexasSectionWindowTest {
protected:
    void SetUp() override {
        TexasSectionWindowTest::SetUp();
        Paths.ServerPC = -1;
        Pgm.ScreenColor = 15;
        Pgm.PressureUnits_s = "mb";
        Start.PrinterName = "Printer";
        platform::Forms::Register<SoundingWindow>("Sounding");
        // The analyses the window runs are counted here instead of drawn.
        XForm.GridX = [this](int16_t code) { analysed.push_back(code); };
    }
    void TearDown() override {
        if (platform::Forms::IsLoaded("Sounding")) {
            Words.OtherMSG.clear();
            Words.MSG = "Fusion";
            platform::Forms::Unload("Sounding");
        }
        // The last window closed does not end the test program.
        if (auto* w = dynamic_cast<CrossSectionForm*>(platform::Forms::Find(kSectionFormName))) w->endProgram = [] {};
        TexasSectionWindowTest::TearDown();
        Reset();
    }
    static void Reset() {
        XWin = {};
        XView = {};
        XForm = {};
        XInput = {};
        XInterp = {};
        XViews = {};
        XViewLinks = {};
        XMenuWords = {};
        XSounding = {};
        SectionMenuCommands.clear();
        SectionAnalyses = {};
        PlotState = {};
        Screen = {};
    }
    // The section window with texas.crx opened through File > Open and two analyses chosen.
    CrossSectionForm& OpenWindow(const std::string& gts) {
        const std::string bytes = TexasBytes(gts);
        auto& w = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
        w.endProgram = [] {};
        w.show();
        dir.write("texas.crx", bytes);
        choose.answerFiles({dir.file("texas.crx")});
        mnuOpenSection_Click();
        SectionAnalyses.BosXC = 2;
        SectionAnalyses.BosXCodes(1) = 3;
        SectionAnalyses.BosXCodes(2) = 7;
        DiagramTables();
        analysed.clear();
        return w;
    }
    // The main window draws its diagram on the shipped tables and fonts.
    static void DiagramTables() {
        Paths.DriveP = kShareDir;
        Paths.DriveAllUsers = TableFolder();
        SetFonts();
        Curves();
    }
    static QAction* Entry(CrossSectionForm& w, const char* name) { return w.findChild<QAction*>(name); }
    static bool SectionShown() {
        QApplication::processEvents();
        return platform::Forms::IsLoaded(kSectionFormName);
    }

    std::vector<int16_t> analysed;
};

TEST_F(SectionSoundingViewsTest, TheMainDiagramFromAZoomedSectionAndBackToTheWholeSectionWithItsAnalyses) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenWindow(gts);
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    // Zoomed on Corpus Christi and Fort Worth; the Restore notice is left unticked.
    choose.answer(platform::answer::No);
    CtrlDrag(w, (XDraw.PosX(1) + XDraw.PosX(2)) / 2, XDraw.PosX(3) + 20);
    ASSERT_EQ(XWin.ZoomedTF, -1);
    ASSERT_EQ(Section.iSetX, 2);

    Entry(w, "mnuXSounding")->trigger();
    EXPECT_EQ(XWin.ZoomedTF, 0) << "the zoom is reset before the hand-over";
    EXPECT_EQ(XWin.ReturnToSectionTF, -1);
    EXPECT_EQ(XWin.ReturnDataSet_s, "texas.crx");
    EXPECT_EQ(XWin.ReturnXCount, 2);
    EXPECT_TRUE(platform::Forms::IsLoaded("Sounding"));
    EXPECT_FALSE(SectionShown()) << "the main window takes the section window's place";

    // Back through the main window's cross-section command: the same dataset, whole, with its
    // two analyses drawn again; and once more, without a question for the file.
    for (int trip = 1; trip <= 2; ++trip) {
        if (trip == 2) {
            auto* again = dynamic_cast<CrossSectionForm*>(platform::Forms::Find(kSectionFormName));
            ASSERT_NE(again, nullptr);
            again->endProgram = [] {};
            Entry(*again, "mnuXSounding")->trigger();
            ASSERT_FALSE(SectionShown());
        }
        analysed.clear();
        MainMenuCommands.at("mnuCross")();
        ASSERT_TRUE(SectionShown()) << trip;
        EXPECT_EQ(Words.DataSet_s, "texas.crx") << trip;
        EXPECT_EQ(Section.iSetX, 3) << trip;
        EXPECT_EQ(XWin.ZoomedTF, 0) << trip;
        EXPECT_EQ(SectionAnalyses.BosXC, 2) << trip;
        // Drawn after the open (the first showing of the window draws them once more).
        ASSERT_GE(analysed.size(), 2u) << trip;
        EXPECT_EQ(std::vector<int16_t>(analysed.begin(), analysed.begin() + 2), (std::vector<int16_t>{3, 7})) << trip;
    }
}

TEST_F(SectionSoundingViewsTest, TheMainWindowGetsItsOwnTopPressureBackAndNoneBecomes100) {
    int shown = 0;
    const struct {
        float saved, top;
    } cases[] = {{0, 100}, {250, 250}};
    for (const auto& c : cases) {
        XViewLinks.ShowMainWindow = [&] { ++shown; };
        PlotState.SavedMBlimit = c.saved;
        Cfg.MBLimit = 100;
        mnuXSounding_Click();
        EXPECT_EQ(Cfg.MBLimit, c.top) << c.saved;
        EXPECT_EQ(Words.MSG, "TransferToSounding");
        EXPECT_EQ(XWin.ReturnToSectionTF, 0) << "no dataset open, no return";
    }
    EXPECT_EQ(shown, 2);
}

TEST_F(SectionSoundingViewsTest, FullScreenWritesMiniVELTIntoTheDataFolderAndTheMainWindowShowsIt) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenWindow(gts);
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    const std::string data = dir.path() + "/data/";
    fs::create_directories(data);
    Paths.DriveD = data;
    dir.write("data/MiniVELT", "an earlier file\r\n");
    XInput.SoundingNum = 2;
    Entry(w, "mnuPopupX_Full")->trigger();
    const std::string written = ReadAll(data + "MiniVELT");
    EXPECT_EQ(written.find("an earlier file"), std::string::npos) << "the earlier file is replaced";
    EXPECT_EQ(written.rfind("\"VELT", 0), 0u) << written.substr(0, 40);
    EXPECT_EQ(XWin.KeepSectionTF, -1);
    EXPECT_EQ(XViews.MiniMode_s, "MiniVELT");
    ASSERT_TRUE(platform::Forms::IsLoaded("Sounding"));
    EXPECT_FALSE(SectionShown());
    // The main window opened the file: the sounding of Corpus Christi's column.
    EXPECT_EQ(Snd.VELTNAME, "MiniVELT");
    EXPECT_GT(Snd.PresLvl, 10);
    EXPECT_EQ(Snd.ElevM, XData.ElevXM(2));
    EXPECT_EQ(Paths.DriveD, data);
    EXPECT_TRUE(Start.LoadQueue.empty()) << "the queued file has been taken";
}

TEST_F(SectionSoundingViewsTest, TheMiniSoundingsExpandRoadShowsTheSoundingInTheMainWindow) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    OpenWindow(gts);
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    const std::string data = dir.path() + "/data/";
    fs::create_directories(data);
    Paths.DriveD = data;
    // Fort Worth's column as the mini sounding made it.
    InterpolateAtCursor(3, 1.0);
    ASSERT_TRUE(XInputLinks.ExpandSounding);
    XInputLinks.ExpandSounding();
    EXPECT_TRUE(fs::exists(data + "MiniVELT"));
    EXPECT_EQ(XWin.ReturnDataSet_s, "texas.crx");
    EXPECT_EQ(XWin.ReturnXCount, 2);
    ASSERT_TRUE(platform::Forms::IsLoaded("Sounding"));
    EXPECT_FALSE(SectionShown());
    EXPECT_EQ(Snd.VELTNAME, "MiniVELT");
    EXPECT_EQ(Snd.ElevM, XData.ElevXM(3));
}

TEST_F(SectionSoundingViewsTest, DataListingListsTheWideSkewTsSounding) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenWindow(gts);
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    RegisterListingWindows();
    InterpolateAtCursor(2, 1.0);
    std::string name = "Interactive.dat";
    SaveRAWquick(name);
    ClearData();
    bool modal = false;
    int16_t levels = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* f = dynamic_cast<ListVelt*>(platform::Forms::Find("ListVelt"));
        if (!f || !f->isVisible()) return;
        poll.stop();
        modal = f->isModal();
        levels = Snd.PresLvl;
        int esc = platform::key::Escape;
        f->Form_KeyDown(esc, 0);
    });
    poll.start();
    Entry(w, "mnuPopupX_List")->trigger();
    EXPECT_TRUE(modal);
    EXPECT_GT(levels, 10) << "the work file's sounding is the one listed";
    EXPECT_GT(Analysis.AllLvl, 0) << "analysed before it was shown";
    EXPECT_FALSE(platform::Forms::IsLoaded("ListVelt"));
}

TEST_F(SectionSoundingViewsTest, TheCompositeMapHandsOverAndTheSectionIsRedrawnWithItsAnalyses) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenWindow(gts);
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    Screen.ws = 1.6f;
    float ratio = 0, redrawnWith = 0;
    XViewLinks.ShowCompositeMap = [&] {
        ratio = Screen.ws;
        Words.MSG = "TransferToSounding";
    };
    XForm.GridX = [&](int16_t code) {
        analysed.push_back(code);
        redrawnWith = Screen.ws;
    };
    Entry(w, "mnuMap")->trigger();
    EXPECT_EQ(ratio, 1) << "the map is drawn unwidened";
    EXPECT_FLOAT_EQ(redrawnWith, 1.6f) << "the section is drawn again with its own ratio";
    EXPECT_EQ(analysed, (std::vector<int16_t>{3, 7}));
    EXPECT_EQ(SectionAnalyses.BosXC, 2);
    EXPECT_EQ(XWin.ReturnXCount, 2);
    EXPECT_TRUE(platform::Forms::IsLoaded("Sounding"));
    Screen.ws = 1;
}

// The Real-Time Display Options window acted on from inside its modal loop.
static void OnOptions(std::function<void(AppendSoundingsForm&)> act) {
    QTimer::singleShot(0, [act] {
        auto* f = dynamic_cast<AppendSoundingsForm*>(platform::Forms::Find(kAppendSoundingsForm));
        ASSERT_NE(f, nullptr) << "the options window is not open";
        act(*f);
        // A window the action left open is closed without a decision.
        if (platform::Forms::IsLoaded(kAppendSoundingsForm)) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(f, &esc);
        }
    });
}

template <class W>
static W* Control(AppendSoundingsForm& f, const char* name) {
    W* w = f.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The open section made a live time section whose data folder holds nothing yet, updating on.
static void MakeLive(CrossSectionForm& w, const std::string& folder) {
    Section.Method = "TIME";
    XView.AppendFolder_s = folder;
    XView.AppendMask_s = "YYYYMMDD#HHNN####";
    Live.SectionRT = "RT";
    Live.RTstopShown = -1;
    Live.RTrunning = -1;
    XWin.RealTimeSectionTF = -1;
    XViews.RealTimeButtonTF = -1;
    Modes.RealTimeMode = -1;
    if (XForm.StartRealTime) XForm.StartRealTime();
    if (XForm.ShowStop) XForm.ShowStop(kEndUpdates);
    if (XForm.Titles) XForm.Titles();
    (void)w;
}

TEST_F(SectionSoundingViewsTest, TheRealTimeMenuRefusesADistanceSectionAndEndsUpdatesOfALiveOne) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenWindow(gts);
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    auto* timer = w.findChild<QTimer*>("Timer3");
    auto* label = w.findChild<QLabel*>("Label2");
    ASSERT_TRUE(timer && label);
    choose.answer(platform::answer::Cancel);
    Entry(w, "mnuReal")->trigger();
    EXPECT_EQ(choose.asked().back().title, "Real-Time Displays");
    EXPECT_EQ(XWin.RealTimeSectionTF, 0);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(Words.DataSet_s, "texas.crx") << "Cancel keeps the diagram";

    MakeLive(w, dir.file("nothing-here"));
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(w.mnuOpenSection->isEnabled()) << "a live section is not replaced";
    // Ended from the right button on the Stop button, through the options window's StopTimer.
    OnOptions([](AppendSoundingsForm& f) {
        EXPECT_TRUE(Control<QPushButton>(f, "SSCommand8")->isEnabled()) << "a live section may be left";
        Control<QPushButton>(f, "SSCommand2")->click();
    });
    const QPointF at(5, 5);
    QMouseEvent right(QEvent::MouseButtonPress, at, w.cmdStop->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w.cmdStop, &right);
    EXPECT_EQ(XWin.RealTimeSectionTF, 0);
    EXPECT_EQ(Live.RTrunning, 0);
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(label->isVisibleTo(&w));
    EXPECT_EQ(w.cmdStop->text().toStdString(), kStartUpdates);
    EXPECT_TRUE(w.cmdStop->isVisibleTo(&w)) << "the live section keeps its button";
    EXPECT_TRUE(w.mnuOpenSection->isEnabled());
    Live = {};
    XView = {};
    Modes.RealTimeMode = 0;
}

TEST_F(SectionSoundingViewsTest, StoppingASectionThatStartsLiveByItselfRewritesItsViewFileOnce) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenWindow(gts);
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    auto* timer = w.findChild<QTimer*>("Timer3");
    auto* label = w.findChild<QLabel*>("Label2");
    ASSERT_TRUE(timer && label);
    MakeLive(w, dir.file("nothing-here"));
    Sys.AutoType = "XSectionRT";
    const std::string view = SectionViewFileName("");
    fs::remove(view);

    w.cmdStop->click();
    EXPECT_EQ(Sys.AutoType, "");
    EXPECT_TRUE(fs::exists(view)) << "the view file no longer asks for a live start";
    EXPECT_EQ(XWin.RealTimeSectionTF, 0);
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(label->isVisibleTo(&w));
    EXPECT_EQ(w.cmdStop->text().toStdString(), kResumeUpdates);

    // Resumed: one cycle, the countdown again, the analyses drawn again under the controls.
    fs::remove(view);
    analysed.clear();
    w.cmdStop->click();
    EXPECT_EQ(XWin.RealTimeSectionTF, -1);
    EXPECT_EQ(w.cmdStop->text().toStdString(), kEndUpdates);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(label->isVisibleTo(&w));
    EXPECT_TRUE(w.cmdStop->isVisibleTo(&w));
    EXPECT_EQ(analysed, (std::vector<int16_t>{3, 7}));


    w.cmdStop->click();
    EXPECT_EQ(w.cmdStop->text().toStdString(), kResumeUpdates);
    EXPECT_FALSE(fs::exists(view)) << "a second stop leaves the view file alone";
    Live = {};
    XView = {};
    Modes.RealTimeMode = 0;
}

TEST_F(SectionSoundingViewsTest, TheSoundingToolbarStandsOverTheWindowAndTheSectionsCoordinatesComeBack) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenWindow(gts);
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    // The wide skew-T's sounding: Corpus Christi's column in the work file.
    InterpolateAtCursor(2, 1.0);
    std::string name = "Interactive.dat";
    SaveRAWquick(name);
    std::vector<int> plots;
    float ratio = 0;
    XInputLinks.WideSkewTplot = [&](int key) {
        plots.push_back(key);
        ratio = Screen.FontRatio;
    };
    w.surface().ScaleReset();
    // The Analyze toolbar, modal over the window for the wide skew-T; closed as it stands.
    InstallToolSkewT();
    bool shown = false;
    int16_t host = 0;
    const int height = w.height(), width = w.width();
    QTimer::singleShot(0, [&] {
        if (platform::Form* t = platform::Forms::Find(kToolbarForm)) {
            shown = t->isVisible();
            host = Tool.HostCrossSection;
            t->Unload();
        }
    });
    Entry(w, "mnuAnalyzeSound")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(host, -1);
    EXPECT_EQ(Tool.HostCrossSection, 0) << "the main window is the host again";
    EXPECT_EQ(XViews.ToolTop, vb::CInt(0.1 * height * platform::ImageSurface::kTwipsPerPixel));
    EXPECT_EQ(XViews.ToolLeft, vb::CInt(0.6 * width * platform::ImageSurface::kTwipsPerPixel));
    EXPECT_FLOAT_EQ(ratio, 1.2f) << "the wide skew-T drawn for the toolbar";
    EXPECT_EQ(plots, (std::vector<int>{99})) << "drawn before the toolbar; closing it unchanged draws nothing";
    EXPECT_EQ(XWin.FusionMode, 0) << "only while the toolbar is up";
    EXPECT_EQ(XWin.DialogChangedTF, 0);
    EXPECT_EQ(Draw.DrawSurface, &w.surface());
    EXPECT_DOUBLE_EQ(w.surface().ScaleWidth(), 6440);
    EXPECT_DOUBLE_EQ(w.surface().ScaleHeight(), 4800);
}

// The wide skew-T's analyses chosen on its toolbar do not go over to the main diagram: at the
// hand-over none is chosen or switched on.
TEST_F(SectionSoundingViewsTest, TheSkewTsAnalysesStayBehindWhenTheMainWindowOpens) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenWindow(gts);
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    InterpolateAtCursor(2, 1.0);
    std::string name = "Interactive.dat";
    SaveRAWquick(name);
    XInputLinks.WideSkewTplot = [](int) {};
    // The skew-T's own selection: the lifted-parcel analysis (code 2), switched on.
    dir.write("VELT_WideSkewT_analysis.dat", "#TRUE#\r\n1\r\n2\r\n");
    struct PutBack {
        ~PutBack() {
            Display.BosX = 0;
            OnFlag(2) = 0;
        }
    } putBack;
    InstallToolSkewT();
    int16_t chosen = 0;
    QTimer::singleShot(0, [&] {
        chosen = Display.BosX;
        OnFlag(2) = -1;
        if (platform::Form* t = platform::Forms::Find(kToolbarForm)) t->Unload();
    });
    Entry(w, "mnuAnalyzeSound")->trigger();
    ASSERT_EQ(chosen, 1) << "the toolbar came up with the skew-T's selection";
    int16_t atHandOver = -2, flagAtHandOver = -2;
    XViewLinks.ShowMainWindow = [&] {
        atHandOver = Display.BosX;
        flagAtHandOver = OnFlag(2);
    };
    Entry(w, "mnuXSounding")->trigger();
    EXPECT_EQ(atHandOver, 0);
    EXPECT_EQ(flagAtHandOver, 0);
}

// The hodograph display of the maximised main window: its text block under the hodograph (the
// shear lines, the s-rH lines, the Cursor and Wind boxes) inside the window, whether the main
// window opened first or the section window opened first and handed over to it. The program runs
// on a wide screen, where the maximised window is wider than the drawing's page and the
// hodograph's box, square on the screen, would push what stands under it past the window's
// bottom. The window's drawing is repeated on a recording of the same size to read where each
// text and box went.
class HodographAfterEitherStart : public SectionSoundingViewsTest {
protected:
    void TearDown() override {
        SectionSoundingViewsTest::TearDown();
        // The main window's state and the hodograph view as a new program has them.
        MainWin = {};
        HodoView = {};
    }
    // The Norman sounding as a RAW file in the data folder, its path returned.
    std::string NormanRaw(const std::string& sample) {
        const std::string data = dir.path() + "/data/";
        fs::create_directories(data);
        LoadWyomingListing(sample);
        Snd.VELTINFO = "72357 OUN Norman 2011052212";
        SaveRAW(data + "OUN_2011052212.RAW", 0, 0, 0, 0, 0);
        ClearData();
        Snd = {};
        Paths.DataFileName.clear();
        Paths.DriveD = data;
        return data + "OUN_2011052212.RAW";
    }
    // A wide screen as the start-up measures it.
    static void WideScreen() { Screen.ws = Screen.wsSaved = Screen.FontRatio = 1.2f; }
    static void Settle() {
        for (int round = 0; round < 3; ++round) QApplication::processEvents();
    }
    // The user maximises the main window and chooses Displays > Hodograph.
    static void MaximisedHodograph(SoundingWindow& main) {
        ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
        MainWin.FreshStart = 0;
        Settle();
        main.showMaximized();
        Settle();
        ASSERT_TRUE(main.isMaximized());
        const QRect screen = main.screen()->availableGeometry();
        ASSERT_GT(screen.width() * 3, screen.height() * 4) << "the wide screen of the program's CTest environment";
        platform::FindMenuItem(&main, "mnuHodograph")->trigger();
        Settle();
        ASSERT_TRUE(MainView.Menus.Checked("mnuHodograph"));
    }
    static void ExpectTextBlockInside(SoundingWindow& main) {
        const platform::Surface& s = main.diagram()->surface();
        platform::RecordingSurface recording(s.PixelWidth(), s.PixelHeight(), s.TwipsPerPixelY());
        recording.Scale(s.ScaleLeft(), s.ScaleTop(), s.ScaleLeft() + s.ScaleWidth(), s.ScaleTop() + s.ScaleHeight());
        platform::Surface* const kept = Draw.DrawSurface;
        platform::Surface* const keptMain = Draw.MainWindowSurface;
        Draw.DrawSurface = Draw.MainWindowSurface = &recording;
        HodoRedraw();
        Draw.DrawSurface = kept;
        Draw.MainWindowSurface = keptMain;
        const double bottom = recording.ScaleTop() + recording.ScaleHeight();
        const double right = recording.ScaleLeft() + recording.ScaleWidth();
        const double blockTop = HodoGeo.HodoBoxBottom - 600;
        std::vector<std::string> block;
        bool shear = false, cursor = false, wind = false;
        for (const PrintCall& p : PrintCalls(recording)) {
            if (p.y < blockTop) continue;
            block.push_back(p.text);
            shear = shear || p.text.find("Shear") != std::string::npos;
            cursor = cursor || p.text == "Cursor:";
            wind = wind || p.text == "  Wind:";
            EXPECT_LE(p.y + recording.TextHeight(p.text), bottom) << '"' << p.text << "\" at " << p.y;
        }
        for (const LineCall& l : LineCalls(recording)) {
            // The background fills reach past the page on purpose; the frames and rules do not.
            if (std::min(l.y1, l.y2) < blockTop || l.shape == "FilledBox") continue;
            EXPECT_LE(std::max(l.x1, l.x2), right);
            EXPECT_LE(std::max(l.y1, l.y2), bottom) << l.shape << " " << l.x1 << "," << l.y1 << " " << l.x2 << ","
                                                     << l.y2;
        }
        EXPECT_TRUE(shear && cursor && wind) << ::testing::PrintToString(block);
    }
};

TEST_F(HodographAfterEitherStart, AFreshStart) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    const std::string raw = NormanRaw(oun);
    WideScreen();
    DiagramTables();
    auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    Settle();
    choose.answerFiles({raw});
    platform::FindMenuItem(&main, "mnuOpen")->trigger();
    MaximisedHodograph(main);
    ExpectTextBlockInside(main);
}

// The start that named a file and opened the section first: F6 shows the named file.
TEST_F(HodographAfterEitherStart, TheSectionWindowFirst) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    WideScreen();
    auto& section = OpenWindow(gts);
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    section.showMaximized();
    Settle();
    NormanRaw(oun);
    Start.CommandLineFolder = Paths.DriveD;
    Start.LoadQueue = "OUN_2011052212.RAW";
    Entry(section, "mnuXSounding")->trigger();
    auto* main = dynamic_cast<SoundingWindow*>(platform::Forms::Find("Sounding"));
    ASSERT_NE(main, nullptr);
    MaximisedHodograph(*main);
    ExpectTextBlockInside(*main);
}

TEST_F(SectionSoundingViewsTest, SoundingOptionsDrawTheSameSoundingAgainOnlyWhenApplied) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenWindow(gts);
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    const struct {
        bool applied;
        std::vector<int> plots;
        int16_t soundingNum;
    } cases[] = {{false, {}, 3}, {true, {39}, 2}};
    for (const auto& c : cases) {
        std::vector<int> plots;
        XInputLinks.WideSkewTplot = [&](int key) { plots.push_back(key); };
        XInput.SoundingNum = 3;
        XInput.ReloadSkewT = 0;
        // The options window closed with or without Apply.
        XViewLinks.Diagram = [&] { XWin.DialogChangedTF = c.applied ? -1 : 0; };
        Entry(w, "mnuDiagramSound")->trigger();
        EXPECT_EQ(plots, c.plots) << c.applied;
        EXPECT_EQ(XInput.SoundingNum, c.soundingNum) << "one step on from here shows the same sounding";
        EXPECT_EQ(XInput.ReloadSkewT, c.applied ? -1 : 0);
        EXPECT_EQ(XViews.SoundingInSectionTF, -1);
        EXPECT_EQ(XWin.DialogChangedTF, 0);
    }
    // A program without the options window says so instead of doing nothing.
    XViewLinks.Diagram = nullptr;
    EXPECT_THROW(mnuDiagramSound_Click(), HookMissing);
}

// The options window from the Real-Time menu: mask characters refused as typed, the checks of
// Save Settings, the spin buttons' bounds, and the settings saved and read back.
TEST_F(SectionSoundingViewsTest, TheRealTimeOptionsWindowChecksAndSavesItsSettings) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenWindow(gts);
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    platform::RecordingServices services;
    platform::ScopedServices servicesScope{services};
    const std::string data = dir.path() + "/data/";
    fs::create_directories(data);
    dir.write("data/readme.txt", "no sounding");
    dir.write("RTXautoload.txt", "1\r\n3\r\n");
    XView.PlotLastHours = 0;
    XView.PlotLastMinutes = 0;
    XView.UpdateHours = 0;
    XView.UpdateMinutes = 0;
    XView.UpdateSecondsPart = 59;
    Sys.AutoType = "XSectionRT";
    bool ran = false;
    QRect screen;
    OnOptions([&](AppendSoundingsForm& f) {
        ran = true;
        auto* save = Control<QPushButton>(f, "SSCommand5");
        auto* mask = Control<QLineEdit>(f, "Text2");
        EXPECT_EQ(f.windowTitle().toStdString(), " Real-Time Display Options");
        EXPECT_FALSE(save->isEnabled());
        EXPECT_FALSE(Control<QPushButton>(f, "SSCommand1")->isEnabled()) << "no dataset open";
        EXPECT_FALSE(Control<QPushButton>(f, "SSCommand8")->isEnabled());
        EXPECT_FALSE(Control<QPushButton>(f, "SSCommand2")->isEnabled()) << "no countdown runs";
        Control<QLineEdit>(f, "Text1")->setText(QString::fromStdString(data));

        // A character that is no mask character is cut out again, in either case.
        choose.clear();
        choose.answer(platform::answer::OK).answer(platform::answer::OK);
        mask->setText("yyyymmdd#x");
        mask->setText("yyyymmdd#X");
        ASSERT_EQ(choose.asked().size(), 2u);
        EXPECT_EQ(choose.asked()[0].title, "Input error");
        EXPECT_EQ(choose.asked()[0].text, "X is not a valid mask character.");
        EXPECT_EQ(choose.asked()[1].text, "X is not a valid mask character.");
        EXPECT_EQ(mask->text().toStdString(), "yyyymmdd#");

        // Save Settings refuses, and stays enabled.
        struct Row {
            const char* mask;
            int plotMinutes;  // presses of the minutes' up arrow
            const char* title;
            const char* text;
        };
        const Row rows[] = {
            {"yyyymmdd#hhnn####", 0, "Display time error", "Display HOURS and MINUTES can not be zero."},
            {"YYYYMMDDHH", 1, " File Mask error", "The  NN  mask parameter is missing or incomplete."},
            {"MMDDYYYY#HHNN", 0, "Mask character sequence error",
             "The Y-M-D-H-N characters must be in consecutive order,\r\n\r\nFor example:  YYYYMMDD_HHNN  -or-  MMDDHH"},
        };
        for (const Row& r : rows) {
            mask->setText(r.mask);
            for (int i = 0; i < r.plotMinutes; ++i) f.SpinUp(2);
            choose.clear();
            choose.answer(platform::answer::OK);
            save->click();
            ASSERT_EQ(choose.asked().size(), 1u) << r.mask;
            EXPECT_EQ(choose.asked()[0].title, r.title) << r.mask;
            EXPECT_EQ(choose.asked()[0].text, r.text) << r.mask;
            EXPECT_TRUE(save->isEnabled()) << r.mask;
        }
        EXPECT_EQ(XView.AppendMask_s, "") << "nothing taken over";

        // A relative base time that is no date, and an empty image name.
        Control<QRadioButton>(f, "Option2")->click();
        Control<QLineEdit>(f, "Text3")->setText("2007-02-30");
        Control<QLineEdit>(f, "Text4")->setText("1130");
        // The one box that Save Settings shows, as "title: text".
        auto refused = [&] {
            choose.clear();
            choose.answer(platform::answer::OK);
            save->click();
            return choose.asked().size() == 1 ? choose.asked()[0].title + ": " + choose.asked()[0].text
                                              : ::testing::PrintToString(choose.messages());
        };
        EXPECT_EQ(refused(), "Date/Time error: The DTG data '2007-02-30  1130' is not valid or an incorrect format.");
        Control<QRadioButton>(f, "Option1")->click();
        Control<QComboBox>(f, "Combo2")->setCurrentText("PNG");
        Control<QRadioButton>(f, "Option8")->click();
        Control<QLineEdit>(f, "Text5")->setText("");
        EXPECT_EQ(refused(), ": Your image filename must be corrected.");
        EXPECT_TRUE(save->isEnabled());
        EXPECT_EQ(XView.AppendMask_s, "") << "nothing taken over";

        // The spin buttons stop at their bounds with the thump sound.
        services.requests.clear();
        f.SpinDown(1);  // plot last hours at 0
        f.SpinUp(3);    // seconds at 59
        for (int i = 0; i < 25; ++i) f.SpinUp(4);  // hours up to 24 and once beyond
        EXPECT_EQ(Control<QLabel>(f, "SSPanel1")->text(), "0");
        EXPECT_EQ(Control<QLabel>(f, "SSPanel3")->text(), "59");
        EXPECT_EQ(Control<QLabel>(f, "SSPanel4")->text(), "24");
        EXPECT_EQ(services.requests.size(), 3u);
        for (const auto& r : services.requests) EXPECT_EQ(r.substr(r.rfind('/') + 1), "thump.wav");
        for (int i = 0; i < 59; ++i) f.SpinUp(5);

        // Test Mask over the empty data folder, and the videos from the maker's site.
        mask->setText("yyyymmdd#hhnn####");
        choose.clear();
        choose.answer(platform::answer::OK);
        Control<QPushButton>(f, "SSCommand6")->click();
        ASSERT_EQ(choose.asked().size(), 1u);
        EXPECT_EQ(choose.asked()[0].title, " File search results");
        EXPECT_EQ(choose.asked()[0].text, "0 files were found in " + data);
        EXPECT_EQ(choose.asked()[0].style & 0x70, platform::style::Critical);
        EXPECT_EQ(mask->text().toStdString(), "YYYYMMDD#HHNN####");
        services.requests.clear();
        Control<QPushButton>(f, "SSCommand10")->click();
        Control<QPushButton>(f, "SSCommand11")->click();
        EXPECT_EQ(services.requests,
                  (std::vector<std::string>{"OpenWebAddress " + std::string(MakerHomePage) + "videos/RealTimeDisplay.mp4",
                                            "OpenWebAddress " + std::string(MakerHomePage) +
                                                "videos/SevereWeatherAlerts.mp4"}));

        // Help and Display Token options open their pages of the program folder; the token page
        // names every token the image names understand.
        {
            platform::QtServices desktop(kShareDir);
            std::vector<std::string> opened;
            desktop.opener = [&](const QUrl& url) {
                opened.push_back(url.toLocalFile().toStdString());
                return true;
            };
            platform::ScopedServices desktopScope{desktop};
            const std::string keptHelp = Pgm.HelpType;
            Pgm.HelpType = "CHM";
            choose.clear();
            Control<QPushButton>(f, "SSCommand3")->click();
            Control<QPushButton>(f, "SSCommand25")->click();
            Pgm.HelpType = keptHelp;
            EXPECT_TRUE(choose.asked().empty()) << ::testing::PrintToString(choose.messages());
            ASSERT_EQ(opened.size(), 2u);
            EXPECT_EQ(fs::path(opened[0]).filename(), "1580.html");
            EXPECT_EQ(fs::path(opened[1]).filename(), "2025.html");
            const std::string tokens = ReadAll(opened[1]);
            for (const char* t : {"@Y", "@M", "@D", "@H", "@N", "@S", "@ICAO", "@FILENAME"})
                EXPECT_NE(tokens.find(std::string("<code>") + t + "</code>"), std::string::npos) << t;
        }

        // A token template typed with an extension: held without it while typing, with it once
        // the box is left.
        Control<QComboBox>(f, "Combo2")->setCurrentText("PNG");
        Control<QRadioButton>(f, "Option9")->click();
        auto* name = Control<QLineEdit>(f, "Text5");
        name->setText("RT_@Y@M@D.png");
        EXPECT_EQ(XView.ImageTokens_s, "RT_@Y@M@D");
        emit name->editingFinished();
        EXPECT_EQ(XView.ImageTokens_s, "RT_@Y@M@D.png");

        // Radiometer content hides the base-time, plot-last and time-mode frames.
        auto* content = Control<QComboBox>(f, "Combo1");
        content->setCurrentIndex(1);
        EXPECT_EQ(XView.AppendKind, 1);
        for (const char* frame : {"Frame2", "SSFrame2", "SSFrame5"})
            EXPECT_FALSE(Control<QWidget>(f, frame)->isVisibleTo(&f)) << frame;
        EXPECT_EQ(Control<QWidget>(f, "SSFrame1")->height(), 1300 / 15);
        content->setCurrentIndex(0);
        EXPECT_TRUE(Control<QWidget>(f, "Frame2")->isVisibleTo(&f));

        // The alert editor: the weather-warning check turned on, the list filled again.
        std::string editorWord;
        LiveCycleUi.ShowAlertEditor = [&] {
            editorWord = Words.MSG;
            Pgm.AlertCount = 1;
            Pgm.AlertRules.redim(1);
            Pgm.AlertRules(1) = "CAPE rule";
        };
        Control<QPushButton>(f, "SSCommand12")->click();
        LiveCycleUi.ShowAlertEditor = nullptr;
        EXPECT_EQ(editorWord, "Cross-Section");
        EXPECT_EQ(Live.RTwarnings, -1);
        auto* alerts = Control<QListWidget>(f, "List1");
        ASSERT_EQ(alerts->count(), 1);
        EXPECT_EQ(alerts->item(0)->text(), "CAPE rule");
        Pgm.AlertCount = 0;
        Pgm.AlertRules.redim(0);

        // A search interval of 0 h 0 min 0 s is taken as 0 seconds.
        mask->setText("yyyymmdd#hhnn####");
        for (int i = 0; i < 24; ++i) f.SpinDown(4);
        for (int i = 0; i < 59; ++i) f.SpinDown(5);
        for (int i = 0; i < 59; ++i) f.SpinDown(3);
        choose.clear();
        save->click();
        EXPECT_TRUE(choose.asked().empty()) << ::testing::PrintToString(choose.messages());
        EXPECT_EQ(XView.UpdateSeconds, 0);
        for (int i = 0; i < 24; ++i) f.SpinUp(4);
        for (int i = 0; i < 59; ++i) f.SpinUp(5);
        for (int i = 0; i < 59; ++i) f.SpinUp(3);

        // A mask in lower case passes and is stored as typed; radiometer content takes the
        // current system time base whatever option is chosen.
        Control<QRadioButton>(f, "Option2")->click();
        content->setCurrentIndex(1);
        choose.clear();
        save->click();
        EXPECT_TRUE(choose.asked().empty()) << ::testing::PrintToString(choose.messages());
        EXPECT_FALSE(save->isEnabled());
        // Left far beyond the screen: the position kept for the next opening is on the screen.
        f.move(4000, 3000);
        screen = f.screen()->availableGeometry();
        Control<QPushButton>(f, "SSCommand2")->setEnabled(true);
        Control<QPushButton>(f, "SSCommand2")->click();
    });
    // The distance section is cleared first.
    choose.answer(platform::answer::OK);
    Entry(w, "mnuReal")->trigger();
    ASSERT_TRUE(ran);
    EXPECT_FALSE(platform::Forms::IsLoaded(kAppendSoundingsForm));
    EXPECT_FALSE(fs::exists(dir.file("RTXautoload.txt"))) << "no auto-start after reboot";
    EXPECT_EQ(Sys.AutoType, "") << "StopTimer: the live section no longer opens at start-up";
    EXPECT_TRUE(screen.contains(XView.AppendLeft / 15, XView.AppendTop / 15))
        << XView.AppendLeft << " " << XView.AppendTop;

    // Read back from the view file.
    XView = {};
    GetCrossSection("");
    EXPECT_EQ(XView.AppendMask_s, "yyyymmdd#hhnn####");
    EXPECT_EQ(XView.AppendFolder_s, data);
    EXPECT_EQ(XView.PlotLastMinutes, 1);
    EXPECT_EQ(XView.PlotLastHours, 0);
    EXPECT_EQ(XView.UpdateSeconds, 24 * 3600 + 59 * 60 + 59);
    EXPECT_EQ(XView.DateBase, 1);
    EXPECT_EQ(XView.AppendKind, 1);
    EXPECT_EQ(XView.ImageNaming_s, "Manual/Tokens");
    EXPECT_EQ(XView.ImageTokens_s, "RT_@Y@M@D.png");
    EXPECT_EQ(XView.AppendImageType_s, "PNG");
    Live = {};
    XView = {};
}

// START with a new diagram from the options window: a mask error keeps the window open, then
// the empty time section is written and one cycle fills it with copies of a real sounding;
// the stop button stands at its place with the countdown beside it.
TEST_F(SectionSoundingViewsTest, StartWithANewDiagramRunsOneCycleOnCopiesOfARealSounding) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    auto& w = OpenWindow(gts);
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    platform::RecordingServices services;
    platform::ScopedServices servicesScope{services};
    const std::string data = dir.path() + "/data/";
    fs::create_directories(data);
    for (int k = 0; k < 7; ++k) {
        const int m = 17 + 12 * k;
        fs::copy_file(oun, data + "20070825_" + vb::Format((10 + m / 60) * 100 + m % 60, "0000") + ".txt");
    }
    XView.PlotLastHours = 2;
    XView.PlotLastMinutes = 0;
    Modes.RealTimeMode = -1;  // so the relative base is kept from the view settings
    XView.DateBase = 2;
    Live.BaseDateText = "2007-08-25";
    Live.BaseTimeText = "1130";
    bool ran = false;
    std::vector<std::string> titles;
    OnOptions([&](AppendSoundingsForm& f) {
        ran = true;
        EXPECT_TRUE(Control<QRadioButton>(f, "Option2")->isChecked());
        EXPECT_EQ(Control<QLineEdit>(f, "Text3")->text(), "2007-08-25");
        // The date and time boxes select their whole text when they get the focus, by mouse too.
        for (const char* box : {"Text3", "Text4"}) {
            auto* edit = Control<QLineEdit>(f, box);
            edit->deselect();
            QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
            QApplication::sendEvent(edit, &in);
            QApplication::processEvents();
            EXPECT_EQ(edit->selectedText(), edit->text()) << box;
            EXPECT_FALSE(edit->text().isEmpty()) << box;
        }
        // A folder without a matching file: said so, and the window stays open.
        const std::string none = dir.path() + "/none/";
        fs::create_directories(none);
        dir.write("none/readme.txt", "no sounding");
        Control<QLineEdit>(f, "Text1")->setText(QString::fromStdString(none));
        Control<QLineEdit>(f, "Text2")->setText("yyyymmdd#hhnn####");
        choose.clear();
        choose.answer(platform::answer::OK);
        Control<QPushButton>(f, "SSCommand7")->click();
        ASSERT_TRUE(platform::Forms::IsLoaded(kAppendSoundingsForm));
        ASSERT_EQ(choose.asked().size(), 1u) << ::testing::PrintToString(choose.messages());
        EXPECT_EQ(choose.asked()[0].title, " File search results");
        EXPECT_EQ(choose.asked()[0].text, "No data files were found in " + none);
        EXPECT_EQ(choose.asked()[0].style, 0);
        choose.answerFolder(dir.path() + "/data");
        Control<QPushButton>(f, "SSCommand4")->click();
        EXPECT_EQ(choose.asked().back().text, "Browse for Cross-Section Data Folder");
        EXPECT_EQ(Control<QLineEdit>(f, "Text1")->text().toStdString(), data);
        auto* start = Control<QPushButton>(f, "SSCommand7");
        Control<QLineEdit>(f, "Text2")->setText("YYYYMMDDHH");
        choose.clear();
        choose.answer(platform::answer::OK);
        start->click();
        for (const auto& a : choose.asked()) titles.push_back(a.title);
        ASSERT_TRUE(platform::Forms::IsLoaded(kAppendSoundingsForm)) << "the window stays open";
        Control<QLineEdit>(f, "Text2")->setText("yyyymmdd#hhnn####");
        // The save dialog cancelled: the window stays, the settings are saved.
        const std::string keptFolder = Paths.DriveX, keptSet = Words.DataSet_s;
        choose.clear();
        choose.answerFiles({});
        start->click();
        ASSERT_TRUE(platform::Forms::IsLoaded(kAppendSoundingsForm));
        ASSERT_EQ(choose.asked().size(), 1u);
        EXPECT_EQ(choose.asked()[0].kind, "SaveFile");
        EXPECT_EQ(choose.asked()[0].title.substr(0, 22), "*.*|*.*|*.dat|*.dat|*.") << "the filter list";
        EXPECT_EQ(XView.AppendMask_s, "YYYYMMDD#HHNN####");
        EXPECT_EQ(Paths.DriveX, keptFolder);
        EXPECT_EQ(Words.DataSet_s, keptSet);
        choose.clear();
        choose.answerFiles({dir.file("live.crx")});
        start->click();
    });
    // The distance section is cleared first.
    choose.answer(platform::answer::OK);
    Entry(w, "mnuReal")->trigger();
    ASSERT_TRUE(ran);
    EXPECT_EQ(titles, std::vector<std::string>{" File Mask error"}) << "only the mask message";
    EXPECT_FALSE(platform::Forms::IsLoaded(kAppendSoundingsForm));
    EXPECT_EQ(Words.DataSet_s, "live.crx");
    EXPECT_EQ(Paths.DriveX, dir.path() + "/");
    EXPECT_EQ(Section.iSetX, 7) << ::testing::PrintToString(choose.messages());
    const std::string text = ReadAll(dir.file("live.crx"));
    EXPECT_NE(text.find("\"RT\",\"TIME\",\"FORWARD\",\"Files included = 0007\""), std::string::npos);
    EXPECT_EQ(Live.RTrunning, -1) << "the countdown runs";
    EXPECT_EQ(Modes.RealTimeMode, -1);
    EXPECT_EQ(XView.AppendMask_s, "YYYYMMDD#HHNN####") << "the mask test leaves the box in upper case";

    // The stop button at 400, 50 twips and the countdown label 50 twips to its right.
    auto* label = w.findChild<QLabel*>("Label2");
    QApplication::processEvents();
    EXPECT_EQ(w.cmdStop->x(), 400 / 15);
    EXPECT_EQ(w.cmdStop->y(), 50 / 15);
    EXPECT_EQ(label->x(), w.cmdStop->x() + w.cmdStop->width() + 50 / 15);

    // Opened again: the live section fits the folder and mask shown, and may be left.
    OnOptions([&](AppendSoundingsForm& f) {
        EXPECT_TRUE(Control<QPushButton>(f, "SSCommand1")->isEnabled());
        EXPECT_TRUE(Control<QPushButton>(f, "SSCommand8")->isEnabled());
        EXPECT_TRUE(Control<QPushButton>(f, "SSCommand2")->isEnabled());
        Control<QPushButton>(f, "SSCommand2")->click();
    });
    Entry(w, "mnuReal")->trigger();
    EXPECT_EQ(Live.RTrunning, 0) << "StopTimer stops the countdown";
    EXPECT_EQ(Words.DataSet_s, "live.crx") << "the live section is kept";
    EXPECT_TRUE(w.cmdStop->isVisibleTo(&w)) << "the stop button stays with the live section";
    EXPECT_EQ(w.cmdStop->text().toStdString(), kStartUpdates);
    EXPECT_FALSE(label->isVisibleTo(&w)) << "no countdown while stopped";
    // Its click resumes the updates, and the next one stops them again.
    w.cmdStop->click();
    EXPECT_EQ(Live.RTrunning, -1) << "one click resumes";
    EXPECT_EQ(w.cmdStop->text().toStdString(), kEndUpdates);
    w.cmdStop->click();
    EXPECT_EQ(Live.RTrunning, 0);
    EXPECT_EQ(w.cmdStop->text().toStdString(), kResumeUpdates);

    // Terminate: real-time processing left, the section emptied, the live section no longer
    // opened at start-up.
    Sys.AutoType = "XSectionRT";
    OnOptions([&](AppendSoundingsForm& f) { Control<QPushButton>(f, "SSCommand8")->click(); });
    Entry(w, "mnuReal")->trigger();
    EXPECT_EQ(Modes.RealTimeMode, 0);
    EXPECT_EQ(Live.SectionRT, "");
    EXPECT_EQ(Words.DataSet_s, "");
    EXPECT_EQ(Section.iSetX, 0);
    EXPECT_EQ(Live.RTrunning, 0);
    EXPECT_EQ(Live.RTstopShown, 0);
    EXPECT_FALSE(w.cmdStop->isVisibleTo(&w));
    EXPECT_EQ(Sys.AutoType, "");

    w.findChild<QTimer*>("Timer3")->stop();
    Live = {};
    XView = {};
    Modes.RealTimeMode = 0;
}

}  // namespace
}  // namespace velt::test
