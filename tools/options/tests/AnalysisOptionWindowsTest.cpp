// The analyses' option windows on the real main window (offscreen): what each box and button
// leaves in the settings, in the settings files and in the opener's change report.
#include <gtest/gtest.h>

// The test's clicks travel as the window system's do: to the window, which hands them to the
// control under the mouse.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analysis/BatteryNeighbours.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/StartupState.h"
#include "core/DiagramLayout.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/FogLayerSettings.h"
#include "core/settings/FogTables.h"
#include "core/settings/HazardSettings.h"
#include "core/settings/MaxTempOptions.h"
#include "core/settings/DisplayOptions.h"
#include "core/ScreenMetrics.h"
#include "diagram/DiagramOptionsLoader.h"
#include "diagram/Transforms.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/PressDispatch.h"
#include "mainwindow/Sequencer.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/tests/support/QtTestSupport.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "tools/diagram/ui/DiagramWindow.h"
#include "tools/options/ui/AnalysisOptionWindows.h"
#include "tools/options/ui/ConfigWindow.h"
#include "tools/options/FogTableRules.h"
#include "tools/options/ui/FogTableWindow.h"
#include "tools/options/ui/FogsWindow.h"
#include "tools/options/ui/FreezingOptionsWindow.h"
#include "tools/options/ui/HazardsWindow.h"
#include "tools/options/ui/InfoWindows.h"
#include "tools/options/ui/LoopWindow.h"
#include "tools/options/MaxTempBoxes.h"
#include "tools/options/ui/MaxTempWindow.h"
#include "tools/options/WindDirectionRange.h"
#include "tools/options/ui/FireAQWindow.h"
#include "tools/options/ui/TropicWindow.h"
#include "tools/options/ui/TitleEditorWindow.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/analyze/ui/ToolSkewT.h"
#include "mainwindow/KeyCommands.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionTitles.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Fixture for tests that drive the option windows from the real main window. Each test gets its
// own temporary folders, scripted answers in place of dialogs, and recorded requests in place of
// sounds. The settings under test are program-wide globals, so they are reset both before and
// after a test; otherwise an edit made by one test would be the starting value of the next.
class AnalysisOptionWindowsTest : public test::SoundingWindowFixture {
protected:
    // Reset replaces the whole Paths record, so it has to run before the folders are assigned. The
    // data files are copied next, and the window registrations come last so that Forms can load
    // the windows by name.
    void SetUp() override {
        Reset();
        Paths.DriveP = dir.path() + "/program/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
        // Creating the help folder also creates the program folder above it, which the copies
        // below need as their target.
        for (const std::string& f : {Paths.DriveP + "help", Paths.DriveUser, Paths.DriveD}) fs::create_directories(f);
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN", "velt.ico"})
            fs::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
        RegisterSoundingWindow();
        RegisterAnalysisOptionWindows();
    }
    // The main window is closed while the state it was opened on still stands; the globals are
    // cleared after that.
    void TearDown() override {
        CloseSoundingWindow();
        Reset();
    }
    // Puts the globals these tests touch back to their start values, mostly by assigning a
    // default-constructed record. A test that changes a global not listed here, such as the
    // toolbar hooks or the hot flags, has to restore it itself.
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Load = {};
        MainWin = {};
        FileCmd = {};
        FogLayers = {};
        FogTbl = {};
        FogTableState = {};
        Cfg = {};
        Sys = {};
        Sequencing = {};
        Modes = {};
        Haz = {};
        MaxTmp = {};
        DisplayOpts = {};
        // These hooks can hold lambdas that refer to a test's local variables, so they must not
        // outlive the test that set them.
        CommandWindows.Config = nullptr;
        CommandWindows.Dialogs.clear();
        // The all-users folder is carried over the reset of Paths; the other folders are assigned
        // again by SetUp.
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
        Pgm = {};
        // Set after the preferences were reset, since the assignment above would overwrite it.
        Pgm.DefaultDiagram_s = "Main";
        Display.DiagramElsewhere = 0;
        Draw.ScreenTitle_s.clear();
        TitleText = {};
        XInput = {};
        XTitles = {};
    }
    // The main window with the OUN sounding analysed.
    SoundingWindow& OpenSounding(const std::string& sample) {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        // The answer has to be queued before the menu item is triggered, because the open command
        // asks for its file while trigger() is still running.
        prompts.answerFiles({sample});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        return w;
    }
    // Runs `open`; `inside` runs once the modal window `form` shows.
    template <class T>
    void WhileOpen(const char* form, const std::function<void()>& open, const std::function<void(T&)>& inside) {
        // Stays false when the window never became visible, so a menu item that opens nothing
        // fails the test instead of passing without a single check.
        bool seen = false;
        // A modal window keeps open() from returning, so the checks have to run from a timer
        // inside the window's own event loop. The function looks every 10 milliseconds until the
        // form exists, has the expected type and is visible, then runs `inside` once.
        std::function<void()> look = [&] {
            auto* f = dynamic_cast<T*>(platform::Forms::Find(form));
            if (!f || !f->isVisible()) {
                QTimer::singleShot(10, look);
                return;
            }
            seen = true;
            inside(*f);
        };
        QTimer::singleShot(10, look);
        // Returns after `inside` has closed the window, which every caller therefore has to do, by
        // a button, a key, close() or an unload.
        open();
        EXPECT_TRUE(seen);
        // Closing must also take the window out of the registry; one that is merely hidden fails
        // here.
        EXPECT_FALSE(platform::Forms::IsLoaded(form));
    }
    // Runs the main window's menu item; `inside` runs once the modal window `form` shows.
    template <class T>
    void WhileShown(SoundingWindow& w, const char* item, const char* form, const std::function<void(T&)>& inside) {
        // Found before the wait starts, so a wrong item name fails with that name in the message
        // rather than as a window that never shows.
        QAction* a = platform::FindMenuItem(&w, item);
        ASSERT_NE(a, nullptr) << item;
        WhileOpen<T>(form, [a] { a->trigger(); }, inside);
    }
    // A right press on the main window's diagram with a panel's hot flag set; `inside` runs once
    // the modal window `form` shows.
    template <class T>
    void WhilePressed(int16_t& flag, const char* form, const std::function<void(T&)>& inside) {
        WhileOpen<T>(
            form,
            [&flag] {
                // Raised directly before the press, so the press finds this panel hot whatever the
                // earlier mouse handling left.
                flag = 1;
                // A point 1500 units right of the diagram's left edge and halfway down it. The
                // horizontal position is divided by Screen.ws in the call below, since the layout
                // is kept in scaled units, while the vertical one is passed as it is.
                const double x = Layout.DiagLeft + 1500, y = (Layout.DiagTop + Layout.DiagBottom) / 2.0;
                SoundingMouseDown(2, 0, x / Screen.ws, y);
            },
            inside);
    }
    // Delivers the key straight to the given widget, so the result does not depend on which window
    // has the keyboard focus.
    static void Key(QWidget* target, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
    // Stands for typing a text and leaving the box. The focus-out event is sent by hand because
    // setText alone does not move the focus, and the fog layer boxes correct their text when the
    // focus leaves.
    static void Type(QLineEdit* box, const std::string& text) {
        box->setText(platform::ToQString(text));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }
    // Counts analysis runs by the "Fogs" entries in the trace. The callers switch RunTrace.On
    // first and assign a fresh RunTrace to start again from 0.
    long Analyses() const { return std::count(RunTrace.Calls.begin(), RunTrace.Calls.end(), "Fogs"); }

    test::TempDir dir;
    // The two scoped members refer to the prompts and services declared before them. Members are
    // destroyed in reverse order, so each scoped object goes while the object it refers to still
    // exists; keep this order.
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

TEST_F(AnalysisOptionWindowsTest, FogLayerBoxesClampWithABeepAndTheCloseBoxKeepsTheEditsOutOfTheFile) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    // Everything below needs a loaded sounding, so a failed load stops the test here and prints
    // the stored error.
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    // Writes the file once, so that its text can be compared after the window closes without a
    // save.
    SaveFogs();
    const std::string file = settings::ConfigFile(".FOG");
    const std::string stored = test::ReadAll(file);
    // The trace starts after the sounding was opened, so the analysis of that opening is not
    // counted.
    RunTrace = {};
    RunTrace.On = true;
    WhileShown<Fogs>(w, "mnuFogLayer", "Fogs", [&](Fogs& f) {
        EXPECT_EQ(f.windowTitle().toStdString(), " Fog Layer:  Detection & Display Options");
        // Window places are kept in twips, and the tests divide by 15 to get pixels.
        EXPECT_EQ(f.pos(), QPoint(kFogsLeft / 15, kFogsTop / 15));
        EXPECT_EQ(f.Text25->text(), "95");
        EXPECT_EQ(f.Text1->text(), "1000");
        EXPECT_EQ(f.Text2->text(), "10");
        struct Case {
            QLineEdit* box;
            const char* typed;
            const char* shown;
            const int16_t* global;
            bool beep, message;
        };
        // The cases run in order on the same window, each typing over the result of the one
        // before. A text that is no number counts as too small, so "fog" gives 80 with a beep and
        // the message; 51 for the base is cut to 50 with a beep alone; and 120 for the humidity
        // passes, as that box has no upper limit here.
        const Case cases[] = {
            {f.Text25, "79", "80", &FogLayers.FogRHThreshold, true, true},
            {f.Text25, "120", "120", &FogLayers.FogRHThreshold, false, false},
            {f.Text25, "fog", "80", &FogLayers.FogRHThreshold, true, true},
            {f.Text2, "51", "50", &FogLayers.FogMaxBase, true, false},
            {f.Text2, "-5", "0", &FogLayers.FogMaxBase, true, false},
            {f.Text2, "0", "0", &FogLayers.FogMaxBase, false, false},
            {f.Text1, "5", "10", &FogLayers.FogMaxHeight, true, false},
            {f.Text1, "12.5m", "12", &FogLayers.FogMaxHeight, false, false},
            // Beyond the 16-bit range: the nearest end of it, then the limits.
            {f.Text1, "99999", "32767", &FogLayers.FogMaxHeight, false, false},
            {f.Text2, "-99999", "0", &FogLayers.FogMaxBase, true, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box->objectName().toStdString()) + " " + c.typed);
            services.requests.clear();
            prompts.clear();
            // An answer is queued just for the cases that expect a message, and the list of asked
            // prompts is checked either way, so a message that appears uninvited is noticed too.
            if (c.message) prompts.answer(platform::answer::OK);
            Type(c.box, c.typed);
            EXPECT_EQ(c.box->text().toStdString(), c.shown);
            // The box and the setting are compared with the same expected text, so a value
            // corrected on screen but stored uncorrected fails.
            EXPECT_EQ(*c.global, std::stoi(c.shown));
            EXPECT_EQ(services.requests, c.beep ? std::vector<std::string>{"Beep"} : std::vector<std::string>{});
            if (c.message) {
                ASSERT_EQ(prompts.asked().size(), 1u);
                EXPECT_EQ(prompts.asked()[0].text, "Minimum value is 80%.");
                EXPECT_EQ(prompts.asked()[0].title, "Value is too small");
            } else {
                EXPECT_TRUE(prompts.asked().empty());
            }
        }
        // A cancelled colour dialog, started from the current colour, changes nothing.
        FogLayers.FogLineColor(2) = platform::RGB(1, 2, 3);
        prompts.answerColor(std::nullopt);
        // The button arrays count from 0 and the colour arrays from 1: button 1 belongs to line
        // colour 2, and button 2 of the fill row below belongs to fill colour 3.
        f.SSCommand1[1]->click();
        EXPECT_EQ(FogLayers.FogLineColor(2), platform::RGB(1, 2, 3));
        prompts.answerColor(platform::RGB(9, 8, 7));
        f.SSCommand2[2]->click();
        EXPECT_EQ(FogLayers.FogFillColor(3), platform::RGB(9, 8, 7));
        // Red 9, green 8 and blue 7 have to appear in that order as two hex digits each; swapped
        // red and blue would give 070809.
        EXPECT_EQ(f.SSPanel2[2]->styleSheet().toStdString(), "background-color: #090807;");
        // Reset Fog Colors: the defaults in memory, the file untouched.
        f.SSCommand3->click();
        f.close();
    });
    const FogLayerSettings defaults;
    EXPECT_EQ(FogLayers.FogLineColor, defaults.FogLineColor);
    EXPECT_EQ(FogLayers.FogFillColor, defaults.FogFillColor);
    // The last base typed was -99999, which became 0. It is still in memory after the close box,
    // while the file below has its old text.
    EXPECT_EQ(FogLayers.FogMaxBase, 0);
    EXPECT_EQ(test::ReadAll(file), stored);
    EXPECT_EQ(FileCmd.OptionsChanged, 0);
    // Edits followed by the close box report no change, so the main window has no reason to
    // analyse again.
    EXPECT_EQ(Analyses(), 0);
    RunTrace = {};
}

