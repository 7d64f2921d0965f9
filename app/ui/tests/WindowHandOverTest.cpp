// The main window and the section window handing the program over to each other as the user
// switches, offscreen, with the program's own end of the run: the section brings back the main
// window the user left, and that window's Exit ends the event loop with status 0.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <filesystem>
#include <string>

#include "analysis/tests/PipelineTestSupport.h"
#include "app/ui/FirstWindows.h"
#include "core/ScreenMetrics.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/WindowGeometry.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "mainwindow/WindowSwitch.h"
#include "tools/selector/ui/FileListWindow.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionFileList.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/CrossSectionXForm.h"
#include "xsection/ui/SoundingMini.h"
#include "core/tests/support/TestSupport.h"
#include "core/DiagramLayout.h"
#include "core/settings/SoundingramSettings.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/DecoderFind.h"
#include "mainwindow/HotSpots.h"
#include "sounding/tests/LoadTestSupport.h"
#include <fstream>
#include <sstream>
#include "diagram/tests/ControlImage.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/ToolbarState.h"
#include "soundingram/ui/SoundingramForm.h"
#include "analysis/AlertCheck.h"
#include "core/PrintHooks.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/DataDisplaySelector.h"
#include "mainwindow/ToolCommands.h"
#include "tools/diagram/ui/SevereWindow.h"
#include "tools/options/ui/TitleEditorWindow.h"
#include "tools/options/ui/TropicWindow.h"
#include "tools/customview/CustomViewLayout.h"
#include "tools/customview/ui/FusionWindow.h"
#include "tools/printing/PrintPlotState.h"
#include "tools/printing/ui/PrintingInstall.h"
#include "tools/printing/ui/QtPrintDevice.h"
#include "xsection/SectionMiniSounding.h"
#include <QCursor>
#include "automation/batch/BatchWindows.h"
#include "mainwindow/MainWindowState.h"
#include "soundingram/GramBatch.h"
#include "xsection/BatchImageSettings.h"
#include "automation/internet/InternetState.h"
#include "platform/QtImageFiles.h"
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace velt {
namespace {

namespace fs = std::filesystem;

// The program's sounding selectors, put back as they were when a test that installs the selector
// window ends.
struct KeptSelectors {
    SoundingSelector* load = SetSelector(nullptr);
    ~KeptSelectors() {
        SetSelector(load);
        FileListWindows.TransferSelector = nullptr;
    }
};

class WindowHandOverTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveAllUsers = Tables();
        Paths.DriveD = dir.path() + "/data/";
        // The windows read their settings files; none are kept.
        Paths.SettingsWritable = 0;
        fs::create_directories(Paths.DriveUser);
        fs::create_directories(Paths.DriveD);
        RegisterSoundingWindow();
        RegisterSectionWindows();
        RegisterSoundingram();
        // As in the program: the windows end the run, not the closing of the last one.
        keptQuitOnLastWindow = QApplication::quitOnLastWindowClosed();
        QApplication::setQuitOnLastWindowClosed(false);
        InstallProgramEnd();
    }
    void TearDown() override {
        MainView.EndProgram = nullptr;
        QApplication::setQuitOnLastWindowClosed(keptQuitOnLastWindow);
        CloseSoundingWindow();
        Words.MSG = "Fusion";
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Load = {};
        MainWin = {};
        Section = {};
        XWin = {};
        Cfg = {};
        Screen = {};
        GramNow = {};
        GramWin = {};
        Gram = {};
        GramTool = {};  // the Soundingram toolbar's base pressure of the last soundings shown
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    // A small sounding written as a RAW file of the data folder.
    // The main window with sounding n of a multi-sounding file opened through File > Open (the
    // selector answers n).
    SoundingWindow& OpenListed(const std::string& file, test::QueuedSelector& selector, long n) {
        InstallRawFinders();
        InstallArchiveDecoders();
        auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        prompts.answerFiles({file});
        selector.soundings.push_back({n, false});
        Trigger(&main, "mnuOpen");
        return main;
    }
    std::string SmallRaw(const std::string& name) {
        struct Builder : test::PipelineTest {
            using test::PipelineTest::SetSounding;
        };
        Builder::SetSounding({{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}, {300, -45, -55}},
                             {{0, 180, 10}, {1000, 200, 20}, {5000, 240, 40}}, 300, "RAW");
        Snd.VELTINFO = "Small test sounding";
        const std::string path = Paths.DriveD + name;
        SaveRAW(path, 0, 0, 0, 0, 0);
        ClearData();
        Snd = {};
        return path;
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> t;
        for (const auto& q : prompts.asked())
            if (q.kind == "MsgBox") t.push_back(q.title);
        return t;
    }
    // The main window shown with `file` opened through File > Open.
    SoundingWindow& OpenInMainWindow(const std::string& file) {
        auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        prompts.answerFiles({file});
        Trigger(&main, "mnuOpen");
        return main;
    }
    static void Trigger(QWidget* window, const char* item) {
        QAction* a = platform::FindMenuItem(window, item);
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
        QApplication::processEvents();
    }

    bool keptQuitOnLastWindow = true;
    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scopedPrompts{prompts};
};

TEST_F(WindowHandOverTest, F6BringsBackTheMainWindowTheUserLeftAndItsExitEndsTheRun) {
    const std::string raw = SmallRaw("HANDOVER.RAW");
    auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    prompts.answerFiles({raw});
    Trigger(&main, "mnuOpen");
    ASSERT_EQ(Snd.VELTNAME, "HANDOVER.RAW") << Words.StoredError;
    // The user's placement of the window, a normal one.
    main.setGeometry(90, 80, 700, 500);
    QApplication::processEvents();
    const double top = main.TopTwips(), left = main.LeftTwips(), width = main.WidthTwips();
    const float fontRatio = Screen.FontRatio;

    // Displays > Cross-Sections: the section window takes over.
    Trigger(&main, "mnuCross");
    QApplication::processEvents();
    auto* section = dynamic_cast<CrossSectionForm*>(platform::Forms::Find(kSectionFormName));
    ASSERT_NE(section, nullptr);
    int sectionEnded = 0;
    section->endProgram = [&] { ++sectionEnded; };
    EXPECT_FALSE(platform::Forms::IsLoaded("Sounding"));

    // View > Sounding Main Diagram (F6): the main window as the user left it, with its sounding.
    Trigger(section, "mnuXSounding");
    QApplication::processEvents();
    auto* back = dynamic_cast<SoundingWindow*>(platform::Forms::Find("Sounding"));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible());
    EXPECT_FALSE(platform::Forms::IsLoaded(kSectionFormName));
    EXPECT_EQ(sectionEnded, 0) << "the section ended the run it handed over";
    EXPECT_EQ(Snd.VELTNAME, "HANDOVER.RAW") << Words.StoredError;
    EXPECT_NE(MainWin.DiagramDrawn, 0);
    EXPECT_FALSE(back->isMaximized());
    EXPECT_NEAR(back->TopTwips(), top, 15);
    EXPECT_NEAR(back->LeftTwips(), left, 15);
    EXPECT_NEAR(back->WidthTwips(), width, 15);
    EXPECT_FLOAT_EQ(Screen.FontRatio, fontRatio);

    // Once more from a maximised window: it comes back maximised.
    back->showMaximized();
    QApplication::processEvents();
    Trigger(back, "mnuCross");
    section = dynamic_cast<CrossSectionForm*>(platform::Forms::Find(kSectionFormName));
    ASSERT_NE(section, nullptr);
    section->endProgram = [&] { ++sectionEnded; };
    Trigger(section, "mnuXSounding");
    back = dynamic_cast<SoundingWindow*>(platform::Forms::Find("Sounding"));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isMaximized());
    EXPECT_EQ(Snd.VELTNAME, "HANDOVER.RAW");
    EXPECT_EQ(sectionEnded, 0);

    // File > Exit in that window ends the event loop, with status 0.
    bool timedOut = false;
    QTimer::singleShot(0, [&] { Trigger(back, "mnuExit"); });
    // The guard ends with this test: a stray timeout must not end a later test's event loop.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(3);
    });
    guard.start(30000);
    const int status = QCoreApplication::exec();
    EXPECT_FALSE(timedOut) << "the program kept running after Exit";
    EXPECT_EQ(status, 0);
    QApplication::processEvents();
    EXPECT_FALSE(platform::Forms::IsLoaded("Sounding"));
    EXPECT_EQ(prompts.asked().size(), 1u) << "only the open dialog was asked";
}

