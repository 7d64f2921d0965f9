// The windows of the hodograph views, offscreen with scripted prompts: the Hodograph Options
// entries and their checks, the storm-motion entry, Apply, Undo and Save as Default over the
// Norman sounding in the main window, the Custom View panel's dialog, the videos, the 3-D
// hodogram options' depth, and the ways the main window reaches them (the view commands, the
// presses on the views, the frontal buttons).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QLabel>
#include <QRadioButton>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <QCheckBox>
#include <set>
#include <filesystem>
#include <functional>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/AlertCheck.h"
#include "analysis/WindLayers.h"
#include "analysis/LookupTables.h"
#include "analysis/tests/WyomingListing.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/PrintHooks.h"
#include "core/Procedure.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/HodoFront.h"
#include "analysis/ThermalWindFronts.h"
#include "diagram/FrontPanels.h"
#include "analysis/HodoGeometry.h"
#include "diagram/HodoState.h"
#include "diagram/Hodogram3D.h"
#include "diagram/ReferenceCurves.h"
#include "mainwindow/tests/RecordingPrintDevice.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FrontButtons.h"
#include "mainwindow/HodoOptions.h"
#include "mainwindow/HodographView.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/ui/HodographDialogs.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/RecordingSurface.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "tools/printing/PrintCommand.h"
#include "tools/printing/PrintPlotState.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

class HodographWindowsTest : public test::SoundingWindowFixture {
protected:
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scopedPrompts{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
    test::TempDir dir;

    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveAllUsers = Tables();
        Paths.DriveD = dir.path() + "/data/";
        fs::create_directories(Paths.DriveUser);
        fs::create_directories(Paths.DriveD);
        Pgm.ScreenColor = 15;
        platform::Forms::Register<SoundingWindow>("Sounding");
        RegisterHodographWindows();
    }
    void TearDown() override {
        for (const char* n : {"Hodogram", "Hodogram3D", "HodoFrontForm"}) {
            Words.MSG = "close";
            if (auto* f = platform::Forms::Find(n)) f->hide();
            platform::Forms::Unload(n, platform::unloadmode::AppWindows);
        }
        Draw.DrawSurface = Draw.MainWindowSurface;
        MainWin.SoundingAltered = 0;
        CloseSoundingWindow();
        CommandWindows.Hodogram = CommandWindows.Hodogram3D = nullptr;
        HodoFrontFormWindow = nullptr;
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Display = {};
        MainWin = {};
        Readout = {};
        Hot = {};
        Cfg = {};
        Pgm = {};
        Sys = {};
        Proc = {};
        Screen = {};
        Refs = {};
        HodoView = {};
        HodoWork = {};
        HodoFront = {};
        FrontPanel = {};
        FrontButtons = {};
        Hodo3DState = {};
        HodoOptions = {};
        Hodo = {};
        Hodo3D = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }

    // The Norman sounding opened in the main window, shown in the view of the menu item given.
    SoundingWindow& OpenNorman(const std::string& sample, const char* view) {
        test::LoadWyomingListing(sample);
        Snd.VELTINFO = "Norman";
        const std::string path = Paths.DriveD + "OUN_2011052212.RAW";
        SaveRAW(path, 0, 0, 0, 0, 0);
        ClearData();
        Snd = {};
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        prompts.answerFiles({path});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
        if (view) platform::FindMenuItem(&w, view)->trigger();
        QApplication::processEvents();
        return w;
    }
    // The dialog loaded and shown without the modal loop, as its opener would show it.
    static Hodogram& Options() {
        auto& d = platform::Forms::Load<Hodogram>("Hodogram");
        d.show();
        // The window's own activation first, so that it cannot come after the test's clicks.
        QApplication::processEvents();
        d.Form_Activate();
        return d;
    }
    static void Click(QAbstractButton* b) {
        ASSERT_NE(b, nullptr);
        b->click();
        QApplication::processEvents();
    }
    static void Type(Hodogram& d, const char* box, const std::string& text) {
        auto* t = d.Control<QLineEdit>(box);
        ASSERT_NE(t, nullptr) << box;
        t->setText(platform::ToQString(text));
    }
    // A press and its release at a point of the diagram's units. The release is queued first, so
    // that a handler which waits for it (a held arrow of the 3-D panel) sees it arrive.
    static void Press(SoundingWindow& w, double x, double y, Qt::MouseButton b) {
        QWidget* view = w.diagram();
        const platform::Surface& s = w.diagram()->surface();
        const QPointF at(s.ToPixelXF(x / Screen.ws), s.ToPixelYF(y));
        QApplication::postEvent(
            view, new QMouseEvent(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), b, Qt::NoButton, Qt::NoModifier));
        QMouseEvent down(QEvent::MouseButtonPress, at, view->mapToGlobal(at), b, b, Qt::NoModifier);
        QApplication::sendEvent(view, &down);
        QApplication::processEvents();
    }

};

TEST_F(HodographWindowsTest, TheOptionsEntriesAndTheirChecks) {
    Hodogram& d = Options();
    // The millibar spin: up the ladder to 850 and no further, down again to 1.
    Cfg.MBLimit = 1;
    std::vector<float> up;
    for (int k = 0; k < 20; ++k) {
        Click(d.SpinButton1Up);
        up.push_back(Cfg.MBLimit);
    }
    std::vector<float> expected{5, 10, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 850};
    EXPECT_EQ(up, expected);
    EXPECT_EQ(d.SSPanel1->text(), "850");
    EXPECT_EQ(Cfg.AutoMBSelect, 0);
    for (int k = 0; k < 19; ++k) Click(d.SpinButton1Down);
    EXPECT_EQ(Cfg.MBLimit, 1);
    Click(d.SpinButton1Down);
    EXPECT_EQ(Cfg.MBLimit, 1);
    Cfg.MBLimit = 30;
    Click(d.SpinButton1Up);
    EXPECT_EQ(Cfg.MBLimit, 80);
    Cfg.MBLimit = 30;
    Click(d.SpinButton1Down);
    EXPECT_EQ(Cfg.MBLimit, 1);

    // The boxes: what is stored when the focus leaves, or the message that keeps it there.
    struct Case {
        const char* box;
        std::string typed;
        std::function<double()> setting;
        double stored;         // when accepted
        const char* title;     // the message's title when refused, else empty
        const char* message;
    };
    Cfg.HodoDepthTop = 3;
    const Case cases[] = {
        {"Text8", "3", [] { return Cfg.HodoDepthBase; }, 2, "", ""},
        {"Text8", "-2", [] { return Cfg.HodoDepthBase; }, 1, "", ""},
        {"Text7", "0", [] { return Cfg.HodoMaxWind; }, 1, "", ""},
        {"Text7", "999", [] { return Cfg.HodoMaxWind; }, 300, "", ""},
        {"Text2", "12a", [] { return Hodo.ThermalWindAngle; }, 10, "Data error", "Only integer values are allowed."},
        {"Text2", "30", [] { return Hodo.ThermalWindAngle; }, 10, "Data range error", "Range is 0 to 25 degress."},
        {"Text2", "", [] { return Hodo.ThermalWindAngle; }, 0, "", ""},
        {"Text4", "", [] { return Hodo.AdvectionPercent; }, 50, "Data range error", "Range is 1% to 100%"},
        {"Text5", "0.05", [] { return Hodo.FrontGradientMin; }, 0.05f, "", ""},
        {"Text5", "5e-2", [] { return Hodo.FrontGradientMin; }, 0.05f, "Data error", "Only numeric values are allowed."},
        {"Text5", ".1", [] { return Hodo.FrontGradientMin; }, 0.05f, "Data range error",
         "Range is 0.01 to 0.09 \xB0" "C/nm."},
        {"Text6", "120", [] { return Hodo.FrontSlope; }, 120, "", ""},
        {"Text6", "45.6", [] { return Hodo.FrontSlope; }, 120, "Data error", "Only integer values are allowed."},
        {"Text6", "301", [] { return Hodo.FrontSlope; }, 120, "Data range error", "Range is 30 to 300"},
    };
    for (const Case& c : cases) {
        prompts.clear();
        if (*c.title) prompts.answer(platform::answer::OK);
        Type(d, c.box, c.typed);
        const bool accepted = d.LeaveBox(d.Control<QLineEdit>(c.box));
        EXPECT_EQ(accepted, !*c.title) << c.box << " " << c.typed;
        EXPECT_FLOAT_EQ(static_cast<float>(c.setting()), static_cast<float>(c.stored)) << c.box << " " << c.typed;
        if (*c.title) {
            ASSERT_EQ(prompts.asked().size(), 1u) << c.box << " " << c.typed;
            EXPECT_EQ(prompts.asked()[0].title, c.title);
            EXPECT_EQ(prompts.asked()[0].text, c.message);
        } else {
            EXPECT_TRUE(prompts.asked().empty()) << c.box << " " << c.typed;
        }
    }
    // The accepted base shows as stored.
    Type(d, "Text8", "3");
    d.LeaveBox(d.Control<QLineEdit>("Text8"));
    EXPECT_EQ(d.Control<QLineEdit>("Text8")->text(), "2");

    // A stored interval of 100 marks the hidden choice only; the visible " 100 " stores 101.
    Hodo.ThermalWindInterval = 100;
    d.ApplyHodo();
    for (const char* n : {"SSOption22", "SSOption23", "SSOption25", "SSOption26"})
        EXPECT_FALSE(d.Control<QRadioButton>(n)->isChecked()) << n;
    EXPECT_TRUE(d.Control<QRadioButton>("SSOption24")->isChecked());
    Click(d.Control<QRadioButton>("SSOption26"));
    EXPECT_EQ(Hodo.ThermalWindInterval, 101);
    EXPECT_EQ(d.Control<QRadioButton>("SSOption26")->text(), " 100 mb");
}