TEST_F(AnalysisOptionWindowsTest, FogLayerSaveWithoutAnEditWritesTheFileAndTheMainWindowAnalysesAgain) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    const std::string file = settings::ConfigFile(".FOG");
    // With the file gone, its presence after the window closes proves that Save wrote it even
    // though nothing was edited.
    fs::remove(file);
    RunTrace = {};
    RunTrace.On = true;
    WhileShown<Fogs>(w, "mnuFogLayer", "Fogs", [&](Fogs& f) {
        EXPECT_TRUE(f.SSCommand4->isEnabled());
        f.SSCommand4->click();
    });
    EXPECT_TRUE(fs::exists(file));
    EXPECT_GE(Analyses(), 1);
    // The opener took the change report back.
    EXPECT_EQ(FileCmd.OptionsChanged, 0);
    RunTrace = {};
}


// The window stands 2000 twips (133 pixels) right of the diagram's left edge on the screen and
// 1500 twips (100 pixels) below its top edge, in the window at its opening size and maximised.
TEST_F(AnalysisOptionWindowsTest, FreezingLineOptionsStandInsideTheDiagramFromItsTopLeftCorner) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "opening size");
        if (maximised) w.showMaximized();
        // Several rounds, because showing or maximising a window posts further resize and layout
        // events, and the corner below must be taken from the final geometry.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        const platform::Surface& s = w.diagram()->surface();
        // Goes from layout units to the drawing surface's pixels and from there to screen
        // coordinates, which is what a top-level window's pos() is given in. It is computed anew
        // in each pass, as maximising moves and stretches the diagram.
        const QPoint corner = w.diagram()->mapToGlobal(
            QPoint(s.ToPixelX(Layout.DiagLeft / Screen.ws), s.ToPixelY(Layout.DiagTop)));
        WhileShown<FreezingOptions>(w, "mnuFrz", "FreezingOptions", [&](FreezingOptions& f) {
            EXPECT_EQ(f.pos(), corner + QPoint(133, 100));
            f.close();
        });
    }
}

TEST_F(AnalysisOptionWindowsTest, FreezingLineContinueStoresTheChoicesAndTheMainWindowAnalysesOnlyAfterAClick) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    // Entry 0 of FrzgList is the number of crossings and the pressures follow from entry 1. At
    // least one crossing is needed for the level checks at the end of this test.
    ASSERT_FLOAT_EQ(Snd.TMP(1), 22.2f);
    ASSERT_GE(Analysis.FrzgList(0), 1.f);
    const std::string cfg = ConfigFileName("");
    // Removed so that its presence after Continue shows that the window wrote it.
    fs::remove(cfg);

    // Continue without a click: the file is written, no new analysis. A stored "0" shows "all".
    Cfg.FreezingLevels_s = "0";
    RunTrace = {};
    RunTrace.On = true;
    WhileShown<FreezingOptions>(w, "mnuFrz", "FreezingOptions", [&](FreezingOptions& f) {
        EXPECT_EQ(f.windowTitle().toStdString(), " Freezing Line Detection Options");
        EXPECT_TRUE(f.Option2->isChecked());
        EXPECT_TRUE(f.Option3->isChecked());
        f.SSCommand1->click();
    });
    EXPECT_TRUE(fs::exists(cfg));
    EXPECT_EQ(Cfg.FreezingLevels_s, "all");
    EXPECT_EQ(Analyses(), 0);

    // A click and the close box: the settings stay, the opener analyses again.
    WhileShown<FreezingOptions>(w, "mnuFrz", "FreezingOptions", [&](FreezingOptions& f) {
        // Option1 stands for "Upper", as the loop below shows. Finding "Lower" after the close box
        // therefore means the click was not stored, although it was enough to make the opener
        // analyse again.
        f.Option1->click();
        f.close();
    });
    EXPECT_EQ(Cfg.FreezingLevelPick_s, "Lower");
    // The trace still runs from the first opening, which left the count at 0, so whatever is
    // counted here comes from the click in the second one.
    EXPECT_GE(Analyses(), 1);

    // "Upper" then "Lower" with "one": the default level is the highest, then the lowest crossing.
    for (const char* mode : {"Upper", "Lower"}) {
        SCOPED_TRACE(mode);
        WhileShown<FreezingOptions>(w, "mnuFrz", "FreezingOptions", [&](FreezingOptions& f) {
            (std::string(mode) == "Upper" ? f.Option1 : f.Option2)->click();
            f.Option4->click();
            f.SSCommand1->click();
        });
        EXPECT_EQ(Cfg.FreezingLevelPick_s, mode);
        EXPECT_EQ(Cfg.FreezingLevels_s, "one");
        // The count doubles as the index of the last entry: with 3 crossings "Upper" expects entry
        // 3 and "Lower" expects entry 1. The crossings are thus listed from the lowest to the
        // highest.
        const long n = static_cast<long>(Analysis.FrzgList(0));
        EXPECT_FLOAT_EQ(Analysis.FrzgPrs, Analysis.FrzgList(std::string(mode) == "Upper" ? n : 1));
    }
    RunTrace = {};
}

TEST_F(AnalysisOptionWindowsTest, TheAboutBoxAndTheShortcutsOpenFromTheMainWindow) {
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    // Set to -1 beforehand so that the 0 expected after the box has closed cannot be a value that
    // was there all along.
    MainWin.WindowSwitched = -1;
    WhileShown<AboutVelt>(w, "mnuAbout", "AboutVELT", [&](AboutVelt& a) {
        EXPECT_EQ(a.windowTitle().toStdString(), "About  VELT");
        EXPECT_EQ(a.Label1->text().toStdString(), "VELT 6.9 for Linux");
        EXPECT_EQ(a.height(), kAboutHeight / 15);
        EXPECT_FALSE(a.Image1->pixmap().isNull());
        a.Command1->click();
    });
    EXPECT_EQ(MainWin.WindowSwitched, 0);

    // The expected pieces spell out the mixture of single carriage returns and full line ends,
    // since the label must show the text exactly as this function returns it.
    const std::string text = ShortcutText();
    EXPECT_EQ(text.rfind("\r   MOUSE CONTROLS . . .\r\n\r\n   Right-Click OVER", 0), 0u);
    EXPECT_NE(text.find("\r\n\r\n   " + std::string(100, '-') + "\r\n\r\n   KEYBOARD CONTROLS"), std::string::npos);
    EXPECT_NE(text.find("successive soundings\r   found in datafiles"), std::string::npos);
    // Both passes use the same Sys record. The first finds the box unticked and visible and ticks
    // it; the second finds the tick stored and must not offer the box again.
    for (bool tick : {true, false}) {
        SCOPED_TRACE(tick);
        WhileShown<Shortcuts>(w, "mnuShortcut", "Shortcuts", [&](Shortcuts& s) {
            EXPECT_EQ(s.Label1->text().toStdString(), text);
            // Shown until it was ticked at an earlier opening.
            EXPECT_EQ(s.ShortCutCheck->isVisible(), tick);
            if (tick) s.ShortCutCheck->click();
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&s, &esc);
        });
        // Holds after both passes: the tick survives closing with Esc, and the second opening does
        // not clear it.
        EXPECT_EQ(Sys.ShortCutValue, -1);
    }
}