// Displays > Soundingram with the Norman sounding open: the Soundingram window takes over with
// that sounding in its first slot, its title above the empty panel, and the main window gone.
// The severe-weather table opened from the Tropical options hands its change back in the word
// those options read: OK after an edit redraws the main window, Cancel redraws nothing.
TEST_F(WindowHandOverTest, TheSevereTableOpenedFromTheTropicalOptionsRedrawsOnlyAfterAnEdit) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    OpenInMainWindow(oun);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    InstallSevereTable();
    RegisterTropicWindow();
    for (const bool edit : {false, true}) {
        SCOPED_TRACE(edit);
        bool tableSeen = false;
        std::function<void()> table = [&] {
            auto* s = dynamic_cast<Severe*>(platform::Forms::Find("Severe"));
            if (!s || !s->isVisible()) {
                QTimer::singleShot(10, table);
                return;
            }
            tableSeen = true;
            if (edit) {
                auto* weight = dynamic_cast<QLineEdit*>(s->Box("Text1", 1));
                ASSERT_NE(weight, nullptr);
                weight->setText("7");
            }
            s->findChild<QPushButton*>(edit ? "SSCommand1" : "SSCommand2")->click();
        };
        std::function<void()> tropic = [&] {
            auto* t = dynamic_cast<TropicOptions*>(platform::Forms::Find("TropicOptions"));
            if (!t || !t->isVisible()) {
                QTimer::singleShot(10, tropic);
                return;
            }
            const long runs = MainWin.GrapherRuns;
            QTimer::singleShot(10, table);
            t->SSCommand10[1]->click();
            EXPECT_EQ(MainWin.GrapherRuns > runs, edit);
            EXPECT_EQ(FileCmd.OptionsChanged, 0) << "the Tropical options took the change";
            platform::Forms::Unload("TropicOptions");
        };
        QTimer::singleShot(10, tropic);
        FileCmd.OptionsTab = 1;
        CommandWindows.Dialogs.at("TropicOptions")();
        EXPECT_TRUE(tableSeen);
        EXPECT_FALSE(platform::Forms::IsLoaded("Severe"));
    }
    ToolWindows.Severe = nullptr;
    CommandWindows.Dialogs.clear();
    ThermoListLinks = {};
}

TEST_F(WindowHandOverTest, TheSoundingramItemHandsTheOpenSoundingToTheSoundingramWindow) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    SoundingWindow& main = OpenInMainWindow(oun);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    const std::string name = Snd.VELTNAME, info = Snd.VELTINFO;
    const float first = Snd.PRS(1);

    Trigger(&main, "mnuGram");
    auto* gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName));
    ASSERT_NE(gram, nullptr);
    EXPECT_FALSE(platform::Forms::IsLoaded("Sounding"));
    EXPECT_EQ(gram->windowTitle().toStdString(), kGramCaption);
    EXPECT_EQ(GramNow.GramLoaded, 1);
    EXPECT_EQ(GramWin.SoundingName(1), name);
    EXPECT_EQ(GramWin.SoundingInfo(1), info);
    EXPECT_EQ(Cfg.HeightMode_s, "AGL");
    EXPECT_FLOAT_EQ(Layout.MBbase, first);
    EXPECT_TRUE(gram->mnuAnalyze->isEnabled());
    EXPECT_EQ(gram->mnuOpen[1]->text().toStdString(), "Open Sounding");
    // The picture as the window opens.
    QApplication::processEvents();
    EXPECT_TRUE(test::MatchesControlImage(gram->surface().image(), "soundingram-window-norman", 200));
    int ended = 0;
    MainView.EndProgram = [&] { ++ended; };
    gram->mnuExit->trigger();
    QApplication::processEvents();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(platform::Forms::IsLoaded(kGramFormName));
}

