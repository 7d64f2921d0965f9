// The main window's diagram across its window after the screen is measured again, on a wide
// screen (offscreen, as the program's CTest environment describes it): Program Options' OK and
// Screen Reset, at the window's opening size and maximised.
#include <gtest/gtest.h>

// The test's clicks travel as the window system's do: to the window, which hands them to the
// control under the mouse.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

#include "app/startup/ProgramConstants.h"
#include "app/ui/QtScreens.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/Monitors.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "tools/options/ui/ConfigWindow.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

class ProgramOptionsStretchTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = dir.path() + "/program/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
        for (const std::string& f : {Paths.DriveP + "help", Paths.DriveUser, Paths.DriveD}) fs::create_directories(f);
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN", "velt.ico"})
            fs::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
        RegisterSoundingWindow();
        RegisterOptionWindows();
        // The screens as the program asks them, measured as its start-up does.
        keptScreens = SetScreenProvider(&screens);
        ResolutionFind();
    }
    void TearDown() override {
        CloseSoundingWindow();
        SetScreenProvider(keptScreens);
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Words = {};
        Modes = {};
        Display = {};
        Layout = {};
        MainWin = {};
        FileCmd = {};
        Screen = {};
        Cfg = {};
        Sys = {};
        CommandWindows.Config = nullptr;
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
        Pgm = {};
        Pgm.DefaultDiagram_s = "Main";
    }
    static void Settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    SoundingWindow& OpenOun() {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        Settle();
        prompts.answerFiles({test::Fixture("golden/oun_2011052212.raw")});
        w.RunCommand("mnuOpen");
        QApplication::setActiveWindow(&w);
        Settle();
        return w;
    }
    // The rightmost column of the window's picture with anything drawn in it between the
    // diagram's top and bottom: the right end of the diagram and its columns.
    static int RightmostDrawn(const platform::Surface& s) {
        const long paper = platform::QBColor(Pgm.ScreenColor);
        const int top = s.ToPixelY(Layout.DiagTop), bottom = s.ToPixelY(Layout.DiagBottom);
        for (int x = s.PixelWidth() - 1; x >= 0; --x)
            for (int y = top; y <= bottom; y += 2)
                if (s.Point(s.FromPixelX(x), s.FromPixelY(y)) != paper) return x;
        return -1;
    }
    // Options > Program Options: the Parcel Lifting & CAPE tab, Multi-Lift Options clicked, OK.
    static void MultiLiftTurnedWithOk(SoundingWindow& w) {
        bool seen = false;
        std::function<void()> look = [&] {
            auto* c = dynamic_cast<Config*>(platform::Forms::Find("Config"));
            if (!c || !c->isVisible()) {
                QTimer::singleShot(10, look);
                return;
            }
            seen = true;
            QApplication::setActiveWindow(c);
            auto* tabs = c->findChild<QTabWidget*>("SSTab1");
            ASSERT_NE(tabs, nullptr);
            int parcel = -1;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(c->LiftOpt4)) parcel = i;
            ASSERT_GE(parcel, 0);
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(parcel).center());
            ASSERT_TRUE(c->LiftOpt4->isVisible());
            const bool ticked = c->LiftOpt4->isChecked();
            QTest::mouseClick(c->LiftOpt4, Qt::LeftButton, {}, QPoint(8, c->LiftOpt4->height() / 2));
            EXPECT_NE(c->LiftOpt4->isChecked(), ticked);
            QTest::mouseClick(c->Command1, Qt::LeftButton);
        };
        QTimer::singleShot(10, look);
        platform::FindMenuItem(&w, "mnuProgram")->trigger();
        ASSERT_TRUE(seen);
        EXPECT_FALSE(platform::Forms::IsLoaded("Config"));
        QApplication::setActiveWindow(&w);
        Settle();
    }

    QtScreens screens;
    ScreenProvider* keptScreens = nullptr;
    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

// The screen measured again leaves the screen's own stretch; the window's diagram keeps the
// stretch of the window's size and reaches as far right as before, also after Refresh.
TEST_F(ProgramOptionsStretchTest, TheDiagramKeepsItsWidthWhenTheScreenIsMeasuredAgain) {
    SoundingWindow& w = OpenOun();
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    const QRect screen = w.screen()->availableGeometry();
    ASSERT_GT(screen.width() * 3, screen.height() * 4) << "the wide screen of the program's CTest environment";
    struct Road {
        const char* what;
        std::function<void(SoundingWindow&)> run;
    };
    const Road roads[] = {
        {"Program Options, Multi-Lift, OK", MultiLiftTurnedWithOk},
        {"Screen Reset", [](SoundingWindow& m) { platform::FindMenuItem(&m, "mnuReset")->trigger(); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(maximised ? "maximised" : "opening size");
            w.showNormal();
            Settle();
            if (maximised) w.showMaximized();
            Settle();
            ASSERT_EQ(w.isMaximized(), maximised);
            const platform::Surface& s = w.diagram()->surface();
            const int before = RightmostDrawn(s);
            // The drawing reaches the window's right part: on this screen a diagram drawn at the
            // screen's own stretch ends at three quarters of the window.
            ASSERT_GT(before, s.PixelWidth() * 9 / 10);
            road.run(w);
            Settle();
            EXPECT_NEAR(RightmostDrawn(s), before, 2);
            platform::FindMenuItem(&w, "mnuRefreshed")->trigger();
            Settle();
            EXPECT_NEAR(RightmostDrawn(s), before, 2) << "after Refresh";
        }
    }
}

}  // namespace
}  // namespace velt