TEST_F(AnalysisOptionWindowsTest, LoopOptionsKeepTheHoldTimeInTenthsAndTheContinuousLoopOutOfTheFile) {
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    EXPECT_EQ(Sequencing.LoopForward, -1);  // on at every start
    struct Case {
        float from;
        bool up;
        const char* first;
        float then;  // after a second press
    };
    // Each start value lies one step from its end of the range. From 5.1 a press gives 5.2 and a
    // second one changes nothing; from 0.1 a press gives 0.0 and a second one must not go below
    // it.
    const Case cases[] = {{5.1f, true, "Hold sounding image: 5.2 second(s).", 5.2f},
                          {0.1f, false, "Hold sounding image: 0.0 second(s).", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Pgm.MovieTime = c.from;
        WhileShown<MovieLoop>(w, "mnuLoop", "MovieLoop", [&](MovieLoop& m) {
            EXPECT_EQ(m.windowTitle().toStdString(), " Sounding Loop Options");
            // Its notes stand on their lines: the window fits the screen and its controls fit it.
            EXPECT_LE(m.frameGeometry().width(), m.screen()->availableGeometry().width());
            // The helper returns the names of the controls that do not fit, so a failure prints
            // which ones they are.
            EXPECT_EQ(test::ControlsThatDoNotFit(m), std::vector<std::string>{});
            QPushButton* b = c.up ? m.SSCommand1 : m.SSCommand2;
            b->click();
            EXPECT_EQ(m.Label4->text().toStdString(), c.first);
            b->click();
            EXPECT_EQ(m.Label4->text().toStdString(), c.first);
            EXPECT_FLOAT_EQ(Pgm.MovieTime, c.then);
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&m, &esc);
        });
    }

    // Unticking the continuous loop: in force at once, and the .PGM does not change. A loop
    // stopped before the window opened leaves its stop word behind; closing the window clears it.
    SaveProgram();
    // Taken after a save. The same save is repeated once the box has been unticked, so equal texts
    // show that the continuous loop is not part of what SaveProgram writes, rather than just that
    // the window did not save.
    const std::string before = test::ReadAll(settings::ConfigFile(".PGM"));
    Sequencing.LoopStop = 1;
    WhileShown<MovieLoop>(w, "mnuLoop", "MovieLoop", [&](MovieLoop& m) {
        EXPECT_TRUE(m.SSCheck3->isChecked());
        EXPECT_FALSE(m.Label7->isHidden());
        m.SSCheck3->click();
        m.close();
    });
    // In force at once means no button was needed: the window was left by its close box.
    EXPECT_EQ(Sequencing.LoopForward, 0);
    EXPECT_EQ(Sequencing.LoopStop, 0);
    SaveProgram();
    EXPECT_EQ(test::ReadAll(settings::ConfigFile(".PGM")), before);

    // Opened for a view holding a cross-section; then in scan mode.
    Words.MSG = "CrossSectionActive";
    // Set to 0 so that the -1 expected after the opening is a real change. The continuous loop is
    // 0 as well at this point, from the unticking above, and must come back to -1.
    Pgm.Skiploop = 0;
    WhileShown<MovieLoop>(w, "mnuLoop", "MovieLoop", [&](MovieLoop& m) {
        EXPECT_FALSE(m.SSCheck1->isEnabled());
        EXPECT_FALSE(m.SSCheck2->isEnabled());
        m.close();
    });
    // The request word is used up by the opening; left in place it would make the next opening
    // behave as one for a cross-section too.
    EXPECT_TRUE(Words.MSG.empty());
    EXPECT_EQ(Pgm.Skiploop, -1);
    EXPECT_EQ(Sequencing.LoopForward, -1);
    EXPECT_EQ(Pgm.LoopNoReScaling, 0);
    Modes.ScanMode = -1;
    WhileShown<MovieLoop>(w, "mnuLoop", "MovieLoop", [&](MovieLoop& m) {
        EXPECT_FALSE(m.SSCheck2->isEnabled());
        EXPECT_TRUE(m.SSCheck1->isEnabled());
        EXPECT_TRUE(m.Label7->isHidden());
        EXPECT_EQ(m.Label5->text().toStdString().rfind("Sounding Scrollbar options:", 0), 0u);
        m.close();
    });
    // Put back so that scan mode does not colour anything added to this test below; the fixture
    // resets it between tests.
    Modes.ScanMode = 0;
}

// Each loop key stands on the row of its meaning, to the left of it.
TEST_F(AnalysisOptionWindowsTest, EachLoopKeyStandsBesideItsMeaning) {
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    // Each pair gives the object name of a meaning and the arrow that must stand beside it: right,
    // left and up, written as code points so that the source stays plain ASCII.
    const std::pair<const char*, const char*> rows[] = {
        {"Label1", "\u2192"}, {"Label2", "\u2190"}, {"Label3", "\u2191"}};
    WhileShown<MovieLoop>(w, "mnuLoop", "MovieLoop", [&](MovieLoop& m) {
        // Both labels are mapped to the window's coordinates, because positions taken from
        // different parent widgets could not be compared.
        const auto place = [&m](const QWidget* c) { return QRect(c->mapTo(&m, QPoint(0, 0)), c->size()); };
        for (const auto& [legendName, keyText] : rows) {
            SCOPED_TRACE(legendName);
            const auto* legend = m.findChild<QLabel*>(legendName);
            ASSERT_NE(legend, nullptr);
            // Stays null unless a visible label consists of nothing but the arrow, so an arrow
            // written inside the sentence of its meaning does not count as a key.
            const QLabel* key = nullptr;
            for (const QLabel* l : m.findChildren<QLabel*>())
                if (l->isVisible() && l->text() == QString::fromUtf8(keyText)) key = l;
            ASSERT_NE(key, nullptr) << "no key of its own";
            const QRect k = place(key), t = place(legend);
            // The middle of the key has to fall between the top and bottom of its meaning. A
            // meaning that wraps over several lines may therefore have its key beside any of them,
            // but a key on a neighbouring row fails.
            EXPECT_GE(k.center().y(), t.top());
            EXPECT_LE(k.center().y(), t.bottom());
            EXPECT_LT(k.right(), t.left());
        }
        m.close();
    });
}

TEST_F(AnalysisOptionWindowsTest, HazardListsSelectTheirSettingsAndResetWritesTheDefaultsAtOnce) {
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    const std::string file = settings::ConfigFile(".HAZ");
    // Nothing is on disk at the start, so the file found further down was written by the Reset
    // button.
    fs::remove(file);
    // A gust of 33 is among the choices and must be selected, whereas the 12 below is not and must
    // leave its list without a selection, index -1.
    Haz.HazGust = 33;
    Haz.HazDMPI = 12;  // not among the choices
    WhileShown<HazardsOptions>(w, "mnuHazards", "HazardsOptions", [&](HazardsOptions& h) {
        EXPECT_EQ(h.windowTitle().toStdString(), " Hazards Display Options");
        QStringList hail;
        for (int i = 0; i < h.Combo[4]->count(); ++i) hail << h.Combo[4]->itemText(i);
        EXPECT_EQ(hail.join(",").toStdString(), "0.10,0.15,0.20,0.25,0.30,0.35,0.40,0.45,0.50");
        EXPECT_EQ(h.Combo[4]->currentText().toStdString(), "0.20");
        EXPECT_EQ(h.Combo[3]->currentText().toStdString(), "33");
        EXPECT_EQ(h.Combo[9]->currentIndex(), -1);
        EXPECT_EQ(h.Combo[1]->currentText().toStdString(), "BKN");
        EXPECT_EQ(h.Combo[5]->currentText().toStdString(), "1000");
        // A choice is in force at once.
        h.Combo[4]->setCurrentIndex(6);
        // Setting the index from code does not raise activated, which Qt keeps for a user's
        // choice, so the signal is sent by hand. Index 6 is 0.10 plus six steps of 0.05, which is
        // 0.40.
        emit h.Combo[4]->activated(6);
        EXPECT_FLOAT_EQ(Haz.HazHailSize, 0.4f);
        h.Combo[6]->setCurrentIndex(0);
        emit h.Combo[6]->activated(0);
        EXPECT_EQ(Haz.HazLLWS_s, "Light");
        // Reset is pressed twice to show that refilling the lists replaces their entries: the hail
        // list must still have 9 rows afterwards, not 18 or 27.
        for (int k = 0; k < 2; ++k) {
            prompts.clear();
            prompts.answer(platform::answer::OK);
            h.Command2->click();
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].text, "All hazard threshold criteria have been reset.");
            EXPECT_EQ(prompts.asked()[0].title, "Reset complete");
        }
        EXPECT_EQ(h.Combo[4]->count(), 9);
        EXPECT_EQ(h.Combo[4]->currentText().toStdString(), "0.20");
        // This list had no selection at opening because 12 is not among its choices; after Reset
        // it shows the default.
        EXPECT_EQ(h.Combo[9]->currentText().toStdString(), "20");
        EXPECT_EQ(h.Combo[6]->currentText().toStdString(), "Strong");
        h.close();
    });
    EXPECT_EQ(Haz, HazardSettings{});
    // The defaults are on disk: a new start reads them.
    ASSERT_TRUE(fs::exists(file));
    // Changed in memory so that the defaults compared below can come from nowhere but the file.
    Haz.HazGust = 44;
    GetHazards("");
    EXPECT_EQ(Haz, HazardSettings{});
    // Save & Exit writes the choices and closes.
    Haz.HazGust = 40;
    WhileShown<HazardsOptions>(w, "mnuHazards", "HazardsOptions", [&](HazardsOptions& h) {
        EXPECT_EQ(platform::ShownCaption(h.Command1->text().toStdString()), "Save & Exit");
        h.Command1->click();
    });
    // Emptied before reading for the same reason: the 40 has to come from what Save & Exit wrote.
    Haz = {};
    GetHazards("");
    EXPECT_EQ(Haz.HazGust, 40);
}

TEST_F(AnalysisOptionWindowsTest, MaxTempPercentBoxesTakeOnlyWholeNumbersFromOneToAHundred) {
    const std::string digits = "Only numbers are allowed.", range = "Allowed ranage is 1 - 100.";
    // Leading zeros do not count, so 007 is 7 and accepted while 0000101 is 101 and refused. The
    // long row of nines must get the range message like any other number above 100, and the empty
    // text counts as 0.
    const std::pair<const char*, std::string> cases[] = {
        {"12.5", digits}, {"-5", digits}, {"+5", digits}, {" 5", digits}, {"5x", digits},
        {"0", range},     {"101", range}, {"", range},    {"0000101", range}, {"99999999999", range},
        {"1", ""},        {"100", ""},    {"007", ""},
    };
    for (const auto& [text, problem] : cases) EXPECT_EQ(MaxTempPercentProblem(text), problem) << text;
}