// Ended from the Soundingram, the run leaves the next start the main window as the user had it
// before Displays > Soundingram: a normal window's placement and font ratio, not the
// Soundingram's own size (taller than a 1000-pixel screen at its opening) and type; a maximised
// window leaves none, as its own close does.
TEST_F(WindowHandOverTest, ARunEndedFromTheSoundingramLeavesTheMainWindowsPlacementForTheNextStart) {
    const std::string raw = SmallRaw("GRAMEND.RAW");
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        fs::remove(Paths.DriveUser + kWindowStateFile);
        auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        prompts.answerFiles({raw});
        Trigger(&main, "mnuOpen");
        ASSERT_EQ(Snd.VELTNAME, "GRAMEND.RAW") << Words.StoredError;
        main.setGeometry(90, 80, 700, 500);
        QApplication::processEvents();
        const double top = main.TopTwips(), left = main.LeftTwips(), width = main.WidthTwips(),
                     height = main.HeightTwips();
        const float fontRatio = Screen.FontRatio;
        if (maximised) {
            main.showMaximized();
            QApplication::processEvents();
        }
        Trigger(&main, "mnuGram");
        auto* gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName));
        ASSERT_NE(gram, nullptr);
        // The Soundingram's own size and type, which are not the main window's.
        gram->resize(1288, 979);
        QApplication::processEvents();
        int ended = 0;
        MainView.EndProgram = [&] { ++ended; };
        gram->mnuExit->trigger();
        QApplication::processEvents();
        EXPECT_EQ(ended, 1);
        const std::string file = Paths.DriveUser + kWindowStateFile;
        if (maximised) {
            EXPECT_FALSE(fs::exists(file));
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in.good());
        double v[6] = {};
        char comma = 0;
        in >> v[0];
        for (int k = 1; k < 6; ++k) in >> comma >> v[k];
        ASSERT_TRUE(in) << "six values";
        EXPECT_EQ(v[0], 0);
        EXPECT_NEAR(v[1], top, 1);
        EXPECT_NEAR(v[2], left, 1);
        EXPECT_NEAR(v[3], width, 1);
        EXPECT_NEAR(v[4], height, 1);
        EXPECT_NEAR(v[5], fontRatio, 1e-4);
    }
}

// The settings both the diagram configuration and the hodograph file hold are the hodograph
// file's after start-up (a new user's configuration says "MSL", the hodograph file "AGL"; here
// the user also chose a 2 km hodograph depth and a manual 60 kt scale). Coming back to the main
// window from the Soundingram or from a Custom View keeps them.
TEST_F(WindowHandOverTest, TheReturnsFromTheSoundingramAndACustomViewKeepTheHodographFilesSettings) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    struct Case {
        const char* road;
        void (*back)(Soundingram* gram, SoundingWindow& main);
    };
    const Case cases[] = {
        {"Soundingram", [](Soundingram* gram, SoundingWindow&) { Trigger(gram, "mnuMain"); }},
        // A panel's full-window command of the view: the main window loads again as its return.
        {"Custom View",
         [](Soundingram*, SoundingWindow&) {
             MainWin.WindowSwitched = -1;
             platform::Forms::Unload("Sounding");
             MainWin.WindowSwitched = 0;
             MainWin.FusionMode = -1;
             MainWin.ReturnToMain = 0;
             platform::Forms::Load<SoundingWindow>("Sounding");
             platform::Forms::Show("Sounding");
             QApplication::processEvents();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        // A new user's settings files.
        Paths.SettingsWritable = -1;
        fs::remove_all(Paths.DriveConfigs);
        fs::create_directories(Paths.DriveConfigs);
        GetConfig("");
        GetHodo("");
        Cfg.HodoDepthMode_s = "Top";
        Cfg.HodoDepthTop = 2;
        Cfg.HodoManualScale = -1;
        Cfg.HodoMaxWind = 60;
        SaveHodo("");
        GetConfig("");
        GetHodo("");
        ASSERT_EQ(Cfg.HeightMode_s, "AGL");
        SoundingWindow& main = OpenInMainWindow(oun);
        ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
        Soundingram* gram = nullptr;
        if (std::string(c.road) == "Soundingram") {
            Trigger(&main, "mnuGram");
            gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName));
            ASSERT_NE(gram, nullptr);
            MainWin.SoundingramVisited = 0;
        }
        c.back(gram, main);
        ASSERT_NE(platform::Forms::Find("Sounding"), nullptr);
        EXPECT_EQ(Cfg.HeightMode_s, "AGL");
        EXPECT_EQ(Cfg.HodoDepthMode_s, "Top");
        EXPECT_EQ(Cfg.HodoDepthTop, 2);
        EXPECT_EQ(Cfg.HodoManualScale, -1);
        EXPECT_EQ(Cfg.HodoMaxWind, 60);
        CloseSoundingWindow();
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        ClearData();
        Snd = {};
        Index = {};
        Modes = {};
        MainWin = {};
        GramNow = {};
        GramWin = {};
    }
}

// A Custom View that ends puts back what it covered: the main window, back through the view's
// Displays > Sounding Diagram or through its Sounding panel's Full Screen, draws its diagram as
// it drew it before the view, at its normal size and maximised (the same type sizes, the same
// height reference), whether the view was opened from the normal or the maximised window.
TEST_F(WindowHandOverTest, TheMainWindowAfterACustomViewDrawsItsDiagramAsBefore) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    RegisterFusionWindow();
    const auto settle = [] {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    };
    const auto picture = [](SoundingWindow& w) { return w.diagram()->surface().image().copy(); };
    for (const bool fullScreen : {false, true})
        for (const bool fromMaximised : {false, true}) {
            SCOPED_TRACE(std::string(fullScreen ? "Full Screen" : "Displays > Sounding Diagram") +
                         (fromMaximised ? ", from the maximised window" : ", from the normal window"));
            // A new user's settings files, read as the start-up reads them.
            Paths.SettingsWritable = -1;
            fs::remove_all(Paths.DriveConfigs);
            fs::create_directories(Paths.DriveConfigs);
            GetConfig("");
            GetHodo("");
            SoundingWindow& main = OpenInMainWindow(oun);
            ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
            settle();
            const std::string heights = Cfg.HeightMode_s;
            const QImage normal = picture(main);
            main.showMaximized();
            settle();
            ASSERT_TRUE(main.isMaximized());
            const QImage maximised = picture(main);
            if (!fromMaximised) {
                main.showNormal();
                settle();
            }
            prompts.answer(platform::answer::OK);  // the view's first-use notice
            Trigger(&main, "mnuCustom");
            auto* view = dynamic_cast<Fusion*>(platform::Forms::Find(kFusionFormName));
            ASSERT_NE(view, nullptr);
            ASSERT_TRUE(view->isVisible());
            if (fullScreen) {
                FusionWin.FusionPanel = 0;
                ASSERT_EQ(CVLayout.PanelDisplay(0), "Sounding");
                view->mnuPopupFusion_Full_Click();
            } else {
                Trigger(view, "mnuSoundingMain");
            }
            settle();
            ASSERT_FALSE(platform::Forms::IsLoaded(kFusionFormName));
            auto* back = dynamic_cast<SoundingWindow*>(platform::Forms::Find("Sounding"));
            ASSERT_NE(back, nullptr);
            ASSERT_FALSE(back->isMaximized());
            EXPECT_EQ(Cfg.HeightMode_s, heights);
            const QImage normalAfter = picture(*back);
            ASSERT_EQ(normalAfter.size(), normal.size());
            EXPECT_EQ(test::DifferingPixels(normalAfter, normal), 0);
            back->showMaximized();
            settle();
            const QImage maximisedAfter = picture(*back);
            ASSERT_EQ(maximisedAfter.size(), maximised.size());
            EXPECT_EQ(test::DifferingPixels(maximisedAfter, maximised), 0);
            CloseSoundingWindow();
            platform::Forms::UnloadAll(platform::unloadmode::FormCode);
            QApplication::processEvents();
            ClearData();
            Snd = {};
            Index = {};
            Modes = {};
            MainWin = {};
            FusionWin = {};
            Screen = {};
        }
}