TEST_F(HodographWindowsTest, AMaximumSpeedTypedPastTheIntegerRangeIsHeldAtItsLimit) {
    Hodogram& d = Options();
    Cfg.HodoManualScale = 1;
    d.ApplyHodo();
    auto* box = d.Control<QLineEdit>("Text7");
    ASSERT_TRUE(box->isEnabled());
    for (const auto& [typed, stored] : {std::pair{"40000", 300}, {"-40000", 1}, {"300.4", 300}}) {
        prompts.clear();
        Cfg.HodoMaxWind = 50;
        box->setFocus();
        box->selectAll();
        for (QChar ch : QString(typed)) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &key);
        }
        ASSERT_EQ(box->text(), typed);
        // The user tabs on to the next control.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &leave);
        QApplication::processEvents();
        EXPECT_EQ(Cfg.HodoMaxWind, stored) << typed;
        EXPECT_EQ(box->text(), QString::number(stored)) << typed;
        EXPECT_TRUE(prompts.asked().empty()) << typed << " " << Words.StoredError;
    }
}

TEST_F(HodographWindowsTest, TheManualStormMotionIsShownAndTypedInTheDisplayUnit) {
    Hodogram& d = Options();
    Cfg.WindUnits_s = "M/S";
    Snd.StormMotion = "300/10";
    d.ApplyHodo();
    auto* box = d.Control<QLineEdit>("Text1");
    EXPECT_EQ(box->text(), "300/5.1");
    EXPECT_EQ(d.Control<QLabel>("Label2")->text(), "Format: Direction/Speed  (m/s)");
    Type(d, "Text1", "300/5");
    EXPECT_TRUE(d.LeaveBox(box));
    EXPECT_EQ(Snd.StormMotion, "300/9.7");
    EXPECT_EQ(box->text(), "300/5.0");

    Cfg.WindUnits_s = "KNOTS";
    d.ApplyHodo();
    for (const char* bad : {"300-10", "0/10", "361/10", "300/0", "300/100"}) {
        Snd.StormMotion = "250/20";
        services.requests.clear();
        Type(d, "Text1", bad);
        EXPECT_FALSE(d.LeaveBox(box)) << bad;
        EXPECT_EQ(Snd.StormMotion, "250/20") << bad;
        EXPECT_EQ(services.requests, std::vector<std::string>{"Beep"}) << bad;
        // Left by the focus: the stored motion is back in the box, still marked.
        EXPECT_EQ(box->text(), "250/20");
        EXPECT_NE(box->styleSheet().indexOf("255, 0, 0"), -1);
    }
    // After Enter the typed text stays.
    Type(d, "Text1", "361/10");
    d.StormEnter();
    EXPECT_EQ(box->text(), "361/10");
    for (const char* good : {"360/99", " 1/1 "}) {
        Type(d, "Text1", good);
        EXPECT_TRUE(d.LeaveBox(box)) << good;
        EXPECT_EQ(Snd.StormMotion, vb::Trim(good));
        EXPECT_EQ(box->styleSheet(), "");
    }
}

TEST_F(HodographWindowsTest, TheEffectiveHelicityChoiceAsksForItsCalculationsFirst) {
    Hodogram& d = Options();
    std::vector<std::string> commands;
    const auto keptRun = MainView.RunCommand;
    struct Case {
        int16_t flag;             // the calculations on (-1) or off before the choice
        int answer;               // the answer to the question, 0 when none is asked
        bool userTurnsThemOn;     // what the user does in the Program Options
        int16_t depth;            // the helicity depth afterwards
        bool commandRun;
    };
    const Case cases[] = {
        {-1, 0, false, 9, false},
        {0, platform::answer::Cancel, false, 2, false},
        {0, platform::answer::OK, false, 2, true},
        {0, platform::answer::OK, true, 9, true},
    };
    for (const Case& c : cases) {
        prompts.clear();
        commands.clear();
        Pgm.EffectiveSRHflag = c.flag;
        Hodo.HelicityDepth = 2;
        HodoOptions.StormChanged = 0;
        d.ApplyHodo();
        MainView.RunCommand = [&, on = c.userTurnsThemOn](const std::string& item) {
            commands.push_back(item);
            if (on) Pgm.EffectiveSRHflag = -1;
        };
        if (c.answer) prompts.answer(c.answer);
        Click(d.Control<QRadioButton>("SSOption34"));
        EXPECT_EQ(Hodo.HelicityDepth, c.depth) << c.flag << " " << c.answer;
        EXPECT_EQ(prompts.messages().size(), c.answer ? 1u : 0u);
        EXPECT_EQ(commands, c.commandRun ? std::vector<std::string>{"mnuProgram"} : std::vector<std::string>{});
        EXPECT_EQ(d.Control<QRadioButton>("SSOption34")->isChecked(), c.depth == 9);
        EXPECT_EQ(d.Control<QRadioButton>("SSOption12")->isChecked(), c.depth == 2);
        if (c.commandRun) {
            EXPECT_EQ(HodoOptions.StormChanged, -1);
            EXPECT_EQ(d.SSTab1->currentIndex(), 3);
        }
    }
    MainView.RunCommand = keptRun;
}