TEST_F(AnalysisOptionWindowsTest, MaxTempOptionsReadTheFileAtEveryOpeningAndOnlySaveChangesWritesIt) {
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    const std::string file = settings::ConfigFile(".MTO");
    fs::remove(file);
    // A sounding without a date, one stratus deck and a 10-knot mixed-layer wind.
    Snd.VELTNAME = "fixture";
    // With no month in the sounding, the test's result does not hang on the date of a particular
    // sample.
    Snd.SndMonth = -1;
    Snd.CloudCount = 1;
    // The arrays count from 1 and are sized to the cloud count set above, so the single deck goes
    // into entry 1 of both.
    Snd.CloudType.redim(1), Snd.CloudAmount.redim(1);
    Snd.CloudType(1) = "ST", Snd.CloudAmount(1) = "OVC";
    Analysis.TransportSpdM = 10;
    // A fresh record holds the built-in defaults, which the memory is compared with below whenever
    // an edit must not have got through.
    const MaxTempOptions defaults;
    WhileShown<MaxTempOptionsWindow>(w, "mnuMTO", "MaxTempOptions", [&](MaxTempOptionsWindow& m) {
        EXPECT_EQ(m.windowTitle().toStdString(), " Maximum Surface Temperature Forecast -- Restriction Options");
        // The missing file was written with the defaults.
        EXPECT_TRUE(fs::exists(file));
        EXPECT_EQ(m.SSTab1->currentIndex(), 0);
        EXPECT_EQ(m.Text1[3]->text().toStdString(), "35");  // OVC, NS/ST
        EXPECT_EQ(m.Text1[6]->text().toStdString(), "70");  // BKN, CU/SC
        EXPECT_EQ(m.Text2[0]->text().toStdString(), "50");
        EXPECT_EQ(m.Label3[2]->text().toStdString(), "The current sounding's TransportM (mean wind) = 10 knots.");
        EXPECT_EQ(m.Label3[8]->text().toStdString(), "Lowest significant cloud layer found = ST-OVC");
        EXPECT_EQ(m.Label3[6]->text().toStdString(), "* OS derived.");
        // The boxes follow the tick of their section: disabled here, enabled after the click
        // below.
        EXPECT_FALSE(m.Text1[0]->isEnabled());
        EXPECT_FALSE(m.Label3[7]->font().bold());
        // A tick is in force at once.
        m.SSCheck1->click();
        m.SSCheck2->click();
        EXPECT_EQ(MaxTmp.MaxTempCloudFlag, -1);
        EXPECT_EQ(MaxTmp.MaxTempWindFlag, -1);
        EXPECT_TRUE(m.Text1[0]->isEnabled());
        EXPECT_TRUE(m.Label3[7]->font().bold());
        struct Case {
            const char* text;
            const char* message;
        } cases[] = {{"12.5", "Only numbers are allowed."}, {"0", "Allowed ranage is 1 - 100."},
                     {"101", "Allowed ranage is 1 - 100."}, {"1", nullptr}, {"100", nullptr}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            prompts.clear();
            if (c.message) prompts.answer(platform::answer::OK);
            m.Text1[0]->setText(c.text);
            // The check is called directly and answers whether the text may stay. Setting the text
            // does not run it, so exactly one message is expected for each refused text.
            EXPECT_EQ(m.Box_Validate(m.Text1[0]), c.message == nullptr);
            if (c.message) {
                ASSERT_EQ(prompts.asked().size(), 1u);
                EXPECT_EQ(prompts.asked()[0].text, c.message);
                EXPECT_EQ(prompts.asked()[0].title, "Data input error");
            } else {
                EXPECT_TRUE(prompts.asked().empty());
            }
        }
        // A box edit is not in force before Save Changes; the defaults button restores the boxes.
        EXPECT_EQ(MaxTmp.MaxTempCloudRetention(0), defaults.MaxTempCloudRetention(0));
        services.requests.clear();
        // The last case above left 100 in the first box, so the 90 that follows shows that the
        // button put a default back.
        m.Command1->click();
        EXPECT_EQ(m.Text1[0]->text().toStdString(), "90");
        EXPECT_EQ(services.requests, std::vector<std::string>{"PlaySound " + Paths.DriveP + "click_menu.wav"});
        m.Text2[5]->setText("42");
        // The edit of 42 is still in its box when Esc closes the window, which is what the checks
        // after this block are about.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&m, &esc);
    });
    // The ticks stayed in memory, the month edit went with the window, the file kept the defaults.
    EXPECT_EQ(MaxTmp.MaxTempCloudFlag, -1);
    EXPECT_EQ(MaxTmp.MaxTempMonthRetention(5), defaults.MaxTempMonthRetention(5));
    WhileShown<MaxTempOptionsWindow>(w, "mnuMTO", "MaxTempOptions", [&](MaxTempOptionsWindow& m) {
        // The stored, unticked state again.
        EXPECT_FALSE(m.SSCheck1->isChecked());
        // The first opening left this flag at -1 in memory. It is 0 now because opening the window
        // reads the file again, and the file was never given the tick.
        EXPECT_EQ(MaxTmp.MaxTempCloudFlag, 0);
        m.SSCheck3->click();
        m.Text2[5]->setText("42");
        // Command2 saves and leaves the window open with the ticked section still enabled;
        // Command3 is what closes it.
        m.Command2->click();
        EXPECT_TRUE(m.isVisible());
        EXPECT_TRUE(m.Text2[5]->isEnabled());
        m.Command3->click();
    });
    // Cleared and read back, so the values below are those Save Changes put on disk, including the
    // cloud flag that was not ticked in this opening.
    MaxTmp = {};
    GetMaxSfcTmpOpt();
    EXPECT_EQ(MaxTmp.MaxTempMonthFlag, -1);
    EXPECT_EQ(MaxTmp.MaxTempCloudFlag, 0);
    EXPECT_EQ(MaxTmp.MaxTempMonthRetention(5), 42);
}

TEST_F(AnalysisOptionWindowsTest, WindDirectionRangesAreStartPlusDegreesWithTheFirstFailingTestDeciding) {
    const std::string integers = "Except for the plus sign (+), the Wind Direction range can only contain integer values.";
    const std::string range = "Wind Direction numeric values must be between 0 and 360.";
    // Several texts break more than one rule and show which is tested first: "200,5+1-0" has a
    // comma and a dash and gets the comma's message. "+10+20" is split at its first plus sign,
    // which leaves an empty start and so the integer message. The overlong number must end in the
    // range message rather than in a failed conversion.
    const std::pair<const char*, std::string> cases[] = {
        {"200.5+100", "Wind direction range can not include the period (.) character."},
        {"200,5+1-0", "Wind direction range can not include the comma (,) character."},
        {"200-300", "Wind direction range can not include the dash (-) character."},
        {"--", "Wind direction range can not include the dash (-) character."},
        {"200", "The Direction range must contain a plus (+) character.\r\n\r\nFor example, a range of 200 to 300 "
                "degrees is: 200+100"},
        {"+", integers},        {"200+", integers},       {"a+10", integers},   {"20 0+10", integers},
        {"200++100", "good"},       {"361+0", range},         {"0+361", range},     {"99999999999+0", range},
        {"200+100", "good"},    {"0+360", "good"},        {"360+0", "good"},    {"+10+20", integers},
    };
    // "200++100": the count "+100" is an optional plus and digits.
    for (const auto& [text, answer] : cases) EXPECT_EQ(Severe::ValidateDIR(text), answer) << text;
}