// The Soundingram in the two-sounding mode with the Vienna soundings: the same sounding again
// for the 2nd slot is refused, the next one is taken with its higher surface pressure, and
// Analyze hands the toolbar its numbers.
TEST_F(WindowHandOverTest, TwoViennaSoundingsAreComparedAndAnalyzeHandsTheToolbarTheirCounts) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    InstallRawFinders();
    InstallArchiveDecoders();
    test::QueuedSelector selector;
    ScopedSelector scopedSelector{selector};
    Paths.SettingsWritable = -1;
    Gram = {};
    Gram.GramSoundings = 2;
    std::string view;
    SaveSoundingG(view);
    auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    prompts.answerFiles({igra});
    selector.soundings.push_back({1, false});
    Trigger(&main, "mnuOpen");
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    Trigger(&main, "mnuGram");
    auto* gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName));
    ASSERT_NE(gram, nullptr);
    ASSERT_EQ(Gram.GramSoundings, 2);
    ASSERT_EQ(GramNow.GramLoaded, 1);
    EXPECT_TRUE(gram->mnuOpen[2]->isEnabled());

    // Sounding 1 once more (the open road offers the file's soundings again): refused, nothing
    // held changes.
    prompts.clear();
    prompts.answer(1);
    selector.soundings.push_back({1, false});
    gram->mnuOpen2_Click();
    ASSERT_EQ(Titles().size(), 1u) << Words.StoredError;
    EXPECT_EQ(Titles()[0], kSameSoundingTitle);
    EXPECT_EQ(prompts.messages().back(), kSameSoundingText);
    EXPECT_EQ(GramNow.GramLoaded, 1);

    // Sounding 2: held, with its surface pressure the bottom.
    prompts.clear();
    selector.soundings.push_back({2, false});
    gram->mnuOpen2_Click();
    EXPECT_TRUE(Titles().empty()) << Words.StoredError;
    EXPECT_EQ(GramNow.GramLoaded, 2);
    EXPECT_FLOAT_EQ(Layout.MBbase, 994);

    // The toolbar holds the window's commands while it is up: closed again once it is.
    bool toolbarModal = false;
    QTimer::singleShot(0, [&] {
        if (platform::Form* t = platform::Forms::Find(kGramToolbarName)) {
            toolbarModal = t->isVisible() && !gram->menuBar()->isEnabled();
            t->hide();
        }
    });
    gram->mnuAnalyze_Click();
    std::ifstream in(Paths.DriveUser + kToolFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string line = text.str();
    EXPECT_EQ(line.rfind("2,994,39,", 0), 0u) << line;
    std::vector<std::string> fields;
    std::stringstream split(line.substr(0, line.find('\r')));
    for (std::string f; std::getline(split, f, ',');) fields.push_back(f);
    ASSERT_EQ(fields.size(), 8u) << line;
    EXPECT_EQ(fields[4], "44");
    EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
    EXPECT_TRUE(toolbarModal);
    platform::Forms::Unload(kGramToolbarName);

    // Mode 3 with two held: asked for another; Cancel changes nothing.
    Gram.GramSoundings = 3;
    prompts.clear();
    prompts.answer(2);
    gram->mnuAnalyze_Click();
    ASSERT_EQ(Titles().size(), 1u);
    EXPECT_EQ(Titles()[0], kMultiModeTitle);
    EXPECT_EQ(prompts.messages().back(), kMultiModeText);
    EXPECT_EQ(GramNow.GramLoaded, 2);
    EXPECT_FALSE(platform::Forms::IsLoaded(kGramToolbarName));
    Gram.GramSoundings = 2;

    // An unattended run that names the same sounding twice is told, not stopped by a box.
    Hot.Words.AutoProcessing = -1;
    prompts.clear();
    selector.soundings.push_back({2, false});
    Words.StoredError.clear();
    gram->mnuOpen2_Click();
    Hot.Words.AutoProcessing = 0;
    EXPECT_TRUE(Titles().empty());
    EXPECT_NE(Words.StoredError.find(kSameSoundingText), std::string::npos) << Words.StoredError;
    EXPECT_EQ(GramNow.GramLoaded, 2);

    // Main: the main window is back, the Soundingram no longer the program's display, and
    // coming back without a load shows the same two soundings.
    int ended = 0;
    MainView.EndProgram = [&] { ++ended; };
    const std::string second = GramWin.SoundingName(2) + GramWin.SoundingInfo(2);
    prompts.clear();
    // Without the main window's sounding to reload (its reload of a multi-sounding file is not
    // part of this check).
    MainWin.SoundingramVisited = 0;
    Trigger(gram, "mnuMain");
    EXPECT_TRUE(Start.LoadQueue.empty());
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(platform::Forms::IsLoaded(kGramFormName));
    auto* back = dynamic_cast<SoundingWindow*>(platform::Forms::Find("Sounding"));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible());
    EXPECT_EQ(Modes.SoundingramMode, 0);
    EXPECT_EQ(GramWin.GramKeepData, -1);
    Trigger(back, "mnuGram");
    gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName));
    ASSERT_NE(gram, nullptr);
    EXPECT_EQ(GramNow.GramLoaded, 2);
    EXPECT_EQ(GramWin.SoundingName(2) + GramWin.SoundingInfo(2), second);

    // Once more, with a sounding loaded in the main window first: the held ones are let go.
    MainWin.SoundingramVisited = 0;
    Trigger(gram, "mnuMain");
    back = dynamic_cast<SoundingWindow*>(platform::Forms::Find("Sounding"));
    ASSERT_NE(back, nullptr);
    prompts.answerFiles({igra});
    selector.soundings.push_back({3, false});
    Trigger(back, "mnuOpen");
    EXPECT_EQ(GramWin.GramKeepData, 0);
    Trigger(back, "mnuGram");
    gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName));
    ASSERT_NE(gram, nullptr);
    EXPECT_EQ(GramNow.GramLoaded, 1);
    EXPECT_TRUE(GramWin.SoundingName(2).empty());
    EXPECT_TRUE(platform::Forms::Unload(kGramFormName));
    EXPECT_EQ(ended, 1);
}