TEST_F(HodographWindowsTest, UndoAfterTwoAppliesReturnsToTheOpeningButKeepsTheSlope) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    OpenNorman(sample, "mnuHodograph");
    ASSERT_TRUE(MainView.Menus.Checked("mnuHodograph"));
    // Opened over a manual storm motion, which the analysis of Apply keeps as it stands (an
    // automatic one would be worked out again by that analysis).
    Snd.StormMode = "MANUAL";
    Snd.StormMotion = "250/20";
    const int16_t grid = Hodo.HodoGridType;
    Hodogram& d = Options();
    Type(d, "Text1", "200/30");
    d.LeaveBox(d.Control<QLineEdit>("Text1"));
    ASSERT_EQ(Snd.StormMotion, "200/30");
    Click(d.Control<QRadioButton>("SSOption3"));  // the automatic storm motion
    ASSERT_EQ(Snd.StormMode, "AUTO");
    Click(d.Control<QRadioButton>("HodoGrid3"));
    Hodo.FrontSlope = 150;
    Click(d.SSCommand6);
    EXPECT_FALSE(d.SSCommand6->isEnabled());
    EXPECT_TRUE(d.SSCommand4->isEnabled());
    EXPECT_EQ(d.Tag, "UNDO");
    Click(d.Control<QRadioButton>("HodoGrid2"));
    EXPECT_TRUE(d.SSCommand1->isEnabled()) << "a refresh after Apply offers Save as Default again";
    Click(d.SSCommand6);
    Click(d.SSCommand4);
    EXPECT_EQ(Hodo.HodoGridType, grid);
    EXPECT_EQ(Snd.StormMode, "MANUAL");
    EXPECT_EQ(Snd.StormMotion, "250/20");
    EXPECT_EQ(d.Control<QLineEdit>("Text1")->text(), "250/20");
    EXPECT_EQ(Hodo.FrontSlope, 150);
    EXPECT_FALSE(d.SSCommand4->isEnabled());
    EXPECT_TRUE(MainView.Menus.Checked("mnuHodograph"));
}

TEST_F(HodographWindowsTest, SaveAsDefaultKeepsTheDiagramsOwnTopInTheConfiguration) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    OpenNorman(sample, "mnuHodograph");
    struct Case {
        int16_t writable;
        bool written;
    };
    for (const Case c : {Case{0, false}, Case{-1, true}}) {
        const std::string hod = settings::ConfigFile(".HOD"), cfg = settings::ConfigFile(".CFG");
        fs::remove(hod);
        fs::remove(cfg);
        Paths.SettingsWritable = c.writable;
        Hodogram& d = Options();
        Cfg.MBLimit = 254.6f;
        Cfg.MBLimitSaved = 300;
        Hodo.HodoGridType = 2;
        Click(d.SSCommand1);
        EXPECT_EQ(Cfg.MBLimit, 255);
        EXPECT_FALSE(platform::Forms::IsLoaded("Hodogram")) << "Save as Default ends with Close";
        EXPECT_EQ(fs::exists(hod), c.written);
        EXPECT_EQ(fs::exists(cfg), c.written);
        if (c.written) {
            Cfg.MBLimit = 0;
            GetConfig("");
            EXPECT_EQ(Cfg.MBLimit, 300);
            Hodo.HodoGridType = 1;
            GetHodo("");
            EXPECT_EQ(Hodo.HodoGridType, 2);
        }
    }
}

TEST_F(HodographWindowsTest, ForACustomViewPanelTheDialogOnlyApplies) {
    HodoOptions.ViewPanelMode = -1;
    MainWin.HodoFrontMode = -1;
    Hodogram& d = Options();
    EXPECT_FALSE(d.SSCommand1->isVisible());
    EXPECT_FALSE(d.SSCommand4->isVisible());
    EXPECT_FALSE(d.SSTab1->isTabVisible(5));
    EXPECT_FALSE(d.Control<QCheckBox>("SSCheck11")->isHidden());
    // Apply for the panel writes its files and closes, with nothing analysed.
    // Out of the frontal view, any choice offers Apply.
    MainWin.HodoFrontMode = 0;
    d.Form_Activate();
    QApplication::processEvents();
    Click(d.Control<QCheckBox>("SSCheck11"));
    ASSERT_TRUE(d.SSCommand6->isEnabled());
    Click(d.SSCommand6);
    EXPECT_EQ(HodoOptions.ApplyPressed, -1);
    EXPECT_FALSE(platform::Forms::IsLoaded("Hodogram"));
    EXPECT_TRUE(fs::exists(settings::ConfigFile(".HOD")));
}

TEST_F(HodographWindowsTest, TheFrontalViewShowsItsTabAndTheCloseBoxLeavesTheDialogOpen) {
    MainWin.HodoFrontMode = -1;
    Hodogram& d = Options();
    EXPECT_TRUE(d.SSTab1->isTabVisible(5));
    EXPECT_FALSE(d.Control<QRadioButton>("SSOption3")->isEnabled());
    d.close();
    QApplication::processEvents();
    EXPECT_TRUE(platform::Forms::IsLoaded("Hodogram"));
    int esc = 27;
    d.Form_KeyPress(esc);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(platform::Forms::IsLoaded("Hodogram"));
}

TEST_F(HodographWindowsTest, VideosOpenOnlyAsWebPages) {
    // The frontal analyses' tab is there in the frontal view.
    MainWin.HodoFrontMode = -1;
    Hodogram& d = Options();
    struct Case {
        int tab;
        std::vector<std::string> requests;
    };
    const Case cases[] = {
        {0, {"OpenWebAddress https://www.example.com/velt/videos/HodographOptionsFormatTab.mp4"}},
        {4, {}},  // the special displays have no video
        {5, {"OpenWebAddress https://www.example.com/velt/videos/thermalwind.mp4"}},
    };
    for (const Case& c : cases) {
        services.requests.clear();
        prompts.clear();
        // The recording browser opens nothing: the user is told.
        if (!c.requests.empty()) prompts.answer(platform::answer::OK);
        d.SSTab1->setCurrentIndex(c.tab);
        Click(d.Video);
        EXPECT_EQ(services.requests, c.requests) << c.tab;
    }
    // An address that is no web page never reaches the desktop.
    services.requests.clear();
    prompts.clear();
    prompts.answer(platform::answer::OK);
    OpenVideo(VideoAddress("file:///etc/", "x.mp4"));
    EXPECT_TRUE(services.requests.empty());
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Your Internet/Web brower could not be accessed."});
}

TEST_F(HodographWindowsTest, TheHodogramDepthIsTakenWhenTheBoxIsLeft) {
    auto& d = platform::Forms::Load<Hodogram3D>("Hodogram3D");
    d.show();
    Cfg.HodoDepthTop = 3;
    d.ApplyHodo3D();
    for (const char* typed : {"0.5", "abc"}) {
        d.SSCommand6->setEnabled(false);
        d.Text13->setFocus();
        d.Text13->selectAll();
        for (QChar ch : QString(typed)) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(d.Text13, &key);
        }
        // Typing is not overwritten and only enables Apply.
        EXPECT_EQ(d.Text13->text(), typed);
        EXPECT_TRUE(d.SSCommand6->isEnabled());
        EXPECT_EQ(Cfg.HodoDepthTop, 3);
        d.DepthLeft();
        EXPECT_EQ(Cfg.HodoDepthTop, 1) << typed;
        EXPECT_EQ(d.Text13->text(), "1");
        Cfg.HodoDepthTop = 3;
        d.ApplyHodo3D();
    }
    // "Wind Vector" redraws the controls even while loading; an unknown unit shows M/S.
    Cfg.WindUnits_s = "MPH";
    d.ApplyHodo3D();
    EXPECT_TRUE(d.SSOption33->isChecked());
    d.SSOption32->click();
    EXPECT_EQ(Cfg.WindUnits_s, "MPH");
}