// The Fire/AQ options through a right press on a panel of the main window's Fire display.
TEST_F(AnalysisOptionWindowsTest, FireAirQualityOptionsKeepWeightsUntilSaveAndNeverStoreTheDashesOfAWindlessSounding) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    // Reads the stored display options over the ones in memory, so it has to come before the
    // values set below.
    GetSounding();
    DisplayOpts.WindDirRange = "200+100";
    // A place of 0, 0 counts as none, and the window then opens at 2000 by 1000 twips, which is
    // checked first thing inside.
    DisplayOpts.FireAQLeft = DisplayOpts.FireAQTop = 0;
    // A copy of the weights, compared after Esc both in memory and after reading the file again.
    const vb::Array<int16_t> fireBefore = DisplayOpts.FireWt;
    // The hot row decides on which tab the window opens: row 6 leads to tab 5, the comfort tab,
    // and row 1 to tab 0.
    auto Press = [&](int row, const std::function<void(FireAQoptions&)>& inside) {
        WhilePressed<FireAQoptions>(Hot.Flags.HotFireRow[row], "FireAQoptions", inside);
    };
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    Press(6, [&](FireAQoptions& f) {
        EXPECT_EQ(f.windowTitle().toStdString(), " Fire / Air-Quality Configuration Options");
        EXPECT_EQ(f.pos(), QPoint(2000 / 15, 1000 / 15));
        EXPECT_EQ(f.SSTab1->currentIndex(), 5);
        EXPECT_TRUE(f.Frame1->isVisible());
        EXPECT_FALSE(f.SSCommand4->isVisible());
        EXPECT_TRUE(fs::exists(Paths.DriveUser + "AQdata"));
        // The comfort values in the chosen unit.
        const std::string c = f.THI->text().toStdString();
        f.Option2->setChecked(true);
        // -999 marks an index that could not be computed, which has no converted value to compare.
        if (Analysis.THI != -999) {
            // The degree sign and the F are two literals because F is a hex digit: written
            // together, the escape would take it in as part of the number.
            EXPECT_EQ(f.THI->text(), platform::ToQString(vb::Trim(vb::Format(TempCF(Analysis.THI), "##0")) + " \xB0" "F"));
            EXPECT_NE(f.THI->text().toStdString(), c);
        }
        // Weights step within 0 to 9; a refused step thumps.
        f.SSTab1->setCurrentIndex(0);
        EXPECT_TRUE(f.SSCommand4->isVisible());
        EXPECT_FALSE(f.Frame1->isVisible());
        QLabel* weight = f.Rows[0][0].weight;
        weight->setText("9");
        services.requests.clear();
        // The arguments are tab, row and step. At 9 a step up is refused, as is a step down from 0
        // further below; the label keeps its value and the sound is requested.
        f.Spin(0, 0, 1);
        EXPECT_EQ(weight->text().toStdString(), "9");
        EXPECT_EQ(services.requests, std::vector<std::string>{"PlaySound " + Paths.DriveP + "thump.wav"});
        weight->setText("0");
        f.Spin(0, 0, -1);
        EXPECT_EQ(weight->text().toStdString(), "0");
        f.Spin(0, 1, 1);
        // The range box's check.
        f.Text1->setText("200+100");
        EXPECT_TRUE(f.Text1_Validate());
        prompts.clear();
        prompts.answer(platform::answer::OK);
        f.Text1->setText("200-300");
        EXPECT_FALSE(f.Text1_Validate());
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, "Wind direction range can not include the dash (-) character.");
        EXPECT_EQ(prompts.asked()[0].title, "Surface Wind Direction range problem");
        // An accepted text is put back before the window closes, so the range refused above plays
        // no part in what follows.
        f.Text1->setText("200+100");
        // Chosen as whole multiples of 15 twips: the window moves to pixel 200, 100, and the place
        // read back is exactly 3000 instead of a rounded neighbour.
        f.move(3000 / 15, 1500 / 15);
        QApplication::sendEvent(&f, &esc);
    });
    // Esc: the weights stay, the position is on disk.
    EXPECT_EQ(DisplayOpts.FireWt, fireBefore);
    EXPECT_EQ(FileCmd.OptionsChanged, 0);
    // Cleared in memory, so the 3000 below must have been read from the file. Esc therefore does
    // write the place, although it drops the weights.
    DisplayOpts.FireAQLeft = 0;
    GetSounding();
    EXPECT_EQ(DisplayOpts.FireAQLeft, 3000);
    EXPECT_EQ(DisplayOpts.FireWt, fireBefore);

    // Save Changes takes the weights and reports a change.
    Press(1, [&](FireAQoptions& f) {
        EXPECT_EQ(f.SSTab1->currentIndex(), 0);
        f.Rows[0][0].weight->setText("7");
        f.SSCommand5->click();
    });
    // Checked in memory first and then again after reading the file, so a save that reached just
    // one of the two is caught.
    EXPECT_EQ(DisplayOpts.FireWt(0), 7);
    GetSounding();
    EXPECT_EQ(DisplayOpts.FireWt(0), 7);

    // A sounding without wind levels shows "--" in the range box, and closing keeps the range.
    Snd.WindLvl = 0;
    // Both ways out are tried, because each of them writes the file and could carry the dashes of
    // the range box into it.
    for (bool save : {false, true}) {
        SCOPED_TRACE(save);
        Press(2, [&](FireAQoptions& f) {
            EXPECT_EQ(f.Text1->text().toStdString(), "--");
            EXPECT_EQ(f.Rows[1][0].value->text().toStdString(), "--");
            if (save)
                f.SSCommand5->click();
            else
                QApplication::sendEvent(&f, &esc);
        });
        EXPECT_EQ(DisplayOpts.WindDirRange, "200+100");
        // The range is emptied in memory before the file is read, which shows that the file kept
        // the real range as well.
        DisplayOpts.WindDirRange.clear();
        GetSounding();
        EXPECT_EQ(DisplayOpts.WindDirRange, "200+100");
    }
}

TEST_F(AnalysisOptionWindowsTest, TropicalOptionsOpenOnThePanelsTabAndKeepWeightsUntilSaveChanges) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    // The stored options are read before the test sets its own place and unit, since reading would
    // replace them.
    GetSounding();
    DisplayOpts.TropicLeft = DisplayOpts.TropicTop = 0;
    DisplayOpts.TropicUnit = "F";
    // The whole record is kept, as both weight lists are compared with it after Esc and a raised
    // weight is measured against it after Save Changes.
    const DisplayOptionsFile before = DisplayOpts;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The marker for an index that could not be computed, which the window must show as two dashes
    // rather than as a temperature.
    Analysis.THI = -999;
    WhilePressed<TropicOptions>(Hot.Flags.HotTropicRow[5], "TropicOptions", [&](TropicOptions& t) {
        EXPECT_EQ(t.windowTitle().toStdString(), " Tropical Weather Configuration Options");
        EXPECT_EQ(t.pos(), QPoint(2000 / 15, 1000 / 15));
        EXPECT_EQ(t.SSTab1->tabText(t.SSTab1->currentIndex()).toStdString(), "Comfort Index");
        EXPECT_TRUE(t.Frame1->isVisible());
        EXPECT_FALSE(t.SSCommand4->isVisible());
        EXPECT_TRUE(t.Option2->isChecked());
        EXPECT_EQ(t.THI->text().toStdString(), "--");
        t.SSTab1->setCurrentIndex(0);
        EXPECT_TRUE(t.SSCommand4->isVisible());
        t.Weight[0]->setText("9");
        services.requests.clear();
        // The arguments are row and step. A step beyond 9 or below 0 leaves the label as it is,
        // and the first of the two is also checked for its sound.
        t.Spin(0, 1);
        EXPECT_EQ(t.Weight[0]->text().toStdString(), "9");
        EXPECT_EQ(services.requests, std::vector<std::string>{"PlaySound " + Paths.DriveP + "thump.wav"});
        t.Weight[2]->setText("0");
        t.Spin(2, -1);
        EXPECT_EQ(t.Weight[2]->text().toStdString(), "0");
        t.Spin(3, 1);
        t.move(3000 / 15, 1200 / 15);
        QApplication::sendEvent(&t, &esc);
    });
    // Esc: the weights stay, the file holds the new position.
    EXPECT_EQ(DisplayOpts.TropicTornadoWt, before.TropicTornadoWt);
    EXPECT_EQ(DisplayOpts.TropicSpoutWt, before.TropicSpoutWt);
    // Set to 0 so that the place can come back from the file alone.
    DisplayOpts.TropicLeft = 0;
    GetSounding();
    EXPECT_EQ(DisplayOpts.TropicLeft, 3000);
    EXPECT_EQ(DisplayOpts.TropicSpoutWt, before.TropicSpoutWt);
    // Save Changes without an edit still reports one (loading chose the unit).
    WhilePressed<TropicOptions>(Hot.Flags.HotTropicRow[1], "TropicOptions", [&](TropicOptions& t) {
        EXPECT_EQ(t.SSTab1->currentIndex(), 0);
        t.Spin(1, 1);
        t.Option1->setChecked(true);
        t.SSCommand5->click();
        // Looked at while the opener is still waiting for the window, since the opener may take
        // the report back as soon as it goes on.
        EXPECT_EQ(FileCmd.OptionsChanged, -1);
    });
    // One step up from the stored weight. The unit chosen last must be stored along with it, so
    // the F set at the start has become C.
    EXPECT_EQ(DisplayOpts.TropicTornadoWt(1), before.TropicTornadoWt(1) + 1);
    EXPECT_EQ(DisplayOpts.TropicUnit, "C");
    GetSounding();
    EXPECT_EQ(DisplayOpts.TropicTornadoWt(1), before.TropicTornadoWt(1) + 1);
}

// The Comfort Index tab of each window that has one, at the window's opening size: the units
// frame below the tabs lies inside the window with the room its caption and buttons ask for,
// and its options convert.
TEST_F(AnalysisOptionWindowsTest, TheComfortIndexUnitsFrameShowsWholeInsideTheWindow) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    GetSounding();
    DisplayOpts.TropicLeft = DisplayOpts.TropicTop = 0;
    DisplayOpts.FireAQLeft = DisplayOpts.FireAQTop = 0;
    DisplayOpts.TropicUnit = DisplayOpts.FireAQUnit = "C";
    // 24 degrees Celsius is 75.2 Fahrenheit, which the label must show as 75. The wind chill below
    // has no value and must stay two dashes through the change of unit.
    Analysis.THI = 24;
    Analysis.WindChill = -999;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // What each window shows on its Comfort Index tab.
    struct Comfort {
        // Both windows hand over the same set of controls in this form, so one list of checks
        // serves them although their classes differ.
        QWidget* window;
        QTabWidget* tabs;
        QGroupBox* frame;
        QRadioButton *celsius, *fahrenheit;
        QLabel *heat, *chill;
    };
    const auto look = [&](const char* name, int comfortTab, const Comfort& t) {
        SCOPED_TRACE(name);
        // Lets the layout finish, because the sizes and places read below are not settled when the
        // window has just appeared.
        QApplication::processEvents();
        // A wrong tab ends the checks here, as the frame is shown on the comfort tab and its
        // geometry would mean nothing elsewhere.
        ASSERT_EQ(t.tabs->currentIndex(), comfortTab);
        ASSERT_TRUE(t.frame->isVisible());
        const QRect frame(t.frame->mapTo(t.window, QPoint(0, 0)), t.frame->size());
        EXPECT_TRUE(t.window->rect().contains(frame)) << "frame at " << frame.x() << "," << frame.y() << " "
                                                      << frame.width() << "x" << frame.height() << " in "
                                                      << t.window->width() << "x" << t.window->height();
        // The size hint is the room the frame asks for with its caption and buttons. A frame
        // squeezed below it would cut them off even while lying wholly inside the window.
        EXPECT_GE(t.frame->width(), t.frame->sizeHint().width());
        EXPECT_GE(t.frame->height(), t.frame->sizeHint().height());
        // Below the tabs, not over them; its caption on a line of its own above the buttons.
        EXPECT_GE(frame.top(), t.tabs->mapTo(t.window, QPoint(0, t.tabs->height())).y());
        // The option is filled by hand because a group box's own method for it is protected. The
        // style needs the title text and the label part to be named before it can tell where it
        // draws the caption.
        QStyleOptionGroupBox box;
        box.initFrom(t.frame);
        box.text = t.frame->title();
        box.subControls = QStyle::SC_GroupBoxLabel;
        box.features = QStyleOptionFrame::Flat;
        const QRect caption = t.frame->style()->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, t.frame);
        EXPECT_GE(caption.width(), t.frame->fontMetrics().horizontalAdvance(t.frame->title()));
        for (QRadioButton* o : {t.celsius, t.fahrenheit})
            EXPECT_LE(caption.bottom(), o->geometry().top()) << o->objectName().toStdString();
        EXPECT_EQ(platform::FromQString(t.heat->text()), "24 \xB0" "C");
        t.fahrenheit->click();
        EXPECT_EQ(platform::FromQString(t.heat->text()), "75 \xB0" "F");
        EXPECT_EQ(t.chill->text().toStdString(), "--");
        // Closes the window from within the shared checks; the two callers below rely on that and
        // do not close it themselves.
        QApplication::sendEvent(t.window, &esc);
    };
    WhilePressed<TropicOptions>(Hot.Flags.HotTropicRow[5], "TropicOptions", [&](TropicOptions& t) {
        look("Tropical Weather options", 4, {&t, t.SSTab1, t.Frame1, t.Option1, t.Option2, t.THI, t.WindChill});
    });
    WhilePressed<FireAQoptions>(Hot.Flags.HotFireRow[6], "FireAQoptions", [&](FireAQoptions& f) {
        look("Fire / Air-Quality options", 5, {&f, f.SSTab1, f.Frame1, f.Option1, f.Option2, f.THI, f.WindChill});
    });
}