// Mini Sounding #1 puts back the Soundingram's bottom pressure: the empty panel is drawn again
// down to the held sounding's ground as before, not down to the mini diagram's 1050 mb.
TEST_F(WindowHandOverTest, TheSoundingramsEmptyPanelKeepsItsGroundAfterAMiniSounding) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    int ended = 0;
    MainView.EndProgram = [&] { ++ended; };
    SoundingWindow& main = OpenInMainWindow(oun);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    Trigger(&main, "mnuGram");
    auto* gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName));
    ASSERT_NE(gram, nullptr);
    ASSERT_EQ(GramNow.GramLoaded, 1);
    QApplication::processEvents();
    const float ground = Layout.MBbase;
    ASSERT_LT(ground, 1000.f);
    const QImage before = gram->surface().image().copy();
    // The mini sounding's window shows modally; the user closes it.
    bool shown = false;
    std::function<void()> close = [&] {
        auto* mini = platform::Forms::Find(kSoundingMiniName);
        if (!mini || !mini->isVisible()) {
            QTimer::singleShot(10, close);
            return;
        }
        shown = true;
        mini->close();
    };
    QTimer::singleShot(10, close);
    Trigger(gram, "mnuMini1");
    EXPECT_TRUE(shown);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(Layout.MBbase, ground);
    EXPECT_TRUE(gram->surface().image() == before) << "the panel is drawn as before the mini sounding";
    EXPECT_TRUE(platform::Forms::Unload(kGramFormName));
    EXPECT_EQ(ended, 1);
}

// The Soundingram's output items with a Vienna sounding held: the file information and the
// mini sounding of the held sounding, the print and the picture file of an unattended run,
// and a title edited by clicking it.
TEST_F(WindowHandOverTest, TheSoundingramsOutputItemsWorkOnTheHeldSounding) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    int ended = 0;
    MainView.EndProgram = [&] { ++ended; };
    test::QueuedSelector selector;
    ScopedSelector scopedSelector{selector};
    SoundingWindow& main = OpenListed(igra, selector, 2);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    Trigger(&main, "mnuGram");
    auto* gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName));
    ASSERT_NE(gram, nullptr);
    ASSERT_EQ(GramNow.GramLoaded, 1);
    const std::string name = GramWin.SoundingName(1), info = GramWin.SoundingInfo(1);

    // Properties: sounding 1 is current when the file information opens; without that window
    // the item says so.
    std::string shownFor;
    const auto keptInfo = CommandWindows.FileInfo;
    CommandWindows.FileInfo = [&] { shownFor = Snd.VELTNAME + "|" + Snd.VELTINFO; };
    Snd.VELTINFO = "another";
    Trigger(gram, "mnuProp1");
    EXPECT_EQ(shownFor, name + "|" + info);
    CommandWindows.FileInfo = nullptr;
    prompts.clear();
    prompts.answer(1);
    Trigger(gram, "mnuProp1");
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_NE(prompts.messages()[0].find("Properties 1st Sounding"), std::string::npos) << prompts.messages()[0];
    CommandWindows.FileInfo = keptInfo;

    // Mini Sounding #1 keeps a top below 1 mb exactly and draws on this window again.
    int minis = 0;
    const auto keptMini = XMiniLinks.ShowMini;
    XMiniLinks.ShowMini = [&] { ++minis; };
    Gram.GramAutoTop = 0;
    Cfg.MBLimit = 0.5f;
    Trigger(gram, "mnuMini1");
    XMiniLinks.ShowMini = keptMini;
    EXPECT_EQ(minis, 1);
    EXPECT_FLOAT_EQ(Cfg.MBLimit, 0.5f);
    EXPECT_EQ(Draw.DrawSurface, &gram->surface());
    Cfg.MBLimit = 100;

    // Print in an unattended run: the page at once (to a PDF here), the window drawn again.
    printing::InstallPrinting();
    printing::PrintPlot.Yield = nullptr;
    PrintToFile = dir.path() + "/gram.pdf";
    printing::ProgramPrinter().Select("PDF");
    Start.PrinterName = "PDF";
    Hot.Words.AutoProcessing = -1;
    Trigger(gram, "mnuPrint");
    EXPECT_TRUE(fs::exists(PrintToFile) && fs::file_size(PrintToFile) > 1000) << Words.StoredError;
    EXPECT_EQ(Draw.DrawSurface, &gram->surface());
    PrintToFile.clear();
    // Interactively the print dialog opens for the Soundingram's word.
    Hot.Words.AutoProcessing = 0;
    std::string word;
    const auto keptDialog = PrintHooks.ShowDialog;
    PrintHooks.ShowDialog = [&] { word = Words.MSG; };
    Trigger(gram, "mnuPrint");
    PrintHooks.ShowDialog = keptDialog;
    EXPECT_EQ(word, "Soundingram");
    Hot.Words.AutoProcessing = -1;

    // Save Image in an unattended run: the file's name with its information line, the
    // characters a file name cannot hold as "_", into the batch picture folder.
    platform::QtImageFiles images;
    platform::ScopedImageFiles scopedImages{images};
    Modes.DownloadMode = -1;
    Sys.DownloadPixDrive_s = dir.path() + "/pix";
    fs::create_directories(Sys.DownloadPixDrive_s);
    Sys.DownloadFileType_s = "PNG";
    Snd.VELTNAME = "AUM 11035.txt";
    Snd.VELTINFO = "Vienna: 12/01";
    Trigger(gram, "mnuSave");
    EXPECT_TRUE(fs::exists(Sys.DownloadPixDrive_s + "/AUM_11035_Vienna__12_01.PNG"));
    std::string written = gram->mnuSave_Click();
    EXPECT_EQ(fs::path(written).filename().string(), "AUM_11035_Vienna__12_01.PNG");
    // A batch command's own names: the numbered manual name, and the token template whose
    // station identifier cannot lead out of the picture folder.
    AlertResults.BatchRun = -1;
    Sys.BatchMode_s = "Manual";
    Sys.BatchName_s = "gram_";
    Sys.IncrementFileName = -1;
    FileCmd.BatchImageNumber = 4;
    written = gram->mnuSave_Click();
    EXPECT_EQ(fs::path(written).filename().string(), "gram_5.PNG");
    Sys.BatchMode_s = "Manual/Tokens";
    Sys.BatchImageMask_s = "G_@ICAO";
    Snd.StationID = "../../x";
    written = gram->mnuSave_Click();
    EXPECT_EQ(fs::path(written).filename().string(), "G_.._.._x.PNG");
    EXPECT_EQ(fs::path(written).parent_path(), fs::path(Sys.DownloadPixDrive_s));
    AlertResults.BatchRun = 0;
    Modes.DownloadMode = 0;
    Hot.Words.AutoProcessing = 0;
    Sys = {};
    Snd.VELTNAME = name;
    Snd.VELTINFO = info;

    // The pointer over title 1 is the program's hand; a click edits the title, which stays
    // through the next drawing of the titles.
    gram->Titles();
    ASSERT_GT(GramWin.GramTitleY(1), 0);
    const double tx = GramWin.GramTitleX(1), ty = GramWin.GramTitleY(1) + 50;
    gram->Form_MouseMove(0, 0, tx / Screen.ws, ty);
    EXPECT_EQ(GramWin.GramTitleHit(1), -1);
    EXPECT_EQ(gram->picture()->cursor().shape(), Qt::BitmapCursor);
    RegisterTitleEditorWindow();
    bool edited = false;
    std::function<void()> look = [&] {
        auto* editor = dynamic_cast<ScreenTitleEditor*>(platform::Forms::Find("ScreenTitleEditor"));
        if (!editor || !editor->isVisible()) {
            QTimer::singleShot(10, look);
            return;
        }
        EXPECT_EQ(editor->Text1->text().toStdString(), name + "  --  " + info);
        editor->Text1->setText("Vienna, my title");
        editor->Unload();
        edited = true;
    };
    QTimer::singleShot(10, look);
    gram->Form_MouseDown(1, 0, tx / Screen.ws, ty);
    EXPECT_TRUE(edited);
    EXPECT_EQ(GramWin.GramTitleText(1), "Vienna, my title");
    EXPECT_EQ(GramWin.GramTitleEdited(1), -1);
    gram->Titles();
    EXPECT_EQ(GramWin.GramTitleText(1), "Vienna, my title");
    gram->Form_MouseMove(0, 0, 100, 4000);
    EXPECT_EQ(GramWin.GramTitleHit(1), 0);
    EXPECT_EQ(gram->picture()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(platform::Forms::Unload(kGramFormName));
    EXPECT_EQ(ended, 1);
}