TEST_F(HodographWindowsTest, TheHodogramOptionsSaveTheirFileAndUndoToTheSavedValues) {
    const std::string h3d = settings::ConfigFile(".H3D");
    for (const int16_t writable : {0, -1}) {
        fs::remove(h3d);
        Paths.SettingsWritable = writable;
        Hodo3D = {};
        platform::Forms::Unload("Hodogram3D", platform::unloadmode::AppWindows);
        auto& d = platform::Forms::Load<Hodogram3D>("Hodogram3D");
        d.show();
        QApplication::processEvents();
        ASSERT_EQ(Hodo3D.Hodo3DScale_s, "km");
        Click(d.ScaleOpt2);
        EXPECT_EQ(Hodo3D.Hodo3DScale_s, "mi") << "an option takes effect at once";
        Click(d.SSCommand1);
        EXPECT_FALSE(d.isVisible()) << "Save as Default hides the window";
        EXPECT_TRUE(platform::Forms::IsLoaded("Hodogram3D"));
        EXPECT_EQ(fs::exists(h3d), writable == -1);
        // Undo after Save as Default goes back to the saved values, not to those at opening.
        d.show();
        Click(d.ScaleOpt3);
        Click(d.SSCommand6);
        ASSERT_TRUE(d.SSCommand4->isEnabled());
        Click(d.SSCommand4);
        EXPECT_EQ(Hodo3D.Hodo3DScale_s, "mi");
        EXPECT_TRUE(d.ScaleOpt2->isChecked());
        if (writable == -1) {
            Hodo3D.Hodo3DScale_s = "kt";
            GetHodo3D();
            EXPECT_EQ(Hodo3D.Hodo3DScale_s, "mi");
        }
    }
}

TEST_F(HodographWindowsTest, TheMainWindowReachesTheOptionsAndTheFrontalButtons) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenNorman(sample, "mnuHodograph");
    // A right press on the hodograph opens its options, modally.
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* d = platform::Forms::Find("Hodogram");
        opened = d && d->isVisible();
        if (d) static_cast<Hodogram*>(d)->SSCommand2->click();
    });
    const double x = (HodoGeo.HodoBoxLeft + HodoGeo.HodoBoxRight) / 2.0, y = (HodoGeo.HodoBoxTop + HodoGeo.HodoBoxBottom) / 2.0;
    Press(w, x, y, Qt::RightButton);
    EXPECT_TRUE(opened);
    EXPECT_EQ(Hodo.HodoOptionsTab, 2) << "the main window's options open on the storm-motion tab";

    // The frontal view: its panel and buttons; the thermal-wind analysis finds the Norman
    // sounding's frontal layers, so no notice and the buttons that need a layer are enabled.
    platform::FindMenuItem(&w, "mnuHodoFront")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(prompts.messages().empty());
    auto* panel = w.findChild<QFrame*>("SSPanel4");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_GT(HodoFront.FrontsFound, 0);
    EXPECT_TRUE(w.findChild<QPushButton*>("SSCommand18")->isEnabled());
    w.findChild<QPushButton*>("SSCommand17")->click();
    EXPECT_EQ(Hodo.ThermalWindMode_s, "Automatic");
    // Leaving the view hides them.
    platform::FindMenuItem(&w, "mnuSounding")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());

    // The 3-D view: a right press beside the panel opens its options, modeless; the panel turns it.
    platform::FindMenuItem(&w, "mnuHodogram")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(MainView.Menus.Checked("mnuHodogram"));
    Press(w, 3000, 2000, Qt::RightButton);
    auto* options3D = platform::Forms::Find("Hodogram3D");
    ASSERT_NE(options3D, nullptr);
    EXPECT_TRUE(options3D->isVisible());
    options3D->hide();
    const RotationPanelPlace left = RotationPanelBox(RotationButton::Left);
    Press(w, (left.left + left.right) / 2, (left.top + left.bottom) / 2, Qt::LeftButton);
    EXPECT_EQ(HodoView.Hodo3DAzimuth, 1);
    EXPECT_EQ(Hodo3DState.Hodo3DMouseHeld, 0);
}

// The frontal display as the user works its buttons: each layer button shows its own front on
// the hodograph in place of the one before; after "Invert data tables" each row of the table
// reads as the same row drawn on a clean table, and the orientation glyphs' boxes stay white
// inside; and the display is laid out again when the window grows, where all this holds too.
TEST_F(HodographWindowsTest, TheFrontalDisplaysButtonsShowOneFrontAndAWholeTable) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    InstallHodographView();  // the row buttons' selection, as at start-up (the fixture's reset empties it)
    SoundingWindow& w = OpenNorman(sample, "mnuHodoFront");
    ASSERT_TRUE(MainView.Menus.Checked("mnuHodoFront"));
    ASSERT_EQ(HodoFront.FrontCandidateCount, 3);
    const platform::ImageSurface& s = w.diagram()->surface();
    const auto settle = [] {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    };
    const auto row = [&w](int i) { return w.findChild<QPushButton*>(QString("SSCommand14(%1)").arg(i)); };
    // Whether the front of table row k lies on the hodograph as the screen shows it: its colour
    // on both halves of its line, half-way and three quarters out to the outer ring.
    const auto frontShown = [&s](int k) {
        const long r = HodoFront.FrontCandidates(k);
        const double o = FrontLayers.Rows[static_cast<std::size_t>(r)][6];
        const long colour = platform::QBColor(FrontLayers.Rows[static_cast<std::size_t>(r)][11] == 1 ? 12 : 9);
        const QImage shown = s.shown();
        int hits = 0;
        for (const double d : {o, o + 180})
            for (const double f : {0.45, 0.7}) {
                const HodoXY p = ReverseWind(d, HodoGeo.HodoMaxSpeed * f);
                const int px = s.ToPixelX(p.x / Screen.ws), py = s.ToPixelY(p.y);
                bool hit = false;
                for (int dx = -2; dx <= 2 && !hit; ++dx)
                    for (int dy = -2; dy <= 2 && !hit; ++dy)
                        hit = platform::FromQColor(QColor(shown.pixel(px + dx, py + dy))) == colour;
                hits += hit;
            }
        return hits == 4;
    };
    const auto frontsShown = [&] {
        std::vector<int> shown;
        for (int k = 1; k <= HodoFront.FrontCandidateCount; ++k)
            if (frontShown(k)) shown.push_back(k);
        return shown;
    };
    // The table's rows right of the orientation glyphs, and a glyph box's inside.
    const auto rowCells = [&s] {
        std::vector<QImage> cells;
        for (int k = 1; k <= HodoFront.FrontCandidateCount; ++k) {
            const double y0 = HodoFront.FrontTableY + 143.0 * (k + 1) + 5, y1 = y0 + 133;
            // Right of the glyph, to the table's right side or past it as far as the row's text runs.
            const double x0 = HodoFront.FrontRowX[k] + 740, x1 = HodoGeo.HodoBoxRight + 400;
            cells.push_back(s.shown().copy(QRect(QPoint(s.ToPixelX(x0 / Screen.ws), s.ToPixelY(y0)),
                                                 QPoint(s.ToPixelX(x1 / Screen.ws), s.ToPixelY(y1)))));
        }
        return cells;
    };
    // The box's upper corners: a glyph line through its centre passes at most one of them.
    const auto glyphCorner = [&s](int k) {
        const long left = s.Point((HodoFront.FrontRowX[k] + 635) / Screen.ws, HodoFront.FrontRowY[k] + 15);
        const long right = s.Point((HodoFront.FrontRowX[k] + 705) / Screen.ws, HodoFront.FrontRowY[k] + 15);
        return left == 0xFFFFFF ? left : right;
    };
    // The three layer buttons, then Invert.
    const auto workButtons = [&] {
        for (int i : {0, 2, 1}) {
            SCOPED_TRACE("row button " + std::to_string(i + 1));
            ASSERT_NE(row(i), nullptr);
            ASSERT_TRUE(row(i)->isVisible());
            QTest::mouseClick(row(i), Qt::LeftButton);
            settle();
            EXPECT_EQ(HodoFront.FrontLayerPick, i + 1);
            EXPECT_EQ(frontsShown(), std::vector<int>{i + 1});
        }
        QTest::mouseClick(w.findChild<QPushButton*>("SSCommand15"), Qt::LeftButton);
        settle();
        ASSERT_EQ(HodoFront.FrontLayerPick, 2);
        EXPECT_EQ(frontsShown(), std::vector<int>{2});
        const std::vector<QImage> inverted = rowCells();
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(glyphCorner(k), 0xFFFFFF) << "glyph box " << k;
        // The table's headings and rows end inside it: the strip just right of its right side
        // is blank along the whole table (the pressure scale's labels stand further right).
        const int right = s.ToPixelX(HodoGeo.HodoBoxRight / Screen.ws);
        const int top = s.ToPixelY(HodoFront.FrontTableY) + 2;
        const int bottom = s.ToPixelY(HodoFront.FrontTableY + 143.0 * (HodoFront.FrontCandidateMax + 2)) - 2;
        int past = 0;
        for (int x = right + 2; x <= right + 5; ++x)
            for (int y = top; y <= bottom; ++y) past += platform::FromQColor(QColor(s.shown().pixel(x, y))) != 0xFFFFFF;
        EXPECT_EQ(past, 0) << "texts of the table run past its right side at x " << right;
        // The same table drawn afresh: the view again with the inverted order and the same pick.
        platform::FindMenuItem(&w, "mnuHodoFront")->trigger();
        settle();
        ASSERT_EQ(HodoFront.FrontLayerPick, 2);
        const std::vector<QImage> clean = rowCells();
        ASSERT_EQ(clean.size(), inverted.size());
        for (std::size_t k = 0; k < clean.size(); ++k) EXPECT_TRUE(clean[k] == inverted[k]) << "row " << k + 1;
    };
    {
        SCOPED_TRACE("opening size");
        workButtons();
    }

    // Grown to 1600 x 960 (as maximised on a screen of that size): the display takes the whole
    // window at once, in the larger type of the larger window.
    const int narrow = s.PixelWidth();
    w.resize(1600, 960);
    settle();
    ASSERT_GT(s.PixelWidth(), narrow);
    const QImage grown = s.shown();
    int drawnRight = 0;
    for (int x = narrow + 5; x < grown.width(); ++x)
        for (int y = 0; y < grown.height(); y += 4)
            if (platform::FromQColor(QColor(grown.pixel(x, y))) != 0xFFFFFF) ++drawnRight;
    EXPECT_GT(drawnRight, 100) << "the drawing stays at its first size";
    EXPECT_EQ(frontsShown(), std::vector<int>{HodoFront.FrontLayerPick});
    {
        SCOPED_TRACE("1600 x 960");
        Sys.HodoAnalInvert = 0;
        platform::FindMenuItem(&w, "mnuHodoFront")->trigger();
        settle();
        workButtons();
    }
    Sys.HodoAnalInvert = 0;
}