TEST_F(AnalysisOptionWindowsTest, ATitleClickEditsTheSoundingsDescriptionAndEveryWayOfClosingKeepsTheEdit) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    // The overlay reads name, " / ", description. The part before the separator is kept, since it
    // must stay the same through all edits.
    const std::string name = MainWin.OverlayTitle.substr(0, MainWin.OverlayTitle.find(" / "));
    // The printout's screen title lends its cell to the editor and gets it back.
    Draw.ScreenTitle_s = "printed title";
    struct Case {
        const char* how;
        const char* typed;
        const char* title;
    };
    // The Enter case has runs of spaces: the description keeps them as typed, while the overlay
    // shows single ones. The empty text is a valid description and leaves the name with its
    // separator and nothing after it.
    const Case cases[] = {{"Esc", "Norman, after the storms", "Norman, after the storms"},
                          {"Enter", "Norman  at   noon", "Norman at noon"},
                          {"close box", "", ""}};
    // Holds what the editor should show at its next opening: the sounding's own description at
    // first, then the text of the case before.
    std::string shown = Snd.VELTINFO;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A click opens the editor when the title is marked as under the mouse, so the mark is set
        // anew for each case. The drag mark set below has to be back at 0 afterwards.
        MainWin.TitleHot = 1;
        MainWin.MouseDragMark = -1;
        WhileOpen<ScreenTitleEditor>("ScreenTitleEditor", [] { SoundingClick(); }, [&](ScreenTitleEditor& e) {
            EXPECT_EQ(e.windowTitle().toStdString(), "VELT:  " + Snd.VELTNAME + "  --  Description Editor");
            EXPECT_EQ(e.pos(), QPoint(3000 / 15, 1000 / 15));
            EXPECT_EQ(platform::FromQString(e.Text1->text()), shown);
            e.Text1->setText(c.typed);
            // Esc goes to the window and Enter to the text box, where each would arrive for a user
            // typing in the editor.
            if (std::string(c.how) == "Esc") Key(&e, Qt::Key_Escape);
            else if (std::string(c.how) == "Enter") Key(e.Text1, Qt::Key_Return);
            else e.close();
        });
        EXPECT_EQ(Snd.VELTINFO, c.typed);
        EXPECT_EQ(MainWin.OverlayTitle, name + " / " + c.title);
        EXPECT_EQ(MainWin.MouseDragMark, 0);
        EXPECT_EQ(Draw.ScreenTitle_s, "printed title");
        shown = c.typed;
    }
}

TEST_F(AnalysisOptionWindowsTest, TheTitleEditorStoresAPanelsTextAndTheSectionsTitleIntoTheirOwnCells) {
    Snd.VELTNAME = "OUN.RAW";
    Snd.VELTINFO = "Norman";
    Draw.ScreenTitle_s = "screen";
    // A Custom View text panel: its text in, the edited text out, nothing else touched.
    Display.DiagramElsewhere = -1;
    // The text goes in through A_s and comes back through b_s, so the checks below find the
    // original unchanged beside the edited one.
    TitleText.A_s = "Panel one";
    WhileOpen<ScreenTitleEditor>(
        "ScreenTitleEditor", [] { CommandWindows.Dialogs.at("ScreenTitleEditor")(); }, [&](ScreenTitleEditor& e) {
            EXPECT_EQ(e.windowTitle().toStdString(), "Text editor");
            EXPECT_EQ(e.Text1->text().toStdString(), "Panel one");
            e.Text1->setText("Panel two");
            Key(e.Text1, Qt::Key_Return);
        });
    EXPECT_EQ(TitleText.b_s, "Panel two");
    EXPECT_EQ(TitleText.A_s, "Panel one");
    EXPECT_EQ(Snd.VELTINFO, "Norman");
    EXPECT_EQ(Draw.ScreenTitle_s, "screen");

    // A click on the section's title, also while the diagram is drawn elsewhere: the section's
    // title is edited and the request word goes.
    for (int16_t elsewhere : {0, -1}) {
        SCOPED_TRACE(elsewhere);
        Display.DiagramElsewhere = elsewhere;
        // Emptied so that the text left by the panel above cannot hide a section title written
        // into the panel's cell by mistake.
        TitleText.b_s.clear();
        XTitles.ScreenTitle_s = "Front Range";
        XInput.TitleHot = 1;
        WhileOpen<ScreenTitleEditor>(
            "ScreenTitleEditor", [] { CrossSection_MouseDown(1, 0, 100, 100); }, [&](ScreenTitleEditor& e) {
                // The request word is up while the editor is open and must be empty again
                // afterwards. With the diagram drawn elsewhere it is the section's title that has
                // to appear here, not the text of a panel.
                EXPECT_EQ(Words.MSG, "Cross");
                EXPECT_EQ(e.windowTitle().toStdString(), "VELT:  OUN.RAW  --  Description Editor");
                EXPECT_EQ(e.Text1->text().toStdString(), "Front Range");
                e.Text1->setText("Front Range, 12Z");
                Key(&e, Qt::Key_Escape);
            });
        EXPECT_EQ(XTitles.ScreenTitle_s, "Front Range, 12Z");
        EXPECT_EQ(Words.MSG, "");
        EXPECT_EQ(TitleText.b_s, "");
        EXPECT_EQ(Snd.VELTINFO, "Norman");
        EXPECT_EQ(Draw.ScreenTitle_s, "screen");
    }
}

TEST_F(AnalysisOptionWindowsTest, RightPressesOnTheToolbarsFogAndFreezeButtonsOpenTheirOptionsAndFindTheLayersAgain) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    // The toolbar's window is installed for this test only.
    const ToolbarWindowHooks keptWindow = ToolbarWindow;
    // Kept together with the window hooks above and put back at the end, because the fixture's
    // reset does not cover them and InstallToolSkewT replaces them.
    const auto keptToolbar = AnalyzeToolbar;
    InstallToolSkewT();
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    ASSERT_GE(Analysis.FrzgList(0), 1.f);
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();
    platform::Form* bar = platform::Forms::Find(kToolbarForm);
    ASSERT_NE(bar, nullptr);
    // Sends the press straight to the named button. The options window opens inside that call, so
    // it returns after the window has closed.
    const auto rightPress = [&](const char* button) {
        auto* b = bar->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(4, 4), b->mapToGlobal(QPointF(4, 4)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(b, &e);
    };

    // Fog layers: found again only after Save.
    for (bool save : {false, true}) {
        SCOPED_TRACE(save);
        // Shown again in each pass, since the options window's opener leaves the toolbar hidden.
        ToolbarWindow.Show(false);
        ASSERT_TRUE(ToolbarWindow.Visible());
        RunTrace = {};
        RunTrace.On = true;
        WhileOpen<Fogs>("Fogs", [&] { rightPress("cmdFog"); }, [&](Fogs& f) {
            if (save) f.SSCommand4->click();
            else f.close();
        });
        // Exactly one run after Save and none after the close box: a second analysis would be
        // wasted work and fails here too.
        EXPECT_EQ(Analyses(), save ? 1 : 0);
        EXPECT_FALSE(ToolbarWindow.Visible());
    }
    RunTrace = {};

    // Freezing line: the levels are found again however the window closed; the close box keeps
    // the stored choice.
    Cfg.FreezingLevelPick_s = "Upper";
    for (bool proceed : {false, true}) {
        SCOPED_TRACE(proceed);
        ToolbarWindow.Show(false);
        // Overwritten with 0 so that the level found below has to be computed after the window
        // closes, even when it equals the one from before.
        Analysis.FrzgPrs = 0;
        WhileOpen<FreezingOptions>("FreezingOptions", [&] { rightPress("cmdFreeze"); }, [&](FreezingOptions& f) {
            f.Option2->click();
            if (proceed) f.SSCommand1->click();
            else f.close();
        });
        EXPECT_EQ(Cfg.FreezingLevelPick_s, proceed ? "Lower" : "Upper");
        // After Continue the choice is "Lower" and the first crossing is expected. After the close
        // box it is still "Upper", so the last one is, with the count in entry 0 as its index.
        const long n = static_cast<long>(Analysis.FrzgList(0));
        EXPECT_FLOAT_EQ(Analysis.FrzgPrs, Analysis.FrzgList(proceed ? 1 : n));
        EXPECT_FALSE(ToolbarWindow.Visible());
    }
    // The toolbar is unloaded while the hooks installed for it are still in place; the kept ones
    // go back after that.
    platform::Forms::Unload(kToolbarForm);
    ToolbarWindow = keptWindow;
    AnalyzeToolbar = keptToolbar;
}