// Main in the Soundingram brings back the sounding of a multi-sounding file that the main
// window showed when it handed over: the same file and the same sounding, without a box.
TEST_F(WindowHandOverTest, MainReloadsTheSoundingOfAMultiSoundingFileTheMainWindowShowed) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    test::QueuedSelector selector;
    ScopedSelector scopedSelector{selector};
    int ended = 0;
    MainView.EndProgram = [&] { ++ended; };
    SoundingWindow& main = OpenListed(igra, selector, 2);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    const std::string name = Snd.VELTNAME, info = Snd.VELTINFO;
    Trigger(&main, "mnuGram");
    auto* gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName));
    ASSERT_NE(gram, nullptr);
    prompts.clear();
    Words.StoredError.clear();
    Sys.Autoload = "USER.RAW";
    Trigger(gram, "mnuMain");
    EXPECT_EQ(Sys.Autoload, "USER.RAW") << "the user's automatic load";
    EXPECT_TRUE(Titles().empty()) << (prompts.messages().empty() ? Words.StoredError : prompts.messages()[0]);
    auto* back = dynamic_cast<SoundingWindow*>(platform::Forms::Find("Sounding"));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible());
    EXPECT_EQ(Snd.VELTNAME, name);
    EXPECT_EQ(Snd.VELTINFO, info);
    EXPECT_EQ(ended, 0);
    Sys = {};
}

// The same from the section window: Sounding Main Diagram (F6) brings back the listed
// sounding the main window showed.
TEST_F(WindowHandOverTest, TheSectionsMainDiagramReloadsTheListedSoundingTheMainWindowShowed) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    test::QueuedSelector selector;
    ScopedSelector scopedSelector{selector};
    SoundingWindow& main = OpenListed(igra, selector, 2);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    ASSERT_EQ(Index.SoundingNum, 2);
    const std::string name = Snd.VELTNAME, info = Snd.VELTINFO;
    Trigger(&main, "mnuCross");
    QApplication::processEvents();
    auto* section = dynamic_cast<CrossSectionForm*>(platform::Forms::Find(kSectionFormName));
    ASSERT_NE(section, nullptr);
    prompts.clear();
    Words.StoredError.clear();
    Sys.Autoload = "USER.RAW";
    const std::size_t offered = selector.offered.size();
    Trigger(section, "mnuXSounding");
    QApplication::processEvents();
    EXPECT_EQ(Sys.Autoload, "USER.RAW") << "the user's automatic load";
    auto* back = dynamic_cast<SoundingWindow*>(platform::Forms::Find("Sounding"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Snd.VELTNAME, name) << (prompts.messages().empty() ? Words.StoredError : prompts.messages()[0]);
    EXPECT_EQ(Snd.VELTINFO, info);
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_EQ(selector.offered.size(), offered) << "the file's soundings were offered again";
    Sys = {};
}

// Coded bulletins come back at the sounding the main window showed, without being listed
// again, whichever soundings the Soundingram read meanwhile.
TEST_F(WindowHandOverTest, MainBringsBackTheBulletinSoundingTheMainWindowShowed) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    test::QueuedSelector selector;
    ScopedSelector scopedSelector{selector};
    auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    prompts.answerFiles({gts});
    selector.soundings.push_back({3, false});
    Trigger(&main, "mnuOpen");
    ASSERT_EQ(Snd.DataForm_s, "CODED") << Words.StoredError;
    ASSERT_EQ(Index.SoundingNum, 3);
    const std::string info = Snd.VELTINFO;
    Trigger(&main, "mnuGram");
    auto* gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName));
    ASSERT_NE(gram, nullptr);
    EXPECT_EQ(Readout.SoundingramSwitch, -1);
    Index.SoundingNum = 7;  // as a sounding read by the Soundingram would leave it
    prompts.clear();
    const std::size_t offered = selector.offered.size();
    Trigger(gram, "mnuMain");
    auto* back = dynamic_cast<SoundingWindow*>(platform::Forms::Find("Sounding"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Snd.VELTINFO, info);
    EXPECT_EQ(Index.SoundingNum, 3);
    EXPECT_EQ(selector.offered.size(), offered) << "the bulletins were not offered again";
    EXPECT_EQ(Readout.SoundingramSwitch, 0) << "the readouts follow the pointer again";
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    Sys = {};
}