TEST_F(HodographWindowsTest, TheHodoFrontControlComparesTheFourIntervalsAndReturnsOne) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    struct Clear {
        ~Clear() {
            ThermalWind = {};
            FrontPanels = {};
        }
    } clear;
    OpenNorman(sample, nullptr);
    const int16_t winds = Snd.WindLvl;
    const std::vector<int16_t> dir(Snd.DIR.begin(), Snd.DIR.end());
    const std::vector<float> spd(Snd.SPD.begin(), Snd.SPD.end());
    auto windsAsLoaded = [&] {
        EXPECT_EQ(Snd.WindLvl, winds);
        EXPECT_EQ(std::vector<int16_t>(Snd.DIR.begin(), Snd.DIR.end()), dir);
        EXPECT_EQ(std::vector<float>(Snd.SPD.begin(), Snd.SPD.end()), spd);
    };
    auto* main = platform::Forms::Find("Sounding");
    ASSERT_NE(main, nullptr);
    platform::FindMenuItem(main, "mnuHodoFront")->trigger();
    QApplication::processEvents();
    // The front listing of the sounding.
    EXPECT_EQ(HodoFront.FrontText.rfind("Front character: ", 0), 0u) << HodoFront.FrontText;

    // Opened with no parameter word: the gradients, and the word stored.
    Sys.FrontMethod_s.clear();
    Hodo.ThermalWindInterval = 50;
    auto* form = &platform::Forms::Load<HodoFrontForm>("HodoFrontForm");
    EXPECT_EQ(Sys.FrontMethod_s, "Gradient");
    EXPECT_TRUE(form->findChild<QRadioButton*>("Option2")->isChecked());
    // The composite column's frame is drawn.
    EXPECT_EQ(form->Picture()->surface().Point(12200, 6000), 0);
    int withFront = -1;
    for (int n = 0; n < 4; ++n) {
        const QString label = form->findChild<QLabel*>(QString("Label2(%1)").arg(n))->text();
        const bool front = label != "No Front";
        EXPECT_TRUE(front ? label.contains(" / ") : FrontPanels.FrontLabel[n + 1] == "NoFront") << n;
        for (const char* b : {"SSCommand2(%1)", "SSCommand3(%1)"})
            EXPECT_EQ(!form->findChild<QPushButton*>(QString(b).arg(n))->isHidden(), front) << n << " " << b;
        if (front && withFront < 0) withFront = n;
    }
    ASSERT_GE(withFront, 0) << "the Norman sounding has a front at some interval";

    // Esc after a change of parameter keeps the parameter and the opening interval.
    form->findChild<QRadioButton*>("Option3")->click();
    EXPECT_EQ(Sys.FrontMethod_s, "Advection");
    int esc = 27;
    form->Form_KeyUp(esc, 0);
    QApplication::processEvents();
    EXPECT_EQ(Sys.FrontMethod_s, "Advection");
    EXPECT_EQ(Hodo.ThermalWindInterval, 50);
    EXPECT_EQ(FrontButtons.ManualFrontResult, 0);
    windsAsLoaded();

    // A return button leaves its column's interval, the mode and the way back.
    static const double kIntervals[4] = {25, 50, 75, 101};
    for (const int result : {1, 2}) {
        for (int n = 0; n < 4; ++n) {
            form = &platform::Forms::Load<HodoFrontForm>("HodoFrontForm");
            auto* button = form->findChild<QPushButton*>(QString(result == 1 ? "SSCommand2(%1)" : "SSCommand3(%1)").arg(n));
            if (button->isHidden()) {
                form->Unload();
                continue;
            }
            Hodo.ThermalWindMode_s = "Automatic";
            button->click();
            QApplication::processEvents();
            EXPECT_EQ(Hodo.ThermalWindInterval, kIntervals[n]) << n;
            EXPECT_EQ(Hodo.ThermalWindMode_s, "Manual");
            EXPECT_EQ(FrontButtons.ManualFrontResult, result);
            windsAsLoaded();
        }
    }
}