// The toolbar's right clicks that open an options window whose change unloads the toolbar while
// the toolbar is still handling that press: the Program Options of Lift Parcel (Multi-Lift ticked,
// OK) and the Diagram Options of WetBulb Profile (the analyses box taken off, Apply, Close). The
// toolbar counts as unloaded at once, goes only once the press is over, and the program goes on.
TEST_F(AnalysisOptionWindowsTest, OptionWindowsOpenedFromTheToolbarUnloadItOnlyOnceItsPressIsOver) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    const ToolbarWindowHooks keptWindow = ToolbarWindow;
    const auto keptToolbar = AnalyzeToolbar;
    // RegisterOptionWindows and InstallDiagramOptions below fill program-wide hooks, so these are
    // kept like the toolbar's and returned at the end.
    const auto keptCommands = CommandWindows;
    const auto keptDiagramOptions = DiagramOptions;
    InstallToolSkewT();
    RegisterOptionWindows();
    InstallDiagramOptions();
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    // The roads below each toggle one box. Their expected results, -1 for Multi-Lift and 0 for the
    // analyses box, are right just when the boxes start in these states.
    ASSERT_EQ(Pgm.MultiLift, 0);
    ASSERT_EQ(Cfg.AnalysesBox, -1);
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();

    // Clicks 8 pixels from the left edge at mid height, where a check box or option button has its
    // mark. The middle of a wide control can lie outside the part that reacts to the mouse.
    const auto click = [](platform::Form& f, const char* name) {
        auto* c = f.findChild<QAbstractButton*>(name);
        ASSERT_NE(c, nullptr) << name;
        ASSERT_TRUE(c->isVisible()) << name;
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
    };
    // One way from a toolbar button to an options window: what is done in the window, and what
    // must hold after the press is over and the old toolbar is gone.
    struct Road {
        const char* button;
        const char* window;
        std::function<void(platform::Form&)> change;  // what the user does there, the closing included
        std::function<void()> after;
    };
    const Road roads[] = {
        {"cmdLift", "Config",
         [&](platform::Form& c) {
             click(c, "LiftOpt4");
             click(c, "Command1");
         },
         [] {
             EXPECT_EQ(Pgm.MultiLift, -1);
             // A new toolbar, with the Multi-Lift caption.
             platform::Form* again = platform::Forms::Find(kToolbarForm);
             // The choice replaces the toolbar instead of just closing it, so a new one must be
             // registered and visible by now.
             ASSERT_NE(again, nullptr);
             EXPECT_TRUE(again->isVisible());
             EXPECT_EQ(again->findChild<QPushButton*>("cmdLift")->text().toStdString(), "Lift Options");
         }},
        {"cmdWetBulb", "Diagram",
         [&](platform::Form& d) {
             // The first tab is chosen by a click on the tab bar, because the box clicked next has
             // to be visible before the helper accepts it.
             QTabBar* tabs = d.findChild<QTabWidget*>("SSTab1")->tabBar();
             QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
             click(d, "SSCheck12");
             click(d, "SSCommand6");
             click(d, "SSCommand2");
         },
         [&] {
             EXPECT_EQ(Cfg.AnalysesBox, 0);
             // The new layout closes the toolbar; the menu brings it back.
             EXPECT_FALSE(platform::Forms::IsLoaded(kToolbarForm));
             EXPECT_TRUE(platform::FindMenuItem(&w, "mnuAnalyze")->isEnabled());
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.window);
        // The first road leaves a new toolbar standing and the second one closes it, so one is
        // shown just where none is visible.
        if (!ToolbarWindow.Visible()) ToolbarWindow.Show(false);
        // A guarded pointer turns null when the window is deleted. That lets the test tell a
        // toolbar that is out of the registry but alive from one that is really gone.
        const QPointer<platform::Form> bar = platform::Forms::Find(kToolbarForm);
        ASSERT_TRUE(bar);
        // The press goes through the window system's path, so the toolbar has to be on the screen
        // before it is sent.
        test::WaitUntilExposed(*bar);
        auto* button = bar->findChild<QPushButton*>(road.button);
        ASSERT_NE(button, nullptr);
        // The press opens the window; the mouse button is let go while it is up.
        bool seen = false, unloadedAtOnce = false;
        // The timers are tied to this object. When it goes out of scope at the end of the pass
        // they are dropped, so no late look can run on variables that are gone.
        QObject lookout;
        std::function<void()> look = [&] {
            platform::Form* f = platform::Forms::Find(road.window);
            if (!f || !f->isVisible()) {
                QTimer::singleShot(10, &lookout, look);
                return;
            }
            seen = true;
            // The release arrives while the press is still being handled further up the call
            // stack, as it does when a user lets go of the button over the newly opened window.
            // The old toolbar must survive this.
            QTest::mouseRelease(button, Qt::RightButton);
            test::WaitUntilExposed(*f);
            road.change(*f);
            // Taken inside the press: the object still exists, yet the registry no longer knows
            // it. Deleting it at once would destroy the button whose handler is still running.
            unloadedAtOnce = bar && !platform::Forms::IsLoaded(kToolbarForm);
        };
        QTimer::singleShot(10, &lookout, look);
        // Does not return until the options window has closed, since that window's event loop runs
        // inside the handler of this press.
        QTest::mousePress(button, Qt::RightButton);
        ASSERT_TRUE(seen);
        // A window that was unloaded and one that is merely hidden both pass. The Diagram window
        // may still be loaded, which is why it is unloaded at the end of the test.
        EXPECT_FALSE(platform::Forms::Find(road.window) && platform::Forms::Find(road.window)->isVisible());
        EXPECT_TRUE(unloadedAtOnce) << "the old toolbar is kept only for its press, out of the registry";
        // Carries out the pending deletions now; without it the check below would depend on when
        // the event loop next gets to them.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(bar) << "the old toolbar is deleted once its press is over";
        road.after();
    }
    platform::Forms::Unload(kToolbarForm);
    platform::Forms::Unload("Diagram");
    ToolbarWindow = keptWindow;
    AnalyzeToolbar = keptToolbar;
    CommandWindows = keptCommands;
    DiagramOptions = keptDiagramOptions;
}

TEST_F(AnalysisOptionWindowsTest, TheStartUpsMessagePixIsAnEmptyWindowCreatedWithoutBeingShown) {
    MessagePixGetSpeedInfo();
    auto* pix = dynamic_cast<tools::MessagePix*>(platform::Forms::Find("MessagePix"));
    // The window has to exist after the call although it was never shown, so being registered and
    // being visible are checked apart.
    ASSERT_NE(pix, nullptr);
    EXPECT_FALSE(pix->isVisible());
    EXPECT_EQ(pix->windowTitle().toStdString(), "Form1");
    EXPECT_EQ(pix->size(), QSize(tools::kMessagePixWidth / 15, tools::kMessagePixHeight / 15));
    platform::Forms::Unload("MessagePix");
}

// The stability bars drawn from the wind: their help is the program's MessagePix, shown modally.
TEST_F(AnalysisOptionWindowsTest, TheWindDrawnStabilityBarsShowTheEmptyMessagePix) {
    Cfg.BarsMode_s = "Wind";
    WhileOpen<tools::MessagePix>(
        "MessagePix",
        [] {
            // The other flags are cleared first, so the help asked for can only be that of the
            // stability bars.
            Hot.Flags = {};
            Hot.Flags.HotStabilityBars = 1;
            HotInfo(2000);
        },
        [](tools::MessagePix& pix) {
            EXPECT_EQ(pix.windowTitle().toStdString(), "Form1");
            // Unloading the window from inside its own modal loop ends that loop and lets the help
            // call return.
            platform::Forms::Unload("MessagePix");
        });
    EXPECT_FALSE(platform::Forms::IsLoaded("MessagePix"));
    // The hot flags are not part of the fixture's reset, so the one raised here is cleared by the
    // test itself.
    Hot.Flags = {};
}

// The fog index table through the main window's "Fog Index Table", on the OUN sounding.
class FogTableTest : public AnalysisOptionWindowsTest {
protected:
    // The base runs first because it creates the folders and registers the windows; the sample is
    // looked up afterwards, and without it the tests of this class are skipped.
    void SetUp() override {
        AnalysisOptionWindowsTest::SetUp();
        // Every table opens over the Norman sounding.
        sample = test::RealSample("wyoming/OUN_2011052212.txt");
        VELT_SKIP_WITHOUT_SAMPLE(!sample.empty(), "wyoming/OUN_2011052212.txt");
    }
    // Opens the table; `inside` runs once the window shows its first table.
    // `answers` queues what the opening will be asked.
    void WithTable(const std::function<void(FogTable&)>& inside, const std::function<void()>& answers = {}) {
        ASSERT_FALSE(sample.empty()) << test::kRealDataSkipped;
        // The sounding is opened once per test. Later calls in the same test find the main window
        // loaded and go on with the same sounding and the settings the earlier openings left.
        if (!platform::Forms::IsLoaded("Sounding")) {
            OpenSounding(sample);
            ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
        }
        // Cleared after the sounding was opened, so the prompts counted in a test belong to the
        // table. Answers the opening itself needs must therefore come through `answers`, queued
        // before the window appears.
        prompts.clear();
        if (answers) answers();
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        WhileShown<FogTable>(w, "mnuFog", "FogTable", [&](FogTable& t) {
            QApplication::processEvents();
            inside(t);
        });
    }
    // Joins the text of both table files, so one comparison tells whether either of them was
    // written.
    static std::string Files() {
        return test::ReadAll(FogTableFileName(1)) + "|" + test::ReadAll(FogTableFileName(2));
    }
    // The row of a predictor in a table.
    static long Row(int16_t type, const std::string& name) {
        // Rows count from 1. An unknown name marks the test as failed and answers row 1, so that
        // the caller's array access stays within bounds while the test runs on to its end.
        for (long i = 1; i <= FogTbl.FogPredictorCount; ++i)
            if (FogTbl.FogPredictorName(type, i) == name) return i;
        ADD_FAILURE() << name;
        return 1;
    }
    std::string sample;
};