// The Soundingram's scanner lists a multi-sounding file in the program's own sounding selector:
// the selector offers the file's soundings for transfer, and the scanner prepares those chosen.
TEST_F(WindowHandOverTest, TheSoundingramScannerPreparesTheSoundingsChosenInTheSelectorWindow) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    InstallRawFinders();
    InstallArchiveDecoders();
    const KeptSelectors kept;
    InstallFileList();
    Paths.SettingsWritable = -1;
    Gram = {};
    Gram.GramSoundings = -1;
    std::string view;
    SaveSoundingG(view);
    auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    Trigger(&main, "mnuGram");
    auto* gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName));
    ASSERT_NE(gram, nullptr);
    std::string button;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* list = dynamic_cast<FileListForm*>(platform::Forms::Find("FileList"));
        if (!list || !list->isVisible()) return;
        chooser.stop();
        button = list->SSCommand1->text().toStdString();
        list->SSCommand3->click();
        list->SSCommand1->click();
        if (list->isVisible()) list->close();
    });
    chooser.start(5);
    prompts.clear();
    prompts.answerFiles({igra});
    gram->mnuOpen[1]->trigger();
    chooser.stop();
    EXPECT_EQ(button, "TRANSFER");
    EXPECT_GE(GramNow.GramLoaded, 2) << Words.StoredError;
    EXPECT_EQ(GramWin.ScannerReady, -1);
    // Back to the main window, so that closing the windows does not end the program.
    Trigger(gram, "mnuMain");
}

// Displays > Time-Height Quick Plot on a file of one station: the section window opens on the
// time section of every sounding of the file, in the file's order, drawn with the winds of each
// sounding; the section takes them through the program's own sounding selector, unseen.
// Afterwards the next plain Cross-Sections opens as before, without a quick plot.
TEST_F(WindowHandOverTest, TheTimeHeightQuickPlotDrawsTheTimeSectionOfEverySoundingOfTheFile) {
    VELT_REQUIRE_SAMPLE(sample, "igra2/AUM00011035_first3.txt");
    // The quick plot saves its dataset beside the file it plots: a copy in the scratch folder.
    const std::string igra = Paths.DriveD + "AUM00011035_first3.txt";
    fs::copy_file(sample, igra);
    // The selector window as the program installs it for the section's loads; the main
    // window's own open is answered by the queue.
    const KeptSelectors kept;
    InstallFileList();
    test::QueuedSelector selector;
    ScopedSelector scopedSelector{selector};
    SoundingWindow& main = OpenListed(igra, selector, 2);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    ASSERT_EQ(Index.NumVelts, 3);
    prompts.clear();
    Words.StoredError.clear();
    Section.iSetX = 7;  // the count of a section built earlier in the run
    // A window that waits for the user is recorded and closed.
    std::vector<std::string> waited;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* form = qobject_cast<platform::Form*>(QApplication::activeModalWidget())) {
            waited.push_back(form->name());
            form->close();
        }
    });
    closer.start(50);
    Trigger(&main, "mnuQuick");
    QApplication::processEvents();
    closer.stop();
    EXPECT_TRUE(waited.empty()) << waited.front() << " waited for the user";
    auto* section = dynamic_cast<CrossSectionForm*>(platform::Forms::Find(kSectionFormName));
    ASSERT_NE(section, nullptr);
    int ended = 0;
    section->endProgram = [&] { ++ended; };
    EXPECT_FALSE(platform::Forms::IsLoaded("Sounding"));
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked().front().title << ": " << prompts.asked().front().text;
    EXPECT_EQ(Words.DataSet_s, "VELT_TimeHeight_AUM00011035_first3.txt") << Words.StoredError;
    EXPECT_EQ(Section.Method, "TIME");
    ASSERT_EQ(Section.iSetX, 3);
    // In time order: each sounding's axis value after the one before.
    EXPECT_LT(XDraw.PosX(1), XDraw.PosX(2));
    EXPECT_LT(XDraw.PosX(2), XDraw.PosX(3));
    // Each sounding's winds are drawn about its place on the time axis: the strip around it
    // holds far more ink (neither the background nor the grey of the grid lines) than a strip
    // of the same width half-way between the first two soundings.
    const platform::ImageSurface& picture = section->surface();
    const QImage& image = picture.image();
    const int top = picture.ToPixelY(XDraw.GraphTop) + 3, bottom = picture.ToPixelY(XDraw.GraphBottom) - 3;
    const int left = picture.ToPixelX(XDraw.EdgeLeft) + 3, right = picture.ToPixelX(XDraw.EdgeRight) - 3;
    ASSERT_GT(bottom - top, 50);
    const QRgb background = image.pixel(left + 1, top + 1) & 0xFFFFFF;
    auto ink = [&](int centre) {
        int n = 0;
        for (int x = std::max(left, centre - 30); x <= std::min(right, centre + 30); ++x)
            for (int y = top; y < bottom; ++y) {
                const QRgb p = image.pixel(x, y) & 0xFFFFFF;
                if (p != background && p != 0xC0C0C0) ++n;
            }
        return n;
    };
    const int between = ink(picture.ToPixelX((XDraw.PosX(1) + XDraw.PosX(2)) / 2));
    for (int j = 1; j <= 3; ++j) {
        const int around = ink(picture.ToPixelX(XDraw.PosX(j)));
        EXPECT_GT(around, 300) << "sounding " << j;
        EXPECT_GT(around, 4 * between) << "sounding " << j;
    }
    EXPECT_EQ(Section.QuickTimeHeight, 0);
    EXPECT_EQ(Switching.QuickPlotMode, 0);

    // Back in the main window and out again with Cross-Sections: no quick plot is made.
    Trigger(section, "mnuXSounding");
    auto* back = dynamic_cast<SoundingWindow*>(platform::Forms::Find("Sounding"));
    ASSERT_NE(back, nullptr);
    Trigger(back, "mnuCross");
    QApplication::processEvents();
    ASSERT_NE(platform::Forms::Find(kSectionFormName), nullptr);
    EXPECT_EQ(XWin.QuickSectionTF, 0);
    EXPECT_EQ(Section.QuickTimeHeight, 0);
    EXPECT_EQ(ended, 0);
    Sys = {};
}