// What the panel draws in each interval column: the row labels, the profile of a column with a
// front (also in the composite) and the mark of the interval in force at opening.
TEST_F(HodographWindowsTest, TheHodoFrontPanelDrawsRowLabelsProfilesAndTheCurrentSelection) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    struct Clear {
        ~Clear() {
            ThermalWind = {};
            FrontPanels = {};
        }
    } clear;
    OpenNorman(sample, nullptr);
    Sys.FrontMethod_s = "Gradient";
    Hodo.ThermalWindInterval = 50;
    auto* form = &platform::Forms::Load<HodoFrontForm>("HodoFrontForm");
    platform::RecordingSurface picture;
    platform::Surface* kept = Draw.DrawSurface;
    Draw.DrawSurface = &picture;
    DrawFrontPanels();
    Draw.DrawSurface = kept;
    form->Unload();

    struct Text {
        std::string text;
        double x, y;
    };
    struct Segment {
        double x1, x2, top;
        double colour;
    };
    std::vector<Text> texts;
    std::vector<Segment> segments;
    for (const std::string& c : picture.calls()) {
        std::istringstream in(c);
        std::string word;
        in >> word;
        if (word == "Print") {
            std::string text, at;
            in >> std::quoted(text) >> at;
            Text t{text, 0, 0};
            in >> t.x >> t.y;
            texts.push_back(t);
        } else if (word == "Line" && c.find("Box") == std::string::npos) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0, colour = 0;
            std::string cword;
            in >> x1 >> y1 >> x2 >> y2 >> cword;
            colour = std::stod(cword.substr(2));
            segments.push_back({x1, x2, std::min(y1, y2), colour});
        }
    }
    // Per column: its left edge, its row count and first row label, its profile colour.
    struct ColumnCase {
        double left;
        int rows;
        const char* firstLabel;
        int colour;
    };
    const ColumnCase columns[4] = {{100, 27, "325/300", 12}, {3100, 13, "350/300", 9}, {6100, 9, "375/300", 10},
                                   {9100, 6, "400/300", 0}};
    int withFront = 0;
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        const ColumnCase& c = columns[n];
        std::vector<std::string> labels;
        for (const Text& t : texts)
            if (t.x == c.left + 50 && t.text.find('/') != std::string::npos) labels.push_back(t.text);
        ASSERT_EQ(static_cast<int>(labels.size()), c.rows);
        EXPECT_EQ(labels.front(), c.firstLabel);
        if (FrontPanels.FrontLabel[n + 1] == "NoFront") continue;
        ++withFront;
        // The profile in the column (right of its labels, under its heading, away from the front
        // symbol above the column) and again in the composite. The log writes a colour with six
        // significant digits.
        const double rgb = static_cast<double>(platform::QBColor(c.colour));
        auto drawn = [&](double from, double to) {
            return std::any_of(segments.begin(), segments.end(), [&](const Segment& s) {
                return std::fabs(s.colour - rgb) <= 1e-5 * rgb && s.x1 != s.x2 && s.top > 2900 &&
                       std::min(s.x1, s.x2) >= from && std::max(s.x1, s.x2) <= to;
            });
        };
        EXPECT_TRUE(drawn(c.left + 800, c.left + 2900)) << "profile";
        EXPECT_TRUE(drawn(12200, 13800)) << "composite";
    }
    EXPECT_GT(withFront, 0) << "the Norman sounding has a front at some interval";
    // The interval in force at opening (50 mb, the second column) is marked under its column only.
    int marks = 0;
    for (const Text& t : texts)
        if (t.text == "Current selection") {
            ++marks;
            EXPECT_EQ(t.x, 3100 + 500);
            EXPECT_EQ(t.y, 9800);
        }
    EXPECT_EQ(marks, 1);
}

// The hodograph drawn again by its options: in the hodograph sequence the height scale comes back
// beside it, in the plain hodograph view it does not.
TEST_F(HodographWindowsTest, TheHodographSequenceGetsItsHeightScaleBackAfterTheOptions) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    OpenNorman(sample, "mnuHodograph");
    // The program's own redraw of the hodograph views comes back for the tests that follow.
    const std::function<void()> programRedraw = CommandWindows.HodoRedraw;
    for (const int16_t sequence : {int16_t{-1}, int16_t{0}}) {
        SCOPED_TRACE(sequence);
        HodoView.HodoSequenceMode = sequence;
        Cfg.HeightScale = -1;
        int redraws = 0;
        CommandWindows.HodoRedraw = [&] { ++redraws; };
        platform::RecordingSurface picture;
        Draw.DrawSurface = &picture;
        GraphitHodo();
        Draw.DrawSurface = Draw.MainWindowSurface;
        CommandWindows.HodoRedraw = programRedraw;
        EXPECT_EQ(redraws, 1);
        EXPECT_EQ(!picture.calls().empty(), sequence != 0);
    }
    HodoView.HodoSequenceMode = 0;
}

// The recording printer with a page that also notes the colour and the type size of each text.
class TypeNotingPrinter : public test::RecordingPrintDevice {
public:
    struct Text {
        std::string text;
        long colour = 0;
        double size = 0;
    };
    class NotingPage : public platform::RecordingSurface {
    public:
        NotingPage() : platform::RecordingSurface(1100, 850, 1440.0 / 100) {}
        std::vector<Text> texts;
        void Print(const std::string& text, bool newLine) override {
            texts.push_back({text, ForeColor(), Font().size});
            platform::RecordingSurface::Print(text, newLine);
        }
    };
    NotingPage noting;
    platform::Surface& Page() override {
        test::RecordingPrintDevice::Page();
        return noting;
    }
};

// The main window's picture recorded while it lives: what stands on it after its last clearing
// is what the window shows.
class RecordedScreen {
public:
    explicit RecordedScreen(SoundingWindow& w) : picture_(Draw.MainWindowSurface) {
        const platform::Surface& shown = w.diagram()->surface();
        screen_.Scale(shown.ScaleLeft(), shown.ScaleTop(), shown.ScaleLeft() + shown.ScaleWidth(),
                      shown.ScaleTop() + shown.ScaleHeight());
        Draw.MainWindowSurface = Draw.DrawSurface = &screen_;
    }
    ~RecordedScreen() { Draw.MainWindowSurface = Draw.DrawSurface = picture_; }
    RecordedScreen(const RecordedScreen&) = delete;
    RecordedScreen& operator=(const RecordedScreen&) = delete;
    void Clear() { screen_.clearCalls(); }
    // The texts shown, each once, sorted.
    std::vector<std::string> Texts() const {
        const std::vector<std::string>& calls = screen_.calls();
        const auto cleared = std::find(calls.rbegin(), calls.rend(), "Cls");
        std::vector<std::string> texts;
        for (auto it = cleared.base(); it != calls.end(); ++it)
            if (it->rfind("Print ", 0) == 0) texts.push_back(*it);
        std::sort(texts.begin(), texts.end());
        texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
        return texts;
    }

private:
    platform::RecordingSurface screen_;
    platform::Surface* picture_;
};

// The main window's Print prints at once on the printer given, as in an unattended run.
struct PrintingAtOnce {
    PrintHookSet hooks = PrintHooks;
    printing::PrintPlotState plot = printing::PrintPlot;
    printing::PrintDevice* kept;
    explicit PrintingAtOnce(printing::PrintDevice& p) : kept(printing::SetPrinter(&p)) {
        PrintHooks.ThePrintCommand = [] { printing::ThePrintCommand(); };
        AlertResults.BatchRun = -1;  // printed at once, without the dialog
    }
    ~PrintingAtOnce() {
        AlertResults.BatchRun = 0;
        printing::PrintPlot = plot;
        PrintHooks = hooks;
        printing::SetPrinter(kept);
    }
};

// The frontal analysis printed from the main window: on an upright page the thermal winds of
// the table read "direction/speed"; on a page laid across the table is in the larger fixed
// type and the shown layer's rows are in the text colour, as the rest of the table.
TEST_F(HodographWindowsTest, APrintedFrontalTableTakesTheFormOfItsPage) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    TypeNotingPrinter printer;
    // The program starts with the computer's default printer as its own.
    Start.PrinterName = printer.DeviceName();
    SoundingWindow& w = OpenNorman(sample, "mnuHodoFront");
    ASSERT_TRUE(MainView.Menus.Checked("mnuHodoFront"));
    ASSERT_GT(HodoFront.FrontLayerPick, 0) << "the Norman sounding shows a frontal layer";
    ASSERT_EQ(FrontButtons.FrontWind_s, "Thermal");
    PrintingAtOnce atOnce(printer);
    struct Page {
        std::vector<TypeNotingPrinter::Text> rows, thermal;
    };
    // The table's rows start with a level's pressure; its thermal winds with 34 blanks.
    auto print = [&](int orientation) {
        // The view chosen afresh, then printed on the page given.
        platform::FindMenuItem(&w, "mnuHodoFront")->trigger();
        QApplication::processEvents();
        printer.SetOrientation(orientation);
        printer.noting.texts.clear();
        platform::FindMenuItem(&w, "mnuPrint")->trigger();
        QApplication::processEvents();
        Page p;
        for (const TypeNotingPrinter::Text& t : printer.noting.texts) {
            if (t.text.rfind(std::string(34, ' '), 0) == 0 && t.text.find_first_of("0123456789") != std::string::npos)
                p.thermal.push_back(t);
            else if (t.text.size() > 30 && t.text.find(" / ") != std::string::npos &&
                     t.text.find_first_not_of(' ') < 6 && std::isdigit(static_cast<unsigned char>(t.text[5])))
                p.rows.push_back(t);
        }
        return p;
    };
    const Page upright = print(kPortrait), across = print(kLandscape);
    ASSERT_FALSE(upright.thermal.empty());
    ASSERT_FALSE(across.thermal.empty());
    for (const TypeNotingPrinter::Text& t : upright.thermal)
        EXPECT_TRUE(t.text.find(" / ") == std::string::npos && t.text.find('/') != std::string::npos)
            << "upright: \"" << t.text << "\"";
    for (const TypeNotingPrinter::Text& t : across.thermal)
        EXPECT_NE(t.text.find(" / "), std::string::npos) << "across: \"" << t.text << "\"";
    ASSERT_FALSE(upright.rows.empty());
    ASSERT_FALSE(across.rows.empty());
    EXPECT_GT(across.rows.front().size, upright.rows.front().size);
    // The shown layer's rows are printed again over the table: in its warm or cold colour on an
    // upright page, in the table's own colour across.
    const long text = across.rows.front().colour;
    auto otherColour = [](const Page& p, long colour) {
        return std::count_if(p.rows.begin(), p.rows.end(), [&](const auto& r) { return r.colour != colour; });
    };
    EXPECT_GT(otherColour(upright, upright.rows.front().colour), 0);
    EXPECT_EQ(otherColour(across, text), 0);
}