TEST_F(FogTableTest, TheSpecialPredictorsNoticeComesOnceAndIsRememberedInTheStateFile) {
    WithTable([&](FogTable& t) {
        // The notice was already asked and answered while the window opened. Changing to the other
        // tab and back below must not bring it up again.
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].title, "Special Fog Predictors");
        // The window starts with the radiation table, which is why the tests that need advection
        // click Option1[0] first.
        EXPECT_EQ(t.shownType(), kRadiationFog);
        EXPECT_EQ(t.SSTab1->currentIndex(), 0);
        t.SSTab1->setCurrentIndex(1);
        t.SSTab1->setCurrentIndex(0);
        EXPECT_EQ(prompts.asked().size(), 1u);
        // Leaves without storing the tables. The state file is written all the same, as the lines
        // after this block read it.
        t.SSCommand2->click();
    }, [&] { prompts.answer(platform::answer::OK); });
    vb::ItemReader r = vb::ItemReader::FromFile(FogTableStateFile());
    EXPECT_EQ(r.readString(), "This is a VELT system file -- Do Not Alter.");
    EXPECT_EQ(r.readString(), "6946");
    // Items are handed out in file order, so the two place values have to be read even though they
    // are not compared; the fields after them could not be reached otherwise.
    r.readInteger();
    r.readInteger();
    EXPECT_EQ(r.readInteger(), 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(r.readString(), "");
    EXPECT_TRUE(r.readBoolean());
    // A new start of the program: the flag comes from the file.
    FogTableState = {};
    // No answer is queued this time, and the prompt list must still be empty at the end: the
    // notice is not due again after a restart.
    prompts.clear();
    WithTable([&](FogTable& t) {
        t.SSTab1->setCurrentIndex(1);
        t.SSCommand2->click();
    });
    EXPECT_TRUE(prompts.asked().empty());
    // The record was reset to 0 above, so the -1 can only have been read from the file.
    EXPECT_EQ(FogTableState.FogSpecialNotice, -1);
}

TEST_F(FogTableTest, BoxesShowAndKeepTheirValuesAndOkRefusesRangesThatRunTheWrongWay) {
    // Marks the notice as shown, so that no prompt comes up during the opening and the counts
    // below concern the range checks.
    FogTableState.FogSpecialNotice = -1;
    WithTable([&](FogTable& t) {
        // The radiation defaults: MRi with "#.000", the outer wind values, no last "*".
        const long mri = Row(kRadiationFog, "MRi: Modified Richardson Index (UPS) *");
        // The stored name ends in a "*", which the row lookup needs and the label must not show.
        // The values 0.025 and 0.040 appear with three decimals and no leading zero.
        EXPECT_EQ(t.Text2[mri]->text(), ".025");
        EXPECT_EQ(t.Text3[mri]->text(), ".040");
        EXPECT_EQ(t.Label1[mri]->text(), "MRi: Modified Richardson Index (UPS) ");
        EXPECT_EQ(t.Text4->text(), "2");
        EXPECT_EQ(t.Text5->text(), "10");
        EXPECT_FALSE(t.Text4->isHidden());
        EXPECT_EQ(t.SSCommand3->text(), "Restore original Radiation values");
        EXPECT_EQ(t.SSCommand6->text(), "UTC (Z) Offset:  +0 hours");
        // Weights beyond 0 to 10, the cloud cover beyond 0 to 4.
        struct Case {
            QLineEdit* box;
            const char* typed;
            const char* shown;
        };
        const long cloud = Row(kRadiationFog, "Cloud Cover (4ths)");
        const Case cases[] = {{t.Text1[1], "12", "10"}, {t.Text1[1], "-1", "0"}, {t.Text1[1], "7", "7"},
                              {t.Text2[cloud], "5", "4"}, {t.Text2[cloud], "-2", "0"}, {t.Text2[cloud], "3", "3"}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            // Setting the text is enough here: these boxes correct themselves at every change,
            // without waiting for the focus to leave as the fog layer boxes do.
            c.box->setText(c.typed);
            EXPECT_EQ(c.box->text().toStdString(), c.shown);
        }
        // The last text typed into each box is stored at once, before OK: the weight of 7 and the
        // cloud value of 3, not the corrected ones before them.
        EXPECT_EQ(FogTbl.FogPredictorWeight(kRadiationFog, 1), 7);
        EXPECT_FLOAT_EQ(FogTbl.FogThreshold1(kRadiationFog, cloud), 3);
        // A month value of 11 is refused with its message.
        prompts.clear();
        prompts.answer(platform::answer::OK);
        t.Text7[3]->setText("11");
        EXPECT_FALSE(t.Special_Validate(t.Text7[3]));
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, "Value #11  is not permitted.");
        EXPECT_EQ(prompts.asked()[0].title, "Data range error");
        t.Text7[3]->setText("6");
        EXPECT_TRUE(t.Special_Validate(t.Text7[3]));
        // The accepted 6 has reached the table, so the refused 11 left nothing behind that blocks
        // a later value.
        EXPECT_EQ(FogTbl.FogMonthWeight(kRadiationFog, 3), 6);
        // Restore brings back the radiation defaults with the outer wind values.
        const long wind = Row(kRadiationFog, "Surface Wind Speed (kt)");
        t.Text2[wind]->setText("1");
        t.Text4->setText("0");
        // One press has to restore both the row edited above and the outer wind box beside it,
        // which are 5 to 8 and 2 to 10 by default.
        t.SSCommand3->click();
        EXPECT_EQ(t.Text2[wind]->text(), "5");
        EXPECT_EQ(t.Text3[wind]->text(), "8");
        EXPECT_EQ(t.Text4->text(), "2");
        EXPECT_EQ(t.Text5->text(), "10");
        // Row 0 holds the outer wind values, apart from the predictors, which start at row 1. The
        // restored 2 in the box must be stored there as well.
        EXPECT_FLOAT_EQ(FogTbl.FogThreshold1(kRadiationFog, 0), 2);

        // The advection table: RH 90 and 75, then equal values, fail; nothing is written.
        const std::string stored = Files();
        t.Option1[0]->click();
        EXPECT_EQ(t.shownType(), kAdvectionFog);
        EXPECT_TRUE(t.Text4->isHidden());
        const long rh = Row(kAdvectionFog, "RH% (Mean: Sfc to 3000 ft)");
        t.Option1[1]->click();
        // With 90 on the left, 75 on the right runs the wrong way and 90 is equal; both are
        // refused, since the right value has to be strictly larger for this predictor.
        for (const char* right : {"75", "90"}) {
            SCOPED_TRACE(right);
            t.Option1[0]->click();
            t.Text2[rh]->setText("90");
            t.Text3[rh]->setText(right);
            // OK is pressed with the radiation table in view, so the refusal shows that the check
            // also covers the table that is not shown.
            t.Option1[1]->click();
            prompts.clear();
            prompts.answer(platform::answer::OK);
            t.SSCommand1->click();
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].title, "Threshold value problem");
            EXPECT_EQ(prompts.asked()[0].text.rfind("Advection Fog Parameter:  RH% (Mean: Sfc to 3000 ft)\r\n\r\n"
                                                    "This parameter must have the larger value in the right-box",
                                                    0),
                      0u)
                << prompts.asked()[0].text;
            EXPECT_TRUE(t.isVisible());
            // Back on the table shown before OK.
            EXPECT_EQ(t.shownType(), kRadiationFog);
            EXPECT_EQ(t.SSCommand3->text(), "Restore original Radiation values");
            // The refused OK wrote neither table, so the files still equal the text taken before
            // the edits.
            EXPECT_EQ(Files(), stored);
        }
        // Cancel: the files stay, the edits stay in memory.
        t.SSCommand2->click();
    });
    const long rh = Row(kAdvectionFog, "RH% (Mean: Sfc to 3000 ft)");
    // Cancel does not take the edit out of memory: the 90 typed last is still there.
    EXPECT_FLOAT_EQ(FogTbl.FogThreshold2(kAdvectionFog, rh), 90);
    // The next opening shows the stored tables again; the radiation defaults pass OK.
    FileCmd.OptionsChanged = 0;
    RunTrace = {};
    RunTrace.On = true;
    WithTable([&](FogTable& t) {
        EXPECT_FLOAT_EQ(FogTbl.FogThreshold2(kAdvectionFog, rh), 90);
        const long tpw = Row(kRadiationFog, "Total Precipitable Water (cm)");
        // Left 2 and right 1 is the right way round for this row: in the radiation table names
        // beginning "Tota" mean fog by smaller values, so OK must accept it.
        EXPECT_EQ(t.Text2[tpw]->text(), "2");
        EXPECT_EQ(t.Text3[tpw]->text(), "1");
        // The one edit of this opening, which makes OK report a change and leads to the new
        // analysis counted below.
        t.Text1[tpw]->setText("3");
        prompts.clear();
        t.SSCommand1->click();
        EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
    });
    EXPECT_EQ(FogTbl.FogPredictorWeight(kRadiationFog, Row(kRadiationFog, "Total Precipitable Water (cm)")), 3);
    // An edit with a sounding loaded analyses again; OK without an edit does not.
    EXPECT_GE(Analyses(), 1);
    // A fresh trace, so the run caused by the edited opening is not counted for the unedited one
    // that follows.
    RunTrace = {};
    RunTrace.On = true;
    WithTable([&](FogTable& t) { t.SSCommand1->click(); });
    EXPECT_EQ(Analyses(), 0);
    RunTrace = {};
}

TEST_F(FogTableTest, TheUtcButtonOpensTheProgramOptionsAtDatesAndFonts) {
    FogTableState.FogSpecialNotice = -1;
    int16_t tab = -1;
    WithTable([&](FogTable& t) {
        // A recorder stands in for the Program Options window and notes the tab requested at the
        // moment of the call. It refers to the local variable above, and the fixture's reset drops
        // it before the next test.
        CommandWindows.Config = [&] { tab = FileCmd.ConfigTab; };
        // Changed while the table is open, so the caption below shows that it is renewed after the
        // options return. The format puts a space before the minus sign, hence three spaces after
        // the colon.
        Pgm.UTCoffset = -6;
        t.Option1[0]->click();
        t.SSCommand6->click();
        EXPECT_EQ(t.SSCommand6->text(), "UTC (Z) Offset:   -6 hours");
        // Coming back from the options must not switch the table to radiation, the one it opens
        // with.
        EXPECT_EQ(t.shownType(), kAdvectionFog);
        t.SSCommand2->click();
    });
    // Compared after the table has closed; the start value of -1 would remain if the button had
    // not asked for the options at all.
    EXPECT_EQ(tab, 4);
}

}  // namespace
}  // namespace velt