// A quick plot of a file of one station whose soundings carry no date-times: no diagram can be
// drawn; the user is told so and is back in the main window instead of an empty section.
TEST_F(WindowHandOverTest, AQuickPlotOfSoundingsWithoutDatesSaysWhyAndReturnsToTheMainWindow) {
    std::string text;
    for (int k = 1; k <= 3; ++k)
        text += "VELT/CSV,  sounding " + std::to_string(k) +
                "\r\nLAT, 35.18, N\r\nLON, 97.44, W\r\nELEV, 357, m\r\nMISSING, -999\r\nVELT/DATA\r\n"
                "1000, 20, 10, 180, 10, 357\r\n850, 10, 5, 200, 20, 1857\r\n700, 0, -5, 220, 30, 3357\r\n"
                "500, -15, -25, 250, 40, 6000\r\n";
    const std::string file = Paths.DriveD + "undated.csv";
    std::ofstream(file, std::ios::binary) << text;
    test::QueuedSelector selector;
    ScopedSelector scopedSelector{selector};
    SoundingWindow& main = OpenListed(file, selector, 2);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    prompts.clear();
    prompts.answer(platform::answer::OK);
    Trigger(&main, "mnuQuick");
    QApplication::processEvents();
    if (auto* section = dynamic_cast<CrossSectionForm*>(platform::Forms::Find(kSectionFormName)))
        section->endProgram = [] {};
    EXPECT_TRUE(Words.DataSet_s.empty()) << Words.DataSet_s;
    ASSERT_EQ(Titles(), std::vector<std::string>{"Time-Height Quick Plot"});
    EXPECT_EQ(prompts.messages().back().rfind("No time-height diagram could be made of undated.csv.", 0), 0u)
        << prompts.messages().back();
    EXPECT_EQ(Switching.QuickPlotMode, 0);
    EXPECT_EQ(Section.QuickTimeHeight, 0);
    QApplication::processEvents();
    EXPECT_EQ(platform::Forms::Find(kSectionFormName), nullptr) << "the empty section window has gone";
    auto* back = dynamic_cast<SoundingWindow*>(platform::Forms::Find("Sounding"));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible());
    EXPECT_EQ(Snd.VELTNAME, "undated.csv") << "with the file it showed";
}

// The batch processor's calls of the Soundingram reach the window: shown, its titles, its
// picture saved (the file's name handed back in F$) and printed.
TEST_F(WindowHandOverTest, TheBatchRoadsCallsReachTheSoundingramWindow) {
    int ended = 0;
    MainView.EndProgram = [&] { ++ended; };
    const std::string raw = SmallRaw("BATCHGRAM.RAW");
    prompts.answerFiles({raw});
    auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    Trigger(&main, "mnuOpen");
    ASSERT_EQ(Snd.VELTNAME, "BATCHGRAM.RAW") << Words.StoredError;
    InstallSoundingramWindow();
    platform::Forms::Unload("Sounding");
    BatchWindows.ShowSoundingram();
    auto* gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName));
    ASSERT_NE(gram, nullptr);
    EXPECT_TRUE(gram->isVisible());
    BatchWindows.SoundingramTitles();
    EXPECT_EQ(GramWin.GramTitleText(1), "BATCHGRAM.RAW  --  Small test sounding");

    platform::QtImageFiles images;
    platform::ScopedImageFiles scopedImages{images};
    Hot.Words.AutoProcessing = -1;
    Modes.DownloadMode = -1;
    Sys.DownloadPixDrive_s = dir.path() + "/pix";
    fs::create_directories(Sys.DownloadPixDrive_s);
    Sys.DownloadFileType_s = "PNG";
    Net.F_s.clear();
    BatchWindows.SoundingramSave();
    EXPECT_EQ(fs::path(Net.F_s).filename().string(), "BATCHGRAM_Small_test_sounding.PNG");
    EXPECT_TRUE(fs::exists(Net.F_s));

    printing::InstallPrinting();
    printing::PrintPlot.Yield = nullptr;
    PrintToFile = dir.path() + "/batch-gram.pdf";
    printing::ProgramPrinter().Select("PDF");
    Start.PrinterName = "PDF";
    BatchWindows.SoundingramPrint();
    EXPECT_TRUE(fs::exists(PrintToFile) && fs::file_size(PrintToFile) > 1000);
    PrintToFile.clear();
    Hot.Words.AutoProcessing = 0;
    Modes.DownloadMode = 0;
    Sys = {};
    Net = {};
    EXPECT_TRUE(platform::Forms::Unload(kGramFormName));
}

// What the Batch & Timer window and the main window's batch save ask of the Soundingram batch:
// whether batch analyses are kept (VELTauto<cfg>.SG2), their save, and the picture folder and
// type of the batch-load settings; none of the questions changes the display's settings.
TEST_F(WindowHandOverTest, TheBatchWindowsAskTheSoundingramForItsBatchSettings) {
    Paths.SettingsWritable = -1;
    InstallSoundingramWindow();
    EXPECT_FALSE(BatchWindows.SoundingramSavedOptions());
    EXPECT_FALSE(fs::exists(Paths.DriveConfigs + "VELTauto0.SG2"));
    Gram.GramItemCount(1) = 1;
    Gram.GramItems(1, 1) = 17;
    BatchWindows.SoundingramSaveOptions();
    EXPECT_EQ(Gram.GramBatchSettings, 0);
    ASSERT_TRUE(fs::exists(Paths.DriveConfigs + "VELTauto0.SG2"));
    Gram.GramItemCount(1) = 0;
    Gram.GramPanels = 3;
    EXPECT_TRUE(BatchWindows.SoundingramSavedOptions());
    EXPECT_EQ(Gram.GramItemCount(1), 0);
    EXPECT_EQ(Gram.GramPanels, 3);

    GramBatch = {};
    BatchImage = {};
    gram::SoundingramBatchDefaults();
    BatchImage.BatchImageFolder = dir.path() + "/pictures/";
    BatchImage.BatchImageType = "GIF";
    gram::SaveSoundingramBatch();
    BatchImage = {};
    const SoundingramBatchSettings b = GetSoundingramBatch();
    EXPECT_EQ(b.OutputFolder, dir.path() + "/pictures/");
    EXPECT_EQ(b.ImageType, "GIF");
    EXPECT_EQ(BatchImage.BatchImageType, "None");
    GramBatch = {};
    BatchImage = {};
}

}  // namespace
}  // namespace velt