// A view chosen once from the menu prints the same page each time it is printed, and the window
// shows that view again after each print.
class ViewPrintTest : public HodographWindowsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ViewPrintTest, PrintedTwiceTheViewGivesTheSamePageAndStaysOnScreen) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    const std::string view = GetParam();
    TypeNotingPrinter printer;
    Start.PrinterName = printer.DeviceName();
    SoundingWindow& w = OpenNorman(sample, nullptr);
    RecordedScreen screen(w);
    platform::FindMenuItem(&w, view.c_str())->trigger();
    QApplication::processEvents();
    const std::vector<std::string> chosen = screen.Texts();
    std::vector<std::vector<std::string>> pages, screens;
    {
        PrintingAtOnce atOnce(printer);
        for (int n = 0; n < 2; ++n) {
            printer.noting.texts.clear();
            screen.Clear();
            platform::FindMenuItem(&w, "mnuPrint")->trigger();
            QApplication::processEvents();
            std::vector<std::string> page;
            for (const TypeNotingPrinter::Text& t : printer.noting.texts) page.push_back(t.text);
            pages.push_back(page);
            screens.push_back(screen.Texts());
        }
    }
    EXPECT_TRUE(MainView.Menus.Checked(view));
    ASSERT_FALSE(pages[0].empty());
    EXPECT_EQ(pages[1], pages[0]) << view << ": the second page";
    ASSERT_FALSE(chosen.empty());
    // The print draws the view again: nothing it showed is missing, and a second print leaves
    // the window as the first did (a frontal view shows its picked front after a print too).
    for (const std::vector<std::string>& s : screens) {
        std::vector<std::string> missing;
        std::set_difference(chosen.begin(), chosen.end(), s.begin(), s.end(), std::back_inserter(missing));
        std::ostringstream lines;
        for (const std::string& m : missing) lines << "\n  " << m;
        EXPECT_TRUE(missing.empty()) << view << ": gone from the window after a print:" << lines.str();
    }
    EXPECT_EQ(screens[1], screens[0]) << view << ": the window after the second print";
    if (view == "mnuHodoFront") {
        // The frontal table's thermal winds start with 34 blanks.
        const auto thermal = [](const std::string& t) {
            return t.rfind(std::string(34, ' '), 0) == 0 && t.find_first_of("0123456789") != std::string::npos;
        };
        for (const std::vector<std::string>& page : pages)
            EXPECT_TRUE(std::any_of(page.begin(), page.end(), thermal)) << "a page without the frontal table";
    }
}

INSTANTIATE_TEST_SUITE_P(MainWindowViews, ViewPrintTest,
                         ::testing::Values("mnuHodograph", "mnuHodoFront", "mnuHodogram", "mnuSounding"));

// The shear row under the hodograph reads as the rows above it: its unit and its layer one blank
// apart.
TEST_F(HodographWindowsTest, TheShearRowUnderTheHodographKeepsOneBlankBeforeItsLayer) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenNorman(sample, nullptr);
    RecordedScreen screen(w);
    platform::FindMenuItem(&w, "mnuHodograph")->trigger();
    QApplication::processEvents();
    std::vector<std::string> rows;
    for (const std::string& t : screen.Texts())
        if (t.rfind("Print \"    Shear: ", 0) == 0 || t.rfind("Print \"Mean Wind: ", 0) == 0) rows.push_back(t);
    ASSERT_EQ(rows.size(), 2u);
    for (const std::string& r : rows) EXPECT_NE(r.find(" kts (0-6km) \""), std::string::npos) << r;
}

// The main window's picture recorded as RecordedScreen does, each text measured in the window's
// own type, so that what is placed by the widths of texts is placed as the window places it.
class MeasuredScreen : public platform::RecordingSurface {
public:
    explicit MeasuredScreen(SoundingWindow& w)
        : platform::RecordingSurface(w.diagram()->surface().PixelWidth(), w.diagram()->surface().PixelHeight(),
                                     w.diagram()->surface().TwipsPerPixelX()),
          shown_(w.diagram()->surface()),
          picture_(Draw.MainWindowSurface) {
        Scale(shown_.ScaleLeft(), shown_.ScaleTop(), shown_.ScaleLeft() + shown_.ScaleWidth(),
              shown_.ScaleTop() + shown_.ScaleHeight());
        Draw.MainWindowSurface = Draw.DrawSurface = this;
    }
    ~MeasuredScreen() override { Draw.MainWindowSurface = Draw.DrawSurface = picture_; }
    MeasuredScreen(const MeasuredScreen&) = delete;
    MeasuredScreen& operator=(const MeasuredScreen&) = delete;
    struct Text {
        std::string text;
        double left, top, right, bottom;  // as shown, x in the drawing's units
    };
    struct Box {
        double left, top, right, bottom;
    };
    double TextWidth(const std::string& text) const override {
        shown_.SetFont(Font());
        return shown_.TextWidth(text);
    }
    double TextHeight(const std::string& text) const override {
        shown_.SetFont(Font());
        return shown_.TextHeight(text);
    }
    void Print(const std::string& text, bool newLine) override {
        const double x = CurrentX() * Screen.ws, y = CurrentY();
        if (text.find_first_not_of(' ') != std::string::npos)
            texts_.push_back({text, x, y, x + TextWidth(text) * Screen.ws, y + TextHeight(text)});
        platform::RecordingSurface::Print(text, newLine);
    }
    void Line(double x1, double y1, double x2, double y2, long color, platform::Shape shape) override {
        if (shape == platform::Shape::Box)
            boxes_.push_back({std::min(x1, x2) * Screen.ws, std::min(y1, y2), std::max(x1, x2) * Screen.ws, std::max(y1, y2)});
        platform::RecordingSurface::Line(x1, y1, x2, y2, color, shape);
    }
    void Cls() override {
        texts_.clear();
        boxes_.clear();
        platform::RecordingSurface::Cls();
    }
    const std::vector<Text>& texts() const { return texts_; }
    const std::vector<Box>& boxes() const { return boxes_; }

private:
    platform::ImageSurface& shown_;
    platform::Surface* picture_;
    std::vector<Text> texts_;
    std::vector<Box> boxes_;
};

// The Cursor/Wind box under the hodograph covers no text of the view (the parameter rows, the
// pressure axis's labels, the station elevation, the table's buttons): at the window's opening
// size, in a wide window, whose type grows with it while the hodograph gets narrower, and
// maximised.
TEST_F(HodographWindowsTest, BoxOnNoText) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenNorman(sample, nullptr);
    InstallHodographView();  // the pointer's read-out, as at start-up (the fixture's reset empties it)
    for (const char* size : {"opening", "wide", "maximised"}) {
        SCOPED_TRACE(size);
        if (size == std::string("wide")) w.resize(1600, 900);
        if (size == std::string("maximised")) w.showMaximized();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        MeasuredScreen screen(w);
        platform::FindMenuItem(&w, "mnuHodograph")->trigger();
        QApplication::processEvents();
        const auto box = std::find_if(screen.boxes().begin(), screen.boxes().end(), [](const MeasuredScreen::Box& b) {
            return b.top == HodoWork.HodoReadoutY && b.bottom == HodoWork.HodoReadoutY + 290;
        });
        ASSERT_NE(box, screen.boxes().end());
        const auto shown = [&](const char* text) {
            return std::any_of(screen.texts().begin(), screen.texts().end(),
                               [&](const MeasuredScreen::Text& t) { return t.text.rfind(text, 0) == 0; });
        };
        ASSERT_TRUE(shown("SR/9-11km: ") && shown(" SR/0-2km: ") && shown("s-rH/1km: ") && shown("700"));
        EXPECT_LE(box->bottom, w.diagram()->surface().ScaleTop() + w.diagram()->surface().ScaleHeight());
        for (const MeasuredScreen::Text& t : screen.texts()) {
            if (t.text == "Cursor:" || t.text == "  Wind:") continue;
            const bool covered = t.left < box->right && box->left < t.right && t.top < box->bottom && box->top < t.bottom;
            EXPECT_FALSE(covered) << "\"" << t.text << "\" " << t.left << ".." << t.right << " x " << t.top << ".."
                                  << t.bottom << " under the box " << box->left << ".." << box->right << " x "
                                  << box->top << ".." << box->bottom;
        }
        // The pointer over the hodograph: its read-outs start inside the box and end before its
        // right edge.
        const std::size_t before = screen.texts().size();
        const platform::Surface& s = w.diagram()->surface();
        const QPointF at(s.ToPixelXF((HodoGeo.HodoOriginX + 400) / Screen.ws), s.ToPixelYF(HodoGeo.HodoOriginY - 300));
        QMouseEvent move(QEvent::MouseMove, at, w.diagram()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.diagram(), &move);
        QApplication::processEvents();
        long readouts = 0;
        for (std::size_t n = before; n < screen.texts().size(); ++n) {
            const MeasuredScreen::Text& t = screen.texts()[n];
            if (t.text.find("kts") == std::string::npos && t.text.find("--") == std::string::npos) continue;
            ++readouts;
            EXPECT_TRUE(t.left > box->left && t.right <= box->right && t.top > box->top && t.top < box->bottom)
                << "\"" << t.text << "\" " << t.left << ".." << t.right << " x " << t.top << ".." << t.bottom
                << " out of the box " << box->left << ".." << box->right << " x " << box->top << ".." << box->bottom;
        }
        EXPECT_GT(readouts, 0) << "no read-out at the pointer";
    }
}

// Every tab of the options shows its controls whole: a frame with many choices makes the tab
// control taller rather than squeezing the choices into one another.
TEST_F(HodographWindowsTest, EveryOptionsTabShowsItsControlsAtTheirFullHeight) {
    Hodogram& d = Options();
    QTabBar* bar = d.SSTab1->tabBar();
    for (int t = 0; t < d.SSTab1->count(); ++t) {
        if (!d.SSTab1->isTabVisible(t)) continue;
        const QPointF at = bar->tabRect(t).center();
        for (QEvent::Type e : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(e, at, bar->mapToGlobal(at), Qt::LeftButton,
                              e == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &click);
        }
        QApplication::processEvents();
        ASSERT_EQ(d.SSTab1->currentIndex(), t);
        QWidget* page = d.SSTab1->widget(t);
        for (QWidget* c : page->findChildren<QWidget*>()) {
            if (!c->isVisible() || c->objectName().isEmpty() || qobject_cast<QGroupBox*>(c)) continue;
            EXPECT_GE(c->height(), c->minimumSizeHint().height())
                << d.SSTab1->tabText(t).toStdString() << ": " << c->objectName().toStdString();
        }
        // A page laid out as one column keeps its frames at their own height, the room left below.
        if (qobject_cast<QVBoxLayout*>(page->layout())) {
            for (QGroupBox* f : page->findChildren<QGroupBox*>()) {
                if (!f->isVisible() || f->parentWidget() != page) continue;
                const int own = f->hasHeightForWidth() ? f->heightForWidth(f->width()) : f->sizeHint().height();
                EXPECT_EQ(f->height(), own)
                    << d.SSTab1->tabText(t).toStdString() << ": " << f->objectName().toStdString();
            }
        }
        // The buttons stand under the tab control, inside the window.
        EXPECT_LE(d.SSCommand1->geometry().bottom(), d.centralWidget()->height());
        EXPECT_GT(d.SSCommand1->y(), d.SSTab1->geometry().bottom());
    }
}

// The options opened from the hodograph view by a right press on the hodograph, as the user
// opens them: the tab bar's arrows bring every tab the dialog shows into sight, pressed one way
// and back; after an Apply too, when the dialog still shows the same tabs.
TEST_F(HodographWindowsTest, TheTabBarsArrowsReachEveryTabTheOptionsShow) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenNorman(sample, "mnuHodograph");
    // The tabs the bar shows, and those its arrows bring whole into sight.
    struct Reach {
        std::set<int> shown, reached;
    };
    const auto press = [](QTabBar* bar, Qt::ArrowType arrow) {
        for (QToolButton* b : bar->findChildren<QToolButton*>())
            if (b->arrowType() == arrow && b->isVisible() && b->isEnabled()) {
                QTest::mouseClick(b, Qt::LeftButton);
                QApplication::processEvents();
                return true;
            }
        return false;
    };
    const auto walk = [&](QTabWidget* tabs) {
        Reach r;
        QTabBar* bar = tabs->tabBar();
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i)) r.shown.insert(i);
        const auto look = [&] {
            // The part of the bar left of its arrows, where the tabs are read.
            int right = bar->width();
            for (QToolButton* b : bar->findChildren<QToolButton*>())
                if (b->isVisible()) right = std::min(right, b->x());
            for (int i : r.shown)
                if (bar->tabRect(i).left() >= 0 && bar->tabRect(i).right() < right) r.reached.insert(i);
        };
        for (int k = 0; k < 10 && press(bar, Qt::LeftArrow); ++k) {
        }
        look();
        for (int k = 0; k < 10 && press(bar, Qt::RightArrow); ++k) look();
        for (int k = 0; k < 10 && press(bar, Qt::LeftArrow); ++k) look();
        return r;
    };
    Reach opened, applied;
    bool looked = false;
    QTimer::singleShot(0, [&] {
        auto* d = static_cast<Hodogram*>(platform::Forms::Find("Hodogram"));
        if (!d) return;
        looked = true;
        QApplication::processEvents();
        opened = walk(d->SSTab1);
        // A choice and its Apply, then the arrows again.
        Click(d->Control<QCheckBox>("SSCheck37"));
        Click(d->SSCommand6);
        applied = walk(d->SSTab1);
        d->SSCommand2->click();
    });
    const double x = (HodoGeo.HodoBoxLeft + HodoGeo.HodoBoxRight) / 2.0, y = (HodoGeo.HodoBoxTop + HodoGeo.HodoBoxBottom) / 2.0;
    Press(w, x, y, Qt::RightButton);
    ASSERT_TRUE(looked) << "the options did not open";
    EXPECT_EQ(opened.shown.size(), 5u) << "the hodograph view's options show their five tabs";
    EXPECT_EQ(opened.reached, opened.shown) << "at the opening";
    EXPECT_EQ(applied.shown, opened.shown) << "after an Apply";
    EXPECT_EQ(applied.reached, applied.shown) << "after an Apply";
}

}  // namespace
}  // namespace velt
